/*
 * The program's main window: a fixed-size window with a task grid, a tool bar, a category and list
 * selector, a find bar made on demand, and a tray icon. Closing it hides it into the tray.
 * Commands run through RefreshAfter, which counts nesting in FCommandDepth and refills the grid
 * once, after the outermost command, when a change asked for it or the model's revision differs
 * from the store's. Changes made elsewhere arrive in ListenToChanges and either update one row or
 * request a refill, deferred through FRefreshPending while a command runs. Start-up notices wait
 * until both the window and the stored tasks are shown. The selector's counts are recomputed on a
 * zero-interval timer.
 */
#include "ui/MainForm.h"

#include "data/Clock.h"
#include "data/SavedTaskLists.h"
#include "data/TaskQuery.h"
#include "data/uFunction.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/StartReport.h"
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
#include <QInputDialog>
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

// The one main window: the constructor sets it, and the destructor clears it only while it still
// points at that window.
TFrmMainForm* FrmMainForm = nullptr;

namespace {

// A function-local static holds the replaceable tray check; while it is empty, the platform's
// answer is used.
std::function<bool()>& NotificationAreaCheck()
{
    static std::function<bool()> check;
    return check;
}

constexpr int BalloonMilliseconds = 10000;

} // namespace

// Order matters: the widgets exist before the fonts are fitted and the tray icon is made.
// TrayIconStartup may clear FShowOnStart before ShowAtStart reads it, and ListenToChanges connects
// before FormCreate loads the tasks.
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
    Fonts::FitToFont(this);
    CreateTrayIcon();

    RunCommand([this] { TrayIconStartup(FShowOnStart); });
    ListenToChanges();
    RunCommand([this] { FormCreate(); });
}

TFrmMainForm::~TFrmMainForm()
{
    // A newer window may have replaced the global; only this window's own pointer is cleared.
    if (FrmMainForm == this)
        FrmMainForm = nullptr;
}

void PlaceMainForm()
{
    if (FrmMainForm)
        PlaceAtWorkAreaBottomRight(FrmMainForm);
}

void TFrmMainForm::SetNotificationAreaCheck(std::function<bool()> check)
{
    NotificationAreaCheck() = std::move(check);
}

bool TFrmMainForm::NotificationAreaPresent()
{
    const auto& check = NotificationAreaCheck();
    // A set check wins over the platform's answer.
    return check ? check() : Platform::HasNotificationArea();
}

// ---- creation, showing and hiding -----------------------------------------------------

void TFrmMainForm::TrayIconStartup(bool& showMainForm)
{
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    // Starting minimised turns off showing the window at start, so only the tray icon appears.
    if (setting.MinimizeOnStart) {
        showMainForm = false;
        // Once the event loop runs, so that the icon has its place in the tray.
        QTimer::singleShot(0, this, [this] { ShowBalloon(); });
    }
}

void TFrmMainForm::FormCreate()
{
    // SaveMarkFormPositions is registered to run at exit.
    AddExitProc(SaveMarkFormPositions);
    PlaceMainForm();
    ChosenTaskList(true);
    FillCategoryFilter(CmbCategory);
    // The stored tasks are shown only when the task file is open.
    if (XMLOperation->TaskFileOpen())
        ShowStoredTasks();
}

void TFrmMainForm::ShowStoredTasks()
{
    // The guard makes every call after the first do nothing.
    if (FStoredTasksShown)
        return;
    FStoredTasksShown = true;
    ShowDesktopNotes();
    StartAllReminders();
    UpdateListCountsSoon();
    RefreshTaskList(TreeListTaskList);
    Platform::ReportWhenPainted(TreeListTaskList->viewport(), "tasks");
    ReportStartNoticesSoon();
}

void TFrmMainForm::ShowAtStart()
{
    // Hidden at start with no tray, the window starts minimised instead, so that it can still be
    // reached.
    if (FShowOnStart)
        show();
    else if (!NotificationAreaPresent())
        showMinimized(); // no tray to start in: start on the task bar
    FShownAtStart = true;
    ReportStartNoticesSoon();
}

