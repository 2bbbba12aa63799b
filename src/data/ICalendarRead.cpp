// Reading VTODOs as tasks.
#include "data/ICalendar.h"

#include "data/ICalendarText.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <cstring>

using namespace Ical;

namespace {

// What libical does not hand back of one VTODO's lines: the lines themselves, the blanks
// around a text value (its parser trims them, though they are part of the text), a PRIORITY's
// own text (it reads one that is no number as 0) and a TRIGGER it cannot read (a moment
// without VALUE=DATE-TIME).
struct TRawTodo
{
    QHash<QByteArray, QByteArray> Texts; // SUMMARY, DESCRIPTION -> the value as written
    QByteArray Priority;
    bool HasPriority = false;
    QByteArray Text;         // every line of the VTODO, as written
    QByteArrayList Triggers; // each VALARM's TRIGGER value, as written ("" for none)
};

// One component at the top of the text, as written: its own lines, its time zones, and where
// its VTODOs stand in the text (each is read apart, so that a large file is never held as one
// tree of components).
struct TRawCalendar
{
    bool Calendar = false;                        // a VCALENDAR; anything else is left out
    bool Closed = false;                          // its END line was read
    QByteArray Head;                              // its BEGIN line and its own properties
    QByteArray Tail;                              // its END line
    QVector<QPair<QByteArray, QByteArray>> Zones; // TZID -> the VTIMEZONE's lines
    QVector<QPair<qsizetype, qsizetype>> Todos;   // each VTODO's start and size in the text
    int OtherComponents = 0;                      // events, journals, ... inside it
};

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

void TakeTodoLine(TRawTodo& todo, const TContentLine& line, int depth)
{
    if (depth == 3) {
        if (line.Name == "BEGIN" && line.Value.trimmed().toUpper() == "VALARM")
            todo.Triggers.append(QByteArray());
        else if (line.Name == "TRIGGER" && !todo.Triggers.isEmpty())
            todo.Triggers.last() = line.Value;
        return;
    }
    if (depth != 2)
        return;
    if ((line.Name == "SUMMARY" || line.Name == "DESCRIPTION" || line.Name == "CATEGORIES") &&
        !todo.Texts.contains(line.Name))
        todo.Texts.insert(line.Name, line.Name == "CATEGORIES" ? FirstListItem(line.Value) : line.Value);
    else if (line.Name == "PRIORITY" && !todo.HasPriority) {
        todo.HasPriority = true;
        todo.Priority = line.Value;
    }
}

// What libical does not hand back of one VTODO, from its text (its BEGIN line to its END line).
TRawTodo RawTodo(const QByteArray& text)
{
    TRawTodo todo;
    todo.Text = text;
    int depth = 1; // inside the calendar
    ForEachContentLine(text, [&](TContentLine&& line) {
        if (line.Name == "BEGIN")
            ++depth;
        TakeTodoLine(todo, line, depth);
        if (line.Name == "END")
            depth = qMax(1, depth - 1);
    });
    return todo;
}

// Each component at the top of the text (a VCALENDAR, or anything else), as written, in order.
// `open` tells whether the text ends inside a component, or with lines after the last one.
QVector<TRawCalendar> RawCalendars(const QByteArray& data, bool& open)
{
    QVector<TRawCalendar> tops;
    int depth = 0;
    enum
    {
        Other,
        Todo,
        Zone
    } inner = Other;
    qsizetype at = 0; // where the line stands in the text
    open = false;
    ForEachContentLine(data, [&](TContentLine&& line) {
        const qsizetype lineStart = at;
        at += line.Raw.size();
        if (depth == 0 && line.Name != "BEGIN") {
            // Between components: only blank lines close the text.
            if (!line.Raw.trimmed().isEmpty())
                open = true;
            return;
        }
        if (line.Name == "BEGIN") {
            if (++depth == 1) {
                tops.append(TRawCalendar());
                tops.last().Calendar = line.Value.trimmed().toUpper() == "VCALENDAR";
                open = true;
            }
            if (depth == 2) {
                const QByteArray kind = line.Value.trimmed().toUpper();
                inner = kind == "VTODO" ? Todo : kind == "VTIMEZONE" ? Zone : Other;
                if (inner == Todo)
                    tops.last().Todos.append({lineStart, 0});
                else if (inner == Zone)
                    tops.last().Zones.append(QPair<QByteArray, QByteArray>());
                else
                    ++tops.last().OtherComponents;
            }
        }
        TRawCalendar& top = tops.last();
        if (depth == 1)
            (line.Name == "END" ? top.Tail : top.Head) += line.Raw;
        else if (inner == Todo)
            top.Todos.last().second = at - top.Todos.last().first;
        else if (inner == Zone) {
            top.Zones.last().second += line.Raw;
            if (depth == 2 && line.Name == "TZID")
                top.Zones.last().first = line.Value.trimmed();
        }
        if (line.Name == "END") {
            if (depth == 2)
                inner = Other;
            if (--depth == 0) {
                top.Closed = true;
                open = false;
            }
        }
    });
    return tops;
}

// The item's whole text: the calendar's own lines, the time zones the VTODO names, the VTODO.
QByteArray OriginalText(const TRawCalendar& top, const QByteArray& todo)
{
    qsizetype size = top.Head.size() + todo.size() + top.Tail.size();
    QVector<const QByteArray*> zones;
    for (const auto& zone : top.Zones)
        if (!zone.first.isEmpty() &&
            (todo.contains("TZID=" + zone.first) || todo.contains("TZID=\"" + zone.first + '"'))) {
            zones.append(&zone.second);
            size += zone.second.size();
        }
    QByteArray text;
    text.reserve(size);
    text += top.Head;
    for (const QByteArray* zone : zones)
        text += *zone;
    text += todo;
    text += top.Tail;
    return text;
}

// The original with an overriding instance's VTODO put in before the calendar's end.
void AddOverride(QByteArray& original, const QByteArray& todo)
{
    qsizetype end = original.lastIndexOf("END:");
    while (end > 0 && original[end - 1] != '\n')
        end = original.lastIndexOf("END:", end - 1);
    original.insert(end < 0 ? original.size() : end, todo);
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
        problems.append(Taskwick::tr("%1 %2 is not a date")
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
                    Taskwick::tr("%1's time zone %2 is unknown: read as local time")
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

// The categories the item names; it is filed under the first one that exists here, else the
// first. libical splits CATEGORIES at its unescaped commas: a name of ours with commas in it,
// written before they were escaped, is matched by its pieces.
void ReadCategories(icalcomponent* todo, const TRawTodo& raw, const QHash<QString, QString>& categoryIds,
                    TICalendarItem& item, TICalendarImport& result, QSet<QString>& newCategories)
{
    QStringList& names = item.CategoryNames;
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_CATEGORIES_PROPERTY)) {
        QString name = QString::fromUtf8(icalproperty_get_categories(p)).trimmed();
        if (names.isEmpty() && !name.isEmpty()) // the first, with its blanks
            name = TextValue(icalproperty_get_categories(p), "CATEGORIES", raw);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        return;
    item.CategoryName = names.first();
    bool found = false;
    for (auto it = categoryIds.constBegin(); !found && it != categoryIds.constEnd(); ++it)
        if (it.key().contains(QLatin1Char(',')) && CommaPieces(it.key()) == names) {
            item.CategoryName = it.key();
            found = true;
        }
    for (qsizetype i = 0; !found && i < names.size(); ++i)
        if (categoryIds.contains(names[i])) {
            item.CategoryName = names[i];
            found = true;
        }
    item.Task.TaskCategoryID = categoryIds.value(item.CategoryName);
    if (item.Task.TaskCategoryID.isEmpty() && !newCategories.contains(item.CategoryName)) {
        newCategories.insert(item.CategoryName);
        result.NewCategories.append(item.CategoryName);
    }
}

void ReadPriority(const TRawTodo& raw, TICalendarItem& item)
{
    if (!raw.HasPriority)
        return;
    bool number = false;
    const int value = raw.Priority.trimmed().toInt(&number);
    if (!number)
        item.Problems.append(
            Taskwick::tr("PRIORITY %1 is not a number").arg(QString::fromUtf8(raw.Priority.trimmed())));
    else if (value < 0 || value > 9)
        item.Problems.append(Taskwick::tr("PRIORITY %1 is not between 0 and 9").arg(value));
    else
        item.Task.TaskPriorityID = PriorityFromIcal(value);
}

void ReadRule(icalcomponent* todo, TICalendarItem& item)
{
    icalproperty* p = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY);
    if (!p)
        return;
    const icalrecurrencetype rule = icalproperty_get_rrule(p);
    const QString text = PropertyText(p);
    if (rule.freq == ICAL_NO_RECURRENCE)
        item.Problems.append(Taskwick::tr("RRULE %1 is not a recurrence rule").arg(text));
    else if (rule.count > MaxImportedRepeatCount)
        item.Problems.append(
            Taskwick::tr("RRULE %1 has a COUNT above %2").arg(text).arg(MaxImportedRepeatCount));
    else
        item.Task.RepeatRule = text;
}

// The moment one alarm gives, or an invalid one. A trigger is a moment (with or without
// VALUE=DATE-TIME; libical reads only the first) or a duration from the start, or from the end
// with RELATED=END; a task without DTSTART counts from DUE.
QDateTime AlarmMoment(icalcomponent* alarm, const QByteArray& rawTrigger, icalcomponent* calendar,
                      const TMoment& start, const TMoment& due, TICalendarItem& item)
{
    icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!p) {
        // A moment written without its VALUE parameter: libical took it for a duration.
        const icaltimetype t = icaltime_from_string(rawTrigger.trimmed().constData());
        if (rawTrigger.isEmpty() || icaltime_is_null_time(t) || !icaltime_is_utc(t) || t.is_date)
            return {};
        const QDate date(t.year, t.month, t.day);
        const QTime time(t.hour, t.minute, t.second);
        if (!date.isValid() || !time.isValid())
            return {};
        return QDateTime(date, time, Qt::UTC).toLocalTime();
    }
    const icaltriggertype trigger = icalproperty_get_trigger(p);
    if (!icaltime_is_null_time(trigger.time)) {
        const TMoment m = ReadMoment(p, trigger.time, calendar, item);
        return m.Valid ? m.LocalTime : QDateTime();
    }
    icalparameter* related = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
    const bool toEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
    const TMoment& base = (!toEnd && start.Valid) ? start : due.Valid ? due : start;
    if (!base.Valid) {
        item.Problems.append(Taskwick::tr("an alarm %1 before or after no DUE").arg(PropertyText(p)));
        return {};
    }
    return base.LocalTime.addSecs(icaldurationtype_as_int(trigger.duration));
}

