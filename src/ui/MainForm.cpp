#include "ui/MainForm.h"

#include "data/Clock.h"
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

TFrmMainForm* FrmMainForm = nullptr;

namespace {

std::function<bool()>& NotificationAreaCheck()
{
    static std::function<bool()> check;
    return check;
}

constexpr int BalloonMilliseconds = 10000;

QAction* NewAction(QObject* owner, const char* name, const QString& text)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

TFrmMainForm::TFrmMainForm(QWidget* parent) : QMainWindow(parent)
{
    FrmMainForm = this;
    setObjectName(QStringLiteral("FrmMainForm"));
    setWindowTitle(ApplicationTitle());
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(ApplicationImage());
    setWindowIcon(ApplicationImage());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(541, 361);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateTaskList();
    CreateStatusBar();
    CreateTrayIcon();

    RunCommand([this] { TrayIconStartup(FShowOnStart); });
    ListenToChanges();
    RunCommand([this] { FormCreate(); });
}

TFrmMainForm::~TFrmMainForm()
{
    if (FrmMainForm == this)
        FrmMainForm = nullptr;
}

void TFrmMainForm::SetNotificationAreaCheck(std::function<bool()> check)
{
    NotificationAreaCheck() = std::move(check);
}

bool TFrmMainForm::NotificationAreaPresent()
{
    const auto& check = NotificationAreaCheck();
    return check ? check() : Platform::HasNotificationArea();
}

// ---- building the window -------------------------------------------------------------

void TFrmMainForm::CreateActions()
{
    ActOpeAddTask = NewAction(this, "ActOpeAddTask", tr("Add Task ..."));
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

    ActOpeSetting = NewAction(this, "ActOpeSetting", tr("&Setting"));
    ActOpeSetting->setIcon(ToolBarImage(QStringLiteral("setting")));
    ActOpeSetting->setToolTip(tr("Setting"));
    connect(ActOpeSetting, &QAction::triggered, this,
            [this] { RunCommand([this] { ActOpeSettingExecute(); }); });

    ActFileImport = NewAction(this, "ActFileImport", tr("Import Tasks..."));
    connect(ActFileImport, &QAction::triggered, this,
            [this] { RunCommand([this] { ActFileImportExecute(); }); });
    ActFind = NewAction(this, "ActFind", tr("Find..."));
    ActFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ActFind->setShortcutContext(Qt::WindowShortcut);
    addAction(ActFind);
    connect(ActFind, &QAction::triggered, this, &TFrmMainForm::ActFindExecute);
    ActFileExport = NewAction(this, "ActFileExport", tr("Export Tasks..."));
    connect(ActFileExport, &QAction::triggered, this,
            [this] { RunCommand([this] { ActFileExportExecute(); }); });
    ActSync = NewAction(this, "ActSync", tr("S&ync..."));
    connect(ActSync, &QAction::triggered, this, [this] { RunCommand([this] { OpenSyncSettings(this); }); });

    // The help commands have no caption of their own: each menu item carries its own.
    ActSysHomePage = NewAction(this, "ActSysHomePage", QString());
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

void TFrmMainForm::CreateMenus()
{
    // A menu item of its own for a help command: its caption, optionally the tool bar picture.
    const auto item = [this](QMenu* menu, const char* name, const QString& text, QAction* command,
                             bool withIcon) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        if (withIcon)
            action->setIcon(command->icon());
        connect(action, &QAction::triggered, command, &QAction::trigger);
        return action;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("MenuFile"));
    file->addActions({ActOpeAddTask, ActOpeEditTask, ActOpeDelTask});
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
    item(help, "MenuHomePage", tr("Home Page"), ActSysHomePage, false);
    item(help, "MenuEmail", tr("&Email"), ActSysEmail, false);
    item(help, "MenuHelpFile", tr("&Help"), ActSysHelp, false);
    item(help, "MenuAbout", tr("&About"), ActSysAbout, false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ActTrayMenuOpen);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({ActOpeAddTask, ActOpeSetting, ActSync});
    PopupMenu1->addSeparator();
    item(PopupMenu1, "TrayHomePage", tr("Home&Page"), ActSysHomePage, true);
    item(PopupMenu1, "TrayEmail", tr("&Email"), ActSysEmail, true);
    item(PopupMenu1, "TrayHelp", tr("&Help"), ActSysHelp, true);
    item(PopupMenu1, "TrayAbout", tr("&About"), ActSysAbout, true);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActTrayMenuExit);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addActions({ActOpeAddTask, ActOpeEditTask, ActOpeDelTask});
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(ActOpeSetting);
}

