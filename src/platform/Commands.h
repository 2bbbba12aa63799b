// The general error handler and the exit procedures.
#pragma once

#include <exception>
#include <functional>

// Shows the message of the error being handled in a box titled with the application title.
void HandleException(std::exception_ptr error);

// Runs a command; an error that escapes it ends the command and is shown, and the program goes on.
template <typename Fn> void RunCommand(Fn&& command)
{
    try {
        command();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// Procedures run once when the program ends, after the main window is gone.
void AddExitProc(std::function<void()> proc);
void RunExitProcs();
