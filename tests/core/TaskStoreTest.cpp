// Reading and writing task records: what each task operation writes, and what a stored text reads as.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using CaseNames::PrintTo;

// Two task identifiers used throughout the file; wherever both appear, kEarlier is added or
// written before kId, so the tests can check that a new task lands after an existing one.
const QString kId = QStringLiteral("task20260105080000000");
const QString kEarlier = QStringLiteral("task20260105070000000");

// Builds the kId task in the default category with its reminder on at a fixed date and time; the
// tests compare against these texts to see which reminder fields an operation rewrites and which
// it keeps.
TTaskInfo WithReminder()
{
    TTaskInfo t = MakeTask(kId, QStringLiteral("Dentist"), DefaultCategoryID);
    // The reminder braces are state, date and time in that order, the date and time being
    // TDateTime numbers from DateToTDateTime and TimeToTDateTime.
    t.Reminder = {true, DateToTDateTime(QDate(2009, 1, 29)), TimeToTDateTime(QTime(9, 5))};
    return t;
}

// AddTask writes twelve children for each task. The reminder time and date children are written
// even when the reminder is off, holding the texts that a zero time and a zero date format to in
// the United States format.
TEST(AddTask, AppendsTheTwelveChildrenInOrderWithTheReminderTextsEvenWhenOff)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // A task already in the file shows that AddTask appends after existing elements and does not
    // replace or put the new one first.
    store.AddTask(MakeTask(kEarlier, QStringLiteral("Earlier"), DefaultCategoryID));
    // As the task editor builds a new task: no due date, reminder off with 0 in both fields.
    TTaskInfo t = MakeTask(kId, QStringLiteral("Call Ann"), DefaultCategoryID);
    // A CR LF pair in the content checks that line breaks are stored unchanged in the element
    // text.
    t.TaskContent = QStringLiteral("first line\r\nsecond line");
    // An empty due date is written as an empty element but reads back as "none", as the wanted
    // record below shows.
    t.TaskDueDate = QString();
    store.AddTask(t);

    const QByteArray file = folder.Read(kTaskFile);
    // ChildTexts gives names and texts in document order, so this comparison also fixes the order
    // of the twelve children.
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
    EXPECT_EQ(ChildTexts(file, kId), expected);
    // The new identifier appears later in the bytes than the earlier one, which shows the element
    // was appended.
    EXPECT_LT(file.indexOf(kEarlier.toUtf8()), file.indexOf(kId.toUtf8()));

    TTaskInfo read;
    // Reading back gives the record as it was added, except the empty due date, which reads as
    // "none".
    store.GetTask(kId, read);
    TTaskInfo wanted = t;
    wanted.TaskDueDate = QStringLiteral("none");
    EXPECT_EQ(read, wanted);
}

// Both folders get the same earlier task. One then gets AddTask and the other UpdateTask with the
// same record, and equal bytes show that UpdateTask on an unknown identifier appends just as
// AddTask does.
TEST(UpdateTask, AnUnknownIdentifierAppendsTheTaskAsAddTaskDoesWithItsDoneStateAsGiven)
{
    // As the task editor builds a record in edit mode: the done state is left empty.
    TTaskInfo t = WithReminder();
    // The empty done state is written as given for a new task. In the next test, an existing task
    // keeps its stored state instead.
    t.TaskState = QString();
    t.MarkFormState = true;
    t.MarkFormTop = 40;
    t.MarkFormLeft = 50;
    TestFolder added, updated;
    // Each store lives only for one pass of the loop, so both files are complete before their
    // bytes are compared.
    for (const TestFolder* folder : {&added, &updated}) {
        TXMLOperation store(folder->Path(), UnitedStates());
        store.AddTask(MakeTask(kEarlier, QStringLiteral("Earlier"), DefaultCategoryID));
        if (folder == &added)
            store.AddTask(t);
        else
            store.UpdateTask(t);
    }
    EXPECT_EQ(updated.Read(kTaskFile), added.Read(kTaskFile));
    // A fresh store on the updated folder reads the file itself, not anything the store in the
    // loop held.
    TXMLOperation store(updated.Path(), UnitedStates());
    TTaskInfoList list;
    store.GetTaskList(list);
    ASSERT_EQ(Ids(list), QStringList({kEarlier, kId}));
    // list[1] equals t including its empty TaskState, so the done state is neither defaulted nor
    // dropped.
    EXPECT_EQ(list[1], t);
}

