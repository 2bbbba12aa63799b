// Undo and redo of every kind of change, without a window: the three data files byte for byte
// before and after, the reminder objects and notes set in step (seen through a recorder of the
// desktop's calls), the refusals, and the deleted tasks kept in the state folder.
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "data/Clock.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskExchange.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// The three tasks that SetUp stores. TakeCalls leaves these identifiers as written and renames
// every other task identifier it meets, so the expected calls can name them literally.
const QString kDentist = QStringLiteral("task20260105070000000");
const QString kMilk = QStringLiteral("task20260105080000000");
const QString kReport = QStringLiteral("task20260105090000000");
// Both "Buy milk" and "Write the report" are stored in this category, so deleting it takes two
// tasks with it.
const QString kWork = QStringLiteral("category20260105070000000");

// SetUp makes this the clock's only answer. The "add" case's new identifier sits beside it, and
// the thirty-day test counts its 29 and 31 days from it.
const QDateTime kNow(QDate(2027, 3, 1), QTime(10, 0));

// All three data files as raw bytes. The defaulted == compares the three together, so one
// comparison checks a whole store.
struct TFiles
{
    QByteArray Task, Category, Setting;
    friend bool operator==(const TFiles&, const TFiles&) = default;
};

class UndoTest : public ::testing::Test
{
public:
    // The order matters. The clock is fixed before the store is built. The tasks are saved before
    // the recorder is set and before the history is cleared, so neither the recorder's calls nor
    // the history hold anything from the setup. The events are connected last, so they start empty
    // too.
    void SetUp() override
    {
        Clock::SetSource([] { return kNow; });
        // Every use case and every helper below reads and writes through this store. It is built
        // anew on the test's own folder.
        XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
        // The category is saved first because "Buy milk" and "Write the report" name it.
        Tasks::SaveCategory(MakeCategory(kWork, QStringLiteral("Work"), 6), true);
        TTaskInfo dentist = MakeTask(kDentist, QStringLiteral("Call the dentist"), DefaultCategoryID);
        // At 9:00 on the day of kNow, this reminder is one hour before the fixed clock. Only the
        // dentist and the report have a reminder, so only they have running reminder objects.
        dentist.Reminder = {true, DateToTDateTime(QDate(2027, 3, 1)), TimeToTDateTime(QTime(9, 0))};
        dentist.MarkFormState = true;
        dentist.Uid = QStringLiteral("dentist@example.com");
        Tasks::Save(dentist, true);
        Tasks::Save(MakeTask(kMilk, QStringLiteral("Buy milk"), kWork), true);
        TTaskInfo report = MakeTask(kReport, QStringLiteral("Write the report"), kWork);
        report.Reminder = {true, DateToTDateTime(QDate(2027, 3, 2)), TimeToTDateTime(QTime(8, 0))};
        Tasks::Save(report, true);
        // From here on, every desktop call the use cases make lands in Desktop.Calls.
        SetTaskDesktop(&Desktop);
        // Without this, the three saves above would be undo steps. The tests rely on an empty
        // history at the start.
        Tasks::History().Clear();
        // Listener is the context object, so each connection ends when the fixture's Listener is
        // destroyed. The lambdas capture this and must not outlive the test.
        QObject::connect(TaskEvents(), &TTaskEvents::TasksChanged, &Listener,
                         [this](const QString& id) { Events.append(QStringLiteral("tasks ") + id); });
        QObject::connect(TaskEvents(), &TTaskEvents::CategoriesChanged, &Listener,
                         [this] { Events.append(QStringLiteral("categories")); });
        QObject::connect(TaskEvents(), &TTaskEvents::SettingsChanged, &Listener,
                         [this] { Events.append(QStringLiteral("settings")); });
    }
    // The teardown reverses SetUp. The desktop is unset before the store is deleted. The history
    // is emptied so no step of this folder reaches the next test, and the clock source is set back
    // to an empty one.
    void TearDown() override
    {
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
        Tasks::History().Clear();
        Clock::SetSource({});
    }
    // The fixture's folder is read by the file names kTaskFile, kCategoryFile and kSettingFile.
    TFiles Files() const
    {
        return {Folder.Read(kTaskFile), Folder.Read(kCategoryFile), Folder.Read(kSettingFile)};
    }
    // The result of GetTask is not checked. Tests that need to know whether a task is absent ask
    // HasTask instead.
    static TTaskInfo Stored(const QString& id)
    {
        TTaskInfo task;
        XMLOperation->GetTask(id, task);
        return task;
    }
    // The calls made since the last look, with the identifiers of tasks made by the change
    // written as new1, new2, ... in the order they first appear.
    QStringList TakeCalls()
    {
        // std::exchange empties the recorder as it takes the calls, so each call to TakeCalls sees
        // only what came after the previous one.
        QStringList calls = std::exchange(Desktop.Calls, {});
        QStringList made;
        // The pattern is "task" followed by 17 digits, the form of every task identifier here. It
        // is static, so it is compiled once.
        static const QRegularExpression id(QStringLiteral("task\\d{17}"));
        for (QString& call : calls) {
            // Only the first identifier in a call is looked at. captured() is empty when there is
            // no match, and such a call is kept as it is.
            const QString found = id.match(call).captured();
            if (found.isEmpty() || found == kDentist || found == kMilk || found == kReport)
                continue;
            if (!made.contains(found))
                made.append(found);
            // made.indexOf gives the order of first appearance. For example, with "stop A", "close
            // A", "stop B", the identifier A becomes new1 and B becomes new2, and the second A
            // call maps back to new1. replace changes every occurrence in that call.
            call.replace(found, QStringLiteral("new%1").arg(made.indexOf(found) + 1));
        }
        return calls;
    }
    // The file is written into the fixture's folder. The full path is returned, as PlanImport
    // takes it.
    QString WriteCalendar(const QByteArray& text) const
    {
        Folder.Write(QStringLiteral("import.ics"), text);
        return Folder.File(QStringLiteral("import.ics"));
    }

