// An exported task against a real CalDAV server: Radicale, started here on 127.0.0.1, takes the
// VTODO with 201, and an independent client (python3-caldav) reads back what we wrote.
#include "RadicaleServer.h"
#include "StoreTestSupport.h"
#include "data/ICalendar.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimeZone>

#include <csignal>

namespace {

// Each test gets a fresh server holding one calendar, plus a scratch folder. When the needed
// programs are missing, the test skips rather than fails.
class Radicale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TRadicale::Installed())
            GTEST_SKIP() << "radicale and curl are installed by scripts/setup.sh";
        // Start and MakeCalendar return an empty string on success and the reason otherwise, which
        // the assertion prints.
        ASSERT_EQ(FServer.Start(), QString());
        ASSERT_EQ(FServer.MakeCalendar(), QString());
        FCalendar = FServer.Calendar;
    }

    TRun Curl(const QStringList& args) { return FServer.Curl(args); }

    TestFolder FFolder;
    TRadicale FServer;
    QString FCalendar;
};

TEST_F(Radicale, ExportedTasksAreStoredAndReadBackByAnotherClient)
{
    // One task carries many fields at once: a comma and a semicolon in the name, non-ASCII text
    // and a backslash in the content, a set Uid, a repeat rule, and the done state.
    TTaskInfo t = MakeTask(QStringLiteral("task20260105080000000"),
                           QStringLiteral("From curl, edited; twice"), DefaultCategoryID);
    t.TaskContent = QStringLiteral("Größe\nC:\\Temp");
    // Priority "0" is the high end in the store; the other client reads it below as 1, the highest
    // iCalendar priority.
    t.TaskPriorityID = QStringLiteral("0");
    t.TaskDueDate = QStringLiteral("1/10/2026");
    t.TaskState = QStringLiteral("true");
    t.Uid = QStringLiteral("phone-1@example.com");
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    // No due date, a reminder, leading blanks, low priority, not done.
    TTaskInfo r =
        MakeTask(QStringLiteral("task20260105080000001"), QStringLiteral("  Call Ünal"), DefaultCategoryID);
    r.TaskPriorityID = QStringLiteral("2");
    r.Reminder = {true, DateToTDateTime(QDate(2026, 1, 12)), TimeToTDateTime(QTime(7, 30))};
    const Tcategorylist categories{MakeCategory(DefaultCategoryID, QStringLiteral("Personal"), 4)};
    // Each task is exported on its own and PUT to a URL made from its ID, so the two become
    // separate resources on the server.
    for (const TTaskInfo& task : {t, r}) {
        const QByteArray text = TasksToICalendar({task}, categories, UnitedStates());
        FFolder.Write(QStringLiteral("task.ics"), text);
        // If-None-Match: * allows only creation. The trimmed output is compared with 201, so the
        // Curl helper must print only the status code.
        const TRun put = Curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                               QStringLiteral("If-None-Match: *"), QStringLiteral("-H"),
                               QStringLiteral("Content-Type: text/calendar; charset=utf-8"),
                               QStringLiteral("--data-binary"),
                               QStringLiteral("@") + FFolder.File(QStringLiteral("task.ics")),
                               FCalendar + task.ID + QStringLiteral(".ics")});
        ASSERT_EQ(put.Out.trimmed(), "201") << put.Err.constData() << text.constData();
    }

    const QString script = QStringLiteral(
        "import caldav, json, sys\n"
        "c = caldav.DAVClient(url=sys.argv[1], username='alice', "
        "password='s3cret').calendar(url=sys.argv[1])\n"
        "out = {}\n"
        "for t in c.todos(include_completed=True):\n"
        "    v = t.icalendar_component\n"
        "    alarms = v.walk('VALARM')\n"
        "    out[str(v.get('uid'))] = {'summary': str(v.get('summary')),\n"
        "        'description': str(v.get('description')), 'priority': int(v.get('priority')),\n"
        "        'due': v.decoded('due').isoformat() if v.get('due') else None, 'status': "
        "str(v.get('status')),\n"
        "        'categories': [str(x) for x in v.get('categories').cats],\n"
        "        'rrule': v.get('rrule').to_ical().decode() if v.get('rrule') else None,\n"
        "        'trigger': alarms[0].decoded('trigger').isoformat() if alarms else None}\n"
        "print(json.dumps(out))\n");
    const TRun fetched = RunProgram(QString::fromLatin1(kPython), {QStringLiteral("-c"), script, FCalendar});
    ASSERT_EQ(fetched.Code, 0) << fetched.Err.constData();
    const QJsonObject todos = QJsonDocument::fromJson(fetched.Out).object();
    // Exactly two: each PUT made its own item, and none was merged or lost.
    ASSERT_EQ(todos.size(), 2) << fetched.Out.constData();
    // The first task is looked up by the Uid it was given, which shows that a set Uid is exported
    // unchanged.
    const QJsonObject todo = todos[QLatin1String("phone-1@example.com")].toObject();
    EXPECT_EQ(todo[QLatin1String("summary")].toString(), QStringLiteral("From curl, edited; twice"));
    EXPECT_EQ(todo[QLatin1String("description")].toString(), QStringLiteral("Größe\nC:\\Temp"));
    EXPECT_EQ(todo[QLatin1String("priority")].toInt(), 1);
    EXPECT_EQ(todo[QLatin1String("due")].toString(), QStringLiteral("2026-01-10"));
    EXPECT_EQ(todo[QLatin1String("status")].toString(), QStringLiteral("COMPLETED"));
    EXPECT_EQ(todo[QLatin1String("categories")].toArray(), QJsonArray{QStringLiteral("Personal")});
    EXPECT_EQ(todo[QLatin1String("rrule")].toString(), QStringLiteral("FREQ=WEEKLY;BYDAY=SA"));
    EXPECT_TRUE(todo[QLatin1String("trigger")].isNull());

    // The second task had no Uid, so ICalendarUid gives the UID that the export made for it.
    const QJsonObject call = todos[ICalendarUid(r)].toObject();
    EXPECT_EQ(call[QLatin1String("summary")].toString(), QStringLiteral("  Call Ünal"));
    // Low priority "2" becomes 9, the low end of the iCalendar scale.
    EXPECT_EQ(call[QLatin1String("priority")].toInt(), 9);
    EXPECT_TRUE(call[QLatin1String("due")].isNull());
    EXPECT_EQ(call[QLatin1String("status")].toString(), QStringLiteral("NEEDS-ACTION"));
    // The reminder is stored as a local wall time, so both sides are compared in UTC and the
    // machine's zone does not matter.
    const QDateTime reminder = QDateTime(QDate(2026, 1, 12), QTime(7, 30)).toUTC();
    EXPECT_EQ(QDateTime::fromString(call[QLatin1String("trigger")].toString(), Qt::ISODate).toUTC(), reminder)
        << call[QLatin1String("trigger")].toString().toStdString();

    // The same item again without If-Match is refused: the server keeps the first.
    FFolder.Write(QStringLiteral("task.ics"), TasksToICalendar({t}, categories, UnitedStates()));
    // Without If-Match, the If-None-Match condition makes the server refuse with 412 because the
    // resource now exists.
    const TRun again = Curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                             QStringLiteral("If-None-Match: *"), QStringLiteral("--data-binary"),
                             QStringLiteral("@") + FFolder.File(QStringLiteral("task.ics")),
                             FCalendar + t.ID + QStringLiteral(".ics")});
    EXPECT_EQ(again.Out.trimmed(), "412");
}

