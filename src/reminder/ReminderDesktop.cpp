// The reminder objects and desktop notes that the use cases keep in step with the files.
#include "reminder/ReminderDesktop.h"

#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "reminder/Reminders.h"
#include "tasks/TaskDesktop.h"

namespace {

// Forwards the use cases' desktop calls to the reminder and note functions. It keeps no state of
// its own and reads the global reminder and note lists instead.
class TReminderDesktop final : public TTaskDesktop
{
public:
    void ShowDesktopNote(const TTaskInfo& task, qint32& top, qint32& left) override
    {
        ::ShowDesktopNote(task, top, left);
    }
    void CloseDesktopNote(const QString& taskId) override { ::CloseDesktopNote(taskId); }
    void StartTaskReminder(const TTaskInfo& task) override { ::StartTaskReminder(task); }
    void StopTaskReminder(const QString& taskId) override { ::StopTaskReminder(taskId); }

    QStringList RunningTasks() const override
    {
        QStringList ids;
        if (ReminderThreadList)
            for (int i = 0; i < ReminderThreadList->Count(); ++i)
                ids.append(ReminderThreadList->Strings(i));
        if (MarkFormList)
            for (int i = 0; i < MarkFormList->Count(); ++i)
                ids.append(MarkFormList->Strings(i));
        // A task with both a running reminder and an open note appears in both lists, so
        // duplicates are dropped. For example, reminders {a, b} and notes {b, c} give {a, b, c}.
        ids.removeDuplicates();
        return ids;
    }

    bool RunningReminder(const QString& taskId, TReminderInfo& reminder, bool& reminded) const override
    {
        const TReminderThread* thread = ListedReminder(taskId);
        if (!thread)
            return false;
        // The state reported is always on, with the date and time the thread holds, which
        // MoveRunningReminder can change apart from the stored task.
        reminder = {true, thread->ReminderDate(), thread->ReminderTime()};
        reminded = thread->Reminded();
        return true;
    }

    void MoveRunningReminder(const QString& taskId, const TReminderInfo& reminder, bool reminded) override
    {
        // A task with no listed reminder is left as it is; no reminder is started here.
        if (TReminderThread* thread = ListedReminder(taskId)) {
            thread->SetReminderDate(reminder.Date);
            thread->SetReminderTime(reminder.Time);
            thread->SetReminded(reminded);
        }
    }
};

} // namespace

void InstallReminderDesktop()
{
    // A function-local static lasts the whole run, so the pointer handed to SetTaskDesktop stays
    // valid, and repeat calls pass the same object.
    static TReminderDesktop desktop;
    SetTaskDesktop(&desktop);
}
