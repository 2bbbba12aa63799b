// Free functions of the reminder objects, the pop-up and the desktop notes.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QString>

class TReminderThread;

// Reminders (reminder/ReminderThread.cpp, reminder/ShowTaskForm.cpp).
void StartTaskReminder(const TTaskInfo& task);
void StartAllReminders();
void StopTaskReminder(const QString& taskId); // stops and releases the task's object, if any
void ShowReminderPopup(TReminderThread* thread);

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
QString ReminderNotificationBody(const TTaskInfo& task, const TFormatSettings& formats);

// Desktop notes (reminder/MarkForm.cpp).
void ShowDesktopNote(const TTaskInfo& task, qint32& top, qint32& left);
void ShowDesktopNotes();
void CloseDesktopNote(const QString& taskId); // closes the task's note without writing it
void ApplyMarkFormAlpha(const TSettingInfo& setting);
void SaveMarkFormPositions();

// The task's reminder object, if it has one.
TReminderThread* ListedReminder(const QString& taskId);

// Puts the reminder objects and desktop notes in place for the use cases. Called once at start.
void InstallReminderDesktop();
