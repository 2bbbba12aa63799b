// A save that fails leaves the old file whole and takes the change back in memory too, so that
// what the program shows is what the file holds and a repeated command neither doubles nor
// loses anything.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

using CaseNames::PrintTo;

const QString kFirst = QStringLiteral("task20260105070000000");
const QString kSecond = QStringLiteral("task20260105080000000");

// Stops the next save of the task file until Unblock. Block returns a reason to skip, if any.
class Blocker
{
public:
    // The test holds each blocker through a unique_ptr to Blocker, so the virtual destructor lets
    // FileSizeLimit's destructor restore the limit.
    virtual ~Blocker() = default;
    virtual std::optional<std::string> Block(const TestFolder& folder) = 0;
    virtual void Unblock(const TestFolder& folder) = 0;
    // When this is true, the test checks that the old task file's stamp is unchanged and expects
    // the file among the folder's entries.
    virtual bool KeepsTheOldFile() const { return true; }
    // A text that the error must hold besides the path.
    virtual QString Reason() const { return QString(); }
};

class ImmutableFile : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder& folder) override
    {
        // When the guard reports it is not set, its reason becomes the reason to skip. Unblock
        // destroys the guard.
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
        // Only the owner's read permission is left.
        QFile::setPermissions(folder.File(kTaskFile), QFileDevice::ReadOwner);
        QFile probe(folder.File(kTaskFile));
        // Opening for append writes nothing, but if it succeeds the permissions do not stop
        // writes, and the case is skipped instead of failing.
        if (probe.open(QIODevice::Append))
            return "running as root: file permissions stop no write";
        return {};
    }
    void Unblock(const TestFolder& folder) override
    {
        // Owner read and write are given back so that the test's later save can replace the file.
        QFile::setPermissions(folder.File(kTaskFile), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

// A folder where the file should be: no rename can replace it.
class FolderInPlaceOfFile : public Blocker
{
public:
    std::optional<std::string> Block(const TestFolder& folder) override
    {
        // Block removes the old file itself, which is why KeepsTheOldFile is false. After Unblock
        // the later save must write the file anew from memory.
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
        // The old limit is saved for Restore. SIGXFSZ is ignored because its default action ends
        // the process when a write passes the limit; ignored, the write fails with EFBIG. FSet is
        // set before setrlimit, so the handler is put back even when setrlimit fails.
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit tight = FOld;
        // Only the soft limit is lowered, to one byte, so setrlimit needs no privilege.
        tight.rlim_cur = 1;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        FSet = true;
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0)
            return std::string("cannot limit the file size: ") + strerror(errno);
        return {};
    }
    void Unblock(const TestFolder&) override { Restore(); }
    ~FileSizeLimit() override { Restore(); }
    // The save error must contain the system's text for EFBIG.
    QString Reason() const override { return QString::fromLocal8Bit(strerror(EFBIG)); }

private:
    // FSet makes Restore act once, so Unblock followed by the destructor restores only a single
    // time.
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
    // A factory, so every test instance gets a fresh blocker with its own saved state.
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
    // This stamp is compared after the failed save to show that the old file was not touched.
    const FileStamp before = FileStamp::Of(folder, kTaskFile);
    const std::unique_ptr<Blocker> blocker = GetParam().Make();

    // Nothing is written to any file, standard output included, while the save is blocked.
    const std::optional<std::string> skip = blocker->Block(folder);
    // Stays empty unless an EFileError is caught; any other exception leaves the test.
    std::optional<QString> error;
    if (!skip) {
        try {
            store.SetTaskState(kFirst, QStringLiteral("true"));
        } catch (const EFileError& e) {
            error = e.Message();
        }
    }
    // Unblock comes before the skip and every assertion, because they print output and an ASSERT
    // returns early, which would leave permissions or limits in place.
    blocker->Unblock(folder);
    if (skip)
        GTEST_SKIP() << *skip;

    ASSERT_TRUE(error) << "the save did not fail";
    // The message must name the task file in native separators, followed by "': ".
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
    // Compared as a whole list, so a temporary or extra file left in the folder fails the test.
    EXPECT_EQ(folder.Entries(), entries);

    TTaskInfo first;
    store.GetTask(kFirst, first);
    // The task must still hold the state MakeTask gave it, so the failed change was taken back.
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
    // Every listed task field, then the categories, then the settings are joined into one text, so
    // comparing two snapshots compares all of them. The reminder appears as the sum of its date
    // and time.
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
    // GetSetting is called through a const_cast because it needs a non-const store.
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
    // The reminder values and mark form fields are set away from their defaults, so that changes
    // by SetTaskReminder and UpdateMarkForm show in the snapshot.
    task.Reminder = {true, 46000, 0.5};
    task.MarkFormState = true;
    task.MarkFormTop = 100;
    store.AddTask(task);
    store.AddTask(MakeTask(kSecond, QStringLiteral("Second"), DefaultCategoryID));
    const QString before = Snapshot(store);

    // Used directly: its destructor restores the limit even if the test returns early.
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
    // The live store and a freshly opened one must both match the snapshot taken before. Comparing
    // as std::string prints readable text on a mismatch.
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
                          // An ID that is not in the store is given to UpdateTask.
                          s.UpdateTask(MakeTask(QStringLiteral("task20260105090000000"),
                                                QStringLiteral("New"), DefaultCategoryID));
                      }},
        OperationCase{"DeleteTask", [](TXMLOperation& s) { s.DeleteTask(kFirst); }},
        OperationCase{"SetTaskState",
                      [](TXMLOperation& s) { s.SetTaskState(kSecond, QStringLiteral("true")); }},
        OperationCase{"SetTaskReminder",
                      [](TXMLOperation& s) {
                          // Turns the task's set reminder off, with zero date and time.
                          s.SetTaskReminder(kFirst, {false, 0, 0});
                      }},
        OperationCase{"UpdateMarkForm",
                      [](TXMLOperation& s) {
                          TTaskInfo t;
                          // The stored task is read first, so only MarkFormTop differs from it.
                          s.GetTask(kFirst, t);
                          t.MarkFormTop = 300;
                          s.UpdateMarkForm(t);
                      }},
        OperationCase{
            "AddCategory",
            [](TXMLOperation& s) {
                // A category ID that is not in the store yet, with icon 5.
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

// Of these four causes, ImmutableFile, ReadOnlyFile and DiskFull skip the test when their block
// cannot be set.
INSTANTIATE_TEST_SUITE_P(
    Causes, SaveFailureTest,
    ::testing::Values(SaveFailureCase{"ImmutableFile", [] { return std::make_unique<ImmutableFile>(); }},
                      SaveFailureCase{"ReadOnlyFile", [] { return std::make_unique<ReadOnlyFile>(); }},
                      SaveFailureCase{"FolderInPlaceOfFile",
                                      [] { return std::make_unique<FolderInPlaceOfFile>(); }},
                      SaveFailureCase{"DiskFull", [] { return std::make_unique<FileSizeLimit>(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
