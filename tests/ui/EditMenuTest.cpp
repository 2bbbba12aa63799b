// The Edit menu of the main window: Undo and Redo by their keys and items, named after the
// change, and the deleted tasks brought back from their dialog.
#include "MainFormFixture.h"
#include "platform/MessageBox.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"
#include "ui/DeletedTasksForm.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString kDentist = QStringLiteral("task20240315093000001");
const QString kMilk = QStringLiteral("task20240315093000002");

class EditMenuTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Clears the shared undo history so that entries left by an earlier test cannot enable
        // Undo, which the first test expects to be off.
        Tasks::History().Clear();
        TTaskInfo dentist = MakeTask(kDentist, QStringLiteral("Call the dentist"));
        // The reminder falls due one day after the form's own clock, at 8:00. The undo test checks
        // that this reminder is registered again after a delete is undone.
        dentist.Reminder = {true, DateToTDateTime(MainFormNow().date().addDays(1)),
                            TimeToTDateTime(QTime(8, 0))};
        // Opens the task's note at top 100 and left 120. The undo test expects the note back in
        // view with its top still 100.
        dentist.MarkFormState = true;
        dentist.MarkFormTop = 100;
        dentist.MarkFormLeft = 120;
        XMLOperation->AddTask(dentist);
        XMLOperation->AddTask(MakeTask(kMilk, QStringLiteral("Buy milk & bread")));
        ShowForm();
        // The window must be active before keys go to it; the ASSERT stops the test rather than
        // letting every key press go nowhere.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // Key clicks in the tests are sent to the grid, so it holds the focus, as the Undo and
        // Redo shortcuts would after a click there.
        Grid()->setFocus();
    }
    void TearDown() override
    {
        // Clears the history again, so no entry from this test reaches the next one.
        Tasks::History().Clear();
        MainFormTest::TearDown();
    }
    // Looks the action up by its object name, and returns null if no child has that name.
    QAction* Action(const char* name) const { return Form->findChild<QAction*>(QLatin1String(name)); }
    void TickRow(const QString& id)
    {
        // A click on the centre of the row's done box ticks it, in the same way a person ticks it,
        // and the history records that change.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, DoneBoxCentre(id));
    }
};

