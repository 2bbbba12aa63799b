// Items other programs write, kept whole: an imported item comes back from the export byte for
// byte while its task is untouched, and with only the lines of an edited field changed; what
// the grid cannot show (more categories, more alarms, a cancelled state, a zoned moment, a
// parent) reads as the grid's nearest and stays in the item. The fixtures are hand-written in
// the shapes RFC 5545's examples show, and written at test time by another iCalendar library
// (python3-icalendar).
#include "ScopedEnv.h"
#include "StoreTestSupport.h"
#include "data/ICalendar.h"
#include "data/Identifier.h"

#include <QProcess>
#include <QSet>

#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using CaseNames::PrintTo;

const QString kWork = QStringLiteral("category20260105080000001");
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

Tcategorylist Categories()
{
    return {MakeCategory(DefaultCategoryID, QStringLiteral("Personal"), 4),
            MakeCategory(kWork, QStringLiteral("Work"), 5)};
}

// Local times are Berlin's for every test here; the process's zone is put back afterwards.
class OtherPrograms : public ::testing::Test
{
private:
    TScopedTimeZone FZone{"Europe/Berlin"};
};

QByteArray Calendar(const QByteArray& inner)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Program//EN\r\n" + inner + "END:VCALENDAR\r\n";
}

// The VTODOs of a text, each from its BEGIN line to its END line, as written.
QByteArrayList TodoTexts(const QByteArray& text)
{
    QByteArrayList todos;
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = text.indexOf("BEGIN:VTODO", from);
        if (begin < 0)
            return todos;
        const qsizetype end = text.indexOf("END:VTODO", begin);
        const qsizetype lineEnd = text.indexOf('\n', end);
        todos.append(text.mid(begin, lineEnd + 1 - begin));
        from = lineEnd + 1;
    }
}

// The names of the lines one text has and the other has not.
QSet<QByteArray> ChangedNames(const QByteArray& before, const QByteArray& after)
{
    auto lines = [](const QByteArray& text) {
        QByteArrayList logical;
        for (const QByteArray& physical : text.split('\n')) {
            if ((physical.startsWith(' ') || physical.startsWith('\t')) && !logical.isEmpty())
                logical.last() += physical;
            else if (!physical.isEmpty())
                logical.append(physical);
        }
        return logical;
    };
    const QByteArrayList a = lines(before);
    const QByteArrayList b = lines(after);
    QSet<QByteArray> names;
    auto name = [](const QByteArray& line) {
        qsizetype end = 0;
        while (end < line.size() && line[end] != ';' && line[end] != ':')
            ++end;
        return line.left(end);
    };
    for (const QByteArray& line : a)
        if (!b.contains(line))
            names.insert(name(line));
    for (const QByteArray& line : b)
        if (!a.contains(line))
            names.insert(name(line));
    return names;
}

// The tasks the file's items become, as the importer makes them: an identifier, the category
// the item is filed under (made when it is new), the item's text kept.
TTaskInfoList Imported(const QByteArray& file, Tcategorylist& categories)
{
    const TICalendarImport read = ReadICalendar(file, categories, UnitedStates());
    EXPECT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    for (qsizetype i = 0; i < read.NewCategories.size(); ++i)
        categories.append(
            MakeCategory(QStringLiteral("category2026030100000%1").arg(i, 4, 10, QLatin1Char('0')),
                         read.NewCategories[i], 4));
    TTaskInfoList tasks;
    for (qsizetype i = 0; i < read.Items.size(); ++i) {
        const TICalendarItem& item = read.Items[i];
        EXPECT_FALSE(item.Skipped) << item.Problems.join(QLatin1String("; ")).toStdString();
        TTaskInfo task = item.Task;
        task.ID = QStringLiteral("task2026030100000%1").arg(i, 4, 10, QLatin1Char('0'));
        for (const TCategoryInfo& c : std::as_const(categories))
            if (task.TaskCategoryID.isEmpty() && c.CategoryName == item.CategoryName)
                task.TaskCategoryID = c.ID;
        task.ICalendar = item.Original;
        tasks.append(task);
    }
    return tasks;
}

