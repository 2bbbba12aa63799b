// The store's records: what each task, setting and extra fact reads as and is written as.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// Reading and writing task records: what each task operation writes, and what a stored text reads as.
namespace TaskStore {

namespace {

using CaseNames::PrintTo;

// Identifier of the task most tests store and read back. Each of these texts is used as an element
// name in the task file, as the raw element in the children-order test shows.
const QString kId = QStringLiteral("task20260105080000000");
// A second identifier, stored before kId in several tests so that they can check where a new or
// updated task lands relative to an existing one.
const QString kEarlier = QStringLiteral("task20260105070000000");

// Builds the kId task with its reminder switched on and a set date and time. It serves as both the
// stored record and the edited record, so the reminder texts in the file are known beforehand; for
// example, the time is written as "9:05:00 AM", which the reminder-off test checks.
TTaskInfo WithReminder()
{
    TTaskInfo t = MakeTask(kId, QStringLiteral("Dentist"), DefaultCategoryID);
    t.Reminder = {true, DateToTDateTime(QDate(2009, 1, 29)), TimeToTDateTime(QTime(9, 5))};
    return t;
}

// AddTask appends the new element after every existing one and writes twelve children in a fixed
// order. With the reminder off and both reminder values 0, the time and date children are still
// written, as the texts that 0 yields. An empty due date is written empty, but GetTask reads it
// back as "none".
TEST(AddTask, AppendsTheTwelveChildrenInOrderWithTheReminderTextsEvenWhenOff)
{
    // Each test gets a folder of its own, so no store sees files left by another test.
    TestFolder folder;
    // The store takes the locale here; the time and date texts this file expects (12-hour time
    // with AM/PM, month first) are what this locale argument produces.
    TXMLOperation store(folder.Path(), UnitedStates());
    // Stored first so that the offset check below can show that AddTask appends instead of
    // inserting at the front.
    store.AddTask(MakeTask(kEarlier, QStringLiteral("Earlier"), DefaultCategoryID));
    // As the task editor builds a new task: no due date, reminder off with 0 in both fields.
    TTaskInfo t = MakeTask(kId, QStringLiteral("Call Ann"), DefaultCategoryID);
    // A CR LF pair inside the content must reach the file as it stands; the expected child text
    // keeps the "\r\n".
    t.TaskContent = QStringLiteral("first line\r\nsecond line");
    // The task editor's "no due date" is an empty string, not "none".
    t.TaskDueDate = QString();
    store.AddTask(t);

    // ChildTexts yields name and text pairs in file order, so comparing it with the list also
    // checks the order of the twelve children.
    const QByteArray file = folder.Read(kTaskFile);
    const ElementTexts expected{{"taskname", "Call Ann"},
                                {"taskcategoryid", DefaultCategoryID},
                                {"taskpriorityid", "1"},
                                {"taskcontent", "first line\r\nsecond line"},
                                {"taskduedate", ""},
                                {"taskreminderstate", "false"},
                                {"taskremindertime", "12:00:00 AM"},
                                {"taskreminderdate", "12/30/1899"},
                                {"taskstate", "false"},
                                {"markformstate", "false"},
                                {"markformtop", "0"},
                                {"markformleft", "0"}};
    // The priority "1" and the zero note place are what MakeTask and the default record hold,
    // since the test sets neither.
    EXPECT_EQ(ChildTexts(file, kId), expected);
    // Compares byte offsets of the two element names in the file. A smaller offset for kEarlier
    // means the new task follows the one added before it.
    EXPECT_LT(file.indexOf(kEarlier.toUtf8()), file.indexOf(kId.toUtf8()));

    // GetTask fills a caller-owned record; the read is compared field by field with what was
    // added.
    TTaskInfo read;
    store.GetTask(kId, read);
    TTaskInfo wanted = t;
    // The only difference between what was added and what is read: an empty stored due date reads
    // as "none".
    wanted.TaskDueDate = QStringLiteral("none");
    EXPECT_EQ(read, wanted);
}

// For an identifier not yet in the file, UpdateTask must produce the very bytes AddTask produces.
// An empty done state has no stored value to keep, so it is written empty and read back empty,
// unlike an edit of an existing task.
TEST(UpdateTask, AnUnknownIdentifierAppendsTheTaskAsAddTaskDoesWithItsDoneStateAsGiven)
{
    // As the task editor builds a record in edit mode: the done state is left empty.
    TTaskInfo t = WithReminder();
    // The editor leaves the done state empty in edit mode; this case shows that the empty text is
    // stored as it is.
    t.TaskState = QString();
    // An open note with a place, so the three note children are part of the byte comparison too.
    t.MarkFormState = true;
    t.MarkFormTop = 40;
    t.MarkFormLeft = 50;
    TestFolder added, updated;
    // Runs the same steps in two folders, which differ only in whether the last call is AddTask or
    // UpdateTask.
    for (const TestFolder* folder : {&added, &updated}) {
        // One store per folder, scoped to the loop body, so each file is written by its own store.
        TXMLOperation store(folder->Path(), UnitedStates());
        store.AddTask(MakeTask(kEarlier, QStringLiteral("Earlier"), DefaultCategoryID));
        if (folder == &added)
            store.AddTask(t);
        else
            store.UpdateTask(t);
    }
    // Byte equality covers child order, texts and the position of the new element after kEarlier.
    EXPECT_EQ(updated.Read(kTaskFile), added.Read(kTaskFile));
    // A store opened afresh on the updated folder reads only what was written to disk.
    TXMLOperation store(updated.Path(), UnitedStates());
    TTaskInfoList list;
    store.GetTaskList(list);
    // The updated task is appended after kEarlier, just as AddTask would place it.
    ASSERT_EQ(Ids(list), QStringList({kEarlier, kId}));
    // The whole record matches, including the empty done state and the note place 40/50.
    EXPECT_EQ(list[1], t);
}

// When a task exists, UpdateTask keeps its stored done state whatever the record says, while
// taking the record's other fields such as the name.
TEST(UpdateTask, EditingADoneTaskLeavesItDone)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(WithReminder());
    // Marks the task done through the dedicated operation before the edit.
    store.SetTaskState(kId, QStringLiteral("true"));
    TTaskInfo edited = WithReminder();
    edited.TaskName = QStringLiteral("Dentist at ten");
    // An explicit "false" from the record, which must not undo the stored "true".
    edited.TaskState = QStringLiteral("false");
    store.UpdateTask(edited);

    // The file still holds "true" after the update.
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskstate")), QStringLiteral("true"));
    // GetTask reads both the new name and the kept done state from the store.
    TTaskInfo read;
    store.GetTask(kId, read);
    EXPECT_EQ(read.TaskName, QStringLiteral("Dentist at ten"));
    EXPECT_EQ(read.TaskState, QStringLiteral("true"));
}

// One way of switching a reminder off. Name becomes the generated test name, and Run performs the
// change on a store that already holds the kId task with its reminder on.
struct ReminderOffCase
{
    const char* Name;
    void (*Run)(TXMLOperation& store, TReminderInfo off);
};

// No fixture state; the parameter supplies the operation.
class ReminderOffTest : public ::testing::TestWithParam<ReminderOffCase>
{
};

// Switching the reminder off, by either operation, writes "false" into taskreminderstate and
// leaves the stored time and date texts as they were. On reading, an off reminder yields zero date
// and time even though the old texts are still in the file.
TEST_P(ReminderOffTest, WritesOnlyTheStateAndKeepsTheOldTimeAndDateTexts)
{
    TestFolder folder;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddTask(WithReminder());
        // Snapshot of all twelve children while the reminder is still on.
        ElementTexts expected = ChildTexts(folder.Read(kTaskFile), kId);
        // Off, with a date and time that must not reach the file.
        GetParam().Run(store, {false, 50000.0, 0.9});
        // Only the reminder state is expected to change; every other text, including the time and
        // date, must match the snapshot.
        for (auto& [name, text] : expected)
            if (name == QLatin1String("taskreminderstate"))
                text = QStringLiteral("false");
        EXPECT_EQ(ChildTexts(folder.Read(kTaskFile), kId), expected);
        // A direct check that the old time text survived, rather than the 0.9 passed in.
        EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskremindertime")),
                  QStringLiteral("9:05:00 AM"));
    }
    // A fresh store reads only the file, so what it sees is what the off operation saved.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    // The texts kept in the file are not read while the state is "false", so both values come back
    // as 0.
    EXPECT_EQ(read.Reminder, (TReminderInfo{false, 0, 0}));
}

