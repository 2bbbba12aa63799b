// iCalendar files: tasks written as VTODOs and read back, files as calendar programs write them,
// and files that are refused or whose items are read only in part.
#include "data/ICalendar.h"
#include "ScopedEnv.h"
#include "StoreTestSupport.h"

#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

namespace {

using CaseNames::PrintTo;

// The ID of the second category, and the one FullTask files its task under. Its name in
// Categories() is the one that puts CATEGORIES escaping to the test.
const QString kWork = QStringLiteral("category20260105080000001");

// Both the writer and the reader get this list, so a category name read back maps to the same ID.
// The second name holds a semicolon, a comma, a backslash and a non-ASCII letter, which CATEGORIES
// text must escape and unescape.
Tcategorylist Categories()
{
    return {MakeCategory(DefaultCategoryID, QStringLiteral("Personal"), 4),
            MakeCategory(kWork, QStringLiteral("Work; home, café \\ garden"), 5)};
}

// Local times are those of a zone with a winter offset of one hour and summer time, for every test
// here; the process's zone is put back afterwards.
class ICalendar : public ::testing::Test
{
private:
    // The expected UTC moments depend on this zone. For example, the reminder's TRIGGER of
    // 16:45:30Z only holds for a zone two hours ahead in July.
    TScopedTimeZone FZone{"Europe/Berlin"};
};

// Sets every field iCalendar maps to a value that differs from the default, so a field that export
// or import drops or changes makes the whole-task comparison fail. The due date 1/10/2026 is a
// Saturday, the day the rule repeats on. Priority "0" writes PRIORITY:1, and state "true" writes
// STATUS:COMPLETED.
TTaskInfo FullTask()
{
    TTaskInfo t = MakeTask(QStringLiteral("task20260105080000000"), QStringLiteral("Call Ann"), kWork);
    t.TaskPriorityID = QStringLiteral("0");
    t.TaskContent = QStringLiteral("Ask about the garden\nand the keys");
    t.TaskDueDate = QStringLiteral("1/10/2026");
    // The reminder falls in summer and has seconds, so the offset used must be the summer one, and
    // the trigger must keep its seconds.
    t.Reminder = {true, DateToTDateTime(QDate(2026, 7, 9)), TimeToTDateTime(QTime(18, 45, 30))};
    t.TaskState = QStringLiteral("true");
    // With an explicit Uid the UID line is this value. The plain task in the export test has none,
    // and it gets one built from its ID.
    t.Uid = QStringLiteral("call-ann@example.com");
    t.RepeatRule = QStringLiteral("FREQ=WEEKLY;BYDAY=SA");
    return t;
}

// What a task reads back as: the fields iCalendar holds; the note and the identifier stay local.
TTaskInfo AsImported(TTaskInfo t)
{
    // The reader leaves these fields at their defaults, so the expected task must have them too
    // for operator== to compare it with what was read.
    t.ID.clear();
    t.MarkFormState = false;
    t.MarkFormTop = t.MarkFormLeft = 0;
    return t;
}

// Writes with a fixed moment, 2026-01-05 08:00 UTC, so DTSTAMP and COMPLETED are the same at every
// run. Any export problem fails the test. The text is then read back with the same categories.
TICalendarImport RoundTrip(const TTaskInfoList& tasks, const Tcategorylist& categories = Categories())
{
    QStringList problems;
    const QByteArray text = TasksToICalendar(tasks, categories, UnitedStates(),
                                             QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC), &problems);
    // EXPECT, not ASSERT, so the read result is still returned and checked when the writer
    // reported something.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    return ReadICalendar(text, categories, UnitedStates());
}

TEST_F(ICalendar, EveryFieldRoundTrips)
{
    const TICalendarImport result = RoundTrip({FullTask()});
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Items.size(), 1);
    const TICalendarItem& item = result.Items[0];
    EXPECT_TRUE(item.Problems.isEmpty()) << item.Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(item.Skipped);
    // Compares the whole task, so any field that fails to round trip shows here, not only the
    // fields a test names.
    EXPECT_EQ(item.Task, AsImported(FullTask()));
    EXPECT_EQ(item.CategoryName, QStringLiteral("Work; home, café \\ garden"));
    // Empty because the category name read back is found in the list that was passed in.
    EXPECT_TRUE(result.NewCategories.isEmpty());
}

// One change to FullTask per case, so each run varies a single field and keeps all the others at
// their full values.
struct FieldCase
{
    const char* Name;
    std::function<void(TTaskInfo&)> Change;
};

