// The store: the three data files held as XML documents, and every read and change of them.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace pugi {
class xml_document;
class xml_node_struct;
} // namespace pugi

inline const QString TaskFileName = QStringLiteral("task.qrn");
inline const QString CategoryFileName = QStringLiteral("category.qrn");
inline const QString SettingFileName = QStringLiteral("setting.qrn");

class TXMLOperation;
struct TRecordEdit;
// The one store of the running program, created at start-up.
extern TXMLOperation* XMLOperation;

class TXMLOperation
{
public:
    // Creates every missing data file in `folder` and loads the three files.
    // Raises EFileError naming the path and the reason when a file cannot be created or read.
    TXMLOperation(const QString& folder, const TFormatSettings& formats);
    ~TXMLOperation();
    TXMLOperation(const TXMLOperation&) = delete;
    TXMLOperation& operator=(const TXMLOperation&) = delete;

    // Writes the default text of every data file that does not exist; loads nothing.
    void CheckDataFiles();

    void GetTaskList(TTaskInfoList& list) const;
    // What GetTasksWith reads; the values combine.
    enum TTaskTrait : unsigned
    {
        WithReminder = 1, // the stored reminder state is on, whether its texts read or not
        WithNote = 2,     // the desktop note is shown
    };
    // The tasks that have any of `traits`, as GetTaskList reads them and in its order; every
    // other task is passed over without being read.
    void GetTasksWith(TTaskInfoList& list, unsigned traits) const;
    void GetTask(const QString& id, TTaskInfo& task) const;
    // What the task list shows of every task, in the order of GetTaskList, and of one task
    // (false when it is not stored). Reads no content and no note.
    void GetTaskListEntries(QList<TTaskListEntry>& list) const;
    bool GetTaskListEntry(const QString& id, TTaskListEntry& entry) const;
    void AddTask(const TTaskInfo& task);
    // New tasks and the new categories they use, in one save of each file: the categories
    // first, and taken back when the tasks cannot be saved.
    void AddTasks(const TTaskInfoList& tasks, const Tcategorylist& categories);
    void UpdateTask(const TTaskInfo& task);
    void DeleteTask(const QString& id);
    void SetTaskState(const QString& id, const QString& state);
    void SetTaskReminder(const QString& id, const TReminderInfo& reminder);
    void UpdateMarkForm(const TTaskInfo& task);

    void GetCategoryList(Tcategorylist& list) const;
    void GetCategory(const QString& id, TCategoryInfo& category) const;
    void AddCategory(const TCategoryInfo& category);
    void UpdateCategory(const TCategoryInfo& category);
    void RemoveCategoryNode(const QString& id);
    void DeleteCategory(const QString& id);

    void GetSetting(TSettingInfo& setting);
    void SaveSetting(const TSettingInfo& setting);
    void SaveDisplayFilter(const QString& filter);

    bool HasTask(const QString& id) const;
    bool HasCategory(const QString& id) const;

    // Called by UpdateMarkForm when a note is switched off, with the task's identifier,
    // so that the list of open desktop notes can drop that note's entry.
    void SetNoteClosedHandler(std::function<void(const QString&)> handler);

    // The formats the stored date and time texts are read and written in: the ones given,
    // unless the texts could not be rewritten into them after a change of region.
    const TFormatSettings& Formats() const { return FFormats; }
    // What the person should be told about the loading of the files (once, at start).
    const QStringList& StartNotices() const { return FNotices; }
    // Moves on with every save of a data file, and when a failed save puts a file's document
    // back: whoever shows what the store holds can tell whether it changed since.
    quint64 Revision() const { return FRevision; }
    // The same for the task file alone.
    quint64 TaskRevision() const { return FTaskRevision; }
    QString TaskFile() const { return FTaskFile; }
    QString CategoryFile() const { return FCategoryFile; }
    QString SettingFile() const { return FSettingFile; }

    struct TDocument;

private:
    // Writes the document out and saves it; `edit`, when given, names the one record changed.
    void Save(TDocument& doc, const TRecordEdit* edit = nullptr);
    // Rewrites the stored date and time texts once when the regional formats changed since
    // they were written, keeping a copy of the task file first.
    void ReconcileFormats(const QString& folder);

    QString FTaskFile;
    QString FCategoryFile;
    QString FSettingFile;
    std::unique_ptr<TDocument> FTaskDoc;
    std::unique_ptr<TDocument> FCategoryDoc;
    std::unique_ptr<TDocument> FSettingDoc;
    TFormatSettings FFormats;
    std::function<void(const QString&)> FNoteClosed;
    QStringList FNotices;
    quint64 FRevision = 0;
    quint64 FTaskRevision = 0;
};
