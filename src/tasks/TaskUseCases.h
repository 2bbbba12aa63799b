// Every change that a person or a program makes to the tasks, categories and settings. Each
// re-reads what it needs by identifier, writes through the store, keeps the task's reminder
// object and note in step, and announces what changed (TaskEvents). A change whose save fails
// leaves the files, the reminders and the notes as they were, and raises the store's error.
#pragma once

#include "data/BaseAppVar.h"
#include "data/ReminderPreferences.h"
#include "data/SavedTaskLists.h"

#include <QString>

namespace Tasks {

// The task editor's Ok: the task as typed, with its identifier. The note is shown (or
// closed) first, so that the stored place is where its window is; the reminder is started
// once the record is written. A task that is added, or added anew because it was deleted
// meanwhile, is not done. An added task goes under its ParentId (none when that task is not
// stored); an edited one keeps the parent it has (SetParent moves it).
void Save(TTaskInfo task, bool adding);

// Ticks the task done or not done. A task that repeats, ticked done, moves on to its next
// occurrence instead (due date and reminder, its note following) and stays not done, until the
// rule ends. A task ticked done ticks its open subtasks, and theirs, done with it, in the same
// step (an undo gives every one back); ticked not done, it leaves them as they are.
void SetDone(const QString& id, bool done);

// What becomes of the subtasks of a task that is deleted.
enum class TSubtasks
{
    Delete,         // deleted with it, and theirs too
    KeepAsTopLevel, // kept as top-level tasks (their own subtasks stay theirs)
    // Kept at the top level, their items still naming it: the task was deleted elsewhere (a
    // sync), and they stand "parent missing" here.
    KeepNamingIt,
};

// Deletes the task with its reminder object and note, and its subtasks as `subtasks` says,
// in one save and one step.
void Delete(const QString& id, TSubtasks subtasks = TSubtasks::KeepAsTopLevel);

// The subtasks of the task, theirs and so on, in no particular order; none for a task without
// subtasks. A circle in the file ends the walk.
QStringList Subtasks(const QString& id);

// Makes the task a subtask of `parentId`, or a top-level task when `parentId` is empty. Raises
// EConvertError, changing nothing, when either task is not stored or when the task would come
// under itself (its parent, or its parent's parent and so on, is the task).
void SetParent(const QString& id, const QString& parentId);

// Where tasks stand (`parents`, by task: the parent's identifier, "" for the top level) and the
// UIDs their items name their parents by (`parentUids`), as a sync found them, in one save.
void SetParents(const QHash<QString, QString>& parents, const QHash<QString, QString>& parentUids);

// Deletes the category with its tasks, their reminder objects and notes; their subtasks in other
// categories become top-level tasks. Tasks deleted before a later failure lose their reminders
// and notes all the same.
void DeleteCategory(const QString& id);

// Adds or updates a category.
void SaveCategory(const TCategoryInfo& category, bool adding);

// The reminder pop-up's OK: a delay of 0 switches the reminder off; another moves it to its
// moment plus the delay, or to now plus the delay when that sum has already passed. Works from
// the task's running reminder object if it has one, else from the stored task, so a pop-up
// whose object was stopped meanwhile still works.
void Postpone(const QString& id, qint64 delaySeconds);

// A task added from one line of text (the program's --add): a trailing phrase gives the due
// date and the reminder (ParseQuickAdd), the rest is the name. It goes into the category named
// `categoryName` (letter case aside), or the first category when the name is empty. Returns
// the task as added; raises EConvertError when the name is empty or no category has that name.
TTaskInfo QuickAdd(const QString& text, const QString& categoryName);

// A note closed from its own menu: stored closed, at its last place.
void CloseNote(const TTaskInfo& note);

// The settings dialog's Ok and the category selector.
void SaveSettings(const TSettingInfo& setting);
void SaveDisplayFilter(const QString& filter);

// How reminders reach the user ("Remind with :" and the last snooze picked in the pop-up), in
// the state folder beside the data files. Saving raises EFileError when the file cannot be
// written, and announces SettingsChanged.
TReminderPreferences ReminderPreferences();
void SaveReminderPreferences(const TReminderPreferences& preferences);

// The searches saved from the find bar ("Save as list"), in the state folder beside the data
// files. A file that does not read gives no list and says why (Problem); it is left as it is.
TSavedTaskListsFile SavedTaskLists();
// Saves `query` as the list `name`, after the others, or in the place of the list of that name
// (letter case aside). Blanks around both are taken away. Raises EConvertError when the name
// or the query is empty or the name too long; EFileError when the file cannot be written. A
// file that did not read is first kept beside it, as "lists.xml.unreadable" (or a further
// number), and the message of the save says so. Announces SavedListsChanged.
// Returns the text to tell the person beside the save, empty when there is none.
QString SaveTaskList(const QString& name, const QString& query);
// Removes the list `name` (letter case aside); nothing happens when there is none. Raises
// EFileError when the file cannot be written. Announces SavedListsChanged.
void RemoveTaskList(const QString& name);

} // namespace Tasks
