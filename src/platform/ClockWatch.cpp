#include "platform/ClockWatch.h"

#include <QDBusConnection>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace Platform {

TClockWatch& TClockWatch::Instance()
{
    static TClockWatch* watch = new TClockWatch();
    return *watch;
}

TClockWatch::TClockWatch()
{
    ArmTimerFd();
    WatchResume();
}

TClockWatch::~TClockWatch()
{
    if (FTimerFd >= 0)
        ::close(FTimerFd);
}

// A realtime timer armed far ahead with TFD_TIMER_CANCEL_ON_SET never expires; the kernel
// cancels it whenever the clock is set, which makes its descriptor readable (ECANCELED).
void TClockWatch::ArmTimerFd()
{
    if (FTimerFd < 0) {
        FTimerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (FTimerFd < 0)
            return;
        FNotifier = new QSocketNotifier(FTimerFd, QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, &TClockWatch::TimerFdReady);
    }
    itimerspec spec{};
    spec.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2; // far beyond any real date
    if (::timerfd_settime(FTimerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0) {
        delete FNotifier;
        FNotifier = nullptr;
        ::close(FTimerFd);
        FTimerFd = -1;
    }
}

void TClockWatch::TimerFdReady()
{
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(FTimerFd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // Cancelled: the clock was set. The timer must be armed again to hear of the next set.
    ArmTimerFd();
    emit ClockJumped();
}

void TClockWatch::WatchResume()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    FResume = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                          this, SLOT(PrepareForSleep(bool)));
}

void TClockWatch::PrepareForSleep(bool sleeping)
{
    // Sent with true before the machine sleeps and with false once it has woken up.
    if (!sleeping)
        emit ClockJumped();
}

} // namespace Platform
