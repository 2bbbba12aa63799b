// A stand-in for the reminder layer's side of the use cases: it records the calls the use cases
// make and keeps the reminder objects and notes they would have running.
#pragma once

#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"

#include <QMap>
#include <QStringList>

// Records the desktop's calls as "note <id> on|off", "start <id> on|off", "stop <id>",
// "close <id>", "move <id>", each with whether the store held the task at that moment.
class RecordingDesktop final : public TTaskDesktop
{
public:
    QStringList Calls;
    QMap<QString, TReminderInfo> Running; // the reminder objects, by task
    QStringList Notes;                    // the open notes

    void ShowDesktopNote(const TTaskInfo& task, qint32& top, qint32& left) override
    {
        Record(QStringLiteral("note %1 %2").arg(task.ID, task.MarkFormState ? "on" : "off"), task.ID);
        if (task.MarkFormState) {
            if (!Notes.contains(task.ID))
                Notes.append(task.ID);
            top = 120;
            left = 300;
        } else {
            Notes.removeAll(task.ID);
        }
    }
    void CloseDesktopNote(const QString& id) override
    {
        Record(QStringLiteral("close %1").arg(id), id);
        Notes.removeAll(id);
    }
    void StartTaskReminder(const TTaskInfo& task) override
    {
        Record(QStringLiteral("start %1 %2").arg(task.ID, task.Reminder.State ? "on" : "off"), task.ID);
        if (task.Reminder.State)
            Running[task.ID] = task.Reminder;
        else
            Running.remove(task.ID);
    }
    void StopTaskReminder(const QString& id) override
    {
        Record(QStringLiteral("stop %1").arg(id), id);
        Running.remove(id);
    }
    QStringList RunningTasks() const override
    {
        QStringList ids = Running.keys() + Notes;
        ids.removeDuplicates();
        return ids;
    }
    bool RunningReminder(const QString& id, TReminderInfo& reminder, bool& reminded) const override
    {
        if (!Running.contains(id))
            return false;
        reminder = Running.value(id);
        reminded = true;
        return true;
    }
    void MoveRunningReminder(const QString& id, const TReminderInfo& reminder, bool) override
    {
        Record(QStringLiteral("move %1").arg(id), id);
        Running[id] = reminder;
    }

private:
    void Record(const QString& call, const QString& id)
    {
        Calls.append(call + (XMLOperation->HasTask(id) ? " (stored)" : " (not stored)"));
    }
};