    // A folder for this test alone. It holds the three data files, the state folder and any
    // calendar written by WriteCalendar.
    TestFolder Folder;
    RecordingDesktop Desktop;
    QObject Listener;
    // Announcements in the order they came, each written as "tasks <id>", "categories" or
    // "settings".
    QStringList Events;
};

// One kind of change for the table-driven test. Kind labels its trace, and Name must equal both
// UndoName after the change and RedoName after the undo.
struct TUndoCase
{
    const char* Kind;
    QString Name; // of the step, as the Edit menu names it
    // Change takes the fixture because the import case has to write its calendar file through it.
    std::function<void(UndoTest&)> Change;
    // These are the exact desktop calls expected from Undo and from Redo, after TakeCalls has
    // renamed the new tasks.
    QStringList UndoCalls;
    QStringList RedoCalls;
    // Prepare runs before the history is cleared and before the files are read. So whatever it
    // writes is part of "before" and is never undone.
    std::function<void()> Prepare = {}; // before the files are read, off the history
};

// Two to-dos. The first names a category, "Home", that the store lacks and carries a display
// alarm. The second has neither. So undoing the import stops both new tasks, while redoing it
// starts only new1.
const QByteArray kTwoTodos =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
    "BEGIN:VTODO\r\nUID:a@phone\r\nSUMMARY:Pay rent\r\nCATEGORIES:Home\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20270305T090000Z\r\n"
    "END:VALARM\r\nEND:VTODO\r\n"
    "BEGIN:VTODO\r\nUID:b@phone\r\nSUMMARY:Water plants\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";

// The recorder calls for a task whose reminder was started and whose note was shown, both after it
// was written.
QStringList On(const QString& id)
{
    return {"start " + id + " on (stored)", "note " + id + " on (stored)"};
}
// The recorder calls for a task whose reminder was stopped and whose note was closed, both after
// it left the file.
QStringList Gone(const QString& id)
{
    return {"stop " + id + " (not stored)", "close " + id + " (not stored)"};
}

