// The order, done placement and filter of the task list, and the appearance arithmetic.
#include "data/TaskListOrder.h"
#include "data/WindowAppearanceRule.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <numeric>

namespace {

// A minimal task: priority "1", an empty name, state "false" and due date "none" unless the caller
// passes others.
TTaskInfo Task(const QString& id, const QString& priority = QStringLiteral("1"),
               const QString& name = QString(), const QString& state = QStringLiteral("false"))
{
    TTaskInfo task;
    task.ID = id;
    task.TaskPriorityID = priority;
    task.TaskName = name;
    task.TaskState = state;
    task.TaskDueDate = QStringLiteral("none");
    return task;
}

// Reduces a list to its identifiers in order, so orders can be compared as plain string lists.
QStringList Ids(const TTaskInfoList& list)
{
    QStringList ids;
    for (const TTaskInfo& task : list)
        ids << task.ID;
    return ids;
}

// A setting with only the sort column filled in; every other field keeps its default.
TSettingInfo SortBy(const QString& column)
{
    TSettingInfo setting;
    setting.SortByColumn = column;
    return setting;
}

// The exchange procedure written out plainly on the keys, to compare the real one with.
QStringList PlainExchangeSort(TTaskInfoList list, const QString& column)
{
    const auto key = [&](const TTaskInfo& t) { return TaskSortKey(t, column); };
    // For each position i, the inner loop scans from i onward and swaps whenever a later key is
    // smaller, so i ends up holding a least key. The procedure is not stable: for priorities 1,1,0
    // (T1,T2,T3), i=0 swaps T1 with T3, giving T3,T2,T1.
    for (qsizetype i = 0; i < list.size(); ++i)
        for (qsizetype j = i; j < list.size(); ++j)
            if (key(list[j]) < key(list[i]))
                std::swap(list[i], list[j]);
    return Ids(list);
}

// The optional flag reports whether the column is one TaskSortKey knows; unknown columns yield an
// empty key.
TEST(TaskSortKey, EachColumnHasItsKey)
{
    TTaskInfo task = Task(QStringLiteral("t"), QStringLiteral("2"), QStringLiteral("Zebra crossing"));
    task.TaskCategoryID = QStringLiteral("category20240101000000000");
    task.TaskDueDate = QStringLiteral("12/1/2008");
    struct Case
    {
        const char* column;
        QByteArray key;
        bool known;
    };
    const Case cases[] = {
        {"priority", "2", true},         {"category", "category20240101000000000", true},
        {"due date", "12/1/2008", true}, {"task name", "z", true},
        {"default", "", false},          {"name", "", false},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected value, so the check proves the function wrote
        // it.
        bool known = !c.known;
        EXPECT_EQ(TaskSortKey(task, QString::fromLatin1(c.column), &known), c.key) << c.column;
        EXPECT_EQ(known, c.known) << c.column;
    }
}

// For example, "Zebra crossing" gives "z", while "Ä" stays as it is because only A to Z are
// lowered.
TEST(TaskSortKey, TheNameKeyIsItsFirstCharacterWithOnlyAToZLowered)
{
    struct Case
    {
        QString name;
        QByteArray key;
    };
    const Case cases[] = {
        {QStringLiteral("apple"), "a"},
        {QStringLiteral("Avocado"), "a"},
        {QString(), ""},
        {QStringLiteral("1st"), "1"},
        {QStringLiteral("Äpfel"), QStringLiteral("Ä").toUtf8()},   // not lowered
        {QStringLiteral("😀 party"), QStringLiteral("😀").toUtf8()}, // a whole character, not half of one
        {QStringLiteral("[x]"), "["},
    };
    // The key is compared as UTF-8 bytes, so a character outside ASCII yields several bytes, and a
    // character outside the basic plane yields both of its UTF-16 halves.
    for (const Case& c : cases)
        EXPECT_EQ(
            TaskSortKey(Task(QStringLiteral("t"), QStringLiteral("1"), c.name), QStringLiteral("task name")),
            c.key)
            << c.name.toStdString();
}

// Tracing the second case, with priorities 1,0,1,0,2 for T1 to T5: at i=0, T2 (0) swaps with T1,
// giving T2,T1,T3,T4,T5. At i=1, T4 (0) swaps with T1, giving T2,T4,T3,T1,T5. Nothing swaps after
// that.
TEST(SortTaskList, TheWorkedExamplesOfTheExchangeProcedure)
{
    struct Case
    {
        QStringList priorities;
        QStringList order;
    };
    const Case cases[] = {
        {{"1", "1", "0"}, {"T3", "T2", "T1"}},
        {{"1", "0", "1", "0", "2"}, {"T2", "T4", "T3", "T1", "T5"}},
        {{"0", "1", "2"}, {"T1", "T2", "T3"}},
        {{"1", "1", "1"}, {"T1", "T2", "T3"}},
    };
    for (const Case& c : cases) {
        TTaskInfoList list;
        for (int i = 0; i < c.priorities.size(); ++i)
            list << Task(QStringLiteral("T%1").arg(i + 1), c.priorities[i]);
        SortTaskList(list, SortBy(QStringLiteral("priority")));
        EXPECT_EQ(Ids(list), c.order) << c.priorities.join(QLatin1Char(' ')).toStdString();
    }
}

// The column name is matched in any letter case but is not trimmed: "priority " with a trailing
// space is unknown, and the order stays as stored.
TEST(SortTaskList, TheColumnIsReadInAnyLetterCaseAndUnknownColumnsKeepTheOrder)
{
    const TTaskInfoList list = {Task(QStringLiteral("T1"), QStringLiteral("2")),
                                Task(QStringLiteral("T2"), QStringLiteral("0")),
                                Task(QStringLiteral("T3"), QStringLiteral("1"))};
    struct Case
    {
        const char* column;
        QStringList order;
    };
    const Case cases[] = {
        {"priority", {"T2", "T3", "T1"}}, {"Priority", {"T2", "T3", "T1"}}, {"PRIORITY", {"T2", "T3", "T1"}},
        {"default", {"T1", "T2", "T3"}},  {"", {"T1", "T2", "T3"}},         {"priority ", {"T1", "T2", "T3"}},
    };
    for (const Case& c : cases) {
        TTaskInfoList sorted = list;
        SortTaskList(sorted, SortBy(QString::fromLatin1(c.column)));
        EXPECT_EQ(Ids(sorted), c.order) << c.column;
    }
}

// Keys are raw byte strings, so neither numbers nor dates are compared by value.
TEST(SortTaskList, KeysCompareAsBytesNotAsNumbersOrDates)
{
    struct Case
    {
        const char* column;
        QStringList values; // in store order, tasks T1, T2, ...
        QStringList order;
    };
    const Case cases[] = {
        // Due dates are texts: 12/1/2008 before 2/1/2008, and "none" after every digit.
        {"due date", {"2/1/2008", "none", "12/1/2008"}, {"T3", "T1", "T2"}},
        // A key that starts a longer one comes first; "10" before "9".
        {"priority", {"9", "10", "1"}, {"T3", "T2", "T1"}},
        // Bytes are unsigned: a non-ASCII first character sorts after z.
        {"task name", {"élan", "zoo", "Apple"}, {"T3", "T2", "T1"}},
        // Only the first character counts.
        {"task name", {"bz", "ba", "Bb"}, {"T1", "T2", "T3"}},
    };
    for (const Case& c : cases) {
        TTaskInfoList list;
        for (int i = 0; i < c.values.size(); ++i) {
            TTaskInfo task = Task(QStringLiteral("T%1").arg(i + 1));
            // The column decides which field of the task receives the case's value.
            if (QByteArray(c.column) == "due date")
                task.TaskDueDate = c.values[i];
            else if (QByteArray(c.column) == "priority")
                task.TaskPriorityID = c.values[i];
            else
                task.TaskName = c.values[i];
            list << task;
        }
        SortTaskList(list, SortBy(QString::fromLatin1(c.column)));
        EXPECT_EQ(Ids(list), c.order) << c.column << " " << c.values.join(QLatin1Char(' ')).toStdString();
    }
}

// The keys are category identifiers. Tracing from A,B,A,B (A the 2024 identifier, B the 2008 one):
// i=0 swaps T2 forward, then i=1 swaps T4 with T1, giving T2,T4,T3,T1.
TEST(SortTaskList, GroupsByCategoryIdentifierNotByName)
{
    TTaskInfoList list;
    const char* categories[] = {"category20240101000000000", "category20081124202715129",
                                "category20240101000000000", "category20081124202715129"};
    for (int i = 0; i < 4; ++i) {
        list << Task(QStringLiteral("T%1").arg(i + 1));
        list.last().TaskCategoryID = QString::fromLatin1(categories[i]);
    }
    SortTaskList(list, SortBy(QStringLiteral("category")));
    EXPECT_EQ(Ids(list), QStringList({"T2", "T4", "T3", "T1"}));
}

TEST(SortTaskList, MatchesThePlainProcedureOnManyEqualKeys)
{
    // A fixed seed makes every run build the same lists, so a failure can be reproduced.
    QRandomGenerator random(20240315);
    for (const QString& column : {QStringLiteral("priority"), QStringLiteral("task name")}) {
        for (int round = 0; round < 20; ++round) {
            TTaskInfoList list;
            // Between 1 and 59 tasks, with priorities 0 to 3 and one-letter names from five
            // mixed-case letters. "a" and "A" share a name key, so many keys are equal, and that
            // is where an unstable order shows.
            const int n = int(random.bounded(1, 60));
            for (int i = 0; i < n; ++i)
                list << Task(QStringLiteral("T%1").arg(i), QString::number(random.bounded(4)),
                             QString(QChar(u"aBbAc"[random.bounded(5)])));
            TTaskInfoList sorted = list;
            SortTaskList(sorted, SortBy(column));
            ASSERT_EQ(Ids(sorted), PlainExchangeSort(list, column))
                << column.toStdString() << " round " << round;
        }
    }
    // An empty list must come back empty.
    TTaskInfoList empty;
    SortTaskList(empty, SortBy(QStringLiteral("priority")));
    EXPECT_TRUE(empty.isEmpty());
}

// Long lists, where the quick search for the swaps runs: few and many distinct keys, runs of
// falling keys (where it gives way to the plain comparisons part-way) and of rising ones.
TEST(ExchangeSortOrder, MatchesThePlainProcedureOnLongLists)
{
    // A fixed seed for the random cases; the position-based cases ignore it.
    QRandomGenerator random(20261212);
    struct Case
    {
        const char* name;
        // The key gets the index and the list size, so patterned cases can depend on position.
        std::function<QByteArray(int i, int n)> key;
    };
    const Case cases[] = {
        {"three keys", [&](int, int) { return QByteArray::number(random.bounded(3)); }},
        {"twenty keys", [&](int, int) { return "category" + QByteArray::number(random.bounded(20)); }},
        {"hundreds of keys", [&](int, int) { return QByteArray::number(random.bounded(400)); }},
        {"falling", [](int i, int n) { return QByteArray::number(100000 + n - i); }},
        {"rising", [](int i, int) { return QByteArray::number(100000 + i); }},
        {"falling runs", [](int i, int) { return QByteArray::number(100 + 50 - i % 50); }},
        {"all equal", [](int, int) { return QByteArray("1"); }},
        {"prefixes", [&](int, int) { return QByteArray("abc").left(int(random.bounded(4))); }},
    };
    for (const Case& c : cases) {
        for (int n : {1, 2, 7, 1500}) {
            std::vector<QByteArray> keys;
            for (int i = 0; i < n; ++i)
                keys.push_back(c.key(i, n));
            // Each slot holds an original index and is swapped together with the keys, so it ends
            // as the permutation the plain procedure produces; ExchangeSortOrder must return
            // exactly that permutation.
            std::vector<int> plain(static_cast<size_t>(n));
            std::iota(plain.begin(), plain.end(), 0);
            std::vector<QByteArray> k = keys;
            for (size_t i = 0; i < k.size(); ++i)
                for (size_t j = i; j < k.size(); ++j)
                    if (k[j] < k[i]) {
                        std::swap(k[i], k[j]);
                        std::swap(plain[i], plain[j]);
                    }
            ASSERT_EQ(ExchangeSortOrder(keys), plain) << c.name << ", " << n << " keys";
        }
    }
}

// Sorting moves whole records: T2 with priority 0 comes first and brings its content, reminder and
// mark-form top along.
TEST(SortTaskList, KeepsEveryFieldOfTheTasks)
{
    TTaskInfo full =
        Task(QStringLiteral("T2"), QStringLiteral("0"), QStringLiteral("full"), QStringLiteral("true"));
    full.TaskContent = QStringLiteral("content");
    full.Reminder.State = true;
    full.MarkFormTop = 12;
    TTaskInfoList list = {Task(QStringLiteral("T1"), QStringLiteral("1")), full};
    SortTaskList(list, SortBy(QStringLiteral("priority")));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].TaskContent, QStringLiteral("content"));
    EXPECT_TRUE(list[0].Reminder.State);
    EXPECT_EQ(list[0].MarkFormTop, 12);
}

