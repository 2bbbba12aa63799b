// The find bar of the main window: opened by Ctrl+F, filtering the grid as the person types,
// naming what it cannot read, and leaving the grid as it was when closed.
#include "MainFormFixture.h"
#include "tasks/TaskUseCases.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* FileMenuItem(TFrmMainForm* form, const QString& text)
{
    for (QAction* menu : form->menuBar()->actions())
        if (menu->text() == QStringLiteral("&File"))
            for (QAction* action : menu->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

class FindBarTest : public MainFormTest
{
protected:
    void ShowActive()
    {
        ShowForm();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Grid()->setFocus();
    }
    void Type(const QString& text) { QTest::keyClicks(Form->EdtFind, text); }
    void Erase()
    {
        while (!Form->EdtFind->text().isEmpty())
            QTest::keyClick(Form->EdtFind, Qt::Key_Backspace);
    }
};

} // namespace

TEST_F(FindBarTest, TypingFiltersTheGridAndEscRestoresIt)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240315000001"), QStringLiteral("Work"), 3);
    const QString home =
        CategoryWithIcon(QStringLiteral("category20240315000002"), QStringLiteral("Home"), 4);
    TTaskInfo cafe = MakeTask(QStringLiteral("t1"), QStringLiteral("Meet at the Café"), QStringLiteral("0"),
                              QStringLiteral("false"), home);
    cafe.TaskDueDate = QStringLiteral("3/15/2024"); // today
    TTaskInfo report = MakeTask(QStringLiteral("t2"), QStringLiteral("Quarterly report"), QStringLiteral("1"),
                                QStringLiteral("false"), work);
    report.TaskDueDate = QStringLiteral("3/1/2024"); // overdue
    report.TaskContent = QStringLiteral("numbers for the cafe owners");
    TTaskInfo slides = MakeTask(QStringLiteral("t3"), QStringLiteral("Slides"), QStringLiteral("2"),
                                QStringLiteral("true"), work);
    TTaskInfo book = MakeTask(QStringLiteral("t4"), QStringLiteral("Read a book"), QStringLiteral("1"),
                              QStringLiteral("false"), home);
    for (const TTaskInfo& task : {cafe, report, slides, book})
        XMLOperation->AddTask(task);
    // The selector shows one category: the bar finds tasks of every category.
    XMLOperation->SaveDisplayFilter(home);
    ShowActive();
    const QStringList before = RowIds();
    const QString countBefore = CountText();
    const QRect gridBefore = Grid()->geometry();
    ASSERT_EQ(before, QStringList({"t1", "t4"}));
    // The bar is made when it is first opened: a start-up does not pay for it.
    EXPECT_EQ(Form->FindBar, nullptr);

    QTest::keyClick(Grid(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Form->FindBar->isVisible());
    EXPECT_TRUE(Form->EdtFind->hasFocus());
    EXPECT_GT(Grid()->geometry().top(), gridBefore.top()); // the bar sits above the grid

    const struct
    {
        const char* Typed;
        QStringList Rows;
        QString Count;
        QString Problem;
    } steps[] = {
        {"CAFE", {"t1", "t2"}, " Task Count : 2", ""},
        {" work", {"t2"}, " Task Count : 1", ""},
        {" is:soon", {"t2"}, " Task Count : 1", "Unknown: is:soon"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Typed);
        Type(QString::fromUtf8(step.Typed));
        EXPECT_EQ(RowIds(), step.Rows);
        EXPECT_EQ(CountText(), step.Count);
        EXPECT_EQ(Form->LabFindProblems->isVisible(), !step.Problem.isEmpty());
        EXPECT_EQ(Form->LabFindProblems->text(), step.Problem);
    }
    QApplication::processEvents(); // the bar's layout follows the last key
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/find-bar.png"));

    const struct
    {
        const char* Query;
        QStringList Rows;
    } queries[] = {
        {"due:overdue", {"t2"}},      {"due:today", {"t1"}},       {"cat:work prio:low is:done", {"t3"}},
        {"due:none is:open", {"t4"}}, {"due:<2024-03-10", {"t2"}}, {"nothing-like-it", {}},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(q.Query);
        Erase();
        Type(QString::fromUtf8(q.Query));
        EXPECT_EQ(RowIds(), q.Rows);
        EXPECT_EQ(CountText(), QStringLiteral(" Task Count : %1").arg(q.Rows.size()));
    }

    // A task changed while the bar is open follows the query.
    Erase();
    Type(QStringLiteral("book"));
    EXPECT_EQ(RowIds(), QStringList({"t4"}));
    book.TaskName = QStringLiteral("Read a novel");
    Tasks::Save(book, false);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds().isEmpty(); })) << RowIds().join(',').toStdString();

    QTest::keyClick(Form->EdtFind, Qt::Key_Escape);
    EXPECT_FALSE(Form->FindBar->isVisible());
    EXPECT_EQ(RowIds(), before);
    EXPECT_EQ(CountText(), countBefore);
    EXPECT_TRUE(ProcessUntil([&] { return Grid()->geometry() == gridBefore; }));
    EXPECT_TRUE(Grid()->hasFocus());
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/find-bar-closed.png"));

    // The File menu opens it too, and its close button ends it like Esc.
    QAction* find = FileMenuItem(Form.get(), QStringLiteral("Find..."));
    ASSERT_NE(find, nullptr);
    find->trigger();
    ASSERT_TRUE(Form->FindBar->isVisible());
    Type(QStringLiteral("slides"));
    EXPECT_EQ(RowIds(), QStringList({"t3"}));
    QTest::mouseClick(Form->FindBar->findChild<QToolButton*>(QStringLiteral("BtnFindClose")), Qt::LeftButton);
    EXPECT_FALSE(Form->FindBar->isVisible());
    EXPECT_EQ(RowIds(), before);
    EXPECT_TRUE(ProcessUntil([&] { return Grid()->geometry() == gridBefore; }));
}