// The cases run in this order on one store, each undone back to the files it found.
std::vector<TUndoCase> Cases()
{
    // The quoted name that the dentist's step names carry.
    const QString dentist = QStringLiteral("\"Call the dentist\"");
    // Tick, add category, edit category and settings expect no desktop calls either way. Undoing
    // the category delete starts only the report, because milk has no reminder. The edit expects
    // one note call both ways, with the reminder untouched.
    return {
        {"add", "Add \"Pay the bills\"",
         [](UndoTest&) {
             // This identifier is none of the three known ones, so TakeCalls writes it as new1.
             TTaskInfo task =
                 MakeTask(QStringLiteral("task20270301100000000"), QStringLiteral("Pay the bills"), kWork);
             task.Reminder = {true, DateToTDateTime(QDate(2027, 3, 4)), TimeToTDateTime(QTime(7, 30))};
             // The new task has both a reminder and an open note, so undoing it stops and closes,
             // and redoing it starts and shows, exactly as Gone and On spell out.
             task.MarkFormState = true;
             Tasks::Save(task, true);
         },
         Gone("new1"), On("new1")},
        {"edit",
         "Edit \"Call the dentist at noon\"",
         [](UndoTest&) {
             // The edit starts from the stored record, so the name is the only field that differs.
             TTaskInfo task = UndoTest::Stored(kDentist);
             task.TaskName = QStringLiteral("Call the dentist at noon");
             Tasks::Save(task, false);
         },
         {"note " + kDentist + " on (stored)"},
         {"note " + kDentist + " on (stored)"}},
        {"tick", "Mark Done " + dentist, [](UndoTest&) { Tasks::SetDone(kDentist, true); }, {}, {}},
        {"delete",
         "Delete " + dentist,
         [](UndoTest&) { Tasks::Delete(kDentist); },
         On(kDentist),
         {"stop " + kDentist + " (not stored)", "close " + kDentist + " (not stored)"}},
        {"delete category",
         "Delete Category \"Work\"",
         [](UndoTest&) { Tasks::DeleteCategory(kWork); },
         {"start " + kReport + " on (stored)"},
         // The tasks that leave the file, the last first.
         {"stop " + kReport + " (not stored)", "close " + kReport + " (not stored)",
          "stop " + kMilk + " (not stored)", "close " + kMilk + " (not stored)"}},
        {"add category",
         "Add Category \"Home\"",
         [](UndoTest&) {
             // A new identifier and a new name, with no tasks, so the step writes only the
             // category file.
             Tasks::SaveCategory(
                 MakeCategory(QStringLiteral("category20270301100000000"), QStringLiteral("Home"), 9), true);
         },
         {},
         {}},
        {"edit category",
         "Edit Category \"Office\"",
         [](UndoTest&) { Tasks::SaveCategory(MakeCategory(kWork, QStringLiteral("Office"), 7), false); },
         {},
         {}},
        {"snooze",
         "Snooze " + dentist,
         [](UndoTest&) { Tasks::Postpone(kDentist, 600); },
         {"start " + kDentist + " on (stored)"},
         {"start " + kDentist + " on (stored)"}},
        {"don't remind",
         "Don't Remind " + dentist,
         [](UndoTest&) { Tasks::Postpone(kDentist, 0); },
         {"start " + kDentist + " on (stored)"},
         {"start " + kDentist + " off (stored)"}},
        {"close note",
         "Close Note " + dentist,
         [](UndoTest&) { Tasks::CloseNote(UndoTest::Stored(kDentist)); },
         {"note " + kDentist + " on (stored)"},
         {"note " + kDentist + " off (stored)"}},
        {"settings",
         "Settings",
         [](UndoTest&) {
             // Flipping AlwaysOnTop changes the setting file whatever it held before. ASSERT_NE in
             // the test needs that, since a change that writes nothing is no step.
             TSettingInfo setting;
             XMLOperation->GetSetting(setting);
             setting.AlwaysOnTop = !setting.AlwaysOnTop;
             setting.SortByColumn = QStringLiteral("2");
             Tasks::SaveSettings(setting);
         },
         {},
         {}},
        {"import",
         "Import of 2 Tasks",
         [](UndoTest& test) { Tasks::Import(Tasks::PlanImport(test.WriteCalendar(kTwoTodos))); },
         {"stop new1 (not stored)", "close new1 (not stored)", "stop new2 (not stored)",
          "close new2 (not stored)"},
         {"start new1 on (stored)"}},
        // Last, as the task stays done for it.
        {"untick",
         "Mark Not Done \"Buy milk\"",
         [](UndoTest&) { Tasks::SetDone(kMilk, false); },
         {},
         {},
         [] { Tasks::SetDone(kMilk, true); }},
    };
}

