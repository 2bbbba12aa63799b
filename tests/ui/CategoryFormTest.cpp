// The category manager and the category editor, opened through OpenCategoryManager.
#include "ui/CategoryForm.h"
#include "TaskAddEditFormFixture.h"
#include "reminder/ImageList.h"
#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "ui/BaseFunc.h"
#include "ui/CategoryAddEditForm.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

using Manager = TFrmCategoryForm;
using CategoryEditor = TFrmCategoryAddEditForm;

// Fixed IDs let a test store a category straight into the file and then find it again by ID. The
// two differ only in their last character, so each names its own category.
const QString WorkID = QStringLiteral("category20240101000000000");
const QString ZooID = QStringLiteral("category20240101000000001");

// Fixture for the category manager. It opens the manager, reads which row is selected, reads which
// icon buttons are down, and loads a stored category back by its ID.
class CategoryManagerTest : public DialogTest
{
protected:
    // The handler is registered before OpenCategoryManager is called so that it catches the dialog
    // that call shows. The returned flag says whether the handler ran, so callers wrap it in
    // ASSERT_TRUE. Every act in this file ends by clicking BitBtn4, the &Close button.
    bool Manage(std::function<void(Manager*)> act)
    {
        auto opened = WhenDialogOpens<Manager>(std::move(act));
        // No parent widget is passed, so the manager is opened on its own.
        OpenCategoryManager(nullptr);
        return *opened;
    }
    // Returns the name-column text of the first selected row, or an empty string when nothing is
    // selected.
    static QString SelectedName(Manager* manager)
    {
        const QList<QTreeWidgetItem*> rows = manager->TreeListCategory->selectedItems();
        return rows.isEmpty() ? QString() : rows.first()->text(CxTreeListCelName);
    }
    // The image indexes of the icon buttons that are down.
    static QList<int> DownIcons(CategoryEditor* editor)
    {
        // This returns a list rather than one index so that a test can tell when none, or more
        // than one, button is down. The tests below show the offset: ToolButtons[3] gives 7 and
        // ToolButtons[9] gives 13.
        QList<int> down;
        for (int k = 0; k < CategoryIconButtonCount; ++k)
            if (editor->ToolButtons[k]->isChecked())
                down.append(k + ImageFirstCategory);
        return down;
    }
    // Reads the stored record through XMLOperation, so the check is made against the file and not
    // against the manager's list.
    TCategoryInfo Category(const QString& id) const
    {
        TCategoryInfo c;
        XMLOperation->GetCategory(id, c);
        return c;
    }
};

