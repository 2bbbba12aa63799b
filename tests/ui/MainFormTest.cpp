// The main window: its layout, menus, commands, selector, tray behaviour and appearance.
#include "MainFormFixture.h"
#include "app/Application.h"
#include "data/BaseVar.h"
#include "data/WindowAppearanceRule.h"
#include "data/uFunction.h"
#include "platform/Commands.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "reminder/ImageList.h"
#include "ui/AboutForm.h"
#include "ui/BaseFunc.h"
#include "ui/CategoryForm.h"
#include "ui/Controls.h"
#include "ui/SettingForm.h"
#include "ui/TaskAddEditForm.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the ID of the n-th test task by padding n to five digits after a fixed prefix. For
// example, Id(3) ends in "00003" and Id(12) ends in "00012". Because the width is fixed, for n
// below 100000 the string order of the IDs matches the numeric order of n.
QString Id(int n)
{
    return QStringLiteral("task202403150930%1").arg(n, 5, 10, QLatin1Char('0'));
}

// The items of a menu; a separator is "-", a shortcut follows a tab.
QStringList MenuItems(const QMenu* menu)
{
    // Turns a menu into one string per action so that a whole menu can be compared with a single
    // expected list. Each separator becomes "-". An item with a shortcut becomes its text, a tab,
    // then the shortcut's default text, for example "Edit Task\tCtrl+E".
    QStringList items;
    // Walks the actions in the order the menu holds them, so the result also checks the order of
    // the items.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items << QStringLiteral("-");
        else if (action->shortcut().isEmpty())
            items << action->text();
        else
            items << action->text() + QLatin1Char('\t') + action->shortcut().toString();
    }
    return items;
}

