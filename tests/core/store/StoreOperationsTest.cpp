// The store's operations: the files each one saves, the default files, categories and their
// tasks, duplicate identifiers.
#include "StoreTestSupport.h"
#include "TestFolder.h"
#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Which data file each store operation saves, with a stored and with an unknown identifier.
namespace StoreOperations {

namespace {

using CaseNames::PrintTo;

// Checks that each operation of the store writes exactly the data files it changes and no others,
// and that whatever it writes reads back the same when a second store opens the folder. Further
// tests cover the default files an empty folder gets, round trips of unusual text, task elements
// that share an identifier, children a task record does not describe, and how deleting a category
// takes its tasks along and brings the default category back when none is left. Each test works in
// its own TestFolder with a store opened on it, builds a SaveCounter just before the call under
// test, and compares per-file counts, file bytes and the lists the store returns.
const QString kTask1 = QStringLiteral("task20260102030405001");
const QString kTask2 = QStringLiteral("task20260102030405002");
// No setup stores this identifier, so the cases that use it show what each operation does with an
// unknown task.
const QString kMissingTask = QStringLiteral("task20991231235959999");
const QString kCategoryA = QStringLiteral("category20260102030405001");
const QString kCategoryB = QStringLiteral("category20260102030405002");
// Likewise never stored, for the unknown-category cases.
const QString kMissingCategory = QStringLiteral("category20991231235959999");

// One row of the parameter table: the operation to run on a freshly set-up store and how many
// saves of each data file it must cause.
struct OperationCase
{
    // Becomes the test's name through the name generator of the instantiation, so each row needs a
    // distinct name made only of letters, digits and underscores.
    const char* Name;
    std::function<void(TXMLOperation&)> Run;
    // How often the task, category and setting files are saved.
    int TaskSaves;
    int CategorySaves;
    int SettingSaves;
};

// Besides the basic fields, kTask1 carries a set reminder and a mark-form state and position, so
// the reread comparison at the end of each case also covers these values.
TTaskInfo Stored1()
{
    TTaskInfo t = MakeTask(kTask1, QStringLiteral("Pay rent"), kCategoryA);
    t.Reminder = {true, 46000, 0.375};
    t.MarkFormState = true;
    t.MarkFormTop = 100;
    t.MarkFormLeft = 200;
    return t;
}

class StoreOperationTest : public ::testing::TestWithParam<OperationCase>
{
protected:
    // Categories are added before the tasks that name them; kTask1 belongs to kCategoryA and
    // kTask2 to kCategoryB.
    void SetUp() override
    {
        Store = std::make_unique<TXMLOperation>(Folder.Path(), UnitedStates());
        Store->AddCategory(MakeCategory(kCategoryA, QStringLiteral("Home"), 5));
        Store->AddCategory(MakeCategory(kCategoryB, QStringLiteral("Work"), 6));
        Store->AddTask(Stored1());
        Store->AddTask(MakeTask(kTask2, QStringLiteral("Write report"), kCategoryB));
    }

