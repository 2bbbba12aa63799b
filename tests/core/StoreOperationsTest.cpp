// Which data file each store operation saves, with a stored and with an unknown identifier.
#include "StoreTestSupport.h"
#include "data/uXMLOperate.h"

#include <functional>
#include <memory>

namespace {

using CaseNames::PrintTo;

const QString kTask1 = QStringLiteral("task20260102030405001");
const QString kTask2 = QStringLiteral("task20260102030405002");
const QString kMissingTask = QStringLiteral("task20991231235959999");
const QString kCategoryA = QStringLiteral("category20260102030405001");
const QString kCategoryB = QStringLiteral("category20260102030405002");
const QString kMissingCategory = QStringLiteral("category20991231235959999");

// One row of the parameterized table: Name also names the test instance, Run performs the
// operation on the fixture's store, and the three counts are the exact number of saves expected
// per data file.
struct OperationCase
{
    const char* Name;
    std::function<void(TXMLOperation&)> Run;
    // How often the task, category and setting files are saved.
    int TaskSaves;
    int CategorySaves;
    int SettingSaves;
};

// The first task gets a reminder and mark-form position, so these fields are in the stored file
// before any operation runs and are covered by the read-back comparison at the end.
TTaskInfo Stored1()
{
    TTaskInfo t = MakeTask(kTask1, QStringLiteral("Pay rent"), kCategoryA);
    t.Reminder = {true, 46000, 0.375};
    t.MarkFormState = true;
    t.MarkFormTop = 100;
    t.MarkFormLeft = 200;
    return t;
}

// Each case gets a fresh folder and a store holding two categories and two tasks: kTask1 in
// kCategoryA and kTask2 in kCategoryB.
class StoreOperationTest : public ::testing::TestWithParam<OperationCase>
{
protected:
    void SetUp() override
    {
        Store = std::make_unique<TXMLOperation>(Folder.Path(), UnitedStates());
        Store->AddCategory(MakeCategory(kCategoryA, QStringLiteral("Home"), 5));
        Store->AddCategory(MakeCategory(kCategoryB, QStringLiteral("Work"), 6));
        Store->AddTask(Stored1());
        Store->AddTask(MakeTask(kTask2, QStringLiteral("Write report"), kCategoryB));
    }

    // Folder is declared before Store, so Store is destroyed first and the folder outlives the
    // store that writes into it.
    TestFolder Folder;
    std::unique_ptr<TXMLOperation> Store;
};

// Snapshots files and in-memory lists, counts only the saves made by the case's operation, then
// checks counts, file stamps, unchanged memory and what a fresh store reads back.
TEST_P(StoreOperationTest, SavesExactlyTheFilesItChanges)
{
    const OperationCase& c = GetParam();
    // Stamps are taken after SetUp, so the files SetUp wrote are the baseline and not counted as
    // changes.
    const QHash<QString, FileStamp> before = StampDataFiles(Folder);
    TTaskInfoList tasksBefore;
    Store->GetTaskList(tasksBefore);
    Tcategorylist categoriesBefore;
    Store->GetCategoryList(categoriesBefore);

    // The counter starts after SetUp and the snapshots, so only saves made by c.Run are counted.
    SaveCounter counter(Folder.Path());
    c.Run(*Store);

    // QHash::value returns 0 for a missing key, so any name in kDataFiles other than these three
    // is expected to be saved zero times.
    const QHash<QString, int> expected{
        {kTaskFile, c.TaskSaves}, {kCategoryFile, c.CategorySaves}, {kSettingFile, c.SettingSaves}};
    for (const QString& name : kDataFiles) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(counter.Saves(name), expected.value(name));
        // An unsaved file must keep its exact stamp; a saved one must carry a modification time
        // later than TestFolder::OldTime().
        if (expected.value(name) == 0)
            EXPECT_TRUE(FileStamp::Of(Folder, name) == before.value(name)) << "the file was written";
        else
            EXPECT_GT(Folder.Modified(name), TestFolder::OldTime());
    }
    // Only for operations that save nothing, such as DeleteTaskMissing: the held task and category
    // lists must equal those read before the call.
    if (c.TaskSaves + c.CategorySaves + c.SettingSaves == 0) {
        // Nothing saved, nothing changed in memory either.
        TTaskInfoList tasks;
        Store->GetTaskList(tasks);
        EXPECT_EQ(tasks, tasksBefore);
        Tcategorylist categories;
        Store->GetCategoryList(categories);
        EXPECT_EQ(categories, categoriesBefore);
    }
    // Whatever was saved reads back the same after a restart.
    TXMLOperation reopened(Folder.Path(), UnitedStates());
    TTaskInfoList saved, held;
    reopened.GetTaskList(saved);
    Store->GetTaskList(held);
    EXPECT_EQ(saved, held);
}

// Moves the task to kCategoryB, which differs from kTask1's kCategoryA, so an update of kTask1 has
// a field to change.
TTaskInfo Edited(const QString& id)
{
    TTaskInfo t = MakeTask(id, QStringLiteral("Edited"), kCategoryB);
    t.TaskPriorityID = QStringLiteral("0");
    return t;
}

