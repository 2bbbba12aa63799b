/*
 * Splits quick-add text into whitespace-delimited words and peels a day phrase and a time phrase
 * off its end, leaving the words before them as the task's name. ParseQuickAdd runs two matchers
 * against a shrinking word count `end`. MatchTime and MatchDay each look only at the words just
 * before `end` and report how many they take. PhraseBefore finds the longest listed phrase there,
 * and the language's TQuickAddWords supplies every word and pattern. Once both parts are known,
 * the time is placed on the matched day or on its next occurrence; a day whose date does not exist
 * becomes an error instead.
 */
#include "data/QuickAddPhrase.h"

#include "data/Errors.h"
#include "data/Language.h"
#include "data/QuickAddWords.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <optional>

namespace {

// One word of the text, compared by its lowered form, with its offset so the name can be cut from
// the text as typed.
struct TWord
{
    QString Text;    // in lower case, without a closing particle ("金曜日に": "金曜日")
    qsizetype Start; // where it begins in the text
};

// Each run of non-blank characters is lowered, and closing particles are dropped one at a time
// while more than one character is left, so a word made only of a particle stays as it is.
QVector<TWord> Words(const QString& text, const TQuickAddWords& language)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QVector<TWord> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString lower = m.captured().toLower();
        while (lower.size() > 1 && language.Particles.contains(lower.back()))
            lower.chop(1);
        words.append({lower, m.capturedStart()});
    }
    return words;
}

// How many words before `end` (exclusive) make one of `phrases` (the longest that fits), 0 when
// none does.
int PhraseBefore(const QVector<TWord>& words, int end, const QStringList& phrases)
{
    // `taken` only grows: a phrase no longer than one already matched is skipped, so the longest
    // fitting phrase wins and, among phrases of one length, the first listed. Example: before "9"
    // in "llamar a las 9" (end 3) with "a las|a la|sobre las", "a las" compares words 1 and 2 and
    // gives 2.
    int taken = 0;
    for (const QString& phrase : phrases) {
        const QStringList parts = phrase.split(u' ');
        const int n = int(parts.size());
        // A phrase longer than the words before `end` cannot fit; this also keeps end - n + i from
        // going below 0.
        if (n <= taken || n > end)
            continue;
        bool same = true;
        for (int i = 0; i < n && same; ++i)
            same = words[end - n + i].Text == parts[i];
        if (same)
            taken = n;
    }
    return taken;
}

// Each matcher looks at the words that end at `end` (exclusive) and answers how many of them it
// takes (0: none).
struct TTimeMatch
{
    int Taken = 0;
    QTime Time;
};

