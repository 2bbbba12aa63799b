// Tells when the wall clock may have jumped: the system clock was set, or the machine woke up
// from a suspend. Whoever waits for a moment of the wall clock checks again at once then.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace Platform {

class TClockWatch : public QObject
{
    Q_OBJECT
public:
    // The one watcher of the process; it starts watching when first asked for.
    static TClockWatch& Instance();

    // Whether each source is being watched (a system without logind has no resume signal).
    bool WatchesClockSets() const { return FTimerFd >= 0; }
    bool WatchesResume() const { return FResume; }

    // Announces a jump as the system's signals do; for a jump the system cannot report (a
    // clock moved by a preloaded library in tests, say).
    void Announce() { emit ClockJumped(); }

signals:
    // The clock was set, or the machine resumed. Emitted on the main thread.
    void ClockJumped();

private slots:
    void PrepareForSleep(bool sleeping);

private:
    TClockWatch();
    ~TClockWatch() override;
    void ArmTimerFd();
    void TimerFdReady();
    void WatchResume();

    int FTimerFd = -1;
    QSocketNotifier* FNotifier = nullptr;
    bool FResume = false;
};

} // namespace Platform
