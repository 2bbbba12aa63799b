// A process killed at any moment while it saves the data files, the moment a save renames its
// file included, leaves files that load and hold every save that had returned, and the next
// start leaves no temporary file of a save behind.
//
// The number of kills is TASKWICK_KILL_ROUNDS (default 150); bench/run.sh kill_section runs
// 1,000 and prints the figures.
#include "StoreTestSupport.h"
#include "data/SaveFile.h"
#include "data/uXMLOperate.h"

#include <QElapsedTimer>
#include <QList>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

namespace {

constexpr int DefaultRounds = 150;
constexpr int MaxTasks = 20; // as the store writer keeps them
const QString CountingCategory = QStringLiteral("category00000000000000001");

// What the three files hold, as the store writer counts it.
struct TWritten
{
    QList<qint64> Tasks; // in the order stored, oldest first
    qint64 Category = 0;
    qint64 Setting = 0;
    bool operator==(const TWritten&) const = default;
};

void PrintTo(const TWritten& w, std::ostream* os)
{
    *os << "{tasks";
    for (qint64 n : w.Tasks)
        *os << ' ' << n;
    *os << "; category " << w.Category << "; setting " << w.Setting << '}';
}

// The store writer's save number `index` since its start, applied to `w`; returns the line
// the writer prints for it.
std::string Step(TWritten& w, int index)
{
    switch (index % 3) {
    case 0:
        if (w.Tasks.size() >= MaxTasks)
            return "T- " + std::to_string(w.Tasks.takeFirst());
        w.Tasks.append(w.Tasks.isEmpty() ? 1 : w.Tasks.last() + 1);
        return "T+ " + std::to_string(w.Tasks.last());
    case 1:
        return "C " + std::to_string(++w.Category);
    default:
        return "S " + std::to_string(++w.Setting);
    }
}

// What the files hold, read by the store; tasks whose name is not theirs are reported.
TWritten Read(TXMLOperation& store)
{
    TWritten w;
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    for (const TTaskInfo& task : std::as_const(tasks)) {
        const qint64 n = task.ID.mid(4).toLongLong();
        EXPECT_EQ(task.TaskName, QStringLiteral("Task %1").arg(n));
        w.Tasks.append(n);
    }
    TCategoryInfo category;
    store.GetCategory(CountingCategory, category);
    w.Category = category.CategoryName.mid(9).toLongLong();
    TSettingInfo setting;
    store.GetSetting(setting);
    w.Setting = setting.DisplayFilter.toLongLong();
    return w;
}

int Rounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("TASKWICK_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : DefaultRounds;
}

TEST(KilledWhileSaving, EverySaveThatReturnedIsKeptAndNoTemporaryFileOutlivesTheNextStart)
{
    TestFolder folder;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(0, 12000); // microseconds

    const int rounds = Rounds();
    TWritten written; // what the files hold after every save reported so far
    int saves = 0;
    int finishedUnreported = 0;
    int leftovers = 0;
    int unreadable = 0;
    int lost = 0;
    int kills = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        QProcess writer;
        writer.start(QStringLiteral(TASKWICK_STORE_WRITER), {folder.Path()});
        ASSERT_TRUE(writer.waitForStarted());
        // Three kills in four come after a save has returned, in the middle of saving; the
        // others at any moment from the start on, the removal of leftovers and the loading of
        // the files included.
        if (round % 4 != 0) {
            while (!writer.canReadLine() && writer.state() == QProcess::Running)
                writer.waitForReadyRead(5000);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ++kills;
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();

        // A line cut short by the kill was not reported.
        const QByteArray output = writer.readAllStandardOutput();
        int reported = 0;
        for (const QByteArray& line : output.left(output.lastIndexOf('\n') + 1).split('\n')) {
            if (line.isEmpty())
                continue;
            ASSERT_EQ(line.toStdString(), Step(written, reported)) << "save " << reported << " of this start";
            ++reported;
        }
        saves += reported;

        // The next start, as the program makes it.
        leftovers += int(RemoveInterruptedSaves(folder.Path(), kDataFiles).size());
        std::unique_ptr<TXMLOperation> store;
        try {
            store = std::make_unique<TXMLOperation>(folder.Path(), TFormatSettings());
        } catch (const std::exception& e) {
            ++unreadable;
            ADD_FAILURE() << "the files do not load: " << e.what();
            break;
        }
        ASSERT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({kCategoryFile, kSettingFile, kTaskFile}))
            << "a file beside the data files";
        const TWritten stored = Read(*store);
        // The save under way at the kill may have finished or not; nothing else may differ.
        TWritten next = written;
        Step(next, reported);
        if (stored == next) {
            ++finishedUnreported;
        } else if (stored != written) {
            ++lost;
            ADD_FAILURE() << "a save that had returned is lost: stored " << testing::PrintToString(stored)
                          << ", written " << testing::PrintToString(written);
        }
        written = stored; // the next start goes on from what is stored
    }
    const double seconds = clock.elapsed() / 1000.0;
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unreadable, 0);
    EXPECT_GE(saves, rounds * 3 / 4) << "each kill after a save saw one";
    RecordProperty("Kills", kills);
    RecordProperty("SavesReturned", saves);
    std::printf("kill figures: kills %d, saves returned %d, kills that lost a returned save %d, "
                "unreadable files %d, saves finished but not reported %d, temporary files removed at "
                "the next start %d, seconds %.1f\n",
                kills, saves, lost, unreadable, finishedUnreported, leftovers, seconds);
}

} // namespace