// Both values come from runs of digits, so only the upper bounds need checking: "25" or "9:75"
// gives no time.
std::optional<QTime> HourAndMinute(int hour, int minute)
{
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

// `meridiem`, when given, is a separate am/pm word that followed this one; with it set, noon,
// midnight and the compact form are not tried.
std::optional<QTime> TimeOfWord(const QString& word, const TQuickAddWords& language,
                                const QString& meridiem = QString())
{
    if (meridiem.isEmpty() && language.Noon.contains(word))
        return QTime(12, 0);
    if (meridiem.isEmpty() && language.Midnight.contains(word))
        return QTime(0, 0);
    // An invalid or empty CompactTime means the language has no one-word form of its own. Once it
    // matches, its result is final and the form below is not tried.
    if (meridiem.isEmpty() && language.CompactTime.isValid() && !language.CompactTime.pattern().isEmpty()) {
        const QRegularExpressionMatch m = language.CompactTime.match(word);
        if (m.hasMatch()) {
            int hour = m.captured(QStringLiteral("hour")).toInt();
            const int minute = m.captured(QStringLiteral("half")).isEmpty()
                                   ? m.captured(QStringLiteral("minute")).toInt()
                                   : 30;
            const bool am = !m.captured(QStringLiteral("am")).isEmpty();
            const bool pm = !m.captured(QStringLiteral("pm")).isEmpty();
            // Example "午後3時": hour 3 with pm gives 3 % 12 + 12 = 15:00; "午前12時" gives 12 % 12 =
            // 0:00; without am or pm the hour stays as written, so "17h30" is 17:30.
            if ((am || pm) && (hour < 1 || hour > 12))
                return std::nullopt;
            if (pm || (am && hour == 12))
                hour = hour % 12 + (pm ? 12 : 0);
            return HourAndMinute(hour, minute);
        }
    }
    // This form is tried in every language, so "17:30" is a 24-hour time everywhere; am/pm is
    // accepted only where the language has Meridiem.
    static const QRegularExpression twelve(
        QStringLiteral("^(\\d{1,2})(?::(\\d{2}))?(am|pm|a\\.m\\.|p\\.m\\.)?$"));
    const QRegularExpressionMatch m = twelve.match(word);
    if (!m.hasMatch())
        return std::nullopt;
    const int hour = m.captured(1).toInt();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const QString half = m.captured(3).isEmpty() ? meridiem : m.captured(3);
    if (minute > 59)
        return std::nullopt;
    if (half.isEmpty()) {
        // Without am or pm only the 24-hour clock with minutes is a time: "2" is a number.
        if (m.captured(2).isEmpty() || hour > 23)
            return std::nullopt;
        return QTime(hour, minute);
    }
    if (!language.Meridiem)
        return std::nullopt;
    // A suffix on the word and a separate am/pm word together ("9pm pm") make no time.
    if (!m.captured(3).isEmpty() && !meridiem.isEmpty())
        return std::nullopt;
    if (hour < 1 || hour > 12)
        return std::nullopt;
    // "12am" gives 0:00, "12pm" 12:00, "9pm" 9 + 12 = 21:00.
    const bool pm = half.startsWith(u'p');
    return QTime(hour % 12 + (pm ? 12 : 0), minute);
}

// An hour before an hour word ("9 Uhr", "9:30 Uhr", "9.30 Uhr") or after a time preposition ("um 9").
std::optional<QTime> HourBeforeWord(const QString& word)
{
    // A dot is allowed as well as a colon because the hour word or preposition already marks the
    // number as a time; missing minutes capture empty and toInt makes them 0.
    static const QRegularExpression hour(QStringLiteral("^(\\d{1,2})(?:[:.](\\d{2}))?$"));
    const QRegularExpressionMatch m = hour.match(word);
    if (!m.hasMatch())
        return std::nullopt;
    return HourAndMinute(m.captured(1).toInt(), m.captured(2).toInt());
}

// The forms are tried in order on the last word: a time word alone, a number before an hour word
// ("9 Uhr"), a number before a separate am/pm, a bare number after a time preposition. The first
// branch whose test on the last word holds decides: if the last word is an hour word but the
// number before it is no hour, the later forms are not tried.
TTimeMatch MatchTime(const QVector<TWord>& words, int end, const TQuickAddWords& language)
{
    TTimeMatch match;
    if (end >= 1) {
        const QString& last = words[end - 1].Text;
        if (const auto time = TimeOfWord(last, language)) {
            match = {1, *time};
        } else if (end >= 2 && language.HourWords.contains(last)) {
            if (const auto time2 = HourBeforeWord(words[end - 2].Text))
                match = {2, *time2};
        } else if (end >= 2 && language.Meridiem &&
                   (last == QLatin1String("am") || last == QLatin1String("pm") ||
                    last == QLatin1String("a.m.") || last == QLatin1String("p.m."))) {
            if (const auto time2 = TimeOfWord(words[end - 2].Text, language, last))
                match = {2, *time2};
        } else if (end >= 2 && language.BareHourAfterPreposition &&
                   PhraseBefore(words, end - 1, language.TimePrepositions) > 0) {
            // "um 9", "a las 9": the preposition makes the number an hour.
            static const QRegularExpression bare(QStringLiteral("^\\d{1,2}$"));
            if (bare.match(last).hasMatch())
                if (const auto time2 = HourAndMinute(last.toInt(), 0))
                    match = {1, *time2};
        }
    }
    // Example "call mom at 9pm": "9pm" takes 1 word and "at" before it makes Taken 2, so the name
    // ends before "at". For "um 9" the preposition is counted here; the branch above only checked
    // that it was there.
    if (match.Taken > 0)
        match.Taken += PhraseBefore(words, end - match.Taken, language.TimePrepositions);
    return match;
}

// Gives 1 for the first list (Monday), as QDate::dayOfWeek numbers days, or 0 when no list holds
// the word; an empty `weekdays` always gives 0.
int WeekdayOf(const QVector<QStringList>& weekdays, const QString& word)
{
    for (int i = 0; i < weekdays.size(); ++i)
        if (weekdays[i].contains(word))
            return i + 1;
    return 0;
}

// Words after which a weekday's name is part of a name ("The Sun", "Dr. Sun", "Grandma's Sunday").
bool IsArticleOrTitle(const QString& word, const TQuickAddWords& language)
{
    // Also a word ending in "'s" or in ’, taken as a possessive.
    return language.NameGuards.contains(word) || word.endsWith(QLatin1String("'s")) ||
           word.endsWith(u'\u2019');
}

// Today and Weekday decide in ParseQuickAdd what happens when a time on that day has already
// passed; every other day is Other.
enum class TDayKind
{
    Today,
    Weekday,
    Other,
};

struct TDayWord
{
    QDate Day;
    TDayKind Kind = TDayKind::Other;
    QString Error; // the word is a date that does not exist
};

// The day and month of a short date typed without its year ("12/31" in M/d/yyyy), in this
// year; invalid when it is none.
QDate ShortDateWithoutYear(const QString& word, QDate today, const TFormatSettings& formats)
{
    // With "d.M.yyyy" and "18.12", 'd' comes before 'M', giving day 18, month 12; with "M/d/yyyy"
    // and "12/31", month 12, day 31. Parts longer than two digits, or a format lacking 'd' or 'M',
    // give no date, and impossible values give an invalid QDate.
    const QStringList parts = word.split(formats.DateSeparator);
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty() || parts[0].size() > 2 ||
        parts[1].size() > 2)
        return {};
    const qsizetype dayAt = formats.ShortDateFormat.indexOf(u'd');
    const qsizetype monthAt = formats.ShortDateFormat.indexOf(u'M');
    if (dayAt < 0 || monthAt < 0)
        return {};
    const bool dayFirst = dayAt < monthAt;
    return QDate(today.year(), parts[dayFirst ? 1 : 0].toInt(), parts[dayFirst ? 0 : 1].toInt());
}

