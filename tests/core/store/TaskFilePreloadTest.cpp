// The task file read on a thread of its own while the program starts: a store that takes it
// over holds what a store that reads the file itself holds, and nothing older than the file.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/uXMLOperate.h"

#include <QThread>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

// Beside the type, where the comparison of lists finds them.
static bool operator==(const TTaskListEntry& a, const TTaskListEntry& b)
{
    return a.ID == b.ID && a.TaskName == b.TaskName && a.TaskCategoryID == b.TaskCategoryID &&
           a.TaskPriorityID == b.TaskPriorityID && a.TaskDueDate == b.TaskDueDate &&
           a.TaskState == b.TaskState && a.ReminderState == b.ReminderState && a.Unreadable == b.Unreadable &&
           a.UnreadableText == b.UnreadableText;
}

static void PrintTo(const TTaskListEntry& e, std::ostream* os)
{
    *os << "{" << e.ID.toStdString() << " name=" << e.TaskName.toStdString()
        << " state=" << e.TaskState.toStdString() << " reminder=" << e.ReminderState
        << " unreadable=" << e.Unreadable << "}";
}

namespace {

using CaseNames::PrintTo;

// Everything the start-up reads of the task file.
struct Reading
{
    TTaskInfoList All;
    TTaskInfoList Reminders;
    TTaskInfoList Notes;
    QList<TTaskListEntry> Entries;
};

Reading ReadAll(TXMLOperation& store)
{
    Reading r;
    store.GetTaskList(r.All);
    store.GetTasksWith(r.Reminders, TXMLOperation::WithReminder);
    store.GetTasksWith(r.Notes, TXMLOperation::WithNote);
    store.GetTaskListEntries(r.Entries);
    return r;
}

void ExpectSame(const Reading& got, const Reading& expected)
{
    EXPECT_EQ(got.All, expected.All);
    EXPECT_EQ(got.Reminders, expected.Reminders);
    EXPECT_EQ(got.Notes, expected.Notes);
    EXPECT_EQ(got.Entries, expected.Entries);
}

// A reminder with a note, one without either, one whose reminder time does not read, a done
// task, and a second element of the first one's name (a file edited by hand).
QByteArray SampleFile()
{
    return TaskFileOf(
        {TaskElement(QStringLiteral("task1")),
         TaskElement(QStringLiteral("task2"), {{"taskreminderstate", "false"}, {"markformstate", "false"}}),
         TaskElement(QStringLiteral("task3"), {{"taskremindertime", "25:99:00 XM"}}),
         TaskElement(QStringLiteral("task4"), {{"taskstate", "true"}, {"markformstate", "false"}}),
         TaskElement(QStringLiteral("task1"), {{"taskname", "Second of its name"}})});
}

std::unique_ptr<TTaskFilePreload> Preload(const TestFolder& folder,
                                          const TFormatSettings& formats = UnitedStates())
{
    return std::make_unique<TTaskFilePreload>(folder.Path(), formats);
}

// The first start in a folder records the formats of its texts; a later start finds them
// recorded and opens the task file at its first use.
void StartOnce(const TestFolder& folder)
{
    TXMLOperation first(folder.Path(), UnitedStates());
}

// Folders that hold `file` as a later start finds it.
void StartOnceWith(const QByteArray& file, std::initializer_list<const TestFolder*> folders)
{
    for (const TestFolder* f : folders) {
        f->Write(kTaskFile, file);
        StartOnce(*f);
    }
}

// Waits until the store's preload has read all it reads, as the program's window does.
void WaitUntilRead(const TXMLOperation& store)
{
    auto read = std::make_shared<std::promise<void>>();
    store.WhenTaskFileRead([read] { read->set_value(); });
    ASSERT_EQ(read->get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(store.TaskFileRead());
}

TEST(TaskFilePreload, GivesTheStoreWhatItsOwnReadingGives)
{
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "a later start" : "the first start");
        TestFolder folder;
        folder.Write(kTaskFile, SampleFile());
        if (later)
            StartOnce(folder);
        TXMLOperation plain(folder.Path(), UnitedStates());
        const Reading expected = ReadAll(plain);
        ASSERT_EQ(expected.All.size(), 5);
        ASSERT_EQ(expected.Reminders.size(), 4);
        ASSERT_TRUE(expected.Entries[2].Unreadable);

        TXMLOperation preloaded(folder.Path(), UnitedStates(), Preload(folder));
        ExpectSame(ReadAll(preloaded), expected);
        // Asked again, the same: what the preload read is not used up.
        ExpectSame(ReadAll(preloaded), expected);
        EXPECT_EQ(folder.Read(kTaskFile), plain.FileBytes(TXMLOperation::TFile::Tasks));
    }
}