TEST_F(CategoryManagerTest, AFreshFileListsPersonalWithItsIconAndNoFocusedRow)
{
    ASSERT_TRUE(Manage([](Manager* manager) {
        EXPECT_EQ(manager->windowTitle(), QStringLiteral("Category"));
        EXPECT_EQ(manager->size(), QSize(244, 220));
        QTreeWidget* list = manager->TreeListCategory;
        EXPECT_EQ(list->size(), QSize(231, 174));
        EXPECT_EQ(list->headerItem()->text(CxTreeListCelName), QStringLiteral("Category"));
        EXPECT_EQ(list->headerItem()->text(CxTreeListCelIcon), QStringLiteral("Icon"));
        EXPECT_TRUE(list->isColumnHidden(CxTreeListCelID));
        EXPECT_TRUE(list->isColumnHidden(CxTreeListCelIconID));
        EXPECT_EQ(list->columnWidth(CxTreeListCelName), 140);
        EXPECT_EQ(list->columnWidth(CxTreeListCelIcon), 50);
        EXPECT_LT(list->header()->visualIndex(CxTreeListCelName),
                  list->header()->visualIndex(CxTreeListCelIcon));

        ASSERT_EQ(list->topLevelItemCount(), 1);
        QTreeWidgetItem* row = list->topLevelItem(0);
        EXPECT_EQ(row->text(CxTreeListCelID), DefaultCategoryID);
        EXPECT_EQ(row->text(CxTreeListCelName), QStringLiteral("Personal"));
        // A fresh file's default category carries image 4. That is the same icon whose button is
        // down when a new category is added.
        EXPECT_EQ(row->data(CxTreeListCelIconID, Qt::DisplayRole).toInt(), 4);
        EXPECT_FALSE(row->icon(CxTreeListCelIcon).isNull());
        // Opening the manager leaves every row unselected.
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // The list with the keyboard focus marks no row, also once the manager is active again
        // after the editor (opened with Alt+A, the list keeping the focus); the arrow keys pick one.
        manager->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(manager));
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(list->currentItem(), nullptr);
        // In the editor, BitBtn2 closes without storing anything, so this round trip leaves the
        // file unchanged.
        auto editorOpened =
            WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) { ClickCentre(editor->BitBtn2); });
        // Alt+A is the mnemonic of the &Add caption. The key goes to the list, which keeps the
        // focus.
        QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
        // The mnemonic presses the button the way a person sees it pressed: the click comes a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&editorOpened] { return *editorOpened; }));
        // The window manager gives the activation back to the manager (the offscreen platform has none).
        manager->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(manager));
        EXPECT_TRUE(list->hasFocus());
        // Coming back from the editor must not make any row current.
        EXPECT_EQ(list->currentItem(), nullptr);
        // Only an arrow key gives the list its first current and selected row.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Personal"));
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));

        const QStringList captions{"&Add", "&Edit", "&Delete", "&Close"};
        const QList<QPushButton*> buttons{manager->BitBtn1, manager->BitBtn2, manager->BitBtn3,
                                          manager->BitBtn4};
        // Checks, for each of the four buttons, its caption and its 53x25 size, and that all of
        // them sit on one row.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i]->text(), captions[i]);
            EXPECT_EQ(buttons[i]->size(), QSize(53, 25));
            EXPECT_EQ(buttons[i]->y(), buttons[0]->y());
            if (i > 0) {
                // Each button starts more than its own 53-pixel width to the right of the one
                // before it. For example, a button at x = 0 puts the next one at x > 53, so they
                // neither touch nor overlap.
                EXPECT_GT(buttons[i]->x(), buttons[i - 1]->x() + 53);
            }
        }
        ExpectNothingClipped(manager);
        // Close ends the manager, which lets Manage return.
        ClickCentre(manager->BitBtn4);
    }));
}

TEST_F(CategoryManagerTest, EditAndDeleteDoNothingWithoutARowAndRefuseTheDefaultCategory)
{
    // A byte snapshot of the category file, used to prove at the end that nothing was written.
    const QByteArray categories = CategoryFile();
    // One IDOK for each of the three refusal messages expected. answers.Texts() records the text
    // of each message shown.
    MessageAnswers answers({IDOK, IDOK, IDOK});
    ASSERT_TRUE(Manage([&answers](Manager* manager) {
        // No row focused: no message, no editor; and no editor for the default category either.
        NoDialogOpens<CategoryEditor> noEditor;
        // With no row selected, Edit and Delete show no message at all.
        ClickCentre(manager->BitBtn2);
        ClickCentre(manager->BitBtn3);
        EXPECT_TRUE(answers.Texts().isEmpty());

        // Once the default category is selected, Edit, Delete and a double-click each give the
        // refusal.
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Personal")));
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Personal"));
        ClickCentre(manager->BitBtn2);
        ClickCentre(manager->BitBtn3);
        // The trailing true asks for a double-click, which otherwise opens the editor (see
        // ADoubleClickOnARowEditsIt).
        ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Personal"), true);
        EXPECT_EQ(noEditor.Opened, 0);
        EXPECT_EQ(manager->TreeListCategory->topLevelItemCount(), 1);
        ClickCentre(manager->BitBtn4);
    }));
    const QString refusal = QStringLiteral("You can't delete or edit this category.");
    // Three refusals, in the order edit, delete, double-click.
    EXPECT_EQ(answers.Texts(), QStringList({refusal, refusal, refusal}));
    EXPECT_EQ(CategoryFile(), categories);
}

