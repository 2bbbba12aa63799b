// One running program per data folder: the first start listens, a later one finds it through
// the data folder whatever its environment, and talks only to a socket and a peer of its user.
#include "app/SingleInstance.h"
#include "UiTestSupport.h"
#include "platform/LocalSocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TResult = TSingleInstance::TResult;

// A later start of the program for `folder`, made on a thread of its own as a second process
// would be, while this thread's event loop serves the first.
TResult AcquireAsLaterStart(const QString& folder)
{
    // The result is written on the other thread and read only once wait has reported that thread
    // finished.
    TResult result = TResult::First;
    std::unique_ptr<QThread> thread(QThread::create([&result, folder] {
        // The later instance is built inside the thread, so its objects belong to that thread and
        // not to this one.
        TSingleInstance later(folder);
        result = later.Acquire();
    }));
    thread->start();
    // Short waits with event processing between them let the first instance's server on this
    // thread accept and answer; a plain wait would leave the later start waiting on a thread that
    // serves nothing.
    while (!thread->wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
    return result;
}

// Polls the condition every 10 ms through qWait, which also runs events, until it holds or the
// time runs out, and returns its last value, so a condition met just at expiry still counts.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}

// The folder in which the socket's own folder was made.
std::string ParentOfSocketFolder(const QString& socket)
{
    // The first absolutePath gives the socket's folder and the second that folder's parent:
    // R/folder/socket gives R.
    return QFileInfo(QFileInfo(socket).absolutePath()).absolutePath().toStdString();
}

QString AddressFile(const QTemporaryDir& folder)
{
    return folder.filePath(TSingleInstance::AddressFileName());
}

// Gives no value when no "nobody" user exists, or when the test already runs as that user and it
// would not be another one.
std::optional<uid_t> NobodyId()
{
    const passwd* entry = ::getpwnam("nobody");
    if (!entry || entry->pw_uid == ::geteuid())
        return std::nullopt;
    return entry->pw_uid;
}

// How a later start's environment differs from the first's: XDG_RUNTIME_DIR pointed elsewhere or
// unset, or TMPDIR pointed elsewhere.
struct TEnvironmentCase
{
    const char* what;
    bool otherRuntime;
    bool noRuntime;
    bool otherTemp;
};

const TEnvironmentCase EnvironmentCases[] = {
    {"the same environment", false, false, false},
    {"another runtime folder", true, false, false},
    {"no runtime folder", false, true, false},
    {"another temporary folder", false, false, true},
    {"no runtime folder and another temporary folder", false, true, true},
};

} // namespace

