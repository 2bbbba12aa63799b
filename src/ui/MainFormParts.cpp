// The main window built: its actions, menus, tool bar, task list, status bar and tray icon.
#include "ui/MainForm.h"

#include "data/Clock.h"
#include "data/SavedTaskLists.h"
#include "data/TaskQuery.h"
#include "data/uFunction.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "reminder/ImageList.h"
#include "sync/SyncScheduler.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskUseCases.h"
#include "ui/BaseFunc.h"
#include "ui/Controls.h"
#include "ui/EditMenu.h"
#include "ui/Func.h"
#include "ui/SyncForm.h"
#include "ui/TaskExchangeCommands.h"
#include "ui/TaskList.h"
#include "ui/WindowAppearance.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each action is owned by `owner` through its QObject parent, so it is deleted with the window.
// The object name lets the action be looked up by name, for example with findChild.
QAction* NewAction(QObject* owner, const char* name, const QString& text)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

// CreateMenus and CreateToolBar read these pointers, and the menu items made there call
// `command->icon()`, so this must run before both. Every command except Find is wrapped in
// RunCommand.
void TFrmMainForm::CreateActions()
{
    ActOpeAddTask = NewAction(this, "ActOpeAddTask", tr("Add Task ..."));
    // Ctrl+A is taken by the command, so it is not left for select-all in the grid.
    ActOpeAddTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    ActOpeAddTask->setIcon(ToolBarImage(QStringLiteral("addtask")));
    ActOpeAddTask->setToolTip(tr("Add Task"));
    connect(ActOpeAddTask, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeAddTaskExecute(); }); });

    ActOpeEditTask = NewAction(this, "ActOpeEditTask", tr("Edit Task"));
    ActOpeEditTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ActOpeEditTask->setIcon(ToolBarImage(QStringLiteral("edittask")));
    ActOpeEditTask->setToolTip(tr("Edit Task"));
    connect(ActOpeEditTask, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeEditTaskExecute(); }); });

    ActOpeDelTask = NewAction(this, "ActOpeDelTask", tr("Delete Task"));
    ActOpeDelTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ActOpeDelTask->setIcon(ToolBarImage(QStringLiteral("deletetask")));
    ActOpeDelTask->setToolTip(tr("Delete Task"));
    connect(ActOpeDelTask, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeDelTaskExecute(); }); });

    ActOpeAddSubtask = NewAction(this, "ActOpeAddSubtask", tr("Add Subtask"));
    // Shift added to Add Task's Ctrl+A keeps the two commands on neighbouring keys.
    ActOpeAddSubtask->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(ActOpeAddSubtask, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeAddSubtaskExecute(); }); });

    ActOpeMakeIndependent = NewAction(this, "ActOpeMakeIndependent", tr("Make Independent"));
    connect(ActOpeMakeIndependent, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeMakeIndependentExecute(); }); });

    ActOpeSetting = NewAction(this, "ActOpeSetting", tr("&Setting"));
    ActOpeSetting->setIcon(ToolBarImage(QStringLiteral("setting")));
    ActOpeSetting->setToolTip(tr("Setting"));
    connect(ActOpeSetting, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeSettingExecute(); }); });

    ActFileImport = NewAction(this, "ActFileImport", tr("Import Tasks..."));
    connect(ActFileImport, &QAction::triggered, this,
            [this] { RunCommand([this] { ActFileImportExecute(); }); });
    // Find connects straight to its slot, not through RunCommand. Opening the find bar changes no
    // tasks.
    ActFind = NewAction(this, "ActFind", tr("Find..."));
    ActFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // WindowShortcut plus adding the action to the window itself keep Ctrl+F active anywhere in
    // this window, whatever menu holds the action.
    ActFind->setShortcutContext(Qt::WindowShortcut);
    addAction(ActFind);
    connect(ActFind, &QAction::triggered, this, &TFrmMainForm::ActFindExecute);
    ActFileExport = NewAction(this, "ActFileExport", tr("Export Tasks..."));
    connect(ActFileExport, &QAction::triggered, this,
            [this] { RunCommand([this] { ActFileExportExecute(); }); });
    // Sync goes to OpenSyncSettings with this window as the dialog's parent, not to a slot of this
    // class.
    ActSync = NewAction(this, "ActSync", tr("S&ync..."));
    connect(ActSync, &QAction::triggered, this, [this] { RunCommand([this] { OpenSyncSettings(this); }); });

    // The help commands have no caption of their own: each menu item carries its own.
    ActSysHomePage = NewAction(this, "ActSysHomePage", QString());
    // The icon and tool tip are all the tool bar button shows, because the action's own text is
    // empty.
    ActSysHomePage->setIcon(ToolBarImage(QStringLiteral("homepage")));
    ActSysHomePage->setToolTip(tr("Home Page"));
    connect(ActSysHomePage, &QAction::triggered, this,
            [this] { RunCommand([this] { ActSysHomePageExecute(); }); });

    ActSysEmail = NewAction(this, "ActSysEmail", QString());
    ActSysEmail->setIcon(ToolBarImage(QStringLiteral("email")));
    ActSysEmail->setToolTip(tr("Email"));
    connect(ActSysEmail, &QAction::triggered, this, [this] { RunCommand([this] { ActSysEmailExecute(); }); });

    ActSysHelp = NewAction(this, "ActSysHelp", QString());
    ActSysHelp->setIcon(ToolBarImage(QStringLiteral("help")));
    ActSysHelp->setToolTip(tr("Help"));
    connect(ActSysHelp, &QAction::triggered, this, [this] { RunCommand([this] { ActSysHelpExecute(); }); });

    ActSysAbout = NewAction(this, "ActSysAbout", QString());
    ActSysAbout->setIcon(ToolBarImage(QStringLiteral("about")));
    ActSysAbout->setToolTip(tr("About"));
    connect(ActSysAbout, &QAction::triggered, this, [this] { RunCommand([this] { ActSysAboutExecute(); }); });

    ActTrayMenuOpen = NewAction(this, "ActTrayMenuOpen", tr("&Open"));
    connect(ActTrayMenuOpen, &QAction::triggered, this,
            [this] { RunCommand([this] { ActTrayMenuOpenExecute(); }); });

    // "E&xit": the menus that hold it have "&Email" too.
    ActTrayMenuExit = NewAction(this, "ActTrayMenuExit", tr("E&xit"));
    connect(ActTrayMenuExit, &QAction::triggered, this,
            [this] { RunCommand([this] { ActTrayMenuExitExecute(); }); });

    // The menu bar and the grid's menu show no pictures.
    for (QAction* action : {ActOpeAddTask, ActOpeEditTask, ActOpeDelTask, ActOpeSetting})
        action->setIconVisibleInMenu(false);
}

