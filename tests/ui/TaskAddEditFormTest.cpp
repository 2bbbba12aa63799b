// The task editor, opened through its openers and driven by keyboard and mouse.
#include "ui/TaskAddEditForm.h"
#include "TaskAddEditFormFixture.h"
#include "data/Errors.h"
#include "reminder/ImageList.h"
#include "ui/BaseFunc.h"
#include "ui/CategoryAddEditForm.h"
#include "ui/CategoryForm.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimeEdit>

#include <cstring>
#include <unistd.h>

namespace {

using Editor = TFrmTaskAddEditForm;

// Adds to the store fixture ways to open the task editor in add or edit mode and to act inside it
// while it is open, plus helpers for typing a name, pressing Ok and reading back the single task.
class TaskEditorTest : public DialogTest
{
protected:
    // Opens the editor in add mode and runs `act` on it.
    bool Add(std::function<void(Editor*)> act)
    {
        // The handler is registered before the opener runs because the editor is modal and the
        // opener does not return while it is open. The returned flag tells whether the editor
        // opened at all.
        auto opened = WhenDialogOpens<Editor>(std::move(act));
        OpenAddTask();
        return *opened;
    }
    bool Edit(const QString& id, std::function<void(Editor*)> act)
    {
        auto opened = WhenDialogOpens<Editor>(std::move(act));
        // Opens the stored task with the given id, with no parent window.
        OpenEditTask(nullptr, id);
        return *opened;
    }
    // Does not select first, so the text is added to whatever the name box holds. Tests that
    // replace the name call selectAll before typing.
    static void TypeName(Editor* form, const QString& text)
    {
        form->EdtTaskName->setFocus();
        QTest::keyClicks(form->EdtTaskName, text);
    }
    // Clicks Ok at its centre, the way a person would, so the same checks run as for a real click.
    static void PressOk(Editor* form) { ClickCentre(form->BitBtn1); }

    // Expects exactly one stored task. value(0) gives an empty task when there is none, so a wrong
    // count fails the check without crashing the test.
    TTaskInfo OnlyTask() const
    {
        const TTaskInfoList tasks = Tasks();
        EXPECT_EQ(tasks.size(), 1);
        return tasks.value(0);
    }
};

TEST_F(TaskEditorTest, ANewTaskStartsEmptyWithTheFirstCategoryNormalPriorityAndGreyedPickers)
{
    // One stored category beside the default, so the combo shows Personal, Work and the command.
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    ASSERT_TRUE(Add([](Editor* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Task"));
        EXPECT_EQ(form->size(), QSize(428, 366));
        EXPECT_TRUE(form->EdtTaskName->text().isEmpty());
        EXPECT_TRUE(form->meoTaskContent->toPlainText().isEmpty());
        EXPECT_EQ(form->EdtTaskName->maxLength(), 200);

        // Three entries: Personal, Work and "Edit Categories". The data "edit" marks the last one
        // as a command, not a category.
        ASSERT_EQ(form->CmbCategory->count(), 3);
        EXPECT_EQ(form->CmbCategory->currentIndex(), 0);
        EXPECT_EQ(form->CmbCategory->itemText(0), QStringLiteral("Personal"));
        EXPECT_EQ(form->CmbCategory->itemData(0).toString(), DefaultCategoryID);
        EXPECT_EQ(form->CmbCategory->itemText(1), QStringLiteral("Work"));
        EXPECT_EQ(form->CmbCategory->itemText(2), QStringLiteral("Edit Categories"));
        EXPECT_EQ(form->CmbCategory->itemData(2).toString(), QStringLiteral("edit"));
        EXPECT_FALSE(form->CmbCategory->itemIcon(2).isNull());

        ASSERT_EQ(form->CmbPriority->count(), 3);
        // The data of each priority is its index: High 0, Normal 1, Low 2. A stored "1" therefore
        // means Normal.
        const QStringList priorities{QStringLiteral("High"), QStringLiteral("Normal"), QStringLiteral("Low")};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(form->CmbPriority->itemText(i), priorities[i]);
            EXPECT_EQ(form->CmbPriority->itemData(i).toInt(), i);
            EXPECT_FALSE(form->CmbPriority->itemIcon(i).isNull());
        }
        EXPECT_EQ(form->CmbPriority->currentText(), QStringLiteral("Normal"));

        for (QCheckBox* box : {form->ChkBoxDueDate, form->ChkBoxReminder, form->ChkMarkOnDesktop})
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_EQ(form->ChkMarkOnDesktop->text(), QStringLiteral("Display On Desktop"));
        EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Reminder"));
        EXPECT_FALSE(form->TpkDueDate->isEnabled());
        EXPECT_FALSE(form->TpkReminderTime->isEnabled());
        EXPECT_FALSE(form->TpkReminderDate->isEnabled());
        // The pickers start at the fixed clock: 15 March 2024, 09:30:45.123, with the time shown
        // to the second.
        EXPECT_EQ(form->TpkDueDate->date(), FixedNow().date());
        EXPECT_EQ(form->TpkReminderDate->date(), FixedNow().date());
        EXPECT_EQ(form->TpkReminderTime->time().toString(QStringLiteral("HH:mm:ss")),
                  QStringLiteral("09:30:45"));
        EXPECT_EQ(form->TpkReminderTime->displayFormat(), QStringLiteral("HH:mm:ss"));
        EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("&Ok"));
        EXPECT_TRUE(form->BitBtn1->isDefault());
        EXPECT_EQ(form->BitBtn4->text(), QStringLiteral("&Cancel"));
        // Every visible control must lie inside its parent and show its caption whole.
        ExpectNothingClipped(form);
        // Cancel ends the modal editor, so Add can return.
        ClickCentre(form->BitBtn4);
    }));
}