TEST_F(CategoryManagerTest, AddWithTheFourthIconListsTheCategoryInNameOrderAndKeepsTheFocusedRow)
{
    // Zoo is stored before work, and "work" starts in lower case. The list must therefore follow
    // the names, not the order of storing. It must also ignore case: a plain code-point order
    // would put "Zoo" before "work".
    StoreCategory(ZooID, QStringLiteral("Zoo"), 5);
    StoreCategory(WorkID, QStringLiteral("work"), 6);
    ASSERT_TRUE(Manage([](Manager* manager) {
        QTreeWidget* list = manager->TreeListCategory;
        EXPECT_EQ(ColumnTexts(list, CxTreeListCelName), QStringList({"Personal", "work", "Zoo"}));
        ASSERT_TRUE(ClickRow(list, CxTreeListCelName, QStringLiteral("work")));

        // The add editor is the manager's child. It starts with an empty name, image 4 down and
        // the focus in the name field.
        auto opened = WhenDialogOpens<CategoryEditor>([manager](CategoryEditor* editor) {
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Add Category"));
            EXPECT_EQ(editor->Mode, QStringLiteral("add"));
            EXPECT_EQ(editor->parentWidget(), manager);
            EXPECT_TRUE(editor->EdtCategoryName->text().isEmpty());
            EXPECT_EQ(DownIcons(editor), QList<int>({4}));
            EXPECT_TRUE(editor->EdtCategoryName->hasFocus());
            QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Garden"));
            // ToolButtons[3] is image 3 + 4 = 7, which the stored record shows below.
            ClickCentre(editor->ToolButtons[3]);
            EXPECT_EQ(DownIcons(editor), QList<int>({7}));
            // Return in the name field presses the default button, which accepts: Garden is
            // stored.
            QTest::keyClick(editor->EdtCategoryName, Qt::Key_Return); // the default button
        });
        ClickCentre(manager->BitBtn1);
        EXPECT_TRUE(*opened);
        // The new row sorts into place; "Garden" comes first.
        EXPECT_EQ(ColumnTexts(list, CxTreeListCelName), QStringList({"Garden", "Personal", "work", "Zoo"}));
        // Adding a category does not move the selection off the row that was selected before.
        EXPECT_EQ(SelectedName(manager), QStringLiteral("work"));
        ClickCentre(manager->BitBtn4);
    }));
    // The file keeps the order in which categories were stored, so the new category is the last
    // record.
    const Tcategorylist stored = Categories();
    ASSERT_EQ(stored.size(), 4);
    const TCategoryInfo& added = stored.last();
    EXPECT_EQ(added.CategoryName, QStringLiteral("Garden"));
    EXPECT_EQ(added.CategoryIconID, 7);
    // The ID has the same shape as WorkID and ZooID: "category" followed by exactly 17 digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^category\\d{17}$")).match(added.ID).hasMatch());
    EXPECT_EQ(added.ID, QStringLiteral("category20240315093045123"));
}

