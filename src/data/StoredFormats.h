// The regional formats that the stored date and time texts are written in, kept in a file of
// their own so that a change of region between two runs is noticed.
#pragma once

#include "data/FormatSettings.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The folder beside the data files that holds the program's own state: this record, backups.
inline const QString StateFolderName = QStringLiteral("state");
inline const QString StoredFormatsFileName = QStringLiteral("formats.xml");
inline const QString BackupFolderName = QStringLiteral("backups");

struct TStoredFormats
{
    bool Known = false; // false: no record (a new folder, or one written before records were kept)
    TFormatSettings Written;
    // Set while the task file is being rewritten from Written into Target: the rewrite has
    // landed when the task file's SHA-256 is TargetHash.
    bool Rewriting = false;
    TFormatSettings Target;
    QByteArray TargetHash;
};

// The record at `path`; a missing or damaged record reads as none (Known false).
TStoredFormats ReadStoredFormats(const QString& path);
// Saves the record atomically; returns an empty text on success, else the reason.
QString WriteStoredFormats(const QString& path, const TStoredFormats& record);

// Whether two format settings write and read dates and times the same way.
bool SameTextForms(const TFormatSettings& a, const TFormatSettings& b);

// The formats of the regions people most often switch between, for texts whose own format is
// not known: the ISO form, the United States, British, German and French forms.
QVector<TFormatSettings> WellKnownFormats();

// Reads a stored date (or time, with `time` true) that was written in `written`. When it does
// not read there, the other `candidates` are tried; it is taken only when every candidate that
// reads it gives the same value, so that nothing is ever read as another day. False when it
// reads as nothing, or as two different values.
bool ReadStoredText(const QString& text, bool time, const TFormatSettings& written,
                    const QVector<TFormatSettings>& candidates, TDateTime& value);
