#include "data/StoreRecords.h"

#include "data/Errors.h"
#include "data/StoreDocument.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace Store {

QString ReadChild(pugi::xml_node node, const char* name)
{
    const pugi::xml_node child = node.child(name);
    if (child.first_child())
        FlattenMarkedUpValue(child);
    return QString::fromUtf8(child.text().get());
}

void SetChild(pugi::xml_node node, const char* name, const QString& value)
{
    pugi::xml_node child = node.child(name);
    if (!child)
        child = node.append_child(name);
    // A hand-edited value holding markup was read as its text: the text replaces it whole.
    while (pugi::xml_node inner = child.first_child())
        child.remove_child(inner);
    child.text().set(XmlText(value).constData());
}

namespace {

// The text of the first child of each name ("" when there is none), found in one pass over
// the children instead of one search per name.
std::array<const char*, TaskChildCount> TaskChildTexts(pugi::xml_node node)
{
    std::array<const char*, TaskChildCount> texts{};
    int next = 0; // children normally stand in the order of kTaskChildNames
    int found = 0;
    for (pugi::xml_node child = node.first_child(); child && found < TaskChildCount;
         child = child.next_sibling()) {
        const char* name = child.name();
        int slot = next < TaskChildCount && std::strcmp(name, kTaskChildNames[next]) == 0 ? next : -1;
        for (int i = 0; slot < 0 && i < TaskChildCount; ++i)
            if (std::strcmp(name, kTaskChildNames[i]) == 0)
                slot = i;
        if (slot < 0)
            continue;
        next = slot + 1;
        if (!texts[slot]) {
            if (child.first_child())
                FlattenMarkedUpValue(child);
            texts[slot] = child.text().get();
            ++found;
        }
    }
    for (const char*& text : texts)
        if (!text)
            text = "";
    return texts;
}

// The text as a string; the few short texts that most tasks share ("0" to "2", "true",
// "false", "none") come from shared constants instead of a conversion and an allocation each.
QString TaskText(const char* text)
{
    static const QString shared[] = {QStringLiteral("0"),    QStringLiteral("1"),     QStringLiteral("2"),
                                     QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("none")};
    const QLatin1StringView view(text);
    for (const QString& s : shared)
        if (view == s)
            return s;
    return QString::fromUtf8(text);
}

// A stored number; one that does not convert counts as `fallback` (a note's place not stored
// yet, a category icon outside the list) rather than hiding every other record of its file.
qint32 LenientInt(const char* text, qint32 fallback = 0)
{
    try {
        return StrToInt(QString::fromUtf8(text));
    } catch (const EConvertError&) {
        return fallback;
    }
}

// Boolean text: only the exact text "true" is true.
bool IsTrue(const char* text)
{
    return std::strcmp(text, "true") == 0;
}

// The reminder of a task's texts. A reminder text that does not read switches off this task's
// reminder alone: the task stays listed and editable, and every other task reads as usual.
void ReadReminder(const std::array<const char*, TaskChildCount>& text, const TFormatSettings& fmt,
                  TReminderInfo& reminder, bool& unreadable, QString& unreadableText)
{
    if (!IsTrue(text[ChildReminderState]))
        return;
    const QString date = QString::fromUtf8(text[ChildReminderDate]);
    const QString time = QString::fromUtf8(text[ChildReminderTime]);
    try {
        unreadableText = date;
        reminder.Date = StrToDate(date, fmt);
        unreadableText = time;
        reminder.Time = StrToTime(time, fmt);
        unreadableText.clear();
        reminder.State = true;
    } catch (const EConvertError&) {
        unreadable = true;
        reminder.Date = reminder.Time = 0;
    }
}

QString DueDateText(const char* text)
{
    return *text ? TaskText(text) : QStringLiteral("none");
}

// The facts a task has beyond the twelve children. A UID, once given, stays: a record without
// one keeps the stored one; so does the item the task was imported from. The repeat rule is the
// record's, and so are the parent and the parent's UID: none removes a stored one.
void SetTaskFacts(pugi::xml_node node, const TTaskInfo& task)
{
    if (!task.Uid.isEmpty())
        SetChild(node, "taskuid", task.Uid);
    if (!task.RepeatRule.isEmpty())
        SetChild(node, "taskrepeat", task.RepeatRule);
    else
        while (node.remove_child("taskrepeat")) {
        }
    if (!task.ICalendar.isEmpty())
        SetChild(node, "taskical", QString::fromUtf8(task.ICalendar));
    if (!task.ParentId.isEmpty())
        SetChild(node, "taskparent", task.ParentId);
    else
        while (node.remove_child("taskparent")) {
        }
    if (!task.ParentUid.isEmpty())
        SetChild(node, "taskparentuid", task.ParentUid);
    else
        while (node.remove_child("taskparentuid")) {
        }
}

} // namespace

