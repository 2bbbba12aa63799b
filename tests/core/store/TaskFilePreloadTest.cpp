// The task file read on a thread of its own while the program starts: a store that takes it
// over holds what a store that reads the file itself holds, and nothing older than the file.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/uXMLOperate.h"

#include <QThread>

#include <functional>
#include <memory>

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

TEST(TaskFilePreload, GivesTheStoreWhatItsOwnReadingGives)
{
    TestFolder folder;
    folder.Write(kTaskFile, SampleFile());
    TXMLOperation plain(folder.Path(), UnitedStates());
    const Reading expected = ReadAll(plain);
    ASSERT_EQ(expected.All.size(), 5);
    ASSERT_EQ(expected.Reminders.size(), 4);
    ASSERT_TRUE(expected.Entries[2].Unreadable);

    TXMLOperation preloaded(folder.Path(), UnitedStates(), Preload(folder));
    ExpectSame(ReadAll(preloaded), expected);
    // Asked again, the same: what the preload read is not used up.
    ExpectSame(ReadAll(preloaded), expected);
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