// Tasks another client puts on the server, as the server hands them out, import with their
// fields: a repeating task in a new category, a zoned due moment with a relative alarm, a
// completed task.
TEST_F(Radicale, TasksAnotherClientStoredImportWithTheirFields)
{
    const QString script = QStringLiteral(
        "import caldav, datetime, icalendar, sys\n"
        "url = sys.argv[1]\n"
        "c = caldav.DAVClient(url=url, username='alice', password='s3cret').calendar(url=url)\n"
        "c.save_todo(summary='Water the plants', due=datetime.date(2026, 1, 10), priority=2,\n"
        "            categories=['Garden'], description='Both rooms,\\nthen the balcony',\n"
        "            rrule={'FREQ': 'WEEKLY', 'COUNT': 3})\n"
        "b = c.save_todo(summary='Pay the bill', priority=8,\n"
        "                due=datetime.datetime(2026, 1, 12, 17, 0, tzinfo=datetime.timezone.utc))\n"
        "alarm = icalendar.Alarm()\n"
        "alarm.add('action', 'DISPLAY')\n"
        "alarm.add('description', 'Reminder')\n"
        "alarm.add('trigger', datetime.timedelta(hours=-2), parameters={'RELATED': 'END'})\n"
        "b.icalendar_component.add_component(alarm)\n"
        "b.save()\n"
        "c.save_todo(summary='Finished long ago').complete()\n"
        "with open(sys.argv[2], 'w') as f:\n"
        "    f.write(''.join(t.data for t in c.todos(include_completed=True)))\n");
    const QString file = FFolder.File(QStringLiteral("server.ics"));
    const TRun run =
        RunProgram(QString::fromLatin1(kPython), {QStringLiteral("-c"), script, FCalendar, file});
    ASSERT_EQ(run.Code, 0) << run.Err.constData();

    ASSERT_TRUE(QDir(FFolder.Path()).mkpath(QStringLiteral("data")));
    // Planning and import go through the global XMLOperation, so a fresh store in an empty data
    // folder is put there. It is deleted and cleared before the assertions, so a failing ASSERT
    // cannot leave it set.
    XMLOperation = new TXMLOperation(FFolder.File(QStringLiteral("data")), UnitedStates());
    const Tasks::TImportPlan plan = Tasks::PlanImport(file);
    // The summary counts the three tasks and names the one category the store does not yet have.
    EXPECT_EQ(plan.Summary(), QStringLiteral("3 tasks to add\n\nNew categories: Garden"));
    EXPECT_EQ(Tasks::Import(plan), 3);
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    delete XMLOperation;
    XMLOperation = nullptr;

    ASSERT_EQ(tasks.size(), 3);
    // Garden is the second of the two categories, after the one the new store already had.
    ASSERT_EQ(categories.size(), 2);
    QHash<QString, TTaskInfo> byName;
    for (const TTaskInfo& t : std::as_const(tasks))
        byName.insert(t.TaskName, t);
    const TTaskInfo plants = byName.value(QStringLiteral("Water the plants"));
    EXPECT_EQ(plants.TaskCategoryID, categories[1].ID);
    EXPECT_EQ(categories[1].CategoryName, QStringLiteral("Garden"));
    // The other client's priority 2 becomes "0" here, and its 8 becomes "2" below.
    EXPECT_EQ(plants.TaskPriorityID, QStringLiteral("0"));
    EXPECT_EQ(plants.TaskDueDate, QStringLiteral("1/10/2026"));
    EXPECT_EQ(plants.TaskContent, QStringLiteral("Both rooms,\nthen the balcony"));
    // The rule's parts may come back in another order, so both sides are put in canonical form
    // before comparing.
    EXPECT_EQ(CanonicalRepeatRule(plants.RepeatRule),
              CanonicalRepeatRule(QStringLiteral("FREQ=WEEKLY;COUNT=3")));
    EXPECT_FALSE(plants.Reminder.State);

    const TTaskInfo bill = byName.value(QStringLiteral("Pay the bill"));
    // The due moment is given in UTC, and the stored date is its local date, which can be the next
    // day where the zone lies far enough east.
    const QDateTime due = QDateTime(QDate(2026, 1, 12), QTime(17, 0), Qt::UTC).toLocalTime();
    EXPECT_EQ(bill.TaskPriorityID, QStringLiteral("2"));
    EXPECT_EQ(bill.TaskDueDate, DateToStr(DateToTDateTime(due.date()), UnitedStates()));
    ASSERT_TRUE(bill.Reminder.State);
    // The alarm two hours before the end becomes a reminder 7200 seconds before the local due
    // moment.
    EXPECT_EQ(QDateTime(TDateTimeToDate(bill.Reminder.Date), TDateTimeToTime(bill.Reminder.Time)),
              due.addSecs(-2 * 3600));

    EXPECT_EQ(byName.value(QStringLiteral("Finished long ago")).TaskState, QStringLiteral("true"));
}

} // namespace
