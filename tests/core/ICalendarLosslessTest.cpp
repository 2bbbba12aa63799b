// What another program wrote comes back as it was: texts that iCalendar escapes read back as
// written, lines folded inside a character read whole, and an edit of an item another program
// wrote changes the lines of the edited properties only, every other line byte for byte.
#include "StoreTestSupport.h"
#include "data/ICalendar.h"

#include <QSet>

namespace {

using CaseNames::PrintTo;

// The fixed time handed to every writer; it shows up in rewritten stamps as 20260201T120000Z.
const QDateTime kNow(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC);

// One content line as written, its folds and line end included, and its property name.
struct TRawLine
{
    // The content line as written: the split drops each '\n', so one is appended back to every
    // physical piece, while a '\r' before it stays in place.
    QByteArray Raw;
    // The text before the first ';' or ':', uppercased, so "SUMMARY;LANGUAGE=en-GB:..." gives
    // "SUMMARY".
    QByteArray Name;
};

// Splits the text on '\n' and groups each content line with its continuation lines, so two texts
// can be compared line by line whatever their line ends or folds.
QVector<TRawLine> RawLines(const QByteArray& text)
{
    QVector<TRawLine> lines;
    for (const QByteArray& physical : text.split('\n')) {
        // The piece after the final '\n' is empty; skipping it keeps a phantom line out of the
        // list.
        if (physical.isEmpty())
            continue;
        // A leading blank or tab marks a fold and joins the previous line; with no previous line
        // the piece starts a line of its own.
        if ((physical.startsWith(' ') || physical.startsWith('\t')) && !lines.isEmpty()) {
            lines.last().Raw += physical + '\n';
            continue;
        }
        qsizetype end = 0;
        // A line with neither ';' nor ':' takes its whole text, '\r' included, as the name.
        while (end < physical.size() && physical[end] != ';' && physical[end] != ':')
            ++end;
        lines.append({physical + '\n', physical.left(end).toUpper()});
    }
    return lines;
}

// The lines of `after` that are not in `before` and those of `before` gone from `after`, by
// property name; and whether the lines that stayed are in the same order.
struct TChange
{
    // Names of lines added, removed or rewritten; a rewritten line appears on both sides, but the
    // set holds its name once.
    QSet<QByteArray> Names;
    // False when lines present in both texts appear in a different order in the second.
    bool SameOrder = true;
};

// Pairs each line of before with the earliest unmatched identical raw line of after, so repeated
// lines such as the two END lines pair off one for one. Lines left unpaired on either side give
// their names. Example: before A,B and after B,A pair every line, so Names stays empty, but kept
// is [1,0] and SameOrder becomes false.
TChange Compare(const QByteArray& before, const QByteArray& after)
{
    const QVector<TRawLine> a = RawLines(before);
    const QVector<TRawLine> b = RawLines(after);
    QMultiHash<QByteArray, qsizetype> inB;
    for (qsizetype i = 0; i < b.size(); ++i)
        inB.insert(b[i].Raw, i);
    TChange change;
    QVector<qsizetype> kept;
    QSet<qsizetype> matched;
    for (const TRawLine& line : a) {
        qsizetype found = -1;
        // In a QMultiHash the values of one key come together; the key check ends the walk at the
        // first entry of another key, and the loop keeps the lowest index not yet taken.
        for (auto it = inB.constFind(line.Raw); it != inB.constEnd() && it.key() == line.Raw; ++it)
            if (!matched.contains(*it) && (found < 0 || *it < found))
                found = *it;
        if (found < 0) {
            change.Names.insert(line.Name);
        } else {
            matched.insert(found);
            kept.append(found);
        }
    }
    // Lines of after that nothing in before took are new, and their names count as changed.
    for (qsizetype i = 0; i < b.size(); ++i)
        if (!matched.contains(i))
            change.Names.insert(b[i].Name);
    // The after-indices were collected in before's order, so an ascending run means no kept line
    // moved.
    change.SameOrder = std::is_sorted(kept.cbegin(), kept.cend());
    return change;
}

// Builds the set of expected names to set against TChange::Names.
QSet<QByteArray> Names(const std::vector<const char*>& names)
{
    QSet<QByteArray> set;
    for (const char* n : names)
        set.insert(n);
    return set;
}

// Sorts and joins the names so EXPECT_EQ compares two sets regardless of hash order and prints
// them readably on failure.
std::string Show(const QSet<QByteArray>& names)
{
    QByteArrayList list(names.cbegin(), names.cend());
    std::sort(list.begin(), list.end());
    return list.join(' ').toStdString();
}

// A task as another client wrote it: parameters, escapes and a fold of its own, values in
// forms libical would write otherwise (GEO, CATEGORIES as one list), an alarm relative to DUE.
const QByteArray kForeign = "BEGIN:VCALENDAR\r\n"
                            "VERSION:2.0\r\n"
                            "PRODID:-//Other Client//Tasks 4.2//EN\r\n"
                            "BEGIN:VTODO\r\n"
                            "UID:other-client-1@example.org\r\n"
                            "DTSTAMP:20260101T090000Z\r\n"
                            "CREATED:20260101T090000Z\r\n"
                            "LAST-MODIFIED:20260101T090000Z\r\n"
                            "SEQUENCE:3\r\n"
                            "SUMMARY;LANGUAGE=en-GB:Plan the trip\r\n"
                            "DESCRIPTION;ALTREP=\"http://example.org/trip.html\";LANGUAGE=en-GB:Trai\r\n"
                            " ns\\, hotels\\; and the long way round through the mountains\\, with a\r\n"
                            "  stop in each valley town on the way\r\n"
                            "LOCATION;LANGUAGE=fr:Gare de l'Est\\, Paris\r\n"
                            "X-OTHER-CLIENT-TAGS:one\\,two\\,three\r\n"
                            "GEO:48.876800;2.359000\r\n"
                            "CATEGORIES:Work,Home\r\n"
                            "PRIORITY:2\r\n"
                            "DUE;VALUE=DATE:20260301\r\n"
                            "STATUS:IN-PROCESS\r\n"
                            "PERCENT-COMPLETE:40\r\n"
                            "BEGIN:VALARM\r\n"
                            "ACTION:DISPLAY\r\n"
                            "DESCRIPTION:Trip\r\n"
                            "TRIGGER:-PT30M\r\n"
                            "END:VALARM\r\n"
                            "END:VTODO\r\n"
                            "END:VCALENDAR\r\n";

// kSmith's name holds a comma and a semicolon, both of which a CATEGORIES value must escape.
const QString kWork = QStringLiteral("category20260105080000001");
const QString kSmith = QStringLiteral("category20260105080000002");

// The categories every read and write here is given, so a CATEGORIES name can resolve to one of
// these IDs.
Tcategorylist Categories()
{
    return {MakeCategory(DefaultCategoryID, QStringLiteral("Personal"), 4),
            MakeCategory(kWork, QStringLiteral("Work"), 5),
            MakeCategory(kSmith, QStringLiteral("Smith, John; Jr."), 6)};
}

// Reads a text expected to hold one item without error; value(0) yields a default item when none
// was read, so the test goes on after the non-fatal checks without indexing out of range.
TICalendarItem ReadOne(const QByteArray& text)
{
    const TICalendarImport read = ReadICalendar(text, Categories(), UnitedStates());
    EXPECT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    EXPECT_EQ(read.Items.size(), 1);
    return read.Items.value(0);
}

// Pins TZ to Europe/Berlin so local times convert with a known offset: 09:00 on 2026-02-28, in
// winter time at UTC+1, writes as 20260228T080000Z.
class ICalendarLossless : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // qgetenv gives a null array when TZ is unset, which TearDown uses to tell an unset
        // variable from an empty one.
        FZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library read TZ again; without it the zone already loaded would stay
        // in effect.
        tzset();
    }
    void TearDown() override
    {
        if (FZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", FZone);
        tzset();
    }

private:
    // The TZ value found before the test, restored afterwards so later tests see the process's own
    // zone.
    QByteArray FZone;
};

