// Ending the desktop session saves the notes' places as Exit does.
#include "reminder/MarkForm.h"

#include "platform/Commands.h"
#include "reminder/Reminders.h"

#include <QGuiApplication>
#include <QSessionManager>

void InstallSessionEndHandling()
{
    // The session manager asks the program to save before the session ends; the notes'
    // places are all there is to save. (A termination signal ends the event loop, and the
    // exit procedures save them.)
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { RunCommand([] { SaveMarkFormPositions(); }); });
}