TEST_F(TaskEditorTest, TheFocusMovesThroughTheControlsInTheOrderOfTheForm)
{
    ASSERT_TRUE(Add([](Editor* form) {
        // Row by row, left to right, the buttons last.
        const QList<QWidget*> expected{form->EdtTaskName,    form->CmbCategory,     form->meoTaskContent,
                                       form->ChkBoxDueDate,  form->TpkDueDate,      form->CmbPriority,
                                       form->ChkBoxReminder, form->TpkReminderTime, form->TpkReminderDate,
                                       form->CmbRepeat,      form->SpnRepeatDays,   form->ChkMarkOnDesktop,
                                       form->BitBtn1,        form->BitBtn4};
        // Walks the focus chain once round, starting from the name box. It keeps each listed
        // control the first time it meets it, so the inner parts of pickers and combos do not
        // count.
        QList<QWidget*> chain;
        QWidget* w = form->EdtTaskName;
        do {
            if (expected.contains(w) && !chain.contains(w))
                chain.append(w);
            w = w->nextInFocusChain();
        } while (w != form->EdtTaskName);
        EXPECT_EQ(chain, expected);

        // With the pickers greyed, Tab passes them over.
        form->EdtTaskName->setFocus();
        QStringList visited;
        // Ten Tab presses from the name box. The greyed pickers and the hidden days box are passed
        // over.
        for (int i = 0; i < 10; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            visited.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        EXPECT_EQ(visited,
                  QStringList({"EdtTaskName", "CmbCategory", "meoTaskContent", "ChkBoxDueDate", "CmbPriority",
                               "ChkBoxReminder", "CmbRepeat", "ChkMarkOnDesktop", "BitBtn1", "BitBtn4"}));

        // With both boxes ticked, the pickers come right after their boxes; Shift+Tab goes back.
        QTest::keyClick(form->ChkBoxDueDate, Qt::Key_Space);
        QTest::keyClick(form->ChkBoxReminder, Qt::Key_Space);
        form->meoTaskContent->setFocus();
        visited.clear();
        // Inside a picker Tab moves from one part of the date or time to the next first.
        for (int i = 0; i < 20 && QApplication::focusWidget() != form->CmbRepeat; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (visited.isEmpty() || visited.last() != QApplication::focusWidget()->objectName())
                visited.append(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(visited, QStringList({"ChkBoxDueDate", "TpkDueDate", "CmbPriority", "ChkBoxReminder",
                                        "TpkReminderTime", "TpkReminderDate", "CmbRepeat"}));
        // Backtab from the Repeat list goes back to the last picker.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), form->TpkReminderDate);
        // From the desktop box, Tab goes straight on to Ok.
        form->ChkMarkOnDesktop->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->ChkMarkOnDesktop, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
        ClickCentre(form->BitBtn4);
    }));
}

// A screen reader reads each control by the label before it; the two reminder pickers and the
// due date picker are told apart, and no focusable control is left without a name.
TEST_F(TaskEditorTest, EveryControlIsNamedByItsLabel)
{
    ASSERT_TRUE(Add([](Editor* form) {
        const auto name = [](QWidget* w) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
        };
        // Check boxes are named by their own captions, so the colons of the due date and reminder
        // boxes are part of the name.
        const struct
        {
            QWidget* control;
            const char* name;
        } cases[] = {
            {form->EdtTaskName, "Task"},
            {form->CmbCategory, "Category"},
            {form->meoTaskContent, "Content"},
            {form->ChkBoxDueDate, "Due Date :"},
            {form->TpkDueDate, "Due date"},
            {form->CmbPriority, "Priority"},
            {form->ChkBoxReminder, "Reminder :"},
            {form->TpkReminderTime, "Reminder time"},
            {form->TpkReminderDate, "Reminder date"},
            {form->CmbRepeat, "Repeat"},
            {form->SpnRepeatDays, "Days between occurrences"},
            {form->ChkMarkOnDesktop, "Display On Desktop"},
            {form->BitBtn1, "Ok"},
            {form->BitBtn4, "Cancel"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(name(c.control), QString::fromUtf8(c.name)) << c.control->objectName().toStdString();
        // A combo box keeps its label's name whatever it shows.
        form->CmbPriority->setCurrentIndex(0);
        EXPECT_EQ(name(form->CmbPriority), QStringLiteral("Priority"));
        EXPECT_EQ(form->LabPriority->buddy(), form->CmbPriority);
        // Every focusable, visible widget must have a name. The line edits and buttons inside spin
        // boxes and combos belong to their parent and are left out.
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const bool part =
                w->parentWidget()->inherits("QAbstractSpinBox") || w->parentWidget()->inherits("QComboBox");
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && !part) {
                EXPECT_FALSE(name(w).trimmed().isEmpty())
                    << w->objectName().toStdString() << ' ' << w->metaObject()->className();
            }
        }
        ClickCentre(form->BitBtn4);
    }));
}

TEST_F(TaskEditorTest, AddWithOnlyANameTypedStoresTheDefaultsFieldByField)
{
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("Buy milk"));
        // Return in the name box presses the default button, Ok.
        QTest::keyClick(form->EdtTaskName, Qt::Key_Return); // the default button
    }));
    const TTaskInfo task = OnlyTask();
    // The identifier is "task" and seventeen digits taken from the clock: the fixed 2024-03-15
    // 09:30:45.123 gives task20240315093045123.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^task\\d{17}$")).match(task.ID).hasMatch())
        << task.ID.toStdString();
    EXPECT_EQ(task.ID, QStringLiteral("task20240315093045123"));
    EXPECT_EQ(task.TaskName, QStringLiteral("Buy milk"));
    EXPECT_EQ(task.TaskCategoryID, DefaultCategoryID);
    EXPECT_EQ(task.TaskPriorityID, QStringLiteral("1"));
    EXPECT_EQ(task.TaskContent, QString());
    // In memory, no due date reads as "none", while the file keeps the element empty.
    EXPECT_EQ(task.TaskDueDate, QStringLiteral("none"));
    EXPECT_FALSE(task.Reminder.State);
    EXPECT_FALSE(task.MarkFormState);
    EXPECT_EQ(task.TaskState, QStringLiteral("false"));

    const QHash<QString, QString> stored = StoredElements(TaskFileName, task.ID);
    // The "?" default tells a missing element from an empty one: the element must be there, with
    // no text.
    EXPECT_EQ(stored.value(QStringLiteral("taskduedate"), QStringLiteral("?")), QString());
    EXPECT_EQ(stored.value(QStringLiteral("taskreminderstate")), QStringLiteral("false"));
    EXPECT_EQ(stored.value(QStringLiteral("markformstate")), QStringLiteral("false"));
    // A task with no desktop note stores its place as 0, 0.
    EXPECT_EQ(stored.value(QStringLiteral("markformtop")), QStringLiteral("0"));
    EXPECT_EQ(stored.value(QStringLiteral("markformleft")), QStringLiteral("0"));
    EXPECT_EQ(stored.value(QStringLiteral("taskstate")), QStringLiteral("false"));
}

TEST_F(TaskEditorTest, AnIdentifierInUseMovesOnByAMillisecond)
{
    // Takes the identifier the clock gives, so the new task's identifier moves on by one
    // millisecond: ...123 becomes ...124.
    StoreTask(QStringLiteral("task20240315093045123"), QStringLiteral("Earlier"));
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("Later"));
        PressOk(form);
    }));
    TTaskInfo later;
    XMLOperation->GetTask(QStringLiteral("task20240315093045124"), later);
    EXPECT_EQ(later.TaskName, QStringLiteral("Later"));
    EXPECT_EQ(Tasks().size(), 2);
}

TEST_F(TaskEditorTest, AnEmptyNameIsRefusedAndTheDialogKeepsEverythingTyped)
{
    const QByteArray before = TaskFile();
    // Two OKs: one each for the Ok click and the Return, which both raise the same message.
    MessageAnswers answers({IDOK, IDOK});
    ASSERT_TRUE(Add([](Editor* form) {
        form->meoTaskContent->setFocus();
        QTest::keyClicks(form->meoTaskContent, QStringLiteral("some notes"));
        // With the name empty, Ok shows the message and leaves the dialog open with the content
        // still typed in.
        PressOk(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->meoTaskContent->toPlainText(), QStringLiteral("some notes"));
        // Return in the empty name box takes the same path as Ok.
        QTest::keyClick(form->EdtTaskName, Qt::Key_Return);
        EXPECT_TRUE(form->isVisible());
        ClickCentre(form->BitBtn4);
    }));
    EXPECT_EQ(answers.Texts(), QStringList({"Please input the Task name.", "Please input the Task name."}));
    EXPECT_EQ(answers.Kinds(), QList<int>({MsgOk, MsgOk}));
    // Nothing was written: the file is byte for byte the same.
    EXPECT_EQ(TaskFile(), before);
}

