// The sync password in a real keyring: gnome-keyring on a private session bus of the test's own,
// with a home folder of its own; read back by secret-tool, and found in no file. Without a
// keyring the password is refused with a reason the user is shown.
#include "sync/SyncPassword.h"
#include "CoreApplication.h"
#include "ScopedEnv.h"
#include "StoreTestSupport.h"
#include "sync/SyncEngine.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <memory>
#include <vector>

namespace {

const QString kServer = QStringLiteral("http://127.0.0.1:5232/");
const QString kPassword = QStringLiteral("pw-Zq81!x7Lm");

class SyncPasswordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        // The keyring module's back end, linked here: the program loads it as a module.
        SetKeyringSource([](QString&) {
            static const std::unique_ptr<TKeyring> keyring(taskwick_create_keyring());
            return keyring.get();
        });
        for (const char* program : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon", "secret-tool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                GTEST_SKIP() << program << " is installed by scripts/setup.sh";
        // A home of its own, so that nothing of the machine's keyring is touched.
        QDir(Home.Path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(Home.File(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        SetEnv("HOME", Home.Path());
        SetEnv("XDG_RUNTIME_DIR", Home.File(QStringLiteral("run")));
        SetEnv("XDG_DATA_HOME", Home.File(QStringLiteral(".local/share")));
        SetEnv("XDG_CONFIG_HOME", Home.File(QStringLiteral(".config")));
        // With a display the keyring would wait for a person to answer its prompt on it.
        Env.push_back(std::make_unique<TScopedEnv>("DISPLAY", std::nullopt));
        Env.push_back(std::make_unique<TScopedEnv>("WAYLAND_DISPLAY", std::nullopt));
        Bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
        ASSERT_TRUE(Bus.waitForStarted());
        ASSERT_TRUE(Bus.waitForReadyRead(10000));
        const QByteArray address = Bus.readLine().trimmed();
        ASSERT_FALSE(address.isEmpty());
        Env.push_back(std::make_unique<TScopedEnv>("DBUS_SESSION_BUS_ADDRESS", address));
    }

    void SetEnv(const char* name, const QString& value)
    {
        Env.push_back(std::make_unique<TScopedEnv>(name, QFile::encodeName(value)));
    }

    void TearDown() override
    {
        for (QProcess* p : {&Keyring, &Bus})
            if (p->state() != QProcess::NotRunning) {
                ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(5000);
            }
        Env.clear();
    }

    // gnome-keyring with its login keyring unlocked, serving the Secret Service on the bus.
    void StartKeyring()
    {
        Keyring.setProcessChannelMode(QProcess::MergedChannels);
        Keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                       QStringLiteral("--components=secrets")});
        ASSERT_TRUE(Keyring.waitForStarted());
        Keyring.write("keyring-pw");
        Keyring.waitForBytesWritten(5000);
        Keyring.closeWriteChannel();
        for (int i = 0; i < 200; ++i) {
            QProcess ask;
            ask.start(QStringLiteral("dbus-send"),
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                       QStringLiteral("string:org.freedesktop.secrets")});
            ask.waitForFinished(5000);
            if (ask.readAllStandardOutput().contains("boolean true"))
                return;
            QThread::msleep(50);
        }
        FAIL() << "the keyring does not come up ("
               << (Keyring.state() == QProcess::Running ? "running" : "ended")
               << "): " << Keyring.readAll().constData();
    }

    static QString Write(const QString& password)
    {
        QString error = QStringLiteral("no answer");
        QEventLoop loop;
        WriteSyncPassword(kServer, QStringLiteral("alice"), password, [&](const QString& e) {
            error = e;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return error;
    }

    static QPair<QString, QString> Read()
    {
        QPair<QString, QString> result{QString(), QStringLiteral("no answer")};
        QEventLoop loop;
        ReadSyncPassword(kServer, QStringLiteral("alice"), [&](const QString& p, const QString& e) {
            result = {p, e};
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }

    // The files under `folder` whose bytes hold the text.
    static QStringList FilesHolding(const QString& folder, const QString& text)
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text.toUtf8()))
                found.append(f.fileName());
        }
        return found;
    }

