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

// A stored date or time text of a file (a time with `Time` true).
struct TStoredText
{
    QString Text;
    bool Time = false;
};

// The formats a file without a record was written in, decided from all its texts at once.
struct TFileFormatsGuess
{
    int Chosen = 0;             // the index in the candidates
    bool Assumed = false;       // every reading differs somewhere: the first candidate was taken
    QString Example;            // then a text that reads as different days ...
    TDateTime ExampleValue = 0; // ... and what it was read as
};

// Decides which of `candidates` (the current formats first) the `texts` of one file were all
// written in: those that would have written the most of them exactly so (else, for a file
// edited by hand, those that read the most); among those, when all give the same values, the
// current formats if they are one of them, else the first; when they give different values,
// the current formats (or the first of them), assumed, with an example.
TFileFormatsGuess GuessFileFormats(const QVector<TStoredText>& texts,
                                   const QVector<TFormatSettings>& candidates);