// Default settings with only the sort column changed.
TSettingInfo SomeSettings()
{
    TSettingInfo s;
    s.SortByColumn = QStringLiteral("priority");
    return s;
}

// Reads save nothing; an update of an unknown identifier adds it and saves once, while delete,
// state, reminder and mark-form calls on one save nothing. Deleting a stored category saves both
// the task and the category file.
const OperationCase kOperations[] = {
    {"GetTaskList",
     [](TXMLOperation& s) {
         TTaskInfoList l;
         s.GetTaskList(l);
     },
     0, 0, 0},
    {"GetTaskFound",
     [](TXMLOperation& s) {
         TTaskInfo t;
         s.GetTask(kTask1, t);
     },
     0, 0, 0},
    {"GetTaskMissing",
     [](TXMLOperation& s) {
         TTaskInfo t;
         s.GetTask(kMissingTask, t);
     },
     0, 0, 0},
    {"AddTask", [](TXMLOperation& s) { s.AddTask(Edited(kMissingTask)); }, 1, 0, 0},
    {"UpdateTaskFound", [](TXMLOperation& s) { s.UpdateTask(Edited(kTask1)); }, 1, 0, 0},
    {"UpdateTaskMissingAdds", [](TXMLOperation& s) { s.UpdateTask(Edited(kMissingTask)); }, 1, 0, 0},
    {"DeleteTaskFound", [](TXMLOperation& s) { s.DeleteTask(kTask1); }, 1, 0, 0},
    {"DeleteTaskMissing", [](TXMLOperation& s) { s.DeleteTask(kMissingTask); }, 0, 0, 0},
    {"SetTaskStateFound", [](TXMLOperation& s) { s.SetTaskState(kTask1, QStringLiteral("true")); }, 1, 0, 0},
    {"SetTaskStateMissing", [](TXMLOperation& s) { s.SetTaskState(kMissingTask, QStringLiteral("true")); }, 0,
     0, 0},
    {"SetTaskReminderFound",
     [](TXMLOperation& s) {
         s.SetTaskReminder(kTask2, {true, 46001, 0.5});
     },
     1, 0, 0},
    {"SetTaskReminderMissing",
     [](TXMLOperation& s) {
         s.SetTaskReminder(kMissingTask, {true, 46001, 0.5});
     },
     0, 0, 0},
    {"UpdateMarkFormFound", [](TXMLOperation& s) { s.UpdateMarkForm(Edited(kTask1)); }, 1, 0, 0},
    {"UpdateMarkFormMissing", [](TXMLOperation& s) { s.UpdateMarkForm(Edited(kMissingTask)); }, 0, 0, 0},
    {"GetCategoryList",
     [](TXMLOperation& s) {
         Tcategorylist l;
         s.GetCategoryList(l);
     },
     0, 0, 0},
    {"GetCategoryFound",
     [](TXMLOperation& s) {
         TCategoryInfo c;
         s.GetCategory(kCategoryA, c);
     },
     0, 0, 0},
    {"GetCategoryMissing",
     [](TXMLOperation& s) {
         TCategoryInfo c;
         s.GetCategory(kMissingCategory, c);
     },
     0, 0, 0},
    {"AddCategory",
     [](TXMLOperation& s) { s.AddCategory(MakeCategory(kMissingCategory, QStringLiteral("New"), 7)); }, 0, 1,
     0},
    {"UpdateCategoryFound",
     [](TXMLOperation& s) { s.UpdateCategory(MakeCategory(kCategoryA, QStringLiteral("Renamed"), 8)); }, 0, 1,
     0},
    {"UpdateCategoryMissingAdds",
     [](TXMLOperation& s) { s.UpdateCategory(MakeCategory(kMissingCategory, QStringLiteral("New"), 8)); }, 0,
     1, 0},
    {"RemoveCategoryNodeFound", [](TXMLOperation& s) { s.RemoveCategoryNode(kCategoryA); }, 0, 1, 0},
    {"RemoveCategoryNodeMissing", [](TXMLOperation& s) { s.RemoveCategoryNode(kMissingCategory); }, 0, 0, 0},
    {"DeleteCategoryFound", [](TXMLOperation& s) { s.DeleteCategory(kCategoryA); }, 1, 1, 0},
    {"DeleteCategoryMissing", [](TXMLOperation& s) { s.DeleteCategory(kMissingCategory); }, 0, 0, 0},
    {"GetSetting",
     [](TXMLOperation& s) {
         TSettingInfo i;
         s.GetSetting(i);
     },
     0, 0, 0},
    {"SaveSetting", [](TXMLOperation& s) { s.SaveSetting(SomeSettings()); }, 0, 0, 1},
    {"SaveDisplayFilter", [](TXMLOperation& s) { s.SaveDisplayFilter(kCategoryA); }, 0, 0, 1},
};

// The case Name becomes the instance suffix, so each name must be unique and made of letters,
// digits and underscores as gtest requires.
INSTANTIATE_TEST_SUITE_P(Operations, StoreOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.Name); });

