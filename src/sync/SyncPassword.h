// The sync password in the desktop's Secret Service (through the keyring module), never in a
// file. Where no keyring can take it, the caller keeps it for the session only and tells the user.
#pragma once

#include "sync/Keyring.h"

#include <QString>

#include <functional>

// The service the password is stored under, with the key "user@server".
inline const QString SyncPasswordService = QStringLiteral("Taskwick");

QString SyncPasswordKey(const QString& server, const QString& user);

// Each calls `done` on the event loop: with an empty error on success, else the keyring's reason.
// A password never stored reads as empty with no error.
void ReadSyncPassword(const QString& server, const QString& user,
                      std::function<void(const QString& password, const QString& error)> done);
void WriteSyncPassword(const QString& server, const QString& user, const QString& password,
                       std::function<void(const QString& error)> done);
void DeleteSyncPassword(const QString& server, const QString& user,
                        std::function<void(const QString& error)> done);

// Where these get their keyring, asked at their first use: the program loads the keyring module
// then, the tests hand over the back end they link. Without a source, or when it gives no
// keyring (with the reason in `failure`), each fails with that reason.
using TKeyringSource = std::function<TKeyring*(QString& failure)>;
void SetKeyringSource(TKeyringSource source);
