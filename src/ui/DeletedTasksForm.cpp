/*
 * Shows a modal list of the deleted tasks read from the task store and lets the user restore the
 * current one or empty them all. Each row keeps its task's identifier as Qt::UserRole data in
 * column 0, and Restore reads it from there. Restore and Empty change the store and then call
 * Fill, which rebuilds every row. The list therefore shows the store's state after each command,
 * including a failed restore. The buttons and the double-click run their commands through
 * RunCommand.
 */
#include "ui/DeletedTasksForm.h"

#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "tasks/DeletedTasks.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmDeletedTasksForm::TFrmDeletedTasksForm(QWidget* parent) : TProgramDialog(parent)
{
    setObjectName(QStringLiteral("FrmDeletedTasksForm"));
    setWindowTitle(tr("Deleted Tasks"));
    auto* layout = new QVBoxLayout(this);
    // %n takes kTrashDays as the plural count, so the translation can choose between day and days.
    auto* label = new QLabel(tr("Tasks deleted in the last %n day(s):", nullptr, kTrashDays), this);
    layout->addWidget(label);
    LstDeleted = new QTreeWidget(this);
    LstDeleted->setObjectName(QStringLiteral("LstDeleted"));
    LstDeleted->setRootIsDecorated(false);
    LstDeleted->setHeaderLabels({tr("Name"), tr("Deleted")});
    LstDeleted->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LstDeleted->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    label->setBuddy(LstDeleted);
    layout->addWidget(LstDeleted);

    auto* buttons = new QHBoxLayout();
    BtnRestore = new QPushButton(tr("&Restore"), this);
    BtnRestore->setObjectName(QStringLiteral("BtnRestore"));
    BtnEmpty = new QPushButton(tr("&Empty"), this);
    BtnEmpty->setObjectName(QStringLiteral("BtnEmpty"));
    BtnClose = new QPushButton(tr("Close"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    buttons->addWidget(BtnRestore);
    buttons->addWidget(BtnEmpty);
    buttons->addStretch();
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    resize(420, 300);

    // Restore and Empty run inside RunCommand, which receives any exception that Restore rethrows.
    connect(BtnRestore, &QPushButton::clicked, this, [this] { RunCommand([this] { Restore(); }); });
    connect(BtnEmpty, &QPushButton::clicked, this, [this] { RunCommand([this] { Empty(); }); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(LstDeleted, &QTreeWidget::itemDoubleClicked, this, [this] { RunCommand([this] { Restore(); }); });
    // Restore is enabled only while a row is current.
    connect(LstDeleted, &QTreeWidget::currentItemChanged, this,
            [this] { BtnRestore->setEnabled(LstDeleted->currentItem() != nullptr); });
    Fill();
}

void TFrmDeletedTasksForm::Fill()
{
    // Fill drops every row and rebuilds the list from Tasks::DeletedTasks().
    LstDeleted->clear();
    const QList<TTrashEntry> entries = Tasks::DeletedTasks();
    for (const TTrashEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(
            LstDeleted, {entry.Name, QLocale().toString(entry.Deleted.toLocalTime(), QLocale::ShortFormat)});
        item->setData(0, Qt::UserRole, entry.Id);
    }
    // The first row becomes current so that Restore works at once. With no deleted tasks, both
    // Restore and Empty end up disabled.
    if (LstDeleted->topLevelItemCount() > 0)
        LstDeleted->setCurrentItem(LstDeleted->topLevelItem(0));
    BtnRestore->setEnabled(LstDeleted->currentItem() != nullptr);
    BtnEmpty->setEnabled(!entries.isEmpty());
}

void TFrmDeletedTasksForm::Restore()
{
    const QTreeWidgetItem* item = LstDeleted->currentItem();
    // With no current row there is nothing to restore.
    if (!item)
        return;
    const QString id = item->data(0, Qt::UserRole).toString();
    // On failure the list is still read again before the exception goes on, so the rows match the
    // store either way.
    try {
        Tasks::RestoreDeleted(id);
    } catch (...) {
        Fill();
        throw;
    }
    Fill();
}

void TFrmDeletedTasksForm::Empty()
{
    // Only an explicit Yes empties the trash; any other answer leaves it untouched.
    if (ShowMsg(tr("Forget every deleted task? They cannot be restored afterwards."), MsgYesNo) != IDYES)
        return;
    Tasks::EmptyDeletedTasks();
    Fill();
}

void ShowDeletedTasks(QWidget* parent)
{
    // The form lives on the stack; exec blocks until it closes, and Close rejects it.
    TFrmDeletedTasksForm form(parent);
    form.exec();
}