// The first alarm that gives a moment is the reminder; the others stay in the item's text.
void ReadReminder(icalcomponent* todo, icalcomponent* calendar, const TRawTodo& raw, const TMoment& start,
                  const TMoment& due, TICalendarItem& item)
{
    qsizetype index = 0;
    for (icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT), ++index) {
        const QDateTime moment = AlarmMoment(alarm, raw.Triggers.value(index), calendar, start, due, item);
        if (!moment.isValid())
            continue;
        item.Task.Reminder.State = true;
        item.Task.Reminder.Date = DateToTDateTime(moment.date());
        const QTime t = moment.time();
        item.Task.Reminder.Time = TimeToTDateTime(QTime(t.hour(), t.minute(), t.second()));
        return;
    }
}

// A UID made of the item's text, for an item written without one: the same item gives the
// same UID at every import.
QString UidOfText(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex()) +
           QLatin1String("@taskwick");
}

void ReadTodo(icalcomponent* todo, icalcomponent* calendar, const TRawTodo& raw,
              const QHash<QString, QString>& categoryIds, const TFormatSettings& formats,
              TICalendarImport& result, QSet<QString>& newCategories)
{
    TICalendarItem item;
    TTaskInfo& task = item.Task;
    task.TaskState = QStringLiteral("false");
    task.TaskPriorityID = QStringLiteral("1");
    task.TaskDueDate = QStringLiteral("none");

    // What libical could not read, it reports as X-LIC-ERROR properties and leaves out.
    // An empty RELATED-TO, which some programs write, names nothing: it stays in the item's text.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_XLICERROR_PROPERTY)) {
        const QString error = QString::fromUtf8(icalproperty_get_xlicerror(p)).simplified();
        if (!error.startsWith(QLatin1String("No value for RELATED-TO ")))
            item.Problems.append(error);
    }

    icalproperty* uid = icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY);
    task.Uid = uid ? QString::fromUtf8(icalproperty_get_uid(uid)).trimmed() : QString();
    if (task.Uid.isEmpty())
        task.Uid = UidOfText(raw.Text);

    // Its place among the tasks: the first parent it names on itself (RELTYPE=PARENT, or none),
    // and the subtasks it names (RELTYPE=CHILD). Further parents and links of other kinds stay
    // in its text.
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_RELATEDTO_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_RELATEDTO_PROPERTY)) {
        const char* value = icalproperty_get_relatedto(p);
        const QString related = value ? QString::fromUtf8(value).trimmed() : QString();
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        const icalparameter_reltype kind = type ? icalparameter_get_reltype(type) : ICAL_RELTYPE_PARENT;
        if (related.isEmpty())
            continue;
        if (kind == ICAL_RELTYPE_PARENT && task.ParentUid.isEmpty())
            task.ParentUid = related;
        else if (kind == ICAL_RELTYPE_CHILD)
            item.ChildUids.append(related);
    }

    icalproperty* summary = icalcomponent_get_first_property(todo, ICAL_SUMMARY_PROPERTY);
    if (!summary)
        item.Problems.append(Taskwick::tr("a VTODO without SUMMARY"));
    else
        task.TaskName = TextValue(icalproperty_get_summary(summary), "SUMMARY", raw);
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DESCRIPTION_PROPERTY))
        task.TaskContent = TextValue(icalproperty_get_description(p), "DESCRIPTION", raw);

    ReadCategories(todo, raw, categoryIds, item, result, newCategories);
    ReadPriority(raw, item);
    ReadRule(todo, item);

    TMoment due;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        due = ReadMoment(p, icalproperty_get_due(p), calendar, item);
    TMoment start;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        start = ReadMoment(p, icalproperty_get_dtstart(p), calendar, item);
    // A repeating task needs a day to move on from: one without DUE has its series' start.
    const TMoment& day = due.Valid ? due : !task.RepeatRule.isEmpty() ? start : due;
    if (day.Valid)
        task.TaskDueDate = DateToStr(DateToTDateTime(day.Date), formats);

    // Done when completed or cancelled; a cancelled task is written back cancelled.
    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    const icalproperty_status state = status ? icalproperty_get_status(status) : ICAL_STATUS_NONE;
    if (state == ICAL_STATUS_COMPLETED || state == ICAL_STATUS_CANCELLED ||
        icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY))
        task.TaskState = QStringLiteral("true");

    ReadReminder(todo, calendar, raw, start, due, item);
    // A task that would come in other than it was written (without its due date, its alarm,
    // its priority or its rule) is not imported at all.
    item.Skipped = !item.Problems.isEmpty();
    result.Items.append(std::move(item));
}