// One store serves every case. Each case ends with an undo back to its "before", and ASSERT_TRUE
// there stops the loop, because the next case would start from the wrong files.
TEST_F(UndoTest, EachKindOfChangeIsUndoneAndRedoneByteForByteWithItsRemindersAndNotes)
{
    for (const TUndoCase& c : Cases()) {
        SCOPED_TRACE(c.Kind);
        // Prepare runs before Clear, so its own step is dropped and the only step is the case's
        // change.
        if (c.Prepare)
            c.Prepare();
        Tasks::History().Clear();
        const TFiles before = Files();
        c.Change(*this);
        const TFiles after = Files();
        // If the files did not change, the case would test nothing. It would also leave no step,
        // and CanUndo would fail.
        ASSERT_NE(after, before);
        ASSERT_TRUE(Tasks::History().CanUndo());
        EXPECT_EQ(Tasks::History().UndoName(), c.Name);
        EXPECT_FALSE(Tasks::History().CanRedo());
        // The change's own desktop calls are dropped, so only the undo's calls are compared.
        TakeCalls();

        Tasks::Undo();
        // The whole comparison comes first, then each file on its own, so a failure shows which
        // file differs.
        EXPECT_TRUE(Files() == before);
        EXPECT_EQ(Folder.Read(kTaskFile), before.Task);
        EXPECT_EQ(Folder.Read(kCategoryFile), before.Category);
        EXPECT_EQ(Folder.Read(kSettingFile), before.Setting);
        EXPECT_EQ(TakeCalls(), c.UndoCalls);
        // With the history cleared before the change, its one step is the only step. After undoing
        // it, there is nothing left to undo.
        EXPECT_FALSE(Tasks::History().CanUndo());
        EXPECT_EQ(Tasks::History().RedoName(), c.Name);

        Tasks::Redo();
        // Redo must give back the exact bytes the change first wrote, not just the same tasks.
        EXPECT_EQ(Folder.Read(kTaskFile), after.Task);
        EXPECT_EQ(Folder.Read(kCategoryFile), after.Category);
        EXPECT_EQ(Folder.Read(kSettingFile), after.Setting);
        EXPECT_EQ(TakeCalls(), c.RedoCalls);
        EXPECT_EQ(Tasks::History().UndoName(), c.Name);

        // Back to the start for the next kind.
        Tasks::Undo();
        // If this fails, the store is no longer at the start, and every later case would compare
        // against wrong files.
        ASSERT_TRUE(Files() == before);
        TakeCalls();
    }
}

TEST_F(UndoTest, UndoneDeleteBringsTheTaskBackWithItsReminderNotePlaceAndUidAndAnnouncesIt)
{
    // The whole record is taken before the delete, so the restored task can be compared field by
    // field, including its reminder and note place.
    const TTaskInfo was = Stored(kDentist);
    Tasks::Delete(kDentist);
    EXPECT_FALSE(XMLOperation->HasTask(kDentist));
    EXPECT_FALSE(Desktop.Running.contains(kDentist));
    EXPECT_FALSE(Desktop.Notes.contains(kDentist));
    // The delete's own announcement is dropped, so only the undo's one "tasks" event with the
    // identifier is expected.
    Events.clear();
    Tasks::Undo();
    EXPECT_EQ(Stored(kDentist), was);
    EXPECT_EQ(Stored(kDentist).Uid, QStringLiteral("dentist@example.com"));
    // Running maps each task identifier to the reminder its object holds. Equality here means the
    // object got the stored date, time and state.
    EXPECT_EQ(Desktop.Running.value(kDentist), was.Reminder); // the reminder runs again
    EXPECT_TRUE(Desktop.Notes.contains(kDentist));            // the note is back, at its stored place
    EXPECT_EQ(Events, QStringList({"tasks " + kDentist}));
}

TEST_F(UndoTest, UndoneCategoryDeletionBringsBackEveryTaskInItsPlace)
{
    // The list order is the order in the task file. Comparing identifiers index by index shows the
    // restored milk and report went back to their old places, not to the end.
    QList<TTaskListEntry> before;
    XMLOperation->GetTaskListEntries(before);
    Tasks::DeleteCategory(kWork);
    EXPECT_FALSE(XMLOperation->HasTask(kMilk));
    EXPECT_FALSE(XMLOperation->HasTask(kReport));
    Events.clear();
    Tasks::Undo();
    QList<TTaskListEntry> after;
    XMLOperation->GetTaskListEntries(after);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].ID, before[i].ID);
    EXPECT_TRUE(XMLOperation->HasCategory(kWork));
    // Undoing a category delete announces the categories first, then one task event with an empty
    // identifier rather than one per task.
    EXPECT_EQ(Events, QStringList({"categories", "tasks "}));
}

