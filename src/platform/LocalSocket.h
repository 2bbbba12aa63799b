// Local sockets that only their own user can reach: where a program listens, and the checks a
// program makes before it talks to one. Window-free, so the checks are tested without a display.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Platform {

// The longest path a local socket can be bound to (without its closing NUL).
qsizetype MaxSocketPathLength();

// The effective user id of this process: the owner of the files it creates.
uint CurrentUserId();

// Whether `path` is a folder (not a link to one) owned by this user that no other user may
// enter, read or write.
bool IsPrivateFolder(const QString& path);

// Makes a new private folder inside `parent`, named `prefix` followed by six random characters,
// readable and writable by this user alone. Returns its path, or an empty text on failure.
QString MakePrivateFolder(const QString& parent, const QString& prefix);

// Whether `path` is a socket (not a link to one) owned by this user, inside a private folder
// (see IsPrivateFolder): nobody else can have bound it or put it there.
bool IsPrivateSocket(const QString& path);

// The user id of the process at the other end of the connected local socket `descriptor`
// (as it was when that process connected or began to listen), or nothing when unknown.
std::optional<uint> PeerUserId(qintptr descriptor);

// Whether the process at the other end of the connected local socket `descriptor` has closed
// it (it no longer waits for an answer), without reading anything from it.
bool PeerHasClosed(qintptr descriptor);

} // namespace Platform