QString CategoryName(const Tcategorylist& categories, const QString& id)
{
    for (const TCategoryInfo& c : categories)
        if (c.ID == id)
            return c.CategoryName;
    return {};
}

// One item as another program wrote it, and what the grid shows of it.
struct ItemCase
{
    const char* Name;
    QByteArray Todo;
    const char* TaskName;
    const char* Category; // "" for none
    const char* Done;
    const char* Due; // as the grid shows it
    const char* Priority;
    QDateTime Reminder; // local; invalid for none
    const char* Rule;
};

class ItemRoundTrip : public OtherPrograms, public ::testing::WithParamInterface<ItemCase>
{
};

// Read as the grid shows it; exported untouched, the item comes back byte for byte; renamed,
// only the name's line and the moment of the change are new.
TEST_P(ItemRoundTrip, ComesBackAsWrittenAndEditedOnlyWhereChanged)
{
    const ItemCase& c = GetParam();
    const QByteArray file = Calendar(c.Todo);
    Tcategorylist categories = Categories();
    const TTaskInfoList tasks = Imported(file, categories);
    ASSERT_EQ(tasks.size(), 1);
    const TTaskInfo& task = tasks[0];
    EXPECT_EQ(task.TaskName, QString::fromUtf8(c.TaskName));
    EXPECT_EQ(CategoryName(categories, task.TaskCategoryID), QString::fromUtf8(c.Category));
    EXPECT_EQ(task.TaskState, QString::fromUtf8(c.Done));
    EXPECT_EQ(task.TaskDueDate, QString::fromUtf8(c.Due));
    EXPECT_EQ(task.TaskPriorityID, QString::fromUtf8(c.Priority));
    EXPECT_EQ(task.Reminder.State, c.Reminder.isValid());
    if (c.Reminder.isValid()) {
        EXPECT_EQ(TDateTimeToDate(task.Reminder.Date), c.Reminder.date());
        EXPECT_EQ(TDateTimeToTime(task.Reminder.Time), c.Reminder.time());
    }
    EXPECT_EQ(task.RepeatRule, QString::fromUtf8(c.Rule));

    const QByteArray untouched = TasksToICalendar(tasks, categories, UnitedStates(), kNow);
    EXPECT_EQ(TodoTexts(untouched), TodoTexts(file));
    EXPECT_EQ(ChangedTodoFields(task.ICalendar, task, categories, UnitedStates()), 0u);

    TTaskInfo renamed = task;
    renamed.TaskName = QStringLiteral("Renamed here");
    const QByteArray edited = TasksToICalendar({renamed}, categories, UnitedStates(), kNow);
    ASSERT_EQ(TodoTexts(edited).size(), 1);
    const QSet<QByteArray> allowed{"SUMMARY", "DTSTAMP", "LAST-MODIFIED", "SEQUENCE"};
    const QSet<QByteArray> changed = ChangedNames(TodoTexts(file).join(), TodoTexts(edited)[0]);
    EXPECT_TRUE(changed.contains("SUMMARY"));
    EXPECT_TRUE((changed - allowed).isEmpty())
        << QByteArrayList(changed.cbegin(), changed.cend()).join(' ').data();
    // And the edited item reads back as the edited task.
    Tcategorylist again = categories;
    const TTaskInfoList back = Imported(edited, again);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].TaskName, QStringLiteral("Renamed here"));
    EXPECT_EQ(back[0].TaskState, task.TaskState);
    EXPECT_EQ(back[0].TaskDueDate, task.TaskDueDate);
}