// Returns the first action whose text matches exactly, including any "&", so "E&xit" and "Exit"
// are different items. Returns null when no action matches, and the callers that trigger the
// result directly rely on the item being there.
QAction* MenuItem(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Finds a menu-bar entry by its title, "&" included, and returns the menu it opens. Returns null
// when no title matches or when the matching action has no menu.
QMenu* MenuBarMenu(TFrmMainForm* form, const QString& title)
{
    for (QAction* action : form->menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Adds a fixed application title and a way to reach the tool buttons to the shared fixture.
// TearDown clears the URL opener before the base teardown destroys the window and the store.
class MainWindowTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Set before any window is created, so every caption check can compare against this exact
        // text.
        SetApplicationTitle(QStringLiteral("Taskwick 1.0.0"));
    }
    void TearDown() override
    {
        // The help test installs an opener that captures a local list by reference. Clearing it
        // here means no later test calls into that list after it has gone.
        Platform::SetOpener({});
        MainFormTest::TearDown();
    }
    // Shows the window and waits until it is the active window, which fails the test if it never
    // becomes active. Then it gives the grid the keyboard focus. Window shortcuts such as Ctrl+A
    // and key clicks sent to the grid only reach the window's commands once this has happened.
    TFrmMainForm* ShowActive()
    {
        ShowForm();
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Grid()->setFocus();
        return Form.get();
    }
    // Returns null when the action has no widget on the tool bar or when that widget is not a tool
    // button.
    QToolButton* Button(QAction* action) const
    {
        return qobject_cast<QToolButton*>(Form->ToolBar1->widgetForAction(action));
    }
};

TEST_F(MainWindowTest, TheWindowHasAFixedClientSizeAndNoMaximiseButton)
{
    ShowForm();
    EXPECT_EQ(Form->size(), QSize(541, 361));
    // Equal minimum and maximum sizes mean the window cannot be resized at all, not just that it
    // has no maximise button.
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Taskwick 1.0.0"));
    EXPECT_FALSE(Form->windowIcon().isNull());
    EXPECT_FALSE(Form->TrayIcon->icon().isNull());
    EXPECT_TRUE(Form->TrayIcon->isVisible());
    EXPECT_EQ(Form->TrayIcon->contextMenu(), Form->PopupMenu1);

    // Tool bar on top, then the grid, then the status bar, filling the window.
    const int toolBarBottom = Form->ToolBar1->geometry().bottom();
    // The grid must start strictly below the tool bar's last pixel row, so the two never overlap.
    EXPECT_EQ(Form->ToolBar1->height(), 30);
    EXPECT_GT(Grid()->geometry().top(), toolBarBottom);
    EXPECT_EQ(Grid()->width(), 541);
    // The window is 361 pixels tall, and QRect::bottom() is top plus height minus one, so the
    // status bar's bottom edge at 360 means it ends exactly at the window's lower edge.
    EXPECT_EQ(Form->StatusBar->geometry().bottom(), 360);
    // The grid's bottom() plus one equals the status bar's top, so there is no gap between them
    // and no overlap.
    EXPECT_EQ(Grid()->geometry().bottom() + 1, Form->StatusBar->geometry().top());
}

// Changes both the caption and the application title while the window is hidden. The caption after
// showing again must match the new title, which proves the caption is set again on each show
// rather than once at creation.
TEST_F(MainWindowTest, TheCaptionIsTheApplicationTitleEachTimeTheWindowShows)
{
    ShowForm();
    Form->setWindowTitle(QStringLiteral("something else"));
    Form->hide();
    SetApplicationTitle(QStringLiteral("Taskwick 1.0.1"));
    Form->ActTrayMenuOpenExecute();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Taskwick 1.0.1"));
}

TEST_F(MainWindowTest, TheToolBarHoldsItsButtonsInOrderAndTheCategorySelectorAtTheRight)
{
    ShowForm();
    QToolBar* bar = Form->ToolBar1;
    EXPECT_EQ(bar->iconSize(), QSize(24, 24));
    EXPECT_FALSE(bar->isMovable());
    const QList<QAction*> actions = bar->actions();
    // There are thirteen actions in all. The loop below compares only the first eleven, separators
    // included, against the expected list.
    ASSERT_EQ(actions.size(), 13);
    const QList<QAction*> buttons = {
        nullptr, Form->ActOpeAddTask,  Form->ActOpeEditTask, Form->ActOpeDelTask, Form->ActOpeSetting,
        nullptr, Form->ActSysHomePage, Form->ActSysEmail,    Form->ActSysHelp,    Form->ActSysAbout,
        nullptr};
    // Holds the x position of the previous button, so each button must sit strictly to the right
    // of the one before it. Separators skip this check.
    int left = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        if (!buttons[i]) {
            EXPECT_TRUE(actions[i]->isSeparator());
            continue;
        }
        EXPECT_EQ(actions[i], buttons[i]);
        QToolButton* button = Button(buttons[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(31, 30));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_GT(button->x(), left);
        left = button->x();
    }
    EXPECT_EQ(Form->LabCategory->text(), QStringLiteral("Category :"));
    EXPECT_EQ(Form->CmbCategory->width(), 133);
    EXPECT_FALSE(Form->CmbCategory->isEditable());
    EXPECT_EQ(Form->CmbCategory->iconSize(), QSize(16, 16));
    QWidget* panel = Form->CmbCategory->parentWidget();
    EXPECT_EQ(panel->width(), 235);
    // The panel that holds the selector must lie right of the last button and reach to within 12
    // pixels of the tool bar's right edge.
    EXPECT_GT(panel->x(), left);
    EXPECT_GE(panel->geometry().right(), bar->width() - 12); // at the right end
}

TEST_F(MainWindowTest, MenusHoldEveryItemWithItsCaptionAndShortcut)
{
    // The window is only created, not shown, because the menus are expected to exist from
    // construction onward.
    CreateForm();
    struct Menu
    {
        QMenu* menu;
        QStringList items;
    };
    const Menu menus[] = {
        {MenuBarMenu(Form.get(), QStringLiteral("&File")),
         {QStringLiteral("Add Task ...\tCtrl+A"), QStringLiteral("Add Subtask\tCtrl+Shift+A"),
          QStringLiteral("Edit Task\tCtrl+E"), QStringLiteral("Delete Task\tCtrl+D"), QStringLiteral("-"),
          QStringLiteral("Import Tasks..."), QStringLiteral("Export Tasks..."), QStringLiteral("-"),
          QStringLiteral("Find...\tCtrl+F"), QStringLiteral("-"), QStringLiteral("&Setting"),
          QStringLiteral("S&ync..."), QStringLiteral("-"), QStringLiteral("E&xit")}},
        {MenuBarMenu(Form.get(), QStringLiteral("&Edit")),
         {QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Redo\tCtrl+Shift+Z"), QStringLiteral("-"),
          QStringLiteral("Deleted Tasks...")}},
        {MenuBarMenu(Form.get(), QStringLiteral("&Help")),
         {QStringLiteral("Home Page"), QStringLiteral("&Email"), QStringLiteral("&Help"),
          QStringLiteral("&About")}},
        {Form->PopupMenu1,
         {QStringLiteral("&Open"), QStringLiteral("-"), QStringLiteral("Add Task ...\tCtrl+A"),
          QStringLiteral("&Setting"), QStringLiteral("S&ync..."), QStringLiteral("-"),
          QStringLiteral("Home&Page"), QStringLiteral("&Email"), QStringLiteral("&Help"),
          QStringLiteral("&About"), QStringLiteral("-"), QStringLiteral("E&xit")}},
        {Form->PopupMenu2,
         {QStringLiteral("Add Task ...\tCtrl+A"), QStringLiteral("Add Subtask\tCtrl+Shift+A"),
          QStringLiteral("Edit Task\tCtrl+E"), QStringLiteral("Delete Task\tCtrl+D"),
          QStringLiteral("Make Independent"), QStringLiteral("-"), QStringLiteral("&Setting")}},
    };
    // Exactly three menus on the menu bar, namely File, Edit and Help, each checked in the table
    // above.
    ASSERT_EQ(Form->menuBar()->actions().size(), 3);
    for (const Menu& m : menus) {
        ASSERT_NE(m.menu, nullptr);
        EXPECT_EQ(MenuItems(m.menu), m.items);
    }
    // Pictures only in the tray menu, beside its four help items.
    const auto showsIcon = [](const QAction* a) { return !a->icon().isNull() && a->isIconVisibleInMenu(); };
    // Indexes 0, 1, 2 and 4 of the table are File, Edit, Help and the grid's menu. Index 3, the
    // tray menu, is checked on its own below because some of its items do show pictures.
    for (int m : {0, 1, 2, 4})
        for (const QAction* action : menus[m].menu->actions())
            EXPECT_FALSE(showsIcon(action)) << action->text().toStdString();
    // In the tray menu, an item shows a picture exactly when it is one of the four help items, so
    // a picture on any other item fails as well.
    for (const QAction* action : Form->PopupMenu1->actions()) {
        const bool help = QStringList({QStringLiteral("Home&Page"), QStringLiteral("&Email"),
                                       QStringLiteral("&Help"), QStringLiteral("&About")})
                              .contains(action->text());
        EXPECT_EQ(showsIcon(action), help) << action->text().toStdString();
    }
    // Equal cache keys mean the tray item holds the same icon data as the tool bar's home-page
    // command, rather than a separately loaded picture.
    EXPECT_EQ(MenuItem(Form->PopupMenu1, QStringLiteral("Home&Page"))->icon().cacheKey(),
              Form->ActSysHomePage->icon().cacheKey());
}

TEST_F(MainWindowTest, PicturesAreDrawnSharpAtSingleAndDoubleScale)
{
    QList<QIcon> icons;
    // Collects every category picture first, so indexes below ImageCount are the list images. The
    // eight tool bar pictures come next, and the tray and program pictures are last.
    for (int i = 0; i < ImageCount; ++i)
        icons << CategoryImage(i);
    for (const char* name :
         {"addtask", "edittask", "deletetask", "setting", "homepage", "email", "help", "about"})
        icons << ToolBarImage(QString::fromLatin1(name));
    icons << TrayImage() << ApplicationImage();
    // Indexes outside the category range give a null icon instead of failing.
    EXPECT_TRUE(CategoryImage(-1).isNull());
    EXPECT_TRUE(CategoryImage(16).isNull());
    for (int i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        // The list images and the tray icon are 16 x 16, the tool bar and program icons 24 x 24.
        const bool small = i < ImageCount || i == icons.size() - 2;
        const QSize logical = small ? QSize(16, 16) : QSize(24, 24);
        const QImage one = icons[i].pixmap(logical, 1.0).toImage();
        const QImage two = icons[i].pixmap(logical, 2.0).toImage();
        ASSERT_EQ(one.size(), logical);
        ASSERT_EQ(two.size(), logical * 2);
        // Drawn anew at double scale, not the single-scale picture blown up.
        const QImage blownUp = one.scaled(logical * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(two.format());
        // A nearest-neighbour enlargement of the single-scale picture must differ from the
        // double-scale pixmap, so the double-scale picture has its own detail.
        EXPECT_NE(two, blownUp);
        // Drawn by a view or a style at double scale, the same double-scale picture.
        QImage painted(logical * 2, QImage::Format_ARGB32_Premultiplied);
        // Painting into an image whose device pixel ratio is 2 makes QIcon choose its double-scale
        // pixmap. The comparison below then checks that painting gives the same pixels as asking
        // for that pixmap directly.
        painted.setDevicePixelRatio(2.0);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            icons[i].paint(&painter, QRect(QPoint(0, 0), logical));
        }
        EXPECT_EQ(painted, two.convertToFormat(painted.format()));
        // Counts the mostly opaque pixels, those with alpha above 128, at single scale. For a 16 x
        // 16 picture the count must exceed 16, which is more than a single row's worth.
        int opaque = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                opaque += qAlpha(one.pixel(x, y)) > 128;
        EXPECT_GT(opaque, logical.width()); // something is drawn
    }
}

TEST_F(MainWindowTest, TheSelectorListsTheCategoriesThenAllAndEditCategories)
{
    // The category IDs are chosen so that Home's ID sorts before Work's. Work is still expected
    // before Home in the selector, and this test expects the order in which the categories were
    // added.
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 7);
    const QString home =
        CategoryWithIcon(QStringLiteral("category20230101000000000"), QStringLiteral("Home"), 12);
    // Storing the filter before the window is created checks that construction selects the stored
    // category, which is index 2 here.
    XMLOperation->SaveDisplayFilter(home);
    CreateForm();
    QComboBox* selector = Form->CmbCategory;
    struct Entry
    {
        QString caption;
        int image;
        QString value;
    };
    // Each entry is the caption, the picture index and the item data the selector must hold, in
    // order. The default category comes first, then the added ones, "All", the four date lists,
    // and "Edit Categories".
    const Entry entries[] = {
        {QStringLiteral("Personal"), 4, DefaultCategoryID},
        {QStringLiteral("Work"), 7, work},
        {QStringLiteral("Home"), 12, home},
        {QStringLiteral("All"), ImageAll, QStringLiteral("all")},
        {QStringLiteral("Today (0)"), ImageAll, QStringLiteral("list:today")},
        {QStringLiteral("Overdue (0)"), ImageAll, QStringLiteral("list:overdue")},
        {QStringLiteral("Next 7 days (0)"), ImageAll, QStringLiteral("list:next7days")},
        {QStringLiteral("No due date (0)"), ImageAll, QStringLiteral("list:nodue")},
        {QStringLiteral("Edit Categories"), ImageEditCategories, QStringLiteral("edit")},
    };
    ASSERT_EQ(selector->count(), 9);
    QApplication::processEvents(); // the lists are counted once the window is idle
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(selector->itemText(i), entries[i].caption);
        EXPECT_EQ(selector->itemIcon(i).cacheKey(), CategoryImage(entries[i].image).cacheKey());
        EXPECT_EQ(selector->itemData(i).toString(), entries[i].value);
    }
    // Index 2 is "Home", the filter stored before the window was created.
    EXPECT_EQ(selector->currentIndex(), 2);

    // A filter that names no entry shows "All" and is not rewritten.
    XMLOperation->SaveDisplayFilter(QStringLiteral("category19990101000000000"));
    FillCategoryFilter(selector);
    EXPECT_EQ(selector->currentText(), QStringLiteral("All"));
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("category19990101000000000"));
    XMLOperation->SaveDisplayFilter(home.toUpper()); // exact comparison
    FillCategoryFilter(selector);
    EXPECT_EQ(selector->currentText(), QStringLiteral("All"));
    XMLOperation->SaveDisplayFilter(QStringLiteral("edit")); // the value of a command, no category
    FillCategoryFilter(selector);
    EXPECT_EQ(selector->currentText(), QStringLiteral("All"));
}

