// The query language of finding tasks, against a small set of tasks.
#include "data/TaskQuery.h"

#include <gtest/gtest.h>

namespace {

// Pairs a task with its category's name, because Matches takes the name separately from the
// record.
struct TFixtureTask
{
    TTaskInfo Task;
    QString CategoryName;
};

TFixtureTask Make(const QString& id, const QString& name, const QString& category, const QString& due,
                  const QString& priority = QStringLiteral("1"), bool done = false)
{
    // done becomes the state text "true", and otherwise "false".
    TFixtureTask t;
    t.Task.ID = id;
    t.Task.TaskName = name;
    t.Task.TaskDueDate = due;
    t.Task.TaskPriorityID = priority;
    t.Task.TaskState = done ? QStringLiteral("true") : QStringLiteral("false");
    t.CategoryName = category;
    return t;
}

// Today is 15 March 2027; due dates in the month/day/year short format.
std::vector<TFixtureTask> Tasks()
{
    std::vector<TFixtureTask> tasks;
    // The "unread" task's due text "soon" cannot be read as a date, and its content contains
    // "café" and "work", so word queries find it while due filters never do.
    tasks.push_back(Make("cafe", QStringLiteral("Buy coffee at the Café"), "Home", "3/15/2027", "0"));
    tasks.push_back(Make("late", "Pay the rent", "Home", "3/1/2027", "1"));
    tasks.push_back(Make("lateDone", "File the report", "Work", "2/20/2027", "2", true));
    tasks.push_back(Make("later", "PLAN the trip", "Work", "12/31/2027", "2"));
    tasks.push_back(Make("nodue", "Read a book", QStringLiteral("Bücher"), "none"));
    tasks.push_back(Make("unread", "Odd date", "Work", "soon"));
    tasks[1].Task.Reminder.State = true;
    tasks[2].Task.TaskContent = QStringLiteral("quarterly NUMBERS for the résumé");
    // has:note finds only this task, not lateDone with its content, so that qualifier follows
    // MarkFormState.
    tasks[3].Task.MarkFormState = true;
    tasks[3].Task.RepeatRule = QStringLiteral("FREQ=YEARLY");
    tasks[5].Task.TaskContent = QStringLiteral("café\nwork");
    return tasks;
}

// Runs one query over the fixture, with today fixed at 15 March 2027, and returns the matching
// identifiers in fixture order. Default formats read dates month first.
QStringList Found(const QString& text, const TFormatSettings& formats = {})
{
    const TTaskQuery query(text);
    QStringList ids;
    for (const TFixtureTask& t : Tasks())
        if (query.Matches(t.Task, t.CategoryName, QDate(2027, 3, 15), formats))
            ids << t.Task.ID;
    return ids;
}

} // namespace

