/*
 * Shows the store's tasks as rows of a QTreeView and sets that view up, with subtasks placed under
 * their parents. The model holds every stored entry in FEntries; FRows lists the indexes of the
 * entries shown, in their shown order, and each row reads its entry through that index. Reload
 * reads the settings, the categories and, only when the task revision moved on, the entries. It
 * then filters them by the find bar's or the chosen list's query and arranges them by the
 * hierarchy and the collapsed set. TaskChanged instead takes in a single task, and MoveRowsTo
 * turns the difference into the fewest model signals. The revisions kept beside the entries, the
 * query index and the store tell which caches still match the file. SetupTaskListGrid must run
 * before the other grid functions, since they cast the view's model to TTaskListModel.
 */
#include "ui/TaskList.h"

#include "data/Clock.h"
#include "data/FormatSettings.h"
#include "data/SaveFile.h"
#include "data/SavedTaskLists.h"
#include "data/StoredFormats.h"
#include "data/TaskListOrder.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "reminder/ImageList.h"
#include "ui/BaseFunc.h"
#include "ui/Controls.h"
#include "ui/TaskListAccessible.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <algorithm>

namespace {

// Whether two lists hold the same entries, in any order.
bool SameRows(std::vector<int> a, std::vector<int> b)
{
    // The lists are taken by value, so the sorting leaves the caller's lists as they were: {3,1,2}
    // and {1,2,3} count as the same.
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

// ---- the rows -----------------------------------------------------------------------

TTaskListModel::TTaskListModel(QWidget* view) : QAbstractTableModel(view), FView(view) {}

// A flat table: the rows have no children, and subtasks are shown only through the level roles.
int TTaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

int TTaskListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TaskListColumnCount;
}

// Headers are horizontal only; any other section or orientation has nothing.
QVariant TTaskListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= TaskListColumnCount)
        return {};
    // The done box column and the hidden ID column have no caption; the done column gets its
    // spoken name in the accessible role below.
    if (role == Qt::DisplayRole) {
        switch (section) {
        case CxTreeListColPriority:
            return Taskwick::tr("Priority");
        case CxTreeListColTaskName:
            return Taskwick::tr("Task");
        case CxTreeListColCategory:
            return Taskwick::tr("Catetory");
        case CxTreeListColReminder:
            return Taskwick::tr("Reminder");
        case CxTreeListColDuedate:
            return Taskwick::tr("Due Date");
        default:
            return QString();
        }
    }
    // Screen readers get the done column's name, the category caption spelled out, and otherwise
    // the shown caption.
    if (role == Qt::AccessibleTextRole) {
        switch (section) {
        case CxTreeListColTaskState:
            return Taskwick::tr("Done");
        case CxTreeListColCategory:
            return Taskwick::tr("Category");
        default:
            return headerData(section, orientation, Qt::DisplayRole);
        }
    }
    // The task's name reads from the left; every other column is centred.
    if (role == Qt::TextAlignmentRole)
        return int(section == CxTreeListColTaskName ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags TTaskListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the done box changes, and only through the store: nothing is typed into a cell.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// A row past the end of the shown rows yields an empty value rather than reading outside FRows.
QVariant TTaskListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(FRows.size()))
        return {};
    const TTaskListEntry& task = EntryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // The ID column is hidden, but its text stays readable through the model.
        case CxTreeListColTaskID:
            return task.ID;
        case CxTreeListColTaskName:
            return task.TaskName;
        case CxTreeListColDuedate:
            // The stored "none" of a task without a due date, in the words of the language.
            return task.TaskDueDate == QLatin1String("none") ? Taskwick::tr("none") : task.TaskDueDate;
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == CxTreeListColTaskState)
            return TaskStateTicked(task.TaskState) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        switch (index.column()) {
        // A priority that is not a number is passed on as -1.
        case CxTreeListColPriority: {
            bool isNumber = false;
            const int priority = task.TaskPriorityID.toInt(&isNumber);
            return CategoryImage(isNumber ? priority : -1);
        }
        case CxTreeListColCategory:
            // A task of no category shows no image.
            return CategoryImage(FCategoryIcons.value(task.TaskCategoryID, -1));
        case CxTreeListColReminder:
            // Listed like any task, with a mark where its reminder would be.
            if (task.Unreadable)
                return FUnreadableIcon;
            return task.ReminderState ? CategoryImage(ImageReminder) : QVariant();
        default:
            return {};
        }
    case Qt::ToolTipRole:
        if (task.Unreadable)
            return FUnreadableTip.arg(task.UnreadableText);
        return {};
    case Qt::AccessibleTextRole:
        return SpokenText(task, index.column());
    // Only a subtask's name cell is described, counting levels from one: a task at level 1 (a
    // subtask of a top-level task) says "Level 2", and a top-level task says nothing.
    case Qt::AccessibleDescriptionRole: {
        const int level = Arranged(FArranged.Level, FRows[size_t(index.row())], 0);
        return index.column() == CxTreeListColTaskName && level > 0 ? Taskwick::tr("Level %1").arg(level + 1)
                                                                    : QVariant();
    }
    // The task's depth below its shown ancestors, with 0 at the top level.
    case TaskLevelRole:
        return Arranged(FArranged.Level, FRows[size_t(index.row())], 0);
    // True when the task has subtasks shown in the arrangement.
    case TaskExpandableRole:
        return Arranged(FArranged.ShownSubtasks, FRows[size_t(index.row())], 0) > 0;
    // A task is expanded unless its ID is in the collapsed set, so a task never collapsed counts
    // as expanded.
    case TaskExpandedRole:
        return !FCollapsed.contains(task.ID);
    // The text after the name: the parent-missing mark wins, else done over all subtasks, such as
    // "2/5"; a task without subtasks has none.
    case TaskSuffixRole: {
        const int entry = FRows[size_t(index.row())];
        if (Arranged(FArranged.ParentMissing, entry, char(0)))
            return Taskwick::tr("(parent missing)");
        const int all = Arranged(FArranged.Subtasks, entry, 0);
        return all > 0 ? QStringLiteral("%1/%2").arg(Arranged(FArranged.SubtasksDone, entry, 0)).arg(all)
                       : QString();
    }
    default:
        return {};
    }
}