void TFrmMainForm::CreateToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(30);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    ToolBar1->layout()->setContentsMargins(0, 0, 0, 0);
    ShowPaletteColours();
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    const auto button = [this](QAction* action) {
        ToolBar1->addAction(action);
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

    auto* spring = new QWidget(ToolBar1);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spring);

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
    connect(CmbCategory, &QComboBox::activated, this, [this] { RunCommand([this] { CmbCategoryClick(); }); });
}

void TFrmMainForm::CreateTaskList()
{
    TreeListTaskList = new TTaskListView(this);
    TreeListTaskList->setObjectName(QStringLiteral("TreeListTaskList"));
    FTaskListDelegate = SetupTaskListGrid(TreeListTaskList);
    setCentralWidget(TreeListTaskList);
    // The keyboard starts on the rows.
    TreeListTaskList->setFocus(Qt::OtherFocusReason);
    // The find bar, when open, takes a line of its own between the tool bar and the grid.
    CreateFindBar();
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, FindBar);

    TreeListTaskList->installEventFilter(this);
    TreeListTaskList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeListTaskList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(TreeListTaskList->viewport()->mapToGlobal(pos)); });
    // A double-click anywhere on the grid edits the focused task (the first click of one on a
    // row focuses it).
    connect(TreeListTaskList, &QAbstractItemView::doubleClicked, this,
            [this] { RunCommand([this] { ActOpeEditTaskExecute(); }); });
    connect(TreeListTaskList, &TTaskListView::EmptyAreaDoubleClicked, this,
            [this] { RunCommand([this] { ActOpeEditTaskExecute(); }); });
    connect(FTaskListDelegate, &TTaskListDelegate::DoneBoxClicked, this,
            [this] { RunCommand([this] { CxTreeListColTaskStatePropertiesEditValueChanged(); }); });
}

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
    if (SyncScheduler) {
        StatusBarSync->setText(SyncScheduler->Status());
        connect(SyncScheduler, &TSyncScheduler::StatusChanged, StatusBarSync, &QLabel::setText);
    }
    setStatusBar(StatusBar);
}

void TFrmMainForm::CreateTrayIcon()
{
    TrayIcon = new QSystemTrayIcon(TrayImage(), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setToolTip(ApplicationTitle());
    TrayIcon->setContextMenu(PopupMenu1);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            RunCommand([this] { ActTrayMenuOpenExecute(); });
    });
    TrayIcon->show();
}

QMenu* TFrmMainForm::createPopupMenu()
{
    return nullptr; // the tool bar cannot be hidden
}

// ---- creation, showing and hiding -----------------------------------------------------

void TFrmMainForm::TrayIconStartup(bool& showMainForm)
{
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    if (setting.MinimizeOnStart) {
        showMainForm = false;
        // Once the event loop runs, so that the icon has its place in the tray.
        QTimer::singleShot(0, this, [this] { ShowBalloon(); });
    }
}

void TFrmMainForm::FormCreate()
{
    AddExitProc(SaveMarkFormPositions);
    PlaceMainForm();
    ShowDesktopNotes();
    StartAllReminders();
    ChosenTaskList(true);
    FillCategoryFilter(CmbCategory);
    UpdateListCountsSoon();
    RefreshTaskList(TreeListTaskList);
}

void TFrmMainForm::ShowAtStart()
{
    if (FShowOnStart)
        show();
    else if (!NotificationAreaPresent())
        showMinimized(); // no tray to start in: start on the task bar
    // Told once, after the window is up: what could not be read is marked in the list.
    QTimer::singleShot(0, this, [] { RunCommand([] { ReportStartNotices(); }); });
}