    // Declared before Store, so members are destroyed in reverse order and the store goes away
    // before its folder does.
    TestFolder Folder;
    std::unique_ptr<TXMLOperation> Store;
};

TEST_P(StoreOperationTest, SavesExactlyTheFilesItChanges)
{
    const OperationCase& c = GetParam();
    // Stamps and lists are taken before the counter exists, so these reads are not part of the
    // counts checked below.
    const QHash<QString, FileStamp> before = StampDataFiles(Folder);
    TTaskInfoList tasksBefore;
    Store->GetTaskList(tasksBefore);
    Tcategorylist categoriesBefore;
    Store->GetCategoryList(categoriesBefore);

    SaveCounter counter(Folder.Path());
    c.Run(*Store);

    const QHash<QString, int> expected{
        {kTaskFile, c.TaskSaves}, {kCategoryFile, c.CategorySaves}, {kSettingFile, c.SettingSaves}};
    // QHash::value returns 0 for a name the hash lacks, so any data file besides the three named
    // above must see no save at all.
    for (const QString& name : kDataFiles) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(counter.Saves(name), expected.value(name));
        // A file with no expected save must keep its earlier stamp; a saved one must show a
        // modification time later than TestFolder::OldTime().
        if (expected.value(name) == 0)
            EXPECT_TRUE(FileStamp::Of(Folder, name) == before.value(name)) << "the file was written";
        else
            EXPECT_GT(Folder.Modified(name), TestFolder::OldTime());
    }
    // Applies to every read and every unknown-identifier case, such as DeleteTaskMissing, where a
    // change held only in memory would fail here.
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

// Differs from both stored tasks in name, category and priority, so an update with it is a real
// change.
TTaskInfo Edited(const QString& id)
{
    TTaskInfo t = MakeTask(id, QStringLiteral("Edited"), kCategoryB);
    t.TaskPriorityID = QStringLiteral("0");
    return t;
}

TSettingInfo SomeSettings()
{
    TSettingInfo s;
    s.SortByColumn = QStringLiteral("priority");
    return s;
}

// Reads never save; changes to a known task save only the task file; changes to a known category
// only the category file; settings only the setting file. Unknown identifiers save nothing, except
// UpdateTask and UpdateCategory, which add the record and save once. DeleteCategoryFound saves
// both task and category files because the tasks of kCategoryA go too, while
// RemoveCategoryNodeFound saves only the category file.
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
         // A lookup that succeeds must not save any more than one that fails.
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
         // With an unknown identifier nothing is set, so no file is written.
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
         // kCategoryA exists, so this is the found case of the category lookup.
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
         // Reading the settings must not write the setting file.
         TSettingInfo i;
         s.GetSetting(i);
     },
     0, 0, 0},
    {"SaveSetting", [](TXMLOperation& s) { s.SaveSetting(SomeSettings()); }, 0, 0, 1},
    {"SaveDisplayFilter", [](TXMLOperation& s) { s.SaveDisplayFilter(kCategoryA); }, 0, 0, 1},
};

// Uses each row's Name as the test name instead of a running index.
INSTANTIATE_TEST_SUITE_P(Operations, StoreOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.Name); });