TEST_F(UndoTest, UndoneImportRemovesExactlyWhatItAddedAndNothingElse)
{
    // This save is a step of its own, made before the import. It is also part of "before", so the
    // undo must leave it in the files.
    Tasks::Save(MakeTask(QStringLiteral("task20270301090000000"), QStringLiteral("Added before"), kWork),
                true);
    const TFiles before = Files();
    // Import returns how many tasks it added. Both to-dos are new here.
    EXPECT_EQ(Tasks::Import(Tasks::PlanImport(WriteCalendar(kTwoTodos))), 2);
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    EXPECT_EQ(categories.size(), 3); // "Home" was made for the import
    Tasks::Undo();
    // "before" was read before the import, so equality also covers the category file: the "Home"
    // category the import made is gone again.
    EXPECT_TRUE(Files() == before);
    EXPECT_TRUE(XMLOperation->HasTask(QStringLiteral("task20270301090000000")));
    // The next step back is the task added before, not the import.
    EXPECT_EQ(Tasks::History().UndoName(), QStringLiteral("Add \"Added before\""));
}

// A large import, undone and redone twice over: both files byte for byte each time, every new
// task's reminder stopped on Undo and started again on Redo, and the tasks stored before stay.
TEST_F(UndoTest, ALargeImportIsUndoneAndRedoneByteForByte)
{
    // The step's name is built from this count, as the assertion on "Import of 3000 Tasks" shows.
    constexpr int kCount = 3000;
    QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Program//EN\r\n";
    // Each item has its own UID and one of seven category names ("Group 0" to "Group 6", from i %
    // 7). Each carries a folded property the store does not know and a display alarm, so every
    // imported task starts a reminder.
    for (int i = 0; i < kCount; ++i)
        calendar += QStringLiteral("BEGIN:VTODO\r\nUID:many-%1@example.com\r\nSUMMARY:Task %1\r\n"
                                   "CATEGORIES:Group %2\r\nX-OTHER:kept \r\n folded\r\nBEGIN:VALARM\r\n"
                                   "ACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20270305T090000Z\r\n"
                                   "END:VALARM\r\nEND:VTODO\r\n")
                        .arg(i)
                        .arg(i % 7)
                        .toUtf8();
    calendar += "END:VCALENDAR\r\n";
    const TFiles before = Files();
    // ASSERT, because with fewer tasks every count below would be wrong.
    ASSERT_EQ(Tasks::Import(Tasks::PlanImport(WriteCalendar(calendar))), kCount);
    const TFiles after = Files();
    ASSERT_EQ(Tasks::History().UndoName(), QStringLiteral("Import of 3000 Tasks"));
    // TakeCalls renames the imported tasks new1, new2 and so on, so the filter counts only calls
    // of this kind about new tasks. The three tasks from SetUp keep their identifiers and never
    // match.
    const auto count = [this](const QString& kind) {
        return int(TakeCalls().filter(QRegularExpression(QStringLiteral("^") + kind + " new\\d+ ")).size());
    };
    // The import's own start calls are dropped before the first undo.
    TakeCalls();
    // Two rounds show that a redone import can be undone again, and that the files come back byte
    // for byte each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tasks::Undo();
        EXPECT_TRUE(Files() == before);
        EXPECT_EQ(count(QStringLiteral("stop")), kCount);
        EXPECT_TRUE(XMLOperation->HasTask(kDentist));
        Tasks::Redo();
        EXPECT_TRUE(Files() == after);
        EXPECT_EQ(count(QStringLiteral("start")), kCount);
    }
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    // All 3000 imported tasks plus the three from SetUp, after the second redo.
    EXPECT_EQ(tasks.size(), kCount + 3);
}