// The words a screen reader gets for one cell; `task` must be an element of FEntries, because its
// place in that vector is computed from its address.
QString TTaskListModel::SpokenText(const TTaskListEntry& task, int column) const
{
    switch (column) {
    case CxTreeListColTaskState:
        return Taskwick::tr("Done"); // the box's caption; its state says whether it is ticked
    case CxTreeListColPriority: {
        // Index 0 is High, 1 Normal and 2 Low; any other stored value, numeric or not, is spoken
        // as it is stored.
        static const char* const names[] = {QT_TRANSLATE_NOOP("Taskwick", "High"),
                                            QT_TRANSLATE_NOOP("Taskwick", "Normal"),
                                            QT_TRANSLATE_NOOP("Taskwick", "Low")};
        bool isNumber = false;
        const int priority = task.TaskPriorityID.toInt(&isNumber);
        return Taskwick::tr("Priority: %1")
            .arg(isNumber && priority >= 0 && priority < 3 ? Taskwick::tr(names[priority])
                                                           : task.TaskPriorityID);
    }
    case CxTreeListColTaskName: {
        // The entry's index within FEntries, taken from the reference's address; a TTaskListEntry
        // copied from elsewhere would give a meaningless index.
        const int entry = int(&task - FEntries.constData());
        if (Arranged(FArranged.ParentMissing, entry, char(0)))
            return Taskwick::tr("%1, parent missing").arg(task.TaskName);
        const int all = Arranged(FArranged.Subtasks, entry, 0);
        if (all == 0)
            return task.TaskName;
        return Taskwick::tr("%1, %2 of %3 subtasks done")
            .arg(task.TaskName)
            .arg(Arranged(FArranged.SubtasksDone, entry, 0))
            .arg(all);
    }
    case CxTreeListColCategory: {
        const auto name = FCategoryNames.constFind(task.TaskCategoryID);
        return name == FCategoryNames.constEnd() ? Taskwick::tr("No category")
                                                 : Taskwick::tr("Category: %1").arg(*name);
    }
    case CxTreeListColReminder: {
        if (task.Unreadable)
            return FUnreadableTip.arg(task.UnreadableText);
        if (!task.ReminderState)
            return Taskwick::tr("No reminder");
        // Read when a screen reader asks, so that the rows keep only what they draw.
        TTaskInfo stored;
        // A second store read that gives the reminder's date and time, which the list entry does
        // not carry.
        XMLOperation->GetTask(task.ID, stored);
        if (!stored.Reminder.State)
            return Taskwick::tr("Reminder");
        const QTime time = TDateTimeToTime(stored.Reminder.Time);
        return Taskwick::tr("Reminder: %1 %2")
            .arg(DateToStr(stored.Reminder.Date, XMLOperation->Formats()),
                 QLocale().toString(time, QLocale::ShortFormat));
    }
    case CxTreeListColDuedate:
        // An empty due date and the stored "none" are both spoken as no due date.
        return task.TaskDueDate.isEmpty() || task.TaskDueDate == QLatin1String("none")
                   ? Taskwick::tr("No due date")
                   : Taskwick::tr("Due Date: %1").arg(task.TaskDueDate);
    default:
        return QString();
    }
}

