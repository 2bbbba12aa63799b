// What sync writes reads the same in other clients, and what other clients wrote survives an
// edit here: Radicale started here on 127.0.0.1, python3-caldav reading the calendar, todoman
// reading it through a vdirsyncer copy in a local folder, curl putting and getting raw items.
#include "CoreApplication.h"
#include "RadicaleServer.h"
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "SyncToEnd.h"
#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"
#include "tasks/TaskUseCases.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>

namespace {

// Ids and names of two categories; the names hold a comma, semicolons and a backslash, each of
// which needs escaping in an iCalendar text value.
const QString kSmithId = QStringLiteral("category20260105080000001");
const QString kSmith = QStringLiteral("Smith, John; Jr.");
const QString kErrandsId = QStringLiteral("category20260105080000002");
const QString kErrands = QStringLiteral("Errands; misc \\ stuff");

// Each todo as python3-caldav gives it: the summary and categories as python3-icalendar reads
// them, the categories as vobject (its other reader) reads them, and the raw text.
const QString kReadScript = QStringLiteral(
    "out = []\n"
    "for t in c.todos(include_completed=True):\n"
    "    data = t.data\n" // before either reader rewrites it
    "    vcats = [x for l in t.vobject_instance.vtodo.contents.get('categories', []) for x in l.value]\n"
    "    v = t.icalendar_component\n"
    "    cats = v.get('categories')\n"
    "    out.append({'summary': str(v.get('summary')),\n"
    "        'categories': [str(x) for x in cats.cats] if cats is not None else [],\n"
    "        'vobject': vcats, 'data': data})\n"
    "print(json.dumps(out))\n");

// A task as another client writes it, with what this program does not map: parameters, escapes
// in an X- property, GEO, a folded long line and a list of categories.
const QByteArray kForeign =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Other Client//Tasks 4.2//EN\r\n"
    "BEGIN:VTODO\r\n"
    "UID:other-client-1@example.org\r\n"
    "DTSTAMP:20260101T090000Z\r\n"
    "CREATED:20260101T090000Z\r\n"
    "LAST-MODIFIED:20260101T090000Z\r\n"
    "SEQUENCE:3\r\n"
    "SUMMARY;LANGUAGE=en-GB:Plan the trip\r\n"
    "DESCRIPTION;ALTREP=\"http://example.org/trip.html\";LANGUAGE=en-GB:Trains\\, hotel\r\n"
    " s\\; and the long way round through the mountains\\, with a stop in each vall\r\n"
    " ey town on the way\r\n"
    "LOCATION;LANGUAGE=fr:Gare de l'Est\\, Paris\r\n"
    "X-OTHER-CLIENT-TAGS:one\\,two\\,three\r\n"
    "GEO:48.876800;2.359000\r\n"
    "CATEGORIES:Work,Home\r\n"
    "PRIORITY:2\r\n"
    "DUE;VALUE=DATE:20260301\r\n"
    "STATUS:IN-PROCESS\r\n"
    "PERCENT-COMPLETE:40\r\n"
    "END:VTODO\r\n"
    "END:VCALENDAR\r\n";

// ETag is the value of the response's ETag header, Body the bytes exactly as served.
struct TRawItem
{
    QByteArray ETag;
    QByteArray Body;
};

// One content line as written (folds included) and its property name.
QVector<QPair<QByteArray, QByteArray>> RawLines(const QByteArray& text)
{
    // Splits at '\n' only, so each kept line still ends in its '\r'; the trailing empty piece
    // after the last "\r\n" is skipped.
    QVector<QPair<QByteArray, QByteArray>> lines;
    for (const QByteArray& physical : text.split('\n')) {
        if (physical.isEmpty())
            continue;
        // A physical line starting with a space continues the previous one; it is appended with
        // its '\n' so folds are compared exactly as written.
        if (physical.startsWith(' ') && !lines.isEmpty()) {
            lines.last().second += '\n' + physical;
            continue;
        }
        qsizetype end = 0;
        // The property name runs up to the first ';' (a parameter) or ':' (the value);
        // "SUMMARY;LANGUAGE=en-GB:Plan the trip" gives "SUMMARY".
        while (end < physical.size() && physical[end] != ';' && physical[end] != ':')
            ++end;
        lines.append({physical.left(end), physical});
    }
    return lines;
}

class LosslessSync : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        // Skipping here also skips TearDown's engine and store work, which copes with nothing
        // having been made.
        if (!TRadicale::Installed())
            GTEST_SKIP() << "radicale and curl are installed by scripts/setup.sh";
        // An empty QString is what the test takes as no error from Start and MakeCalendar.
        ASSERT_EQ(Server.Start(), QString());
        ASSERT_EQ(Server.MakeCalendar(), QString());
        ASSERT_TRUE(QDir(Data.Path()).mkpath(QStringLiteral("data")));
        // The global store reader is made on the same data file as the engine, so reads in the
        // tests see what sync wrote.
        XMLOperation = new TXMLOperation(Data.File(QStringLiteral("data")), UnitedStates());
        // The recording desktop is installed before the engine is made and removed only after the
        // engine is gone.
        SetTaskDesktop(&Desktop);
        Engine = std::make_unique<TSyncEngine>(Data.File(QStringLiteral("data")));
        TSyncAccount account;
        account.Server = Server.Base;
        account.User = QStringLiteral("alice");
        account.Enabled = true;
        ASSERT_EQ(Engine->SetAccount(account), QString());
        // The password is given apart from the account settings.
        Engine->SetPassword(QStringLiteral("s3cret"));
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the engine goes before the desktop it may use, and the store
        // reader is deleted last and nulled so no later test sees a dangling pointer.
        Engine.reset();
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
    }

    TSyncResult Sync() { return SyncToEnd(*Engine); }

    // An item of the calendar as the server gives it, byte for byte, with its ETag.
    TRawItem Get(const QString& name) const
    {
        const QString headers = Data.File(QStringLiteral("headers"));
        // -sf makes curl exit non-zero on an HTTP error, and -D writes the response headers to a
        // file for the ETag search below.
        const TRun run =
            RunProgram(QStringLiteral("curl"),
                       {QStringLiteral("-sf"), QStringLiteral("-u"), QStringLiteral("alice:s3cret"),
                        QStringLiteral("-D"), headers, Server.Calendar + name});
        EXPECT_EQ(run.Code, 0) << run.Err.constData();
        TRawItem item{{}, run.Out};
        // Header names are matched in lower case; mid(5) drops "etag:" and trimmed removes the
        // blank and the trailing '\r'.
        for (const QByteArray& line : Data.Read(QStringLiteral("headers")).split('\n'))
            if (line.toLower().startsWith("etag:"))
                item.ETag = line.mid(5).trimmed();
        return item;
    }

    // The hrefs' names of the calendar's items.
    QStringList ItemNames() const
    {
        // Reads Radicale's storage folder directly rather than listing over HTTP; the names found
        // are then fetched as hrefs by Get.
        QStringList names;
        QDirIterator it(Server.Storage(), {QStringLiteral("*.ics")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Paths with a hidden folder in them are skipped.
            if (!path.contains(QLatin1String("/."))) // not Radicale's own caches
                names.append(QFileInfo(path).fileName());
        }
        // Sorted so two calls give the same order and the before and after lists below pair up by
        // index.
        names.sort();
        return names;
    }

    QJsonArray CaldavRead()
    {
        const TRun run = Server.Python(kReadScript);
        EXPECT_EQ(run.Code, 0) << run.Err.constData();
        // Output that is not a JSON array gives an empty array, which the summary lookups then
        // fail on.
        return QJsonDocument::fromJson(run.Out).array();
    }

    static QJsonObject BySummary(const QJsonArray& todos, const QString& summary)
    {
        for (const QJsonValue& v : todos)
            if (v[QLatin1String("summary")].toString() == summary)
                return v.toObject();
        return {};
    }

    static QString Text(const QJsonValue& list)
    {
        // Brackets around each element make ["a","b"] differ from ["a,b"] and show leading and
        // trailing blanks: ["x","y"] gives "[x][y]".
        QStringList parts;
        for (const QJsonValue& v : list.toArray())
            parts.append(QLatin1Char('[') + v.toString() + QLatin1Char(']'));
        return parts.join(QString());
    }

    // Runs a program with HOME in the test's folder; its output.
    QByteArray Run(const QString& program, const QStringList& args)
    {
        QProcess p;
        // HOME in the test's folder keeps whatever the tools read or write under it inside the
        // test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), Data.Path());
        p.setProcessEnvironment(env);
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted()) << program.toStdString();
        // Closing stdin gives end of file to any prompt, so the program cannot wait for input.
        p.closeWriteChannel();
        // Each program gets two minutes.
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " "
                                   << args.join(QLatin1Char(' ')).toStdString() << "\n"
                                   << p.readAllStandardError().constData();
        return p.readAllStandardOutput();
    }

    TestFolder Data;
    TRadicale Server;
    RecordingDesktop Desktop;
    std::unique_ptr<TSyncEngine> Engine;
};

