/*
 * Keeps the deleted tasks in a trash file in the state folder beside the task file, each entry
 * holding the task's stored record. Every operation reads the whole list, changes it in memory and
 * writes it back in full. Restoring puts the record back into the task file under a step recorder
 * so that Undo can take it back. It then repairs a missing category, restarts the reminder and
 * note, and only then drops the entry from the trash.
 */
#include "tasks/DeletedTasks.h"

#include "data/Translation.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/StoredFormats.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <future>

namespace Tasks {

namespace {

QString TrashPath()
{
    const QDir folder = QFileInfo(XMLOperation->TaskFile()).absoluteDir();
    return QDir(folder.filePath(StateFolderName)).filePath(TrashFileName);
}

QList<TTrashEntry> Read()
{
    QString error;
    QList<TTrashEntry> entries = ReadTrash(TrashPath(), Clock::Now(), &error);
    if (!error.isEmpty())
        throw EFileError(error);
    return entries;
}

void Write(const QList<TTrashEntry>& entries)
{
    const QString error = WriteTrash(TrashPath(), entries);
    if (!error.isEmpty())
        throw EFileError(error);
}

// The deleted tasks with `records` put first, each replacing an older entry of its task.
QList<TTrashEntry> TrashWith(const QList<QByteArray>& records)
{
    QList<TTrashEntry> entries = Read();
    const QDateTime now = Clock::Now();
    for (const QByteArray& record : records) {
        TTrashEntry entry;
        // Records that TrashEntryOf cannot read are left out without an error.
        if (!TrashEntryOf(record, now, entry))
            continue;
        // Each record replaces any entry with the same Id and goes to the front, so records A then
        // B give B, A, then the older entries.
        entries.removeIf([&entry](const TTrashEntry& e) { return e.Id == entry.Id; });
        entries.prepend(entry);
    }
    return entries;
}

} // namespace

QList<TTrashEntry> DeletedTasks()
{
    return Read();
}

void AddToTrash(const QList<QByteArray>& records)
{
    Write(TrashWith(records));
}

std::function<QString()> StartAddingToTrash(const QList<QByteArray>& records)
{
    // Reading the trash and building its new bytes happen here on the caller's thread; only the
    // write runs in the background.
    const QList<TTrashEntry> entries = TrashWith(records);
    std::shared_future<QString> saved =
        std::async(std::launch::async, [path = TrashPath(), bytes = TrashBytes(entries)] {
            return WriteTrashBytes(path, bytes);
        }).share();
    // The shared future lets the returned function be called any number of times, each call giving
    // the same result.
    return [saved] { return saved.get(); };
}

void RemoveFromTrash(const QStringList& ids)
{
    try {
        QList<TTrashEntry> entries = Read();
        // The file is rewritten only when at least one entry matched.
        if (entries.removeIf([&ids](const TTrashEntry& e) { return ids.contains(e.Id); }) > 0)
            Write(entries);
    } catch (const EFileError&) {
        // The task is back in the task file; a stale entry cannot restore it twice.
    }
}

void EmptyDeletedTasks()
{
    Write({});
}

void RestoreDeleted(const QString& id)
{
    const QList<TTrashEntry> entries = Read();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&id](const TTrashEntry& e) { return e.Id == id; });
    // Both refusals come before the recorder exists, so a refused restore records no step.
    if (it == entries.end())
        throw EConvertError(Taskwick::tr("No deleted task has the identifier '%1'.").arg(id));
    if (XMLOperation->HasTask(id))
        throw EConvertError(
            Taskwick::tr("The task \"%1\" is stored already: it was not restored.").arg(it->Name));
    TStepRecorder recorder(Taskwick::tr("Restore \"%1\"").arg(it->Name));
    recorder.Watch(TXMLOperation::TFile::Tasks, id);
    recorder.SetTrashes();
    XMLOperation->PutRecords(TXMLOperation::TFile::Tasks, {{id, it->Record, qsizetype(1) << 40}});
    TTaskInfo task;
    XMLOperation->GetTask(id, task);
    // With no categories left at all, the task keeps its missing category identifier.
    if (!XMLOperation->HasCategory(task.TaskCategoryID)) {
        Tcategorylist categories;
        XMLOperation->GetCategoryList(categories);
        if (!categories.isEmpty()) {
            task.TaskCategoryID = categories.constFirst().ID;
            XMLOperation->UpdateTask(task);
        }
    }
    if (TTaskDesktop* desktop = TaskDesktop()) {
        if (task.Reminder.State)
            desktop->StartTaskReminder(task);
        if (task.MarkFormState) {
            qint32 top = 0;
            qint32 left = 0;
            desktop->ShowDesktopNote(task, top, left);
        }
    }
    // The entry leaves the trash only after the step is finished, and RemoveFromTrash ignores a
    // file error.
    recorder.Finish();
    RemoveFromTrash({id});
    emit TaskEvents()->TasksChanged(id);
}

} // namespace Tasks
