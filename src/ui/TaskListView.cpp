// The task grid's view: the mouse, the keys, dragging a row onto another, and what a screen reader is told.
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

// ---- the view -----------------------------------------------------------------------

namespace {
// What a dragged row carries: its task's identifier, and the program it comes from.
const QLatin1String TaskDragFormat("application/x-taskwick-task-id");
} // namespace

void TTaskListView::SetRowExpanded(int row, bool expanded)
{
    TTaskListModel* rows = TaskListModel(this);
    const QString id = rows->TaskId(row);
    if (id.isEmpty() || rows->IsExpanded(id) == expanded)
        return;
    // A focused subtask that the collapse hides gives the focus to its parent.
    const QModelIndex current = currentIndex();
    if (!expanded && current.isValid() && current.row() > row) {
        const int level = rows->index(row, 0).data(TaskLevelRole).toInt();
        bool under = true;
        for (int between = row + 1; between <= current.row() && under; ++between)
            under = rows->index(between, 0).data(TaskLevelRole).toInt() > level;
        if (under)
            selectionModel()->setCurrentIndex(rows->index(row, CxTreeListColTaskState),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    }
    const QString problem = rows->SetExpanded(id, expanded);
    if (!problem.isEmpty())
        ShowMsg(problem, MsgOk);
}

void TTaskListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    FPressedTask.clear();
    if (at.isValid() && event->button() == Qt::LeftButton) {
        const QModelIndex name = at.siblingAtColumn(CxTreeListColTaskName);
        if (at.column() == CxTreeListColTaskName && TaskListModel(this)->ShowsTree() &&
            name.data(TaskExpandableRole).toBool() &&
            SubtaskMarkRect(visualRect(name), name.data(TaskLevelRole).toInt())
                .contains(event->position().toPoint())) {
            // The mark shows or hides the subtasks, and leaves the focus where it is.
            SetRowExpanded(at.row(), !name.data(TaskExpandedRole).toBool());
            event->accept();
            return;
        }
        FPressAt = event->position().toPoint();
        FPressedTask = TaskListModel(this)->TaskId(at.row());
    }
    if (!at.isValid()) {
        // Below the rows: the focused row stays focused (and drawn so).
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TTaskListView::mouseMoveEvent(QMouseEvent* event)
{
    if (FPressedTask.isEmpty() || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - FPressAt).manhattanLength() < QApplication::startDragDistance()) {
        if (!FPressedTask.isEmpty() && (event->buttons() & Qt::LeftButton))
            return; // no selection follows the mouse while a drag may begin
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // The row pressed is dragged: onto another row it becomes its subtask, onto the empty area
    // a top-level task.
    const QString id = std::exchange(FPressedTask, QString());
    auto* data = new QMimeData;
    data->setData(TaskDragFormat, id.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const int row = TaskListModel(this)->RowOfTask(id);
    if (row >= 0) {
        const QRect cell = visualRect(model()->index(row, CxTreeListColTaskName));
        drag->setPixmap(viewport()->grab(cell));
        // Beside the pointer, below the row it points at: the frame of the row shows.
        drag->setHotSpot(QPoint(-16, -cell.height()));
    }
    drag->exec(Qt::MoveAction);
    // The button went up inside the drag: the view saw no release.
    setState(NoState);
}

void TTaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    FPressedTask.clear();
    QTreeView::mouseReleaseEvent(event);
}

void TTaskListView::keyPressEvent(QKeyEvent* event)
{
    // Right and "+" show the subtasks of the focused row, Left and "-" hide them; Left on a
    // subtask goes to its parent.
    const QModelIndex current = currentIndex();
    const int key = event->key();
    const bool show = key == Qt::Key_Right || key == Qt::Key_Plus;
    const bool hide = key == Qt::Key_Left || key == Qt::Key_Minus;
    if (current.isValid() && (show || hide) && TaskListModel(this)->ShowsTree() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QModelIndex name = current.siblingAtColumn(CxTreeListColTaskName);
        const bool expandable = name.data(TaskExpandableRole).toBool();
        const bool expanded = name.data(TaskExpandedRole).toBool();
        if (expandable && expanded == hide) {
            SetRowExpanded(current.row(), show);
        } else if (key == Qt::Key_Left) {
            const int parent =
                TaskListModel(this)->RowOfTask(TaskListModel(this)->ShownParentId(current.row()));
            if (parent >= 0)
                selectionModel()->setCurrentIndex(model()->index(parent, CxTreeListColTaskState),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        }
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TTaskListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(TaskDragFormat))
        dragMoveEvent(event);
    else
        event->ignore();
}

void TTaskListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this || !event->mimeData()->hasFormat(TaskDragFormat)) {
        event->ignore();
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    const int row = at.isValid() ? at.row() : -1;
    if (row != FDropRow) {
        FDropRow = row;
        viewport()->update();
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TTaskListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    FDropRow = -2;
    viewport()->update();
    event->accept();
}

void TTaskListView::dropEvent(QDropEvent* event)
{
    FDropRow = -2;
    viewport()->update();
    if (event->source() != this || !event->mimeData()->hasFormat(TaskDragFormat)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const QString id = QString::fromUtf8(event->mimeData()->data(TaskDragFormat));
    const QModelIndex at = indexAt(event->position().toPoint());
    const QString parentId = at.isValid() ? TaskListModel(this)->TaskId(at.row()) : QString();
    if (parentId != id)
        emit TaskDropped(id, parentId);
}

void TTaskListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (FDropRow < -1)
        return;
    // Where a drag would drop: a frame round the row it would go under, or round the rows.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    if (FDropRow >= 0) {
        const QRect row = visualRect(model()->index(FDropRow, CxTreeListColTaskState))
                              .united(visualRect(model()->index(FDropRow, CxTreeListColDuedate)));
        painter.drawRect(row.adjusted(1, 1, -1, -1));
    } else {
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void TTaskListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        emit EmptyAreaDoubleClicked();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void TTaskListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // What the tree view does, with the screen reader told in the columns it is shown.
    if (previous.isValid())
        viewport()->update(visualRect(previous));
    if (current.isValid())
        viewport()->update(visualRect(current));
    AnnounceTaskGridFocus(this, current);
    QAbstractItemView::currentChanged(current, previous);
}

void TTaskListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    AnnounceTaskGridSelection(this, selected, deselected);
}