class FieldRoundTrip : public ICalendar, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(FieldRoundTrip, ReadsBackAsWritten)
{
    TTaskInfo t = FullTask();
    GetParam().Change(t);
    const TICalendarImport result = RoundTrip({t});
    ASSERT_EQ(result.Items.size(), 1) << result.Error.toStdString();
    EXPECT_TRUE(result.Items[0].Problems.isEmpty())
        << result.Items[0].Problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.Items[0].Task, AsImported(t));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRoundTrip,
    ::testing::Values(
        FieldCase{"NormalPriority", [](TTaskInfo& t) { t.TaskPriorityID = QStringLiteral("1"); }},
        FieldCase{"LowPriority", [](TTaskInfo& t) { t.TaskPriorityID = QStringLiteral("2"); }},
        FieldCase{"NotDone", [](TTaskInfo& t) { t.TaskState = QStringLiteral("false"); }},
        FieldCase{"NoDueDate",
                  [](TTaskInfo& t) {
                      // The rule is cleared together with the due date. A rule with no due date is
                      // reported as a problem, and RoundTrip fails on any problem.
                      t.TaskDueDate = QStringLiteral("none");
                      t.RepeatRule.clear();
                  }},
        FieldCase{"NoReminder", [](TTaskInfo& t) { t.Reminder = {}; }},
        FieldCase{"ReminderInWinterJustAfterMidnight",
                  [](TTaskInfo& t) {
                      // 00:30 on 1 January at the winter offset of one hour is 23:30 UTC on 31
                      // December 2025. The trigger crosses both a day and a year, and must come
                      // back as the same local moment.
                      t.Reminder = {true, DateToTDateTime(QDate(2026, 1, 1)), TimeToTDateTime(QTime(0, 30))};
                  }},
        FieldCase{"NoRule", [](TTaskInfo& t) { t.RepeatRule.clear(); }},
        FieldCase{"RuleWithCountAndInterval",
                  [](TTaskInfo& t) { t.RepeatRule = QStringLiteral("FREQ=DAILY;COUNT=5;INTERVAL=3"); }},
        FieldCase{
            "RuleWithUntil",
            [](TTaskInfo& t) { t.RepeatRule = QStringLiteral("FREQ=MONTHLY;UNTIL=20261231;BYMONTHDAY=31"); }},
        FieldCase{"DefaultCategory", [](TTaskInfo& t) { t.TaskCategoryID = DefaultCategoryID; }},
        FieldCase{"LeapDay", [](TTaskInfo& t) { t.TaskDueDate = QStringLiteral("2/29/2028"); }}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.Name); });

struct TextCase
{
    const char* Name;
    QString Text;
};

// Each text is stored as both name and content, with characters that are special in iCalendar
// content lines: separators, escapes, line breaks, leading whitespace, and lines that look like
// component ends.
class HostileText : public ICalendar, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(HostileText, SurvivesAsNameAndContent)
{
    TTaskInfo t = FullTask();
    t.TaskName = GetParam().Text;
    // Joins the text to itself with a line break, so the escaping of a line break is also checked
    // next to the escaping of the text's own characters.
    t.TaskContent = GetParam().Text + QStringLiteral("\n") + GetParam().Text;
    const TICalendarImport result = RoundTrip({t});
    ASSERT_EQ(result.Items.size(), 1) << result.Error.toStdString();
    EXPECT_EQ(result.Items[0].Task.TaskName, t.TaskName);
    EXPECT_EQ(result.Items[0].Task.TaskContent, t.TaskContent);
}

