// The sync dialog driven as a person would, against a real Radicale on 127.0.0.1: the calendars
// listed from the server, one made there, "Sync Now" with the last result, the password with no
// keyring to take it, and a wrong password.
#include "ui/SyncForm.h"
#include "RadicaleServer.h"
#include "UiTestSupport.h"
#include "data/uXMLOperate.h"
#include "sync/SyncPassword.h"
#include "sync/SyncScheduler.h"
#include "tasks/TaskUseCases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// A fixture that, before each test, starts a Radicale server with one calendar, sets a keyring
// source, hides the session bus, opens the program's store over a temporary folder and shows the
// sync dialog over a real engine and scheduler.
class SyncFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A machine without the server tools skips these tests instead of failing them, so the
        // rest of the suite still runs.
        if (!TRadicale::Installed())
            GTEST_SKIP() << "radicale and curl are installed by scripts/setup.sh";
        // Start and MakeCalendar give an empty string on success and the reason otherwise, so a
        // failed start prints why.
        ASSERT_EQ(Server.Start(), QString());
        ASSERT_EQ(Server.MakeCalendar(), QString());
        // The keyring module's back end, linked here: the program loads it as a module.
        SetKeyringSource([](QString&) {
            // A static inside the lambda: it is made on the first call and every later call gets
            // the same object, which lives until the test binary ends.
            static const std::unique_ptr<TKeyring> keyring(taskwick_create_keyring());
            return keyring.get();
        });
        // No session bus: no keyring takes the password.
        NoBus =
            std::make_unique<TScopedEnv>("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent"));
        // The store is opened before the engine is made over the same folder; TearDown ends them
        // in the reverse order.
        Process.emplace(Data.Path(), TFormatSettings{});
        // Engine, then scheduler, then form: each is built from a pointer to the one made before
        // it.
        Engine = std::make_unique<TSyncEngine>(Data.Path());
        Scheduler = std::make_unique<TSyncScheduler>(Engine.get());
        // The form gets the engine and the scheduler as raw pointers, so both must outlive it.
        Form = std::make_unique<TFrmSyncForm>(Engine.get(), Scheduler.get());
        Form->show();
        // Waits until the window is on screen, so the clicks that follow reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Resets in the reverse order of SetUp: the form still points at the scheduler and the engine,
    // and the scheduler at the engine, so none of them goes while another can still use it.
    void TearDown() override
    {
        Form.reset();
        Scheduler.reset();
        Engine.reset();
        Process.reset();
    }

    // Focus, select all, then type: the new text replaces what the box held, the way a person
    // overwrites a field. keyClicks alone would add to the old text.
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Points the dialog at the test's server as the user "alice"; the password decides whether the
    // server lets the requests in.
    void FillIn(const QString& password)
    {
        Type(Form->EdtServer, Server.Base);
        Type(Form->EdtUser, QStringLiteral("alice"));
        Type(Form->EdtPassword, password);
    }

    TestFolder Data;
    TRadicale Server;
    // Made in SetUp after the server is up and the keyring source is set, and before the store,
    // the engine and the form are made.
    std::unique_ptr<TScopedEnv> NoBus;
    // Optional, so SetUp can build it over the folder's path and TearDown can end it before the
    // folder is destroyed.
    std::optional<UiTestGuard> Process;
    std::unique_ptr<TSyncEngine> Engine;
    std::unique_ptr<TSyncScheduler> Scheduler;
    std::unique_ptr<TFrmSyncForm> Form;
};

