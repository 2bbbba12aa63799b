// The fields a task shares with its calendar item, and what a sync does with one item, decided
// three ways: against the copy both sides had when they were last synced.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"
#include "data/ICalendar.h"

#include <QHash>
#include <QString>

// The mapped fields in one comparable form each.
struct TSyncFields
{
    QString Name;
    QString Content;
    QString Category; // by name; no category reads as the default category's name
    QString Priority; // "0" high, "1" normal, "2" low
    QString Due;      // yyyy-MM-dd, or empty
    QString Reminder; // yyyy-MM-ddTHH:mm:ss local time, or empty when off
    QString Done;     // "true" or "false"
    QString Repeat;   // an RRULE value as libical writes it, or empty
    QString Parent;   // the UID its item names as its parent (RELATED-TO), or empty

    bool operator==(const TSyncFields&) const = default;
    // The TTodoField bits of the fields that differ.
    unsigned Differences(const TSyncFields& other) const;
};

// `categoryNames` maps category identifiers to names; `defaultCategory` is the name a task with
// no category (here or there) is given.
TSyncFields FieldsOfTask(const TTaskInfo& task, const QHash<QString, QString>& categoryNames,
                         const QString& defaultCategory, const TFormatSettings& formats);
TSyncFields FieldsOfItem(const TICalendarItem& item, const QString& defaultCategory,
                         const TFormatSettings& formats);

// Puts the fields into a task; the category is the caller's (by identifier).
void ApplyFields(TTaskInfo& task, const TSyncFields& fields, const QString& categoryId,
                 const TFormatSettings& formats);

// Field by field: what changed on one side only is taken; where the same field changed on both
// sides to different values, ours stays in the field and theirs is written into the content
// below ours, so that neither is lost. Without a base every difference is such a conflict.
// `conflicts` gets the TTodoField bits of the fields that changed on both sides.
TSyncFields MergeFields(const TSyncFields* base, const TSyncFields& local, const TSyncFields& remote,
                        unsigned* conflicts = nullptr);

// What one item needs.
struct TItemDecision
{
    enum class Local
    {
        None,
        Add,
        Update,
        Delete
    } Here = Local::None;
    enum class Remote
    {
        None,
        Create,
        Update,
        Delete
    } There = Remote::None;
    TSyncFields Target;     // the fields both sides end with
    bool CloseNote = false; // done on the other side: the note closes here
    bool Forget = false;    // gone on both sides: the item leaves the sync state
    unsigned Conflicts = 0;
};

// `base` is the copy last synced (null for an item never synced); `local` and `remote` the
// sides as they are now (null where the item is not, or no longer, there). A change beats a
// deletion; a task that became done on the other side has its reminder switched off and its
// note closed here, unless it repeats.
TItemDecision DecideItem(const TSyncFields* base, const TSyncFields* local, const TSyncFields* remote);
