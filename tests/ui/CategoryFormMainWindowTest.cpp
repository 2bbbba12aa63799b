// The dialogs opened from the real main window: what the selector and the grid show after them.
#include "TaskAddEditFormFixture.h"
#include "ui/BaseFunc.h"
#include "ui/CategoryAddEditForm.h"
#include "ui/CategoryForm.h"
#include "ui/MainForm.h"
#include "ui/TaskAddEditForm.h"
#include "ui/TaskList.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

namespace {

const QString WorkID = QStringLiteral("category20240101000000000");

// Tests here drive the real main window; the notification-area check is replaced so that it always
// answers yes, and the window is destroyed before that replacement and the base fixture are
// undone.
class MainWindowDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        TFrmMainForm::SetNotificationAreaCheck([] { return true; });
    }
    void TearDown() override
    {
        // The window goes first, while the stubbed check and the DialogTest state still exist.
        Form.reset();
        TFrmMainForm::SetNotificationAreaCheck({});
        DialogTest::TearDown();
    }
    TFrmMainForm* ShowForm()
    {
        Form = std::make_unique<TFrmMainForm>();
        Form->show();
        // Shortcuts reach the active window only.
        Form->activateWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        return Form.get();
    }

    QStringList SelectorTexts() const
    {
        QApplication::processEvents(); // the lists are counted once the window is idle
        QStringList texts;
        for (int i = 0; i < Form->CmbCategory->count(); ++i)
            texts.append(Form->CmbCategory->itemText(i));
        return texts;
    }
    // A set is used because these tests check which tasks are shown, not the order in which they
    // are sorted.
    QSet<QString> GridNames() const
    {
        QSet<QString> names;
        const QAbstractItemModel* rows = Form->TreeListTaskList->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            names.insert(rows->index(i, CxTreeListColTaskName).data().toString());
        return names;
    }
    // Double-clicks the task name of the row that shows `name`.
    bool DoubleClickTask(const QString& name)
    {
        QTreeView* grid = Form->TreeListTaskList;
        for (int i = 0; i < grid->model()->rowCount(); ++i) {
            const QModelIndex row = grid->model()->index(i, CxTreeListColTaskName);
            if (row.data().toString() != name)
                continue;
            // The click lands 10 pixels into the task-name column at the row's vertical centre;
            // the single click selects the row before the double-click opens it.
            const QPoint at(grid->header()->sectionViewportPosition(CxTreeListColTaskName) + 10,
                            grid->visualRect(row).center().y());
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
        return false;
    }

    std::unique_ptr<TFrmMainForm> Form;
};

TEST_F(MainWindowDialogTest, DeletingACategoryThroughTheSelectorTakesItsTasksOutOfTheSelectorAndTheGrid)
{
    StoreCategory(WorkID, QStringLiteral("Work"), 6);
    StoreTask(QStringLiteral("task20240101000000001"), QStringLiteral("Work task"), WorkID);
    StoreTask(QStringLiteral("task20240101000000002"), QStringLiteral("Personal task"));
    TFrmMainForm* form = ShowForm();
    // Stored categories come first, then the fixed filter entries with their counts; both tasks
    // have no due date, hence "(2)".
    ASSERT_EQ(SelectorTexts(), QStringList({"Personal", "Work", "All", "Today (0)", "Overdue (0)",
                                            "Next 7 days (0)", "No due date (2)", "Edit Categories"}));
    ASSERT_EQ(GridNames(), QSet<QString>({"Work task", "Personal task"}));

    // The deletion asks one question, which is answered yes; the count below checks that it was
    // asked exactly once.
    MessageAnswers answers({IDYES});
    auto opened = WhenDialogOpens<TFrmCategoryForm>([form](TFrmCategoryForm* manager) {
        EXPECT_EQ(manager->parentWidget(), form);
        // Work is selected and deleted with BitBtn3, then the manager is closed with BitBtn4.
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
        ClickCentre(manager->BitBtn3);
        // The main window changes only once the manager has closed.
        EXPECT_EQ(form->TreeListTaskList->model()->rowCount(), 2);
        ClickCentre(manager->BitBtn4);
    });
    form->CmbCategory->setFocus();
    // End selects the last entry, which opens the category manager from the selector.
    QTest::keyClick(form->CmbCategory, Qt::Key_End); // "Edit Categories"
    ASSERT_TRUE(*opened);
    EXPECT_EQ(answers.Texts().size(), 1);
    // After the deletion the selector falls back to "All", and the task in the deleted category is
    // gone from the task file as well as from the grid.
    EXPECT_EQ(SelectorTexts(), QStringList({"Personal", "All", "Today (0)", "Overdue (0)", "Next 7 days (0)",
                                            "No due date (1)", "Edit Categories"}));
    EXPECT_EQ(form->CmbCategory->currentText(), QStringLiteral("All"));
    EXPECT_EQ(GridNames(), QSet<QString>({"Personal task"}));
    EXPECT_FALSE(TaskFile().contains("Work task"));
}

