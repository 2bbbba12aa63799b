/*
 * Turns dates and times into fixed-width texts for the reminder check, compares two such moments,
 * and works out the "Remind in" delays. All three ReminderMomentOf overloads end in the
 * QDate/QTime one, so every moment is built the same way. ReminderDue then compares two moments as
 * plain text. SnoozedMoment works on TDateTime values through the format settings, and
 * MillisecondsToNextSecond gives the wait until the next tick.
 */
#include "data/ReminderClock.h"

#include <cstdio>

#include <QtGlobal>

namespace {
QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

TReminderMoment ReminderMomentOf(QDate date, QTime time, QChar timeSeparator)
{
    // Written straight into the strings: this runs for every reminder at start and at every tick.
    TReminderMoment moment;
    char day[16];
    // snprintf returns the number of characters it wrote, so the QString takes exactly those; a
    // four-digit year gives eight.
    const int length = std::snprintf(day, sizeof day, "%04d%02d%02d", date.year(), date.month(), date.day());
    moment.Day = QString::fromLatin1(day, length);
    // An invalid time goes through the general formatter; the loop below is meant for parts of two
    // digits each.
    if (!time.isValid()) {
        moment.Time = TwoDigits(time.hour()) + timeSeparator + TwoDigits(time.minute()) + timeSeparator +
                      TwoDigits(time.second());
        return moment;
    }
    const int parts[] = {time.hour(), time.minute(), time.second()};
    // Eight characters: three two-digit parts and two separators, e.g. 9:05:03 with ':' gives
    // "09:05:03".
    moment.Time = QString(8, Qt::Uninitialized);
    QChar* out = moment.Time.data();
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *out++ = timeSeparator;
        *out++ = QLatin1Char(char('0' + parts[i] / 10));
        *out++ = QLatin1Char(char('0' + parts[i] % 10));
    }
    return moment;
}

TReminderMoment ReminderMomentOf(const QDateTime& now, QChar timeSeparator)
{
    return ReminderMomentOf(now.date(), now.time(), timeSeparator);
}

TReminderMoment ReminderMomentOf(TDateTime reminderDate, TDateTime reminderTime, QChar timeSeparator)
{
    return ReminderMomentOf(TDateTimeToDate(reminderDate), TDateTimeToTime(reminderTime), timeSeparator);
}

bool ReminderDue(const TReminderMoment& now, const TReminderMoment& reminder)
{
    // The day decides unless both days are the same; only then is the time of day compared. The
    // comparison is ordinal, which orders these fixed-width digit texts by their value.
    const int day = QString::compare(now.Day, reminder.Day, Qt::CaseSensitive);
    if (day != 0)
        return day > 0;
    return QString::compare(now.Time, reminder.Time, Qt::CaseSensitive) >= 0;
}

const QVector<TRemindInChoice>& RemindInChoices()
{
    // Built once, on the first call; QT_TRANSLATE_NOOP only marks the texts for translation, so
    // Text holds the English.
    static const QVector<TRemindInChoice> choices = {
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "Don't Remind"), 0},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "1 minute"), 60},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "5 minutes"), 5 * 60},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "10 minutes"), 10 * 60},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "30 minutes"), 30 * 60},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "1 hour"), 3600},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "2 hours"), 2 * 3600},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "5 hours"), 5 * 3600},
        {QT_TRANSLATE_NOOP("TFrmShowTaskForm", "8 hours"), 8 * 3600},
    };
    return choices;
}

qint64 RemindInDelaySeconds(const QString& choice)
{
    // The given text is matched against the English texts in lower case, e.g. "5 MINUTES" gives
    // 300.
    const QString wanted = choice.toLower();
    for (const TRemindInChoice& c : RemindInChoices())
        if (QString::fromLatin1(c.Text).toLower() == wanted)
            return c.DelaySeconds;
    return 0;
}

TDateTime SnoozedMoment(TDateTime reminderDate, TDateTime reminderTime, qint64 delaySeconds,
                        const TFormatSettings& formats, const QDateTime& now)
{
    const QString joined =
        DateToStr(reminderDate, formats) + QLatin1Char(' ') + TimeToStr(reminderTime, formats);
    const TDateTime later = IncSeconds(StrToDateTime(joined, formats), delaySeconds);
    QDateTime wholeSecond = now;
    // Drops the milliseconds of now. E.g. reminder at 10:00:00, delay 300, now 10:20:30.7:
    // 10:05:00 is not after 10:20:30, so the result is 10:25:30.
    wholeSecond.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    if (TDateTimeToDateTime(later) > wholeSecond)
        return later;
    return DateTimeToTDateTime(wholeSecond.addSecs(delaySeconds));
}

int MillisecondsToNextSecond(const QDateTime& now)
{
    // msec() runs from 0 to 999, so the result is 1000 exactly on a second and 1 at 999 ms.
    return 1000 - now.time().msec();
}
