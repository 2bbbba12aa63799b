#include "data/ICalendar.h"

#include "data/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>
#include <QUuid>

#include <libical/ical.h>

#include <cstring>
#include <memory>

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Taskwick", text);
}

const char* const kProductId = "-//Taskwick//Taskwick//EN";

struct ComponentFree
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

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

// A CATEGORIES property naming one category. libical writes a CATEGORIES value as a list, its
// commas and semicolons as they are, so "Smith, John" would read back as two categories; a value
// that belongs to no property it writes as one text, every comma, semicolon, backslash and line
// break escaped.
icalproperty* NewCategoryProperty(const QString& name)
{
    icalproperty* p = icalproperty_new_categories(IcalText(name).constData());
    icalvalue_set_parent(icalproperty_get_value(p), nullptr);
    return p;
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
    return Translate("Task \"%1\"").arg(task.TaskName);
}

} // namespace

QString ICalendarUid(const TTaskInfo& task)
{
    if (!task.Uid.isEmpty())
        return task.Uid;
    return task.ID + QLatin1String("@taskwick");
}

QByteArray TasksToICalendar(const TTaskInfoList& tasks, const Tcategorylist& categories,
                            const TFormatSettings& formats, const QDateTime& now, QStringList* problems)
{
    auto problem = [problems](const QString& text) {
        if (problems)
            problems->append(text);
    };
    QHash<QString, QString> categoryNames;
    for (const TCategoryInfo& c : categories)
        categoryNames.insert(c.ID, c.CategoryName);

    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const icaltimetype stamp = UtcValue(now);

    for (const TTaskInfo& task : tasks) {
        icalcomponent* todo = icalcomponent_new(ICAL_VTODO_COMPONENT);
        icalcomponent_add_component(calendar.get(), todo);
        icalcomponent_add_property(todo, icalproperty_new_uid(ICalendarUid(task).toUtf8().constData()));
        icalcomponent_add_property(todo, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(todo, icalproperty_new_summary(IcalText(task.TaskName).constData()));
        if (!task.TaskContent.isEmpty())
            icalcomponent_add_property(todo,
                                       icalproperty_new_description(IcalText(task.TaskContent).constData()));
        const QString category = categoryNames.value(task.TaskCategoryID);
        if (!category.isEmpty())
            icalcomponent_add_property(todo, NewCategoryProperty(category));
        const QString priority = task.TaskPriorityID.trimmed();
        icalcomponent_add_property(todo, icalproperty_new_priority(priority == QLatin1String("0")   ? 1
                                                                   : priority == QLatin1String("2") ? 9
                                                                                                    : 5));
        QDate due;
        try {
            due = DueDate(task, formats);
        } catch (const EConvertError& e) {
            problem(TaskLabel(task) + QLatin1String(": ") + e.Message());
        }
        if (due.isValid())
            icalcomponent_add_property(todo, icalproperty_new_due(DateValue(due)));
        if (task.TaskState == QLatin1String("true")) {
            icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_COMPLETED));
            icalcomponent_add_property(todo, icalproperty_new_completed(stamp));
            icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
        } else {
            icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
        }
        if (!task.RepeatRule.isEmpty()) {
            const icalrecurrencetype rule =
                icalrecurrencetype_from_string(task.RepeatRule.toUtf8().constData());
            const QDate start = due.isValid()         ? due
                                : task.Reminder.State ? TDateTimeToDate(task.Reminder.Date)
                                                      : QDate();
            if (rule.freq == ICAL_NO_RECURRENCE)
                problem(TaskLabel(task) +
                        Translate(": the rule %1 is not a recurrence rule").arg(task.RepeatRule));
            else if (!start.isValid())
                problem(TaskLabel(task) + Translate(": a repeating task needs a due date or a reminder"));
            else {
                // The series starts at the current occurrence; DUE may equal DTSTART.
                icalcomponent_add_property(todo, icalproperty_new_dtstart(DateValue(start)));
                icalcomponent_add_property(todo, icalproperty_new_rrule(rule));
            }
        }
        if (task.Reminder.State) {
            const QDateTime local(TDateTimeToDate(task.Reminder.Date), TDateTimeToTime(task.Reminder.Time));
            icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
            icalcomponent_add_component(todo, alarm);
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icaltriggertype trigger{};
            trigger.time = UtcValue(local.toUTC());
            trigger.duration = icaldurationtype_null_duration();
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            icalcomponent_add_property(alarm,
                                       icalproperty_new_description(IcalText(task.TaskName).constData()));
        }
    }
    return TakeBuffer(icalcomponent_as_ical_string_r(calendar.get()));
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// What libical does not hand back of one VTODO's lines: the blanks around a text value (its
// parser trims them, though they are part of the text) and a PRIORITY's own text (it reads
// one that is no number as 0).
struct TRawTodo
{
    QHash<QByteArray, QByteArray> Texts; // SUMMARY, DESCRIPTION -> the value as written
    QByteArray Priority;
    bool HasPriority = false;
};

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