// ---------------------------------------------------------------------------------------------
// Texts

struct TrickyText
{
    const char* Name;
    QString Text;
};

// Adds the TZ fixture to the parameterized texts.
class TrickyTexts : public ICalendarLossless, public ::testing::WithParamInterface<TrickyText>
{
};

// The text as a task's name, its content and its category's name, written by an export and by
// an edit of another program's item, reads back exactly, the category as one.
TEST_P(TrickyTexts, ReadBackAsWritten)
{
    const QString text = GetParam().Text;
    // Only the default category plus one named with the text itself, so the read name must resolve
    // to this new ID.
    Tcategorylist categories = {Categories()[0]};
    categories.append(MakeCategory(QStringLiteral("category20260105080000009"), text, 7));
    TTaskInfo task = MakeTask(QStringLiteral("task20260105080000000"), text, categories.last().ID);
    // The content holds the text twice around a line break, so the escaping of a break is
    // exercised with it.
    task.TaskContent = text + QLatin1Char('\n') + text;

    // Two writers are checked: a fresh export, and an edit of kForeign that rewrites name, content
    // and category in place.
    const QByteArray exported = TasksToICalendar({task}, categories, UnitedStates(), kNow);
    const QByteArray edited = UpdateICalendarTodo(kForeign, task, TodoName | TodoContent | TodoCategory,
                                                  categories, UnitedStates(), kNow);
    for (const QByteArray& written : {exported, edited}) {
        const TICalendarImport read = ReadICalendar(written, categories, UnitedStates());
        ASSERT_EQ(read.Items.size(), 1) << read.Error.toStdString();
        const TICalendarItem& item = read.Items[0];
        EXPECT_EQ(item.Task.TaskName, task.TaskName) << written.constData();
        EXPECT_EQ(item.Task.TaskContent, task.TaskContent) << written.constData();
        EXPECT_EQ(item.CategoryName, text) << written.constData();
        EXPECT_EQ(item.Task.TaskCategoryID, task.TaskCategoryID);
        // One CATEGORIES line, which every reader takes for one name: no comma it does not escape.
        const QByteArray unfolded = Unfolded(written);
        // One CATEGORIES line: the edit must replace kForeign's "Work,Home" rather than add a
        // second.
        EXPECT_EQ(unfolded.count("\nCATEGORIES"), 1) << written.constData();
        // 12 is the length of "\nCATEGORIES:", so at points at the first value byte; this takes
        // for granted the line carries no parameters.
        const qsizetype at = unfolded.indexOf("\nCATEGORIES:") + 12;
        const QByteArray value = unfolded.mid(at, unfolded.indexOf("\r\n", at) - at);
        for (qsizetype i = 0; i < value.size(); ++i) {
            // Each comma or semicolon in the value must follow a backslash, or a reader would
            // split the one name into several.
            if (value[i] == ',' || value[i] == ';') {
                EXPECT_EQ(value[i - 1], '\\') << value.constData();
            }
        }
    }
}