TEST_F(MainWindowTest, PickingAnEntryStoresTheFilterAndRefillsTheGrid)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 7);
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("home"), QStringLiteral("1")));
    XMLOperation->AddTask(
        MakeTask(Id(2), QStringLiteral("work"), QStringLiteral("1"), QStringLiteral("false"), work));
    ShowActive();
    QComboBox* selector = Form->CmbCategory;
    // With no filter stored yet, the selector starts on "All".
    ASSERT_EQ(selector->currentText(), QStringLiteral("All"));

    // Each key click changes the current entry. The test expects the new value to be stored as the
    // filter and the grid refilled at once, with no extra event processing.
    QTest::keyClick(selector, Qt::Key_Home); // "Personal"
    EXPECT_EQ(Setting().DisplayFilter, DefaultCategoryID);
    EXPECT_EQ(RowIds(), QStringList({Id(1)}));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 1"));
    QTest::keyClick(selector, Qt::Key_Down); // "Work"
    EXPECT_EQ(Setting().DisplayFilter, work);
    EXPECT_EQ(RowIds(), QStringList({Id(2)}));
    QTest::keyClick(selector, Qt::Key_Down); // "All"
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("all"));
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2)}));

    // "Edit Categories", the last entry after the lists, opens the category manager and then
    // shows the stored filter again.
    auto opened = WhenDialogOpens<TFrmCategoryForm>([](TFrmCategoryForm* manager) {
        EXPECT_EQ(manager->objectName(), QStringLiteral("FrmCategoryForm"));
        manager->close();
    });
    // End jumps to the last entry, "Edit Categories". Choosing it opens the manager, and
    // afterwards the selector returns to the stored "all" instead of staying on the command.
    QTest::keyClick(selector, Qt::Key_End);
    EXPECT_TRUE(*opened);
    EXPECT_EQ(selector->currentText(), QStringLiteral("All"));
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("all"));
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2)}));
}

TEST_F(MainWindowTest, ACategoryAddedInTheManagerAppearsInTheSelector)
{
    ShowActive();
    auto opened = WhenDialogOpens<TFrmCategoryForm>([this](TFrmCategoryForm* manager) {
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Added"), 8);
        manager->close();
    });
    // Selects "All" first so that End moves onto "Edit Categories" and triggers the manager, and
    // so the expected current entry afterwards is known.
    Form->CmbCategory->setCurrentIndex(Form->CmbCategory->findData(QStringLiteral("all")));
    QTest::keyClick(Form->CmbCategory, Qt::Key_End);
    ASSERT_TRUE(*opened);
    // The new category is added to the store while the manager is open. Its appearance here proves
    // the selector is refilled after the manager closes, and not only at window creation.
    EXPECT_EQ(Form->CmbCategory->count(), 8); // Personal, Added, All, the four lists, Edit Categories
    EXPECT_EQ(Form->CmbCategory->itemText(1), QStringLiteral("Added"));
    EXPECT_EQ(Form->CmbCategory->currentText(), QStringLiteral("All"));
}