// Runs the test once through UpdateTask and once through SetTaskReminder. The name lambda turns
// each case's Name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Operations, ReminderOffTest,
                         ::testing::Values(ReminderOffCase{"UpdateTask",
                                                           [](TXMLOperation& store, TReminderInfo off) {
                                                               // The full WithReminder record with only the
                                                               // reminder replaced, so UpdateTask sees every other
                                                               // field unchanged.
                                                               TTaskInfo t = WithReminder();
                                                               t.Reminder = off;
                                                               store.UpdateTask(t);
                                                           }},
                                           ReminderOffCase{"SetTaskReminder",
                                                           [](TXMLOperation& store, TReminderInfo off) {
                                                               // SetTaskReminder touches only the reminder of the
                                                               // task with this identifier.
                                                               store.SetTaskReminder(kId, off);
                                                           }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// TaskElement stores the place 120/300 by default (see the Plain stored-text case). With
// markformstate "false", that place reads as 0/0, and writing the read record back through
// UpdateTask replaces the stored place with 0 and 0.
TEST(DesktopNote, AClosedNoteReadsAsUnplacedAndAnUpdateWritesThat)
{
    TestFolder folder;
    // Only the note state is changed from TaskElement's defaults; the place texts stay 120 and
    // 300.
    folder.Write(kTaskFile, TaskFileOf({TaskElement(kId, {{"markformstate", "false"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo t;
    store.GetTask(kId, t);
    // The closed note hides its stored place: both coordinates read as 0.
    EXPECT_FALSE(t.MarkFormState);
    EXPECT_EQ(t.MarkFormTop, 0);
    EXPECT_EQ(t.MarkFormLeft, 0);
    // The record exactly as read is written back.
    store.UpdateTask(t);
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformtop")), QStringLiteral("0"));
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformleft")), QStringLiteral("0"));
}

// Name becomes the test suffix; Open is the note state passed to UpdateMarkForm.
struct NoteCase
{
    const char* Name;
    bool Open;
};

// Parameterised on whether the note is left open or closed.
class UpdateMarkFormTest : public ::testing::TestWithParam<NoteCase>
{
};

// UpdateMarkForm writes only the note state and place, leaving the rest of the record, such as the
// name, as stored. The close handler receives the task's identifier only when the note is written
// as closed. After reopening, a closed note's place reads as 0 even though the file holds it.
TEST_P(UpdateMarkFormTest, WritesStateAndPlaceAndTellsWhenTheNoteCloses)
{
    const NoteCase& c = GetParam();
    TestFolder folder;
    // Collects every identifier passed to the close handler. It is declared outside the block
    // because the handler captures it by reference.
    QStringList closed;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        // The handler is registered before any change, so any call made during UpdateMarkForm is
        // recorded.
        store.SetNoteClosedHandler([&closed](const QString& id) { closed.append(id); });
        store.AddTask(WithReminder());
        TTaskInfo note = WithReminder();
        // A name that differs from the stored one; the file must still say "Dentist" afterwards.
        note.TaskName = QStringLiteral("not written by UpdateMarkForm");
        note.MarkFormState = c.Open;
        // A negative top and a large left are written as given; this operation does not bound the
        // place.
        note.MarkFormTop = -30;
        note.MarkFormLeft = 640;
        store.UpdateMarkForm(note);
        const QByteArray file = folder.Read(kTaskFile);
        // The state text is compared with BoolToStr of the case's flag.
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformstate")), BoolToStr(c.Open));
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformtop")), QStringLiteral("-30"));
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformleft")), QStringLiteral("640"));
        // Proves that UpdateMarkForm left the name child alone.
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskname")), QStringLiteral("Dentist"));
    }
    // An open note produces no handler call; a closed one produces exactly one, carrying kId.
    EXPECT_EQ(closed, c.Open ? QStringList() : QStringList{kId});
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    EXPECT_EQ(read.MarkFormState, c.Open);
    // With the note closed, the stored -30 is not read, and the top comes back as 0.
    EXPECT_EQ(read.MarkFormTop, c.Open ? -30 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, UpdateMarkFormTest,
                         ::testing::Values(NoteCase{"Open", true}, NoteCase{"Closed", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A lookup of an identifier that is not stored leaves the caller's record unchanged: neither
// GetTask nor GetCategory clears or defaults it.
TEST(MissingRecord, ReadingAnUnknownIdentifierLeavesTheCallersRecordAsItWas)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(WithReminder());
    // A record whose fields differ from anything the store holds, so any write into it would show
    // up.
    TTaskInfo task = MakeTask(QStringLiteral("caller's own"), QStringLiteral("kept"), QStringLiteral("x"));
    const TTaskInfo taskBefore = task;
    // Identifier absent from the file, which holds only kId.
    store.GetTask(QStringLiteral("task20991231235959999"), task);
    EXPECT_EQ(task, taskBefore);
    // The same check for categories; the category file holds only what a new store creates.
    TCategoryInfo category = MakeCategory(QStringLiteral("caller's own"), QStringLiteral("kept"), 9);
    const TCategoryInfo categoryBefore = category;
    store.GetCategory(QStringLiteral("category20991231235959999"), category);
    EXPECT_EQ(category, categoryBefore);
}

// What the text of a hand-edited task element reads as.
struct StoredTextCase
{
    // Suffix for the generated test name.
    const char* Name;
    // Child texts that replace TaskElement's defaults in the stored element.
    ChildChanges Changes;
    // Assertions on the record that GetTask read.
    void (*Check)(const TTaskInfo& read);
};

class StoredTextTest : public ::testing::TestWithParam<StoredTextCase>
{
};

// Writes a file holding one hand-built element, opens a store on it and reads the task. The
// identifier always comes from the element name; the case's Check then asserts what its texts read
// as.
TEST_P(StoredTextTest, ReadsAs)
{
    TestFolder folder;
    folder.Write(kTaskFile, TaskFileOf({TaskElement(kId, GetParam().Changes)}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo read;
    store.GetTask(kId, read);
    EXPECT_EQ(read.ID, kId);
    GetParam().Check(read);
}

// An off or unrecognised reminder reads as off, with date and time both 0.
void NoReminder(const TTaskInfo& t)
{
    EXPECT_EQ(t.Reminder, (TReminderInfo{false, 0, 0}));
}

// A note that reads as closed has its place zeroed.
void NoNote(const TTaskInfo& t)
{
    EXPECT_FALSE(t.MarkFormState);
    EXPECT_EQ(t.MarkFormTop, 0);
    EXPECT_EQ(t.MarkFormLeft, 0);
}

// Case list. Only the exact text "true" switches a reminder or note on, so "True" and "1" read as
// off. While a switch is off, unreadable dependent texts are skipped without error. Due dates are
// passed through, except that an empty one reads as "none", and the done state is kept as raw
// text, even when empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTextTest,
    ::testing::Values(
        StoredTextCase{"Plain",
                       {},
                       [](const TTaskInfo& t) {
                           // With no changes, the record reflects TaskElement's defaults: an on
                           // reminder, an open note and the place 120/300.
                           EXPECT_EQ(t.TaskName, QStringLiteral("Stored"));
                           // The stored due-date text is handed back unchanged.
                           EXPECT_EQ(t.TaskDueDate, QStringLiteral("1/29/2009"));
                           EXPECT_EQ(t.Reminder, (TReminderInfo{true, DateToTDateTime(QDate(2009, 1, 29)),
                                                                TimeToTDateTime(QTime(9, 5))}));
                           // The default note is open, so its place is read.
                           EXPECT_EQ(t.MarkFormTop, 120);
                           EXPECT_EQ(t.MarkFormLeft, 300);
                       }},
        StoredTextCase{"EmptyDueDateIsNone",
                       {{"taskduedate", ""}},
                       [](const TTaskInfo& t) { EXPECT_EQ(t.TaskDueDate, QStringLiteral("none")); }},
        StoredTextCase{"NoneDueDateIsNone",
                       {{"taskduedate", "none"}},
                       [](const TTaskInfo& t) { EXPECT_EQ(t.TaskDueDate, QStringLiteral("none")); }},
        StoredTextCase{"DueDateIsNotConverted",
                       {{"taskduedate", "someday"}},
                       [](const TTaskInfo& t) { EXPECT_EQ(t.TaskDueDate, QStringLiteral("someday")); }},
        StoredTextCase{"ReminderCapitalTrueIsOff", {{"taskreminderstate", "True"}}, NoReminder},
        StoredTextCase{"ReminderOneIsOff", {{"taskreminderstate", "1"}}, NoReminder},
        StoredTextCase{
            "ReminderOffSkipsUnreadableTexts",
            {{"taskreminderstate", "false"}, {"taskreminderdate", "soon"}, {"taskremindertime", "x"}},
            NoReminder},
        StoredTextCase{"NoteCapitalTrueIsOff", {{"markformstate", "True"}}, NoNote},
        StoredTextCase{"NoteOffSkipsUnreadableNumbers",
                       {{"markformstate", "false"}, {"markformtop", "top"}, {"markformleft", ""}},
                       NoNote},
        StoredTextCase{"NegativePlace",
                       {{"markformtop", "-20"}, {"markformleft", "1500"}},
                       [](const TTaskInfo& t) {
                           // A negative top and a large left read as stored, with no bounding on
                           // read.
                           EXPECT_EQ(t.MarkFormTop, -20);
                           EXPECT_EQ(t.MarkFormLeft, 1500);
                       }},
        StoredTextCase{"DoneStateIsKeptAsText",
                       {{"taskstate", ""}},
                       [](const TTaskInfo& t) { EXPECT_EQ(t.TaskState, QString()); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Children are looked up by name, not by position: a fully reversed order still reads correctly.
// When a name occurs twice, the first occurrence wins. Missing taskcontent reads as an empty
// string, and a missing taskduedate reads as "none", the same as an empty one.
TEST(StoredText, ChildrenAreFoundByNameInAnyOrderAndTheFirstOfANameCounts)
{
    TestFolder folder;
    // A raw element whose children run in reverse order, with a duplicated taskname and no
    // taskcontent or taskduedate children.
    folder.Write(kTaskFile,
                 TaskFileOf({"<" + kId.toUtf8() +
                             "><markformleft>7</markformleft><markformtop>5</markformtop>"
                             "<markformstate>true</markformstate><taskstate>true</taskstate>"
                             "<taskname>Backwards</taskname><taskname>Second name</taskname>"
                             "<taskreminderdate>1/29/2009</taskreminderdate>"
                             "<taskremindertime>9:05:00 AM</taskremindertime>"
                             "<taskreminderstate>true</taskreminderstate><taskpriorityid>2</taskpriorityid>"
                             "<taskcategoryid>category20081124202715129</taskcategoryid></" +
                             kId.toUtf8() + ">"}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo read;
    store.GetTask(kId, read);
    // MakeTask supplies the fields this element does not change; the rest are overridden below.
    TTaskInfo expected = MakeTask(kId, QStringLiteral("Backwards"), DefaultCategoryID);
    expected.TaskPriorityID = QStringLiteral("2");
    expected.TaskContent = QString(); // no such child
    // An absent due-date child is treated like an empty one.
    expected.TaskDueDate = QStringLiteral("none");
    expected.TaskState = QStringLiteral("true");
    expected.Reminder = {true, DateToTDateTime(QDate(2009, 1, 29)), TimeToTDateTime(QTime(9, 5))};
    expected.MarkFormState = true;
    expected.MarkFormTop = 5;
    expected.MarkFormLeft = 7;
    EXPECT_EQ(read, expected);
}

// Id is the text passed as the identifier; Category selects UpdateCategory over UpdateTask.
struct BadIdCase
{
    const char* Name;
    const char* Id;
    bool Category;
};

class BadIdentifierTest : public ::testing::TestWithParam<BadIdCase>
{
};

// An identifier that cannot be an element name is refused with EFileError before any file is
// touched. The stamps of every data file must match those taken beforehand, no task may appear,
// and the category list must still hold only the single category the new store began with.
TEST_P(BadIdentifierTest, IsRefusedBeforeAnythingChanges)
{
    const BadIdCase& c = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // Stamps of every data file, taken after the store created them and before the bad call.
    const QHash<QString, FileStamp> before = StampDataFiles(folder);
    const QString id = QString::fromUtf8(c.Id);
    try {
        if (c.Category)
            store.UpdateCategory(MakeCategory(id, QStringLiteral("Bad"), 4));
        else
            store.UpdateTask(MakeTask(id, QStringLiteral("Bad"), DefaultCategoryID));
        // Reached only if the call returned normally instead of throwing.
        FAIL() << "no error";
    } catch (const EFileError& e) {
        // The message quotes the rejected identifier between single quotes.
        EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid identifier").arg(id));
    }
    // Every data file, not just the one the operation targets, must be unchanged.
    for (const QString& name : kDataFiles)
        EXPECT_TRUE(FileStamp::Of(folder, name) == before.value(name)) << name.toStdString();
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    EXPECT_TRUE(tasks.isEmpty());
    Tcategorylist categories;
    store.GetCategoryList(categories);
    // The single category is the one present from creation; the bad category was not added.
    EXPECT_EQ(categories.size(), 1);
}

// Empty text, a leading digit, a blank, a markup character and a slash: none of these can form an
// XML element name, and element names are how the files store identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, BadIdentifierTest,
                         ::testing::Values(BadIdCase{"EmptyTask", "", false},
                                           BadIdCase{"DigitFirst", "1task", false},
                                           BadIdCase{"Blank", "task 1", false},
                                           BadIdCase{"Markup", "task<b>", false},
                                           BadIdCase{"EmptyCategory", "", true},
                                           BadIdCase{"CategoryWithSlash", "category/1", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// What the task list reads of each task is what GetTaskList reads of it, whatever the texts:
// a reminder that does not read, no due date, an empty done state, a second element of one name
// (a task of its own from the start on).
TEST(TaskListEntries, ReadWhatGetTaskListReadsOfTheShownFields)
{
    // Four elements: a plain one; one with an unreadable reminder date and an empty due date; one
    // with its reminder off, an empty done state and the priority "x"; and a second element named
    // kEarlier.
    TestFolder folder;
    folder.Write(
        kTaskFile,
        TaskFileOf({TaskElement(kEarlier),
                    TaskElement(kId, {{"taskreminderdate", "next Friday"}, {"taskduedate", ""}}),
                    TaskElement(QStringLiteral("task20260105090000000"),
                                {{"taskreminderstate", "false"}, {"taskstate", ""}, {"taskpriorityid", "x"}}),
                    TaskElement(kEarlier, {{"taskname", "Second of the name"}})}));
    // The same store serves both the full read and the entry read, so their identifiers, including
    // the one given to the second kEarlier element, can be compared.
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    QList<TTaskListEntry> entries;
    store.GetTaskListEntries(entries);
    // Entries come in the same number and order as GetTaskList's tasks; the loop relies on that to
    // compare by index.
    ASSERT_EQ(entries.size(), tasks.size());
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        // Puts the index in every failure message from this iteration.
        SCOPED_TRACE(i);
        const TTaskInfo& t = tasks[i];
        const TTaskListEntry& e = entries[i];
        EXPECT_EQ(e.ID, t.ID);
        EXPECT_EQ(e.TaskName, t.TaskName);
        EXPECT_EQ(e.TaskCategoryID, t.TaskCategoryID);
        EXPECT_EQ(e.TaskPriorityID, t.TaskPriorityID);
        EXPECT_EQ(e.TaskDueDate, t.TaskDueDate);
        EXPECT_EQ(e.TaskState, t.TaskState);
        // An entry carries only the reminder's on/off state, not its date or time.
        EXPECT_EQ(e.ReminderState, t.Reminder.State);
        EXPECT_EQ(e.Unreadable, t.Unreadable);
        EXPECT_EQ(e.UnreadableText, t.UnreadableText);
        // A fresh entry per lookup, so a failed lookup cannot be hidden by data from an earlier
        // iteration.
        TTaskListEntry one;
        // Looking up a single entry by its identifier works even for the second kEarlier element,
        // under the identifier the list gave it.
        ASSERT_TRUE(store.GetTaskListEntry(t.ID, one));
        EXPECT_EQ(one.TaskName, t.TaskName);
    }
    // "next Friday" does not read as a reminder date, so the second task is marked unreadable
    // instead of failing the read.
    EXPECT_TRUE(entries[1].Unreadable);
    // The empty due date reads as "none" in the entry as well as in GetTaskList.
    EXPECT_EQ(entries[1].TaskDueDate, QStringLiteral("none"));
    EXPECT_EQ(entries[3].TaskName, QStringLiteral("Second of the name")); // under an identifier of its own
    EXPECT_NE(entries[3].ID, kEarlier);
    TTaskListEntry missing;
    missing.TaskName = QStringLiteral("kept");
    // An unknown identifier returns false and leaves the caller's entry untouched.
    EXPECT_FALSE(store.GetTaskListEntry(QStringLiteral("task19990101000000000"), missing));
    EXPECT_EQ(missing.TaskName, QStringLiteral("kept"));

    // Every save moves the revision on.
    const quint64 before = store.Revision();
    // A save through any operation; the revision must end higher than before.
    store.SetTaskState(kId, QStringLiteral("true"));
    EXPECT_GT(store.Revision(), before);
}

// The tasks with a trait are read as GetTaskList reads them, in its order, and no other: a
// reminder on whose texts do not read counts as on, a second element of a name is a task of its
// own, and a note or reminder whose state is any text but "true" is off.
TEST(TasksWith, ReadTheTasksWhoseReminderOrNoteIsOnAsGetTaskListDoes)
{
    // noted has its note on and reminder off. plain has "True" and "yes", which both read as off.
    const QString noted = QStringLiteral("task20260105090000000");
    const QString plain = QStringLiteral("task20260106090000000");
    TestFolder folder;
    // Five elements. kEarlier has its reminder on and note off. kId keeps TaskElement's reminder
    // on with an unreadable date and has its note off. A second kEarlier element has its reminder
    // off and TaskElement's note on.
    folder.Write(
        kTaskFile,
        TaskFileOf({TaskElement(kEarlier, {{"taskreminderstate", "true"}, {"markformstate", "false"}}),
                    TaskElement(kId, {{"taskreminderdate", "next Friday"}, {"markformstate", "false"}}),
                    TaskElement(noted, {{"taskreminderstate", "false"}, {"markformstate", "true"}}),
                    TaskElement(plain, {{"taskreminderstate", "True"}, {"markformstate", "yes"}}),
                    TaskElement(kEarlier, {{"taskreminderstate", "false"}, {"taskname", "Second"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfoList all;
    store.GetTaskList(all);
    // The second kEarlier element counts as a fifth task.
    ASSERT_EQ(all.size(), 5);
    // Its identifier is assigned on reading, so it is taken from the list rather than written out.
    const QString second = all[4].ID; // the second element of kEarlier's name, and its note on
    // Trait bits and the identifiers expected for them, in GetTaskList order; traits 0 select no
    // task.
    const struct
    {
        unsigned Traits;
        QStringList Ids;
    } cases[] = {{TXMLOperation::WithReminder, {kEarlier, kId}},
                 {TXMLOperation::WithNote, {noted, second}},
                 {TXMLOperation::WithReminder | TXMLOperation::WithNote, {kEarlier, kId, noted, second}},
                 {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Traits);
        TTaskInfoList tasks;
        // Reads only the tasks that have any of the given traits.
        store.GetTasksWith(tasks, c.Traits);
        QStringList ids;
        for (const TTaskInfo& task : std::as_const(tasks)) {
            ids.append(task.ID);
            // Each task returned must be one GetTaskList also returned, with the same identifier.
            const auto same =
                std::find_if(all.cbegin(), all.cend(), [&](const TTaskInfo& t) { return t.ID == task.ID; });
            ASSERT_NE(same, all.cend());
            // The shown fields must read the same as GetTaskList reads them.
            EXPECT_EQ(task.TaskName, same->TaskName);
            EXPECT_EQ(task.Reminder.State, same->Reminder.State);
            EXPECT_EQ(task.Unreadable, same->Unreadable);
            EXPECT_EQ(task.MarkFormState, same->MarkFormState);
        }
        // Checks both which tasks are returned and their order.
        EXPECT_EQ(ids, c.Ids);
    }
    TTaskInfoList reminded;
    store.GetTasksWith(reminded, TXMLOperation::WithReminder);
    ASSERT_EQ(reminded.size(), 2);
    // The second reminded task is kId, whose unreadable date still counts as a reminder that is
    // on.
    EXPECT_TRUE(reminded[1].Unreadable);
    EXPECT_EQ(all[4].TaskName, QStringLiteral("Second")); // its own task, its reminder off
    EXPECT_FALSE(all[4].Reminder.State);
}

} // namespace

namespace {

// The file as the store would write the whole document out: parsed and written again raw.
QByteArray WrittenAgain(const QByteArray& file)
{
    // pugixml parse flags that leave CR LF inside texts unconverted (no parse_eol) and keep a
    // whitespace-only text only when it is its parent's sole child.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file.constData(), size_t(file.size()),
                                (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single));
    // Collects pugixml's output into a byte array instead of a stream.
    struct Writer : pugi::xml_writer
    {
        QByteArray Data;
        void write(const void* data, size_t size) override
        {
            Data.append(static_cast<const char*>(data), qsizetype(size));
        }
    } writer;
    // Raw format with no declaration and empty indentation adds no layout. The file therefore
    // equals this output only if it has exactly the layout a raw whole-document save gives.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.Data;
}

// A change of one task writes that task alone into the bytes last saved: after every kind of
// change, first or last task, texts that need escaping, the file is what writing the whole
// document out gives, and it reads back as the store holds it.
TEST(OneTaskChanged, TheFileIsTheWholeDocumentWrittenOut)
{
    // Starts with an escaped ampersand in a name, so the later writes must keep the escaping
    // intact.
    TestFolder folder;
    folder.Write(kTaskFile,
                 TaskFileOf({TaskElement(kEarlier), TaskElement(kId, {{"taskname", "A &amp; B"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    const QString third = QStringLiteral("task20260105090000000");
    // The changes run in order on one store, each starting from the state the previous one left.
    // For example, "first deleted" removes kEarlier, and the next step adds it again at the end.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"state of the last", [&] { store.SetTaskState(kId, QStringLiteral("true")); }},
        {"state of the first", [&] { store.SetTaskState(kEarlier, QStringLiteral("true")); }},
        {"added",
         [&] { store.AddTask(MakeTask(third, QStringLiteral("<new> & \"quoted\""), DefaultCategoryID)); }},
        {"reminder", [&] { store.SetTaskReminder(kEarlier, WithReminder().Reminder); }},
        {"updated, longer",
         [&] {
             // Makes kId's element longer than before and adds a CR LF inside its name.
             TTaskInfo t = WithReminder();
             t.TaskName = QStringLiteral("A much longer name than before, with \r\n two lines");
             store.UpdateTask(t);
         }},
        {"note",
         [&] {
             // A note change on the task added earlier in the sequence.
             TTaskInfo t = WithReminder();
             t.ID = third;
             t.MarkFormState = true;
             t.MarkFormTop = 12;
             store.UpdateMarkForm(t);
         }},
        {"first deleted", [&] { store.DeleteTask(kEarlier); }},
        {"added after a deletion",
         [&] { store.AddTask(MakeTask(kEarlier, QStringLiteral("back"), DefaultCategoryID)); }},
        {"middle deleted", [&] { store.DeleteTask(third); }},
        {"all deleted",
         [&] {
             // Leaves the task list with no task elements, the state the final step adds to.
             store.DeleteTask(kId);
             store.DeleteTask(kEarlier);
         }},
        {"added to none", [&] { store.AddTask(MakeTask(kId, QStringLiteral("alone"), DefaultCategoryID)); }},
    };
    // After each change: the file must survive a parse and raw rewrite byte for byte, and a store
    // opened afresh must read the same tasks the running store holds.
    for (const auto& [name, change] : changes) {
        // Names the step in any failure report.
        SCOPED_TRACE(name);
        change();
        const QByteArray file = folder.Read(kTaskFile);
        EXPECT_EQ(file, WrittenAgain(file));
        TTaskInfoList held;
        store.GetTaskList(held);
        // Reopened at every step, so it reads only the bytes on disk.
        TXMLOperation reopened(folder.Path(), UnitedStates());
        TTaskInfoList read;
        reopened.GetTaskList(read);
        EXPECT_EQ(read, held);
    }
}

} // namespace

} // namespace TaskStore

// A task's UID and recurrence rule, stored as extra children of its element, and children the
// store does not know: every task operation keeps them.
namespace TaskFactsStore {

namespace {

using CaseNames::PrintTo;

// Same identifier text as in the task tests; the elements below use it as their name.
const QString kId = QStringLiteral("task20260105080000000");

// A task carrying a due date, a UID and a weekly recurrence rule, so that both extra children are
// written.
TTaskInfo RepeatingTask()
{
    TTaskInfo t = MakeTask(kId, QStringLiteral("Water the plants"), DefaultCategoryID);
    t.TaskDueDate = QStringLiteral("1/10/2026");
    t.Uid = QStringLiteral("plants-1@example.com");
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    return t;
}

// AddTask writes taskuid and taskrepeat after the twelve fixed children, in that order. GetTask
// and GetTaskList read them back from a reopened store.
TEST(TaskFacts, AddTaskWritesUidAndRuleAfterTheTwelveChildrenAndGetTaskReadsThem)
{
    TestFolder folder;
    {
        // The block ends the writing store before the file is read and reopened.
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddTask(RepeatingTask());
    }
    const ElementTexts children = ChildTexts(folder.Read(kTaskFile), kId);
    // Twelve fixed children plus the two extra ones.
    ASSERT_EQ(children.size(), 14);
    EXPECT_EQ(children[12], (QPair<QString, QString>{"taskuid", "plants-1@example.com"}));
    EXPECT_EQ(children[13], (QPair<QString, QString>{"taskrepeat", "FREQ=WEEKLY;BYDAY=SA"}));

    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    // The whole record, including Uid and RepeatRule, reads back equal.
    EXPECT_EQ(read, RepeatingTask());
    TTaskInfoList list;
    reopened.GetTaskList(list);
    ASSERT_EQ(list.size(), 1);
    // The list read carries the UID as well as the single-task read.
    EXPECT_EQ(list[0].Uid, QStringLiteral("plants-1@example.com"));
}

// An empty Uid and RepeatRule add no children: the element has exactly the twelve.
TEST(TaskFacts, ATaskWithoutThemGetsNoExtraChildren)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(MakeTask(kId, QStringLiteral("Plain"), DefaultCategoryID));
    const ElementTexts children = ChildTexts(folder.Read(kTaskFile), kId);
    EXPECT_EQ(children.size(), 12);
    for (const auto& [name, text] : children)
        EXPECT_TRUE(name != "taskuid" && name != "taskrepeat") << name.toStdString();
}

// Name is the test suffix; Operation makes one or more calls that must save the file while leaving
// the stored extra children alone.
struct KeepCase
{
    const char* Name;
    // std::function rather than a function pointer, so a case may hold any callable.
    std::function<void(TXMLOperation&)> Operation;
};

class KeepsUnknownChildren : public ::testing::TestWithParam<KeepCase>
{
};

// A task written by a later version: its UID, its rule, and a child this version does not know.
const QByteArray kStoredTask =
    "<tasklist>\r\n<task20260105080000000><taskname>Water the plants</taskname>"
    "<taskcategoryid>category20081124202715129</taskcategoryid><taskpriorityid>1</taskpriorityid>"
    "<taskcontent>about</taskcontent><taskduedate>1/10/2026</taskduedate>"
    "<taskreminderstate>false</taskreminderstate><taskremindertime>12:00:00 AM</taskremindertime>"
    "<taskreminderdate>12/30/1899</taskreminderdate><taskstate>false</taskstate>"
    "<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
    "<taskuid>plants-1@example.com</taskuid><x-other kind=\"later\">kept text</x-other>"
    "<taskrepeat>FREQ=WEEKLY;BYDAY=SA</taskrepeat></task20260105080000000>\r\n</tasklist>\r\n";

// Each operation, applied to a task stored with a UID, a rule and an unknown child carrying an
// attribute, must save and keep all three. The store's in-memory record must hold the UID and rule
// too.
TEST_P(KeepsUnknownChildren, TheOperationKeepsTheUidTheRuleAndTheUnknownChild)
{
    TestFolder folder;
    folder.Write(kTaskFile, kStoredTask);
    TXMLOperation store(folder.Path(), UnitedStates());
    GetParam().Operation(store);

    const QByteArray file = folder.Read(kTaskFile);
    // Guards against an operation that saved nothing, which would let the checks below pass on the
    // untouched file.
    ASSERT_NE(file, kStoredTask) << "the operation saved nothing";
    EXPECT_EQ(ChildText(file, kId, "taskuid"), QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(ChildText(file, kId, "taskrepeat"), QStringLiteral("FREQ=WEEKLY;BYDAY=SA"));
    EXPECT_EQ(ChildText(file, kId, "x-other"), QStringLiteral("kept text"));
    // The attribute must still be present, so the unknown child is kept whole rather than rebuilt
    // from its text.
    EXPECT_TRUE(file.contains("<x-other kind=\"later\">")) << file.constData();
    TTaskInfo read;
    // The running store's record must also carry the facts after the operation.
    store.GetTask(kId, read);
    EXPECT_EQ(read.Uid, QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(read.RepeatRule, QStringLiteral("FREQ=WEEKLY;BYDAY=SA"));
}

// A record that knows neither the UID nor the rule.
TTaskInfo EditedWithoutFacts()
{
    // The record the editor sends in edit mode: no UID, no rule and an empty done state.
    TTaskInfo t = MakeTask(kId, QStringLiteral("Water the plants, twice"), DefaultCategoryID);
    t.TaskState = QString();
    return t;
}

// As the task editor builds a record: the rule it shows, and no UID.
TTaskInfo EditedKeepingTheRule()
{
    // Adds back the rule the stored task already holds, as the editor does when showing it.
    TTaskInfo t = EditedWithoutFacts();
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    TaskFacts, KeepsUnknownChildren,
    ::testing::Values(KeepCase{"UpdateTask", [](TXMLOperation& s) { s.UpdateTask(EditedKeepingTheRule()); }},
                      KeepCase{"SetTaskState",
                               [](TXMLOperation& s) { s.SetTaskState(kId, QStringLiteral("true")); }},
                      KeepCase{"SetTaskReminder",
                               [](TXMLOperation& s) {
                                   // The reminder is switched on, so its time and date children
                                   // are rewritten.
                                   s.SetTaskReminder(kId, {true, DateToTDateTime(QDate(2026, 1, 10)),
                                                           TimeToTDateTime(QTime(8, 0))});
                               }},
                      KeepCase{"UpdateMarkForm",
                               [](TXMLOperation& s) {
                                   // A record with no UID or rule, passed to UpdateMarkForm, which
                                   // writes only the note's state and place.
                                   TTaskInfo t = EditedWithoutFacts();
                                   t.MarkFormState = true;
                                   t.MarkFormTop = 40;
                                   t.MarkFormLeft = 60;
                                   s.UpdateMarkForm(t);
                               }},
                      KeepCase{"AnotherTaskAddedAndDeleted",
                               [](TXMLOperation& s) {
                                   // Adds and removes a second task; the file is rewritten while
                                   // kId's element must come through untouched.
                                   s.AddTask(MakeTask(QStringLiteral("task20260105090000000"),
                                                      QStringLiteral("Other"), DefaultCategoryID));
                                   s.DeleteTask(QStringLiteral("task20260105090000000"));
                               }}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.Name); });

// A rule in the record replaces the stored one in place, while the UID is kept because the record
// holds none.
TEST(TaskFacts, UpdateTaskReplacesTheRuleAndUidWhenTheRecordHoldsNewOnes)
{
    TestFolder folder;
    folder.Write(kTaskFile, kStoredTask);
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo t = EditedWithoutFacts();
    t.RepeatRule = QStringLiteral("FREQ=DAILY;INTERVAL=3");
    store.UpdateTask(t);
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, kId, "taskrepeat"), QStringLiteral("FREQ=DAILY;INTERVAL=3"));
    EXPECT_EQ(ChildText(file, kId, "taskuid"), QStringLiteral("plants-1@example.com"));
    // Twelve fixed children plus taskuid, x-other and a single taskrepeat make fifteen.
    EXPECT_EQ(ChildTexts(file, kId).size(), 15); // no second taskrepeat
}

// UpdateTask without a rule deletes the taskrepeat child, whereas a missing UID keeps the stored
// taskuid; the unknown child stays too.
TEST(TaskFacts, UpdateTaskWithoutARuleEndsTheRepeatAndKeepsTheUid)
{
    TestFolder folder;
    folder.Write(kTaskFile, kStoredTask);
    TXMLOperation store(folder.Path(), UnitedStates());
    store.UpdateTask(EditedWithoutFacts());
    const QByteArray file = folder.Read(kTaskFile);
    // No taskrepeat text anywhere in the file, not just under kId.
    EXPECT_FALSE(file.contains("taskrepeat")) << file.constData();
    EXPECT_EQ(ChildText(file, kId, "taskuid"), QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(ChildText(file, kId, "x-other"), QStringLiteral("kept text"));
}

// The item a task was imported from is kept as it was read (the line ends an XML reader reads as
// line feeds aside), and a record that does not hold it keeps the stored one.
TEST(TaskFacts, TheImportedItemIsStoredAndKeptByRecordsWithoutIt)
{
    TestFolder folder;
    TTaskInfo t = RepeatingTask();
    t.ICalendar = "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTODO\nUID:plants-1@example.com\nSUMMARY:Water <the> "
                  "plants & \xE6\x97\xA5\n \xE6\x9C\xAC\nX-OTHER:kept\nEND:VTODO\nEND:VCALENDAR\n";
    {
        // Adds the task with the item, then makes two changes whose records do not carry it.
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddTask(t);
        store.UpdateTask(EditedKeepingTheRule());
        store.SetTaskState(kId, QStringLiteral("true"));
    }
    // Index 14 is the fifteenth child: after the twelve fixed ones come taskuid, taskrepeat, then
    // taskical.
    EXPECT_EQ(ChildTexts(folder.Read(kTaskFile), kId)[14].first, QStringLiteral("taskical"));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    // A store reopened on the file reads the item back unchanged.
    EXPECT_EQ(read.ICalendar, t.ICalendar);
    TTaskInfoList list;
    reopened.GetTaskList(list);
    ASSERT_EQ(list.size(), 1);
    // GetTaskList carries the item as well.
    EXPECT_EQ(list[0].ICalendar, t.ICalendar);
}

} // namespace

} // namespace TaskFactsStore

// Settings: a value is read and written only while its switch is on; the display filter has its own
// operation.
namespace SettingStore {

namespace {

using CaseNames::PrintTo;

// The setting file as created, with `changes` replacing the texts of the elements it names.
QByteArray SettingFileOf(const ChildChanges& changes)
{
    // The ten setting elements as a new file holds them, in this order.
    std::vector<std::pair<const char*, const char*>> elements{
        {"startwithwindows", "true"},       {"minimizeonstart", "false"},
        {"alwaysontop", "false"},           {"alphablendstate", "false"},
        {"alphablendvalue", "220"},         {"markformalphablendstate", "true"},
        {"markformalphablendvalue", "220"}, {"donetaskputinbottom", "false"},
        {"sortbycolumn", "default"},        {"displayfilter", "all"}};
    // Each change replaces the text of the element with that name; a name not in the list is
    // ignored.
    for (const auto& [name, text] : changes)
        for (auto& element : elements)
            if (std::strcmp(element.first, name) == 0)
                element.second = text;
    // Each element goes on a line of its own, ended with CR LF.
    QByteArray xml = "<setting>\r\n";
    for (const auto& [name, text] : elements)
        xml += QByteArray("<") + name + ">" + text + "</" + name + ">\r\n";
    return xml + "</setting>\r\n";
}

// Name is the test suffix. Changes are applied to the created setting file. The two ints are the
// values expected after reading. When Error is set, GetSetting must throw EConvertError with that
// text.
struct ReadCase
{
    const char* Name;
    ChildChanges Changes;
    int AlphaBlendValue;
    int MarkFormAlphaBlendValue;
    std::optional<const char*> Error;
};

class GetSettingTest : public ::testing::TestWithParam<ReadCase>
{
};

// A blend value is read only when its switch is exactly "true"; otherwise it reads as 0. Each
// state is expected to equal whether its read value is nonzero, and the other settings, such as
// the sort column, read as usual.
TEST_P(GetSettingTest, ReadsAValueOnlyWhenItsSwitchIsOn)
{
    const ReadCase& c = GetParam();
    TestFolder folder;
    folder.Write(kSettingFile, SettingFileOf(c.Changes));
    TXMLOperation store(folder.Path(), UnitedStates());
    TSettingInfo s;
    // A value that is not in any setting file, so the error branch can show that a failed read
    // leaves the record untouched.
    s.SortByColumn = QStringLiteral("caller's own");
    // The error branch returns early: no value checks follow a throw.
    if (c.Error) {
        try {
            store.GetSetting(s);
            FAIL() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(*c.Error));
        }
        EXPECT_EQ(s.SortByColumn, QStringLiteral("caller's own"));
        return;
    }
    store.GetSetting(s);
    EXPECT_EQ(s.AlphaBlendValue, c.AlphaBlendValue);
    EXPECT_EQ(s.MarkFormAlphaBlendValue, c.MarkFormAlphaBlendValue);
    // With a switch off and a value of 0, the state is false; with a switch on and, for example,
    // 220, it is true.
    EXPECT_EQ(s.AlphaBlendState, c.AlphaBlendValue != 0);
    EXPECT_EQ(s.MarkFormAlphaBlendState, c.MarkFormAlphaBlendValue != 0);
    EXPECT_EQ(s.SortByColumn, QStringLiteral("default"));
}

// As created, the window switch is off (value 0) and the note switch is on (220).
// "OffSkipsUnreadableValues" reads without error because the texts behind an off switch are never
// parsed. "True" and "1" count as off.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetSettingTest,
    ::testing::Values(
        ReadCase{"AsCreated", {}, 0, 220, {}},
        ReadCase{"BothOn",
                 {{"alphablendstate", "true"}, {"alphablendvalue", "150"}, {"markformalphablendvalue", "90"}},
                 150,
                 90,
                 {}},
        ReadCase{"BothOff", {{"alphablendvalue", "150"}, {"markformalphablendstate", "false"}}, 0, 0, {}},
        ReadCase{"OffSkipsUnreadableValues",
                 {{"alphablendvalue", "opaque"},
                  {"markformalphablendstate", "false"},
                  {"markformalphablendvalue", ""}},
                 0,
                 0,
                 {}},
        ReadCase{"CapitalTrueAndOneAreOff",
                 {{"alphablendstate", "True"}, {"alphablendvalue", "150"}, {"markformalphablendstate", "1"}},
                 0,
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A stored opacity is read as the nearest one a window may take, and a text that is no number
// as the value of a new file: no window is kept from opening or made invisible by it, and the
// next save writes what was read.
struct OpacityCase
{
    const char* Name;
    const char* Stored;
    int Read;
};

class StoredOpacityTest : public ::testing::TestWithParam<OpacityCase>
{
};

// Both switches are on and both values hold the same stored text. The read value is bounded to
// 51..255, and a text that is not a whole number reads as the new-file value 220. SaveSetting then
// writes the value that was read.
TEST_P(StoredOpacityTest, ReadsAsTheNearestVisibleOpacityAndIsSavedSo)
{
    const OpacityCase& c = GetParam();
    TestFolder folder;
    folder.Write(kSettingFile, SettingFileOf({{"alphablendstate", "true"},
                                              {"alphablendvalue", c.Stored},
                                              {"markformalphablendvalue", c.Stored},
                                              {"sortbycolumn", "priority"}}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TSettingInfo s;
    store.GetSetting(s);
    EXPECT_EQ(s.AlphaBlendValue, c.Read);
    EXPECT_EQ(s.MarkFormAlphaBlendValue, c.Read);
    EXPECT_EQ(s.SortByColumn, QStringLiteral("priority")) << "the other settings read as usual";

    // Saving the values just read writes the bounded numbers, not the original texts.
    store.SaveSetting(s);
    const QByteArray saved = folder.Read(kSettingFile);
    EXPECT_EQ(ChildText(saved, {}, QStringLiteral("alphablendvalue")), QString::number(c.Read));
    EXPECT_EQ(ChildText(saved, {}, QStringLiteral("markformalphablendvalue")), QString::number(c.Read));
}

// Worked cases: "-5" and "0" rise to 51; "300" and a number too large for any integer fall to 255;
// " 200 " reads as 200 once trimmed; "12px", "abc" and the empty text read as 220.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredOpacityTest,
    ::testing::Values(OpacityCase{"NoNumber", "abc", 220}, OpacityCase{"Negative", "-5", 51},
                      OpacityCase{"AboveOpaque", "300", 255}, OpacityCase{"Empty", "", 220},
                      OpacityCase{"Blanks", " 200 ", 200}, OpacityCase{"AsCreated", "220", 220},
                      OpacityCase{"Invisible", "0", 51}, OpacityCase{"Faintest", "51", 51},
                      OpacityCase{"NumberWithText", "12px", 220},
                      OpacityCase{"BeyondAnyInteger", "99999999999999999999", 255},
                      OpacityCase{"FarBelow", "-99999999999999999999", 51}),
    [](const auto& info) { return std::string(info.param.Name); });

// SaveSetting applies the same bounds when writing: -5, 0 and 50 are written as 51, 300 as 255,
// and 120 as given.
TEST(SaveSetting, WritesTheNearestOpacityAWindowMayTake)
{
    const std::pair<int, const char*> cases[] = {
        {-5, "51"}, {0, "51"}, {50, "51"}, {120, "120"}, {300, "255"}};
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // One store and one file; each save overwrites the previous one.
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(value);
        TSettingInfo s;
        s.AlphaBlendState = true;
        s.AlphaBlendValue = value;
        s.MarkFormAlphaBlendState = true;
        s.MarkFormAlphaBlendValue = value;
        store.SaveSetting(s);
        const QByteArray saved = folder.Read(kSettingFile);
        EXPECT_EQ(ChildText(saved, {}, QStringLiteral("alphablendvalue")), QLatin1String(written));
        EXPECT_EQ(ChildText(saved, {}, QStringLiteral("markformalphablendvalue")), QLatin1String(written));
    }
}

// Parameters: the window blend switch and the note blend switch.
class SaveSettingTest : public ::testing::TestWithParam<std::tuple<bool, bool>>
{
};

// An off switch writes the new-file value 220 instead of the record's value. SaveSetting never
// writes the display filter, so the filter saved earlier survives even though the record holds
// "all".
TEST_P(SaveSettingTest, WritesAValueOnlyWhenItsSwitchIsOnAndNeverTheFilter)
{
    const auto [alpha, note] = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // Saved first, so the later SaveSetting can be seen not to overwrite it.
    store.SaveDisplayFilter(QStringLiteral("category20260101000000001"));
    TSettingInfo s;
    s.StartWithWindows = false;
    s.MinimizeOnStart = true;
    s.AlwaysOnTop = true;
    s.AlphaBlendState = alpha;
    // 99 and 77 lie inside 51..255, so no bounding affects them.
    s.AlphaBlendValue = 99;
    s.MarkFormAlphaBlendState = note;
    s.MarkFormAlphaBlendValue = 77;
    s.DoneTaskPutInBottom = true;
    s.SortByColumn = QStringLiteral("due date");
    s.DisplayFilter = QStringLiteral("all");
    store.SaveSetting(s);

    // The value children follow their switches: the record's number when on, 220 when off.
    const ElementTexts expected{{"startwithwindows", "false"},
                                {"minimizeonstart", "true"},
                                {"alwaysontop", "true"},
                                {"alphablendstate", BoolToStr(alpha)},
                                {"alphablendvalue", alpha ? "99" : "220"},
                                {"markformalphablendstate", BoolToStr(note)},
                                {"markformalphablendvalue", note ? "77" : "220"},
                                {"donetaskputinbottom", "true"},
                                {"sortbycolumn", "due date"},
                                {"displayfilter", "category20260101000000001"}};
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), expected);

    // A store reopened on the file reads only what SaveSetting wrote.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TSettingInfo read;
    reopened.GetSetting(read);
    // The switch off reads the value as 0, even though 220 is stored.
    EXPECT_EQ(read.AlphaBlendValue, alpha ? 99 : 0);
    EXPECT_EQ(read.MarkFormAlphaBlendValue, note ? 77 : 0);
    EXPECT_TRUE(read.MinimizeOnStart);
    EXPECT_TRUE(read.AlwaysOnTop);
    EXPECT_TRUE(read.DoneTaskPutInBottom);
    EXPECT_FALSE(read.StartWithWindows);
    EXPECT_EQ(read.SortByColumn, QStringLiteral("due date"));
    EXPECT_EQ(read.DisplayFilter, QStringLiteral("category20260101000000001"));
}

// Combine yields the four switch pairs; the names read like "AlphaOnNotesOff".
INSTANTIATE_TEST_SUITE_P(Switches, SaveSettingTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "AlphaOn" : "AlphaOff") +
                                    (std::get<1>(info.param) ? "NotesOn" : "NotesOff");
                         });

// SaveDisplayFilter rewrites only the last element. Texts such as "17" (below the 51 bound) and
// "Priority" stay as stored, since this operation does not bound or rewrite them.
TEST(SaveDisplayFilter, ChangesTheFilterAndNothingElse)
{
    TestFolder folder;
    folder.Write(kSettingFile, SettingFileOf({{"alphablendvalue", "17"}, {"sortbycolumn", "Priority"}}));
    TXMLOperation store(folder.Path(), UnitedStates());
    ElementTexts expected = ChildTexts(folder.Read(kSettingFile));
    store.SaveDisplayFilter(QStringLiteral("category20260101000000001"));
    // displayfilter is the last element in SettingFileOf's order, so only the last pair changes.
    expected.last().second = QStringLiteral("category20260101000000001");
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), expected);
    TSettingInfo s;
    store.GetSetting(s);
    EXPECT_EQ(s.DisplayFilter, QStringLiteral("category20260101000000001"));
}

// With the setting file removed, GetSetting recreates the file with its new-file content but
// returns the values held in memory. The next SaveSetting writes the same children as the last
// save before the removal, though the file may differ in bytes.
TEST(SettingFileDeletedWhileRunning, IsRecreatedAsDefaultButReadFromMemoryAndOverwrittenByTheNextSave)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // Bytes of the file as the new store created it.
    const QByteArray created = folder.Read(kSettingFile);
    TSettingInfo mine;
    mine.AlphaBlendState = true;
    mine.AlphaBlendValue = 128;
    mine.SortByColumn = QStringLiteral("task name");
    store.SaveSetting(mine);
    // The filter is set by its own operation, since SaveSetting never writes it.
    store.SaveDisplayFilter(DefaultCategoryID);
    const QByteArray saved = folder.Read(kSettingFile);

    ASSERT_TRUE(QFile::remove(folder.File(kSettingFile)));
    TSettingInfo read;
    store.GetSetting(read);
    // The recreated file equals the one from creation byte for byte, not the last saved one.
    EXPECT_EQ(folder.Read(kSettingFile), created);
    EXPECT_TRUE(read.AlphaBlendState);
    EXPECT_EQ(read.AlphaBlendValue, 128);
    EXPECT_EQ(read.SortByColumn, QStringLiteral("task name"));
    EXPECT_EQ(read.DisplayFilter, DefaultCategoryID);

    store.SaveSetting(mine);
    // Compared by children rather than bytes; the filter matches because the in-memory value was
    // kept.
    EXPECT_EQ(ChildTexts(folder.Read(kSettingFile)), ChildTexts(saved));
}

// The task and category files deleted while running: the next add recreates the file and then
// saves the whole document over it.
struct DeletedFileCase
{
    // Name is the test suffix. File is the data file this case removes.
    const char* Name;
    QString File;
    // Adds one record whose identifier ends in n, so the two calls add distinct records.
    void (*Add)(TXMLOperation& store, int n);
    // Reads the records through the given store and counts them.
    int (*Count)(TXMLOperation& store);
};

class DataFileDeletedTest : public ::testing::TestWithParam<DeletedFileCase>
{
};

// After a data file is removed while the store runs, the next add writes out the whole document,
// so records added before the removal are still in the file. A reopened store reads the same count
// as the running one.
TEST_P(DataFileDeletedTest, TheNextAddWritesTheWholeDocument)
{
    const DeletedFileCase& c = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    c.Add(store, 1);
    // The removal happens between the two adds.
    ASSERT_TRUE(QFile::remove(folder.File(c.File)));
    c.Add(store, 2);
    TXMLOperation reopened(folder.Path(), UnitedStates());
    // The running store's count matches what a store reopened on the disk file reads.
    EXPECT_EQ(c.Count(reopened), c.Count(store));
    // Categories count 3: the one a new store holds plus the two added. Tasks count 2.
    EXPECT_EQ(c.Count(store), c.File == kCategoryFile ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFileDeletedTest,
    ::testing::Values(DeletedFileCase{"TaskFile", kTaskFile,
                                      [](TXMLOperation& s, int n) {
                                          // The identifiers differ only in their last digit, n.
                                          s.AddTask(MakeTask(QStringLiteral("task2026010100000000%1").arg(n),
                                                             "T", DefaultCategoryID));
                                      },
                                      [](TXMLOperation& s) {
                                          TTaskInfoList l;
                                          s.GetTaskList(l);
                                          // The count as an int, so both lambdas share a return
                                          // type.
                                          return static_cast<int>(l.size());
                                      }},
                      DeletedFileCase{"CategoryFile", kCategoryFile,
                                      [](TXMLOperation& s, int n) {
                                          s.AddCategory(MakeCategory(
                                              QStringLiteral("category2026010100000000%1").arg(n), "C", 5));
                                      },
                                      [](TXMLOperation& s) {
                                          Tcategorylist l;
                                          s.GetCategoryList(l);
                                          return static_cast<int>(l.size());
                                      }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace SettingStore
