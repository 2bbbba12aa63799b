// The quick add text: the trailing phrase that gives the due date and the reminder, and the
// name that keeps every other word as typed. One row per rule: add a row for a new phrase, with
// the name, due date, reminder and exit status of `taskwick --add` it must give (1: refused,
// nothing added). A reminder before the moment of reading is one the command reports as past.
#include "data/QuickAddPhrase.h"

#include <gtest/gtest.h>

namespace {

// Builds the regional settings a row is parsed with. Only the short date pattern and its separator
// differ between callers; the 24-hour time pattern, the ':' separator and the AM/PM words are the
// same in every row, so text such as "17:00" or "8pm" is read alike in each region.
TFormatSettings Formats(const char* date, QChar separator)
{
    TFormatSettings f;
    // The pattern decides which field of a short date is the month. Under "M/d/yyyy" the row
    // "4/31/2027" is April 31 and is refused, and "31/12/2026" has a month of 31 and is refused
    // too, never read day-first instead.
    f.ShortDateFormat = QString::fromLatin1(date);
    // The separator is given apart from the pattern and matches the character the pattern uses:
    // '.' for "dd.MM.yy" and '-' for "dd-MM-yyyy".
    f.DateSeparator = separator;
    f.LongTimeFormat = QStringLiteral("HH:mm:ss");
    f.TimeSeparator = QLatin1Char(':');
    f.TimeAMString = QStringLiteral("AM");
    f.TimePMString = QStringLiteral("PM");
    // With the pivot at 2026, the German row "31.12.26" and the Spanish row "31/12/26" are both
    // expected as 31 December 2026.
    f.TwoDigitYearPivot = 2026;
    return f;
}

// Wednesday, 16 December 2026, 10:00.
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0));

// One row of the English table. Name comes back as the gtest case name through the lambda after
// the rows, so each must be unique. Aggregate initialisation fills the fields in order, so a row
// that sets Exit must also spell out Fmt, as the refused rows do with kUnitedStates.
struct PhraseCase
{
    const char* Name;
    const char* Text;
    // Compared only when the row is accepted. Refused rows leave it "" and the test returns before
    // reading it.
    const char* ExpectedName;
    // Invalid when the phrase must give no due date. "Call Ann 9:30am" sets only a reminder, and
    // "tomorrow 9am" gives a reminder on the 17th yet no due date, because its only day word is
    // the first word and stays the name.
    QDate Due;
    // An invalid value means no reminder. A valid one at or before kNow also makes the test expect
    // ReminderInPast; for example, "Standup today 9am" gives 16 December 09:00, an hour before
    // kNow.
    QDateTime Reminder;
    // These are the same month-first slash settings as kUnitedStates, so a row that names no
    // settings is read as in the United States.
    TFormatSettings Fmt = Formats("M/d/yyyy", QLatin1Char('/'));
    // 0 when Error comes back empty, 1 when it holds a message. Only the rows with a date that
    // does not exist set 1.
    int Exit = 0;
};

// Equals the default of PhraseCase::Fmt. The refused rows name it only because they must fill Fmt
// to reach Exit.
const TFormatSettings kUnitedStates = Formats("M/d/yyyy", QLatin1Char('/'));
// Day-first settings: under these, "31/12" is 31 December and "16/12" is today, 16 December.
const TFormatSettings kBritish = Formats("dd/MM/yyyy", QLatin1Char('/'));

// Holds no state. It exists so TEST_P can take PhraseCase rows through GetParam.
class QuickAddPhrase : public testing::TestWithParam<PhraseCase>
{
};