// One task is stored locally before the sync, so the sync has something to send; the "1 added" in
// the result counts it.
TEST_F(SyncFormTest, ListsTheCalendarsAndSyncsNowKeepingThePasswordForTheSession)
{
    TTaskInfo task;
    task.ID = QStringLiteral("task20260105080000001");
    task.TaskName = QStringLiteral("Sent from the dialog");
    task.TaskCategoryID = DefaultCategoryID;
    task.TaskPriorityID = QStringLiteral("1");
    task.TaskDueDate = QStringLiteral("none");
    Tasks::Save(task, true);

    FillIn(QStringLiteral("s3cret"));
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    // The search does not block the event loop. QTRY polls for up to ten seconds until the combo
    // holds the one calendar made in SetUp.
    QTRY_COMPARE_WITH_TIMEOUT(Form->CmbCalendar->count(), 1, 10000);
    EXPECT_EQ(Form->CmbCalendar->currentText(), QStringLiteral("Tasks"));
    // Each entry's data is the calendar's URL. This is the value the account keeps as CalendarUrl
    // after the sync.
    EXPECT_EQ(Form->CmbCalendar->currentData().toString(), Server.Calendar);
    EXPECT_TRUE(Form->BtnNewCalendar->isEnabled());

    // Ticking the box turns the account on, as Account().Enabled shows after the sync.
    QTest::mouseClick(Form->ChkSync, Qt::LeftButton);
    // One OK is queued for the one message box expected: the keyring's refusal, which is checked
    // below.
    MessageAnswers boxes({IDOK});
    QTest::mouseClick(Form->BtnSyncNow, Qt::LeftButton);
    // The sync goes to a real server, so the wait is longer here than for a search.
    QTRY_VERIFY_WITH_TIMEOUT(Form->LabLastResult->text().startsWith(QLatin1String("Synced ")), 20000);
    EXPECT_TRUE(
        Form->LabLastResult->text().contains(QLatin1String("1 added, 0 changed, 0 deleted on the server")))
        << Form->LabLastResult->text().toStdString();
    // The message box can appear after the result label changes, so its arrival is waited for
    // separately.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Shown().size(), 1, 10000);
    EXPECT_TRUE(
        boxes.Texts()[0].startsWith(QLatin1String("The password could not be stored: no unlocked keyring")))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains(QLatin1String("It is kept until the program ends.")));
    EXPECT_EQ(Form->LabPassword->text(),
              QStringLiteral("No keyring took the password: it is kept until the program ends."));
    // Even with no keyring, the engine keeps the password in memory for the rest of the run.
    EXPECT_EQ(Engine->Password(), QStringLiteral("s3cret"));
    EXPECT_EQ(Engine->Account().CalendarUrl, Server.Calendar);
    EXPECT_TRUE(Engine->Account().Enabled);
    EXPECT_EQ(Scheduler->Status().left(7), QStringLiteral("Synced "));
    // The stored sync state must not hold the password as plain text.
    EXPECT_FALSE(Data.Read(QStringLiteral("state/sync.xml")).contains("s3cret"));

    const TRun remote = Server.Python(QStringLiteral("print(len(c.todos()))\n"));
    EXPECT_EQ(remote.Out.trimmed(), "1") << remote.Err.constData();
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/sync-dialog.png"));
}

