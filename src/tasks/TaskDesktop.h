// What a change of a task sets going beyond the files: its reminder object and its desktop note.
#pragma once

#include "data/BaseAppVar.h"

#include <QString>
#include <QStringList>

// The reminder layer puts its own in place at start (SetTaskDesktop); the use cases call it in
// the order each command has always had. Without one, the use cases only change the files.
class TTaskDesktop
{
public:
    virtual ~TTaskDesktop() = default;

    // Opens, updates or closes the task's note as MarkFormState says; `top` and `left` get the
    // note's place.
    virtual void ShowDesktopNote(const TTaskInfo& task, qint32& top, qint32& left) = 0;
    // Closes the task's note without writing it.
    virtual void CloseDesktopNote(const QString& taskId) = 0;
    // Starts the task's reminder object anew, or stops it when the reminder is off.
    virtual void StartTaskReminder(const TTaskInfo& task) = 0;
    virtual void StopTaskReminder(const QString& taskId) = 0;
    // The tasks with a reminder object or a note.
    virtual QStringList RunningTasks() const = 0;
    // The moment the task's running reminder object waits for; false when it has none.
    virtual bool RunningReminder(const QString& taskId, TReminderInfo& reminder, bool& reminded) const = 0;
    // Moves the task's running reminder object, if any, to another moment.
    virtual void MoveRunningReminder(const QString& taskId, const TReminderInfo& reminder, bool reminded) = 0;
};

void SetTaskDesktop(TTaskDesktop* desktop);
TTaskDesktop* TaskDesktop(); // null when none is in place
