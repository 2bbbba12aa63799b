// Two-way sync against real CalDAV servers: Radicale and Xandikos, each started here on
// 127.0.0.1, and python3-caldav as another device that reads, adds, changes and deletes tasks.
#include "CoreApplication.h"
#include "RadicaleServer.h"
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "SyncToEnd.h"
#include "XandikosServer.h"
#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"
#include "sync/SyncScheduler.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskExchange.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

// Every todo of the calendar as JSON: uid, summary, description, priority, due, status,
// categories, the first alarm's trigger, the X-OTHER-APP property.
const QString kListScript = QStringLiteral(
    "def alarm(t):\n"
    "    return t.strftime('%Y-%m-%dT%H:%M:%S') if hasattr(t, 'strftime') else 'relative ' + str(t)\n"
    "out = []\n"
    "for t in c.todos(include_completed=True):\n"
    "    v = t.icalendar_component\n"
    "    alarms = [a for a in v.subcomponents if a.name == 'VALARM']\n"
    "    cats = v.get('categories')\n"
    "    out.append({'uid': str(v.get('uid')), 'summary': str(v.get('summary')),\n"
    "        'description': str(v.get('description', '')),\n"
    "        'priority': int(v.get('priority', 0)),\n"
    "        'due': v.decoded('due').isoformat() if v.get('due') else '',\n"
    "        'status': str(v.get('status', '')),\n"
    "        'categories': [str(x) for x in cats.cats] if cats is not None else [],\n"
    "        'alarm': alarm(alarms[0].decoded('trigger')) if alarms else '',\n"
    "        'other': str(v.get('x-other-app', ''))})\n"
    "print(json.dumps(sorted(out, key=lambda x: x['summary'])))\n");

// One VTODO as another program writes it; `extra` are more lines inside it.
QString PhoneTodo(const QString& uid, const QString& summary, const QString& extra = QString())
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:%1\r\n"
                          "DTSTAMP:20260101T000000Z\r\nSUMMARY:%2\r\n%3END:VTODO\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary, extra);
}

// The server a test runs against, started on 127.0.0.1 and stopped by its process id.
class TServer
{
public:
    virtual ~TServer() = default;
    virtual QString Start() = 0;
    virtual void Stop(bool kill = false) = 0;
    virtual QString MakeCalendar() = 0;
    // curl (as alice where the server asks who); the HTTP status in Out.
    virtual TRun Curl(const QStringList& args) const = 0;
    // A python3-caldav script with `c`, the calendar, in scope.
    virtual TRun Python(const QString& body, const QStringList& args = {}) const = 0;
    virtual QString Base() const = 0;
    virtual QString Calendar() const = 0;

    // How many items the calendar holds, as the server lists them.
    int StoredItems() const
    {
        // Lists the calendar collection one level deep with a raw PROPFIND instead of
        // python3-caldav. This counts what the server actually stores, independent of how the
        // client library reads it. The user and password are sent even to a server that asks for
        // none.
        const TRun listed = RunProgram(
            QStringLiteral("curl"),
            {QStringLiteral("-s"), QStringLiteral("-u"), QStringLiteral("alice:s3cret"), QStringLiteral("-X"),
             QStringLiteral("PROPFIND"), QStringLiteral("-H"), QStringLiteral("Depth: 1"), Calendar()});
        // Each stored object appears as an href ending in ".ics" followed by a closing tag. The
        // collection's own href ends in "/" and is not counted. A calendar holding two items
        // answers with three responses, two of them matching, so the result is 2.
        return int(QString::fromUtf8(listed.Out).count(QRegularExpression(QStringLiteral("\\.ics</"))));
    }
};

// Adapts any server helper class T to the TServer interface by forwarding each call to the held
// Server and reading its Base and Calendar fields, so tests keep one pointer whichever server kind
// they run against. T must provide Start, Stop, MakeCalendar, Curl and Python with these
// signatures.
template <typename T> class TServerOf : public TServer
{
public:
    QString Start() override { return Server.Start(); }
    // The override declares no default argument, so calls made through the TServer pointer, such
    // as Server->Stop(), take the base class default of false.
    void Stop(bool kill) override { Server.Stop(kill); }
    QString MakeCalendar() override { return Server.MakeCalendar(); }
    TRun Curl(const QStringList& args) const override { return Server.Curl(args); }
    TRun Python(const QString& body, const QStringList& args) const override
    {
        return Server.Python(body, args);
    }
    QString Base() const override { return Server.Base; }
    QString Calendar() const override { return Server.Calendar; }

    // Public on purpose: Radicale() below casts to this class and reaches the concrete server for
    // calls with extra arguments that TServer lacks.
    T Server;
};

// Picks which real server a SyncTest instance starts. SetUp turns this into a TServerOf of the
// matching helper.
enum class TServerKind
{
    Radicale, // asks for a password; users alice and bob
    Xandikos, // asks for none
};

// Turns the parameter into the suffix googletest puts on each test name, so runs read as
// ".../Radicale" or ".../Xandikos" instead of an index.
std::string ServerName(const ::testing::TestParamInfo<TServerKind>& info)
{
    return info.param == TServerKind::Radicale ? "Radicale" : "Xandikos";
}

// Found by googletest through argument-dependent lookup and used when it prints the parameter in
// failure messages.
void PrintTo(TServerKind kind, std::ostream* out)
{
    *out << (kind == TServerKind::Radicale ? "Radicale" : "Xandikos");
}

// The fixture for each sync test. It starts a fresh server with an empty calendar, opens the task
// store in a fresh test folder, records desktop calls, and points a new sync engine at the server.
// Every test therefore starts with both sides empty.
class SyncTest : public ::testing::TestWithParam<TServerKind>
{
protected:
    // Runs once for the suite. It makes sure an application object exists before any test uses
    // event loops, timers or child processes.
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        // When the server program is missing, the test is skipped rather than failed. GTEST_SKIP
        // returns from SetUp, and googletest then skips the body.
        if (GetParam() == TServerKind::Radicale) {
            if (!TRadicale::Installed())
                GTEST_SKIP() << "radicale and curl are installed by scripts/setup.sh";
            Server = std::make_unique<TServerOf<TRadicale>>();
        } else {
            if (!TXandikos::Installed())
                GTEST_SKIP() << "xandikos and curl are installed by scripts/setup.sh";
            Server = std::make_unique<TServerOf<TXandikos>>();
        }
        // Start and MakeCalendar return an empty string on success and otherwise the reason.
        // Comparing to an empty QString prints that reason when it fails.
        ASSERT_EQ(Server->Start(), QString());
        ASSERT_EQ(Server->MakeCalendar(), QString());
        // XMLOperation is shared state that the static helpers Local and LocalTask read. It is
        // created for every test and deleted in TearDown. Tests that simulate a restart replace it
        // themselves.
        XMLOperation = new TXMLOperation(Data.Path(), UnitedStates());
        // Points reminder and note calls at the recording desktop, so tests can read
        // Desktop.Running, Desktop.Notes and Desktop.Calls instead of showing anything.
        SetTaskDesktop(&Desktop);
        // Collects the id of every task the change notifications name. The lambda is tied to
        // Listener, so the connection ends when the fixture is destroyed.
        QObject::connect(TaskEvents(), &TTaskEvents::TasksChanged, &Listener,
                         [this](const QString& id) { Changed.append(id); });
        // The engine keeps its state under the same data folder as the task store. Tests that
        // recreate it later find the account and sync token again from that folder.
        Engine = std::make_unique<TSyncEngine>(Data.Path());
        TSyncAccount account;
        // Only the server root is given. The first sync has to discover the calendar itself, which
        // the first test checks through CalendarUrl.
        account.Server = Server->Base(); // found from the server's root
        account.User = QStringLiteral("alice");
        account.Enabled = true;
        // SetAccount returns an empty string when it accepts the account. The password is set
        // separately afterwards and must be set again on every new engine a test creates.
        ASSERT_EQ(Engine->SetAccount(account), QString());
        Engine->SetPassword(QStringLiteral("s3cret"));
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp. The engine goes first so nothing still
        // using the store outlives it, then the desktop hook, then the shared store pointer is
        // deleted and cleared.
        Engine.reset();
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
    }

    // Runs one sync to its end (a minute at most).
    TSyncResult Sync() { return SyncToEnd(*Engine); }

    // The calendar as python3-caldav reads it, by summary.
    QJsonArray Remote()
    {
        // Runs the JSON listing script on every call. Each Remote or RemoteTask call therefore
        // reads the server afresh, and the result is sorted by summary so two listings compare
        // equal when nothing changed.
        const TRun run = Server->Python(kListScript);
        // EXPECT rather than ASSERT, because this helper returns a value. A failing script still
        // yields an empty array, which the caller's own checks then catch.
        EXPECT_EQ(run.Code, 0) << run.Err.constData();
        return QJsonDocument::fromJson(run.Out).array();
    }

    QJsonObject RemoteTask(const QString& summary)
    {
        for (const QJsonValue& v : Remote())
            if (v[QLatin1String("summary")].toString() == summary)
                return v.toObject();
        return {};
    }

    // A failed script stops only this helper, since ASSERT_EQ returns from the void function. The
    // printed stderr and stdout show what python3-caldav reported.
    void Py(const QString& body, const QStringList& args = {})
    {
        const TRun run = Server->Python(body, args);
        ASSERT_EQ(run.Code, 0) << run.Err.constData() << run.Out.constData();
    }

    static TTaskInfoList Local()
    {
        // Reads the whole store through the shared XMLOperation. This works only between SetUp and
        // TearDown, or after a test has recreated that pointer.
        TTaskInfoList tasks;
        XMLOperation->GetTaskList(tasks);
        return tasks;
    }

    static TTaskInfo LocalTask(const QString& name)
    {
        // Looks up by name, not id. It returns a default TTaskInfo with an empty ID when no task
        // has that name, which the tests check with ID.isEmpty().
        for (const TTaskInfo& t : Local())
            if (t.TaskName == name)
                return t;
        return {};
    }

    // The tests pass true here when a task first enters the store, and false to Tasks::Save when
    // they store an edit of a task already there.
    static void Add(TTaskInfo task) { Tasks::Save(task, true); }

    static TTaskInfo NewTask(const QString& id, const QString& name)
    {
        // TaskContent is cleared so a task starts without a description unless the test sets one.
        // Remote descriptions then compare against exactly what the test wrote.
        TTaskInfo t = MakeTask(id, name, DefaultCategoryID);
        t.TaskContent.clear();
        return t;
    }

    // The server of a test that only makes sense with users and passwords.
    TRadicale& Radicale() { return static_cast<TServerOf<TRadicale>&>(*Server).Server; }

    // Declared before Engine, so members are destroyed in reverse order: the engine is destroyed
    // before the folder it keeps its state in.
    TestFolder Data;
    std::unique_ptr<TServer> Server;
    RecordingDesktop Desktop;
    // A receiver object for lambda connections. It stays alive for the whole test and owns nothing
    // else.
    QObject Listener;
    QStringList Changed;
    std::unique_ptr<TSyncEngine> Engine;
};