// A later start: the windows are built while the preload reads; they show what it read without
// the document, which is parsed again for the first change.
TEST(TaskFilePreload, ALaterStartShowsTheViewsAndParsesTheFileForTheFirstChange)
{
    const QByteArray file = TaskFileOf(
        {TaskElement(QStringLiteral("task1")),
         TaskElement(QStringLiteral("task2"), {{"taskreminderstate", "false"}, {"markformstate", "false"}}),
         TaskElement(QStringLiteral("task3"), {{"taskstate", "true"}})});
    TestFolder folder;
    TestFolder alike;
    StartOnceWith(file, {&folder, &alike});
    TXMLOperation plain(alike.Path(), UnitedStates());
    Reading expected;
    plain.GetTasksWith(expected.Reminders, TXMLOperation::WithReminder);
    plain.GetTasksWith(expected.Notes, TXMLOperation::WithNote);
    plain.GetTaskListEntries(expected.Entries);

    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder));
    EXPECT_FALSE(store.TaskFileOpen());
    WaitUntilRead(store);
    EXPECT_FALSE(store.TaskFileOpen()); // reading is not opening
    store.OpenTaskFile();
    EXPECT_TRUE(store.TaskFileOpen());
    Reading got;
    store.GetTasksWith(got.Reminders, TXMLOperation::WithReminder);
    store.GetTasksWith(got.Notes, TXMLOperation::WithNote);
    store.GetTaskListEntries(got.Entries);
    ExpectSame(got, expected);
    ASSERT_EQ(got.Entries.size(), 3);

    // The same changes give the same file as in a store that read it all at once.
    for (TXMLOperation* s : {&store, &plain}) {
        s->SetTaskState(QStringLiteral("task2"), QStringLiteral("true"));
        s->DeleteTask(QStringLiteral("task3"));
    }
    EXPECT_EQ(folder.Read(kTaskFile), alike.Read(kTaskFile));
    TTaskInfo task;
    store.GetTask(QStringLiteral("task2"), task);
    EXPECT_EQ(task.TaskState, QStringLiteral("true"));

    // Asked once it has ended, the handler is called at once.
    bool called = false;
    store.WhenTaskFileRead([&called] { called = true; });
    EXPECT_TRUE(called);
}

// A large task file is read once the main window is up (Start), or at the store's first use of
// it before that, never beside the window's building; a small one at once.
TEST(TaskFilePreload, ALargeFileWaitsForTheWindowOrTheFirstUse)
{
    const std::string content(TTaskFilePreload::LargeFileBytes, 'x');
    const QByteArray large =
        TaskFileOf({TaskElement(QStringLiteral("task1"), {{"taskcontent", content.c_str()}}),
                    TaskElement(QStringLiteral("task2"))});
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "started" : "used first");
        TestFolder folder;
        TestFolder alike;
        StartOnceWith(large, {&folder, &alike});
        TXMLOperation plain(alike.Path(), UnitedStates());
        auto preload = std::make_unique<TTaskFilePreload>(folder.Path(), UnitedStates(),
                                                          TTaskFilePreload::TBegin::LargeFileOnStart);
        TXMLOperation store(folder.Path(), UnitedStates(), std::move(preload));
        // Held: a megabyte that is read in milliseconds is still unread a quarter of a second later.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        EXPECT_FALSE(store.TaskFileRead());
        if (started) {
            store.StartTaskFileReading();
            WaitUntilRead(store);
        }
        ExpectSame(ReadAll(store), ReadAll(plain));
    }

    TestFolder small;
    small.Write(kTaskFile, SampleFile());
    StartOnce(small);
    TXMLOperation store(small.Path(), UnitedStates(),
                        std::make_unique<TTaskFilePreload>(small.Path(), UnitedStates(),
                                                           TTaskFilePreload::TBegin::LargeFileOnStart));
    WaitUntilRead(store); // without Start
}

