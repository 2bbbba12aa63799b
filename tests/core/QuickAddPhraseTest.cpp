// The quick add text: the trailing phrase that gives the due date and the reminder, and the
// name that keeps every other word as typed. One row per rule: add a row for a new phrase, with
// the name, due date, reminder and exit status of `taskwick --add` it must give (1: refused,
// nothing added). A reminder before the moment of reading is one the command reports as past.
#include "data/QuickAddPhrase.h"

#include <gtest/gtest.h>

namespace {

TFormatSettings Formats(const char* date, QChar separator)
{
    TFormatSettings f;
    f.ShortDateFormat = QString::fromLatin1(date);
    f.DateSeparator = separator;
    f.LongTimeFormat = QStringLiteral("HH:mm:ss");
    f.TimeSeparator = QLatin1Char(':');
    f.TimeAMString = QStringLiteral("AM");
    f.TimePMString = QStringLiteral("PM");
    f.TwoDigitYearPivot = 2026;
    return f;
}

// Wednesday, 16 December 2026, 10:00.
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0));

struct PhraseCase
{
    const char* Name;
    const char* Text;
    const char* ExpectedName;
    QDate Due;
    QDateTime Reminder;
    TFormatSettings Fmt = Formats("M/d/yyyy", QLatin1Char('/'));
    int Exit = 0;
};

const TFormatSettings kUnitedStates = Formats("M/d/yyyy", QLatin1Char('/'));
const TFormatSettings kBritish = Formats("dd/MM/yyyy", QLatin1Char('/'));

class QuickAddPhrase : public testing::TestWithParam<PhraseCase>
{
};

TEST_P(QuickAddPhrase, ReadsTheTrailingPhrase)
{
    const PhraseCase& c = GetParam();
    const TQuickAddPhrase phrase = ParseQuickAdd(QString::fromUtf8(c.Text), kNow, c.Fmt);
    EXPECT_EQ(phrase.Error.isEmpty() ? 0 : 1, c.Exit) << phrase.Error.toStdString();
    if (c.Exit != 0) {
        // The message names the date that does not exist.
        EXPECT_TRUE(phrase.Error.contains(QString::fromUtf8(c.Text).split(u' ').last()))
            << phrase.Error.toStdString();
        return;
    }
    EXPECT_EQ(phrase.Name, QString::fromUtf8(c.ExpectedName));
    EXPECT_EQ(phrase.Due, c.Due) << phrase.Due.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(phrase.Reminder, c.Reminder) << phrase.Reminder.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(phrase.ReminderInPast, c.Reminder.isValid() && c.Reminder <= kNow);
}

