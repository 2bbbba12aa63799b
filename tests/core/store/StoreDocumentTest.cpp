// The store's documents: a data file that does not load, values edited by hand, a save that
// fails, and saves interrupted or killed at any moment.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/uXMLOperate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

// Creating the store fails, naming the file, when a data file cannot be parsed, read or created;
// nothing is repaired or rewritten.
namespace BrokenFiles {

namespace {

using CaseNames::PrintTo;

const std::string kBrokenFixtures[] = {"empty",           "truncated",        "text-only",
                                       "mismatched-tags", "declaration-only", "comment-only",
                                       "whitespace-only", "bom-only",         "bad-attribute",
                                       "unclosed-cdata",  "bad-element-name", "binary",
                                       "two-roots",       "text-after-root"};

// "text-only" and "task.qrn" make "TextOnlyInTaskFile".
std::string CamelCase(const std::string& words)
{
    std::string name;
    bool upper = true;
    for (char c : words) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

class BrokenFileTest : public ::testing::TestWithParam<std::tuple<std::string, QString>>
{
};

TEST_P(BrokenFileTest, FailsWithAFileErrorNamingThePathAndLeavesTheFileAsItWas)
{
    const auto& [fixture, slot] = GetParam();
    const QByteArray broken =
        ReadFixture(QStringLiteral("broken/%1.qrn").arg(QString::fromStdString(fixture)));
    TestFolder folder;
    folder.Write(slot, broken);
    ASSERT_TRUE(folder.SetOldTime(slot));
    const FileStamp before = FileStamp::Of(folder, slot);
    try {
        TXMLOperation store(folder.Path(), UnitedStates());
        FAIL() << "the store was created";
    } catch (const EFileError& e) {
        EXPECT_TRUE(
            e.Message().contains(QStringLiteral("'%1'").arg(QDir::toNativeSeparators(folder.File(slot)))))
            << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("is not a well-formed data file"))) << e.what();
    }
    EXPECT_TRUE(FileStamp::Of(folder, slot) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenFileTest,
    ::testing::Combine(::testing::ValuesIn(kBrokenFixtures),
                       ::testing::Values(kTaskFile, kCategoryFile, kSettingFile)),
    [](const auto& info) {
        return CamelCase(std::get<0>(info.param)) + "In" +
               CamelCase(std::get<1>(info.param).section(QLatin1Char('.'), 0, 0).toStdString()) + "File";
    });

// A folder or file that cannot be written or read. `Prepare` makes it inside `scratch` and
// returns the folder to give the store and the file that the error must name, or a reason to skip.
struct Unusable
{
    QString Folder;
    QString File;
    std::optional<std::string> Skip;
};

struct CreationFailureCase
{
    const char* Name;
    std::function<Unusable(const TestFolder& scratch, std::unique_ptr<ImmutableGuard>& guard)> Prepare;
};

class CreationFailureTest : public ::testing::TestWithParam<CreationFailureCase>
{
protected:
    void TearDown() override
    {
        Guard.reset();
        // Let the temporary folder be removed whatever the case changed.
        chmod(QFile::encodeName(Scratch.File(QStringLiteral("data"))).constData(), 0755);
        chmod(QFile::encodeName(Scratch.File(QStringLiteral("data/task.qrn"))).constData(), 0644);
    }

