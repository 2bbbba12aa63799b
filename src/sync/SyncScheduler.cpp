/*
 * Decides when the engine runs and turns each run's progress and outcome into one status line. The
 * constructor only wires signals. Begin, or AccountChanged once the account is switched on, calls
 * Watch, which starts the periodic timer and, once per scheduler, hooks the resume signal and
 * network reachability. Every trigger (the change timer, the period, a resume, the network coming
 * back) ends in StartIfOn, which checks the account and FOnline before starting the engine. Status
 * updates go through SetStatus, which emits StatusChanged only when the text differs.
 */
#include "sync/SyncScheduler.h"

#include "data/Translation.h"
#include "sync/SyncEngine.h"
#include "tasks/TaskEvents.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QNetworkInformation>

TSyncScheduler* SyncScheduler = nullptr;

// Precedence: a stopped run first, then a failure, then refused changes; only a clean run shows
// its time.
QString SyncStatusText(const TSyncResult& result)
{
    if (result.Stopped)
        return Taskwick::tr("Sync stopped");
    if (!result.Ok)
        return Taskwick::tr("Sync failed: %1").arg(result.Error);
    if (!result.Refused.isEmpty())
        return result.RefusedText(); // a change of the user's did not arrive: that comes first
    return Taskwick::tr("Synced %1").arg(ShortTime(result.When.time()));
}

TSyncScheduler::TSyncScheduler(TSyncEngine* engine, QObject* parent) : QObject(parent), FEngine(engine)
{
    // Single-shot and restarted by each change, so a burst of edits yields one run
    // SyncAfterChangeMs after the last of them.
    FAfterChange.setSingleShot(true);
    FAfterChange.setInterval(SyncAfterChangeMs);
    FPeriod.setInterval(SyncPeriodMs);
    connect(&FAfterChange, &QTimer::timeout, this, &TSyncScheduler::StartIfOn);
    connect(&FPeriod, &QTimer::timeout, this, &TSyncScheduler::StartIfOn);
    // A change here, other than the sync's own, is sent a few seconds later (one run for a burst).
    connect(TaskEvents(), &TTaskEvents::TasksChanged, this, [this] {
        // FBegun keeps changes made before Begin from scheduling anything.
        if (FBegun && !FEngine->IsRunning() && FEngine->Account().Enabled)
            FAfterChange.start();
    });
    connect(TaskEvents(), &TTaskEvents::CategoriesChanged, this, [this] {
        if (FBegun && !FEngine->IsRunning() && FEngine->Account().Enabled)
            FAfterChange.start();
    });
    connect(FEngine, &TSyncEngine::Started, this, [this] { SetStatus(Taskwick::tr("Syncing")); });
    connect(FEngine, &TSyncEngine::Progress, this, [this](int done, int total) {
        SetStatus(Taskwick::tr("Syncing %1 of %2").arg(QLocale().toString(done), QLocale().toString(total)));
    });
    connect(FEngine, &TSyncEngine::Finished, this, &TSyncScheduler::Finished);
}

void TSyncScheduler::Begin()
{
    if (!FEngine->Account().Enabled)
        return;
    Watch();
    if (!FOnline)
        SetStatus(Taskwick::tr("Offline"));
    else
        StartIfOn();
}

void TSyncScheduler::Watch()
{
    if (!FPeriod.isActive())
        FPeriod.start();
    // AccountChanged can call Watch again; FBegun keeps the bus and reachability connections from
    // being made twice, while the period timer above is restarted each time.
    if (FBegun)
        return;
    FBegun = true;
    // A resume, as logind announces it on the system bus.
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(PrepareForSleep(bool)));
    if (QNetworkInformation::loadDefaultBackend() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        if (QNetworkInformation* info = QNetworkInformation::instance()) {
            // FOnline stays true when no backend loads, so a machine without reachability
            // information never shows Offline.
            FOnline = info->reachability() != QNetworkInformation::Reachability::Disconnected;
            connect(info, &QNetworkInformation::reachabilityChanged, this,
                    [this](QNetworkInformation::Reachability reachability) {
                        const bool online = reachability != QNetworkInformation::Reachability::Disconnected;
                        // Only the step from offline to online wakes the sync; an Online report
                        // while already online does not.
                        const bool back = online && !FOnline;
                        FOnline = online;
                        if (!online && FEngine->Account().Enabled)
                            SetStatus(Taskwick::tr("Offline"));
                        if (back)
                            Wake();
                    });
        }
    }
}

void TSyncScheduler::PrepareForSleep(bool sleeping)
{
    if (!sleeping)
        QTimer::singleShot(SyncAfterResumeMs, this, &TSyncScheduler::Wake);
}

void TSyncScheduler::Wake()
{
    StartIfOn();
}

void TSyncScheduler::AccountChanged()
{
    if (FEngine->Account().Enabled) {
        Watch();
        return;
    }
    // FBegun stays true, so a later switch-on only restarts FPeriod through Watch.
    FAfterChange.stop();
    FPeriod.stop();
    SetStatus(QString());
}

void TSyncScheduler::Hold(const QString& reason)
{
    SetStatus(Taskwick::tr("Sync failed: %1").arg(reason));
}

void TSyncScheduler::StartIfOn()
{
    if (!FEngine->Account().Enabled || FEngine->Account().Server.isEmpty())
        return;
    if (!FOnline) {
        SetStatus(Taskwick::tr("Offline"));
        return;
    }
    FEngine->Start();
}

void TSyncScheduler::Finished(const TSyncResult& result)
{
    // A failure while offline reads as Offline rather than as the engine's error text.
    if (!FOnline && !result.Ok && !result.Stopped)
        SetStatus(Taskwick::tr("Offline"));
    else
        SetStatus(SyncStatusText(result));
}

void TSyncScheduler::SetStatus(const QString& status)
{
    if (status == FStatus)
        return;
    FStatus = status;
    emit StatusChanged(status);
}