// Users, passwords and rights: Radicale's.
class SyncWithPasswordTest : public SyncTest
{
};

TEST_P(SyncTest, TheFirstSyncOfThreeTasksIsReadByAnotherClientFieldForField)
{
    // This task carries a separator-laden name, non-ASCII and backslash text, the highest
    // priority, a due date and a reminder, so each field's encoding is checked on the server side.
    TTaskInfo a =
        NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Pay the rent, monthly; twice"));
    a.TaskContent = QStringLiteral("Größe\nC:\\Temp");
    a.TaskPriorityID = QStringLiteral("0");
    a.TaskDueDate = QStringLiteral("1/10/2026");
    a.Reminder = {true, DateToTDateTime(QDate(2026, 1, 9)), TimeToTDateTime(QTime(8, 30))};
    TTaskInfo b = NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Water the plants"));
    b.TaskPriorityID = QStringLiteral("2");
    TTaskInfo c = NewTask(QStringLiteral("task20260105080000003"), QStringLiteral("Call Ann"));
    Tasks::SaveCategory(MakeCategory(QStringLiteral("category20260105080000000"), QStringLiteral("Work"), 5),
                        true);
    c.TaskCategoryID = QStringLiteral("category20260105080000000");
    for (const TTaskInfo& t : {a, b, c})
        Add(t);
    // Marking the third task done before any sync checks that the first upload already carries
    // COMPLETED.
    Tasks::SetDone(c.ID, true);

    const TSyncResult first = Sync();
    ASSERT_TRUE(first.Ok) << first.Error.toStdString();
    EXPECT_EQ(first.AddedThere, 3);
    // The account gave only the root, so a CalendarUrl equal to the created calendar shows that
    // discovery found it.
    EXPECT_EQ(Engine->Account().CalendarUrl, Server->Calendar()); // found through discovery

    const QJsonArray remote = Remote();
    ASSERT_EQ(remote.size(), 3) << QJsonDocument(remote).toJson().constData();
    const QJsonObject ra = RemoteTask(a.TaskName), rb = RemoteTask(b.TaskName), rc = RemoteTask(c.TaskName);
    EXPECT_EQ(ra[QLatin1String("summary")].toString(), a.TaskName);
    EXPECT_EQ(ra[QLatin1String("description")].toString(), a.TaskContent);
    // Priority ids map to iCalendar priorities: id "0" is read remotely as 1, and id "2" (task b
    // below) as 9.
    EXPECT_EQ(ra[QLatin1String("priority")].toInt(), 1);
    EXPECT_EQ(ra[QLatin1String("due")].toString(), QStringLiteral("2026-01-10"));
    EXPECT_EQ(ra[QLatin1String("status")].toString(), QStringLiteral("NEEDS-ACTION"));
    EXPECT_EQ(ra[QLatin1String("categories")].toArray(), QJsonArray{QStringLiteral("Personal")});
    // The reminder is stored as a local date and time. The server holds it as an absolute UTC
    // trigger, so the expected text is the same local moment converted to UTC.
    EXPECT_EQ(
        ra[QLatin1String("alarm")].toString(),
        QDateTime(QDate(2026, 1, 9), QTime(8, 30)).toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    // A task with no Uid of its own is given its local id plus a fixed suffix as its UID. Tests
    // that set Uid expect that value instead.
    EXPECT_EQ(ra[QLatin1String("uid")].toString(), a.ID + QStringLiteral("@taskwick"));
    EXPECT_EQ(rb[QLatin1String("summary")].toString(), b.TaskName);
    EXPECT_EQ(rb[QLatin1String("priority")].toInt(), 9);
    EXPECT_EQ(rb[QLatin1String("due")].toString(), QString());
    EXPECT_EQ(rb[QLatin1String("alarm")].toString(), QString());
    EXPECT_EQ(rc[QLatin1String("summary")].toString(), c.TaskName);
    EXPECT_EQ(rc[QLatin1String("status")].toString(), QStringLiteral("COMPLETED"));
    // The category's name, not its id, is what another client sees. Task a without a category
    // shows the default one.
    EXPECT_EQ(rc[QLatin1String("categories")].toArray(), QJsonArray{QStringLiteral("Work")});

    // Nothing changed on either side: nothing is written on either side; from the run after
    // (which learns the token that follows our own writes) not even the state file.
    const QByteArray tasks = Data.Read(QStringLiteral("task.qrn"));
    QByteArray state;
    // Two idle syncs. After the first, the state file is captured. Only the second must leave it
    // byte for byte unchanged, because the first may still store the token that follows the writes
    // of the initial sync.
    for (int run = 0; run < 2; ++run) {
        const TSyncResult again = Sync();
        ASSERT_TRUE(again.Ok) << again.Error.toStdString();
        EXPECT_EQ(again.AddedHere + again.ChangedHere + again.DeletedHere + again.AddedThere +
                      again.ChangedThere + again.DeletedThere,
                  0);
        if (run == 1) {
            EXPECT_EQ(Data.Read(QStringLiteral("state/sync.xml")), state);
        }
        state = Data.Read(QStringLiteral("state/sync.xml"));
    }
    // Neither the task file nor the server listing may differ after syncs that found nothing to
    // do.
    EXPECT_EQ(Data.Read(QStringLiteral("task.qrn")), tasks);
    EXPECT_EQ(Remote(), remote);
}

TEST_P(SyncTest, AddedChangedAndDeletedElsewhereReachTheTasksRemindersAndNotes)
{
    TTaskInfo kept = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Ticked on the phone"));
    kept.MarkFormState = true;
    // Both reminders lie well in the future, so they are still running when the phone's changes
    // arrive.
    kept.Reminder = {true, DateToTDateTime(QDate(2030, 1, 9)), TimeToTDateTime(QTime(8, 30))};
    TTaskInfo gone = NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Deleted on the phone"));
    gone.MarkFormState = true;
    gone.Reminder = kept.Reminder;
    Add(kept);
    Add(gone);
    ASSERT_TRUE(Sync().Ok);
    // Two notes must be recorded before the remote edits, so that the later checks show the sync
    // closing them, not their never opening.
    ASSERT_EQ(Desktop.Notes.size(), 2);

    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"
                      "t = c.todo_by_uid(sys.argv[3]); t.complete()\n"
                      "c.todo_by_uid(sys.argv[4]).delete()\n"),
       {PhoneTodo(QStringLiteral("phone-1@example.com"), QStringLiteral("Added on the phone"),
                  QStringLiteral("DUE;VALUE=DATE:20300110\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                                 "DESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT1H\r\nEND:VALARM\r\n")),
        kept.ID + QStringLiteral("@taskwick"), gone.ID + QStringLiteral("@taskwick")});
    // Only notifications from the sync below should be counted.
    Changed.clear();
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.AddedHere, 1);
    EXPECT_EQ(result.ChangedHere, 1);
    EXPECT_EQ(result.DeletedHere, 1);

    // The grid's store, the reminder objects and the notes follow.
    const TTaskInfoList tasks = Local();
    ASSERT_EQ(tasks.size(), 2);
    const TTaskInfo added = LocalTask(QStringLiteral("Added on the phone"));
    ASSERT_FALSE(added.ID.isEmpty());
    EXPECT_EQ(added.Uid, QStringLiteral("phone-1@example.com"));
    EXPECT_EQ(added.TaskDueDate, QStringLiteral("1/10/2030"));
    ASSERT_TRUE(Desktop.Running.contains(added.ID)); // its reminder runs
    EXPECT_EQ(TDateTimeToDate(Desktop.Running[added.ID].Date), QDate(2030, 1, 9));
    EXPECT_EQ(TDateTimeToTime(Desktop.Running[added.ID].Time), QTime(23, 0));
    const TTaskInfo ticked = LocalTask(kept.TaskName);
    EXPECT_EQ(ticked.TaskState, QStringLiteral("true"));
    // Completing the task remotely must stop its reminder and close its note locally, not only set
    // TaskState.
    EXPECT_FALSE(Desktop.Running.contains(kept.ID)); // no pop-up to come
    EXPECT_FALSE(Desktop.Notes.contains(kept.ID));   // its note closed
    EXPECT_FALSE(Desktop.Running.contains(gone.ID));
    EXPECT_FALSE(Desktop.Notes.contains(gone.ID));
    EXPECT_TRUE(Changed.contains(added.ID) && Changed.contains(kept.ID) && Changed.contains(gone.ID))
        << Changed.join(QLatin1Char(' ')).toStdString();
    // A deletion here was preceded by a copy of the task file.
    EXPECT_EQ(QDir(Data.File(QStringLiteral("state/backups"))).entryList(QDir::Files).size(), 1);

    // The phone sees the task done without an alarm, and nothing else changes any more.
    const QJsonObject phone = RemoteTask(kept.TaskName);
    EXPECT_EQ(phone[QLatin1String("status")].toString(), QStringLiteral("COMPLETED"));
    // The alarm of a completed task is gone from what is sent back, so the phone would not raise
    // it again.
    EXPECT_EQ(phone[QLatin1String("alarm")].toString(), QString());
    // A further sync must find nothing to add or change, so the changes it just applied do not
    // echo back as edits.
    const TSyncResult again = Sync();
    EXPECT_TRUE(again.Ok);
    EXPECT_EQ(again.ChangedHere + again.ChangedThere + again.AddedHere + again.AddedThere, 0)
        << again.Summary().toStdString();
}

