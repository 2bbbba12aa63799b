// Subtasks in the task grid: under their parent, indented, with a mark and the count of those
// done; collapsed parents kept between runs; the commands that move a task under another.
#include "MainFormFixture.h"
#include "UiTestSupport.h"
#include "data/StoredFormats.h"
#include "platform/MessageBox.h"
#include "tasks/TaskUseCases.h"
#include "ui/BaseFunc.h"
#include "ui/TaskAddEditForm.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>

namespace {

// Builds a task ID from a fixed prefix and n padded to five digits with zeros, so Id(7) ends in
// "00007" and all IDs have the same length.
QString Id(int n)
{
    return QStringLiteral("task202403150930%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Each helper finds a row by task ID, so the tests do not depend on where a row stands after
// collapsing, dropping or undoing.
class SubtaskGridTest : public MainFormTest
{
protected:
    // A parent (1) with five subtasks (2 to 6, the 3rd and 5th done), a subtask of the 2nd (7),
    // and a task of its own (8), stored in that order.
    void StoreFamily()
    {
        XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("Move house")));
        for (int n = 2; n <= 6; ++n) {
            TTaskInfo task = MakeTask(Id(n), QStringLiteral("Step %1").arg(n), QStringLiteral("1"),
                                      n == 3 || n == 5 ? QStringLiteral("true") : QStringLiteral("false"));
            task.ParentId = Id(1);
            XMLOperation->AddTask(task);
        }
        TTaskInfo deep = MakeTask(Id(7), QStringLiteral("Box the books"));
        deep.ParentId = Id(2);
        XMLOperation->AddTask(deep);
        XMLOperation->AddTask(MakeTask(Id(8), QStringLiteral("Water the plants")));
    }
    // The main window shown and active, as a person meets it: its shortcuts work.
    void Show()
    {
        ShowForm();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // Reads a data role from the task-name cell of the row with this ID; the level, suffix and
    // expanded state used below all live on that cell.
    QVariant Role(const QString& id, int role) const
    {
        return Row(id).Cell(CxTreeListColTaskName).data(role);
    }
    // The mark's place comes from the row's rectangle and the level the row reports, so a deeper
    // row's mark lies further right.
    QRect Mark(const QString& id) const
    {
        return SubtaskMarkRect(RowRect(id), Role(id, TaskLevelRole).toInt());
    }
    void ClickMark(const QString& id)
    {
        // A click on the centre of the mark toggles the parent open or closed.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, Mark(id).center());
    }
    void Focus(const QString& id)
    {
        // Clicks inside the row, away from its left edge, and requires that the focus moved there;
        // a failed ASSERT here ends only this helper, not the calling test.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          RowRect(id).topLeft() + QPoint(200, 3));
        ASSERT_EQ(FocusedId(), id);
    }
    // Whether anything is drawn in the place of the row's mark, on the row's own background.
    bool DrawsMark(const QString& id) const
    {
        // The background is sampled 5 pixels in from the row's right edge at its vertical centre,
        // where no mark is drawn.
        const QRect area = Mark(id);
        const QImage image = Grid()->viewport()->grab().toImage();
        // Rectangles are in logical pixels but the grabbed image is in device pixels, so each
        // point is scaled by the image's device pixel ratio.
        const QColor base = image.pixelColor(QPoint(RowRect(id).right() - 5, RowRect(id).center().y()) *
                                             image.devicePixelRatio());
        // Stops at the first pixel inside the mark's area that differs from the background; a row
        // with no mark drawn matches it everywhere.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) != base)
                    return true;
        return false;
    }
    QString CollapsedFile() const
    {
        // The collapsed state is kept in a folder beside the settings file, not in the task data.
        return QDir(QFileInfo(XMLOperation->SettingFile()).absolutePath())
            .filePath(StateFolderName + QStringLiteral("/collapsed.xml"));
    }
    void Undo()
    {
        // Found by object name, so the same action as the menu and shortcut is used.
        auto* undo = Form->findChild<QAction*>(QStringLiteral("ActEditUndo"));
        ASSERT_NE(undo, nullptr);
        undo->trigger();
    }
};

TEST_F(SubtaskGridTest, SubtasksStandIndentedUnderTheirParentWithTheCountOfThoseDone)
{
    StoreFamily();
    Show();
    // Rows follow the tree depth-first: 7 comes right after its parent 2 and before 2's next
    // sibling 3.
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(7), Id(3), Id(4), Id(5), Id(6), Id(8)}));
    // One level per row in the order above: 7 is a subtask of a subtask.
    const int levels[] = {0, 1, 2, 1, 1, 1, 1, 0};
    for (int row = 0; row < RowCount(); ++row)
        EXPECT_EQ(Grid()->model()->index(row, CxTreeListColTaskName).data(TaskLevelRole).toInt(), levels[row])
            << row;
    // The suffix counts only direct subtasks, done over total: 1 has 2 to 6, of which 3 and 5 are
    // done, giving 2/5; 7 belongs to 2 and is not counted here.
    EXPECT_EQ(Role(Id(1), TaskSuffixRole).toString(), QStringLiteral("2/5"));
    EXPECT_EQ(Role(Id(2), TaskSuffixRole).toString(), QStringLiteral("0/1"));
    EXPECT_TRUE(Role(Id(8), TaskSuffixRole).toString().isEmpty());
    // The count covers all eight tasks, subtasks included.
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 8"));
    // Drawn: the mark of a parent, none beside a task without subtasks, and each level's
    // mark one step further in.
    EXPECT_TRUE(DrawsMark(Id(1)));
    EXPECT_TRUE(DrawsMark(Id(2)));
    EXPECT_FALSE(DrawsMark(Id(8)));
    // 3 has no subtasks, so its grey row stays plain where a mark would go.
    EXPECT_FALSE(DrawsMark(Id(3))); // a done subtask, on its grey
    // Each level moves the mark 16 pixels right, measured between parent and subtask.
    EXPECT_EQ(Mark(Id(2)).left() - Mark(Id(1)).left(), 16);
    EXPECT_EQ(Mark(Id(7)).left() - Mark(Id(2)).left(), 16);
    // The screenshot folder comes from a build-time macro and is created if absent.
    QDir().mkpath(QStringLiteral(TASKWICK_SCREENSHOTS));
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/subtasks.png"));

    // Ticking a subtask done counts at once.
    Tasks::SetDone(Id(4), true);
    // With 4 done as well, 1 shows 3/5 without any explicit refresh.
    EXPECT_EQ(Role(Id(1), TaskSuffixRole).toString(), QStringLiteral("3/5"));
}