TEST_F(LosslessSync, CategoriesWithCommasAndNamesEndingInBlanksReadTheSameInOtherClients)
{
    // Categories first, so the tasks' category ids refer to saved categories; the first saves pass
    // true and the later edit passes false.
    Tasks::SaveCategory(MakeCategory(kSmithId, kSmith, 5), true);
    Tasks::SaveCategory(MakeCategory(kErrandsId, kErrands, 6), true);
    // The task name ends in a blank, and the other task's name starts and ends in blanks, which
    // must all survive the round trip.
    TTaskInfo notary =
        MakeTask(QStringLiteral("task20260105080000001"), QStringLiteral("Call the notary "), kSmithId);
    notary.TaskContent = QStringLiteral("Bring the papers ");
    Tasks::Save(notary, true);
    Tasks::Save(
        MakeTask(QStringLiteral("task20260105080000002"), QStringLiteral(" Post office  "), kErrandsId),
        true);

    const TSyncResult first = Sync();
    ASSERT_TRUE(first.Ok) << first.Error.toStdString();
    // Both tasks must go out as new items.
    EXPECT_EQ(first.AddedThere, 2);
    // An edit here goes out as a change of the server's item.
    notary.TaskContent = QStringLiteral("Bring the papers, all of them; \\ ");
    Tasks::Save(notary, false);
    const TSyncResult edit = Sync();
    ASSERT_TRUE(edit.Ok) << edit.Error.toStdString();
    EXPECT_EQ(edit.ChangedThere, 1) << edit.Summary().toStdString();

    // python3-caldav: the names exact, each category one.
    const QJsonArray todos = CaldavRead();
    // The lookups use the names with their blanks, so any trimmed blank leaves the object empty.
    const QJsonObject caldavNotary = BySummary(todos, notary.TaskName);
    const QJsonObject caldavPost = BySummary(todos, QStringLiteral(" Post office  "));
    ASSERT_FALSE(caldavNotary.isEmpty()) << QJsonDocument(todos).toJson().constData();
    ASSERT_FALSE(caldavPost.isEmpty()) << QJsonDocument(todos).toJson().constData();
    // vobject must read the whole name as one category, comma and semicolon included.
    EXPECT_EQ(Text(caldavNotary[QLatin1String("vobject")]), QLatin1Char('[') + kSmith + QLatin1Char(']'));
    EXPECT_EQ(Text(caldavPost[QLatin1String("vobject")]), QLatin1Char('[') + kErrands + QLatin1Char(']'));
    // The second name has no comma, so python3-icalendar's list must also show one whole category.
    EXPECT_EQ(Text(caldavPost[QLatin1String("categories")]), QLatin1Char('[') + kErrands + QLatin1Char(']'));
    // The comma escaped as RFC 5545 says (python3-icalendar 4.0.3 splits a list at every comma,
    // escaped or not, so its own list shows two parts; vobject reads the one name above).
    const QString notaryData = caldavNotary[QLatin1String("data")].toString();
    // The leading "\n" pins the property to the start of a content line, with the comma and
    // semicolon each escaped by a backslash.
    EXPECT_TRUE(notaryData.contains(QLatin1String("\nCATEGORIES:Smith\\, John\\; Jr.")))
        << notaryData.toStdString();
    // Exactly one CATEGORIES property, not one per category.
    EXPECT_EQ(notaryData.count(QLatin1String("CATEGORIES")), 1);

    // todoman, through vdirsyncer's copy of the calendar in a folder.
    ASSERT_TRUE(QDir(Data.Path()).mkpath(QStringLiteral("lists/tasks")));
    Data.Write(QStringLiteral("vdirsyncer.conf"),
               QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n\n"
                              "[pair tasks]\na = \"server\"\nb = \"folder\"\ncollections = null\n\n"
                              "[storage server]\ntype = \"caldav\"\nurl = \"%2\"\n"
                              "username = \"alice\"\npassword = \"s3cret\"\n\n"
                              "[storage folder]\ntype = \"filesystem\"\npath = \"%1/lists/tasks/\"\n"
                              "fileext = \".ics\"\n")
                   .arg(Data.Path(), Server.Calendar)
                   .toUtf8());
    Data.Write(QStringLiteral("todoman.py"),
               QStringLiteral("path = \"%1/lists/*\"\ndate_format = \"%Y-%m-%d\"\ntime_format = \"%H:%M\"\n"
                              "default_list = \"tasks\"\ncache_path = \"%1/cache.sqlite3\"\n")
                   .arg(Data.Path())
                   .toUtf8());
    const QString vdirConfig = Data.File(QStringLiteral("vdirsyncer.conf"));
    // Discover runs first so the pair is set up before sync copies the items into the folder.
    Run(QStringLiteral("vdirsyncer"), {QStringLiteral("-c"), vdirConfig, QStringLiteral("discover")});
    Run(QStringLiteral("vdirsyncer"), {QStringLiteral("-c"), vdirConfig, QStringLiteral("sync")});
    const QStringList todoman{QStringLiteral("--config"), Data.File(QStringLiteral("todoman.py")),
                              QStringLiteral("--porcelain")};
    const QJsonArray listed =
        QJsonDocument::fromJson(Run(QStringLiteral("todoman"), todoman + QStringList{QStringLiteral("list")}))
            .array();
    QStringList summaries;
    for (const QJsonValue& v : listed)
        summaries.append(v[QLatin1String("summary")].toString());
    summaries.sort();
    // After sorting, " Post office  " comes first because a blank sorts before any letter.
    EXPECT_EQ(summaries, (QStringList{QStringLiteral(" Post office  "), notary.TaskName}));
    // Its category filter finds the task by the whole name.
    const QJsonArray filtered =
        QJsonDocument::fromJson(
            Run(QStringLiteral("todoman"),
                todoman + QStringList{QStringLiteral("list"), QStringLiteral("--category"), kSmith}))
            .array();
    // The filter is given the whole name with its comma and semicolon, and must match the one
    // task.
    ASSERT_EQ(filtered.size(), 1);
    EXPECT_EQ(filtered[0][QLatin1String("summary")].toString(), notary.TaskName);
    EXPECT_EQ(filtered[0][QLatin1String("description")].toString(), notary.TaskContent);

    // Read back here, nothing differs: the next sync writes nothing, and no item changes.
    const QStringList names = ItemNames();
    // Exactly the two items made by the first sync, with no stray copies.
    ASSERT_EQ(names.size(), 2);
    QVector<TRawItem> before;
    for (const QString& name : names)
        before.append(Get(name));
    // Nothing may move in either direction; a change here would show as a new ETag or different
    // bytes in the loop below.
    const TSyncResult second = Sync();
    ASSERT_TRUE(second.Ok) << second.Error.toStdString();
    EXPECT_EQ(second.AddedThere + second.ChangedThere + second.DeletedThere, 0)
        << second.Summary().toStdString();
    EXPECT_EQ(second.AddedHere + second.ChangedHere + second.DeletedHere, 0)
        << second.Summary().toStdString();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const TRawItem after = Get(names[i]);
        EXPECT_EQ(after.ETag, before[i].ETag);
        EXPECT_EQ(after.Body, before[i].Body);
    }
    TTaskInfo here;
    // The store still holds the text and the category exactly as saved.
    XMLOperation->GetTask(notary.ID, here);
    EXPECT_EQ(here.TaskName, notary.TaskName);
    EXPECT_EQ(here.TaskContent, notary.TaskContent);
    EXPECT_EQ(here.TaskCategoryID, kSmithId);
}

