#pragma once

class QWidget;

namespace Platform {

// For the start-up figures, which see from outside when the window is mapped but not what it
// shows: when TASKWICK_START_REPORT names a file, a line "<what> <nanoseconds>" is appended to
// it once `widget` has next been painted, in the system's monotonic clock (CLOCK_MONOTONIC, the
// clock the figures start the program by). Nothing is done otherwise.
void ReportWhenPainted(QWidget* widget, const char* what);

} // namespace Platform