const QDate Dec(int day)
{
    return QDate(2026, 12, day);
}
QDateTime At(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickAddPhrase,
    testing::Values(
        PhraseCase{"NoPhrase", "Buy milk", "Buy milk", {}, {}},
        PhraseCase{"Today", "Buy milk today", "Buy milk", Dec(16), {}},
        PhraseCase{"Tomorrow", "Buy milk tomorrow", "Buy milk", Dec(17), {}},
        PhraseCase{"TomorrowAtNine", "Buy milk tomorrow 9am", "Buy milk", Dec(17), At(Dec(17), 9)},
        PhraseCase{"TimeBeforeDay", "Buy milk 9am tomorrow", "Buy milk", Dec(17), At(Dec(17), 9)},
        PhraseCase{"WeekdayAndTwentyFourHourTime", "Call the dentist friday 17:00", "Call the dentist",
                   Dec(18), At(Dec(18), 17)},
        PhraseCase{"WeekdayIsTodayWhenItIsToday", "Stand-up Wednesday", "Stand-up", Dec(16), {}},
        PhraseCase{"WeekdayEarlierInTheWeekIsNextWeek", "Report on Mon", "Report", Dec(21), {}},
        PhraseCase{"InThreeDays", "Water the plants in 3 days", "Water the plants", Dec(19), {}},
        PhraseCase{"InTwoWeeksOverTheYearEnd", "Taxes in 2 weeks", "Taxes", QDate(2026, 12, 30), {}},
        PhraseCase{"IsoDate", "Renew passport 2027-01-05", "Renew passport", QDate(2027, 1, 5), {}},
        PhraseCase{"IsoDateThatIsNoDayIsRefused", "Renew passport 2027-02-30", "", {}, {}, kUnitedStates, 1},
        PhraseCase{"AprilHasNoThirtyFirst", "Pay rent 2027-04-31", "", {}, {}, kUnitedStates, 1},
        PhraseCase{"ShortDateThatIsNoDayIsRefused", "Pay rent 4/31/2027", "", {}, {}, kUnitedStates, 1},
        PhraseCase{"RegionalShortDate", "Party 12/31/2026 8pm", "Party", Dec(31), At(Dec(31), 20)},
        PhraseCase{"GermanShortDateWithTwoDigitYear", "Party 31.12.26 20:30", "Party", Dec(31),
                   At(Dec(31), 20, 30), Formats("dd.MM.yy", QLatin1Char('.'))},
        // Read in this region, the day and month of another one are no day: refused, never swapped.
        PhraseCase{"ShortDateOfAnotherRegionIsRefused", "Party 31/12/2026", "", {}, {}, kUnitedStates, 1},
        PhraseCase{"ShortDateWithoutYearToCome", "Party 12/31", "Party", Dec(31), {}},
        PhraseCase{"ShortDateWithoutYearToComeDayFirst", "Party 31/12 8pm", "Party", Dec(31), At(Dec(31), 20),
                   kBritish},
        PhraseCase{"ShortDateWithoutYearTodayIsADay", "Party 16/12", "Party", Dec(16), {}, kBritish},
        PhraseCase{"RatioIsNoPastDay", "Use ratio 3/4", "Use ratio 3/4", {}, {}, kBritish},
        PhraseCase{"RatioIsNoPastDayMonthFirst", "Use ratio 3/4", "Use ratio 3/4", {}, {}},
        PhraseCase{"FractionThatIsNoDay", "Cut 1/32", "Cut 1/32", {}, {}},
        PhraseCase{"ScoreWithTwoSeparatorsButNoDateShape", "Tally 1/2/", "Tally 1/2/", {}, {}},
        PhraseCase{"NoonWithAt", "Lunch with Sam at noon", "Lunch with Sam", {}, At(Dec(16), 12)},
        PhraseCase{"TimeAlreadyPassedTodayIsTomorrow", "Call Ann 9:30am", "Call Ann", {}, At(Dec(17), 9, 30)},
        PhraseCase{"TodaySaidWithAPastTimeIsToday", "Standup today 9am", "Standup", Dec(16), At(Dec(16), 9)},
        PhraseCase{"TodaySaidWithATimeToCome", "Standup today 11am", "Standup", Dec(16), At(Dec(16), 11)},
        PhraseCase{"TodaysWeekdayWithAPastTimeIsNextWeek", "Standup wednesday 9am", "Standup", Dec(23),
                   At(Dec(23), 9)},
        PhraseCase{"TodaysWeekdayWithATimeToCome", "Standup wed 11:30", "Standup", Dec(16),
                   At(Dec(16), 11, 30)},
        PhraseCase{"SeparateMeridiem", "Call Ann 5 pm", "Call Ann", {}, At(Dec(16), 17)},
        PhraseCase{"OnBeforeTheDay", "Meet Bob on tuesday at 2:15pm", "Meet Bob", Dec(22),
                   At(Dec(22), 14, 15)},
        PhraseCase{"MixedCase", "Buy milk TOMORROW 9AM", "Buy milk", Dec(17), At(Dec(17), 9)},
        PhraseCase{"KeepsEveryWordOfTheName", "Read Tomorrow's paper", "Read Tomorrow's paper", {}, {}},
        PhraseCase{"WeekdayAfterAnArticleIsAName", "Read The Sun", "Read The Sun", {}, {}},
        PhraseCase{"WeekdayAfterATitleIsAName", "Meet Dr. Sun", "Meet Dr. Sun", {}, {}},
        PhraseCase{
            "WeekdayAfterATitleIsANameWithATime", "Meet Dr. Sun 3pm", "Meet Dr. Sun", {}, At(Dec(16), 15)},
        PhraseCase{"WeekdayAfterAPossessiveIsAName",
                   "Pack for Grandma's Sunday",
                   "Pack for Grandma's Sunday",
                   {},
                   {}},
        PhraseCase{"NameBeforeTheWeekdayIsNoArticle", "Call Mom sun", "Call Mom", Dec(20), {}},
        PhraseCase{"ArticleThenNameThenDay", "Read the paper sunday", "Read the paper", Dec(20), {}},
        PhraseCase{
            "NameWordsInTheMiddleStay", "Plan today's menu for friday", "Plan today's menu for", Dec(18), {}},
        PhraseCase{"BareNumberIsNoTime", "Buy 2", "Buy 2", {}, {}},
        PhraseCase{"HourOutOfRange", "Alarm 13pm", "Alarm 13pm", {}, {}},
        PhraseCase{"TwentyFourHourOutOfRange", "Alarm 24:00", "Alarm 24:00", {}, {}},
        PhraseCase{"OnlyOneDayIsTaken", "Move tomorrow to friday", "Move tomorrow to", Dec(18), {}},
        PhraseCase{"TheFirstWordStaysTheName", "tomorrow 9am", "tomorrow", {}, At(Dec(17), 9)},
        PhraseCase{"InnerBlanksKept", "  Write  to   Jo  tomorrow ", "Write  to   Jo", Dec(17), {}},
        PhraseCase{"NonAsciiName", "Café à Zürich friday", "Café à Zürich", Dec(18), {}}),
    [](const testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.Name); });

} // namespace