TEST_F(SyncFormTest, MakesANewCalendarOnTheServer)
{
    FillIn(QStringLiteral("s3cret"));
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Form->CmbCalendar->count(), 1, 10000);
    // Registered before the click: the button opens a modal input dialog, and this handler types
    // the name into it and confirms with Return.
    const auto opened = WhenDialogOpens<QInputDialog>([](QInputDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Groceries"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(Form->BtnNewCalendar, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Form->CmbCalendar->count(), 2, 10000);
    EXPECT_EQ(Form->LabLastResult->text(),
              QStringLiteral("The calendar \"Groceries\" was made on the server."));
    EXPECT_EQ(Form->CmbCalendar->currentText(), QStringLiteral("Groceries"));
    // The new calendar's address is the base, the user and the name in lower case, with a slash at
    // the end. "Groceries" for alice gives Server.Base + "alice/groceries/".
    EXPECT_EQ(Form->CmbCalendar->currentData().toString(), Server.Base + QStringLiteral("alice/groceries/"));
    // Listed again from the server, it is there as a calendar for tasks.
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    // The button is off while a search runs, so its coming back on marks the end of the search.
    QTRY_VERIFY_WITH_TIMEOUT(Form->BtnFindCalendars->isEnabled(), 10000);
    EXPECT_EQ(Form->CmbCalendar->count(), 2);
    EXPECT_NE(Form->CmbCalendar->findText(QStringLiteral("Groceries")), -1);

    // The same name again: the server refuses, and the last result says so in place of the
    // list's count.
    EXPECT_EQ(Form->LabLastResult->text(), QStringLiteral("2 calendar(s) for tasks found."));
    // The same name a second time, which the server must turn down.
    const auto again = WhenDialogOpens<QInputDialog>([](QInputDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Groceries"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(Form->BtnNewCalendar, Qt::LeftButton);
    // Only the fixed start of the text is checked; the rest is the server's reason.
    QTRY_VERIFY_WITH_TIMEOUT(
        Form->LabLastResult->text().startsWith(QLatin1String("The calendar was not made: ")), 10000);
    // A refused make adds nothing to the list.
    EXPECT_EQ(Form->CmbCalendar->count(), 2);
}

TEST_F(SyncFormTest, AFailedSearchClearsTheCalendarsOfTheOneBefore)
{
    FillIn(QStringLiteral("s3cret"));
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Form->CmbCalendar->count(), 1, 10000);
    ASSERT_TRUE(Form->BtnNewCalendar->isEnabled());

    // Another address, where no server answers: none of the first server's calendars is left
    // to pick, nor a place to make one.
    Server.Stop();
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    // The end of the failed search is seen from the button coming back on.
    QTRY_VERIFY_WITH_TIMEOUT(Form->BtnFindCalendars->isEnabled(), 10000);
    EXPECT_TRUE(Form->LabLastResult->text().startsWith(QLatin1String("No calendars found: ")))
        << Form->LabLastResult->text().toStdString();
    // A failed search empties the combo, so BuildAccount finds no calendar address and the
    // new-calendar button stays off until a search succeeds.
    EXPECT_EQ(Form->CmbCalendar->count(), 0);
    EXPECT_FALSE(Form->BtnNewCalendar->isEnabled());
    EXPECT_EQ(Form->BuildAccount().CalendarUrl, QString());
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/sync-dialog-failed-search.png"));
}

// Before the password is first sent: an http:// address to another computer is warned about
// as it is typed; the same address to this computer, or an https one, is not.
TEST_F(SyncFormTest, AnUnencryptedAddressOfAnotherComputerIsWarnedAboutAsItIsTyped)
{
    struct Case
    {
        const char* Address;
        bool Warned;
    };
    // The cases are a remote address over http, a bare host with no scheme, a scheme in capitals,
    // https, loopback written as an IPv4 number, as a name and as IPv6, and an empty box, which
    // warns of nothing.
    const Case cases[] = {
        {"http://192.0.2.7/dav/", true},        {"dav.example.org", true},
        {"HTTP://dav.example.org:8080/", true}, {"https://dav.example.org/", false},
        {"http://127.0.0.1:5232/", false},      {"http://localhost:5232/", false},
        {"http://[::1]:5232/", false},          {"", false},
    };
    // The height with no warning, to show later that the warning makes the dialog grow.
    const int plainHeight = Form->height();
    for (const Case& c : cases) {
        Type(Form->EdtServer, QString::fromLatin1(c.Address));
        // Checked right after each text with no wait: the warning follows the text as it is typed.
        EXPECT_EQ(Form->LabUnencrypted->isVisible(), c.Warned) << c.Address;
    }
    Type(Form->EdtServer, QStringLiteral("http://192.0.2.7/dav/"));
    // The layout grows the dialog later than the label is shown, so this polls.
    QTRY_VERIFY(Form->height() > plainHeight);
    EXPECT_EQ(Form->LabUnencrypted->text(),
              QStringLiteral(
                  "This address is not encrypted (http): the password and the tasks can\nbe read by "
                  "anyone on the networks in between. Use an https address\nunless you trust them all."));
    // Wholly inside the dialog, under the address.
    const QRect label(Form->LabUnencrypted->mapTo(Form.get(), QPoint(0, 0)), Form->LabUnencrypted->size());
    EXPECT_TRUE(Form->rect().contains(label));
    // The label sits below the bottom edge of the address box.
    EXPECT_GT(label.top(), Form->EdtServer->geometry().bottom());
    Form->grab().save(QStringLiteral(TASKWICK_SCREENSHOTS "/sync-dialog-http.png"));
}

TEST_F(SyncFormTest, AWrongPasswordIsSaid)
{
    FillIn(QStringLiteral("wrong"));
    QTest::mouseClick(Form->BtnFindCalendars, Qt::LeftButton);
    // Waits for the button to come back on, which marks the end of the refused search.
    QTRY_VERIFY_WITH_TIMEOUT(Form->BtnFindCalendars->isEnabled(), 10000);
    // The server's 401 status is shown in the text.
    EXPECT_EQ(Form->LabLastResult->text(),
              QStringLiteral("No calendars found: the server refused the user name or password (401)"));
    // A refused search lists no calendars.
    EXPECT_EQ(Form->CmbCalendar->count(), 0);
}

} // namespace
