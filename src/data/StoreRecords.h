// Inside the store: the records (task, category, settings) read from and written into their XML
// elements. A child the record does not describe stays in the element as it is. Included by the
// store's own files only.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"
#include "data/uXMLOperate.h"

#include <QHash>
#include <QList>
#include <QString>

#include <pugixml.hpp>

namespace Store {

// The text of the child `name` of `node` ("" when there is none), markup flattened to its text.
QString ReadChild(pugi::xml_node node, const char* name);
// Sets the text of the child `name`, adding it when there is none.
void SetChild(pugi::xml_node node, const char* name, const QString& value);

// The children a task is read from, in the order in which the store writes them.
enum TaskChild
{
    ChildName,
    ChildCategory,
    ChildPriority,
    ChildContent,
    ChildDueDate,
    ChildReminderState,
    ChildReminderTime,
    ChildReminderDate,
    ChildState,
    ChildNoteState,
    ChildNoteTop,
    ChildNoteLeft,
    ChildUid,
    ChildRepeat,
    ChildICalendar,
    ChildParent,
    ChildParentUid,
    TaskChildCount
};
inline constexpr const char* kTaskChildNames[TaskChildCount] = {
    "taskname",          "taskcategoryid",   "taskpriorityid",   "taskcontent", "taskduedate",
    "taskreminderstate", "taskremindertime", "taskreminderdate", "taskstate",   "markformstate",
    "markformtop",       "markformleft",     "taskuid",          "taskrepeat",  "taskical",
    "taskparent",        "taskparentuid"};

TTaskInfo ReadTask(pugi::xml_node node, const QString& id, const TFormatSettings& fmt);
// What the entries of many tasks share, read once for them all: the category identifiers (one
// shared copy of each), and whether each reminder date and time text reads.
struct TEntryTexts
{
    QHash<QByteArray, QString> Categories;
    QHash<QByteArray, bool> DatesRead;
    QHash<QByteArray, bool> TimesRead;
};
// What the task list shows of a task.
TTaskListEntry ReadTaskListEntry(pugi::xml_node node, const QString& id, const TFormatSettings& fmt,
                                 TEntryTexts& texts);
// The tasks of `doc` that have any of `traits` (TXMLOperation::TTaskTrait), in file order.
void ReadTasksWith(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt, unsigned traits,
                   TTaskInfoList& list);
void ReadTaskListEntries(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt,
                         QList<TTaskListEntry>& list);
// ReadTaskListEntry marks every task that names a parent UID and has no parent here as missing
// its parent; this keeps the mark only where no task of `doc` has that UID.
void SettleParentMissing(const TXMLOperation::TDocument& doc, QList<TTaskListEntry>& entries);

enum class TaskWrite
{
    New,    // a new element: every child, in the store's order
    Update, // a stored element: the done state is left alone (ticking sets it), and so are the
            // reminder texts while the reminder is off
};
// Writes a task record into its element; children the record does not describe stay as they are.
void WriteTask(pugi::xml_node node, const TTaskInfo& task, const TFormatSettings& fmt, TaskWrite write);
void SetTaskChild(pugi::xml_node node, TaskChild child, const QString& value);
// The reminder's state, and its time and date while it is on, or always when `offTexts`: a
// reminder switched off otherwise keeps the texts it had.
void SetReminderChildren(pugi::xml_node node, const TReminderInfo& reminder, const TFormatSettings& fmt,
                         bool offTexts);
void SetNoteChildren(pugi::xml_node node, const TTaskInfo& task);

TCategoryInfo ReadCategory(pugi::xml_node node, const QString& id);
void WriteCategory(pugi::xml_node node, const TCategoryInfo& category);

// The settings of the setting file's root element.
TSettingInfo ReadSetting(pugi::xml_node root);
void WriteSetting(pugi::xml_node root, const TSettingInfo& setting);

} // namespace Store