TEST_P(SyncTest, TheSameTaskEditedOnBothSidesLosesNoText)
{
    TTaskInfo task = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Plan the trip"));
    task.TaskContent = QStringLiteral("Trains");
    task.Uid = QStringLiteral("trip@example.com");
    Add(task);
    ASSERT_TRUE(Sync().Ok);

    // The server side edits the description and priority and adds a property of its own. The local
    // side below edits the name and description of the same task before any sync, so both sides
    // changed it since the last sync.
    Py(QStringLiteral("t = c.todo_by_uid('trip@example.com'); v = t.icalendar_component\n"
                      "del v['description']; v.add('description', 'Trains and a ferry')\n"
                      "del v['priority']; v.add('priority', 1)\n"
                      "v.add('x-other-app', 'kept')\n"
                      "t.save()\n"));
    TTaskInfo edited = LocalTask(task.TaskName);
    edited.TaskName = QStringLiteral("Plan the trip to Oslo");
    edited.TaskContent = QStringLiteral("Trains and a hotel");
    Tasks::Save(edited, false);

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // Both sides changed the description, which counts as one conflict. The check below expects
    // both texts kept in the merged description rather than one side winning.
    EXPECT_EQ(result.Conflicts, 1);
    const TTaskInfo here = LocalTask(QStringLiteral("Plan the trip to Oslo"));
    EXPECT_TRUE(here.TaskContent.contains(QStringLiteral("Trains and a hotel")))
        << here.TaskContent.toStdString();
    EXPECT_TRUE(here.TaskContent.contains(QStringLiteral("Trains and a ferry")))
        << here.TaskContent.toStdString();
    // The priority changed only remotely and is taken without conflict. Remote priority 1 reads
    // locally as id "0".
    EXPECT_EQ(here.TaskPriorityID, QStringLiteral("0")); // changed there only: taken
    const QJsonObject there = RemoteTask(here.TaskName);
    EXPECT_EQ(there[QLatin1String("description")].toString(), here.TaskContent);
    EXPECT_EQ(there[QLatin1String("priority")].toInt(), 1);
    // A property this program does not model survives its write back to the server.
    EXPECT_EQ(there[QLatin1String("other")].toString(), QStringLiteral("kept")); // another program's property

    // After the merge, both sides hold the same text, so the next sync must find no conflict and
    // nothing to change.
    const TSyncResult again = Sync();
    EXPECT_TRUE(again.Ok);
    EXPECT_EQ(again.Conflicts + again.ChangedHere + again.ChangedThere, 0) << again.Summary().toStdString();
}

TEST_P(SyncTest, AStaleETagNeverOverwritesTheServer)
{
    TTaskInfo first = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("A first"));
    first.Uid = QStringLiteral("a@example.com");
    TTaskInfo second = NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("B second"));
    second.Uid = QStringLiteral("b@example.com");
    Add(first);
    Add(second);
    ASSERT_TRUE(Sync().Ok);

    // The first changes on the server; the second here. While the sync applies the first here
    // (after it listed the server), the phone changes the second: the write of our second meets
    // a newer ETag than the one the sync listed.
    Py(QStringLiteral("t = c.todo_by_uid('a@example.com'); v = t.icalendar_component\n"
                      "del v['summary']; v.add('summary', 'A first, renamed'); t.save()\n"));
    // The second task is renamed locally before the sync starts, so the sync will try to write it
    // to the server.
    TTaskInfo edited = LocalTask(second.TaskName);
    edited.TaskName = QStringLiteral("B second, renamed here");
    Tasks::Save(edited, false);
    bool changedMeanwhile = false;
    // Fires at the first Progress signal only; the flag blocks later ones. The change is made on
    // the server after the sync listed it and before it writes the second task, so that write
    // carries an outdated ETag.
    QObject::connect(Engine.get(), &TSyncEngine::Progress, &Listener, [&](int, int) {
        if (changedMeanwhile)
            return;
        changedMeanwhile = true;
        Py(QStringLiteral("t = c.todo_by_uid('b@example.com'); v = t.icalendar_component\n"
                          "v.add('description', 'Written on the phone meanwhile'); t.save()\n"));
    });
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    ASSERT_TRUE(changedMeanwhile);
    // The refused write makes the engine fetch the newer version once and merge. The rename here
    // and the description written remotely both end up on each side.
    EXPECT_EQ(result.Refetched, 1);
    const QJsonObject b = RemoteTask(QStringLiteral("B second, renamed here"));
    EXPECT_EQ(b[QLatin1String("description")].toString(), QStringLiteral("Written on the phone meanwhile"));
    EXPECT_EQ(LocalTask(QStringLiteral("B second, renamed here")).TaskContent,
              QStringLiteral("Written on the phone meanwhile"));
    EXPECT_FALSE(LocalTask(QStringLiteral("A first, renamed")).ID.isEmpty());
}

