// Private local sockets: the folder they live in, and whom a socket and its peer belong to.
#include "platform/LocalSocket.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user id of "nobody", which root gives files to stand for another user's.
std::optional<uid_t> NobodyId()
{
    // No "nobody" entry, or running as "nobody" already, gives nullopt, since in either case a
    // file given to that id would not be another user's.
    const passwd* entry = ::getpwnam("nobody");
    if (!entry || entry->pw_uid == ::geteuid())
        return std::nullopt;
    return entry->pw_uid;
}

// A socket bound at `path` and listening; -1 on failure.
int ListenAt(const QString& path)
{
    // SOCK_CLOEXEC keeps the descriptor out of any program a child process starts.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The encoded path must be shorter than sun_path so that at least one byte of the zeroed
    // address stays as its terminating NUL; a longer path gives -1.
    if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    // Copies without a NUL on purpose: the zero-initialised address already ends the string.
    std::memcpy(address.sun_path, native.constData(), native.size());
    // A backlog of 4 is plenty, since the tests only check the socket file and never accept a
    // connection on it.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// lchown changes a symbolic link itself rather than its target, and a group of gid_t(-1) leaves
// the group as it is.
bool ChangeOwner(const QString& path, uid_t user)
{
    return ::lchown(QFile::encodeName(path).constData(), user, gid_t(-1)) == 0;
}

bool ChangeMode(const QString& path, mode_t mode)
{
    // Unlike ChangeOwner, chmod follows a link to what it points at.
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Chooses how the path handed to IsPrivateSocket is built for a case.
enum class TKind
{
    Socket,         // a socket in the folder
    PlainFile,      // a regular file where the socket should be
    LinkToSocket,   // a symbolic link to a socket in a private folder
    InLinkedFolder, // a socket reached through a link to its private folder
    Missing,        // nothing at the path
};

struct TSocketCase
{
    const char* what;
    TKind kind;
    // Applied to the folder after its contents are in place, so that setting up the contents never
    // depends on it.
    mode_t folderMode;
    bool folderOfNobody;
    bool socketOfNobody;
    // The expected result of IsPrivateSocket; only the first row expects true, so even an
    // execute-only 0711 folder or a sticky 01777 one is expected to fail.
    bool isPrivate;
};

const TSocketCase SocketCases[] = {
    {"own socket in a folder of the user alone", TKind::Socket, 0700, false, false, true},
    {"folder others may enter", TKind::Socket, 0711, false, false, false},
    {"folder others may read", TKind::Socket, 0755, false, false, false},
    {"folder the group may write", TKind::Socket, 0770, false, false, false},
    {"folder everyone may write", TKind::Socket, 0777, false, false, false},
    {"sticky folder everyone may write", TKind::Socket, 01777, false, false, false},
    {"socket of another user", TKind::Socket, 0700, false, true, false},
    {"folder of another user", TKind::Socket, 0700, true, false, false},
    {"a plain file", TKind::PlainFile, 0700, false, false, false},
    {"a link to a socket", TKind::LinkToSocket, 0700, false, false, false},
    {"a socket in a linked folder", TKind::InLinkedFolder, 0700, false, false, false},
    {"nothing there", TKind::Missing, 0700, false, false, false},
};

} // namespace

TEST(LocalSocketTest, OnlyASocketOfThisUserInAFolderOfTheUserAloneIsPrivate)
{
    const std::optional<uid_t> nobody = NobodyId();
    for (const TSocketCase& c : SocketCases) {
        SCOPED_TRACE(c.what);
        // One case cannot be skipped with GTEST_SKIP inside the loop without ending every later
        // case, so skipped cases are printed and passed over.
        if ((c.folderOfNobody || c.socketOfNobody) && !nobody) {
            std::printf("skipped \"%s\": only root can give files to another user\n", c.what);
            continue;
        }
        // A new temporary folder per case, removed at the end of each pass, so no case sees
        // another's files.
        QTemporaryDir base;
        ASSERT_TRUE(base.isValid());
        const QString folder = base.filePath(QStringLiteral("sockets"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString socketPath = folder + QStringLiteral("/socket");
        // Differs from socketPath only for the two link cases, where the socket itself sits at
        // socketPath.
        QString checked = socketPath;
        // Stays -1 for the cases with no listening socket, which is why it is closed only when
        // set.
        int fd = -1;
        switch (c.kind) {
        case TKind::Socket:
            fd = ListenAt(socketPath);
            ASSERT_GE(fd, 0);
            break;
        case TKind::PlainFile: {
            QFile file(socketPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            break;
        }
        case TKind::LinkToSocket:
            fd = ListenAt(socketPath);
            ASSERT_GE(fd, 0);
            // The link lies inside the private folder and points at a real socket of this user, so
            // only the link itself can make the check fail.
            checked = folder + QStringLiteral("/link");
            ASSERT_TRUE(QFile::link(socketPath, checked));
            break;
        case TKind::InLinkedFolder:
            fd = ListenAt(socketPath);
            ASSERT_GE(fd, 0);
            // The link lives in the base folder and points at the whole sockets folder, so the
            // checked path goes through it.
            ASSERT_TRUE(QFile::link(folder, base.filePath(QStringLiteral("linked"))));
            checked = base.filePath(QStringLiteral("linked/socket"));
            break;
        case TKind::Missing:
            break;
        }
        ASSERT_TRUE(ChangeMode(folder, c.folderMode));
        // The owner is changed on socketPath, the socket itself, not on the checked path.
        if (c.socketOfNobody) {
            ASSERT_TRUE(ChangeOwner(socketPath, *nobody));
        }
        if (c.folderOfNobody) {
            ASSERT_TRUE(ChangeOwner(folder, *nobody));
        }
        // The checked path is printed on failure because the trace only names the case.
        EXPECT_EQ(Platform::IsPrivateSocket(checked), c.isPrivate) << checked.toStdString();
        if (fd >= 0)
            ::close(fd);
    }
}

TEST(LocalSocketTest, APrivateFolderIsNewAndForTheUserAloneWhateverTheUmask)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // Opening the parent to everyone is what makes the final IsPrivateFolder(base) check expect
    // false.
    ASSERT_TRUE(ChangeMode(base.path(), 0777));
    // With a umask of 0, a 0700 mode on the new folders can only come from MakePrivateFolder
    // itself; the old mask goes back before any ASSERT could leave the test early.
    const mode_t previous = ::umask(0);
    const QString first = Platform::MakePrivateFolder(base.path(), QStringLiteral("taskwick-"));
    // The same parent with a trailing slash must still give a new folder under base, not a doubled
    // separator or a different parent.
    const QString second = Platform::MakePrivateFolder(base.path() + u'/', QStringLiteral("taskwick-"));
    ::umask(previous);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString& folder : {first, second}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(QDir(folder).dirName().startsWith(QStringLiteral("taskwick-")));
        EXPECT_EQ(QFileInfo(folder).absolutePath(), base.path());
        struct stat status = {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        // 07777 drops the file-type bits and keeps the permission, setuid, setgid and sticky bits,
        // so a stray sticky bit would also fail.
        EXPECT_EQ(status.st_mode & 07777, mode_t(0700));
        EXPECT_TRUE(Platform::IsPrivateFolder(folder));
    }
    // The folder it was made in is open to everyone, so it is no private folder itself.
    EXPECT_FALSE(Platform::IsPrivateFolder(base.path()));
    // A missing parent, a prefix holding a '/' and an empty parent each give an empty path.
    EXPECT_TRUE(
        Platform::MakePrivateFolder(base.filePath(QStringLiteral("missing")), QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(Platform::MakePrivateFolder(base.path(), QStringLiteral("a/b")).isEmpty());
    EXPECT_TRUE(Platform::MakePrivateFolder(QString(), QStringLiteral("x")).isEmpty());
}

TEST(LocalSocketTest, ThePeerOfAConnectedSocketIsKnownByItsUser)
{
    int pair[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    // Both ends of the pair belong to this process, so the peer is this process's effective user.
    EXPECT_EQ(Platform::PeerUserId(pair[0]), std::optional<uint>(::geteuid()));
    ::close(pair[0]);
    ::close(pair[1]);

    // No socket, no peer.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // A pipe end is a descriptor but no socket, and -1 is no descriptor at all; both give nullopt.
    EXPECT_EQ(Platform::PeerUserId(pipeEnds[0]), std::nullopt);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_EQ(Platform::PeerUserId(-1), std::nullopt);
}

TEST(LocalSocketTest, APeerThatListensAsAnotherUserIsReportedAsThatUser)
{
    const std::optional<uid_t> nobody = NobodyId();
    if (!nobody)
        GTEST_SKIP() << "only root can listen as another user";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString path = base.filePath(QStringLiteral("socket"));
    // The child binds the socket as this user, so the file is this user's, then listens as
    // "nobody": only the peer's credentials tell them apart.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), native.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The "listening" pipe tells the parent the child has called listen; the "done" pipe keeps the
    // child alive until the parent has checked.
    int listening[2] = {-1, -1};
    int done[2] = {-1, -1};
    ASSERT_EQ(::pipe(listening), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends when the parent does, even if the parent stops half-way.
        ::close(done[1]);
        ::close(listening[0]);
        char byte = 0;
        // setgid comes before setuid because once the user id is dropped the group can no longer
        // be changed; listen runs after both, and the peer credentials a connecting client sees
        // are those recorded at listen.
        if (::setgid(*nobody) != 0 || ::setuid(*nobody) != 0 || ::listen(fd, 1) != 0)
            ::_exit(1);
        // The single byte is the only signal the parent waits on before it connects.
        if (::write(listening[1], &byte, 1) != 1)
            ::_exit(1);
        // Stays until the parent has read what it needs.
        [[maybe_unused]] const ssize_t ignored = ::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    // Connecting before the child has listened would be refused, hence the wait for its byte.
    ASSERT_EQ(::read(listening[0], &byte, 1), 1);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(Platform::PeerUserId(client), std::optional<uint>(*nobody));
    struct stat status = {};
    ASSERT_EQ(::lstat(native.constData(), &status), 0);
    // The file still belongs to this user, so a file-owner check could not tell the peer's user.
    EXPECT_EQ(status.st_uid, ::geteuid());
    ::close(client);
    ::close(fd);
    // Releases the child's blocking read; the pipes are closed only after the child has been
    // waited for.
    EXPECT_EQ(::write(done[1], &byte, 1), 1);
    int childStatus = 0;
    ::waitpid(child, &childStatus, 0);
    // A non-zero status means setgid, setuid, listen or the signalling write failed in the child.
    EXPECT_TRUE(WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0);
    for (int end : {listening[0], listening[1], done[0], done[1]})
        ::close(end);
}