TEST_F(MainWindowTest, AddTaskOpensTheEditorAndRefillsTheGridAfterwards)
{
    ShowActive();
    struct Way
    {
        const char* name;
        std::function<void()> use;
    };
    // The four ways of giving the Add command: the shortcut, the tool button, and the File and
    // tray menu items. They are tried in order on the same window.
    const Way ways[] = {
        {"Ctrl+A", [this] { QTest::keyClick(Grid(), Qt::Key_A, Qt::ControlModifier); }},
        {"tool bar", [this] { QTest::mouseClick(Button(Form->ActOpeAddTask), Qt::LeftButton); }},
        {"File menu",
         [this] {
             MenuItem(MenuBarMenu(Form.get(), QStringLiteral("&File")), QStringLiteral("Add Task ..."))
                 ->trigger();
         }},
        {"tray menu", [this] { MenuItem(Form->PopupMenu1, QStringLiteral("Add Task ..."))->trigger(); }},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way uses the next ID, so after the n-th way the grid must hold exactly n rows, one
        // added by each editor.
        const QString id = Id(++n);
        auto opened = WhenDialogOpens<TFrmTaskAddEditForm>([id](TFrmTaskAddEditForm* editor) {
            EXPECT_EQ(editor->objectName(), QStringLiteral("FrmTaskAddEditForm"));
            EXPECT_EQ(editor->Mode, QStringLiteral("add"));
            // The task is stored while the editor is still open. It can only appear in the grid if
            // the grid is refilled after the editor closes.
            XMLOperation->AddTask(MakeTask(id, QStringLiteral("added")));
            editor->close();
        });
        way.use();
        EXPECT_TRUE(*opened);
        EXPECT_EQ(RowCount(), n);
        EXPECT_NE(Row(id), nullptr);
    }
}

TEST_F(MainWindowTest, EditTaskOpensTheEditorOnTheFocusedTaskOnly)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("first")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("second")));
    ShowActive();

    {
        // Nothing focused: nothing happens (an editor would hold the key press until closed).
        NoDialogOpens<QDialog> none;
        // Nothing has been clicked yet, so the grid has no selected row and Ctrl+E must open
        // nothing.
        QTest::keyClick(Grid(), Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(none.Opened, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    ClickRow(Id(2));
    QString shown;
    // Renames the task in the store while the editor is open. The new name in the grid afterwards
    // shows the grid was reloaded from the store when the editor closed.
    auto byKey = WhenDialogOpens<TFrmTaskAddEditForm>([&shown](TFrmTaskAddEditForm* editor) {
        shown = editor->EdtTaskName->text();
        TTaskInfo task;
        XMLOperation->GetTask(Id(2), task);
        task.TaskName = QStringLiteral("renamed");
        XMLOperation->UpdateTask(task);
        editor->close();
    });
    QTest::keyClick(Grid(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(*byKey);
    EXPECT_EQ(shown, QStringLiteral("second"));
    EXPECT_EQ(Row(Id(2))->text(CxTreeListColTaskName), QStringLiteral("renamed"));
    // After the refill the same task is still the focused one.
    EXPECT_EQ(FocusedId(), Id(2));

    auto byDoubleClick = WhenDialogOpens<TFrmTaskAddEditForm>([&shown](TFrmTaskAddEditForm* editor) {
        shown = editor->EdtTaskName->text();
        editor->close();
    });
    const QRect cell = RowRect(Id(1));
    // Through the window, so that the press, release, press, release make the double-click.
    const QPoint at(Grid()->header()->sectionViewportPosition(CxTreeListColTaskName) + 10, cell.center().y());
    // Maps the point from the grid's viewport into the window's coordinates, because the
    // double-click is sent to the window handle.
    QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       Grid()->viewport()->mapTo(Form.get(), at));
    EXPECT_TRUE(*byDoubleClick);
    EXPECT_EQ(shown, QStringLiteral("first"));
    EXPECT_EQ(FocusedId(), Id(1));
}

TEST_F(MainWindowTest, DeleteAsksAndDeletesOnlyOnYes)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    };
    // The Delete key asks for confirmation with every modifier tried, and so does Ctrl+D. The
    // answer in each case decides whether the task goes.
    const Case cases[] = {
        {"Delete, No", Qt::Key_Delete, Qt::NoModifier, IDNO},
        {"Delete, Yes", Qt::Key_Delete, Qt::NoModifier, IDYES},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, IDYES},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, IDYES},
        {"Alt+Delete", Qt::Key_Delete, Qt::AltModifier, IDYES},
        {"Ctrl+D, No", Qt::Key_D, Qt::ControlModifier, IDNO},
        {"Ctrl+D, Yes", Qt::Key_D, Qt::ControlModifier, IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds both tasks again and ShowActive replaces the window. The two deletions at
        // the end of the loop leave the store empty for the next case.
        XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("keep")));
        XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("victim")));
        ShowActive();
        ClickRow(Id(2));
        // Supplies the answer for the single message box that is expected, and records what the
        // box shows.
        MessageAnswers answers({c.answer});
        QTest::keyClick(Grid(), c.key, c.modifiers);
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("Are you sure you want to delete this task ?")});
        // The box must be the Yes/No kind; a different kind fails even if its text is right.
        EXPECT_EQ(answers.Kinds(), QList<int>{MsgYesNo});
        const bool deleted = c.answer == IDYES;
        EXPECT_EQ(XMLOperation->HasTask(Id(2)), !deleted);
        EXPECT_EQ(Row(Id(2)) == nullptr, deleted);
        EXPECT_EQ(CountText(),
                  deleted ? QStringLiteral(" Task Count : 1") : QStringLiteral(" Task Count : 2"));
        // After a deletion no row is focused. When the answer is No, the victim stays focused.
        EXPECT_EQ(FocusedId(), deleted ? QString() : Id(2));
        EXPECT_TRUE(XMLOperation->HasTask(Id(1)));
        XMLOperation->DeleteTask(Id(1));
        XMLOperation->DeleteTask(Id(2));
    }
}