TEST_P(QuickAddPhrase, ReadsTheTrailingPhrase)
{
    const PhraseCase& c = GetParam();
    // kNow is fixed, so every relative word resolves against Wednesday 16 December 2026 at 10:00
    // and the rows hold on any day they run. The call passes no language, and every row of this
    // table is English text.
    const TQuickAddPhrase phrase = ParseQuickAdd(QString::fromUtf8(c.Text), kNow, c.Fmt);
    // A refusal shows only as a non-empty Error, which is mapped here to exit status 1. On a
    // mismatch the message is printed.
    EXPECT_EQ(phrase.Error.isEmpty() ? 0 : 1, c.Exit) << phrase.Error.toStdString();
    // Refused rows check only that the message quotes the last word of the text. Their name, due
    // date and reminder are not compared.
    if (c.Exit != 0) {
        // The message names the date that does not exist.
        EXPECT_TRUE(phrase.Error.contains(QString::fromUtf8(c.Text).split(u' ').last()))
            << phrase.Error.toStdString();
        return;
    }
    // The name loses the taken phrase and the outer blanks but keeps the inner ones: "  Write  to
    // Jo  tomorrow " gives "Write  to   Jo".
    EXPECT_EQ(phrase.Name, QString::fromUtf8(c.ExpectedName));
    // Printing the ISO form makes a wrong day readable on failure, e.g. 2026-12-23 where
    // 2026-12-16 was wanted.
    EXPECT_EQ(phrase.Due, c.Due) << phrase.Due.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(phrase.Reminder, c.Reminder) << phrase.Reminder.toString(Qt::ISODate).toStdString();
    // ReminderInPast is expected exactly when a reminder is expected and it is not after kNow.
    // "Call Ann 9:30am" moves to 17 December 09:30 because that time has passed today, so it is
    // false there; "Standup today 9am" keeps today, so it is true.
    EXPECT_EQ(phrase.ReminderInPast, c.Reminder.isValid() && c.Reminder <= kNow);
}

