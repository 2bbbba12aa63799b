/*
 * Shows a modal editor for one category's name and icon, in an add or an edit mode that its opener
 * chooses. The icon buttons sit in an exclusive group whose button ids are the image indexes, so
 * SelectIcon and SelectedIcon map between buttons and stored icon values directly. OpenAddCategory
 * and OpenEditCategory set Mode before exec, and OpenEditCategory loads the record first. On Ok,
 * ActOKExecute builds the category from the fields and hands it to Tasks::SaveCategory, and closes
 * the window only when that returns.
 */
#include "ui/CategoryAddEditForm.h"
#include "tasks/TaskUseCases.h"

#include "data/Clock.h"
#include "data/Identifier.h"
#include "data/uXMLOperate.h"
#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "reminder/ImageList.h"
#include "ui/BaseFunc.h"
#include "ui/CategoryForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <limits>

namespace {

const QString ModeAdd = QStringLiteral("add");
const QString ModeEdit = QStringLiteral("edit");

} // namespace

TFrmCategoryAddEditForm::TFrmCategoryAddEditForm(QWidget* owner) : TProgramDialog(owner)
{
    setObjectName(QStringLiteral("FrmCategoryAddEditForm"));
    setWindowTitle(tr("Add Category"));
    SetFixedDialogSize(249, 145);

    LabCategoryName = new QLabel(tr("Category :"), this);
    LabCategoryName->setObjectName(QStringLiteral("LabCategoryName"));
    LabCategoryName->setGeometry(8, 8, 233, 14);
    EdtCategoryName = new QLineEdit(this);
    EdtCategoryName->setObjectName(QStringLiteral("EdtCategoryName"));
    EdtCategoryName->setGeometry(8, 24, 233, 22);
    EdtCategoryName->setMaxLength(std::numeric_limits<int>::max()); // a name of any length
    LabCategoryName->setBuddy(EdtCategoryName);

    LabSelectIcon = new QLabel(tr("Select Icon :"), this);
    LabSelectIcon->setObjectName(QStringLiteral("LabSelectIcon"));
    LabSelectIcon->setGeometry(8, 54, 233, 14);

    // Ten buttons of 23 pixels side by side, as a flat tool bar shows them.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The row is 230 pixels wide for the ten buttons, inside the 233 pixels the other fields take.
    ToolBar1->setGeometry(8, 70, CategoryIconButtonCount * 23, 22);
    IconGroup = new QButtonGroup(this);
    IconGroup->setExclusive(true);
    for (int k = 1; k <= CategoryIconButtonCount; ++k) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(k));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setIcon(CategoryImage(ImageFirstCategory + k - 1));
        button->setIconSize(QSize(16, 16));
        button->setGeometry((k - 1) * 23, 0, 23, 22);
        button->setToolTip(tr("Icon %1").arg(k));
        button->setAccessibleName(tr("Icon %1").arg(k));
        // The group id is the image index, so checkedId gives the value stored in CategoryIconID;
        // for example the fourth button has the id ImageFirstCategory + 3.
        IconGroup->addButton(button, ImageFirstCategory + k - 1);
        ToolButtons[k - 1] = button;
    }
    // One button is down from the start, so a new category gets the first icon unless another is
    // picked.
    ToolButtons[0]->setChecked(true);
    LabSelectIcon->setBuddy(ToolButtons[0]);

    BitBtn1 = new QPushButton(tr("&Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(86, 112, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(166, 112, 75, 25);
    // Keeps Cancel from taking over as the default button when it has the focus.
    BitBtn2->setAutoDefault(false);

    ActOK = new QAction(tr("&Ok"), this);
    ActOK->setObjectName(QStringLiteral("ActOK"));
    ActCancel = new QAction(tr("&Cancel"), this);
    ActCancel->setObjectName(QStringLiteral("ActCancel"));
    connect(ActOK, &QAction::triggered, this, &TFrmCategoryAddEditForm::ActOKExecute);
    connect(ActCancel, &QAction::triggered, this, &TFrmCategoryAddEditForm::ActCancelExecute);
    // The buttons only trigger the actions, so the work of each lives in its Execute slot.
    connect(BitBtn1, &QPushButton::clicked, ActOK, &QAction::trigger);
    connect(BitBtn2, &QPushButton::clicked, ActCancel, &QAction::trigger);

    setTabOrder(EdtCategoryName, ToolButtons[0]);
    for (int k = 1; k < CategoryIconButtonCount; ++k)
        setTabOrder(ToolButtons[k - 1], ToolButtons[k]);
    setTabOrder(ToolButtons[CategoryIconButtonCount - 1], BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void TFrmCategoryAddEditForm::LoadCategory(const QString& id)
{
    TCategoryInfo category;
    // The id is set first so that, should GetCategory leave the record untouched, EditCategoryId
    // still holds the requested id.
    category.ID = id;
    XMLOperation->GetCategory(id, category);
    EditCategoryId = category.ID;
    EdtCategoryName->setText(category.CategoryName);
    SelectIcon(category.CategoryIconID);
}

void TFrmCategoryAddEditForm::SelectIcon(int iconId)
{
    // button() gives null for an id outside the ten registered image indexes; checking one button
    // of the exclusive group lifts the others.
    QAbstractButton* button = IconGroup->button(iconId);
    (button ? button : ToolButtons[0])->setChecked(true);
}

int TFrmCategoryAddEditForm::SelectedIcon() const
{
    return IconGroup->checkedId();
}

void TFrmCategoryAddEditForm::ActOKExecute()
{
    RunCommand([this] {
        // Only an empty name is refused; a name of spaces passes, and after the message the form
        // stays open for another try.
        if (EdtCategoryName->text().isEmpty()) {
            ShowMsg(tr("Please input the category name."), MsgOk);
            return;
        }
        TCategoryInfo category;
        category.CategoryName = EdtCategoryName->text();
        category.CategoryIconID = SelectedIcon();
        // Any Mode other than "add" saves under the id being edited.
        if (Mode == ModeAdd) {
            // A new id is made from a prefix and the current time, the lambda telling
            // MakeIdentifier which ids the store already has.
            category.ID = MakeIdentifier(QStringLiteral("category"), Clock::Now(),
                                         [](const QString& id) { return XMLOperation->HasCategory(id); });
        } else {
            category.ID = EditCategoryId;
        }
        // The second argument says whether the category is new; if the save throws, accept is
        // skipped and the window stays open.
        Tasks::SaveCategory(category, Mode == ModeAdd);
        accept();
    });
}

void TFrmCategoryAddEditForm::ActCancelExecute()
{
    reject();
}

void TFrmCategoryAddEditForm::FormShow()
{
    TProgramDialog::FormShow();
    EdtCategoryName->setFocus(Qt::OtherFocusReason);
}

void OpenAddCategory(TFrmCategoryForm* manager)
{
    TFrmCategoryAddEditForm form(manager);
    form.EdtCategoryName->clear();
    // Mode is set before exec because ActOKExecute reads it only when Ok is pressed.
    form.Mode = ModeAdd;
    form.exec();
}

void OpenEditCategory(TFrmCategoryForm* manager, const QString& id)
{
    TFrmCategoryAddEditForm form(manager);
    form.Mode = ModeEdit;
    form.LoadCategory(id);
    form.exec();
}