// The row drawn as focused is the row Edit, Delete and the done box act on, whatever the
// clicks before: one on the empty area below the rows leaves the focused row as it is; Ctrl and
// a click on it takes its selection away and with it the focus.
TEST_F(MainWindowTest, TheRowDrawnAsFocusedIsTheOneTheCommandsActOn)
{
    struct Case
    {
        const char* name;
        std::function<void()> click;
        bool stillFocused;
    };
    // Each case makes one extra click after task 2 has been picked. The flag says whether task 2
    // should still be the target of Space and Delete afterwards.
    const Case cases[] = {
        {"a click on the empty area",
         [this] { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, BelowTheRows()); },
         true},
        {"Ctrl and a click on the focused row",
         [this] {
             const QPoint at(Grid()->header()->sectionViewportPosition(CxTreeListColTaskName) + 20,
                             RowRect(Id(2)).center().y());
             QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("keep")));
        XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("victim")));
        ShowActive();
        const QPalette palette = Grid()->palette();
        // The active highlight colour is the colour of a focused row, and the base colour is the
        // colour of an unselected row. RowBackground reads the drawn pixel to compare with them.
        const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();
        const QRgb base = palette.color(QPalette::Base).rgb();
        ClickRow(Id(2));
        // Asserted as a precondition, so the later colour checks measure only the effect of the
        // extra click.
        ASSERT_EQ(RowBackground(Id(2)), highlight);
        c.click();
        EXPECT_EQ(RowBackground(Id(2)), c.stillFocused ? highlight : base);
        EXPECT_EQ(RowBackground(Id(1)), base);
        {
            // Space ticks the box of the focused row, and of no other.
            QTest::keyClick(Grid(), Qt::Key_Space);
            // Space changes the stored state only when a row is still focused. Task 1 is never
            // affected.
            EXPECT_EQ(StoredTask(Id(2)).TaskState, QLatin1String(c.stillFocused ? "true" : "false"));
            EXPECT_EQ(StoredTask(Id(1)).TaskState, QStringLiteral("false"));
        }
        {
            // An answer is queued only when a box is expected. When no row is focused, any box,
            // and any dialog at all, makes the test fail.
            MessageAnswers answers(c.stillFocused ? QList<int>{IDYES} : QList<int>{});
            NoDialogOpens<QDialog> noDialog;
            QTest::keyClick(Grid(), Qt::Key_Delete);
            EXPECT_EQ(answers.Texts().size(), c.stillFocused ? 1 : 0);
        }
        // The task is deleted only when it stayed focused and the queued Yes was used.
        EXPECT_EQ(XMLOperation->HasTask(Id(2)), !c.stillFocused);
        EXPECT_TRUE(XMLOperation->HasTask(Id(1)));
        XMLOperation->DeleteTask(Id(1));
        XMLOperation->DeleteTask(Id(2));
    }
}

// A double-click anywhere on the grid edits the focused task: on its empty area as well, and
// there nothing opens while no row is focused.
TEST_F(MainWindowTest, ADoubleClickOnTheEmptyAreaEditsTheFocusedTask)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("first")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("second")));
    ShowActive();
    // Through the window, so that the press, release, press, release make the double-click.
    const auto doubleClickBelowTheRows = [this] {
        QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           Grid()->viewport()->mapTo(Form.get(), BelowTheRows()));
    };
    {
        // No row has been clicked, so a double-click below the rows must open nothing.
        NoDialogOpens<QDialog> none;
        doubleClickBelowTheRows();
        EXPECT_EQ(none.Opened, 0);
    }
    // After task 1 is picked, the same double-click on the empty area below the rows opens the
    // editor on task 1.
    ClickRow(Id(1));
    QString shown;
    auto opened = WhenDialogOpens<TFrmTaskAddEditForm>([&shown](TFrmTaskAddEditForm* editor) {
        shown = editor->EdtTaskName->text();
        editor->close();
    });
    doubleClickBelowTheRows();
    EXPECT_TRUE(*opened);
    EXPECT_EQ(shown, QStringLiteral("first"));
    EXPECT_EQ(FocusedId(), Id(1));
}

// Enter and F2 are the keyboard's double-click on a row: the focused task opens in the editor.
// With a modifier, or with no row focused, nothing opens.
TEST_F(MainWindowTest, EnterAndF2OnARowEditItsTask)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("first")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("second")));
    ShowActive();
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The keypad Enter is sent with the keypad modifier, which is how it arrives from a real
    // keypad.
    const Case opening[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},
    };
    for (const Case& c : opening) {
        SCOPED_TRACE(c.name);
        ClickRow(Id(2));
        // Moves the focus with the keyboard instead of a click, so each case checks that the
        // commands follow a focus change made by a key.
        QTest::keyClick(Grid(), Qt::Key_Up); // the keyboard moves the focus to the first row
        ASSERT_EQ(FocusedId(), Id(1));
        QString shown;
        auto opened = WhenDialogOpens<TFrmTaskAddEditForm>([&shown](TFrmTaskAddEditForm* editor) {
            shown = editor->EdtTaskName->text();
            editor->close();
        });
        QTest::keyClick(Grid(), c.key, c.modifiers);
        EXPECT_TRUE(*opened);
        EXPECT_EQ(shown, QStringLiteral("first"));
        EXPECT_EQ(FocusedId(), Id(1));
    }
    // With Ctrl, Shift or Alt held, Return and F2 must not open the editor, even though a row is
    // focused.
    const Case notOpening[] = {
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier},
        {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier},
        {"Alt+Return", Qt::Key_Return, Qt::AltModifier},
    };
    for (const Case& c : notOpening) {
        SCOPED_TRACE(c.name);
        NoDialogOpens<QDialog> none;
        QTest::keyClick(Grid(), c.key, c.modifiers);
        EXPECT_EQ(none.Opened, 0);
    }
    // No row focused: Enter opens nothing.
    Grid()->selectionModel()->clearSelection();
    ASSERT_EQ(FocusedId(), QString());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        NoDialogOpens<QDialog> none;
        QTest::keyClick(Grid(), key);
        EXPECT_EQ(none.Opened, 0);
    }
}

// The mnemonic (the letter after "&") of each item of a menu, lower-cased; none when it has none.
QChar Mnemonic(const QString& text)
{
    // Stops one character before the end, so a trailing "&" has no letter and yields none. Only
    // the first mnemonic is returned. For "a&&b&c", the "&&" at index 1 is skipped and the result
    // is 'c'. For "E&xit" the result is 'x'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Skips the second "&" of the pair, so it is not read as the start of a mnemonic.
        ++i; // "&&" is an ampersand shown
    }
    return QChar();
}