// For each environment, the first start is made with its own runtime and temporary folders; the
// later start, made after the variables change, must still find it through the data folder alone.
TEST(SingleInstanceTest, ALaterStartFromAnyEnvironmentHandsOverToTheFirst)
{
    for (const TEnvironmentCase& c : EnvironmentCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder, runtime, otherRuntime, temp, otherTemp;
        // The optional lets emplace destroy the held TScopedEnv before building the new one, so
        // the variable can change partway through the test.
        std::optional<TScopedEnv> runtimeEnv(std::in_place, "XDG_RUNTIME_DIR",
                                             QFile::encodeName(runtime.path()));
        std::optional<TScopedEnv> tempEnv(std::in_place, "TMPDIR", QFile::encodeName(temp.path()));
        TSingleInstance first(folder.path());
        ASSERT_EQ(first.Acquire(), TResult::First);
        // A runtime folder of the user's alone holds the socket, in a folder of its own.
        const QString socket = first.SocketPath();
        // The socket sits in a folder of its own directly inside the runtime folder that the first
        // start was given.
        EXPECT_EQ(ParentOfSocketFolder(socket), runtime.path().toStdString());
        EXPECT_TRUE(Platform::IsPrivateSocket(socket));
        QSignalSpy shown(&first, &TSingleInstance::ShowRequested);

        if (c.otherRuntime)
            runtimeEnv.emplace("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime.path()));
        // A std::nullopt value leaves XDG_RUNTIME_DIR unset for the later start.
        if (c.noRuntime)
            runtimeEnv.emplace("XDG_RUNTIME_DIR", std::nullopt);
        if (c.otherTemp)
            tempEnv.emplace("TMPDIR", QFile::encodeName(otherTemp.path()));
        EXPECT_EQ(AcquireAsLaterStart(folder.path()), TResult::HandedOver);
        EXPECT_TRUE(WaitFor([&shown] { return shown.count() > 0; }));
        // Exactly one ShowRequested: one later start makes one request.
        EXPECT_EQ(shown.count(), 1);
    }
}

TEST(SingleInstanceTest, WithoutAPrivateRuntimeFolderTheSocketGoesIntoAPrivateTemporaryOne)
{
    QTemporaryDir folder, runtime, temp;
    // 0x7777 sets every read, write and execute flag of QFile::Permissions for owner, user, group
    // and others, so the runtime folder is open to all and no longer private.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::Permissions(0x7777)));
    TScopedEnv runtimeEnv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    TScopedEnv tempEnv("TMPDIR", QFile::encodeName(temp.path()));
    TSingleInstance first(folder.path());
    ASSERT_EQ(first.Acquire(), TResult::First);
    const QString socket = first.SocketPath();
    // The socket's folder is then made inside TMPDIR, and it must still be private and reachable.
    EXPECT_EQ(ParentOfSocketFolder(socket), temp.path().toStdString());
    EXPECT_TRUE(Platform::IsPrivateSocket(socket));
    EXPECT_EQ(AcquireAsLaterStart(folder.path()), TResult::HandedOver);
}

TEST(SingleInstanceTest, TheFirstLeavesNoAddressNorSocketBehindWhenItEnds)
{
    QTemporaryDir folder, runtime;
    TScopedEnv runtimeEnv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QString socket;
    {
        TSingleInstance first(folder.path());
        ASSERT_EQ(first.Acquire(), TResult::First);
        socket = first.SocketPath();
        ASSERT_FALSE(socket.isEmpty());
        // While running, the address file holds the encoded socket path and this process's id, one
        // per line.
        QFile address(AddressFile(folder));
        ASSERT_TRUE(address.open(QIODevice::ReadOnly));
        EXPECT_EQ(
            address.readAll().toStdString(),
            (QFile::encodeName(socket) + '\n' + QByteArray::number(QCoreApplication::applicationPid()) + '\n')
                .toStdString());
    }
    // The inner scope has ended and the first instance has been destroyed.
    EXPECT_FALSE(QFileInfo::exists(AddressFile(folder)));
    EXPECT_FALSE(QFileInfo::exists(socket));
    // The socket's own folder goes along with the socket.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(socket).absolutePath()));
    // Hidden entries are listed too, so nothing at all may remain in the runtime folder.
    EXPECT_EQ(QDir(runtime.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(u' ')
                  .toStdString(),
              "");
    // The folder is free again.
    TSingleInstance next(folder.path());
    // A new start on the same folder is first again, so the lock has been released.
    EXPECT_EQ(next.Acquire(), TResult::First);
}

// What a client that is not a later start of the program might send.
struct TRequestCase
{
    const char* what;
    QByteArray data;
};

// A quick add handed to a program busy for longer than any short wait (an import, a sync): the
// later start waits for the answer, which comes once the task is stored. A start that stopped
// waiting before the program got to its request has said nothing was added: nothing is.
TEST(SingleInstanceTest, AQuickAddIsAnsweredWhenStoredAndNeverStoredAfterTheAskerGaveUp)
{
    QTemporaryDir folder, runtime;
    TScopedEnv runtimeEnv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    TSingleInstance first(folder.path());
    ASSERT_EQ(first.Acquire(), TResult::First);
    QStringList stored;
    // Records each text, ignores the category, and answers with a message that quotes the text.
    first.SetAddHandler([&stored](const QString& text, const QString&) {
        stored.append(text);
        return TLocalAnswer{true, QStringLiteral("Added \"%1\".").arg(text)};
    });

    std::optional<TResult> result;
    TLocalAnswer answer;
    std::unique_ptr<QThread> later(QThread::create([&] {
        TSingleInstance start(folder.path());
        // The later start sends an add request and waits for its answer.
        result = start.Acquire(TLocalRequest::AddRequest(QStringLiteral("Buy milk"), QString()), false);
        answer = start.Answer();
    }));
    later->start();
    // Busy, this thread serves no one for four seconds; the request waits in the socket.
    QThread::sleep(4);
    // Still running after four seconds shows that the later start waits longer than that for its
    // answer.
    ASSERT_FALSE(later->isFinished()) << "the later start stopped waiting";
    // Events are then served until the later start has its answer and ends.
    while (!later->wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
    ASSERT_EQ(result, TResult::HandedOver);
    EXPECT_TRUE(answer.Ok);
    EXPECT_EQ(answer.Message, QStringLiteral("Added \"Buy milk\"."));
    EXPECT_EQ(stored, QStringList{QStringLiteral("Buy milk")});

    // A client that sent its request and left before the program read it.
    {
        QLocalSocket client;
        client.connectToServer(first.SocketPath());
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(TLocalRequest::AddRequest(QStringLiteral("Gave up"), QString()));
        ASSERT_TRUE(client.waitForBytesWritten(2000));
        // abort drops the connection at once, after the bytes have gone out but before the server
        // can have read them.
        client.abort();
    }
    // 300 ms gives the server time to see the bytes and the dropped connection; the handler must
    // not run for them.
    QTest::qWait(300);
    EXPECT_EQ(stored, QStringList{QStringLiteral("Buy milk")});
}

TEST(SingleInstanceTest, RequestsItDoesNotKnowAreIgnoredAndTheServerGoesOn)
{
    QTemporaryDir folder, runtime;
    TScopedEnv runtimeEnv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    TSingleInstance first(folder.path());
    ASSERT_EQ(first.Acquire(), TResult::First);
    QSignalSpy shown(&first, &TSingleInstance::ShowRequested);
    // Only a line that is exactly "show" counts: more or less on the line, a line too long before
    // it, bytes that are not text, and a missing line end all end the connection with no show and
    // no answer.
    const TRequestCase cases[] = {
        {"an unknown word", "hello\n"},
        {"the request with more on its line", "showme\n"},
        {"the request in the middle of a line", "please show\n"},
        {"an empty line", "\n"},
        {"the request after a line longer than any request", QByteArray(100000, 'x') + "\nshow\n"},
        {"bytes that are no text", QByteArray("\0\xff\xfe show\n", 9)},
        {"the request without its end of line", "show"},
    };
    for (const TRequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        QLocalSocket client;
        client.connectToServer(first.SocketPath());
        // WaitFor runs events, so the server can accept while the client connects.
        ASSERT_TRUE(WaitFor([&client] { return client.state() == QLocalSocket::ConnectedState; }));
        client.write(c.data);
        // The server ends every such connection without an answer.
        EXPECT_TRUE(WaitFor([&client] { return client.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(client.readAll().toStdString(), "");
        // None of these inputs may emit ShowRequested.
        EXPECT_EQ(shown.count(), 0);
    }
    // After all the ignored inputs, the server still answers a real later start.
    EXPECT_EQ(AcquireAsLaterStart(folder.path()), TResult::HandedOver);
    EXPECT_TRUE(WaitFor([&shown] { return shown.count() == 1; }));
}

namespace {

// A lock on the folder held by this process, as by a running program, and an address file
// in its name that points at a socket set up by the test.
class TForgedOwner
{
public:
    // Takes the folder's lock without waiting, as a running program holds it, so that a start on
    // the folder must go by the address file instead of becoming first.
    explicit TForgedOwner(const QTemporaryDir& folder)
        : FLock(folder.filePath(QStringLiteral(".taskwick.lock")))
    {
        FLocked = FLock.tryLock(0);
        FAddress = AddressFile(folder);
    }
    bool Locked() const { return FLocked; }
    // Writes the two lines a real owner writes: the socket path and this process's id, which is
    // alive.
    bool PointAt(const QString& socket) const
    {
        QFile file(FAddress);
        // True only when the file opened and at least one byte was written.
        return file.open(QIODevice::WriteOnly) &&
               file.write(QFile::encodeName(socket) + '\n' +
                          QByteArray::number(QCoreApplication::applicationPid()) + '\n') > 0;
    }

private:
    QLockFile FLock;
    bool FLocked = false;
    QString FAddress;
};

// A server that answers the show request as the program does, and counts its connections.
class TAnsweringServer
{
public:
    bool Listen(const QString& path)
    {
        // The loop takes every pending connection, since one signal may stand for several.
        QObject::connect(&FServer, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* socket = FServer.nextPendingConnection()) {
                ++Connections;
                // With the socket as context, the handler goes when the socket goes.
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                    // canReadLine makes a part of a line wait for the next readyRead.
                    if (socket->canReadLine() && socket->readLine() == "show\n")
                        socket->write("ok\n");
                });
            }
        });
        return FServer.listen(path);
    }
    // Connections are counted when accepted, before any bytes arrive, so a start that does not
    // even connect leaves 0.
    int Connections = 0;

private:
    QLocalServer FServer;
};

enum class TForgery
{
    None,           // a private socket of this user: answered
    OpenFolder,     // its folder may be written by everyone
    GroupFolder,    // its folder may be entered by the group
    SocketOfNobody, // the socket file belongs to another user
    FolderOfNobody, // its folder belongs to another user
};

struct TForgeryCase
{
    const char* what;
    TForgery forgery;
    TResult expected;
};

const TForgeryCase ForgeryCases[] = {
    {"a private socket of this user", TForgery::None, TResult::HandedOver},
    {"a folder everyone may write", TForgery::OpenFolder, TResult::NoAnswer},
    {"a folder the group may enter", TForgery::GroupFolder, TResult::NoAnswer},
    {"a socket of another user", TForgery::SocketOfNobody, TResult::NoAnswer},
    {"a folder of another user", TForgery::FolderOfNobody, TResult::NoAnswer},
};

} // namespace

// For each case a real answering server listens in a private folder, then the folder or the socket
// is altered; the later start must connect only when nothing was altered.
TEST(SingleInstanceTest, ALaterStartSendsNothingToASocketOthersCouldHavePutThere)
{
    const std::optional<uid_t> nobody = NobodyId();
    for (const TForgeryCase& c : ForgeryCases) {
        SCOPED_TRACE(c.what);
        const bool needsAnotherUser =
            c.forgery == TForgery::SocketOfNobody || c.forgery == TForgery::FolderOfNobody;
        // A skip would end the whole loop, so the cases that need another user are printed and
        // passed over one by one.
        if (needsAnotherUser && !nobody) {
            std::printf("skipped \"%s\": only root can give files to another user\n", c.what);
            continue;
        }
        QTemporaryDir folder, sockets;
        TForgedOwner owner(folder);
        ASSERT_TRUE(owner.Locked());
        // MakePrivateFolder gives an empty string when it fails, which the next line checks.
        const QString socketFolder = Platform::MakePrivateFolder(sockets.path(), QStringLiteral("s-"));
        ASSERT_FALSE(socketFolder.isEmpty());
        const QString socket = socketFolder + QStringLiteral("/socket");
        TAnsweringServer server;
        ASSERT_TRUE(server.Listen(socket));
        const QByteArray nativeFolder = QFile::encodeName(socketFolder);
        switch (c.forgery) {
        case TForgery::None:
            break;
        case TForgery::OpenFolder:
            // 01777 lets everyone write the folder, with the sticky bit set.
            ASSERT_EQ(::chmod(nativeFolder.constData(), 01777), 0);
            break;
        case TForgery::GroupFolder:
            // 0750 lets the group read and enter the folder.
            ASSERT_EQ(::chmod(nativeFolder.constData(), 0750), 0);
            break;
        case TForgery::SocketOfNobody:
            // lchown changes the socket file itself without following a link; a gid of -1 leaves
            // the group as it is.
            ASSERT_EQ(::lchown(QFile::encodeName(socket).constData(), *nobody, gid_t(-1)), 0);
            break;
        case TForgery::FolderOfNobody:
            ASSERT_EQ(::lchown(nativeFolder.constData(), *nobody, gid_t(-1)), 0);
            break;
        }
        ASSERT_TRUE(owner.PointAt(socket));
        EXPECT_EQ(AcquireAsLaterStart(folder.path()), c.expected);
        // Running events lets the server's newConnection handler count a connection before the
        // check.
        QCoreApplication::processEvents();
        EXPECT_EQ(server.Connections, c.expected == TResult::HandedOver ? 1 : 0);
    }
}

TEST(SingleInstanceTest, ALaterStartSendsNothingToAPeerOfAnotherUser)
{
    const std::optional<uid_t> nobody = NobodyId();
    if (!nobody)
        GTEST_SKIP() << "only root can listen as another user";
    QTemporaryDir folder, sockets;
    TForgedOwner owner(folder);
    ASSERT_TRUE(owner.Locked());
    const QString socketFolder = Platform::MakePrivateFolder(sockets.path(), QStringLiteral("s-"));
    ASSERT_FALSE(socketFolder.isEmpty());
    const QString socket = socketFolder + QStringLiteral("/socket");
    // Socket and folder are this user's; the process that listens on it is another user's.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socket);
    // The copy carries no terminating NUL; the zeroed sockaddr_un supplies one, as long as the
    // path is shorter than sun_path.
    std::memcpy(address.sun_path, native.constData(), native.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(Platform::IsPrivateSocket(socket));
    // One pipe tells the parent that the child is listening; the other brings back the count of
    // bytes it received.
    int listening[2] = {-1, -1};
    int received[2] = {-1, -1};
    ASSERT_EQ(::pipe(listening), 0);
    ASSERT_EQ(::pipe(received), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Listens as "nobody", takes one connection and reports how many bytes came on it
        // (up to the client closing it), answering a show request as the program would.
        ::close(listening[0]);
        ::close(received[0]);
        char byte = 0;
        // The group is dropped before the user, since once it is "nobody" the process could no
        // longer change its group.
        if (::setgid(*nobody) != 0 || ::setuid(*nobody) != 0 || ::listen(fd, 1) != 0)
            ::_exit(1);
        // The parent waits for this byte, so the later start connects only once listen has been
        // called.
        if (::write(listening[1], &byte, 1) != 1)
            ::_exit(1);
        // No connection at all is reported as -1; the wait is only a bound for a broken test.
        pollfd waiting = {fd, POLLIN, 0};
        const int connection = ::poll(&waiting, 1, 10000) == 1 ? ::accept(fd, nullptr, nullptr) : -1;
        char buffer[64];
        // Without a connection the count stays -1, telling "never connected" apart from
        // "connected, got nothing".
        ssize_t total = connection >= 0 ? 0 : -1;
        ssize_t count = 0;
        // Reads until the client closes, answering "ok" to each chunk that holds a line end.
        while (connection >= 0 && (count = ::read(connection, buffer, sizeof buffer)) > 0) {
            total += count;
            if (std::memchr(buffer, '\n', size_t(count)) != nullptr) {
                [[maybe_unused]] const ssize_t answered = ::write(connection, "ok\n", 3);
            }
        }
        // The count is capped at 100 so that it fits in the single byte sent back.
        const char report = char(total > 100 ? 100 : total);
        [[maybe_unused]] const ssize_t reported = ::write(received[1], &report, 1);
        ::_exit(0);
    }
    ::close(listening[1]);
    ::close(received[1]);
    ::close(fd);
    char byte = 0;
    // Blocks until the child reports that it is listening.
    ASSERT_EQ(::read(listening[0], &byte, 1), 1);
    ASSERT_TRUE(owner.PointAt(socket));
    EXPECT_EQ(AcquireAsLaterStart(folder.path()), TResult::NoAnswer);
    char bytesReceived = -1;
    EXPECT_EQ(::read(received[0], &bytesReceived, 1), 1);
    // Exactly 0 means the later start connected and sent nothing.
    EXPECT_EQ(int(bytesReceived), 0)
        << "-1: no connection was made; more: bytes sent to a peer of another user";
    int childStatus = 0;
    ::waitpid(child, &childStatus, 0);
    // The child must have ended normally with status 0, so every step before its report succeeded.
    EXPECT_TRUE(WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0);
    ::close(listening[0]);
    ::close(received[0]);
}

// The requests of the local socket, read from the bytes received so far.
TEST(LocalRequestTest, ReadsTheBytesReceivedSoFar)
{
    using TKind = TLocalRequest::TKind;
    // Each field a request can carry, with defaults for the many cases that expect none.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        TKind kind;
        QString text = QString();
        QString category = QString();
        QString error = QString();
        bool answerYes = false;
    };
    // A bare or a versioned request that is not yet complete is Incomplete; a versioned one with a
    // bad field, value, path, version or size is Refused with the error shown; input of another
    // protocol is Ignored. A versioned request must end with "end", and values are
    // percent-encoded.
    const Case cases[] = {
        {"the bare show request", "show\n", TKind::Show},
        {"the bare show request, not yet ended", "sho", TKind::Incomplete},
        {"a versioned show", "taskwick 1\nshow\nend\n", TKind::Show},
        {"a versioned show without its end", "taskwick 1\nshow\n", TKind::Incomplete},
        {"an add", TLocalRequest::AddRequest(QStringLiteral("Buy milk tomorrow 9am"), QString()), TKind::Add,
         QStringLiteral("Buy milk tomorrow 9am")},
        {"an add with a category and line breaks in the text",
         TLocalRequest::AddRequest(QStringLiteral("Two\nlines %, é"), QStringLiteral("Work")), TKind::Add,
         QStringLiteral("Two\nlines %, é"), QStringLiteral("Work")},
        {"an add cut short", TLocalRequest::AddRequest(QStringLiteral("Buy milk"), QString()).chopped(3),
         TKind::Incomplete},
        {"an add without text",
         "taskwick 1\nadd\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request: no text to add"},
        {"a field given twice",
         "taskwick 1\nadd\ntext a\ntext b\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"an unknown field",
         "taskwick 1\nadd\ntext a\ncolour red\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"a value that is no UTF-8",
         "taskwick 1\nadd\ntext %C3%28\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request: a value is not UTF-8 text"},
        {"a sync", TLocalRequest::SyncRequest(), TKind::Sync},
        {"a sync with a field",
         "taskwick 1\nsync\ntext a\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"an import", TLocalRequest::ImportRequest(QStringLiteral("/home/me/to do %.ics"), false),
         TKind::Import, QStringLiteral("/home/me/to do %.ics")},
        {"an import without the question",
         TLocalRequest::ImportRequest(QStringLiteral("/t.ics"), true),
         TKind::Import,
         QStringLiteral("/t.ics"),
         {},
         {},
         true},
        {"an export of one category",
         TLocalRequest::ExportRequest(QStringLiteral("/out.ics"), QStringLiteral("Work")), TKind::Export,
         QStringLiteral("/out.ics"), QStringLiteral("Work")},
        {"an export of every task", TLocalRequest::ExportRequest(QStringLiteral("/out.ics"), QString()),
         TKind::Export, QStringLiteral("/out.ics")},
        {"an import of a relative path",
         "taskwick 1\nimport\npath t.ics\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request: no absolute path of a file"},
        {"an export without a path",
         "taskwick 1\nexport\ncategory Work\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request: no absolute path of a file"},
        {"an import with a category",
         "taskwick 1\nimport\npath /t.ics\ncategory Work\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"an export with an answer",
         "taskwick 1\nexport\npath /t.ics\nanswer yes\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"an add with a path",
         "taskwick 1\nadd\npath /t.ics\nend\n",
         TKind::Refused,
         {},
         {},
         "malformed request"},
        {"an unknown request", "taskwick 1\nfly\nend\n", TKind::Refused, {}, {}, "unknown request 'fly'"},
        {"another version",
         "taskwick 2\nshow\nend\n",
         TKind::Refused,
         {},
         {},
         "unsupported protocol version 2 (this program speaks 1)"},
        {"a version that is no number", "taskwick one\n", TKind::Refused, {}, {}, "malformed request"},
        {"too large",
         "taskwick 1\nadd\ntext " + QByteArray(TLocalRequest::MaxRequestLength, 'x'),
         TKind::Refused,
         {},
         {},
         QStringLiteral("request too large (more than %1 bytes)").arg(TLocalRequest::MaxRequestLength)},
        {"another protocol", "GET / HTTP/1.1\n", TKind::Ignored},
        {"a long first line of another protocol", QByteArray(300, 'a'), TKind::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is parsed from its bytes alone, as they stand when the server has received
        // that much.
        const TLocalRequest request = TLocalRequest::Parse(c.bytes);
        EXPECT_EQ(request.Kind, c.kind);
        EXPECT_EQ(request.Text, c.text);
        EXPECT_EQ(request.Category, c.category);
        EXPECT_EQ(request.Error, c.error);
        EXPECT_EQ(request.AnswerYes, c.answerYes);
    }
    // A failed answer starts with "error", and its line break is percent-encoded as %0A, so the
    // answer stays on one line.
    EXPECT_EQ(TLocalRequest::Answer(false, QStringLiteral("no\nway")), QByteArray("error no%0Away\n"));
}