// A hand-edited task file with two elements of one identifier: at start the second gets an
// identifier of its own, so every row is its own task, and the file keeps both.
TEST(DuplicateIdentifiers, TheSecondElementGetsAnIdentifierOfItsOwnAtStart)
{
    TestFolder folder;
    // The fixture holds two elements with the twin identifier and one with the other identifier,
    // which is why three tasks are expected.
    folder.Write(kTaskFile, ReadFixture(QStringLiteral("duplicate-ids/task.qrn")));
    const QString twin = QStringLiteral("task20090129090500000");
    const QString other = QStringLiteral("task20090130100000000");
    // Renaming happens while the store is constructed, before any call; the file checks below see
    // its result.
    TXMLOperation store(folder.Path(), UnitedStates());

    TTaskInfoList list;
    store.GetTaskList(list);
    ASSERT_EQ(list.size(), 3);
    // The first twin and the other task keep their identifiers and come first; the renamed element
    // is third.
    EXPECT_EQ(Ids(list).mid(0, 2), QStringList({twin, other}));
    const QString second = list[2].ID;
    EXPECT_NE(second, twin);
    // The new identifier keeps the "task" prefix and the twin's length.
    EXPECT_TRUE(second.startsWith(QLatin1String("task")) && second.size() == twin.size())
        << second.toStdString();
    EXPECT_EQ(list[0].TaskName, QStringLiteral("First of two"));
    EXPECT_EQ(list[2].TaskName, QStringLiteral("Second of two"));
    EXPECT_EQ(list[2].TaskPriorityID, QStringLiteral("2"));
    // The file holds both, each under its own identifier, from the start on.
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, second, QStringLiteral("taskname")), QStringLiteral("Second of two"));
    EXPECT_EQ(ChildText(file, twin, QStringLiteral("taskname")), QStringLiteral("First of two"));

    // Ticking the second ticks it alone.
    store.SetTaskState(second, QStringLiteral("true"));
    // The first twin still reads "false" after the second was ticked, so the two rows are separate
    // records.
    TTaskInfo first;
    store.GetTask(twin, first);
    EXPECT_EQ(first.TaskState, QStringLiteral("false"));
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), second, QStringLiteral("taskstate")), QStringLiteral("true"));

    // The next start finds nothing to rename.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTaskList(list);
    // Reopening keeps all three identifiers in the same order and invents none.
    EXPECT_EQ(Ids(list), QStringList({twin, other, second}));
    // A further store constructed on the folder must leave the task file's bytes as they were.
    EXPECT_EQ(folder.Read(kTaskFile), [&] {
        TXMLOperation again(folder.Path(), UnitedStates());
        return folder.Read(kTaskFile);
    }());
}

// Children that a record does not describe (one the store reads but the record leaves empty, and
// one it does not know at all) stay in the task's element through every change of that task.
TEST(UnknownChildren, SurviveEveryChangeOfTheirTask)
{
    TestFolder folder;
    const QString id = QStringLiteral("task20090129090500000");
    // Two children are inserted just before the element's closing tag: taskuid and taskcolour.
    QByteArray element = TaskElement(id);
    element.replace("</" + id.toUtf8() + ">",
                    "<taskuid>abc</taskuid><taskcolour>teal</taskcolour></" + id.toUtf8() + ">");
    folder.Write(kTaskFile, TaskFileOf({element}));
    TXMLOperation store(folder.Path(), UnitedStates());

    TTaskInfo edited = MakeTask(id, QStringLiteral("Edited"), QStringLiteral("category20081124202715129"));
    // Differs from edited only in MarkFormTop, so UpdateMarkForm has a value to write.
    TTaskInfo moved = edited;
    moved.MarkFormTop = 7;
    struct Change
    {
        const char* Name;
        std::function<void()> Run;
        const char* Child; // a child that the change writes, and its text afterwards
        const char* Text;
    };
    const Change changes[] = {
        {"UpdateTask", [&] { store.UpdateTask(edited); }, "taskname", "Edited"},
        {"SetTaskState", [&] { store.SetTaskState(id, QStringLiteral("true")); }, "taskstate", "true"},
        {"SetTaskReminder",
         [&] {
             store.SetTaskReminder(id, {true, 46001, 0.5});
         },
         "taskremindertime", "12:00:00 PM"},
        {"UpdateMarkForm", [&] { store.UpdateMarkForm(moved); }, "markformtop", "7"},
    };
    // The changes run in order on one store, each seeing the file the earlier ones left. After
    // each one, the file must hold the written child's new text and both inserted children
    // unchanged.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        change.Run();
        const QByteArray file = folder.Read(kTaskFile);
        EXPECT_EQ(ChildText(file, id, QString::fromLatin1(change.Child)), QString::fromLatin1(change.Text))
            << "the change did not reach the file";
        EXPECT_EQ(ChildText(file, id, QStringLiteral("taskuid")), QStringLiteral("abc"));
        EXPECT_EQ(ChildText(file, id, QStringLiteral("taskcolour")), QStringLiteral("teal"));
    }
}

} // namespace