// Both ShowAtStart and ShowStoredTasks call this, and only the call that finds both flags set
// schedules the report. The zero-delay timer runs it once the event loop is running.
void TFrmMainForm::ReportStartNoticesSoon()
{
    // Told once, after the window is up: what could not be read is marked in the list.
    if (FShownAtStart && FStoredTasksShown)
        QTimer::singleShot(0, this, [] { RunCommand([] { ReportStartNotices(); }); });
}

void ReportStartNotices()
{
    QStringList lines = XMLOperation->StartNotices();
    const TSavedTaskListsFile lists = Tasks::SavedTaskLists();
    // A non-empty Problem means the saved-lists file could not be read.
    if (!lists.Problem.isEmpty())
        lines.append(
            TFrmMainForm::tr("The saved lists are not shown: %1\nThe file is left as it is; saving a "
                             "list keeps it beside the new one.")
                .arg(lists.Problem));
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
    // Spontaneous show events, such as a restore by the window manager, skip FormShow and
    // placement; only shows made by the program run them.
    if (event->spontaneous())
        return;
    RunCommand([this] { FormShow(); });
    if (!FPlacedWithFrame) {
        // The outer size is known once the window manager has framed the window.
        FPlacedWithFrame = true;
        // Placement is tried after the event loop has turned, with 20 attempts allowed.
        QTimer::singleShot(0, this, [this] { PlaceWhenFramed(20); });
    }
}

void TFrmMainForm::PlaceWhenFramed(int attemptsLeft)
{
    if (!isVisible())
        return;
    // Until the frame exists, the frame size equals the client size. Checks repeat every 50 ms, at
    // most 20 more times (about a second), and then the window is placed anyway.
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
    // The close is always refused: with a tray the window hides into it, otherwise it is
    // minimised.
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
    const QColor top = dark ? window.lighter(125) : QColor(0xfd, 0xfd, 0xfd);
    const QColor bottom = dark ? window : QColor(0xd9, 0xdd, 0xe4);
    // A dark palette gets a gradient from its window colour made 25% lighter down to the window
    // colour itself; a light palette gets the fixed light gradient.
    ToolBar1->SetGradient(top, bottom);
    if (LabFindProblems) {
        // The problem text stays dark red only where that red reaches MinTextContrast against the
        // window colour; otherwise ReadableOn gives black or white.
        QPalette problems = LabFindProblems->palette();
        // The label's own text role: on the find bar that is the bar's (button) text.
        problems.setColor(LabFindProblems->foregroundRole(), ReadableOn(window, QColor(0xb0, 0, 0)));
        LabFindProblems->setPalette(problems);
    }
}

void TFrmMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A palette change can arrive before the tool bar exists, hence the null check.
    if (event->type() == QEvent::PaletteChange && ToolBar1)
        ShowPaletteColours();
    // Minimising, while a tray exists, hides the window into the tray.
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
    // The window hides first; the balloon is then shown from the tray.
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
    // The minimised flag is cleared so that show brings back the normal window.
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
    // Capturing id by reference is sound because RefreshAfter runs the command before it returns.
    RefreshAfter([this, &id] { OpenEditTask(this, id); });
}

