// iCalendar (RFC 5545) for tasks: tasks written as VTODOs, VTODOs read as tasks, and the next
// occurrence of a task that repeats. Every text goes through libical; our own checks stand on
// top where it is lax (dates such as month 13, a PRIORITY that is no number, a missing END).
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// A larger file is refused before it is read: room for what our own export of 100,000 tasks
// with a reminder, a description and a rule each writes.
inline constexpr qint64 MaxICalendarBytes = 64 * 1024 * 1024;
// The number of tasks that size is made for, as the message that refuses a larger file says.
inline constexpr int MaxICalendarTasks = 100000;
// A repeating task imported with a COUNT above this is imported without its rule.
inline constexpr int MaxImportedRepeatCount = 10000;

// The UID a task is exported with: its own, or one made from its identifier, so that exporting
// the same task twice gives the same UID.
QString ICalendarUid(const TTaskInfo& task);

// One VCALENDAR (PRODID, VERSION:2.0) with a VTODO for each task. Categories name the tasks'
// categories; `formats` read the due date texts; `now` is the DTSTAMP (and the COMPLETED
// moment of done tasks). A due date or a rule that does not read is left out and its reason
// appended to `problems`, when given. A task that came from another program's item (its
// ICalendar text) is written as that item: byte for byte while the task reads as it did, else
// with only the lines of the changed fields replaced (UpdateICalendarTodo); its time zones go
// once at the top of the calendar.
QByteArray TasksToICalendar(const TTaskInfoList& tasks, const Tcategorylist& categories,
                            const TFormatSettings& formats,
                            const QDateTime& now = QDateTime::currentDateTimeUtc(),
                            QStringList* problems = nullptr);

// A VTODO read from a file.
struct TICalendarItem
{
    // ID empty (the importer gives it one); TaskCategoryID the matching category's, or empty when
    // CategoryName names a category still to be made (or the item names none).
    TTaskInfo Task;
    QString CategoryName;
    // Every name its CATEGORIES give, in their order; CategoryName is the first that names an
    // existing category, or the first.
    QStringList CategoryNames;
    // The subtasks the item names (RELATED-TO;RELTYPE=CHILD), in their order. The parent it
    // names on itself is the task's ParentUid.
    QStringList ChildUids;
    // The item as it was written, byte for byte: a VCALENDAR with the calendar's own lines, the
    // time zones the item names, the VTODO and the instances of it that other VTODOs with its
    // UID override (RECURRENCE-ID), wherever they stood in the file. An imported task keeps it
    // as its ICalendar.
    QByteArray Original;
    // Why the item is skipped: no SUMMARY, or a mapped property that does not read (a date
    // such as month 13, a PRIORITY that is no number, a rule libical refuses or that runs on
    // too long). A task is never imported with a part of it left out.
    QStringList Problems;
    // What was read differently without losing anything (a time zone read as local time).
    QStringList Warnings;
    bool Skipped = false; // Problems is not empty
};

struct TICalendarImport
{
    QString Error; // the whole file was refused; nothing else is set then
    QVector<TICalendarItem> Items;
    QStringList NewCategories; // names no given category has, in the order of first use
    int Calendars = 0;
    int OtherComponents = 0; // VEVENT, VJOURNAL, ... skipped
    // Every item's problems and warnings, each introduced by the item's place in the file and its summary.
    QStringList AllProblems() const;
};

// The text with its folded lines joined again (a line end followed by a blank or a tab removed
// with that blank), as RFC 5545 says a reader does before it decodes anything.
QByteArray Unfolded(const QByteArray& text);

// A calendar text as a CalDAV server holds it, from the text an XML reader gave of it: XML
// reads every CRLF as a line feed, so a text with line feeds alone gets its CRLFs back (one that
// kept a carriage return anywhere is left as it is).
QByteArray WithCalendarLineEnds(const QByteArray& text);

// Reads the VTODOs of one or several VCALENDARs. `categories` are the existing ones, matched by
// name; `formats` write the due date texts.
TICalendarImport ReadICalendar(const QByteArray& data, const Tcategorylist& categories,
                               const TFormatSettings& formats);
// The same for a file, whose size is checked before it is read.
TICalendarImport ReadICalendarFile(const QString& path, const Tcategorylist& categories,
                                   const TFormatSettings& formats);

// For a task with a RepeatRule: the task moved to the occurrence after its current one (the due
// date, or the reminder's day when it has no due date), its reminder moved by as many days, not
// done, ID and UID kept, a COUNT lowered by the occurrences passed. The days its item excludes
// (EXDATE) are passed over, and the days it adds (RDATE) are occurrences too. False when the rule ends with
// the current occurrence, or when there is no rule, no day to start from, or a rule that does
// not read (the reason in `problem`, when given).
bool NextOccurrence(const TTaskInfo& task, const TFormatSettings& formats, TTaskInfo& next,
                    QString* problem = nullptr);

// The repeat choices the task editor offers. A rule that is none of them (a COUNT, an UNTIL,
// days of the month, ...) is Custom: shown, kept, never rewritten.
enum class TRepeatKind
{
    Never,
    Daily,
    Weekdays,
    Weekly,
    Monthly,
    Yearly,
    EveryNDays,
    Custom
};

struct TRepeat
{
    TRepeatKind Kind = TRepeatKind::Never;
    int Days = 0; // EveryNDays only: 2 or more
};

inline constexpr int MaxRepeatDays = 999;

TRepeat RepeatOfRule(const QString& rule);
// A rule as libical writes it back (its parts in libical's order), or empty when it does not read.
QString CanonicalRepeatRule(const QString& rule);
// The rule of a choice; empty for Never and for Custom (whose rule is the task's own).
QString RuleOfRepeat(const TRepeat& repeat);

// The fields in which `task` differs from what `original` (its item as another program wrote
// it) reads as; TodoAllFields when the original does not read.
unsigned ChangedTodoFields(const QByteArray& original, const TTaskInfo& task, const Tcategorylist& categories,
                           const TFormatSettings& formats);

// The mapped fields of a VTODO, for UpdateICalendarTodo.
enum TTodoField : unsigned
{
    TodoName = 1,
    TodoContent = 2,
    TodoCategory = 4,
    TodoPriority = 8,
    TodoDue = 16,
    TodoDone = 32,
    TodoRepeat = 64,
    TodoReminder = 128,
    TodoParent = 256, // the RELATED-TO that names its parent (ParentUid)
    TodoAllFields = 511,
};

// `original` (a VCALENDAR with one VTODO, as another program or a server wrote it) with the
// lines of the VTODO's properties of the `fields` replaced by those of `task` where their text
// differs, its DTSTAMP and LAST-MODIFIED set to `now` and a SEQUENCE counted up. Every other line
// goes back byte for byte, with its parameters, escapes, folds and line end; a new SUMMARY or
// DESCRIPTION keeps the parameters of the line it replaces but an ALTREP. The reminder replaces
// the VTODO's VALARMs; a new parent replaces the one RELATED-TO that named the parent (the first
// with RELTYPE=PARENT or none and a value), other links staying. A text that does not read as a VCALENDAR
// with a VTODO gives the task written anew.
QByteArray UpdateICalendarTodo(const QByteArray& original, const TTaskInfo& task, unsigned fields,
                               const Tcategorylist& categories, const TFormatSettings& formats,
                               const QDateTime& now = QDateTime::currentDateTimeUtc(),
                               QStringList* problems = nullptr);
