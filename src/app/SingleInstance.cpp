#include "app/SingleInstance.h"

#include "data/SaveFile.h"
#include "platform/LocalSocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace {

const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";

// No line of the first protocol is longer; a client that sends more is not one of ours.
constexpr qint64 kMaxLineLength = 256;
// An address file is a path and a number; anything larger is not one.
constexpr qint64 kMaxAddressFileSize = 4096;

// How long a running program has to answer a request once connected.
constexpr int kAnswerMs = 2000;
// How long a sync may go without a step before the later start gives up waiting.
constexpr int kSyncStepMs = 15 * 60 * 1000;
// Set on a connection whose request takes longer than kAnswerMs (a sync).
const char* const kLongRequest = "taskwickLongRequest";
// A task handed over is answered once it is stored, which waits for whatever the running program
// is busy with (an import of thousands of tasks, a sync): the later start waits that long.
constexpr int kStoredAnswerMs = 10 * 60 * 1000;
// How long a later start waits for the owner of the lock to say where it listens: it may be
// starting (it listens right after it takes the lock) or ending (it stops listening first).
constexpr int kOwnerPatienceMs = 2000;
constexpr int kPollMs = 20;

const QByteArray kVersionWord = "taskwick";

QByteArray Encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

// A percent-encoded value that must be whole UTF-8.
std::optional<QString> Decoded(const QByteArray& value)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(value);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

TLocalRequest Refused(const QString& error)
{
    TLocalRequest request;
    request.Kind = TLocalRequest::TKind::Refused;
    request.Error = error;
    return request;
}

TLocalRequest OfKind(TLocalRequest::TKind kind)
{
    TLocalRequest request;
    request.Kind = kind;
    return request;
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

TLocalRequest TLocalRequest::Parse(const QByteArray& received)
{
    using TKind = TLocalRequest::TKind;
    const qsizetype firstEnd = received.indexOf('\n');
    if (firstEnd < 0)
        return OfKind(received.size() >= kMaxLineLength ? TKind::Ignored : TKind::Incomplete);
    const QByteArray first = received.left(firstEnd);
    if (first == "show")
        return OfKind(TKind::Show);
    const QList<QByteArray> header = first.split(' ');
    if (header.size() != 2 || header[0] != kVersionWord)
        return OfKind(TKind::Ignored);
    bool isNumber = false;
    const int version = header[1].toInt(&isNumber);
    if (!isNumber)
        return Refused(QStringLiteral("malformed request"));
    if (version != Version)
        return Refused(QStringLiteral("unsupported protocol version %1 (this program speaks %2)")
                           .arg(QString::fromLatin1(header[1].left(16)))
                           .arg(Version));
    if (received.size() > MaxRequestLength)
        return Refused(QStringLiteral("request too large (more than %1 bytes)").arg(MaxRequestLength));

    QList<QByteArray> lines = received.mid(firstEnd + 1).split('\n');
    lines.removeLast(); // the bytes after the last end of line: not a whole line yet
    if (lines.isEmpty())
        return OfKind(TKind::Incomplete);
    TLocalRequest request;
    if (lines[0] == "show")
        request.Kind = TKind::Show;
    else if (lines[0] == "add")
        request.Kind = TKind::Add;
    else if (lines[0] == "sync")
        request.Kind = TKind::Sync;
    else if (lines[0] == "new")
        request.Kind = TKind::New;
    else if (lines[0] == "import")
        request.Kind = TKind::Import;
    else if (lines[0] == "export")
        request.Kind = TKind::Export;
    else
        return Refused(QStringLiteral("unknown request '%1'").arg(QString::fromLatin1(lines[0].left(32))));
    // The field that holds the request's text, and whether it may have a category or an answer.
    const bool isFile = request.Kind == TKind::Import || request.Kind == TKind::Export;
    const QByteArray textField = isFile ? "path" : "text";
    const bool takesCategory = request.Kind == TKind::Add || request.Kind == TKind::Export;
    const bool takesAnswer = request.Kind == TKind::Import;
    bool hasText = false;
    bool hasCategory = false;
    bool hasAnswer = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line == "end") {
            if (request.Kind == TKind::Add && !hasText)
                return Refused(QStringLiteral("malformed request: no text to add"));
            if (isFile && (!hasText || !request.Text.startsWith(u'/')))
                return Refused(QStringLiteral("malformed request: no absolute path of a file"));
            return request;
        }
        const qsizetype blank = line.indexOf(' ');
        const QByteArray name = line.left(blank);
        if (blank < 0 || (request.Kind != TKind::Add && !isFile))
            return Refused(QStringLiteral("malformed request"));
        const std::optional<QString> value = Decoded(line.mid(blank + 1));
        if (!value)
            return Refused(QStringLiteral("malformed request: a value is not UTF-8 text"));
        if (name == textField && !hasText) {
            request.Text = *value;
            hasText = true;
        } else if (name == "category" && takesCategory && !hasCategory) {
            request.Category = *value;
            hasCategory = true;
        } else if (name == "answer" && takesAnswer && !hasAnswer && *value == QLatin1String("yes")) {
            request.AnswerYes = true;
            hasAnswer = true;
        } else {
            return Refused(QStringLiteral("malformed request"));
        }
    }
    return OfKind(TKind::Incomplete);
}

