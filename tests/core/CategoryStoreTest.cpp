// Categories: deleting one deletes its tasks and keeps the order of the others.
#include "StoreTestSupport.h"
#include "data/uXMLOperate.h"

namespace {

using CaseNames::PrintTo;

const QString kHome = QStringLiteral("category20260101000000001");
const QString kWork = QStringLiteral("category20260101000000002");
const QString kNowhere = QStringLiteral("category20260101000000009");

QString TaskId(int n)
{
    return QStringLiteral("task202601010000%1").arg(n, 5, 10, QLatin1Char('0'));
}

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
    for (int i = 0; i < 7; ++i)
        store.AddTask(MakeTask(TaskId(i), QStringLiteral("Task %1").arg(i), categories[i]));
    StampDataFiles(folder);

    SaveCounter counter(folder.Path());
    store.DeleteCategory(c.Deleted);
    EXPECT_EQ(counter.Saves(kCategoryFile), c.CategorySaves);
    EXPECT_EQ(counter.Saves(kTaskFile), 1); // all three in one save: none can stay half-deleted
    EXPECT_EQ(counter.Saves(kSettingFile), 0);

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
    EXPECT_EQ(tasks[2].TaskName, QStringLiteral("Task 4"));
}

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
    const ChildChanges unreadable{{"taskcategoryid", "category20260101000000002"},
                                  {"taskreminderdate", "next Friday"},
                                  {"taskremindertime", "25:00:00"},
                                  {"markformtop", "12px"}};
    const ChildChanges readable{{"taskcategoryid", "category20260101000000002"}};
    folder.Write(kTaskFile, TaskFileOf({TaskElement(TaskId(1), readable), TaskElement(TaskId(2), unreadable),
                                        TaskElement(TaskId(3)), TaskElement(TaskId(4), readable)}));
    TXMLOperation store(folder.Path(), UnitedStates());
    store.AddCategory(MakeCategory(kWork, QStringLiteral("Work"), 6));
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 4);
    ASSERT_TRUE(tasks[1].Unreadable);
    StampDataFiles(folder);

    SaveCounter counter(folder.Path());
    EXPECT_NO_THROW(store.DeleteCategory(kWork));
    EXPECT_EQ(counter.Saves(kTaskFile), 1);
    store.GetTaskList(tasks);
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
    Tcategorylist Listed;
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
        EXPECT_EQ(folder.Read(kCategoryFile), c.File);
    }
}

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
    ImmutableGuard guard(folder.File(kCategoryFile));
    if (!guard.IsSet())
        GTEST_SKIP() << guard.Reason();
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
    ASSERT_EQ(CategoriesOf(store), Tcategorylist({MakeCategory(kWork, QStringLiteral("Work"), 6)}));
    store.AddTask(MakeTask(TaskId(1), QStringLiteral("At work"), kWork));
    StampDataFiles(folder);
    SaveCounter counter(folder.Path());
    store.DeleteCategory(kWork);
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
        store.UpdateCategory(MakeCategory(kWork, QStringLiteral("Work"), 13)); // unknown: added
        store.UpdateCategory(MakeCategory(kHome, QStringLiteral("House & garden <3>"), 12));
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