TEST_F(CategoryManagerTest, TheIconButtonsAreOneGroupWithExactlyOneDown)
{
    ASSERT_TRUE(Manage([](Manager* manager) {
        WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) {
            EXPECT_EQ(editor->size(), QSize(249, 145));
            EXPECT_EQ(editor->LabSelectIcon->text(), QStringLiteral("Select Icon :"));
            EXPECT_EQ(editor->LabCategoryName->text(), QStringLiteral("Category :"));
            // QLineEdit's default maxLength is 32767, which is below 1 << 20, so the editor must
            // set a larger limit.
            EXPECT_GT(editor->EdtCategoryName->maxLength(), 1 << 20); // no limit of its own
            for (int k = 0; k < CategoryIconButtonCount; ++k) {
                QToolButton* button = editor->ToolButtons[k];
                // Object names are numbered from one, while the array is indexed from zero.
                EXPECT_EQ(button->objectName(), QStringLiteral("ToolButton%1").arg(k + 1));
                EXPECT_FALSE(button->icon().isNull());
                EXPECT_FALSE(button->toolTip().isEmpty());
                EXPECT_FALSE(button->accessibleName().isEmpty());
                // The group ID of each button is its image index, the same mapping that DownIcons
                // uses.
                EXPECT_EQ(editor->IconGroup->id(button), k + ImageFirstCategory);
                // Each button is on show in full, none folded away.
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(
                    editor->rect().contains(QRect(button->mapTo(editor, QPoint(0, 0)), button->size())));
                // The visible part of the button covers its whole rectangle, so no sibling or edge
                // of the editor hides any of it.
                EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
            }
            ExpectNothingClipped(editor);
            // Clicking 2 twice checks that the group is exclusive: a second click does not release
            // the button. After every click exactly one button is down.
            for (int k : {9, 2, 2, 0}) { // clicking the button that is down keeps it down
                ClickCentre(editor->ToolButtons[k]);
                EXPECT_EQ(DownIcons(editor), QList<int>({k + ImageFirstCategory}));
            }
            // Cancel, so the count of categories below stays at the single default one.
            ClickCentre(editor->BitBtn2);
        });
        ClickCentre(manager->BitBtn1);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(Categories().size(), 1);
}

// The icon stored for a category, the icon button that is down when it is opened, and the
// icon that Ok without changes stores.
struct IconCase
{
    // The icon ID written to the store before the manager is opened.
    int Stored;
    // The image index of the button expected down, and also the ID that Ok stores.
    int Down;
};

// A parameterised version of the fixture that reuses its helpers for each IconCase.
class CategoryIconTest : public CategoryManagerTest, public ::testing::WithParamInterface<IconCase>
{
};

TEST_P(CategoryIconTest, EditShowsTheNameAndItsIconAndOkWithoutChangesKeepsThem)
{
    const IconCase& c = GetParam();
    StoreCategory(WorkID, QStringLiteral("Work"), c.Stored);
    ASSERT_TRUE(Manage([this, &c](Manager* manager) {
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
        // The row shows an icon exactly when CategoryImage gives a non-null image for the stored
        // ID.
        EXPECT_EQ(manager->TreeListCategory->selectedItems().value(0)->icon(CxTreeListCelIcon).isNull(),
                  CategoryImage(c.Stored).isNull());
        auto opened = WhenDialogOpens<CategoryEditor>([&c](CategoryEditor* editor) {
            // The caption stays "Add Category" in edit mode too; only Mode tells the two modes
            // apart.
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Add Category"));
            EXPECT_EQ(editor->Mode, QStringLiteral("edit"));
            EXPECT_EQ(editor->EditCategoryId, WorkID);
            EXPECT_EQ(editor->EdtCategoryName->text(), QStringLiteral("Work"));
            EXPECT_EQ(DownIcons(editor), QList<int>({c.Down}));
            // Ok with nothing changed.
            ClickCentre(editor->BitBtn1);
        });
        ClickCentre(manager->BitBtn2);
        EXPECT_TRUE(*opened);
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Work"));
        // Ok writes the icon that was down. For example, a stored 99 with no matching button
        // becomes 4.
        EXPECT_EQ(Category(WorkID).CategoryIconID, c.Down);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(Category(WorkID).CategoryName, QStringLiteral("Work"));
}

// The IDs 4, 7 and 13 belong to buttons 0, 3 and 9. The rest are outside the button range or
// negative.
INSTANTIATE_TEST_SUITE_P(Icons, CategoryIconTest,
                         ::testing::Values(IconCase{4, 4}, IconCase{7, 7}, IconCase{13, 13},
                                           // no button shows these: the first one is down
                                           IconCase{0, 4}, IconCase{3, 4}, IconCase{14, 4}, IconCase{99, 4},
                                           IconCase{-1, 4}),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                             // googletest accepts only letters, digits and underscores in
                             // parameter names, so "Icon-1" would be rejected. A negative ID is
                             // named 1000 instead, which no other case uses.
                             return "Icon" + std::to_string(info.param.Stored < 0 ? 1000 : info.param.Stored);
                         });

TEST_F(CategoryManagerTest, ADoubleClickOnARowEditsIt)
{
    StoreCategory(WorkID, QStringLiteral("Work"), 6);
    ASSERT_TRUE(Manage([this](Manager* manager) {
        auto opened = WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) {
            EXPECT_EQ(editor->EdtCategoryName->text(), QStringLiteral("Work"));
            // Selecting all first makes the typed text replace the old name instead of adding to
            // it.
            editor->EdtCategoryName->selectAll();
            QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Office"));
            // ToolButtons[9] is image 9 + 4 = 13.
            ClickCentre(editor->ToolButtons[9]);
            ClickCentre(editor->BitBtn1);
        });
        // A double-click on an ordinary row opens the editor in edit mode, as the Edit button
        // does.
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work"), true));
        EXPECT_TRUE(*opened);
        // The renamed row moves to its new place in name order, before "Personal".
        EXPECT_EQ(ColumnTexts(manager->TreeListCategory, CxTreeListCelName),
                  QStringList({"Office", "Personal"}));
        // The selection follows the renamed row to its new position.
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Office"));
        EXPECT_EQ(Category(WorkID).CategoryIconID, 13);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(Category(WorkID).CategoryName, QStringLiteral("Office"));
}

TEST_F(CategoryManagerTest, TwoCategoriesMayShareAName)
{
    ASSERT_TRUE(Manage([](Manager* manager) {
        // Two adds with the same name; neither is refused.
        for (int i = 0; i < 2; ++i) {
            WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) {
                QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Home"));
                ClickCentre(editor->BitBtn1);
            });
            ClickCentre(manager->BitBtn1);
        }
        EXPECT_EQ(ColumnTexts(manager->TreeListCategory, CxTreeListCelName),
                  QStringList({"Home", "Home", "Personal"}));
        ClickCentre(manager->BitBtn4);
    }));
    // stored[0] is the default category, and the two added "Home" records follow it in the order
    // they were added.
    const Tcategorylist stored = Categories();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].CategoryName, QStringLiteral("Home"));
    EXPECT_EQ(stored[2].CategoryName, QStringLiteral("Home"));
    // Equal names still get distinct IDs.
    EXPECT_NE(stored[1].ID, stored[2].ID);
}