void ReportStartNotices()
{
    QStringList lines = XMLOperation->StartNotices();
    // Only a reminder that is on can be unreadable.
    TTaskInfoList tasks;
    XMLOperation->GetTasksWith(tasks, TXMLOperation::WithReminder);
    QStringList unreadable;
    for (const TTaskInfo& task : std::as_const(tasks))
        if (task.Unreadable)
            unreadable.append(TFrmMainForm::tr("\"%1\" ('%2')").arg(task.TaskName, task.UnreadableText));
    if (!unreadable.isEmpty())
        lines.append(
            TFrmMainForm::tr("The reminder of these tasks could not be read, so it is switched off until "
                             "you edit the task:\n%1")
                .arg(unreadable.join(QLatin1Char('\n'))));
    if (!lines.isEmpty())
        ShowMsg(lines.join(QStringLiteral("\n\n")), MsgOk);
}

void TFrmMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    RunCommand([this] { FormShow(); });
    if (!FPlacedWithFrame) {
        // The outer size is known once the window manager has framed the window.
        FPlacedWithFrame = true;
        QTimer::singleShot(0, this, [this] { PlaceWhenFramed(20); });
    }
}

void TFrmMainForm::PlaceWhenFramed(int attemptsLeft)
{
    if (!isVisible())
        return;
    if (frameGeometry().size() == size() && attemptsLeft > 0) {
        QTimer::singleShot(50, this, [this, attemptsLeft] { PlaceWhenFramed(attemptsLeft - 1); });
        return;
    }
    RunCommand([] { PlaceMainForm(); });
}

void TFrmMainForm::FormShow()
{
    ApplyWindowAppearance(this);
    setWindowTitle(ApplicationTitle());
}

void TFrmMainForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (NotificationAreaPresent())
        HideIntoTray();
    else
        showMinimized();
}

void TFrmMainForm::ShowPaletteColours()
{
    // The tool bar's light gradient under the palette's texts where they are dark; under a dark
    // palette's light texts a gradient of the palette's own window colour.
    const QColor window = palette().color(QPalette::Window);
    const bool dark = IsDarkPalette(palette());
    const QString top = dark ? window.lighter(125).name() : QStringLiteral("#fdfdfd");
    const QString bottom = dark ? window.name() : QStringLiteral("#d9dde4");
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar#ToolBar1 { border: none; padding: 0px; spacing: 0px;"
                                           " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                           " stop:0 %1, stop:1 %2); }")
                                .arg(top, bottom));
    if (LabFindProblems)
        LabFindProblems->setStyleSheet(
            QStringLiteral("color: %1;").arg(ReadableOn(window, QColor(0xb0, 0, 0)).name()));
}

void TFrmMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && ToolBar1)
        ShowPaletteColours();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible() &&
        NotificationAreaPresent()) {
        // Hidden once the state change is through; a window restored meanwhile stays.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && isVisible())
                HideIntoTray();
        });
    }
}

void TFrmMainForm::HideIntoTray()
{
    hide();
    RunCommand([this] { TrayIconMinimizeToTray(); });
}

void TFrmMainForm::TrayIconMinimizeToTray()
{
    ShowBalloon();
}

void TFrmMainForm::ShowBalloon()
{
    const QString title = tr("Corvalen");
    const QString text = tr("Taskwick is here");
    TrayIcon->showMessage(title, text, QSystemTrayIcon::Information, BalloonMilliseconds);
    emit BalloonShown(title, text, BalloonMilliseconds);
}

void TFrmMainForm::ActTrayMenuOpenExecute()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TFrmMainForm::ActTrayMenuExitExecute()
{
    // Ends the event loop at once; quit() would first ask every window to close, and the
    // main window refuses.
    QApplication::exit(0);
}

// ---- commands -------------------------------------------------------------------------

void TFrmMainForm::ActOpeAddTaskExecute()
{
    RefreshAfter([] { OpenAddTask(); });
}

void TFrmMainForm::ActOpeEditTaskExecute()
{
    const QString id = FocusedTaskId(TreeListTaskList);
    if (id.isEmpty())
        return;
    RefreshAfter([this, &id] { OpenEditTask(this, id); });
}

