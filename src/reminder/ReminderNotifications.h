// Reminders as desktop notifications, beside or instead of the pop-up as the user chose.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QString>

class TReminderThread;

// What a reminder keeps of its task: what finds it and what the pop-up and the notification
// show. Tens of thousands may wait at once, so no more than that.
struct TReminderTask
{
    QString ID;
    QString TaskName;
    QString TaskContent;
    QString TaskDueDate;
    TReminderInfo Reminder;

    TReminderTask() = default;
    explicit TReminderTask(const TTaskInfo& task)
        : ID(task.ID), TaskName(task.TaskName), TaskContent(task.TaskContent), TaskDueDate(task.TaskDueDate),
          Reminder(task.Reminder)
    {
    }
};

// Reminds of a task whose moment has come: the pop-up, a desktop notification or both, as
// "Remind with :" says; the pop-up alone where no notification service runs.
void RemindOf(TReminderThread* thread);
// The task's reminder was dealt with (in the pop-up, by stopping its object): its
// notification, if any, is closed.
void ReminderHandled(const QString& taskId);
// Closes every notification still shown; at exit.
void CloseReminderNotifications();
// The text under a reminder notification's title (the task's name): when the reminder is due
// and, with a due date, when the task is; then the first line of the task's text that is not
// blank.
QString ReminderNotificationBody(const TReminderTask& task, const TFormatSettings& formats);
inline QString ReminderNotificationBody(const TTaskInfo& task, const TFormatSettings& formats)
{
    return ReminderNotificationBody(TReminderTask(task), formats);
}