// The texts hold backslash sequences that look like escapes, blanks and a tab at the ends that
// folding must not lose, 37 two-byte and 30 three-byte characters that run past one 75-octet line
// so folds land inside characters, an emoji and a combining accent, and text shaped like
// parameters.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrickyTexts,
    ::testing::Values(TrickyText{"CommaAndSemicolon", QStringLiteral("Smith, John; Jr.")},
                      TrickyText{"Commas", QStringLiteral("eggs,milk,, bread,")},
                      TrickyText{"Backslashes", QStringLiteral("C:\\Temp\\new \\n \\, \\; not escapes \\")},
                      TrickyText{"TrailingBlanks", QStringLiteral("ends in blanks  ")},
                      TrickyText{"LeadingAndTrailingBlanks", QStringLiteral("  both sides ")},
                      TrickyText{"TabAtTheEnd", QStringLiteral("tab at the end\t")},
                      TrickyText{"LongNonAscii", QString(37, QChar(0x00E9)) + QStringLiteral("x") +
                                                     QString(30, QChar(0x65E5)) +
                                                     QStringLiteral("🎉, e\u0301 ;")},
                      TrickyText{"QuotesAndColons", QStringLiteral("\"a\":b;X-P=1:c")}),
    [](const ::testing::TestParamInfo<TrickyText>& info) { return std::string(info.param.Name); });