// Typed is sent key by key; Stored is what the name box and then the store must hold.
struct NameCase
{
    const char* Title;
    QString Typed;
    QString Stored;
};

class TaskNameTest : public TaskEditorTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(TaskNameTest, TheNameIsStoredAsTheNameBoxTookIt)
{
    const NameCase& c = GetParam();
    ASSERT_TRUE(Add([&c](Editor* form) {
        TypeName(form, c.Typed);
        // The box's text is stored as it stands, blanks included. Only an empty name is refused,
        // and a limit of 200 drops the 201st key.
        EXPECT_EQ(form->EdtTaskName->text(), c.Stored);
        PressOk(form);
    }));
    EXPECT_EQ(OnlyTask().TaskName, c.Stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TaskNameTest,
    ::testing::Values(
        NameCase{"OnlyBlanks", QStringLiteral("   "), QStringLiteral("   ")},
        NameCase{"BlanksAroundAreKept", QStringLiteral("  tea  "), QStringLiteral("  tea  ")},
        NameCase{"TwoHundredCharacters", QString(200, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
        NameCase{"TheTwoHundredAndFirstIsRefused", QString(200, QLatin1Char('y')) + QLatin1Char('z'),
                 QString(200, QLatin1Char('y'))}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.Title); });

TEST_F(TaskEditorTest, EveryControlReachesItsFieldAndTheContentKeepsItsLineBreaks)
{
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("Report"));
        form->CmbCategory->setFocus();
        // Down from Personal picks Work.
        QTest::keyClick(form->CmbCategory, Qt::Key_Down); // "Work"
        form->meoTaskContent->setFocus();
        QTest::keyClicks(form->meoTaskContent, QStringLiteral("first line"));
        // In the content box Return breaks the line instead of pressing the default button, so the
        // dialog stays open.
        QTest::keyClick(form->meoTaskContent, Qt::Key_Return); // a line break, not Ok
        QTest::keyClicks(form->meoTaskContent, QStringLiteral("second line"));
        EXPECT_TRUE(form->isVisible());
        form->CmbPriority->setFocus();
        // Up from Normal picks High, which is stored as "0".
        QTest::keyClick(form->CmbPriority, Qt::Key_Up); // "High"

        ClickCentre(form->ChkBoxDueDate);
        EXPECT_TRUE(form->TpkDueDate->isEnabled());
        // The date is set directly rather than typed.
        form->TpkDueDate->setDate(QDate(2024, 12, 24));

        ClickCentre(form->ChkBoxReminder);
        EXPECT_TRUE(form->TpkReminderTime->isEnabled());
        EXPECT_TRUE(form->TpkReminderDate->isEnabled());
        form->TpkReminderDate->setDate(QDate(2024, 12, 23));
        // Tab into the time picker selects its hours; each full section moves on to the next.
        form->ChkBoxReminder->setFocus();
        // Tab from the reminder box lands in the time picker with its hours selected.
        QTest::keyClick(form->ChkBoxReminder, Qt::Key_Tab);
        ASSERT_TRUE(form->TpkReminderTime->hasFocus());
        // Six digits fill the hour, minute and second in turn: "180530" gives 18:05:30.
        QTest::keyClicks(form->TpkReminderTime, QStringLiteral("180530"));
        EXPECT_EQ(form->TpkReminderTime->text(), QStringLiteral("18:05:30"));
        PressOk(form);
    }));
    const TTaskInfo task = OnlyTask();
    EXPECT_EQ(task.TaskName, QStringLiteral("Report"));
    EXPECT_EQ(task.TaskCategoryID, QStringLiteral("category20240101000000000"));
    EXPECT_EQ(task.TaskPriorityID, QStringLiteral("0"));
    EXPECT_EQ(task.TaskContent, QStringLiteral("first line\nsecond line"));
    // Stored in the US short date form: 24 December 2024 becomes "12/24/2024".
    EXPECT_EQ(task.TaskDueDate, QStringLiteral("12/24/2024"));
    EXPECT_TRUE(task.Reminder.State);
    EXPECT_EQ(TDateTimeToDate(task.Reminder.Date), QDate(2024, 12, 23));
    EXPECT_EQ(TDateTimeToTime(task.Reminder.Time), QTime(18, 5, 30));
    const QHash<QString, QString> stored = StoredElements(TaskFileName, task.ID);
    EXPECT_EQ(stored.value(QStringLiteral("taskreminderdate")), QStringLiteral("12/23/2024"));
    // The file keeps the time in twelve-hour form: 18:05:30 becomes "6:05:30 PM".
    EXPECT_EQ(stored.value(QStringLiteral("taskremindertime")), QStringLiteral("6:05:30 PM"));
}

TEST_F(TaskEditorTest, TheDueDateIsWrittenAndReadInTheUsersShortDateFormat)
{
    // Opens the store again with German formats before the editor opens.
    OpenStore(GermanFormats());
    ASSERT_TRUE(Add([](Editor* form) {
        EXPECT_EQ(form->TpkDueDate->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        TypeName(form, QStringLiteral("Steuer"));
        ClickCentre(form->ChkBoxDueDate);
        form->TpkDueDate->setDate(QDate(2024, 5, 31));
        PressOk(form);
    }));
    const TTaskInfo task = OnlyTask();
    // 31 May 2024 is stored as "31.05.2024", and the picker reads it back from that same text when
    // the task is edited.
    EXPECT_EQ(task.TaskDueDate, QStringLiteral("31.05.2024"));
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        EXPECT_TRUE(form->ChkBoxDueDate->isChecked());
        EXPECT_EQ(form->TpkDueDate->date(), QDate(2024, 5, 31));
        ClickCentre(form->BitBtn4);
    }));
}

// An empty DueDate means the task has no due date; Priority is the combo index written as text.
struct ReopenCase
{
    const char* Title;
    QString DueDate; // as stored
    bool Reminder;
    QString Priority;
    bool OnDesktop;
};

class TaskReopenTest : public TaskEditorTest, public ::testing::WithParamInterface<ReopenCase>
{
};

