// The deleted tasks (state/trash.xml): what "Deleted Tasks..." lists and brings back.
#pragma once

#include "data/Trash.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

namespace Tasks {

// The tasks deleted in the last kTrashDays days and not emptied, newest first. Raises EFileError
// when the file does not read (it is left as it is).
QList<TTrashEntry> DeletedTasks();

// Brings the deleted task back as it was stored: its identifier, UID, reminder and note place;
// into the first category when its own is gone. A change like any other (undone by Undo). Raises
// EConvertError when a task with that identifier is stored, or no deleted task has it.
void RestoreDeleted(const QString& id);

// Forgets every deleted task.
void EmptyDeletedTasks();

// What the use cases keep in the file: records of deleted tasks in, tasks back out. Adding raises
// EFileError when the file cannot be written; removing leaves a file it cannot write as it is.
void AddToTrash(const QList<QByteArray>& records);
// The same, its file written beside the caller's work: the trash file is read and its new
// bytes made at once, then written, flushed and put in place in the background. The function
// returned waits for that and gives an empty text, or the reason it failed; call it before the
// task file is replaced, and always at least once.
std::function<QString()> StartAddingToTrash(const QList<QByteArray>& records);
void RemoveFromTrash(const QStringList& ids);

} // namespace Tasks
