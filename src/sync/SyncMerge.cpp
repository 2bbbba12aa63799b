/*
 * Turns a task here and a calendar item there into one set of normalized text fields, so the two
 * sides can be compared string by string, and decides per item what a sync does. FieldsOfTask and
 * FieldsOfItem both go through Fields, which evens out line ends, priority, dates, reminder and
 * done state; ApplyFields writes a decided set back into a task. DecideItem handles a missing side
 * first, then calls MergeFields, which walks every TTodoField bit and uses the base to tell
 * one-sided changes from conflicts. Field maps each bit to its member, so Differences and
 * MergeFields loop over the same bits.
 */
#include "sync/SyncMerge.h"

#include "data/Errors.h"
#include "data/Translation.h"

#include <QCoreApplication>

namespace {

// Turns CRLF and lone CR into LF, CRLF first so "a\r\nb" becomes "a\nb" rather than "a\n\nb"; text
// then compares equal whatever line ends each side used.
QString Lines(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString PriorityField(const QString& priority)
{
    const QString p = priority.trimmed();
    // Anything but "0" or "2" after trimming, including empty or "5", reads as normal "1".
    return p == QLatin1String("0") || p == QLatin1String("2") ? p : QStringLiteral("1");
}

QString ReminderField(const TReminderInfo& reminder)
{
    // An off reminder is empty whatever date and time it still holds, so two reminders that are
    // both off compare equal.
    if (!reminder.State)
        return QString();
    const QTime t = TDateTimeToTime(reminder.Time);
    return QDateTime(TDateTimeToDate(reminder.Date), QTime(t.hour(), t.minute(), t.second()))
        .toString(Qt::ISODate);
}

TSyncFields Fields(const TTaskInfo& task, const QString& category, const QString& defaultCategory,
                   const TFormatSettings& formats)
{
    TSyncFields f;
    f.Name = Lines(task.TaskName);
    f.Content = Lines(task.TaskContent);
    // An empty category becomes the default category's name, so a task with none here matches an
    // item naming the default category there.
    f.Category = category.isEmpty() ? defaultCategory : category;
    f.Priority = PriorityField(task.TaskPriorityID);
    const QString due = task.TaskDueDate.trimmed();
    // Both an empty due text and the literal "none" mean no due date; a date that parses with the
    // user's formats becomes yyyy-MM-dd.
    if (!due.isEmpty() && due != QLatin1String("none")) {
        try {
            f.Due = TDateTimeToDate(StrToDate(due, formats)).toString(Qt::ISODate);
        } catch (const EConvertError&) {
            f.Due = due; // never equal to a date the other side has: the task's own text stays
        }
    }
    f.Reminder = ReminderField(task.Reminder);
    // Only the exact text "true" counts as done; anything else, "True" or empty included, becomes
    // "false".
    f.Done = task.TaskState == QLatin1String("true") ? QStringLiteral("true") : QStringLiteral("false");
    // A rule is only written with a day to start from.
    if (!task.RepeatRule.isEmpty() && (!f.Due.isEmpty() || task.Reminder.State))
        f.Repeat = CanonicalRepeatRule(task.RepeatRule);
    f.Parent = task.ParentUid.trimmed();
    return f;
}

// Renders a value for the conflict note: priority codes and done flags as translated words, a
// value shaped yyyy-MM-ddTHH:mm:ss with its T turned into a space, an empty due date or reminder
// as "none", an empty repeat as "never".
QString Shown(unsigned field, const QString& value)
{
    switch (field) {
    case TodoPriority:
        return value == QLatin1String("0")   ? Taskwick::tr("High")
               : value == QLatin1String("2") ? Taskwick::tr("Low")
                                             : Taskwick::tr("Normal");
    case TodoDone:
        return value == QLatin1String("true") ? Taskwick::tr("done") : Taskwick::tr("not done");
    case TodoDue:
    case TodoReminder:
        return value.isEmpty() ? Taskwick::tr("none")
                               : QString(value).replace(QLatin1Char('T'), QLatin1Char(' '));
    case TodoRepeat:
        return value.isEmpty() ? Taskwick::tr("never") : value;
    default:
        return value;
    }
}

// Labels for the conflict note; content never gets one, since MergeFields appends a content
// conflict in full, and an unknown bit gets an empty label.
QString Label(unsigned field)
{
    switch (field) {
    case TodoName:
        return Taskwick::tr("Name");
    case TodoCategory:
        return Taskwick::tr("Category");
    case TodoPriority:
        return Taskwick::tr("Priority");
    case TodoDue:
        return Taskwick::tr("Due date");
    case TodoDone:
        return Taskwick::tr("Done");
    case TodoRepeat:
        return Taskwick::tr("Repeat");
    case TodoReminder:
        return Taskwick::tr("Reminder");
    case TodoParent:
        return Taskwick::tr("Parent task");
    default:
        return QString();
    }
}

QString& Field(TSyncFields& f, unsigned field)
{
    switch (field) {
    case TodoName:
        return f.Name;
    case TodoContent:
        return f.Content;
    case TodoCategory:
        return f.Category;
    case TodoPriority:
        return f.Priority;
    case TodoDue:
        return f.Due;
    case TodoDone:
        return f.Done;
    case TodoRepeat:
        return f.Repeat;
    case TodoParent:
        return f.Parent;
    default:
        return f.Reminder;
    }
}

const QString& Field(const TSyncFields& f, unsigned field)
{
    // The cast only reuses the mutable overload for the lookup; the reference handed back is
    // const.
    return Field(const_cast<TSyncFields&>(f), field);
}

} // namespace

unsigned TSyncFields::Differences(const TSyncFields& other) const
{
    unsigned bits = 0;
    for (unsigned field = 1; field < TodoAllFields; field <<= 1)
        if (Field(*this, field) != Field(other, field))
            bits |= field;
    return bits;
}

TSyncFields FieldsOfTask(const TTaskInfo& task, const QHash<QString, QString>& categoryNames,
                         const QString& defaultCategory, const TFormatSettings& formats)
{
    // A category identifier missing from categoryNames yields an empty name, which Fields turns
    // into the default category.
    return Fields(task, categoryNames.value(task.TaskCategoryID), defaultCategory, formats);
}

TSyncFields FieldsOfItem(const TICalendarItem& item, const QString& defaultCategory,
                         const TFormatSettings& formats)
{
    return Fields(item.Task, item.CategoryName, defaultCategory, formats);
}

void ApplyFields(TTaskInfo& task, const TSyncFields& fields, const QString& categoryId,
                 const TFormatSettings& formats)
{
    task.TaskName = fields.Name;
    task.TaskContent = fields.Content;
    // The category comes in as an identifier from the caller; fields.Category is not read here.
    task.TaskCategoryID = categoryId;
    task.TaskPriorityID = fields.Priority;
    const QDate due = QDate::fromString(fields.Due, Qt::ISODate);
    // An empty Due, or text that is no ISO date such as what Fields kept when parsing failed,
    // becomes "none".
    task.TaskDueDate = due.isValid() ? DateToStr(DateToTDateTime(due), formats) : QStringLiteral("none");
    const QDateTime reminder = QDateTime::fromString(fields.Reminder, Qt::ISODate);
    // An empty or unreadable reminder switches the reminder off but leaves its old date and time
    // stored.
    task.Reminder.State = reminder.isValid();
    if (reminder.isValid()) {
        task.Reminder.Date = DateToTDateTime(reminder.date());
        task.Reminder.Time = TimeToTDateTime(reminder.time());
    }
    task.TaskState = fields.Done;
    task.RepeatRule = fields.Repeat;
    task.ParentUid = fields.Parent;
}

TSyncFields MergeFields(const TSyncFields* base, const TSyncFields& local, const TSyncFields& remote,
                        unsigned* conflicts)
{
    // Starts from ours, so every field that is equal on both sides or changed only here already
    // holds its final value.
    TSyncFields merged = local;
    QStringList theirs;
    bool contentConflict = false;
    unsigned both = 0;
    for (unsigned field = 1; field < TodoAllFields; field <<= 1) {
        const QString& l = Field(local, field);
        const QString& r = Field(remote, field);
        if (l == r)
            continue;
        // The base equals ours, so only the remote side moved this field.
        if (base && Field(*base, field) == l) {
            Field(merged, field) = r; // changed there only
            continue;
        }
        if (base && Field(*base, field) == r)
            continue; // changed here only
        // Changed on both sides to different values, or there is no base: ours stays and the bit
        // is recorded as a conflict.
        both |= field;
        if (field == TodoContent)
            contentConflict = true;
        else
            theirs.append(Label(field) + QLatin1String(": ") + Shown(field, r));
    }
    // Example: priority changed to "0" here and "2" there, content untouched; the content becomes
    // ours, a blank line, the heading and "Priority: Low".
    if (both) {
        QString note = Taskwick::tr("Changed elsewhere at the same time:");
        if (!theirs.isEmpty())
            note += QLatin1Char('\n') + theirs.join(QLatin1Char('\n'));
        if (contentConflict)
            note += QLatin1Char('\n') + remote.Content;
        // Written below the merged content, which is ours, or theirs where only they changed it.
        merged.Content = merged.Content.isEmpty() ? note : merged.Content + QLatin1String("\n\n") + note;
    }
    if (conflicts)
        *conflicts = both;
    return merged;
}

TItemDecision DecideItem(const TSyncFields* base, const TSyncFields* local, const TSyncFields* remote)
{
    TItemDecision d;
    using Here = TItemDecision::Local;
    using There = TItemDecision::Remote;
    // Absent on both sides: nothing to write anywhere, only the sync state entry to drop.
    if (!local && !remote) {
        d.Forget = true;
        return d;
    }
    if (!local) {
        // Without a base the remote copy always counts as new and is added here.
        if (base && *remote == *base) {
            d.There = There::Delete; // deleted here, unchanged there
        } else {
            d.Here = Here::Add; // new there, or changed there after being deleted here
            d.Target = *remote;
        }
        return d;
    }
    if (!remote) {
        if (base && *local == *base) {
            d.Here = Here::Delete; // deleted there, unchanged here
        } else {
            d.There = There::Create; // new here, or changed here after being deleted there
            d.Target = *local;
        }
        return d;
    }
    d.Target = MergeFields(base, *local, *remote, &d.Conflicts);
    // Done must have arrived from the remote side alone; a task ticked done here, or done on both
    // sides, keeps its reminder.
    if (d.Target.Done == QLatin1String("true") && local->Done != QLatin1String("true") &&
        remote->Done == QLatin1String("true") && d.Target.Repeat.isEmpty()) {
        // Ticked done on another device: nothing should pop up here any more. (A task that
        // repeats moves on to its next occurrence here instead, with its reminder.)
        d.Target.Reminder.clear();
        d.CloseNote = true;
    }
    // CloseNote forces a local update even when the fields already match, so the note still gets
    // closed.
    if (!(d.Target == *local) || d.CloseNote)
        d.Here = Here::Update;
    // Each side is written only where the merged result differs from it; a conflict note added to
    // the content makes both sides differ.
    if (!(d.Target == *remote))
        d.There = There::Update;
    return d;
}