    TestFolder Home;
    TestFolder Data;
    QProcess Bus;
    QProcess Keyring;
    std::vector<std::unique_ptr<TScopedEnv>> Env;
};

TEST_F(SyncPasswordTest, ThePasswordIsInTheKeyringAndInNoFile)
{
    ASSERT_NO_FATAL_FAILURE(StartKeyring());
    TSyncEngine engine(Data.Path());
    TSyncAccount account;
    account.Server = kServer;
    account.User = QStringLiteral("alice");
    account.Enabled = true;
    ASSERT_EQ(engine.SetAccount(account), QString());
    engine.SetPassword(kPassword);
    ASSERT_EQ(Write(kPassword), QString());

    QProcess lookup;
    lookup.start(QStringLiteral("secret-tool"),
                 {QStringLiteral("lookup"), QStringLiteral("server"), SyncPasswordService,
                  QStringLiteral("user"), SyncPasswordKey(kServer, QStringLiteral("alice"))});
    ASSERT_TRUE(lookup.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(lookup.readAllStandardOutput()).trimmed(), kPassword)
        << lookup.readAllStandardError().constData();
    EXPECT_EQ(Read(), qMakePair(kPassword, QString()));

    EXPECT_TRUE(QFileInfo::exists(engine.StateFile()));
    EXPECT_EQ(FilesHolding(Data.Path(), kPassword), QStringList());
    EXPECT_EQ(FilesHolding(Home.Path(), kPassword), QStringList());
}

TEST_F(SyncPasswordTest, WithoutAKeyringThePasswordIsRefusedWithAReason)
{
    const QString error = Write(kPassword);
    EXPECT_TRUE(error.startsWith(QLatin1String("no unlocked keyring takes the password")))
        << error.toStdString();
    EXPECT_EQ(FilesHolding(Home.Path(), kPassword), QStringList());
    EXPECT_EQ(Read().first, QString());
}

// Without the keyring module (or with no source of a keyring at all) every call answers, on the
// event loop, with the reason; the source is asked once.
TEST(SyncPasswordWithoutKeyring, EveryCallFailsWithTheReasonTheSourceGave)
{
    EnsureCoreApplication();
    struct Case
    {
        bool HasSource;
        QString Reason;
    };
    for (const Case& c :
         {Case{true, QStringLiteral("the module is missing")},
          Case{false, QStringLiteral("no unlocked keyring takes the password (no keyring back end)")}}) {
        SCOPED_TRACE(c.Reason.toStdString());
        int asked = 0;
        SetKeyringSource(c.HasSource ? TKeyringSource([&asked](QString& failure) -> TKeyring* {
            ++asked;
            failure = QStringLiteral("the module is missing");
            return nullptr;
        })
                                     : TKeyringSource());
        QStringList errors;
        QString password = QStringLiteral("not asked");
        ReadSyncPassword(kServer, QStringLiteral("alice"), [&](const QString& p, const QString& e) {
            password = p;
            errors << e;
        });
        WriteSyncPassword(kServer, QStringLiteral("alice"), kPassword,
                          [&](const QString& e) { errors << e; });
        DeleteSyncPassword(kServer, QStringLiteral("alice"), [&](const QString& e) { errors << e; });
        EXPECT_TRUE(errors.isEmpty()); // not before the event loop runs
        for (int i = 0; i < 100 && errors.size() < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(errors, QStringList({c.Reason, c.Reason, c.Reason}));
        EXPECT_EQ(password, QString());
        EXPECT_EQ(asked, c.HasSource ? 1 : 0);
    }
    SetKeyringSource(TKeyringSource());
}

} // namespace