TEST_P(TaskReopenTest, EditModeShowsTheStoredTask)
{
    const ReopenCase& c = GetParam();
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    TTaskInfo task;
    task.ID = QStringLiteral("task20240101120000000");
    task.TaskName = QStringLiteral("Dentist");
    task.TaskCategoryID = QStringLiteral("category20240101000000000");
    task.TaskPriorityID = c.Priority;
    task.TaskContent = QStringLiteral("Call first\nBring the card");
    task.TaskDueDate = c.DueDate;
    task.Reminder.State = c.Reminder;
    task.Reminder.Date = DateToTDateTime(QDate(2024, 4, 2));
    task.Reminder.Time = TimeToTDateTime(QTime(7, 45, 10));
    task.MarkFormState = c.OnDesktop;
    task.TaskState = QStringLiteral("false");
    // Written straight into the store, not through the editor, so no reminder or note is started.
    XMLOperation->AddTask(task);
    // A copy of the file, to show that Cancel writes nothing.
    const QByteArray before = TaskFile();

    ASSERT_TRUE(Edit(task.ID, [&c](Editor* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Task"));
        EXPECT_EQ(form->Mode, QStringLiteral("edit"));
        EXPECT_EQ(form->EditTaskId, QStringLiteral("task20240101120000000"));
        EXPECT_EQ(form->EdtTaskName->text(), QStringLiteral("Dentist"));
        EXPECT_EQ(form->meoTaskContent->toPlainText(), QStringLiteral("Call first\nBring the card"));
        EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("Work"));
        // The stored text is used as the combo's index: "2" opens as Low.
        EXPECT_EQ(form->CmbPriority->currentIndex(), c.Priority.toInt());

        const bool hasDue = !c.DueDate.isEmpty();
        EXPECT_EQ(form->ChkBoxDueDate->isChecked(), hasDue);
        EXPECT_EQ(form->TpkDueDate->isEnabled(), hasDue);
        // "4/3/2024" reads as 3 April; with no due date the picker shows the clock's day instead.
        EXPECT_EQ(form->TpkDueDate->date(), hasDue ? QDate(2024, 4, 3) : FixedNow().date());

        EXPECT_EQ(form->ChkBoxReminder->isChecked(), c.Reminder);
        EXPECT_EQ(form->TpkReminderTime->isEnabled(), c.Reminder);
        EXPECT_EQ(form->TpkReminderDate->isEnabled(), c.Reminder);
        // With no reminder, the time picker shows the clock's time, milliseconds included.
        EXPECT_EQ(form->TpkReminderTime->time(), c.Reminder ? QTime(7, 45, 10) : QTime(9, 30, 45, 123));
        EXPECT_EQ(form->TpkReminderDate->date(), c.Reminder ? QDate(2024, 4, 2) : FixedNow().date());
        EXPECT_EQ(form->ChkMarkOnDesktop->isChecked(), c.OnDesktop);

        // Cancel after changes writes nothing.
        TypeName(form, QStringLiteral(" changed"));
        ClickCentre(form->ChkBoxDueDate);
        ClickCentre(form->BitBtn4);
    }));
    EXPECT_EQ(TaskFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskReopenTest,
    ::testing::Values(
        ReopenCase{"NoDueDateNoReminder", QString(), false, QStringLiteral("2"), false},
        ReopenCase{"DueDateOnly", QStringLiteral("4/3/2024"), false, QStringLiteral("0"), false},
        ReopenCase{"ReminderOnly", QString(), true, QStringLiteral("1"), false},
        ReopenCase{"DueDateAndReminder", QStringLiteral("4/3/2024"), true, QStringLiteral("1"), false}),
    [](const ::testing::TestParamInfo<ReopenCase>& info) { return std::string(info.param.Title); });

TEST_F(TaskEditorTest, EditingKeepsTheIdentifierAndTheDoneState)
{
    TTaskInfo task = StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("Old name"));
    // The done state is set through the store; the editor has no control for it.
    XMLOperation->SetTaskState(task.ID, QStringLiteral("true"));
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        form->EdtTaskName->selectAll();
        QTest::keyClicks(form->EdtTaskName, QStringLiteral("New name"));
        PressOk(form);
    }));
    const TTaskInfo stored = OnlyTask();
    EXPECT_EQ(stored.ID, task.ID);
    EXPECT_EQ(stored.TaskName, QStringLiteral("New name"));
    // Editing keeps the done state as it was.
    EXPECT_EQ(stored.TaskState, QStringLiteral("true"));
}

TEST_F(TaskEditorTest, SwitchingTheReminderOffStoresItOffAndGreysThePickers)
{
    TTaskInfo task;
    task.ID = QStringLiteral("task20240101120000000");
    task.TaskName = QStringLiteral("Call");
    task.TaskCategoryID = DefaultCategoryID;
    task.TaskPriorityID = QStringLiteral("1");
    // The reminder is given as its state, date and time, in that order.
    task.Reminder = {true, DateToTDateTime(QDate(2024, 4, 2)), TimeToTDateTime(QTime(7, 45, 10))};
    task.TaskState = QStringLiteral("false");
    XMLOperation->AddTask(task);

    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        ClickCentre(form->ChkBoxReminder);
        EXPECT_FALSE(form->TpkReminderTime->isEnabled());
        EXPECT_FALSE(form->TpkReminderDate->isEnabled());
        // "Display On Desktop" runs the same rule: the reminder pickers stay as their box says.
        ClickCentre(form->ChkMarkOnDesktop);
        ClickCentre(form->ChkMarkOnDesktop);
        EXPECT_FALSE(form->TpkReminderTime->isEnabled());
        PressOk(form);
    }));
    const TTaskInfo stored = OnlyTask();
    EXPECT_FALSE(stored.Reminder.State);
    EXPECT_EQ(StoredElements(TaskFileName, task.ID).value(QStringLiteral("taskreminderstate")),
              QStringLiteral("false"));
}

// Texts that read as nothing open as the editor's defaults and are kept until the person sets
// them; the task can be mended.
TEST_F(TaskEditorTest, StoredTextsThatDoNotReadOpenAsDefaultsAndTheTaskCanBeMended)
{
    TTaskInfo task = StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("Broken"));
    // A priority that is not an index and a due date with day and month 31 cannot be read back.
    task.TaskPriorityID = QStringLiteral("high");
    task.TaskDueDate = QStringLiteral("31.31.2024");
    task.Reminder = {true, DateToTDateTime(QDate(2024, 3, 16)), TimeToTDateTime(QTime(8, 0))};
    XMLOperation->UpdateTask(task);
    QByteArray file = TaskFile();
    // Puts a month 16 into the stored reminder date, then opens the store again so the damaged
    // file is read.
    file.replace("3/16/2024", "16/16/2024");
    Folder.Write(TaskFileName, file);
    OpenStore(UsFormats());
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        // An unreadable priority opens as Normal (index 1); the due date and reminder boxes open
        // unticked.
        EXPECT_EQ(form->CmbPriority->currentIndex(), 1);
        EXPECT_FALSE(form->ChkBoxDueDate->isChecked());
        EXPECT_FALSE(form->ChkBoxReminder->isChecked());
        // Only the reminder is set again, so the priority and due date texts that were never
        // touched keep their stored values.
        ClickCentre(form->ChkBoxReminder);
        form->TpkReminderDate->setDate(QDate(2024, 3, 17));
        PressOk(form);
    }));
    TTaskInfo stored = OnlyTask();
    // Once saved, the task is no longer marked unreadable.
    EXPECT_FALSE(stored.Unreadable);
    // Untouched, the texts that do not read stay as they were.
    EXPECT_EQ(stored.TaskPriorityID, QStringLiteral("high"));
    EXPECT_EQ(stored.TaskDueDate, QStringLiteral("31.31.2024"));
    EXPECT_EQ(TDateTimeToDate(stored.Reminder.Date), QDate(2024, 3, 17));
    // A reminder is switched on with a date that reads, so it is running again.
    EXPECT_NE(ReminderOf(task.ID), nullptr);

    // Chosen, they are replaced: the box ticked and unticked means no due date.
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        // Ticking and unticking the box counts as choosing "no due date", which replaces the
        // unreadable text.
        ClickCentre(form->ChkBoxDueDate);
        ClickCentre(form->ChkBoxDueDate);
        form->CmbPriority->setFocus();
        // Down from Normal picks Low, which is stored as "2".
        QTest::keyClick(form->CmbPriority, Qt::Key_Down);
        PressOk(form);
    }));
    stored = OnlyTask();
    EXPECT_EQ(stored.TaskPriorityID, QStringLiteral("2"));
    EXPECT_EQ(stored.TaskDueDate, QStringLiteral("none"));
}