// Only the exact text "true" is done; "True", empty text and "1" stay among the open tasks. Open
// tasks keep their order and come first, followed by the done ones in their order.
TEST(PutDoneTasksLast, OnlyTheExactTextTrueIsDoneAndEachGroupKeepsItsOrder)
{
    const TTaskInfoList list = {
        Task(QStringLiteral("T1"), QStringLiteral("1"), QString(), QStringLiteral("true")),
        Task(QStringLiteral("T2"), QStringLiteral("1"), QString(), QStringLiteral("false")),
        Task(QStringLiteral("T3"), QStringLiteral("1"), QString(), QStringLiteral("True")),
        Task(QStringLiteral("T4"), QStringLiteral("1"), QString(), QStringLiteral("true")),
        Task(QStringLiteral("T5"), QStringLiteral("1"), QString(), QString()),
        Task(QStringLiteral("T6"), QStringLiteral("1"), QString(), QStringLiteral("1")),
    };
    EXPECT_EQ(Ids(PutDoneTasksLast(list)), QStringList({"T2", "T3", "T5", "T6", "T1", "T4"}));
    EXPECT_TRUE(PutDoneTasksLast({}).isEmpty());
}

// The flag tells DisplayFilterShowsTask whether the filter names a category. When it is false,
// every task shows whatever the text says; when it is true, only tasks whose category identifier
// equals the filter show.
TEST(DisplayFilter, ShowsAllOneCategoryOrAllWhenItNamesNoCategory)
{
    TTaskInfo task = Task(QStringLiteral("T1"));
    task.TaskCategoryID = QStringLiteral("category20240101000000000");
    struct Case
    {
        const char* filter;
        bool namesCategory;
        bool shown;
    };
    const Case cases[] = {
        {"all", false, true},
        {"category20240101000000000", true, true},
        {"category20081124202715129", true, false},
        {"CATEGORY20240101000000000", false, true}, // names no category, so everything shows
        {"category19990101000000000", false, true},
        {"", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayFilterShowsTask(QString::fromLatin1(c.filter), c.namesCategory, task), c.shown)
            << c.filter;
}

TEST(TaskStateTicked, UntickedOnlyForTheExactTextFalse)
{
    // Only the exact text "false" is unticked. An empty state therefore counts as ticked here,
    // although PutDoneTasksLast treats it as not done.
    EXPECT_FALSE(TaskStateTicked(QStringLiteral("false")));
    for (const char* state : {"true", "", "False", "FALSE", "0", " false"})
        EXPECT_TRUE(TaskStateTicked(QString::fromLatin1(state))) << state;
}

// With transparency on, the value is clamped to 51..255, so 0, 50 and -1 give 51 and 256 and 300
// give 255. With it off, the result is 255 whatever the value.
TEST(WindowAlpha, TheNearestVisibleOpacityWhenTransparencyIsOnElseOpaque)
{
    struct Case
    {
        bool on;
        qint32 value;
        int alpha;
    };
    const Case cases[] = {{true, 220, 220},  {true, 0, 51},    {true, 50, 51},   {true, 51, 51},
                          {true, 255, 255},  {true, 300, 255}, {true, 256, 255}, {true, -1, 51},
                          {false, 220, 255}, {false, 0, 255},  {false, 300, 255}};
    for (const Case& c : cases) {
        TSettingInfo setting;
        setting.AlphaBlendState = c.on;
        setting.AlphaBlendValue = c.value;
        EXPECT_EQ(WindowAlpha(setting), c.alpha) << c.on << " " << c.value;
    }
}

// The place is the work area's bottom-right minus the frame size plus one. For example, (1023,737)
// - (547,407) + 1 = (477,331), and a frame larger than the area gives the negative place
// (-47,-107), which is not clamped.
TEST(BottomRightPlace, TouchesTheBottomRightCornerOfTheWorkArea)
{
    struct Case
    {
        QRect workArea;
        QSize frame;
        QPoint place;
    };
    const Case cases[] = {
        {QRect(0, 0, 1024, 738), QSize(547, 407), QPoint(477, 331)},      // 30-pixel task bar at the bottom
        {QRect(0, 30, 1024, 738), QSize(547, 407), QPoint(477, 361)},     // at the top
        {QRect(60, 0, 964, 768), QSize(547, 407), QPoint(477, 361)},      // at the left
        {QRect(1920, 0, 1280, 1024), QSize(547, 407), QPoint(2653, 617)}, // a second screen on the right
        {QRect(0, 0, 500, 300), QSize(547, 407), QPoint(-47, -107)},      // larger than the work area
    };
    for (const Case& c : cases) {
        const QPoint place = BottomRightPlace(c.workArea, c.frame);
        EXPECT_EQ(place, c.place);
        // QRect::bottomRight is inclusive (x+w-1), so the frame's last pixel must land on the work
        // area's last pixel.
        EXPECT_EQ(QRect(place, c.frame).bottomRight(), c.workArea.bottomRight());
    }
}

} // namespace