std::optional<TDayWord> DateOfWord(QString word, QDate today, const TFormatSettings& formats)
{
    // Built from the lowered word before any trailing period is dropped below.
    const QString notADate = QCoreApplication::translate("QuickAdd", "'%1' is not a valid date.").arg(word);
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // An ISO-shaped word is always taken as a date, so an impossible one ("2027-04-31") reports an
    // error rather than staying in the name.
    if (iso.match(word).hasMatch()) {
        const QDate date = QDate::fromString(word, Qt::ISODate);
        if (!date.isValid())
            return TDayWord{{}, TDayKind::Other, notADate};
        return TDayWord{date, TDayKind::Other, {}};
    }
    // "18.12." as a German writes a day without its year.
    if (formats.DateSeparator == u'.' && word.count(u'.') == 2 && word.endsWith(u'.'))
        word.chop(1);
    // The short date: digits and the date separator only.
    if (!word.contains(formats.DateSeparator) || !word.front().isDigit() || !word.back().isDigit())
        return std::nullopt;
    for (const QChar c : word)
        if (!c.isDigit() && c != formats.DateSeparator)
            return std::nullopt;
    if (word.count(formats.DateSeparator) == 1) {
        // Without a year it may be a ratio or a score: a day only when it is still to come.
        const QDate date = ShortDateWithoutYear(word, today, formats);
        // A past or impossible day and month is no error: "3/4" simply stays in the name.
        if (!date.isValid() || date < today)
            return std::nullopt;
        return TDayWord{date, TDayKind::Other, {}};
    }
    if (word.count(formats.DateSeparator) != 2)
        return std::nullopt;
    // A full short date is read by StrToDate in the user's format; an EConvertError becomes an
    // error for the word instead of leaving it in the name.
    try {
        return TDayWord{TDateTimeToDate(StrToDate(word, formats)), TDayKind::Other, {}};
    } catch (const EConvertError&) {
        return TDayWord{{}, TDayKind::Other, notADate};
    }
}

struct TDayMatch
{
    int Taken = 0;
    TDayWord Day;
};

