// The order and the selection of the tasks that the task list shows. No windows here.
#pragma once

#include "data/BaseAppVar.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// The sort key of `task` for the sort column `column` (already in lower case): the priority
// number, the category identifier or the due date as stored, or the first character of the
// name with A to Z turned into a to z; all as UTF-8 bytes. `known` tells whether the column
// is one that orders at all ("default" and unknown names leave the order alone).
QByteArray TaskSortKey(const TTaskInfo& task, const QString& column, bool* known = nullptr);
QByteArray TaskSortKey(const TTaskListEntry& task, const QString& column, bool* known = nullptr);

// The order the exchange procedure (below) leaves `keys` in, as their positions: for every
// position i, each later position j whose key is smaller (byte-wise) than the one now at i is
// swapped with i. Computed without its n(n+1)/2 comparisons where the keys allow.
std::vector<int> ExchangeSortOrder(const std::vector<QByteArray>& keys);

// Reorders `list` by the setting's SortByColumn (any letter case), ascending by byte
// comparison of the keys, with the exchange procedure: for every position i, each later
// position j whose key is smaller than the one now at i is swapped with i. Tasks with equal
// keys end up in the order this procedure leaves them, which is part of the behaviour.
void SortTaskList(TTaskInfoList& list, const TSettingInfo& setting);

// The same tasks: first all whose TaskState is not exactly "true", then those that are;
// each group keeps its order.
TTaskInfoList PutDoneTasksLast(const TTaskInfoList& list);

// Whether the list shows `task` under the display filter `filter`. "all" shows every task;
// a category identifier shows that category's tasks (exact comparison); a filter that names
// no category (`filterNamesCategory` false) also shows every task.
bool DisplayFilterShowsTask(const QString& filter, bool filterNamesCategory, const TTaskInfo& task);
bool DisplayFilterShowsTask(const QString& filter, bool filterNamesCategory, const TTaskListEntry& task);

// The rows of the task list: the positions in `tasks` of the tasks it shows, in the order it
// shows them (SortTaskList, then PutDoneTasksLast when the setting says so, then the filter).
std::vector<int> TaskListRows(const QList<TTaskListEntry>& tasks, const TSettingInfo& setting,
                              bool filterNamesCategory);

// The done box of a row: unticked only for the exact text "false".
bool TaskStateTicked(const QString& taskState);

// The rows of the task list arranged among subtasks: every subtask under its parent, in the
// order the rows had among their siblings.
struct TSubtaskRows
{
    // The entries shown, top to bottom: a parent before its subtasks, those under a collapsed
    // parent left out.
    std::vector<int> Rows;
    // How many entries passed the filter, whether a collapsed parent hides them or not.
    int Passing = 0;
    // Whether any task stands under another in the rows: the marks and indentation are drawn.
    bool Tree = false;
    // Of each entry (indexed as the tasks), all empty when no task has a parent: its depth
    // under the top level among the rows (0 at the top), its subtasks among the rows, all its
    // subtasks and those of them ticked done, and whether its parent is not there at all (by its
    // identifier, or by the UID another program named it with: TTaskListEntry::ParentMissing).
    std::vector<int> Level;
    std::vector<int> ShownSubtasks;
    std::vector<int> Subtasks;
    std::vector<int> SubtasksDone;
    std::vector<char> ParentMissing;
};

// The hierarchy of the entries of a task list, kept between changes so that a change of one
// entry does not index every identifier again: the entry of each identifier, the parent of each
// entry among the entries, how many subtasks each has and how many of them are done, and which
// entries name a parent that is not there.
class TSubtaskIndex
{
public:
    // Indexes `tasks` anew.
    void Set(const QList<TTaskListEntry>& tasks);
    // The entry at `entry` of `tasks` was replaced: its parent or its done state may differ.
    void Changed(const QList<TTaskListEntry>& tasks, int entry);
    // A new last entry of `tasks`; the entries that name it as their parent come under it.
    void Appended(const QList<TTaskListEntry>& tasks);
    // The entry at `entry` was taken out of `tasks` (those after it moved up by one); its
    // subtasks miss their parent.
    void Removed(const QList<TTaskListEntry>& tasks, int entry);

    // The first entry of the identifier; -1 when there is none.
    int EntryOf(const QString& id) const;
    // Whether some entries share an identifier (a file edited by hand).
    bool HasDuplicates() const { return FDuplicates > 0; }
    // How many entries are indexed.
    qsizetype Size() const { return qsizetype(FIds.size()); }

    // Arranges `rows` (positions in the indexed `tasks`, in the order of the list) among
    // subtasks, as ArrangeSubtasks below.
    TSubtaskRows Arrange(const QList<TTaskListEntry>& tasks, const std::vector<int>& rows,
                         const QSet<QString>& collapsed) const;

private:
    // Counts the entry under its parent, or takes it away from there.
    void Link(const QList<TTaskListEntry>& tasks, int entry);
    void Unlink(int entry);

    QHash<QString, int> FEntryOf; // the first entry of each identifier
    int FDuplicates = 0;          // entries whose identifier an earlier one has
    std::vector<QString> FIds;
    std::vector<int> FParentOf; // -1 at the top level
    std::vector<int> FSubtasks;
    std::vector<int> FSubtasksDone;
    std::vector<char> FParentMissing;
    std::vector<char> FDone;  // counted among its parent's done subtasks
    std::vector<char> FNamed; // names a parent, here or not
    int FNamedCount = 0;
};

// Arranges `rows` (positions in `tasks`, in the order of the list) among subtasks. A task whose
// parent is not among the rows (filtered out, found by no search, not there at all) stands at
// the top level; so does one whose parents go round in a circle (edited by hand), at the place
// where the circle is first met. The subtasks of a task whose identifier is in `collapsed` are
// left out of Rows (and counted in Passing). Without any task with a parent, Rows is `rows`.
TSubtaskRows ArrangeSubtasks(const QList<TTaskListEntry>& tasks, const std::vector<int>& rows,
                             const QSet<QString>& collapsed);

// The parents whose subtasks the task list hides, kept in a file of the state folder. A file
// that is not there hides none; one that does not read hides none and `problem` says why.
QSet<QString> ReadCollapsedTasks(const QString& path, QString* problem = nullptr);
// Writes the file anew (empty of tasks when `ids` is); the reason when it cannot be saved.
QString WriteCollapsedTasks(const QString& path, const QSet<QString>& ids);
