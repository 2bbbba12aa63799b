// When the tasks are synced: at start, a few seconds after a change here, every 15 minutes, and
// when the network comes back or the machine resumes; and the one-line state the status bar
// shows ("Synced 12:03", "Syncing 140 of 1,000", "Offline", "Sync failed: <reason>").
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class TSyncEngine;
struct TSyncResult;

inline constexpr int SyncAfterChangeMs = 5000;
inline constexpr int SyncPeriodMs = 15 * 60 * 1000;
// After a resume the network takes a moment to come back.
inline constexpr int SyncAfterResumeMs = 3000;

class TSyncScheduler : public QObject
{
    Q_OBJECT
public:
    // Listens to the engine and to the task events; starts nothing before Begin.
    explicit TSyncScheduler(TSyncEngine* engine, QObject* parent = nullptr);

    // Sync is on and the password known: a sync now, and the timers and the network watch from
    // then on. Does nothing while sync is off.
    void Begin();
    // Sync cannot run (no password): the status says why, and nothing is started.
    void Hold(const QString& reason);
    // The machine resumed, or the network came back: a sync now, when sync is on.
    void Wake();
    // The account was changed in the sync dialog: switched on, the timers run; off, they stop.
    void AccountChanged();

    const QString& Status() const { return FStatus; }
    bool Online() const { return FOnline; }

signals:
    void StatusChanged(const QString& status);

private slots:
    // login1's PrepareForSleep: false when the machine has resumed.
    void PrepareForSleep(bool sleeping);

private:
    void Watch();
    void StartIfOn();
    void SetStatus(const QString& status);
    void Finished(const TSyncResult& result);

    TSyncEngine* FEngine;
    QTimer FAfterChange;
    QTimer FPeriod;
    bool FBegun = false;
    bool FOnline = true;
    QString FStatus;
};

// The status bar's text of a finished run.
QString SyncStatusText(const TSyncResult& result);

// The running program's scheduler, made with SyncEngine.
extern TSyncScheduler* SyncScheduler;
