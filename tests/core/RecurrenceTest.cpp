// The next occurrence of a repeating task, through libical's recurrence iterator.
#include "StoreTestSupport.h"
#include "data/ICalendar.h"

namespace {

using CaseNames::PrintTo;

// One row: a done repeating task and what NextOccurrence must make of it. Every date here is a day
// only; Repeating adds a fixed reminder time.
struct OccurrenceCase
{
    const char* Name;
    // The recurrence rule text as stored on the task. "FREQ=SOMETIMES" is one libical does not
    // accept, and its row expects the series to end.
    const char* Rule;
    QDate Due;      // invalid: no due date
    QDate Reminder; // invalid: no reminder
    QDate NextDue;  // invalid with NextReminder invalid too: the series ends
    QDate NextReminder;
    // Under COUNT the next occurrence carries one fewer, so COUNT=3 becomes COUNT=2. It is nullptr
    // only where the series ends or the row only feeds Repeating, and then it is never read.
    const char* NextRule; // the rule the next occurrence keeps
};

// Every field other than the rule, state, due date and reminder is the same for each row. That way
// the whole-record comparison in the test sees only what NextOccurrence changes.
TTaskInfo Repeating(const OccurrenceCase& c)
{
    TTaskInfo t =
        MakeTask(QStringLiteral("task20260105080000000"), QStringLiteral("Repeat"), DefaultCategoryID);
    t.Uid = QStringLiteral("repeat@example.com");
    t.RepeatRule = QString::fromLatin1(c.Rule);
    t.TaskState = QStringLiteral("true"); // ticked done: the next one is not
    if (c.Due.isValid())
        t.TaskDueDate = DateToStr(DateToTDateTime(c.Due), UnitedStates());
    if (c.Reminder.isValid())
        t.Reminder = {true, DateToTDateTime(c.Reminder), TimeToTDateTime(QTime(9, 15, 30))};
    return t;
}

class NextOccurrenceTable : public ::testing::TestWithParam<OccurrenceCase>
{
};

TEST_P(NextOccurrenceTable, MovesDueDateAndReminder)
{
    const OccurrenceCase& c = GetParam();
    const TTaskInfo task = Repeating(c);
    TTaskInfo next;
    QString problem;
    const bool moved = NextOccurrence(task, UnitedStates(), next, &problem);
    // With both expected dates invalid the series must end, and only the false return is checked.
    if (!c.NextDue.isValid() && !c.NextReminder.isValid()) {
        EXPECT_FALSE(moved) << next.TaskDueDate.toStdString();
        return;
    }
    // ASSERT stops the test here, so a failed move never reaches the comparison; the problem text
    // is printed instead.
    ASSERT_TRUE(moved) << problem.toStdString();
    TTaskInfo wanted = task;
    wanted.TaskState = QStringLiteral("false");
    if (c.NextDue.isValid())
        wanted.TaskDueDate = DateToStr(DateToTDateTime(c.NextDue), UnitedStates());
    if (c.NextReminder.isValid())
        wanted.Reminder.Date = DateToTDateTime(c.NextReminder);
    wanted.RepeatRule = QString::fromLatin1(c.NextRule);
    // Comparing whole records also checks that the name, category, Uid and reminder time carry
    // over unchanged.
    EXPECT_EQ(next, wanted);
}

// 9 January 2026 is a Friday, so the weekdays rule moves it over the weekend to Monday 12 January.
const QDate kFriday(2026, 1, 9);

// A reminder a day before the due date keeps its gap: 8 and 9 January become 9 and 10. A monthly
// 31st skips February, going from 31 January to 31 March. 29 February 2024 next comes in 2028.
// With no due date the reminder day steps instead: 30 December 2026 + 3 = 2 January 2027. UNTIL
// includes its own day, so UNTIL=20260110 still yields 10 January while UNTIL=20260109 ends the
// series. A rule whose day never occurs ends it too.
INSTANTIATE_TEST_SUITE_P(
    Rules, NextOccurrenceTable,
    ::testing::Values(
        OccurrenceCase{"Daily", "FREQ=DAILY", kFriday, kFriday, QDate(2026, 1, 10), QDate(2026, 1, 10),
                       "FREQ=DAILY"},
        OccurrenceCase{"ReminderDayBeforeDue", "FREQ=DAILY", kFriday, QDate(2026, 1, 8), QDate(2026, 1, 10),
                       QDate(2026, 1, 9), "FREQ=DAILY"},
        OccurrenceCase{"WeekdaysFromFriday",
                       "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
                       kFriday,
                       {},
                       QDate(2026, 1, 12),
                       {},
                       "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"},
        OccurrenceCase{"Weekly", "FREQ=WEEKLY", QDate(2026, 1, 5), {}, QDate(2026, 1, 12), {}, "FREQ=WEEKLY"},
        OccurrenceCase{"MonthlyOnThe31st",
                       "FREQ=MONTHLY;BYMONTHDAY=31",
                       QDate(2026, 1, 31),
                       {},
                       QDate(2026, 3, 31),
                       {},
                       "FREQ=MONTHLY;BYMONTHDAY=31"},
        OccurrenceCase{"YearlyOn29February",
                       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
                       QDate(2024, 2, 29),
                       {},
                       QDate(2028, 2, 29),
                       {},
                       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
        OccurrenceCase{"EveryThreeDaysFromTheReminderDay",
                       "FREQ=DAILY;INTERVAL=3",
                       {},
                       QDate(2026, 12, 30),
                       {},
                       QDate(2027, 1, 2),
                       "FREQ=DAILY;INTERVAL=3"},
        OccurrenceCase{"CountLeftIsLowered",
                       "FREQ=DAILY;COUNT=3",
                       kFriday,
                       {},
                       QDate(2026, 1, 10),
                       {},
                       "FREQ=DAILY;COUNT=2"},
        OccurrenceCase{"CountOfOneEnds", "FREQ=DAILY;COUNT=1", kFriday, {}, {}, {}, nullptr},
        OccurrenceCase{"UntilNotReached",
                       "FREQ=DAILY;UNTIL=20260110",
                       kFriday,
                       {},
                       QDate(2026, 1, 10),
                       {},
                       "FREQ=DAILY;UNTIL=20260110"},
        OccurrenceCase{"UntilReached", "FREQ=DAILY;UNTIL=20260109", kFriday, {}, {}, {}, nullptr},
        OccurrenceCase{"AMillionTimes",
                       "FREQ=DAILY;COUNT=1000000",
                       kFriday,
                       {},
                       QDate(2026, 1, 10),
                       {},
                       "FREQ=DAILY;COUNT=999999"},
        OccurrenceCase{"RuleLibicalRejects", "FREQ=SOMETIMES", kFriday, {}, {}, {}, nullptr},
        OccurrenceCase{"ThirtiethOfFebruaryNeverComes",
                       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30",
                       kFriday,
                       {},
                       {},
                       {},
                       nullptr},
        OccurrenceCase{"NoDayToStartFrom", "FREQ=DAILY", {}, {}, {}, {}, nullptr}),
    [](const ::testing::TestParamInfo<OccurrenceCase>& info) { return std::string(info.param.Name); });

// COUNT includes the first occurrence. Stepping a weekly COUNT=3 task gives 5, 12 and 19 January
// and then stops, because each step lowers COUNT until the last one ends the series.
TEST(NextOccurrence, ACountOfThreeGivesThreeOccurrencesInAll)
{
    TTaskInfo task = Repeating({"", "FREQ=WEEKLY;COUNT=3", QDate(2026, 1, 5), {}, {}, {}, nullptr});
    QStringList dues{task.TaskDueDate};
    TTaskInfo next;
    // The 10-entry cap ends the loop even if the series never stops. This call passes no problem
    // pointer, which the shown calls treat as optional.
    while (dues.size() < 10 && NextOccurrence(task, UnitedStates(), next)) {
        dues.append(next.TaskDueDate);
        task = next;
    }
    EXPECT_EQ(dues, (QStringList{QStringLiteral("1/5/2026"), QStringLiteral("1/12/2026"),
                                 QStringLiteral("1/19/2026")}));
}

TEST(NextOccurrence, ATaskThatDoesNotRepeatOrWhoseDueDateDoesNotReadSaysWhy)
{
    // An empty rule means the task does not repeat. NextOccurrence refuses it and still fills
    // problem.
    TTaskInfo task = Repeating({"", "", QDate(2026, 1, 5), {}, {}, {}, nullptr});
    TTaskInfo next;
    QString problem;
    EXPECT_FALSE(NextOccurrence(task, UnitedStates(), next, &problem));
    EXPECT_FALSE(problem.isEmpty());
    task.RepeatRule = QStringLiteral("FREQ=DAILY");
    // Under the month-first settings "31/31/2026" has month 31, so the due text cannot be read,
    // and the problem must quote it.
    task.TaskDueDate = QStringLiteral("31/31/2026");
    EXPECT_FALSE(NextOccurrence(task, UnitedStates(), next, &problem));
    EXPECT_TRUE(problem.contains(QLatin1String("31/31/2026"))) << problem.toStdString();
}

} // namespace

namespace {

// The editor's choices and the rules they stand for: each choice's rule reads back as the
// choice, and a rule the choices cannot show is Custom, whatever its spelling.
TEST(RepeatChoice, RulesReadAsTheChoicesTheyAre)
{
    // Days is non-zero only for EveryNDays, where it holds the interval.
    const struct
    {
        const char* Rule;
        TRepeatKind Kind;
        int Days;
    } cases[] = {
        {"", TRepeatKind::Never, 0},
        {"FREQ=DAILY", TRepeatKind::Daily, 0},
        {"FREQ=DAILY;INTERVAL=1", TRepeatKind::Daily, 0},
        {"FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", TRepeatKind::Weekdays, 0},
        {"FREQ=WEEKLY", TRepeatKind::Weekly, 0},
        {"FREQ=MONTHLY", TRepeatKind::Monthly, 0},
        {"FREQ=YEARLY", TRepeatKind::Yearly, 0},
        {"FREQ=DAILY;INTERVAL=3", TRepeatKind::EveryNDays, 3},
        {"freq=daily;interval=14", TRepeatKind::EveryNDays, 14},
        // What the choices cannot show.
        {"FREQ=WEEKLY;BYDAY=SA", TRepeatKind::Custom, 0},
        {"FREQ=DAILY;COUNT=5", TRepeatKind::Custom, 0},
        {"FREQ=MONTHLY;UNTIL=20271231", TRepeatKind::Custom, 0},
        {"FREQ=WEEKLY;INTERVAL=2", TRepeatKind::Custom, 0},
        {"FREQ=DAILY;INTERVAL=5000", TRepeatKind::Custom, 0},
        {"FREQ=HOURLY", TRepeatKind::Custom, 0},
        {"not a rule", TRepeatKind::Custom, 0},
    };
    // Case does not matter: "freq=daily;interval=14" reads as every 14 days. INTERVAL=1 reads as
    // plain Daily, and an interval of 5000 reads as Custom.
    for (const auto& c : cases) {
        const TRepeat repeat = RepeatOfRule(QLatin1String(c.Rule));
        EXPECT_EQ(repeat.Kind, c.Kind) << c.Rule;
        EXPECT_EQ(repeat.Days, c.Days) << c.Rule;
        // The round trip checks that a choice's rule reads back as the same choice. Custom and
        // Never are left out because RuleOfRepeat gives an empty rule for both, and an empty rule
        // reads back as Never.
        if (c.Kind != TRepeatKind::Custom && c.Kind != TRepeatKind::Never) {
            const TRepeat again = RepeatOfRule(RuleOfRepeat(repeat));
            EXPECT_EQ(again.Kind, c.Kind) << c.Rule;
            EXPECT_EQ(again.Days, c.Days) << c.Rule;
        }
    }
    EXPECT_TRUE(RuleOfRepeat({TRepeatKind::Custom, 0}).isEmpty());
    EXPECT_TRUE(RuleOfRepeat({TRepeatKind::Never, 0}).isEmpty());
}

} // namespace
