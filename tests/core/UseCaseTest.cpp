// The use cases without a window: what each writes, what it sets going on the desktop (reminder
// objects and notes, seen through a recorder of the desktop's calls) and in which order, what it
// announces, and what a failed save leaves behind.
#include "FullDisk.h"
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "data/Clock.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskExchange.h"
#include "tasks/TaskUseCases.h"

#include <QMap>

#include <memory>

namespace {

// The two tasks the tests store; kOther is there to show a change leaves another task alone.
const QString kId = QStringLiteral("task20260105070000000");
const QString kOther = QStringLiteral("task20260105080000000");
// A category the tests create when they need one besides the default.
const QString kWork = QStringLiteral("category20260105070000000");

// The calendar day of the date with the time of day of the time.
QDateTime Moment(const TReminderInfo& reminder)
{
    // Joining the date part of one field with the time part of the other lets a reminder be
    // compared as one QDateTime.
    return QDateTime(TDateTimeToDate(reminder.Date), TDateTimeToTime(reminder.Time));
}

// Unlike the undo tests, this fixture fixes no clock and does not clear the history. Tests that
// need a fixed time set the clock and reset it themselves.
class UseCaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh store on the test's folder. Since the desktop is set right after, every Save in
        // a test is recorded from its first call.
        XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
        SetTaskDesktop(&Desktop);
        QObject::connect(TaskEvents(), &TTaskEvents::TasksChanged, &Listener,
                         [this](const QString& id) { Events.append(QStringLiteral("tasks ") + id); });
        QObject::connect(TaskEvents(), &TTaskEvents::CategoriesChanged, &Listener,
                         [this] { Events.append(QStringLiteral("categories")); });
    }
    // The desktop is unset before the store is deleted, the reverse of SetUp.
    void TearDown() override
    {
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
    }
    // GetTask's result is not checked. Tests that need to know whether a task is absent use
    // HasTask.
    static TTaskInfo Stored(const QString& id)
    {
        TTaskInfo task;
        XMLOperation->GetTask(id, task);
        return task;
    }
    // The reminder is due at 9:00 on 1 March 2027 and the note is open. The task is in the default
    // category unless another one is given.
    static TTaskInfo WithReminderAndNote(const QString& id, const QString& category = DefaultCategoryID)
    {
        TTaskInfo task = MakeTask(id, QStringLiteral("Call the bank"), category);
        task.Reminder = {true, DateToTDateTime(QDate(2027, 3, 1)), TimeToTDateTime(QTime(9, 0))};
        task.MarkFormState = true;
        return task;
    }

    TestFolder Folder;
    RecordingDesktop Desktop;
    QObject Listener; // the events' connections end with the test
    QStringList Events;
};

TEST_F(UseCaseTest, SavingANewTaskShowsTheNoteFirstWritesItThenStartsTheReminderAndAnnounces)
{
    // The order is part of what is checked. The note is shown before the write ("not stored"), and
    // the reminder starts after it ("stored").
    Tasks::Save(WithReminderAndNote(kId), true);
    EXPECT_EQ(Desktop.Calls,
              QStringList({"note " + kId + " on (not stored)", "start " + kId + " on (stored)"}));
    const TTaskInfo stored = Stored(kId);
    // A new task is stored as not done.
    EXPECT_EQ(stored.TaskState, QStringLiteral("false"));
    EXPECT_EQ(stored.MarkFormTop, 120); // where the note's window is
    EXPECT_EQ(stored.MarkFormLeft, 300);
    // One announcement, with the task's identifier.
    EXPECT_EQ(Events, QStringList({"tasks " + kId}));
}

// An edited task that was deleted meanwhile (its category went) is stored anew, not done.
TEST_F(UseCaseTest, AnEditedTaskDeletedMeanwhileIsStoredAnewAsNotDone)
{
    // The editor's Ok (false) is used for a task the store lacks, and the "true" it carries is
    // replaced by not done.
    TTaskInfo task = WithReminderAndNote(kId);
    task.TaskState = QStringLiteral("true");
    Tasks::Save(task, false);
    EXPECT_EQ(Stored(kId).TaskState, QStringLiteral("false"));

    // Still there: the done state stays as stored.
    Tasks::SetDone(kId, true);
    // With the task stored and ticked done, the editor's "false" is ignored: an edit changes the
    // name but keeps the stored done state.
    task.TaskName = QStringLiteral("Renamed");
    task.TaskState = QStringLiteral("false");
    Tasks::Save(task, false);
    EXPECT_EQ(Stored(kId).TaskName, QStringLiteral("Renamed"));
    EXPECT_EQ(Stored(kId).TaskState, QStringLiteral("true"));
}

