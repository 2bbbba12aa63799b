// A large iCalendar file imported through the real main window, as its File menu does: the file
// read on its thread while the window repaints (the longest time between two paints of the
// window, which is asked to paint every 10 ms), then Yes: the tasks added and saved and the grid
// shown again, to the paint that shows the last row, the window asked to paint all along (and
// for a second after). Then Undo and Redo of the whole import from the Edit menu, each to the
// grid shown again.
// Prints one line per figure: name and value.
//
//     taskwick_import_bench <data folder> <file.ics>
//
// The folder is changed (the tasks are added); use a copy. With IMPORT_BENCH_NO_UNDO set in the
// environment it ends after the import (for a profile of the memory the import holds).
#include "app/Application.h"
#include "data/FormatSettings.h"
#include "data/uXMLOperate.h"
#include "platform/MessageBox.h"
#include "reminder/ImageList.h"
#include "tasks/TaskExchange.h"
#include "ui/BaseFunc.h"
#include "ui/MainForm.h"
#include "ui/TaskExchangeCommands.h"
#include "ui/TaskList.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The longest time between two paints of a widget, while it lives.
class PaintGaps : public QObject
{
public:
    explicit PaintGaps(QWidget* widget) : FWidget(widget)
    {
        widget->installEventFilter(this);
        FSince.start();
        QObject::connect(&FAsk, &QTimer::timeout, widget, [widget] { widget->update(); });
        FAsk.start(10);
    }
    ~PaintGaps() override { FWidget->removeEventFilter(this); }
    double LongestMs() const { return std::max(FLongest, double(FSince.nsecsElapsed()) / 1e6); }
    bool Painted() const { return FPaints > 0; }
    void Reset() { FPaints = 0; }
    // From now on: the longest gap counted anew, from the last paint.
    void Restart() { FLongest = double(FSince.nsecsElapsed()) / 1e6; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            FLongest = std::max(FLongest, double(FSince.nsecsElapsed()) / 1e6);
            FSince.restart();
            ++FPaints;
        }
        return false;
    }

private:
    QWidget* FWidget;
    QTimer FAsk;
    QElapsedTimer FSince;
    double FLongest = 0;
    int FPaints = 0;
};

// A figure of this process's memory from /proc (VmHWM: the peak resident memory; VmRSS: now),
// in MB.
double MemoryMb(const QByteArray& name = "VmHWM:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Answers the summary box with Yes, and notes the moment.
class TYes : public TMessageAnswers
{
public:
    explicit TYes(std::function<void()> atYes) : TMessageAnswers({IDYES}), FAtYes(std::move(atYes)) {}
    int Answer(const QString& text, int kind, int closed, const QString& details) override
    {
        const int answer = TMessageAnswers::Answer(text, kind, closed, details);
        if (answer == IDYES)
            FAtYes();
        return answer;
    }

private:
    std::function<void()> FAtYes;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <data folder> <file.ics>\n", argv[0]);
        return 2;
    }
    TApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    RegisterPictures();
    CreateProcessObjects(folder, TFormatSettings::System());
    auto* form = new TFrmMainForm();
    form->ShowAtStart();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    QTreeView* grid = form->TreeListTaskList;
    const int before = grid->model()->rowCount();
    const double startMb = MemoryMb("VmRSS:");

    // The read, Yes, the tasks added, the grid shown again: the window asked to paint all along.
    QElapsedTimer wall;
    double readMs = 0;
    double longestGap = 0;
    double yesMs = 0;
    double yesGap = 0;
    int added = 0;
    {
        PaintGaps gaps(form);
        PaintGaps shown(grid->viewport());
        QApplication::processEvents();
        TYes answers([&] {
            readMs = double(wall.nsecsElapsed()) / 1e6;
            longestGap = gaps.LongestMs();
            gaps.Restart();
            wall.restart();
        });
        wall.start();
        gaps.Restart();
        const TImportOutcome outcome = form->ImportFile(file, true);
        added = outcome.Added;
        grid->scrollToBottom();
        shown.Reset();
        QElapsedTimer waited;
        waited.start();
        while (!shown.Painted() && waited.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        yesMs = double(wall.nsecsElapsed()) / 1e6;
        // What follows the change (the lists' counts, a timer away) is counted in the gaps too.
        waited.restart();
        while (waited.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        yesGap = gaps.LongestMs();
    }
    if (grid->model()->rowCount() != before + added || added == 0) {
        std::fprintf(stderr, "the grid shows %d rows after adding %d to %d\n", grid->model()->rowCount(),
                     added, before);
        return 1;
    }
    std::printf("added %d\nread %.0f\nlongest-paint-gap %.0f\nyes-to-last-row %.0f\nyes-paint-gap %.0f\n"
                "peak-mb %.0f\nstart-mb %.0f\nafter-mb %.0f\n",
                added, readMs, longestGap, yesMs, yesGap, MemoryMb(), startMb, MemoryMb("VmRSS:"));
    std::fflush(stdout);
    // The import alone, so that a profile of the memory ends where it was taken.
    if (qEnvironmentVariableIsSet("IMPORT_BENCH_NO_UNDO"))
        return 0;

    // Undo and Redo of the whole import from the Edit menu, each to the grid shown again.
    auto* undo = form->findChild<QAction*>(QStringLiteral("ActEditUndo"));
    auto* redo = form->findChild<QAction*>(QStringLiteral("ActEditRedo"));
    if (!undo || !redo || !undo->isEnabled()) {
        std::fprintf(stderr, "the import cannot be undone from the Edit menu\n");
        return 1;
    }
    const auto timed = [&](QAction* action, int rows) {
        QElapsedTimer taken;
        taken.start();
        action->trigger();
        while (grid->model()->rowCount() != rows && taken.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return grid->model()->rowCount() == rows ? double(taken.nsecsElapsed()) / 1e6 : -1.0;
    };
    const double undoMs = timed(undo, before);
    const double redoMs = timed(redo, before + added);
    if (undoMs < 0 || redoMs < 0) {
        std::fprintf(stderr, "undo or redo did not show the grid as it was\n");
        return 1;
    }
    std::printf("undo %.0f\nredo %.0f\nundo-redo-peak-mb %.0f\n", undoMs, redoMs, MemoryMb());
    delete form;
    return 0;
}