// Every day here falls in the month of kNow, so Dec(17) is tomorrow and Dec(23) is a week from
// today.
const QDate Dec(int day)
{
    return QDate(2026, 12, day);
}
// The minute defaults to 0 and seconds are always zero, so At(Dec(31), 20) is 20:00:00.
QDateTime At(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

// Dates count from Wednesday 16 December. A weekday later this week stays in this week (friday
// gives the 18th). One earlier in the week is next week (Mon gives the 21st). Today's weekday is
// today unless its time has passed (wednesday 9am gives the 23rd). "in 2 weeks" is 16 + 14 = 30.
// Only the trailing phrase is read: the first word, a word after an article, title or possessive,
// and any earlier day word all stay in the name. Text such as 3/4, 1/32, 13pm or 24:00 gives no
// date or time and stays as typed.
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

// The same rules in each language the program speaks, with the day words, the preposition and
// the time of that language, its regional short date, and a word that only looks like a day.
struct LanguageCase
{
    // Returned as the gtest case name by the lambda after the rows, so it must be unique across
    // them.
    const char* Name;
    // A language code given to the parser as text, such as "de" or "pt_BR". It chooses which words
    // name days and times, so under "de" the English "friday" stays part of the name.
    const char* Language;
    const char* Text;
    const char* ExpectedName;
    // Invalid where the phrase gives no due date, as in the rows whose day-like word is really
    // part of the name.
    QDate Due;
    QDateTime Reminder;
    // Has no default, unlike PhraseCase, so every row names its region's settings.
    TFormatSettings Fmt;
};

// Holds no state. It exists so TEST_P can take LanguageCase rows through GetParam.
class QuickAddPhraseInLanguage : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(QuickAddPhraseInLanguage, ReadsTheTrailingPhrase)
{
    const LanguageCase& c = GetParam();
    // The fourth argument selects the language. kNow is the same fixed moment as in the English
    // table.
    const TQuickAddPhrase phrase =
        ParseQuickAdd(QString::fromUtf8(c.Text), kNow, c.Fmt, QString::fromLatin1(c.Language));
    // No row here is refused, so the table has no exit column and every row must come back without
    // an Error.
    EXPECT_TRUE(phrase.Error.isEmpty()) << phrase.Error.toStdString();
    EXPECT_EQ(phrase.Name, QString::fromUtf8(c.ExpectedName));
    EXPECT_EQ(phrase.Due, c.Due) << phrase.Due.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(phrase.Reminder, c.Reminder) << phrase.Reminder.toString(Qt::ISODate).toStdString();
    // The same rule for past reminders applies: "de_TodayWithAPastTime" gives 16 December 09:00,
    // before kNow, so it expects ReminderInPast.
    EXPECT_EQ(phrase.ReminderInPast, c.Reminder.isValid() && c.Reminder <= kNow);
}

// Day-first with '.' and a two-digit year. The row "31.12." ends in the separator and carries no
// year.
const TFormatSettings kGerman = Formats("dd.MM.yy", QLatin1Char('.'));
const TFormatSettings kFrench = Formats("dd/MM/yyyy", QLatin1Char('/'));
// Day-first and allows a one-digit day or month, with a two-digit year: "31/12/26" is 31 December
// 2026.
const TFormatSettings kSpanish = Formats("d/M/yy", QLatin1Char('/'));
const TFormatSettings kItalian = Formats("dd/MM/yy", QLatin1Char('/'));
// Same pattern and separator as kFrench.
const TFormatSettings kBrazilian = Formats("dd/MM/yyyy", QLatin1Char('/'));
// Uses '-', so "31-12" is a day-first short date without a year.
const TFormatSettings kDutch = Formats("dd-MM-yyyy", QLatin1Char('-'));
const TFormatSettings kPolish = Formats("d.MM.yyyy", QLatin1Char('.'));
const TFormatSettings kRussian = Formats("dd.MM.yyyy", QLatin1Char('.'));
// Year-first. The row "12/31", with no year, still reads the month before the day and gives 31
// December.
const TFormatSettings kJapanese = Formats("yyyy/MM/dd", QLatin1Char('/'));
// Year-first and allows a one-digit month or day. "2026/12/31" gives 31 December 2026.
const TFormatSettings kChinese = Formats("yyyy/M/d", QLatin1Char('/'));

// Every row resolves against the same Wednesday, and the English rules carry over: the day after
// tomorrow is the 18th, in three days is the 19th, next Wednesday is the 23rd rather than today,
// and next Monday is the 21st. Words that only look like day words stay in the name. These include
// a morning word used as a noun, a weekday after an article or title, and a person named after a
// day. A day word that is the whole text also stays the name, as in English.
INSTANTIATE_TEST_SUITE_P(
    Languages, QuickAddPhraseInLanguage,
    testing::Values(
        // Wednesday, 16 December 2026, 10:00.
        LanguageCase{"de_Tomorrow", "de", "Milch kaufen morgen", "Milch kaufen", Dec(17), {}, kGerman},
        LanguageCase{"de_DayAfterTomorrowAtNine", "de", "Zahnarzt übermorgen um 9", "Zahnarzt", Dec(18),
                     At(Dec(18), 9), kGerman},
        LanguageCase{"de_WeekdayWithAmAndUhr", "de", "Bericht am Freitag um 14:30 Uhr", "Bericht", Dec(18),
                     At(Dec(18), 14, 30), kGerman},
        LanguageCase{
            "de_InThreeDays", "de", "Blumen gießen in 3 Tagen", "Blumen gießen", Dec(19), {}, kGerman},
        LanguageCase{
            "de_NextWednesdayIsNotToday", "de", "Steuern nächsten Mittwoch", "Steuern", Dec(23), {}, kGerman},
        LanguageCase{"de_TodayWithAPastTime", "de", "Standup heute 9 Uhr", "Standup", Dec(16), At(Dec(16), 9),
                     kGerman},
        LanguageCase{"de_ShortDateWithoutYear", "de", "Feier 31.12. 20 Uhr", "Feier", Dec(31),
                     At(Dec(31), 20), kGerman},
        LanguageCase{"de_MorningIsNoTomorrow", "de", "Kaffee am Morgen", "Kaffee am Morgen", {}, {}, kGerman},
        LanguageCase{"de_WeekdayAfterATitleIsAName",
                     "de",
                     "Treffen mit Herrn Freitag",
                     "Treffen mit Herrn Freitag",
                     {},
                     {},
                     kGerman},
        LanguageCase{"fr_TomorrowAtNine", "fr", "Acheter du lait demain 9h", "Acheter du lait", Dec(17),
                     At(Dec(17), 9), kFrench},
        LanguageCase{"fr_DayAfterTomorrow", "fr", "Dentiste après-demain à 14h30", "Dentiste", Dec(18),
                     At(Dec(18), 14, 30), kFrench},
        LanguageCase{"fr_NextFriday", "fr", "Rapport vendredi prochain", "Rapport", Dec(18), {}, kFrench},
        LanguageCase{"fr_InThreeDays", "fr", "Arroser dans 3 jours", "Arroser", Dec(19), {}, kFrench},
        LanguageCase{"fr_WeekdayAtNoon", "fr", "Réunion le lundi à midi", "Réunion", Dec(21), At(Dec(21), 12),
                     kFrench},
        LanguageCase{"fr_TodayWithItsApostrophe", "fr", "Payer aujourd’hui", "Payer", Dec(16), {}, kFrench},
        LanguageCase{"fr_ShortDate", "fr", "Fête 31/12/2026 20h", "Fête", Dec(31), At(Dec(31), 20), kFrench},
        LanguageCase{"fr_SeaIsNoWednesday", "fr", "Vacances à la mer", "Vacances à la mer", {}, {}, kFrench},
        LanguageCase{"es_Tomorrow", "es", "Comprar leche mañana", "Comprar leche", Dec(17), {}, kSpanish},
        LanguageCase{
            "es_MorningIsNoTomorrow", "es", "Correr por la mañana", "Correr por la mañana", {}, {}, kSpanish},
        LanguageCase{"es_DayAfterTomorrowAtNine", "es", "Dentista pasado mañana a las 9", "Dentista", Dec(18),
                     At(Dec(18), 9), kSpanish},
        LanguageCase{"es_NextFriday", "es", "Informe el próximo viernes", "Informe", Dec(18), {}, kSpanish},
        LanguageCase{"es_InThreeDays", "es", "Regar en 3 días", "Regar", Dec(19), {}, kSpanish},
        LanguageCase{"es_PersonNamedSunday", "es", "Llamar a Domingo", "Llamar a Domingo", {}, {}, kSpanish},
        LanguageCase{"es_ShortDate", "es", "Fiesta 31/12/26 20:30", "Fiesta", Dec(31), At(Dec(31), 20, 30),
                     kSpanish},
        LanguageCase{"it_TomorrowAtNine", "it", "Comprare il latte domani alle 9", "Comprare il latte",
                     Dec(17), At(Dec(17), 9), kItalian},
        LanguageCase{"it_DayAfterTomorrow", "it", "Dentista dopodomani", "Dentista", Dec(18), {}, kItalian},
        LanguageCase{"it_NextFriday", "it", "Riunione venerdì prossimo", "Riunione", Dec(18), {}, kItalian},
        LanguageCase{"it_InThreeDays", "it", "Annaffiare tra 3 giorni", "Annaffiare", Dec(19), {}, kItalian},
        LanguageCase{
            "it_EveryFridayIsNoDay", "it", "Mercato il venerdì", "Mercato il venerdì", {}, {}, kItalian},
        LanguageCase{"it_ShortDateAtMidnight", "it", "Festa 31/12 a mezzanotte", "Festa", Dec(31),
                     At(Dec(31), 0), kItalian},
        LanguageCase{"pt_BR_TomorrowAtNine", "pt_BR", "Comprar leite amanhã às 9h", "Comprar leite", Dec(17),
                     At(Dec(17), 9), kBrazilian},
        LanguageCase{"pt_BR_DayAfterTomorrow",
                     "pt_BR",
                     "Dentista depois de amanhã",
                     "Dentista",
                     Dec(18),
                     {},
                     kBrazilian},
        LanguageCase{
            "pt_BR_ShortWeekdayAfterNa", "pt_BR", "Reunião na sexta", "Reunião", Dec(18), {}, kBrazilian},
        LanguageCase{
            "pt_BR_SecondIsNoMonday", "pt_BR", "Revisar a segunda", "Revisar a segunda", {}, {}, kBrazilian},
        LanguageCase{"pt_BR_NextMonday",
                     "pt_BR",
                     "Relatório próxima segunda-feira",
                     "Relatório",
                     Dec(21),
                     {},
                     kBrazilian},
        LanguageCase{"pt_BR_InThreeDays",
                     "pt_BR",
                     "Regar as plantas em 3 dias",
                     "Regar as plantas",
                     Dec(19),
                     {},
                     kBrazilian},
        LanguageCase{"pt_BR_ShortDateAtNoon", "pt_BR", "Festa 31/12 ao meio-dia", "Festa", Dec(31),
                     At(Dec(31), 12), kBrazilian},
        LanguageCase{"nl_TomorrowAtNine", "nl", "Melk kopen morgen om 9 uur", "Melk kopen", Dec(17),
                     At(Dec(17), 9), kDutch},
        LanguageCase{
            "nl_MorningIsNoTomorrow", "nl", "Koffie in de morgen", "Koffie in de morgen", {}, {}, kDutch},
        LanguageCase{"nl_DayAfterTomorrow", "nl", "Tandarts overmorgen", "Tandarts", Dec(18), {}, kDutch},
        LanguageCase{"nl_NextFriday", "nl", "Verslag volgende vrijdag", "Verslag", Dec(18), {}, kDutch},
        LanguageCase{"nl_InThreeDays", "nl", "Water geven over 3 dagen", "Water geven", Dec(19), {}, kDutch},
        LanguageCase{"nl_ShortDate", "nl", "Feest 31-12 20:00", "Feest", Dec(31), At(Dec(31), 20), kDutch},
        LanguageCase{"pl_TomorrowAtNine", "pl", "Kupić mleko jutro o 9", "Kupić mleko", Dec(17),
                     At(Dec(17), 9), kPolish},
        LanguageCase{"pl_DayAfterTomorrow", "pl", "Dentysta pojutrze", "Dentysta", Dec(18), {}, kPolish},
        LanguageCase{"pl_WeekdayWithW", "pl", "Raport w piątek o 14:30", "Raport", Dec(18),
                     At(Dec(18), 14, 30), kPolish},
        LanguageCase{"pl_InThreeDays", "pl", "Podlać kwiaty za 3 dni", "Podlać kwiaty", Dec(19), {}, kPolish},
        LanguageCase{
            "pl_NextWednesday", "pl", "Spotkanie w przyszłą środę", "Spotkanie", Dec(23), {}, kPolish},
        LanguageCase{"pl_FutureIsNoTomorrow",
                     "pl",
                     "Walczyć o lepsze jutro",
                     "Walczyć o lepsze jutro",
                     {},
                     {},
                     kPolish},
        LanguageCase{"pl_ShortDate", "pl", "Impreza 31.12.2026 20:00", "Impreza", Dec(31), At(Dec(31), 20),
                     kPolish},
        LanguageCase{"ru_TomorrowAtNine", "ru", "Купить молоко завтра в 9", "Купить молоко", Dec(17),
                     At(Dec(17), 9), kRussian},
        LanguageCase{
            "ru_DayAfterTomorrow", "ru", "Стоматолог послезавтра", "Стоматолог", Dec(18), {}, kRussian},
        LanguageCase{"ru_WeekdayWithV", "ru", "Отчёт в пятницу в 14:30", "Отчёт", Dec(18),
                     At(Dec(18), 14, 30), kRussian},
        LanguageCase{
            "ru_InThreeDays", "ru", "Полить цветы через 3 дня", "Полить цветы", Dec(19), {}, kRussian},
        LanguageCase{
            "ru_NextWednesday", "ru", "Собрание в следующую среду", "Собрание", Dec(23), {}, kRussian},
        LanguageCase{"ru_ShortDate", "ru", "Праздник 31.12 20:00", "Праздник", Dec(31), At(Dec(31), 20),
                     kRussian},
        LanguageCase{"ja_TomorrowAtNine", "ja", "牛乳を買う 明日 9時", "牛乳を買う", Dec(17), At(Dec(17), 9),
                     kJapanese},
        LanguageCase{"ja_DayAfterTomorrowAfternoon", "ja", "歯医者 明後日 午後3時", "歯医者", Dec(18),
                     At(Dec(18), 15), kJapanese},
        LanguageCase{"ja_WeekdayWithParticle", "ja", "会議 金曜日に 14:30", "会議", Dec(18),
                     At(Dec(18), 14, 30), kJapanese},
        LanguageCase{"ja_InThreeDays", "ja", "水やり 3日後", "水やり", Dec(19), {}, kJapanese},
        LanguageCase{"ja_NextWeeksWednesday", "ja", "報告 来週の水曜日", "報告", Dec(23), {}, kJapanese},
        LanguageCase{"ja_ShortDateHalfPast", "ja", "パーティー 12/31 20時半", "パーティー", Dec(31),
                     At(Dec(31), 20, 30), kJapanese},
        LanguageCase{"ja_TheFirstWordStaysTheName", "ja", "明日", "明日", {}, {}, kJapanese},
        LanguageCase{"zh_CN_TomorrowMorning", "zh_CN", "买牛奶 明天 上午9点", "买牛奶", Dec(17),
                     At(Dec(17), 9), kChinese},
        LanguageCase{"zh_CN_DayAfterTomorrowHalfPast", "zh_CN", "看牙医 后天 下午3点半", "看牙医", Dec(18),
                     At(Dec(18), 15, 30), kChinese},
        LanguageCase{"zh_CN_Weekday", "zh_CN", "开会 周五 14:30", "开会", Dec(18), At(Dec(18), 14, 30),
                     kChinese},
        LanguageCase{"zh_CN_InThreeDays", "zh_CN", "浇花 3天后", "浇花", Dec(19), {}, kChinese},
        LanguageCase{"zh_CN_NextWeeksMonday", "zh_CN", "汇报 下周一", "汇报", Dec(21), {}, kChinese},
        LanguageCase{"zh_CN_ShortDateEvening", "zh_CN", "聚会 2026/12/31 晚上8点", "聚会", Dec(31),
                     At(Dec(31), 20), kChinese},
        // English words are English only: under German "friday" is a word of the name.
        LanguageCase{"de_EnglishWordsStay", "de", "Call Ann friday", "Call Ann friday", {}, {}, kGerman}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.Name); });

} // namespace