TEST_F(UseCaseTest, SwitchingTheReminderOffInTheEditorStopsItsObject)
{
    Tasks::Save(WithReminderAndNote(kId), true);
    TTaskInfo task = Stored(kId);
    // The edit switches the reminder off, so the running object must stop and the stored state
    // must follow.
    task.Reminder.State = false;
    Tasks::Save(task, false);
    EXPECT_FALSE(Desktop.Running.contains(kId));
    EXPECT_FALSE(Stored(kId).Reminder.State);
}

TEST_F(UseCaseTest, DeletingATaskStopsItsReminderAndClosesItsNote)
{
    // A second task with its own reminder shows that only the deleted task's object stops.
    Tasks::Save(WithReminderAndNote(kId), true);
    Tasks::Save(WithReminderAndNote(kOther), true);
    // The saves' calls and events are dropped, so only the delete's are compared.
    Desktop.Calls.clear();
    Events.clear();
    Tasks::Delete(kId);
    EXPECT_FALSE(XMLOperation->HasTask(kId));
    EXPECT_EQ(Desktop.Calls,
              QStringList({"stop " + kId + " (not stored)", "close " + kId + " (not stored)"}));
    // RunningTasks lists the identifiers of the running reminder objects.
    EXPECT_EQ(Desktop.RunningTasks(), QStringList({kOther}));
    EXPECT_EQ(Events, QStringList({"tasks " + kId}));
}

TEST_F(UseCaseTest, DeletingACategoryStopsTheRemindersAndNotesOfItsTasksAlone)
{
    // Identifier, name and icon, in that order.
    Tasks::SaveCategory({kWork, QStringLiteral("Work"), 5}, true);
    Tasks::Save(WithReminderAndNote(kId, kWork), true);
    // kOther is in the default category, so the category delete must leave it, its reminder and
    // its note alone.
    Tasks::Save(WithReminderAndNote(kOther), true);
    Desktop.Calls.clear();
    Events.clear();
    Tasks::DeleteCategory(kWork);
    EXPECT_FALSE(XMLOperation->HasCategory(kWork));
    EXPECT_FALSE(XMLOperation->HasTask(kId));
    EXPECT_TRUE(XMLOperation->HasTask(kOther));
    EXPECT_EQ(Desktop.Calls,
              QStringList({"stop " + kId + " (not stored)", "close " + kId + " (not stored)"}));
    EXPECT_EQ(Desktop.RunningTasks(), QStringList({kOther}));
    // A category delete announces the categories, then one task event with an empty identifier.
    EXPECT_EQ(Events, QStringList({"categories", "tasks "}));
}

// The pop-up's OK works from the running reminder object, or, when it was stopped meanwhile,
// from the stored task; "Don't Remind" switches the reminder off and stops the object.
TEST_F(UseCaseTest, PostponingWorksFromTheRunningObjectOrElseFromTheStoredTask)
{
    Tasks::Save(WithReminderAndNote(kId), true);
    // The moment WithReminderAndNote stored.
    const QDateTime due(QDate(2027, 3, 1), QTime(9, 0));

    // The 600 seconds are added to the stored moment: 9:00 becomes 9:10, both in the file and in
    // the running object, which gets a "move" call.
    Tasks::Postpone(kId, 10 * 60);
    TTaskInfo stored = Stored(kId);
    EXPECT_EQ(Moment(stored.Reminder), due.addSecs(10 * 60));
    EXPECT_TRUE(Desktop.Calls.contains("move " + kId + " (stored)"));
    EXPECT_EQ(Moment(Desktop.Running[kId]), due.addSecs(10 * 60));

    // The object is gone (the task was saved meanwhile and its object replaced, say).
    Desktop.Running.clear();
    Desktop.Calls.clear();
    Tasks::Postpone(kId, 3600);
    stored = Stored(kId);
    EXPECT_EQ(Moment(stored.Reminder), due.addSecs(10 * 60 + 3600));
    EXPECT_TRUE(Desktop.Calls.contains("start " + kId + " on (stored)"))
        << Desktop.Calls.join(", ").toStdString();
    EXPECT_TRUE(Desktop.Running.contains(kId));

    // A delay of 0 switches the reminder off.
    Tasks::Postpone(kId, 0);
    EXPECT_FALSE(Stored(kId).Reminder.State);
    EXPECT_FALSE(Desktop.Running.contains(kId));
    EXPECT_TRUE(Desktop.Notes.contains(kId)) << "the note stays";
}