    TestFolder Scratch;
    std::unique_ptr<ImmutableGuard> Guard;
};

TEST_P(CreationFailureTest, FailsWithAFileErrorNamingThePathAndTheReason)
{
    const Unusable target = GetParam().Prepare(Scratch, Guard);
    if (target.Skip)
        GTEST_SKIP() << *target.Skip;
    const bool existed = QFileInfo::exists(target.File);
    try {
        TXMLOperation store(target.Folder, UnitedStates());
        FAIL() << "the store was created";
    } catch (const EFileError& e) {
        const QString named = QStringLiteral("'%1': ").arg(QDir::toNativeSeparators(target.File));
        EXPECT_TRUE(e.Message().contains(named)) << e.what();
        // The system's reason follows the path.
        EXPECT_GT(e.Message().size() - e.Message().indexOf(named) - named.size(), 3) << e.what();
    }
    EXPECT_EQ(QFileInfo::exists(target.File), existed);
}

QString MakeDataFolder(const TestFolder& scratch)
{
    QDir(scratch.Path()).mkdir(QStringLiteral("data"));
    return scratch.File(QStringLiteral("data"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreationFailureTest,
    ::testing::Values(
        CreationFailureCase{
            "ReadOnlyFolder",
            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                const QString folder = MakeDataFolder(scratch);
                if (!PermissionsStopWrites(scratch.Path()))
                    return Unusable{folder, {}, "running as root: folder permissions stop no write"};
                chmod(QFile::encodeName(folder).constData(), 0555);
                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
            }},
        CreationFailureCase{"ImmutableFolder",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>& guard) {
                                const QString folder = MakeDataFolder(scratch);
                                guard = std::make_unique<ImmutableGuard>(folder);
                                if (!guard->IsSet())
                                    return Unusable{folder, {}, guard->Reason()};
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FileInPlaceOfTheFolder",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                scratch.Write(QStringLiteral("data"), "a file, not a folder");
                                const QString folder = scratch.File(QStringLiteral("data"));
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderThatDoesNotExist",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                const QString folder = scratch.File(QStringLiteral("data/not/there"));
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderOfTheKernel",
                            [](const TestFolder&, std::unique_ptr<ImmutableGuard>&) {
                                const QString folder = QStringLiteral("/proc/self");
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{"FolderInPlaceOfTheTaskFile",
                            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                                const QString folder = MakeDataFolder(scratch);
                                QDir(folder).mkdir(kTaskFile);
                                return Unusable{folder, QDir(folder).filePath(kTaskFile), {}};
                            }},
        CreationFailureCase{
            "UnreadableTaskFile",
            [](const TestFolder& scratch, std::unique_ptr<ImmutableGuard>&) {
                const QString folder = MakeDataFolder(scratch);
                const QString file = QDir(folder).filePath(kTaskFile);
                scratch.Write(QStringLiteral("data/task.qrn"), "<tasklist>\r\n</tasklist>\r\n");
                chmod(QFile::encodeName(file).constData(), 0);
                QFile probe(file);
                if (probe.open(QIODevice::ReadOnly))
                    return Unusable{folder, {}, "running as root: file permissions stop no read"};
                return Unusable{folder, file, {}};
            }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace BrokenFiles

// Task files edited by hand: characters that XML 1.0 cannot hold are dropped as they are read,
// and a value holding markup reads as its text. Each case is the task element's name as typed
// into the file, the name the store reads, and the file after a save is valid UTF-8 without it.
namespace HandEditedFiles {

namespace {

const QString kId = QStringLiteral("task20260105080000000");
const QString kOther = QStringLiteral("task20260105080000001");

struct HandEditedCase
{
    const char* Name;
    QByteArray Stored; // the text of <taskname> in the file
    const char* Read;  // what the store reads, as UTF-8
};

class HandEditedName : public ::testing::TestWithParam<HandEditedCase>
{
};

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

TEST_P(HandEditedName, ReadsAsTextThatAFileCanHold)
{
    const HandEditedCase& c = GetParam();
    TestFolder folder;
    QByteArray element = TaskElement(kId);
    element.replace("<taskname>Stored</taskname>", "<taskname>" + c.Stored + "</taskname>");
    folder.Write(kTaskFile, TaskFileOf({element, TaskElement(kOther)}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo task;
    store.GetTask(kId, task);
    EXPECT_EQ(task.TaskName, QString::fromUtf8(c.Read));
    TTaskInfoList list;
    store.GetTaskList(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].TaskName, QString::fromUtf8(c.Read));

    // A change of another task writes the file: it holds only what XML 1.0 can, and reads the same.
    store.SetTaskState(kOther, QStringLiteral("true"));
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_TRUE(IsUtf8(file));
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskname")), QString::fromUtf8(c.Read));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTask(kId, task);
    EXPECT_EQ(task.TaskName, QString::fromUtf8(c.Read));

    // Edited, the name is the text alone.
    task.TaskName += QStringLiteral("!");
    reopened.UpdateTask(task);
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskname")),
              QString::fromUtf8(c.Read) + u'!');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditedName,
    ::testing::Values(HandEditedCase{"LoneHighSurrogateReference", "Call &#xD800;Ann", "Call Ann"},
                      HandEditedCase{"LoneLowSurrogateDecimalReference", "Call &#57343;Ann", "Call Ann"},
                      HandEditedCase{"ControlCharacterReference", "Bell&#7; rings", "Bell rings"},
                      HandEditedCase{"NonCharacterReference", "A&#xFFFE;B", "AB"},
                      HandEditedCase{"EncodedSurrogateBytes",
                                     "Call \xED\xA0\x80"
                                     "Ann",
                                     "Call Ann"},
                      HandEditedCase{"RawControlByte", "Tab\tand\x01 bell", "Tab\tand bell"},
                      HandEditedCase{"PairedReferencesStay", "Smile &#x1F600;", "Smile \xF0\x9F\x98\x80"},
                      HandEditedCase{"EntityReferencesStay", "Tom &amp; Jerry &lt;3", "Tom & Jerry <3"},
                      HandEditedCase{"MarkupReadsAsItsText", "Buy <b>fresh</b> milk", "Buy fresh milk"},
                      HandEditedCase{"OnlyMarkup", "<i>Urgent</i>", "Urgent"},
                      HandEditedCase{"NestedMarkup", "<p>Pay <b>the <i>rent</i></b></p> now",
                                     "Pay the rent now"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace HandEditedFiles

// A save that fails leaves the old file whole and takes the change back in memory too, so that
// what the program shows is what the file holds and a repeated command neither doubles nor
// loses anything.
namespace SaveFailure {

namespace {

using CaseNames::PrintTo;

const QString kFirst = QStringLiteral("task20260105070000000");
const QString kSecond = QStringLiteral("task20260105080000000");

// Stops the next save of the task file until Unblock. Block returns a reason to skip, if any.
class Blocker
{
public:
    virtual ~Blocker() = default;
    virtual std::optional<std::string> Block(const TestFolder& folder) = 0;
    virtual void Unblock(const TestFolder& folder) = 0;
    virtual bool KeepsTheOldFile() const { return true; }
    // A text that the error must hold besides the path.
    virtual QString Reason() const { return QString(); }
};

class ImmutableFile : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder& folder) override
    {
        FGuard = std::make_unique<ImmutableGuard>(folder.File(kTaskFile));
        if (!FGuard->IsSet())
            return FGuard->Reason();
        return {};
    }
    void Unblock(const TestFolder&) override { FGuard.reset(); }

private:
    std::unique_ptr<ImmutableGuard> FGuard;
};

class ReadOnlyFile : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder& folder) override
    {
        QFile::setPermissions(folder.File(kTaskFile), QFileDevice::ReadOwner);
        QFile probe(folder.File(kTaskFile));
        if (probe.open(QIODevice::Append))
            return "running as root: file permissions stop no write";
        return {};
    }
    void Unblock(const TestFolder& folder) override
    {
        QFile::setPermissions(folder.File(kTaskFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

// A folder where the file should be: no rename can replace it.
class FolderInPlaceOfFile : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder& folder) override
    {
        QFile::remove(folder.File(kTaskFile));
        QDir(folder.Path()).mkdir(kTaskFile);
        return {};
    }
    void Unblock(const TestFolder& folder) override { QDir(folder.Path()).rmdir(kTaskFile); }
    bool KeepsTheOldFile() const override { return false; }
};

// A full disk, as the file-size limit makes every write past one byte fail.
class FileSizeLimit : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder&) override
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit tight = FOld;
        tight.rlim_cur = 1;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        FSet = true;
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0)
            return std::string("cannot limit the file size: ") + strerror(errno);
        return {};
    }
    void Unblock(const TestFolder&) override { Restore(); }
    ~FileSizeLimit() override { Restore(); }
    QString Reason() const override { return QString::fromLocal8Bit(strerror(EFBIG)); }

private:
    void Restore()
    {
        if (!FSet)
            return;
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
        FSet = false;
    }

    rlimit FOld{};
    bool FSet = false;
    void (*FOldHandler)(int) = SIG_DFL;
};

struct SaveFailureCase
{
    const char* Name;
    std::function<std::unique_ptr<Blocker>()> Make;
};

class SaveFailureTest : public ::testing::TestWithParam<SaveFailureCase>
{
};

TEST_P(SaveFailureTest, KeepsTheOldFileAndTakesTheChangeBack)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(MakeTask(kFirst, QStringLiteral("First"), DefaultCategoryID));
    store.AddTask(MakeTask(kSecond, QStringLiteral("Second"), DefaultCategoryID));
    ASSERT_TRUE(folder.SetOldTime(kTaskFile));
    const FileStamp before = FileStamp::Of(folder, kTaskFile);
    const std::unique_ptr<Blocker> blocker = GetParam().Make();

    // Nothing is written to any file, standard output included, while the save is blocked.
    const std::optional<std::string> skip = blocker->Block(folder);
    std::optional<QString> error;
    if (!skip) {
        try {
            store.SetTaskState(kFirst, QStringLiteral("true"));
        } catch (const EFileError& e) {
            error = e.Message();
        }
    }
    blocker->Unblock(folder);
    if (skip)
        GTEST_SKIP() << *skip;

    ASSERT_TRUE(error) << "the save did not fail";
    EXPECT_TRUE(
        error->contains(QStringLiteral("'%1': ").arg(QDir::toNativeSeparators(folder.File(kTaskFile)))))
        << error->toStdString();
    EXPECT_TRUE(error->contains(blocker->Reason())) << error->toStdString();
    if (blocker->KeepsTheOldFile()) {
        EXPECT_TRUE(FileStamp::Of(folder, kTaskFile) == before) << "the old file was changed";
    }
    // No temporary file is left behind.
    QStringList entries{kCategoryFile, kSettingFile, QStringLiteral("state")};
    if (blocker->KeepsTheOldFile())
        entries.append(kTaskFile);
    EXPECT_EQ(folder.Entries(), entries);

    TTaskInfo first;
    store.GetTask(kFirst, first);
    EXPECT_EQ(first.TaskState, QStringLiteral("false")) << "the failed change stayed in memory";

    // The next save writes its own change alone.
    store.SetTaskState(kSecond, QStringLiteral("true"));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfoList tasks;
    reopened.GetTaskList(tasks);
    ASSERT_EQ(Ids(tasks), QStringList({kFirst, kSecond}));
    EXPECT_EQ(tasks[0].TaskState, QStringLiteral("false"));
    EXPECT_EQ(tasks[1].TaskState, QStringLiteral("true"));
}

// Every change of the store, failing on a full disk, leaves memory as the files hold it.
struct OperationCase
{
    const char* Name;
    std::function<void(TXMLOperation&)> Change;
};

class FailedOperationTest : public ::testing::TestWithParam<OperationCase>
{
};

// All three files in the words of the store: what a freshly opened store reads.
QString Snapshot(const TXMLOperation& store)
{
    QString text;
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    for (const TTaskInfo& t : tasks)
        text += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11\n")
                    .arg(t.ID, t.TaskName, t.TaskCategoryID, t.TaskPriorityID, t.TaskContent, t.TaskDueDate,
                         t.TaskState, BoolToStr(t.Reminder.State),
                         QString::number(t.Reminder.Date + t.Reminder.Time), BoolToStr(t.MarkFormState),
                         QString::number(t.MarkFormTop));
    Tcategorylist categories;
    store.GetCategoryList(categories);
    for (const TCategoryInfo& c : categories)
        text += QStringLiteral("%1|%2|%3\n").arg(c.ID, c.CategoryName).arg(c.CategoryIconID);
    TSettingInfo s;
    const_cast<TXMLOperation&>(store).GetSetting(s);
    text += QStringLiteral("%1|%2|%3|%4\n")
                .arg(BoolToStr(s.AlwaysOnTop), s.SortByColumn, s.DisplayFilter)
                .arg(s.AlphaBlendValue);
    return text;
}

TEST_P(FailedOperationTest, LeavesMemoryAsTheFilesHoldIt)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo task = MakeTask(kFirst, QStringLiteral("First"), DefaultCategoryID);
    task.Reminder = {true, 46000, 0.5};
    task.MarkFormState = true;
    task.MarkFormTop = 100;
    store.AddTask(task);
    store.AddTask(MakeTask(kSecond, QStringLiteral("Second"), DefaultCategoryID));
    const QString before = Snapshot(store);

    FileSizeLimit full;
    std::optional<std::string> skip = full.Block(folder);
    bool failed = false;
    if (!skip) {
        try {
            GetParam().Change(store);
        } catch (const EFileError&) {
            failed = true;
        }
    }
    full.Unblock(folder);
    if (skip)
        GTEST_SKIP() << *skip;
    ASSERT_TRUE(failed) << "the save did not fail";
    EXPECT_EQ(Snapshot(store).toStdString(), before.toStdString());
    EXPECT_EQ(Snapshot(TXMLOperation(folder.Path(), UnitedStates())).toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FailedOperationTest,
    ::testing::Values(
        OperationCase{"AddTask",
                      [](TXMLOperation& s) {
                          s.AddTask(MakeTask(QStringLiteral("task20260105090000000"), QStringLiteral("Third"),
                                             DefaultCategoryID));
                      }},
        OperationCase{"UpdateTask",
                      [](TXMLOperation& s) {
                          TTaskInfo t = MakeTask(kFirst, QStringLiteral("Renamed"), DefaultCategoryID);
                          s.UpdateTask(t);
                      }},
        OperationCase{"UpdateTaskAddingAnew",
                      [](TXMLOperation& s) {
                          s.UpdateTask(MakeTask(QStringLiteral("task20260105090000000"),
                                                QStringLiteral("New"), DefaultCategoryID));
                      }},
        OperationCase{"DeleteTask", [](TXMLOperation& s) { s.DeleteTask(kFirst); }},
        OperationCase{"SetTaskState",
                      [](TXMLOperation& s) { s.SetTaskState(kSecond, QStringLiteral("true")); }},
        OperationCase{"SetTaskReminder",
                      [](TXMLOperation& s) {
                          s.SetTaskReminder(kFirst, {false, 0, 0});
                      }},
        OperationCase{"UpdateMarkForm",
                      [](TXMLOperation& s) {
                          TTaskInfo t;
                          s.GetTask(kFirst, t);
                          t.MarkFormTop = 300;
                          s.UpdateMarkForm(t);
                      }},
        OperationCase{
            "AddCategory",
            [](TXMLOperation& s) {
                s.AddCategory({QStringLiteral("category20260105090000000"), QStringLiteral("Work"), 5});
            }},
        OperationCase{"UpdateCategory",
                      [](TXMLOperation& s) {
                          s.UpdateCategory({DefaultCategoryID, QStringLiteral("Home"), 6});
                      }},
        OperationCase{"DeleteCategory", [](TXMLOperation& s) { s.DeleteCategory(DefaultCategoryID); }},
        OperationCase{"SaveSetting",
                      [](TXMLOperation& s) {
                          TSettingInfo setting;
                          s.GetSetting(setting);
                          setting.AlwaysOnTop = true;
                          setting.SortByColumn = QStringLiteral("taskname");
                          s.SaveSetting(setting);
                      }},
        OperationCase{"SaveDisplayFilter", [](TXMLOperation& s) { s.SaveDisplayFilter(DefaultCategoryID); }}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveFailureTest,
    ::testing::Values(SaveFailureCase{"ImmutableFile", [] { return std::make_unique<ImmutableFile>(); }},
                      SaveFailureCase{"ReadOnlyFile", [] { return std::make_unique<ReadOnlyFile>(); }},
                      SaveFailureCase{"FolderInPlaceOfFile",
                                      [] { return std::make_unique<FolderInPlaceOfFile>(); }},
                      SaveFailureCase{"DiskFull", [] { return std::make_unique<FileSizeLimit>(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace SaveFailure

// What an interrupted save leaves beside the data files is removed at the next start, and
// nothing else is.
namespace InterruptedSave {

namespace {

enum class Kind
{
    File,
    Folder,
    Link,
};

struct EntryCase
{
    const char* Name;
    Kind Type;
    bool Removed;
};

const EntryCase Entries[] = {
    {"task.qrn.AbCdEf", Kind::File, true},
    {"category.qrn.QWERTY", Kind::File, true},
    {"setting.qrn.zzzzzz", Kind::File, true},
    {"task.qrn.XyZabc", Kind::File, true},
    // The data files themselves, and names that only look alike.
    {"task.qrn", Kind::File, false},
    {"category.qrn", Kind::File, false},
    {"setting.qrn", Kind::File, false},
    {"task.qrn.ABCDE", Kind::File, false},
    {"task.qrn.ABCDEFG", Kind::File, false},
    {"task.qrn.ABC1EF", Kind::File, false},
    {"task.qrn.AB-DEF", Kind::File, false},
    {"task.qrn.bak", Kind::File, false},
    {"task.qrn.AbCdEf.old", Kind::File, false},
    {"task.qrnxAbCdEf", Kind::File, false},
    {"xtask.qrn.AbCdEf", Kind::File, false},
    {".task.qrn.AbCdEf", Kind::File, false},
    {"Task.qrn.AbCdEf", Kind::File, false},
    {"notes.qrn.AbCdEf", Kind::File, false},
    {"task.qrn.\u00e9bCdEf", Kind::File, false},
    // Only regular files: not a folder, nor a link (whose target stays too).
    {"category.qrn.Folder", Kind::Folder, false},
    {"setting.qrn.LinkTo", Kind::Link, false},
};

TEST(InterruptedSaves, OnlyTheTemporaryFilesOfTheDataFilesAreRemoved)
{
    TestFolder folder;
    const QDir dir(folder.Path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("state")));
    folder.Write(QStringLiteral("state/task.qrn.AbCdEf"), "kept: not in the folder itself");
    folder.Write(QStringLiteral("link-target"), "kept");
    for (const EntryCase& entry : Entries) {
        const QString name = QString::fromUtf8(entry.Name);
        switch (entry.Type) {
        case Kind::File:
            folder.Write(name, QByteArray("contents of ") + entry.Name);
            break;
        case Kind::Folder:
            ASSERT_TRUE(dir.mkdir(name));
            break;
        case Kind::Link:
            ASSERT_TRUE(QFile::link(folder.File(QStringLiteral("link-target")), folder.File(name)));
            break;
        }
        ASSERT_TRUE(QFileInfo(folder.File(name)).exists() || QFileInfo(folder.File(name)).isSymLink())
            << entry.Name;
    }

    QStringList removed = RemoveInterruptedSaves(folder.Path(), kDataFiles);

    QStringList expected;
    for (const EntryCase& entry : Entries) {
        const QString name = QString::fromUtf8(entry.Name);
        const QFileInfo info(folder.File(name));
        EXPECT_EQ(info.exists() || info.isSymLink(), !entry.Removed) << entry.Name;
        if (entry.Removed) {
            expected.append(name);
        } else if (entry.Type == Kind::File) {
            EXPECT_EQ(folder.Read(name), QByteArray("contents of ") + entry.Name) << entry.Name;
        }
    }
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    EXPECT_EQ(folder.Read(QStringLiteral("state/task.qrn.AbCdEf")), "kept: not in the folder itself");
    EXPECT_EQ(folder.Read(QStringLiteral("link-target")), "kept");

    // Nothing is left to remove the second time.
    EXPECT_EQ(RemoveInterruptedSaves(folder.Path(), kDataFiles), QStringList());
}

// Runs the store writer on `folder` for `saves` saves; with `killAtRename` it is killed at the
// moment a save renames its file onto that name. Returns whether it ended by itself.
bool RunWriter(const TestFolder& folder, int saves, const QString& killAtRename = QString())
{
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!killAtRename.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TASKWICK_KILL_AT_RENAME));
        environment.insert(QStringLiteral("TASKWICK_KILL_AT_RENAME"), killAtRename);
        // A sanitizer build wants its own library loaded first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":verify_asan_link_order=0"));
    }
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(TASKWICK_STORE_WRITER), {folder.Path(), QString::number(saves)});
    if (!writer.waitForFinished(30000))
        ADD_FAILURE() << "the store writer did not end";
    return writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

class KilledAtRename : public testing::TestWithParam<QString>
{
};

// A save killed at the moment it renames its temporary file over the data file leaves that file
// behind, named as the save names it; the next start removes it and reads the file as it was.
TEST_P(KilledAtRename, TheNextStartRemovesTheSavesTemporaryFile)
{
    const QString name = GetParam();
    TestFolder folder;
    ASSERT_TRUE(RunWriter(folder, 6));
    const QStringList before = folder.Entries();
    const QByteArray old = folder.Read(name);

    ASSERT_FALSE(RunWriter(folder, 6, name)) << "not killed at the rename";
    QStringList added = folder.Entries();
    for (const QString& entry : before)
        added.removeOne(entry);
    ASSERT_EQ(added.size(), 1) << added.join(QLatin1Char(' ')).toStdString();
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                          QStringLiteral("\\.[A-Za-z]{6}")));
    EXPECT_TRUE(leftover.match(added.first()).hasMatch()) << added.first().toStdString();
    EXPECT_EQ(folder.Read(name), old);

    ASSERT_TRUE(RunWriter(folder, 0));
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(folder.Read(name), old);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, KilledAtRename, testing::ValuesIn(kDataFiles),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.section(QLatin1Char('.'), 0, 0).toStdString();
                         });

} // namespace

} // namespace InterruptedSave

// A process killed at any moment while it saves the data files, the moment a save renames its
// file included, leaves files that load and hold every save that had returned, and the next
// start leaves no temporary file of a save behind.
//
// The number of kills is TASKWICK_KILL_ROUNDS (default 150); bench/run.sh kill_section runs
// 1,000 and prints the figures.
namespace KilledWhileSaving {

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

} // namespace KilledWhileSaving
