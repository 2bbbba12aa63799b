// The sync of many tasks against a CalDAV server that bench/run.sh starts: a data folder of its
// own with COUNT tasks (a third with a due date, a fifth with a reminder, every tenth done) is
// synced once into an empty calendar, then again REPETITIONS times with nothing changed.
// Prints one line:
//
//   sync figures: tasks N first F ms nochange-median M ms nochange-max X ms calendar URL
//
// where URL is the calendar the tasks went to. With --items FOLDER in place of the server, it
// writes the COUNT items the first sync uploads, one .ics file each, and syncs nothing (another
// client uploads the same ones).
//
// Usage: taskwick_sync_bench SERVER USER PASSWORD [COUNT] [REPETITIONS]
//        taskwick_sync_bench --items FOLDER [COUNT]
#include "data/Errors.h"
#include "data/FormatSettings.h"
#include "data/ICalendar.h"
#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

TSyncResult RunOnce(TSyncEngine& engine, qint64& ms)
{
    TSyncResult result;
    QEventLoop loop;
    QObject::connect(&engine, &TSyncEngine::Finished, &loop, [&](const TSyncResult& r) {
        result = r;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    engine.Start();
    loop.exec();
    ms = clock.elapsed();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool itemsOnly = argc >= 3 && QByteArray(argv[1]) == "--items";
    if (argc < 4 && !itemsOnly) {
        std::fprintf(stderr, "usage: %s server user password [count] [repetitions]\n", argv[0]);
        return 2;
    }
    const int count =
        itemsOnly ? (argc > 3 ? std::atoi(argv[3]) : 1000) : (argc > 4 ? std::atoi(argv[4]) : 1000);
    const int repetitions = argc > 5 ? std::atoi(argv[5]) : 10;
    QTemporaryDir folder;
    TFormatSettings formats;
    formats.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    formats.DateSeparator = QLatin1Char('-');
    formats.LongTimeFormat = QStringLiteral("HH:mm:ss");
    formats.TimeSeparator = QLatin1Char(':');
    try {
        XMLOperation = new TXMLOperation(folder.path(), formats);
        for (int i = 0; i < count; ++i) {
            TTaskInfo task;
            task.ID = QStringLiteral("task2026010500%1").arg(i, 7, 10, QLatin1Char('0'));
            task.TaskName = QStringLiteral("Task %1, with a comma; and more").arg(i);
            task.TaskContent = QStringLiteral("Line one of task %1\nLine two").arg(i);
            task.TaskCategoryID = DefaultCategoryID;
            task.TaskPriorityID = QString::number(i % 3);
            task.TaskDueDate = i % 3 == 0 ? DateToStr(DateToTDateTime(QDate(2027, 1, 1).addDays(i)), formats)
                                          : QStringLiteral("none");
            task.Reminder.State = i % 5 == 0;
            task.Reminder.Date = DateToTDateTime(QDate(2027, 1, 1).addDays(i));
            task.Reminder.Time = TimeToTDateTime(QTime(9, 0));
            task.TaskState = QStringLiteral("false");
            XMLOperation->AddTask(task);
            if (i % 10 == 0)
                XMLOperation->SetTaskState(task.ID, QStringLiteral("true"));
        }
    } catch (const ETaskwickError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (itemsOnly) {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        TTaskInfoList tasks;
        Tcategorylist categories;
        XMLOperation->GetTaskList(tasks);
        XMLOperation->GetCategoryList(categories);
        for (const TTaskInfo& task : std::as_const(tasks)) {
            QFile file(out.filePath(task.ID + QLatin1String(".ics")));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(TasksToICalendar({task}, categories, formats)) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 2;
            }
        }
        delete XMLOperation;
        XMLOperation = nullptr;
        return 0;
    }
    TSyncEngine engine(folder.path());
    TSyncAccount account;
    account.Server = QString::fromLocal8Bit(argv[1]);
    account.User = QString::fromLocal8Bit(argv[2]);
    account.Enabled = true;
    engine.SetAccount(account);
    engine.SetPassword(QString::fromLocal8Bit(argv[3]));

    qint64 first = 0;
    const TSyncResult made = RunOnce(engine, first);
    if (!made.Ok || made.AddedThere != count) {
        std::fprintf(stderr, "the first sync failed: %s\n", made.Summary().toUtf8().constData());
        return 1;
    }
    std::vector<qint64> times;
    for (int r = 0; r < repetitions + 1; ++r) {
        qint64 ms = 0;
        const TSyncResult again = RunOnce(engine, ms);
        if (!again.Ok || again.AddedThere + again.ChangedThere + again.AddedHere + again.ChangedHere > 0) {
            std::fprintf(stderr, "a sync with nothing changed changed something: %s\n",
                         again.Summary().toUtf8().constData());
            return 1;
        }
        if (r > 0) // the first learns the token that follows our own writes
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "sync figures: tasks %d first %lld ms nochange-median %lld ms nochange-max %lld ms calendar %s\n",
        count, static_cast<long long>(first), static_cast<long long>(times[times.size() / 2]),
        static_cast<long long>(times.back()), engine.Account().CalendarUrl.toUtf8().constData());
    delete XMLOperation;
    XMLOperation = nullptr;
    return 0;
}