// CreateMenus must run after CreateActions and before CreateTrayIcon, which hands PopupMenu1 to
// the tray icon.
void TFrmMainForm::CreateMenus()
{
    // A menu item of its own for a help command: its caption, optionally the tool bar picture.
    const auto item = [this](QMenu* menu, const char* name, const QString& text, QAction* command,
                             bool withIcon) {
        // Each call makes a new action owned by `menu`, not by the command. The same command can
        // therefore appear in several menus under different captions, such as "&Help" here and
        // "Home&Page" in the tray.
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        if (withIcon)
            action->setIcon(command->icon());
        // Triggering the item triggers the command itself, so the command's own connection, and
        // with it RunCommand, still runs once per click.
        connect(action, &QAction::triggered, command, &QAction::trigger);
        return action;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    // The same action objects are shared by the File menu, both pop-up menus and the tool bar.
    // Disabling or renaming one of them changes it in every place.
    file->addActions({ActOpeAddTask, ActOpeAddSubtask, ActOpeEditTask, ActOpeDelTask});
    file->addSeparator();
    file->addActions({ActFileImport, ActFileExport});
    file->addSeparator();
    file->addAction(ActFind);
    file->addSeparator();
    file->addAction(ActOpeSetting);
    file->addAction(ActSync);
    file->addSeparator();
    file->addAction(ActTrayMenuExit);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    // The Help menu's action is passed to AddEditMenu before the help items are added.
    AddEditMenu(this, help->menuAction());
    item(help, "MenuHomePage", tr("Home Page"), ActSysHomePage, false);
    item(help, "MenuEmail", tr("&Email"), ActSysEmail, false);
    item(help, "MenuHelpFile", tr("&Help"), ActSysHelp, false);
    item(help, "MenuAbout", tr("&About"), ActSysAbout, false);

    // PopupMenu1 is parented to the window. It lives as long as the window, even though the tray
    // icon only borrows it as its context menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ActTrayMenuOpen);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({ActOpeAddTask, ActOpeSetting, ActSync});
    PopupMenu1->addSeparator();
    // Unlike the menu bar's help items, the tray items carry the tool bar pictures (`withIcon`
    // true).
    item(PopupMenu1, "TrayHomePage", tr("Home&Page"), ActSysHomePage, true);
    item(PopupMenu1, "TrayEmail", tr("&Email"), ActSysEmail, true);
    item(PopupMenu1, "TrayHelp", tr("&Help"), ActSysHelp, true);
    item(PopupMenu1, "TrayAbout", tr("&About"), ActSysAbout, true);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActTrayMenuExit);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addActions({ActOpeAddTask, ActOpeAddSubtask, ActOpeEditTask, ActOpeDelTask});
    PopupMenu2->addAction(ActOpeMakeIndependent);
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(ActOpeSetting);
}

