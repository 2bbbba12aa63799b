/*
 * Builds the task editor on fixed pixel positions and links its controls to handlers.
 * `OpenAddTask` and `OpenEditTask` construct it and call `Prepare`, which resets the texts and
 * pickers and fills the category and priority combos. In edit mode `LoadTask` then fills the
 * controls from `XMLOperation` and keeps whatever the controls cannot show: an overlong name or
 * content, an unreadable due date or priority, or an unlisted category. `ActTaskOKExecute` builds
 * a `TTaskInfo` from the controls and hands it to `Tasks::Save`, writing each kept value back
 * unless the person touched that control (the `F*Set` flags and the modified marks).
 */
#include "ui/TaskAddEditForm.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/FormatSettings.h"
#include "data/ICalendar.h"
#include "data/Identifier.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "reminder/ImageList.h"
#include "tasks/TaskUseCases.h"
#include "ui/BaseFunc.h"
#include "ui/MainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimeEdit>

#include <algorithm>
#include <optional>

namespace {

// The two values of `Mode`; the openers set one, and the OK handler compares against `ModeAdd` and
// `ModeEdit`.
const QString ModeAdd = QStringLiteral("add");
const QString ModeEdit = QStringLiteral("edit");
// The item data of the trailing "Edit Categories" entry in a category combo. A stored category ID
// equal to it is treated as no category, both on load and on save.
const QString EditCategoriesValue = QStringLiteral("edit");

// The face of the labels, the name box and the content box.
QFont TextFont()
{
    QFont font(QStringLiteral("Arial"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The store's short date format when a store is loaded, else the locale's; both date pickers
// display with it.
QString ShortDateFormat()
{
    return XMLOperation ? XMLOperation->Formats().ShortDateFormat
                        : QLocale().dateFormat(QLocale::ShortFormat);
}

// The first entry of a category combo that is a category, not the "Edit Categories" command;
// -1 when there is none.
int FirstCategoryIndex(const QComboBox* combo)
{
    // `FillCategoryCombo` puts the command entry last, so this returns 0 whenever at least one
    // category is listed.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString() != EditCategoriesValue)
            return i;
    return -1;
}

// Names a widget, puts it at an absolute rectangle and returns it with its own type, so each
// control is made and placed in one expression.
template <typename W> W* Place(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

TFrmTaskAddEditForm::TFrmTaskAddEditForm(QWidget* owner) : TProgramDialog(owner)
{
    setObjectName(QStringLiteral("FrmTaskAddEditForm"));
    setWindowTitle(tr("Task"));
    SetFixedDialogSize(428, 366);

    const QFont textFont = TextFont();
    const QString dateFormat = ShortDateFormat();

    LabTaskName = Place(new QLabel(tr("Task :"), this), "LabTaskName", 9, 8, 260, 14);
    LabTaskName->setFont(textFont);
    EdtTaskName = Place(new QLineEdit(this), "EdtTaskName", 9, 24, 264, 22);
    EdtTaskName->setFont(textFont);
    // Limits typing to 200 characters; `LoadTask` raises the limit to fit a longer stored name.
    EdtTaskName->setMaxLength(TaskNameMaxLength);
    Accessibility::NameAfterLabel(LabTaskName, EdtTaskName);

    LabCategory = Place(new QLabel(tr("Category :"), this), "LabCategory", 281, 8, 137, 14);
    LabCategory->setFont(textFont);
    CmbCategory = Place(new Accessibility::TLabelledComboBox(this), "CmbCategory", 281, 24, 137, 22);
    CmbCategory->setIconSize(QSize(16, 16));
    CmbCategory->setEditable(false);
    Accessibility::NameAfterLabel(LabCategory, CmbCategory);

    meoTaskContent = Place(new QPlainTextEdit(this), "meoTaskContent", 9, 54, 409, 153);
    meoTaskContent->setFont(textFont);
    // Lets Tab leave the box along the tab order instead of inserting a tab character.
    meoTaskContent->setTabChangesFocus(true);
    meoTaskContent->setAccessibleName(tr("Content"));

    ChkBoxDueDate = Place(new QCheckBox(tr("Due Date :"), this), "ChkBoxDueDate", 9, 216, 94, 22);
    TpkDueDate = Place(new QDateEdit(this), "TpkDueDate", 105, 216, 112, 22);
    TpkDueDate->setDisplayFormat(dateFormat);
    TpkDueDate->setCalendarPopup(true);
    TpkDueDate->setAccessibleName(tr("Due date"));

    LabPriority = Place(new QLabel(tr("Priority :"), this), "LabPriority", 226, 220, 60, 14);
    LabPriority->setFont(textFont);
    LabPriority->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmbPriority = Place(new Accessibility::TLabelledComboBox(this), "CmbPriority", 291, 216, 127, 22);
    CmbPriority->setIconSize(QSize(16, 16));
    Accessibility::NameAfterLabel(LabPriority, CmbPriority);

    GroupBox1 = Place(new QGroupBox(tr("Reminder"), this), "GroupBox1", 9, 246, 409, 52);
    ChkBoxReminder = Place(new QCheckBox(tr("Reminder :"), GroupBox1), "ChkBoxReminder", 8, 20, 94, 22);
    TpkReminderTime = Place(new QTimeEdit(GroupBox1), "TpkReminderTime", 104, 20, 86, 22);
    TpkReminderTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    TpkReminderTime->setAccessibleName(tr("Reminder time"));
    TpkReminderDate = Place(new QDateEdit(GroupBox1), "TpkReminderDate", 198, 20, 112, 22);
    TpkReminderDate->setDisplayFormat(dateFormat);
    TpkReminderDate->setCalendarPopup(true);
    TpkReminderDate->setAccessibleName(tr("Reminder date"));

    // How the task repeats: a row of its own under the reminder.
    LabRepeat = Place(new QLabel(tr("Repeat :"), this), "LabRepeat", 9, 310, 94, 14);
    LabRepeat->setFont(textFont);
    CmbRepeat = Place(new Accessibility::TLabelledComboBox(this), "CmbRepeat", 105, 306, 112, 22);
    CmbRepeat->addItem(tr("Never"), int(TRepeatKind::Never));
    CmbRepeat->addItem(tr("Daily"), int(TRepeatKind::Daily));
    CmbRepeat->addItem(tr("Weekdays"), int(TRepeatKind::Weekdays));
    CmbRepeat->addItem(tr("Weekly"), int(TRepeatKind::Weekly));
    CmbRepeat->addItem(tr("Monthly"), int(TRepeatKind::Monthly));
    CmbRepeat->addItem(tr("Yearly"), int(TRepeatKind::Yearly));
    CmbRepeat->addItem(tr("Every N days"), int(TRepeatKind::EveryNDays));
    Accessibility::NameAfterLabel(LabRepeat, CmbRepeat);
    SpnRepeatDays = Place(new QSpinBox(this), "SpnRepeatDays", 226, 306, 100, 22);
    // The spin box never goes below 2, so "Every N days" always means at least two days apart.
    SpnRepeatDays->setRange(2, MaxRepeatDays);
    SpnRepeatDays->setValue(2);
    SpnRepeatDays->setPrefix(tr("every "));
    SpnRepeatDays->setSuffix(tr(" days"));
    SpnRepeatDays->setAccessibleName(tr("Days between occurrences"));
    // The label takes the same rectangle as the spin box; `CmbRepeatChange` shows at most one of
    // the two.
    LabRepeatRule = Place(new QLabel(this), "LabRepeatRule", 226, 306, 192, 22);
    LabRepeatRule->setFont(textFont);
    LabRepeatRule->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(CmbRepeat, &QComboBox::currentIndexChanged, this, &TFrmTaskAddEditForm::CmbRepeatChange);
    // The combo starts on "Never", so this hides both the spin box and the rule label.
    CmbRepeatChange();

    ChkMarkOnDesktop =
        Place(new QCheckBox(tr("Display On Desktop"), this), "ChkMarkOnDesktop", 9, 338, 160, 22);
    BitBtn1 = Place(new QPushButton(tr("&Ok"), this), "BitBtn1", 263, 335, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn4 = Place(new QPushButton(tr("&Cancel"), this), "BitBtn4", 343, 335, 75, 25);
    // Only OK is the default button, so Enter confirms even while Cancel has focus.
    BitBtn4->setAutoDefault(false);

    ActTaskOK = new QAction(tr("&Ok"), this);
    ActTaskOK->setObjectName(QStringLiteral("ActTaskOK"));
    ActTaskCancel = new QAction(tr("&Cancel"), this);
    ActTaskCancel->setObjectName(QStringLiteral("ActTaskCancel"));
    connect(ActTaskOK, &QAction::triggered, this, &TFrmTaskAddEditForm::ActTaskOKExecute);
    connect(ActTaskCancel, &QAction::triggered, this, &TFrmTaskAddEditForm::ActTaskCancelExecute);
    // The buttons fire the actions, so a click and a triggered action run the same handler.
    connect(BitBtn1, &QPushButton::clicked, ActTaskOK, &QAction::trigger);
    connect(BitBtn4, &QPushButton::clicked, ActTaskCancel, &QAction::trigger);

    connect(ChkBoxDueDate, &QCheckBox::clicked, this, &TFrmTaskAddEditForm::ChkBoxDueDateClick);
    // What the person changes replaces what was kept of the stored task. (The due date picker
    // is greyed until its box is ticked.)
    connect(ChkBoxDueDate, &QCheckBox::clicked, this, [this] { FDueSet = true; });
    // `activated` fires only on a choice made by the person, never on `setCurrentIndex`, so these
    // flags record real choices only.
    connect(CmbPriority, &QComboBox::activated, this, [this] { FPrioritySet = true; });
    connect(CmbCategory, &QComboBox::activated, this, [this] { FCategorySet = true; });
    connect(ChkBoxReminder, &QCheckBox::clicked, this, &TFrmTaskAddEditForm::ChkBoxReminderClick);
    connect(ChkMarkOnDesktop, &QCheckBox::clicked, this, &TFrmTaskAddEditForm::ChkBoxReminderClick);
    // Connected after the flag lambda, so choosing "Edit Categories" also sets `FCategorySet`.
    connect(CmbCategory, &QComboBox::activated, this, &TFrmTaskAddEditForm::CmbCategoryClick);

    // Tab follows the layout: row by row, left to right, the buttons last.
    QWidget* const order[] = {EdtTaskName,   CmbCategory,      meoTaskContent,  ChkBoxDueDate,   TpkDueDate,
                              CmbPriority,   ChkBoxReminder,   TpkReminderTime, TpkReminderDate, CmbRepeat,
                              SpnRepeatDays, ChkMarkOnDesktop, BitBtn1,         BitBtn4};
    // Chains each widget to the one before it: 14 widgets give 13 `setTabOrder` calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFrmTaskAddEditForm::Prepare()
{
    EdtTaskName->clear();
    meoTaskContent->clear();
    // On a fresh dialog both boxes are unchecked, so these calls grey the pickers.
    ChkBoxDueDateClick();
    ChkBoxReminderClick();
    const QDateTime now = Clock::Now();
    TpkDueDate->setDate(now.date());
    TpkReminderTime->setTime(now.time());
    TpkReminderDate->setDate(now.date());
    ChkBoxDueDateClick();
    ChkBoxReminderClick();
    FillCategoryCombo(CmbCategory);
    FillPriorityCombo(CmbPriority);
    // Cleared so that an added task never carries a UID left over from an earlier load.
    EditUid.clear();
    ShowRepeat(QString());
}

void TFrmTaskAddEditForm::LoadTask(const QString& id)
{
    TTaskInfo task;
    task.ID = id;
    // The ID is set before the call; `EditTaskId` takes the ID as it stands after `GetTask`.
    XMLOperation->GetTask(id, task);
    EditTaskId = task.ID;

    // The limit applies to what is typed: a longer stored name is shown whole (the box grows
    // its limit to it, within what a line box holds) and stored as it is unless edited.
    FStoredName = task.TaskName;
    // Examples: a 150-character name keeps the limit at 200; a 500-character name raises it to
    // 500; a 40000-character name is capped at 32767.
    EdtTaskName->setMaxLength(int(std::clamp<qsizetype>(task.TaskName.size(), TaskNameMaxLength, 32767)));
    EdtTaskName->setText(task.TaskName);
    // Clears the modified mark so that `isModified` in the OK handler reflects typing only; an
    // untyped name is written back from `FStoredName`.
    EdtTaskName->setModified(false);
    EdtTaskName->setCursorPosition(0);
    // A very long content would lay out for minutes: its beginning is shown, read-only.
    FStoredContent = task.TaskContent;
    // Example: a content of 2,000,000 characters is over the 1 MiB limit. It shows its first 65536
    // characters and "[1934464 more characters, kept as they are]". Because the box is read-only,
    // its document stays unmodified and the OK handler writes `FStoredContent` back.
    if (task.TaskContent.size() > TaskContentEditLimit) {
        meoTaskContent->setReadOnly(true);
        meoTaskContent->setLineWrapMode(QPlainTextEdit::NoWrap);
        meoTaskContent->setPlainText(
            task.TaskContent.left(64 * 1024) + u'\n' +
            tr("[%1 more characters, kept as they are]").arg(task.TaskContent.size() - 64 * 1024));
    } else {
        meoTaskContent->setPlainText(task.TaskContent);
    }
    // From here on, only typing marks the content as changed for the OK handler.
    meoTaskContent->document()->setModified(false);

    // "Edit Categories" is a command, never a task's category.
    const int category = CmbCategory->findData(task.TaskCategoryID);
    // When the ID is not listed, the combo stays on `Prepare`'s first entry and the stored ID is
    // kept. An ID equal to the command value is recorded too, but the OK handler never writes it
    // back.
    if (category >= 0 && task.TaskCategoryID != EditCategoriesValue)
        CmbCategory->setCurrentIndex(category);
    else
        FStoredCategoryId = task.TaskCategoryID;

    // A position outside the list, or a text that is no number, shows the preparation's
    // "Normal" and is kept until a priority is chosen.
    bool isNumber = false;
    // With the three priorities: "1" selects Normal and nothing is kept. " 2 " selects Low, but
    // because it differs from "2" its text is kept. "7" leaves Normal shown and keeps "7".
    const int priority = task.TaskPriorityID.trimmed().toInt(&isNumber);
    if (isNumber && priority >= 0 && priority < CmbPriority->count())
        CmbPriority->setCurrentIndex(priority);
    FKeepPriority = task.TaskPriorityID != QString::number(CmbPriority->currentIndex());
    FStoredPriorityText = task.TaskPriorityID;

    // A stored due date that reads as no date opens switched off, and is kept until one is set.
    std::optional<QDate> due;
    // "none" is the stored mark for no due date. Text that fails to convert is kept in
    // `FStoredDueText`, and the box opens unchecked with the picker on today.
    if (task.TaskDueDate != QLatin1String("none")) {
        try {
            due = TDateTimeToDate(StrToDate(task.TaskDueDate, XMLOperation->Formats()));
        } catch (const EConvertError&) {
            FStoredDueText = task.TaskDueDate;
        }
    }
    ChkBoxDueDate->setChecked(due.has_value());
    TpkDueDate->setDate(due.value_or(Clock::Now().date()));
    ChkBoxDueDateClick();

    // Without a stored reminder, the reminder pickers keep `Prepare`'s current time and date.
    if (task.Reminder.State) {
        ChkBoxReminder->setChecked(true);
        TpkReminderTime->setTime(TDateTimeToTime(task.Reminder.Time));
        TpkReminderDate->setDate(TDateTimeToDate(task.Reminder.Date));
        ChkBoxReminderClick();
    }

    ChkMarkOnDesktop->setChecked(task.MarkFormState);
    ChkBoxReminderClick();

    EditUid = task.Uid;
    // Kept so that the OK handler writes the task back under the same UID and parent.
    ParentId = task.ParentId;
    ShowRepeat(task.RepeatRule);
}

void TFrmTaskAddEditForm::ShowRepeat(const QString& rule)
{
    const TRepeat repeat = RepeatOfRule(rule);
    const int custom = CmbRepeat->findData(int(TRepeatKind::Custom));
    if (repeat.Kind == TRepeatKind::Custom) {
        CustomRule = rule;
        // The "Custom" entry is added only once, and only while a custom rule is shown.
        if (custom < 0)
            CmbRepeat->addItem(tr("Custom"), int(TRepeatKind::Custom));
        // The label shows the rule cut to its width; the tooltip holds the whole rule.
        LabRepeatRule->setText(
            LabRepeatRule->fontMetrics().elidedText(rule, Qt::ElideRight, LabRepeatRule->width()));
        LabRepeatRule->setToolTip(rule);
    } else {
        // Clearing it means `ChosenRule` can never return a custom rule from an earlier load.
        CustomRule.clear();
        if (custom >= 0)
            CmbRepeat->removeItem(custom);
    }
    if (repeat.Kind == TRepeatKind::EveryNDays)
        SpnRepeatDays->setValue(repeat.Days);
    CmbRepeat->setCurrentIndex(CmbRepeat->findData(int(repeat.Kind)));
    // `setCurrentIndex` emits no change signal when the index is already current, so the
    // visibility is set here in any case.
    CmbRepeatChange();
}

void TFrmTaskAddEditForm::CmbRepeatChange()
{
    const auto kind = TRepeatKind(CmbRepeat->currentData().toInt());
    SpnRepeatDays->setVisible(kind == TRepeatKind::EveryNDays);
    LabRepeatRule->setVisible(kind == TRepeatKind::Custom);
}

QString TFrmTaskAddEditForm::ChosenRule() const
{
    const auto kind = TRepeatKind(CmbRepeat->currentData().toInt());
    // A custom rule is returned exactly as stored. Every other kind is rebuilt from the kind and
    // the spin box value.
    if (kind == TRepeatKind::Custom)
        return CustomRule;
    return RuleOfRepeat({kind, SpnRepeatDays->value()});
}

void TFrmTaskAddEditForm::ChkBoxDueDateClick()
{
    TpkDueDate->setEnabled(ChkBoxDueDate->isChecked());
}

void TFrmTaskAddEditForm::ChkBoxReminderClick()
{
    const bool on = ChkBoxReminder->isChecked();
    TpkReminderTime->setEnabled(on);
    TpkReminderDate->setEnabled(on);
}

void TFrmTaskAddEditForm::CmbCategoryClick(int index)
{
    // Runs only for the command entry. After the manager closes, the list is refilled and index 0
    // is selected, which is the command itself when no category remains.
    RunCommand([this, index] {
        if (CmbCategory->itemData(index).toString() != EditCategoriesValue)
            return;
        OpenCategoryManager(this);
        FillCategoryCombo(CmbCategory);
        CmbCategory->setCurrentIndex(0);
    });
}

void TFrmTaskAddEditForm::ActTaskOKExecute()
{
    RunCommand([this] {
        // In edit mode an untouched name is written back as stored, so the empty-name check does
        // not apply to it.
        const bool keepName = Mode == ModeEdit && !EdtTaskName->isModified();
        if (!keepName && EdtTaskName->text().isEmpty()) {
            ShowMsg(tr("Please input the Task name."), MsgOk);
            return;
        }

        // "Edit Categories" still selected (its command stopped on an error) is no category: the
        // task goes into the first category, as after the command. The store always lists one,
        // and without one nothing is stored.
        if (CmbCategory->currentData().toString() == EditCategoriesValue) {
            const int first = FirstCategoryIndex(CmbCategory);
            // With no category listed, OK does nothing and the dialog stays open.
            if (first < 0)
                return;
            CmbCategory->setCurrentIndex(first);
        }

        TTaskInfo task;
        task.RepeatRule = ChosenRule();
        // A non-empty rule counts as repeating and needs a date to repeat from.
        if (!task.RepeatRule.isEmpty() && !ChkBoxDueDate->isChecked() && !ChkBoxReminder->isChecked()) {
            ShowMsg(tr("A task that repeats needs a due date or a reminder."), MsgOk);
            return;
        }
        task.Uid = EditUid;
        // An added subtask goes under its parent; an edited task keeps the parent it has.
        task.ParentId = ParentId;
        task.TaskName = keepName ? FStoredName : EdtTaskName->text();
        // The unlisted stored category wins only while the person has not chosen one from the
        // combo.
        task.TaskCategoryID =
            !FStoredCategoryId.isEmpty() && !FCategorySet && FStoredCategoryId != EditCategoriesValue
                ? FStoredCategoryId
                : CmbCategory->currentData().toString();
        // The priority is written as the chosen entry's data, 0 to 2, unless the kept text differs
        // and no priority was chosen.
        task.TaskPriorityID = FKeepPriority && !FPrioritySet ? FStoredPriorityText
                                                             : IntToStr(CmbPriority->currentData().toInt());
        task.TaskContent = Mode == ModeEdit && !meoTaskContent->document()->isModified()
                               ? FStoredContent
                               : meoTaskContent->toPlainText();
        // If the box is unchecked and there is no kept text, or the person clicked the box, the
        // due date keeps `TTaskInfo`'s default.
        if (ChkBoxDueDate->isChecked())
            task.TaskDueDate = DateToStr(DateToTDateTime(TpkDueDate->date()), XMLOperation->Formats());
        else if (!FStoredDueText.isEmpty() && !FDueSet)
            task.TaskDueDate = FStoredDueText;
        task.Reminder.State = ChkBoxReminder->isChecked();
        if (task.Reminder.State) {
            const QTime time = TpkReminderTime->time();
            task.Reminder.Date = DateToTDateTime(TpkReminderDate->date());
            // Keeps hours, minutes and seconds and drops milliseconds.
            task.Reminder.Time = TimeToTDateTime(QTime(time.hour(), time.minute(), time.second()));
        }
        task.MarkFormState = ChkMarkOnDesktop->isChecked();

        const bool adding = Mode == ModeAdd;
        // The new ID is made with a check against the store's existing tasks.
        task.ID = adding ? MakeIdentifier(QStringLiteral("task"), Clock::Now(),
                                          [](const QString& id) { return XMLOperation->HasTask(id); })
                         : EditTaskId;

        // The note first, the record, then the reminder; a failed save leaves the dialog open.
        Tasks::Save(task, adding);
        accept();
    });
}

void TFrmTaskAddEditForm::ActTaskCancelExecute()
{
    reject();
}

void FillCategoryCombo(QComboBox* combo)
{
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    combo->clear();
    for (const TCategoryInfo& category : categories)
        combo->addItem(CategoryImage(category.CategoryIconID), category.CategoryName, category.ID);
    // The command entry always comes last, after every category, with `EditCategoriesValue` as its
    // data.
    combo->addItem(CategoryImage(ImageEditCategories),
                   QCoreApplication::translate("TFrmTaskAddEditForm", "Edit Categories"),
                   EditCategoriesValue);
    combo->setCurrentIndex(0);
}

void FillPriorityCombo(QComboBox* combo)
{
    combo->clear();
    // Each entry's data equals its index, which `LoadTask` relies on when it selects by the stored
    // number and compares against `currentIndex`.
    combo->addItem(CategoryImage(0), QCoreApplication::translate("TFrmTaskAddEditForm", "High"), 0);
    combo->addItem(CategoryImage(1), QCoreApplication::translate("TFrmTaskAddEditForm", "Normal"), 1);
    combo->addItem(CategoryImage(2), QCoreApplication::translate("TFrmTaskAddEditForm", "Low"), 2);
    // "Normal" is the default selection, both for a new task and for an unreadable stored
    // priority.
    combo->setCurrentIndex(1);
}

void OpenAddTask(const QString& parentId)
{
    TFrmTaskAddEditForm form(FrmMainForm);
    form.Mode = ModeAdd;
    // Set before `Prepare`, which leaves `ParentId` untouched, so the new task is saved under this
    // parent.
    form.ParentId = parentId;
    form.Prepare();
    form.exec();
}

void OpenEditTask(QWidget* owner, const QString& id)
{
    TFrmTaskAddEditForm form(owner);
    // `Prepare` must run first: `LoadTask` looks up the category and priority in the combos that
    // `Prepare` fills.
    form.Prepare();
    form.Mode = ModeEdit;
    form.LoadTask(id);
    form.exec();
}
