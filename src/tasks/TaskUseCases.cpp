/*
 * Carries out each change to tasks, categories, settings and saved lists through the global store
 * `XMLOperation`. Most changes run inside a `TStepRecorder`, so each becomes one undo step. The
 * usual path is: name the step from the stored task name, `Watch` the records about to change,
 * write through the store, `Finish` the recorder, then bring the desktop's reminders and notes in
 * line and emit a `TaskEvents` signal. The desktop pointer is file-level state set by
 * `SetTaskDesktop`; while it is null, reminders and notes are left alone. Reminder preferences and
 * saved lists are files in a state folder beside the task file, written directly and never
 * recorded as steps.
 */
#include "tasks/TaskUseCases.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/ICalendar.h"
#include "data/Identifier.h"
#include "data/QuickAddPhrase.h"
#include "data/ReminderClock.h"
#include "data/SavedTaskLists.h"
#include "data/StoredFormats.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/UndoHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Set by `SetTaskDesktop`. Each use case tests it before touching reminders or notes, so the store
// can be changed with no desktop at all.
TTaskDesktop* Desktop = nullptr;

// The note of a task as the store holds it: after a failed save, none for a task that is not
// stored, else the stored one at its stored place.
void NoteAsStored(const QString& id)
{
    if (!Desktop)
        return;
    TTaskInfo stored;
    stored.ID = id;
    // `ID` is filled in before the read, so the desktop is addressed by this identifier even if
    // the store has no record to fill in.
    XMLOperation->GetTask(id, stored);
    // `ShowDesktopNote` reports the note's place through these; here they are dropped, because the
    // place wanted is the stored one.
    qint32 top = 0;
    qint32 left = 0;
    Desktop->ShowDesktopNote(stored, top, left);
}

using TFile = TXMLOperation::TFile;

// The stored name of a task, for the name of a step.
QString TaskName(const QString& id)
{
    TTaskListEntry entry;
    XMLOperation->GetTaskListEntry(id, entry);
    return entry.TaskName;
}

QString StatePath(const QString& name)
{
    // The state folder follows the task file: a task file in folder D gives
    // D/`StateFolderName`/`name`.
    const QDir folder = QFileInfo(XMLOperation->TaskFile()).absoluteDir();
    return QDir(folder.filePath(StateFolderName)).filePath(name);
}

QString SavedTaskListsPath()
{
    return StatePath(SavedTaskListsFileName);
}

// A name or query as it is kept: no blanks around it, no characters a file cannot hold.
QString Cleaned(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    // Each control character (category `Other_Control`, such as tab or newline) becomes a space
    // before trimming, so "\tWork\n" is kept as "Work" and "a\tb" as "a b".
    for (const QChar c : text)
        cleaned.append(c.category() == QChar::Other_Control ? QChar(u' ') : c);
    return cleaned.trimmed();
}

// Makes the state folder when needed, then writes the lists. Either failure becomes one
// `EFileError` naming the file with native separators; the writer returns an empty string on
// success.
void WriteSavedLists(const QString& path, const std::vector<TSavedTaskList>& lists)
{
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        error = Taskwick::tr("the folder cannot be made");
    else
        error = WriteSavedTaskLists(path, lists);
    if (!error.isEmpty())
        throw EFileError(Taskwick::tr("Cannot save '%1': %2").arg(QDir::toNativeSeparators(path), error));
}

QString ReminderPreferencesPath()
{
    return StatePath(ReminderPreferencesFileName);
}

} // namespace

void SetTaskDesktop(TTaskDesktop* desktop)
{
    Desktop = desktop;
}

TTaskDesktop* TaskDesktop()
{
    return Desktop;
}