TEST_F(MainWindowTest, NoTwoItemsOfAMenuShareAMnemonic)
{
    CreateForm();
    // findChildren finds every menu owned by the window, the Edit menu included, so each one is
    // checked without being listed by hand.
    QList<QMenu*> menus = Form->findChildren<QMenu*>();
    ASSERT_GE(menus.size(), 4); // File, Help, the tray menu, the grid's menu
    // The menu-bar titles form a group of their own, because the mnemonics of the bar's titles
    // must not clash with each other either.
    std::vector<std::pair<QString, QStringList>> bars{{QStringLiteral("menu bar"), {}}};
    for (const QAction* action : Form->menuBar()->actions())
        bars.front().second << action->text();
    for (const QMenu* menu : menus) {
        QStringList texts;
        // Separators and hidden items are left out, because a hidden item cannot be reached by its
        // letter.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible())
                texts << action->text();
        // The object name and title label each group in the trace, so a failure says which menu
        // clashed.
        bars.emplace_back(menu->objectName() + QLatin1Char(' ') + menu->title(), texts);
    }
    for (const auto& [menu, texts] : bars) {
        SCOPED_TRACE(menu.toStdString());
        // Maps each lower-cased mnemonic to the first item that used it. A second item with the
        // same letter fails and names both items.
        QHash<QChar, QString> seen;
        for (const QString& text : texts) {
            const QChar key = Mnemonic(text);
            if (key.isNull())
                continue;
            EXPECT_FALSE(seen.contains(key))
                << "\"" << text.toStdString() << "\" and \"" << seen.value(key).toStdString() << "\" share "
                << QString(key).toStdString();
            seen.insert(key, text);
        }
    }
    // The tray menu's Exit is reached with its own letter, the x.
    QAction* exit = MenuItem(Form->PopupMenu1, QStringLiteral("E&xit"));
    ASSERT_NE(exit, nullptr);
    // The test requires 'x' for the tray menu's Exit, so it does not compete with "&Email" for the
    // letter e.
    EXPECT_EQ(Mnemonic(exit->text()), u'x');
    EXPECT_EQ(Mnemonic(QStringLiteral("&Email")), u'e');
}

// A task with a reminder due tomorrow and a note on the desktop.
TTaskInfo RemindedTaskWithNote(const QString& id)
{
    // The reminder is set for 08:00 on the day after the fixed clock's date, 2024-03-16, so it is
    // still pending when the reminders start. The note state puts a note at left 120, top 100.
    TTaskInfo task = MakeTask(id, QStringLiteral("with note"));
    task.Reminder.State = true;
    task.Reminder.Date = DateToTDateTime(MainFormNow().date().addDays(1));
    task.Reminder.Time = TimeToTDateTime(QTime(8, 0));
    task.MarkFormState = true;
    task.MarkFormTop = 100;
    task.MarkFormLeft = 120;
    return task;
}

TEST_F(MainWindowTest, CreationShowsTheNotesStartsTheRemindersAndSavesTheNotesAtExit)
{
    XMLOperation->AddTask(RemindedTaskWithNote(Id(1)));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("plain")));
    CreateForm();
    // Creating the window starts a reminder only for the task whose reminder is on.
    EXPECT_GE(ReminderThreadList->IndexOf(Id(1)), 0);
    EXPECT_LT(ReminderThreadList->IndexOf(Id(2)), 0);
    const int note = MarkFormList->IndexOf(Id(1));
    ASSERT_GE(note, 0);
    // The note of a task with its note state on is shown as soon as the window is created, before
    // the window itself is shown.
    EXPECT_TRUE(MarkFormList->Objects(note)->isVisible());
    EXPECT_LT(MarkFormList->IndexOf(Id(2)), 0);
    // With no added categories the selector holds seven entries. RowCount then checks that the
    // grid is filled at creation too.
    EXPECT_EQ(Form->CmbCategory->count(), 7); // Personal, All, the four lists, Edit Categories
    EXPECT_EQ(RowCount(), 2);

    // The exit procedure writes where the note is when the program ends.
    MarkFormList->Objects(note)->move(300, 200);
    RunExitProcs();
    EXPECT_EQ(StoredTask(Id(1)).MarkFormLeft, 300);
    EXPECT_EQ(StoredTask(Id(1)).MarkFormTop, 200);
}

TEST_F(MainWindowTest, DeletingATaskStopsItsReminderAndClosesItsNote)
{
    XMLOperation->AddTask(RemindedTaskWithNote(Id(1)));
    ShowActive();
    ASSERT_GE(MarkFormList->IndexOf(Id(1)), 0);
    // QPointer becomes null if the note is destroyed, so the check below accepts a destroyed note
    // as well as a hidden one.
    QPointer<QWidget> note = MarkFormList->Objects(MarkFormList->IndexOf(Id(1)));
    ClickRow(Id(1));
    MessageAnswers answers({IDYES});
    QTest::keyClick(Grid(), Qt::Key_Delete);
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_FALSE(XMLOperation->HasTask(Id(1)));
    EXPECT_LT(ReminderThreadList->IndexOf(Id(1)), 0);
    EXPECT_LT(MarkFormList->IndexOf(Id(1)), 0);
    // The task's note must be gone from the screen, whether it was destroyed or only hidden.
    EXPECT_TRUE(note.isNull() || !note->isVisible());
    EXPECT_FALSE(XMLOperation->HasTask(Id(1))); // closing the note wrote nothing back
}

TEST_F(MainWindowTest, DeleteWithoutAFocusedTaskAsksNothing)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("keep")));
    ShowActive();
    // No answers are queued, so any message box counts as a failure.
    MessageAnswers none; // any box would be a failure
    NoDialogOpens<QDialog> noDialog;
    // ShowActive leaves no row selected, so neither Delete nor Ctrl+D has a target task.
    QTest::keyClick(Grid(), Qt::Key_Delete);
    QTest::keyClick(Grid(), Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(none.Texts().isEmpty());
    EXPECT_TRUE(XMLOperation->HasTask(Id(1)));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, TheDoneBoxWritesTheStoreAndMovesTheRow)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("first")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("second")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("third")));
    // With done tasks put at the bottom, ticking a task moves its row to the end of the grid.
    ChangeSetting([](TSettingInfo& s) { s.DoneTaskPutInBottom = true; });
    ShowActive();

    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, DoneBoxCentre(Id(1)));
    EXPECT_EQ(StoredTask(Id(1)).TaskState, QStringLiteral("true"));
    // Ticking task 1 turns the order 1, 2, 3 into 2, 3, 1.
    EXPECT_EQ(RowIds(), QStringList({Id(2), Id(3), Id(1)}));
    EXPECT_EQ(Row(Id(1))->checkState(CxTreeListColTaskState), Qt::Checked);
    EXPECT_EQ(FocusedId(), Id(1)); // the row moved and stayed focused

    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, DoneBoxCentre(Id(1)));
    EXPECT_EQ(StoredTask(Id(1)).TaskState, QStringLiteral("false"));
    // Unticking task 1 puts it back in front, restoring the order 1, 2, 3.
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3)}));

    // Space on the focused row is the same as a click on its box.
    ClickRow(Id(3));
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(StoredTask(Id(3)).TaskState, QStringLiteral("true"));

    // A click beside the box, on the name, changes nothing.
    ClickRow(Id(2));
    // ClickRow hits the name cell 20 pixels into the column, away from the done box, so only the
    // focus changes.
    EXPECT_EQ(StoredTask(Id(2)).TaskState, QStringLiteral("false"));
    EXPECT_EQ(FocusedId(), Id(2));
}