// Whether the VTODO overrides one instance of a repeating one.
bool IsOverride(icalcomponent* todo)
{
    return icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// Each overriding instance joins the item with its UID that is none, wherever it stands: its
// text goes into that item's original, and it is no task of its own. One without such an item
// is read as a task.
void GroupOverrides(TICalendarImport& result, const QVector<bool>& overrides,
                    const QHash<qsizetype, QByteArray>& overrideTexts)
{
    QHash<QString, qsizetype> masters;
    for (qsizetype i = 0; i < result.Items.size(); ++i)
        if (!overrides[i] && !masters.contains(result.Items[i].Task.Uid))
            masters.insert(result.Items[i].Task.Uid, i);
    QVector<bool> joined(result.Items.size(), false);
    for (qsizetype i = 0; i < result.Items.size(); ++i) {
        const auto master = overrides[i] ? masters.constFind(result.Items[i].Task.Uid) : masters.cend();
        if (master == masters.cend())
            continue;
        TICalendarItem& into = result.Items[*master];
        AddOverride(into.Original, overrideTexts.value(i));
        joined[i] = true;
    }
    qsizetype kept = 0;
    for (qsizetype i = 0; i < result.Items.size(); ++i)
        if (!joined[i])
            result.Items[kept++] = std::move(result.Items[i]);
    result.Items.resize(kept);
}

} // namespace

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
            all.append(Taskwick::tr("VTODO %1 \"%2\": %3").arg(i + 1).arg(Items[i].Task.TaskName, p));
    return all;
}

