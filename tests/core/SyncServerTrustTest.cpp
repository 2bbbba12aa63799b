// What the sync gives a server, and what it takes from one: the password only to the server
// the user named and only when it asks (Basic or Digest), no redirect followed to another
// server, and the server's answers read within stated sizes, without a document type. Against
// Radicale on 127.0.0.1, with the project's small test server (tests/tools/dav_front.py) in
// front of it or in its place.
#include "CoreApplication.h"
#include "DavFront.h"
#include "RadicaleServer.h"
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "SyncToEnd.h"
#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"
#include "tasks/TaskUseCases.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <memory>

namespace {

QString PhoneTodo(const QString& uid, const QString& summary)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:%1\r\n"
                          "DTSTAMP:20260101T000000Z\r\nSUMMARY:%2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary);
}

// The most memory this process has held so far (VmHWM), in megabytes.
qint64 PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            const qint64 peak = line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
            std::printf("peak memory (VmHWM): %lld MB\n", static_cast<long long>(peak));
            return peak;
        }
    return -1;
}

class SyncServerTrustTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        if (!TRadicale::Installed())
            GTEST_SKIP() << "radicale and curl are installed by scripts/setup.sh";
        ASSERT_EQ(Server.Start(), QString());
        ASSERT_EQ(Server.MakeCalendar(), QString());
        XMLOperation = new TXMLOperation(Data.Path(), UnitedStates());
        SetTaskDesktop(&Desktop);
        Engine = std::make_unique<TSyncEngine>(Data.Path());
    }

    void TearDown() override
    {
        Engine.reset();
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
    }

    // The account: this server, found from its root, and alice's password.
    void UseServer(const QString& address, const QString& password = QStringLiteral("s3cret"))
    {
        TSyncAccount account;
        account.Server = address;
        account.User = QStringLiteral("alice");
        account.Enabled = true;
        ASSERT_EQ(Engine->SetAccount(account), QString());
        Engine->SetPassword(password);
    }

    TSyncResult Sync() { return SyncToEnd(*Engine, 120000); }

    TCalendarList List(const QString& address, const QString& password)
    {
        TCalendarList listed;
        listed.Error = QStringLiteral("no answer");
        QEventLoop loop;
        QObject::connect(Engine.get(), &TSyncEngine::CalendarsListed, &loop, [&](const TCalendarList& l) {
            listed = l;
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        Engine->ListCalendars(address, QStringLiteral("alice"), password);
        loop.exec();
        return listed;
    }

    // The summaries of the calendar's todos, as python3-caldav reads them from Radicale.
    QStringList RemoteSummaries()
    {
        const TRun run = Server.Python(QStringLiteral("print(json.dumps(sorted(str(t.icalendar_component."
                                                      "get('summary')) for t in "
                                                      "c.todos(include_completed=True))))\n"));
        EXPECT_EQ(run.Code, 0) << run.Err.constData();
        QStringList out;
        for (const QJsonValue& v : QJsonDocument::fromJson(run.Out).array())
            out.append(v.toString());
        return out;
    }

    void Py(const QString& body, const QStringList& args = {})
    {
        const TRun run = Server.Python(body, args);
        ASSERT_EQ(run.Code, 0) << run.Err.constData() << run.Out.constData();
    }

    static QStringList LocalNames()
    {
        TTaskInfoList tasks;
        XMLOperation->GetTaskList(tasks);
        QStringList out;
        for (const TTaskInfo& t : tasks)
            out.append(t.TaskName);
        out.sort();
        return out;
    }

    static void AddLocal(const QString& id, const QString& name)
    {
        TTaskInfo t = MakeTask(id, name, DefaultCategoryID);
        t.TaskContent.clear();
        Tasks::Save(t, true);
    }

    TestFolder Data;
    TRadicale Server;
    RecordingDesktop Desktop;
    std::unique_ptr<TSyncEngine> Engine;
};

std::string Print(const QVector<TRecordedRequest>& requests)
{
    std::string out;
    for (const TRecordedRequest& r : requests)
        out += (r.Method + QLatin1Char(' ') + r.Host + r.Path + QStringLiteral(" auth=") + r.Authorization)
                   .toStdString() +
               "\n";
    return out;
}

TEST_F(SyncServerTrustTest, NoRequestCarriesCredentialsBeforeTheServerAsks)
{
    TDavFront front;
    ASSERT_EQ(front.Start({QStringLiteral("--upstream"), Server.Base}), QString());
    UseServer(front.Base);
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));

    for (int run = 0; run < 2; ++run) {
        front.ClearLog();
        const TSyncResult result = Sync();
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        const QVector<TRecordedRequest> requests = front.Requests();
        ASSERT_GE(requests.size(), 2) << Print(requests);
        EXPECT_EQ(requests.first().Authorization, QString()) << "run " << run << "\n" << Print(requests);
        EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const TRecordedRequest& r) {
            return r.Authorization.startsWith("Basic ");
        })) << Print(requests);
    }
    EXPECT_EQ(RemoteSummaries(), QStringList{QStringLiteral("Mine")});
}