// A hand-edited task file with two elements of one identifier: at start the second gets an
// identifier of its own, so every row is its own task, and the file keeps both.
TEST(DuplicateIdentifiers, TheSecondElementGetsAnIdentifierOfItsOwnAtStart)
{
    // The fixture file holds two elements under the identifier twin and one under other.
    TestFolder folder;
    folder.Write(kTaskFile, ReadFixture(QStringLiteral("duplicate-ids/task.qrn")));
    const QString twin = QStringLiteral("task20090129090500000");
    const QString other = QStringLiteral("task20090130100000000");
    TXMLOperation store(folder.Path(), UnitedStates());

    TTaskInfoList list;
    store.GetTaskList(list);
    // Three tasks: the duplicate is kept as a task of its own rather than dropped or merged.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(Ids(list).mid(0, 2), QStringList({twin, other}));
    // The element given a new identifier is listed last, after the elements that keep theirs.
    const QString second = list[2].ID;
    EXPECT_NE(second, twin);
    // Only the task prefix and the length of the new identifier are fixed; its other characters
    // are not checked.
    EXPECT_TRUE(second.startsWith(QLatin1String("task")) && second.size() == twin.size())
        << second.toStdString();
    EXPECT_EQ(list[0].TaskName, QStringLiteral("First of two"));
    EXPECT_EQ(list[2].TaskName, QStringLiteral("Second of two"));
    // The renamed element keeps its other children, here its priority.
    EXPECT_EQ(list[2].TaskPriorityID, QStringLiteral("2"));
    // The file holds both, each under its own identifier, from the start on.
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, second, QStringLiteral("taskname")), QStringLiteral("Second of two"));
    EXPECT_EQ(ChildText(file, twin, QStringLiteral("taskname")), QStringLiteral("First of two"));

    // Ticking the second ticks it alone.
    store.SetTaskState(second, QStringLiteral("true"));
    TTaskInfo first;
    store.GetTask(twin, first);
    EXPECT_EQ(first.TaskState, QStringLiteral("false"));
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), second, QStringLiteral("taskstate")), QStringLiteral("true"));

    // The next start finds nothing to rename.
    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTaskList(list);
    // The order after a restart matches the order the first start gave, with the renamed element
    // still last.
    EXPECT_EQ(Ids(list), QStringList({twin, other, second}));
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
    QByteArray element = TaskElement(id);
    // Adds taskuid and taskcolour just before the element's closing tag, where they sit beside the
    // children the store reads.
    element.replace("</" + id.toUtf8() + ">",
                    "<taskuid>abc</taskuid><taskcolour>teal</taskcolour></" + id.toUtf8() + ">");
    folder.Write(kTaskFile, TaskFileOf({element}));
    TXMLOperation store(folder.Path(), UnitedStates());

    // The category is the identifier the default category file holds.
    TTaskInfo edited = MakeTask(id, QStringLiteral("Edited"), QStringLiteral("category20081124202715129"));
    // A copy that differs from edited only in its mark-form top, so UpdateMarkForm has a value to
    // write.
    TTaskInfo moved = edited;
    moved.MarkFormTop = 7;
    struct Change
    {
        const char* Name;
        std::function<void()> Run;
        const char* Child; // a child that the change writes, and its text afterwards
        const char* Text;
    };
    // The changes run one after another on the same store, so each starts from the file the
    // previous one wrote and the unknown children must survive all four in turn.
    const Change changes[] = {
        {"UpdateTask", [&] { store.UpdateTask(edited); }, "taskname", "Edited"},
        {"SetTaskState", [&] { store.SetTaskState(id, QStringLiteral("true")); }, "taskstate", "true"},
        {"SetTaskReminder",
         [&] {
             // With UnitedStates formats, a reminder time of 0.5 is written as 12:00:00 PM, as the
             // expected text of this row shows.
             store.SetTaskReminder(id, {true, 46001, 0.5});
         },
         "taskremindertime", "12:00:00 PM"},
        {"UpdateMarkForm", [&] { store.UpdateMarkForm(moved); }, "markformtop", "7"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        change.Run();
        const QByteArray file = folder.Read(kTaskFile);
        // Checks first that the change was written at all; otherwise the survival checks below
        // would pass on an untouched file.
        EXPECT_EQ(ChildText(file, id, QString::fromLatin1(change.Child)), QString::fromLatin1(change.Text))
            << "the change did not reach the file";
        EXPECT_EQ(ChildText(file, id, QStringLiteral("taskuid")), QStringLiteral("abc"));
        EXPECT_EQ(ChildText(file, id, QStringLiteral("taskcolour")), QStringLiteral("teal"));
    }
}

} // namespace

} // namespace StoreOperations