// The nearest `weekday` from today on (today included), or after today.
QDate NearestWeekday(QDate today, int weekday, bool afterToday)
{
    // Example on a Friday (5): Friday gives (0 + 6) % 7 + 1 = 7 days after today, or (0 + 7) % 7 =
    // 0 from today on; Monday gives 3 days either way. The +6 and +7 keep the left operand
    // non-negative, so % yields 0 to 6.
    if (afterToday)
        return today.addDays((weekday - today.dayOfWeek() + 6) % 7 + 1);
    return today.addDays((weekday - today.dayOfWeek() + 7) % 7);
}

// "friday", "next friday", "friday next", "下周五": the weekday and how many words it takes.
TDayMatch MatchWeekday(const QVector<TWord>& words, int end, QDate today, const TQuickAddWords& language)
{
    // A word after the weekday that makes it the next one ("vendredi prochain").
    const int after = PhraseBefore(words, end, language.NextAfter);
    // `at` is the weekday's word, just before any trailing "next" word.
    const int at = end - after - 1;
    if (at < 0)
        return {};
    const QString& word = words[at].Text;
    // A prefixed word names that weekday in the coming Monday-to-Sunday week; with a trailing
    // "next" word this form is skipped. Example on a Wednesday: 下周五 gives Monday = today + 5,
    // Friday = today + 9. A prefix that leaves no weekday ("下" before "个周五") lets the loop try the
    // next prefix.
    for (const QString& prefix : language.NextWeekPrefixes)
        if (word.startsWith(prefix))
            if (const int weekday = WeekdayOf(language.Weekdays, word.mid(prefix.size()));
                weekday && !after) {
                const QDate monday = today.addDays(8 - today.dayOfWeek());
                return {1, {monday.addDays(weekday - 1), TDayKind::Other, {}}};
            }
    int weekday = WeekdayOf(language.Weekdays, word);
    const int before = at >= 1 ? PhraseBefore(words, at, language.NextBefore) : 0;
    // Forms in WeekdaysAfterPreposition count only after a "next" word or a day preposition; where
    // that list is empty nothing is found.
    if (!weekday && (before > 0 || (at >= 1 && PhraseBefore(words, at, language.DayPrepositions) > 0)))
        weekday = WeekdayOf(language.WeekdaysAfterPreposition, word);
    if (!weekday)
        return {};
    // With a "next" word on either side the day is the first such weekday after today, and Taken
    // counts the weekday and both phrases; the name-guard test below does not apply then.
    if (before > 0 || after > 0)
        return {after + 1 + before, {NearestWeekday(today, weekday, true), TDayKind::Other, {}}};
    // "Read The Sun", "Meet Dr. Sun": a name, not a day.
    if (at >= 1 && IsArticleOrTitle(words[at - 1].Text, language))
        return {};
    // A plain weekday may be today; Kind Weekday lets ParseQuickAdd move it a week on when its
    // time has passed.
    return {1, {NearestWeekday(today, weekday, false), TDayKind::Weekday, {}}};
}

// Tried in order: "in N days or weeks", a one-word count, the day after tomorrow, today, tomorrow,
// a weekday, a date; the first that matches is used, and a day preposition before it then joins
// the phrase.
TDayMatch MatchDay(const QVector<TWord>& words, int end, QDate today, const TFormatSettings& formats,
                   const TQuickAddWords& language)
{
    TDayMatch match;
    static const QRegularExpression count(QStringLiteral("^\\d{1,3}$"));
    // Example "in 3 weeks": "3" is two words from the end, "in" precedes it and "weeks" is a week
    // unit, giving today + 21 with Taken 3. This form returns at once, so no day preposition is
    // added before it.
    if (end >= 3 && count.match(words[end - 2].Text).hasMatch()) {
        const int in = PhraseBefore(words, end - 2, language.In);
        const QString& unit = words[end - 1].Text;
        const int n = words[end - 2].Text.toInt();
        if (in > 0 && language.DayUnits.contains(unit))
            return {2 + in, {today.addDays(n), TDayKind::Other, {}}};
        if (in > 0 && language.WeekUnits.contains(unit))
            return {2 + in, {today.addDays(7 * n), TDayKind::Other, {}}};
    }
    if (end < 1)
        return match;
    const QString& last = words[end - 1].Text;
    if (!language.CompactIn.pattern().isEmpty())
        if (const QRegularExpressionMatch m = language.CompactIn.match(last); m.hasMatch()) {
            const int n = m.captured(QStringLiteral("count")).toInt();
            const bool weeks = !m.captured(QStringLiteral("week")).isEmpty();
            // "2週間後" gives count 2 with week, today + 14; "3日後" gives today + 3.
            match = {1, {today.addDays(weeks ? 7 * n : n), TDayKind::Other, {}}};
        }
    if (!match.Taken) {
        // The day after tomorrow is tried first, so "pasado mañana" is not taken as "mañana" with
        // a word left over.
        if (const int n = PhraseBefore(words, end, language.DayAfterTomorrow))
            match = {n, {today.addDays(2), TDayKind::Other, {}}};
        else if (const int n2 = PhraseBefore(words, end, language.Today))
            match = {n2, {today, TDayKind::Today, {}}};
        else if (const int n3 = PhraseBefore(words, end, language.Tomorrow)) {
            // "guten Morgen", "por la mañana": a morning, not a day.
            if (end - n3 >= 1 && language.NotTomorrowAfter.contains(words[end - n3 - 1].Text))
                return match;
            match = {n3, {today.addDays(1), TDayKind::Other, {}}};
        }
    }
    if (!match.Taken) {
        // DateOfWord sees only `last`, so a date is always a single word.
        match = MatchWeekday(words, end, today, language);
        if (!match.Taken)
            if (const auto date = DateOfWord(last, today, formats))
                match = {1, *date};
    }
    // Example "Report on friday": "friday" takes 1 word and "on" makes 2.
    if (match.Taken > 0 && end - match.Taken >= 1)
        match.Taken += PhraseBefore(words, end - match.Taken, language.DayPrepositions);
    return match;
}

} // namespace