namespace Tasks {

// The task is taken by value because its place, parent and done state are set here before it is
// written.
void Save(TTaskInfo task, bool adding)
{
    // The place is zeroed before the note is shown, and the place the desktop reports replaces
    // whatever the dialog held.
    task.MarkFormTop = 0;
    task.MarkFormLeft = 0;
    qint32 top = 0;
    qint32 left = 0;
    if (Desktop)
        Desktop->ShowDesktopNote(task, top, left);
    task.MarkFormTop = top;
    task.MarkFormLeft = left;
    if (adding) {
        TTaskInfo parent;
        if (!task.ParentId.isEmpty())
            XMLOperation->GetTask(task.ParentId, parent);
        // `ParentId` is overwritten with the parent as read, which is how a parent that is not
        // stored drops out; the UID is then worked out from that stored parent.
        task.ParentId = parent.ID;
        task.ParentUid = parent.ID.isEmpty() ? QString() : ICalendarUid(parent);
    } else {
        // On edit, both parent fields come from the stored record, so whatever the dialog put
        // there is ignored.
        TTaskInfo stored;
        XMLOperation->GetTask(task.ID, stored);
        task.ParentId = stored.ParentId;
        task.ParentUid = stored.ParentUid;
    }
    Tasks::TStepRecorder recorder(
        (adding ? Taskwick::tr("Add \"%1\"") : Taskwick::tr("Edit \"%1\"")).arg(task.TaskName));
    // Only this task's record is watched, so undoing an add removes it and undoing an edit
    // restores the old text.
    recorder.Watch(TFile::Tasks, task.ID);
    try {
        if (adding) {
            task.TaskState = QStringLiteral("false");
            XMLOperation->AddTask(task);
        } else {
            // A task whose category was deleted while the dialog was open is added anew.
            if (!XMLOperation->HasTask(task.ID))
                task.TaskState = QStringLiteral("false");
            XMLOperation->UpdateTask(task);
        }
    } catch (...) {
        // The note was already moved or closed above, so on a failed write it is shown again as
        // the store still holds it.
        NoteAsStored(task.ID);
        throw;
    }
    // The step is finished, and the reminder started, only after the write has succeeded.
    recorder.Finish();
    if (Desktop)
        Desktop->StartTaskReminder(task);
    emit TaskEvents()->TasksChanged(task.ID);
}

void SetDone(const QString& id, bool done)
{
    TStepRecorder recorder(
        (done ? Taskwick::tr("Mark Done \"%1\"") : Taskwick::tr("Mark Not Done \"%1\"")).arg(TaskName(id)));
    recorder.Watch(TFile::Tasks, id);
    if (done) {
        TTaskInfo task;
        XMLOperation->GetTask(id, task);
        TTaskInfo next;
        // The read must have found this very task, readable, with a rule; when `NextOccurrence`
        // returns false, the code falls through to an ordinary done.
        if (task.ID == id && !id.isEmpty() && !task.Unreadable && !task.RepeatRule.isEmpty() &&
            NextOccurrence(task, XMLOperation->Formats(), next)) {
            // A task that repeats moves on to its next occurrence and stays to do; the last
            // one, or one whose rule no longer reads, is done like any other.
            XMLOperation->UpdateTask(next);
            recorder.Finish();
            if (Desktop) {
                Desktop->StartTaskReminder(next);
                // The note is refreshed from the store so that it shows the moved due date.
                NoteAsStored(id);
            }
            emit TaskEvents()->TasksChanged(id);
            return;
        }
    }
    if (!done) {
        // Ticking not done changes only this task; its subtasks keep their state.
        XMLOperation->SetTaskState(id, QStringLiteral("false"));
    } else {
        // The open subtasks are done with it, in the same save.
        QStringList ticked{id};
        const QStringList below = Subtasks(id);
        if (!below.isEmpty()) {
            // All descendants are watched before the states are written, so the step's before side
            // holds them even when only some change.
            recorder.Watch(TFile::Tasks, below);
            for (const QString& taskId : below) {
                TTaskListEntry entry;
                // Only subtasks that are found and not yet "true" are ticked. With open subtask A
                // and done subtask B, `ticked` is {id, A}, and B's record is left as it is.
                if (XMLOperation->GetTaskListEntry(taskId, entry) && entry.TaskState != QLatin1String("true"))
                    ticked.append(taskId);
            }
        }
        XMLOperation->SetTaskStates(ticked, QStringLiteral("true"));
        // An empty identifier tells listeners that more than one task changed.
        if (ticked.size() > 1) {
            recorder.Finish();
            emit TaskEvents()->TasksChanged(QString());
            return;
        }
    }
    recorder.Finish();
    emit TaskEvents()->TasksChanged(id);
}

QStringList Subtasks(const QString& id)
{
    // Level by level: one reading of the parents' children for each, so that a task without
    // subtasks costs one walk that reads no identifiers.
    QStringList found;
    // `seen` starts with the task itself, so a child that leads back to it is not listed or walked
    // again.
    QSet<QString> seen{id};
    QSet<QString> level{id};
    while (!level.isEmpty()) {
        QSet<QString> next;
        // `TaskChildren` takes a whole level at once. For R with child C and grandchild G: level
        // {R} finds C, level {C} finds G, level {G} finds nothing and the loop ends with [C, G].
        for (const QString& child : XMLOperation->TaskChildren(level))
            if (!seen.contains(child)) {
                seen.insert(child);
                found.append(child);
                next.insert(child);
            }
        level = std::move(next);
    }
    return found;
}

void Delete(const QString& id, TSubtasks subtasks)
{
    TStepRecorder recorder(Taskwick::tr("Delete \"%1\"").arg(TaskName(id)));
    QStringList doomed{id};
    QStringList kept;
    // With `TSubtasks::Delete`, every descendant goes. Otherwise only the direct children are
    // collected, as `kept`, so that whatever the store writes to them belongs to the step.
    if (subtasks == TSubtasks::Delete) {
        doomed += Subtasks(id);
    } else {
        for (const QString& child : XMLOperation->TaskChildren({id}))
            if (child != id)
                kept.append(child);
    }
    recorder.Watch(TFile::Tasks, doomed);
    recorder.Watch(TFile::Tasks, kept);
    // Marks the step so that undo and redo move these records out of and back into the deleted
    // tasks (see `Write`).
    recorder.SetTrashes();
    // Kept among the deleted tasks before they leave the file, so that none is ever lost.
    QList<QByteArray> records;
    for (const TXMLOperation::TRecord& record : XMLOperation->Records(TFile::Tasks, doomed))
        if (!record.Text.isEmpty())
            records.append(record.Text);
    // The trash file is written while the task file is, and put in place before it.
    std::function<QString()> trashSaved;
    // The trash is written only while history records. `trashSaved` finishes that write and
    // returns an error text, empty on success.
    if (!records.isEmpty() && History().Recording())
        trashSaved = StartAddingToTrash(records);
    try {
        // The last flag tells the store that the kept children go on naming the deleted parent.
        XMLOperation->DeleteTasks(doomed, subtasks == TSubtasks::KeepNamingIt, trashSaved);
    } catch (...) {
        // On failure the trash writer is still finished; its own result is dropped, and the
        // store's error is raised.
        if (trashSaved)
            trashSaved();
        throw;
    }
    if (trashSaved)
        if (const QString error = trashSaved(); !error.isEmpty())
            throw EFileError(error);
    recorder.Finish();
    if (Desktop)
        for (const QString& taskId : std::as_const(doomed)) {
            Desktop->StopTaskReminder(taskId);
            Desktop->CloseDesktopNote(taskId);
        }
    // One identifier is sent only when a single task was touched; otherwise the empty one means
    // many.
    emit TaskEvents()->TasksChanged(doomed.size() == 1 && kept.isEmpty() ? id : QString());
}

void SetParent(const QString& id, const QString& parentId)
{
    TTaskInfo task;
    XMLOperation->GetTask(id, task);
    // The task must be read back under the same non-empty identifier and also be stored.
    if (id.isEmpty() || task.ID != id || !XMLOperation->HasTask(id))
        throw EConvertError(Taskwick::tr("The task is no longer there."));
    // A task that stands at the top level while its item names a parent (one not here, or a link
    // broken) is made independent of that one too.
    if (task.ParentId == parentId && (!parentId.isEmpty() || task.ParentUid.isEmpty()))
        return;
    if (!parentId.isEmpty()) {
        if (!XMLOperation->HasTask(parentId))
            throw EConvertError(Taskwick::tr("The task is no longer there."));
        // Up from the new parent: meeting the task itself would make a circle. A circle
        // already in the file ends the walk too.
        QSet<QString> seen;
        // This walks upward through the list entries. Moving A under B whose parent is A visits B,
        // then A, and raises the error. An entry that cannot be read ends the walk.
        for (QString above = parentId; !above.isEmpty() && !seen.contains(above);) {
            if (above == id)
                throw EConvertError(
                    Taskwick::tr("A task cannot be made a subtask of itself or of one of its subtasks."));
            seen.insert(above);
            TTaskListEntry entry;
            if (!XMLOperation->GetTaskListEntry(above, entry))
                break;
            above = entry.ParentId;
        }
    }
    TStepRecorder recorder(
        (parentId.isEmpty() ? Taskwick::tr("Make Independent \"%1\"") : Taskwick::tr("Make Subtask \"%1\""))
            .arg(task.TaskName));
    recorder.Watch(TFile::Tasks, id);
    // Its item names the parent the person chose, or none.
    TTaskInfo parent;
    if (!parentId.isEmpty())
        XMLOperation->GetTask(parentId, parent);
    task.ParentId = parentId;
    // The UID is worked out from the new parent's stored record, or cleared for the top level.
    task.ParentUid = parentId.isEmpty() ? QString() : ICalendarUid(parent);
    XMLOperation->UpdateTask(task);
    recorder.Finish();
    emit TaskEvents()->TasksChanged(id);
}

void SetParents(const QHash<QString, QString>& parents, const QHash<QString, QString>& parentUids)
{
    // With both maps empty, no step is made and nothing is announced.
    if (parents.isEmpty() && parentUids.isEmpty())
        return;
    TStepRecorder recorder(Taskwick::tr("Sync"));
    // Keys found in both maps are watched once, because `Watch` skips identifiers it already
    // holds.
    recorder.Watch(TFile::Tasks, parents.keys());
    recorder.Watch(TFile::Tasks, parentUids.keys());
    XMLOperation->SetTaskParents(parents, parentUids);
    recorder.Finish();
    emit TaskEvents()->TasksChanged(QString());
}

void DeleteCategory(const QString& id)
{
    TCategoryInfo category;
    XMLOperation->GetCategory(id, category);
    TStepRecorder recorder(Taskwick::tr("Delete Category \"%1\"").arg(category.CategoryName));
    // The whole category file is watched, and `WatchAll` makes `Finish` look at it again.
    recorder.WatchAll(TFile::Categories);
    recorder.SetTrashes();
    QList<TTaskListEntry> entries;
    XMLOperation->GetTaskListEntries(entries);
    QList<QByteArray> records;
    QSet<QString> doomed;
    for (const TTaskListEntry& entry : std::as_const(entries)) {
        if (entry.TaskCategoryID != id)
            continue;
        doomed.insert(entry.ID);
        recorder.Watch(TFile::Tasks, entry.ID);
        // Each doomed task's record text is kept so that it can go into the trash before the store
        // removes it.
        records.append(XMLOperation->Record(TFile::Tasks, entry.ID).Text);
    }
    // Their subtasks in other categories stay, as top-level tasks.
    for (const TTaskListEntry& entry : std::as_const(entries))
        if (!entry.ParentId.isEmpty() && doomed.contains(entry.ParentId) && !doomed.contains(entry.ID))
            recorder.Watch(TFile::Tasks, entry.ID);
    if (!records.isEmpty() && History().Recording())
        AddToTrash(records);
    // Only tasks stored now are kept, so after the deletion the ones missing are exactly those
    // deleted. Without a desktop the list is empty, so `settle` never uses the null pointer.
    QStringList running = Desktop ? Desktop->RunningTasks() : QStringList();
    running.removeIf([](const QString& taskId) { return !XMLOperation->HasTask(taskId); });
    auto settle = [&running] {
        for (const QString& taskId : std::as_const(running)) {
            if (XMLOperation->HasTask(taskId))
                continue;
            Desktop->StopTaskReminder(taskId);
            Desktop->CloseDesktopNote(taskId);
        }
        emit TaskEvents()->CategoriesChanged();
        emit TaskEvents()->TasksChanged(QString());
    };
    try {
        XMLOperation->DeleteCategory(id);
    } catch (...) {
        // What did reach the files can be taken back.
        recorder.Finish();
        settle();
        throw;
    }
    recorder.Finish();
    settle();
}

void SaveCategory(const TCategoryInfo& category, bool adding)
{
    TStepRecorder recorder(
        (adding ? Taskwick::tr("Add Category \"%1\"") : Taskwick::tr("Edit Category \"%1\""))
            .arg(category.CategoryName));
    // Adding and editing both watch the one category record, so undo removes an added category or
    // restores an edited one.
    recorder.Watch(TFile::Categories, category.ID);
    if (adding)
        XMLOperation->AddCategory(category);
    else
        XMLOperation->UpdateCategory(category);
    recorder.Finish();
    emit TaskEvents()->CategoriesChanged();
}

void Postpone(const QString& id, qint64 delaySeconds)
{
    TStepRecorder recorder(
        (delaySeconds == 0 ? Taskwick::tr("Don't Remind \"%1\"") : Taskwick::tr("Snooze \"%1\""))
            .arg(TaskName(id)));
    recorder.Watch(TFile::Tasks, id);
    // A delay of 0 writes the reminder off and stops any running object.
    if (delaySeconds == 0) {
        TReminderInfo off;
        off.State = false;
        XMLOperation->SetTaskReminder(id, off);
        if (Desktop)
            Desktop->StopTaskReminder(id);
    } else {
        TReminderInfo from;
        bool reminded = false;
        // `RunningReminder` fills `from` and `reminded` only when the desktop has a running object
        // for the task.
        const bool running = Desktop && Desktop->RunningReminder(id, from, reminded);
        bool known = running;
        if (!running) {
            TTaskInfo stored;
            XMLOperation->GetTask(id, stored);
            // When neither a running object nor a stored task is found, nothing is written.
            // `Finish` then sees no change and pushes no step.
            known = stored.ID == id && !id.isEmpty();
            from = stored.Reminder;
        }
        if (known) {
            const TDateTime moment =
                SnoozedMoment(from.Date, from.Time, delaySeconds, XMLOperation->Formats(), Clock::Now());
            TReminderInfo later;
            later.State = true;
            later.Date = moment;
            later.Time = moment;
            // The running object is moved before the file is written, with `reminded` cleared.
            if (running)
                Desktop->MoveRunningReminder(id, later, false);
            try {
                XMLOperation->SetTaskReminder(id, later);
            } catch (...) {
                // The file keeps the old moment, and so does the running reminder.
                if (running)
                    Desktop->MoveRunningReminder(id, from, reminded);
                throw;
            }
            // Without a running object, one is started from the record just written.
            if (!running && Desktop) {
                TTaskInfo stored;
                XMLOperation->GetTask(id, stored);
                if (stored.ID == id)
                    Desktop->StartTaskReminder(stored);
            }
        }
    }
    recorder.Finish();
    // The note is refreshed from the store after both branches.
    NoteAsStored(id);
    emit TaskEvents()->TasksChanged(id);
}

TTaskInfo QuickAdd(const QString& text, const QString& categoryName)
{
    const QDateTime now = Clock::Now();
    // `ParseQuickAdd` splits the line into a name, a due date and a reminder, or returns an error
    // text.
    const TQuickAddPhrase phrase = ParseQuickAdd(text, now, XMLOperation->Formats());
    if (!phrase.Error.isEmpty())
        throw EConvertError(phrase.Error);
    if (phrase.Name.isEmpty())
        throw EConvertError(Taskwick::tr("There is nothing to add: the task has no name."));

    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    QString categoryId;
    // The first category in list order that matches is chosen; an empty name matches the first
    // category.
    for (const TCategoryInfo& category : std::as_const(categories))
        if (categoryName.isEmpty() || category.CategoryName.compare(categoryName, Qt::CaseInsensitive) == 0) {
            categoryId = category.ID;
            break;
        }
    // This is also raised when there are no categories at all.
    if (categoryId.isEmpty())
        throw EConvertError(Taskwick::tr("There is no category named '%1'.").arg(categoryName));

    TTaskInfo task;
    // The callback rejects identifiers already stored, so the new one is unique within the task
    // file.
    task.ID = MakeIdentifier(QStringLiteral("task"), now,
                             [](const QString& id) { return XMLOperation->HasTask(id); });
    task.TaskName = phrase.Name;
    task.TaskCategoryID = categoryId;
    task.TaskPriorityID = QStringLiteral("1");
    if (phrase.Due.isValid())
        task.TaskDueDate = DateToStr(DateToTDateTime(phrase.Due), XMLOperation->Formats());
    if (phrase.Reminder.isValid()) {
        task.Reminder.State = true;
        task.Reminder.Date = DateToTDateTime(phrase.Reminder.date());
        task.Reminder.Time = TimeToTDateTime(phrase.Reminder.time());
    }
    // Saving as an add gives the task "not done", a step, a place for its note and a started
    // reminder.
    Save(task, true);
    TTaskInfo stored;
    // The task is read back, so the caller sees the place and parent the save settled on.
    XMLOperation->GetTask(task.ID, stored);
    return stored;
}

void CloseNote(const TTaskInfo& note)
{
    // A copy is made so that only `MarkFormState` differs from what the caller passed; the place
    // is kept as given.
    TTaskInfo closed = note;
    closed.MarkFormState = false;
    TStepRecorder recorder(Taskwick::tr("Close Note \"%1\"").arg(TaskName(note.ID)));
    recorder.Watch(TFile::Tasks, note.ID);
    XMLOperation->UpdateMarkForm(closed);
    recorder.Finish();
    emit TaskEvents()->TasksChanged(note.ID);
}

void SaveSettings(const TSettingInfo& setting)
{
    TStepRecorder recorder(Taskwick::tr("Settings"));
    // The whole settings file is watched, so any setting the save changes can be undone.
    recorder.WatchAll(TFile::Settings);
    XMLOperation->SaveSetting(setting);
    recorder.Finish();
    emit TaskEvents()->SettingsChanged();
}

void SaveDisplayFilter(const QString& filter)
{
    // The display filter is saved without a recorder, so it never becomes an undo step.
    XMLOperation->SaveDisplayFilter(filter);
    emit TaskEvents()->SettingsChanged();
}

TReminderPreferences ReminderPreferences()
{
    // With no store there is no folder to read from, so the defaults are returned.
    return XMLOperation ? ReadReminderPreferences(ReminderPreferencesPath()) : TReminderPreferences();
}

void SaveReminderPreferences(const TReminderPreferences& preferences)
{
    const QString path = ReminderPreferencesPath();
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        error = Taskwick::tr("the folder cannot be made");
    else
        error = WriteReminderPreferences(path, preferences);
    if (!error.isEmpty())
        throw EFileError(Taskwick::tr("Cannot save '%1': %2").arg(path, error));
    emit TaskEvents()->SettingsChanged();
}

TSavedTaskListsFile SavedTaskLists()
{
    return XMLOperation ? ReadSavedTaskLists(SavedTaskListsPath()) : TSavedTaskListsFile();
}

QString SaveTaskList(const QString& name, const QString& query)
{
    const QString kept = Cleaned(name);
    const QString trimmedQuery = Cleaned(query);
    if (kept.isEmpty())
        throw EConvertError(Taskwick::tr("A saved list needs a name."));
    // The limit applies to the cleaned name and counts `QChar` units.
    if (kept.size() > SavedTaskListNameLength)
        throw EConvertError(
            Taskwick::tr("The name of a list is at most %1 characters long.").arg(SavedTaskListNameLength));
    if (trimmedQuery.isEmpty())
        throw EConvertError(Taskwick::tr("There is nothing to find in the find bar to save as a list."));
    const QString path = SavedTaskListsPath();
    TSavedTaskListsFile file = ReadSavedTaskLists(path);
    QString told;
    if (!file.Problem.isEmpty()) {
        // Nothing of what the file held is lost: it stays beside the new one.
        QString aside = path + QStringLiteral(".unreadable");
        // The first free name is taken: when path.unreadable and path.unreadable-2 both exist, the
        // file goes to path.unreadable-3.
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = path + QStringLiteral(".unreadable-%1").arg(n);
        // If the rename fails, nothing is written and the unreadable file stays in place.
        if (!QFile::rename(path, aside))
            throw EFileError(Taskwick::tr("Cannot move the unreadable '%1' aside to save the list.")
                                 .arg(QDir::toNativeSeparators(path)));
        told = Taskwick::tr("The saved lists could not be read; that file was kept as '%1'.")
                   .arg(QDir::toNativeSeparators(aside));
        // A file with a `Problem` gave no usable lists, so the new file starts empty.
        file.Lists.clear();
    }
    bool replaced = false;
    // Every list whose name matches, letter case aside, takes the new name's casing and the new
    // query.
    for (TSavedTaskList& list : file.Lists)
        if (list.Name.compare(kept, Qt::CaseInsensitive) == 0) {
            list = {kept, trimmedQuery};
            replaced = true;
        }
    if (!replaced)
        file.Lists.push_back({kept, trimmedQuery});
    WriteSavedLists(path, file.Lists);
    emit TaskEvents()->SavedListsChanged();
    // `told` is empty unless the old file was moved aside.
    return told;
}

void RemoveTaskList(const QString& name)
{
    const QString path = SavedTaskListsPath();
    TSavedTaskListsFile file = ReadSavedTaskLists(path);
    if (!file.Problem.isEmpty())
        return; // none of its lists is shown: none can be picked to be removed
    // `name` is compared as given, not cleaned. When no list matches, the file is not rewritten
    // and nothing is announced.
    const auto removed = std::erase_if(file.Lists, [&name](const TSavedTaskList& list) {
        return list.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (removed == 0)
        return;
    WriteSavedLists(path, file.Lists);
    emit TaskEvents()->SavedListsChanged();
}

} // namespace Tasks