// A snooze of a reminder that was overdue by more than the delay counts from now.
TEST_F(UseCaseTest, PostponingAnOverdueReminderCountsFromNow)
{
    Tasks::Save(WithReminderAndNote(kId), true);
    // This moment is a day past the 9:00 reminder. Five minutes from now is 8:35:15, and the 500
    // milliseconds do not survive, since the expected moments carry none.
    const QDateTime now(QDate(2027, 3, 2), QTime(8, 30, 15, 500));
    Clock::SetSource([now] { return now; });
    Tasks::Postpone(kId, 5 * 60);
    // The clock is reset right after the call, so neither the assertions nor later tests see the
    // fixed time.
    Clock::SetSource({});
    EXPECT_EQ(Moment(Stored(kId).Reminder), QDateTime(QDate(2027, 3, 2), QTime(8, 35, 15)));
    EXPECT_EQ(Moment(Desktop.Running[kId]), QDateTime(QDate(2027, 3, 2), QTime(8, 35, 15)));
}

// A quick add goes the road of the editor's Ok: written, its reminder started, announced.
TEST_F(UseCaseTest, QuickAddStoresTheNameTheDueDateAndTheReminder)
{
    // From Wednesday 16 December 2026, "friday" is two days on, the 18th. "17:00" becomes the
    // reminder's time, and the words before them become the name.
    const QDateTime now(QDate(2026, 12, 16), QTime(10, 0)); // a Wednesday
    Clock::SetSource([now] { return now; });
    const TTaskInfo added = Tasks::QuickAdd(QStringLiteral("Call the dentist friday 17:00"), QString());
    Clock::SetSource({});
    const TTaskInfo stored = Stored(added.ID);
    EXPECT_EQ(stored.TaskName, QStringLiteral("Call the dentist"));
    // The due date is written month/day/year, like the other due dates in these tests.
    EXPECT_EQ(stored.TaskDueDate, QStringLiteral("12/18/2026"));
    EXPECT_TRUE(stored.Reminder.State);
    EXPECT_EQ(Moment(stored.Reminder), QDateTime(QDate(2026, 12, 18), QTime(17, 0)));
    EXPECT_EQ(stored.TaskCategoryID, DefaultCategoryID);
    EXPECT_EQ(stored.TaskState, QStringLiteral("false"));
    // A quick add opens no note, yet the note call is still made, switched off, before the write.
    // The reminder starts after it.
    EXPECT_EQ(Desktop.Calls,
              QStringList({"note " + added.ID + " off (not stored)", "start " + added.ID + " on (stored)"}));
    EXPECT_EQ(Events, QStringList({"tasks " + added.ID}));
}

TEST_F(UseCaseTest, QuickAddFindsTheCategoryByNameOrRefuses)
{
    TCategoryInfo work;
    work.ID = kWork;
    work.CategoryName = QStringLiteral("Work");
    work.CategoryIconID = 5;
    Tasks::SaveCategory(work, true);
    // The category is matched by name whatever the case, so "work" finds "Work". "Tomorrow's"
    // stays in the name, and no reminder is set.
    const TTaskInfo added = Tasks::QuickAdd(QStringLiteral("Read Tomorrow's paper"), QStringLiteral("work"));
    EXPECT_EQ(Stored(added.ID).TaskCategoryID, kWork);
    EXPECT_EQ(Stored(added.ID).TaskName, QStringLiteral("Read Tomorrow's paper"));
    EXPECT_FALSE(Stored(added.ID).Reminder.State);

    // Both refusals come before anything is written, so the task file keeps its bytes.
    const QByteArray before = Folder.Read(kTaskFile);
    EXPECT_THROW(Tasks::QuickAdd(QStringLiteral("Lost"), QStringLiteral("Nowhere")), EConvertError);
    EXPECT_THROW(Tasks::QuickAdd(QStringLiteral("   "), QString()), EConvertError);
    EXPECT_EQ(Folder.Read(kTaskFile), before);
}

TEST_F(UseCaseTest, PostponingATaskDeletedMeanwhileChangesNothing)
{
    // kId was never stored here. Postponing it writes no task and starts no object.
    Tasks::Postpone(kId, 60);
    EXPECT_FALSE(XMLOperation->HasTask(kId));
    EXPECT_TRUE(Desktop.Running.isEmpty());
}