TEST_F(FindBarTest, TheSelectorsListsShowTheirTasksWithTheirCountsAndStayChosen)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240315000001"), QStringLiteral("Work"), 3);
    const auto task = [](const char* id, const char* due, const char* state, const QString& category) {
        TTaskInfo made = MakeTask(QString::fromLatin1(id), QString::fromLatin1(id), QStringLiteral("1"),
                                  QString::fromLatin1(state), category);
        made.TaskDueDate = QString::fromLatin1(due);
        return made;
    };
    // Today is 3/15/2024.
    for (const TTaskInfo& made : {
             task("today", "3/15/2024", "false", DefaultCategoryID),
             task("late", "3/1/2024", "false", work),
             task("lateDone", "3/2/2024", "true", work), // done: overdue no more
             task("lateHome", "3/14/2024", "false", DefaultCategoryID),
             task("sixDaysOn", "3/21/2024", "false", work),
             task("sevenDaysOn", "3/22/2024", "false", work),
             task("undated", "none", "false", DefaultCategoryID),
         })
        XMLOperation->AddTask(made);
    XMLOperation->SaveDisplayFilter(work);
    ShowActive();
    QComboBox* selector = Form->CmbCategory;
    ASSERT_EQ(RowIds(), QStringList({"late", "lateDone", "sixDaysOn", "sevenDaysOn"}));
    QApplication::processEvents(); // the lists are counted once the window is idle
    const int all = selector->findData(QStringLiteral("all"));
    QStringList lists;
    for (int i = all + 1; i < selector->count() - 1; ++i)
        lists << selector->itemText(i);
    EXPECT_EQ(lists, QStringList({"Today (1)", "Overdue (2)", "Next 7 days (2)", "No due date (1)"}));

    // Picked with the mouse in the open list.
    const int overdue = selector->findData(QStringLiteral("list:overdue"));
    ASSERT_EQ(overdue, all + 2);
    selector->showPopup();
    QAbstractItemView* popup = selector->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    popup->window()->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/selector-lists-open.png"));
    const QRect entry = popup->visualRect(popup->model()->index(overdue, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    EXPECT_TRUE(ProcessUntil([&] { return !popup->isVisible(); }));
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("list:overdue"));
    EXPECT_EQ(RowIds(), QStringList({"late", "lateHome"}));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 2"));
    QApplication::processEvents();
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/selector-overdue.png"));
    // A program that knows no lists reads "All" from the settings; the list has a file of its own.
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("all"));
    const QString chosenFile = QDir(Folder.Path()).filePath(QStringLiteral("state/chosen-list"));
    QFile chosen(chosenFile);
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_EQ(chosen.readAll().trimmed(), QByteArray("list:overdue"));
    chosen.close();

    // A task ticked done leaves the list and its count.
    Tasks::SetDone(QStringLiteral("lateHome"), true);
    EXPECT_TRUE(ProcessUntil([&] { return RowIds() == QStringList({"late"}); }))
        << RowIds().join(',').toStdString();
    EXPECT_TRUE(ProcessUntil([&] { return selector->itemText(overdue) == QStringLiteral("Overdue (1)"); }))
        << selector->itemText(overdue).toStdString();

    // The choice is kept for the next start, and the keyboard moves on through the lists.
    CreateForm();
    ShowActive();
    selector = Form->CmbCategory;
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("list:overdue"));
    EXPECT_EQ(RowIds(), QStringList({"late"}));
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down); // "Next 7 days"
    EXPECT_EQ(RowIds(), QStringList({"today", "sixDaysOn"}));
    QTest::keyClick(selector, Qt::Key_Down); // "No due date"
    EXPECT_EQ(RowIds(), QStringList({"undated"}));
    QTest::keyClick(selector, Qt::Key_Home); // a category again: no list is chosen any more
    EXPECT_EQ(Setting().DisplayFilter, DefaultCategoryID);
    EXPECT_EQ(RowIds(), QStringList({"today", "lateHome", "undated"}));
    EXPECT_FALSE(QFile::exists(chosenFile));
    CreateForm();
    ShowActive();
    EXPECT_EQ(Form->CmbCategory->currentText(), QStringLiteral("Personal"));

    // A file that names no list chooses none: the settings' filter shows.
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.write("list:someday\n");
    chosen.close();
    CreateForm();
    ShowActive();
    EXPECT_EQ(Form->CmbCategory->currentText(), QStringLiteral("Personal"));
    EXPECT_EQ(RowIds(), QStringList({"today", "lateHome", "undated"}));
}
