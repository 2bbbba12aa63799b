#include "reminder/ReminderThread.h"

#include "data/Clock.h"
#include "data/uXMLOperate.h"
#include "platform/ClockWatch.h"
#include "platform/Commands.h"
#include "reminder/Reminders.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSet>
#include <QTimer>

TStringObjectList<TReminderThread>* ReminderThreadList = nullptr;

namespace {

QChar TimeSeparator()
{
    return XMLOperation ? XMLOperation->Formats().TimeSeparator : QLatin1Char(':');
}

// The longest the timer sleeps: however far the next moment, the clock is looked at again
// after this, so a change of the clock that no signal reports costs at most this much.
constexpr int kLongestSleepMs = 60 * 1000;

// The one timer behind every reminder object. It sleeps until the earliest moment a waiting
// object is due (at most a minute), or to the next whole second while one is overdue, and
// wakes at once when the clock is set or the machine resumes.
class TReminderTicker : public QObject
{
public:
    static TReminderTicker& Instance()
    {
        static TReminderTicker* ticker = new TReminderTicker();
        return *ticker;
    }

    void Arm(TReminderThread* thread)
    {
        if (FIndex.contains(thread))
            return;
        FIndex.insert(thread);
        FWaiting.append(thread);
        Moved(thread);
    }

    // A waiting object's moment changed: wake in time for it.
    void Moved(TReminderThread* thread)
    {
        if (!FIndex.contains(thread) || FPaused > 0 || FInTick)
            return;
        if (!FTimer.isActive() || thread->DueMoment() < FTarget)
            ScheduleFor(thread->DueMoment());
    }

    void Disarm(TReminderThread* thread)
    {
        if (!FIndex.remove(thread))
            return;
        FWaiting.removeAt(FWaiting.lastIndexOf(thread));
        if (FWaiting.isEmpty())
            FTimer.stop();
    }

    void Pause()
    {
        if (FPaused++ == 0)
            FTimer.stop();
    }

    void Resume()
    {
        if (FPaused > 0 && --FPaused == 0)
            Schedule();
    }

    bool Paused() const { return FPaused > 0; }
    int Waiting() const { return FWaiting.size(); }
    int Remaining() const { return FTimer.isActive() ? FTimer.remainingTime() : -1; }
    int Wakeups() const { return FWakeups; }

    void Tick()
    {
        if (FPaused > 0 || FInTick)
            return;
        FInTick = true;
        const TReminderMoment now = ReminderMomentOf(Clock::Now(), TimeSeparator());
        // First find the due objects, then show their pop-ups: a pop-up may start or stop
        // objects, so the second pass holds guarded pointers.
        QVector<QPointer<TReminderThread>> due;
        for (TReminderThread* thread : std::as_const(FWaiting))
            if (thread->DueAt(now))
                due.append(thread);
        for (const QPointer<TReminderThread>& thread : std::as_const(due)) {
            if (FPaused > 0)
                break; // the alarm plays; the others are due again at the next tick
            if (thread && FIndex.contains(thread.data()))
                RunCommand([&] { thread->CheckReminderAt(now); });
        }
        FInTick = false;
        Schedule();
    }

private:
    TReminderTicker()
    {
        FTimer.setSingleShot(true);
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { OnTimeout(); });
        QObject::connect(&Platform::TClockWatch::Instance(), &Platform::TClockWatch::ClockJumped, this,
                         [this] { Tick(); });
    }

    // Arms the timer for the earliest moment of the waiting objects.
    void Schedule()
    {
        if (FPaused > 0 || FWaiting.isEmpty()) {
            FTimer.stop();
            return;
        }
        QDateTime earliest = FWaiting.first()->DueMoment();
        for (const TReminderThread* thread : std::as_const(FWaiting))
            earliest = qMin(earliest, thread->DueMoment());
        ScheduleFor(earliest);
    }

    // Arms the timer for `moment`, a whole second of the clock: for the next whole second when
    // it has come already, for a minute at most when it is further away.
    void ScheduleFor(const QDateTime& moment)
    {
        if (FPaused > 0 || FWaiting.isEmpty())
            return;
        const QDateTime now = Clock::Now();
        const qint64 ahead = now.msecsTo(moment);
        const int wait = ahead <= 0 ? MillisecondsToNextSecond(now)
                                    : static_cast<int>(qMin<qint64>(ahead, kLongestSleepMs));
        FTarget = now.addMSecs(wait);
        FRetried = false;
        FTimer.start(wait);
    }

    void OnTimeout()
    {
        ++FWakeups;
        // The timer runs on the monotonic clock and may wake a moment before the second of
        // the wall clock; wait out such a short remainder once. A longer one means the clock
        // was set back, and the check simply runs against the clock as it now is.
        const qint64 ahead = Clock::Now().msecsTo(FTarget);
        if (!FRetried && ahead > 0 && ahead <= 50) {
            FRetried = true;
            FTimer.start(static_cast<int>(ahead));
            return;
        }
        Tick();
    }

    QTimer FTimer;
    QDateTime FTarget;
    QVector<TReminderThread*> FWaiting; // in the order they started waiting
    QSet<TReminderThread*> FIndex;
    int FPaused = 0;
    int FWakeups = 0;
    bool FInTick = false;
    bool FRetried = false;
};

