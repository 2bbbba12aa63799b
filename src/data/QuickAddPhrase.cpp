#include "data/QuickAddPhrase.h"

#include "data/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <optional>

namespace {

struct TWord
{
    QString Text;    // in lower case
    qsizetype Start; // where it begins in the text
};

QVector<TWord> Words(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QVector<TWord> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured().toLower(), m.capturedStart()});
    }
    return words;
}

// Each matcher looks at the words that end at `end` (exclusive) and answers how many of them it
// takes (0: none).
struct TTimeMatch
{
    int Taken = 0;
    QTime Time;
};

std::optional<QTime> TimeOfWord(const QString& word, const QString& meridiem = QString())
{
    if (word == QLatin1String("noon") && meridiem.isEmpty())
        return QTime(12, 0);
    if (word == QLatin1String("midnight") && meridiem.isEmpty())
        return QTime(0, 0);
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
    if (!m.captured(3).isEmpty() && !meridiem.isEmpty())
        return std::nullopt;
    if (hour < 1 || hour > 12)
        return std::nullopt;
    const bool pm = half.startsWith(u'p');
    return QTime(hour % 12 + (pm ? 12 : 0), minute);
}

TTimeMatch MatchTime(const QVector<TWord>& words, int end)
{
    TTimeMatch match;
    if (end >= 1) {
        if (const auto time = TimeOfWord(words[end - 1].Text)) {
            match = {1, *time};
        } else if (end >= 2) {
            const QString& half = words[end - 1].Text;
            if (half == QLatin1String("am") || half == QLatin1String("pm") || half == QLatin1String("a.m.") ||
                half == QLatin1String("p.m."))
                if (const auto time2 = TimeOfWord(words[end - 2].Text, half))
                    match = {2, *time2};
        }
    }
    if (match.Taken > 0 && end - match.Taken >= 1 && words[end - match.Taken - 1].Text == QLatin1String("at"))
        ++match.Taken;
    return match;
}

int WeekdayOf(const QString& word)
{
    static const QStringList full = {QStringLiteral("monday"),    QStringLiteral("tuesday"),
                                     QStringLiteral("wednesday"), QStringLiteral("thursday"),
                                     QStringLiteral("friday"),    QStringLiteral("saturday"),
                                     QStringLiteral("sunday")};
    static const QStringList shortNames = {
        QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"), QStringLiteral("thu"),
        QStringLiteral("fri"), QStringLiteral("sat"), QStringLiteral("sun")};
    for (int i = 0; i < 7; ++i)
        if (word == full[i] || word == shortNames[i])
            return i + 1;
    if (word == QLatin1String("tues"))
        return 2;
    if (word == QLatin1String("thur") || word == QLatin1String("thurs"))
        return 4;
    return 0;
}

// Words after which a weekday's name is part of a name ("The Sun", "Dr. Sun").
bool IsArticleOrTitle(const QString& word)
{
    static const QStringList words = {
        QStringLiteral("the"),   QStringLiteral("a"),    QStringLiteral("an"),    QStringLiteral("my"),
        QStringLiteral("our"),   QStringLiteral("your"), QStringLiteral("his"),   QStringLiteral("her"),
        QStringLiteral("their"), QStringLiteral("this"), QStringLiteral("that"),  QStringLiteral("dr"),
        QStringLiteral("dr."),   QStringLiteral("mr"),   QStringLiteral("mr."),   QStringLiteral("mrs"),
        QStringLiteral("mrs."),  QStringLiteral("ms"),   QStringLiteral("ms."),   QStringLiteral("st"),
        QStringLiteral("st."),   QStringLiteral("prof"), QStringLiteral("prof."), QStringLiteral("saint"),
        QStringLiteral("sir"),   QStringLiteral("miss"), QStringLiteral("uncle"), QStringLiteral("aunt")};
    return words.contains(word) || word.endsWith(QLatin1String("'s")) || word.endsWith(u'\u2019');
}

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

