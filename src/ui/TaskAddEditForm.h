// The task editor: the one dialog through which a task is added or changed.
#pragma once

#include "ui/ProgramDialog.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

inline constexpr int TaskNameMaxLength = 200;
// A content longer than this opens read-only, its beginning shown, and is kept as stored.
inline constexpr qsizetype TaskContentEditLimit = 1024 * 1024;

class TFrmTaskAddEditForm : public TProgramDialog
{
    Q_OBJECT
public:
    explicit TFrmTaskAddEditForm(QWidget* owner);

    // Empties the texts, puts the pickers on now (greyed while their boxes are unchecked)
    // and fills both combo boxes. Both openers run it before the dialog is shown.
    void Prepare();
    // Edit mode: shows the stored task. Raises the store's conversion error for a stored
    // text that does not read back.
    void LoadTask(const QString& id);

    QLabel* LabTaskName = nullptr;
    QLineEdit* EdtTaskName = nullptr;
    QLabel* LabCategory = nullptr;
    QComboBox* CmbCategory = nullptr;
    QPlainTextEdit* meoTaskContent = nullptr;
    QCheckBox* ChkBoxDueDate = nullptr;
    QDateEdit* TpkDueDate = nullptr;
    QLabel* LabPriority = nullptr;
    QComboBox* CmbPriority = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ChkBoxReminder = nullptr;
    QTimeEdit* TpkReminderTime = nullptr;
    QDateEdit* TpkReminderDate = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QCheckBox* ChkMarkOnDesktop = nullptr;
    QLabel* LabRepeat = nullptr;
    QComboBox* CmbRepeat = nullptr;    // the TRepeatKind of each entry as its data
    QSpinBox* SpnRepeatDays = nullptr; // shown for "Every N days"
    QLabel* LabRepeatRule = nullptr;   // shown for "Custom": the rule, read-only

    QAction* ActTaskOK = nullptr;
    QAction* ActTaskCancel = nullptr;

    QString Mode;       // "add" or "edit"
    QString EditTaskId; // the task being edited; empty when adding
    QString EditUid;    // its iCalendar UID, kept
    QString ParentId;   // the task it is (or is added as) a subtask of; empty at the top level
    QString CustomRule; // a rule the choices cannot show, kept unless another is chosen

public slots:
    void ActTaskOKExecute();
    void ActTaskCancelExecute();
    void ChkBoxDueDateClick();
    void ChkBoxReminderClick();
    void CmbCategoryClick(int index);
    void CmbRepeatChange();

private:
    void ShowRepeat(const QString& rule);
    QString ChosenRule() const;

    // What the edited task holds where the controls cannot show it whole or at all; written
    // back unchanged unless the person changes that control.
    QString FStoredName;         // a name longer than the typing limit
    QString FStoredContent;      // a content too long to edit
    QString FStoredDueText;      // a due date text that does not read
    QString FStoredPriorityText; // a priority text that does not read
    QString FStoredCategoryId;   // a category the list does not hold
    bool FKeepPriority = false;  // FStoredPriorityText is not what the list shows
    bool FDueSet = false;        // the person touched the due date
    bool FPrioritySet = false;   // the person chose a priority
    bool FCategorySet = false;   // the person chose a category
};

// The openers of the task editor, and the fillers of its lists.
// `parentId`: the task the new one is a subtask of, empty for a top-level task.
void OpenAddTask(const QString& parentId = QString());
void OpenEditTask(QWidget* owner, const QString& id);
void FillCategoryCombo(QComboBox* combo);
void FillPriorityCombo(QComboBox* combo);