TEST_F(UndoTest, AnUndoOfARecordChangedSinceIsRefusedWithItsReasonAndNothingIsWritten)
{
    // A recorded step, "Mark Done", that the undo below tries to reverse.
    Tasks::SetDone(kDentist, true);
    {
        // A change that is not on the history, as the sync's changes are not.
        Tasks::TUndoHistory::TNotRecorded quiet;
        // The guard is scoped to these braces, so only this save goes unrecorded. It changes the
        // dentist's record after the step, and that is what makes the undo refuse.
        TTaskInfo task = Stored(kDentist);
        task.TaskContent = QStringLiteral("changed elsewhere");
        Tasks::Save(task, false);
    }
    const TFiles before = Files();
    // try and catch rather than EXPECT_THROW, so the exception's message can be checked word for
    // word.
    try {
        Tasks::Undo();
        ADD_FAILURE() << "the undo was not refused";
    } catch (const Tasks::EChangedSince& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot undo Mark Done \"Call the dentist\": the task \"Call the "
                                 "dentist\" has changed since. Nothing was changed."));
    }
    EXPECT_TRUE(Files() == before);
    // The done state the step set is still stored, so the refused undo wrote nothing to the record
    // either.
    EXPECT_EQ(Stored(kDentist).TaskState, QStringLiteral("true"));
    // The step stays: once the record is as the step left it, the undo goes through.
    EXPECT_TRUE(Tasks::History().CanUndo());
}

TEST_F(UndoTest, AChangeAfterAnUndoEndsTheRedoAndTheHistoryKeepsAHundredSteps)
{
    // Undoing this step leaves it available to redo.
    Tasks::SetDone(kMilk, true);
    Tasks::Undo();
    EXPECT_TRUE(Tasks::History().CanRedo());
    // A new recorded change drops the redo.
    Tasks::SetDone(kReport, true);
    EXPECT_FALSE(Tasks::History().CanRedo());

    Tasks::History().Clear();
    // i even ticks milk done and i odd ticks it back. Each of the 120 calls really changes the
    // state, so each is a step and the history has to cut.
    for (int i = 0; i < 120; ++i)
        Tasks::SetDone(kMilk, i % 2 == 0);
    EXPECT_EQ(Tasks::History().UndoCount(), Tasks::TUndoHistory::kSteps);
    EXPECT_GE(Tasks::TUndoHistory::kSteps, 100);
    // With 100 steps, steps 21 to 120 are kept. The oldest one, i = 20, ticked milk done after
    // step 19 had ticked it back, so undoing all 100 leaves it not done.
    for (int i = 0; i < Tasks::TUndoHistory::kSteps; ++i)
        Tasks::Undo();
    EXPECT_FALSE(Tasks::History().CanUndo());
    // The first 20 were forgotten: the task is as the oldest kept step found it.
    EXPECT_EQ(Stored(kMilk).TaskState, QStringLiteral("false"));
}

TEST_F(UndoTest, AChangeThatWritesNothingIsNoStep)
{
    // Milk is not done in SetUp, and the unchanged record that follows is saved as it is. Neither
    // writes anything, so neither is recorded.
    Tasks::SetDone(kMilk, false); // not done already
    TTaskInfo same = Stored(kMilk);
    Tasks::Save(same, false);
    EXPECT_FALSE(Tasks::History().CanUndo());
}

TEST_F(UndoTest, ADeletedTaskIsKeptInTheStateFolderAndRestoredAfterARestartAsItWasStored)
{
    // The raw bytes of the dentist's element in the task file, used to check that the restore
    // writes it back byte for byte.
    const QByteArray record = XMLOperation->Record(TXMLOperation::TFile::Tasks, kDentist).Text;
    const TTaskInfo was = Stored(kDentist);
    Tasks::Delete(kDentist);
    // Milk and the report go with their category, so the deleted tasks are three: the dentist,
    // milk and the report.
    Tasks::DeleteCategory(kWork);
    EXPECT_TRUE(Folder.Exists(QStringLiteral("state/trash.xml")));

    // A restart: a new store, an empty history.
    delete XMLOperation;
    // A new store on the same folder, with an empty history and no recorded calls. Whatever
    // follows has to come from the files in the state folder.
    XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
    Tasks::History().Clear();
    // Cleared so the restore's desktop calls are the only ones compared below.
    Desktop.Calls.clear();
    const QList<TTrashEntry> deleted = Tasks::DeletedTasks();
    QStringList names;
    for (const TTrashEntry& entry : deleted)
        names.append(entry.Name);
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(names.contains(QStringLiteral("Call the dentist")));
    EXPECT_TRUE(names.contains(QStringLiteral("Buy milk")));

    Tasks::RestoreDeleted(kDentist);
    // Written back byte for byte, then read back field for field, with the reminder started and
    // the note shown.
    EXPECT_EQ(XMLOperation->Record(TXMLOperation::TFile::Tasks, kDentist).Text, record);
    EXPECT_EQ(Stored(kDentist), was);
    EXPECT_EQ(Desktop.Calls, On(kDentist));
    // Milk and the report are left.
    EXPECT_EQ(Tasks::DeletedTasks().size(), 2);
    EXPECT_EQ(Tasks::History().UndoName(), QStringLiteral("Restore \"Call the dentist\""));
    // Restoring the same task twice is refused, since it is no longer among the deleted tasks.
    EXPECT_THROW(Tasks::RestoreDeleted(kDentist), EConvertError);

    // A task whose category is gone comes back into the first category.
    Tasks::RestoreDeleted(kMilk);
    // Milk's own category was deleted along with it.
    EXPECT_EQ(Stored(kMilk).TaskCategoryID, DefaultCategoryID);

    // Undoing the restore puts it among the deleted tasks again.
    Tasks::Undo();
    EXPECT_FALSE(XMLOperation->HasTask(kMilk));
    // The undo puts milk back among the deleted tasks, so the list returns to the dentist's
    // absence plus milk and the report.
    EXPECT_EQ(Tasks::DeletedTasks().size(), 2);
    // Emptying the deleted tasks leaves the list empty.
    Tasks::EmptyDeletedTasks();
    EXPECT_TRUE(Tasks::DeletedTasks().isEmpty());
}