// A server that asks for no password (Xandikos as packaged) never gets one.
TEST_F(SyncServerTrustTest, AServerThatAsksForNoPasswordGetsNone)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xandikos")).isEmpty())
        GTEST_SKIP() << "xandikos is installed by scripts/setup.sh";
    TestFolder store;
    const QString port = TDavFront::FreePort();
    QProcess xandikos;
    xandikos.setStandardOutputFile(store.File(QStringLiteral("xandikos.log")));
    xandikos.setStandardErrorFile(store.File(QStringLiteral("xandikos.log")), QIODevice::Append);
    xandikos.start(QStringLiteral("xandikos"),
                   {QStringLiteral("--defaults"), QStringLiteral("-d"), store.File(QStringLiteral("data")),
                    QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), port});
    ASSERT_TRUE(xandikos.waitForStarted());
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    bool ready = false;
    for (int i = 0; i < 400 && !ready && xandikos.state() == QProcess::Running; ++i) {
        ready = RunProgram(QStringLiteral("curl"),
                           {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), address})
                    .Code == 0;
        if (!ready)
            QThread::msleep(50);
    }
    ASSERT_TRUE(ready) << store.Read(QStringLiteral("xandikos.log")).constData();
    TDavFront front;
    ASSERT_EQ(front.Start({QStringLiteral("--upstream"), address}), QString());
    UseServer(front.Base);
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));

    const TSyncResult result = Sync();
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.AddedThere, 1);
    const QVector<TRecordedRequest> seen = front.Requests();
    EXPECT_GE(seen.size(), 3) << Print(seen);
    for (const TRecordedRequest& r : seen)
        EXPECT_EQ(r.Authorization, QString()) << Print(seen);
    ::kill(static_cast<pid_t>(xandikos.processId()), SIGTERM);
    xandikos.waitForFinished(10000);
}