// What another program writes between the reading of the views and the first change is read,
// and whoever shows the views learns that they are old; nothing it wrote is written over.
TEST(TaskFilePreload, AFileChangedAfterTheViewsWereReadIsReadAnew)
{
    TestFolder folder;
    folder.Write(kTaskFile, TaskFileOf({TaskElement(QStringLiteral("task1"))}));
    StartOnce(folder);
    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder));
    WaitUntilRead(store);
    QList<TTaskListEntry> entries;
    store.GetTaskListEntries(entries);
    ASSERT_EQ(entries.size(), 1);
    const quint64 revision = store.TaskRevision();

    // With a copy of a task made by hand, which gets an identifier of its own as at a start.
    const QByteArray other =
        TaskFileOf({TaskElement(QStringLiteral("task1")), TaskElement(QStringLiteral("task2")),
                    TaskElement(QStringLiteral("task2"), {{"taskname", "Copy"}})});
    ASSERT_EQ(SaveFileAtomically(folder.File(kTaskFile), other), QString());
    store.SetTaskState(QStringLiteral("task2"), QStringLiteral("true"));
    EXPECT_GT(store.TaskRevision(), revision);
    store.GetTaskListEntries(entries);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].TaskState, QStringLiteral("false"));
    EXPECT_EQ(entries[1].TaskState, QStringLiteral("true"));
    EXPECT_EQ(entries[2].TaskName, QStringLiteral("Copy"));
    EXPECT_NE(entries[2].ID, QStringLiteral("task2"));
    EXPECT_EQ(entries[2].TaskState, QStringLiteral("false"));
}

// A file that no longer reads at the first change fails that change, as a store's own reading
// fails; the next change reads it again.
TEST(TaskFilePreload, AFileThatNoLongerReadsFailsTheFirstChangeAndIsTriedAgain)
{
    TestFolder folder;
    const QByteArray file = TaskFileOf({TaskElement(QStringLiteral("task1"))});
    folder.Write(kTaskFile, file);
    StartOnce(folder);
    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder));
    WaitUntilRead(store);
    store.OpenTaskFile();

    folder.Write(kTaskFile, "<tasklist>\r\n<task1><taskname>Cut short");
    EXPECT_THROW(store.SetTaskState(QStringLiteral("task1"), QStringLiteral("true")), EFileError);
    EXPECT_EQ(folder.Read(kTaskFile), QByteArray("<tasklist>\r\n<task1><taskname>Cut short"));

    folder.Write(kTaskFile, file);
    store.SetTaskState(QStringLiteral("task1"), QStringLiteral("true"));
    TTaskInfo task;
    store.GetTask(QStringLiteral("task1"), task);
    EXPECT_EQ(task.TaskState, QStringLiteral("true"));
}

// The file changes after the preload read it, before the store takes it over.
struct ChangeCase
{
    const char* Name;
    std::function<void(const TestFolder&, const QByteArray&)> Change;
};

class TaskFileChangedMeanwhile : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(TaskFileChangedMeanwhile, IsReadAgain)
{
    TestFolder folder;
    folder.Write(kTaskFile, TaskFileOf({TaskElement(QStringLiteral("task1"))}));
    auto preload = Preload(folder);
    // Time enough for the preload to have read the file as it was (the outcome is the same
    // when it has not).
    QThread::msleep(200);
    // The same length, so that only the file or its times tell the change.
    const QByteArray changed = TaskFileOf({TaskElement(QStringLiteral("task2"))});
    GetParam().Change(folder, changed);

