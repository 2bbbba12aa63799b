// The deleted tasks, kept in a state file of their own so that a task deleted by mistake can be
// found again after the program ended: each as its record was stored, with the moment it went.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

inline const QString TrashFileName = QStringLiteral("trash.xml");
// How long a deleted task is kept.
constexpr int kTrashDays = 30;

struct TTrashEntry
{
    QString Id;
    QString Name;      // the task's name as stored, for the list
    QDateTime Deleted; // in UTC
    QByteArray Record; // the task's element as the store wrote it
};

// The entries of the file, newest first, leaving out those deleted more than kTrashDays before
// `now`. A missing file holds none; a file that does not read gives none and the reason in
// `error`.
QList<TTrashEntry> ReadTrash(const QString& path, const QDateTime& now, QString* error = nullptr);

// Writes the entries atomically; an empty text on success, else the reason, naming the path.
QString WriteTrash(const QString& path, const QList<TTrashEntry>& entries);
// The bytes WriteTrash writes for the entries.
QByteArray TrashBytes(const QList<TTrashEntry>& entries);
// Writes those bytes atomically, creating the folder; an empty text on success, else the reason.
QString WriteTrashBytes(const QString& path, const QByteArray& bytes);

// The entry for a record (its name read from it); false when the text is no task record.
bool TrashEntryOf(const QByteArray& record, const QDateTime& deleted, TTrashEntry& entry);