// FoldedMultibyte is 40 two-byte letters and 30 three-byte characters, 170 bytes in all. The
// 75-octet folds must therefore fall inside the run of multi-byte characters, and the unfolding
// must join those characters back whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileText,
    ::testing::Values(TextCase{"Commas", QStringLiteral("eggs, milk,, bread,")},
                      TextCase{"Semicolons", QStringLiteral(";first; second;")},
                      TextCase{"Backslashes", QStringLiteral("C:\\Temp\\new \\n not a line break \\")},
                      TextCase{"LineBreaks", QStringLiteral("one\ntwo\n\nfour")},
                      TextCase{"NonAscii", QStringLiteral("Größe prüfen, Ærø, Ελληνικά, 日本語, 🎉")},
                      TextCase{"LeadingBlanks", QStringLiteral("   indented")},
                      TextCase{"Tab", QStringLiteral("\tcolumn\tcolumn")},
                      TextCase{"ColonsAndQuotes", QStringLiteral("SUMMARY:\"quoted\";X-PARAM=1:value")},
                      TextCase{"FoldedMultibyte", QString(40, QChar(0x00E9)) + QString(30, QChar(0x65E5)) +
                                                      QStringLiteral(" end")},
                      TextCase{"LooksLikeAComponent", QStringLiteral("END:VTODO\nEND:VCALENDAR")}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

// A CRLF in the content is written as one escaped line break, so it reads back as a single LF and
// not as CR and LF.
TEST_F(ICalendar, WindowsLineBreaksComeBackAsLineFeeds)
{
    TTaskInfo t = FullTask();
    t.TaskContent = QStringLiteral("first line\r\nsecond line");
    const TICalendarImport result = RoundTrip({t});
    ASSERT_EQ(result.Items.size(), 1);
    EXPECT_EQ(result.Items[0].Task.TaskContent, QStringLiteral("first line\nsecond line"));
}

TEST_F(ICalendar, ExportWritesTheMappedPropertiesFoldedWithCrLf)
{
    TTaskInfo plain =
        MakeTask(QStringLiteral("task20260105090000000"), QString(100, QLatin1Char('x')), DefaultCategoryID);
    // Priority "2" is expected to be written as PRIORITY:9, and FullTask's "0" as PRIORITY:1.
    plain.TaskPriorityID = QStringLiteral("2");
    const QByteArray text = TasksToICalendar({FullTask(), plain}, Categories(), UnitedStates(),
                                             QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC));
    // Splitting on LF leaves a CR at the end of every line written with CRLF. The empty piece
    // after the final LF is skipped.
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        EXPECT_LE(line.size(), 76) << line.constData(); // 75 octets and the carriage return
    }
    // Removes each fold, a CRLF followed by one space, so that each property can be searched for
    // as a single line.
    const QString unfolded = QString::fromUtf8(text).replace(QLatin1String("\r\n "), QString());
    // COMPLETED is the export moment that was passed in. DTSTART matches the due date because the
    // task repeats. The plain task's UID is built from its ID because it has no Uid.
    for (const char* wanted :
         {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "PRODID:", "BEGIN:VTODO\r\n",
          "UID:call-ann@example.com\r\n", "DTSTAMP:20260105T080000Z\r\n", "SUMMARY:Call Ann\r\n",
          "PRIORITY:1\r\n", "PRIORITY:9\r\n", "DUE;VALUE=DATE:20260110\r\n",
          "DTSTART;VALUE=DATE:20260110\r\n", "RRULE:FREQ=WEEKLY;BYDAY=SA\r\n", "STATUS:COMPLETED\r\n",
          "COMPLETED:20260105T080000Z\r\n", "PERCENT-COMPLETE:100\r\n", "STATUS:NEEDS-ACTION\r\n",
          "BEGIN:VALARM\r\n", "ACTION:DISPLAY\r\n",
          // 18:45:30 on 9 July in the summer time of UTC+1 is 16:45:30 UTC.
          "TRIGGER;VALUE=DATE-TIME:20260709T164530Z\r\n", "UID:task20260105090000000@taskwick\r\n",
          "DESCRIPTION:Ask about the garden\\nand the keys\r\n", "END:VCALENDAR\r\n"})
        EXPECT_TRUE(unfolded.contains(QString::fromUtf8(wanted))) << wanted << "\n" << unfolded.toStdString();
    // Exactly two items: the long name's fold must not break its VTODO into pieces.
    EXPECT_EQ(unfolded.count(QLatin1String("BEGIN:VTODO")), 2);
    // The second task has no due date, reminder, rule or done state.
    EXPECT_EQ(unfolded.count(QLatin1String("DUE;")), 1);
    // Only FullTask has a reminder, so only one VALARM is written.
    EXPECT_EQ(unfolded.count(QLatin1String("BEGIN:VALARM")), 1);
}

// Three problems, in order: the first task's due date does not read; its rule is then left without
// a due date; and the second task's FREQ is unknown. Clearing the reminder keeps a reminder
// problem out of the count.
TEST_F(ICalendar, ExportReportsADueDateOrRuleThatDoesNotRead)
{
    TTaskInfo t = FullTask();
    t.TaskDueDate = QStringLiteral("13/45/2026");
    t.Reminder = {};
    TTaskInfo rule = FullTask();
    rule.RepeatRule = QStringLiteral("FREQ=SOMETIMES");
    QStringList problems;
    const QByteArray text =
        TasksToICalendar({t, rule}, Categories(), UnitedStates(), QDateTime::currentDateTimeUtc(), &problems);
    ASSERT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].contains(QLatin1String("13/45/2026"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(QLatin1String("needs a due date"))) << problems[1].toStdString();
    EXPECT_TRUE(problems[2].contains(QLatin1String("FREQ=SOMETIMES"))) << problems[2].toStdString();
    EXPECT_EQ(text.count("BEGIN:VTODO"), 2);
    // Both items are still written, but neither has an RRULE. The first's due date does not read,
    // and the second's rule is not valid.
    EXPECT_EQ(text.count("RRULE:"), 0);
}