QDateTime Local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemRoundTrip,
    ::testing::Values(
        // RFC 5545 3.6.2's first example: two categories in one list, a date, a class.
        ItemCase{"TaxReturn",
                 "BEGIN:VTODO\r\nUID:20070313T123432Z-456553@example.com\r\nDTSTAMP:20070313T123432Z\r\n"
                 "DUE;VALUE=DATE:20070501\r\nSUMMARY:Submit Quebec Income Tax Return for 2006\r\n"
                 "CLASS:CONFIDENTIAL\r\nCATEGORIES:FAMILY,FINANCE\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\n",
                 "Submit Quebec Income Tax Return for 2006",
                 "FAMILY",
                 "false",
                 "5/1/2007",
                 "1",
                 {},
                 ""},
        // Its second: done by COMPLETED alone, a start and a due moment in UTC.
        ItemCase{
            "RevisedDraft",
            "BEGIN:VTODO\r\nUID:20070514T103211Z-123404@example.com\r\nDTSTAMP:20070514T103211Z\r\n"
            "DTSTART:20070514T110000Z\r\nDUE:20070709T130000Z\r\nCOMPLETED:20070707T100000Z\r\n"
            "SUMMARY:Submit Revised Internet-Draft\r\nPRIORITY:1\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\n",
            "Submit Revised Internet-Draft",
            "",
            "true",
            "7/9/2007",
            "0",
            {},
            ""},
        // Categories over several lines: filed under the first that exists here; all kept.
        ItemCase{"ManyCategories",
                 "BEGIN:VTODO\r\nUID:cats@example.com\r\nSUMMARY:Sort the shed\r\n"
                 "CATEGORIES:Garden,Smith\\, John\r\nCATEGORIES:Work\r\nEND:VTODO\r\n",
                 "Sort the shed",
                 "Work",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        // A name with a comma is one category.
        ItemCase{"CommaInACategory",
                 "BEGIN:VTODO\r\nUID:comma@example.com\r\nSUMMARY:Call\r\nCATEGORIES:Smith\\, "
                 "John\r\nEND:VTODO\r\n",
                 "Call",
                 "Smith, John",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        // Two alarms: the first that gives a moment is the reminder; a trigger as RFC 5545's
        // example writes it, without VALUE=DATE-TIME, gives its moment too.
        ItemCase{"TwoAlarmsTheFirstWithoutValue",
                 "BEGIN:VTODO\r\nUID:alarms@example.com\r\nSUMMARY:Dentist\r\nDUE:20260310T090000Z\r\n"
                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Dentist\r\nTRIGGER:20260309T170000Z\r\nEND:"
                 "VALARM\r\n"
                 "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VTODO\r\n",
                 "Dentist", "", "false", "3/10/2026", "1", Local(2026, 3, 9, 18, 0), ""},
        ItemCase{"TriggerFromTheEnd",
                 "BEGIN:VTODO\r\nUID:end@example.com\r\nSUMMARY:Report\r\nDTSTART:20260309T080000Z\r\n"
                 "DUE:20260310T080000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Report\r\n"
                 "TRIGGER;RELATED=END:-PT1H\r\nEND:VALARM\r\nEND:VTODO\r\n",
                 "Report", "", "false", "3/10/2026", "1", Local(2026, 3, 10, 8, 0), ""},
        ItemCase{"TriggerFromTheStart",
                 "BEGIN:VTODO\r\nUID:start@example.com\r\nSUMMARY:Report\r\nDTSTART:20260309T080000Z\r\n"
                 "DUE:20260310T080000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Report\r\n"
                 "TRIGGER;RELATED=START:PT30M\r\nEND:VALARM\r\nEND:VTODO\r\n",
                 "Report", "", "false", "3/10/2026", "1", Local(2026, 3, 9, 9, 30), ""},
        ItemCase{
            "TriggerWithValueDateTime",
            "BEGIN:VTODO\r\nUID:value@example.com\r\nSUMMARY:Call\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
            "DESCRIPTION:Call\r\nTRIGGER;VALUE=DATE-TIME:19970317T133000Z\r\nEND:VALARM\r\nEND:VTODO\r\n",
            "Call", "", "false", "none", "1", Local(1997, 3, 17, 14, 30), ""},
        // Cancelled: shown done, written back cancelled. In process, partly done: not done.
        ItemCase{
            "Cancelled",
            "BEGIN:VTODO\r\nUID:cancelled@example.com\r\nSUMMARY:Trip\r\nSTATUS:CANCELLED\r\nEND:VTODO\r\n",
            "Trip",
            "",
            "true",
            "none",
            "1",
            {},
            ""},
        ItemCase{"InProcess",
                 "BEGIN:VTODO\r\nUID:busy@example.com\r\nSUMMARY:Paint\r\nSTATUS:IN-PROCESS\r\n"
                 "PERCENT-COMPLETE:40\r\nEND:VTODO\r\n",
                 "Paint",
                 "",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        // A repeating task with a start and no DUE moves on from its start.
        ItemCase{"StartAndRuleWithoutDue",
                 "BEGIN:VTODO\r\nUID:weekly@example.com\r\nSUMMARY:Bins\r\nDTSTART;VALUE=DATE:20260302\r\n"
                 "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEND:VTODO\r\n",
                 "Bins",
                 "",
                 "false",
                 "3/2/2026",
                 "1",
                 {},
                 "FREQ=WEEKLY;BYDAY=MO"},
        // A zoned DUE late in New York is the next day here, and keeps its time and zone.
        ItemCase{"ZonedDue",
                 "BEGIN:VTODO\r\nUID:zoned@example.com\r\nSUMMARY:Call New York\r\n"
                 "DUE;TZID=America/New_York:20260302T230000\r\nEND:VTODO\r\n",
                 "Call New York",
                 "",
                 "false",
                 "3/3/2026",
                 "1",
                 {},
                 ""},
        ItemCase{"PriorityZero",
                 "BEGIN:VTODO\r\nUID:zero@example.com\r\nSUMMARY:Whenever\r\nPRIORITY:0\r\nEND:VTODO\r\n",
                 "Whenever",
                 "",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        ItemCase{"Subtask",
                 "BEGIN:VTODO\r\nUID:child@example.com\r\nSUMMARY:Buy paint\r\n"
                 "RELATED-TO;RELTYPE=PARENT:paint-the-house@example.com\r\nEND:VTODO\r\n",
                 "Buy paint",
                 "",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        // Folded inside characters of several bytes: read whole, written back with its folds.
        ItemCase{"FoldedInsideCharacters",
                 "BEGIN:VTODO\r\nUID:folded@example.org\r\nSUMMARY:Caf\xC3\r\n \xA9 \xE6\x97\xA5\xE6\x97\r\n "
                 "\xA5 \xF0\x9F\r\n\t\x8E\x89 e\xCC\r\n \x81\r\nEND:VTODO\r\n",
                 "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x97\xA5 \xF0\x9F\x8E\x89 e\xCC\x81",
                 "",
                 "false",
                 "none",
                 "1",
                 {},
                 ""},
        ItemCase{"TrailingBlanks",
                 "BEGIN:VTODO\r\nUID:blanks@example.com\r\nSUMMARY:Milk   \r\nDESCRIPTION:  two  \r\n"
                 "END:VTODO\r\n",
                 "Milk   ",
                 "",
                 "false",
                 "none",
                 "1",
                 {},
                 ""}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.Name); });

TEST_F(OtherPrograms, EditedFieldsChangeTheirOwnLinesAndKeepTheRest)
{
    const QByteArray file =
        Calendar("BEGIN:VTODO\r\nUID:keep@example.com\r\nSUMMARY:Trip\r\nSTATUS:CANCELLED\r\n"
                 "PRIORITY:0\r\nDUE;TZID=America/New_York:20260302T230000\r\n"
                 "RELATED-TO:parent@example.com\r\nCATEGORIES:Garden,Work\r\n"
                 "X-OTHER-PROGRAM;X-PARAM=1:kept\r\nEND:VTODO\r\n");
    Tcategorylist categories = Categories();
    const TTaskInfoList tasks = Imported(file, categories);
    ASSERT_EQ(tasks.size(), 1);
    const QByteArray todo = TodoTexts(file)[0];
    struct Edit
    {
        const char* Name;
        std::function<void(TTaskInfo&)> Change;
        QSet<QByteArray> Lines;
    };
    const QVector<Edit> edits{
        {"content", [](TTaskInfo& t) { t.TaskContent = QStringLiteral("new notes"); }, {"DESCRIPTION"}},
        {"priority", [](TTaskInfo& t) { t.TaskPriorityID = QStringLiteral("0"); }, {"PRIORITY"}},
        {"due", [](TTaskInfo& t) { t.TaskDueDate = QStringLiteral("3/20/2026"); }, {"DUE"}},
        {"not done", [](TTaskInfo& t) { t.TaskState = QStringLiteral("false"); }, {"STATUS"}},
        {"category", [](TTaskInfo& t) { t.TaskCategoryID = DefaultCategoryID; }, {"CATEGORIES"}},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.Name);
        TTaskInfo task = tasks[0];
        edit.Change(task);
        const QByteArrayList written = TodoTexts(TasksToICalendar({task}, categories, UnitedStates(), kNow));
        ASSERT_EQ(written.size(), 1);
        const QSet<QByteArray> changed =
            ChangedNames(todo, written[0]) - QSet<QByteArray>{"DTSTAMP", "LAST-MODIFIED"};
        EXPECT_EQ(changed, edit.Lines) << written[0].data();
        EXPECT_TRUE(written[0].contains("X-OTHER-PROGRAM;X-PARAM=1:kept\r\n"));
        EXPECT_TRUE(written[0].contains("RELATED-TO:parent@example.com\r\n"));
    }
    // Ticked done again, a cancelled task stays cancelled.
    EXPECT_TRUE(TasksToICalendar(tasks, categories, UnitedStates(), kNow).contains("STATUS:CANCELLED\r\n"));
}

// A time zone the items name goes into each item's text, and once into an export of many.
TEST_F(OtherPrograms, AnExportOfManyWritesEachTimeZoneOnceAndTheTasksInTheirOrder)
{
    const QByteArray zone = "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\n"
                            "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
                            "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
                            "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                            "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const QByteArray file = Calendar(
        zone +
        "BEGIN:VTODO\r\nUID:a@example.com\r\nSUMMARY:A\r\nDUE;TZID=America/New_York:20260302T230000\r\n"
        "END:VTODO\r\nBEGIN:VTODO\r\nUID:b@example.com\r\nSUMMARY:B\r\n"
        "DUE;TZID=America/New_York:20260304T230000\r\nEND:VTODO\r\n");
    Tcategorylist categories = Categories();
    TTaskInfoList tasks = Imported(file, categories);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_TRUE(tasks[0].ICalendar.contains(zone));
    EXPECT_EQ(tasks[0].TaskDueDate, QStringLiteral("3/3/2026"));
    tasks.insert(1, MakeTask(QStringLiteral("task20260301000000100"), QStringLiteral("Ours"), kWork));
    const QByteArray out = TasksToICalendar(tasks, categories, UnitedStates(), kNow);
    EXPECT_EQ(out.count("BEGIN:VTIMEZONE"), 1);
    EXPECT_TRUE(out.startsWith("BEGIN:VCALENDAR\r\nPRODID:-//Taskwick//Taskwick//EN\r\nVERSION:2.0\r\n"));
    const QByteArrayList todos = TodoTexts(out);
    ASSERT_EQ(todos.size(), 3);
    EXPECT_EQ(todos[0], TodoTexts(file)[0]);
    EXPECT_TRUE(todos[1].contains("SUMMARY:Ours"));
    EXPECT_EQ(todos[2], TodoTexts(file)[1]);
    Tcategorylist again = categories;
    const TTaskInfoList back = Imported(out, again);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[2].TaskDueDate, QStringLiteral("3/5/2026"));
}

// An instance overriding one occurrence joins its master wherever it stands; the master keeps
// its rule, and is not counted twice.
TEST_F(OtherPrograms, AnOverrideBeforeItsMasterJoinsIt)
{
    const QByteArray override = "BEGIN:VTODO\r\nUID:bins@example.com\r\nRECURRENCE-ID;VALUE=DATE:20260309\r\n"
                                "SUMMARY:Bins (late)\r\nDUE;VALUE=DATE:20260310\r\nEND:VTODO\r\n";
    const QByteArray master =
        "BEGIN:VTODO\r\nUID:bins@example.com\r\nSUMMARY:Bins\r\nDUE;VALUE=DATE:20260302\r\n"
        "DTSTART;VALUE=DATE:20260302\r\nRRULE:FREQ=WEEKLY\r\nEND:VTODO\r\n";
    for (const QByteArray& file : {Calendar(override + master), Calendar(master + override)}) {
        const TICalendarImport read = ReadICalendar(file, Categories(), UnitedStates());
        ASSERT_EQ(read.Items.size(), 1);
        EXPECT_EQ(read.Items[0].Task.TaskName, QStringLiteral("Bins"));
        EXPECT_EQ(read.Items[0].Task.RepeatRule, QStringLiteral("FREQ=WEEKLY"));
        EXPECT_TRUE(read.Items[0].Original.contains(override));
        EXPECT_TRUE(read.Items[0].Original.contains(master));
        // Written back with it.
        Tcategorylist categories = Categories();
        const TTaskInfoList tasks = Imported(file, categories);
        EXPECT_EQ(TodoTexts(TasksToICalendar(tasks, categories, UnitedStates(), kNow)).size(), 2);
    }
    // An override whose master is not in the file is a task of its own.
    const TICalendarImport alone = ReadICalendar(Calendar(override), Categories(), UnitedStates());
    ASSERT_EQ(alone.Items.size(), 1);
    EXPECT_EQ(alone.Items[0].Task.TaskName, QStringLiteral("Bins (late)"));
}

// A weekly task whose item excludes a day passes over it when ticked done; a day the item adds
// is an occurrence; a COUNT counts the days passed over.
TEST_F(OtherPrograms, ExcludedAndAddedDaysAreHonouredWhenTheTaskMovesOn)
{
    struct Case
    {
        const char* Lines;
        const char* Rule;
        const char* Next;
        const char* NextRule;
        const char* Then; // the occurrence after the next
    } cases[] = {
        {"EXDATE;VALUE=DATE:20260309\r\n", "FREQ=WEEKLY", "3/16/2026", "FREQ=WEEKLY", "3/23/2026"},
        {"EXDATE;VALUE=DATE:20260309,20260316\r\n", "FREQ=WEEKLY", "3/23/2026", "FREQ=WEEKLY", "3/30/2026"},
        {"EXDATE:20260309T080000Z\r\n", "FREQ=WEEKLY", "3/16/2026", "FREQ=WEEKLY", "3/23/2026"},
        {"RDATE;VALUE=DATE:20260304\r\n", "FREQ=WEEKLY;BYDAY=MO", "3/4/2026", "FREQ=WEEKLY;BYDAY=MO",
         "3/9/2026"},
        {"EXDATE;VALUE=DATE:20260309\r\n", "FREQ=WEEKLY;COUNT=4", "3/16/2026", "FREQ=WEEKLY;COUNT=2",
         "3/23/2026"},
        // After an added day the series goes on from its own first day (Mondays), not from the
        // added Wednesday; the added day is not one the count counts.
        {"RDATE;VALUE=DATE:20260304\r\n", "FREQ=WEEKLY", "3/4/2026", "FREQ=WEEKLY", "3/9/2026"},
        {"RDATE;VALUE=DATE:20260304\r\n", "FREQ=WEEKLY;COUNT=3", "3/4/2026", "FREQ=WEEKLY;COUNT=2",
         "3/9/2026"},
        {"RDATE:20260304T090000Z\r\n", "FREQ=WEEKLY;INTERVAL=2", "3/4/2026", "FREQ=WEEKLY;INTERVAL=2",
         "3/16/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        const QByteArray file = Calendar("BEGIN:VTODO\r\nUID:w@example.com\r\nSUMMARY:Weekly\r\n"
                                         "DUE;VALUE=DATE:20260302\r\nDTSTART;VALUE=DATE:20260302\r\nRRULE:" +
                                         QByteArray(c.Rule) + "\r\n" + c.Lines + "END:VTODO\r\n");
        Tcategorylist categories = Categories();
        const TTaskInfoList tasks = Imported(file, categories);
        ASSERT_EQ(tasks.size(), 1);
        TTaskInfo done = tasks[0];
        done.TaskState = QStringLiteral("true");
        TTaskInfo next;
        QString problem;
        ASSERT_TRUE(NextOccurrence(done, UnitedStates(), next, &problem)) << problem.toStdString();
        EXPECT_EQ(next.TaskDueDate, QString::fromUtf8(c.Next));
        EXPECT_EQ(next.RepeatRule, QString::fromUtf8(c.NextRule));
        EXPECT_EQ(next.TaskState, QStringLiteral("false"));
        // Written back, the series starts at the new day and keeps its exclusions.
        const QByteArray out = TasksToICalendar({next}, categories, UnitedStates(), kNow);
        EXPECT_TRUE(out.contains(c.Lines)) << out.data();
        TTaskInfo then;
        ASSERT_TRUE(NextOccurrence(next, UnitedStates(), then, &problem)) << problem.toStdString();
        EXPECT_EQ(then.TaskDueDate, QString::fromUtf8(c.Then));
    }
}

// An item without a UID gets one made of its text: the same item, the same UID, at every read.
TEST_F(OtherPrograms, AnItemWithoutUidGetsTheSameUidAtEveryRead)
{
    const QByteArray file = Calendar("BEGIN:VTODO\r\nSUMMARY:No UID\r\nEND:VTODO\r\n"
                                     "BEGIN:VTODO\r\nSUMMARY:No UID either\r\nEND:VTODO\r\n");
    const TICalendarImport first = ReadICalendar(file, Categories(), UnitedStates());
    const TICalendarImport second = ReadICalendar(file, Categories(), UnitedStates());
    ASSERT_EQ(first.Items.size(), 2);
    ASSERT_EQ(second.Items.size(), 2);
    EXPECT_FALSE(first.Items[0].Task.Uid.isEmpty());
    EXPECT_EQ(first.Items[0].Task.Uid, second.Items[0].Task.Uid);
    EXPECT_EQ(first.Items[1].Task.Uid, second.Items[1].Task.Uid);
    EXPECT_NE(first.Items[0].Task.Uid, first.Items[1].Task.Uid);
}

// Items written by another iCalendar library (python3-icalendar, the Debian package), read,
// and exported untouched: byte for byte; the grid shows what they say.
TEST_F(OtherPrograms, ItemsAnotherLibraryWroteComeBackByteForByte)
{
    const char* script = R"(
import sys
from datetime import date, datetime, timedelta
import pytz
from icalendar import Calendar, Todo, Alarm, vText
cal = Calendar()
cal.add('prodid', '-//Another library//EN')
cal.add('version', '2.0')
def todo(uid, summary, **props):
    t = Todo()
    t.add('uid', uid)
    t.add('dtstamp', datetime(2026, 2, 1, 12, 0, tzinfo=pytz.utc))
    t.add('summary', summary)
    for k, v in props.items():
        t.add(k.replace('_', '-'), v)
    cal.add_component(t)
    return t
todo('cjk@example.com', '\u65e5\u672c\u8a9e\u306e\u9577\u3044\u30bf\u30b9\u30af\u540d\u3067\u3059\u3002' * 3 + ' \U0001F600\U0001F680 e\u0301te\u0301')
todo('cats@example.com', 'Two lists', categories=['Garden', 'Smith, John'])
t = todo('alarms@example.com', 'Two alarms', due=datetime(2026, 3, 10, 9, 0, tzinfo=pytz.utc))
for trigger in (datetime(2026, 3, 9, 17, 0, tzinfo=pytz.utc), timedelta(minutes=-15)):
    a = Alarm(); a.add('action', 'DISPLAY'); a.add('description', 'Two alarms'); a.add('trigger', trigger)
    t.add_component(a)
todo('cancelled@example.com', 'Cancelled', status='CANCELLED')
todo('busy@example.com', 'Busy', status='IN-PROCESS', percent_complete=40, priority=0)
todo('zoned@example.com', 'Zoned', due=pytz.timezone('America/New_York').localize(datetime(2026, 3, 2, 23, 0)))
todo('start@example.com', 'Start only', dtstart=date(2026, 3, 2), rrule={'freq': 'weekly'})
todo('child@example.com', 'Child', related_to='parent@example.com')
sys.stdout.buffer.write(cal.to_ical())
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
    ASSERT_TRUE(python.waitForFinished(30000));
    const QByteArray errors = python.readAllStandardError();
    if (errors.contains("No module named"))
        GTEST_SKIP() << "python3-icalendar is installed by scripts/setup.sh";
    ASSERT_EQ(python.exitCode(), 0) << errors.data();
    const QByteArray file = python.readAllStandardOutput();

    Tcategorylist categories = Categories();
    const TTaskInfoList tasks = Imported(file, categories);
    ASSERT_EQ(tasks.size(), 8);
    EXPECT_EQ(tasks[0].TaskName,
              QStringLiteral("日本語の長いタスク名です。日本語の長いタスク名です。日本語の長いタスク名です。 "
                             "\U0001F600\U0001F680 e\u0301te\u0301"));
    EXPECT_EQ(CategoryName(categories, tasks[1].TaskCategoryID), QStringLiteral("Garden"));
    EXPECT_EQ(tasks[2].Reminder.State, true);
    EXPECT_EQ(TDateTimeToTime(tasks[2].Reminder.Time), QTime(18, 0));
    EXPECT_EQ(tasks[3].TaskState, QStringLiteral("true"));
    EXPECT_EQ(tasks[4].TaskState, QStringLiteral("false"));
    EXPECT_EQ(tasks[4].TaskPriorityID, QStringLiteral("1"));
    EXPECT_EQ(tasks[5].TaskDueDate, QStringLiteral("3/3/2026"));
    EXPECT_EQ(tasks[6].TaskDueDate, QStringLiteral("3/2/2026"));
    EXPECT_EQ(tasks[6].RepeatRule, QStringLiteral("FREQ=WEEKLY"));

    const QByteArray out = TasksToICalendar(tasks, categories, UnitedStates(), kNow);
    EXPECT_EQ(TodoTexts(out), TodoTexts(file));
    for (const TTaskInfo& task : tasks)
        EXPECT_EQ(ChangedTodoFields(task.ICalendar, task, categories, UnitedStates()), 0u)
            << task.TaskName.toStdString();
}

// Identifiers for many new records: each after the one before, so N of them ask N times (and
// once more for each one in use), never once for every identifier already given.
TEST(IdentifierSequence, NIdentifiersCostNSteps)
{
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 0));
    const QSet<QString> inUse{QStringLiteral("task20260301090000000"),
                              QStringLiteral("task20260301090000005")};
    int asked = 0;
    TIdentifierSequence ids(when, [&](const QString& id) {
        ++asked;
        return inUse.contains(id);
    });
    QSet<QString> given;
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i) {
        const QString id = ids.Next(QStringLiteral("task"));
        EXPECT_FALSE(inUse.contains(id));
        given.insert(id);
    }
    EXPECT_EQ(given.size(), count);
    EXPECT_EQ(asked, count + int(inUse.size()));
    EXPECT_TRUE(given.contains(QStringLiteral("task20260301090000001")));
    EXPECT_TRUE(given.contains(QStringLiteral("task20260301090010001"))) << "10,001 ms after the first";
}

} // namespace