namespace {

// Entries "id:parent:state" (state "true" for done), in store order.
QList<TTaskListEntry> Entries(const QStringList& specs)
{
    // A spec may omit fields: a missing parent becomes empty, and a missing state becomes "false".
    QList<TTaskListEntry> tasks;
    for (const QString& spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        TTaskListEntry task;
        task.ID = parts.value(0);
        task.ParentId = parts.value(1);
        task.TaskState = parts.value(2, QStringLiteral("false"));
        tasks.append(task);
    }
    return tasks;
}

// The rows as "id/level", top to bottom.
QStringList Shown(const QList<TTaskListEntry>& tasks, const TSubtaskRows& arranged)
{
    // Level is indexed by entry, not by row. It is empty when there is no tree, and every level
    // then prints as 0.
    QStringList shown;
    for (int entry : arranged.Rows)
        shown << tasks[entry].ID + QLatin1Char('/') +
                     QString::number(arranged.Level.empty() ? 0 : arranged.Level[size_t(entry)]);
    return shown;
}

} // namespace

TEST(ArrangeSubtasks, WithoutParentsTheRowsAreKeptAsTheyAre)
{
    const QList<TTaskListEntry> tasks = Entries({"a", "b", "c"});
    // With no ParentId anywhere, the rows come back unchanged and no tree is built; Passing counts
    // the two rows.
    const TSubtaskRows arranged = ArrangeSubtasks(tasks, {2, 0}, {});
    EXPECT_EQ(arranged.Rows, (std::vector<int>{2, 0}));
    EXPECT_FALSE(arranged.Tree);
    EXPECT_EQ(arranged.Passing, 2);
    EXPECT_TRUE(arranged.Level.empty());
}