// An empty ID for a row out of range.
QString TTaskListModel::TaskId(int row) const
{
    return row >= 0 && row < int(FRows.size()) ? EntryAt(row).ID : QString();
}

// The shown row of a task, or -1 when the ID is empty or the task is not shown.
int TTaskListModel::RowOfTask(const QString& id) const
{
    if (id.isEmpty())
        return -1;
    // The hierarchy's lookup is used only when each ID appears once and it indexes exactly the
    // entries held; otherwise its index could point at the wrong entry.
    if (!FHierarchy.HasDuplicates() && FHierarchy.Size() == FEntries.size()) {
        const int entry = FHierarchy.EntryOf(id);
        const auto row = std::find(FRows.begin(), FRows.end(), entry);
        return entry < 0 || row == FRows.end() ? -1 : int(row - FRows.begin());
    }
    // With duplicate IDs, the first shown row holding the ID is returned.
    for (size_t row = 0; row < FRows.size(); ++row)
        if (FEntries[FRows[row]].ID == id)
            return int(row);
    return -1;
}

// The icon number of a category, cached until the next Reload clears the cache; an ID not yet
// cached is read from the store once and kept.
int TTaskListModel::CategoryIcon(const QString& categoryId)
{
    auto icon = FCategoryIcons.constFind(categoryId);
    if (icon == FCategoryIcons.constEnd()) {
        TCategoryInfo category;
        category.CategoryIconID = -1; // a task of no category shows no image
        XMLOperation->GetCategory(categoryId, category);
        icon = FCategoryIcons.insert(categoryId, category.CategoryIconID);
    }
    return *icon;
}

// Records the store's revision the model now reflects.
void TTaskListModel::Settled()
{
    FRevision = XMLOperation->Revision();
}

// True when a Reload would filter or order differently: the stored sort column, done-at-bottom
// flag, filter, whether the filter names a category, or the chosen list no longer equal what the
// last Reload used.
bool TTaskListModel::OrderDiffersFromStore() const
{
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    return setting.SortByColumn != FSetting.SortByColumn ||
           setting.DoneTaskPutInBottom != FSetting.DoneTaskPutInBottom ||
           setting.DisplayFilter != FSetting.DisplayFilter ||
           XMLOperation->HasCategory(setting.DisplayFilter) != FFilterNamesCategory ||
           ChosenTaskList() != FList;
}

// Rebuilds every row inside one model reset. The cached icons and the unreadable icon are dropped
// first, so they follow any change of category or style.
void TTaskListModel::Reload()
{
    beginResetModel();
    FRows.clear();
    FCategoryIcons.clear();
    FUnreadableIcon = QIcon();
    // Any failure still ends the reset that began above and records the revision; FRows is empty
    // by then, so the view shows no rows rather than half a list.
    try {
        XMLOperation->GetSetting(FSetting);
        FFilterNamesCategory = XMLOperation->HasCategory(FSetting.DisplayFilter);
        FList = ChosenTaskList();
        FListQuery = TaskListQuery(FList);
        // The collapsed tasks are kept in StateFolderName beside the settings file.
        const QString collapsedPath =
            QDir(QDir(QFileInfo(XMLOperation->SettingFile()).absolutePath()).filePath(StateFolderName))
                .filePath(QStringLiteral("collapsed.xml"));
        // The file is read only when its path changes, so the tasks collapsed since then survive
        // ordinary reloads.
        if (collapsedPath != FCollapsedPath) {
            // A file that does not read collapses nothing; it is written anew at the next change.
            FCollapsedPath = collapsedPath;
            FCollapsed = ReadCollapsedTasks(collapsedPath);
        }
        Tcategorylist categories;
        XMLOperation->GetCategoryList(categories);
        // The names of the last Reload, kept to tell a renamed category from an unchanged list.
        const QHash<QString, QString> namesBefore = std::move(FCategoryNames);
        FCategoryNames.clear();
        // The icon cache was cleared above, so a category ID listed twice keeps the first
        // category's icon and name.
        for (const TCategoryInfo& category : std::as_const(categories))
            if (!FCategoryIcons.contains(category.ID)) {
                FCategoryIcons.insert(category.ID, category.CategoryIconID);
                FCategoryNames.insert(category.ID, category.CategoryName);
            }
        // The index of a query is read again when a task changed (its revision says so) or a
        // category was renamed; a change of the settings alone leaves it as it is.
        if (FCategoryNames != namesBefore)
            FQueryIndexRead = false;
        // The entries are read again only when the store's task revision differs from the one they
        // were read at, or an earlier read did not finish.
        if (!FEntriesRead || FEntriesRevision != XMLOperation->TaskRevision()) {
            // Cleared first, so that a read that throws leaves the entries marked unread and the
            // next Reload tries again.
            FEntriesRead = false;
            XMLOperation->GetTaskListEntries(FEntries);
            FHierarchy.Set(FEntries);
            FEntriesRevision = XMLOperation->TaskRevision();
            FEntriesRead = true;
        }
        const std::vector<int> rows = ShownRows();
        FRows.reserve(rows.size());
        for (int entry : rows) {
            const TTaskListEntry& task = FEntries[entry];
            // The warning icon and its tip are made at most once per Reload, and only when a shown
            // task needs them.
            if (task.Unreadable && FUnreadableIcon.isNull()) {
                FUnreadableIcon = FView->style()->standardIcon(QStyle::SP_MessageBoxWarning);
                FUnreadableTip =
                    Taskwick::tr("The reminder '%1' could not be read. Edit the task to set it again.");
            }
            FRows.push_back(entry);
        }
    } catch (...) {
        endResetModel();
        Settled();
        throw;
    }
    endResetModel();
    Settled();
}