// Line breaks at the start, doubled and at the end, with blanks before them, must survive an edit
// of another program's item.
TEST_F(ICalendarLossless, ALineBreakInATextReadsBackAsWritten)
{
    TTaskInfo task = MakeTask(QStringLiteral("task20260105080000000"), QStringLiteral("two\nlines "), kWork);
    task.TaskContent = QStringLiteral("\nfirst, second\n\n;last \n");
    const QByteArray edited =
        UpdateICalendarTodo(kForeign, task, TodoName | TodoContent, Categories(), UnitedStates(), kNow);
    const TICalendarItem item = ReadOne(edited);
    EXPECT_EQ(item.Task.TaskName, task.TaskName);
    EXPECT_EQ(item.Task.TaskContent, task.TaskContent);
}

// RFC 5545 lets a writer fold at 75 octets, wherever a character's bytes are.
TEST_F(ICalendarLossless, LinesFoldedInsideACharacterReadWhole)
{
    const QByteArray e = "\xC3\xA9";             // é
    const QByteArray sun = "\xE6\x97\xA5";       // 日
    const QByteArray party = "\xF0\x9F\x8E\x89"; // 🎉
    const QByteArray combining = "e\xCC\x81";    // e and a combining acute accent
    // Folds split é after its first byte, 日 after two bytes, 🎉 after two with a tab as the fold
    // mark, and the combining accent after its first byte; DESCRIPTION puts one byte of 🎉 on each
    // physical line.
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Folder//EN\r\nBEGIN:VTODO\r\n"
                            "UID:folded@example.org\r\nSUMMARY:Caf\xC3\r\n \xA9 " +
                            sun +
                            "\xE6\x97\r\n \xA5 \xF0\x9F\r\n\t\x8E\x89 e\xCC\r\n \x81 \r\n"
                            "DESCRIPTION:x\xF0\r\n \x9F\r\n \x8E\r\n \x89y\r\n"
                            "CATEGORIES:Smith\\, J\xC3\r\n \xA9r\xC3\xB4me\r\n"
                            "END:VTODO\r\nEND:VCALENDAR\r\n";
    const TICalendarImport read = ReadICalendar(text, Categories(), UnitedStates());
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    ASSERT_EQ(read.Items.size(), 1);
    // Only the fold's CRLF and one blank are removed, so the blanks after the continued bytes stay
    // in the name: "Caf" + é + " " + 日日 + " " + 🎉 + " " + e with its accent + " ".
    EXPECT_EQ(read.Items[0].Task.TaskName,
              QString::fromUtf8("Caf" + e + " " + sun + sun + " " + party + " " + combining + " "));
    EXPECT_EQ(read.Items[0].Task.TaskContent, QString::fromUtf8("x" + party + "y"));
    // The escaped comma reads as a plain comma, and the é folded between its bytes joins whole.
    EXPECT_EQ(read.Items[0].CategoryName, QString::fromUtf8("Smith, J" + e + "r\xC3\xB4me"));
    // A text that is no UTF-8 once unfolded is still refused.
    QByteArray broken = text;
    // 0xFF never occurs in UTF-8, so once joined the SUMMARY is invalid and the read must report
    // an error.
    broken.replace("\r\n \xA9 ", "\r\n \xFF ");
    EXPECT_FALSE(ReadICalendar(broken, Categories(), UnitedStates()).Error.isEmpty());
}

TEST_F(ICalendarLossless, UnfoldingJoinsOnlyContinuedLines)
{
    // A CRLF followed by a blank or a tab is removed together with that one character.
    EXPECT_EQ(Unfolded("A:b\r\n c\r\n\td\r\nE:f\r\n"), QByteArray("A:bcd\r\nE:f\r\n"));
    // Line feeds alone work too; a piece holding only the fold blank adds nothing to the text.
    EXPECT_EQ(Unfolded("A:b\n c\nE:f\n \n"), QByteArray("A:bc\nE:f\n"));
    // The CRLF before a blank is removed with one blank, the second blank stays as text, and the
    // first CRLF, followed by a CR, is kept.
    EXPECT_EQ(Unfolded("A:b\r\n\r\n  c"), QByteArray("A:b\r\n c"));
}

