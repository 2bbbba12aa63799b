// The store: the three data files held as XML documents, and every read and change of them.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace pugi {
class xml_document;
class xml_node_struct;
} // namespace pugi

inline const QString TaskFileName = QStringLiteral("task.qrn");
inline const QString CategoryFileName = QStringLiteral("category.qrn");
inline const QString SettingFileName = QStringLiteral("setting.qrn");

class TXMLOperation;
class TTaskFilePreload;
class TTaskFileDraft;
struct TRecordEdit;
struct TTaskFileGate;
// The one store of the running program, created at start-up.
extern TXMLOperation* XMLOperation;

class TXMLOperation
{
public:
    // Creates every missing data file in `folder` and loads the three files; the task file
    // from `preload` when that read it and it has not changed since.
    // Raises EFileError naming the path and the reason when a file cannot be created or read.
    TXMLOperation(const QString& folder, const TFormatSettings& formats,
                  std::unique_ptr<TTaskFilePreload> preload = nullptr);
    // Opens the data folder for reading alone, as a command that prints what it holds does
    // while the running program may hold it: the files are read as the store above reads them
    // (a missing file as its default text, the dates in the current formats, duplicates apart)
    // and nothing is ever written, no file made, no lock taken. A change goes to memory only.
    struct TReadOnly
    {
    };
    TXMLOperation(const QString& folder, const TFormatSettings& formats, TReadOnly);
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
    // The parent of every task that has one, by the task's identifier; read from that one child
    // alone.
    QHash<QString, QString> TaskParents() const;
    // The tasks whose parent is one of `parents`, in file order; read from that one child alone,
    // without reading the identifiers of the others.
    QStringList TaskChildren(const QSet<QString>& parents) const;
    // Several tasks in one save of the task file, a failure leaving every one as it was: removed,
    // the tasks whose parent is removed and that stay becoming top-level tasks; ticked done or
    // not done; put under another parent (or none, for an empty one). Tasks not stored are
    // passed over.
    // With `keepParentUids`, a subtask that stays keeps the UID its item names its parent by
    // (it then misses its parent); else it loses it too.
    // `beforeReplace` runs once the new task file is on disk and before it replaces the old one;
    // a text it returns leaves the old file and every task as they were, and is thrown.
    void DeleteTasks(const QStringList& ids, bool keepParentUids = false,
                     const std::function<QString()>& beforeReplace = {});
    void SetTaskStates(const QStringList& ids, const QString& state);
    // `parentUids` (by task) sets the UIDs their items name their parents by, "" for none.
    void SetTaskParents(const QHash<QString, QString>& parents,
                        const QHash<QString, QString>& parentUids = {});
    void SetTaskReminder(const QString& id, const TReminderInfo& reminder);
    void UpdateMarkForm(const TTaskInfo& task);

    void GetCategoryList(Tcategorylist& list) const;
    void GetCategory(const QString& id, TCategoryInfo& category) const;
    void AddCategory(const TCategoryInfo& category);
    void UpdateCategory(const TCategoryInfo& category);
    void RemoveCategoryNode(const QString& id);
    // Removes the category with its tasks; their subtasks in other categories become top-level
    // tasks, in the same save.
    void DeleteCategory(const QString& id);

    void GetSetting(TSettingInfo& setting);
    void SaveSetting(const TSettingInfo& setting);
    void SaveDisplayFilter(const QString& filter);

    bool HasTask(const QString& id) const;
    bool HasCategory(const QString& id) const;