TEST_P(SyncTest, AServerEmptiedBetweenTwoSyncsStopsTheSyncAndAsks)
{
    for (int i = 1; i <= 3; ++i)
        Add(NewTask(QStringLiteral("task2026010508000000%1").arg(i), QStringLiteral("Task %1").arg(i)));
    ASSERT_TRUE(Sync().Ok);
    Py(QStringLiteral("for t in c.todos(include_completed=True): t.delete()\n"));
    const QByteArray before = Data.Read(QStringLiteral("task.qrn"));

    QStringList asked;
    // The question handler records the text and refuses. The sync must then stop without touching
    // the task file.
    Engine->SetQuestion([&](const QString& text) {
        asked.append(text);
        return false;
    });
    const TSyncResult refused = Sync();
    EXPECT_FALSE(refused.Ok);
    EXPECT_TRUE(refused.Stopped);
    ASSERT_EQ(asked.size(), 1);
    // The question names how many tasks would go. With three tasks, it must contain "delete all 3
    // tasks here".
    EXPECT_TRUE(asked[0].contains(QLatin1String("delete all 3 tasks here"))) << asked[0].toStdString();
    EXPECT_EQ(Data.Read(QStringLiteral("task.qrn")), before);
    EXPECT_EQ(Local().size(), 3);

    // Asked again at the next sync; agreeing deletes them, after a copy of the task file.
    Engine->SetQuestion([&](const QString& text) {
        asked.append(text);
        return true;
    });
    const TSyncResult agreed = Sync();
    EXPECT_TRUE(agreed.Ok) << agreed.Error.toStdString();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Local().size(), 0);
    const QStringList backups = QDir(Data.File(QStringLiteral("state/backups"))).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    // Exactly one backup, equal to the task file as it was before the deletions, so the deleted
    // tasks can be recovered from it.
    EXPECT_EQ(Data.Read(QStringLiteral("state/backups/") + backups[0]), before);
}

TEST_P(SyncTest, AChangeBeatsADeletionOnEitherSide)
{
    TTaskInfo deletedHere = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Deleted here"));
    deletedHere.Uid = QStringLiteral("here@example.com");
    TTaskInfo deletedThere =
        NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Deleted there"));
    deletedThere.Uid = QStringLiteral("there@example.com");
    Add(deletedHere);
    Add(deletedThere);
    Add(NewTask(QStringLiteral("task20260105080000003"), QStringLiteral("Untouched")));
    ASSERT_TRUE(Sync().Ok);

    // Each task is deleted on one side and changed on the other. The expected result keeps the
    // changed version in both cases, locally and remotely, with the untouched task making three.
    Tasks::Delete(deletedHere.ID);
    Py(QStringLiteral("t = c.todo_by_uid('here@example.com'); v = t.icalendar_component\n"
                      "v.add('description', 'changed on the phone'); t.save()\n"
                      "c.todo_by_uid('there@example.com').delete()\n"));
    TTaskInfo changed = LocalTask(QStringLiteral("Deleted there"));
    changed.TaskContent = QStringLiteral("changed here");
    Tasks::Save(changed, false);

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(LocalTask(QStringLiteral("Deleted here")).TaskContent, QStringLiteral("changed on the phone"));
    EXPECT_EQ(RemoteTask(QStringLiteral("Deleted there"))[QLatin1String("description")].toString(),
              QStringLiteral("changed here"));
    EXPECT_EQ(Local().size(), 3);
    EXPECT_EQ(Remote().size(), 3);
}

TEST_P(SyncWithPasswordTest, AWrongPasswordIsSaidAndTheNextSyncCompletes)
{
    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Kept")));
    // A wrong password must fail the sync with the HTTP status in its summary and leave the local
    // task in place. The correct password then lets the next sync upload it.
    Engine->SetPassword(QStringLiteral("wrong"));
    const TSyncResult refused = Sync();
    EXPECT_FALSE(refused.Ok);
    EXPECT_TRUE(refused.AuthenticationFailed);
    EXPECT_TRUE(refused.Summary().startsWith(QLatin1String("Sync failed: ")))
        << refused.Summary().toStdString();
    EXPECT_TRUE(refused.Summary().contains(QLatin1String("401"))) << refused.Summary().toStdString();
    EXPECT_EQ(Local().size(), 1);

    Engine->SetPassword(QStringLiteral("s3cret"));
    const TSyncResult result = Sync();
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(Remote().size(), 1);
}

TEST_P(SyncWithPasswordTest, ACalendarTheUserMayOnlyReadIsSaidAndNothingIsLost)
{
    // Bob's calendar, which alice may read but not write.
    Server->Stop();
    ASSERT_EQ(Radicale().Start(QStringLiteral("owner_write")), QString());
    ASSERT_EQ(Radicale().MakeCalendar(QStringLiteral("shared"), QStringLiteral("bob")), QString());
    Data.Write(QStringLiteral("bob.ics"),
               PhoneTodo(QStringLiteral("bob-1@example.com"), QStringLiteral("Bob's")).toUtf8());
    // Stores an item as the calendar's owner, giving the read-only calendar a task to pull. Curl
    // prints the HTTP status, so 201 means the item was created.
    const TRun put =
        Radicale().Curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                         QStringLiteral("Content-Type: text/calendar"), QStringLiteral("--data-binary"),
                         QStringLiteral("@") + Data.File(QStringLiteral("bob.ics")),
                         Server->Calendar() + QStringLiteral("bob-1.ics")},
                        QStringLiteral("bob"));
    ASSERT_EQ(put.Out.trimmed(), "201");
    TSyncAccount account = Engine->Account();
    // The URL is set directly to the shared calendar rather than discovered. Discovery from the
    // root would find the user's own calendars instead.
    account.CalendarUrl = Server->Calendar();
    ASSERT_EQ(Engine->SetAccount(account), QString());
    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Mine")));

    // Two runs: the refusal repeats each time, and neither run drops the local task the server
    // refused, nor the task pulled from the owner.
    for (int run = 0; run < 2; ++run) {
        const TSyncResult result = Sync();
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Summary().contains(QLatin1String("read-only (403)")))
            << result.Summary().toStdString();
        EXPECT_EQ(Local().size(), 2);
        EXPECT_FALSE(LocalTask(QStringLiteral("Mine")).ID.isEmpty());
        EXPECT_FALSE(LocalTask(QStringLiteral("Bob's")).ID.isEmpty());
    }
}

TEST_P(SyncWithPasswordTest, ACertificateNoAuthoritySignedShowsItsFingerprintAndIsUsedOnceTrusted)
{
    Server->Stop();
    // The second argument starts the server with a certificate that no authority signed, so
    // connecting to it requires an explicit trust.
    ASSERT_EQ(Radicale().Start(QStringLiteral("owner_only"), true), QString());
    const QString fingerprint = Radicale().CertificateSha256();
    // A SHA-256 fingerprint is 32 bytes written as two hex digits each, with one separator between
    // bytes: 32 * 2 + 31 = 95 characters.
    ASSERT_EQ(fingerprint.size(), 32 * 3 - 1) << fingerprint.toStdString();
    // Runs a calendar listing and waits for its signal in a local event loop for at most 30
    // seconds. The preset error "no answer" is what a timeout leaves behind.
    auto list = [this] {
        TCalendarList listed;
        listed.Error = QStringLiteral("no answer");
        QEventLoop loop;
        QObject::connect(Engine.get(), &TSyncEngine::CalendarsListed, &loop, [&](const TCalendarList& l) {
            listed = l;
            loop.quit();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        Engine->ListCalendars(Server->Base(), QStringLiteral("alice"), QStringLiteral("s3cret"));
        loop.exec();
        return listed;
    };
    TSyncAccount account = Engine->Account();
    account.Server = Server->Base();
    ASSERT_EQ(Engine->SetAccount(account), QString());
    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Mine")));

    // Before trust, the listing returns no calendars and reports the fingerprint so it can be
    // shown. The sync below fails the same way and keeps the local task.
    const TCalendarList refused = list();
    EXPECT_TRUE(refused.Calendars.isEmpty());
    EXPECT_EQ(refused.UntrustedCertificate, fingerprint);
    const TSyncResult failed = Sync();
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.UntrustedCertificate, fingerprint);
    EXPECT_TRUE(failed.Summary().contains(QStringLiteral("not trusted (SHA-256 %1)").arg(fingerprint)))
        << failed.Summary().toStdString();
    EXPECT_EQ(Local().size(), 1);

    // Trusting exactly that fingerprint through the account makes both the listing and the sync
    // accept the certificate.
    account.TrustedCertificates = {fingerprint};
    ASSERT_EQ(Engine->SetAccount(account), QString());
    const TCalendarList listed = list();
    ASSERT_EQ(listed.Calendars.size(), 1) << listed.Error.toStdString();
    EXPECT_EQ(listed.Calendars[0].Url, Server->Base() + QStringLiteral("alice/tasks/"));
    const TSyncResult result = Sync();
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.AddedThere, 1);
}