TEST_F(UseCaseTest, ClosingANoteStoresItClosedAtItsPlace)
{
    Tasks::Save(WithReminderAndNote(kId), true);
    TTaskInfo note = Stored(kId);
    note.MarkFormTop = 400;
    // The note's window was moved before closing. The new top is written, and it is checked in the
    // raw element of the task file.
    Tasks::CloseNote(note);
    EXPECT_FALSE(Stored(kId).MarkFormState);
    EXPECT_EQ(ChildText(Folder.Read(kTaskFile), kId, QStringLiteral("markformtop")), QStringLiteral("400"));
}

// A change whose save fails sets nothing going and announces nothing: the note of a task that
// is not stored is closed again, an edited task's note goes back to what is stored, and no
// reminder starts.
TEST_F(UseCaseTest, AFailedSaveLeavesTheDesktopAsTheFilesHoldIt)
{
    {
        // The saves in this scope are expected to fail with EFileError. After the scope, saving
        // works again, as the next Save shows.
        FullDisk full;
        EXPECT_THROW(Tasks::Save(WithReminderAndNote(kId), true), EFileError);
    }
    EXPECT_FALSE(XMLOperation->HasTask(kId));
    // The note that was shown before the write is closed again, so nothing stays on the desktop of
    // a task the file lacks.
    EXPECT_TRUE(Desktop.Notes.isEmpty());
    EXPECT_TRUE(Desktop.Running.isEmpty());
    EXPECT_TRUE(Events.isEmpty());

    // Saved normally now, so it has a running reminder and an open note before the failing edits.
    Tasks::Save(WithReminderAndNote(kId), true);
    TTaskInfo edited = Stored(kId);
    // The failed edit would have closed the note. Since the save fails, the note must come back as
    // stored.
    edited.MarkFormState = false;
    edited.TaskName = QStringLiteral("Renamed");
    Events.clear();
    {
        FullDisk full;
        EXPECT_THROW(Tasks::Save(edited, false), EFileError);
        EXPECT_THROW(Tasks::Delete(kId), EFileError);
        // The failed postpone would have moved the reminder 60 seconds. The running object must
        // keep the stored 9:00.
        EXPECT_THROW(Tasks::Postpone(kId, 60), EFileError);
    }
    EXPECT_EQ(Stored(kId).TaskName, QStringLiteral("Call the bank"));
    EXPECT_TRUE(Desktop.Notes.contains(kId)) << "the note comes back";
    EXPECT_TRUE(Desktop.Running.contains(kId));
    EXPECT_EQ(Moment(Desktop.Running[kId]), QDateTime(QDate(2027, 3, 1), QTime(9, 0)))
        << "the running reminder keeps the stored moment";
    EXPECT_TRUE(Events.isEmpty());
}

// ---- tasks that repeat ----------------------------------------------------------------

TTaskInfo Weekly(const QString& rule)
{
    // Due and reminded on 10 January 2026 at 8:30. Its UID and the given rule must survive each
    // tick.
    TTaskInfo task = MakeTask(kId, QStringLiteral("Water the plants"), DefaultCategoryID);
    task.TaskDueDate = QStringLiteral("1/10/2026");
    task.Reminder = {true, DateToTDateTime(QDate(2026, 1, 10)), TimeToTDateTime(QTime(8, 30))};
    task.Uid = QStringLiteral("plants@example.com");
    task.RepeatRule = rule;
    return task;
}

TEST_F(UseCaseTest, TickingAWeeklyTaskDoneMovesItOnAWeekAndKeepsItToDo)
{
    Tasks::Save(Weekly(QStringLiteral("FREQ=WEEKLY")), true);
    Desktop.Calls.clear();
    Events.clear();
    // A weekly task stays to do. Due date and reminder both move seven days, to 17 January at
    // 8:30, and one announcement is made.
    Tasks::SetDone(kId, true);
    const TTaskInfo next = Stored(kId);
    EXPECT_EQ(next.TaskState, QStringLiteral("false"));
    EXPECT_EQ(next.TaskDueDate, QStringLiteral("1/17/2026"));
    EXPECT_EQ(Moment(next.Reminder), QDateTime(QDate(2026, 1, 17), QTime(8, 30)));
    EXPECT_EQ(next.Uid, QStringLiteral("plants@example.com"));
    EXPECT_EQ(next.RepeatRule, QStringLiteral("FREQ=WEEKLY"));
    EXPECT_EQ(Moment(Desktop.Running.value(kId)), QDateTime(QDate(2026, 1, 17), QTime(8, 30)))
        << "the running reminder waits for the next occurrence";
    EXPECT_EQ(Events, QStringList{QStringLiteral("tasks ") + kId});
}

