// The signals that ask a program to end (SIGTERM from a session end or a kill, SIGHUP when
// its terminal goes, SIGINT from Ctrl+C), turned into a request that the event loop hands over.
#pragma once

#include <functional>

class QObject;

namespace Platform {

// From now on a termination signal no longer ends the process at once: it is noted, and handed
// to the handler of OnTerminationSignal by whichever event loop runs next, a modal dialog's
// included. Call it first thing, before the application object exists; again, it does nothing.
void CatchTerminationSignals();

// Whether a termination signal has arrived since CatchTerminationSignals.
bool TerminationRequested();

// Calls `handler` on this thread, from its event loop, once a termination signal has arrived,
// one that arrived before this call included. Needs the application object; call it once.
void OnTerminationSignal(QObject* context, std::function<void()> handler);

} // namespace Platform