TEST(ArrangeSubtasks, SubtasksFollowTheirParentInTheOrderOfTheRows)
{
    // Rows in the order the list gives (sorted, done ones last): siblings keep it, three levels.
    const QList<TTaskListEntry> tasks = Entries({"p", "c1:p:true", "c2:p", "g:c2", "q", "d:q", "e:p:true"});
    // The top-level tasks follow their first appearance in the rows (q before p), and p's subtasks
    // keep the row order e, c2, c1. Subtasks counts direct subtasks only: p has 3 (c1, c2 and e,
    // not g), of which c1 and e are done.
    const TSubtaskRows arranged = ArrangeSubtasks(tasks, {6, 4, 3, 0, 2, 1, 5}, {});
    EXPECT_EQ(Shown(tasks, arranged), QStringList({"q/0", "d/1", "p/0", "e/1", "c2/1", "g/2", "c1/1"}));
    EXPECT_TRUE(arranged.Tree);
    EXPECT_EQ(arranged.Subtasks[0], 3);
    EXPECT_EQ(arranged.SubtasksDone[0], 2);
    EXPECT_EQ(arranged.ShownSubtasks[0], 3);
    EXPECT_EQ(arranged.Subtasks[2], 1);
    EXPECT_EQ(arranged.Subtasks[3], 0);
}