void TFrmMainForm::ActOpeDelTaskExecute()
{
    const QString id = FocusedTaskId(TreeListTaskList);
    if (id.isEmpty())
        return;
    if (ShowMsg(tr("Are you sure you want to delete this task ?"), MsgYesNo) != IDYES)
        return;
    // A deleted task keeps neither its reminder nor its note.
    RefreshAfter([&id] { Tasks::Delete(id); });
}

void TFrmMainForm::RefreshAfter(const std::function<void()>& command)
{
    // A change whose save failed was taken back by the store: the grid and the selector show
    // what the files hold, whether the command went through or not.
    ++FCommandDepth;
    try {
        command();
    } catch (...) {
        --FCommandDepth;
        FRefreshPending = false;
        FillCategoryFilter(CmbCategory);
        UpdateListCountsSoon();
        RefreshTaskList(TreeListTaskList);
        throw;
    }
    --FCommandDepth;
    if (FCommandDepth == 0 &&
        (FRefreshPending || TaskListModel(TreeListTaskList)->Revision() != XMLOperation->Revision())) {
        FRefreshPending = false;
        RefreshTaskList(TreeListTaskList);
    }
}

void TFrmMainForm::RefreshTaskListSoon()
{
    if (FCommandDepth > 0) {
        FRefreshPending = true;
        return;
    }
    FRefreshPending = false;
    RefreshTaskList(TreeListTaskList);
}

void TFrmMainForm::ListenToChanges()
{
    // Every change, this window's commands' and those made elsewhere (the pop-up, a note, the
    // category manager, the settings).
    TTaskEvents* events = TaskEvents();
    connect(events, &TTaskEvents::TasksChanged, this, [this](const QString& id) {
        RunCommand([this, &id] {
            if (FRefreshPending)
                return; // the refill to come shows it
            if (id.isEmpty() || !TaskListModel(TreeListTaskList)->TaskChanged(id))
                RefreshTaskListSoon();
        });
    });
    connect(events, &TTaskEvents::CategoriesChanged, this, [this] {
        RunCommand([this] {
            FillCategoryFilter(CmbCategory);
            UpdateListCountsSoon();
            RefreshTaskListSoon();
        });
    });
    connect(events, &TTaskEvents::SettingsChanged, this, [this] {
        RunCommand([this] {
            ApplyWindowAppearance(this);
            TTaskListModel* model = TaskListModel(TreeListTaskList);
            if (model->OrderDiffersFromStore())
                RefreshTaskListSoon();
            else if (!FRefreshPending)
                model->Settled();
        });
    });
}

void TFrmMainForm::ActOpeSettingExecute()
{
    RefreshAfter([this] {
        OpenSettings();
        if (isVisible())
            TreeListTaskList->setFocus();
    });
}

void TFrmMainForm::ActFileImportExecute()
{
    RefreshAfter([this] { ImportTasks(this); });
}

void TFrmMainForm::ActFileExportExecute()
{
    // The tasks the grid shows: those of the chosen category, or all of them.
    const QString filter = CmbCategory->currentData().toString();
    const bool all = filter == QLatin1String("all") || filter == QLatin1String("edit") ||
                     !QueryOfTaskList(filter).isEmpty();
    const QString done =
        ExportTasks(this, all ? QString() : filter, all ? QString() : CmbCategory->currentText());
    if (!done.isEmpty())
        StatusBar->showMessage(done, 5000);
}

void TFrmMainForm::ActSysHomePageExecute()
{
    OpenHomePage();
}

void TFrmMainForm::ActSysEmailExecute()
{
    OpenMail();
}

void TFrmMainForm::ActSysHelpExecute()
{
    OpenHelp();
}

void TFrmMainForm::ActSysAboutExecute()
{
    ShowAboutBox();
}

