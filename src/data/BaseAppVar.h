// Records exchanged by every part of the program, and the date-time type they use.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVector>

// Days since 30 December 1899, 00:00; the fraction is the time of day (0.5 is noon).
using TDateTime = double;

inline const QString DefaultCategoryID = QStringLiteral("category20081124202715129");

struct TReminderInfo
{
    bool State = false;
    TDateTime Date = 0; // only the calendar day counts
    TDateTime Time = 0; // only the time of day counts, to the second
};

struct TTaskInfo
{
    QString ID;
    QString TaskName;
    QString TaskCategoryID;
    QString TaskPriorityID;
    QString TaskContent;
    QString TaskDueDate; // short date text; "" (editor) or "none" (store) for no due date
    bool MarkFormState = false;
    qint32 MarkFormTop = 0;  // 0: not placed yet
    qint32 MarkFormLeft = 0; // 0: not placed yet
    TReminderInfo Reminder;
    QString TaskState; // "true" done, "false" not done
    // Set when a stored reminder text reads as no date or time (UnreadableText): the reminder
    // is then off, and the stored texts stay as they are until the task is saved again.
    bool Unreadable = false;
    QString UnreadableText;
    // Stored as extra children of the task's element, only when not empty: the UID the task
    // has in iCalendar files and calendars, and its recurrence rule (an RRULE value such as
    // "FREQ=WEEKLY;BYDAY=MO"). Writers that leave them empty keep what is stored.
    QString Uid;
    QString RepeatRule;
    // The item as another program wrote it, when the task was imported from one (a VCALENDAR
    // with its VTODO): what it does not map is written back from it. Stored the same way.
    QByteArray ICalendar;
    // The identifier of the task this one is a subtask of; "" for a top-level task. Stored as
    // an extra child like the facts above, but a record without one removes a stored one.
    QString ParentId;
    // The UID its iCalendar item names as its parent (RELATED-TO), written back as it is while
    // the person does not move the task; "" when it names none. It differs from the parent's
    // UID where the item's link is not the one followed here: a parent that is not (yet) here
    // (the task stands at the top level, "parent missing", and joins the parent when it
    // arrives), a link to itself or in a circle (broken here), a link given by the parent's
    // item (RELTYPE=CHILD) alone. Stored like the parent.
    QString ParentUid;
};

// What the task list shows of a task, read without its content, its note or its other facts.
// ReminderState is the reminder as it reads: on only when its texts read (else Unreadable).
struct TTaskListEntry
{
    QString ID;
    QString TaskName;
    QString TaskCategoryID;
    QString TaskPriorityID;
    QString TaskDueDate; // as GetTask reads it: "none" for no due date
    QString TaskState;
    bool ReminderState = false;
    bool Unreadable = false;
    QString UnreadableText;
    QString ParentId; // "" for a top-level task
    // The task names a parent, by its iCalendar RELATED-TO, that is not here (no task has that
    // UID): it stands at the top level, marked so.
    bool ParentMissing = false;
};

struct TCategoryInfo
{
    QString ID;
    QString CategoryName;
    qint32 CategoryIconID = 0;
};

struct TSettingInfo
{
    bool StartWithWindows = false;
    bool MinimizeOnStart = false;
    bool AlwaysOnTop = false;
    bool AlphaBlendState = false;
    qint32 AlphaBlendValue = 0;
    bool MarkFormAlphaBlendState = false;
    qint32 MarkFormAlphaBlendValue = 0;
    bool DoneTaskPutInBottom = false;
    QString SortByColumn;
    QString DisplayFilter;
};

// The opacity of translucent windows, from 0 (invisible) to 255 (opaque), as far as a window may
// take it: never fainter than a fifth, so that a window, the settings dialog among them, can
// always be found on the screen and read.
inline constexpr qint32 MinAlphaBlendValue = 51;
inline constexpr qint32 MaxAlphaBlendValue = 255;
// The value of a new setting file, and the settings dialog's preset.
inline constexpr qint32 DefaultAlphaBlendValue = 220;

// The opacity nearest to `value` that a window may take.
qint32 BoundAlphaBlendValue(qint64 value);
// A stored opacity text: a decimal integer, blanks around it allowed, gives the opacity nearest
// to it, however large; a text that is no integer (an empty one too) gives the default value.
qint32 AlphaBlendValueFromText(const QString& text);

using TTaskInfoList = QVector<TTaskInfo>;
using Tcategorylist = QVector<TCategoryInfo>;

// Conversions between TDateTime and Qt's calendar types. The fraction of a negative
// value is, as in the serial-date convention, the time of day after that day's midnight.
TDateTime DateTimeToTDateTime(const QDateTime& value);
TDateTime DateTimeToTDateTime(QDate date, QTime time);
TDateTime DateToTDateTime(QDate date);
TDateTime TimeToTDateTime(QTime time);
QDate TDateTimeToDate(TDateTime value);
QTime TDateTimeToTime(TDateTime value); // rounded to the millisecond
QDateTime TDateTimeToDateTime(TDateTime value);

// Moves a date-time on by a number of seconds, keeping TDateTime's day and fraction rules.
TDateTime IncSeconds(TDateTime value, qint64 seconds);
