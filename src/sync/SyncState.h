// What the sync keeps between two runs, in a file of its own in the state folder: the account
// (server, user, calendar; never the password), and per item the href, the ETag and the copy of
// the item as it was last synced, with the collection's sync-token.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

inline const QString SyncStateFileName = QStringLiteral("sync.xml");

struct TSyncAccount
{
    QString Server; // the address the user typed
    QString User;
    QString CalendarUrl; // the calendar chosen (absolute); empty: the first that holds tasks
    QString CalendarName;
    bool Enabled = false;
    QStringList TrustedCertificates; // SHA-256 fingerprints the user chose to trust
};

struct TSyncItem
{
    QString Href; // as the server wrote it
    QByteArray ETag;
    QString Uid;     // empty for an item that holds no task
    QByteArray Data; // the item as last synced: the base of the next merge
};

struct TSyncState
{
    TSyncAccount Account;
    QString Collection; // the calendar the items below belong to
    QString SyncToken;
    QHash<QString, TSyncItem> Items; // by HrefKey
    // The tasks here hold the parents their items name. A state written before they did takes
    // them from the items synced at its next run, so that no link there reads as removed here.
    bool Parents = false;
};

// The state at `path`; a missing file reads as none. A damaged one gives its reason in `error`
// and reads as none too (the next sync then compares both sides by UID: nothing is lost).
TSyncState ReadSyncState(const QString& path, QString* error = nullptr);
// Saves atomically; returns an empty text on success, else the reason.
QString WriteSyncState(const QString& path, const TSyncState& state);