TEST_F(SubtaskGridTest, ACollapsedParentIsKeptAfterARestartAndTheCountStays)
{
    StoreFamily();
    Show();
    // The focus is put on the grandchild first, so that collapsing must move it.
    Focus(Id(7));
    // Collapsing 1 hides its whole branch, the grandchild 7 included.
    ClickMark(Id(1));
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(8)}));
    EXPECT_EQ(FocusedId(), Id(1)); // the focus on a hidden subtask goes to the parent
    EXPECT_FALSE(Role(Id(1), TaskExpandedRole).toBool());
    // Hidden rows still count: the total stays 8 with two rows shown.
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 8"));
    // Collapsing writes the state file at once rather than only on exit.
    EXPECT_TRUE(QFile(CollapsedFile()).exists());

    // The next start shows it collapsed; the keyboard opens and closes it.
    Show();
    // Showing the form again stands for a new start, which reads the collapsed state back.
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(8)}));
    Focus(Id(1));
    // Right opens 1; 2 was never closed, so all eight rows return.
    QTest::keyClick(Grid(), Qt::Key_Right);
    EXPECT_EQ(RowCount(), 8);
    QTest::keyClick(Grid(), Qt::Key_Down);
    ASSERT_EQ(FocusedId(), Id(2));
    QTest::keyClick(Grid(), Qt::Key_Left); // an open parent: closed
    // Left on the open parent 2 hides only 7, leaving seven rows.
    EXPECT_EQ(RowCount(), 7);
    EXPECT_EQ(FocusedId(), Id(2));
    QTest::keyClick(Grid(), Qt::Key_Left); // a closed one, or one without subtasks: to its parent
    EXPECT_EQ(FocusedId(), Id(1));
    // 1 is open, so this Left closes it rather than moving anywhere.
    QTest::keyClick(Grid(), Qt::Key_Left);
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(8)}));
    ClickMark(Id(1));
    // Reopening 1 by its mark leaves 2 closed as it was, so 7 stays hidden.
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3), Id(4), Id(5), Id(6), Id(8)}));
    Show();
    // The closed 2 is kept across the next start too.
    EXPECT_EQ(RowCount(), 7);
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 8"));
}

