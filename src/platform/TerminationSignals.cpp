/*
 * Turns termination signals into event-loop work through a socket pair. The handler sets Requested
 * and writes a byte into one end. A QSocketNotifier on the other end wakes the loop, drains the
 * bytes and calls the handler. The byte stays queued until it is read, so a signal that comes
 * before OnTerminationSignal still triggers the handler.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The signal handler writes to one end, the event loop reads the other.
int SignalSocket[2] = {-1, -1};
volatile std::sig_atomic_t Requested = 0;

extern "C" void OnTerminationSignalCaught(int)
{
    // Only async-signal-safe work here.
    const int savedErrno = errno;
    Requested = 1;
    const char byte = 1;
    // The socket is non-blocking, so a full buffer makes the write fail instead of hanging the
    // handler; bytes already queued still wake the reader.
    [[maybe_unused]] const ssize_t written = ::write(SignalSocket[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void CatchTerminationSignals()
{
    // If socketpair fails, no handler is installed and the signals keep their default action.
    if (SignalSocket[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalSocket) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignalCaught;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

bool TerminationRequested()
{
    return Requested != 0;
}

void OnTerminationSignal(QObject* context, std::function<void()> handler)
{
    if (SignalSocket[1] < 0)
        return;
    auto* notifier = new QSocketNotifier(SignalSocket[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        char buffer[16];
        // Reads until the non-blocking read fails, so several queued signals lead to one handler
        // call.
        while (::read(SignalSocket[1], buffer, sizeof buffer) > 0) {
        }
        handler();
    });
}

} // namespace Platform