TEST_F(EditMenuTest, TheEditMenuStandsBetweenFileAndHelpWithNothingToUndoAtFirst)
{
    QStringList titles;
    for (const QAction* menu : Form->menuBar()->actions())
        titles << menu->text();
    // The titles keep their mnemonic markers, and the order of the list is checked as well as its
    // items.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Help"}));
    EXPECT_FALSE(Action("ActEditUndo")->isEnabled());
    EXPECT_FALSE(Action("ActEditRedo")->isEnabled());
    // Both key sequences are compared in this order: Ctrl+Shift+Z first, then Ctrl+Y.
    EXPECT_EQ(Action("ActEditRedo")->shortcuts(),
              QList<QKeySequence>(
                  {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // No answers are queued, and the Ctrl+Z with an empty history is expected to raise no box.
    MessageAnswers none;
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier); // nothing happens, nothing is said
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(EditMenuTest, CtrlZTakesATickBackAndCtrlShiftZAndCtrlYMakeItAgain)
{
    TickRow(kMilk);
    ASSERT_EQ(StoredTask(kMilk).TaskState, QStringLiteral("true"));
    // A menu text shows a literal ampersand as "&&", because a single "&" marks the mnemonic; the
    // task's own "&" appears doubled here.
    EXPECT_EQ(Action("ActEditUndo")->text(), QStringLiteral("&Undo Mark Done \"Buy milk && bread\""));
    EXPECT_TRUE(Action("ActEditUndo")->isEnabled());

    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StoredTask(kMilk).TaskState, QStringLiteral("false"));
    EXPECT_TRUE(
        ProcessUntil([&] { return Row(kMilk)->checkState(CxTreeListColTaskState) == Qt::Unchecked; }));
    // After the only entry is undone, Undo turns off and the same change moves to Redo.
    EXPECT_FALSE(Action("ActEditUndo")->isEnabled());
    EXPECT_EQ(Action("ActEditRedo")->text(), QStringLiteral("&Redo Mark Done \"Buy milk && bread\""));

    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(StoredTask(kMilk).TaskState, QStringLiteral("true"));
    EXPECT_TRUE(ProcessUntil([&] { return Row(kMilk)->checkState(CxTreeListColTaskState) == Qt::Checked; }));
    // Undoes once more, so the Ctrl+Y after it has something to redo. This checks the second Redo
    // shortcut on its own.
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(StoredTask(kMilk).TaskState, QStringLiteral("true"));
}

TEST_F(EditMenuTest, UndoOfADeleteAnsweredYesBringsTheRowItsReminderAndItsNoteBack)
{
    ClickRow(kDentist);
    {
        // The block closes the answers before the checks that follow. Exactly one box, the delete
        // confirmation, is expected.
        MessageAnswers answers({IDYES}); // the confirmation stays as it is
        QTest::keyClick(Grid(), Qt::Key_Delete);
        ASSERT_EQ(answers.Texts().size(), 1);
    }
    // Three effects of the delete are checked: the stored task, the grid row and the open note are
    // all gone.
    ASSERT_FALSE(XMLOperation->HasTask(kDentist));
    EXPECT_TRUE(ProcessUntil([&] { return Row(kDentist) == nullptr; }));
    EXPECT_LT(MarkFormList->IndexOf(kDentist), 0);
    EXPECT_EQ(Action("ActEditUndo")->text(), QStringLiteral("&Undo Delete \"Call the dentist\""));

    // Triggers the menu item itself, where the other tests use the keys.
    Action("ActEditUndo")->trigger();
    EXPECT_TRUE(XMLOperation->HasTask(kDentist));
    EXPECT_TRUE(ProcessUntil([&] { return Row(kDentist) != nullptr; }));
    // The reminder set in SetUp is registered again along with the task.
    EXPECT_GE(ReminderThreadList->IndexOf(kDentist), 0);
    ASSERT_GE(MarkFormList->IndexOf(kDentist), 0);
    const QWidget* note = MarkFormList->Objects(MarkFormList->IndexOf(kDentist));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(StoredTask(kDentist).MarkFormTop, 100);
}

TEST_F(EditMenuTest, AnUndoRefusedIsSaidInABoxAndTheRowStays)
{
    TickRow(kMilk);
    {
        // The save in this block is meant to stay out of the history, as a change made outside
        // this window would. The Ctrl+Z below therefore meets a task that differs from the one it
        // recorded.
        Tasks::TUndoHistory::TNotRecorded elsewhere;
        TTaskInfo task = StoredTask(kMilk);
        task.TaskContent = QStringLiteral("edited on the phone");
        Tasks::Save(task, false);
    }
    MessageAnswers answers({IDOK});
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(answers.Texts().size(), 1);
    // A message box shows plain text, so the ampersand appears single here, unlike in the menu
    // items.
    EXPECT_EQ(answers.Texts().constFirst(),
              QStringLiteral("Cannot undo Mark Done \"Buy milk & bread\": the task \"Buy milk & bread\" has "
                             "changed since. Nothing was changed."));
    // The refused undo leaves both changes in place: the tick and the text edited elsewhere.
    EXPECT_EQ(StoredTask(kMilk).TaskState, QStringLiteral("true"));
    EXPECT_EQ(StoredTask(kMilk).TaskContent, QStringLiteral("edited on the phone"));
}

TEST_F(EditMenuTest, DeletedTasksListsADeletedTaskAndRestoresTheChosenOne)
{
    ClickRow(kMilk);
    {
        MessageAnswers answers({IDYES});
        QTest::keyClick(Grid(), Qt::Key_Delete);
    }
    ClickRow(kDentist);
    {
        MessageAnswers answers({IDYES});
        QTest::keyClick(Grid(), Qt::Key_Delete);
    }
    // After the delete, the tasks file returns an empty text for the milk task's record.
    ASSERT_EQ(XMLOperation->Record(TXMLOperation::TFile::Tasks, kMilk).Text, QByteArray());
    QStringList listed;
    const auto opened = WhenDialogOpens<TFrmDeletedTasksForm>([&](TFrmDeletedTasksForm* form) {
        for (int i = 0; i < form->LstDeleted->topLevelItemCount(); ++i)
            listed << form->LstDeleted->topLevelItem(i)->text(0);
        // The list is newest first, and the dentist was deleted after the milk, so item 1 is the
        // milk task.
        const QRect milk = form->LstDeleted->visualItemRect(form->LstDeleted->topLevelItem(1));
        QTest::mouseClick(form->LstDeleted->viewport(), Qt::LeftButton, Qt::NoModifier, milk.center());
        QTest::mouseClick(form->BtnRestore, Qt::LeftButton);
        // Restoring takes the chosen entry out of the dialog's list and leaves the dentist alone.
        EXPECT_EQ(form->LstDeleted->topLevelItemCount(), 1);
        QTest::mouseClick(form->BtnClose, Qt::LeftButton);
    });
    Action("ActEditDeletedTasks")->trigger();
    // This flag must be set, or the list and the clicks inside the handler never took place.
    EXPECT_TRUE(*opened);
    EXPECT_EQ(listed, QStringList({"Call the dentist", "Buy milk & bread"})); // newest first
    EXPECT_TRUE(XMLOperation->HasTask(kMilk));
    EXPECT_TRUE(ProcessUntil([&] { return Row(kMilk) != nullptr; }));
    EXPECT_EQ(Action("ActEditUndo")->text(), QStringLiteral("&Undo Restore \"Buy milk && bread\""));
    // Only the dentist is still among the deleted tasks.
    EXPECT_EQ(Tasks::DeletedTasks().size(), 1);
}

} // namespace
