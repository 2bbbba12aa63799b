// The drawing of the task grid's cells: the done box, the images, the subtask marks and counts.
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

// The style of the widget the cell is drawn in, so a view with its own style draws its cells with
// that style; the application's style when the option names no widget.
QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// A row counts as done only when the check state of its state column is Qt::Checked. A partial or
// unchecked box, or a row without that data, reads as not done, so every column of the row follows
// that one box.
bool RowIsDone(const QModelIndex& index)
{
    return index.siblingAtColumn(CxTreeListColTaskState).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Integer halving leaves any odd pixel on the right or bottom: a 20-wide cell and a 13-wide box
// give an offset of 3, which leaves 4 pixels after the box. A size larger than the cell gives a
// negative offset, so the result spills out on both sides.
QRect Centred(const QRect& cell, QSize size)
{
    return QRect(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

// Each level moves the mark a further 16 pixels right at full cell height, so level 2 starts 32
// pixels in. The view tests mouse presses against this same rectangle, so the mark's drawing and
// its hit testing agree.
QRect SubtaskMarkRect(const QRect& cell, int level)
{
    constexpr int width = 16;
    return QRect(cell.left() + level * width, cell.top(), width, cell.height());
}

// Taken from the Active group whatever the window's state, so done rows keep one grey when the
// window loses the focus.
QColor DoneRowColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Midlight);
}

// Forces the indicator feature on so the style lays out a check indicator, keeps only that
// indicator's size, and centres it in the whole cell. paint draws the box here and editorEvent
// tests clicks against the same rectangle.
QRect TTaskListDelegate::DoneBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = StyleOf(opt)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
    return Centred(option.rect, box.size());
}

void TTaskListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyle* style = StyleOf(opt);

    // The focused row in the highlight with black text where black reads on it (else white), a
    // done row in its grey with the text that reads there.
    QColor text = opt.palette.color(QPalette::Active, QPalette::Text);
    // Selection is shown by putting the highlight in the background brush and clearing
    // State_Selected below, so the style draws no selection of its own.
    if (opt.state & QStyle::State_Selected) {
        opt.backgroundBrush = opt.palette.brush(QPalette::Active, QPalette::Highlight);
        text = ReadableOn(opt.backgroundBrush.color(), Qt::black);
    }
    // Tested after selection, so a done row keeps its grey even while it is selected.
    if (RowIsDone(index)) {
        opt.backgroundBrush = DoneRowColour(opt.palette);
        text = ReadableOn(opt.backgroundBrush.color(), opt.palette.color(QPalette::Active, QPalette::Text));
    }
    // The same colour in every group and for highlighted text, so whichever group or role the
    // style picks, the text reads on the background chosen above.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        opt.palette.setColor(group, QPalette::Text, text);
        opt.palette.setColor(group, QPalette::HighlightedText, text);
    }
    opt.state &= ~QStyle::State_Selected;

    // The name of a row among subtasks: indented by its level after the mark of its subtasks,
    // and followed by how many of them are done.
    if (index.column() == CxTreeListColTaskName) {
        const QString suffix = index.data(TaskSuffixRole).toString();
        if (!suffix.isEmpty())
            opt.text += QStringLiteral("  ") + suffix;
        // qobject_cast gives null for any other model, and then no indent or mark is drawn.
        const auto* model = qobject_cast<const TTaskListModel*>(index.model());
        if (model && model->ShowsTree()) {
            const int level = index.data(TaskLevelRole).toInt();
            const QRect mark = SubtaskMarkRect(option.rect, level);
            // opt.rect is narrowed below, and drawControl fills only the narrowed part, so the
            // strip under the mark is filled here; without it a selected or done row would show a
            // gap in its colour.
            if (opt.backgroundBrush.style() != Qt::NoBrush)
                painter->fillRect(QRect(option.rect.left(), option.rect.top(),
                                        mark.right() + 1 - option.rect.left(), option.rect.height()),
                                  opt.backgroundBrush);
            if (index.data(TaskExpandableRole).toBool()) {
                QStyleOption branch;
                branch.rect = mark;
                branch.palette = opt.palette;
                // State_Children makes the style draw an expand indicator rather than tree lines;
                // State_Open turns it into the expanded form.
                branch.state = QStyle::State_Children | QStyle::State_Item | QStyle::State_Enabled;
                if (index.data(TaskExpandedRole).toBool())
                    branch.state |= QStyle::State_Open;
                style->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, opt.widget);
            }
            // The text and its background start just after the mark: for level 2 that is 48 pixels
            // into the cell.
            opt.rect.setLeft(mark.right() + 1);
        }
    }

    // The icon and the box are taken out before drawControl and drawn afterwards, centred in the
    // full cell, because the style would otherwise place them at the left of the narrowed
    // rectangle.
    const QIcon icon = opt.icon;
    const bool hasBox = opt.features & QStyleOptionViewItem::HasCheckIndicator;
    const Qt::CheckState boxState = opt.checkState;
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    if (!icon.isNull())
        icon.paint(painter, Centred(option.rect, opt.decorationSize), Qt::AlignCenter, QIcon::Normal,
                   QIcon::Off);
    // The box state is rebuilt from the saved checkState, so a partial state shows as unchecked,
    // and focus is dropped so that no focus frame is drawn round the box.
    if (hasBox) {
        QStyleOptionViewItem box(opt);
        box.rect = DoneBoxRect(option, index);
        box.state &=
            ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus);
        box.state |= boxState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
    }
}

// Only the state column reacts. Returning true consumes the event, so the view starts no edit. The
// model is never changed here: the click is only reported through DoneBoxClicked.
bool TTaskListDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (index.column() != CxTreeListColTaskState)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        // The second click of a double-click on the box is a click of its own, not an edit.
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Consumed only for the left button inside the box, so a double-click elsewhere in the
        // cell still reaches the view.
        return mouse->button() == Qt::LeftButton &&
               DoneBoxRect(option, index).contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Acting on the release inside the box means that a press ending outside the box reports
        // nothing.
        if (mouse->button() != Qt::LeftButton ||
            !DoneBoxRect(option, index).contains(mouse->position().toPoint()))
            return false;
        emit DoneBoxClicked(index);
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Space or Select on the state cell reports a click just as the mouse does; other keys go
        // on to the view.
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        emit DoneBoxClicked(index);
        return true;
    }
    default:
        return false;
    }
}