namespace {

QString TooLarge(qint64 size)
{
    return Taskwick::tr("The file is %1 MB; files over %2 MB (what 100,000 tasks take) are not read.")
        .arg(double(size) / (1024 * 1024), 0, 'f', 1)
        .arg(MaxICalendarBytes / (1024 * 1024));
}

// Whether the text is UTF-8 once its folded lines are joined. It is decoded a piece at a time,
// each piece ending with a whole line, so that a large file is not held twice more meanwhile.
bool IsUtf8Text(const QByteArray& data)
{
    constexpr qsizetype kPiece = 1 << 20;
    QStringDecoder decoder(QStringDecoder::Utf8);
    qsizetype from = 0;
    while (from < data.size() && !decoder.hasError()) {
        // The piece ends after a line end that no folded line follows.
        qsizetype end = std::min(from + kPiece, data.size());
        while (end < data.size()) {
            end = data.indexOf('\n', end);
            end = end < 0 ? data.size() : end + 1;
            if (end >= data.size() || (data[end] != ' ' && data[end] != '\t'))
                break;
        }
        const QString piece = decoder(Unfolded(QByteArray::fromRawData(data.constData() + from, end - from)));
        from = end;
    }
    return !decoder.hasError();
}

// Why the text cannot be read as a calendar at all, or nothing.
QString RefusedText(const QByteArray& data)
{
    // A writer may fold a line inside a character of several bytes: the text is whole only
    // once its lines are joined again.
    if (!IsUtf8Text(data) || data.contains('\0'))
        return Taskwick::tr("The file is not UTF-8 text.");
    if (!StartsAsCalendar(data))
        return Taskwick::tr("The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.");
    return {};
}

// The item's text read by libical: its calendar with its time zones and the one VTODO.
ComponentPtr ParsedItem(const QByteArray& text)
{
    icalparser* parser = icalparser_new();
    TLineSource source{text.constData(), text.constData() + text.size()};
    icalparser_set_gen_data(parser, &source);
    ComponentPtr calendar;
    for (;;) {
        char* line = icalparser_get_line(parser, ReadLine);
        ComponentPtr component(icalparser_add_line(parser, line));
        // The reader's line is the caller's to free once the parser has taken it in.
        if (line)
            icalmemory_free_buffer(line);
        if (component && !calendar)
            calendar = std::move(component);
        if (!line)
            break;
    }
    icalparser_free(parser);
    return calendar;
}

// The VTODOs of one VCALENDAR read as items, each with its text as written. Each is read by
// libical apart, with the calendar's own lines and the time zones it names, and its
// components freed before the next one is read.
void ReadCalendar(const QByteArray& data, const TRawCalendar& raw, const QHash<QString, QString>& categoryIds,
                  const TFormatSettings& formats, TICalendarImport& result, QSet<QString>& newCategories,
                  QVector<bool>& overrides, QHash<qsizetype, QByteArray>& overrideTexts)
{
    result.OtherComponents += raw.OtherComponents;
    for (const auto& [start, size] : raw.Todos) {
        const TRawTodo todo = RawTodo(data.mid(start, size));
        QByteArray original = OriginalText(raw, todo.Text);
        const ComponentPtr calendar = ParsedItem(original);
        icalcomponent* c =
            calendar ? icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT) : nullptr;
        if (!c) {
            ++result.OtherComponents; // told as an item left out
            continue;
        }
        ReadTodo(c, calendar.get(), todo, categoryIds, formats, result, newCategories);
        result.Items.last().Original = std::move(original);
        overrides.append(IsOverride(c));
        if (overrides.last())
            overrideTexts.insert(result.Items.size() - 1, todo.Text);
    }
}

} // namespace