// A server that sends the client to another port, to the same port under another name of this
// computer, or from https to http: nothing goes there, and the user is told where the server
// wanted to go.
TEST_F(SyncServerTrustTest, ARedirectToAnotherServerIsNotFollowedAndItsAddressIsSaid)
{
    enum class TTo
    {
        AnotherPort,
        AnotherHostName,
        Unencrypted
    };
    struct Case
    {
        const char* What;
        TTo To;
        const char* Says;
    };
    const Case cases[] = {
        {"another port", TTo::AnotherPort, "; enter that address if you trust it"},
        {"another host name", TTo::AnotherHostName, "; enter that address if you trust it"},
        {"from https to http", TTo::Unencrypted, ", which is not encrypted: not followed"},
    };
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TDavFront recorder;
        TDavFront redirector;
        QString target;
        QStringList trusted;
        if (c.To == TTo::AnotherHostName) {
            const QString port = TDavFront::FreePort();
            target = QStringLiteral("http://localhost:%1/").arg(port);
            ASSERT_EQ(
                redirector.Start({QStringLiteral("--port"), port, QStringLiteral("--redirect"), target}),
                QString());
        } else {
            ASSERT_EQ(recorder.Start({}), QString());
            target = recorder.Base;
            QStringList tls;
            if (c.To == TTo::Unencrypted) {
                QString sha256;
                tls = QStringList{QStringLiteral("--tls")} + redirector.MakeCertificate(&sha256);
                trusted = {sha256};
            }
            ASSERT_EQ(redirector.Start(QStringList{QStringLiteral("--redirect"), target} + tls), QString());
        }
        UseServer(redirector.Base);
        TSyncAccount account = Engine->Account();
        account.TrustedCertificates = trusted;
        ASSERT_EQ(Engine->SetAccount(account), QString());

        const TCalendarList listed = List(redirector.Base, QStringLiteral("s3cret"));
        EXPECT_TRUE(listed.Calendars.isEmpty());
        EXPECT_TRUE(listed.Error.startsWith(QStringLiteral("the server sends to ") + target))
            << listed.Error.toStdString();
        EXPECT_TRUE(listed.Error.endsWith(QLatin1String(c.Says))) << listed.Error.toStdString();

        const TSyncResult result = Sync();
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Summary().startsWith(QStringLiteral("Sync failed: the server sends to ") + target))
            << result.Summary().toStdString();

        // What reached either server: never a credential, and nothing at all where it was sent.
        const QVector<TRecordedRequest> seen = redirector.Requests() + recorder.Requests();
        EXPECT_GE(seen.size(), 2) << Print(seen);
        for (const TRecordedRequest& r : seen) {
            EXPECT_EQ(r.Authorization, QString()) << Print(seen);
            EXPECT_FALSE(r.Host.startsWith(QLatin1String("localhost"))) << Print(seen);
        }
        EXPECT_TRUE(recorder.Requests().isEmpty()) << Print(recorder.Requests());
        EXPECT_EQ(LocalNames(), QStringList{QStringLiteral("Mine")});
        EXPECT_TRUE(RemoteSummaries().isEmpty());
    }
}

// A home for new calendars that a server names on another server: nothing is made, or sent,
// there.
TEST_F(SyncServerTrustTest, ACalendarIsMadeOnlyOnTheServerTheCalendarsWereListedFrom)
{
    TDavFront recorder;
    ASSERT_EQ(recorder.Start({}), QString());
    ASSERT_EQ(List(Server.Base, QStringLiteral("s3cret")).Calendars.size(), 1);
    auto make = [this](const QString& homeSet) {
        QString error = QStringLiteral("no answer");
        bool answered = false;
        QEventLoop loop;
        QObject::connect(Engine.get(), &TSyncEngine::CalendarCreated, &loop,
                         [&](const TCalendarInfo&, const QString& e) {
                             error = e;
                             answered = true;
                             loop.quit();
                         });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        Engine->CreateCalendar(homeSet, QStringLiteral("Groceries"), QStringLiteral("alice"),
                               QStringLiteral("s3cret"));
        if (!answered) // refused before any request went out
            loop.exec();
        return error;
    };
    const QString elsewhere = recorder.Base + QStringLiteral("alice/");
    EXPECT_EQ(make(elsewhere),
              QStringLiteral("the server sends to %1groceries/; enter that address if you trust it")
                  .arg(elsewhere));
    EXPECT_TRUE(recorder.Requests().isEmpty()) << Print(recorder.Requests());
    EXPECT_EQ(make(Server.Base + QStringLiteral("alice/")), QString());
}