TEST_P(SyncTest, AnItemThatDoesNotReadIsSkippedListedAndTheRestSynced)
{
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {PhoneTodo(QStringLiteral("good@example.com"), QStringLiteral("Readable"))});
    const QString broken =
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\n"
                       "UID:broken@example.com\r\nDTSTAMP:20260101T000000Z\r\n"
                       "END:VTODO\r\nEND:VCALENDAR\r\n");
    Data.Write(QStringLiteral("broken.ics"), broken.toUtf8());
    const TRun put =
        Server->Curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                      QStringLiteral("Content-Type: text/calendar"), QStringLiteral("--data-binary"),
                      QStringLiteral("@") + Data.File(QStringLiteral("broken.ics")),
                      Server->Calendar() + QStringLiteral("broken.ics")});
    ASSERT_EQ(put.Out.trimmed(), "201");
    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Mine")));

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // The unreadable item is reported once, naming its file and the missing property, while the
    // readable remote task is pulled and the local one uploaded.
    ASSERT_EQ(result.Skipped.size(), 1);
    EXPECT_TRUE(result.Skipped[0].contains(QLatin1String("broken.ics"))) << result.Skipped[0].toStdString();
    EXPECT_TRUE(result.Skipped[0].contains(QLatin1String("SUMMARY"))) << result.Skipped[0].toStdString();
    EXPECT_EQ(Local().size(), 2);
    EXPECT_FALSE(LocalTask(QStringLiteral("Readable")).ID.isEmpty());
    EXPECT_FALSE(RemoteTask(QStringLiteral("Mine")).isEmpty());
}

TEST_P(SyncTest, AnUnknownSyncTokenFallsBackToTheWholeListing)
{
    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Mine")));
    ASSERT_TRUE(Sync().Ok);
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {PhoneTodo(QStringLiteral("p@example.com"), QStringLiteral("Theirs"))});
    // The server no longer knows the token the state holds (Radicale answers 403, Xandikos 500).
    QString state = QString::fromUtf8(Data.Read(QStringLiteral("state/sync.xml")));
    // The state file stores the sync token in an attribute. The replacement keeps the captured
    // text and appends digits, giving a token the server never issued.
    const QRegularExpression token(QStringLiteral("token=\"([^\"]+)\""));
    ASSERT_TRUE(token.match(state).hasMatch()) << state.toStdString();
    state.replace(token, QStringLiteral("token=\"\\10000\""));
    Data.Write(QStringLiteral("state/sync.xml"), state.toUtf8());
    // A new engine reads the edited state from the data folder. The account is not set again here,
    // so it too comes from what the previous engine stored there.
    Engine = std::make_unique<TSyncEngine>(Data.Path());
    Engine->SetPassword(QStringLiteral("s3cret"));

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // The full listing finds the remote task as new here, and recognises the task already
    // uploaded, so nothing is added there twice.
    EXPECT_EQ(result.AddedHere, 1);
    EXPECT_EQ(result.AddedThere, 0);
    EXPECT_EQ(Local().size(), 2);
}

TEST_P(SyncTest, ADeletionElsewhereOfTasksJustUploadedReachesHere)
{
    for (int i = 1; i <= 3; ++i)
        Add(NewTask(QStringLiteral("task2026010508000000%1").arg(i), QStringLiteral("Task %1").arg(i)));
    // While the first sync uploads, another client deletes the first task it sent; after it,
    // another client deletes a second one.
    QString deletedMeanwhile;
    QObject::connect(Engine.get(), &TSyncEngine::Progress, &Listener, [&](int done, int) {
        if (done != 1 || !deletedMeanwhile.isEmpty())
            return;
        const TRun run = Server->Python(QStringLiteral("t = c.todos()[0]\n"
                                                       "print(t.icalendar_component.get('summary'))\n"
                                                       "t.delete()\n"));
        ASSERT_EQ(run.Code, 0) << run.Err.constData();
        deletedMeanwhile = QString::fromUtf8(run.Out.trimmed());
    });
    const TSyncResult first = Sync();
    ASSERT_TRUE(first.Ok) << first.Error.toStdString();
    EXPECT_EQ(first.AddedThere, 3);
    ASSERT_FALSE(deletedMeanwhile.isEmpty());
    // Picks a second task other than the one already deleted. If the first deletion took "Task 2",
    // "Task 3" is used; otherwise "Task 2". The two deletions are therefore always distinct.
    const QString deletedAfter =
        deletedMeanwhile == QLatin1String("Task 2") ? QStringLiteral("Task 3") : QStringLiteral("Task 2");
    Py(QStringLiteral("[t.delete() for t in c.todos() if str(t.icalendar_component.get('summary')) == "
                      "sys.argv[2]]\n"),
       {deletedAfter});

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // Both remote deletions reach here, including the one made during the upload, and none of the
    // deleted tasks is uploaded again.
    EXPECT_EQ(result.DeletedHere, 2) << result.Summary().toStdString();
    EXPECT_EQ(result.AddedThere, 0) << result.Summary().toStdString();
    const TTaskInfoList tasks = Local();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_NE(tasks[0].TaskName, deletedMeanwhile);
    EXPECT_NE(tasks[0].TaskName, deletedAfter);
    EXPECT_EQ(Remote().size(), 1);
}

// A strict server in front of a real one (tests/tools/refusing_proxy.py), stopped by its
// process id.
class TRefusingProxy
{
public:
    // Stops the proxy with SIGTERM and waits up to five seconds. Nothing is done if it never
    // started or has already exited.
    ~TRefusingProxy()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(FProcess.processId()), SIGTERM);
        FProcess.waitForFinished(5000);
    }

    // Refuses a PUT whose body holds `marker` while the file `refuseWhile` exists. Returns its
    // address, or what failed.
    QString Start(const QString& upstream, const QString& marker, const QString& refuseWhile)
    {
        // Starts the proxy script with the real server's address, the text that triggers a
        // refusal, and the path of the switch file.
        FProcess.start(QString::fromLatin1(kPython),
                       {QStringLiteral(TASKWICK_REFUSING_PROXY), upstream, marker, refuseWhile});
        if (!FProcess.waitForStarted())
            return QStringLiteral("the proxy does not start");
        // Waits for a full first line. Each wait is up to 20 seconds, and it stops early when the
        // process stops producing output.
        while (!FProcess.canReadLine() && FProcess.waitForReadyRead(20000)) {
        }
        const QByteArray ready = FProcess.readLine().trimmed();
        if (!ready.startsWith("ready "))
            return QStringLiteral("the proxy said: ") +
                   QString::fromUtf8(ready + FProcess.readAllStandardError());
        // The proxy announces "ready " followed by its port. mid(6) skips those six characters, so
        // "ready 8123" becomes an address on port 8123.
        return QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromLatin1(ready.mid(6)));
    }

private:
    QProcess FProcess;
};