TICalendarImport ReadICalendar(const QByteArray& input, const Tcategorylist& categories,
                               const TFormatSettings& formats)
{
    TICalendarImport result;
    if (input.size() > MaxICalendarBytes) {
        result.Error = TooLarge(input.size());
        return result;
    }
    QByteArray data = input;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    result.Error = RefusedText(data);
    if (!result.Error.isEmpty())
        return result;

    QHash<QString, QString> categoryIds;
    for (const TCategoryInfo& c : categories)
        if (!categoryIds.contains(c.CategoryName))
            categoryIds.insert(c.CategoryName, c.ID);
    QSet<QString> newCategories;
    QVector<bool> overrides;
    QHash<qsizetype, QByteArray> overrideTexts;

    // What libical's reader does not keep (the lines as written, the blanks at their ends) is
    // read from the text.
    bool open = false;
    const QVector<TRawCalendar> tops = RawCalendars(data, open);
    if (open) {
        result.Error = Taskwick::tr("The file is cut short: an END:VCALENDAR line is missing.");
        return result;
    }
    for (const TRawCalendar& top : tops) {
        if (!top.Closed)
            continue;
        if (!top.Calendar) {
            ++result.OtherComponents;
            continue;
        }
        ++result.Calendars;
        ReadCalendar(data, top, categoryIds, formats, result, newCategories, overrides, overrideTexts);
    }
    if (result.Calendars == 0) {
        result = TICalendarImport();
        result.Error = Taskwick::tr("The file holds no complete VCALENDAR.");
    } else {
        GroupOverrides(result, overrides, overrideTexts);
    }
    return result;
}

TICalendarImport ReadICalendarFile(const QString& path, const Tcategorylist& categories,
                                   const TFormatSettings& formats)
{
    TICalendarImport result;
    const QFileInfo info(path);
    if (info.size() > MaxICalendarBytes) {
        result.Error = TooLarge(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = Taskwick::tr("Cannot read '%1': %2").arg(path, file.errorString());
        return result;
    }
    return ReadICalendar(file.read(MaxICalendarBytes + 1), categories, formats);
}
