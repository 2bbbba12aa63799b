// The stored date and time texts rewritten once into the regional formats of the day, when the
// region changed since they were written, with a copy of the task file kept first.
#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/StoreDocument.h"
#include "data/StoreRecords.h"
#include "data/StoredFormats.h"
#include "data/Translation.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The backups kept in the backup folder, at most.
constexpr int kKeptBackups = 10;

// A copy of `data` in `folder`, unless a copy with the same content is there already; then only
// the ten newest copies are kept. Returns an empty text on success, else the reason.
QString KeepBackup(const QString& folder, const QByteArray& data)
{
    if (!QDir().mkpath(folder))
        return Taskwick::tr("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    const QStringList filter{QStringLiteral("task-*.qrn")};
    for (const QFileInfo& copy : dir.entryInfoList(filter, QDir::Files)) {
        if (copy.size() != data.size())
            continue;
        QFile file(copy.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == data)
            return QString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = dir.filePath(QStringLiteral("task-%1.qrn").arg(stamp));
    for (int n = 2; QFileInfo::exists(backup); ++n) // never over an earlier copy
        backup = dir.filePath(QStringLiteral("task-%1-%2.qrn").arg(stamp).arg(n, 2, 10, QLatin1Char('0')));
    QString error;
    try {
        error = SaveFileAtomically(backup, data);
    } catch (const EFileError& e) {
        error = e.Message();
    }
    if (!error.isEmpty())
        return error;
    // Newest first: by the time written, then by name (the stamp and its number).
    QFileInfoList copies = dir.entryInfoList(filter, QDir::Files);
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() > b.lastModified();
        return a.fileName() > b.fileName();
    });
    for (qsizetype i = kKeptBackups; i < copies.size(); ++i)
        if (copies[i].filePath() != backup)
            QFile::remove(copies[i].filePath());
    return QString();
}

using TDocument = TXMLOperation::TDocument;

// Calls `each` with every stored date and time text a task is read from: its due date, and the
// date and time of a reminder that is on. A duplicate element is never read, and so passed over.
void ForEachStoredText(const TDocument& doc,
                       const std::function<void(pugi::xml_node, const char*, bool)>& each)
{
    doc.ForEachRecord([&](pugi::xml_node node) {
        if (doc.FirstNamedAs(node) != node)
            return;
        if (Store::ReadChild(node, "taskduedate") != QLatin1String("none"))
            each(node, "taskduedate", false);
        if (std::strcmp(node.child("taskreminderstate").text().get(), "true") == 0) {
            each(node, "taskreminderdate", false);
            each(node, "taskremindertime", true);
        }
    });
}

// Without a record, the file's texts were all written in one format: the one that reads them,
// decided from all of them together, never one text in one format and its neighbour in another.
TFileFormatsGuess GuessWrittenFormats(const TDocument& doc, const QVector<TFormatSettings>& candidates)
{
    // Each distinct text once: many tasks share a day.
    QVector<TStoredText> texts;
    QSet<QString> seen[2];
    ForEachStoredText(doc, [&texts, &seen](pugi::xml_node node, const char* name, bool time) {
        const QString text = QString::fromUtf8(node.child(name).text().get());
        if (!text.isEmpty() && !seen[time].contains(text)) {
            seen[time].insert(text);
            texts.append({text, time});
        }
    });
    return GuessFileFormats(texts, candidates);
}

// Every stored date and time text is read in the formats it was written in (or, where it does
// not read there, in any known format that reads it as one value) and written anew in `target`.
// Returns how many texts changed.
int RewriteStoredTexts(TDocument& doc, const TFormatSettings& written,
                       const QVector<TFormatSettings>& candidates, const TFormatSettings& target)
{
    int rewritten = 0;
    ForEachStoredText(doc, [&](pugi::xml_node node, const char* name, bool time) {
        pugi::xml_node child = node.child(name);
        const QString text = QString::fromUtf8(child.text().get());
        TDateTime value = 0;
        if (!child || text.isEmpty() || !ReadStoredText(text, time, written, candidates, value))
            return;
        const QString now = time ? TimeToStr(value, target) : DateToStr(value, target);
        if (now != text) {
            child.text().set(Store::XmlText(now).constData());
            ++rewritten;
        }
    });
    return rewritten;
}

