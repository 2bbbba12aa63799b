// The main window: the task list with its commands, the category selector and the tray icon.
#pragma once

#include "ui/TaskExchangeCommands.h"

#include <QDate>
#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QSystemTrayIcon;
class QToolBar;
class TGradientToolBar;
class TTaskListDelegate;
class TTaskListView;

class TFrmMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmMainForm(QWidget* parent = nullptr);
    ~TFrmMainForm() override;

    // Shows the window when the program starts, unless the start-up settings keep it hidden.
    void ShowAtStart();
    // Shows the stored tasks, their desktop notes and reminders, once: as the window is made
    // when the store's task file is open by then, else when the program has opened it.
    void ShowStoredTasks();

    // Whether the desktop shows tray icons right now; tests put their own answer in place
    // (an empty function restores the desktop's).
    static void SetNotificationAreaCheck(std::function<bool()> check);

    // Controls, by their names.
    TGradientToolBar* ToolBar1 = nullptr;
    QLabel* LabCategory = nullptr;
    QComboBox* CmbCategory = nullptr;
    TTaskListView* TreeListTaskList = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusBarPanel0 = nullptr; // the task count
    QLabel* StatusBarPanel1 = nullptr; // empty
    QLabel* StatusBarSync = nullptr;   // the state of the sync
    QSystemTrayIcon* TrayIcon = nullptr;
    // The find bar above the grid: made and shown when Find first opens it, null until then.
    QToolBar* FindBar = nullptr;
    QLineEdit* EdtFind = nullptr;
    QLabel* LabFindProblems = nullptr;          // the terms of the query that mean nothing
    class QToolButton* BtnSaveAsList = nullptr; // "Save as list": the query as a list of the selector

    QMenu* PopupMenu1 = nullptr; // the tray icon's menu
    QMenu* PopupMenu2 = nullptr; // the grid's menu

    // Commands.
    QAction* ActOpeAddTask = nullptr;
    QAction* ActOpeEditTask = nullptr;
    QAction* ActOpeDelTask = nullptr;
    QAction* ActOpeAddSubtask = nullptr;      // "Add Subtask": a new task under the focused one
    QAction* ActOpeMakeIndependent = nullptr; // "Make Independent": the focused subtask to the top
    QAction* ActOpeSetting = nullptr;
    QAction* ActFileImport = nullptr;
    QAction* ActFileExport = nullptr;
    QAction* ActFind = nullptr; // "Find...": opens the find bar
    QAction* ActSync = nullptr; // "Sync...": the sync dialog
    QAction* ActSysHomePage = nullptr;
    QAction* ActSysEmail = nullptr;
    QAction* ActSysHelp = nullptr;
    QAction* ActSysAbout = nullptr;
    QAction* ActTrayMenuOpen = nullptr;
    QAction* ActTrayMenuExit = nullptr;

public slots:
    void ActOpeAddTaskExecute();
    void ActOpeEditTaskExecute();
    void ActOpeDelTaskExecute();
    void ActOpeAddSubtaskExecute();
    void ActOpeMakeIndependentExecute();
    // Makes the task a subtask of `parentId`, or a top-level task when it is empty.
    void MoveTaskUnder(const QString& id, const QString& parentId);
    void ActOpeSettingExecute();
    void ActFileImportExecute();
    // Imports a file named on the command line or opened from the file manager: with the
    // question (`ask`) or without it.
    TImportOutcome ImportFile(const QString& path, bool ask);
    void ActFileExportExecute();
    void ActFindExecute();
    // Closes the find bar: the grid shows its rows as before.
    void CloseFindBar();
    void ActSysHomePageExecute();
    void ActSysEmailExecute();
    void ActSysHelpExecute();
    void ActSysAboutExecute();
    void ActTrayMenuOpenExecute();
    void ActTrayMenuExitExecute();
    void CmbCategoryClick();
    void CxTreeListColTaskStatePropertiesEditValueChanged();

signals:
    // The tray balloon was shown with this title, text and duration.
    void BalloonShown(const QString& title, const QString& text, int milliseconds);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The colours of the tool bar and the find bar's notice, from the palette.
    void ShowPaletteColours();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateTaskList();
    void CreateFindBar();
    // The number of tasks in each list of the category selector.
    void UpdateListCounts();
    void UpdateListCountsSoon();
    void FindTextChanged(const QString& text);
    // "Save as list": asks for a name and keeps the find bar's query under it.
    void SaveFindAsList();
    // Removes the saved list `name` from the selector, after asking.
    void RemoveSavedList(const QString& name);
    void CreateStatusBar();
    void CreateTrayIcon();

    void FormCreate();
    void FormShow();
    void TrayIconStartup(bool& showMainForm);
    void TrayIconMinimizeToTray();
    bool TreeListTaskListKeyDown(QKeyEvent* event);
    void ShowBalloon();
    void HideIntoTray();
    void PlaceWhenFramed(int attemptsLeft);
    // Runs a command of this window. The rows of the tasks it changes follow each change as it
    // is announced; the grid is refilled once afterwards where the command changed the order,
    // the filter or the categories, or anything the grid was not told about.
    void RefreshAfter(const std::function<void()>& command);
    // Refills the grid now, or after the command under way.
    void RefreshTaskListSoon();
    void ListenToChanges();
    static bool NotificationAreaPresent();

    bool FShowOnStart = true;
    bool FShownAtStart = false;
    bool FStoredTasksShown = false;
    // What the loading of the files left to tell, once the window is up with the tasks in it.
    void ReportStartNoticesSoon();
    bool FPlacedWithFrame = false;
    int FCommandDepth = 0;        // commands of this window under way: they refill the grid themselves
    bool FRefreshPending = false; // a refill waits for the end of the command under way
    TTaskListDelegate* FTaskListDelegate = nullptr;
    class QTimer* FListCountTimer = nullptr;
    quint64 FCountedRevision = 0; // the grid's revision and the day the lists were counted for
    QDate FCountedDay;
};

extern TFrmMainForm* FrmMainForm;

// Tells the person, in one box, what the store could not read or rewrite at start: the tasks
// whose reminder text reads as nothing, by name.
void ReportStartNotices();

// Fills the main window's category selector: the lists, "All", the categories, "Edit Categories".
void FillCategoryFilter(QComboBox* selector);
// The caption of a list of the selector ("list:today": "Today", "saved:Work": "Work").
QString ListCaption(const QString& filter);
// The query of a list of the selector: one of the four, or a saved list; empty for any other
// value (a category, "All", a saved list that is no longer there).
QString TaskListQuery(const QString& filter);
// Puts the main window into the bottom-right corner of the work area.
void PlaceMainForm();
