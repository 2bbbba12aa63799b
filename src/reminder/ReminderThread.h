// The reminder of one task: an object on the main thread, no thread of its own, that waits for
// its moment with every other reminder on one shared timer and then shows the pop-up (or a
// notification, as the settings say).
#pragma once

#include "data/BaseAppVar.h"
#include "data/ReminderClock.h"
#include "data/StringObjectList.h"
#include "reminder/ReminderNotifications.h"

#include <QObject>

// One object per task with its reminder on. All objects share one timer, which sleeps until
// the earliest moment one of them is due; an object takes part from Start until it has
// reminded or is stopped, so idle objects cost nothing. Every check runs on the main thread.
class TReminderThread : public QObject
{
    Q_OBJECT
public:
    // The object is always created suspended: nothing is checked before Start.
    TReminderThread(bool createSuspended, const TTaskInfo& task, QObject* parent = nullptr);
    ~TReminderThread() override;

    // The task as given at creation: its ID, name, content, due date and reminder.
    TReminderTask TaskInfo;

    // The calendar day of ReminderDate and the time of day of ReminderTime are what is due.
    TDateTime ReminderDate() const { return FReminderDate; }
    void SetReminderDate(TDateTime value);
    TDateTime ReminderTime() const { return FReminderTime; }
    void SetReminderTime(TDateTime value);
    // True once the pop-up has been shown; false again when the reminder is postponed.
    bool Reminded() const { return FReminded; }
    void SetReminded(bool value);

    // Starts the object: its body switches the clock checks on.
    void Start();
    // Asks the object to end; the checks stop with the stop steps, not here.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    // Whether the clock checks are switched on (they are off before Start and after StopTimer).
    bool TimerEnabled() const { return FTimerEnabled; }
    void StopTimer();

    // The check of one tick: reads the clock and, when the moment has come, shows the
    // reminder pop-up once.
    void CheckReminder();
    // The same check against a moment already read (the shared tick reads the clock once).
    void CheckReminderAt(const TReminderMoment& now);
    // Whether the reminder is due at `now` (no pop-up, no change).
    bool DueAt(const TReminderMoment& now) const;
    // The moment it is due: the day of ReminderDate at the whole second of ReminderTime.
    QDateTime DueMoment() const { return FDue; }

protected:
    // The body: switches the clock checks on and ends.
    void Execute();

private:
    void UpdateArmed();
    void UpdateDueMoment();

    TDateTime FReminderDate = 0;
    TDateTime FReminderTime = 0;
    bool FReminded = false;
    bool FTerminated = false;
    bool FSuspended = true;
    bool FTimerEnabled = false;
    TReminderMoment FMoment; // the texts of ReminderDate and ReminderTime, kept for the checks
    QDateTime FDue;
};

// Task identifier to that task's reminder object; at most one entry per task.
extern TStringObjectList<TReminderThread>* ReminderThreadList;

// The shared clock check. It runs at the earliest moment a waiting object is due (a single
// precise timer, asleep for a minute at most, and at every whole second while an object is
// overdue), at once when the clock is set or the machine resumes, and checks only the waiting
// objects, comparing with the clock as it is at that moment.
void TickReminders();
// While paused (for instance while the alarm plays) no check runs; ticks that fall in the
// pause are not repeated. Pauses nest.
void PauseReminderChecks();
void ResumeReminderChecks();
bool ReminderChecksPaused();
// How many objects wait for their moment, and the milliseconds until the next tick
// (-1 when no tick is due).
int WaitingReminderCount();
int MillisecondsToNextReminderTick();
// How often the timer has woken the program so far.
int ReminderWakeups();

// Starts the task's reminder object anew from the record (stopping the one it had); none when
// the reminder is off or already past.
void StartTaskReminder(const TTaskInfo& task);
// A reminder object for every task with a reminder; at start.
void StartAllReminders();
void StopTaskReminder(const QString& taskId); // stops and releases the task's object, if any
// The task's reminder object, if it has one.
TReminderThread* ListedReminder(const QString& taskId);