TEST_P(SyncTest, AChangeTheServerRefusesIsNamedAndSentOnceTheServerTakesIt)
{
    // A strict server: in front of the real one, it refuses a PUT that holds the marker while
    // the switch file exists.
    Data.Write(QStringLiteral("refuse"), QByteArray());
    TRefusingProxy proxy;
    const QString address =
        proxy.Start(Server->Base(), QStringLiteral("Fix the tap"), Data.File(QStringLiteral("refuse")));
    ASSERT_TRUE(address.startsWith(QLatin1String("http://"))) << address.toStdString();
    TSyncAccount account = Engine->Account();
    account.Server = address;
    ASSERT_EQ(Engine->SetAccount(account), QString());
    // The scheduler is created only to read its status text, which must show the same refusal the
    // sync result reports.
    TSyncScheduler scheduler(Engine.get());

    TTaskInfo tap = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Fix the tap"));
    Add(tap);
    Add(NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Buy bread")));
    const QString refusal = QStringLiteral("1 task could not be sent: Fix the tap: Validation error in "
                                           "iCalendar: DUE must occur after DTSTART (415)");
    // First run: "Buy bread" is uploaded and "Fix the tap" refused, so AddedThere is 1. Second
    // run: the refused task is still pending and refused again, and nothing else is new, so
    // AddedThere is 0.
    for (int run = 0; run < 2; ++run) {
        const TSyncResult refused = Sync();
        ASSERT_TRUE(refused.Ok) << refused.Error.toStdString();
        EXPECT_EQ(refused.AddedThere, 1 - run);
        EXPECT_EQ(refused.RefusedText(), refusal);
        EXPECT_TRUE(refused.Summary().endsWith(QLatin1String("; ") + refusal))
            << refused.Summary().toStdString();
        EXPECT_EQ(scheduler.Status(), refusal); // the status bar's text
        EXPECT_TRUE(RemoteTask(tap.TaskName).isEmpty());
        EXPECT_FALSE(RemoteTask(QStringLiteral("Buy bread")).isEmpty());
    }

    // Taken once the server accepts it; a change refused later stays pending the same way.
    QFile::remove(Data.File(QStringLiteral("refuse")));
    const TSyncResult taken = Sync();
    ASSERT_TRUE(taken.Ok) << taken.Error.toStdString();
    EXPECT_EQ(taken.AddedThere, 1);
    EXPECT_TRUE(taken.Refused.isEmpty());
    EXPECT_TRUE(scheduler.Status().startsWith(QLatin1String("Synced "))) << scheduler.Status().toStdString();
    EXPECT_FALSE(RemoteTask(tap.TaskName).isEmpty());

    // With the switch file back, an edit of the task already on the server is refused too. It
    // stays pending until the switch file is removed, and is sent then without being mistaken for
    // a change from the server.
    Data.Write(QStringLiteral("refuse"), QByteArray());
    TTaskInfo edited = LocalTask(tap.TaskName);
    edited.TaskContent = QStringLiteral("The one in the kitchen");
    Tasks::Save(edited, false);
    const TSyncResult refused = Sync();
    EXPECT_EQ(refused.RefusedText(), refusal);
    EXPECT_EQ(refused.ChangedThere, 0);
    QFile::remove(Data.File(QStringLiteral("refuse")));
    const TSyncResult sent = Sync();
    ASSERT_TRUE(sent.Ok) << sent.Error.toStdString();
    EXPECT_EQ(sent.ChangedThere, 1);
    EXPECT_EQ(sent.ChangedHere, 0);
    EXPECT_EQ(RemoteTask(tap.TaskName)[QLatin1String("description")].toString(), edited.TaskContent);
    const TSyncResult settled = Sync();
    EXPECT_EQ(settled.AddedThere + settled.ChangedThere + settled.ChangedHere + settled.Conflicts, 0)
        << settled.Summary().toStdString();
}

TEST_P(SyncTest, ADueDateSetBeforeTheStartAnotherClientWroteDropsTheStart)
{
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {PhoneTodo(QStringLiteral("start@example.com"), QStringLiteral("Paint the fence"),
                  QStringLiteral("DTSTART;VALUE=DATE:20300120\r\nDUE;VALUE=DATE:20300125\r\n"
                                 "X-OTHER-APP:kept\r\n"))});
    ASSERT_TRUE(Sync().Ok);
    TTaskInfo task = LocalTask(QStringLiteral("Paint the fence"));
    ASSERT_EQ(task.TaskDueDate, QStringLiteral("1/25/2030"));
    const QString script =
        QStringLiteral("v = c.todo_by_uid('start@example.com').icalendar_component\n"
                       "print(v.get('dtstart').to_ical().decode() if v.get('dtstart') "
                       "else '-', v.get('due').to_ical().decode(), v.get('x-other-app'))\n");

    // Moved later: the start stays.
    task.TaskDueDate = QStringLiteral("1/28/2030");
    Tasks::Save(task, false);
    ASSERT_TRUE(Sync().Ok);
    TRun run = Server->Python(script);
    EXPECT_EQ(run.Out.trimmed(), "20300120 20300128 kept") << run.Err.constData();

    // Before the start: the start goes, the rest stays.
    task.TaskDueDate = QStringLiteral("1/10/2030");
    Tasks::Save(task, false);
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.ChangedThere, 1);
    run = Server->Python(script);
    EXPECT_EQ(run.Out.trimmed(), "- 20300110 kept") << run.Err.constData();
    EXPECT_EQ(LocalTask(QStringLiteral("Paint the fence")).TaskDueDate, QStringLiteral("1/10/2030"));
}

// A stand-in for logind on a private system bus: owns org.freedesktop.login1 and, for each line
// it reads, announces a suspend and the resume after it.
const QString kLogindScript =
    QStringLiteral("import dbus, dbus.service, dbus.mainloop.glib, os, sys\n"
                   "from gi.repository import GLib\n"
                   "dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)\n"
                   "bus = dbus.bus.BusConnection(os.environ['DBUS_SYSTEM_BUS_ADDRESS'])\n"
                   "name = dbus.service.BusName('org.freedesktop.login1', bus)\n"
                   "class Manager(dbus.service.Object):\n"
                   "    @dbus.service.signal('org.freedesktop.login1.Manager', signature='b')\n"
                   "    def PrepareForSleep(self, sleeping): pass\n"
                   "m = Manager(bus, '/org/freedesktop/login1')\n"
                   "loop = GLib.MainLoop()\n"
                   "def line(source, condition):\n"
                   "    if not sys.stdin.readline():\n"
                   "        loop.quit()\n"
                   "        return False\n"
                   "    m.PrepareForSleep(True)\n"
                   "    m.PrepareForSleep(False)\n"
                   "    return True\n"
                   "GLib.io_add_watch(sys.stdin, GLib.IO_IN, line)\n"
                   "print('ready', flush=True)\n"
                   "loop.run()\n");