TEST_F(SubtaskGridTest, ASubtaskWhoseParentIsNotShownStandsAtTheTop)
{
    // The parent is put in its own category so that a filter can hide it while its subtask stays
    // visible.
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 5);
    XMLOperation->AddTask(
        MakeTask(Id(1), QStringLiteral("Report"), QStringLiteral("1"), QStringLiteral("false"), work));
    TTaskInfo child = MakeTask(Id(2), QStringLiteral("Print it"));
    child.ParentId = Id(1);
    XMLOperation->AddTask(child);
    TTaskInfo orphan = MakeTask(Id(3), QStringLiteral("From the phone"));
    // A parent ID that no stored task has.
    orphan.ParentId = QStringLiteral("task20990101000000000");
    XMLOperation->AddTask(orphan);
    // With the default category shown, 1 is filtered out, and both its subtask 2 and the orphan 3
    // stand at the top.
    XMLOperation->SaveDisplayFilter(DefaultCategoryID);
    Show();
    EXPECT_EQ(RowIds(), QStringList({Id(2), Id(3)}));
    // The first row, 2, is at level 0 because its parent is not shown.
    EXPECT_FALSE(Grid()->model()->index(0, 0).data(TaskLevelRole).toInt());
    // A subtask whose parent does not exist is marked in place of a count.
    EXPECT_EQ(Role(Id(3), TaskSuffixRole).toString(), QStringLiteral("(parent missing)"));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 2"));
    // With every category shown, 2 returns under 1, while the orphan 3 stays at the top.
    XMLOperation->SaveDisplayFilter(QStringLiteral("all"));
    RefreshTaskList(Grid());
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3)}));
    EXPECT_EQ(Role(Id(2), TaskLevelRole).toInt(), 1);
    EXPECT_EQ(Role(Id(3), TaskLevelRole).toInt(), 0);
    QDir().mkpath(QStringLiteral(TASKWICK_SCREENSHOTS));
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/subtasks-parent-missing.png"));
}