void TFrmMainForm::ActOpeDelTaskExecute()
{
    const QString id = FocusedTaskId(TreeListTaskList);
    if (id.isEmpty())
        return;
    // Only a task with subtasks gets the three-way question.
    if (TaskListModel(TreeListTaskList)->SubtaskCount(TreeListTaskList->currentIndex().row()) > 0) {
        // Its subtasks go with it (Yes) or stay as top-level tasks (No).
        const int answer = ShowMsg(tr("This task has subtasks. Delete them too?\n\n"
                                      "Yes deletes them with it; No keeps them as top-level tasks."),
                                   MsgYesNoCancel);
        // Cancel, or closing the box, deletes nothing.
        if (answer != IDYES && answer != IDNO)
            return;
        RefreshAfter([&id, answer] {
            Tasks::Delete(id, answer == IDYES ? Tasks::TSubtasks::Delete : Tasks::TSubtasks::KeepAsTopLevel);
        });
        return;
    }
    if (ShowMsg(tr("Are you sure you want to delete this task ?"), MsgYesNo) != IDYES)
        return;
    // A deleted task keeps neither its reminder nor its note.
    RefreshAfter([&id] { Tasks::Delete(id); });
}

void TFrmMainForm::ActOpeAddSubtaskExecute()
{
    const QString id = FocusedTaskId(TreeListTaskList);
    if (id.isEmpty())
        return;
    // The new subtask is shown where it goes.
    TreeListTaskList->SetRowExpanded(TreeListTaskList->currentIndex().row(), true);
    // The editor is opened for a new task under the focused one.
    RefreshAfter([&id] { OpenAddTask(id); });
}

void TFrmMainForm::ActOpeMakeIndependentExecute()
{
    const QString id = FocusedTaskId(TreeListTaskList);
    // An empty parent identifier makes the task a top-level one.
    if (!id.isEmpty())
        MoveTaskUnder(id, QString());
}

void TFrmMainForm::MoveTaskUnder(const QString& id, const QString& parentId)
{
    // Everything is captured by reference; the command runs inside RefreshAfter before this
    // function returns.
    RefreshAfter([&] {
        Tasks::SetParent(id, parentId);
        // A task moved under a collapsed parent is shown there.
        TTaskListModel* rows = TaskListModel(TreeListTaskList);
        // Expanding happens inside the command, so the refill after it shows the parent open.
        if (!parentId.isEmpty() && !rows->IsExpanded(parentId))
            TreeListTaskList->SetRowExpanded(rows->RowOfTask(parentId), true);
    });
}

void TFrmMainForm::RefreshAfter(const std::function<void()>& command)
{
    // A change whose save failed was taken back by the store: the grid and the selector show
    // what the files hold, whether the command went through or not.
    ++FCommandDepth;
    // Nesting is counted so that only the outermost command refills. Example: a command that calls
    // another RefreshAfter goes from depth 2 to 1 without a refill, and the refill runs when the
    // depth reaches 0.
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
    // The refill also runs without a pending request when the model's revision lags the store's,
    // which catches changes that sent no event.
    if (FCommandDepth == 0 &&
        (FRefreshPending || TaskListModel(TreeListTaskList)->Revision() != XMLOperation->Revision())) {
        FRefreshPending = false;
        RefreshTaskList(TreeListTaskList);
    }
}

