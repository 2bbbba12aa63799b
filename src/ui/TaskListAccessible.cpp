/*
 * Gives screen readers a table view of the task grid. The factory answers for TTaskListView
 * widgets with TTaskGridAccessible, which shows only the visible columns in their on-screen order:
 * first a header row, then one row for each model row. Cells are TTaskCellAccessible objects made
 * when first asked for, registered with QAccessible and cached by (row, model column). The cache
 * is dropped when the model resets, changes layout, gains, loses or moves rows, or is replaced.
 * TaskGridChild uses the same child numbering as child(), so focus and selection events name the
 * children a reader can fetch.
 */
#include "ui/TaskListAccessible.h"

#include "ui/TaskList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <memory>

namespace {

// The model columns a person sees, left to right.
QList<int> ShownColumns(const QTreeView* grid)
{
    // Walks the header's visual positions so that a dragged column is reported where it is drawn;
    // hidden sections, such as the identifier column, are skipped.
    QList<int> columns;
    const QHeaderView* header = grid->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.append(logical);
    }
    return columns;
}

// Declared early because columnHeaderCells, defined after both classes, casts the parent to this
// type.
class TTaskGridAccessible;

// One cell of the grid, or a column's header cell (no model index, a row of -1).
class TTaskCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // The column is kept apart from the index because a header cell has no model index; Cell sets
    // FHeaderCell after construction.
    TTaskCellAccessible(QTreeView* grid, const QModelIndex& index, int column)
        : FGrid(grid), FIndex(index), FColumn(column)
    {
    }

    // FGrid turns null when the grid is destroyed, and FIndex turns invalid when its row is
    // removed, so a cached cell of a removed row reports itself invalid.
    bool isValid() const override { return FGrid && (Header() || FIndex.isValid()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FGrid ? FGrid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FGrid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        // Only data cells have a description, taken from the model's AccessibleDescriptionRole.
        if (isValid() && !Header() && t == QAccessible::Description)
            return FIndex.data(Qt::AccessibleDescriptionRole).toString(); // "Level 2" of a subtask
        if (!isValid() || t != QAccessible::Name)
            return QString();
        // A header cell's name is the model's accessible header text for its model column.
        if (Header())
            return FGrid->model()->headerData(FColumn, Qt::Horizontal, Qt::AccessibleTextRole).toString();
        return FIndex.data(Qt::AccessibleTextRole).toString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The header section is placed in header-viewport coordinates, then mapped to the screen,
        // because accessibility clients expect global rectangles.
        if (Header()) {
            const QHeaderView* header = FGrid->header();
            const QRect r(header->sectionViewportPosition(FColumn), 0, header->sectionSize(FColumn),
                          header->height());
            return r.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return FGrid->visualRect(FIndex).translated(FGrid->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return Header() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        const QRect shown =
            FGrid->viewport()->rect().translated(FGrid->viewport()->mapToGlobal(QPoint(0, 0)));
        // A data cell scrolled out of the viewport is invisible; a header cell never is.
        st.invisible = !shown.intersects(rect()) && !Header();
        if (Header())
            return st;
        st.selectable = true;
        st.focusable = true;
        st.selected = isSelected();
        // Focused only when the grid holds keyboard focus and this cell is the current index, not
        // merely the current row.
        st.focused = FGrid->hasFocus() && FGrid->currentIndex() == QModelIndex(FIndex);
        // The name of a task with subtasks among the rows is expandable, and expanded or not.
        if (FIndex.column() == CxTreeListColTaskName && FIndex.data(TaskExpandableRole).toBool()) {
            st.expandable = true;
            st.expanded = FIndex.data(TaskExpandedRole).toBool();
            st.collapsed = !st.expanded;
        }
        // Only cells whose model data gives a check state are reported as checkable.
        const QVariant check = FIndex.data(Qt::CheckStateRole);
        if (check.isValid()) {
            st.checkable = true;
            st.checked = check.toInt() == Qt::Checked;
        }
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table-cell interface is offered; every other type gets null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && !Header() && FGrid->selectionModel()->isSelected(FIndex);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // This is the position among the shown columns, not the model column; it is -1 once the column
    // is hidden.
    int columnIndex() const override { return FGrid ? int(ShownColumns(FGrid).indexOf(FColumn)) : -1; }
    int rowIndex() const override { return Header() || !FIndex.isValid() ? -1 : FIndex.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool Header() const { return FHeaderCell; }

    QPointer<QTreeView> FGrid;
    QPersistentModelIndex FIndex;
    int FColumn;

public:
    // Public so that Cell can mark a header cell right after making it.
    bool FHeaderCell = false;
};

// The grid: rows of the shown columns, a header cell above each.
class TTaskGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // Exposes the view as a Table, whose children are the header and data cells.
    explicit TTaskGridAccessible(QTreeView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~TTaskGridAccessible() override { ForgetCells(); }

    QTreeView* Grid() const
    {
        auto* grid = static_cast<QTreeView*>(widget());
        // Every access re-checks the model, so a model swap is noticed at the next query; Watch
        // returns at once when nothing changed.
        Watch(grid->model());
        return grid;
    }

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override
    {
        const QList<int> columns = ShownColumns(Grid());
        // One extra row holds the header cells. With no shown columns the grid has no children,
        // even when it has rows.
        return columns.isEmpty() ? 0 : int(columns.size()) * (rowCount() + 1);
    }
    QAccessibleInterface* child(int index) const override
    {
        const QList<int> columns = ShownColumns(Grid());
        if (index < 0 || columns.isEmpty() || index >= childCount())
            return nullptr;
        // Example: with 6 shown columns, index 14 gives row 14/6 - 1 = 1 and the third shown
        // column (14 % 6 = 2). Indices 0 to 5 give row -1, the header.
        const int row = index / int(columns.size()) - 1;
        const int column = columns[index % columns.size()];
        return Cell(row, column);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells already in the cache are found. The index is computed from the cached key, so
        // it follows column moves and hiding.
        if (!child || child->parent() != this)
            return -1;
        for (auto it = FCells.constBegin(); it != FCells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) {
                const QList<int> columns = ShownColumns(Grid());
                const int at = int(columns.indexOf(it.key().second));
                return at < 0 ? -1 : (it.key().first + 1) * int(columns.size()) + at;
            }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates are mapped into the viewport; a point over the header gives no index
        // and so no cell.
        const QPoint inView = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = Grid()->indexAt(inView);
        return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = Grid()->currentIndex();
        return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const QList<int> columns = ShownColumns(Grid());
        // `column` is a position among the shown columns, translated to the model column below.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columns.size())
            return nullptr;
        return Cell(row, columns[column]);
    }
    QString columnDescription(int column) const override
    {
        const QList<int> columns = ShownColumns(Grid());
        return column >= 0 && column < columns.size()
                   ? Grid()
                         ->model()
                         ->headerData(columns[column], Qt::Horizontal, Qt::AccessibleTextRole)
                         .toString()
                   : QString();
    }
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override { return int(ShownColumns(Grid()).size()); }
    int rowCount() const override { return Grid()->model() ? Grid()->model()->rowCount() : 0; }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        const QList<int> columns = ShownColumns(Grid());
        for (int row : selectedRows())
            for (int column : columns)
                cells.append(Cell(row, column));
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    // The empty parent index addresses the top-level rows of the flat model.
    bool isRowSelected(int row) const override { return Grid()->selectionModel()->isRowSelected(row, {}); }
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        // Selects through the done-state column with the Rows flag, so the whole row is selected
        // and made current, and the earlier selection is replaced.
        const QModelIndex index = Grid()->model()->index(row, CxTreeListColTaskState);
        if (!index.isValid())
            return false;
        Grid()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override
    {
        if (!isRowSelected(row))
            return false;
        // Clears the whole selection, not only this row; a row that was not selected gives false.
        Grid()->selectionModel()->clearSelection();
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

    // The cell of a model row and column; a row of -1 is the header.
    QAccessibleInterface* Cell(int row, int column) const
    {
        // A cached id may point to an interface that has since been deleted. accessibleInterface
        // then gives null and a new cell is made and replaces it.
        const auto key = qMakePair(row, column);
        if (const auto id = FCells.constFind(key); id != FCells.constEnd())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(*id))
                return known;
        auto* cell = new TTaskCellAccessible(
            Grid(), row < 0 ? QModelIndex() : Grid()->model()->index(row, column), column);
        cell->FHeaderCell = row < 0;
        // Once registered, the cell belongs to QAccessible; ForgetCells deletes it through its id.
        FCells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

private:
    // The cells are made anew when rows or columns come, go or move, and for another model.
    void Watch(QAbstractItemModel* model) const
    {
        // Replacing FWatcher destroys the context object of the old connections, which disconnects
        // the previous model's signals.
        if (model == FModel && FWatcher)
            return;
        // Cached cells hold indexes of the previous model, so they are discarded first; const_cast
        // is needed because Grid() is const.
        const_cast<TTaskGridAccessible*>(this)->ForgetCells();
        FModel = model;
        FWatcher = std::make_unique<QObject>();
        if (!model)
            return;
        auto* self = const_cast<TTaskGridAccessible*>(this);
        const auto forget = [self] { self->ForgetCells(); };
        // dataChanged is not watched: cells read their text and state from the index each time, so
        // edits need no new cells.
        QObject::connect(model, &QAbstractItemModel::modelReset, FWatcher.get(), forget);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, FWatcher.get(), forget);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, FWatcher.get(), forget);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, FWatcher.get(), forget);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, FWatcher.get(), forget);
    }

    void ForgetCells()
    {
        // The hash is emptied before the cells are deleted, so nothing reached during deletion
        // sees ids that are being deleted.
        const auto cells = std::exchange(FCells, {});
        for (QAccessible::Id id : cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    mutable QHash<QPair<int, int>, QAccessible::Id> FCells;
    mutable QPointer<QAbstractItemModel> FModel;
    mutable std::unique_ptr<QObject> FWatcher;
};

QList<QAccessibleInterface*> TTaskCellAccessible::columnHeaderCells() const
{
    if (!isValid() || Header())
        return {};
    // The header cell for this column comes from the grid's cache under the key (-1, column), so
    // every cell of a column shares one header interface.
    auto* grid = static_cast<TTaskGridAccessible*>(parent());
    return {grid->Cell(-1, FColumn)};
}

QAccessibleInterface* TaskGridFactory(const QString& className, QObject* object)
{
    // Matches the class name Qt passes; for any other class it gives null, so Qt keeps looking for
    // another interface.
    if (className != QLatin1String("TTaskListView") || !object || !object->isWidgetType())
        return nullptr;
    return new TTaskGridAccessible(static_cast<QTreeView*>(object));
}

} // namespace

void InstallTaskGridAccessible()
{
    // The factory is consulted when an accessible interface is requested for a widget, so only
    // grids whose interface is requested after this call get the table view.
    QAccessible::installFactory(TaskGridFactory);
}

int TaskGridChild(const QTreeView* grid, const QModelIndex& index)
{
    if (!index.isValid())
        return -1;
    const QList<int> columns = ShownColumns(grid);
    const int at = int(columns.indexOf(index.column()));
    // Same numbering as child(): for example, row 0 in the second of 6 shown columns is child 6 +
    // 1 = 7. A cell in a hidden column gives -1.
    return at < 0 ? -1 : (index.row() + 1) * int(columns.size()) + at;
}

void AnnounceTaskGridFocus(QTreeView* grid, const QModelIndex& current)
{
    const int child = TaskGridChild(grid, current);
    // Nothing is sent while no accessibility client is active, when the grid lacks focus, or when
    // the cell has no child number.
    if (!QAccessible::isActive() || child < 0 || !grid->hasFocus())
        return;
    QAccessibleEvent event(grid, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void AnnounceTaskGridSelection(QTreeView* grid, const QItemSelection& selected,
                               const QItemSelection& deselected)
{
    if (!QAccessible::isActive())
        return;
    const auto announce = [grid](const QItemSelection& cells, QAccessible::Event kind) {
        for (const QModelIndex& index : cells.indexes()) {
            const int child = TaskGridChild(grid, index);
            if (child < 0)
                continue;
            QAccessibleEvent event(grid, kind);
            event.setChild(child);
            QAccessible::updateAccessibility(&event);
            // Sends one event for each selection, at the first index that has a child number.
            // Additions are announced before removals.
            return; // one event for a row, as for any range
        }
    };
    announce(selected, QAccessible::SelectionAdd);
    announce(deselected, QAccessible::SelectionRemove);
}
