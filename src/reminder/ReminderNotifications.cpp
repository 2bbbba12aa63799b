// Reminders as desktop notifications, beside or instead of the pop-up as the user chose.
#include "reminder/ReminderNotifications.h"

#include "data/ReminderPreferences.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "platform/Commands.h"
#include "platform/DesktopNotifications.h"
#include "reminder/ReminderThread.h"
#include "reminder/Reminders.h"
#include "reminder/ShowTaskForm.h"
#include "tasks/TaskUseCases.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kOpen = QStringLiteral("default");
const QString kSnooze = QStringLiteral("snooze");
const QString kDone = QStringLiteral("done");

QList<TFrmShowTaskForm*> PopupsOf(const QString& taskId)
{
    QList<TFrmShowTaskForm*> popups;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* popup = qobject_cast<TFrmShowTaskForm*>(widget);
            popup && popup->isVisible() && popup->TaskID == taskId)
            popups.append(popup);
    return popups;
}

// The notifications shown, one per task at most, and what their actions do.
class TReminderNotifier : public QObject
{
public:
    static TReminderNotifier& Instance()
    {
        static TReminderNotifier* notifier = new TReminderNotifier();
        return *notifier;
    }

    void Remind(TReminderThread* thread)
    {
        const TRemindWith with = Tasks::ReminderPreferences().RemindWith;
        if (with == TRemindWith::Popup || !Platform::TDesktopNotifications::Instance().Available()) {
            ShowReminderPopup(thread);
            return;
        }
        if (with == TRemindWith::Both)
            ShowReminderPopup(thread);
        const QString taskId = thread->TaskInfo.ID;
        Handled(taskId, false); // an older notification of the task gives way to this one
        const QStringList actions{kOpen, Taskwick::tr("Open"), kSnooze, Taskwick::tr("Snooze"),
                                  kDone, Taskwick::tr("Done")};
        const quint64 serial = ++FSerial;
        FAsked.insert(taskId, serial);
        const QPointer<TReminderThread> guarded(thread);
        Platform::TDesktopNotifications::Instance().Notify(
            thread->TaskInfo.TaskName, ReminderNotificationBody(thread->TaskInfo, XMLOperation->Formats()),
            actions, [this, taskId, serial, guarded, with](uint id) {
                const bool current = FAsked.value(taskId) == serial;
                if (current)
                    FAsked.remove(taskId);
                if (id == 0) {
                    // The service did not take it after all: the pop-up reminds instead.
                    if (current && with == TRemindWith::Notification && guarded)
                        ShowReminderPopup(guarded);
                    return;
                }
                if (!current) {
                    // Handled while the service was still answering.
                    Platform::TDesktopNotifications::Instance().Close(id);
                    return;
                }
                FShown.insert(taskId, id);
            });
    }

    // The task's reminder was dealt with elsewhere: its notification goes.
    void Handled(const QString& taskId, bool wait)
    {
        FAsked.remove(taskId);
        if (const uint id = FShown.take(taskId))
            Platform::TDesktopNotifications::Instance().Close(id, wait);
    }

    void CloseAll()
    {
        const QStringList tasks = FShown.keys();
        for (const QString& taskId : tasks)
            Handled(taskId, true);
        FAsked.clear();
    }

private:
    TReminderNotifier()
    {
        auto& notifications = Platform::TDesktopNotifications::Instance();
        connect(&notifications, &Platform::TDesktopNotifications::ActionInvoked, this,
                [this](uint id, const QString& key) { RunCommand([&] { Act(id, key); }); });
        connect(&notifications, &Platform::TDesktopNotifications::Closed, this, [this](uint id) {
            for (auto it = FShown.begin(); it != FShown.end(); ++it)
                if (it.value() == id) {
                    FShown.erase(it);
                    return;
                }
        });
    }

    void Act(uint id, const QString& key)
    {
        const QString taskId = FShown.key(id);
        if (taskId.isEmpty())
            return; // not one of ours, or already dealt with
        if (key == kOpen) {
            const QList<TFrmShowTaskForm*> popups = PopupsOf(taskId);
            if (!popups.isEmpty()) {
                popups.last()->raise();
                popups.last()->activateWindow();
            } else if (TReminderThread* thread = ListedReminder(taskId)) {
                ShowReminderPopup(thread);
            }
            return; // the pop-up deals with the reminder, and then closes the notification
        }
        if (key != kSnooze && key != kDone)
            return;
        Handled(taskId, false);
        if (key == kSnooze) {
            Tasks::Postpone(taskId, Tasks::ReminderPreferences().SnoozeSeconds);
        } else {
            Tasks::SetDone(taskId, true);
            // A task done needs no more reminding, now or at the next start; one that repeats
            // has moved on to its next occurrence, with the reminder of that one.
            TTaskInfo stored;
            XMLOperation->GetTask(taskId, stored);
            if (stored.ID == taskId && stored.TaskState == QLatin1String("true"))
                Tasks::Postpone(taskId, 0);
        }
        // A pop-up of the same reminder has nothing left to do.
        for (TFrmShowTaskForm* popup : PopupsOf(taskId))
            popup->close();
    }

    QHash<QString, uint> FShown;    // task -> notification on screen
    QHash<QString, quint64> FAsked; // task -> the request the service has not answered yet
    quint64 FSerial = 0;
};

} // namespace

QString ReminderNotificationBody(const TReminderTask& task, const TFormatSettings& formats)
{
    QString when = Taskwick::tr("Reminder %1 %2")
                       .arg(DateToStr(task.Reminder.Date, formats), TimeToStr(task.Reminder.Time, formats));
    if (!task.TaskDueDate.isEmpty() && task.TaskDueDate != QLatin1String("none"))
        when += Taskwick::tr(", due %1").arg(task.TaskDueDate);
    const QStringList lines = task.TaskContent.split(QRegularExpression(QStringLiteral("[\\r\\n]")));
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            return when + u'\n' + line.trimmed();
    return when;
}

void RemindOf(TReminderThread* thread)
{
    TReminderNotifier::Instance().Remind(thread);
}

void ReminderHandled(const QString& taskId)
{
    TReminderNotifier::Instance().Handled(taskId, false);
}

void CloseReminderNotifications()
{
    TReminderNotifier::Instance().CloseAll();
}