TEST(UpdateTask, EditingADoneTaskLeavesItDone)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(WithReminder());
    // The task is marked done through SetTaskState. The edit below passes "false", yet the file
    // and the read record both stay "true", so UpdateTask keeps the stored done state of an
    // existing task.
    store.SetTaskState(kId, QStringLiteral("true"));
    TTaskInfo edited = WithReminder();
    edited.TaskName = QStringLiteral("Dentist at ten");
    edited.TaskState = QStringLiteral("false");
    store.UpdateTask(edited);

    EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskstate")), QStringLiteral("true"));
    TTaskInfo read;
    store.GetTask(kId, read);
    EXPECT_EQ(read.TaskName, QStringLiteral("Dentist at ten"));
    EXPECT_EQ(read.TaskState, QStringLiteral("true"));
}

// One way to switch a reminder off. Name becomes the test's suffix, and Run applies the off
// reminder to the store.
struct ReminderOffCase
{
    const char* Name;
    void (*Run)(TXMLOperation& store, TReminderInfo off);
};

class ReminderOffTest : public ::testing::TestWithParam<ReminderOffCase>
{
};

// The expected texts are captured right after adding, and only taskreminderstate is then changed
// to "false". Any other difference after Run would mean the date or time texts were overwritten.
TEST_P(ReminderOffTest, WritesOnlyTheStateAndKeepsTheOldTimeAndDateTexts)
{
    TestFolder folder;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddTask(WithReminder());
        ElementTexts expected = ChildTexts(folder.Read(kTaskFile), kId);
        // Off, with a date and time that must not reach the file.
        GetParam().Run(store, {false, 50000.0, 0.9});
        for (auto& [name, text] : expected)
            if (name == QLatin1String("taskreminderstate"))
                text = QStringLiteral("false");
        EXPECT_EQ(ChildTexts(folder.Read(kTaskFile), kId), expected);
        // The time text is still the one AddTask wrote from WithReminder.
        EXPECT_EQ(ChildText(folder.Read(kTaskFile), kId, QStringLiteral("taskremindertime")),
                  QStringLiteral("9:05:00 AM"));
    }
    // A reopened store reads the file. With the state false, the reminder reads as all zero even
    // though the old date and time texts are still in the file.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    EXPECT_EQ(read.Reminder, (TReminderInfo{false, 0, 0}));
}