// Servers that rewrite items through a library that splits a list at every comma (Xandikos
// does) store "Smith\, John\; Jr." as "Smith, John\; Jr.": the pieces still name the category
// here, so the task keeps it and the item is not taken for changed.
TEST_F(ICalendarLossless, ACategoryAServerSplitAtItsCommasIsStillTheSame)
{
    QByteArray split = kForeign;
    // The name's comma arrives unescaped while its semicolon stays escaped.
    split.replace("CATEGORIES:Work,Home", "CATEGORIES:Smith, John\\; Jr.");
    const TICalendarItem item = ReadOne(split);
    // The pieces are put back into the one name, and it resolves to kSmith, not to new categories.
    EXPECT_EQ(item.CategoryName, QStringLiteral("Smith, John; Jr."));
    EXPECT_EQ(item.Task.TaskCategoryID, kSmith);
}

// What a server's XML answer gives of an item: its CRLFs read as line feeds.
TEST_F(ICalendarLossless, AServersItemGetsItsCrLfBack)
{
    QByteArray fromXml = kForeign;
    // Turns every CRLF into a lone line feed, as the text arrives from a server's XML answer.
    fromXml.replace("\r\n", "\n");
    EXPECT_EQ(WithCalendarLineEnds(fromXml), kForeign);
    // A text already in CRLF comes back unchanged.
    EXPECT_EQ(WithCalendarLineEnds(kForeign), kForeign);
    // A carriage return kept (written as &#13; in the XML): the text is left as it came.
    const QByteArray mixed = "BEGIN:VCALENDAR\r\nVERSION:2.0\nEND:VCALENDAR\n";
    // A text that holds any CR is taken to have kept its line ends, so its lone line feeds stay as
    // they are.
    EXPECT_EQ(WithCalendarLineEnds(mixed), mixed);
}

// ---------------------------------------------------------------------------------------------
// Edits of another program's item

TEST_F(ICalendarLossless, ANewNameRewritesOnlyItsOwnLine)
{
    TICalendarItem item = ReadOne(kForeign);
    item.Task.TaskName = QStringLiteral("Plan the trip, with the family ");
    const QByteArray edited =
        UpdateICalendarTodo(kForeign, item.Task, TodoName, Categories(), UnitedStates(), kNow);

    // Same count and same positions: only SUMMARY and the three stamp lines may change, every
    // other line byte for byte.
    const QVector<TRawLine> before = RawLines(kForeign);
    const QVector<TRawLine> after = RawLines(edited);
    ASSERT_EQ(after.size(), before.size()) << edited.constData();
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i].Name == "SUMMARY" || before[i].Name == "DTSTAMP" || before[i].Name == "LAST-MODIFIED" ||
            before[i].Name == "SEQUENCE") {
            EXPECT_EQ(after[i].Name, before[i].Name);
            continue;
        }
        EXPECT_EQ(after[i].Raw, before[i].Raw) << "line " << i;
    }
    // The LANGUAGE parameter stays, the new comma is escaped, and the trailing blank is kept.
    EXPECT_TRUE(edited.contains("\r\nSUMMARY;LANGUAGE=en-GB:Plan the trip\\, with the family \r\n"))
        << edited.constData();
    EXPECT_TRUE(edited.contains("\r\nDTSTAMP:20260201T120000Z\r\n"));
    EXPECT_TRUE(edited.contains("\r\nLAST-MODIFIED:20260201T120000Z\r\n"));
    // SEQUENCE goes from 3 to 4, while DTSTAMP and LAST-MODIFIED take kNow.
    EXPECT_TRUE(edited.contains("\r\nSEQUENCE:4\r\n"));
    EXPECT_EQ(ReadOne(edited).Task.TaskName, item.Task.TaskName);
}

struct FieldEdit
{
    // The instance name gtest shows for this row.
    const char* Name;
    unsigned Field;
    // Applies the edit to the task read from kForeign before it is written.
    std::function<void(TTaskInfo&)> Change;
    std::vector<const char*> Changed; // besides DTSTAMP, LAST-MODIFIED and SEQUENCE
    const char* Written;              // a line the edit writes, unfolded
};

class FieldEdits : public ICalendarLossless, public ::testing::WithParamInterface<FieldEdit>
{
};

