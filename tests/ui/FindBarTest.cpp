// The find bar of the main window: opened by Ctrl+F, filtering the grid as the person types,
// naming what it cannot read, and leaving the grid as it was when closed.
#include "MainFormFixture.h"
#include "data/SavedTaskLists.h"
#include "tasks/TaskUseCases.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Finds the "&File" entry of the menu bar, then the item in its menu whose text matches exactly.
// It returns null when either one is not found.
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
    // Activates the window and focuses the grid, so that Ctrl+F and the other keys reach the form.
    void ShowActive()
    {
        ShowForm();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Grid()->setFocus();
    }
    // Each character is sent as its own key press, so the filter runs again after every letter.
    void Type(const QString& text) { QTest::keyClicks(Form->EdtFind, text); }
    // Removes the text with one Backspace at a time rather than clearing it, so each shorter query
    // is applied on the way to empty.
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
    // "CAFE" matches t1 through "Café" in its name and t2 through "cafe" in its notes. Matching
    // therefore ignores both case and the accent.
    report.TaskContent = QStringLiteral("numbers for the cafe owners");
    TTaskInfo slides = MakeTask(QStringLiteral("t3"), QStringLiteral("Slides"), QStringLiteral("2"),
                                QStringLiteral("true"), work);
    TTaskInfo book = MakeTask(QStringLiteral("t4"), QStringLiteral("Read a book"), QStringLiteral("1"),
                              QStringLiteral("false"), home);
    // Four tasks over two categories, with a mix of done, today, overdue and undated.
    for (const TTaskInfo& task : {cafe, report, slides, book})
        XMLOperation->AddTask(task);
    // The selector shows one category: the bar finds tasks of every category.
    XMLOperation->SaveDisplayFilter(home);
    ShowActive();
    // Rows, count and grid geometry are saved here, so the checks after Esc can require the grid
    // exactly as it was.
    const QStringList before = RowIds();
    const QString countBefore = CountText();
    const QRect gridBefore = Grid()->geometry();
    ASSERT_EQ(before, QStringList({"t1", "t4"}));
    // The bar is made when it is first opened: a start-up does not pay for it.
    EXPECT_EQ(Form->FindBar, nullptr);

    QTest::keyClick(Grid(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Form->FindBar->isVisible());
    EXPECT_TRUE(Form->EdtFind->hasFocus());
    // The bar pushes the grid down rather than covering it.
    EXPECT_GT(Grid()->geometry().top(), gridBefore.top()); // the bar sits above the grid

    // Each step is typed onto the text already there, so the queries build up: "CAFE", then "CAFE
    // work", then "CAFE work is:soon". "work" keeps t2, whose category is Work, and drops t1,
    // which is in Home. The unknown term only shows in the label and filters nothing out.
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
        // The problems label is visible only when there is a problem to name.
        EXPECT_EQ(Form->LabFindProblems->isVisible(), !step.Problem.isEmpty());
        EXPECT_EQ(Form->LabFindProblems->text(), step.Problem);
    }
    QApplication::processEvents(); // the bar's layout follows the last key
    // Screenshots go to the folder that the TASKWICK_SCREENSHOTS macro names.
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/find-bar.png"));
    // The unknown terms are written in the warning's red.
    const QImage problems = Form->LabFindProblems->grab().toImage();
    // Counts the pixels whose red is above 120 and at least 60 above both green and blue. More
    // than 20 such pixels means the text is drawn in red.
    int red = 0;
    for (int y = 0; y < problems.height(); ++y)
        for (int x = 0; x < problems.width(); ++x) {
            const QColor c = problems.pixelColor(x, y);
            red += c.red() > 120 && c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    EXPECT_GT(red, 20);

    // Each query is typed into an empty bar. For example, "due:none is:open" keeps only t4,
    // because t3 has no due date either but is done.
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
        // The count line follows the rows, so "nothing-like-it" gives " Task Count : 0".
        EXPECT_EQ(CountText(), QStringLiteral(" Task Count : %1").arg(q.Rows.size()));
    }

    // A task changed while the bar is open follows the query.
    Erase();
    Type(QStringLiteral("book"));
    EXPECT_EQ(RowIds(), QStringList({"t4"}));
    book.TaskName = QStringLiteral("Read a novel");
    // The grid follows a save after it happens, so the checks wait with ProcessUntil and print the
    // rows they found if the wait fails.
    Tasks::Save(book, false);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds().isEmpty(); })) << RowIds().join(',').toStdString();
    // A task added, named back into the query, or deleted is found or lost at once, each change
    // read alone (the query's index follows the one task).
    TTaskInfo club = MakeTask(QStringLiteral("t5"), QStringLiteral("Book club"), QStringLiteral("1"),
                              QStringLiteral("false"), home);
    // "Book club" matches "book" regardless of case, and t4 is still "Read a novel" at this point,
    // so t5 is the only row.
    Tasks::Save(club, true);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds() == QStringList({"t5"}); }))
        << RowIds().join(',').toStdString();
    book.TaskName = QStringLiteral("Read a book again");
    // The name matches "book" again, so both t4 and t5 show.
    Tasks::Save(book, false);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds().size() == 2; })) << RowIds().join(',').toStdString();
    Tasks::Delete(QStringLiteral("t5"));
    EXPECT_TRUE(ProcessUntil([this] { return RowIds() == QStringList({"t4"}); }))
        << RowIds().join(',').toStdString();
    book.TaskName = QStringLiteral("Read a novel");
    Tasks::Save(book, false);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds().isEmpty(); })) << RowIds().join(',').toStdString();
    // A category renamed: its tasks are found by the new name, not the old.
    Erase();
    Type(QStringLiteral("cat:home"));
    EXPECT_EQ(RowIds(), QStringList({"t1", "t4"}));
    TCategoryInfo renamed;
    renamed.ID = home;
    renamed.CategoryName = QStringLiteral("House");
    renamed.CategoryIconID = 4;
    // After the rename, "cat:home" finds nothing, and "cat:house" finds the same two tasks.
    Tasks::SaveCategory(renamed, false);
    EXPECT_TRUE(ProcessUntil([this] { return RowIds().isEmpty(); })) << RowIds().join(',').toStdString();
    Erase();
    Type(QStringLiteral("cat:house"));
    EXPECT_EQ(RowIds(), QStringList({"t1", "t4"}));

    // Esc closes the bar and puts back the rows, count, geometry and focus saved before the bar
    // opened.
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
    // The close button is found by its object name inside the bar.
    QTest::mouseClick(Form->FindBar->findChild<QToolButton*>(QStringLiteral("BtnFindClose")), Qt::LeftButton);
    EXPECT_FALSE(Form->FindBar->isVisible());
    EXPECT_EQ(RowIds(), before);
    EXPECT_TRUE(ProcessUntil([&] { return Grid()->geometry() == gridBefore; }));
}