// The reader gets only Personal, so the Work name matches no ID. The task is left without a
// category, and the name is listed once in NewCategories for the caller to create.
TEST_F(ICalendar, AnUnknownCategoryNameIsListedToBeMade)
{
    TTaskInfo t = FullTask();
    const TICalendarImport result =
        ReadICalendar(TasksToICalendar({t}, Categories(), UnitedStates()), {Categories()[0]}, UnitedStates());
    ASSERT_EQ(result.Items.size(), 1);
    EXPECT_EQ(result.Items[0].Task.TaskCategoryID, QString());
    EXPECT_EQ(result.Items[0].CategoryName, QStringLiteral("Work; home, café \\ garden"));
    EXPECT_EQ(result.NewCategories, QStringList{QStringLiteral("Work; home, café \\ garden")});
}

TEST_F(ICalendar, AFileAsCalendarProgramsWriteIt)
{
    const TICalendarImport result =
        ReadICalendarFile(Fixture(QStringLiteral("ical/calendar-app.ics")), Categories(), UnitedStates());
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Items.size(), 4);
    EXPECT_EQ(result.Calendars, 1);
    EXPECT_EQ(result.OtherComponents, 0);
    EXPECT_TRUE(result.AllProblems().isEmpty()) << result.AllProblems().join(QLatin1Char('\n')).toStdString();

    // Builds the expected reminder in the form TTaskInfo holds, so whole reminders can be
    // compared.
    auto reminder = [](QDate d, QTime t) {
        return TReminderInfo{true, DateToTDateTime(d), TimeToTDateTime(t)};
    };
    // A floating time is the local one; the alarm 30 minutes before DUE.
    const TTaskInfo& floating = result.Items[0].Task;
    EXPECT_EQ(floating.TaskName, QStringLiteral("Floating due time"));
    EXPECT_EQ(floating.Uid, QStringLiteral("floating-1@example.com"));
    EXPECT_EQ(floating.TaskDueDate, QStringLiteral("1/10/2026"));
    EXPECT_EQ(floating.TaskPriorityID, QStringLiteral("0"));
    EXPECT_EQ(floating.Reminder, reminder(QDate(2026, 1, 10), QTime(23, 0)));
    EXPECT_EQ(floating.TaskState, QStringLiteral("false"));
    // 23:00 in New York is 05:00 the next day here; the alarm an hour before DUE.
    const TTaskInfo& zoned = result.Items[1].Task;
    EXPECT_EQ(zoned.TaskDueDate, QStringLiteral("1/11/2026"));
    EXPECT_EQ(zoned.TaskPriorityID, QStringLiteral("2"));
    EXPECT_EQ(zoned.Reminder, reminder(QDate(2026, 1, 11), QTime(4, 0)));
    // A completed occurrence: COMPLETED without STATUS; the first of two categories, a new one.
    const TTaskInfo& weekly = result.Items[2].Task;
    EXPECT_EQ(weekly.TaskState, QStringLiteral("true"));
    EXPECT_EQ(weekly.RepeatRule, QStringLiteral("FREQ=WEEKLY;BYDAY=MO"));
    EXPECT_EQ(weekly.TaskPriorityID, QStringLiteral("1"));
    EXPECT_EQ(result.Items[2].CategoryName, QStringLiteral("Work"));
    EXPECT_EQ(result.NewCategories, QStringList{QStringLiteral("Work")});
    // An absolute trigger in UTC, an escaped text, a known category.
    const TTaskInfo& absolute = result.Items[3].Task;
    EXPECT_EQ(absolute.Reminder, reminder(QDate(2026, 1, 12), QTime(8, 30)));
    EXPECT_EQ(absolute.TaskContent, QStringLiteral("Line one\nLine two, with a comma; and a semicolon"));
    EXPECT_EQ(absolute.TaskState, QStringLiteral("true"));
    EXPECT_EQ(absolute.TaskDueDate, QStringLiteral("none"));
    EXPECT_EQ(absolute.TaskCategoryID, DefaultCategoryID);
    // Properties the task does not hold are kept in the item's copy.
    EXPECT_TRUE(result.Items[0].Original.contains("X-APPLE-SORT-ORDER:12"));
    EXPECT_TRUE(result.Items[0].Original.contains("X-MOZ-GENERATION:3"));
}

