// The task grid of the main window: its columns, its rows, its drawing and its filling from the
// store. RefreshTaskList is declared in BaseFunc.h.
#pragma once

#include "data/BaseAppVar.h"
#include "data/TaskListOrder.h"
#include "data/TaskQuery.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <vector>

// Columns in the order in which they are defined; this is the index of a row's values.
enum TaskListColumn : int
{
    CxTreeListColTaskID = 0, // hidden: the task's ID
    CxTreeListColTaskState,  // the done box, the only editable cell
    CxTreeListColPriority,   // priority image
    CxTreeListColTaskName,   // task name
    CxTreeListColCategory,   // category image
    CxTreeListColReminder,   // reminder image or nothing
    CxTreeListColDuedate,    // due date as stored
    TaskListColumnCount
};

// What the rows tell their drawing and a screen reader of subtasks, beside the roles of Qt.
enum TaskListRole : int
{
    TaskLevelRole = Qt::UserRole + 1, // int: the depth under the top level, 0 at the top
    TaskExpandableRole,               // bool: subtasks of the row are among the rows that pass
    TaskExpandedRole,                 // bool: and they are shown
    TaskSuffixRole,                   // QString: drawn after the name ("2/5", "(parent missing)")
};

// Where the expand/collapse mark of a row at `level` lies in its name cell `cell`.
QRect SubtaskMarkRect(const QRect& cell, int level);

// The object name of the status bar label that shows the task count.
inline constexpr const char* TaskCountPanelName = "StatusBarPanel0";

// Draws the cells of the task grid: the focused row in the caption colour with black text,
// done rows in a grey of their own, images and the done box centred. A click on the done
// box (or Space on it) does not change the cell; it is reported, and whoever handles it
// writes the store, which tells the grid.
class TTaskListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where the done box of a cell of column 1 lies.
    QRect DoneBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

signals:
    void DoneBoxClicked(const QModelIndex& index);
};

// The rows of the task grid. It keeps what the list shows of every task (TTaskListEntry, in
// the store's order) and the order and selection of the rows; the cells are made from them
// when the view asks, so only the rows on screen cost anything to show. Images, the warning
// mark and the category icons are shared by all rows.
class TTaskListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // `view` is the grid: its style gives the mark of a task whose reminder does not read.
    explicit TTaskListModel(QWidget* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Reads the settings and the categories (each once) and shows the rows anew. The tasks are
    // read again unless the task file has not changed since the rows last followed it (every
    // change of it announced and taken, TaskChanged). The rows are appended one by one: one that
    // fails leaves those before it shown.
    void Reload();
    // The task `id` changed in the store (added, edited, ticked, deleted): its row alone is
    // updated, moved, inserted or removed. Rows of other tasks move only where the order of
    // equal sort keys makes them. False, with nothing changed, when the rows must be read anew
    // (several stored elements of that name).
    bool TaskChanged(const QString& id);
    // Whether the stored settings order or filter the rows otherwise than they are shown.
    bool OrderDiffersFromStore() const;
    // The store's revision the rows show (TXMLOperation::Revision); `Settled` says the rows
    // show the store as it is now.
    quint64 Revision() const { return FRevision; }
    void Settled();

    // Shows only the tasks `query` finds, in every category, in the order of the rows; an empty
    // query shows the rows as the settings say.
    void SetQuery(const TTaskQuery& query);
    const TTaskQuery& Query() const { return FQuery; }
    // How many tasks a query of due dates and done states finds (no words).
    int CountFound(const TTaskQuery& query) const;
    // How many tasks any query finds, in every category (as SetQuery would show).
    int CountFoundAnywhere(const TTaskQuery& query);

    QString TaskId(int row) const;
    // The row of the task, or -1 when it is not shown.
    int RowOfTask(const QString& id) const;

    // How many tasks pass the filter or the query, the subtasks of collapsed parents with them.
    int PassingCount() const { return int(FRows.size() + size_t(FArranged.Passing) - FArranged.Rows.size()); }
    // Whether some row stands under another: the marks and indentation are drawn.
    bool ShowsTree() const { return FArranged.Tree; }
    // How many subtasks the task of the row has, shown or not.
    int SubtaskCount(int row) const
    {
        return row >= 0 && row < int(FRows.size()) ? Arranged(FArranged.Subtasks, FRows[size_t(row)], 0) : 0;
    }
    // The identifier of the row's parent among the rows, "" at the top level.
    QString ShownParentId(int row) const;
    // Shows or hides the subtasks of the task `id` and keeps which parents are collapsed in
    // the state folder: the reason when that cannot be saved (the rows change all the same).
    QString SetExpanded(const QString& id, bool expanded);
    bool IsExpanded(const QString& id) const { return !FCollapsed.contains(id); }

private:
    const TTaskListEntry& EntryAt(int row) const { return FEntries[FRows[size_t(row)]]; }
    // What a screen reader reads for a cell: its meaning, not only its picture.
    QString SpokenText(const TTaskListEntry& task, int column) const;
    int CategoryIcon(const QString& categoryId);
    // Takes the rows to `rows` (positions in FEntries), where the entry `changed` (or the
    // removed one, -1) is the only one whose row appears, goes or moves by itself. `before` is
    // the arrangement the rows had, and `removed` the entry taken out since (-1 for none): the
    // rows whose level, mark or count of subtasks differs from it are drawn again.
    void MoveRowsTo(const std::vector<int>& rows, int changed, const TSubtaskRows& before, int removed);
    // The entries shown, top to bottom: those of the settings, or those the query finds.
    std::vector<int> ShownRows();
    // Reads every task for queries, unless the index holds the task file as it is.
    void ReadQueryIndex();
    // The entry's value in one of the vectors of FArranged, `otherwise` when it has none.
    template <typename T> T Arranged(const std::vector<T>& values, int entry, T otherwise) const
    {
        return entry >= 0 && size_t(entry) < values.size() ? values[size_t(entry)] : otherwise;
    }

    QWidget* FView;
    QList<TTaskListEntry> FEntries;
    std::vector<int> FRows; // the shown entries, top to bottom
    QHash<QString, int> FCategoryIcons;
    TSettingInfo FSetting;
    bool FFilterNamesCategory = false;
    QIcon FUnreadableIcon;
    QString FUnreadableTip;
    quint64 FRevision = 0;
    quint64 FEntriesRevision = 0; // the store's TaskRevision that FEntries holds
    bool FEntriesRead = false;
    TTaskQuery FQuery;
    QString FList;      // the list chosen in the category selector, when one is
    QString FListQuery; // and its query
    TTaskQueryIndex FQueryIndex;
    QHash<QString, QString> FCategoryNames;
    quint64 FQueryIndexRevision = 0; // the store's TaskRevision that FQueryIndex holds
    bool FQueryIndexRead = false;
    std::vector<int> FFlatRows; // the entries that pass, in the order of the list, before subtasks
    TSubtaskRows FArranged;     // and arranged among their parents
    TSubtaskIndex FHierarchy;   // the parents of FEntries, following each change
    QSet<QString> FCollapsed;   // the parents whose subtasks are hidden
    QString FCollapsedPath;     // the file they were read from
};