// What the editor cannot show whole is kept: a name longer than the typing limit (a few hundred
// characters, or a megabyte from an import), a very long content, an unreadable due date, a
// priority out of the list. Ok without a change leaves the file as it was, byte for byte.
TEST_F(TaskEditorTest, OkWithoutAChangeLeavesTheFileByteIdentical)
{
    struct Case
    {
        const char* What;
        QString Name;
        QString Content;
        QString Due;
        QString Priority;
    };
    // The phrase is 25 characters long, so fifteen copies give 375, which are cut to 372.
    const QString longName = QStringLiteral("A name of 372 characters ").repeated(15).left(372);
    const Case cases[] = {
        {"a name of 372 characters", longName, QStringLiteral("Line one\r\nline two"), QStringLiteral("none"),
         QStringLiteral("1")},
        {"a name of one megabyte", QStringLiteral("x").repeated(1024 * 1024), QString(),
         QStringLiteral("none"), QStringLiteral("0")},
        {"a content of twenty megabytes", QStringLiteral("Short"),
         QStringLiteral("y").repeated(20 * 1024 * 1024), QStringLiteral("none"), QStringLiteral("2")},
        {"texts that do not read", QStringLiteral("Odd"), QString(), QStringLiteral("next week"),
         QStringLiteral(" 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case empties the store first and then stores the same identifier again.
        for (const TTaskInfo& old : Tasks())
            XMLOperation->DeleteTask(old.ID);
        TTaskInfo task = StoreTask(QStringLiteral("task20240101120000000"), c.Name);
        task.TaskContent = c.Content;
        task.TaskDueDate = c.Due;
        task.TaskPriorityID = c.Priority;
        XMLOperation->UpdateTask(task);
        const QByteArray before = TaskFile();
        ASSERT_TRUE(Edit(task.ID, [&c](Editor* form) {
            // The name is shown whole as far as a line box holds it; the long content read-only.
            EXPECT_EQ(form->EdtTaskName->text(), c.Name.left(32767));
            // Content longer than TaskContentEditLimit opens read-only.
            EXPECT_EQ(form->meoTaskContent->isReadOnly(), c.Content.size() > TaskContentEditLimit);
            form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/task-editor-%1.png")
                                  .arg(QString::fromLatin1(c.What).replace(u' ', u'-')));
            // Ok with nothing changed.
            PressOk(form);
        }));
        // On a failure, prints both sizes instead of the bytes themselves.
        EXPECT_TRUE(TaskFile() == before) << TaskFile().size() << " bytes, were " << before.size();
    }
}

// A name longer than the limit that the person edits is what they typed, whole.
TEST_F(TaskEditorTest, ALongNameEditedIsStoredAsEdited)
{
    // 372 characters, well past the typing limit of 200.
    const QString longName = QStringLiteral("n").repeated(372);
    const TTaskInfo task = StoreTask(QStringLiteral("task20240101120000000"), longName);
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        form->EdtTaskName->setFocus();
        // End, then Backspace, leaves 371 characters. "!" makes 372 again, and "?" has no room
        // left.
        QTest::keyClick(form->EdtTaskName, Qt::Key_End);
        QTest::keyClick(form->EdtTaskName, Qt::Key_Backspace);
        QTest::keyClicks(form->EdtTaskName, QStringLiteral("!?"));
        PressOk(form);
    }));
    // The box takes no more than the stored length: the last key found no room.
    EXPECT_EQ(OnlyTask().TaskName, QStringLiteral("n").repeated(371) + u'!');
}

// A disk with no room left: Ok fails with the system's reason and keeps the dialog open with
// nothing stored, not even in memory; Ok again once there is room stores the task once, and
// Cancel leaves nothing behind.
TEST_F(TaskEditorTest, AFullDiskStoresNothingUntilThereIsRoomAndCancelLeavesNothing)
{
    // Mounting needs root, so the test is skipped for any other user.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString disk = Folder.File(QStringLiteral("disk"));
    QDir().mkpath(disk);
    // A 256 KB tmpfs is mounted on a folder inside the test's folder.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"),
                                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                 QStringLiteral("size=256k"), QStringLiteral("tmpfs"), disk}),
              0);
    // Runs on every way out, failed assertions included. It first moves the store back to the
    // test's folder so no file stays open on the small disk, then unmounts it.
    auto unmount = qScopeGuard([this, &disk] {
        OpenStore(UsFormats()); // back in the test's folder: nothing stays open on the small disk
        QProcess::execute(QStringLiteral("umount"), {disk});
    });
    // The store now works on the small disk.
    Process->Restart(disk, UsFormats());
    const QString filler = disk + QStringLiteral("/filler");
    // Writes 4 KB blocks until a write or a flush comes up short, which leaves the disk full.
    auto fill = [&filler] {
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    };
    // Counts the <taskname> elements read straight from the file on the small disk: one for each
    // task actually written, whatever the store holds in memory.
    auto storedIds = [&disk] {
        QFile f(disk + QStringLiteral("/task.qrn"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).count(QStringLiteral("<taskname>"));
    };

    fill();
    // Two OKs, one for each failed save across the two openings.
    MessageAnswers answers({IDOK, IDOK});
    ASSERT_TRUE(Add([&](Editor* form) {
        TypeName(form, QStringLiteral("Buy milk"));
        // The note and the reminder are ticked, to show that a failed save starts neither.
        ClickCentre(form->ChkMarkOnDesktop);
        ClickCentre(form->ChkBoxReminder);
        PressOk(form);
        EXPECT_TRUE(form->isVisible());
        // A single message for the failed Ok.
        EXPECT_EQ(answers.Texts().size(), 1);
        EXPECT_TRUE(Tasks().isEmpty());
        EXPECT_EQ(MarkFormList->Count(), 0) << "a note of a task that is not stored";
        EXPECT_EQ(ReminderThreadList->Count(), 0);
        // Makes room again, so the second Ok stores the task.
        QFile::remove(filler);
        PressOk(form);
    }));
    ASSERT_EQ(answers.Texts().size(), 1);
    // The message carries the system's own text for a full disk.
    EXPECT_TRUE(answers.Texts()[0].contains(QString::fromLocal8Bit(strerror(ENOSPC))))
        << answers.Texts()[0].toStdString();
    EXPECT_EQ(Tasks().size(), 1);
    EXPECT_EQ(storedIds(), 1);
    EXPECT_EQ(MarkFormList->Count(), 1);

    // Fills the disk again; this time Ok fails and Cancel closes the editor.
    fill();
    ASSERT_TRUE(Add([&](Editor* form) {
        TypeName(form, QStringLiteral("Dropped"));
        ClickCentre(form->ChkMarkOnDesktop);
        PressOk(form);
        EXPECT_TRUE(form->isVisible());
        ClickCentre(form->BitBtn4);
    }));
    EXPECT_EQ(answers.Texts().size(), 2);
    QFile::remove(filler);
    // A save of another setting once there is room again must not write the dropped task along
    // with it.
    XMLOperation->SaveDisplayFilter(QStringLiteral("all")); // an unrelated save writes nothing dropped
    EXPECT_EQ(Tasks().size(), 1);
    EXPECT_EQ(storedIds(), 1);
    EXPECT_EQ(MarkFormList->Count(), 1);
}