    // Records as the store writes them (the elements under the root, each setting one of them),
    // for taking a change back.
    enum class TFile
    {
        Tasks,
        Categories,
        Settings
    };
    struct TRecord
    {
        QString Id;
        QByteArray Text;      // the element as written to the file; empty when it is not stored
        qsizetype Place = -1; // among the records of the file
        friend bool operator==(const TRecord&, const TRecord&) = default;
    };
    TRecord Record(TFile file, const QString& id) const;
    QList<TRecord> Records(TFile file, const QStringList& ids) const;
    // The identifiers of the file's records, in file order.
    QStringList RecordIds(TFile file) const;
    // Puts records as given, in one save of the file: each one's element replaced by its text at
    // its place (appended when the place is beyond the last), or removed when its text is empty.
    // With `fileBytes`, the file is saved as exactly those bytes, which hold the records as put
    // (the file as it was before a change, its layout between the records included).
    // Raises EFileError when a text is not one element named by its identifier (nothing changes
    // then) or when the save fails (the file stays as it was).
    void PutRecords(TFile file, const QList<TRecord>& records, const QByteArray& fileBytes = QByteArray());
    // Whether the file holds what the store last wrote in its own layout, so that PutRecords gives
    // back every byte; false for a file as loaded, whose layout a first save may change.
    bool WrittenByStore(TFile file) const;
    // The file's bytes as loaded or last saved.
    QByteArray FileBytes(TFile file) const;

    // Many new tasks without holding up the thread the store runs on: a draft of the task file
    // as it is now, which another thread fills and saves (TTaskFileDraft), and which the store
    // then takes over in one step. Both on the store's thread; AdoptTaskFile returns false, and
    // changes nothing, when the draft was not saved or the task file changed since the draft
    // was taken (the draft's file is then no longer on disk).
    std::unique_ptr<TTaskFileDraft> DraftTaskFile();
    bool AdoptTaskFile(TTaskFileDraft& draft);

    // Called by UpdateMarkForm when a note is switched off, with the task's identifier,
    // so that the list of open desktop notes can drop that note's entry.
    void SetNoteClosedHandler(std::function<void(const QString&)> handler);

    // A store made with a preload that is still reading opens its task file at the first use of
    // it, so that the windows can be built meanwhile; else it opens it as it is made.
    // TaskFileOpen: whether it is open. TaskFileRead: whether opening it will not wait (the
    // preload has ended). OpenTaskFile opens it now (waiting for the preload), raising EFileError
    // as the making of the store does when it cannot be read; it is tried again at the next use.
    // WhenTaskFileRead calls `handler` once the preload has ended: on the preload's thread, or at
    // once on this one when it has ended or the file is open.
    bool TaskFileOpen() const { return !FTaskOpenPending; }
    bool TaskFileRead() const;
    void OpenTaskFile() const;
    void WhenTaskFileRead(std::function<void()> handler) const;
    // Lets the reading of a large task file begin, when the preload held it until now (once the
    // main window is up).
    void StartTaskFileReading() const;

    // The formats the stored date and time texts are read and written in: the ones given,
    // unless the texts could not be rewritten into them after a change of region.
    const TFormatSettings& Formats() const { return FFormats; }
    // What the person should be told about the loading of the files (once, at start). Opens
    // the task file.
    const QStringList& StartNotices() const;
    // Moves on with every save of a data file, and when a failed save puts a file's document
    // back: whoever shows what the store holds can tell whether it changed since.
    quint64 Revision() const { return FRevision; }
    // The same for the task file alone.
    quint64 TaskRevision() const { return FTaskRevision; }
    QString TaskFile() const { return FTaskFile; }
    QString CategoryFile() const { return FCategoryFile; }
    QString SettingFile() const { return FSettingFile; }

    struct TDocument;
    // What the start-up reads of the task file as loaded, read beside it by the preload; handed
    // out until the file's first save.
    struct TLoadedViews;

private:
    // A view of the task file as loaded, when the preload read it and the file was not saved since.
    template <typename T> bool LoadedView(std::optional<T> TLoadedViews::*view, T& into) const;
    void DropLoadedViews();
    // Writes the document out and saves it; `edit`, when given, names the one record changed.
    void Save(TDocument& doc, const TRecordEdit* edit = nullptr,
              const std::function<QString()>& beforeReplace = {});
    // Rewrites the stored date and time texts once when the regional formats changed since
    // they were written, keeping a copy of the task file first.
    void ReconcileFormats(const QString& folder);
    void RenameDuplicateTasks();
    void Open(const QString& folder, std::unique_ptr<TTaskFilePreload> preload);
    // Takes the task file over from `preload` when that read the file there now, else reads it.
    void TakeTaskFile(std::unique_ptr<TTaskFilePreload> preload);
    // Whether the stored texts are in the formats given, so that opening the task file will not
    // rewrite them (read from the small record of the formats alone).
    bool FormatsSettled(const QString& folder) const;