TReminderThread* FindListed(const QString& taskId, int* index = nullptr)
{
    // Each object is listed under its task's identifier: a task without one is known at once.
    if (!ReminderThreadList || !ReminderThreadList->Contains(taskId))
        return nullptr;
    // From the last: the objects started last are the ones most often stopped in a row.
    for (int i = ReminderThreadList->Count() - 1; i >= 0; --i)
        if (ReminderThreadList->Strings(i) == taskId) {
            if (index)
                *index = i;
            return ReminderThreadList->Objects(i);
        }
    return nullptr;
}

void EnsureReminderList()
{
    if (!ReminderThreadList)
        ReminderThreadList = new TStringObjectList<TReminderThread>();
}

// Creates, lists and starts the object of a task whose reminder is on.
void AddReminder(const TTaskInfo& task)
{
    auto* thread = new TReminderThread(true, task);
    ReminderThreadList->AddObject(task.ID, thread);
    thread->Start();
}

} // namespace

TReminderThread::TReminderThread(bool createSuspended, const TTaskInfo& task, QObject* parent)
    : QObject(parent), TaskInfo(task), FReminderDate(task.Reminder.Date), FReminderTime(task.Reminder.Time),
      FSuspended(true)
{
    UpdateDueMoment();
    if (!createSuspended)
        Start();
}

TReminderThread::~TReminderThread()
{
    TReminderTicker::Instance().Disarm(this);
}

void TReminderThread::SetReminderDate(TDateTime value)
{
    if (value == FReminderDate)
        return;
    FReminderDate = value;
    UpdateDueMoment();
}

void TReminderThread::SetReminderTime(TDateTime value)
{
    if (value == FReminderTime)
        return;
    FReminderTime = value;
    UpdateDueMoment();
}

void TReminderThread::UpdateDueMoment()
{
    FMoment = ReminderMomentOf(FReminderDate, FReminderTime, TimeSeparator());
    const QTime time = TDateTimeToTime(FReminderTime);
    FDue = QDateTime(TDateTimeToDate(FReminderDate), QTime(time.hour(), time.minute(), time.second()));
    TReminderTicker::Instance().Moved(this);
}

void TReminderThread::SetReminded(bool value)
{
    if (value == FReminded)
        return;
    FReminded = value;
    UpdateArmed();
}

void TReminderThread::Start()
{
    if (!FSuspended)
        return;
    FSuspended = false;
    Execute();
}

void TReminderThread::Execute()
{
    FTimerEnabled = true;
    UpdateArmed();
}

void TReminderThread::StopTimer()
{
    FTimerEnabled = false;
    UpdateArmed();
}

void TReminderThread::UpdateArmed()
{
    if (FTimerEnabled && !FReminded)
        TReminderTicker::Instance().Arm(this);
    else
        TReminderTicker::Instance().Disarm(this);
}

bool TReminderThread::DueAt(const TReminderMoment& now) const
{
    return !FReminded && ReminderDue(now, FMoment);
}

void TReminderThread::CheckReminder()
{
    CheckReminderAt(ReminderMomentOf(Clock::Now(), TimeSeparator()));
}

void TReminderThread::CheckReminderAt(const TReminderMoment& now)
{
    if (!FTimerEnabled || FReminded || !ReminderDue(now, FMoment))
        return;
    RemindOf(this);
    SetReminded(true);
}

void TickReminders()
{
    TReminderTicker::Instance().Tick();
}

void PauseReminderChecks()
{
    TReminderTicker::Instance().Pause();
}

void ResumeReminderChecks()
{
    TReminderTicker::Instance().Resume();
}

bool ReminderChecksPaused()
{
    return TReminderTicker::Instance().Paused();
}

int WaitingReminderCount()
{
    return TReminderTicker::Instance().Waiting();
}

int MillisecondsToNextReminderTick()
{
    return TReminderTicker::Instance().Remaining();
}

int ReminderWakeups()
{
    return TReminderTicker::Instance().Wakeups();
}

void StopTaskReminder(const QString& taskId)
{
    int index = -1;
    TReminderThread* thread = FindListed(taskId, &index);
    if (!thread)
        return;
    thread->Terminate();
    thread->StopTimer();
    ReminderThreadList->Delete(index);
    delete thread;
    ReminderHandled(taskId);
}

TReminderThread* ListedReminder(const QString& taskId)
{
    return FindListed(taskId);
}

void StartTaskReminder(const TTaskInfo& task)
{
    EnsureReminderList();
    // A task whose reminder is switched off keeps no object running.
    StopTaskReminder(task.ID);
    if (task.Reminder.State)
        AddReminder(task);
}

void StartAllReminders()
{
    EnsureReminderList();
    // Usually the list is empty here, and only the tasks with their reminder on are read; a
    // listed object needs every task read, to stop it when its reminder is now off.
    TTaskInfoList tasks;
    if (ReminderThreadList->Count() == 0)
        XMLOperation->GetTasksWith(tasks, TXMLOperation::WithReminder);
    else
        XMLOperation->GetTaskList(tasks);
    QSet<QString> listed;
    for (int i = 0; i < ReminderThreadList->Count(); ++i)
        listed.insert(ReminderThreadList->Objects(i)->TaskInfo.ID);
    for (const TTaskInfo& task : std::as_const(tasks)) {
        if (listed.contains(task.ID)) {
            StartTaskReminder(task);
        } else if (task.Reminder.State) {
            AddReminder(task);
            listed.insert(task.ID);
        }
    }
}
