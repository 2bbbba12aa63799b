// The test server of tests/tools/dav_front.py: in front of Radicale (forwarding, asking for
// Digest, adding a very large item or answer) or in its place (redirecting, recording), on
// 127.0.0.1, stopped by its process id. It records the Authorization header of every request.
#pragma once

#include "RadicaleServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

struct TRecordedRequest
{
    QString Method;
    QString Path;
    QString Host;
    QString Authorization; // empty: none was sent
};

class TDavFront
{
public:
    ~TDavFront() { Stop(); }

    // A free port on 127.0.0.1, for a server that must know its own address before it starts.
    static QString FreePort()
    {
        const TRun port =
            RunProgram(QString::fromLatin1(kPython),
                       {QStringLiteral("-c"), QStringLiteral("import socket; s=socket.socket(); "
                                                             "s.bind(('127.0.0.1',0)); "
                                                             "print(s.getsockname()[1])")});
        return QString::fromLatin1(port.Out.trimmed());
    }

    // Starts the server with these options (see dav_front.py); returns an empty text, or what
    // failed. Base is then its address.
    QString Start(const QStringList& options)
    {
        FServer.setProgram(QString::fromLatin1(kPython));
        FServer.setArguments(
            QStringList{QStringLiteral(TASKWICK_DAV_FRONT), QStringLiteral("--log"), LogFile()} + options);
        FServer.setStandardErrorFile(FFolder.File(QStringLiteral("front.err")));
        FServer.start();
        if (!FServer.waitForStarted() || !FServer.waitForReadyRead(20000))
            return QStringLiteral("the test server does not start: ") +
                   QString::fromUtf8(FFolder.Read(QStringLiteral("front.err")));
        Port = QString::fromLatin1(FServer.readLine().trimmed());
        Base = QStringLiteral("%1://127.0.0.1:%2/")
                   .arg(options.contains(QLatin1String("--tls")) ? QStringLiteral("https")
                                                                 : QStringLiteral("http"),
                        Port);
        return Port.toInt() > 0 ? QString() : QStringLiteral("the test server names no port");
    }

    void Stop()
    {
        if (FServer.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(FServer.processId()), SIGTERM);
        if (!FServer.waitForFinished(10000))
            FServer.kill();
        FServer.waitForFinished(10000);
    }

    // The requests it got since it started or since the last ClearLog.
    QVector<TRecordedRequest> Requests() const
    {
        QVector<TRecordedRequest> out;
        for (const QByteArray& line : FFolder.Read(QStringLiteral("requests.log")).split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            out.append({o[QLatin1String("method")].toString(), o[QLatin1String("path")].toString(),
                        o[QLatin1String("host")].toString(), o[QLatin1String("authorization")].toString()});
        }
        return out;
    }

    // Makes a certificate for 127.0.0.1 that no authority signed, for --tls; returns its files
    // (certificate, key) and, in `sha256`, its fingerprint as the sync writes it.
    QStringList MakeCertificate(QString* sha256) const
    {
        const QString cert = FFolder.File(QStringLiteral("cert.pem"));
        const QString key = FFolder.File(QStringLiteral("key.pem"));
        RunProgram(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                    QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        const TRun print =
            RunProgram(QStringLiteral("openssl"),
                       {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                        QStringLiteral("-sha256"), QStringLiteral("-in"), cert});
        *sha256 = QString::fromUtf8(print.Out).trimmed().section(QLatin1Char('='), 1);
        return {cert, key};
    }

    void ClearLog() { FFolder.Write(QStringLiteral("requests.log"), QByteArray()); }

    QString LogFile() const { return FFolder.File(QStringLiteral("requests.log")); }

    QString Port;
    QString Base;

private:
    TestFolder FFolder;
    QProcess FServer;
};