void TFrmMainForm::UpdateListCountsSoon()
{
    if (!FListCountTimer) {
        FListCountTimer = new QTimer(this);
        FListCountTimer->setSingleShot(true);
        FListCountTimer->setInterval(0);
        connect(FListCountTimer, &QTimer::timeout, this, &TFrmMainForm::UpdateListCounts);
        QAbstractItemModel* model = TreeListTaskList->model();
        connect(model, &QAbstractItemModel::modelReset, FListCountTimer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::layoutChanged, FListCountTimer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::rowsInserted, FListCountTimer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::rowsRemoved, FListCountTimer, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::dataChanged, FListCountTimer, qOverload<>(&QTimer::start));
    }
    FListCountTimer->start();
}

void TFrmMainForm::UpdateListCounts()
{
    // The counts change with the tasks and the day only, not with what the find bar shows; a
    // refilled selector shows the captions alone.
    const QDate today = Clock::Now().date();
    const int first = CmbCategory->findData(TaskListQueries().front().Filter);
    if (FCountedRevision == TaskListModel(TreeListTaskList)->Revision() && FCountedDay == today &&
        first >= 0 && CmbCategory->itemText(first) != ListCaption(TaskListQueries().front().Filter))
        return;
    FCountedRevision = TaskListModel(TreeListTaskList)->Revision();
    FCountedDay = today;
    const TTaskListModel* model = TaskListModel(TreeListTaskList);
    for (int i = 0; i < CmbCategory->count(); ++i) {
        const QString filter = CmbCategory->itemData(i).toString();
        const QString query = QueryOfTaskList(filter);
        if (!query.isEmpty())
            CmbCategory->setItemText(
                i, tr("%1 (%2)").arg(ListCaption(filter)).arg(model->CountFound(TTaskQuery(query))));
    }
}

void TFrmMainForm::CreateFindBar()
{
    FindBar = new QToolBar(tr("Find"), this);
    FindBar->setObjectName(QStringLiteral("FindBar"));
    FindBar->setMovable(false);
    FindBar->setFloatable(false);
    FindBar->toggleViewAction()->setVisible(false);
    auto* bar = new QWidget(FindBar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(4);
    auto* label = new QLabel(tr("Find:"), bar);
    EdtFind = new QLineEdit(bar);
    EdtFind->setObjectName(QStringLiteral("EdtFind"));
    EdtFind->setAccessibleName(tr("Find"));
    EdtFind->setPlaceholderText(tr("Words, due:today, cat:Work, prio:high, is:open..."));
    EdtFind->setClearButtonEnabled(true);
    label->setBuddy(EdtFind);
    LabFindProblems = new QLabel(bar);
    LabFindProblems->setObjectName(QStringLiteral("LabFindProblems"));
    LabFindProblems->hide();
    ShowPaletteColours();
    auto* close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("BtnFindClose"));
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Close the find bar (Esc)"));
    close->setAccessibleName(tr("Close the find bar"));
    row->addWidget(label);
    row->addWidget(EdtFind, 1);
    row->addWidget(LabFindProblems);
    row->addWidget(close);
    FindBar->addWidget(bar);
    FindBar->hide();

    connect(EdtFind, &QLineEdit::textChanged, this, &TFrmMainForm::FindTextChanged);
    connect(close, &QToolButton::clicked, this, &TFrmMainForm::CloseFindBar);
    EdtFind->installEventFilter(this);
}

void TFrmMainForm::ActFindExecute()
{
    FindBar->show();
    EdtFind->setFocus(Qt::ShortcutFocusReason);
    EdtFind->selectAll();
}

