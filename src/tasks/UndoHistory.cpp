/*
 * Records changes as undo steps and plays them back. A `TStepRecorder` is made for each change.
 * `Watch` captures each record's text before the write, and the file's bytes on the first watch of
 * that file unless the store wrote it. `Made` takes changes the store reports itself. `Finish`
 * reads the after side, drops unchanged records and pushes the step onto the single `History`.
 * `Undo` and `Redo` take a step, check every record still holds the text the step left, and write
 * the other side file by file. They then bring reminders and notes in line and announce what
 * changed.
 */
#include "tasks/UndoHistory.h"

#include "data/Translation.h"

#include "data/Trash.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>

namespace Tasks {

using TFile = TXMLOperation::TFile;

// A new step empties the redo list, and the oldest steps fall off once there are more than
// `kSteps`.
void TUndoHistory::Push(TUndoStep step)
{
    FRedo.clear();
    FUndo.append(std::move(step));
    while (FUndo.size() > kSteps)
        FUndo.removeFirst();
}

void TUndoHistory::Clear()
{
    FUndo.clear();
    FRedo.clear();
}

// A counter rather than a flag, so pauses can nest and recording resumes only when the last one
// ends.
TUndoHistory::TNotRecorded::TNotRecorded()
{
    ++History().FPaused;
}

TUndoHistory::TNotRecorded::~TNotRecorded()
{
    --History().FPaused;
}

TUndoHistory& History()
{
    // One history for the program, made on the first call.
    static TUndoHistory history;
    return history;
}

// Whether the recorder records is fixed here: one made while paused, or with no store, records
// nothing even if recording resumes before `Finish`.
TStepRecorder::TStepRecorder(QString name) : FRecording(XMLOperation && History().Recording())
{
    FStep.Name = std::move(name);
}

void TStepRecorder::Watch(TFile file, const QString& id)
{
    Watch(file, QStringList{id});
}

void TStepRecorder::Watch(TFile file, const QStringList& ids)
{
    if (!FRecording)
        return;
    QSet<QString> watched;
    for (const TRecordChange& change : std::as_const(FStep.Changes))
        if (change.File == file)
            watched.insert(change.Before.Id);
    QStringList added;
    for (const QString& id : ids)
        if (!id.isEmpty() && !watched.contains(id)) {
            watched.insert(id);
            added.append(id);
        }
    if (added.isEmpty())
        return;
    // `watched` equal in size to `added` means this is the file's first watch in the step, so its
    // bytes are taken once, before any write.
    if (watched.size() == added.size() && !XMLOperation->WrittenByStore(file))
        FStep.FileBefore[int(file)] = KeptFileBefore(XMLOperation->FileBytes(file), false);
    // `Records` is expected to return one record per identifier, in the order asked; `Current`
    // relies on the same order.
    for (const TXMLOperation::TRecord& record : XMLOperation->Records(file, added)) {
        TRecordChange change;
        change.File = file;
        change.Before = record;
        FStep.Changes.append(change);
    }
}

QByteArray KeptFileBefore(const QByteArray& bytes, bool writtenByStore)
{
    // Past a size, the layout between the records is left to the store (the records
    // themselves always come back byte for byte), so that the history stays small.
    constexpr qint64 kLargestKept = 4 << 20;
    // 4 << 20 is 4,194,304 bytes: a larger file keeps no bytes, and undo then puts back records
    // only.
    return writtenByStore || bytes.size() > kLargestKept ? QByteArray() : bytes;
}

QByteArray FileDigest(const QByteArray& bytes)
{
    // A SHA-256 digest, compared in `Write` to tell whether a file is still byte for byte what the
    // step left.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void TStepRecorder::Made(TFile file, QList<TRecordChange> changes, const QByteArray& fileBefore,
                         const QByteArray& fileAfterDigest, const QByteArray& backing)
{
    if (!FRecording || changes.isEmpty())
        return;
    FStep.Backing = backing;
    // Marks the file so that `Finish` leaves the bytes and digest given here as they are.
    FMadeFiles[int(file)] = true;
    FStep.FileBefore[int(file)] = fileBefore;
    // An after digest is kept only when there are before bytes to restore whole.
    FStep.FileAfterDigest[int(file)] = fileBefore.isEmpty() ? QByteArray() : fileAfterDigest;
    for (TRecordChange& change : changes)
        change.File = file;
    FMade += std::move(changes);
}

namespace {

QByteArray Digest(const QByteArray& bytes)
{
    return FileDigest(bytes);
}

// The records of the changes as the store holds them now, in the order of the changes.
QList<TXMLOperation::TRecord> Current(const QList<TRecordChange>& changes)
{
    std::array<QStringList, 3> ids;
    for (const TRecordChange& change : changes)
        ids[int(change.File)].append(change.Before.Id);
    std::array<QList<TXMLOperation::TRecord>, 3> read;
    for (int file = 0; file < 3; ++file)
        if (!ids[file].isEmpty())
            read[file] = XMLOperation->Records(TFile(file), ids[file]);
    std::array<qsizetype, 3> next{};
    QList<TXMLOperation::TRecord> records;
    records.reserve(changes.size());
    for (const TRecordChange& change : changes)
        records.append(read[int(change.File)][next[int(change.File)]++]);
    return records;
}

} // namespace

void TStepRecorder::WatchAll(TFile file)
{
    if (!FRecording)
        return;
    // The flag makes `Finish` watch the file's identifiers again; identifiers already held are
    // skipped by `Watch`.
    FWholeFiles[int(file)] = true;
    Watch(file, XMLOperation->RecordIds(file));
}

const TUndoStep& TStepRecorder::Finish()
{
    if (!FRecording)
        return FStep;
    for (int file = 0; file < 3; ++file)
        if (FWholeFiles[file])
            Watch(TFile(file), XMLOperation->RecordIds(TFile(file)));
    const QList<TXMLOperation::TRecord> after = Current(FStep.Changes);
    for (qsizetype i = 0; i < after.size(); ++i)
        FStep.Changes[i].After = after[i];
    // Records whose text is unchanged are dropped from both lists; a step left with no change is
    // not pushed.
    FStep.Changes.removeIf([](const TRecordChange& c) { return c.Before.Text == c.After.Text; });
    FMade.removeIf([](const TRecordChange& c) { return c.Before.Text == c.After.Text; });
    FStep.Changes += std::move(FMade);
    FMade.clear();
    // For each file that `Made` did not report: the before bytes are cleared when nothing in it
    // changed, otherwise the current file is digested for `Write`'s whole-file check.
    for (int file = 0; file < 3; ++file) {
        if (FMadeFiles[file])
            continue; // its bytes were told with its changes
        const bool changed = std::any_of(FStep.Changes.cbegin(), FStep.Changes.cend(),
                                         [file](const TRecordChange& c) { return int(c.File) == file; });
        if (!changed)
            FStep.FileBefore[file].clear();
        else if (!FStep.FileBefore[file].isEmpty())
            FStep.FileAfterDigest[file] = Digest(XMLOperation->FileBytes(TFile(file)));
    }
    if (!FStep.Changes.isEmpty()) {
        History().Push(FStep);
        emit TaskEvents()->HistoryChanged();
    }
    return FStep;
}

namespace {

// What the person is told of a record that changed since the step.
QString RecordName(const TRecordChange& change, const QByteArray& now)
{
    // The text prefers the record as it stands now, then the after text, then the before text of a
    // deleted record.
    const QByteArray& text =
        !now.isEmpty() ? now : (change.After.Text.isEmpty() ? change.Before.Text : change.After.Text);
    if (change.File == TFile::Settings)
        return Taskwick::tr("the settings");
    TTrashEntry entry;
    if (change.File == TFile::Tasks) {
        TrashEntryOf(text, {}, entry);
        return Taskwick::tr("the task \"%1\"").arg(entry.Name);
    }
    TCategoryInfo category;
    XMLOperation->GetCategory(change.Before.Id, category);
    return Taskwick::tr("the category \"%1\"").arg(category.CategoryName);
}

// The task's reminder and note, as they were before the step was written and as the store
// now holds them, set in step.
void SettleDesktop(const QString& id, bool wasStored, const TTaskInfo& was)
{
    TTaskDesktop* desktop = TaskDesktop();
    if (!desktop)
        return;
    TTaskInfo now;
    const bool stored = XMLOperation->HasTask(id);
    if (stored)
        XMLOperation->GetTask(id, now);
    // A task no longer stored loses its reminder and note only if it was stored before the write.
    if (!stored) {
        if (wasStored) {
            desktop->StopTaskReminder(id);
            desktop->CloseDesktopNote(id);
        }
        return;
    }
    // The reminder restarts when the task is new or any reminder field differs; a new task with
    // its reminder off is skipped.
    const bool reminderMoved = !wasStored || was.Reminder.State != now.Reminder.State ||
                               was.Reminder.Date != now.Reminder.Date ||
                               was.Reminder.Time != now.Reminder.Time;
    if (reminderMoved && (wasStored || now.Reminder.State))
        desktop->StartTaskReminder(now);
    // A note shows the task's texts at its place.
    const bool noteChanged =
        (wasStored && was.MarkFormState) != now.MarkFormState ||
        (now.MarkFormState &&
         (was.TaskName != now.TaskName || was.TaskContent != now.TaskContent ||
          was.TaskDueDate != now.TaskDueDate || was.TaskPriorityID != now.TaskPriorityID ||
          was.MarkFormTop != now.MarkFormTop || was.MarkFormLeft != now.MarkFormLeft));
    if (noteChanged) {
        qint32 top = 0;
        qint32 left = 0;
        desktop->ShowDesktopNote(now, top, left);
    }
}

// Writes one side of the step (`back`: the records as they were before it), after checking that
// every record is as the other side left it.
void Write(const TUndoStep& step, bool back)
{
    const QString refused = back ? Taskwick::tr("Cannot undo %1: %2 has changed since. Nothing was changed.")
                                 : Taskwick::tr("Cannot redo %1: %2 has changed since. Nothing was changed.");
    // Every record is checked before anything is written, so one mismatch raises `EChangedSince`
    // with all files untouched.
    const QList<TXMLOperation::TRecord> now = Current(step.Changes);
    for (qsizetype i = 0; i < now.size(); ++i) {
        const TRecordChange& change = step.Changes[i];
        if (now[i].Text != (back ? change.After : change.Before).Text)
            throw EChangedSince(refused.arg(step.Name, RecordName(change, now[i].Text)));
    }

    std::array<QList<TXMLOperation::TRecord>, 3> put;
    std::array<QList<TXMLOperation::TRecord>, 3> current;
    QMap<QString, TTaskInfo> was;
    QList<QByteArray> trashed;
    QStringList untrashed;
    // For each file: the records to put, and the records there now, which are put back if a later
    // file fails.
    for (const TRecordChange& change : step.Changes) {
        put[int(change.File)].append(back ? change.Before : change.After);
        current[int(change.File)].append(back ? change.After : change.Before);
        if (change.File != TFile::Tasks)
            continue;
        // Each task's stored state before the write, for `SettleDesktop`.
        if (XMLOperation->HasTask(change.Before.Id))
            XMLOperation->GetTask(change.Before.Id, was[change.Before.Id]);
        const QByteArray& to = back ? change.Before.Text : change.After.Text;
        const QByteArray& from = back ? change.After.Text : change.Before.Text;
        // Only in trash steps: a record that disappears goes into the trash first, and one that
        // returns is removed from the trash after the writes succeed.
        if (step.Trashes && to.isEmpty() && !from.isEmpty())
            trashed.append(from);
        if (step.Trashes && !to.isEmpty() && from.isEmpty())
            untrashed.append(change.Before.Id);
    }
    // A task deleted again is kept among the deleted tasks before it leaves the file.
    if (!trashed.isEmpty())
        AddToTrash(trashed);

    // The categories before the tasks that go into them; a later failure puts back what the
    // earlier files were given.
    const std::array<TFile, 3> order{TFile::Categories, TFile::Tasks, TFile::Settings};
    std::size_t written = 0;
    try {
        for (; written < order.size(); ++written) {
            const int file = int(order[written]);
            if (put[file].isEmpty())
                continue;
            // The saved bytes replace the whole file only when undoing, when bytes were kept, and
            // when the file's digest still equals the step's after digest.
            const bool wholeFile =
                back && !step.FileBefore[file].isEmpty() &&
                Digest(XMLOperation->FileBytes(order[written])) == step.FileAfterDigest[file];
            XMLOperation->PutRecords(order[written], put[file],
                                     wholeFile ? step.FileBefore[file] : QByteArray());
        }
    } catch (...) {
        // Files already written get their earlier records back, each attempt's error ignored; then
        // the trash additions are taken back by identifier and the first error is raised.
        for (std::size_t i = 0; i < written; ++i) {
            try {
                if (!current[int(order[i])].isEmpty())
                    XMLOperation->PutRecords(order[i], current[int(order[i])]);
            } catch (...) {
            }
        }
        if (!trashed.isEmpty()) {
            QStringList ids;
            for (const QByteArray& record : std::as_const(trashed)) {
                TTrashEntry entry;
                if (TrashEntryOf(record, {}, entry))
                    ids.append(entry.Id);
            }
            RemoveFromTrash(ids);
        }
        throw;
    }
    if (!untrashed.isEmpty())
        RemoveFromTrash(untrashed);

    // The tasks no longer stored first, the last first: the reminders started last are found and
    // stopped at once, however many there are (a large import undone).
    QStringList tasks;
    // Removed tasks are handled first, in reverse step order, then stored tasks in step order.
    for (auto change = step.Changes.crbegin(); change != step.Changes.crend(); ++change)
        if (change->File == TFile::Tasks && !XMLOperation->HasTask(change->Before.Id))
            SettleDesktop(change->Before.Id, was.contains(change->Before.Id), was.value(change->Before.Id));
    for (const TRecordChange& change : step.Changes) {
        if (change.File != TFile::Tasks)
            continue;
        tasks.append(change.Before.Id);
        if (XMLOperation->HasTask(change.Before.Id))
            SettleDesktop(change.Before.Id, was.contains(change.Before.Id), was.value(change.Before.Id));
    }
    if (!put[int(TFile::Categories)].isEmpty())
        emit TaskEvents()->CategoriesChanged();
    if (!tasks.isEmpty())
        emit TaskEvents()->TasksChanged(tasks.size() == 1 ? tasks.constFirst() : QString());
    if (!put[int(TFile::Settings)].isEmpty())
        emit TaskEvents()->SettingsChanged();
}

} // namespace

void Undo()
{
    if (!History().CanUndo())
        return;
    // The step leaves the history for the attempt; on failure `KeepUndo` takes it back, so a
    // refused undo can be tried again.
    TUndoStep step = History().TakeUndo();
    try {
        Write(step, true);
    } catch (...) {
        History().KeepUndo(std::move(step));
        throw;
    }
    History().Undone(std::move(step));
    emit TaskEvents()->HistoryChanged();
}

void Redo()
{
    if (!History().CanRedo())
        return;
    // As in `Undo`: the step is taken for the attempt, kept again on failure, and handed to
    // `Redone` on success.
    TUndoStep step = History().TakeRedo();
    try {
        Write(step, false);
    } catch (...) {
        History().KeepRedo(std::move(step));
        throw;
    }
    History().Redone(std::move(step));
    emit TaskEvents()->HistoryChanged();
}

} // namespace Tasks