namespace Store {

namespace {

// Formatting settings with only the two-digit-year pivot set, used by the tests of this namespace.
TFormatSettings Us()
{
    TFormatSettings f;
    f.TwoDigitYearPivot = 2026;
    return f;
}

// The expected bytes are exact, including CRLF line ends and the closing line break of each file.
TEST(DataFiles, AnEmptyFolderGetsTheThreeDefaultFilesByteForByte)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), Us());
    EXPECT_EQ(folder.Read(QStringLiteral("task.qrn")), QByteArray("<tasklist>\r\n</tasklist>\r\n"));
    EXPECT_EQ(
        folder.Read(QStringLiteral("category.qrn")),
        QByteArray("<categorylist>\r\n<category20081124202715129><categoryname>Personal</categoryname>"
                   "<categoryiconid>4</categoryiconid></category20081124202715129>\r\n</categorylist>\r\n"));
    EXPECT_EQ(
        folder.Read(QStringLiteral("setting.qrn")),
        QByteArray("<setting>\r\n<startwithwindows>true</startwithwindows>\r\n"
                   "<minimizeonstart>false</minimizeonstart>\r\n<alwaysontop>false</alwaysontop>\r\n"
                   "<alphablendstate>false</alphablendstate>\r\n<alphablendvalue>220</alphablendvalue>\r\n"
                   "<markformalphablendstate>true</markformalphablendstate>\r\n"
                   "<markformalphablendvalue>220</markformalphablendvalue>\r\n"
                   "<donetaskputinbottom>false</donetaskputinbottom>\r\n"
                   "<sortbycolumn>default</sortbycolumn>\r\n<displayfilter>all</displayfilter>\r\n"
                   "</setting>\r\n"));
    // The store's lists and settings agree with the files it has just written.
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    EXPECT_TRUE(tasks.isEmpty());
    Tcategorylist categories;
    store.GetCategoryList(categories);
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories[0].ID, DefaultCategoryID);
    EXPECT_EQ(categories[0].CategoryName, QStringLiteral("Personal"));
    EXPECT_EQ(categories[0].CategoryIconID, 4);
    TSettingInfo s;
    store.GetSetting(s);
    EXPECT_TRUE(s.StartWithWindows);
    EXPECT_FALSE(s.MinimizeOnStart);
    EXPECT_FALSE(s.AlphaBlendState);
    EXPECT_EQ(s.AlphaBlendValue, 0);
    EXPECT_TRUE(s.MarkFormAlphaBlendState);
    EXPECT_EQ(s.MarkFormAlphaBlendValue, 220);
    EXPECT_EQ(s.SortByColumn, QStringLiteral("default"));
    EXPECT_EQ(s.DisplayFilter, QStringLiteral("all"));
}

TEST(Store, UnicodeOfEveryKindSurvivesASaveAndARestart)
{
    TestFolder folder;
    // Mixes scripts from several writing systems, a character outside the Basic Multilingual Plane
    // and markup characters and quotes that the file must escape.
    const QString name = QStringLiteral("買い物 שלום 🎉 <b>&amp;</b> \"'");
    // CRLF, bare LF, leading and trailing spaces and a tab must all come back unchanged.
    const QString content = QStringLiteral("line one\r\nline two\nline three\n  indented  \ttab");
    {
        // The inner block ends this store's life before the folder is reopened.
        TXMLOperation store(folder.Path(), Us());
        TTaskInfo task;
        task.ID = QStringLiteral("task20261211120000000");
        task.TaskName = name;
        task.TaskContent = content;
        task.TaskCategoryID = DefaultCategoryID;
        task.TaskPriorityID = QStringLiteral("1");
        task.TaskState = QStringLiteral("false");
        store.AddTask(task);
        TTaskInfo blank = task;
        blank.ID = QStringLiteral("task20261211120000001");
        // A name of spaces only is kept as written, not trimmed.
        blank.TaskName = QStringLiteral("   ");
        // U+0001, U+0007 and U+FFFF are not allowed in XML 1.0 text, so only the letters between
        // them are expected back.
        blank.TaskContent = QString(QChar(0x1)) + QStringLiteral("bell") + QChar(0x7) + QChar(0xFFFF);
        store.AddTask(blank);
    }
    TXMLOperation reopened(folder.Path(), Us());
    TTaskInfoList tasks;
    reopened.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0].TaskName, name);
    EXPECT_EQ(tasks[0].TaskContent, content);
    EXPECT_EQ(tasks[1].TaskName, QStringLiteral("   "));
    // Characters XML cannot hold are dropped instead of making the file unreadable.
    EXPECT_EQ(tasks[1].TaskContent, QStringLiteral("bell"));
}

} // namespace

} // namespace Store