// Takes in the change of one task without reading every entry again. It returns false when the
// caller must Reload instead: an empty ID, or an ID held by several entries.
bool TTaskListModel::TaskChanged(const QString& id)
{
    // The hierarchy's answer is trusted only when it checks out: a found index must hold this ID,
    // and a miss counts only when the hierarchy covers all entries. Otherwise the entries are
    // scanned, counting copies.
    int at = FHierarchy.EntryOf(id);
    int copies = at >= 0 ? 1 : 0;
    const bool indexed =
        at < 0 ? FHierarchy.Size() == FEntries.size() : at < FEntries.size() && FEntries[at].ID == id;
    if (FHierarchy.HasDuplicates() || !indexed) {
        at = -1;
        copies = 0;
        for (qsizetype i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].ID == id) {
                if (at < 0)
                    at = int(i);
                ++copies;
            }
    }
    // Several elements of one name (a file edited by hand): the store reads the first of them
    // for each, so all rows are read again.
    if (id.isEmpty() || copies > 1)
        return false;
    // The entries stay those of the file when this change is the one save since they were.
    const bool followsFile = FEntriesRead && XMLOperation->TaskRevision() == FEntriesRevision + 1;
    TTaskListEntry entry;
    // Four outcomes: a stored task shown before is replaced, a stored one not held is appended, a
    // held one no longer stored is removed, and one neither held nor stored changes nothing.
    const bool stored = XMLOperation->GetTaskListEntry(id, entry);
    int changed = -1;
    int removed = -1;
    if (stored && at >= 0) {
        FEntries[at] = std::move(entry);
        FHierarchy.Changed(FEntries, at);
        changed = at;
    } else if (stored) {
        FEntries.append(std::move(entry)); // the store appends new tasks as well
        FHierarchy.Appended(FEntries);
        changed = int(FEntries.size() - 1);
    } else if (at >= 0) {
        FEntries.removeAt(at);
        FHierarchy.Removed(FEntries, at);
        removed = at;
        for (int& row : FRows)
            row = row == at ? -1 : row > at ? row - 1 : row;
    } else {
        // The revision is still recorded, so this save does not read as a pending change.
        Settled();
        return true; // neither shown nor stored
    }
    // Caches the icon of the task's category, which may be new since the last Reload.
    if (changed >= 0) {
        CategoryIcon(FEntries[changed].TaskCategoryID);
        if (FEntries[changed].Unreadable && FUnreadableIcon.isNull()) {
            FUnreadableIcon = FView->style()->standardIcon(QStyle::SP_MessageBoxWarning);
            FUnreadableTip =
                Taskwick::tr("The reminder '%1' could not be read. Edit the task to set it again.");
        }
    }
    // The index of a query follows the one task as well, when it held the file before this save.
    if (FQueryIndexRead && XMLOperation->TaskRevision() == FQueryIndexRevision + 1) {
        if (stored) {
            TTaskInfo task;
            XMLOperation->GetTask(id, task);
            FQueryIndex.Update(task, FCategoryNames.value(task.TaskCategoryID));
        } else {
            FQueryIndex.Forget(id);
        }
        FQueryIndexRevision = XMLOperation->TaskRevision();
    }
    // The arrangement before the change, compared after ShownRows to find which name cells must be
    // drawn again.
    const TSubtaskRows before = FArranged;
    MoveRowsTo(ShownRows(), changed, before, removed);
    // With the one save since the entries were read now taken in, they again match the file, and
    // the next Reload can keep them.
    if (followsFile)
        FEntriesRevision = XMLOperation->TaskRevision();
    Settled();
    return true;
}

