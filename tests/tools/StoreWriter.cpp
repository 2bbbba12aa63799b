// Starts on the folder given as the first argument as the program does (removing what
// interrupted saves left, then opening the store), and saves the three data files in turn, one
// change and one save each, until it has made the number of saves given as the second argument
// (default 1000000) or is stopped. After each save returns it prints one line:
//
//   T+ n   task n added: identifier "task" followed by n in 17 digits, name "Task n"
//   T- n   task n deleted (the oldest, once 20 tasks are stored)
//   C n    the counting category renamed "Category n" (added as "Category 1")
//   S n    the display filter set to the text n
//
// The turn starts with the task file at every start; the numbers go on from what is stored.
#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/uXMLOperate.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
const QString CountingCategory = QStringLiteral("category00000000000000001");
constexpr int MaxTasks = 20;
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s folder [saves]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const long long saves = argc > 2 ? std::atoll(argv[2]) : 1000000;
    try {
        RemoveInterruptedSaves(folder, {TaskFileName, CategoryFileName, SettingFileName});
        TXMLOperation store(folder, TFormatSettings());

        TTaskInfoList stored;
        store.GetTaskList(stored);
        QList<long long> tasks;
        for (const TTaskInfo& task : std::as_const(stored))
            tasks.append(task.ID.mid(4).toLongLong());
        std::sort(tasks.begin(), tasks.end());
        long long nextTask = tasks.isEmpty() ? 1 : tasks.last() + 1;

        TCategoryInfo category{CountingCategory, QString(), 4};
        store.GetCategory(CountingCategory, category);
        long long categoryCount = category.CategoryName.mid(9).toLongLong();

        TSettingInfo setting;
        store.GetSetting(setting);
        long long settingCount = setting.DisplayFilter.toLongLong();

        const QString content = QStringLiteral("Written by a process that may be killed at any moment. ");
        for (long long made = 0; made < saves; ++made) {
            switch (made % 3) {
            case 0:
                if (tasks.size() >= MaxTasks) {
                    const long long oldest = tasks.takeFirst();
                    store.DeleteTask(QStringLiteral("task%1").arg(oldest, 17, 10, QLatin1Char('0')));
                    std::printf("T- %lld\n", oldest);
                } else {
                    const long long n = nextTask++;
                    TTaskInfo task;
                    task.ID = QStringLiteral("task%1").arg(n, 17, 10, QLatin1Char('0'));
                    task.TaskName = QStringLiteral("Task %1").arg(n);
                    task.TaskCategoryID = DefaultCategoryID;
                    task.TaskPriorityID = QStringLiteral("1");
                    task.TaskContent = content;
                    task.TaskState = QStringLiteral("false");
                    task.Reminder = {n % 3 == 0, 46000.0 + n % 365, (n % 1440) / 1440.0};
                    store.AddTask(task);
                    tasks.append(n);
                    std::printf("T+ %lld\n", n);
                }
                break;
            case 1:
                category.CategoryName = QStringLiteral("Category %1").arg(++categoryCount);
                store.UpdateCategory(category);
                std::printf("C %lld\n", categoryCount);
                break;
            default:
                store.SaveDisplayFilter(QString::number(++settingCount));
                std::printf("S %lld\n", settingCount);
                break;
            }
            std::fflush(stdout);
        }
    } catch (const ETaskwickError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