TEST_F(MainWindowDialogTest, ACategoryAddedFromTheTaskEditorReachesBothCategoryLists)
{
    TFrmMainForm* form = ShowForm();
    auto opened = WhenDialogOpens<TFrmTaskAddEditForm>([form](TFrmTaskAddEditForm* editor) {
        EXPECT_EQ(editor->parentWidget(), form);
        // Each nested handler is registered before the click that opens its dialog, so the manager
        // and then the category editor are caught as they open.
        WhenDialogOpens<TFrmCategoryForm>([](TFrmCategoryForm* manager) {
            WhenDialogOpens<TFrmCategoryAddEditForm>([](TFrmCategoryAddEditForm* categoryEditor) {
                QTest::keyClicks(categoryEditor->EdtCategoryName, QStringLiteral("Garden"));
                // The icon picked here is the one checked as 6 at the end of the test.
                ClickCentre(categoryEditor->ToolButtons[2]);
                ClickCentre(categoryEditor->BitBtn1);
            });
            ClickCentre(manager->BitBtn1);
            ClickCentre(manager->BitBtn4);
        });
        editor->CmbCategory->setFocus();
        QTest::keyClick(editor->CmbCategory, Qt::Key_End);
        EXPECT_EQ(editor->CmbCategory->itemText(1), QStringLiteral("Garden"));
        // The refilled list keeps the editor's selection on index 0 until the test moves it to
        // Garden.
        EXPECT_EQ(editor->CmbCategory->currentIndex(), 0);
        // The main window's selector is refilled while the editor is still open.
        EXPECT_TRUE(form->CmbCategory->findText(QStringLiteral("Garden")) >= 0);

        editor->CmbCategory->setCurrentIndex(1);
        editor->EdtTaskName->setFocus();
        QTest::keyClicks(editor->EdtTaskName, QStringLiteral("Plant the roses"));
        QTest::keyClick(editor->EdtTaskName, Qt::Key_Return);
    });
    // Ctrl+A on the grid opens the task editor for a new task.
    QTest::keyClick(form->TreeListTaskList, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(*opened);
    EXPECT_EQ(SelectorTexts(), QStringList({"Personal", "Garden", "All", "Today (0)", "Overdue (0)",
                                            "Next 7 days (0)", "No due date (1)", "Edit Categories"}));
    EXPECT_EQ(GridNames(), QSet<QString>({"Plant the roses"}));
    const TTaskInfoList tasks = Tasks();
    ASSERT_EQ(tasks.size(), 1);
    // Garden is the second stored category, after the default one, so value(1) is its record.
    EXPECT_EQ(tasks[0].TaskCategoryID, Categories().value(1).ID);
    EXPECT_EQ(Categories().value(1).CategoryIconID, 6);
}

TEST_F(MainWindowDialogTest, ADoubleClickOnATaskRowOpensItForEditing)
{
    StoreTask(QStringLiteral("task20240101000000001"), QStringLiteral("Old name"));
    TFrmMainForm* form = ShowForm();
    auto opened = WhenDialogOpens<TFrmTaskAddEditForm>([form](TFrmTaskAddEditForm* editor) {
        EXPECT_EQ(editor->parentWidget(), form);
        EXPECT_EQ(editor->Mode, QStringLiteral("edit"));
        EXPECT_EQ(editor->EdtTaskName->text(), QStringLiteral("Old name"));
        editor->EdtTaskName->selectAll();
        QTest::keyClicks(editor->EdtTaskName, QStringLiteral("New name"));
        ClickCentre(editor->BitBtn1);
    });
    ASSERT_TRUE(DoubleClickTask(QStringLiteral("Old name")));
    ASSERT_TRUE(*opened);
    EXPECT_EQ(GridNames(), QSet<QString>({"New name"}));
    // Renaming a task through the editor leaves its completion state "false".
    EXPECT_EQ(Tasks().value(0).TaskState, QStringLiteral("false"));
}

} // namespace