TEST(ArrangeSubtasks, ACollapsedParentHidesItsSubtasksButTheyStillPass)
{
    const QList<TTaskListEntry> tasks = Entries({"p", "c:p", "g:c", "q"});
    // The collapsed set holds identifiers: collapsing c hides g but still shows c. Passing still
    // counts all 4 rows, hidden ones included.
    const TSubtaskRows arranged = ArrangeSubtasks(tasks, {0, 1, 2, 3}, {QStringLiteral("c")});
    EXPECT_EQ(Shown(tasks, arranged), QStringList({"p/0", "c/1", "q/0"}));
    EXPECT_EQ(arranged.Passing, 4);
    const TSubtaskRows top = ArrangeSubtasks(tasks, {0, 1, 2, 3}, {QStringLiteral("p")});
    EXPECT_EQ(Shown(tasks, top), QStringList({"p/0", "q/0"}));
}

TEST(ArrangeSubtasks, ASubtaskWhoseParentIsNotShownOrNotThereStandsAtTheTop)
{
    // The parent filtered out (row 0 not among the rows), a parent that is not there, one's
    // own identifier as parent.
    // And one whose parent another program named by a UID not here.
    QList<TTaskListEntry> tasks = Entries({"p", "c:p", "g:c", "m:gone", "s:s", "u"});
    tasks[5].ParentMissing = true;
    // p (entry 0) is absent from the rows, so c stands at the top with g under it. m's parent does
    // not exist, and s names itself, so both stand at the top too.
    const TSubtaskRows arranged = ArrangeSubtasks(tasks, {5, 4, 3, 2, 1}, {});
    EXPECT_EQ(Shown(tasks, arranged), QStringList({"u/0", "s/0", "m/0", "c/0", "g/1"}));
    // Indexed by entry: only m (the parent is missing from the list) and u (the entry's own flag)
    // are marked. c is not marked, because its parent exists even though it is filtered out.
    EXPECT_EQ(arranged.ParentMissing, (std::vector<char>{0, 0, 0, 1, 0, 1}));
    // Named by another program alone: marked all the same.
    const QList<TTaskListEntry> alone = {tasks[5]};
    EXPECT_EQ(ArrangeSubtasks(alone, {0}, {}).ParentMissing, std::vector<char>{1});
    // The counts still cover p, which is not among the rows: one subtask in all, none of them
    // shown.
    EXPECT_EQ(arranged.Subtasks[0], 1); // all its subtasks, shown or not
    EXPECT_EQ(arranged.ShownSubtasks[0], 0);
}