// Filters the entries into FFlatRows and arranges them into FArranged. FFlatRows is kept so that
// expanding or collapsing can re-arrange without filtering again.
std::vector<int> TTaskListModel::ShownRows()
{
    // The find bar's query, else the query of the list chosen in the selector.
    const QString listQuery = FQuery.IsEmpty() ? FListQuery : QString();
    if (FQuery.IsEmpty() && listQuery.isEmpty()) {
        // No query at all: the plain listing by the stored settings.
        FFlatRows = TaskListRows(FEntries, FSetting, FFilterNamesCategory);
    } else {
        const TTaskQuery query = FQuery.IsEmpty() ? TTaskQuery(listQuery) : FQuery;
        // Query matching needs the index of full task data, read here only when it is stale.
        ReadQueryIndex();
        FFlatRows = FoundTaskRows(FEntries, FSetting, query, FQueryIndex, Clock::Now().date(),
                                  XMLOperation->Formats());
    }
    // Among subtasks: a subtask whose parent does not pass stands at the top level.
    FArranged = FHierarchy.Arrange(FEntries, FFlatRows, FCollapsed);
    return FArranged.Rows;
}

// Reads every task and builds the query index, unless it was built at the current task revision.
void TTaskListModel::ReadQueryIndex()
{
    if (FQueryIndexRead && FQueryIndexRevision == XMLOperation->TaskRevision())
        return;
    // Marked unread during the read, so that a throw does not leave a half-built index looking
    // current.
    FQueryIndexRead = false;
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    FQueryIndex.Set(tasks, FCategoryNames);
    FQueryIndexRevision = XMLOperation->TaskRevision();
    FQueryIndexRead = true;
}

// Counts the tasks a query would find among all entries, whatever the find bar holds.
int TTaskListModel::CountFoundAnywhere(const TTaskQuery& query)
{
    ReadQueryIndex();
    return int(
        FoundTaskRows(FEntries, FSetting, query, FQueryIndex, Clock::Now().date(), XMLOperation->Formats())
            .size());
}

// Counts the entries matching a query on due date and done state alone, without the index.
// Example: 1000 tasks that share three due dates, done or not, call Matches at most six times.
int TTaskListModel::CountFound(const TTaskQuery& query) const
{
    // The lists ask about due dates and done states only: the entries hold both. Each due date
    // text is read once, whatever the number of tasks that share it.
    const QDate today = Clock::Now().date();
    int count = 0;
    TTaskInfo task;
    // Indexed by the done flag, 0 or 1; each map holds 1 for a due date text that matched and 0
    // for one that did not.
    QHash<QString, int> known[2]; // by done state ("true" or not), by due date text: 1 found, 0 not
    for (const TTaskListEntry& entry : FEntries) {
        const bool done = entry.TaskState == QLatin1String("true");
        auto found = known[done].constFind(entry.TaskDueDate);
        if (found == known[done].constEnd()) {
            task.TaskDueDate = entry.TaskDueDate;
            task.TaskState = done ? QStringLiteral("true") : QStringLiteral("false");
            found = known[done].insert(
                entry.TaskDueDate, query.Matches(task, QString(), today, XMLOperation->Formats()) ? 1 : 0);
        }
        count += *found;
    }
    return count;
}