TTaskInfo ReadTask(pugi::xml_node node, const QString& id, const TFormatSettings& fmt)
{
    const std::array<const char*, TaskChildCount> text = TaskChildTexts(node);
    TTaskInfo task;
    task.ID = id;
    task.TaskName = QString::fromUtf8(text[ChildName]);
    task.TaskCategoryID = QString::fromUtf8(text[ChildCategory]);
    task.TaskPriorityID = TaskText(text[ChildPriority]);
    task.TaskContent = QString::fromUtf8(text[ChildContent]);
    task.TaskDueDate = DueDateText(text[ChildDueDate]);
    ReadReminder(text, fmt, task.Reminder, task.Unreadable, task.UnreadableText);
    task.TaskState = TaskText(text[ChildState]);
    if (IsTrue(text[ChildNoteState])) {
        task.MarkFormState = true;
        task.MarkFormTop = LenientInt(text[ChildNoteTop]);
        task.MarkFormLeft = LenientInt(text[ChildNoteLeft]);
    }
    task.Uid = QString::fromUtf8(text[ChildUid]);
    task.RepeatRule = QString::fromUtf8(text[ChildRepeat]);
    task.ICalendar = QByteArray(text[ChildICalendar]);
    task.ParentId = QString::fromUtf8(text[ChildParent]);
    task.ParentUid = QString::fromUtf8(text[ChildParentUid]);
    return task;
}

namespace {

// Whether a reminder's date or time text reads, asked of `read` once for each text.
bool Reads(const char* text, QHash<QByteArray, bool>& known, const std::function<void(const QString&)>& read)
{
    const QByteArray key = QByteArray::fromRawData(text, qsizetype(std::strlen(text)));
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    bool reads = true;
    try {
        read(QString::fromUtf8(key));
    } catch (const EConvertError&) {
        reads = false;
    }
    known.insert(QByteArray(key.constData(), key.size()), reads);
    return reads;
}

} // namespace

TTaskListEntry ReadTaskListEntry(pugi::xml_node node, const QString& id, const TFormatSettings& fmt,
                                 TEntryTexts& texts)
{
    QHash<QByteArray, QString>& categories = texts.Categories;
    const std::array<const char*, TaskChildCount> text = TaskChildTexts(node);
    TTaskListEntry entry;
    entry.ID = id;
    entry.TaskName = QString::fromUtf8(text[ChildName]);
    const QByteArray category =
        QByteArray::fromRawData(text[ChildCategory], qsizetype(std::strlen(text[ChildCategory])));
    auto shared = categories.constFind(category);
    if (shared == categories.constEnd())
        shared =
            categories.insert(QByteArray(category.constData(), category.size()), QString::fromUtf8(category));
    entry.TaskCategoryID = *shared;
    entry.TaskPriorityID = TaskText(text[ChildPriority]);
    entry.TaskDueDate = DueDateText(text[ChildDueDate]);
    // As ReadReminder reads it: on when both its texts read, else unreadable by the first that
    // does not. Many tasks share a day or a time: each text is read once.
    if (IsTrue(text[ChildReminderState])) {
        if (!Reads(text[ChildReminderDate], texts.DatesRead, [&fmt](const QString& t) { StrToDate(t, fmt); }))
            entry.UnreadableText = QString::fromUtf8(text[ChildReminderDate]);
        else if (!Reads(text[ChildReminderTime], texts.TimesRead,
                        [&fmt](const QString& t) { StrToTime(t, fmt); }))
            entry.UnreadableText = QString::fromUtf8(text[ChildReminderTime]);
        else
            entry.ReminderState = true;
        entry.Unreadable = !entry.ReminderState;
    }
    entry.TaskState = TaskText(text[ChildState]);
    if (*text[ChildParent])
        entry.ParentId = QString::fromUtf8(text[ChildParent]);
    else
        entry.ParentMissing = *text[ChildParentUid] != 0; // until SettleParentMissing looks for it
    return entry;
}