TEST(ArrangeSubtasks, ACircleOfParentsHidesNoTask)
{
    // A two-task circle, a three-task circle with a subtask hanging under it, collapsed or not.
    const QList<TTaskListEntry> tasks = Entries({"a:b", "b:a", "x:z", "y:x", "z:y", "t:y", "top"});
    for (const QSet<QString>& collapsed : {QSet<QString>{}, QSet<QString>{QStringLiteral("y")}}) {
        // In each circle, the member met first in the rows heads it (y for x,y,z and a for a,b),
        // and the circle is broken there. Collapsing y hides t, z and x, yet Passing still counts
        // all 7.
        const TSubtaskRows arranged = ArrangeSubtasks(tasks, {6, 3, 0, 1, 5, 2, 4}, collapsed);
        QStringList ids;
        for (int entry : arranged.Rows)
            ids << tasks[entry].ID;
        if (collapsed.isEmpty()) {
            EXPECT_EQ(Shown(tasks, arranged),
                      QStringList({"top/0", "y/0", "t/1", "z/1", "x/2", "a/0", "b/1"}));
        } else {
            EXPECT_EQ(Shown(tasks, arranged), QStringList({"top/0", "y/0", "a/0", "b/1"}));
        }
        EXPECT_EQ(arranged.Passing, 7);
    }
}