TEST_F(MainWindowTest, AnEmptyStateIsTickedSoItsBoxWritesFalse)
{
    // The task's state is stored as an empty string instead of "true" or "false". One click on its
    // box must then write "false".
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("odd"), QStringLiteral("1"), QString()));
    ShowActive();
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, DoneBoxCentre(Id(1)));
    EXPECT_EQ(StoredTask(Id(1)).TaskState, QStringLiteral("false"));
}

TEST_F(MainWindowTest, SettingsOpenAndTheGridTakesTheFocusAndTheNewOrder)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("low"), QStringLiteral("2")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("high"), QStringLiteral("0")));
    ShowActive();
    // Moves the focus to the selector before the settings open, so focus returning to the grid
    // afterwards is something the window does.
    Form->CmbCategory->setFocus();
    auto opened = WhenDialogOpens<TFrmSettingForm>([this](TFrmSettingForm* settings) {
        EXPECT_EQ(settings->objectName(), QStringLiteral("FrmSettingForm"));
        // Sorting by priority puts priority "0" before "2", so task 2 ("high") is expected above
        // task 1 ("low") once the settings close.
        ChangeSetting([](TSettingInfo& s) { s.SortByColumn = QStringLiteral("priority"); });
        settings->close();
    });
    QTest::mouseClick(Button(Form->ActOpeSetting), Qt::LeftButton);
    EXPECT_TRUE(*opened);
    EXPECT_EQ(RowIds(), QStringList({Id(2), Id(1)}));
    EXPECT_EQ(Form->focusWidget(), Grid()); // what has the focus when the window is active
}

TEST_F(MainWindowTest, HelpCommandsOpenTheHomePageMailHelpFileAndAboutBox)
{
    SoftInfo.HomePage = QStringLiteral("https://taskwick.example/");
    SoftInfo.EMail = QStringLiteral("help@taskwick.example");
    // The application path ends in a separator, and the help file is expected as index.html in the
    // manual folder derived from it.
    SoftInfo.AppPath = Folder.Path() + QLatin1Char('/');
    QList<QUrl> opened;
    // Records each URL the program asks to open instead of opening it, and reports success.
    Platform::SetOpener([&opened](const Platform::OpenRequest& request) {
        opened << request.Url;
        return true;
    });
    ShowActive();
    QMenu* help = MenuBarMenu(Form.get(), QStringLiteral("&Help"));
    const QUrl home(QStringLiteral("https://taskwick.example/"));
    const QUrl mail(QStringLiteral("mailto:help@taskwick.example"));
    const QUrl file =
        QUrl::fromLocalFile(ManualFolderBeside(SoftInfo.AppPath) + QStringLiteral("index.html"));
    struct Case
    {
        const char* name;
        std::function<void()> use;
        QUrl expected;
    };
    const Case cases[] = {
        {"home page button", [&] { QTest::mouseClick(Button(Form->ActSysHomePage), Qt::LeftButton); }, home},
        {"e-mail button", [&] { QTest::mouseClick(Button(Form->ActSysEmail), Qt::LeftButton); }, mail},
        {"help button", [&] { QTest::mouseClick(Button(Form->ActSysHelp), Qt::LeftButton); }, file},
        {"Home Page", [&] { MenuItem(help, QStringLiteral("Home Page"))->trigger(); }, home},
        {"&Email", [&] { MenuItem(help, QStringLiteral("&Email"))->trigger(); }, mail},
        {"&Help", [&] { MenuItem(help, QStringLiteral("&Help"))->trigger(); }, file},
        {"tray Home&Page", [&] { MenuItem(Form->PopupMenu1, QStringLiteral("Home&Page"))->trigger(); }, home},
        {"tray &Email", [&] { MenuItem(Form->PopupMenu1, QStringLiteral("&Email"))->trigger(); }, mail},
        {"tray &Help", [&] { MenuItem(Form->PopupMenu1, QStringLiteral("&Help"))->trigger(); }, file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before every case, so each command must ask for exactly one URL: the expected
        // one.
        opened.clear();
        c.use();
        EXPECT_EQ(opened, QList<QUrl>({c.expected}));
    }
    opened.clear();
    // The About command from the tool bar, the Help menu and the tray menu. Each must open the
    // about box.
    for (QAction* about : {Form->ActSysAbout, MenuItem(help, QStringLiteral("&About")),
                           MenuItem(Form->PopupMenu1, QStringLiteral("&About"))}) {
        auto shown = WhenDialogOpens<TFrmAboutForm>([](TFrmAboutForm* box) {
            EXPECT_EQ(box->objectName(), QStringLiteral("FrmAboutForm"));
            box->close();
        });
        if (about == Form->ActSysAbout)
            QTest::mouseClick(Button(about), Qt::LeftButton);
        else
            about->trigger();
        EXPECT_TRUE(*shown);
    }
    // None of the about commands asked for a URL.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MainWindowTest, TheGridsMenuOpensOnARightClick)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("first")));
    ShowActive();
    // A point 100 pixels into the viewport, on the row's vertical centre, so the right click lands
    // on a row and not on the empty area.
    const QPoint at(100, RowRect(Id(1)).center().y());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Grid()->viewport(), &event);
    // The menu may appear only after events are processed, so the test waits up to five seconds.
    // It then closes the menu so that no popup is left open after this test.
    EXPECT_TRUE(ProcessUntil([this] { return Form->PopupMenu2->isVisible(); }));
    Form->PopupMenu2->close();
}