TEST_F(UseCaseTest, TheLastOccurrenceOfACountedSeriesIsReallyDone)
{
    // Three occurrences, on 10, 17 and 24 January.
    Tasks::Save(Weekly(QStringLiteral("FREQ=WEEKLY;COUNT=3")), true);
    Tasks::SetDone(kId, true);
    Tasks::SetDone(kId, true);
    // After two ticks it is on the third occurrence, 24 January, still to do.
    TTaskInfo third = Stored(kId);
    EXPECT_EQ(third.TaskState, QStringLiteral("false"));
    EXPECT_EQ(third.TaskDueDate, QStringLiteral("1/24/2026"));
    // The third tick ends the series: the task is done and keeps 24 January.
    Tasks::SetDone(kId, true);
    third = Stored(kId);
    EXPECT_EQ(third.TaskState, QStringLiteral("true"));
    EXPECT_EQ(third.TaskDueDate, QStringLiteral("1/24/2026")) << "the last occurrence stays where it was";
    // Ticked back, it is the last occurrence to do again.
    Tasks::SetDone(kId, false);
    EXPECT_EQ(Stored(kId).TaskState, QStringLiteral("false"));
}

TEST_F(UseCaseTest, ARuleThatNoLongerReadsIsKeptAndTheTaskIsDone)
{
    // The rule does not read as a repeat, so ticking it marks it done, and the rule text is stored
    // unchanged.
    TTaskInfo task = Weekly(QStringLiteral("FREQ=SOMETIMES"));
    Tasks::Save(task, true);
    Tasks::SetDone(kId, true);
    EXPECT_EQ(Stored(kId).TaskState, QStringLiteral("true"));
    EXPECT_EQ(Stored(kId).RepeatRule, QStringLiteral("FREQ=SOMETIMES"));
}

// ---- iCalendar files in and out -------------------------------------------------------

// Every field a person can set, in texts that iCalendar has to escape or fold.
TTaskInfoList EveryKindOfTask()
{
    // The plain task has only a name, in the default category.
    TTaskInfo plain =
        MakeTask(QStringLiteral("task20260105070000001"), QStringLiteral("Plain"), DefaultCategoryID);
    // The leading spaces, semicolon, comma, backslash and non-ASCII letter must come back exactly
    // after the round trip through a calendar file.
    TTaskInfo full = MakeTask(QStringLiteral("task20260105070000002"),
                              QStringLiteral("  Pay rent; call Zoë, then \\ back"), kWork);
    // The content mixes a real line break, the two characters \n and a line longer than 75 octets,
    // so the writer has to fold it.
    full.TaskContent =
        QStringLiteral("Line one\nLine two, with; marks \\n and a very long line that has to be "
                       "folded by the writer because it runs well past seventy-five octets ä ö ü");
    full.TaskPriorityID = QStringLiteral("0");
    full.TaskDueDate = QStringLiteral("2/28/2026");
    // The reminder's time carries seconds, which must survive the round trip too.
    full.Reminder = {true, DateToTDateTime(QDate(2026, 2, 27)), TimeToTDateTime(QTime(18, 45, 10))};
    full.RepeatRule = QStringLiteral("FREQ=MONTHLY");
    full.Uid = QStringLiteral("rent@example.com");
    TTaskInfo done = MakeTask(QStringLiteral("task20260105070000003"), QStringLiteral("Done and low"), kWork);
    done.TaskPriorityID = QStringLiteral("2");
    done.TaskState = QStringLiteral("true");
    // A rule with several parts, checked later in canonical form.
    done.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA;COUNT=4");
    done.TaskDueDate = QStringLiteral("1/3/2026");
    // The order matters: the round-trip test compares the imported tasks to these by index.
    return {plain, full, done};
}