TQuickAddPhrase ParseQuickAdd(const QString& text, const QDateTime& now, const TFormatSettings& formats)
{
    // ProgramLanguage gives the language code passed on.
    return ParseQuickAdd(text, now, formats, ProgramLanguage());
}

TQuickAddPhrase ParseQuickAdd(const QString& text, const QDateTime& now, const TFormatSettings& formats,
                              const QString& language)
{
    // A language without its own words gets the English ones.
    const TQuickAddWords& vocabulary = QuickAddWords(language);
    const QVector<TWord> words = Words(text, vocabulary);
    const QDate today = now.date();
    int end = words.size();
    TDayMatch day;
    TTimeMatch time;
    // At most one day and one time, in either order, from the end.
    for (int part = 0; part < 2; ++part) {
        if (!time.Taken) {
            const TTimeMatch t = MatchTime(words, end, vocabulary);
            if (t.Taken && t.Taken < end) {
                time = t;
                end -= t.Taken;
                continue;
            }
        }
        if (!day.Taken) {
            const TDayMatch d = MatchDay(words, end, today, formats, vocabulary);
            if (d.Taken && d.Taken < end) {
                day = d;
                end -= d.Taken;
                continue;
            }
        }
        break;
    }

    TQuickAddPhrase phrase;
    // Nothing matched: the whole trimmed text is the name, with no due date or reminder.
    if (end == words.size()) {
        phrase.Name = text.trimmed();
        return phrase;
    }
    // The first phrase word's offset cuts the original text, keeping its letter case and inner
    // spacing.
    phrase.Name = text.left(words[end].Start).trimmed();
    // A nonexistent date yields only the name and the error; any time is dropped.
    if (day.Taken && !day.Day.Error.isEmpty()) {
        phrase.Error = day.Day.Error;
        return phrase;
    }
    if (day.Taken)
        phrase.Due = day.Day.Day;
    // A time counts as passed only on today and at or before now. Without a day it moves to
    // tomorrow; a plain weekday moves a week on; "today" or an explicit date stays and is flagged.
    // Example at 10:00 on a Friday: "Gym friday 9am" gives next Friday 9:00, "Gym 9am" tomorrow
    // 9:00 with no Due.
    if (time.Taken) {
        QDate on = day.Taken ? day.Day.Day : today;
        const bool passed = on == today && time.Time <= now.time();
        if (passed && !day.Taken)
            on = on.addDays(1);
        else if (passed && day.Day.Kind == TDayKind::Weekday)
            on = on.addDays(7);
        // Due follows the reminder's day only when a day was given; a time alone leaves Due
        // invalid.
        if (on != phrase.Due && day.Taken)
            phrase.Due = on;
        phrase.Reminder = QDateTime(on, time.Time);
        phrase.ReminderInPast = phrase.Reminder <= now;
    }
    return phrase;
}