TEST_F(LosslessSync, AnotherClientsItemEditedHereKeepsEveryOtherLine)
{
    // The foreign item goes straight to the server, so this program first sees it on the next
    // sync.
    Data.Write(QStringLiteral("other.ics"), kForeign);
    const TRun put = Server.Curl({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                                  QStringLiteral("Content-Type: text/calendar; charset=utf-8"),
                                  QStringLiteral("--data-binary"),
                                  QLatin1Char('@') + Data.File(QStringLiteral("other.ics")),
                                  Server.Calendar + QStringLiteral("other-client-1.ics")});
    // The output is compared with "201", the status for a created resource.
    ASSERT_EQ(put.Out, "201") << put.Err.constData();
    // The raw item as the other client wrote it, kept for the line-by-line comparison.
    const TRawItem before = Get(QStringLiteral("other-client-1.ics"));

    const TSyncResult first = Sync();
    ASSERT_TRUE(first.Ok) << first.Error.toStdString();
    ASSERT_EQ(first.AddedHere, 1);
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 1);
    TTaskInfo task = tasks.first();
    EXPECT_EQ(task.TaskName, QStringLiteral("Plan the trip"));
    // A comma and a trailing blank, which the SUMMARY line must escape and keep.
    task.TaskName = QStringLiteral("Plan the trip, with the family ");
    Tasks::Save(task, false);

    const TSyncResult edit = Sync();
    ASSERT_TRUE(edit.Ok) << edit.Error.toStdString();
    EXPECT_EQ(edit.ChangedThere, 1) << edit.Summary().toStdString();
    const TRawItem after = Get(QStringLiteral("other-client-1.ics"));
    // A new ETag shows the server's item really was rewritten.
    EXPECT_NE(after.ETag, before.ETag);

    const auto was = RawLines(before.Body);
    const auto now = RawLines(after.Body);
    // Same count of content lines and, below, the same property names in the same order, so
    // nothing was dropped, added or reordered.
    ASSERT_EQ(now.size(), was.size()) << before.Body.constData() << "\n" << after.Body.constData();
    // Only these four may change; every other content line, parameters, escapes, GEO and the
    // folded DESCRIPTION included, must stay byte for byte.
    const QSet<QByteArray> edited{"SUMMARY", "DTSTAMP", "LAST-MODIFIED", "SEQUENCE"};
    for (qsizetype i = 0; i < was.size(); ++i) {
        EXPECT_EQ(now[i].first, was[i].first) << "line " << i;
        if (!edited.contains(was[i].first)) {
            EXPECT_EQ(now[i].second, was[i].second) << "line " << i;
        }
    }
    // The LANGUAGE parameter stays, the comma is escaped and the trailing blank is kept before the
    // "\r\n".
    EXPECT_TRUE(after.Body.contains("\r\nSUMMARY;LANGUAGE=en-GB:Plan the trip\\, with the family \r\n"))
        << after.Body.constData();
    // The sequence written by the other client as 3 goes up by exactly one.
    EXPECT_TRUE(after.Body.contains("\r\nSEQUENCE:4\r\n")) << after.Body.constData();

    // And then it settles: nothing more is written.
    const TSyncResult again = Sync();
    ASSERT_TRUE(again.Ok) << again.Error.toStdString();
    EXPECT_EQ(again.AddedThere + again.ChangedThere + again.AddedHere + again.ChangedHere, 0)
        << again.Summary().toStdString();
    EXPECT_EQ(Get(QStringLiteral("other-client-1.ics")).ETag, after.ETag);
}

} // namespace