// The grid: a flat tree view of TTaskListModel. The focused row is the current row, and it is
// always the selected one, the one drawn as focused: a click on the empty area below the rows
// leaves it as it is, and taking the selection away leaves no row focused.
class TTaskListView : public QTreeView
{
    Q_OBJECT
public:
    using QTreeView::QTreeView;

    // Shows or hides the subtasks of the row; the focus on a subtask that goes moves to it.
    void SetRowExpanded(int row, bool expanded);

signals:
    // A double-click on the empty area of the grid (one on a row is doubleClicked).
    void EmptyAreaDoubleClicked();
    // The row of the task `id` was dragged onto the row of `parentId`, or onto the empty area
    // (`parentId` empty).
    void TaskDropped(const QString& id, const QString& parentId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A screen reader is told of the focused and selected cells among the columns shown
    // (TaskListAccessible.h), the hidden identifier column left out.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    QPoint FPressAt;      // where the left button went down on a row
    QString FPressedTask; // and the task of that row, which a move far enough drags
    int FDropRow = -2;    // the row a drag would drop onto, -1 the empty area, -2 none
};

// The background of a done row.
QColor DoneRowColour(const QPalette& palette);

// The grid's model.
TTaskListModel* TaskListModel(const QTreeView* grid);

// The identifier of the grid's focused task; empty when no row is focused.
QString FocusedTaskId(const QTreeView* grid);

// Gives `grid` its model, columns, headers, fixed widths, font and cell drawing; returns the
// delegate.
TTaskListDelegate* SetupTaskListGrid(QTreeView* grid);

// Fills the grid anew from the store, keeping the focused task where it can.
void RefreshTaskList(QTreeView* grid);
// The list chosen in the category selector ("list:today", ...), kept in the data folder's state
// folder apart from the settings; empty when a category or "All" is chosen. The file is read
// once, or again when `readAgain`.
QString ChosenTaskList(bool readAgain = false);
// Keeps `list` (empty for none) as the chosen list; the reason when it cannot be saved.
QString SaveChosenTaskList(const QString& list);
