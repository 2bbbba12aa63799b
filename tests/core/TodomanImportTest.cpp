// Tasks written by another to-do program at test time (todoman, the Debian package), imported
// through the same use cases as the File menu's "Import Tasks...".
#include "StoreTestSupport.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskExchange.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

namespace {

// Each test gets a folder holding the external program's configuration, its list folder and a data
// folder for the store. The test is skipped when the program cannot be found on the path.
class Todoman : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("todoman")).isEmpty())
            GTEST_SKIP() << "todoman is installed by scripts/setup.sh";
        ASSERT_TRUE(QDir(Folder.Path()).mkpath(QStringLiteral("lists/Errands")));
        // All paths are inside the test folder, so the lists and cache stay out of the real home.
        // The date and time formats match the arguments the tests pass.
        Folder.Write(QStringLiteral("config.py"), QStringLiteral("path = \"%1/lists/*\"\n"
                                                                 "date_format = \"%Y-%m-%d\"\n"
                                                                 "time_format = \"%H:%M\"\n"
                                                                 "default_list = \"Errands\"\n"
                                                                 "cache_path = \"%1/cache.sqlite3\"\n")
                                                      .arg(Folder.Path())
                                                      .toUtf8());
        ASSERT_TRUE(QDir(Folder.Path()).mkpath(QStringLiteral("data")));
        // The store on the data folder is what the test reads after importing; TearDown deletes
        // it.
        XMLOperation = new TXMLOperation(Folder.File(QStringLiteral("data")), UnitedStates());
    }
    void TearDown() override
    {
        delete XMLOperation;
        XMLOperation = nullptr;
    }

    // Runs todoman with our configuration; returns what it printed.
    QString Todo(const QStringList& args, const QByteArray& input = QByteArray())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME points at the test folder as well, so nothing from the real home affects the run.
        env.insert(QStringLiteral("HOME"), Folder.Path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("todoman"),
                QStringList{QStringLiteral("--config"), Folder.File(QStringLiteral("config.py"))} + args);
        EXPECT_TRUE(p.waitForStarted());
        // Writing the input and then closing the channel lets a command that reads standard input
        // see its end.
        p.write(input);
        p.closeWriteChannel();
        // Waits up to 60000 ms before the exit code is checked.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The list's files, one VCALENDAR each, as one file.
    QString OneFile()
    {
        // Concatenating the .ics files gives one file with several VCALENDAR blocks, which
        // PlanImport reads as one import.
        QByteArray all;
        QDirIterator it(Folder.File(QStringLiteral("lists/Errands")), {QStringLiteral("*.ics")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            all += f.readAll();
        }
        Folder.Write(QStringLiteral("errands.ics"), all);
        return Folder.File(QStringLiteral("errands.ics"));
    }

    TestFolder Folder;
};

TEST_F(Todoman, ItsTasksImportWithTheirFields)
{
    Todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("Errands"), QStringLiteral("--due"),
          QStringLiteral("2026-12-20"), QStringLiteral("--priority"), QStringLiteral("high"),
          QStringLiteral("Buy milk, eggs; bread")});
    Todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("Errands"), QStringLiteral("-r"),
          QStringLiteral("--due"), QStringLiteral("2026-12-21 09:30"), QStringLiteral("--priority"),
          QStringLiteral("low"), QStringLiteral("Call Ünal")},
         "Ask about\nthe invoice");
    const QString made = Todo({QStringLiteral("new"), QStringLiteral("-l"), QStringLiteral("Errands"),
                               QStringLiteral("Old thing")});
    // The new task's printed line shows "[ ]" and its number; that number is what done takes.
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("\\[ \\] (\\d+)")).match(made);
    ASSERT_TRUE(id.hasMatch()) << made.toStdString();
    Todo({QStringLiteral("done"), id.captured(1)});

    const Tasks::TImportPlan plan = Tasks::PlanImport(OneFile());
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Error.toStdString();
    EXPECT_EQ(plan.Summary(), QStringLiteral("3 tasks to add"));
    // Import returns the number of tasks it added.
    EXPECT_EQ(Tasks::Import(plan), 3);

    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 3);
    QHash<QString, TTaskInfo> byName;
    for (const TTaskInfo& t : std::as_const(tasks))
        byName.insert(t.TaskName, t);
    ASSERT_TRUE(byName.contains(QStringLiteral("Buy milk, eggs; bread")));
    ASSERT_TRUE(byName.contains(QStringLiteral("Call Ünal")));
    ASSERT_TRUE(byName.contains(QStringLiteral("Old thing")));

    const TTaskInfo milk = byName.value(QStringLiteral("Buy milk, eggs; bread"));
    // High priority imports as "0", low as "2" and no priority as "1".
    EXPECT_EQ(milk.TaskPriorityID, QStringLiteral("0"));
    EXPECT_EQ(milk.TaskDueDate, QStringLiteral("12/20/2026"));
    EXPECT_EQ(milk.TaskState, QStringLiteral("false"));
    EXPECT_EQ(milk.TaskCategoryID, DefaultCategoryID);
    EXPECT_FALSE(milk.Uid.isEmpty());

    // todoman writes this due moment in UTC; the task is due on that moment's local day.
    const TTaskInfo call = byName.value(QStringLiteral("Call Ünal"));
    EXPECT_EQ(call.TaskPriorityID, QStringLiteral("2"));
    const QDate localDay = QDateTime(QDate(2026, 12, 21), QTime(9, 30), Qt::UTC).toLocalTime().date();
    // The expected text is that local day formatted the way the store writes due dates.
    EXPECT_EQ(call.TaskDueDate, DateToStr(DateToTDateTime(localDay), UnitedStates()));
    // Only the start and the end are checked, so whatever the import keeps between the two lines
    // passes.
    EXPECT_TRUE(call.TaskContent.startsWith(QLatin1String("Ask about\n"))) << call.TaskContent.toStdString();
    EXPECT_TRUE(call.TaskContent.endsWith(QLatin1String("\nthe invoice"))) << call.TaskContent.toStdString();

    EXPECT_EQ(byName.value(QStringLiteral("Old thing")).TaskState, QStringLiteral("true"));
    EXPECT_EQ(byName.value(QStringLiteral("Old thing")).TaskPriorityID, QStringLiteral("1"));

    // Imported again: all three are here already.
    EXPECT_EQ(Tasks::PlanImport(OneFile()).AlreadyHere, 3);
}

} // namespace