TEST_F(SubtaskGridTest, AddSubtaskMakeIndependentAndUndoTakeEachBack)
{
    StoreFamily();
    Show();
    Focus(Id(8));
    // The callback fills in the name and confirms when the editor opens; the test then requires
    // that it ran.
    auto editor = WhenDialogOpens<TFrmTaskAddEditForm>([](TFrmTaskAddEditForm* form) {
        form->EdtTaskName->setText(QStringLiteral("Buy soil"));
        form->ActTaskOK->trigger();
    });
    // Ctrl+Shift+A adds a subtask under the focused task 8.
    QTest::keyClick(Grid(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(*editor);
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 9);
    // The new task is stored last, after the eight stored before it.
    const TTaskInfo added = tasks.last();
    EXPECT_EQ(added.ParentId, Id(8));
    // Rows from index 7 on: 8 and then its new subtask under it.
    EXPECT_EQ(RowIds().mid(7), QStringList({Id(8), added.ID}));
    EXPECT_EQ(Role(added.ID, TaskLevelRole).toInt(), 1);
    EXPECT_EQ(Role(Id(8), TaskSuffixRole).toString(), QStringLiteral("0/1"));

    Focus(Id(7));
    // Making 7 independent leaves 2 without subtasks, so 2's suffix becomes empty.
    Form->ActOpeMakeIndependent->trigger();
    EXPECT_TRUE(StoredTask(Id(7)).ParentId.isEmpty());
    EXPECT_EQ(Role(Id(7), TaskLevelRole).toInt(), 0);
    EXPECT_EQ(Role(Id(2), TaskSuffixRole).toString(), QString());
    // Undo puts 7 back under 2, at level 2.
    Undo();
    EXPECT_EQ(StoredTask(Id(7)).ParentId, Id(2));
    EXPECT_EQ(Role(Id(7), TaskLevelRole).toInt(), 2);
    // A second undo takes back the earlier addition, so the steps come back in reverse order.
    Undo(); // the added subtask
    EXPECT_FALSE(XMLOperation->HasTask(added.ID));
    EXPECT_EQ(RowCount(), 8);

    // Editing a subtask keeps it where it is.
    auto edit = WhenDialogOpens<TFrmTaskAddEditForm>([](TFrmTaskAddEditForm* form) {
        form->EdtTaskName->setText(QStringLiteral("Box the heavy books"));
        // QLineEdit::setText clears the modified flag, so it is set again as typing would leave
        // it.
        form->EdtTaskName->setModified(true); // as typing leaves it
        form->ActTaskOK->trigger();
    });
    OpenEditTask(Form.get(), Id(7));
    ASSERT_TRUE(*edit);
    EXPECT_EQ(StoredTask(Id(7)).TaskName, QStringLiteral("Box the heavy books"));
    // Saving the edit keeps the parent link unchanged.
    EXPECT_EQ(StoredTask(Id(7)).ParentId, Id(2));
}

TEST_F(SubtaskGridTest, ADropMovesATaskUnderAnotherAndACircleIsRefusedWithAMessage)
{
    StoreFamily();
    Show();
    // What the view reports when a row is dropped (the real drag is shown end to end).
    emit Grid()->TaskDropped(Id(8), Id(4));
    // 4 is at level 1, so 8 dropped on it goes to level 2, and 4 now counts one open subtask.
    EXPECT_EQ(StoredTask(Id(8)).ParentId, Id(4));
    EXPECT_EQ(Role(Id(8), TaskLevelRole).toInt(), 2);
    EXPECT_EQ(Role(Id(4), TaskSuffixRole).toString(), QStringLiteral("0/1"));
    {
        // Queues OK for the one message expected; the answers object ends with this block.
        TMessageAnswers answers({IDOK});
        // 7 lies under 2, which lies under 1, so making 1 a subtask of 7 would form a circle.
        emit Grid()->TaskDropped(Id(1), Id(7));
        ASSERT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Texts().first(),
                  QStringLiteral("A task cannot be made a subtask of itself or of one of its subtasks."));
    }
    // After the refusal the stored parent link and the row order are unchanged.
    EXPECT_TRUE(StoredTask(Id(1)).ParentId.isEmpty());
    EXPECT_EQ(RowIds().first(), Id(1));
    // Onto the empty area: a top-level task again.
    emit Grid()->TaskDropped(Id(8), QString());
    // An empty target ID means the empty area: 8 loses its parent.
    EXPECT_TRUE(StoredTask(Id(8)).ParentId.isEmpty());
    EXPECT_EQ(Role(Id(8), TaskLevelRole).toInt(), 0);
    // Under a collapsed parent: the parent opens to show it.
    ClickMark(Id(2));
    // 2 was closed just before; the drop opens it, and 8 is placed after 2's existing subtask 7.
    emit Grid()->TaskDropped(Id(8), Id(2));
    EXPECT_EQ(RowIds().mid(0, 4), QStringList({Id(1), Id(2), Id(7), Id(8)}));
}

