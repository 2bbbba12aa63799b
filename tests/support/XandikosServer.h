// A second real CalDAV server for the tests: Xandikos on 127.0.0.1 with a free port and its
// storage in a temporary folder, stopped by its process id. It asks for no password, makes a
// user principal with one calendar ("--defaults"), and reads RFC 6578 its own way: a
// sync-collection answer may leave out items created and deleted after the token a client holds.
#pragma once

#include "RadicaleServer.h"

class TXandikos
{
public:
    static bool Installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("xandikos")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();
    }

    ~TXandikos() { Stop(); }

    // Starts the server, on a free port the first time and on the same port and storage when
    // started again. Returns an empty text, or what failed.
    QString Start()
    {
        if (FPort.isEmpty()) {
            const TRun port =
                RunProgram(QString::fromLatin1(kPython),
                           {QStringLiteral("-c"), QStringLiteral("import socket; s=socket.socket(); "
                                                                 "s.bind(('127.0.0.1',0)); "
                                                                 "print(s.getsockname()[1])")});
            if (port.Code != 0)
                return QStringLiteral("no free port: ") + QString::fromUtf8(port.Err);
            FPort = QString::fromLatin1(port.Out.trimmed());
            Base = QStringLiteral("http://127.0.0.1:%1/").arg(FPort);
        }
        FServer.setProcessChannelMode(QProcess::MergedChannels);
        FServer.setStandardOutputFile(FFolder.File(QStringLiteral("xandikos.log")), QIODevice::Append);
        FServer.start(QStringLiteral("xandikos"),
                      {QStringLiteral("--defaults"), QStringLiteral("-d"), Storage(), QStringLiteral("-l"),
                       QStringLiteral("127.0.0.1"), QStringLiteral("-p"), FPort});
        if (!FServer.waitForStarted())
            return QStringLiteral("xandikos does not start");
        bool ready = false;
        for (int i = 0; i < 400 && !ready && FServer.state() == QProcess::Running; ++i) {
            ready = RunProgram(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                                        QStringLiteral("/dev/null"), Base})
                        .Code == 0;
            if (!ready)
                QThread::msleep(50);
        }
        return ready ? QString() : QStringLiteral("xandikos does not answer: ") + Log();
    }

    // Stops the server (SIGTERM, or SIGKILL when `kill`), by its process id.
    void Stop(bool kill = false)
    {
        if (FServer.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(FServer.processId()), kill ? SIGKILL : SIGTERM);
        if (!FServer.waitForFinished(10000))
            FServer.kill();
        FServer.waitForFinished(10000);
    }

    // The calendar the server made at its first start, which discovery finds. Returns an empty
    // text, or what failed.
    QString MakeCalendar()
    {
        Calendar = Base + QStringLiteral("user/calendars/calendar/");
        const TRun found = Curl({QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                                 QStringLiteral("Depth: 0"), Calendar});
        return found.Out.trimmed() == "207"
                   ? QString()
                   : QStringLiteral("no calendar: PROPFIND answered ") + QString::fromUtf8(found.Out);
    }

    // curl; the HTTP status code in Out. (The server asks for no password: none is sent.)
    TRun Curl(QStringList args) const
    {
        args = QStringList{QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                           QStringLiteral("-w"), QStringLiteral("%{http_code}")} +
               args;
        return RunProgram(QStringLiteral("curl"), args);
    }

    // Runs a python3-caldav script with `c`, the calendar, in scope; the script's output.
    TRun Python(const QString& body, const QStringList& args = {}) const
    {
        const QString script =
            QStringLiteral("import caldav, json, sys\n"
                           "c = caldav.DAVClient(url=sys.argv[1]).calendar(url=sys.argv[1])\n") +
            body;
        return RunProgram(QString::fromLatin1(kPython),
                          QStringList{QStringLiteral("-c"), script, Calendar} + args);
    }

    QString Storage() const { return FFolder.File(QStringLiteral("data")); }
    QString Log() const { return QString::fromUtf8(FFolder.Read(QStringLiteral("xandikos.log"))); }
    qint64 ProcessId() const { return FServer.processId(); }

    QString Base;
    QString Calendar;

private:
    TestFolder FFolder;
    QProcess FServer;
    QString FPort;
};