    QString FTaskFile;
    QString FCategoryFile;
    QString FSettingFile;
    // The task file's document, through TaskDoc: while the preload still reads it, that waits.
    TDocument& TaskDoc() const;
    TDocument& RecordDoc(TFile file) const;
    std::unique_ptr<TDocument> FTaskDocument;
    // Declared after the document it reads, so that it ends before the document goes.
    mutable std::unique_ptr<TTaskFilePreload> FPreload;
    bool FTaskOpenPending = false; // the preload is still to be taken over
    // The preload read the views and let the document go: it is parsed at its first use, and
    // FViewsReadBy then tells whether the file is still the one the views were read from.
    bool FTaskDocPending = false;
    mutable std::unique_ptr<TTaskFilePreload> FViewsReadBy;
    void TakeLoadedViews() const;
    void LoadTaskDocument();
    std::unique_ptr<TDocument> FCategoryDoc;
    std::unique_ptr<TDocument> FSettingDoc;
    TFormatSettings FFormats;
    std::function<void(const QString&)> FNoteClosed;
    QStringList FNotices;
    quint64 FRevision = 0;
    quint64 FTaskRevision = 0;
    bool FReadOnly = false;
    mutable std::unique_ptr<TLoadedViews> FLoadedViews;
    // Held while the task file is written, by the store or by a draft on another thread.
    std::shared_ptr<TTaskFileGate> FTaskGate;
    void TaskFileSaved();
};

// The task file of a data folder, read and parsed on a thread of its own from the moment it
// is made, while the program sets up its windows. The store takes the parsed file over when
// the file on disk is still the one that was read (same file, size and times); otherwise, and
// when the file did not read or parse, it reads the file itself and reports what is wrong.
class TTaskFilePreload
{
public:
    // When the reading begins: at once, or for a large file (LargeFileBytes or more) once Start
    // is called, or the store first needs what it reads. (Read beside the building of the main
    // window, a large file's parse takes the processor the window's building needs: the window
    // came 10 to 18 ms later at 10,000 tasks, its tasks a few milliseconds sooner than now.)
    enum class TBegin
    {
        AtOnce,
        LargeFileOnStart,
    };
    static constexpr qint64 LargeFileBytes = 1024 * 1024;

    // Reads the task file of `folder`, and what the main window first shows of it in `formats`.
    TTaskFilePreload(const QString& folder, const TFormatSettings& formats, TBegin begin = TBegin::AtOnce);
    ~TTaskFilePreload(); // waits for the reading to end
    TTaskFilePreload(const TTaskFilePreload&) = delete;
    TTaskFilePreload& operator=(const TTaskFilePreload&) = delete;

    // Lets a held reading begin; nothing when it has.
    void Start();

private:
    friend class TXMLOperation;
    struct TResult;
    // Waits until the file is parsed and hands it over, once; null when `path` is not the file
    // read, when it did not read or when it changed since. Reading the views goes on.
    std::unique_ptr<TXMLOperation::TDocument> Take(const QString& path);
    // Waits until the views are read, and hands them over (null when they could not be).
    void Finish(std::unique_ptr<TXMLOperation::TLoadedViews>& views);
    // Whether the thread has read all it reads; `handler` is called once it has: by the thread
    // as it ends, or at once on the caller's thread when it has already ended.
    bool Done() const;
    void WhenDone(std::function<void()> handler);
    static void Read(const QString& path, const TFormatSettings& formats, TResult* result);
    // Waits for the end, and whether the views were read of the file at `path` as it is now and
    // the document let go (it is, unless Take took it first or it names one task twice).
    bool LetGoOfDocument(const QString& path);
    // Whether the file is still the one that was read.
    bool FileUnchanged() const;
    // Waits for the thread to end, the reading begun first if it was held.
    void Join();

    QString FPath;
    std::unique_ptr<TResult> FResult;
    std::thread FThread;
};
