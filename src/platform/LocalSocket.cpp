/*
 * Answers whether a folder or socket belongs to this user alone, and asks a connected descriptor
 * who its peer is and whether it hung up. All path checks use lstat, so a symbolic link never
 * passes for the folder or socket it points to. IsPrivateSocket checks the socket itself and then
 * its parent folder through IsPrivateFolder. MakePrivateFolder creates such folders with mkdtemp.
 * The two descriptor queries read nothing from the socket and return at once.
 */
#include "platform/LocalSocket.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {

namespace {

// lstat of a path in the file system's encoding; false when it cannot be read.
bool LinkStatus(const QString& path, struct stat* status)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), status) == 0;
}

bool OwnedByThisUserAlone(const struct stat& status)
{
    // True only when the effective user owns the file and no group or other bit is set: mode 0700
    // passes, while 0750 fails on its group bits.
    return status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The folder that holds `path`: the text before its last separator.
QString ParentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // "/run/app/sock" gives "/run/app" and "/sock" gives "/"; a path without a slash gives empty
    // text, which LinkStatus rejects.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

qsizetype MaxSocketPathLength()
{
    // sun_path must also hold the closing NUL, so one byte less is usable.
    return qsizetype(sizeof(sockaddr_un::sun_path)) - 1;
}

uint CurrentUserId()
{
    return ::geteuid();
}

bool IsPrivateFolder(const QString& path)
{
    struct stat status = {};
    return LinkStatus(path, &status) && S_ISDIR(status.st_mode) && OwnedByThisUserAlone(status);
}

QString MakePrivateFolder(const QString& parent, const QString& prefix)
{
    // A slash in the prefix would put the new folder below some folder other than `parent`.
    if (parent.isEmpty() || prefix.contains(u'/'))
        return QString();
    QString base = parent;
    if (!base.endsWith(u'/'))
        base += u'/';
    // mkdtemp overwrites the six trailing X in place, so `pattern` holds the final name that is
    // returned below.
    QByteArray pattern = QFile::encodeName(base + prefix) + "XXXXXX";
    // mkdtemp makes the folder with mode 0700 whatever the umask, or fails if the name exists.
    if (::mkdtemp(pattern.data()) == nullptr)
        return QString();
    return QFile::decodeName(pattern);
}

bool IsPrivateSocket(const QString& path)
{
    struct stat status = {};
    if (!LinkStatus(path, &status) || !S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return IsPrivateFolder(ParentOf(path));
}

std::optional<uint> PeerUserId(qintptr descriptor)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    // An answer shorter than a whole ucred counts as unknown, not as a user id.
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return uint(credentials.uid);
}

bool PeerHasClosed(qintptr descriptor)
{
    if (descriptor < 0)
        return true;
    struct pollfd watched = {};
    watched.fd = int(descriptor);
    watched.events = POLLRDHUP;
    // A zero timeout makes poll return at once; a failed poll reports the peer as still there.
    if (::poll(&watched, 1, 0) < 0)
        return false;
    return (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace Platform