QByteArray TLocalRequest::AddRequest(const QString& text, const QString& category)
{
    QByteArray request =
        kVersionWord + ' ' + QByteArray::number(Version) + "\nadd\ntext " + Encoded(text) + '\n';
    if (!category.isNull())
        request += "category " + Encoded(category) + '\n';
    return request + "end\n";
}

QByteArray TLocalRequest::SyncRequest()
{
    return kVersionWord + ' ' + QByteArray::number(Version) + "\nsync\nend\n";
}

QByteArray TLocalRequest::NewRequest()
{
    return kVersionWord + ' ' + QByteArray::number(Version) + "\nnew\nend\n";
}

QByteArray TLocalRequest::ImportRequest(const QString& path, bool answerYes)
{
    return kVersionWord + ' ' + QByteArray::number(Version) + "\nimport\npath " + Encoded(path) + '\n' +
           (answerYes ? "answer yes\n" : "") + "end\n";
}

QByteArray TLocalRequest::ExportRequest(const QString& path, const QString& category)
{
    QByteArray request =
        kVersionWord + ' ' + QByteArray::number(Version) + "\nexport\npath " + Encoded(path) + '\n';
    if (!category.isNull())
        request += "category " + Encoded(category) + '\n';
    return request + "end\n";
}

QByteArray TLocalRequest::Answer(bool ok, const QString& message)
{
    return (ok ? QByteArray("ok ") : QByteArray("error ")) + Encoded(message) + '\n';
}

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

TSingleInstance::TResult TSingleInstance::Acquire(const QByteArray& request, bool listen)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (FLock.tryLock(0)) {
            if (listen)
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
            return AskRunningInstance(address->SocketPath, request.isEmpty() ? kShowRequest : request)
                       ? TResult::HandedOver
                       : TResult::NoAnswer;
        if (waited.elapsed() >= kOwnerPatienceMs) {
            // A live program holds the folder: two programs must never write the same files.
            return TResult::NoAnswer;
        }
        QThread::msleep(kPollMs);
    }
}