namespace {

// An entry "id:parent:state:missing" (state "true" for done, missing "1" when another program
// named a parent that is not here).
TTaskListEntry Entry(const QString& spec)
{
    const QStringList parts = spec.split(QLatin1Char(':'));
    TTaskListEntry task;
    task.ID = parts.value(0);
    task.ParentId = parts.value(1);
    // Unlike Entries, this also turns an empty state into "false", and a fourth field of exactly
    // "1" sets ParentMissing.
    task.TaskState = parts.value(2).isEmpty() ? QStringLiteral("false") : parts.value(2);
    task.ParentMissing = parts.value(3) == QLatin1String("1");
    return task;
}

// What two arrangements differ in, "" when in nothing.
QString Difference(const TSubtaskRows& a, const TSubtaskRows& b)
{
    // The fields are checked in groups, and the first group that differs is named, so a failure
    // says what diverged.
    if (a.Rows != b.Rows)
        return QStringLiteral("rows");
    if (a.Passing != b.Passing || a.Tree != b.Tree)
        return QStringLiteral("passing or tree");
    if (a.Level != b.Level || a.ShownSubtasks != b.ShownSubtasks)
        return QStringLiteral("levels or shown subtasks");
    if (a.Subtasks != b.Subtasks || a.SubtasksDone != b.SubtasksDone)
        return QStringLiteral("counts of subtasks");
    if (a.ParentMissing != b.ParentMissing)
        return QStringLiteral("missing parents");
    return QString();
}

} // namespace

