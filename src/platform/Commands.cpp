/*
 * Shows the message of an error that escaped a command and keeps the procedures to run when the
 * program ends.
 */
#include "platform/Commands.h"

#include "data/Errors.h"
#include "data/Translation.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QVector>

void HandleException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const ETaskwickError& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = Taskwick::tr("An unknown error occurred.");
    }
    ShowMsg(message, MsgOk);
}

namespace {
QVector<std::function<void()>>& ExitProcs()
{
    static QVector<std::function<void()>> procs;
    return procs;
}
} // namespace

void AddExitProc(std::function<void()> proc)
{
    ExitProcs().append(std::move(proc));
}

void RunExitProcs()
{
    // The list is emptied before any procedure runs, so a second call runs none of them again.
    const auto procs = std::exchange(ExitProcs(), {});
    // Each runs through RunCommand, so one that throws does not stop the rest.
    for (const auto& proc : procs)
        RunCommand(proc);
}