// One content line as it was written: its bytes with every fold and its line end, and its name
// and value once unfolded.
struct TContentLine
{
    QByteArray Raw;
    QByteArray Name;  // upper-case; empty for a line that is no property
    QByteArray Value; // as written, escapes and all
};

// Calls `take` with each content line of the text in turn, without keeping them.
template <typename Take> void ForEachContentLine(const QByteArray& text, Take take)
{
    qsizetype start = 0;
    while (start < text.size()) {
        // The line goes on while the next physical line begins with a blank or a tab.
        qsizetype end = start;
        do {
            end = text.indexOf('\n', end);
            end = end < 0 ? text.size() : end + 1;
        } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
        TContentLine line{text.mid(start, end - start), {}, {}};
        if (!SplitLine(Unfolded(line.Raw), line.Name, line.Value))
            line.Name.clear();
        take(std::move(line));
        start = end;
    }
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

// The first text of a list value, up to its first comma that is no escaped one.
QByteArray FirstListItem(const QByteArray& value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\')
            ++i;
        else if (value[i] == ',')
            return value.left(i);
    }
    return value;
}

// The VTODOs of each component at the top of the text (a VCALENDAR, or anything else), as
// written, in their order.
QVector<QVector<TRawTodo>> RawTodos(const QByteArray& data)
{
    QVector<QVector<TRawTodo>> tops;
    int depth = 0;
    bool inTodo = false;
    ForEachContentLine(data, [&](const TContentLine& line) {
        if (line.Name == "BEGIN") {
            if (++depth == 1)
                tops.append(QVector<TRawTodo>());
            if (depth == 2) {
                inTodo = line.Value.trimmed().toUpper() == "VTODO";
                if (inTodo)
                    tops.last().append(TRawTodo());
            }
        } else if (line.Name == "END") {
            if (depth == 2)
                inTodo = false;
            depth = qMax(0, depth - 1);
        } else if (inTodo && depth == 2) {
            TRawTodo& todo = tops.last().last();
            if ((line.Name == "SUMMARY" || line.Name == "DESCRIPTION" || line.Name == "CATEGORIES") &&
                !todo.Texts.contains(line.Name))
                todo.Texts.insert(line.Name,
                                  line.Name == "CATEGORIES" ? FirstListItem(line.Value) : line.Value);
            else if (line.Name == "PRIORITY" && !todo.HasPriority) {
                todo.HasPriority = true;
                todo.Priority = line.Value;
            }
        }
    });
    return tops;
}

// Feeds libical's line reader from a buffer, as fgets would from a file.
struct TLineSource
{
    const char* Pos;
    const char* End;
};

char* ReadLine(char* out, size_t size, void* data)
{
    auto* src = static_cast<TLineSource*>(data);
    if (src->Pos >= src->End || size < 2)
        return nullptr;
    size_t n = 0;
    while (src->Pos + n < src->End && n + 1 < size) {
        if (src->Pos[n++] == '\n')
            break;
    }
    std::memcpy(out, src->Pos, n);
    out[n] = '\0';
    src->Pos += n;
    return out;
}

QString PropertyText(icalproperty* p)
{
    return QString::fromUtf8(icalproperty_get_value_as_string(p));
}

// A text value with the blanks libical's reader trimmed put back: those of the line as
// written, when the rest of it reads as the text libical gave.
QString TextValue(const char* text, const QByteArray& name, const TRawTodo& raw)
{
    const QByteArray read(text ? text : "");
    const auto it = raw.Texts.constFind(name);
    if (it != raw.Texts.constEnd()) {
        const QByteArray before = LeadingBlanks(*it);
        const QByteArray after = TrailingBlanks(*it);
        if (!before.isEmpty() || !after.isEmpty()) {
            icalvalue* value = icalvalue_new_from_string(ICAL_TEXT_VALUE, it->trimmed().constData());
            const bool same = value && read == icalvalue_get_text(value);
            if (value)
                icalvalue_free(value);
            if (same)
                return QString::fromUtf8(before + read + after);
        }
    }
    return QString::fromUtf8(read);
}