TEST(TaskQueryTest, FindsWhatEachTermAsksFor)
{
    // The cases show several rules. Every word must occur in one task (so "coffee rent" finds
    // nothing), and overdue leaves out done tasks while due:< does not. Unknown qualifiers are
    // listed as problems, in the order given, and filter nothing.
    const QStringList all = {"cafe", "late", "lateDone", "later", "nodue", "unread"};
    const struct
    {
        const char* Query;
        QStringList Ids;
        QStringList Problems;
    } cases[] = {
        {"", all, {}},
        {"   ", all, {}},
        // words: name, content or category name, any case, any accents, every word
        {"cafe", {"cafe", "unread"}, {}},
        {"CAFÉ", {"cafe", "unread"}, {}},
        {"resume numbers", {"lateDone"}, {}},
        {"plan", {"later"}, {}},
        {"work", {"lateDone", "later", "unread"}, {}},
        {"bucher", {"nodue"}, {}},
        {"coffee rent", {}, {}},
        {"\"the trip\"", {"later"}, {}},
        {"note:", {}, {}}, // no value: a word like any other
        // due dates
        {"due:today", {"cafe"}, {}},
        {"due:overdue", {"late"}, {}},
        {"due:none", {"nodue"}, {}},
        {"due:<2027-03-15", {"late", "lateDone"}, {}},
        {"due:>2027-03-15", {"later"}, {}},
        {"due:2027-12-31", {"later"}, {}},
        {"due:next7days", {"cafe"}, {}},
        {"DUE:Today", {"cafe"}, {}},
        // the other qualifiers
        {"cat:work", {"lateDone", "later", "unread"}, {}},
        {"cat:Bucher", {"nodue"}, {}},
        {"prio:high", {"cafe"}, {}},
        {"prio:normal", {"late", "nodue", "unread"}, {}},
        {"prio:low", {"lateDone", "later"}, {}},
        {"is:done", {"lateDone"}, {}},
        {"is:open", {"cafe", "late", "later", "nodue", "unread"}, {}},
        {"has:reminder", {"late"}, {}},
        {"has:note", {"later"}, {}},
        {"is:repeating", {"later"}, {}},
        // combinations
        {"cat:Work is:open", {"later", "unread"}, {}},
        {"due:<2027-04-01 prio:low", {"lateDone"}, {}},
        {"due:overdue cat:Home pay", {"late"}, {}},
        // unknown qualifiers are reported and filter nothing
        {"due:tomorow", all, {"due:tomorow"}},
        {"colour:red cafe", {"cafe", "unread"}, {"colour:red"}},
        {"prio:urgent is:sub due:<31/01/2027", all, {"prio:urgent", "is:sub", "due:<31/01/2027"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        EXPECT_EQ(Found(QString::fromUtf8(c.Query)), c.Ids);
        EXPECT_EQ(TTaskQuery(QString::fromUtf8(c.Query)).Problems(), c.Problems);
    }
    // A blank query is empty; of "is:x" and "x", at least one must count as non-empty.
    EXPECT_TRUE(TTaskQuery(QStringLiteral("  ")).IsEmpty());
    EXPECT_FALSE(TTaskQuery(QStringLiteral("is:x")).IsEmpty() && TTaskQuery(QStringLiteral("x")).IsEmpty());
}

TEST(TaskQueryTest, ReadsDueDatesInTheUsersFormat)
{
    TFormatSettings dayFirst;
    dayFirst.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    TTaskInfo task;
    task.TaskState = QStringLiteral("false");
    task.TaskDueDate = QStringLiteral("01/03/2027");
    const QDate today(2027, 3, 15);
    // In the day-first format, 01/03/2027 is 1 March, which lies before 15 March and is therefore
    // overdue. Read month first, the same text is 3 January.
    EXPECT_TRUE(TTaskQuery(QStringLiteral("due:2027-03-01")).Matches(task, {}, today, dayFirst));
    EXPECT_TRUE(TTaskQuery(QStringLiteral("due:overdue")).Matches(task, {}, today, dayFirst));
    // Read in the month-first format the same text is another day.
    EXPECT_FALSE(TTaskQuery(QStringLiteral("due:2027-03-01")).Matches(task, {}, today, TFormatSettings()));
    EXPECT_TRUE(TTaskQuery(QStringLiteral("due:2027-01-03")).Matches(task, {}, today, TFormatSettings()));
}

TEST(TaskQueryTest, TheNextSevenDaysAreTodayAndTheSixDaysAfter)
{
    const QDate today(2027, 3, 15);
    const TTaskQuery query(QStringLiteral("due:next7days"));
    TTaskInfo task;
    task.TaskState = QStringLiteral("false");
    // The window is today through six days on, inclusive: 15 to 21 March match, while the 14th,
    // the 22nd and "none" do not.
    for (const auto& [due, found] : std::vector<std::pair<QString, bool>>{{"3/14/2027", false},
                                                                          {"3/15/2027", true},
                                                                          {"3/21/2027", true},
                                                                          {"3/22/2027", false},
                                                                          {"none", false}}) {
        task.TaskDueDate = due;
        EXPECT_EQ(query.Matches(task, {}, today, TFormatSettings()), found) << due.toStdString();
    }
}

TEST(TaskQueryTest, TheSelectorsListsAreQueriesOfTheLanguage)
{
    QStringList queries;
    // Each selector list's query must parse without problems, and QueryOfTaskList must map its
    // Filter back to that same query.
    for (const TTaskListQuery& list : TaskListQueries()) {
        EXPECT_TRUE(TTaskQuery(list.Query).Problems().isEmpty()) << list.Query.toStdString();
        EXPECT_EQ(QueryOfTaskList(list.Filter), list.Query);
        queries << list.Query;
    }
    EXPECT_EQ(queries, QStringList({"due:today", "due:overdue", "due:next7days", "due:none"}));
    // Any other text gives an empty query: an unknown filter, an empty one, a different letter
    // case, or even a query text itself.
    for (const char* other : {"all", "edit", "", "LIST:TODAY", "due:today"})
        EXPECT_EQ(QueryOfTaskList(QString::fromLatin1(other)), QString()) << other;
}