// UpdateTask with a whole record and SetTaskReminder with only a reminder must leave the same
// file; the name generator uses each case's Name.
INSTANTIATE_TEST_SUITE_P(Operations, ReminderOffTest,
                         ::testing::Values(ReminderOffCase{"UpdateTask",
                                                           [](TXMLOperation& store, TReminderInfo off) {
                                                               TTaskInfo t = WithReminder();
                                                               t.Reminder = off;
                                                               store.UpdateTask(t);
                                                           }},
                                           ReminderOffCase{"SetTaskReminder",
                                                           [](TXMLOperation& store, TReminderInfo off) {
                                                               store.SetTaskReminder(kId, off);
                                                           }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// TaskElement's default place texts, which read as 120 and 300 in the Plain case below, give zero
// once markformstate is false, and UpdateTask then writes those zeros back.
TEST(DesktopNote, AClosedNoteReadsAsUnplacedAndAnUpdateWritesThat)
{
    TestFolder folder;
    folder.Write(kTaskFile, TaskFileOf({TaskElement(kId, {{"markformstate", "false"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfo t;
    store.GetTask(kId, t);
    EXPECT_FALSE(t.MarkFormState);
    EXPECT_EQ(t.MarkFormTop, 0);
    EXPECT_EQ(t.MarkFormLeft, 0);
    store.UpdateTask(t);
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformtop")), QStringLiteral("0"));
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformleft")), QStringLiteral("0"));
}

// Open chooses the note state that UpdateMarkForm writes; Name becomes the test's suffix.
struct NoteCase
{
    const char* Name;
    bool Open;
};

class UpdateMarkFormTest : public ::testing::TestWithParam<NoteCase>
{
};

// UpdateMarkForm writes only the three markform children, and the changed name checks that the
// other children are left alone. The closed handler is called only when the written state is
// closed.
TEST_P(UpdateMarkFormTest, WritesStateAndPlaceAndTellsWhenTheNoteCloses)
{
    const NoteCase& c = GetParam();
    TestFolder folder;
    QStringList closed;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        // The handler collects identifiers; they are checked after the store's scope ends.
        store.SetNoteClosedHandler([&closed](const QString& id) { closed.append(id); });
        store.AddTask(WithReminder());
        TTaskInfo note = WithReminder();
        note.TaskName = QStringLiteral("not written by UpdateMarkForm");
        note.MarkFormState = c.Open;
        // A negative top checks that the place is written as signed text.
        note.MarkFormTop = -30;
        note.MarkFormLeft = 640;
        store.UpdateMarkForm(note);
        const QByteArray file = folder.Read(kTaskFile);
        // The state is written through BoolToStr, so "true" or "false" must match what the reader
        // expects.
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformstate")), BoolToStr(c.Open));
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformtop")), QStringLiteral("-30"));
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("markformleft")), QStringLiteral("640"));
        EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskname")), QStringLiteral("Dentist"));
    }
    // In the closed case exactly kId was reported; in the open case nothing was.
    EXPECT_EQ(closed, c.Open ? QStringList() : QStringList{kId});
    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    EXPECT_EQ(read.MarkFormState, c.Open);
    // A closed note reads its top as 0 even though -30 was written, because the place is read only
    // when the state is "true".
    EXPECT_EQ(read.MarkFormTop, c.Open ? -30 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, UpdateMarkFormTest,
                         ::testing::Values(NoteCase{"Open", true}, NoteCase{"Closed", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// GetTask and GetCategory with identifiers that are not in the files leave the caller's output
// arguments exactly as they were, so a caller cannot tell a miss by a cleared record.
TEST(MissingRecord, ReadingAnUnknownIdentifierLeavesTheCallersRecordAsItWas)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddTask(WithReminder());
    TTaskInfo task = MakeTask(QStringLiteral("caller's own"), QStringLiteral("kept"), QStringLiteral("x"));
    const TTaskInfo taskBefore = task;
    store.GetTask(QStringLiteral("task20991231235959999"), task);
    EXPECT_EQ(task, taskBefore);
    TCategoryInfo category = MakeCategory(QStringLiteral("caller's own"), QStringLiteral("kept"), 9);
    const TCategoryInfo categoryBefore = category;
    store.GetCategory(QStringLiteral("category20991231235959999"), category);
    EXPECT_EQ(category, categoryBefore);
}

// What the text of a hand-edited task element reads as.
struct StoredTextCase
{
    const char* Name;
    // Child texts replaced in the default element that TaskElement builds; an empty list gives the
    // defaults checked in the Plain case.
    ChildChanges Changes;
    void (*Check)(const TTaskInfo& read);
};

class StoredTextTest : public ::testing::TestWithParam<StoredTextCase>
{
};

// Each case writes one hand-made element, reads it with GetTask and runs the case's Check; the
// identifier is checked in every case.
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

// A reminder that is off reads as state false with a zero date and time, whatever its texts are.
void NoReminder(const TTaskInfo& t)
{
    EXPECT_EQ(t.Reminder, (TReminderInfo{false, 0, 0}));
}

// A note that is off reads as closed and placed at zero, whatever its place texts are.
void NoNote(const TTaskInfo& t)
{
    EXPECT_FALSE(t.MarkFormState);
    EXPECT_EQ(t.MarkFormTop, 0);
    EXPECT_EQ(t.MarkFormLeft, 0);
}

// Only the exact text "true" turns a reminder or note on, so "True" and "1" read as off. An empty
// or "none" due date reads as "none", and any other due text is kept as is. With a state off,
// unreadable date, time or place texts still read as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredTextTest,
    ::testing::Values(
        StoredTextCase{"Plain",
                       {},
                       [](const TTaskInfo& t) {
                           EXPECT_EQ(t.TaskName, QStringLiteral("Stored"));
                           // The stored due date text is returned as it stands, not parsed into a
                           // date.
                           EXPECT_EQ(t.TaskDueDate, QStringLiteral("1/29/2009"));
                           EXPECT_EQ(t.Reminder, (TReminderInfo{true, DateToTDateTime(QDate(2009, 1, 29)),
                                                                TimeToTDateTime(QTime(9, 5))}));
                           // These are the place texts TaskElement writes by default with the note
                           // open.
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
                           // Negative and large places are read as given, with no limit applied.
                           EXPECT_EQ(t.MarkFormTop, -20);
                           EXPECT_EQ(t.MarkFormLeft, 1500);
                       }},
        StoredTextCase{"DoneStateIsKeptAsText",
                       {{"taskstate", ""}},
                       [](const TTaskInfo& t) { EXPECT_EQ(t.TaskState, QString()); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The children come in reverse order, with a second taskname and with no taskcontent or
// taskduedate. The read record takes the first taskname, an empty content and "none" for the
// missing due date.
TEST(StoredText, ChildrenAreFoundByNameInAnyOrderAndTheFirstOfANameCounts)
{
    TestFolder folder;
    // The category text here must equal DefaultCategoryID for the comparison below to hold.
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
    TTaskInfo expected = MakeTask(kId, QStringLiteral("Backwards"), DefaultCategoryID);
    expected.TaskPriorityID = QStringLiteral("2");
    expected.TaskContent = QString(); // no such child
    // A missing taskduedate child reads as "none", just as an empty one does.
    expected.TaskDueDate = QStringLiteral("none");
    expected.TaskState = QStringLiteral("true");
    expected.Reminder = {true, DateToTDateTime(QDate(2009, 1, 29)), TimeToTDateTime(QTime(9, 5))};
    expected.MarkFormState = true;
    expected.MarkFormTop = 5;
    expected.MarkFormLeft = 7;
    EXPECT_EQ(read, expected);
}

// Category chooses UpdateCategory instead of UpdateTask for the bad identifier.
struct BadIdCase
{
    const char* Name;
    const char* Id;
    bool Category;
};

class BadIdentifierTest : public ::testing::TestWithParam<BadIdCase>
{
};

// Each bad identifier makes the update throw EFileError with the message below, and no data file's
// stamp changes.
TEST_P(BadIdentifierTest, IsRefusedBeforeAnythingChanges)
{
    const BadIdCase& c = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // Stamps taken before the call are compared file by file with fresh ones taken after it.
    const QHash<QString, FileStamp> before = StampDataFiles(folder);
    const QString id = QString::fromUtf8(c.Id);
    try {
        if (c.Category)
            store.UpdateCategory(MakeCategory(id, QStringLiteral("Bad"), 4));
        else
            store.UpdateTask(MakeTask(id, QStringLiteral("Bad"), DefaultCategoryID));
        // Reached only if the update threw nothing.
        FAIL() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid identifier").arg(id));
    }
    for (const QString& name : kDataFiles)
        EXPECT_TRUE(FileStamp::Of(folder, name) == before.value(name)) << name.toStdString();
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    EXPECT_TRUE(tasks.isEmpty());
    Tcategorylist categories;
    store.GetCategoryList(categories);
    // The fresh store's single category remains, and the refused one was not added.
    EXPECT_EQ(categories.size(), 1);
}

// The refused forms are empty, a leading digit, a blank, markup characters and a slash.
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
    TestFolder folder;
    // Four elements: a plain earlier task; kId with an unreadable reminder date and an empty due
    // date; one with its reminder off, an empty done state and a non-numeric priority; and a
    // second element with kEarlier's name.
    folder.Write(
        kTaskFile,
        TaskFileOf({TaskElement(kEarlier),
                    TaskElement(kId, {{"taskreminderdate", "next Friday"}, {"taskduedate", ""}}),
                    TaskElement(QStringLiteral("task20260105090000000"),
                                {{"taskreminderstate", "false"}, {"taskstate", ""}, {"taskpriorityid", "x"}}),
                    TaskElement(kEarlier, {{"taskname", "Second of the name"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    QList<TTaskListEntry> entries;
    store.GetTaskListEntries(entries);
    // Entries and full records come in the same order, so they are compared index by index.
    ASSERT_EQ(entries.size(), tasks.size());
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        const TTaskInfo& t = tasks[i];
        const TTaskListEntry& e = entries[i];
        EXPECT_EQ(e.ID, t.ID);
        EXPECT_EQ(e.TaskName, t.TaskName);
        EXPECT_EQ(e.TaskCategoryID, t.TaskCategoryID);
        EXPECT_EQ(e.TaskPriorityID, t.TaskPriorityID);
        EXPECT_EQ(e.TaskDueDate, t.TaskDueDate);
        EXPECT_EQ(e.TaskState, t.TaskState);
        EXPECT_EQ(e.ReminderState, t.Reminder.State);
        EXPECT_EQ(e.Unreadable, t.Unreadable);
        EXPECT_EQ(e.UnreadableText, t.UnreadableText);
        TTaskListEntry one;
        // GetTaskListEntry finds each task by its identifier, including the second element under
        // its new one.
        ASSERT_TRUE(store.GetTaskListEntry(t.ID, one));
        EXPECT_EQ(one.TaskName, t.TaskName);
    }
    // Index 1 is kId, whose reminder date text does not read.
    EXPECT_TRUE(entries[1].Unreadable);
    EXPECT_EQ(entries[1].TaskDueDate, QStringLiteral("none"));
    EXPECT_EQ(entries[3].TaskName, QStringLiteral("Second of the name")); // under an identifier of its own
    EXPECT_NE(entries[3].ID, kEarlier);
    TTaskListEntry missing;
    missing.TaskName = QStringLiteral("kept");
    // An unknown identifier returns false and leaves the passed entry unchanged.
    EXPECT_FALSE(store.GetTaskListEntry(QStringLiteral("task19990101000000000"), missing));
    EXPECT_EQ(missing.TaskName, QStringLiteral("kept"));

    // Every save moves the revision on.
    const quint64 before = store.Revision();
    store.SetTaskState(kId, QStringLiteral("true"));
    EXPECT_GT(store.Revision(), before);
}

// The tasks with a trait are read as GetTaskList reads them, in its order, and no other: a
// reminder on whose texts do not read counts as on, a second element of a name is a task of its
// own, and a note or reminder whose state is any text but "true" is off.
TEST(TasksWith, ReadTheTasksWhoseReminderOrNoteIsOnAsGetTaskListDoes)
{
    const QString noted = QStringLiteral("task20260105090000000");
    const QString plain = QStringLiteral("task20260106090000000");
    TestFolder folder;
    // Reminders: kEarlier is on, kId is on with an unreadable date, noted is off, plain has "True"
    // (which is off), and the second kEarlier element is off. Notes: noted has "true", and the
    // second element keeps TaskElement's default note state, which reads as on.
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
    ASSERT_EQ(all.size(), 5);
    const QString second = all[4].ID; // the second element of kEarlier's name, and its note on
    // Traits is a bit set. Each flag selects the tasks with that trait, the union selects tasks
    // with either one, in GetTaskList's order, and 0 selects none.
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
        store.GetTasksWith(tasks, c.Traits);
        QStringList ids;
        for (const TTaskInfo& task : std::as_const(tasks)) {
            ids.append(task.ID);
            // Each returned task is matched by identifier to GetTaskList's record of it, to check
            // that it was read the same way.
            const auto same =
                std::find_if(all.cbegin(), all.cend(), [&](const TTaskInfo& t) { return t.ID == task.ID; });
            ASSERT_NE(same, all.cend());
            EXPECT_EQ(task.TaskName, same->TaskName);
            EXPECT_EQ(task.Reminder.State, same->Reminder.State);
            EXPECT_EQ(task.Unreadable, same->Unreadable);
            EXPECT_EQ(task.MarkFormState, same->MarkFormState);
        }
        EXPECT_EQ(ids, c.Ids);
    }
    TTaskInfoList reminded;
    store.GetTasksWith(reminded, TXMLOperation::WithReminder);
    // reminded[1] is kId, whose reminder is on but unreadable.
    ASSERT_EQ(reminded.size(), 2);
    EXPECT_TRUE(reminded[1].Unreadable);
    EXPECT_EQ(all[4].TaskName, QStringLiteral("Second")); // its own task, its reminder off
    EXPECT_FALSE(all[4].Reminder.State);
}

} // namespace

namespace {

// The file as the store would write the whole document out: parsed and written again raw.
QByteArray WrittenAgain(const QByteArray& file)
{
    // Clearing parse_eol keeps CR LF as stored, and parse_ws_pcdata_single keeps a whitespace-only
    // text when it is an element's sole child, so neither is changed by the round trip.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file.constData(), size_t(file.size()),
                                (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single));
    // Collects pugixml's output chunks into one byte array.
    struct Writer : pugi::xml_writer
    {
        QByteArray Data;
        void write(const void* data, size_t size) override
        {
            Data.append(static_cast<const char*>(data), qsizetype(size));
        }
    } writer;
    // Raw output with no declaration or indentation, in UTF-8; the store's file must match this
    // byte for byte.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.Data;
}

// A change of one task writes that task alone into the bytes last saved: after every kind of
// change, first or last task, texts that need escaping, the file is what writing the whole
// document out gives, and it reads back as the store holds it.
TEST(OneTaskChanged, TheFileIsTheWholeDocumentWrittenOut)
{
    TestFolder folder;
    // The name holds an escaped ampersand, so the starting bytes already contain an entity.
    folder.Write(kTaskFile,
                 TaskFileOf({TaskElement(kEarlier), TaskElement(kId, {{"taskname", "A &amp; B"}})}));
    TXMLOperation store(folder.Path(), UnitedStates());
    const QString third = QStringLiteral("task20260105090000000");
    // The changes run in order on one store, each building on the last: deletions reach the first,
    // the middle and finally every task, and the last change adds into an empty list.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"state of the last", [&] { store.SetTaskState(kId, QStringLiteral("true")); }},
        {"state of the first", [&] { store.SetTaskState(kEarlier, QStringLiteral("true")); }},
        {"added",
         [&] { store.AddTask(MakeTask(third, QStringLiteral("<new> & \"quoted\""), DefaultCategoryID)); }},
        {"reminder", [&] { store.SetTaskReminder(kEarlier, WithReminder().Reminder); }},
        {"updated, longer",
         [&] {
             TTaskInfo t = WithReminder();
             t.TaskName = QStringLiteral("A much longer name than before, with \r\n two lines");
             store.UpdateTask(t);
         }},
        {"note",
         [&] {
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
             store.DeleteTask(kId);
             store.DeleteTask(kEarlier);
         }},
        {"added to none", [&] { store.AddTask(MakeTask(kId, QStringLiteral("alone"), DefaultCategoryID)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const QByteArray file = folder.Read(kTaskFile);
        // The file equals itself parsed and written out again, so writing one task gave the same
        // bytes a whole save would.
        EXPECT_EQ(file, WrittenAgain(file));
        TTaskInfoList held;
        store.GetTaskList(held);
        // A reopened store reads the same list that the live store holds.
        TXMLOperation reopened(folder.Path(), UnitedStates());
        TTaskInfoList read;
        reopened.GetTaskList(read);
        EXPECT_EQ(read, held);
    }
}

} // namespace