// ShowPaletteColours is called right after ToolBar1 is made and styled, so the tool bar already
// exists when its colours are set.
void TFrmMainForm::CreateToolBar()
{
    ToolBar1 = new TGradientToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    // The 30-pixel height matches the 31×30 buttons and the 235×30 category panel below, so
    // nothing is clipped or stretched vertically.
    ToolBar1->setFixedHeight(30);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ShowPaletteColours();
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    const auto button = [this](QAction* action) {
        ToolBar1->addAction(action);
        // widgetForAction gives the button the tool bar made for the action, so names can be set
        // on it. For example, ActOpeAddTask's button becomes "ActOpeAddTaskButton". The buttons
        // show only icons, so the tool tip doubles as the accessible name.
        if (auto* tool = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action))) {
            tool->setFixedSize(31, 30);
            tool->setObjectName(action->objectName() + QStringLiteral("Button"));
            tool->setAccessibleName(action->toolTip());
            tool->setToolTip(action->toolTip());
        }
    };
    ToolBar1->addSeparator();
    for (QAction* action : {ActOpeAddTask, ActOpeEditTask, ActOpeDelTask, ActOpeSetting})
        button(action);
    ToolBar1->addSeparator();
    for (QAction* action : {ActSysHomePage, ActSysEmail, ActSysHelp, ActSysAbout})
        button(action);
    ToolBar1->addSeparator();

    // The expanding spring takes all the free width and pushes the category panel to the right
    // edge.
    auto* spring = new QWidget(ToolBar1);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spring);

    // Of the panel's fixed 235 pixels, the margins take 4+4, the spacing 6 and the selector 133,
    // which leaves 88 for the stretch and the "Category :" label together.
    auto* panel = new QWidget(ToolBar1);
    panel->setObjectName(QStringLiteral("PanelCategory"));
    panel->setFixedSize(235, 30);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    row->addStretch(1);
    LabCategory = new QLabel(tr("Category :"), panel);
    LabCategory->setObjectName(QStringLiteral("LabCategory"));
    CmbCategory = new Accessibility::TLabelledComboBox(panel);
    CmbCategory->setObjectName(QStringLiteral("CmbCategory"));
    CmbCategory->setEditable(false);
    CmbCategory->setFixedWidth(133);
    CmbCategory->setIconSize(QSize(16, 16));
    Accessibility::NameAfterLabel(LabCategory, CmbCategory);
    row->addWidget(LabCategory);
    row->addWidget(CmbCategory);
    ToolBar1->addWidget(panel);
    // `activated` fires only when the person picks an entry, not when code sets the current index.
    // Refilling the selector therefore does not run CmbCategoryClick.
    connect(CmbCategory, &QComboBox::activated, this, [this] { RunCommand([this] { CmbCategoryClick(); }); });
    // A saved list is removed from the selector's menu, while it is the one shown.
    CmbCategory->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmbCategory, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The menu acts on the entry shown, not on the one under the pointer. When the shown entry
        // is not a saved list, the name is empty and no menu appears.
        const QString name = SavedTaskListName(CmbCategory->currentData().toString());
        if (name.isEmpty())
            return;
        // The menu lives on the stack. `exec` blocks until it closes, so the remove action fires
        // during `exec` and the menu is destroyed after it.
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PopupMenuSavedList"));
        QAction* remove = menu.addAction(tr("Remove the List \"%1\"").arg(name));
        remove->setObjectName(QStringLiteral("ActRemoveSavedList"));
        connect(remove, &QAction::triggered, this,
                [this, name] { RunCommand([this, &name] { RemoveSavedList(name); }); });
        menu.exec(CmbCategory->mapToGlobal(pos));
    });
}