// However the task file ends, the imported tasks go into it whole: each keeps its item byte for
// byte (carriage returns and folds included), the tasks there stay, and the file reads back.
TEST_F(UseCaseTest, AnImportGoesIntoTheTaskFileHoweverItEnds)
{
    // One stored task element, used by the cases whose file already holds a task.
    const char* const kStored = "<task20240101000000000><taskname>Here</taskname></task20240101000000000>";
    // The task file ends four ways. In the last, a comment after the root holds the text
    // "</tasklist>", so the last occurrence of that text is not the root's closing tag.
    const struct
    {
        const char* Name;
        QByteArray File; // the task file before the import
        int Stored;      // the tasks it holds
    } cases[] = {
        {"as made", "<tasklist>\r\n</tasklist>\r\n", 0},
        {"one empty element", "<tasklist/>", 0},
        {"with a task", QByteArray("<tasklist>") + kStored + "</tasklist>", 1},
        {"a comment after it", QByteArray("<tasklist>") + kStored + "</tasklist>\n<!-- </tasklist> -->\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder of its own for each case. The store is rebuilt on it so it reads the file just
        // written.
        TestFolder folder;
        folder.Write(TaskFileName, c.File);
        delete XMLOperation;
        XMLOperation = new TXMLOperation(folder.Path(), UnitedStates());
        // Two to-dos; the first has a folded DESCRIPTION.
        folder.Write(QStringLiteral("in.ics"),
                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VTODO\r\nUID:a\r\n"
                     "SUMMARY:First\r\nDESCRIPTION:A line folded \r\n here\r\nEND:VTODO\r\nBEGIN:VTODO\r\n"
                     "UID:b\r\nSUMMARY:Second\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        const Tasks::TImportPlan plan = Tasks::PlanImport(folder.File(QStringLiteral("in.ics")));
        ASSERT_EQ(plan.ToAdd.size(), 2);
        ASSERT_EQ(Tasks::Import(plan), 2);
        // The store is rebuilt after the import, so the tasks are read back from the file and not
        // from memory.
        delete XMLOperation;
        XMLOperation = new TXMLOperation(folder.Path(), UnitedStates());
        TTaskInfoList tasks;
        XMLOperation->GetTaskList(tasks);
        ASSERT_EQ(tasks.size(), c.Stored + 2);
        // Keyed by name, so the check does not depend on where in the file the tasks went.
        QHash<QString, QByteArray> items;
        for (const TTaskInfo& task : std::as_const(tasks))
            items.insert(task.TaskName, task.ICalendar);
        // Each task keeps its calendar item exactly as the plan read it.
        EXPECT_EQ(items.value(QStringLiteral("First")), plan.ToAdd[0].Original);
        EXPECT_EQ(items.value(QStringLiteral("Second")), plan.ToAdd[1].Original);
        // The fold's CRLF and leading space are kept in the stored item.
        EXPECT_TRUE(items.value(QStringLiteral("First")).contains("folded \r\n here\r\n"));
        // The task stored before the import is still there only in the cases that held it.
        EXPECT_EQ(items.contains(QStringLiteral("Here")), c.Stored == 1);
    }
}

TEST_F(UseCaseTest, ExportThenImportIntoAnEmptyFolderGivesEveryTaskBack)
{
    // The ampersand, apostrophe and ü must survive both the XML category file and the calendar
    // file.
    XMLOperation->AddCategory(MakeCategory(kWork, QStringLiteral("Work & Zoë's"), 9));
    for (const TTaskInfo& task : EveryKindOfTask())
        XMLOperation->AddTask(task);
    const QString file = Folder.File(QStringLiteral("out.ics"));
    // An empty category means every task: all three are exported.
    EXPECT_EQ(Tasks::Export(file, QString()), 3);

    TestFolder empty;
    delete XMLOperation;
    XMLOperation = new TXMLOperation(empty.Path(), UnitedStates());
    // Cleared so the check below sees only the reminders the import started.
    Desktop.Running.clear();
    const Tasks::TImportPlan plan = Tasks::PlanImport(file);
    // The plan's error text is printed when it is not empty.
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Error.toStdString();
    EXPECT_EQ(plan.ToAdd.size(), 3);
    EXPECT_EQ(plan.NewCategories, QStringList{QStringLiteral("Work & Zoë's")});
    EXPECT_EQ(plan.Summary(), QStringLiteral("3 tasks to add\n\nNew categories: Work & Zoë's"));
    EXPECT_EQ(Tasks::Import(plan), 3);

    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    // The new store's own category comes first, and the imported one is made second.
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[1].CategoryName, QStringLiteral("Work & Zoë's"));
    EXPECT_EQ(categories[1].CategoryIconID, 4);
    TTaskInfoList imported;
    XMLOperation->GetTaskList(imported);
    ASSERT_EQ(imported.size(), 3);
    const TTaskInfoList original = EveryKindOfTask();
    for (int i = 0; i < 3; ++i) {
        TTaskInfo expected = original[i];
        // The imported task gets a new identifier. Its UID is the one ICalendarUid gives for the
        // original, and kWork maps to the category made by the import.
        expected.ID = imported[i].ID;
        expected.Uid = ICalendarUid(original[i]);
        if (expected.TaskCategoryID == kWork)
            expected.TaskCategoryID = categories[1].ID;
        // The same rule, in the order libical writes its parts.
        EXPECT_EQ(CanonicalRepeatRule(imported[i].RepeatRule), CanonicalRepeatRule(expected.RepeatRule));
        // Once the rule is shown to match in canonical form, the imported text is taken over, so
        // the whole-record comparison below does not trip on its order.
        expected.RepeatRule = imported[i].RepeatRule;
        // The task keeps the item it came from, written back from it at the next export.
        EXPECT_TRUE(imported[i].ICalendar.startsWith("BEGIN:VCALENDAR")) << imported[i].ICalendar.constData();
        EXPECT_TRUE(imported[i].ICalendar.contains("UID:" + expected.Uid.toUtf8()))
            << imported[i].ICalendar.constData();
        // Likewise, the calendar item is taken over after its checks, so the final comparison
        // covers every other field.
        expected.ICalendar = imported[i].ICalendar;
        EXPECT_EQ(imported[i], expected);
    }
    EXPECT_TRUE(imported[0].ID.startsWith(QLatin1String("task")));
    EXPECT_NE(imported[0].ID, imported[1].ID);
    // Only the second task has a reminder, so only it has a running object.
    EXPECT_EQ(Desktop.Running.keys(), QStringList{imported[1].ID}) << "the reminder runs as if typed";
    EXPECT_TRUE(Events.contains(QStringLiteral("categories")));

    // The same file again: every task is already here.
    const Tasks::TImportPlan again = Tasks::PlanImport(file);
    EXPECT_TRUE(again.ToAdd.isEmpty());
    EXPECT_EQ(again.AlreadyHere, 3);
    EXPECT_EQ(again.Summary(), QStringLiteral("0 tasks to add, 3 already here"));
}

TEST_F(UseCaseTest, ExportingOneCategoryWritesItsTasksAlone)
{
    XMLOperation->AddCategory(MakeCategory(kWork, QStringLiteral("Work"), 9));
    for (const TTaskInfo& task : EveryKindOfTask())
        XMLOperation->AddTask(task);
    const QString file = Folder.File(QStringLiteral("work.ics"));
    // Only "full" and "done" are in kWork, so two items are written and "Plain" is not among them.
    EXPECT_EQ(Tasks::Export(file, kWork), 2);
    const QByteArray text = Folder.Read(QStringLiteral("work.ics"));
    EXPECT_EQ(text.count("BEGIN:VTODO"), 2);
    EXPECT_FALSE(text.contains("SUMMARY:Plain"));
    // Writing into a folder that is not there throws EFileError.
    EXPECT_THROW(Tasks::Export(Folder.File(QStringLiteral("no-such-folder/x.ics")), QString()), EFileError);
}

TEST_F(UseCaseTest, AnImportSaysWhatItSkipsAndWhatIsHereAlready)
{
    Tasks::Save(Weekly(QStringLiteral("FREQ=WEEKLY")), true);
    // The file mixes cases. The plants' UID is stored already. "a" is new, but its second copy
    // with the same UID counts as already here. "b" has a due date in a thirteenth month, and an
    // event is not a task.
    Folder.Write(QStringLiteral("mixed.ics"),
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
                 "BEGIN:VTODO\r\nUID:plants@example.com\r\nSUMMARY:Water the plants\r\nEND:VTODO\r\n"
                 "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:New one\r\nEND:VTODO\r\n"
                 "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:The same UID twice\r\nEND:VTODO\r\n"
                 "BEGIN:VTODO\r\nUID:b\r\nSUMMARY:Bad day\r\nDUE;VALUE=DATE:20261345\r\nEND:VTODO\r\n"
                 "BEGIN:VEVENT\r\nUID:c\r\nSUMMARY:Meeting\r\nDTSTART:20260105T100000Z\r\nEND:VEVENT\r\n"
                 "END:VCALENDAR\r\n");
    const QByteArray before = Folder.Read(kTaskFile);
    const Tasks::TImportPlan plan = Tasks::PlanImport(Folder.File(QStringLiteral("mixed.ics")));
    // 1 to add; 2 already here (the plants and the second "a"); 1 skipped ("b"); 1 event left out.
    EXPECT_EQ(plan.Summary(), QStringLiteral("1 task to add, 2 already here, 1 skipped, 1 other item (not a "
                                             "task) left out: \"Bad day\": DUE 20261345 is not a date"));
    EXPECT_EQ(Folder.Read(kTaskFile), before) << "planning writes nothing";
    EXPECT_EQ(Tasks::Import(plan), 1);
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    // The stored weekly task plus "New one".
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[1].TaskName, QStringLiteral("New one"));
    EXPECT_EQ(tasks[1].TaskCategoryID, DefaultCategoryID) << "a task of no category goes into the first";
}