TEST_F(UndoTest, DeletedTasksAreKeptThirtyDays)
{
    Tasks::Delete(kMilk);
    // The delete happened at kNow. Each new clock source replaces the previous one, and TearDown
    // resets it.
    Clock::SetSource([] { return kNow.addDays(29); });
    EXPECT_EQ(Tasks::DeletedTasks().size(), 1);
    Clock::SetSource([] { return kNow.addDays(31); });
    // The test checks 29 and 31 days. Exactly thirty days is not checked.
    EXPECT_TRUE(Tasks::DeletedTasks().isEmpty());
}

TEST_F(UndoTest, ADeletedTasksFileThatDoesNotReadIsSaidAndLeftAsItIs)
{
    QDir().mkpath(Folder.File(QStringLiteral("state")));
    Folder.Write(QStringLiteral("state/trash.xml"), "<trash><deleted");
    // Reading a trash file that does not parse throws EFileError rather than treating it as empty.
    EXPECT_THROW(Tasks::DeletedTasks(), EFileError);
    // A delete that cannot keep the task keeps it in the task file too.
    EXPECT_THROW(Tasks::Delete(kMilk), EFileError);
    // Milk is still in the task file after the failed delete.
    EXPECT_TRUE(XMLOperation->HasTask(kMilk));
    // The unreadable trash file is left byte for byte.
    EXPECT_EQ(Folder.Read(QStringLiteral("state/trash.xml")), QByteArray("<trash><deleted"));
}

TEST_F(UndoTest, ADeleteWhoseTrashFileCannotBeWrittenLeavesTheTaskFileAsItWas)
{
    // The trash file is written beside the task file; the task file is replaced only after it.
    const QByteArray before = Folder.Read(kTaskFile);
    // One that reads as empty and cannot be written: a link to a folder that is not there.
    QDir().mkpath(Folder.File(QStringLiteral("state")));
    // Any trash file is removed first, because QFile::link does not replace an existing file.
    QFile::remove(Folder.File(QStringLiteral("state/trash.xml")));
    // ASSERT, because without the link the delete below might simply succeed and prove nothing.
    ASSERT_TRUE(QFile::link(Folder.File(QStringLiteral("missing/trash.xml")),
                            Folder.File(QStringLiteral("state/trash.xml"))));
    EXPECT_THROW(Tasks::Delete(kMilk), EFileError);
    EXPECT_TRUE(XMLOperation->HasTask(kMilk));
    // The task file keeps its bytes, because the failing trash write comes before the task file is
    // replaced.
    EXPECT_EQ(Folder.Read(kTaskFile), before);
    // Nor the temporary file of its save.
    const QRegularExpression temporary(QRegularExpression::escape(kTaskFile) +
                                       QStringLiteral("\\.[A-Za-z]{6}"));
    // Hidden is included so temporary files whose names start with a dot are found too. The
    // pattern is the task file's name plus a dot and six letters.
    EXPECT_EQ(QDir(Folder.File(QString())).entryList(QDir::Files | QDir::Hidden).filter(temporary),
              QStringList());
}

} // namespace