TEST_F(FindBarTest, TheSelectorsListsShowTheirTasksWithTheirCountsAndStayChosen)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240315000001"), QStringLiteral("Work"), 3);
    // Each task has its id as its name and priority "1", so the rows read by their ids.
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
    // The selector starts on Work. The list counts below still cover tasks of every category.
    XMLOperation->SaveDisplayFilter(work);
    ShowActive();
    QComboBox* selector = Form->CmbCategory;
    // The Work category shows its done task too; only the lists leave done tasks out.
    ASSERT_EQ(RowIds(), QStringList({"late", "lateDone", "sixDaysOn", "sevenDaysOn"}));
    QApplication::processEvents(); // the lists are counted once the window is idle
    const int all = selector->findData(QStringLiteral("all"));
    QStringList lists;
    // Reads the entries after "All" up to, but not including, the last one. With no saved lists
    // these are the four built-in lists.
    for (int i = all + 1; i < selector->count() - 1; ++i)
        lists << selector->itemText(i);
    // Overdue counts late and lateHome, since lateDone is done. Next 7 days counts today and
    // sixDaysOn but not sevenDaysOn, so the window runs from today to six days on.
    EXPECT_EQ(lists, QStringList({"Today (1)", "Overdue (2)", "Next 7 days (2)", "No due date (1)"}));

    // Picked with the mouse in the open list.
    const int overdue = selector->findData(QStringLiteral("list:overdue"));
    // Today comes right after "All", so Overdue is two places after it.
    ASSERT_EQ(overdue, all + 2);
    selector->showPopup();
    QAbstractItemView* popup = selector->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    popup->window()->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/selector-lists-open.png"));
    // The click is aimed at the centre of the Overdue entry in the open popup, as a mouse pick
    // would be.
    const QRect entry = popup->visualRect(popup->model()->index(overdue, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    EXPECT_TRUE(ProcessUntil([&] { return !popup->isVisible(); }));
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("list:overdue"));
    // Overdue takes lateHome from the default category as well as late from Work.
    EXPECT_EQ(RowIds(), QStringList({"late", "lateHome"}));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 2"));
    QApplication::processEvents();
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/selector-overdue.png"));
    // A program that knows no lists reads "All" from the settings; the list has a file of its own.
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("all"));
    // The chosen list is kept in its own file under the state folder, while the settings hold
    // "all".
    const QString chosenFile = QDir(Folder.Path()).filePath(QStringLiteral("state/chosen-list"));
    QFile chosen(chosenFile);
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    // Trimmed, so a trailing newline in the file does not matter.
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
    // Home goes to index 0, the default category. Choosing it sets the settings' filter and
    // removes the chosen-list file.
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