struct TMoment
{
    QDate Date;          // the local calendar day
    QDateTime LocalTime; // the local moment (midnight for a date)
    bool Valid = false;
};

// A DATE or DATE-TIME value as a local day and moment: floating times as they are written,
// UTC and zoned ones converted to the local time zone.
TMoment ReadMoment(icalproperty* p, icaltimetype t, icalcomponent* calendar, TICalendarItem& item)
{
    QStringList& problems = item.Problems;
    TMoment m;
    const QDate date(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, t.second);
    if (!date.isValid() || (!t.is_date && !time.isValid())) {
        problems.append(Translate("%1 %2 is not a date")
                            .arg(QString::fromUtf8(icalproperty_get_property_name(p)), PropertyText(p)));
        return m;
    }
    m.Valid = true;
    if (t.is_date) {
        m.Date = date;
        m.LocalTime = QDateTime(date, QTime(0, 0));
        return m;
    }
    const icaltimezone* zone = t.zone;
    if (!zone && !icaltime_is_utc(t)) {
        icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
        if (tzid) {
            const char* name = icalparameter_get_tzid(tzid);
            zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
            if (!zone)
                zone = icaltimezone_get_builtin_timezone(name);
            if (!zone)
                item.Warnings.append(
                    Translate("%1's time zone %2 is unknown: read as local time")
                        .arg(QString::fromUtf8(icalproperty_get_property_name(p)), QString::fromUtf8(name)));
        }
    }
    if (zone || icaltime_is_utc(t)) {
        const time_t secs = icaltime_as_timet_with_zone(t, zone ? zone : icaltimezone_get_utc_timezone());
        m.LocalTime = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secs)).toLocalTime();
    } else {
        m.LocalTime = QDateTime(date, time);
    }
    m.Date = m.LocalTime.date();
    return m;
}