TEST_F(TaskEditorTest, EachOpeningIsAFreshDialogThatIsGoneAfterwards)
{
    // A QPointer turns null when the dialog is deleted.
    QPointer<Editor> first;
    ASSERT_TRUE(Add([&first](Editor* form) {
        first = form;
        TypeName(form, QStringLiteral("typed, then cancelled"));
        ClickCentre(form->ChkBoxDueDate);
        ClickCentre(form->BitBtn4);
    }));
    // Null here means the first editor was deleted once it closed.
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(Add([](Editor* form) {
        EXPECT_TRUE(form->EdtTaskName->text().isEmpty());
        EXPECT_FALSE(form->ChkBoxDueDate->isChecked());
        // Escape closes the editor the same way Cancel does.
        QTest::keyClick(form, Qt::Key_Escape);
    }));
    EXPECT_TRUE(Tasks().isEmpty());
}

// "Edit Categories" at the end of the editor's combo opens the manager over the editor.
TEST_F(TaskEditorTest, EditCategoriesOpensTheManagerAndRefillsTheComboWithItsFirstEntrySelected)
{
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("In work"),
              QStringLiteral("category20240101000000000"));
    ASSERT_TRUE(Edit(QStringLiteral("task20240101120000000"), [](Editor* form) {
        EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("Work"));
        // The handlers are nested: the manager opens modally over the editor, and the category
        // editor opens modally over the manager. Each handler is registered before the action that
        // opens its dialog.
        auto managerOpened = WhenDialogOpens<TFrmCategoryForm>([form](TFrmCategoryForm* manager) {
            EXPECT_EQ(manager->parentWidget(), form);
            auto editorOpened =
                WhenDialogOpens<TFrmCategoryAddEditForm>([manager](TFrmCategoryAddEditForm* editor) {
                    // Three dialogs deep: task editor, manager, category editor.
                    EXPECT_EQ(editor->parentWidget(), manager);
                    QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Garden"));
                    ClickCentre(editor->BitBtn1);
                });
            // This button opens the category editor that the inner handler fills in.
            ClickCentre(manager->BitBtn1);
            EXPECT_TRUE(*editorOpened);
            // Closes the manager, and the task editor goes on.
            ClickCentre(manager->BitBtn4);
        });
        form->CmbCategory->setFocus();
        // End picks the last entry, the command, which opens the manager.
        QTest::keyClick(form->CmbCategory, Qt::Key_End); // picks "Edit Categories"
        EXPECT_TRUE(*managerOpened);
        // Four entries: Personal, Work, Garden and the command, with Garden at index 2 after Work.
        EXPECT_EQ(form->CmbCategory->count(), 4);
        EXPECT_EQ(form->CmbCategory->itemText(2), QStringLiteral("Garden"));
        // After the manager closes, the combo has its first entry selected, not the Work the task
        // had. Ok then stores Personal.
        EXPECT_EQ(form->CmbCategory->currentIndex(), 0);
        EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("Personal"));
        PressOk(form);
    }));
    TTaskInfo stored;
    XMLOperation->GetTask(QStringLiteral("task20240101120000000"), stored);
    EXPECT_EQ(stored.TaskCategoryID, DefaultCategoryID);
}

TEST_F(TaskEditorTest, ATaskWhoseCategoryWasDeletedMeanwhileIsAddedAnewAsNotDone)
{
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("In work"),
              QStringLiteral("category20240101000000000"));
    XMLOperation->SetTaskState(QStringLiteral("task20240101120000000"), QStringLiteral("true"));
    // One Yes, for the single question asked while the category is deleted.
    MessageAnswers answers({IDYES});
    ASSERT_TRUE(Edit(QStringLiteral("task20240101120000000"), [this](Editor* form) {
        WhenDialogOpens<TFrmCategoryForm>([](TFrmCategoryForm* manager) {
            // Picks the row showing "Work", then BitBtn3 deletes it and BitBtn4 closes the
            // manager.
            ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
            ClickCentre(manager->BitBtn3);
            ClickCentre(manager->BitBtn4);
        });
        form->CmbCategory->setFocus();
        QTest::keyClick(form->CmbCategory, Qt::Key_End);
        // Deleting the category removed its task from the store while the editor was still open.
        EXPECT_TRUE(Tasks().isEmpty()); // gone with its category
        // Ok stores the task again under the same identifier, in Personal and not done.
        PressOk(form);
    }));
    ASSERT_EQ(answers.Texts().size(), 1);
    const TTaskInfo stored = OnlyTask();
    EXPECT_EQ(stored.ID, QStringLiteral("task20240101120000000"));
    EXPECT_EQ(stored.TaskCategoryID, DefaultCategoryID);
    EXPECT_EQ(stored.TaskState, QStringLiteral("false"));
}

// A category file without a category: the store gives back "Personal", and a new task goes into
// it, never into "Edit Categories".
TEST_F(TaskEditorTest, OverACategoryFileWithoutACategoryANewTaskGoesIntoPersonal)
{
    // A category file with no category in it.
    Folder.Write(CategoryFileName, "<categorylist></categorylist>");
    OpenStore(UsFormats());
    ASSERT_TRUE(Add([](Editor* form) {
        QStringList items;
        for (int i = 0; i < form->CmbCategory->count(); ++i)
            items << form->CmbCategory->itemText(i);
        // The store still gives back Personal, followed by the command.
        EXPECT_EQ(items, QStringList({QStringLiteral("Personal"), QStringLiteral("Edit Categories")}));
        EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("Personal"));
        TypeName(form, QStringLiteral("Buy milk"));
        PressOk(form);
    }));
    EXPECT_EQ(OnlyTask().TaskCategoryID, DefaultCategoryID);
}