// After every step, the incrementally updated TSubtaskIndex must arrange the rows exactly as a
// fresh ArrangeSubtasks would. Each update call gets the list as it is after the change.
TEST(SubtaskIndex, FollowsEveryChangeAsAFreshArrangementOfAllEntriesWould)
{
    // Steps: "+spec" adds an entry at the end, "=spec" replaces the entry of its identifier,
    // "-id" removes it, "<id" collapses it, ">id" expands it.
    struct Case
    {
        const char* name;
        QStringList start;
        QStringList steps;
    };
    const Case cases[] = {
        {"a subtask added, ticked and unticked",
         {"p", "q"},
         {"+c:p", "=c:p:true", "=c:p:false", "+d:c:true"}},
        {"moved to another parent, made independent, made its own parent",
         {"p", "q", "c:p", "g:c"},
         {"=c:q", "=c:", "=g:g", "=g:q:true"}},
        {"a parent deleted, its subtasks miss it until it comes back",
         {"p", "c:p", "d:p:true", "q"},
         {"-p", "+p", "-c", "-d", "-q"}},
        {"a circle made by hand and broken again", {"a", "b:a", "c:b"}, {"=a:c", "=b:", "=a:"}},
        {"changes under collapsed parents",
         {"p", "c:p", "g:c", "x"},
         {"<c", "+h:c", "-g", ">c", "<p", "=c::true", "=x:h", "-h", ">p"}},
        {"a parent that arrives after its subtasks",
         {"m:gone", "n", "o:gone:true"},
         {"+gone", "=n:gone", "-gone"}},
        {"a parent another program named by a UID not here", {"u:::1", "v"}, {"=u:v::1", "=u:::", "+w:::1"}},
        {"entries that share an identifier", {"a", "a", "c:a"}, {"=c:a:true", "-a", "+a", "-c"}},
        {"the last subtask goes and the tree with it", {"p", "c:p"}, {"=c:", "+d:p", "-d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TTaskListEntry> tasks;
        for (const QString& spec : c.start)
            tasks.append(Entry(spec));
        QSet<QString> collapsed;
        TSubtaskIndex index;
        index.Set(tasks);
        for (const QString& step : c.steps) {
            SCOPED_TRACE(step.toStdString());
            const QString spec = step.mid(1);
            const QString id = spec.section(QLatin1Char(':'), 0, 0);
            // The position of the first entry with the step's identifier, or tasks.size() when
            // there is none; '+' does not use it.
            const auto at = std::find_if(tasks.begin(), tasks.end(),
                                         [&id](const TTaskListEntry& task) { return task.ID == id; }) -
                            tasks.begin();
            switch (step.at(0).toLatin1()) {
            case '+':
                tasks.append(Entry(spec));
                index.Appended(tasks);
                break;
            case '=':
                ASSERT_LT(at, tasks.size());
                tasks[at] = Entry(spec);
                // Changed gets the position of the replaced entry.
                index.Changed(tasks, int(at));
                break;
            case '-':
                ASSERT_LT(at, tasks.size());
                tasks.removeAt(at);
                // Removed gets the list after removal, together with the position the entry had.
                index.Removed(tasks, int(at));
                break;
            case '<':
                // Collapsing and expanding change only the set passed to Arrange, not the index.
                collapsed.insert(id);
                break;
            default:
                collapsed.remove(id);
            }
            // Every entry in the list's order, and the same list with every third left out.
            std::vector<int> all(size_t(tasks.size()));
            // Reverse iterators fill the vector with n-1 down to 0, so the rows run in reverse
            // store order. The second list drops entries whose number mod 3 is 1, so some parents
            // are filtered out.
            std::iota(all.rbegin(), all.rend(), 0);
            std::vector<int> some;
            for (int entry : all)
                if (entry % 3 != 1)
                    some.push_back(entry);
            for (const std::vector<int>& rows : {all, some}) {
                EXPECT_EQ(Difference(index.Arrange(tasks, rows, collapsed),
                                     ArrangeSubtasks(tasks, rows, collapsed)),
                          QString());
            }
            for (qsizetype entry = 0; entry < tasks.size(); ++entry) {
                const int first =
                    int(std::find_if(tasks.begin(), tasks.end(),
                                     [&](const TTaskListEntry& task) { return task.ID == tasks[entry].ID; }) -
                        tasks.begin());
                // EntryOf must give the first position of an identifier, even when identifiers
                // repeat.
                EXPECT_EQ(index.EntryOf(tasks[entry].ID), first);
            }
        }
    }
}
