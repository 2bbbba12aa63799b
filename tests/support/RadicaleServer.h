// A real CalDAV server for the tests: Radicale on 127.0.0.1 with a free port, its storage and
// its htpasswd users in a temporary folder, stopped by its process id; and the programs the
// tests talk to it with (curl, python3-caldav).
#pragma once

#include "TestFolder.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

inline const char* const kPython = "/usr/bin/python3"; // the system's, which has the Debian modules

struct TRun
{
    int Code = -1;
    QByteArray Out;
    QByteArray Err;
};

inline TRun RunProgram(const QString& program, const QStringList& args,
                       const QByteArray& input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    TRun r;
    if (!p.waitForStarted())
        return r;
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

class TRadicale
{
public:
    static bool Installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty();
    }

    ~TRadicale() { Stop(); }

    // Starts the server with the users alice and bob (password "s3cret" each), on a free port
    // the first time and on the same port and storage when started again. `rights` is
    // Radicale's rights type: owner_only, or owner_write (everyone reads, owners write).
    // Returns an empty text, or what failed.
    // With `tls`, it answers https with a certificate of its own that no authority signed
    // (CertificateSha256 gives its fingerprint).
    QString Start(const QString& rights = QStringLiteral("owner_only"), bool tls = false)
    {
        FTls = tls;
        if (tls && !FFolder.Exists(QStringLiteral("cert.pem"))) {
            const TRun made =
                RunProgram(QStringLiteral("openssl"),
                           {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                            FFolder.File(QStringLiteral("key.pem")), QStringLiteral("-out"),
                            FFolder.File(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                            QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
            if (made.Code != 0)
                return QStringLiteral("no certificate: ") + QString::fromUtf8(made.Err);
        }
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
            const TRun users =
                RunProgram(QString::fromLatin1(kPython),
                           {QStringLiteral("-c"), QStringLiteral("from passlib.hash import apr_md5_crypt; "
                                                                 "print('alice:' + "
                                                                 "apr_md5_crypt.hash('s3cret')); "
                                                                 "print('bob:' + "
                                                                 "apr_md5_crypt.hash('s3cret'))")});
            if (users.Code != 0)
                return QStringLiteral("no password hash: ") + QString::fromUtf8(users.Err);
            FFolder.Write(QStringLiteral("users"), users.Out);
        }
        Base = QStringLiteral("%1://127.0.0.1:%2/")
                   .arg(tls ? QStringLiteral("https") : QStringLiteral("http"), FPort);
        QStringList tlsArgs;
        if (tls)
            tlsArgs = {QStringLiteral("--ssl"),         QStringLiteral("True"),
                       QStringLiteral("--certificate"), FFolder.File(QStringLiteral("cert.pem")),
                       QStringLiteral("--key"),         FFolder.File(QStringLiteral("key.pem"))};
        FServer.setProcessChannelMode(QProcess::MergedChannels);
        FServer.setStandardOutputFile(FFolder.File(QStringLiteral("radicale.log")), QIODevice::Append);
        FServer.start(
            QStringLiteral("radicale"),
            QStringList{QStringLiteral("--config"), QString(), QStringLiteral("--server-hosts"),
                        QStringLiteral("127.0.0.1:") + FPort, QStringLiteral("--storage-filesystem-folder"),
                        Storage(), QStringLiteral("--auth-type"), QStringLiteral("htpasswd"),
                        QStringLiteral("--auth-htpasswd-filename"), FFolder.File(QStringLiteral("users")),
                        QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("md5"),
                        QStringLiteral("--auth-delay"), QStringLiteral("0"), QStringLiteral("--rights-type"),
                        rights} +
                tlsArgs);
        if (!FServer.waitForStarted())
            return QStringLiteral("radicale does not start");
        // Ready once it answers; it normally takes well under a second.
        bool ready = false;
        for (int i = 0; i < 400 && !ready && FServer.state() == QProcess::Running; ++i) {
            ready =
                RunProgram(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-k"),
                                                    QStringLiteral("-o"), QStringLiteral("/dev/null"), Base})
                    .Code == 0;
            if (!ready)
                QThread::msleep(50);
        }
        return ready ? QString() : QStringLiteral("radicale does not answer: ") + Log();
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

    // Makes a calendar for tasks (`name` under the user's collection), alice's by default, and
    // keeps its address in Calendar. Returns an empty text, or what failed.
    QString MakeCalendar(const QString& name = QStringLiteral("tasks"),
                         const QString& user = QStringLiteral("alice"))
    {
        Calendar = Base + user + QLatin1Char('/') + name + QLatin1Char('/');
        const TRun made =
            Curl({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), Calendar, QStringLiteral("-H"),
                  QStringLiteral("Content-Type: application/xml"), QStringLiteral("--data-binary"),
                  QStringLiteral("<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" "
                                 "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
                                 "<D:displayname>Tasks</D:displayname>"
                                 "<C:supported-calendar-component-set><C:comp name=\"VTODO\"/>"
                                 "</C:supported-calendar-component-set></D:prop></D:set>"
                                 "</C:mkcalendar>")},
                 user);
        return made.Out.trimmed() == "201" ? QString()
                                           : QStringLiteral("MKCALENDAR answered ") +
                                                 QString::fromUtf8(made.Out) + QString::fromUtf8(made.Err);
    }

    // curl as alice (or another user); the HTTP status code in Out.
    TRun Curl(QStringList args, const QString& user = QStringLiteral("alice")) const
    {
        args = QStringList{QStringLiteral("-s"), QStringLiteral("-k"),
                           QStringLiteral("-o"), QStringLiteral("/dev/null"),
                           QStringLiteral("-w"), QStringLiteral("%{http_code}"),
                           QStringLiteral("-u"), user + QStringLiteral(":s3cret")} +
               args;
        return RunProgram(QStringLiteral("curl"), args);
    }

    // Runs a python3-caldav script with `c`, alice's calendar, in scope; the script's output.
    TRun Python(const QString& body, const QStringList& args = {}) const
    {
        const QString script = QStringLiteral("import caldav, json, sys\n"
                                              "c = caldav.DAVClient(url=sys.argv[1], username='alice', "
                                              "password='s3cret').calendar(url=sys.argv[1])\n") +
                               body;
        return RunProgram(QString::fromLatin1(kPython),
                          QStringList{QStringLiteral("-c"), script, Calendar} + args);
    }

    // The SHA-256 fingerprint of the server's certificate, as openssl writes it ("AB:CD:...").
    QString CertificateSha256() const
    {
        const TRun run = RunProgram(QStringLiteral("openssl"),
                                    {QStringLiteral("x509"), QStringLiteral("-noout"),
                                     QStringLiteral("-fingerprint"), QStringLiteral("-sha256"),
                                     QStringLiteral("-in"), FFolder.File(QStringLiteral("cert.pem"))});
        return QString::fromUtf8(run.Out).trimmed().section(QLatin1Char('='), 1);
    }

    QString Storage() const { return FFolder.File(QStringLiteral("store")); }
    QString Log() const { return QString::fromUtf8(FFolder.Read(QStringLiteral("radicale.log"))); }
    qint64 ProcessId() const { return FServer.processId(); }

    QString Base;
    QString Calendar;

private:
    TestFolder FFolder;
    QProcess FServer;
    QString FPort;
    bool FTls = false;
};
