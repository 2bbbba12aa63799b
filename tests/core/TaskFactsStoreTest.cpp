// A task's UID and recurrence rule, stored as extra children of its element, and children the
// store does not know: every task operation keeps them.
#include "StoreTestSupport.h"
#include "data/uXMLOperate.h"

#include <functional>

namespace {

using CaseNames::PrintTo;

// The element name of the stored task; every check finds the task's children by this identifier,
// so kStoredTask must use the same name.
const QString kId = QStringLiteral("task20260105080000000");

// Used both to write the task and, through operator==, as the expected value read back, so it must
// build the same record on every call.
TTaskInfo RepeatingTask()
{
    TTaskInfo t = MakeTask(kId, QStringLiteral("Water the plants"), DefaultCategoryID);
    t.TaskDueDate = QStringLiteral("1/10/2026");
    t.Uid = QStringLiteral("plants-1@example.com");
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    return t;
}

TEST(TaskFacts, AddTaskWritesUidAndRuleAfterTheTwelveChildrenAndGetTaskReadsThem)
{
    // The braces end the first store's lifetime before the file is read, so the checks see the
    // file as that store left it and the second store reads it afresh.
    TestFolder folder;
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        store.AddTask(RepeatingTask());
    }
    const ElementTexts children = ChildTexts(folder.Read(kTaskFile), kId);
    // Twelve standard children plus the two extras; index 12 must be the UID and index 13 the
    // rule, in that order.
    ASSERT_EQ(children.size(), 14);
    EXPECT_EQ(children[12], (QPair<QString, QString>{"taskuid", "plants-1@example.com"}));
    EXPECT_EQ(children[13], (QPair<QString, QString>{"taskrepeat", "FREQ=WEEKLY;BYDAY=SA"}));

    TXMLOperation reopened(folder.Path(), UnitedStates());
    TTaskInfo read;
    reopened.GetTask(kId, read);
    // Comparing the whole record checks that reading restores every field, Uid and RepeatRule
    // included.
    EXPECT_EQ(read, RepeatingTask());
    TTaskInfoList list;
    reopened.GetTaskList(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Uid, QStringLiteral("plants-1@example.com"));
}

TEST(TaskFacts, ATaskWithoutThemGetsNoExtraChildren)
{
    TestFolder folder;
    TXMLOperation store(folder.Path(), UnitedStates());
    // With no UID or rule in the record, the element must hold exactly the twelve standard
    // children and neither extra name.
    store.AddTask(MakeTask(kId, QStringLiteral("Plain"), DefaultCategoryID));
    const ElementTexts children = ChildTexts(folder.Read(kTaskFile), kId);
    EXPECT_EQ(children.size(), 12);
    for (const auto& [name, text] : children)
        EXPECT_TRUE(name != "taskuid" && name != "taskrepeat") << name.toStdString();
}

// One case of the keep test: the name given to the generated test and the store operation to run
// on the preloaded file.
struct KeepCase
{
    const char* Name;
    std::function<void(TXMLOperation&)> Operation;
};

// Holds no state of its own; every case starts from the same stored task written by the test body.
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

