// The store with 10,000 tasks in 20 categories, 1,000 of them with a reminder on: creating it
// (loading the three files), listing every task, and changing one task's done state with its save.
#include "data/Identifier.h"
#include "data/uXMLOperate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <future>
#include <memory>

namespace {

constexpr int kTasks = 10000;
constexpr int kCategories = 20;
// With 10,000 tasks this is 10: tasks whose index is a multiple of 10 get their reminder on, 1,000
// in all, the count DataFolder checks.
constexpr int kReminderEvery = kTasks / 1000;

// Every store in this file is built with these settings, including the one that checks the
// generated folder, so all of them read the written dates and times the same way.
TFormatSettings Formats()
{
    TFormatSettings f; // month first, 12-hour clock
    f.TwoDigitYearPivot = 2026;
    return f;
}

QString CategoryId(int n)
{
    // A fixed base moved by n seconds, so indices 1 to 19 give different ids; index 0 is never
    // asked for, because the default category takes its place.
    return MakeIdentifier(QStringLiteral("category"), QDateTime(QDate(2025, 6, 1), QTime(8, 0)).addSecs(n));
}

QString TaskId(int n)
{
    // The same n always gives the same id, so a benchmark can find a task again by its index, as
    // TaskId(kTasks / 2) does for task 5,000.
    return MakeIdentifier(QStringLiteral("task"),
                          QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addMSecs(n * 1337LL));
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // A folder that cannot be written in full ends the run, so no benchmark times a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        std::abort();
}

QByteArray Element(const char* name, const QByteArray& text)
{
    // The text goes in as given, without escaping; callers pass already escaped text such as
    // "&amp;".
    return QByteArray("<") + name + ">" + text + "</" + name + ">";
}

// Writes the three data files as the program saves them: one line, no declaration.
void WriteDataFolder(const QString& folder)
{
    // The default category plus categories 1 to 19 make the 20 that DataFolder expects.
    QByteArray categories = "<categorylist>";
    categories += "<" + DefaultCategoryID.toUtf8() + ">" + Element("categoryname", "Personal") +
                  Element("categoryiconid", "4") + "</" + DefaultCategoryID.toUtf8() + ">";
    for (int c = 1; c < kCategories; ++c) {
        const QByteArray id = CategoryId(c).toUtf8();
        categories += "<" + id + ">" + Element("categoryname", "Category " + QByteArray::number(c)) +
                      Element("categoryiconid", QByteArray::number(4 + c % 10)) + "</" + id + ">";
    }
    categories += "</categorylist>";

    QByteArray tasks = "<tasklist>";
    // Only a size hint for about 520 bytes a task; appending past it still works.
    tasks.reserve(kTasks * 520);
    for (int i = 0; i < kTasks; ++i) {
        const QByteArray id = TaskId(i).toUtf8();
        const bool reminder = i % kReminderEvery == 0;
        // Index 0 modulo 20 files the task under the default category; each of the 20 categories
        // gets 500 tasks.
        const QByteArray category =
            i % kCategories == 0 ? DefaultCategoryID.toUtf8() : CategoryId(i % kCategories).toUtf8();
        tasks += "<" + id + ">";
        tasks += Element("taskname", "Task number " + QByteArray::number(i) + " &amp; its follow-up");
        tasks += Element("taskcategoryid", category);
        tasks += Element("taskpriorityid", QByteArray::number(i % 3));
        tasks +=
            Element("taskcontent", "Some words about what is to be done, and by when.\r\nA second line.");
        // Every third task is due in February on day 1 + i % 28; for example, i = 3 gives
        // "2/4/2026". The others get an empty due date.
        tasks += Element("taskduedate",
                         i % 3 == 0 ? QByteArray("2/") + QByteArray::number(1 + i % 28) + "/2026" : "");
        tasks += Element("taskreminderstate", reminder ? "true" : "false");
        // For example, i = 10 gives 1 + 10 % 12 = 11, so "11:05:00 PM" on "3/11/2026". Tasks
        // without a reminder get "12:00:00 AM" and "12/30/1899".
        tasks += Element("taskremindertime",
                         reminder ? QByteArray::number(1 + i % 12) + ":05:00 PM" : "12:00:00 AM");
        tasks += Element("taskreminderdate",
                         reminder ? "3/" + QByteArray::number(1 + i % 31) + "/2026" : "12/30/1899");
        // A quarter of the tasks, those with i % 4 == 0, start done.
        tasks += Element("taskstate", i % 4 == 0 ? "true" : "false");
        // Ten tasks (i = 1, 1001, …) carry a form state with a position.
        tasks += Element("markformstate", i % 1000 == 1 ? "true" : "false");
        tasks += Element("markformtop", i % 1000 == 1 ? "240" : "0");
        tasks += Element("markformleft", i % 1000 == 1 ? "480" : "0");
        tasks += "</" + id + ">";
    }
    tasks += "</tasklist>";

    const QDir dir(folder);
    WriteFile(dir.filePath(TaskFileName), tasks);
    WriteFile(dir.filePath(CategoryFileName), categories);
    // The setting file is left to the store to create with its default text.
}

// One data folder per use, made once for the whole run.
const QString& DataFolder(int which)
{
    // Folder 0 is only read (create and list); folder 1 is changed by the state benchmarks, so the
    // reads never see edited files. `which` must be 0 or 1.
    static std::unique_ptr<QTemporaryDir> folders[2];
    static QString paths[2];
    if (!folders[which]) {
        folders[which] = std::make_unique<QTemporaryDir>();
        WriteDataFolder(folders[which]->path());
        paths[which] = folders[which]->path();
        // Check the generated files once: every task and category loads, the reminders read.
        TXMLOperation store(paths[which], Formats());
        TTaskInfoList list;
        store.GetTaskList(list);
        Tcategorylist categories;
        store.GetCategoryList(categories);
        int reminders = 0;
        for (const TTaskInfo& t : list)
            reminders += t.Reminder.State ? 1 : 0;
        // A wrong count of tasks, categories or reminders aborts before any timing.
        if (list.size() != kTasks || categories.size() != kCategories || reminders != kTasks / kReminderEvery)
            std::abort();
    }
    return paths[which];
}

void BM_CreateStore(benchmark::State& state)
{
    const QString& folder = DataFolder(0);
    // Each iteration builds and destroys a store, so the time covers loading the files and the
    // teardown.
    for (auto _ : state) {
        TXMLOperation store(folder, Formats());
        benchmark::DoNotOptimize(&store);
    }
}
BENCHMARK(BM_CreateStore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetTaskList(benchmark::State& state)
{
    TXMLOperation store(DataFolder(0), Formats());
    TTaskInfoList list;
    for (auto _ : state) {
        store.GetTaskList(list);
        benchmark::DoNotOptimize(list.data());
    }
    // Checked once after the loop, on the list from the last iteration.
    if (list.size() != kTasks)
        state.SkipWithError("not every task was listed");
}
BENCHMARK(BM_GetTaskList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetTaskListEntries(benchmark::State& state)
{
    TXMLOperation store(DataFolder(0), Formats());
    QList<TTaskListEntry> list;
    for (auto _ : state) {
        store.GetTaskListEntries(list);
        benchmark::DoNotOptimize(list.data());
    }
    if (list.size() != kTasks)
        state.SkipWithError("not every task was listed");
}
BENCHMARK(BM_GetTaskListEntries)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetTaskState(benchmark::State& state)
{
    TXMLOperation store(DataFolder(1), Formats());
    const QString id = TaskId(kTasks / 2);
    bool done = false;
    for (auto _ : state) {
        // Alternating true and false makes each save a change from the state before it.
        done = !done;
        store.SetTaskState(id, done ? QStringLiteral("true") : QStringLiteral("false"));
    }
}
BENCHMARK(BM_SetTaskState)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first change after a later start, whose reading thread let the parsed task file go once
// it had read what the window shows: the change parses the file again before it saves.
void BM_FirstChangeAfterStart(benchmark::State& state)
{
    const QString& folder = DataFolder(1);
    const QString id = TaskId(kTasks / 2 + 1);
    bool done = false;
    for (auto _ : state) {
        // Only SetTaskState is timed. Building the store with its preload, waiting for the read,
        // opening the file and destroying the store are all excluded.
        state.PauseTiming();
        auto store = std::make_unique<TXMLOperation>(folder, Formats(),
                                                     std::make_unique<TTaskFilePreload>(folder, Formats()));
        std::promise<void> read;
        store->WhenTaskFileRead([&read] { read.set_value(); });
        // Blocks until the preload's callback has run; the promise is new for each store, so it is
        // set only once.
        read.get_future().wait();
        store->OpenTaskFile();
        done = !done;
        state.ResumeTiming();
        store->SetTaskState(id, done ? QStringLiteral("true") : QStringLiteral("false"));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstChangeAfterStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