// "Edit Categories" is a command: Ok never stores its value as the task's category, but the
// first category, as the command itself leaves it selected.
struct EditCategoriesCase
{
    const char* Name;
    QString StoredCategory;
    bool LeftSelected; // as the command leaves its entry when an error stops it half-way
};

// Lets gtest print a case by its name.
void PrintTo(const EditCategoriesCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EditCategoriesAtOkTest : public TaskEditorTest, public ::testing::WithParamInterface<EditCategoriesCase>
{
};

TEST_P(EditCategoriesAtOkTest, TheTaskGoesIntoTheFirstCategory)
{
    const EditCategoriesCase& c = GetParam();
    StoreCategory(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    // The first case stores the command's value "edit" as the task's category.
    StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("Stored"), c.StoredCategory);
    ASSERT_TRUE(Edit(QStringLiteral("task20240101120000000"), [&c](Editor* form) {
        // Selects the last entry, the command, directly on the combo.
        if (c.LeftSelected)
            form->CmbCategory->setCurrentIndex(form->CmbCategory->count() - 1);
        else
            EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("Personal"));
        PressOk(form);
    }));
    EXPECT_EQ(OnlyTask().TaskCategoryID, DefaultCategoryID);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditCategoriesAtOkTest,
    ::testing::Values(EditCategoriesCase{"StoredAsTheTasksCategory", QStringLiteral("edit"), false},
                      EditCategoriesCase{"LeftSelected", QStringLiteral("category20240101000000000"), true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- the desktop note and the reminder of the task --------------------------------------

TEST_F(TaskEditorTest, AddingWithDisplayOnDesktopShowsTheNoteAtItsDefaultPlaceAndStoresThatPlace)
{
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("On the desktop"));
        ClickCentre(form->ChkMarkOnDesktop);
        PressOk(form);
    }));
    const TTaskInfo task = OnlyTask();
    TFrmMarkInfoForm* note = NoteOf(task.ID);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->LabName->text(), QStringLiteral("On the desktop"));
    EXPECT_TRUE(task.MarkFormState);
    // The note is put at its default place, which is not 0, 0, and that place is stored.
    EXPECT_NE(task.MarkFormTop, 0);
    EXPECT_NE(task.MarkFormLeft, 0);
    EXPECT_EQ(task.MarkFormTop, note->y());
    EXPECT_EQ(task.MarkFormLeft, note->x());
    // With no reminder asked for, none is started.
    EXPECT_EQ(ReminderOf(task.ID), nullptr); // no reminder asked for
}

TEST_F(TaskEditorTest, AddingWithAReminderStartsTheTasksReminderWithTheRecordWritten)
{
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("Remind me"));
        ClickCentre(form->ChkBoxReminder);
        // The time is left at the clock's value.
        form->TpkReminderDate->setDate(QDate(2024, 3, 16));
        PressOk(form);
    }));
    const TTaskInfo task = OnlyTask();
    TReminderThread* reminder = ReminderOf(task.ID);
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->TaskInfo.TaskName, QStringLiteral("Remind me"));
    EXPECT_TRUE(reminder->TaskInfo.Reminder.State);
    EXPECT_EQ(TDateTimeToDate(reminder->TaskInfo.Reminder.Date), QDate(2024, 3, 16));
    // The clock's 09:30:45.123 is kept only to the second.
    EXPECT_EQ(TDateTimeToTime(reminder->TaskInfo.Reminder.Time), QTime(9, 30, 45));
    EXPECT_EQ(NoteOf(task.ID), nullptr);
}

TEST_F(TaskEditorTest, EditingATaskOnTheDesktopKeepsItsNoteWhereItIsWithTheNewTexts)
{
    // The task is stored with its reminder running and its note shown.
    const TTaskInfo task =
        StoreRunningTask(QStringLiteral("task20240101120000000"), QStringLiteral("Old name"));
    TFrmMarkInfoForm* note = NoteOf(task.ID);
    ASSERT_NE(note, nullptr);
    // The editor must keep this place.
    note->move(321, 123); // where the user dragged it
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        EXPECT_TRUE(form->ChkMarkOnDesktop->isChecked());
        form->EdtTaskName->selectAll();
        QTest::keyClicks(form->EdtTaskName, QStringLiteral("New name"));
        PressOk(form);
    }));
    // The same note object, updated, not replaced by a new one.
    EXPECT_EQ(NoteOf(task.ID), note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->pos(), QPoint(321, 123));
    EXPECT_EQ(note->LabName->text(), QStringLiteral("New name"));
    const QHash<QString, QString> stored = StoredElements(TaskFileName, task.ID);
    EXPECT_EQ(stored.value(QStringLiteral("markformstate")), QStringLiteral("true"));
    // The top is the note's y and the left its x.
    EXPECT_EQ(stored.value(QStringLiteral("markformtop")), QStringLiteral("123"));
    EXPECT_EQ(stored.value(QStringLiteral("markformleft")), QStringLiteral("321"));
}

TEST_F(TaskEditorTest, SwitchingDisplayOnDesktopOffClosesTheNoteAndStoresItsLastPlace)
{
    const TTaskInfo task =
        StoreRunningTask(QStringLiteral("task20240101120000000"), QStringLiteral("Pinned"));
    // Held in a QPointer because closing the note may delete it.
    QPointer<TFrmMarkInfoForm> note = NoteOf(task.ID);
    ASSERT_FALSE(note.isNull());
    note->move(222, 111);
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        ClickCentre(form->ChkMarkOnDesktop);
        PressOk(form);
    }));
    EXPECT_EQ(NoteOf(task.ID), nullptr);
    // The note is either deleted or hidden.
    EXPECT_TRUE(note.isNull() || !note->isVisible());
    const QHash<QString, QString> stored = StoredElements(TaskFileName, task.ID);
    EXPECT_EQ(stored.value(QStringLiteral("markformstate")), QStringLiteral("false"));
    // The place the note last had is kept in the file.
    EXPECT_EQ(stored.value(QStringLiteral("markformtop")), QStringLiteral("111"));
    EXPECT_EQ(stored.value(QStringLiteral("markformleft")), QStringLiteral("222"));
}

TEST_F(TaskEditorTest, SwitchingTheReminderOffStopsTheRunningReminder)
{
    const TTaskInfo task = StoreRunningTask(QStringLiteral("task20240101120000000"), QStringLiteral("Call"));
    ASSERT_NE(ReminderOf(task.ID), nullptr);
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        ClickCentre(form->ChkBoxReminder);
        PressOk(form);
    }));
    EXPECT_EQ(ReminderOf(task.ID), nullptr);
    // Only the reminder stops; the note stays.
    EXPECT_NE(NoteOf(task.ID), nullptr);
}