// CreateTaskList must run after CreateMenus, because the right-click handler pops up PopupMenu2.
void TFrmMainForm::CreateTaskList()
{
    TreeListTaskList = new TTaskListView(this);
    TreeListTaskList->setObjectName(QStringLiteral("TreeListTaskList"));
    // SetupTaskListGrid returns the grid's delegate. It is kept both for the DoneBoxClicked
    // connection at the end of this method and in the field FTaskListDelegate.
    FTaskListDelegate = SetupTaskListGrid(TreeListTaskList);
    setCentralWidget(TreeListTaskList);
    // The keyboard starts on the rows.
    TreeListTaskList->setFocus(Qt::OtherFocusReason);
    // The find bar is made when Find first opens it (ActFindExecute).

    TreeListTaskList->installEventFilter(this);
    TreeListTaskList->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area, the requested position is in viewport coordinates, so it is mapped
    // through the viewport rather than the view.
    connect(TreeListTaskList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(TreeListTaskList->viewport()->mapToGlobal(pos)); });
    // A double-click anywhere on the grid edits the focused task (the first click of one on a
    // row focuses it).
    connect(TreeListTaskList, &QAbstractItemView::doubleClicked, this,
            [this] { RunCommand([this] { ActOpeEditTaskExecute(); }); });
    // `doubleClicked` only fires on a row. The view's own signal covers double-clicks below the
    // last row, so both paths edit the focused task.
    connect(TreeListTaskList, &TTaskListView::EmptyAreaDoubleClicked, this,
            [this] { RunCommand([this] { ActOpeEditTaskExecute(); }); });
    // A dropped task comes with the id of the task it was dropped on. MoveTaskUnder treats an
    // empty parent id as "to the top level".
    connect(TreeListTaskList, &TTaskListView::TaskDropped, this,
            [this](const QString& id, const QString& parentId) {
                RunCommand([this, &id, &parentId] { MoveTaskUnder(id, parentId); });
            });
    connect(FTaskListDelegate, &TTaskListDelegate::DoneBoxClicked, this,
            [this] { RunCommand([this] { CxTreeListColTaskStatePropertiesEditValueChanged(); }); });
}

// The three labels sit side by side: the task count at 200 pixels, a 50-pixel right-aligned panel,
// then the sync state, which takes the rest of the width.
void TFrmMainForm::CreateStatusBar()
{
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBarPanel0 = new QLabel(tr("Task Count :"), StatusBar);
    StatusBarPanel0->setObjectName(QLatin1String(TaskCountPanelName));
    StatusBarPanel0->setFixedWidth(200);
    StatusBarPanel1 = new QLabel(StatusBar);
    StatusBarPanel1->setObjectName(QStringLiteral("StatusBarPanel1"));
    StatusBarPanel1->setFixedWidth(50);
    StatusBarPanel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar->addWidget(StatusBarPanel0);
    StatusBar->addWidget(StatusBarPanel1);
    // "Synced 12:03", "Syncing 140 of 1,000", "Offline", "Sync failed: <reason>".
    StatusBarSync = new QLabel(StatusBar);
    StatusBarSync->setObjectName(QStringLiteral("StatusBarSync"));
    StatusBar->addWidget(StatusBarSync, 1);
    // Without a SyncScheduler, the sync label stays empty and is never updated.
    if (SyncScheduler) {
        StatusBarSync->setText(SyncScheduler->Status());
        // The label is the receiver, so the connection ends when the label is destroyed, even if
        // the scheduler outlives it.
        connect(SyncScheduler, &TSyncScheduler::StatusChanged, StatusBarSync, &QLabel::setText);
    }
    setStatusBar(StatusBar);
}

// CreateTrayIcon needs PopupMenu1, so it must run after CreateMenus.
void TFrmMainForm::CreateTrayIcon()
{
    TrayIcon = new QSystemTrayIcon(TrayImage(), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setToolTip(ApplicationTitle());
    TrayIcon->setContextMenu(PopupMenu1);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a double-click opens the window. Single clicks and middle clicks do nothing here,
        // and the right-click menu comes from setContextMenu.
        if (reason == QSystemTrayIcon::DoubleClick)
            RunCommand([this] { ActTrayMenuOpenExecute(); });
    });
    TrayIcon->show();
}

// QMainWindow calls this when the person right-clicks its tool bar or menu bar. Returning null
// shows no menu at all, rather than the default list of bars to toggle.
QMenu* TFrmMainForm::createPopupMenu()
{
    return nullptr; // the tool bar cannot be hidden
}