TEST_P(KeepsUnknownChildren, TheOperationKeepsTheUidTheRuleAndTheUnknownChild)
{
    TestFolder folder;
    folder.Write(kTaskFile, kStoredTask);
    TXMLOperation store(folder.Path(), UnitedStates());
    GetParam().Operation(store);

    const QByteArray file = folder.Read(kTaskFile);
    // Without this guard, an operation that left the file untouched would pass every later check
    // without proving that a rewrite keeps anything.
    ASSERT_NE(file, kStoredTask) << "the operation saved nothing";
    EXPECT_EQ(ChildText(file, kId, "taskuid"), QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(ChildText(file, kId, "taskrepeat"), QStringLiteral("FREQ=WEEKLY;BYDAY=SA"));
    EXPECT_EQ(ChildText(file, kId, "x-other"), QStringLiteral("kept text"));
    // The attribute of the unknown child must survive as well, not only its text.
    EXPECT_TRUE(file.contains("<x-other kind=\"later\">")) << file.constData();
    TTaskInfo read;
    // Reading through the same store afterwards shows that its own view of the task also keeps the
    // UID and rule.
    store.GetTask(kId, read);
    EXPECT_EQ(read.Uid, QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(read.RepeatRule, QStringLiteral("FREQ=WEEKLY;BYDAY=SA"));
}

// A record that knows neither the UID nor the rule.
TTaskInfo EditedWithoutFacts()
{
    // The name differs from the stored one, so an update really changes the file, which the
    // unchanged-file guard in the keep test requires.
    TTaskInfo t = MakeTask(kId, QStringLiteral("Water the plants, twice"), DefaultCategoryID);
    t.TaskState = QString();
    return t;
}

// As the task editor builds a record: the rule it shows, and no UID.
TTaskInfo EditedKeepingTheRule()
{
    // UpdateTask with the rule still set but no UID must keep the UID already stored.
    TTaskInfo t = EditedWithoutFacts();
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    return t;
}

// Every case must rewrite the file yet keep the stored task's UID, rule and unknown child; the
// last case touches only another task. The final lambda turns each case's Name into the generated
// test's name.
INSTANTIATE_TEST_SUITE_P(
    TaskFacts, KeepsUnknownChildren,
    ::testing::Values(KeepCase{"UpdateTask", [](TXMLOperation& s) { s.UpdateTask(EditedKeepingTheRule()); }},
                      KeepCase{"SetTaskState",
                               [](TXMLOperation& s) { s.SetTaskState(kId, QStringLiteral("true")); }},
                      KeepCase{"SetTaskReminder",
                               [](TXMLOperation& s) {
                                   s.SetTaskReminder(kId, {true, DateToTDateTime(QDate(2026, 1, 10)),
                                                           TimeToTDateTime(QTime(8, 0))});
                               }},
                      KeepCase{"UpdateMarkForm",
                               [](TXMLOperation& s) {
                                   // A record without UID or rule, whose mark-form values differ
                                   // from the stored zeros so that the file changes.
                                   TTaskInfo t = EditedWithoutFacts();
                                   t.MarkFormState = true;
                                   t.MarkFormTop = 40;
                                   t.MarkFormLeft = 60;
                                   s.UpdateMarkForm(t);
                               }},
                      KeepCase{"AnotherTaskAddedAndDeleted",
                               [](TXMLOperation& s) {
                                   // Adding and then deleting a second task makes the store
                                   // rewrite the file while the stored task itself is never
                                   // edited.
                                   s.AddTask(MakeTask(QStringLiteral("task20260105090000000"),
                                                      QStringLiteral("Other"), DefaultCategoryID));
                                   s.DeleteTask(QStringLiteral("task20260105090000000"));
                               }}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.Name); });

// The record brings a new rule but no UID, so the rule is replaced and the stored UID stays.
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
    // Twelve standard children, the UID, the unknown child and one rule make 15; a rule added
    // beside the old one would make 16.
    EXPECT_EQ(ChildTexts(file, kId).size(), 15); // no second taskrepeat
}

TEST(TaskFacts, UpdateTaskWithoutARuleEndsTheRepeatAndKeepsTheUid)
{
    TestFolder folder;
    folder.Write(kTaskFile, kStoredTask);
    TXMLOperation store(folder.Path(), UnitedStates());
    // An empty rule removes the taskrepeat child entirely rather than leaving it empty, while the
    // UID and the unknown child stay.
    store.UpdateTask(EditedWithoutFacts());
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_FALSE(file.contains("taskrepeat")) << file.constData();
    EXPECT_EQ(ChildText(file, kId, "taskuid"), QStringLiteral("plants-1@example.com"));
    EXPECT_EQ(ChildText(file, kId, "x-other"), QStringLiteral("kept text"));
}

} // namespace