TEST_F(SubtaskGridTest, AScreenReaderHearsTheCountTheLevelAndWhetherAParentIsOpen)
{
    StoreFamily();
    Show();
    // The accessible column is one less than the model column for the task name.
    const auto cell = [this](const QString& id) {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
        return grid->tableInterface()->cellAt(Row(id).Cell(0).row(), CxTreeListColTaskName - 1);
    };
    QAccessibleInterface* parent = cell(Id(1));
    ASSERT_NE(parent, nullptr);
    // The name joins the task name with the same count the suffix shows.
    EXPECT_EQ(parent->text(QAccessible::Name), QStringLiteral("Move house, 2 of 5 subtasks done"));
    EXPECT_TRUE(parent->state().expandable);
    EXPECT_TRUE(parent->state().expanded);
    // The spoken level starts at 1, so 7 at level 2 is heard as "Level 3".
    EXPECT_EQ(cell(Id(7))->text(QAccessible::Description), QStringLiteral("Level 3"));
    EXPECT_FALSE(cell(Id(8))->state().expandable);
    ClickMark(Id(1));
    EXPECT_FALSE(cell(Id(1))->state().expanded);
    EXPECT_TRUE(cell(Id(1))->state().collapsed);
}

TEST_F(SubtaskGridTest, DeletingAParentAsksWhetherItsSubtasksGoTooAndUndoBringsAllBack)
{
    StoreFamily();
    ShowForm();
    struct Case
    {
        // The answer given to the question, and the rows expected right after it.
        int answer;
        QStringList rows;
    };
    const Case cases[] = {
        {IDCANCEL, {Id(1), Id(2), Id(7), Id(3), Id(4), Id(5), Id(6), Id(8)}},
        {IDNO, {Id(2), Id(7), Id(3), Id(4), Id(5), Id(6), Id(8)}},
        {IDYES, {Id(8)}},
    };
    // Each case starts from the full family: Cancel changes nothing, and the other two are undone
    // at the end of their pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Focus(Id(1));
        {
            TMessageAnswers answers({c.answer});
            Form->ActOpeDelTask->trigger(); // Ctrl+D, the tool bar, the menus
            ASSERT_EQ(answers.Shown().size(), 1);
            // Subtasks add a third choice, so this is a Yes/No/Cancel question rather than the
            // plain one.
            EXPECT_EQ(answers.Shown().first().Kind, MsgYesNoCancel);
            EXPECT_TRUE(answers.Texts().first().startsWith(QStringLiteral("This task has subtasks.")));
        }
        EXPECT_EQ(RowIds(), c.rows);
        // No deletes only the parent; its subtasks move to the top, and deeper links stay as they
        // were.
        if (c.answer == IDNO) {
            EXPECT_EQ(Role(Id(2), TaskLevelRole).toInt(), 0);
            EXPECT_EQ(Role(Id(7), TaskLevelRole).toInt(), 1); // its own subtask stays its own
        }
        if (c.answer != IDCANCEL) {
            Undo();
            // One undo brings back the parent, all its subtasks and their links.
            EXPECT_EQ(RowIds(), cases[0].rows);
            EXPECT_EQ(StoredTask(Id(2)).ParentId, Id(1));
        }
    }
    // A task without subtasks is asked about as before.
    Focus(Id(8));
    // A task without subtasks gets the plain yes/no question, answered No here.
    TMessageAnswers answers({IDNO});
    Form->ActOpeDelTask->trigger();
    EXPECT_EQ(answers.Texts(), QStringList({QStringLiteral("Are you sure you want to delete this task ?")}));
}

} // namespace