TEST_F(ICalendar, SeveralCalendarsInOneFileAndOtherComponentsSkipped)
{
    const TICalendarImport result =
        ReadICalendarFile(Fixture(QStringLiteral("ical/several.ics")), Categories(), UnitedStates());
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    EXPECT_EQ(result.Calendars, 2);
    EXPECT_EQ(result.OtherComponents, 2);
    ASSERT_EQ(result.Items.size(), 2);
    EXPECT_EQ(result.Items[0].Task.TaskName, QStringLiteral("From the first calendar"));
    EXPECT_EQ(result.Items[1].Task.TaskName, QStringLiteral("From the second calendar"));
    EXPECT_EQ(result.Items[0].Task.TaskPriorityID, QStringLiteral("1"));
    EXPECT_EQ(result.Items[1].Task.TaskPriorityID, QStringLiteral("1"));
}

// Maps iCalendar's 1–4 to ours "0", 5 and 0 (0 meaning undefined) to "1", and 6–9 to "2". Each
// boundary (0, 1, 4, 5, 6, 9) is tested, matching the export mapping of "0" to 1 and "2" to 9.
TEST_F(ICalendar, PriorityScale)
{
    const struct
    {
        int Ical;
        const char* Ours;
    } cases[] = {{0, "1"}, {1, "0"}, {4, "0"}, {5, "1"}, {6, "2"}, {9, "2"}};
    for (const auto& c : cases) {
        // A minimal calendar with one VTODO, so PRIORITY is the only value that changes from case
        // to case.
        const QByteArray text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VTODO\r\nUID:p\r\n"
            "SUMMARY:p\r\nPRIORITY:" +
            QByteArray::number(c.Ical) + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        const TICalendarImport result = ReadICalendar(text, Categories(), UnitedStates());
        ASSERT_EQ(result.Items.size(), 1) << c.Ical;
        EXPECT_EQ(result.Items[0].Task.TaskPriorityID, QString::fromLatin1(c.Ours)) << "PRIORITY:" << c.Ical;
    }
}

// Each case sets FileError or ItemProblem. With FileError the whole file is refused. Otherwise one
// item is read, and Skipped says whether it is left out.
struct BadFileCase
{
    const char* Name;
    const char* File;
    const char* FileError;   // refused whole, with this in the message; or null
    const char* ItemProblem; // read, with this among the first item's problems
    bool Skipped;
};

class BadFile : public ICalendar, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(BadFile, GivesItsMessage)
{
    const BadFileCase& c = GetParam();
    const TICalendarImport result = ReadICalendarFile(
        Fixture(QStringLiteral("ical/") + QLatin1String(c.File)), Categories(), UnitedStates());
    // A refused file gives no items at all, not even the ones before the error.
    if (c.FileError) {
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.FileError))) << result.Error.toStdString();
        EXPECT_TRUE(result.Items.isEmpty());
        return;
    }
    ASSERT_TRUE(result.Error.isEmpty()) << result.Error.toStdString();
    ASSERT_EQ(result.Items.size(), 1);
    // Problems are gathered from every item, so the message may come from any item in the file.
    const QString problems = result.AllProblems().join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.contains(QLatin1String(c.ItemProblem))) << problems.toStdString();
    EXPECT_EQ(result.Items[0].Skipped, c.Skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(
        BadFileCase{"NotICalendar", "not-icalendar.ics", "not an iCalendar file", nullptr, false},
        BadFileCase{"Truncated", "truncated.ics", "END:VCALENDAR line is missing", nullptr, false},
        BadFileCase{"NotUtf8", "not-utf8.ics", "not UTF-8", nullptr, false},
        BadFileCase{"NoSummary", "no-summary.ics", nullptr, "a VTODO without SUMMARY", true},
        BadFileCase{"Month13", "month-13.ics", nullptr, "DUE 20261345 is not a date", true},
        BadFileCase{"PriorityHigh", "priority-high.ics", nullptr, "PRIORITY high is not a number", true},
        BadFileCase{"EndlessCount", "endless-count.ics", nullptr, "COUNT above 10000", true},
        BadFileCase{"RuleLibicalRejects", "bad-rrule.ics", nullptr, "RRULE", true}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.Name); });