TEST_F(FindBarTest, ASearchSavedAsAListIsPickedLikeACategoryKeptAndRemoved)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240315000001"), QStringLiteral("Work"), 3);
    TTaskInfo report = MakeTask(QStringLiteral("t1"), QStringLiteral("Quarterly report"), QStringLiteral("0"),
                                QStringLiteral("false"), work);
    report.TaskDueDate = QStringLiteral("3/1/2024"); // overdue
    TTaskInfo call = MakeTask(QStringLiteral("t2"), QStringLiteral("Call the bank"), QStringLiteral("1"),
                              QStringLiteral("false"), work);
    TTaskInfo home = MakeTask(QStringLiteral("t3"), QStringLiteral("Report the leak"), QStringLiteral("1"),
                              QStringLiteral("false"), DefaultCategoryID);
    for (const TTaskInfo& task : {report, call, home})
        XMLOperation->AddTask(task);
    ShowActive();
    QComboBox* selector = Form->CmbCategory;
    QTest::keyClick(Grid(), Qt::Key_F, Qt::ControlModifier);
    // The button stays off for an empty query and for a query holding an unknown term.
    QToolButton* save = Form->BtnSaveAsList;
    EXPECT_FALSE(save->isEnabled()); // nothing to save yet
    Type(QStringLiteral("report is:soon"));
    EXPECT_FALSE(save->isEnabled()); // a query that does not read is not saved
    Erase();
    // Only t1 matches "report cat:work": t3 contains "report" but is not in Work, and t2 does not
    // contain it.
    Type(QStringLiteral("report cat:work"));
    ASSERT_TRUE(save->isEnabled());
    QApplication::processEvents();
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/find-bar-save-as-list.png"));

    // Cancelled: nothing is saved.
    WhenDialogOpens<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(Tasks::SavedTaskLists().Lists.empty());
    // Named and saved: the selector offers it after the four lists, with its count.
    WhenDialogOpens<QInputDialog>([](QInputDialog* dialog) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Work reports"));
        dialog->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/save-as-list-dialog.png"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(Tasks::SavedTaskLists().Lists.size(), 1u);
    EXPECT_EQ(Tasks::SavedTaskLists().Lists[0].Query, QStringLiteral("report cat:work"));
    const int saved = selector->findData(QStringLiteral("saved:Work reports"));
    ASSERT_EQ(saved, selector->findData(QStringLiteral("list:nodue")) + 1);
    // The saved list sits between the last built-in list and the final "Edit Categories" entry.
    EXPECT_EQ(saved, selector->count() - 2); // "Edit Categories" stays last
    // The count of 1 is t1, the only task matching the saved query.
    EXPECT_TRUE(ProcessUntil([&] { return selector->itemText(saved) == QStringLiteral("Work reports (1)"); }))
        << selector->itemText(saved).toStdString();

    // The same name again asks before replacing; No keeps the list as it was.
    {
        MessageAnswers answers({IDNO});
        WhenDialogOpens<QInputDialog>([](QInputDialog* dialog) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("work REPORTS"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(answers.Kinds(), QList<int>({MsgYesNo}));
    }
    EXPECT_EQ(Tasks::SavedTaskLists().Lists[0].Name, QStringLiteral("Work reports"));

    // Picked, it filters the grid as a category does, once the find bar is closed.
    QTest::keyClick(Form->EdtFind, Qt::Key_Escape);
    EXPECT_EQ(RowIds(), QStringList({"t1", "t2", "t3"}));
    selector->setFocus();
    // The selection starts one entry above and moves with Down, so the saved list is reached by a
    // key press, as a person would reach it.
    selector->setCurrentIndex(saved - 1);
    QTest::keyClick(selector, Qt::Key_Down);
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("saved:Work reports"));
    EXPECT_EQ(RowIds(), QStringList({"t1"}));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 1"));
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("all")); // what a program that knows no lists shows
    // A task that comes to match joins it, and its count.
    call.TaskName = QStringLiteral("Call about the report");
    Tasks::Save(call, false);
    EXPECT_TRUE(ProcessUntil([&] {
        return RowIds() == QStringList({"t1", "t2"});
    })) << RowIds().join(',').toStdString();
    EXPECT_TRUE(ProcessUntil([&] { return selector->itemText(saved) == QStringLiteral("Work reports (2)"); }))
        << selector->itemText(saved).toStdString();

    // Kept for the next start.
    CreateForm();
    ShowActive();
    selector = Form->CmbCategory;
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("saved:Work reports"));
    EXPECT_EQ(RowIds(), QStringList({"t1", "t2"}));

    // Removed from the selector's menu, after asking: the selector shows "All".
    {
        MessageAnswers answers({IDYES});
        bool offered = false;
        // The timer fires while sendEvent is still inside the menu, since offered is checked right
        // after it returns. The menu must hold exactly the one removal item; Down and Return pick
        // it, and anything else closes the menu so the test does not hang.
        QTimer::singleShot(100, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const QList<QAction*> items = menu->actions();
            offered =
                items.size() == 1 && items[0]->text() == QStringLiteral("Remove the List \"Work reports\"");
            menu->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/selector-saved-list-menu.png"));
            if (offered) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5),
                                selector->mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(selector, &event);
        EXPECT_TRUE(offered);
    }
    // After the yes, the list is gone from the store and from the selector, and the selector falls
    // back to "all".
    EXPECT_TRUE(Tasks::SavedTaskLists().Lists.empty());
    EXPECT_EQ(selector->findData(QStringLiteral("saved:Work reports")), -1);
    EXPECT_EQ(selector->currentData().toString(), QStringLiteral("all"));
    EXPECT_EQ(RowIds(), QStringList({"t1", "t2", "t3"}));
    // A category has no such menu.
    selector->setCurrentIndex(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), selector->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(selector, &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FindBarTest, ABrokenFileOfSavedListsShowsNoneSaysSoAndLosesNothing)
{
    QDir(Folder.Path()).mkpath(QStringLiteral("state"));
    // The XML is cut off in the middle of a tag, and the chosen-list file names the list that it
    // holds.
    const QByteArray broken = "<lists><list><name>Old</name><query>due:today</query></list><li";
    QFile file(QDir(Folder.Path()).filePath(QStringLiteral("state/lists.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    QFile chosen(QDir(Folder.Path()).filePath(QStringLiteral("state/chosen-list")));
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.write("saved:Old\n");
    chosen.close();
    // One OK answers the message box the form raises about the broken file.
    MessageAnswers answers({IDOK});
    ShowActive();
    EXPECT_TRUE(ProcessUntil([&] { return answers.Kinds().size() == 1; }));
    ASSERT_EQ(answers.Shown().size(), 1);
    EXPECT_TRUE(answers.Shown()[0].Text.startsWith(QStringLiteral("The saved lists are not shown:")))
        << answers.Shown()[0].Text.toStdString();
    EXPECT_TRUE(answers.Shown()[0].Text.contains(QStringLiteral("lists.xml")));
    // The chosen list can no longer be found, so the selector shows "All" and offers no saved
    // entries.
    EXPECT_EQ(Form->CmbCategory->currentData().toString(), QStringLiteral("all"));
    for (int i = 0; i < Form->CmbCategory->count(); ++i)
        EXPECT_TRUE(SavedTaskListName(Form->CmbCategory->itemData(i).toString()).isEmpty());
    // The broken file is left byte for byte as it was written, so the saved lists it holds are not
    // overwritten.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}