TEST_F(SyncServerTrustTest, ADigestOnlyServerListsAndSyncsWithTheRightPasswordAndSaysAWrongOne)
{
    TDavFront front;
    ASSERT_EQ(front.Start({QStringLiteral("--upstream"), Server.Base, QStringLiteral("--digest"),
                           QStringLiteral("alice:s3cret")}),
              QString());
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {PhoneTodo(QStringLiteral("phone-1@example.com"), QStringLiteral("From the phone"))});
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));

    const TCalendarList refused = List(front.Base, QStringLiteral("wrong"));
    EXPECT_TRUE(refused.AuthenticationFailed);
    EXPECT_EQ(refused.Error, QStringLiteral("the server refused the user name or password (401)"));
    UseServer(front.Base, QStringLiteral("wrong"));
    const TSyncResult wrong = Sync();
    EXPECT_FALSE(wrong.Ok);
    EXPECT_TRUE(wrong.AuthenticationFailed);
    EXPECT_EQ(wrong.Summary(),
              QStringLiteral("Sync failed: the server refused the user name or password (401)"));

    const TCalendarList listed = List(front.Base, QStringLiteral("s3cret"));
    ASSERT_EQ(listed.Calendars.size(), 1) << listed.Error.toStdString();
    EXPECT_EQ(listed.Calendars[0].Url, front.Base + QStringLiteral("alice/tasks/"));
    Engine->SetPassword(QStringLiteral("s3cret"));
    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.AddedHere, 1);
    EXPECT_EQ(result.AddedThere, 1);
    EXPECT_EQ(LocalNames(), (QStringList{QStringLiteral("From the phone"), QStringLiteral("Mine")}));
    EXPECT_EQ(RemoteSummaries(), (QStringList{QStringLiteral("From the phone"), QStringLiteral("Mine")}));
    for (const TRecordedRequest& r : front.Requests())
        EXPECT_FALSE(r.Authorization.startsWith(QLatin1String("Basic"))) << Print(front.Requests());
}

TEST_F(SyncServerTrustTest, AnItemLargerThanTenMegabytesIsSkippedAndNamedWhileTheRestSyncs)
{
    TDavFront front;
    ASSERT_EQ(front.Start({QStringLiteral("--upstream"), Server.Base, QStringLiteral("--big-item"),
                           QStringLiteral("big.ics:20")}),
              QString());
    Py(QStringLiteral("c.save_todo(sys.argv[2])\n"),
       {PhoneTodo(QStringLiteral("phone-1@example.com"), QStringLiteral("From the phone"))});
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));
    UseServer(front.Base);

    const TSyncResult result = Sync();
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Skipped, QStringList{QStringLiteral("Holiday photos: larger than 10 MB")});
    EXPECT_TRUE(result.Summary().endsWith(
        QLatin1String("; 1 task on the server was not read: Holiday photos: larger than 10 MB")))
        << result.Summary().toStdString();
    EXPECT_EQ(LocalNames(), (QStringList{QStringLiteral("From the phone"), QStringLiteral("Mine")}));
    EXPECT_EQ(RemoteSummaries(), (QStringList{QStringLiteral("From the phone"), QStringLiteral("Mine")}));
    EXPECT_LT(PeakMegabytes(), 200);

    // The next sync reads it again, skips it again, and changes nothing else.
    const TSyncResult again = Sync();
    ASSERT_TRUE(again.Ok) << again.Error.toStdString();
    EXPECT_EQ(again.Skipped, result.Skipped);
    EXPECT_EQ(again.AddedHere + again.AddedThere + again.ChangedHere + again.ChangedThere, 0);
}

// 200 MB from the server, as many responses or as one item: the sync stops at the stated size
// with a clear message, and the memory stays far below what was sent.
TEST_F(SyncServerTrustTest, AnAnswerLargerThanTheLimitStopsTheSyncInBoundedMemory)
{
    struct Case
    {
        const char* What;
        QStringList Options;
    };
    const Case cases[] = {
        {"a listing of 200 MB", {QStringLiteral("--huge-listing"), QStringLiteral("200")}},
        {"one item of 200 MB", {QStringLiteral("--big-item"), QStringLiteral("big.ics:200")}},
    };
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TDavFront front;
        ASSERT_EQ(front.Start(QStringList{QStringLiteral("--upstream"), Server.Base} + c.Options), QString());
        UseServer(front.Base);
        const TSyncResult result = Sync();
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Summary(), QStringLiteral("Sync failed: the server's answer is larger than 64 MB"));
        EXPECT_EQ(LocalNames(), QStringList{QStringLiteral("Mine")});
        EXPECT_LT(PeakMegabytes(), 200);
    }
}