TEST_P(FieldEdits, RewriteTheirOwnPropertiesOnly)
{
    const TICalendarItem item = ReadOne(kForeign);
    TTaskInfo task = item.Task;
    GetParam().Change(task);
    // Only the flagged field is passed, so the other changed fields of the task must not reach the
    // text.
    const QByteArray edited =
        UpdateICalendarTodo(kForeign, task, GetParam().Field, Categories(), UnitedStates(), kNow);
    // The changed names must be those of the field plus the three stamps, and every kept line must
    // keep its place.
    const TChange change = Compare(kForeign, edited);
    QSet<QByteArray> expected = Names(GetParam().Changed);
    expected += Names({"DTSTAMP", "LAST-MODIFIED", "SEQUENCE"});
    EXPECT_EQ(Show(change.Names), Show(expected)) << edited.constData();
    EXPECT_TRUE(change.SameOrder) << edited.constData();
    // Checked on the unfolded text, since the writer may fold a long line.
    EXPECT_TRUE(Unfolded(edited).contains(GetParam().Written)) << edited.constData();

    // What the task holds reads back; what was not edited reads as before, and the alarm of
    // the other program, 30 minutes before DUE, moves with DUE.
    if (GetParam().Field == TodoDue)
        task.Reminder.Date = DateToTDateTime(TDateTimeToDate(task.Reminder.Date).addDays(1));
    const TICalendarItem back = ReadOne(edited);
    // The whole task is compared, so fields the edit did not touch must read as they did from
    // kForeign.
    EXPECT_EQ(back.Task, task);
}

// Nothing still rewrites the stamps; Done touches STATUS, COMPLETED and PERCENT-COMPLETE together;
// Repeat adds DTSTART along with RRULE; the Priority line is the writer's own form for the ID.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldEdits,
    ::testing::Values(
        FieldEdit{"Nothing", 0, [](TTaskInfo&) {}, {}, "\r\nDTSTAMP:20260201T120000Z\r\n"},
        FieldEdit{"Content",
                  TodoContent,
                  [](TTaskInfo& t) { t.TaskContent = QStringLiteral("By train, then on foot "); },
                  {"DESCRIPTION"},
                  // The language stays; the other form of the old text does not.
                  "\r\nDESCRIPTION;LANGUAGE=en-GB:By train\\, then on foot \r\n"},
        FieldEdit{"Category",
                  TodoCategory,
                  [](TTaskInfo& t) { t.TaskCategoryID = kSmith; },
                  {"CATEGORIES"},
                  "\r\nCATEGORIES:Smith\\, John\\; Jr.\r\n"},
        FieldEdit{"Priority",
                  TodoPriority,
                  [](TTaskInfo& t) { t.TaskPriorityID = QStringLiteral("2"); },
                  {"PRIORITY"},
                  "\r\nPRIORITY:9\r\n"},
        FieldEdit{"Due",
                  TodoDue,
                  [](TTaskInfo& t) { t.TaskDueDate = QStringLiteral("3/2/2026"); },
                  {"DUE"},
                  "\r\nDUE;VALUE=DATE:20260302\r\n"},
        FieldEdit{"Done",
                  TodoDone,
                  [](TTaskInfo& t) { t.TaskState = QStringLiteral("true"); },
                  {"STATUS", "COMPLETED", "PERCENT-COMPLETE"},
                  "\r\nSTATUS:COMPLETED\r\n"},
        FieldEdit{"Repeat",
                  TodoRepeat,
                  [](TTaskInfo& t) { t.RepeatRule = QStringLiteral("FREQ=MONTHLY"); },
                  {"RRULE", "DTSTART"},
                  "\r\nRRULE:FREQ=MONTHLY\r\n"},
        FieldEdit{"Reminder",
                  TodoReminder,
                  [](TTaskInfo& t) {
                      // 09:00 local on 2026-02-28 under the fixture's Europe/Berlin zone is 08:00
                      // UTC, the TRIGGER expected below; ACTION and the BEGIN and END lines of the
                      // alarm come out identical, so they are not listed.
                      t.Reminder = {true, DateToTDateTime(QDate(2026, 2, 28)), TimeToTDateTime(QTime(9, 0))};
                  },
                  {"DESCRIPTION", "TRIGGER"}, // of the alarm, which is written anew
                  "\r\nTRIGGER;VALUE=DATE-TIME:20260228T080000Z\r\n"}),
    [](const ::testing::TestParamInfo<FieldEdit>& info) { return std::string(info.param.Name); });