TEST_F(UseCaseTest, AnImportWhoseSaveFailsLeavesBothFilesAsTheyWere)
{
    // A new category, "Garden", and an alarm, so a successful import would write both files and
    // start a reminder.
    Folder.Write(QStringLiteral("new.ics"),
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
                 "BEGIN:VTODO\r\nUID:n\r\nSUMMARY:New\r\nCATEGORIES:Garden\r\n"
                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:"
                 "20270105T080000Z\r\nEND:VALARM\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    // A task stored before the import, so the task file is not empty.
    XMLOperation->AddTask(MakeTask(kOther, QStringLiteral("Kept"), DefaultCategoryID));
    const QByteArray tasks = Folder.Read(kTaskFile);
    const QByteArray categories = Folder.Read(kCategoryFile);
    const Tasks::TImportPlan plan = Tasks::PlanImport(Folder.File(QStringLiteral("new.ics")));
    ASSERT_EQ(plan.ToAdd.size(), 1);
    {
        FullDisk full;
        // The import fails under a full disk and writes neither file.
        EXPECT_THROW(Tasks::Import(plan), EFileError);
    }
    EXPECT_EQ(Folder.Read(kTaskFile), tasks);
    EXPECT_EQ(Folder.Read(kCategoryFile), categories);
    Tcategorylist list;
    XMLOperation->GetCategoryList(list);
    // The failed import also removes "Garden" from the store's memory, not just from the file.
    EXPECT_EQ(list.size(), 1) << "the new category is taken back in memory too";
    EXPECT_TRUE(Desktop.Running.isEmpty());
    // Once there is room, the same import goes through once.
    EXPECT_EQ(Tasks::Import(plan), 1);
    // A new plan finds UID "n" already stored, so nothing more is added.
    EXPECT_EQ(Tasks::Import(Tasks::PlanImport(Folder.File(QStringLiteral("new.ics")))), 0);
}

} // namespace

