// Tasks in and out of iCalendar files: export writes the tasks as VTODOs, import reads a file,
// says what it would do, and adds the tasks only when asked to.
#pragma once

#include "data/ICalendar.h"
#include "data/uXMLOperate.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class TTaskFileDraft;

namespace Tasks {

class TStepRecorder;

struct TImportPlan
{
    QString Error; // the file is refused as a whole; nothing else is set then
    QVector<TICalendarItem> ToAdd;
    QStringList NewCategories; // categories the added tasks need, made with the first icon
    int AlreadyHere = 0;       // VTODOs whose UID a stored task has (or an earlier one in the file)
    QStringList Skipped;       // one reason per VTODO that cannot be a task
    QStringList Warnings;      // what is read differently without losing anything
    int OtherComponents = 0;   // events, journals, ... not read

    // What the import would do, for the person to agree to: "12 tasks to add, 2 already here,
    // 1 skipped: DUE 2026-13-45 is not a date".
    // Each list is cut after its first ten lines ("and 5 more"), so that a box of it fits on
    // the screen; Details() has them whole, or is empty when nothing was cut.
    QString Summary() const;
    QString Details() const;
};

// What a file is checked against: the stored categories and UIDs, and the regional formats.
struct TImportContext
{
    Tcategorylist Categories;
    TFormatSettings Formats;
    QSet<QString> Uids;
};

// Taken from the store, on the store's thread.
TImportContext ImportContext();

// Reads the file and checks every VTODO against the context. Touches neither the store nor
// the windows: it may run on another thread.
TImportPlan PlanImport(const QString& path, const TImportContext& context);

// Reads the file and checks every VTODO against the stored tasks. Changes nothing.
TImportPlan PlanImport(const QString& path);

// Adds the plan's tasks with new identifiers, and the categories they need, in one save of each
// file; starts their reminders. Tasks whose UID was stored meanwhile are left out. Returns how
// many were added. A failed save leaves both files as they were and raises the store's error.
int Import(const TImportPlan& plan);

// An import in steps, so that the thread of the windows is never held for long however many
// tasks come: each step says where it runs. Between the steps the windows go on; the first
// three may be followed by Abandon instead, which leaves both files as they were. The whole
// import is one step to undo.
class TImportRun
{
public:
    // On the store's thread: what is stored now (categories, tasks, identifiers taken). The run
    // takes the plan's tasks over (its ToAdd is emptied) and lets each go once it is written.
    explicit TImportRun(TImportPlan& plan);
    ~TImportRun();
    TImportRun(const TImportRun&) = delete;
    TImportRun& operator=(const TImportRun&) = delete;

    // On any thread: identifiers, categories and places given, and the tasks written into a
    // draft of the task file. Touches neither the store nor the windows.
    void Prepare();
    // On the store's thread: the new categories the tasks go into, saved.
    void SaveCategories();
    // On any thread: the draft saved as the task file, with what taking it back needs. False
    // when the store saved the task file meanwhile (nothing was written; Abandon, and start
    // again with a new run).
    bool SaveTasks();
    // On the store's thread: the saved file taken over, the change recorded as one step to undo
    // and announced. Returns how many tasks were added; -1 when the store saved the task file
    // since SaveTasks (Abandon, and start again).
    int Finish();
    // On the store's thread, after Finish: the reminders of the new tasks from the `from`th on
    // started, until `until` has passed (or all, when it is not valid). Returns where the next
    // call is to go on; Count() once all are started. A task deleted or changed meanwhile is
    // started as it now is.
    int StartReminders(int from, const QDeadlineTimer& until = QDeadlineTimer(QDeadlineTimer::Forever));
    // On the store's thread: nothing added; the files as they were before the run.
    void Abandon();

    int Count() const { return int(FIds.size()); }
    // From any thread: Prepare stops soon, and the run is then of no use but to be abandoned.
    void Stop() { FStop = true; }

private:
    QString FError;
    QStringList FNewCategories;
    QVector<TICalendarItem> FItems;
    QString FFirstCategory;
    QHash<QString, QString> FCategoryIds; // by name
    Tcategorylist FAddedCategories;
    QSet<QString> FTakenIds;
    TTaskInfoList FStored;
    QSet<QString> FStoredIds;
    QDateTime FNow;
    TTaskInfoList FTasks;            // while they are prepared
    QStringList FIds;                // the new tasks'
    QVector<bool> FReminders;        // whether each new task's reminder is on
    QHash<QString, QString> FJoined; // stored tasks that move under a new one
    QStringList FJoinedIds;
    QList<TXMLOperation::TRecord> FJoinedBefore;
    std::unique_ptr<TTaskFileDraft> FDraft;
    QList<TXMLOperation::TRecord> FAddedRecords; // as saved, for the step to undo
    QList<TXMLOperation::TRecord> FJoinedAfter;
    QByteArray FFileBeforeKept;
    QByteArray FFileAfterDigest;
    // The category file as it was, while the new categories are saved in it.
    QByteArray FCategoryFileBefore;
    bool FCategoriesSaved = false;
    quint64 FFinishedAt = 0; // the store's task revision when Finish took the file over
    QSet<QString> FShared;   // texts the reminders' tasks share
    std::unique_ptr<TStepRecorder> FRecorder;
    std::atomic<bool> FStop{false};
};

// What an import did, for a terminal: the plan's summary, how many tasks were added, and the
// lists the summary cut short, whole.
QString ImportReport(const TImportPlan& plan, const QString& fileName, int added);
// The same from the plan's Summary() and Details(), taken before its tasks were let go.
QString ImportReport(const QString& summary, const QString& details, const QString& fileName, int added);

// The identifier of the category named `name` (any letter case); raises EConvertError when
// there is none.
QString CategoryIdNamed(const QString& name);

// Writes the tasks of one category, or every task when `categoryId` is empty, to an iCalendar
// file, atomically. Returns how many tasks were written; a due date or rule left out because it
// does not read is named in `problems`. Raises EFileError when the file cannot be written (the
// file there stays as it was).
int Export(const QString& path, const QString& categoryId, QStringList* problems = nullptr);

} // namespace Tasks