void ReadTasksWith(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt, unsigned traits,
                   TTaskInfoList& list)
{
    TTaskInfoList result;
    doc.ForEachRecord([&](pugi::xml_node child) {
        const pugi::xml_node node = doc.FirstNamedAs(child);
        if (((traits & TXMLOperation::WithReminder) &&
             IsTrue(node.child(kTaskChildNames[ChildReminderState]).text().get())) ||
            ((traits & TXMLOperation::WithNote) &&
             IsTrue(node.child(kTaskChildNames[ChildNoteState]).text().get())))
            result.append(ReadTask(node, QString::fromUtf8(child.name()), fmt));
    });
    list = std::move(result);
}

void ReadTaskListEntries(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt,
                         QList<TTaskListEntry>& list)
{
    QList<TTaskListEntry> result;
    result.reserve(doc.RecordCount());
    TEntryTexts shared;
    doc.ForEachRecord([&](pugi::xml_node child) {
        result.append(
            ReadTaskListEntry(doc.FirstNamedAs(child), QString::fromUtf8(child.name()), fmt, shared));
    });
    SettleParentMissing(doc, result);
    list = std::move(result);
}

void SettleParentMissing(const TXMLOperation::TDocument& doc, QList<TTaskListEntry>& entries)
{
    // Without a task that names a parent it does not stand under, nothing more is read.
    if (std::none_of(entries.cbegin(), entries.cend(),
                     [](const TTaskListEntry& e) { return e.ParentMissing; }))
        return;
    QSet<QByteArray> uids;
    uids.reserve(doc.RecordCount());
    doc.ForEachRecord([&](pugi::xml_node child) {
        const char* uid = doc.FirstNamedAs(child).child(kTaskChildNames[ChildUid]).text().get();
        // A task never exported is known by the UID it is exported with.
        uids.insert(*uid ? QByteArray(uid) : QByteArray(child.name()) + "@taskwick");
    });
    for (TTaskListEntry& entry : entries)
        if (entry.ParentMissing) {
            const pugi::xml_node node = doc.Find(entry.ID);
            entry.ParentMissing =
                node && !uids.contains(QByteArray(node.child(kTaskChildNames[ChildParentUid]).text().get()));
        }
}

void SetTaskChild(pugi::xml_node node, TaskChild child, const QString& value)
{
    SetChild(node, kTaskChildNames[child], value);
}

void SetReminderChildren(pugi::xml_node node, const TReminderInfo& reminder, const TFormatSettings& fmt,
                         bool offTexts)
{
    SetTaskChild(node, ChildReminderState, BoolToStr(reminder.State));
    if (reminder.State || offTexts) {
        SetTaskChild(node, ChildReminderTime, TimeToStr(reminder.Time, fmt));
        SetTaskChild(node, ChildReminderDate, DateToStr(reminder.Date, fmt));
    }
}

void SetNoteChildren(pugi::xml_node node, const TTaskInfo& task)
{
    SetTaskChild(node, ChildNoteState, BoolToStr(task.MarkFormState));
    SetTaskChild(node, ChildNoteTop, IntToStr(task.MarkFormTop));
    SetTaskChild(node, ChildNoteLeft, IntToStr(task.MarkFormLeft));
}