TEST_F(MainWindowTest, CloseAndMinimiseHideIntoTheTrayWithTheBalloon)
{
    ShowForm();
    QSignalSpy balloons(Form.get(), &TFrmMainForm::BalloonShown);
    // close() returns false because the close request is refused. The window is hidden instead of
    // closed.
    EXPECT_FALSE(Form->close()); // the close request is refused
    EXPECT_FALSE(Form->isVisible());
    ASSERT_EQ(balloons.size(), 1);
    // The balloon's arguments are its title, its message and its display time in milliseconds,
    // here 10000 ms.
    EXPECT_EQ(balloons[0][0].toString(), QStringLiteral("Corvalen"));
    EXPECT_EQ(balloons[0][1].toString(), QStringLiteral("Taskwick is here"));
    EXPECT_EQ(balloons[0][2].toInt(), 10000);

    // A double-click on the tray icon brings it back, as "&Open" does.
    emit Form->TrayIcon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isMinimized());
    // A single click on the tray icon leaves the already shown window as it is.
    emit Form->TrayIcon->activated(QSystemTrayIcon::Trigger); // a single click does nothing
    EXPECT_TRUE(Form->isVisible());

    Form->showMinimized();
    // Minimising hides the window only once events are processed, so the test waits. Then a second
    // balloon must have come.
    EXPECT_TRUE(ProcessUntil([this] { return !Form->isVisible(); }));
    EXPECT_EQ(balloons.size(), 2);
    MenuItem(Form->PopupMenu1, QStringLiteral("&Open"))->trigger();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Taskwick 1.0.0"));
}

TEST_F(MainWindowTest, WithoutANotificationAreaCloseAndMinimiseLeaveTheWindowOnTheTaskBar)
{
    TrayPresent = false;
    ShowForm();
    QSignalSpy balloons(Form.get(), &TFrmMainForm::BalloonShown);
    EXPECT_FALSE(Form->close());
    // Without a notification area, a refused close minimises the window and keeps it visible, and
    // no balloon is shown.
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->isMinimized());
    Form->ActTrayMenuOpenExecute();
    EXPECT_FALSE(Form->isMinimized());
    Form->showMinimized();
    // Two passes let the state change from minimising reach the window, so the checks below see
    // its final state.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->isMinimized());
    EXPECT_EQ(balloons.size(), 0);
}

TEST_F(MainWindowTest, OnlyExitEndsTheProgram)
{
    ShowForm();
    // A close request leaves the event loop running; only the later exit(7) ends it.
    QTimer::singleShot(0, Form.get(), [this] {
        Form->close();
        QTimer::singleShot(0, qApp, [] { QApplication::exit(7); });
    });
    // exec returns the code passed to exit, so 7 shows that the event loop kept running after the
    // close and ended only at the explicit exit.
    EXPECT_EQ(QApplication::exec(), 7);

    for (QAction* exit : {MenuItem(MenuBarMenu(Form.get(), QStringLiteral("&File")), QStringLiteral("E&xit")),
                          MenuItem(Form->PopupMenu1, QStringLiteral("E&xit"))}) {
        ASSERT_NE(exit, nullptr);
        // Triggers Exit from inside the running loop, so exec can return.
        QTimer::singleShot(0, exit, &QAction::trigger);
        QTimer guard; // ends the loop should Exit do nothing
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(7); });
        guard.start(5000);
        // Exit ends the loop with code 0. The guard still running shows this happened before its
        // five seconds had passed.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(guard.isActive());
    }
}

TEST_F(MainWindowTest, MinimizeOnStartStartsInTheTrayWithTheBalloon)
{
    ChangeSetting([](TSettingInfo& s) { s.MinimizeOnStart = true; });
    CreateForm();
    // The spy is attached before ShowAtStart, so it catches a balloon that comes only once events
    // are processed.
    QSignalSpy balloons(Form.get(), &TFrmMainForm::BalloonShown);
    Form->ShowAtStart();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(ProcessUntil([&] { return balloons.size() == 1; }));
    EXPECT_EQ(balloons[0][1].toString(), QStringLiteral("Taskwick is here"));
    EXPECT_TRUE(Form->TrayIcon->isVisible());
    emit Form->TrayIcon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Taskwick 1.0.0"));

    // Without the setting the window shows and no balloon comes.
    ChangeSetting([](TSettingInfo& s) { s.MinimizeOnStart = false; });
    // CreateForm destroys the first window before creating the second, so only the new window's
    // balloons are counted.
    CreateForm();
    QSignalSpy none(Form.get(), &TFrmMainForm::BalloonShown);
    Form->ShowAtStart();
    EXPECT_TRUE(Form->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(none.size(), 0);
}

TEST_F(MainWindowTest, MinimizeOnStartWithoutANotificationAreaStartsMinimised)
{
    TrayPresent = false;
    ChangeSetting([](TSettingInfo& s) { s.MinimizeOnStart = true; });
    ShowForm();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->isMinimized());
}

TEST_F(MainWindowTest, OpacityFollowsTheTransparencySetting)
{
    struct Case
    {
        bool on;
        int value;
        int alpha;
    };
    // A stored opacity that would hide the windows reaches them as the nearest visible one.
    const Case cases[] = {{true, 220, 220}, {true, 0, 51},     {true, 300, 255},
                          {true, 255, 255}, {false, 220, 255}, {false, 0, 255}};
    ShowForm();
    QWidget dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ChangeSetting([&](TSettingInfo& s) {
            s.AlphaBlendState = c.on;
            s.AlphaBlendValue = c.value;
        });
        Form->hide();
        // Hiding and showing again applies the setting just saved to the window.
        Form->ActTrayMenuOpenExecute(); // every show applies the setting
        // The tolerance is about half of one alpha step, 1/255 ≈ 0.0039, so the alpha must match
        // to the exact step.
        EXPECT_NEAR(Form->windowOpacity(), c.alpha / 255.0, 0.002);
        // Other windows get the same opacity through ApplyWindowAppearance, checked here on a
        // plain widget.
        ApplyWindowAppearance(&dialog);
        EXPECT_NEAR(dialog.windowOpacity(), c.alpha / 255.0, 0.002);
    }
}

TEST_F(MainWindowTest, TheWindowSitsInTheBottomRightCornerOfTheWorkArea)
{
    ShowForm();
    const QRect area = Platform::WorkArea();
    // Placed before the first show, and again once the frame is known.
    EXPECT_TRUE(ProcessUntil([&] { return Form->frameGeometry().bottomRight() == area.bottomRight(); }));
    EXPECT_EQ(Form->pos(), BottomRightPlace(area, Form->frameGeometry().size()));
    // Moves the window away from its place, so that PlaceMainForm is shown to put it back in the
    // corner.
    Form->move(0, 0);
    PlaceMainForm();
    EXPECT_EQ(Form->frameGeometry().bottomRight(), area.bottomRight());
}

} // namespace