TEST_F(CategoryManagerTest, AnEmptyNameIsRefusedAndTheEditorStaysOpen)
{
    // One IDOK for the single message expected.
    MessageAnswers answers({IDOK});
    const QByteArray before = CategoryFile();
    ASSERT_TRUE(Manage([](Manager* manager) {
        WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) {
            // Button 5 is image 9, which must still be down once the refusal has been shown.
            ClickCentre(editor->ToolButtons[5]);
            // Ok with an empty name shows the message, and the editor stays open with the chosen
            // icon kept.
            ClickCentre(editor->BitBtn1);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(DownIcons(editor), QList<int>({9}));
            // Cancel, so nothing reaches the file.
            ClickCentre(editor->BitBtn2);
        });
        ClickCentre(manager->BitBtn1);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(answers.Texts(), QStringList({"Please input the category name."}));
    EXPECT_EQ(CategoryFile(), before);
}

TEST_F(CategoryManagerTest, CancelInTheEditorWritesNothingButTheListIsRefilled)
{
    StoreCategory(WorkID, QStringLiteral("Work"), 6);
    const QByteArray before = CategoryFile();
    ASSERT_TRUE(Manage([this, &before](Manager* manager) {
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
        WhenDialogOpens<CategoryEditor>([this, &before](CategoryEditor* editor) {
            editor->EdtCategoryName->selectAll();
            QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Changed"));
            // Changes made to both the name and the icon, and then discarded.
            ClickCentre(editor->ToolButtons[8]);
            // Escape rejects the editor.
            QTest::keyClick(editor, Qt::Key_Escape);
            // Checked while the editor is still in its handler, before control goes back to the
            // manager.
            EXPECT_EQ(CategoryFile(), before);
            // A change that reaches the store meanwhile shows once the editor is closed.
            StoreCategory(ZooID, QStringLiteral("Added meanwhile"), 8);
        });
        ClickCentre(manager->BitBtn2);
        // The manager reads the store again after the editor closes, even on cancel, so the row
        // stored meanwhile appears.
        EXPECT_EQ(ColumnTexts(manager->TreeListCategory, CxTreeListCelName),
                  QStringList({"Added meanwhile", "Personal", "Work"}));
        // The refill keeps the selection on Work.
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Work"));
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(Category(WorkID).CategoryName, QStringLiteral("Work"));
}

TEST_F(CategoryManagerTest, DeleteAsksAndOnYesRemovesTheCategoryWithItsTasks)
{
    StoreCategory(WorkID, QStringLiteral("Work"), 6);
    StoreCategory(ZooID, QStringLiteral("Zoo"), 8);
    // Two tasks in Work, one in the default category (no category argument), and one in Zoo.
    StoreTask(QStringLiteral("task20240101000000001"), QStringLiteral("Work one"), WorkID);
    StoreTask(QStringLiteral("task20240101000000002"), QStringLiteral("Personal one"));
    StoreTask(QStringLiteral("task20240101000000003"), QStringLiteral("Work two"), WorkID);
    StoreTask(QStringLiteral("task20240101000000004"), QStringLiteral("Zoo one"), ZooID);
    const QByteArray tasksBefore = TaskFile();
    const QByteArray categoriesBefore = CategoryFile();

    // The first delete is answered No, the second Yes.
    MessageAnswers answers({IDNO, IDYES});
    ASSERT_TRUE(Manage([&](Manager* manager) {
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
        // After No, both files stay byte-identical and Work stays selected.
        ClickCentre(manager->BitBtn3); // answered No
        EXPECT_EQ(TaskFile(), tasksBefore);
        EXPECT_EQ(CategoryFile(), categoriesBefore);
        EXPECT_EQ(SelectedName(manager), QStringLiteral("Work"));

        ClickCentre(manager->BitBtn3); // answered Yes
        EXPECT_EQ(ColumnTexts(manager->TreeListCategory, CxTreeListCelName),
                  QStringList({"Personal", "Zoo"}));
        // Once the selected row is deleted, no row is left selected.
        EXPECT_TRUE(manager->TreeListCategory->selectedItems().isEmpty());
        ClickCentre(manager->BitBtn4);
    }));
    const QString question = QStringLiteral("Are you sure you want to delete this category? This will cause "
                                            "deletion of all task in this category.");
    EXPECT_EQ(answers.Texts(), QStringList({question, question}));
    // Both questions are Yes/No messages.
    EXPECT_EQ(answers.Kinds(), QList<int>({MsgYesNo, MsgYesNo}));

    // Only the deleted category goes; Zoo and its task stay.
    EXPECT_FALSE(XMLOperation->HasCategory(WorkID));
    EXPECT_TRUE(XMLOperation->HasCategory(ZooID));
    QStringList left;
    for (const TTaskInfo& task : Tasks())
        left.append(task.TaskName);
    EXPECT_EQ(left, QStringList({"Personal one", "Zoo one"}));
    // The removed tasks are gone from the task file's bytes, not merely hidden from the list.
    EXPECT_FALSE(TaskFile().contains("Work one"));
    EXPECT_FALSE(TaskFile().contains("Work two"));
}

TEST_F(CategoryManagerTest, TheFocusedRowKeepsItsHighlightWithBlackText)
{
    ASSERT_TRUE(Manage([](Manager* manager) {
        const QPalette palette = manager->TreeListCategory->palette();
        // The highlighted text is black in both the active and the inactive state.
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::black));
        // The inactive highlight equals the active one, so the selected row looks the same when
        // the list loses focus.
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::Highlight));
        ClickCentre(manager->BitBtn4);
    }));
}