TEST_F(TaskEditorTest, CancelLeavesTheNoteAndTheReminderAsTheyWere)
{
    const TTaskInfo task = StoreRunningTask(QStringLiteral("task20240101120000000"), QStringLiteral("Keep"));
    TReminderThread* reminder = ReminderOf(task.ID);
    TFrmMarkInfoForm* note = NoteOf(task.ID);
    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        ClickCentre(form->ChkBoxReminder);
        ClickCentre(form->ChkMarkOnDesktop);
        TypeName(form, QStringLiteral(" and more"));
        ClickCentre(form->BitBtn4);
    }));
    // Cancel leaves both objects as they were.
    EXPECT_EQ(ReminderOf(task.ID), reminder);
    EXPECT_EQ(NoteOf(task.ID), note);
    // The note still shows the old name.
    EXPECT_EQ(note->LabName->text(), QStringLiteral("Keep"));
}

// ---- Repeat ----------------------------------------------------------------------------

struct RepeatCase
{
    const char* Name;
    int Downs;         // Down presses on the Repeat list from "Never"
    int Days;          // typed into the days box, 0 for none
    const char* Rule;  // as stored
    const char* Shown; // the list's text when the task is opened again
};

class RepeatChoiceTest : public TaskEditorTest, public ::testing::WithParamInterface<RepeatCase>
{
};

TEST_P(RepeatChoiceTest, TheChoiceIsStoredAsItsRuleAndShownAgain)
{
    const RepeatCase& c = GetParam();
    ASSERT_TRUE(Add([&c](Editor* form) {
        EXPECT_EQ(form->CmbRepeat->currentText(), QStringLiteral("Never"));
        // While Repeat is "Never" the days box is hidden.
        EXPECT_FALSE(form->SpnRepeatDays->isVisible());
        TypeName(form, QStringLiteral("Water the plants"));
        // The due date is ticked, because a repeat needs a due date or a reminder.
        ClickCentre(form->ChkBoxDueDate);
        form->CmbRepeat->setFocus();
        // The Down presses are counted from "Never".
        for (int i = 0; i < c.Downs; ++i)
            QTest::keyClick(form->CmbRepeat, Qt::Key_Down);
        EXPECT_EQ(form->SpnRepeatDays->isVisible(), c.Days > 0);
        if (c.Days > 0) {
            form->SpnRepeatDays->setFocus();
            // Select all, so the typed days replace the box's starting value.
            form->SpnRepeatDays->selectAll();
            QTest::keyClicks(form->SpnRepeatDays, QString::number(c.Days));
        }
        PressOk(form);
    }));
    const TTaskInfo task = OnlyTask();
    // The choice is stored as an iCalendar recurrence rule.
    EXPECT_EQ(task.RepeatRule, QLatin1String(c.Rule));
    ASSERT_TRUE(Edit(task.ID, [&c](Editor* form) {
        EXPECT_EQ(form->CmbRepeat->currentText(), QLatin1String(c.Shown));
        if (c.Days > 0) {
            EXPECT_EQ(form->SpnRepeatDays->value(), c.Days);
        }
        ClickCentre(form->BitBtn4);
    }));
}

// The list order is Never, Daily, Weekdays, Weekly, Monthly, Yearly, Every N days. Six Downs and 3
// days give "FREQ=DAILY;INTERVAL=3".
INSTANTIATE_TEST_SUITE_P(
    Choices, RepeatChoiceTest,
    ::testing::Values(RepeatCase{"Never", 0, 0, "", "Never"},
                      RepeatCase{"Daily", 1, 0, "FREQ=DAILY", "Daily"},
                      RepeatCase{"Weekdays", 2, 0, "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", "Weekdays"},
                      RepeatCase{"Weekly", 3, 0, "FREQ=WEEKLY", "Weekly"},
                      RepeatCase{"Monthly", 4, 0, "FREQ=MONTHLY", "Monthly"},
                      RepeatCase{"Yearly", 5, 0, "FREQ=YEARLY", "Yearly"},
                      RepeatCase{"EveryThreeDays", 6, 3, "FREQ=DAILY;INTERVAL=3", "Every N days"}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.Name); });

// A rule from another program that the choices cannot show is shown read-only as "Custom" and
// kept through an edit; choosing "Never" ends it.
TEST_F(TaskEditorTest, ACustomRuleIsShownKeptAndEndedOnlyByAnotherChoice)
{
    TTaskInfo task = StoreTask(QStringLiteral("task20240101120000000"), QStringLiteral("Rent"));
    task.TaskDueDate = QStringLiteral("3/31/2024");
    task.RepeatRule = QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1;COUNT=12");
    // The Uid must survive both edits.
    task.Uid = QStringLiteral("rent@example.com");
    XMLOperation->UpdateTask(task);

    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        // A rule the choices cannot show opens as "Custom", with the whole rule in the label's
        // tooltip and the days box hidden.
        EXPECT_EQ(form->CmbRepeat->currentText(), QStringLiteral("Custom"));
        EXPECT_TRUE(form->LabRepeatRule->isVisible());
        EXPECT_EQ(form->LabRepeatRule->toolTip(), QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1;COUNT=12"));
        EXPECT_FALSE(form->SpnRepeatDays->isVisible());
        form->EdtTaskName->selectAll();
        QTest::keyClicks(form->EdtTaskName, QStringLiteral("Pay the rent"));
        PressOk(form);
    }));
    EXPECT_EQ(OnlyTask().TaskName, QStringLiteral("Pay the rent"));
    EXPECT_EQ(OnlyTask().RepeatRule, QStringLiteral("FREQ=MONTHLY;BYMONTHDAY=-1;COUNT=12"));
    EXPECT_EQ(OnlyTask().Uid, QStringLiteral("rent@example.com"));

    ASSERT_TRUE(Edit(task.ID, [](Editor* form) {
        form->CmbRepeat->setFocus();
        // Home picks the first entry, "Never", which hides the rule's label.
        QTest::keyClick(form->CmbRepeat, Qt::Key_Home);
        EXPECT_EQ(form->CmbRepeat->currentText(), QStringLiteral("Never"));
        EXPECT_FALSE(form->LabRepeatRule->isVisible());
        PressOk(form);
    }));
    // "Never" empties the rule and removes its element from the file, while the Uid stays.
    EXPECT_EQ(OnlyTask().RepeatRule, QString());
    EXPECT_EQ(OnlyTask().Uid, QStringLiteral("rent@example.com"));
    EXPECT_FALSE(StoredElements(TaskFileName, task.ID).contains(QStringLiteral("taskrepeat")));
}

TEST_F(TaskEditorTest, ARepeatWithoutADueDateOrAReminderIsRefusedAndNothingIsStored)
{
    ASSERT_TRUE(Add([](Editor* form) {
        TypeName(form, QStringLiteral("Stretch"));
        form->CmbRepeat->setFocus();
        // Down picks Daily, with neither the due date nor the reminder ticked.
        QTest::keyClick(form->CmbRepeat, Qt::Key_Down);
        // Made inside the handler, so it answers only the boxes shown while the editor is open.
        MessageAnswers answers({IDOK});
        PressOk(form);
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("A task that repeats needs a due date or a reminder.")});
        EXPECT_TRUE(form->isVisible());
        ClickCentre(form->BitBtn4);
    }));
    // The refusal and the Cancel leave the store empty.
    EXPECT_TRUE(Tasks().isEmpty());
}

} // namespace