std::optional<TDayWord> DayOfWord(const QString& word, QDate today, const TFormatSettings& formats)
{
    if (word == QLatin1String("today"))
        return TDayWord{today, TDayKind::Today, {}};
    if (word == QLatin1String("tomorrow"))
        return TDayWord{today.addDays(1), TDayKind::Other, {}};
    if (const int weekday = WeekdayOf(word))
        return TDayWord{today.addDays((weekday - today.dayOfWeek() + 7) % 7), TDayKind::Weekday, {}};
    const QString notADate = QCoreApplication::translate("QuickAdd", "'%1' is not a valid date.").arg(word);
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(word).hasMatch()) {
        const QDate date = QDate::fromString(word, Qt::ISODate);
        if (!date.isValid())
            return TDayWord{{}, TDayKind::Other, notADate};
        return TDayWord{date, TDayKind::Other, {}};
    }
    // The short date: digits and the date separator only.
    if (!word.contains(formats.DateSeparator) || !word.front().isDigit() || !word.back().isDigit())
        return std::nullopt;
    for (const QChar c : word)
        if (!c.isDigit() && c != formats.DateSeparator)
            return std::nullopt;
    if (word.count(formats.DateSeparator) == 1) {
        // Without a year it may be a ratio or a score: a day only when it is still to come.
        const QDate date = ShortDateWithoutYear(word, today, formats);
        if (!date.isValid() || date < today)
            return std::nullopt;
        return TDayWord{date, TDayKind::Other, {}};
    }
    if (word.count(formats.DateSeparator) != 2)
        return std::nullopt;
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

TDayMatch MatchDay(const QVector<TWord>& words, int end, QDate today, const TFormatSettings& formats)
{
    TDayMatch match;
    if (end >= 3 && words[end - 3].Text == QLatin1String("in")) {
        static const QRegularExpression count(QStringLiteral("^\\d{1,3}$"));
        const QString& unit = words[end - 1].Text;
        if (count.match(words[end - 2].Text).hasMatch()) {
            const int n = words[end - 2].Text.toInt();
            if (unit == QLatin1String("day") || unit == QLatin1String("days"))
                return {3, {today.addDays(n), TDayKind::Other, {}}};
            if (unit == QLatin1String("week") || unit == QLatin1String("weeks"))
                return {3, {today.addDays(7 * n), TDayKind::Other, {}}};
        }
    }
    if (end >= 1)
        if (const auto day = DayOfWord(words[end - 1].Text, today, formats)) {
            // "Read The Sun", "Meet Dr. Sun": a name, not a day.
            if (day->Kind == TDayKind::Weekday && end >= 2 && IsArticleOrTitle(words[end - 2].Text))
                return match;
            match = {1, *day};
        }
    if (match.Taken > 0 && end - match.Taken >= 1 && words[end - match.Taken - 1].Text == QLatin1String("on"))
        ++match.Taken;
    return match;
}

} // namespace

TQuickAddPhrase ParseQuickAdd(const QString& text, const QDateTime& now, const TFormatSettings& formats)
{
    const QVector<TWord> words = Words(text);
    const QDate today = now.date();
    int end = words.size();
    TDayMatch day;
    TTimeMatch time;
    // At most one day and one time, in either order, from the end.
    for (int part = 0; part < 2; ++part) {
        if (!time.Taken) {
            const TTimeMatch t = MatchTime(words, end);
            if (t.Taken && t.Taken < end) {
                time = t;
                end -= t.Taken;
                continue;
            }
        }
        if (!day.Taken) {
            const TDayMatch d = MatchDay(words, end, today, formats);
            if (d.Taken && d.Taken < end) {
                day = d;
                end -= d.Taken;
                continue;
            }
        }
        break;
    }

    TQuickAddPhrase phrase;
    if (end == words.size()) {
        phrase.Name = text.trimmed();
        return phrase;
    }
    phrase.Name = text.left(words[end].Start).trimmed();
    if (day.Taken && !day.Day.Error.isEmpty()) {
        phrase.Error = day.Day.Error;
        return phrase;
    }
    if (day.Taken)
        phrase.Due = day.Day.Day;
    if (time.Taken) {
        QDate on = day.Taken ? day.Day.Day : today;
        const bool passed = on == today && time.Time <= now.time();
        if (passed && !day.Taken)
            on = on.addDays(1);
        else if (passed && day.Day.Kind == TDayKind::Weekday)
            on = on.addDays(7);
        if (on != phrase.Due && day.Taken)
            phrase.Due = on;
        phrase.Reminder = QDateTime(on, time.Time);
        phrase.ReminderInPast = phrase.Reminder <= now;
    }
    return phrase;
}