TEST_P(SyncTest, TheSchedulerSyncsAtStartAfterAResumeAndAfterAChangeHere)
{
    // Skipped when no bus daemon is available. The fake logind needs a private bus to own its name
    // on.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus is installed by scripts/setup.sh";
    QProcess bus;
    // A private daemon prints its address on the first line. That address is then exported as the
    // system bus address for this process and for the fake logind started after it.
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted());
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.readLine().trimmed());
    QProcess logind;
    logind.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), kLogindScript});
    ASSERT_TRUE(logind.waitForStarted());
    ASSERT_TRUE(logind.waitForReadyRead(20000));
    // The fake logind prints "ready" only after it owns its name, so the scheduler can subscribe
    // to it from here on.
    ASSERT_EQ(logind.readLine().trimmed(), "ready") << logind.readAllStandardError().constData();

    Add(NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Mine")));
    int started = 0;
    QObject::connect(Engine.get(), &TSyncEngine::Started, &Listener, [&] { ++started; });
    // Waits up to 30 seconds for the engine's Finished signal and returns whether it arrived. Each
    // call waits for one further sync.
    auto finished = [this] {
        QEventLoop loop;
        bool done = false;
        QObject::connect(Engine.get(), &TSyncEngine::Finished, &loop, [&] {
            done = true;
            loop.quit();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return done;
    };
    TSyncScheduler scheduler(Engine.get());
    // Begin starts the first sync at once. The started counter confirms exactly one sync per
    // trigger below.
    scheduler.Begin();
    ASSERT_TRUE(finished());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(scheduler.Status().startsWith(QLatin1String("Synced "))) << scheduler.Status().toStdString();

    // One line makes the fake logind send a suspend and then a resume, which must start exactly
    // one sync.
    logind.write("sleep and resume\n");
    logind.waitForBytesWritten(5000);
    ASSERT_TRUE(finished());
    EXPECT_EQ(started, 2);

    // A change here is sent a few seconds later, without anyone asking.
    QElapsedTimer since;
    since.start();
    // Adding a task starts a delayed sync. The elapsed time checked below shows it waited about
    // SyncAfterChangeMs.
    Add(NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Typed later")));
    ASSERT_TRUE(finished());
    EXPECT_EQ(started, 3);
    // A coarse timer (Qt's default) may fire up to 5 % of its interval early.
    EXPECT_GE(since.elapsed(), SyncAfterChangeMs * 95 / 100);
    EXPECT_FALSE(RemoteTask(QStringLiteral("Typed later")).isEmpty());

    // Closing stdin lets the fake logind leave its loop. SIGTERM then stops both it and the bus
    // daemon.
    logind.closeWriteChannel();
    for (QProcess* p : {&logind, &bus}) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        p->waitForFinished(5000);
    }
}

TEST_P(SyncTest, AServerStoppedInTheMiddleLosesNothingAndTheNextSyncCompletes)
{
    for (int i = 1; i <= 120; ++i)
        Add(NewTask(QStringLiteral("task20260105080%1").arg(i, 6, 10, QLatin1Char('0')),
                    QStringLiteral("Task %1").arg(i)));
    bool stopped = false;
    // Kills the server once 30 items are done, part way through the upload. The sync must fail and
    // leave all 120 local tasks in place.
    QObject::connect(Engine.get(), &TSyncEngine::Progress, &Listener, [&](int done, int) {
        if (done >= 30 && !stopped) {
            stopped = true;
            Server->Stop(true);
        }
    });
    const TSyncResult cut = Sync();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(cut.Ok);
    EXPECT_TRUE(cut.Summary().startsWith(QLatin1String("Sync failed: "))) << cut.Summary().toStdString();
    EXPECT_EQ(Local().size(), 120);

    // The same server restarts with the items it already stored. The next sync must finish the
    // upload without duplicates, ending with 120 on both sides.
    ASSERT_EQ(Server->Start(), QString());
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(Local().size(), 120);
    EXPECT_EQ(Remote().size(), 120);
}

TEST_P(SyncTest, AProgramKilledInTheMiddleLosesNothingAndTheNextSyncCompletes)
{
    for (int i = 1; i <= 150; ++i)
        Add(NewTask(QStringLiteral("task20260105080%1").arg(i, 6, 10, QLatin1Char('0')),
                    QStringLiteral("Task %1").arg(i)));
    // The killed run adds ten from the phone here and writes half of ours to the server.
    ASSERT_TRUE(Sync().Ok);
    Py(QStringLiteral("for i in range(10): c.save_todo(sys.argv[2].replace('#', str(i)))\n"),
       {PhoneTodo(QStringLiteral("phone-#@example.com"), QStringLiteral("Phone #"))});
    // Edits every odd-numbered task, 75 of the 150, so the killed sync has local changes to send.
    for (int i = 1; i <= 150; i += 2) {
        TTaskInfo t = LocalTask(QStringLiteral("Task %1").arg(i));
        t.TaskContent = QStringLiteral("changed before the kill");
        Tasks::Save(t, false);
    }
    // The store is closed while the separate sync program writes the same files, and reopened
    // after it is killed.
    delete XMLOperation;
    XMLOperation = nullptr;

    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    // Runs one sync in a separate process, with the data folder, the password and an answer as
    // arguments. Its merged output carries progress lines.
    other.start(QStringLiteral(TASKWICK_SYNC_ONCE),
                {Data.Path(), QStringLiteral("s3cret"), QStringLiteral("yes")});
    ASSERT_TRUE(other.waitForStarted());
    QByteArray seen;
    bool killed = false;
    // Reads output until a progress line for 40 items appears, then kills the process at once with
    // SIGKILL, so it gets no chance to finish writing.
    while (!killed && other.state() == QProcess::Running && other.waitForReadyRead(30000)) {
        seen += other.readAll();
        if (seen.contains("progress 40 ")) {
            ::kill(static_cast<pid_t>(other.processId()), SIGKILL);
            killed = true;
        }
    }
    other.waitForFinished();
    ASSERT_TRUE(killed) << seen.constData();

    XMLOperation = new TXMLOperation(Data.Path(), UnitedStates());
    Engine = std::make_unique<TSyncEngine>(Data.Path());
    Engine->SetPassword(QStringLiteral("s3cret"));
    // The new engine reads whatever state the killed process left. Its sync must finish with no
    // conflicts, 150 local tasks plus the 10 added remotely, and every odd task still carrying its
    // edit.
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Conflicts, 0);
    const TTaskInfoList tasks = Local();
    EXPECT_EQ(tasks.size(), 160);
    for (const TTaskInfo& t : tasks) {
        // mid(5) skips "Task ". The number is only used for names that start with that prefix.
        const int n = t.TaskName.mid(5).toInt();
        if (t.TaskName.startsWith(QLatin1String("Task ")) && n % 2 == 1) {
            EXPECT_EQ(t.TaskContent, QStringLiteral("changed before the kill")) << t.TaskName.toStdString();
        }
    }
    const QJsonArray remote = Remote();
    EXPECT_EQ(remote.size(), 160);
    // Checks the stored objects as well as the parsed listing: 160 on both means no task was
    // uploaded twice under another item name.
    EXPECT_EQ(Server->StoredItems(), 160);
    for (const QJsonValue& v : remote) {
        if (v[QLatin1String("summary")].toString() == QLatin1String("Task 1")) {
            EXPECT_EQ(v[QLatin1String("description")].toString(), QStringLiteral("changed before the kill"));
        }
    }
}

TEST_P(SyncWithPasswordTest, AnUndoOfATaskTheSyncChangedSinceIsRefusedAndNothingIsOverwritten)
{
    const TTaskInfo task =
        NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Call the dentist"));
    Add(task);
    ASSERT_TRUE(Sync().Ok);
    // Clears the shared undo history, so the local completion below is the only step to undo.
    Tasks::History().Clear();
    Tasks::SetDone(task.ID, true); // the person's change
    Py(QStringLiteral(
           "t = c.todo_by_uid(sys.argv[2]); t.icalendar_component['summary'] = 'Call the dentist at 9'\n"
           "t.save()\n"),
       {task.ID + QStringLiteral("@taskwick")});
    const TSyncResult pulled = Sync();
    ASSERT_TRUE(pulled.Ok) << pulled.Error.toStdString();
    // The remote rename is applied to the same local task, keeping its id.
    ASSERT_EQ(LocalTask(QStringLiteral("Call the dentist at 9")).ID, task.ID);
    // The sync's change is not a step of its own: the tick is still the one to undo.
    EXPECT_EQ(Tasks::History().UndoName(), QStringLiteral("Mark Done \"Call the dentist\""));

    const QByteArray before = Data.Read(QStringLiteral("task.qrn"));
    // Tasks::Undo must throw EChangedSince, because the task differs from the state the undo step
    // expects. Reaching the next line means no exception was thrown.
    try {
        Tasks::Undo();
        ADD_FAILURE() << "the undo was not refused";
    } catch (const Tasks::EChangedSince& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot undo Mark Done \"Call the dentist\": the task \"Call the "
                                 "dentist at 9\" has changed since. Nothing was changed."));
    }
    // The refused undo writes nothing. The next sync then sends the local completion, and the
    // remote item ends up both renamed and completed.
    EXPECT_EQ(Data.Read(QStringLiteral("task.qrn")), before);
    const TSyncResult after = Sync();
    ASSERT_TRUE(after.Ok) << after.Error.toStdString();
    EXPECT_EQ(RemoteTask(QStringLiteral("Call the dentist at 9"))[QLatin1String("status")].toString(),
              QStringLiteral("COMPLETED"));
    // The history is shared across tests, so it is cleared before the test ends.
    Tasks::History().Clear();
}

TEST_P(SyncWithPasswordTest, ADeletedTaskRestoredAfterARestartIsSyncedBackWithItsUid)
{
    TTaskInfo task = NewTask(QStringLiteral("task20260105080000001"), QStringLiteral("Call the dentist"));
    task.Uid = QStringLiteral("dentist-1@phone.example");
    task.Reminder = {true, DateToTDateTime(QDate(2030, 1, 9)), TimeToTDateTime(QTime(8, 30))};
    task.MarkFormState = true;
    Add(task);
    // Another task stays, so that the deletion does not empty the calendar (which asks first).
    Add(NewTask(QStringLiteral("task20260105080000002"), QStringLiteral("Water the plants")));
    ASSERT_TRUE(Sync().Ok);
    const TTaskInfo stored = LocalTask(task.TaskName);
    // Deleting one of two tasks leaves the calendar non-empty, so the sync deletes it remotely
    // without asking.
    Tasks::Delete(task.ID);
    const TSyncResult deleted = Sync();
    ASSERT_TRUE(deleted.Ok) << deleted.Error.toStdString();
    ASSERT_EQ(deleted.DeletedThere, 1);
    ASSERT_EQ(Remote().size(), 1);

    // A restart: the store, the sync engine and the history made anew.
    Engine.reset();
    delete XMLOperation;
    XMLOperation = new TXMLOperation(Data.Path(), UnitedStates());
    Tasks::History().Clear();
    Engine = std::make_unique<TSyncEngine>(Data.Path());
    Engine->SetPassword(QStringLiteral("s3cret"));
    Desktop.Calls.clear();

    const QList<TTrashEntry> trash = Tasks::DeletedTasks();
    ASSERT_EQ(trash.size(), 1);
    EXPECT_EQ(trash.constFirst().Name, task.TaskName);
    Tasks::RestoreDeleted(trash.constFirst().Id);
    const TTaskInfo restored = LocalTask(task.TaskName);
    // The restored task equals the one stored before deletion in every field the comparison
    // covers, including its UID and reminder.
    EXPECT_EQ(restored, stored); // identifier, UID, reminder and note place
    // Restoring starts the reminder and reopens the note from their stored settings, in that
    // order.
    EXPECT_EQ(Desktop.Calls,
              QStringList({"start " + task.ID + " on (stored)", "note " + task.ID + " on (stored)"}));

    const TSyncResult back = Sync();
    ASSERT_TRUE(back.Ok) << back.Error.toStdString();
    EXPECT_EQ(back.AddedThere, 1);
    const QJsonObject remote = RemoteTask(task.TaskName);
    // The task is uploaded again under its original UID, not a newly derived one.
    EXPECT_EQ(remote[QLatin1String("uid")].toString(), task.Uid);
    EXPECT_EQ(Remote().size(), 2);
    Tasks::History().Clear();
}

// Each todo's RELATED-TO lines as python3-caldav reads them: [RELTYPE, value] by UID.
const QString kLinksScript =
    QStringLiteral("out = {}\n"
                   "for t in c.todos(include_completed=True):\n"
                   "    v = t.icalendar_component\n"
                   "    rel = v.get('related-to')\n"
                   "    rel = [] if rel is None else rel if isinstance(rel, list) else [rel]\n"
                   "    out[str(v.get('uid'))] = [[str(r.params.get('RELTYPE', '')), str(r)] for r in rel]\n"
                   "print(json.dumps(out))\n");

