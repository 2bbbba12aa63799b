/*
 * Runs the category manager: a four-column list of the stored categories, sorted by name, and Add,
 * Edit, Delete and Close buttons that each trigger a matching action. Add and Edit open the
 * category editor and Delete asks for confirmation before Tasks::DeleteCategory; each of them
 * rebuilds the list from the store with RefreshCategoryList afterwards, which also runs every time
 * the window is shown. A row's identifier is read from a hidden column of the selected row, and
 * ChangeableCategoryId refuses the default category for Edit and Delete, double-clicks included.
 */
#include "ui/CategoryForm.h"

#include "data/uXMLOperate.h"
#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "reminder/ImageList.h"
#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "tasks/TaskUseCases.h"
#include "ui/BaseFunc.h"
#include "ui/Controls.h"

#include <QAction>
#include <QCollator>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Draws the icon column's picture in the middle of its cell.
class TCentredIconDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Centred in the 50-pixel icon column and drawn at 16 by 16, the size also set as the
        // list's icon size.
        option->decorationAlignment = Qt::AlignCenter;
        option->decorationSize = QSize(16, 16);
    }
};

// The category list. A row is focused only when the user picks it: gaining the keyboard focus
// does not make the first row current, as an item view otherwise does.
class TCategoryTreeList : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusInEvent(event);
        // A current row that is not selected is cleared, so the list waits for the user's pick
        // instead of marking a row that no action would act on.
        if (selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }
};

// The identifier of the list's focused (selected) row; empty when no row is focused.
QString FocusedId(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // Single selection leaves at most one selected row; its id is the text of the hidden id
    // column.
    return selected.isEmpty() ? QString() : selected.first()->text(CxTreeListCelID);
}

} // namespace

TFrmCategoryForm::TFrmCategoryForm(QWidget* owner) : TProgramDialog(owner)
{
    setObjectName(QStringLiteral("FrmCategoryForm"));
    setWindowTitle(tr("Category"));
    SetFixedDialogSize(244, 220);

    TreeListCategory = new TCategoryTreeList(this);
    TreeListCategory->setObjectName(QStringLiteral("TreeListCategory"));
    TreeListCategory->setGeometry(6, 6, 231, 174);
    TreeListCategory->setColumnCount(4);
    TreeListCategory->setHeaderLabels({QString(), tr("Category"), QString(), tr("Icon")});
    // Two of the four columns are hidden: they carry the row's id and icon index for the code to
    // read, not for the eye.
    TreeListCategory->setColumnHidden(CxTreeListCelID, true);
    TreeListCategory->setColumnHidden(CxTreeListCelIconID, true);
    TreeListCategory->setColumnWidth(CxTreeListCelName, 140);
    TreeListCategory->setColumnWidth(CxTreeListCelIcon, 50);
    TreeListCategory->header()->setSectionsMovable(false);
    TreeListCategory->header()->setSectionsClickable(false);
    TreeListCategory->header()->setStretchLastSection(false);
    TreeListCategory->setRootIsDecorated(false);
    TreeListCategory->setItemsExpandable(false);
    TreeListCategory->setUniformRowHeights(true);
    TreeListCategory->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeListCategory->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeListCategory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeListCategory->setIconSize(QSize(16, 16));
    TreeListCategory->setItemDelegateForColumn(CxTreeListCelIcon, new TCentredIconDelegate(TreeListCategory));
    TreeListCategoryCustomDrawCell();

    const char* const names[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
    const QString captions[] = {tr("&Add"), tr("&Edit"), tr("&Delete"), tr("&Close")};
    QPushButton** const buttons[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4};
    const int left[] = {6, 65, 125, 184};
    // The arrays are matched by index, so a button's name, caption and left edge must stay in the
    // same order; each button is 53 pixels wide at the same height.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QLatin1String(names[i]));
        button->setGeometry(left[i], 188, 53, 25);
        *buttons[i] = button;
    }

    const char* const actionNames[] = {"ActCategoryAdd", "ActCategoryEdit", "ActCategoryDel",
                                       "ActCategoryCancel"};
    QAction** const actions[] = {&ActCategoryAdd, &ActCategoryEdit, &ActCategoryDel, &ActCategoryCancel};
    // The handlers pair by index with the buttons and captions above, so reordering one array
    // alone would wire a button to another's action.
    void (TFrmCategoryForm::*const handlers[])() = {
        &TFrmCategoryForm::ActCategoryAddExecute, &TFrmCategoryForm::ActCategoryEditExecute,
        &TFrmCategoryForm::ActCategoryDelExecute, &TFrmCategoryForm::ActCategoryCancelExecute};
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(captions[i], this);
        action->setObjectName(QLatin1String(actionNames[i]));
        connect(action, &QAction::triggered, this, handlers[i]);
        connect(*buttons[i], &QPushButton::clicked, action, &QAction::trigger);
        *actions[i] = action;
    }
    // A double-click edits through the same action, so it meets the same refusal of the default
    // category.
    connect(TreeListCategory, &QTreeWidget::itemDoubleClicked, ActCategoryEdit, &QAction::trigger);

    setTabOrder(TreeListCategory, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
}