TEST_F(SyncServerTrustTest, AnAnswerWithADocumentTypeIsRefusedAndNothingOfItIsKept)
{
    TDavFront front;
    ASSERT_EQ(front.Start({QStringLiteral("--upstream"), Server.Base, QStringLiteral("--doctype")}),
              QString());
    AddLocal(QStringLiteral("task20260105080000001"), QStringLiteral("Mine"));
    UseServer(front.Base);

    const TSyncResult result = Sync();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Summary(), QStringLiteral("Sync failed: the server's answer was not read: it declares a "
                                               "document type, which is not read"));
    QFile state(Engine->StateFile());
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    EXPECT_FALSE(state.readAll().contains("injected"));
    EXPECT_EQ(LocalNames(), QStringList{QStringLiteral("Mine")});
    EXPECT_TRUE(RemoteSummaries().isEmpty());
}

} // namespace

// The reader on its own, fed in pieces of every size as a network would: the same result.
TEST(MultistatusReaderTest, ReadsInAnyPiecesRefusesADocumentTypeAndCutsAnOverlongItem)
{
    const QByteArray doctype = "<?xml version='1.0' encoding='utf-8'?><!DOCTYPE multistatus [<!ENTITY token "
                               "\"http://injected/\">]>\n"
                               "<multistatus xmlns=\"DAV:\"><sync-token>&token;</sync-token></multistatus>";
    const QByteArray big =
        QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:Holiday photos\r\nDESCRIPTION:") +
        QByteArray(11 * 1024 * 1024, 'x') + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    const QByteArray items =
        "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:response><d:href>/a/big.ics</d:href>"
        "<d:propstat><d:prop><d:getetag>\"1\"</d:getetag><c:calendar-data>" +
        big +
        "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
        "</d:response><d:response><d:href>/a/small.ics</d:href><d:propstat><d:prop>"
        "<c:calendar-data>BEGIN:VCALENDAR&#13;\nEND:VCALENDAR</c:calendar-data></d:prop>"
        "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        "<d:sync-token>t-2</d:sync-token></d:multistatus>";
    for (const qsizetype piece : {qsizetype(1) << 30, qsizetype(100000), qsizetype(7)}) {
        SCOPED_TRACE(piece);
        auto read = [piece](const QByteArray& all) {
            TMultistatusReader reader;
            for (qsizetype at = 0; at < all.size() && piece > 7; at += piece)
                reader.Feed(all.mid(at, piece));
            if (piece == 7) // a few pieces small enough to split every tag
                for (qsizetype at = 0; at < all.size(); at += (at < 300 ? 7 : 1 << 20))
                    reader.Feed(all.mid(at, at < 300 ? 7 : 1 << 20));
            return reader.Finish();
        };
        const TMultistatus refused = read(doctype);
        EXPECT_FALSE(refused.Valid);
        EXPECT_EQ(refused.Error, QStringLiteral("it declares a document type, which is not read"));
        EXPECT_FALSE(refused.SyncToken.contains(QLatin1String("injected")));

        const TMultistatus got = read(items);
        ASSERT_TRUE(got.Valid) << got.Error.toStdString();
        ASSERT_EQ(got.Resources.size(), 2);
        EXPECT_TRUE(got.Resources[0].TooLarge);
        EXPECT_EQ(got.Resources[0].ETag, "\"1\"");
        EXPECT_LE(got.Resources[0].CalendarData.size(), 64 * 1024);
        EXPECT_EQ(SummaryOfStart(got.Resources[0].CalendarData), QStringLiteral("Holiday photos"));
        EXPECT_FALSE(got.Resources[1].TooLarge);
        EXPECT_EQ(got.Resources[1].CalendarData, "BEGIN:VCALENDAR\r\nEND:VCALENDAR");
        EXPECT_EQ(got.SyncToken, QStringLiteral("t-2"));
    }
}
