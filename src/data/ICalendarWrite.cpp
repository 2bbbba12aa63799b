// Writing tasks as VTODOs, and changing only the mapped lines of an item another program wrote.
#include "data/ICalendar.h"

#include "data/Errors.h"
#include "data/ICalendarText.h"

#include <QHash>
#include <QSet>

#include <functional>

using namespace Ical;

namespace {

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

using TProblem = std::function<void(const QString&)>;

// The VTODO of one task, as this program writes it.
void AddTodo(icalcomponent* calendar, const TTaskInfo& task, const QHash<QString, QString>& categoryNames,
             const TFormatSettings& formats, icaltimetype stamp, const TProblem& problem)
{

    icalcomponent* todo = icalcomponent_new(ICAL_VTODO_COMPONENT);
    icalcomponent_add_component(calendar, todo);
    icalcomponent_add_property(todo, icalproperty_new_uid(ICalendarUid(task).toUtf8().constData()));
    icalcomponent_add_property(todo, icalproperty_new_dtstamp(stamp));
    // A subtask names its parent; the parent does not name its subtasks.
    if (!task.ParentUid.isEmpty()) {
        icalproperty* parent = icalproperty_new_relatedto(task.ParentUid.toUtf8().constData());
        icalproperty_add_parameter(parent, icalparameter_new_reltype(ICAL_RELTYPE_PARENT));
        icalcomponent_add_property(todo, parent);
    }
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
        const icalrecurrencetype rule = icalrecurrencetype_from_string(task.RepeatRule.toUtf8().constData());
        const QDate start = due.isValid()         ? due
                            : task.Reminder.State ? TDateTimeToDate(task.Reminder.Date)
                                                  : QDate();
        if (rule.freq == ICAL_NO_RECURRENCE)
            problem(TaskLabel(task) +
                    Taskwick::tr(": the rule %1 is not a recurrence rule").arg(task.RepeatRule));
        else if (!start.isValid())
            problem(TaskLabel(task) + Taskwick::tr(": a repeating task needs a due date or a reminder"));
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
        icalcomponent_add_property(alarm, icalproperty_new_description(IcalText(task.TaskName).constData()));
    }
}

// The tasks written by libical alone, whatever item they came from.
QByteArray WrittenAnew(const TTaskInfoList& tasks, const Tcategorylist& categories,
                       const TFormatSettings& formats, const QDateTime& now, QStringList* problems)
{
    const TProblem problem = [problems](const QString& text) {
        if (problems)
            problems->append(text);
    };
    QHash<QString, QString> categoryNames;
    for (const TCategoryInfo& c : categories)
        categoryNames.insert(c.ID, c.CategoryName);

    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const icaltimetype stamp = UtcValue(now);
    for (const TTaskInfo& task : tasks)
        AddTodo(calendar.get(), task, categoryNames, formats, stamp, problem);
    return TakeBuffer(icalcomponent_as_ical_string_r(calendar.get()));
}

// A calendar's text taken apart: its own lines, and each component inside it as written.
struct TCalendarParts
{
    QByteArray Head; // BEGIN:VCALENDAR and the calendar's properties
    QByteArray Tail; // END:VCALENDAR
    struct TComponent
    {
        QByteArray Kind; // VTODO, VTIMEZONE, ...
        QByteArray Tzid; // a VTIMEZONE's
        QByteArray Text;
    };
    QVector<TComponent> Components;
};

TCalendarParts CalendarParts(const QByteArray& text)
{
    TCalendarParts parts;
    int depth = 0;
    ForEachContentLine(text, [&](TContentLine&& line) {
        if (line.Name == "BEGIN" && ++depth == 2)
            parts.Components.append({line.Value.trimmed().toUpper(), {}, {}});
        if (depth <= 1)
            (line.Name == "END" ? parts.Tail : parts.Head) += line.Raw;
        else {
            parts.Components.last().Text += line.Raw;
            if (depth == 2 && line.Name == "TZID")
                parts.Components.last().Tzid = line.Value.trimmed();
        }
        if (line.Name == "END")
            depth = qMax(0, depth - 1);
    });
    return parts;
}

// The item a task came from, as it is to be written now: untouched while the task reads as it
// did, else with the lines of the changed fields replaced.
QByteArray ItemText(const TTaskInfo& task, const Tcategorylist& categories, const TFormatSettings& formats,
                    const QDateTime& now, QStringList* problems)
{
    const QByteArray original = WithCalendarLineEnds(task.ICalendar);
    const unsigned fields = ChangedTodoFields(original, task, categories, formats);
    if (fields == 0)
        return original;
    return UpdateICalendarTodo(original, task, fields, categories, formats, now, problems);
}

