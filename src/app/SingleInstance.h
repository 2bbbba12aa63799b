// One running program per data folder: a second start hands over to the first one.
//
// The first start holds a lock file in the data folder and listens on a local socket in a
// folder of its own that only its user may enter; it writes where it listens into the data
// folder. A later start reads that address, whatever its own environment, and talks to the
// socket only when the socket, its folder and the process behind it all belong to its user.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TSingleInstance(const QString& folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    enum class TResult
    {
        First,      // this process is the one for the folder
        HandedOver, // the running one was asked to show its main window: end this one
        NoAnswer,   // a running one holds the folder but does not answer: end this one
    };
    TResult Acquire();

    // The file in the data folder that names the socket of the program running from it,
    // with that program's process id.
    static QString AddressFileName();

    // The socket this process listens on; empty when it does not listen.
    QString SocketPath() const;

signals:
    // Another start of the program asked this one to show itself.
    void ShowRequested();

private:
    bool AskRunningInstance(const QString& socketPath);
    void Listen();
    void StopListening();
    void AcceptConnections();
    void ReadRequest(QLocalSocket* socket);

    QString FAddressPath;
    QLockFile FLock;
    QLocalServer* FServer = nullptr;
    QString FSocketFolder;
};
