// The task grid of the real main window over a large data folder: RefreshTaskList, and each
// command from the input event that completes it (a click, a key, a dialog's Ok or Yes) to the
// grid painted again, saves with their fsync included. Wall-clock and processor time of every
// run; prints one line per figure: name, median ms, median processor ms, runs.
//
//     taskwick_grid_bench <data folder> [runs] [find|tree]
//
// With "find", only the find bar's key presses are measured (for a folder too large to run
// every command on in reasonable time). With "tree" (a folder whose first task has 500
// subtasks, make_data.py's "subtasks"), the commands of subtasks are measured as well: its
// parent collapsed and expanded by a click on its mark, a subtask added under it, a subtask
// made independent and dropped back under it.
//
// The folder is changed (tasks added, edited, ticked, deleted and snoozed); use a copy.
#include "app/Application.h"
#include "data/FormatSettings.h"
#include "data/uXMLOperate.h"
#include "reminder/ImageList.h"
#include "reminder/ReminderThread.h"
#include "reminder/Reminders.h"
#include "reminder/ShowTaskForm.h"
#include "ui/BaseFunc.h"
#include "ui/MainForm.h"
#include "ui/SettingForm.h"
#include "ui/TaskAddEditForm.h"
#include "ui/TaskList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Whether the widget has been painted since the last Reset.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(QWidget* widget) { widget->installEventFilter(this); }
    void Reset() { FPainted = false; }
    bool Painted() const { return FPainted; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            FPainted = true;
        return false;
    }

private:
    bool FPainted = false;
};

struct Sample
{
    double Wall;
    double Cpu;
};

class Bench
{
public:
    explicit Bench(TFrmMainForm* form) : FForm(form), FProbe(form->TreeListTaskList->viewport()) {}

    // The moment the command's last input event is sent.
    void Start()
    {
        FProbe.Reset();
        FStarted.start();
        FCpu = ProcessorMs();
    }

    // Runs `command`, which calls Start() right before its last input event, then waits for
    // the grid to be painted.
    void Measure(const std::string& name, const std::function<void()>& command)
    {
        FStarted.invalidate();
        command();
        if (!FStarted.isValid()) {
            std::fprintf(stderr, "%s: the command never reached its input event\n", name.c_str());
            std::exit(1);
        }
        // The grid may have been painted while a closing dialog's loop ran; else it is now.
        QElapsedTimer waited;
        waited.start();
        while (!FProbe.Painted() && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!FProbe.Painted()) {
            std::fprintf(stderr, "%s: the grid was not painted again\n", name.c_str());
            std::exit(1);
        }
        const double wall = double(FStarted.nsecsElapsed()) / 1e6;
        FSamples[name].push_back({wall, ProcessorMs() - FCpu});
        // What the window does after the command (a closing dialog's expose) is not the next one's.
        QApplication::processEvents();
    }

    void Add(const std::string& name, Sample sample) { FSamples[name].push_back(sample); }

    void Print(const std::vector<std::string>& order) const
    {
        for (const std::string& name : order) {
            std::vector<Sample> samples = FSamples.at(name);
            const auto median = [&samples](double Sample::*field) {
                std::vector<double> values;
                for (const Sample& s : samples)
                    values.push_back(s.*field);
                std::sort(values.begin(), values.end());
                const size_t n = values.size();
                return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
            };
            std::printf("%s %.2f %.2f %zu\n", name.c_str(), median(&Sample::Wall), median(&Sample::Cpu),
                        samples.size());
        }
    }

private:
    TFrmMainForm* FForm;
    PaintProbe FProbe;
    QElapsedTimer FStarted;
    double FCpu = 0;
    std::map<std::string, std::vector<Sample>> FSamples;
};

// Runs `act` on the modal dialog of class T once it is up.
template <typename T> void WhenOpen(const std::function<void(T*)>& act)
{
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(5);
}

QTreeView* Grid(TFrmMainForm* form)
{
    return form->TreeListTaskList;
}

QPoint NameCell(QTreeView* grid, int row)
{
    const QRect rect = grid->visualRect(grid->model()->index(row, CxTreeListColTaskName));
    return rect.center();
}

QPoint DoneBox(QTreeView* grid, int row)
{
    const QModelIndex index = grid->model()->index(row, CxTreeListColTaskState);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.widget = grid;
    option.rect = grid->visualRect(index);
    return static_cast<TTaskListDelegate*>(grid->itemDelegate())->DoneBoxRect(option, index).center();
}