// Whether the task's reminder is another than the one read.
bool OtherReminder(const TReminderInfo& a, const TReminderInfo& b)
{
    if (a.State != b.State)
        return true;
    return a.State && (TDateTimeToDate(a.Date) != TDateTimeToDate(b.Date) ||
                       TDateTimeToTime(a.Time) != TDateTimeToTime(b.Time));
}

QDate DueOrNone(const TTaskInfo& task, const TFormatSettings& formats, bool& readable)
{
    try {
        return DueDate(task, formats);
    } catch (const EConvertError&) {
        readable = false;
        return {};
    }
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
    TTaskInfoList plain;
    for (const TTaskInfo& task : tasks)
        if (task.ICalendar.isEmpty())
            plain.append(task);
    if (plain.size() == tasks.size())
        return WrittenAnew(tasks, categories, formats, now, problems);

    // Each task in its place: ours as libical writes them, the others' items as they came;
    // every time zone once, before the items.
    const TCalendarParts ours = CalendarParts(WrittenAnew(plain, categories, formats, now, problems));
    QByteArray zones;
    QSet<QByteArray> zoneIds;
    QByteArray items;
    qsizetype next = 0;
    for (const TTaskInfo& task : tasks) {
        if (task.ICalendar.isEmpty()) {
            items += ours.Components.value(next++).Text;
            continue;
        }
        const TCalendarParts theirs = CalendarParts(ItemText(task, categories, formats, now, problems));
        for (const TCalendarParts::TComponent& c : theirs.Components) {
            if (c.Kind != "VTIMEZONE")
                items += c.Text;
            else if (!zoneIds.contains(c.Tzid)) {
                zoneIds.insert(c.Tzid);
                zones += c.Text;
            }
        }
    }
    return ours.Head + zones + items + ours.Tail;
}

unsigned ChangedTodoFields(const QByteArray& original, const TTaskInfo& task, const Tcategorylist& categories,
                           const TFormatSettings& formats)
{
    const TICalendarImport read = ReadICalendar(original, categories, formats);
    if (!read.Error.isEmpty() || read.Items.isEmpty())
        return TodoAllFields;
    const TICalendarItem& item = read.Items.first();
    const TTaskInfo& was = item.Task;
    unsigned fields = 0;
    if (task.TaskName != was.TaskName)
        fields |= TodoName;
    if (task.TaskContent != was.TaskContent)
        fields |= TodoContent;
    QString category;
    for (const TCategoryInfo& c : categories)
        if (c.ID == task.TaskCategoryID)
            category = c.CategoryName;
    if (category != item.CategoryName && !item.CategoryNames.contains(category))
        fields |= TodoCategory;
    if (task.TaskPriorityID.trimmed() != was.TaskPriorityID)
        fields |= TodoPriority;
    bool readable = true;
    const bool dueMoved = DueOrNone(task, formats, readable) != DueOrNone(was, formats, readable);
    if (dueMoved || !readable)
        fields |= TodoDue;
    if ((task.TaskState == QLatin1String("true")) != (was.TaskState == QLatin1String("true")))
        fields |= TodoDone;
    // A repeating task moved on starts its series at its new occurrence.
    if (CanonicalRepeatRule(task.RepeatRule) != CanonicalRepeatRule(was.RepeatRule) ||
        (dueMoved && !task.RepeatRule.isEmpty()))
        fields |= TodoRepeat;
    if (OtherReminder(task.Reminder, was.Reminder))
        fields |= TodoReminder;
    if (task.ParentUid != was.ParentUid)
        fields |= TodoParent;
    return fields;
}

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

// The RELATED-TO line among `lines` that names the parent: the first with RELTYPE=PARENT or none
// and a value; -1 when there is none.
qsizetype ParentLine(const QVector<TContentLine>& lines, const QVector<qsizetype>& related)
{
    for (qsizetype i : related) {
        icalproperty* p = icalproperty_new_from_string(Logical(lines[i]).constData());
        if (!p)
            continue;
        const char* value =
            icalproperty_isa(p) == ICAL_RELATEDTO_PROPERTY ? icalproperty_get_relatedto(p) : nullptr;
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
        const bool parent = value && !QByteArray(value).trimmed().isEmpty() &&
                            (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT);
        icalproperty_free(p);
        if (parent)
            return i;
    }
    return -1;
}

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
    const QByteArray fresh = WrittenAnew({task}, categories, formats, now, problems);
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
        if (field == TodoParent) {
            const qsizetype old = ParentLine(lines, todo.Named(lines, "RELATED-TO"));
            const qsizetype fresh = ParentLine(ours, mine.Named(ours, "RELATED-TO"));
            const QByteArray now = fresh >= 0 ? ours[fresh].Raw : QByteArray();
            if (old >= 0)
                replace({old}, now, old);
            else if (!now.isEmpty())
                replace({}, now, todo.InsertionPoint());
            continue;
        }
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