// Sets the find bar's query and shows its rows in one reset; an empty query goes back to the
// chosen list.
void TTaskListModel::SetQuery(const TTaskQuery& query)
{
    beginResetModel();
    FQuery = query;
    try {
        FRows = ShownRows();
        for (int entry : FRows)
            if (FEntries[entry].Unreadable && FUnreadableIcon.isNull()) {
                FUnreadableIcon = FView->style()->standardIcon(QStyle::SP_MessageBoxWarning);
                FUnreadableTip =
                    Taskwick::tr("The reminder '%1' could not be read. Edit the task to set it again.");
            }
    } catch (...) {
        // The rows are emptied so that the reset that ends below leaves an empty list, not a
        // partial one.
        FRows.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

// Brings FRows to `rows` after one entry changed. The changed row is removed, inserted or moved by
// itself where possible; a different set of rows resets the model, and the same set in another
// order becomes a layout change. Then the cells whose arrangement values changed are drawn again.
void TTaskListModel::MoveRowsTo(const std::vector<int>& rows, int changed, const TSubtaskRows& before,
                                int removed)
{
    const auto positionOf = [](const std::vector<int>& list, int entry) {
        const auto it = std::find(list.begin(), list.end(), entry);
        return it == list.end() ? -1 : int(it - list.begin());
    };
    // After a removal `changed` is -1, so this finds the -1 that TaskChanged left in FRows, and
    // that row is removed.
    const int oldRow = positionOf(FRows, changed);
    const int newRow = changed >= 0 ? positionOf(rows, changed) : -1;
    if (oldRow >= 0 && newRow < 0) {
        beginRemoveRows(QModelIndex(), oldRow, oldRow);
        FRows.erase(FRows.begin() + oldRow);
        endRemoveRows();
    } else if (oldRow < 0 && newRow >= 0) {
        // Clamped, because the new place may lie past the current end when other rows also change;
        // the reset below then corrects the rest.
        const int at = std::min(newRow, int(FRows.size()));
        beginInsertRows(QModelIndex(), at, at);
        FRows.insert(FRows.begin() + at, changed);
        endInsertRows();
    } else if (oldRow >= 0 && oldRow != newRow) {
        // The move is signalled only when moving that one row gives exactly the new rows;
        // otherwise the checks below handle it.
        std::vector<int> moved = FRows;
        moved.erase(moved.begin() + oldRow);
        moved.insert(moved.begin() + newRow, changed);
        if (moved == rows) {
            // Qt counts a downward destination in the old rows before removal: moving row 2 to row
            // 5 passes 6.
            beginMoveRows(QModelIndex(), oldRow, oldRow, QModelIndex(),
                          newRow > oldRow ? newRow + 1 : newRow);
            FRows = std::move(moved);
            endMoveRows();
        }
    }
    // Different rows, not only a new order: reset everything, then focus the task that was
    // focused, if it is still shown.
    if (FRows != rows && !SameRows(FRows, rows)) {
        // Other rows as well (the subtasks of a task that moved under a collapsed parent, or
        // out of one): all rows anew, the focused task kept.
        auto* view = qobject_cast<QTreeView*>(FView);
        const QString focused = view ? FocusedTaskId(view) : QString();
        beginResetModel();
        FRows = rows;
        endResetModel();
        const int row = RowOfTask(focused);
        if (view && row >= 0)
            view->selectionModel()->setCurrentIndex(index(row, CxTreeListColTaskState),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        return;
    }
    if (FRows != rows) {
        // The same rows in another order: equal sort keys that the exchange procedure leaves
        // in another order once one task's key changed, or the subtasks of a task that moved.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Maps each entry to its new row, so that each persistent index (selection, current cell)
        // follows its own task.
        std::vector<int> rowOfEntry(size_t(FEntries.size()), -1);
        for (size_t row = 0; row < rows.size(); ++row)
            rowOfEntry[size_t(rows[row])] = int(row);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before) {
            const int entry = FRows[size_t(index.row())];
            // An index on the removed entry's -1 row becomes invalid.
            const int row = entry >= 0 ? rowOfEntry[size_t(entry)] : -1;
            after.append(row >= 0 ? createIndex(row, index.column()) : QModelIndex());
        }
        changePersistentIndexList(before, after);
        FRows = rows;
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // The changed task's own cells, now at its new row, are drawn again.
    if (newRow >= 0 && oldRow >= 0)
        emit dataChanged(index(newRow, 0), index(newRow, TaskListColumnCount - 1));
    // A parent's count of done subtasks, a mark, a level may have changed with the task: the
    // name cells of the rows whose values differ from before are drawn again.
    if (FArranged.Tree != before.Tree) {
        if (!FRows.empty())
            emit dataChanged(index(0, CxTreeListColTaskName),
                             index(int(FRows.size()) - 1, CxTreeListColTaskName));
        return;
    }
    // No subtasks anywhere, before or after: there are no levels or counts to redraw.
    if (FArranged.Level.empty() && before.Level.empty())
        return;
    // Example: with entry 3 removed, the current entry 3 was entry 4 before, so its old values are
    // read at 4.
    const auto differs = [&](int entry) {
        // The entry's place before the change: those after a removed one stood one further on.
        const int old = removed >= 0 && entry >= removed ? entry + 1 : entry;
        return Arranged(FArranged.Level, entry, 0) != Arranged(before.Level, old, 0) ||
               Arranged(FArranged.ShownSubtasks, entry, 0) != Arranged(before.ShownSubtasks, old, 0) ||
               Arranged(FArranged.Subtasks, entry, 0) != Arranged(before.Subtasks, old, 0) ||
               Arranged(FArranged.SubtasksDone, entry, 0) != Arranged(before.SubtasksDone, old, 0) ||
               Arranged(FArranged.ParentMissing, entry, char(0)) !=
                   Arranged(before.ParentMissing, old, char(0));
    };
    std::vector<int> redrawn;
    for (size_t row = 0; row < FRows.size(); ++row)
        if (FRows[row] != changed && differs(FRows[row]))
            redrawn.push_back(int(row));
    // More than 16 rows are redrawn as one range from the first to the last of them, rather than
    // as one signal each.
    if (redrawn.size() > 16) {
        emit dataChanged(index(redrawn.front(), CxTreeListColTaskName),
                         index(redrawn.back(), CxTreeListColTaskName));
        return;
    }
    for (int row : redrawn)
        emit dataChanged(index(row, CxTreeListColTaskName), index(row, CxTreeListColTaskName));
}

// The ID of the nearest row above with a lower level. Example: with levels 0,1,2,1, row 3's parent
// is row 0. Top-level rows and rows out of range give an empty ID.
QString TTaskListModel::ShownParentId(int row) const
{
    if (row < 0 || row >= int(FRows.size()) || Arranged(FArranged.Level, FRows[size_t(row)], 0) == 0)
        return QString();
    const int level = FArranged.Level[size_t(FRows[size_t(row)])];
    for (int above = row - 1; above >= 0; --above)
        if (FArranged.Level[size_t(FRows[size_t(above)])] < level)
            return EntryAt(above).ID;
    return QString();
}

// Collapses or expands a task and writes the collapsed set to its file. Returns an error text,
// empty on success; nothing is done when the task is already in that state.
QString TTaskListModel::SetExpanded(const QString& id, bool expanded)
{
    // contains() equal to `expanded` means the state changes: a collapsed task being expanded, or
    // an expanded one being collapsed.
    if (id.isEmpty() || FCollapsed.contains(id) != expanded)
        return QString();
    if (expanded)
        FCollapsed.remove(id);
    else
        FCollapsed.insert(id);
    const int row = RowOfTask(id);
    TSubtaskRows arranged = FHierarchy.Arrange(FEntries, FFlatRows, FCollapsed);
    // Relies on the task's hidden or shown subtasks sitting directly below its row. Example:
    // expanding row 4 over three subtasks inserts rows 5 to 7; collapsing it gives a block of -3
    // and removes rows 5 to 7.
    if (row >= 0 && arranged.Rows.size() != FRows.size()) {
        // The rows under it come or go as one block.
        const int block = int(arranged.Rows.size()) - int(FRows.size());
        if (block > 0) {
            beginInsertRows(QModelIndex(), row + 1, row + block);
            FArranged = std::move(arranged);
            FRows = FArranged.Rows;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), row + 1, row - block);
            FArranged = std::move(arranged);
            FRows = FArranged.Rows;
            endRemoveRows();
        }
        emit dataChanged(index(row, CxTreeListColTaskName), index(row, CxTreeListColTaskName));
    } else {
        FArranged = std::move(arranged);
    }
    // Tasks no longer stored are left out of the file.
    QSet<QString> kept;
    // Only the file drops the deleted tasks; the set kept in memory stays whole.
    for (const QString& collapsed : std::as_const(FCollapsed))
        if (XMLOperation->HasTask(collapsed))
            kept.insert(collapsed);
    // The state folder may not exist yet; failing to create it is reported and nothing is written.
    if (!QDir().mkpath(QFileInfo(FCollapsedPath).absolutePath()))
        return QCoreApplication::translate("TFrmMainForm", "Cannot create the folder %1.")
            .arg(QFileInfo(FCollapsedPath).absolutePath());
    return WriteCollapsedTasks(FCollapsedPath, kept);
}

// ---- the grid -----------------------------------------------------------------------

namespace {

// Writes the count of passing tasks to the window's status label, when that label exists.
void ShowTaskCount(QTreeView* grid)
{
    if (auto* panel = grid->window()->findChild<QLabel*>(QLatin1String(TaskCountPanelName)))
        panel->setText(Taskwick::tr(" Task Count : %1").arg(TaskListModel(grid)->PassingCount()));
}

} // namespace

// Assumes the grid's model is the TTaskListModel that SetupTaskListGrid installed.
TTaskListModel* TaskListModel(const QTreeView* grid)
{
    return static_cast<TTaskListModel*>(grid->model());
}

// Gives the grid a fresh TTaskListModel, a narrow fixed header, the column widths, the font and
// the delegate. The focus and selection rules hang on the selection model, so they apply only to
// that model.
TTaskListDelegate* SetupTaskListGrid(QTreeView* grid)
{
    // One starting width for each of the seven columns, in column order; the name column's 310
    // absorbs any widening of the others.
    static const int widths[TaskListColumnCount] = {20, 20, 40, 310, 50, 52, 65};
    // Before anything tells a screen reader of the grid.
    InstallTaskGridAccessible();

    auto* model = new TTaskListModel(grid);
    // Before the view's own handling: a focused row that goes leaves no row focused (rather
    // than its neighbour).
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, grid,
                     [grid](const QModelIndex&, int first, int last) {
                         const QModelIndex current = grid->currentIndex();
                         if (current.isValid() && current.row() >= first && current.row() <= last)
                             grid->selectionModel()->clear();
                     });
    // The columns are narrow: headers keep only a pixel of room so that their words fit.
    grid->setHeader(new TNarrowHeader(grid));
    grid->setModel(model);
    // The task count is refreshed after each reset, insertion and removal; moves and layout
    // changes leave the number as it is.
    const auto count = [grid] { ShowTaskCount(grid); };
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, count);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, count);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, count);

    QHeaderView* header = grid->header();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setStretchLastSection(false);
    // The widths below are set once and the person cannot resize them.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(16);
    header->setContextMenuPolicy(Qt::PreventContextMenu);
    for (int column = 0; column < TaskListColumnCount; ++column)
        grid->setColumnWidth(column, widths[column]);
    // The ID column holds data for lookup and is never shown.
    grid->setColumnHidden(CxTreeListColTaskID, true);

    grid->setAcceptDrops(true); // a row dragged onto another becomes its subtask
    // The view draws no branches or indentation of its own; all the model's rows are top level.
    grid->setRootIsDecorated(false);
    grid->setItemsExpandable(false);
    grid->setIndentation(0);
    grid->setUniformRowHeights(true);
    grid->setSortingEnabled(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setIconSize(QSize(16, 16));
    grid->setAccessibleName(Taskwick::tr("Tasks"));
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setStyleHint(QFont::SansSerif);
    grid->setFont(font);
    // A column is as wide as its caption (a pixel of padding on either side), and the due date
    // column as the longest date of the regional format; the task's name gives them the room.
    const QString dateFormat =
        XMLOperation ? XMLOperation->Formats().ShortDateFormat : TFormatSettings::System().ShortDateFormat;
    const QFontMetrics captions = header->fontMetrics();
    int taken = 0;
    // Each column other than the name gets at least its starting width; example: if priority grows
    // from 20 to 28 and the due date from 65 to 80, taken is 23.
    for (int column = CxTreeListColTaskState; column < TaskListColumnCount; ++column) {
        if (column == CxTreeListColTaskName)
            continue;
        int width =
            qMax(widths[column],
                 captions.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 2);
        if (column == CxTreeListColDuedate)
            width = qMax(width, Fonts::DateColumnWidth(grid, dateFormat, widths[column]));
        grid->setColumnWidth(column, width);
        taken += width - widths[column];
    }
    // The name column shrinks by the total the others grew: 310 - 23 = 287 in that example.
    grid->setColumnWidth(CxTreeListColTaskName, widths[CxTreeListColTaskName] - taken);

    auto* delegate = new TTaskListDelegate(grid);
    grid->setItemDelegate(delegate);

    QItemSelectionModel* selection = grid->selectionModel();
    // Only the done box column takes the focus: the current cell of a row is always its box.
    QObject::connect(
        selection, &QItemSelectionModel::currentChanged, grid, [grid](const QModelIndex& current) {
            // NoUpdate moves the current cell to the row's done box without touching the
            // selection.
            if (current.isValid() && current.column() != CxTreeListColTaskState)
                grid->selectionModel()->setCurrentIndex(current.siblingAtColumn(CxTreeListColTaskState),
                                                        QItemSelectionModel::NoUpdate);
        });
    // A row whose selection is taken away (Ctrl and a click) is no longer focused.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, grid, [grid] {
        QItemSelectionModel* rows = grid->selectionModel();
        if (!rows->hasSelection() && rows->currentIndex().isValid())
            rows->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    });
    return delegate;
}

// The focused task: the current row counts only while it is also selected; otherwise the result is
// an empty ID.
QString FocusedTaskId(const QTreeView* grid)
{
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid() || !grid->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return QString();
    return TaskListModel(grid)->TaskId(current.row());
}

// Reloads the model and puts the focus back on the task that had it, found by ID since its row may
// have moved.
void RefreshTaskList(QTreeView* grid)
{
    const QString focusedId = FocusedTaskId(grid);
    TTaskListModel* model = TaskListModel(grid);
    // A task no longer shown leaves nothing focused or selected.
    const auto refocus = [&] {
        const int row = model->RowOfTask(focusedId);
        if (row >= 0)
            grid->selectionModel()->setCurrentIndex(model->index(row, CxTreeListColTaskState),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        else
            grid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    };
    try {
        model->Reload();
    } catch (...) {
        refocus();
        throw;
    }
    refocus();
}
