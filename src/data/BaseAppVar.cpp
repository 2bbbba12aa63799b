/*
 * Converts between TDateTime's day-and-fraction numbers and Qt's date and time types, and turns
 * stored opacity texts into bounded values. Split is the one reading of a number into day and time
 * that the date and time readers share.
 */
#include "data/BaseAppVar.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;
const QDate kEpoch(1899, 12, 30);

// Whole days and milliseconds into the day that a value stands for.
void Split(TDateTime value, qint64& days, qint64& msecs)
{
    double whole = 0;
    // modf keeps the sign on both parts, so the time comes from the fraction's size: 1.5 gives day
    // 1 and 43,200,000 ms, and -1.25 gives day -1 and 6 hours.
    double fraction = std::modf(value, &whole);
    days = static_cast<qint64>(whole);
    msecs = std::llround(std::fabs(fraction) * kMsecsPerDay);
    if (msecs >= kMsecsPerDay) { // rounding reached the next midnight
        msecs -= kMsecsPerDay;
        days += value < 0 ? -1 : 1;
    }
}
} // namespace

TDateTime DateToTDateTime(QDate date)
{
    return static_cast<double>(kEpoch.daysTo(date));
}

TDateTime TimeToTDateTime(QTime time)
{
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMsecsPerDay;
}

TDateTime DateTimeToTDateTime(QDate date, QTime time)
{
    const double days = DateToTDateTime(date);
    const double fraction = TimeToTDateTime(time);
    // Negative days take the time away, the inverse of Split: 29 December 1899 at 06:00 is -1 -
    // 0.25 = -1.25.
    return days < 0 ? days - fraction : days + fraction;
}

TDateTime DateTimeToTDateTime(const QDateTime& value)
{
    return DateTimeToTDateTime(value.date(), value.time());
}

QDate TDateTimeToDate(TDateTime value)
{
    qint64 days = 0, msecs = 0;
    Split(value, days, msecs);
    return kEpoch.addDays(days);
}

QTime TDateTimeToTime(TDateTime value)
{
    qint64 days = 0, msecs = 0;
    Split(value, days, msecs);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
}

QDateTime TDateTimeToDateTime(TDateTime value)
{
    return QDateTime(TDateTimeToDate(value), TDateTimeToTime(value));
}

TDateTime IncSeconds(TDateTime value, qint64 seconds)
{
    const QDateTime moved =
        QDateTime(TDateTimeToDate(value), TDateTimeToTime(value), Qt::UTC).addSecs(seconds);
    return DateTimeToTDateTime(moved.date(), moved.time());
}

qint32 BoundAlphaBlendValue(qint64 value)
{
    return static_cast<qint32>(std::clamp<qint64>(value, MinAlphaBlendValue, MaxAlphaBlendValue));
}

qint32 AlphaBlendValueFromText(const QString& text)
{
    const QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(t).mid(negative || t.startsWith(QLatin1Char('+')) ? 1 : 0);
    if (digits.isEmpty())
        return DefaultAlphaBlendValue;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return DefaultAlphaBlendValue;
    // Past nine digits the number lies beyond either end whatever it is.
    const qint64 magnitude = digits.size() > 9 ? MaxAlphaBlendValue * 2LL : digits.toLongLong();
    // E.g. " -7 " gives -7, bounded to 51; ten digits give 510, bounded to 255.
    return BoundAlphaBlendValue(negative ? -magnitude : magnitude);
}