QString PriorityFromIcal(int value)
{
    if (value >= 1 && value <= 4)
        return QStringLiteral("0");
    if (value >= 6 && value <= 9)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// A name as libical reads it back from CATEGORIES, where it writes its commas unescaped.
QStringList CommaPieces(const QString& name)
{
    QStringList pieces;
    for (const QString& piece : name.split(QLatin1Char(',')))
        if (!piece.trimmed().isEmpty())
            pieces.append(piece.trimmed());
    return pieces;
}

void ReadTodo(icalcomponent* todo, icalcomponent* calendar, const TRawTodo& raw,
              const QHash<QString, QString>& categoryIds, const TFormatSettings& formats,
              TICalendarImport& result, QSet<QString>& newCategories)
{
    TICalendarItem item;
    item.Original = TakeBuffer(icalcomponent_as_ical_string_r(todo));
    TTaskInfo& task = item.Task;
    task.TaskState = QStringLiteral("false");
    task.TaskPriorityID = QStringLiteral("1");
    task.TaskDueDate = QStringLiteral("none");

    // What libical could not read, it reports as X-LIC-ERROR properties and leaves out.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_XLICERROR_PROPERTY))
        item.Problems.append(QString::fromUtf8(icalproperty_get_xlicerror(p)).simplified());

    icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY);
    task.Uid = uid ? QString::fromUtf8(icalproperty_get_uid(uid)).trimmed() : QString();
    if (task.Uid.isEmpty())
        task.Uid = QUuid::createUuid().toString(QUuid::WithoutBraces);

    icalproperty* summary = icalcomponent_get_first_property(todo, ICAL_SUMMARY_PROPERTY);
    if (!summary) {
        item.Problems.append(Translate("a VTODO without SUMMARY"));
    } else {
        task.TaskName = TextValue(icalproperty_get_summary(summary), "SUMMARY", raw);
    }
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY))
        task.TaskContent = TextValue(icalproperty_get_description(p), "DESCRIPTION", raw);

    // libical splits CATEGORIES at its commas: a name of ours with commas in it is matched by
    // its pieces; any other list gives its first name.
    QStringList names;
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_CATEGORIES_PROPERTY)) {
        QString name = QString::fromUtf8(icalproperty_get_categories(p)).trimmed();
        if (names.isEmpty() && !name.isEmpty()) // the first, with its blanks
            name = TextValue(icalproperty_get_categories(p), "CATEGORIES", raw);
        if (!name.isEmpty())
            names.append(name);
    }
    if (!names.isEmpty()) {
        item.CategoryName = names.first();
        for (auto it = categoryIds.constBegin(); it != categoryIds.constEnd(); ++it)
            if (it.key().contains(QLatin1Char(',')) && CommaPieces(it.key()) == names) {
                item.CategoryName = it.key();
                break;
            }
        task.TaskCategoryID = categoryIds.value(item.CategoryName);
        if (task.TaskCategoryID.isEmpty() && !newCategories.contains(item.CategoryName)) {
            newCategories.insert(item.CategoryName);
            result.NewCategories.append(item.CategoryName);
        }
    }

    if (raw.HasPriority) {
        bool number = false;
        const int value = raw.Priority.trimmed().toInt(&number);
        if (!number)
            item.Problems.append(
                Translate("PRIORITY %1 is not a number").arg(QString::fromUtf8(raw.Priority.trimmed())));
        else if (value < 0 || value > 9)
            item.Problems.append(Translate("PRIORITY %1 is not between 0 and 9").arg(value));
        else
            task.TaskPriorityID = PriorityFromIcal(value);
    }

    TMoment due;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY)) {
        due = ReadMoment(p, icalproperty_get_due(p), calendar, item);
        if (due.Valid)
            task.TaskDueDate = DateToStr(DateToTDateTime(due.Date), formats);
    }
    TMoment start;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        start = ReadMoment(p, icalproperty_get_dtstart(p), calendar, item);

    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    if ((status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED) ||
        icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY))
        task.TaskState = QStringLiteral("true");

    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        const QString text = PropertyText(p);
        if (rule.freq == ICAL_NO_RECURRENCE)
            item.Problems.append(Translate("RRULE %1 is not a recurrence rule").arg(text));
        else if (rule.count > MaxImportedRepeatCount)
            item.Problems.append(
                Translate("RRULE %1 has a COUNT above %2").arg(text).arg(MaxImportedRepeatCount));
        else
            task.RepeatRule = text;
    }

    // The first alarm with a trigger is the reminder.
    for (icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT)) {
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p)
            continue;
        const icaltriggertype trigger = icalproperty_get_trigger(p);
        QDateTime moment;
        if (!icaltime_is_null_time(trigger.time)) {
            const TMoment m = ReadMoment(p, trigger.time, calendar, item);
            if (!m.Valid)
                break;
            moment = m.LocalTime;
        } else {
            // Relative to DTSTART unless RELATED=END; a task without DTSTART counts from DUE.
            icalparameter* related = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
            const bool toEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
            const TMoment& base = (!toEnd && start.Valid) ? start : due.Valid ? due : start;
            if (!base.Valid) {
                item.Problems.append(Translate("an alarm %1 before or after no DUE").arg(PropertyText(p)));
                break;
            }
            moment = base.LocalTime.addSecs(icaldurationtype_as_int(trigger.duration));
        }
        task.Reminder.State = true;
        task.Reminder.Date = DateToTDateTime(moment.date());
        const QTime t = moment.time();
        task.Reminder.Time = TimeToTDateTime(QTime(t.hour(), t.minute(), t.second()));
        break;
    }
    // A task that would come in other than it was written (without its due date, its alarm,
    // its priority or its rule) is not imported at all.
    item.Skipped = !item.Problems.isEmpty();
    result.Items.append(std::move(item));
}

} // namespace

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

namespace {

bool StartsAsCalendar(const QByteArray& data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == '\r' || data[i] == '\n' || data[i] == ' ' || data[i] == '\t'))
        ++i;
    static const QByteArray begin("BEGIN:VCALENDAR");
    return data.mid(i, begin.size()).toUpper() == begin;
}

} // namespace

QStringList TICalendarImport::AllProblems() const
{
    QStringList all;
    for (qsizetype i = 0; i < Items.size(); ++i)
        for (const QString& p : Items[i].Problems + Items[i].Warnings)
            all.append(Translate("VTODO %1 \"%2\": %3").arg(i + 1).arg(Items[i].Task.TaskName, p));
    return all;
}