TEST_F(UseCaseTest, ATaskIsMadeASubtaskAndIndependentAgainAndACircleIsRefused)
{
    const QString third = QStringLiteral("task20260105090000000");
    // Each task is named by its own identifier, which makes the failure messages readable.
    for (const QString& id : {kId, kOther, third})
        XMLOperation->AddTask(MakeTask(id, id, DefaultCategoryID));
    // The raw element of a top-level task. It is compared again after the task is made top-level
    // once more.
    const QByteArray before = XMLOperation->Record(TXMLOperation::TFile::Tasks, kOther).Text;
    EXPECT_FALSE(before.contains("taskparent")); // a top-level task is written as it always was

    // The chain is kId, then kOther under it, then third under kOther.
    Tasks::SetParent(kOther, kId);
    Tasks::SetParent(third, kOther);
    EXPECT_EQ(Stored(kOther).ParentId, kId);
    TTaskListEntry entry;
    // The list entry carries the parent too, not only the full record.
    ASSERT_TRUE(XMLOperation->GetTaskListEntry(third, entry));
    EXPECT_EQ(entry.ParentId, kOther);

    // Under itself, under its own subtask or under a subtask's subtask: refused, nothing written.
    for (const auto& [child, parent] : {std::pair{kId, kId}, {kId, kOther}, {kId, third}, {kOther, third}})
        EXPECT_THROW(Tasks::SetParent(child, parent), EConvertError) << child.toStdString();
    // A parent that is not stored is refused like a circle.
    EXPECT_THROW(Tasks::SetParent(kId, QStringLiteral("task20990101000000000")), EConvertError);
    // Every refusal left kId at the top level.
    EXPECT_TRUE(Stored(kId).ParentId.isEmpty());

    // An empty parent makes the task top-level again. Its element returns to the exact earlier
    // bytes, with no leftover parent field.
    Tasks::SetParent(kOther, QString());
    EXPECT_EQ(XMLOperation->Record(TXMLOperation::TFile::Tasks, kOther).Text, before);
    // Moving kOther moves no other task: third keeps kOther as its parent.
    EXPECT_EQ(Stored(third).ParentId, kOther); // its own subtask stays with it
}