void Focus(QTreeView* grid, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, NameCell(grid, row));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [runs]\n", argv[0]);
        return 2;
    }
    TApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    RegisterPictures();
    CreateProcessObjects(folder, TFormatSettings::System());

    auto* form = new TFrmMainForm();
    form->ShowAtStart();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        std::fprintf(stderr, "the main window did not become active; going on\n");
    QTreeView* grid = Grid(form);
    if (grid->model()->rowCount() < 10) {
        std::fprintf(stderr, "the data folder holds too few tasks\n");
        return 1;
    }
    Bench bench(form);
    const bool findOnly = argc > 3 && std::string(argv[3]) == "find";
    const bool tree = argc > 3 && std::string(argv[3]) == "tree";
    TTaskListModel* rows = TaskListModel(grid);
    const QString bigParent = rows->TaskId(0);
    if (tree &&
        rows->index(0, CxTreeListColTaskName).data(TaskSuffixRole).toString().section(QLatin1Char('/'), 1) !=
            QLatin1String("500")) {
        std::fprintf(stderr, "the first row is no parent of 500 subtasks\n");
        return 1;
    }

    for (int run = 0; run < (findOnly ? 0 : runs); ++run) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = ProcessorMs();
        RefreshTaskList(grid);
        bench.Add("RefreshTaskList", {double(wall.nsecsElapsed()) / 1e6, ProcessorMs() - cpu});
        QApplication::processEvents();
    }

    // The same after a change of the task file that nobody announced: every task is read again.
    for (int run = 0; run < (findOnly ? 0 : runs); ++run) {
        const QString id = grid->model()->index(1, CxTreeListColTaskID).data().toString();
        XMLOperation->SetTaskState(id, run % 2 ? QStringLiteral("false") : QStringLiteral("true"));
        QElapsedTimer wall;
        wall.start();
        const double cpu = ProcessorMs();
        RefreshTaskList(grid);
        bench.Add("RefreshTaskList-reread", {double(wall.nsecsElapsed()) / 1e6, ProcessorMs() - cpu});
        QApplication::processEvents();
    }

    for (int run = 0; run < (findOnly ? 0 : runs); ++run) {
        // Tick a task done and back: two clicks on its box.
        for (int twice = 0; twice < 2; ++twice)
            bench.Measure("tick", [&] {
                const QPoint box = DoneBox(grid, 2);
                bench.Start();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, box);
            });

        // Add a task: the editor's Ok.
        bench.Measure("add", [&] {
            WhenOpen<TFrmTaskAddEditForm>([&](TFrmTaskAddEditForm* editor) {
                editor->EdtTaskName->setText(QStringLiteral("Added %1").arg(run));
                bench.Start();
                QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
            });
            form->ActOpeAddTask->trigger();
        });

        // Edit a task and save it.
        Focus(grid, 3);
        bench.Measure("edit", [&] {
            WhenOpen<TFrmTaskAddEditForm>([&](TFrmTaskAddEditForm* editor) {
                editor->EdtTaskName->setText(QStringLiteral("Edited %1").arg(run));
                bench.Start();
                QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
            });
            form->ActOpeEditTask->trigger();
        });

        // Delete a task: the Delete key, then Yes.
        Focus(grid, 5);
        bench.Measure("delete", [&] {
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                bench.Start();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTest::keyClick(grid, Qt::Key_Delete);
        });

        // Switch the category filter: to the second category, then back to "All"; each the
        // key Down from the entry above it.
        for (bool toAll : {false, true})
            bench.Measure("filter", [&] {
                QComboBox* selector = form->CmbCategory;
                // "All" follows the categories; the lists and "Edit Categories" come after it.
                selector->setCurrentIndex(toAll ? selector->findData(QStringLiteral("all")) - 1 : 0);
                bench.Start();
                QTest::keyClick(selector, Qt::Key_Down);
            });

        // Change the sort order in the settings: to priority and back to the default order.
        for (const char* order : {"priority", "default"})
            bench.Measure("sort", [&] {
                WhenOpen<TFrmSettingForm>([&](TFrmSettingForm* settings) {
                    settings->CmbSoryBy->setCurrentIndex(
                        settings->CmbSoryBy->findData(QString::fromLatin1(order)));
                    bench.Start();
                    QTest::mouseClick(settings->BitBtn1, Qt::LeftButton);
                });
                form->ActOpeSetting->trigger();
            });

        if (tree) {
            // The parent of 500 subtasks: a click on its mark hides them, another shows them.
            for (const char* name : {"collapse-500", "expand-500"})
                bench.Measure(name, [&] {
                    const int row = rows->RowOfTask(bigParent);
                    const QRect cell = grid->visualRect(rows->index(row, CxTreeListColTaskName));
                    bench.Start();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      SubtaskMarkRect(cell, 0).center());
                });
            // A subtask added under it: Add Subtask, then the editor's Ok.
            Focus(grid, rows->RowOfTask(bigParent));
            bench.Measure("add-subtask", [&] {
                WhenOpen<TFrmTaskAddEditForm>([&](TFrmTaskAddEditForm* editor) {
                    editor->EdtTaskName->setText(QStringLiteral("Subtask %1").arg(run));
                    bench.Start();
                    QTest::mouseClick(editor->BitBtn1, Qt::LeftButton);
                });
                form->ActOpeAddSubtask->trigger();
            });
            // One of its subtasks made independent (the grid's menu), then dropped back onto it.
            Focus(grid, rows->RowOfTask(bigParent) + 3);
            const QString moved = FocusedTaskId(grid);
            bench.Measure("make-independent", [&] {
                bench.Start();
                form->ActOpeMakeIndependent->trigger();
            });
            bench.Measure("drop-under", [&] {
                bench.Start();
                emit form->TreeListTaskList->TaskDropped(moved, bigParent);
            });
        }

        // Snooze from the pop-up: a reminder of a task on screen, five minutes later.
        bench.Measure("snooze", [&] {
            QString id;
            for (int row = 0; row < 20 && id.isEmpty(); ++row) {
                const QString task = grid->model()->index(row, CxTreeListColTaskID).data().toString();
                if (ListedReminder(task))
                    id = task;
            }
            TReminderThread* reminder = ListedReminder(id);
            if (!reminder) {
                std::fprintf(stderr, "no task on screen has a reminder\n");
                std::exit(1);
            }
            ShowReminderPopup(reminder);
            QApplication::processEvents();
            TFrmShowTaskForm* popup = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TFrmShowTaskForm*>(window); p && p->isVisible() && p->TaskID == id)
                    popup = p;
            if (!popup) {
                std::fprintf(stderr, "the pop-up did not open\n");
                std::exit(1);
            }
            popup->CmbRemindIn->setCurrentIndex(popup->CmbRemindIn->findData(QStringLiteral("5 minutes")));
            bench.Start();
            QTest::mouseClick(popup->BitBtn1, Qt::LeftButton);
        });
    }
    // The find bar: the first key reads every task once; each later key filters the grid.
    // Opened by its command, which Ctrl+F triggers where the window is active.
    form->ActFind->trigger();
    QApplication::processEvents();
    bench.Measure("find-first", [&] {
        bench.Start();
        QTest::keyClick(form->EdtFind, Qt::Key_E);
    });
    QTest::keyClick(form->EdtFind, Qt::Key_Backspace);
    QApplication::processEvents();
    for (int run = 0; run < runs; ++run) {
        bench.Measure("find-key", [&] {
            bench.Start();
            QTest::keyClick(form->EdtFind, Qt::Key_E);
        });
        bench.Measure("find-key", [&] {
            bench.Start();
            QTest::keyClick(form->EdtFind, Qt::Key_Backspace);
        });
    }
    QTest::keyClick(form->EdtFind, Qt::Key_Escape);
    QApplication::processEvents();
    if (findOnly)
        bench.Print({"find-first", "find-key"});
    else if (tree)
        bench.Print({"RefreshTaskList", "RefreshTaskList-reread", "tick", "add", "edit", "delete", "filter",
                     "sort", "snooze", "find-first", "find-key", "collapse-500", "expand-500", "add-subtask",
                     "make-independent", "drop-under"});
    else
        bench.Print({"RefreshTaskList", "RefreshTaskList-reread", "tick", "add", "edit", "delete", "filter",
                     "sort", "snooze", "find-first", "find-key"});
    delete form;
    DestroyProcessObjects();
    return 0;
}