TEST_F(ICalendarLossless, AnItemWithLineFeedsAloneGetsNoCarriageReturns)
{
    QByteArray text = kForeign;
    // An item whose every line ends in a lone line feed.
    text.replace("\r\n", "\n");
    TICalendarItem item = ReadOne(text);
    item.Task.TaskName = QStringLiteral("Renamed");
    item.Task.TaskState = QStringLiteral("true");
    const QByteArray edited =
        UpdateICalendarTodo(text, item.Task, TodoName | TodoDone, Categories(), UnitedStates(), kNow);
    // The edit follows the item's own line ends and writes no CR at all.
    EXPECT_FALSE(edited.contains('\r'));
    const TChange change = Compare(text, edited);
    EXPECT_EQ(Show(change.Names), Show(Names({"SUMMARY", "STATUS", "COMPLETED", "PERCENT-COMPLETE", "DTSTAMP",
                                              "LAST-MODIFIED", "SEQUENCE"})));
    EXPECT_EQ(ReadOne(edited).Task, item.Task);
}

// An item that repeats: the override of one occurrence stays as it is, whatever its place.
TEST_F(ICalendarLossless, AnOverrideOfOneOccurrenceIsLeftAlone)
{
    // The override comes before its master here, so the edit has to find the master by more than
    // the first VTODO with the UID.
    const QByteArray override =
        "BEGIN:VTODO\r\nUID:series@example.org\r\nRECURRENCE-ID;VALUE=DATE:20260308\r\n"
        "SUMMARY:Water the plants (Sunday)\r\nEND:VTODO\r\n";
    const QByteArray master = "BEGIN:VTODO\r\nUID:series@example.org\r\nSUMMARY:Water the plants\r\n"
                              "DTSTART;VALUE=DATE:20260301\r\nDUE;VALUE=DATE:20260301\r\n"
                              "RRULE:FREQ=WEEKLY\r\nEND:VTODO\r\n";
    const QByteArray text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + override + master + "END:VCALENDAR\r\n";
    TTaskInfo task = MakeTask(QStringLiteral("task20260105080000000"), QStringLiteral("Water the cactus"),
                              DefaultCategoryID);
    // Same UID as the series, so the edit targets it; the override is told apart by its
    // RECURRENCE-ID.
    task.Uid = QStringLiteral("series@example.org");
    const QByteArray edited = UpdateICalendarTodo(text, task, TodoName, Categories(), UnitedStates(), kNow);
    // The override's lines stay together and unchanged.
    EXPECT_TRUE(edited.contains(override)) << edited.constData();
    EXPECT_TRUE(edited.contains("\r\nSUMMARY:Water the cactus\r\n")) << edited.constData();
    // The master had no stamps: DTSTAMP and LAST-MODIFIED are added, and the set shows no SEQUENCE
    // line is written.
    EXPECT_EQ(Show(Compare(text, edited).Names), Show(Names({"SUMMARY", "DTSTAMP", "LAST-MODIFIED"})));
}

TEST_F(ICalendarLossless, ATextThatIsNoCalendarGivesTheTaskWrittenAnew)
{
    const TTaskInfo task =
        MakeTask(QStringLiteral("task20260105080000000"), QStringLiteral("Fresh, new "), kWork);
    // An empty text, a line with no calendar around it, and a calendar with no VTODO: each is
    // replaced by a fresh export of the task, byte for byte.
    for (const QByteArray& text : {QByteArray(), QByteArray("SUMMARY:loose line\r\n"),
                                   QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n")}) {
        const QByteArray edited =
            UpdateICalendarTodo(text, task, TodoName, Categories(), UnitedStates(), kNow);
        EXPECT_EQ(edited, TasksToICalendar({task}, Categories(), UnitedStates(), kNow));
        EXPECT_EQ(ReadOne(edited).Task.TaskName, task.TaskName);
    }
}

} // namespace