bool TSingleInstance::AskRunningInstance(const QString& socketPath, const QByteArray& request)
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
    socket.write(request);
    socket.flush();
    // A request that changes or writes files waits for the running program to get to it.
    const TLocalRequest::TKind kind = TLocalRequest::Parse(request).Kind;
    int patience = request.startsWith(kShowRequest) ||
                           (kind != TLocalRequest::TKind::Add && kind != TLocalRequest::TKind::Import &&
                            kind != TLocalRequest::TKind::Export)
                       ? kAnswerMs
                       : kStoredAnswerMs;
    QElapsedTimer waited;
    waited.start();
    QByteArray line;
    for (;;) {
        while (!socket.canReadLine() && waited.elapsed() < patience &&
               socket.waitForReadyRead(int(patience - waited.elapsed()))) {
        }
        line = socket.canReadLine() ? socket.readLine(TLocalRequest::MaxRequestLength) : QByteArray();
        const QList<QByteArray> step = line.trimmed().split(' ');
        if (step.size() != 3 || step[0] != "progress")
            break;
        if (FProgress)
            FProgress(step[1].toInt(), step[2].toInt());
        waited.restart();
        patience = kSyncStepMs;
    }
    // Giving up closes the connection: the running program then drops the request unread, so
    // nothing is stored after this start said it was not.
    socket.abort();
    if (line == kShowAnswer) {
        FAnswer = {true, QString()};
        return true;
    }
    for (const bool ok : {true, false}) {
        const QByteArray word = ok ? "ok " : "error ";
        if (line.startsWith(word) && line.endsWith('\n')) {
            const std::optional<QString> message = Decoded(line.mid(word.size()).chopped(1));
            FAnswer = {ok, message.value_or(QString())};
            return true;
        }
    }
    return false;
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
        socket->setReadBufferSize(TLocalRequest::MaxRequestLength + 1);
        connect(socket, &QObject::destroyed, this, [this, socket] { FReceived.remove(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        // A client that does not finish its request in time is cut off.
        QTimer::singleShot(kAnswerMs, socket, [socket] {
            if (socket->property(kLongRequest).toBool())
                return;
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
    QByteArray& received = FReceived[socket];
    received += socket->read(TLocalRequest::MaxRequestLength + 1 - received.size());
    const TLocalRequest request = TLocalRequest::Parse(received);
    switch (request.Kind) {
    case TLocalRequest::TKind::Incomplete:
        if (received.size() > TLocalRequest::MaxRequestLength)
            break; // cannot happen: a request that long is refused or ignored
        return;
    case TLocalRequest::TKind::Show:
        Finish(socket,
               received.startsWith(kShowRequest) ? kShowAnswer : TLocalRequest::Answer(true, QString()));
        emit ShowRequested();
        return;
    case TLocalRequest::TKind::New:
        Finish(socket, TLocalRequest::Answer(true, QString()));
        emit NewTaskRequested();
        return;
    case TLocalRequest::TKind::Add: {
        // A start that stopped waiting has told its user that the task was not added.
        if (Platform::PeerHasClosed(socket->socketDescriptor()))
            break;
        TLocalAnswer answer{false, QStringLiteral("this program takes no tasks from others")};
        if (FAddHandler)
            answer = FAddHandler(request.Text, request.Category);
        Finish(socket, TLocalRequest::Answer(answer.Ok, answer.Message));
        return;
    }
    case TLocalRequest::TKind::Export: {
        if (Platform::PeerHasClosed(socket->socketDescriptor()))
            break;
        TLocalAnswer answer{false, QStringLiteral("this program writes no files for others")};
        if (FExportHandler)
            answer = FExportHandler(request.Text, request.Category);
        Finish(socket, TLocalRequest::Answer(answer.Ok, answer.Message));
        return;
    }
    case TLocalRequest::TKind::Import: {
        // A start that stopped waiting has told its user that nothing was imported.
        if (Platform::PeerHasClosed(socket->socketDescriptor()))
            break;
        if (!FImportHandler) {
            Finish(socket,
                   TLocalRequest::Answer(false, QStringLiteral("this program takes no files from others")));
            return;
        }
        // The person may take their time over the question: the later start waits meanwhile.
        socket->setProperty(kLongRequest, true);
        FReceived.remove(socket);
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const QPointer<QLocalSocket> client(socket);
        client->write("progress 0 0\n");
        FImportHandler(request.Text, request.AnswerYes, [this, client](const TLocalAnswer& answer) {
            if (client)
                Finish(client, TLocalRequest::Answer(answer.Ok, answer.Message));
        });
        return;
    }
    case TLocalRequest::TKind::Sync: {
        if (!FSyncHandler) {
            Finish(socket, TLocalRequest::Answer(false, QStringLiteral("this program does not sync")));
            return;
        }
        socket->setProperty(kLongRequest, true);
        FReceived.remove(socket);
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const QPointer<QLocalSocket> client(socket);
        auto progress = [client](int done, int total) {
            if (client)
                client->write("progress " + QByteArray::number(done) + ' ' + QByteArray::number(total) +
                              '\n');
        };
        progress(0, 0); // under way: the later start waits on
        FSyncHandler(progress, [this, client](const TLocalAnswer& answer) {
            if (client)
                Finish(client, TLocalRequest::Answer(answer.Ok, answer.Message));
        });
        return;
    }
    case TLocalRequest::TKind::Refused:
        Finish(socket, TLocalRequest::Answer(false, request.Error));
        return;
    case TLocalRequest::TKind::Ignored:
        break;
    }
    // Anything else is ignored, and the client is done with.
    FReceived.remove(socket);
    socket->abort();
    socket->deleteLater();
}

void TSingleInstance::Finish(QLocalSocket* socket, const QByteArray& answer)
{
    FReceived.remove(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(answer);
    socket->disconnectFromServer();
}
