// The next occurrence of a task that repeats, and the repeat choices the editor offers.
#include "data/ICalendar.h"

#include "data/Errors.h"
#include "data/ICalendarText.h"

#include <QSet>
#include <QVector>

#include <optional>

using namespace Ical;

namespace {

// The iterator's steps to look for the occurrence after the current one: a rule whose
// occurrences cannot come (30 February) stops here instead of running on.
constexpr int kMaxRecurrenceSteps = 1000;

// The local day of a DATE or DATE-TIME value: UTC and zoned times converted to local time,
// floating ones as written.
QDate LocalDay(icalproperty* p, icaltimetype t, icalcomponent* calendar)
{
    if (t.is_date || (!t.zone && !icaltime_is_utc(t)))
        if (icalparameter* tzid =
                t.is_date ? nullptr : icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
            const char* name = icalparameter_get_tzid(tzid);
            const icaltimezone* zone = icalcomponent_get_timezone(calendar, name);
            t.zone = zone ? zone : icaltimezone_get_builtin_timezone(name);
        }
    if (t.is_date || (!t.zone && !icaltime_is_utc(t)))
        return QDate(t.year, t.month, t.day);
    const time_t secs = icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone());
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secs)).toLocalTime().date();
}

// The steps from the first day of a series to the current one: a daily rule begun decades ago
// is walked through, one with no day on or after the current one is not.
constexpr int kMaxStepsToCurrent = 100000;

// The day an item's series starts (its DTSTART, else its DUE), the days it excludes from its
// series (EXDATE) and the days it adds (RDATE), read from the first VTODO of its text that
// overrides no instance.
struct TSeriesDays
{
    QDate Start;
    QSet<QDate> Excluded;
    QVector<QDate> Added;
};

TSeriesDays SeriesDays(const QByteArray& item)
{
    TSeriesDays days;
    if (item.isEmpty())
        return days;
    ComponentPtr calendar(icalparser_parse_string(item.constData()));
    if (!calendar)
        return days;
    icalcomponent* todo = icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT);
    while (todo && icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY))
        todo = icalcomponent_get_next_component(calendar.get(), ICAL_VTODO_COMPONENT);
    if (!todo)
        return days;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        days.Start = LocalDay(p, icalproperty_get_dtstart(p), calendar.get());
    else if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        days.Start = LocalDay(p, icalproperty_get_due(p), calendar.get());
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_EXDATE_PROPERTY)) {
        const QDate d = LocalDay(p, icalproperty_get_exdate(p), calendar.get());
        if (d.isValid())
            days.Excluded.insert(d);
    }
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        const QDate d = LocalDay(p, t, calendar.get());
        if (d.isValid())
            days.Added.append(d);
    }
    return days;
}

struct TNextDay
{
    QDate Day;      // invalid when the series has ended
    int Passed = 0; // the rule's occurrences before it, from the current one on
};

// The first day after `current` that the rule, its days counted from `start`, gives before
// `added` (when valid) and that is not excluded. Empty when `current` must be a day of the rule
// (`onSeries`) and is not.
std::optional<TNextDay> RuleDayAfter(icalrecurrencetype rule, QDate start, QDate current, QDate added,
                                     const TSeriesDays& days, bool onSeries)
{
    if (start < current)
        rule.count = 0; // the count the task keeps is what is left from the current day on
    icalrecur_iterator* it = icalrecur_iterator_new(rule, DateValue(start));
    if (!it)
        return TNextDay{};
    std::optional<TNextDay> found = TNextDay{};
    // The days before the current one.
    icaltimetype t = icalrecur_iterator_next(it);
    for (int step = 0;
         step < kMaxStepsToCurrent && !icaltime_is_null_time(t) && QDate(t.year, t.month, t.day) < current;
         ++step)
        t = icalrecur_iterator_next(it);
    if (onSeries && (icaltime_is_null_time(t) || QDate(t.year, t.month, t.day) != current))
        found.reset();
    for (int step = 0; found && step < kMaxRecurrenceSteps && !icaltime_is_null_time(t);
         ++step, t = icalrecur_iterator_next(it)) {
        const QDate d(t.year, t.month, t.day);
        if (!d.isValid() || d < current || (added.isValid() && d >= added))
            break;
        if (d > current && !days.Excluded.contains(d)) {
            found->Day = d;
            break;
        }
        ++found->Passed;
    }
    icalrecur_iterator_free(it);
    return found;
}

// The first day after `current` that the rule or an added day gives and that is not excluded.
// The rule's days are those of the item's series, counted from its first day, while the
// current day is one of them or an added day; from the current day when the task was moved
// off its series (or has no item).
TNextDay NextDay(const icalrecurrencetype& rule, QDate current, const TSeriesDays& days)
{
    QDate added;
    for (const QDate& d : days.Added)
        if (d > current && !days.Excluded.contains(d) && (!added.isValid() || d < added))
            added = d;
    std::optional<TNextDay> next;
    if (days.Start.isValid() && days.Start < current)
        next = RuleDayAfter(rule, days.Start, current, added, days, !days.Added.contains(current));
    if (!next) {
        next = RuleDayAfter(rule, current, current, added, days, false);
        // The current day counts as one of the rule's, as the series' first day.
        next->Passed = qMax(1, next->Passed);
    }
    if (!next->Day.isValid())
        next->Day = added;
    return *next;
}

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
        return fail(Taskwick::tr("The task does not repeat."));
    icalerror_clear_errno();
    icalrecurrencetype rule = icalrecurrencetype_from_string(task.RepeatRule.toUtf8().constData());
    if (rule.freq == ICAL_NO_RECURRENCE)
        return fail(Taskwick::tr("%1 is not a recurrence rule.").arg(task.RepeatRule));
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
        return fail(Taskwick::tr("A repeating task needs a due date or a reminder."));

    const TNextDay found = NextDay(rule, current, SeriesDays(WithCalendarLineEnds(task.ICalendar)));
    if (!found.Day.isValid() || (rule.count > 0 && found.Passed >= rule.count))
        return fail(Taskwick::tr("The series has ended."));

    next = task;
    next.TaskState = QStringLiteral("false");
    const qint64 days = current.daysTo(found.Day);
    if (due.isValid())
        next.TaskDueDate = DateToStr(DateToTDateTime(found.Day), formats);
    if (task.Reminder.State)
        next.Reminder.Date = DateToTDateTime(TDateTimeToDate(task.Reminder.Date).addDays(days));
    if (rule.count > 0) {
        // The series now starts at the new occurrence: those passed are no longer left.
        rule.count -= found.Passed;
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