QString TFrmCategoryForm::FocusedCategoryId() const
{
    return FocusedId(TreeListCategory);
}

QString TFrmCategoryForm::ChangeableCategoryId() const
{
    // Empty comes back both when no row is focused, silently, and when the default category is
    // focused, after a message; the callers stop on empty.
    const QString id = FocusedCategoryId();
    if (id == DefaultCategoryID) {
        ShowMsg(tr("You can't delete or edit this category."), MsgOk);
        return QString();
    }
    return id;
}

void TFrmCategoryForm::ActCategoryAddExecute()
{
    RunCommand([this] {
        OpenAddCategory(this);
        // The list is rebuilt whether the editor was confirmed or cancelled.
        RefreshCategoryList(TreeListCategory);
    });
}

void TFrmCategoryForm::ActCategoryEditExecute()
{
    RunCommand([this] {
        const QString id = ChangeableCategoryId();
        if (id.isEmpty())
            return;
        OpenEditCategory(this, id);
        RefreshCategoryList(TreeListCategory);
    });
}

void TFrmCategoryForm::ActCategoryDelExecute()
{
    RunCommand([this] {
        const QString id = ChangeableCategoryId();
        if (id.isEmpty())
            return;
        if (ShowMsg(tr("Are you sure you want to delete this category? This will cause deletion of all task "
                       "in this category."),
                    MsgYesNo) != IDYES)
            return;
        // The tasks that go with the category also lose their reminders and notes; the list
        // shows what the files hold, whether the deletion went through or not.
        try {
            Tasks::DeleteCategory(id);
        } catch (...) {
            // Rethrown after the refresh so that the error still reaches the surrounding command.
            RefreshCategoryList(TreeListCategory);
            throw;
        }
        RefreshCategoryList(TreeListCategory);
    });
}

void TFrmCategoryForm::ActCategoryCancelExecute()
{
    reject();
}

void TFrmCategoryForm::FormShow()
{
    TProgramDialog::FormShow();
    // Each showing reloads the list, so changes made while the window was closed appear.
    RefreshCategoryList(TreeListCategory);
}

// The focused row keeps its highlight, with black text, also while a button has the focus.
void TFrmCategoryForm::TreeListCategoryCustomDrawCell()
{
    QPalette palette = TreeListCategory->palette();
    // Only the active group's colour is read, then written into both the active and inactive
    // groups; the disabled group keeps what the style gives it.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, ReadableOn(highlight, Qt::black));
    }
    TreeListCategory->setPalette(palette);
}

void RefreshCategoryList(QTreeWidget* list)
{
    // Read before clear, which deletes every row and the selection with them.
    const QString focusedId = FocusedId(list);

    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    // Sorted by name; categories of one name keep their stored order.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps the stored order among names the collator finds equal, such as "Work" and
    // "work" under case-insensitive comparison, while "apple" still comes before "Banana".
    std::stable_sort(categories.begin(), categories.end(),
                     [&collator](const TCategoryInfo& a, const TCategoryInfo& b) {
                         return collator.compare(a.CategoryName, b.CategoryName) < 0;
                     });

    list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(categories.size());
    QTreeWidgetItem* focused = nullptr;
    for (const TCategoryInfo& category : categories) {
        auto* row = new QTreeWidgetItem();
        row->setText(CxTreeListCelID, category.ID);
        row->setText(CxTreeListCelName, category.CategoryName);
        // The icon index goes into its hidden column as a number, beside the picture drawn from
        // it.
        row->setData(CxTreeListCelIconID, Qt::DisplayRole, category.CategoryIconID);
        row->setIcon(CxTreeListCelIcon, CategoryImage(category.CategoryIconID));
        // Only the first row with the remembered id is taken; an empty remembered id matches
        // nothing.
        if (!focused && !focusedId.isEmpty() && category.ID == focusedId)
            focused = row;
        rows.append(row);
    }
    list->addTopLevelItems(rows);
    // Restores the earlier focus; if that category is gone, no row is selected and FocusedId then
    // returns empty.
    if (focused)
        list->setCurrentItem(focused);
}

void OpenCategoryManager(QWidget* owner)
{
    // The manager is modal and lives only until exec returns.
    TFrmCategoryForm form(owner);
    form.exec();
}