void WriteTask(pugi::xml_node node, const TTaskInfo& task, const TFormatSettings& fmt, TaskWrite write)
{
    SetTaskChild(node, ChildName, task.TaskName);
    SetTaskChild(node, ChildCategory, task.TaskCategoryID);
    SetTaskChild(node, ChildPriority, task.TaskPriorityID);
    SetTaskChild(node, ChildContent, task.TaskContent);
    // "No due date" is stored as an empty text or as "none": an update that gives none keeps
    // the form the file has.
    auto noDueDate = [](QStringView text) { return text.isEmpty() || text == QLatin1String("none"); };
    if (write == TaskWrite::New || !noDueDate(task.TaskDueDate) ||
        !noDueDate(QString::fromUtf8(node.child(kTaskChildNames[ChildDueDate]).text().get())))
        SetTaskChild(node, ChildDueDate, task.TaskDueDate);
    SetReminderChildren(node, task.Reminder, fmt, write == TaskWrite::New);
    if (write == TaskWrite::New)
        SetTaskChild(node, ChildState, task.TaskState);
    SetNoteChildren(node, task);
    SetTaskFacts(node, task);
}

TCategoryInfo ReadCategory(pugi::xml_node node, const QString& id)
{
    TCategoryInfo category;
    category.ID = id;
    category.CategoryName = ReadChild(node, "categoryname");
    category.CategoryIconID = LenientInt(node.child("categoryiconid").text().get(), -1);
    return category;
}

void WriteCategory(pugi::xml_node node, const TCategoryInfo& category)
{
    SetChild(node, "categoryname", category.CategoryName);
    SetChild(node, "categoryiconid", IntToStr(category.CategoryIconID));
}

TSettingInfo ReadSetting(pugi::xml_node root)
{
    TSettingInfo s;
    s.StartWithWindows = StrToBool(ReadChild(root, "startwithwindows"));
    s.MinimizeOnStart = StrToBool(ReadChild(root, "minimizeonstart"));
    s.AlwaysOnTop = StrToBool(ReadChild(root, "alwaysontop"));
    s.AlphaBlendState = StrToBool(ReadChild(root, "alphablendstate"));
    // An opacity text that is no number, or one beyond what a window may take, reads as the
    // nearest usable opacity: it must neither keep the windows (the settings dialog among them)
    // from opening nor hide them.
    if (s.AlphaBlendState)
        s.AlphaBlendValue = AlphaBlendValueFromText(ReadChild(root, "alphablendvalue"));
    s.MarkFormAlphaBlendState = StrToBool(ReadChild(root, "markformalphablendstate"));
    if (s.MarkFormAlphaBlendState)
        s.MarkFormAlphaBlendValue = AlphaBlendValueFromText(ReadChild(root, "markformalphablendvalue"));
    s.DoneTaskPutInBottom = StrToBool(ReadChild(root, "donetaskputinbottom"));
    s.SortByColumn = ReadChild(root, "sortbycolumn");
    s.DisplayFilter = ReadChild(root, "displayfilter");
    return s;
}

void WriteSetting(pugi::xml_node root, const TSettingInfo& setting)
{
    SetChild(root, "startwithwindows", BoolToStr(setting.StartWithWindows));
    SetChild(root, "minimizeonstart", BoolToStr(setting.MinimizeOnStart));
    SetChild(root, "alwaysontop", BoolToStr(setting.AlwaysOnTop));
    SetChild(root, "alphablendstate", BoolToStr(setting.AlphaBlendState));
    // An opacity switched off keeps its stored value for the day it is switched on again, unless
    // that value does not read: then the value the dialog showed in its place is stored.
    auto keepsValue = [&root](bool state, const char* name) {
        const QString stored = ReadChild(root, name);
        return !state && stored == IntToStr(AlphaBlendValueFromText(stored));
    };
    if (!keepsValue(setting.AlphaBlendState, "alphablendvalue"))
        SetChild(root, "alphablendvalue", IntToStr(BoundAlphaBlendValue(setting.AlphaBlendValue)));
    SetChild(root, "markformalphablendstate", BoolToStr(setting.MarkFormAlphaBlendState));
    if (!keepsValue(setting.MarkFormAlphaBlendState, "markformalphablendvalue"))
        SetChild(root, "markformalphablendvalue",
                 IntToStr(BoundAlphaBlendValue(setting.MarkFormAlphaBlendValue)));
    SetChild(root, "donetaskputinbottom", BoolToStr(setting.DoneTaskPutInBottom));
    SetChild(root, "sortbycolumn", setting.SortByColumn);
}

} // namespace Store