// Categories: deleting one deletes its tasks and keeps the order of the others.
namespace CategoryStore {

namespace {

using CaseNames::PrintTo;

// kHome and kWork are added by the tests; kNowhere never is.
const QString kHome = QStringLiteral("category20260101000000001");
const QString kWork = QStringLiteral("category20260101000000002");
const QString kNowhere = QStringLiteral("category20260101000000009");

// Pads n to five digits behind a fixed prefix: TaskId(3) gives task20260101000000003.
QString TaskId(int n)
{
    return QStringLiteral("task202601010000%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Deleted is the identifier passed to DeleteCategory, CategorySaves the expected saves of the
// category file for it.
struct CascadeCase
{
    const char* Name;
    QString Deleted;
    int CategorySaves;
    QStringList Categories; // what stays, in order
};

class DeleteCategoryTest : public ::testing::TestWithParam<CascadeCase>
{
};

TEST_P(DeleteCategoryTest, DeletesEveryTaskThatNamesItAndKeepsTheOthersInOrder)
{
    const CascadeCase& c = GetParam();
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddCategory(MakeCategory(kHome, QStringLiteral("Home"), 5));
    store.AddCategory(MakeCategory(kWork, QStringLiteral("Work"), 6));
    // Three tasks of the deleted category between tasks of others; one names it in other letter case.
    const QString categories[] = {c.Deleted,           kWork,     c.Deleted, DefaultCategoryID,
                                  c.Deleted.toUpper(), c.Deleted, kWork};
    // Tasks 0, 2 and 5 name the deleted identifier exactly, task 4 names it in upper case, and
    // tasks 1, 3 and 6 belong to other categories.
    for (int i = 0; i < 7; ++i)
        store.AddTask(MakeTask(TaskId(i), QStringLiteral("Task %1").arg(i), categories[i]));
    StampDataFiles(folder);

    SaveCounter counter(folder.Path());
    store.DeleteCategory(c.Deleted);
    EXPECT_EQ(counter.Saves(kCategoryFile), c.CategorySaves);
    EXPECT_EQ(counter.Saves(kTaskFile), 1); // all three in one save: none can stay half-deleted
    EXPECT_EQ(counter.Saves(kSettingFile), 0);

    // Task 4 stays, so tasks are matched to the deleted category with case preserved; only tasks
    // 0, 2 and 5 go.
    const QStringList kept{TaskId(1), TaskId(3), TaskId(4), TaskId(6)};
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    EXPECT_EQ(Ids(tasks), kept);
    Tcategorylist left;
    store.GetCategoryList(left);
    QStringList leftIds;
    for (const TCategoryInfo& category : left)
        leftIds.append(category.ID);
    EXPECT_EQ(leftIds, c.Categories);

    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTaskList(tasks);
    EXPECT_EQ(Ids(tasks), kept);
    // The remaining tasks keep their relative order across the restart: index 2 is task 4.
    EXPECT_EQ(tasks[2].TaskName, QStringLiteral("Task 4"));
}

// Deleting kNowhere still removes the tasks that name it and saves the task file once, but leaves
// the category file unsaved since no category is removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteCategoryTest,
    ::testing::Values(CascadeCase{"StoredCategory", kHome, 1, {DefaultCategoryID, kWork}},
                      CascadeCase{"IdentifierNoCategoryHas", kNowhere, 0, {DefaultCategoryID, kHome, kWork}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The cascade reads only the category of each task: a task of the category whose reminder and
// note texts do not read goes with the others, in the same one save, and nothing is raised. A
// text that does not read marks only its own task; it never stops a command half-way.
TEST(DeleteCategoryCascade, TakesTasksWhoseOtherTextsDoNotReadAlong)
{
    TestFolder folder;
    // The category child reads, while the reminder date, reminder time and mark-form top do not.
    const ChildChanges unreadable{{"taskcategoryid", "category20260101000000002"},
                                  {"taskreminderdate", "next Friday"},
                                  {"taskremindertime", "25:00:00"},
                                  {"markformtop", "12px"}};
    const ChildChanges readable{{"taskcategoryid", "category20260101000000002"}};
    // Tasks 1, 2 and 4 belong to kWork; task 3 keeps the element's own category.
    folder.Write(kTaskFile, TaskFileOf({TaskElement(TaskId(1), readable), TaskElement(TaskId(2), unreadable),
                                        TaskElement(TaskId(3)), TaskElement(TaskId(4), readable)}));
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddCategory(MakeCategory(kWork, QStringLiteral("Work"), 6));
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 4);
    // Only task 2 carries texts that do not read, and the store marks it instead of refusing the
    // file.
    ASSERT_TRUE(tasks[1].Unreadable);
    StampDataFiles(folder);

    SaveCounter counter(folder.Path());
    EXPECT_NO_THROW(store.DeleteCategory(kWork));
    EXPECT_EQ(counter.Saves(kTaskFile), 1);
    store.GetTaskList(tasks);
    // Task 2 went with tasks 1 and 4 despite its unreadable texts.
    EXPECT_EQ(Ids(tasks), QStringList({TaskId(3)}));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    reopened.GetTaskList(tasks);
    EXPECT_EQ(Ids(tasks), QStringList({TaskId(3)}));
}

// The default category, as a new category file holds it.
const Tcategorylist kPersonalOnly{MakeCategory(DefaultCategoryID, QStringLiteral("Personal"), 4)};
// A hand-edited category file whose one category is not the default one.
const QByteArray kWorkOnlyFile =
    "<categorylist><category20260101000000002><categoryname>Work</categoryname>"
    "<categoryiconid>6</categoryiconid></category20260101000000002></categorylist>";

// Returns the store's category list by value so it can be compared in one expression.
Tcategorylist CategoriesOf(const TXMLOperation& store)
{
    Tcategorylist list;
    store.GetCategoryList(list);
    return list;
}

// A category file with no category at all gets the default one back when the store opens it,
// saved; a file with a category is left as it is.
struct NoCategoryCase
{
    const char* Name;
    QByteArray File;
    // The categories the store must list right after opening the file.
    Tcategorylist Listed;
    // Whether opening the store must save the category file exactly once.
    bool Saved;
};

class CategoryFileOpenedTest : public ::testing::TestWithParam<NoCategoryCase>
{
};

TEST_P(CategoryFileOpenedTest, WithoutACategoryTheDefaultOneIsRestoredAndSaved)
{
    const NoCategoryCase& c = GetParam();
    TestFolder folder;
    folder.Write(kCategoryFile, c.File);
    SaveCounter counter(folder.Path());
    TXMLOperation store(folder.Path(), UnitedStates());
    EXPECT_EQ(CategoriesOf(store), c.Listed);
    EXPECT_EQ(counter.Saves(kCategoryFile), c.Saved ? 1 : 0);
    if (c.Saved) {
        EXPECT_EQ(ChildTexts(folder.Read(kCategoryFile), DefaultCategoryID),
                  ElementTexts({{"categoryname", "Personal"}, {"categoryiconid", "4"}}));
        TXMLOperation reopened(folder.Path(), UnitedStates());
        EXPECT_EQ(CategoriesOf(reopened), kPersonalOnly);
    } else {
        // A file that already has a category is not rewritten, not even normalized.
        EXPECT_EQ(folder.Read(kCategoryFile), c.File);
    }
}

// The first four files differ only in how they express an empty list: nothing, line breaks only, a
// self-closed element or a comment; all count as having no category.
INSTANTIATE_TEST_SUITE_P(
    Files, CategoryFileOpenedTest,
    ::testing::Values(
        NoCategoryCase{"EmptyList", "<categorylist></categorylist>", kPersonalOnly, true},
        NoCategoryCase{"LinesOnly", "<categorylist>\r\n</categorylist>\r\n", kPersonalOnly, true},
        NoCategoryCase{"SelfClosed", "<categorylist/>", kPersonalOnly, true},
        NoCategoryCase{"CommentOnly", "<categorylist><!-- none --></categorylist>", kPersonalOnly, true},
        NoCategoryCase{
            "AnotherCategoryOnly", kWorkOnlyFile, {MakeCategory(kWork, QStringLiteral("Work"), 6)}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CategoryFileOpened, WithoutACategoryThatCannotBeSavedTheDefaultOneIsListedAllTheSame)
{
    TestFolder folder;
    const QByteArray empty = "<categorylist></categorylist>";
    folder.Write(kCategoryFile, empty);
    // Makes the category file unwritable for the guard's lifetime; where the system does not allow
    // that, the test is skipped.
    ImmutableGuard guard(folder.File(kCategoryFile));
    if (!guard.IsSet())
        GTEST_SKIP() << guard.Reason();
    // Opening must neither fail nor change the file; the default category is still listed, held in
    // memory only.
    TXMLOperation store(folder.Path(), UnitedStates());
    EXPECT_EQ(CategoriesOf(store), kPersonalOnly);
    EXPECT_EQ(folder.Read(kCategoryFile), empty);
}

// Deleting the last category, which the category manager allows when it is not the default
// one, brings the default one back in the same save of the category file.
TEST(LastCategoryDeleted, BringsTheDefaultCategoryBackAndDeletesTheTasksOfTheOther)
{
    TestFolder folder;
    folder.Write(kCategoryFile, kWorkOnlyFile);
    TXMLOperation store(folder.Path(), UnitedStates());
    // A file whose only category is not the default one is accepted as it is.
    ASSERT_EQ(CategoriesOf(store), Tcategorylist({MakeCategory(kWork, QStringLiteral("Work"), 6)}));
    store.AddTask(MakeTask(TaskId(1), QStringLiteral("At work"), kWork));
    StampDataFiles(folder);
    SaveCounter counter(folder.Path());
    store.DeleteCategory(kWork);
    // Removing kWork and restoring the default category happen in one save of the category file.
    EXPECT_EQ(counter.Saves(kCategoryFile), 1);
    EXPECT_EQ(CategoriesOf(store), kPersonalOnly);
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    EXPECT_TRUE(tasks.isEmpty());
    TXMLOperation reopened(folder.Path(), UnitedStates());
    EXPECT_EQ(CategoriesOf(reopened), kPersonalOnly);
}

TEST(Category, AddUpdateAndRemoveKeepTheOrderOfCreation)
{
    TestFolder folder;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddCategory(MakeCategory(kHome, QStringLiteral("Home"), 5));
        // kWork is unknown here, so the update adds it after kHome.
        store.UpdateCategory(MakeCategory(kWork, QStringLiteral("Work"), 13)); // unknown: added
        // The name holds an ampersand and angle brackets, which the file must escape and the
        // reread must restore.
        store.UpdateCategory(MakeCategory(kHome, QStringLiteral("House & garden <3>"), 12));
        // Removing the default category leaves kHome and kWork in the order they were created.
        store.RemoveCategoryNode(DefaultCategoryID);
    }
    EXPECT_EQ(ChildTexts(folder.Read(kCategoryFile), kHome),
              ElementTexts({{"categoryname", "House & garden <3>"}, {"categoryiconid", "12"}}));
    TXMLOperation reopened(folder.Path(), UnitedStates());
    Tcategorylist list;
    reopened.GetCategoryList(list);
    EXPECT_EQ(list, Tcategorylist({MakeCategory(kHome, QStringLiteral("House & garden <3>"), 12),
                                   MakeCategory(kWork, QStringLiteral("Work"), 13)}));
}

} // namespace

} // namespace CategoryStore