void TFrmMainForm::RefreshTaskListSoon()
{
    // Inside a command only a request is left; RefreshAfter honours it when the outermost command
    // ends.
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
            // A refill is already requested, and it will show this change.
            if (FRefreshPending)
                return; // the refill to come shows it
            // An empty id stands for a change of many tasks. TaskChanged returning false means the
            // model could not update that row in place, and a full refill follows.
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
    connect(events, &TTaskEvents::SavedListsChanged, this, [this] {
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
            // A settings change refills only when the model's order no longer matches the store;
            // otherwise the model is told to settle, unless a refill is pending.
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

TImportOutcome TFrmMainForm::ImportFile(const QString& path, bool ask)
{
    TImportOutcome outcome;
    // outcome is filled inside the command and returned after RefreshAfter ends; a thrown
    // exception leaves this function before it returns.
    RefreshAfter([this, &path, ask, &outcome] { outcome = ImportTasksFrom(this, path, ask); });
    return outcome;
}

void TFrmMainForm::ActFileExportExecute()
{
    // The tasks the grid shows: those of the chosen category, or all of them.
    const QString filter = CmbCategory->currentData().toString();
    // "all", "edit" and any list export every task; only a category entry limits the export to
    // that category and its caption.
    const bool all =
        filter == QLatin1String("all") || filter == QLatin1String("edit") || !TaskListQuery(filter).isEmpty();
    const QString done =
        ExportTasks(this, all ? QString() : filter, all ? QString() : CmbCategory->currentText());
    // An empty result means nothing to report; the status message stays for 5 seconds.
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
    // The timer is made on the first call. Every later model reset, layout change, row insertion,
    // removal or data change restarts it, so a burst of changes leads to a single count.
    if (!FListCountTimer) {
        FListCountTimer = new QTimer(this);
        FListCountTimer->setSingleShot(true);
        FListCountTimer->setInterval(0);
        connect(FListCountTimer, &QTimer::timeout, this, &TFrmMainForm::UpdateListCounts);
        QAbstractItemModel* model = TreeListTaskList->model();
        // QTimer::start is overloaded; qOverload picks the form without arguments.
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
    // Counting is skipped when the model revision and the day are unchanged and the first list
    // already shows a count. FillCategoryFilter writes the bare captions, so a refilled selector
    // fails that last test and is counted again.
    if (FCountedRevision == TaskListModel(TreeListTaskList)->Revision() && FCountedDay == today &&
        first >= 0 && CmbCategory->itemText(first) != ListCaption(TaskListQueries().front().Filter))
        return;
    // The revision and the day are recorded before counting, for the next call's test.
    FCountedRevision = TaskListModel(TreeListTaskList)->Revision();
    FCountedDay = today;
    TTaskListModel* model = TaskListModel(TreeListTaskList);
    for (int i = 0; i < CmbCategory->count(); ++i) {
        const QString filter = CmbCategory->itemData(i).toString();
        QString query = QueryOfTaskList(filter);
        int count = 0;
        // Built-in lists are counted over the model's rows. Saved lists are counted with
        // CountFoundAnywhere, and a saved list whose query is not found is skipped. Categories,
        // "All" and "Edit Categories" keep their captions.
        if (!query.isEmpty()) {
            count = model->CountFound(TTaskQuery(query));
        } else if (!SavedTaskListName(filter).isEmpty()) {
            // Saved lists may look at words and categories: every task is read once for them.
            query = TaskListQuery(filter);
            if (query.isEmpty())
                continue;
            count = model->CountFoundAnywhere(TTaskQuery(query));
        } else {
            continue;
        }
        // Example: a "Today" list with three tasks found reads "Today (3)".
        CmbCategory->setItemText(i, tr("%1 (%2)").arg(ListCaption(filter)).arg(count));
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
    // The find bar's problem label gets its colour as soon as it exists; later palette changes
    // recolour it through changeEvent.
    ShowPaletteColours();
    BtnSaveAsList = new QToolButton(bar);
    BtnSaveAsList->setObjectName(QStringLiteral("BtnSaveAsList"));
    BtnSaveAsList->setText(tr("Save as list"));
    BtnSaveAsList->setToolTip(tr("Keep this search as a list of the category selector"));
    BtnSaveAsList->setEnabled(false);
    auto* close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("BtnFindClose"));
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Close the find bar (Esc)"));
    close->setAccessibleName(tr("Close the find bar"));
    row->addWidget(label);
    row->addWidget(EdtFind, 1);
    row->addWidget(LabFindProblems);
    row->addWidget(BtnSaveAsList);
    row->addWidget(close);
    FindBar->addWidget(bar);
    FindBar->hide();
    // The find bar takes a line of its own between the tool bar and the grid.
    addToolBarBreak(Qt::TopToolBarArea);
    // The bar starts hidden; ActFindExecute shows it.
    addToolBar(Qt::TopToolBarArea, FindBar);

    connect(EdtFind, &QLineEdit::textChanged, this, &TFrmMainForm::FindTextChanged);
    connect(close, &QToolButton::clicked, this, &TFrmMainForm::CloseFindBar);
    connect(BtnSaveAsList, &QToolButton::clicked, this, [this] { RunCommand([this] { SaveFindAsList(); }); });
    // The filter catches Esc on both widgets and Down in the edit field.
    EdtFind->installEventFilter(this);
    BtnSaveAsList->installEventFilter(this);
}

void TFrmMainForm::ActFindExecute()
{
    if (!FindBar) // made when first opened: a start-up shows no find bar
        CreateFindBar();
    FindBar->show();
    EdtFind->setFocus(Qt::ShortcutFocusReason);
    EdtFind->selectAll();
}

void TFrmMainForm::FindTextChanged(const QString& text)
{
    // Problems are the parts of the text the query could not understand. "Save as list" is enabled
    // only for a non-empty query with none of them.
    const TTaskQuery query(text);
    const QStringList& problems = query.Problems();
    LabFindProblems->setText(problems.isEmpty() ? QString()
                                                : tr("Unknown: %1").arg(problems.join(QLatin1Char(' '))));
    LabFindProblems->setVisible(!problems.isEmpty());
    BtnSaveAsList->setEnabled(!query.IsEmpty() && problems.isEmpty());
    // The focused task is taken before the filter changes, and it is made current again if it is
    // still among the rows found.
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
    if (!FindBar)
        return;
    // Focus is checked before hiding, because hiding the bar moves the focus away from it.
    const bool hadFocus = FindBar->isAncestorOf(QApplication::focusWidget());
    // Clearing the text sends an empty query through FindTextChanged.
    EdtFind->clear(); // the grid shows its rows as before
    FindBar->hide();
    if (hadFocus)
        TreeListTaskList->setFocus(Qt::OtherFocusReason);
}

void TFrmMainForm::SaveFindAsList()
{
    const QString query = EdtFind->text().trimmed();
    // An empty or faulty query is not saved, even when the function is reached without the button.
    if (query.isEmpty() || !TTaskQuery(query).Problems().isEmpty())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save as list"), tr("Name of the list:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // Cancel saves nothing.
    if (!ok)
        return;
    // Names are compared without regard to case; declining to replace an existing list saves
    // nothing.
    for (const TSavedTaskList& list : Tasks::SavedTaskLists().Lists)
        if (list.Name.compare(name, Qt::CaseInsensitive) == 0 &&
            ShowMsg(tr("A list named \"%1\" is already saved. Replace it?").arg(list.Name), MsgYesNo) !=
                IDYES)
            return;
    QString told;
    // SaveTaskList returns a text to show the user, empty when there is none.
    RefreshAfter([&] { told = Tasks::SaveTaskList(name, query); });
    if (!told.isEmpty())
        ShowMsg(told, MsgOk);
    // The status line reports the save whether or not a message was shown.
    StatusBar->showMessage(tr("Saved as the list \"%1\".").arg(name), 5000);
}

void TFrmMainForm::RemoveSavedList(const QString& name)
{
    if (ShowMsg(tr("Remove the list \"%1\"? Its tasks stay as they are.").arg(name), MsgYesNo) != IDYES)
        return;
    RefreshAfter([&] {
        // The list shown goes: the selector shows "All".
        if (ChosenTaskList() == SavedTaskListFilter(name)) {
            // Removing the list that is shown clears the chosen list first.
            const QString problem = SaveChosenTaskList(QString());
            if (!problem.isEmpty())
                StatusBar->showMessage(problem, 5000);
        }
        Tasks::RemoveTaskList(name);
    });
}

void TFrmMainForm::CmbCategoryClick()
{
    const QString value = CmbCategory->currentData().toString();
    RefreshAfter([this, &value] {
        // "Edit Categories" opens the manager, then refills the selector and recounts.
        if (value == QLatin1String("edit")) {
            OpenCategoryManager(this);
            FillCategoryFilter(CmbCategory);
            UpdateListCountsSoon();
        } else if (!TaskListQuery(value).isEmpty()) {
            // A list is kept apart from the settings, which say "All" to a program that
            // knows no lists.
            const QString problem = SaveChosenTaskList(value);
            if (!problem.isEmpty())
                StatusBar->showMessage(problem, 5000);
            // With a list chosen, the stored display filter becomes "all".
            Tasks::SaveDisplayFilter(QStringLiteral("all"));
        } else {
            const QString problem = SaveChosenTaskList(QString());
            if (!problem.isEmpty())
                StatusBar->showMessage(problem, 5000);
            // A category or "All" clears any chosen list and becomes the stored display filter.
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
        // The check state is read from the state column of the current row.
        const QModelIndex box = TreeListTaskList->currentIndex().siblingAtColumn(CxTreeListColTaskState);
        Tasks::SetDone(id, box.data(Qt::CheckStateRole).toInt() != Qt::Checked);
    });
}

bool TFrmMainForm::TreeListTaskListKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        // Delete is always consumed, whether or not the deletion goes ahead.
        RunCommand([this] { ActOpeDelTaskExecute(); });
        return true;
    // Any modifier other than the keypad's lets these keys through to the grid.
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
    // Esc closes the bar from either widget; Down leaves the edit field for the grid.
    if ((watched == EdtFind || watched == BtnSaveAsList) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            CloseFindBar();
            return true;
        }
        // The button passes every other key on.
        if (watched != EdtFind)
            return QMainWindow::eventFilter(watched, event);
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
    // Built-in lists have fixed translated captions; a saved list shows its own name.
    if (filter == QLatin1String("list:today"))
        return TFrmMainForm::tr("Today");
    if (filter == QLatin1String("list:overdue"))
        return TFrmMainForm::tr("Overdue");
    if (filter == QLatin1String("list:next7days"))
        return TFrmMainForm::tr("Next 7 days");
    if (const QString name = SavedTaskListName(filter); !name.isEmpty())
        return name;
    // Any other filter gets the "No due date" caption.
    return TFrmMainForm::tr("No due date");
}

QString TaskListQuery(const QString& filter)
{
    const QString query = QueryOfTaskList(filter);
    // A built-in list's query wins over a saved list.
    if (!query.isEmpty())
        return query;
    const QString name = SavedTaskListName(filter);
    // A filter that is neither a built-in nor a saved list has no query.
    if (name.isEmpty())
        return {};
    // The first saved list whose name matches exactly gives the query.
    for (const TSavedTaskList& list : Tasks::SavedTaskLists().Lists)
        if (list.Name == name)
            return list.Query;
    return {};
}

void FillCategoryFilter(QComboBox* selector)
{
    // The entries go in this order: categories, "All", the date lists, the saved lists, and "Edit
    // Categories" last.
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
    // The searches saved from the find bar.
    for (const TSavedTaskList& list : Tasks::SavedTaskLists().Lists)
        selector->addItem(CategoryImage(ImageAll), list.Name, SavedTaskListFilter(list.Name));
    selector->addItem(CategoryImage(ImageEditCategories),
                      QCoreApplication::translate("TFrmMainForm", "Edit Categories"), QStringLiteral("edit"));

    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    const QString list = ChosenTaskList();
    // A chosen list takes precedence over the display filter in the settings.
    const QString shown = list.isEmpty() ? setting.DisplayFilter : list;
    // Example: a stored filter naming a category that was since removed finds no entry, and "All"
    // is shown.
    int chosen = selector->findData(QStringLiteral("all")); // when no entry carries the stored filter
    // The last entry, "Edit Categories", is a command and never shows as the filter.
    for (int i = 0; i < selector->count() - 1; ++i)
        if (selector->itemData(i).toString() == shown) {
            chosen = i;
            break;
        }
    // With no "All" entry, chosen would be -1 and the selector would show nothing.
    selector->setCurrentIndex(chosen);
}