// One VTODO without its calendar wrapper, so several can be joined into one file. extra must end
// with a CRLF because END:VTODO follows it directly.
QByteArray SubTodo(const QByteArray& uid, const QByteArray& summary, const QByteArray& extra = {})
{
    return "BEGIN:VTODO\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:" + summary + "\r\n" +
           extra + "END:VTODO\r\n";
}

// Wraps already joined VTODO blocks in a single VCALENDAR, so one file carries every shape.
QByteArray SubCalendar(const QByteArray& todos)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n" + todos + "END:VCALENDAR\r\n";
}

TEST_P(SyncTest, SubtasksInEveryShapeOtherClientsWriteSurviveAnImportAnEditAndASync)
{
    // No RELTYPE, PARENT, CHILD on the parent, an empty value, a link to itself, a two-task
    // circle, a parent that comes in a later sync, three levels.
    const QVector<std::tuple<QByteArray, QByteArray, QByteArray>> shapes = {
        {"trip", "Trip", ""},
        {"book", "Book", "RELATED-TO:trip\r\n"},
        {"pack", "Pack", "RELATED-TO;RELTYPE=PARENT:trip\r\n"},
        {"socks", "Socks", "RELATED-TO;RELTYPE=PARENT:pack\r\n"},
        {"house", "House", "RELATED-TO;RELTYPE=CHILD:paint\r\n"},
        {"paint", "Paint", ""},
        {"empty", "Empty", "RELATED-TO:\r\n"},
        {"self", "Self", "RELATED-TO;RELTYPE=PARENT:self\r\n"},
        {"ping", "Ping", "RELATED-TO;RELTYPE=PARENT:pong\r\n"},
        {"pong", "Pong", "RELATED-TO;RELTYPE=PARENT:ping\r\n"},
        {"orphan", "Orphan", "RELATED-TO;RELTYPE=PARENT:later\r\n"},
    };
    QByteArray todos;
    for (const auto& [uid, summary, extra] : shapes)
        todos += SubTodo(uid, summary, extra);
    Data.Write(QStringLiteral("in.ics"), SubCalendar(todos));
    const Tasks::TImportPlan plan = Tasks::PlanImport(Data.File(QStringLiteral("in.ics")));
    // Only the self-link and the two-task circle produce warnings. The other shapes, including an
    // unknown parent, import silently.
    EXPECT_EQ(plan.Warnings.size(), 2) << plan.Warnings.join(" | ").toStdString(); // itself, the circle
    // Import returns how many tasks it created. Every shape, even those with bad links, must
    // become a task.
    ASSERT_EQ(Tasks::Import(plan), int(shapes.size()));
    TTaskInfo socks = LocalTask(QStringLiteral("Socks"));
    EXPECT_EQ(socks.ParentId, LocalTask(QStringLiteral("Pack")).ID);
    socks.TaskName = QStringLiteral("Wool socks"); // a subtask edited here
    Tasks::Save(socks, false);

    TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.AddedThere, int(shapes.size()));
    // The warnings were given at import, so the upload must not repeat them as notices.
    EXPECT_TRUE(result.Notices.isEmpty()) << result.Notices.join(" | ").toStdString(); // said at the import

    // Every link as it was written, read by another client: 100 % of the hierarchy.
    TRun read = Server->Python(kLinksScript);
    ASSERT_EQ(read.Code, 0) << read.Err.constData();
    const QJsonObject links = QJsonDocument::fromJson(read.Out).object();
    EXPECT_EQ(links.size(), shapes.size()); // nothing hidden
    // Rebuilds the expected RELATED-TO from each shape's extra line.
    // "RELATED-TO;RELTYPE=PARENT:trip" has RELTYPE= at 11 and the colon at 25, so mid(19, 6) gives
    // "PARENT" and the value is "trip". Without RELTYPE the type is empty, and "RELATED-TO:" gives
    // an empty value.
    for (const auto& [uid, summary, extra] : shapes) {
        QJsonArray expected;
        if (!extra.isEmpty()) {
            const QByteArray line = extra.trimmed();
            const qsizetype colon = line.indexOf(':');
            const qsizetype type = line.indexOf("RELTYPE=");
            expected.append(
                QJsonArray{QString::fromUtf8(type < 0 ? QByteArray() : line.mid(type + 8, colon - type - 8)),
                           QString::fromUtf8(line.mid(colon + 1))});
        }
        EXPECT_EQ(links[QString::fromUtf8(uid)].toArray(), expected) << uid.constData();
    }
    // The subtask renamed locally keeps the UID it was imported with.
    EXPECT_EQ(RemoteTask(QStringLiteral("Wool socks"))[QLatin1String("uid")].toString(),
              QStringLiteral("socks"));

    // The parent another client adds later: the subtask joins it, and no item is sent for it.
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {QString::fromUtf8(SubCalendar(SubTodo("later", "Later")))});
    TTaskListEntry orphan;
    // Before the parent exists, the orphan's list entry is flagged as missing its parent.
    ASSERT_TRUE(XMLOperation->GetTaskListEntry(LocalTask(QStringLiteral("Orphan")).ID, orphan));
    EXPECT_TRUE(orphan.ParentMissing);
    result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    // The sync adds the new parent and links the orphan to it. The link was already on the server,
    // so nothing is sent there, in this sync or the next.
    EXPECT_EQ(result.AddedHere, 1);
    EXPECT_EQ(result.ChangedThere, 0);
    EXPECT_EQ(LocalTask(QStringLiteral("Orphan")).ParentId, LocalTask(QStringLiteral("Later")).ID);
    EXPECT_EQ(Sync().ChangedThere, 0); // nor at the next one
}

TEST_P(SyncTest, ASubtaskMovedByAnotherClientWhileRenamedHereKeepsBothChanges)
{
    for (const auto& [id, name] : {std::pair{QStringLiteral("task20270301080000000"), QStringLiteral("Home")},
                                   {QStringLiteral("task20270301080000001"), QStringLiteral("Garden")},
                                   {QStringLiteral("task20270301080000002"), QStringLiteral("Weed")}})
        Add(NewTask(id, name));
    // Puts "Weed" under "Home" before the first sync, so its uploaded item carries a PARENT link
    // to Home's UID.
    Tasks::SetParent(QStringLiteral("task20270301080000002"), QStringLiteral("task20270301080000000"));
    ASSERT_TRUE(Sync().Ok);
    TRun read = Server->Python(kLinksScript);
    EXPECT_EQ(
        QJsonDocument::fromJson(read.Out).object()[QLatin1String("task20270301080000002@taskwick")].toArray(),
        (QJsonArray{QJsonArray{QStringLiteral("PARENT"), QStringLiteral("task20270301080000000@taskwick")}}));

    // Remotely, the subtask moves to "Garden" by replacing its RELATED-TO. Locally, its name
    // changes. The sync must combine both changes without a conflict.
    Py(QStringLiteral(
        "t = c.todo_by_uid('task20270301080000002@taskwick'); v = t.icalendar_component\n"
        "del v['related-to']\n"
        "v.add('related-to', 'task20270301080000001@taskwick', parameters={'RELTYPE': 'PARENT'})\n"
        "t.save()\n"));
    TTaskInfo weed = LocalTask(QStringLiteral("Weed"));
    weed.TaskName = QStringLiteral("Weed the beds");
    Tasks::Save(weed, false);

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Conflicts, 0);
    const TTaskInfo here = LocalTask(QStringLiteral("Weed the beds"));
    EXPECT_EQ(here.ParentId, QStringLiteral("task20270301080000001"));
    read = Server->Python(kLinksScript);
    EXPECT_EQ(
        QJsonDocument::fromJson(read.Out).object()[QLatin1String("task20270301080000002@taskwick")].toArray(),
        (QJsonArray{QJsonArray{QStringLiteral("PARENT"), QStringLiteral("task20270301080000001@taskwick")}}));
    EXPECT_FALSE(RemoteTask(QStringLiteral("Weed the beds")).isEmpty());
    Tasks::History().Clear();
}

// SyncTest runs once against each server kind, and the test name carries the server's name.
INSTANTIATE_TEST_SUITE_P(Servers, SyncTest, ::testing::Values(TServerKind::Radicale, TServerKind::Xandikos),
                         ServerName);
// Tests needing users, passwords, rights or certificates run only with the Radicale kind. The
// static_cast in Radicale() relies on this.
INSTANTIATE_TEST_SUITE_P(Servers, SyncWithPasswordTest, ::testing::Values(TServerKind::Radicale), ServerName);

} // namespace
