// "Deleted Tasks": the tasks deleted in the last days, to bring one back or forget them all.
#pragma once

#include "data/Trash.h"
#include "ui/ProgramDialog.h"

class QPushButton;
class QTreeWidget;

class TFrmDeletedTasksForm : public TProgramDialog
{
    Q_OBJECT
public:
    explicit TFrmDeletedTasksForm(QWidget* parent = nullptr);

    QTreeWidget* LstDeleted;
    QPushButton* BtnRestore;
    QPushButton* BtnEmpty;
    QPushButton* BtnClose;

    // Reads the deleted tasks again.
    void Fill();

private:
    void Restore();
    void Empty();
};

// Shows the dialog, modal over `parent`.
void ShowDeletedTasks(QWidget* parent);
