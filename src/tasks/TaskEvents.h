// What changed in the stored tasks, categories and settings, announced to whoever shows them.
#pragma once

#include <QObject>
#include <QString>

// One object for the whole program. A change goes through the use cases, which announce it
// here once it is in the files; windows listen and redraw, no module reaches into another's
// window.
class TTaskEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The stored tasks changed (added, edited, ticked, deleted, a reminder moved or a note
    // opened or closed); `id` names the task, or is empty when several changed.
    void TasksChanged(const QString& id);
    // Categories were added, edited or deleted.
    void CategoriesChanged();
    // The settings (the display filter included) were saved.
    void SettingsChanged();
    // The searches saved as lists were saved or removed.
    void SavedListsChanged();
    // A change was recorded, undone or redone: what Undo and Redo would do next changed.
    void HistoryChanged();
};

// The program's events object, made on first use.
TTaskEvents* TaskEvents();
