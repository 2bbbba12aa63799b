#include "app/SingleInstance.h"

#include "data/SaveFile.h"
#include "platform/LocalSocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <optional>

namespace {

const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";

// No request is longer; a client that sends more is not one of ours and is cut off.
constexpr qint64 kMaxRequestLength = 256;
// An address file is a path and a number; anything larger is not one.
constexpr qint64 kMaxAddressFileSize = 4096;

// How long a running program has to answer a request once connected.
constexpr int kAnswerMs = 2000;
// How long a later start waits for the owner of the lock to say where it listens: it may be
// starting (it listens right after it takes the lock) or ending (it stops listening first).
constexpr int kOwnerPatienceMs = 2000;
constexpr int kPollMs = 20;

enum class TRequest
{
    Unknown,
    Show,
};

// Every request the server understands, read from one line (its newline included).
TRequest ParseRequest(const QByteArray& line)
{
    if (line == kShowRequest)
        return TRequest::Show;
    return TRequest::Unknown;
}

struct TAddress
{
    QString SocketPath;
    qint64 Pid = 0;
};

// The address file: the socket's path on the first line, the listening process's id on the
// second.
QByteArray AddressText(const QString& socketPath)
{
    return QFile::encodeName(socketPath) + '\n' + QByteArray::number(QCoreApplication::applicationPid()) +
           '\n';
}

std::optional<TAddress> ReadAddress(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = f.read(kMaxAddressFileSize).split('\n');
    if (lines.size() < 2 || lines[0].size() > Platform::MaxSocketPathLength() || !lines[0].startsWith('/'))
        return std::nullopt;
    bool isNumber = false;
    const qint64 pid = lines[1].toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return std::nullopt;
    return TAddress{QFile::decodeName(lines[0]), pid};
}

// Where the private socket folder may go, best first: the user's runtime folder when it is
// the user's alone, then the temporary folders.
QStringList SocketFolderParents()
{
    QStringList parents;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.startsWith(u'/') && Platform::IsPrivateFolder(runtime))
        parents << runtime;
    parents << QDir::tempPath() << QStringLiteral("/tmp");
    parents.removeDuplicates();
    return parents;
}

} // namespace

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), FAddressPath(QDir(folder).filePath(AddressFileName())),
      FLock(QDir(folder).filePath(QStringLiteral(".taskwick.lock")))
{
    // A lock left by a process that died is taken over at once (QLockFile checks its owner).
    FLock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance()
{
    StopListening();
}

QString TSingleInstance::AddressFileName()
{
    return QStringLiteral(".taskwick.address");
}

QString TSingleInstance::SocketPath() const
{
    return FServer ? FServer->fullServerName() : QString();
}

TSingleInstance::TResult TSingleInstance::Acquire()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (FLock.tryLock(0)) {
            Listen();
            return TResult::First;
        }
        if (FLock.error() != QLockFile::LockFailedError) {
            // The folder cannot hold a lock (read-only, for instance): nothing to share it with.
            return TResult::First;
        }
        // An address written by the lock's owner is where it listens; one written by another
        // process was left behind by a program that did not end cleanly.
        qint64 owner = 0;
        QString host;
        QString application;
        const std::optional<TAddress> address = ReadAddress(FAddressPath);
        if (address && FLock.getLockInfo(&owner, &host, &application) && owner == address->Pid)
            return AskRunningInstance(address->SocketPath) ? TResult::HandedOver : TResult::NoAnswer;
        if (waited.elapsed() >= kOwnerPatienceMs) {
            // A live program holds the folder: two programs must never write the same files.
            return TResult::NoAnswer;
        }
        QThread::msleep(kPollMs);
    }
}

bool TSingleInstance::AskRunningInstance(const QString& socketPath)
{
    // Nothing is sent to a socket that another user could have bound or put in place, nor to
    // a process of another user behind it.
    if (!Platform::IsPrivateSocket(socketPath))
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    if (Platform::PeerUserId(socket.socketDescriptor()) != Platform::CurrentUserId()) {
        socket.abort();
        return false;
    }
    socket.write(kShowRequest);
    socket.flush();
    QElapsedTimer waited;
    waited.start();
    while (!socket.canReadLine() && waited.elapsed() < kAnswerMs &&
           socket.waitForReadyRead(int(kAnswerMs - waited.elapsed()))) {
    }
    const bool answered = socket.canReadLine() && socket.readLine(kMaxRequestLength) == kShowAnswer;
    socket.abort();
    return answered;
}

void TSingleInstance::Listen()
{
    for (const QString& parent : SocketFolderParents()) {
        const QString folder = Platform::MakePrivateFolder(parent, QStringLiteral("taskwick-"));
        if (folder.isEmpty())
            continue;
        const QString path = folder + QStringLiteral("/socket");
        auto* server = new QLocalServer(this);
        if (QFile::encodeName(path).size() <= Platform::MaxSocketPathLength() && !path.contains(u'\n') &&
            server->listen(path)) {
            FServer = server;
            FSocketFolder = folder;
            break;
        }
        delete server;
        QDir().rmdir(folder);
    }
    if (!FServer) {
        // Later starts find no address and say that this program does not answer.
        return;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
    // Later starts wait for the folder rather than ask a program that has left its event loop.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &TSingleInstance::StopListening);
    // A folder that holds the lock holds this small file as well; without it later starts
    // cannot find this program and say that it does not answer.
    SaveFileAtomically(FAddressPath, AddressText(FServer->fullServerName()));
}

void TSingleInstance::StopListening()
{
    if (!FServer)
        return;
    // The lock is still held, so the address file is this program's own.
    QFile::remove(FAddressPath);
    const QString path = FServer->fullServerName();
    delete FServer; // closes the server and the connections it accepted
    FServer = nullptr;
    QFile::remove(path);
    QDir().rmdir(FSocketFolder);
    FSocketFolder.clear();
}

void TSingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (Platform::PeerUserId(socket->socketDescriptor()) != Platform::CurrentUserId()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kMaxRequestLength);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        // A client that does not finish its request in time is cut off.
        QTimer::singleShot(kAnswerMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        ReadRequest(socket);
    }
}

void TSingleInstance::ReadRequest(QLocalSocket* socket)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxRequestLength) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequestLength + 1);
    switch (ParseRequest(line)) {
    case TRequest::Show:
        socket->write(kShowAnswer);
        socket->disconnectFromServer();
        emit ShowRequested();
        return;
    case TRequest::Unknown:
        break;
    }
    // Anything else is ignored, and the client is done with.
    socket->abort();
    socket->deleteLater();
}