    TXMLOperation store(folder.Path(), UnitedStates(), std::move(preload));
    TXMLOperation plain(folder.Path(), UnitedStates());
    const Reading got = ReadAll(store);
    EXPECT_EQ(Ids(got.All), QStringList{QStringLiteral("task2")});
    ExpectSame(got, ReadAll(plain));
}

INSTANTIATE_TEST_SUITE_P(
    Files, TaskFileChangedMeanwhile,
    testing::Values(ChangeCase{"ReplacedByASave",
                               [](const TestFolder& folder, const QByteArray& data) {
                                   ASSERT_EQ(SaveFileAtomically(folder.File(kTaskFile), data), QString());
                               }},
                    ChangeCase{"WrittenOverInPlace",
                               [](const TestFolder& folder, const QByteArray& data) {
                                   folder.Write(kTaskFile, data);
                               }}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.Name); });

TEST(TaskFilePreload, AFileThatDoesNotParseGivesTheStoresOwnMessage)
{
    TestFolder folder;
    folder.Write(kTaskFile, "<tasklist>\r\n<task1><taskname>Cut short");
    auto messageOf = [&folder](std::unique_ptr<TTaskFilePreload> preload) {
        try {
            TXMLOperation store(folder.Path(), UnitedStates(), std::move(preload));
        } catch (const EFileError& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    };
    const QString plain = messageOf(nullptr);
    EXPECT_TRUE(plain.contains(QStringLiteral("is not a well-formed data file"))) << plain.toStdString();
    EXPECT_EQ(messageOf(Preload(folder)), plain);
}

TEST(TaskFilePreload, AFolderWithoutTheFileGetsTheDefaultFile)
{
    TestFolder folder;
    { // made and ended without a store, as when another instance has the folder
        TTaskFilePreload unused(folder.Path(), UnitedStates());
    }
    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder));
    const Reading got = ReadAll(store);
    EXPECT_TRUE(got.All.isEmpty());
    EXPECT_TRUE(got.Entries.isEmpty());
    EXPECT_EQ(folder.Read(kTaskFile), QByteArray("<tasklist>\r\n</tasklist>\r\n"));
}

// What the preload read stops counting at the first save: every later reading is the file's.
TEST(TaskFilePreload, ASaveIsSeenByEveryReadingAfterIt)
{
    TestFolder folder;
    folder.Write(kTaskFile, SampleFile());
    { // the first start, which records the formats the texts are in
        TXMLOperation first(folder.Path(), UnitedStates());
    }
    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder));
    TReminderInfo off;
    store.SetTaskReminder(QStringLiteral("task1"), off);
    store.SetTaskState(QStringLiteral("task2"), QStringLiteral("true"));

    TXMLOperation plain(folder.Path(), UnitedStates());
    const Reading got = ReadAll(store);
    ExpectSame(got, ReadAll(plain));
    EXPECT_FALSE(Ids(got.Reminders).contains(QStringLiteral("task1")));
    EXPECT_EQ(got.Entries[1].TaskState, QStringLiteral("true"));
}

// Read in other formats than the store's (the region changed in between), the preload's
// reading of dates and times is not the store's, and the store reads them itself.
TEST(TaskFilePreload, ReadingsInOtherFormatsAreNotUsed)
{
    TestFolder folder;
    folder.Write(kTaskFile, SampleFile());
    TXMLOperation plain(folder.Path(), UnitedStates());
    const Reading expected = ReadAll(plain);
    ASSERT_TRUE(expected.Reminders[0].Reminder.State);

    TXMLOperation store(folder.Path(), UnitedStates(), Preload(folder, German()));
    ExpectSame(ReadAll(store), expected);
}

} // namespace