void TFrmMainForm::FindTextChanged(const QString& text)
{
    const TTaskQuery query(text);
    const QStringList& problems = query.Problems();
    LabFindProblems->setText(problems.isEmpty() ? QString()
                                                : tr("Unknown: %1").arg(problems.join(QLatin1Char(' '))));
    LabFindProblems->setVisible(!problems.isEmpty());
    const QString focused = FocusedTaskId(TreeListTaskList);
    RunCommand([&] { TaskListModel(TreeListTaskList)->SetQuery(query); });
    const int row = TaskListModel(TreeListTaskList)->RowOfTask(focused);
    if (row >= 0)
        TreeListTaskList->selectionModel()->setCurrentIndex(
            TaskListModel(TreeListTaskList)->index(row, CxTreeListColTaskState),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFrmMainForm::CloseFindBar()
{
    const bool hadFocus = FindBar->isAncestorOf(QApplication::focusWidget());
    EdtFind->clear(); // the grid shows its rows as before
    FindBar->hide();
    if (hadFocus)
        TreeListTaskList->setFocus(Qt::OtherFocusReason);
}

void TFrmMainForm::CmbCategoryClick()
{
    const QString value = CmbCategory->currentData().toString();
    RefreshAfter([this, &value] {
        if (value == QLatin1String("edit")) {
            OpenCategoryManager(this);
            FillCategoryFilter(CmbCategory);
            UpdateListCountsSoon();
        } else if (!QueryOfTaskList(value).isEmpty()) {
            // A list is kept apart from the settings, which say "All" to a program that
            // knows no lists.
            const QString problem = SaveChosenTaskList(value);
            if (!problem.isEmpty())
                StatusBar->showMessage(problem, 5000);
            Tasks::SaveDisplayFilter(QStringLiteral("all"));
        } else {
            const QString problem = SaveChosenTaskList(QString());
            if (!problem.isEmpty())
                StatusBar->showMessage(problem, 5000);
            Tasks::SaveDisplayFilter(value);
        }
    });
}

void TFrmMainForm::CxTreeListColTaskStatePropertiesEditValueChanged()
{
    RefreshAfter([this] {
        const QString id = FocusedTaskId(TreeListTaskList);
        if (id.isEmpty())
            return;
        const QModelIndex box = TreeListTaskList->currentIndex().siblingAtColumn(CxTreeListColTaskState);
        Tasks::SetDone(id, box.data(Qt::CheckStateRole).toInt() != Qt::Checked);
    });
}

bool TFrmMainForm::TreeListTaskListKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        RunCommand([this] { ActOpeDelTaskExecute(); });
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        // The keyboard's double-click: the focused task opens in the editor.
        if (event->modifiers() & ~Qt::KeypadModifier)
            return false;
        RunCommand([this] { ActOpeEditTaskExecute(); });
        return true;
    default:
        return false;
    }
}

bool TFrmMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeListTaskList && event->type() == QEvent::KeyPress)
        return TreeListTaskListKeyDown(static_cast<QKeyEvent*>(event));
    if (watched == EdtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            CloseFindBar();
            return true;
        }
        if (key == Qt::Key_Down) { // on to the rows found
            TreeListTaskList->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- the category selector ------------------------------------------------------------

QString ListCaption(const QString& filter)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("TFrmMainForm", text); };
    if (filter == QLatin1String("list:today"))
        return tr("Today");
    if (filter == QLatin1String("list:overdue"))
        return tr("Overdue");
    if (filter == QLatin1String("list:next7days"))
        return tr("Next 7 days");
    return tr("No due date");
}

void FillCategoryFilter(QComboBox* selector)
{
    selector->clear();
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    for (const TCategoryInfo& category : categories)
        selector->addItem(CategoryImage(category.CategoryIconID), category.CategoryName, category.ID);
    selector->addItem(CategoryImage(ImageAll), QCoreApplication::translate("TFrmMainForm", "All"),
                      QStringLiteral("all"));
    // The lists: tasks by due date, whatever their category.
    for (const TTaskListQuery& list : TaskListQueries())
        selector->addItem(CategoryImage(ImageAll), ListCaption(list.Filter), list.Filter);
    selector->addItem(CategoryImage(ImageEditCategories),
                      QCoreApplication::translate("TFrmMainForm", "Edit Categories"), QStringLiteral("edit"));

    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    const QString list = ChosenTaskList();
    const QString shown = list.isEmpty() ? setting.DisplayFilter : list;
    int chosen = selector->findData(QStringLiteral("all")); // when no entry carries the stored filter
    // The last entry, "Edit Categories", is a command and never shows as the filter.
    for (int i = 0; i < selector->count() - 1; ++i)
        if (selector->itemData(i).toString() == shown) {
            chosen = i;
            break;
        }
    selector->setCurrentIndex(chosen);
}