// Saves the record of the formats, making the state folder when there is none.
QString WriteFormatsRecord(const QDir& state, const QString& recordPath, const TStoredFormats& record)
{
    if (!state.exists() && !QDir().mkpath(state.path()))
        return Taskwick::tr("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(state.path()));
    return WriteStoredFormats(recordPath, record);
}

// What the person is told when the formats of a file without a record were assumed; `backups`
// is the folder of the copy kept, or `error` why none could be kept.
QString AssumedFormatsNotice(const TFileFormatsGuess& guess, const TFormatSettings& formats,
                             const QString& backups, const QString& error)
{
    return Taskwick::tr(
               "The task file does not say in which regional formats its dates were written, and they "
               "read as different days in different ones. They were read in the current formats (%1): "
               "%2 read as %3. %4")
        .arg(formats.ShortDateFormat, guess.Example,
             TDateTimeToDate(guess.ExampleValue).toString(QStringLiteral("d MMMM yyyy")),
             error.isEmpty() ? Taskwick::tr("A copy of the file as it was is in '%1'.")
                                   .arg(QDir::toNativeSeparators(backups))
                             : error);
}

} // namespace

bool TXMLOperation::FormatsSettled(const QString& folder) const
{
    const TStoredFormats record =
        ReadStoredFormats(QDir(QDir(folder).filePath(StateFolderName)).filePath(StoredFormatsFileName));
    return record.Known && !record.Rewriting && SameTextForms(record.Written, FFormats);
}

void TXMLOperation::ReconcileFormats(const QString& folder)
{
    const QDir state(QDir(folder).filePath(StateFolderName));
    const QString recordPath = state.filePath(StoredFormatsFileName);
    const TStoredFormats record = ReadStoredFormats(recordPath);
    TFormatSettings written = FFormats;
    if (record.Known) {
        written = record.Written;
        if (record.Rewriting &&
            QCryptographicHash::hash(TaskDoc().LastSaved(), QCryptographicHash::Sha256).toHex() ==
                record.TargetHash)
            written = record.Target;
    }
    if (record.Known && !record.Rewriting && SameTextForms(written, FFormats))
        return;

    TDocument& doc = TaskDoc();
    TStoredFormats done;
    done.Known = true;
    done.Written = FFormats;
    QVector<TFormatSettings> candidates{FFormats};
    candidates += WellKnownFormats();
    TFileFormatsGuess guess;
    if (!record.Known) {
        guess = GuessWrittenFormats(doc, candidates);
        written = candidates[guess.Chosen];
    }
    const int rewritten = RewriteStoredTexts(doc, written, candidates, FFormats);
    if (FReadOnly) {
        // Read as the program reads them; the program writes them anew when it next starts.
        if (rewritten > 0)
            DropLoadedViews();
        return;
    }
    const QString backups = state.filePath(BackupFolderName);
    if (guess.Assumed) // told once: the record written below says which formats the file is in from now on
        FNotices.append(AssumedFormatsNotice(guess, FFormats, backups, KeepBackup(backups, doc.LastSaved())));
    if (rewritten == 0) {
        WriteFormatsRecord(state, recordPath, done); // without a record the texts are read as they are
        return;
    }
    DropLoadedViews(); // they hold the texts as they were

    // A copy of the file as it was, a record that says what is being done, the file, and
    // then the record of the new formats: a crash at any step leaves texts that read right.
    auto giveUp = [&](const QString& reason) {
        doc.Restore();
        FFormats = written;
        FNotices.append(
            Taskwick::tr("The dates and times of the tasks stay in the regional formats they were "
                         "written in, since they could not be rewritten in the new ones: %1")
                .arg(reason));
    };
    QString error = KeepBackup(backups, doc.LastSaved());
    if (!error.isEmpty())
        return giveUp(error);
    TStoredFormats rewriting;
    rewriting.Known = true;
    rewriting.Written = written;
    rewriting.Rewriting = true;
    rewriting.Target = FFormats;
    rewriting.TargetHash =
        QCryptographicHash::hash(Store::Serialize(doc.Doc, doc.FileSize), QCryptographicHash::Sha256).toHex();
    error = WriteFormatsRecord(state, recordPath, rewriting);
    if (!error.isEmpty())
        return giveUp(error);
    try {
        Save(doc);
    } catch (const EFileError& e) {
        return giveUp(e.Message());
    }
    error = WriteFormatsRecord(state, recordPath, done);
    if (!error.isEmpty())
        FNotices.append(error);
}