TEST_F(CategoryManagerTest, EachOpeningOfTheEditorIsFresh)
{
    ASSERT_TRUE(Manage([](Manager* manager) {
        // QPointer turns null once the editor it watches is destroyed.
        QPointer<CategoryEditor> first;
        WhenDialogOpens<CategoryEditor>([&first](CategoryEditor* editor) {
            first = editor;
            QTest::keyClicks(editor->EdtCategoryName, QStringLiteral("Draft"));
            // Button 6 is image 10. The second editor must not show this choice.
            ClickCentre(editor->ToolButtons[6]);
            ClickCentre(editor->BitBtn2);
        });
        ClickCentre(manager->BitBtn1);
        // The first editor no longer exists once it closes, so the next opening builds a new one.
        EXPECT_TRUE(first.isNull());
        WhenDialogOpens<CategoryEditor>([](CategoryEditor* editor) {
            EXPECT_TRUE(editor->EdtCategoryName->text().isEmpty());
            // The new editor shows the defaults again, not "Draft" and image 10.
            EXPECT_EQ(DownIcons(editor), QList<int>({4}));
            ClickCentre(editor->BitBtn2);
        });
        ClickCentre(manager->BitBtn1);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_EQ(Categories().size(), 1);
}

TEST_F(CategoryManagerTest, DeletingACategoryStopsTheRemindersAndClosesTheNotesOfItsTasks)
{
    StoreCategory(WorkID, QStringLiteral("Work"), 6);
    // Each running task has a note and a reminder, as the assertions below check for the task
    // being removed.
    const TTaskInfo gone =
        StoreRunningTask(QStringLiteral("task20240101000000001"), QStringLiteral("In work"), WorkID);
    const TTaskInfo kept =
        StoreRunningTask(QStringLiteral("task20240101000000002"), QStringLiteral("Personal"));
    // The guard shows afterwards whether the note window was destroyed.
    QPointer<TFrmMarkInfoForm> goneNote = NoteOf(gone.ID);
    ASSERT_FALSE(goneNote.isNull());
    ASSERT_NE(ReminderOf(gone.ID), nullptr);

    // The single Yes confirms the delete.
    MessageAnswers answers({IDYES});
    ASSERT_TRUE(Manage([](Manager* manager) {
        ASSERT_TRUE(ClickRow(manager->TreeListCategory, CxTreeListCelName, QStringLiteral("Work")));
        ClickCentre(manager->BitBtn3);
        ClickCentre(manager->BitBtn4);
    }));
    EXPECT_FALSE(XMLOperation->HasTask(gone.ID));
    EXPECT_EQ(ReminderOf(gone.ID), nullptr);
    EXPECT_EQ(NoteOf(gone.ID), nullptr);
    // The note is either destroyed or at least hidden.
    EXPECT_TRUE(goneNote.isNull() || !goneNote->isVisible());
    // The task in the default category keeps its visible note and its reminder.
    ASSERT_NE(NoteOf(kept.ID), nullptr);
    EXPECT_TRUE(NoteOf(kept.ID)->isVisible());
    EXPECT_NE(ReminderOf(kept.ID), nullptr);
}

} // namespace