TICalendarImport ReadICalendar(const QByteArray& input, const Tcategorylist& categories,
                               const TFormatSettings& formats)
{
    TICalendarImport result;
    if (input.size() > MaxICalendarBytes) {
        result.Error = Translate("The file is %1 MB; files over %2 MB are not read.")
                           .arg(double(input.size()) / (1024 * 1024), 0, 'f', 1)
                           .arg(MaxICalendarBytes / (1024 * 1024));
        return result;
    }
    QByteArray data = input;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    {
        // A writer may fold a line inside a character of several bytes: the text is whole only
        // once its lines are joined again.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(Unfolded(data));
        if (decoder.hasError() || data.contains('\0')) {
            result.Error = Translate("The file is not UTF-8 text.");
            return result;
        }
    }
    if (!StartsAsCalendar(data)) {
        result.Error =
            Translate("The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.");
        return result;
    }

    QHash<QString, QString> categoryIds;
    for (const TCategoryInfo& c : categories)
        if (!categoryIds.contains(c.CategoryName))
            categoryIds.insert(c.CategoryName, c.ID);
    QSet<QString> newCategories;

    icalparser* parser = icalparser_new();
    TLineSource source{data.constData(), data.constData() + data.size()};
    icalparser_set_gen_data(parser, &source);
    // libical's reader trims the blanks at the end of a line: those are read from the text.
    const QVector<QVector<TRawTodo>> rawTops = RawTodos(data);
    qsizetype top = 0; // the component at the top of the text being read
    bool open = false; // lines read since the last complete component
    // Until the reader gives no line.
    bool more = true;
    while (more) {
        char* line = icalparser_get_line(parser, ReadLine);
        more = line != nullptr;
        if (line && !QByteArray(line).trimmed().isEmpty())
            open = true;
        ComponentPtr component(icalparser_add_line(parser, line));
        // The reader's line is the caller's to free once the parser has taken it in.
        if (line)
            icalmemory_free_buffer(line);
        if (!component)
            continue;
        open = false;
        const QVector<TRawTodo> raws = rawTops.value(top++);
        if (icalcomponent_isa(component.get()) != ICAL_VCALENDAR_COMPONENT) {
            ++result.OtherComponents;
            continue;
        }
        ++result.Calendars;
        int index = 0;
        for (icalcomponent* c = icalcomponent_get_first_component(component.get(), ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(component.get(), ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind == ICAL_VTODO_COMPONENT) {
                const TRawTodo raw = index < raws.size() ? raws[index] : TRawTodo();
                ++index;
                ReadTodo(c, component.get(), raw, categoryIds, formats, result, newCategories);
            } else if (kind != ICAL_VTIMEZONE_COMPONENT) {
                ++result.OtherComponents;
            }
        }
    }
    icalparser_free(parser);

    if (open) {
        result = TICalendarImport();
        result.Error = Translate("The file is cut short: an END:VCALENDAR line is missing.");
    } else if (result.Calendars == 0) {
        result.Error = Translate("The file holds no complete VCALENDAR.");
    }
    return result;
}

TICalendarImport ReadICalendarFile(const QString& path, const Tcategorylist& categories,
                                   const TFormatSettings& formats)
{
    TICalendarImport result;
    const QFileInfo info(path);
    if (info.size() > MaxICalendarBytes) {
        result.Error = Translate("The file is %1 MB; files over %2 MB are not read.")
                           .arg(double(info.size()) / (1024 * 1024), 0, 'f', 1)
                           .arg(MaxICalendarBytes / (1024 * 1024));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = Translate("Cannot read '%1': %2").arg(path, file.errorString());
        return result;
    }
    return ReadICalendar(file.read(MaxICalendarBytes + 1), categories, formats);
}

// ---------------------------------------------------------------------------------------------
// Recurrence

namespace {
// The iterator's steps to look for the occurrence after the current one: a rule whose
// occurrences cannot come (30 February) stops here instead of running on.
constexpr int kMaxRecurrenceSteps = 1000;
} // namespace

bool NextOccurrence(const TTaskInfo& task, const TFormatSettings& formats, TTaskInfo& next, QString* problem)
{
    auto fail = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    if (problem)
        problem->clear();
    if (task.RepeatRule.isEmpty())
        return fail(Translate("The task does not repeat."));
    icalerror_clear_errno();
    icalrecurrencetype rule = icalrecurrencetype_from_string(task.RepeatRule.toUtf8().constData());
    if (rule.freq == ICAL_NO_RECURRENCE)
        return fail(Translate("%1 is not a recurrence rule.").arg(task.RepeatRule));
    QDate due;
    try {
        due = DueDate(task, formats);
    } catch (const EConvertError& e) {
        return fail(e.Message());
    }
    const QDate current = due.isValid()         ? due
                          : task.Reminder.State ? TDateTimeToDate(task.Reminder.Date)
                                                : QDate();
    if (!current.isValid())
        return fail(Translate("A repeating task needs a due date or a reminder."));

    icalrecur_iterator* it = icalrecur_iterator_new(rule, DateValue(current));
    if (!it)
        return fail(Translate("%1 is not a recurrence rule.").arg(task.RepeatRule));
    QDate found;
    for (int step = 0; step < kMaxRecurrenceSteps; ++step) {
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        const QDate d(t.year, t.month, t.day);
        if (d.isValid() && d > current) {
            found = d;
            break;
        }
    }
    icalrecur_iterator_free(it);
    if (!found.isValid())
        return fail(Translate("The series has ended."));

    next = task;
    next.TaskState = QStringLiteral("false");
    const qint64 days = current.daysTo(found);
    if (due.isValid())
        next.TaskDueDate = DateToStr(DateToTDateTime(found), formats);
    if (task.Reminder.State)
        next.Reminder.Date = DateToTDateTime(TDateTimeToDate(task.Reminder.Date).addDays(days));
    if (rule.count > 0) {
        // The series now starts at the new occurrence: one fewer is left.
        rule.count -= 1;
        next.RepeatRule = QString::fromUtf8(TakeBuffer(icalrecurrencetype_as_string_r(&rule)));
    }
    return true;
}

QString CanonicalRepeatRule(const QString& rule)
{
    if (rule.trimmed().isEmpty())
        return {};
    icalerror_clear_errno();
    icalrecurrencetype r = icalrecurrencetype_from_string(rule.toUtf8().constData());
    if (r.freq == ICAL_NO_RECURRENCE)
        return {};
    return QString::fromUtf8(TakeBuffer(icalrecurrencetype_as_string_r(&r)));
}

TRepeat RepeatOfRule(const QString& rule)
{
    if (rule.trimmed().isEmpty())
        return {};
    const QString canonical = CanonicalRepeatRule(rule);
    if (canonical.isEmpty())
        return {TRepeatKind::Custom, 0};
    for (const TRepeatKind kind : {TRepeatKind::Daily, TRepeatKind::Weekdays, TRepeatKind::Weekly,
                                   TRepeatKind::Monthly, TRepeatKind::Yearly})
        if (canonical == CanonicalRepeatRule(RuleOfRepeat({kind, 0})))
            return {kind, 0};
    const icalrecurrencetype r = icalrecurrencetype_from_string(rule.toUtf8().constData());
    if (r.freq == ICAL_DAILY_RECURRENCE && r.interval >= 2 && r.interval <= MaxRepeatDays &&
        canonical == CanonicalRepeatRule(RuleOfRepeat({TRepeatKind::EveryNDays, r.interval})))
        return {TRepeatKind::EveryNDays, r.interval};
    return {TRepeatKind::Custom, 0};
}

QString RuleOfRepeat(const TRepeat& repeat)
{
    switch (repeat.Kind) {
    case TRepeatKind::Daily:
        return QStringLiteral("FREQ=DAILY");
    case TRepeatKind::Weekdays:
        return QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
    case TRepeatKind::Weekly:
        return QStringLiteral("FREQ=WEEKLY");
    case TRepeatKind::Monthly:
        return QStringLiteral("FREQ=MONTHLY");
    case TRepeatKind::Yearly:
        return QStringLiteral("FREQ=YEARLY");
    case TRepeatKind::EveryNDays:
        return repeat.Days >= 2 ? QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(repeat.Days) : QString();
    case TRepeatKind::Never:
    case TRepeatKind::Custom:
        break;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Updating an item another program wrote

namespace {

// Where one VTODO lies among the lines: its BEGIN and END, its own properties (by line), and
// the components inside it (their first and last line).
struct TTodoLines
{
    qsizetype Begin = -1;
    qsizetype End = -1;
    QVector<qsizetype> Own;
    QVector<QPair<qsizetype, qsizetype>> Inner;
    QVector<QByteArray> InnerNames;

    bool Found() const { return Begin >= 0 && End > Begin; }
    QVector<qsizetype> Named(const QVector<TContentLine>& lines, const QByteArray& name) const
    {
        QVector<qsizetype> found;
        for (qsizetype i : Own)
            if (lines[i].Name == name)
                found.append(i);
        return found;
    }
    // Where a property or component that was not there goes: before the first inner component.
    qsizetype InsertionPoint() const { return Inner.isEmpty() ? End : Inner.first().first; }
};

// The first VTODO of the calendar that is no override of one occurrence (RECURRENCE-ID).
TTodoLines FindTodo(const QVector<TContentLine>& lines)
{
    QVector<QByteArray> open;
    TTodoLines todo;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TContentLine& line = lines[i];
        const QByteArray value = line.Value.trimmed().toUpper();
        if (line.Name == "BEGIN") {
            open.append(value);
            if (value == "VTODO" && open.size() == 2 && !todo.Found()) {
                todo = TTodoLines();
                todo.Begin = i;
            } else if (todo.Begin >= 0 && open.size() == 3) {
                todo.Inner.append({i, i});
                todo.InnerNames.append(value);
            }
        } else if (line.Name == "END") {
            if (open.isEmpty())
                break;
            if (todo.Begin >= 0 && todo.End < 0) {
                if (open.size() == 2) {
                    const bool override = !todo.Named(lines, "RECURRENCE-ID").isEmpty();
                    todo.End = i;
                    if (override)
                        todo = TTodoLines();
                } else if (open.size() == 3) {
                    todo.Inner.last().second = i;
                }
            }
            open.removeLast();
            if (todo.Found())
                return todo;
        } else if (todo.Begin >= 0 && todo.End < 0 && open.size() == 2 && !line.Name.isEmpty()) {
            todo.Own.append(i);
        }
    }
    return {};
}

// The properties of the VTODO that hold each field (the reminder is its VALARMs).
QVector<QByteArray> FieldProperties(unsigned field)
{
    switch (field) {
    case TodoName:
        return {"SUMMARY"};
    case TodoContent:
        return {"DESCRIPTION"};
    case TodoCategory:
        return {"CATEGORIES"};
    case TodoPriority:
        return {"PRIORITY"};
    case TodoDue:
        return {"DUE"};
    case TodoDone:
        return {"STATUS", "COMPLETED", "PERCENT-COMPLETE"};
    case TodoRepeat:
        return {"RRULE", "DTSTART"};
    default:
        return {};
    }
}

// A property line written by libical.
QByteArray PropertyLine(icalproperty* p)
{
    QByteArray line = TakeBuffer(icalproperty_as_ical_string_r(p));
    icalproperty_free(p);
    return line;
}

// The new line of a text property (SUMMARY, DESCRIPTION) written with the parameters of the
// line it replaces (a LANGUAGE, a parameter of another program), save an ALTREP, which pointed
// to another form of the old text.
QByteArray TextLineLike(const TContentLine& old, const TContentLine& fresh)
{
    icalproperty* p = icalproperty_new_from_string(Logical(old).constData());
    icalproperty* ours = icalproperty_new_from_string(Logical(fresh).constData());
    QByteArray line;
    if (p && ours && icalproperty_isa(p) == icalproperty_isa(ours)) {
        // The new text as read from our own line, with the blanks libical's reader trims.
        QString text = QString::fromUtf8(icalvalue_get_text(icalproperty_get_value(ours)));
        const QByteArray value = fresh.Value;
        text = QString::fromUtf8(LeadingBlanks(value)) + text + QString::fromUtf8(TrailingBlanks(value));
        icalproperty_set_value(p, icalvalue_new_text(text.toUtf8().constData()));
        icalproperty_remove_parameter_by_kind(p, ICAL_ALTREP_PARAMETER);
        line = PropertyLine(p);
        p = nullptr;
    }
    if (p)
        icalproperty_free(p);
    if (ours)
        icalproperty_free(ours);
    return line.isEmpty() ? fresh.Raw : line;
}

} // namespace

QByteArray UpdateICalendarTodo(const QByteArray& original, const TTaskInfo& task, unsigned fields,
                               const Tcategorylist& categories, const TFormatSettings& formats,
                               const QDateTime& now, QStringList* problems)
{
    const QByteArray fresh = TasksToICalendar({task}, categories, formats, now, problems);
    {
        ComponentPtr theirs(icalparser_parse_string(original.constData()));
        if (!theirs || icalcomponent_isa(theirs.get()) != ICAL_VCALENDAR_COMPONENT)
            return fresh;
    }
    const QVector<TContentLine> lines = ContentLines(original);
    const QVector<TContentLine> ours = ContentLines(fresh);
    const TTodoLines todo = FindTodo(lines);
    const TTodoLines mine = FindTodo(ours);
    if (!todo.Found() || !mine.Found())
        return fresh;

    // Every line of the original stays as it is, save those of the changed properties: they
    // are removed, and the new ones put where the first of them stood.
    QSet<qsizetype> removed;
    QHash<qsizetype, QByteArray> before; // new lines, by the original line they go before
    auto replace = [&](const QVector<qsizetype>& old, const QByteArray& now, qsizetype where) {
        for (qsizetype i : old)
            removed.insert(i);
        before[old.isEmpty() ? where : old.first()] += now;
    };
    auto replaceProperty = [&](const QByteArray& name) {
        const QVector<qsizetype> old = todo.Named(lines, name);
        const QVector<qsizetype> fresh = mine.Named(ours, name);
        QByteArray now;
        if (old.size() == 1 && fresh.size() == 1 && (name == "SUMMARY" || name == "DESCRIPTION")) {
            if (Logical(lines[old[0]]) == Logical(ours[fresh[0]]))
                return;
            now = TextLineLike(lines[old[0]], ours[fresh[0]]);
        } else {
            QByteArrayList was, will;
            for (qsizetype i : old)
                was.append(Logical(lines[i]));
            for (qsizetype i : fresh) {
                will.append(Logical(ours[i]));
                now += ours[i].Raw;
            }
            if (was == will)
                return; // the same text: the original's bytes stay
        }
        replace(old, now, todo.InsertionPoint());
    };

    const bool theyRepeat = !todo.Named(lines, "RRULE").isEmpty();
    const bool weRepeat = !mine.Named(ours, "RRULE").isEmpty();
    for (unsigned field = 1; field < TodoAllFields; field <<= 1) {
        if (!(fields & field))
            continue;
        if (field == TodoRepeat && !theyRepeat && !weRepeat)
            continue; // a start date of a task that does not repeat is not ours
        if (field == TodoReminder) {
            QVector<qsizetype> old;
            for (qsizetype k = 0; k < todo.Inner.size(); ++k)
                if (todo.InnerNames[k] == "VALARM")
                    for (qsizetype i = todo.Inner[k].first; i <= todo.Inner[k].second; ++i)
                        old.append(i);
            QByteArray now;
            for (qsizetype k = 0; k < mine.Inner.size(); ++k)
                if (mine.InnerNames[k] == "VALARM")
                    for (qsizetype i = mine.Inner[k].first; i <= mine.Inner[k].second; ++i)
                        now += ours[i].Raw;
            replace(old, now, todo.End);
            continue;
        }
        for (const QByteArray& name : FieldProperties(field))
            replaceProperty(name);
    }
    // A due date set before a start another program wrote: the start goes (a moved one would be
    // a date nobody chose), so that the item stays valid for every server.
    if (fields & TodoDue) {
        const QVector<qsizetype> start = todo.Named(lines, "DTSTART");
        const QVector<qsizetype> due = mine.Named(ours, "DUE");
        if (start.size() == 1 && due.size() == 1 && !removed.contains(start.first())) {
            icalproperty* begins = icalproperty_new_from_string(Logical(lines[start.first()]).constData());
            icalproperty* ends = icalproperty_new_from_string(Logical(ours[due.first()]).constData());
            if (begins && ends &&
                icaltime_compare(icalproperty_get_dtstart(begins), icalproperty_get_due(ends)) > 0)
                replace(start, QByteArray(), todo.InsertionPoint());
            if (begins)
                icalproperty_free(begins);
            if (ends)
                icalproperty_free(ends);
        }
    }
    // The moment of this change, and one more revision where the other program counts them.
    replaceProperty("DTSTAMP");
    replace(todo.Named(lines, "LAST-MODIFIED"), PropertyLine(icalproperty_new_lastmodified(UtcValue(now))),
            todo.InsertionPoint());
    const QVector<qsizetype> sequence = todo.Named(lines, "SEQUENCE");
    if (!sequence.isEmpty()) {
        if (icalproperty* p = icalproperty_new_from_string(Logical(lines[sequence.first()]).constData())) {
            icalproperty_set_sequence(p, icalproperty_get_sequence(p) + 1);
            replace({sequence.first()}, PropertyLine(p), todo.InsertionPoint());
        }
    }

    // New lines end as the original's do.
    const bool crlf = lines[todo.Begin].Raw.endsWith("\r\n");
    QByteArray result;
    result.reserve(original.size() + fresh.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto it = before.constFind(i); it != before.constEnd())
            result += crlf ? *it : QByteArray(*it).replace("\r\n", "\n");
        if (!removed.contains(i))
            result += lines[i].Raw;
    }
    return result;
}