// A skipped item still says what it is, for the person to find it in the other program.
TEST_F(ICalendar, TheItemsOfABadFileAreSkippedButNamed)
{
    // An empty category list, so the name of a skipped item is read without relying on a category
    // match.
    const Tcategorylist none;
    const std::pair<const char*, const char*> files[] = {{"ical/month-13.ics", "Month thirteen"},
                                                         {"ical/endless-count.ics", "Every day for ever"}};
    for (const auto& [file, name] : files) {
        const TICalendarImport read = ReadICalendarFile(Fixture(QLatin1String(file)), none, UnitedStates());
        ASSERT_EQ(read.Items.size(), 1) << file;
        EXPECT_TRUE(read.Items[0].Skipped) << file;
        EXPECT_EQ(read.Items[0].Task.TaskName, QLatin1String(name)) << file;
        // The first problem names the item, so the person can find it in the other program.
        EXPECT_TRUE(read.AllProblems().constFirst().contains(QLatin1String(name))) << file;
    }
}

TEST_F(ICalendar, AFileOverTheSizeLimitIsRefusedUnread)
{
    TestFolder folder;
    const QString path = folder.File(QStringLiteral("big.ics"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray todo = "BEGIN:VTODO\r\nUID:x\r\nSUMMARY:" + QByteArray(900, 'x') + "\r\nEND:VTODO\r\n";
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
        // f.size() grows as lines are written, so the loop stops just past 65 MiB. The error
        // reports "65.0 MB", which shows that MB here means 1024 × 1024 bytes. The size alone must
        // cause the refusal.
        while (f.size() < 65 * 1024 * 1024)
            f.write(todo);
        f.write("END:VCALENDAR\r\n");
    }
    const TICalendarImport result = ReadICalendarFile(path, Categories(), UnitedStates());
    EXPECT_TRUE(
        result.Error.contains(QLatin1String("files over 64 MB (what 100,000 tasks take) are not read")))
        << result.Error.toStdString();
    EXPECT_TRUE(result.Error.contains(QLatin1String("65.0 MB"))) << result.Error.toStdString();
    EXPECT_TRUE(result.Items.isEmpty());
}

// The limit leaves room for what our own export of 100,000 tasks writes, each with every field.
TEST_F(ICalendar, OurOwnExportOfTheLargestFileIsUnderTheLimit)
{
    TTaskInfoList tasks;
    tasks.reserve(MaxICalendarTasks);
    TTaskInfo task = FullTask();
    task.TaskContent =
        QStringLiteral("Ask about the garden, the keys and the neighbours' cat before the weekend, "
                       "and bring the ladder back");
    for (int i = 0; i < MaxICalendarTasks; ++i) {
        // IDs have the same 21-character shape as the others and a different number each. Uid is
        // cleared so that each UID is built from its own ID.
        task.ID = QStringLiteral("task2026010508%1").arg(i, 7, 10, QLatin1Char('0'));
        task.Uid.clear();
        tasks.append(task);
    }
    const QByteArray text = TasksToICalendar(tasks, Categories(), UnitedStates());
    EXPECT_EQ(text.count("BEGIN:VTODO"), MaxICalendarTasks);
    EXPECT_LE(text.size(), MaxICalendarBytes);
    // The lower bound keeps the limit close to what the largest export really takes.
    EXPECT_GT(text.size(), MaxICalendarBytes / 2) << "a limit far above what we write is no limit";
}

TEST_F(ICalendar, TextsThatAreNoCalendarAreRefused)
{
    // The NUL case passes its length explicitly. The const char* constructor would stop at the
    // NUL, which would drop the bytes after it.
    const struct
    {
        const char* Name;
        QByteArray Data;
        const char* Error;
    } cases[] = {
        {"empty", QByteArray(), "not an iCalendar file"},
        {"NUL byte", QByteArray("BEGIN:VCALENDAR\r\n\0\r\nEND:VCALENDAR\r\n", 34), "not UTF-8"},
        {"only the end", "END:VCALENDAR\r\n", "not an iCalendar file"},
        {"VTODO not closed", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\n", "missing"},
    };
    for (const auto& c : cases) {
        // Errors are matched by substring, so the tests still pass if the full messages change
        // around those words.
        const TICalendarImport result = ReadICalendar(c.Data, Categories(), UnitedStates());
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.Error)))
            << c.Name << ": " << result.Error.toStdString();
    }
}

} // namespace
