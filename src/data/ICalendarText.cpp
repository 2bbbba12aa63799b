#include "data/ICalendarText.h"

#include "data/Errors.h"

#include <QCoreApplication>

namespace Ical {

// A text libical allocated for us.
QByteArray TakeBuffer(char* text)
{
    QByteArray result(text ? text : "");
    if (text)
        icalmemory_free_buffer(text);
    return result;
}

// Line breaks as iCalendar has them: one line feed each (libical writes it as \n).
QByteArray IcalText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.toUtf8();
}

icaltimetype DateValue(QDate date)
{
    // Not icaltime_null_date(): its time of day is not midnight, which the recurrence
    // iterator then steps from.
    icaltimetype t = icaltime_null_time();
    t.is_date = 1;
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype UtcValue(const QDateTime& moment)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// The due date a task holds, or an invalid date for none. A text that does not read throws.
QDate DueDate(const TTaskInfo& task, const TFormatSettings& formats)
{
    const QString text = task.TaskDueDate.trimmed();
    if (text.isEmpty() || text == QLatin1String("none"))
        return {};
    return TDateTimeToDate(StrToDate(text, formats));
}

QString TaskLabel(const TTaskInfo& task)
{
    return Taskwick::tr("Task \"%1\"").arg(task.TaskName);
}

// A property line written by libical.
QByteArray PropertyLine(icalproperty* p)
{
    QByteArray line = TakeBuffer(icalproperty_as_ical_string_r(p));
    icalproperty_free(p);
    return line;
}

// One unfolded content line: its upper-case name and its value as written.
bool SplitLine(const QByteArray& line, QByteArray& name, QByteArray& value)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    qsizetype nameEnd = 0;
    while (nameEnd < end && line[nameEnd] != ';' && line[nameEnd] != ':')
        ++nameEnd;
    if (nameEnd == end)
        return false;
    name = line.left(nameEnd).trimmed().toUpper();
    bool quoted = false;
    for (qsizetype i = nameEnd; i < end; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            value = line.mid(i + 1, end - i - 1);
            return true;
        }
    }
    return false;
}

QByteArray LeadingBlanks(const QByteArray& v)
{
    qsizetype n = 0;
    while (n < v.size() && (v[n] == ' ' || v[n] == '\t'))
        ++n;
    return v.left(n);
}

QByteArray TrailingBlanks(const QByteArray& v)
{
    qsizetype n = 0;
    while (n < v.size() && (v[v.size() - 1 - n] == ' ' || v[v.size() - 1 - n] == '\t'))
        ++n;
    return v.right(n);
}

QVector<TContentLine> ContentLines(const QByteArray& text)
{
    QVector<TContentLine> lines;
    ForEachContentLine(text, [&lines](TContentLine&& line) { lines.append(std::move(line)); });
    return lines;
}

// The unfolded line without its line end.
QByteArray Logical(const TContentLine& line)
{
    QByteArray text = Unfolded(line.Raw);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

} // namespace Ical

QByteArray Unfolded(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) {
        if (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) {
            const qsizetype end = i > 0 && text[i - 1] == '\r' ? i - 1 : i;
            out.append(text.constData() + from, end - from);
            from = i + 2;
        }
    }
    out.append(text.constData() + from, text.size() - from);
    return out;
}

QByteArray WithCalendarLineEnds(const QByteArray& text)
{
    if (text.contains('\r'))
        return text;
    return QByteArray(text).replace("\n", "\r\n");
}
