/*
 * Adds an Edit menu to a main window, with Undo and Redo items that follow the undo history and an
 * item that opens the deleted-tasks dialog. One update lambda rewrites the text and enabled state
 * of Undo and Redo. It runs once at creation and again on each HistoryChanged event. All
 * connections use the menu as their context, so they end when the menu is destroyed. Triggered
 * items run their commands through RunCommand.
 */
#include "ui/EditMenu.h"

#include "data/Translation.h"

#include "platform/Commands.h"
#include "tasks/TaskEvents.h"
#include "tasks/UndoHistory.h"
#include "ui/DeletedTasksForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A step's name in a menu item ("&Undo Delete "Milk""), in the words of the language: an
// ampersand of a task's name is shown, not taken as a mnemonic.
QString MenuText(const char* command, const char* withName, const QString& name)
{
    // With no name, the plain caption is used. Otherwise each ampersand is doubled, so a task
    // named "Salt & Pepper" is inserted as "Salt && Pepper" and the menu shows one ampersand.
    if (name.isEmpty())
        return Taskwick::tr(command);
    return Taskwick::tr(withName).arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

} // namespace

QMenu* AddEditMenu(QMainWindow* window, QAction* before)
{
    auto* edit = new QMenu(Taskwick::tr("&Edit"), window);
    edit->setObjectName(QStringLiteral("MenuEdit"));
    window->menuBar()->insertMenu(before, edit);

    QAction* undo = edit->addAction(Taskwick::tr("&Undo"));
    undo->setObjectName(QStringLiteral("ActEditUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = edit->addAction(Taskwick::tr("&Redo"));
    redo->setObjectName(QStringLiteral("ActEditRedo"));
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    QAction* deleted = edit->addAction(Taskwick::tr("Deleted Tasks..."));
    deleted->setObjectName(QStringLiteral("ActEditDeletedTasks"));
    // The keys work while the menu bar is not open, as the window's own.
    window->addActions({undo, redo});

    // The two action pointers are captured by value; both belong to the menu, which is also the
    // context of the connection that calls this lambda.
    const auto update = [undo, redo] {
        const Tasks::TUndoHistory& history = Tasks::History();
        // QT_TRANSLATE_NOOP only marks the strings for translation and passes them on
        // untranslated. MenuText translates them on every update, so the captions follow the
        // current language.
        undo->setText(MenuText(QT_TRANSLATE_NOOP("Taskwick", "&Undo"),
                               QT_TRANSLATE_NOOP("Taskwick", "&Undo %1"), history.UndoName()));
        undo->setEnabled(history.CanUndo());
        redo->setText(MenuText(QT_TRANSLATE_NOOP("Taskwick", "&Redo"),
                               QT_TRANSLATE_NOOP("Taskwick", "&Redo %1"), history.RedoName()));
        redo->setEnabled(history.CanRedo());
    };
    // The first call sets the captions before any history change arrives.
    update();
    QObject::connect(TaskEvents(), &TTaskEvents::HistoryChanged, edit, update);
    QObject::connect(undo, &QAction::triggered, edit, [] { RunCommand([] { Tasks::Undo(); }); });
    QObject::connect(redo, &QAction::triggered, edit, [] { RunCommand([] { Tasks::Redo(); }); });
    QObject::connect(deleted, &QAction::triggered, edit,
                     [window] { RunCommand([window] { ShowDeletedTasks(window); }); });
    return edit;
}
