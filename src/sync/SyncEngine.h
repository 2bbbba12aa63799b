// Two-way sync of the tasks with one calendar on a CalDAV server. A run is asynchronous: it
// waits for the server on the event loop, and changes the tasks only through the use cases, so
// reminders, notes and the task list follow. The task file is always saved before the sync
// state, so a run cut short anywhere costs a fetch at the next one, never a task.
#pragma once

#include "sync/CalDav.h"
#include "sync/SyncMerge.h"
#include "sync/SyncState.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// More deletions than this in one run, on either side, are only made once the user agrees.
inline constexpr int MaxUnaskedSyncDeletions = 20;

// A time of day in the user's short form, hours and minutes ("12:03").
QString ShortTime(const QTime& time);

struct TSyncResult
{
    bool Ok = false;
    bool Stopped = false; // the user chose not to go on; nothing was changed
    QString Error;        // why the run failed (for "Sync failed: <reason>")
    QDateTime When;
    int AddedHere = 0, ChangedHere = 0, DeletedHere = 0;
    int AddedThere = 0, ChangedThere = 0, DeletedThere = 0;
    int Conflicts = 0;
    int Refetched = 0;            // writes the server refused as stale (412), fetched again and merged
    QStringList Skipped;          // items of the server that could not be read, each with its reason
    QStringList Refused;          // changes here the server would not take: "<name>: <its reason>"
    QStringList Notices;          // links broken here (to itself, a circle), each said once
    QString UntrustedCertificate; // set when the run failed on a certificate nobody vouches for
    bool AuthenticationFailed = false;

    QString Summary() const;
    // "1 task could not be sent: <name>: <the server's reason>"; empty when none was refused.
    QString RefusedText() const;
};

struct TCalendarInfo
{
    QString Url;
    QString Name;
    bool Writable = true;
};

struct TCalendarList
{
    QVector<TCalendarInfo> Calendars; // those that hold tasks
    QString HomeSet;                  // where new calendars are made; empty when unknown
    QString Error;
    QString UntrustedCertificate;
    bool AuthenticationFailed = false;
};

class TSyncEngine : public QObject
{
    Q_OBJECT
public:
    // `dataFolder` holds the task file; the state lives in its state folder.
    explicit TSyncEngine(const QString& dataFolder, QObject* parent = nullptr);
    ~TSyncEngine() override;

    const TSyncAccount& Account() const { return FState.Account; }
    // Saves the account. Another server, user or calendar starts the items' state afresh (the
    // next run matches the tasks by UID). Returns an empty text, or why it could not be saved.
    QString SetAccount(const TSyncAccount& account);
    void SetPassword(const QString& password) { FPassword = password; }
    const QString& Password() const { return FPassword; }
    // Asked, with a text that says what would go, before a run that would empty one side or
    // delete more than MaxUnaskedSyncDeletions tasks on one side; without it, such a run stops.
    void SetQuestion(std::function<bool(const QString&)> question) { FQuestion = std::move(question); }

    bool IsRunning() const { return FRunning; }
    const TSyncResult& LastResult() const { return FLast; }
    QString StateFile() const { return FStateFile; }

    // Starts a run; while one runs, one more follows it.
    void Start();
    // Ends the run under way, as if the server had gone away.
    void Abort();

    // Looks for the calendars that hold tasks; answers with CalendarsListed.
    void ListCalendars(const QString& server, const QString& user, const QString& password);
    // Makes a calendar for tasks in the home set; answers with CalendarCreated.
    void CreateCalendar(const QString& homeSet, const QString& name, const QString& user,
                        const QString& password);

signals:
    void Started();
    void Progress(int done, int total);
    void Finished(const TSyncResult& result);
    void CalendarsListed(const TCalendarList& list);
    void CalendarCreated(const TCalendarInfo& calendar, const QString& error);

private:
    struct TRemote;
    struct TPlan;
    struct TLocalView;
    struct TRun;

    TDetached RunLoop();
    TAsync<bool> Run(TSyncResult& result);
    // The phases of a run, in their order; each false when the run stops there.
    TAsync<bool> FindCalendar(TRun& run);
    TAsync<bool> List(TRun& run);
    TAsync<bool> FetchChanged(TRun& run);
    void Plan(TRun& run);
    bool Ask(TRun& run);
    bool BackUp(TRun& run);
    bool ApplyHere(TRun& run);
    // Where the tasks stand after the changes brought here: under the parents their items name,
    // a subtask whose parent arrived joining it.
    void SettleParents(TRun& run);
    TAsync<bool> ApplyThere(TRun& run);
    TAsync<QString> TokenAfterWrites(TRun& run);
    TAsync<TCalendarList> Discover(QString server);
    TAsync<bool> Fetch(const QStringList& hrefs, QHash<QString, TRemote>& into, TSyncResult& result);
    TAsync<bool> Execute(TPlan& plan, TLocalView& local, TSyncResult& result, int attempt);
    TDetached RunListCalendars(QString server);
    TDetached RunCreateCalendar(QString homeSet, QString name);

    void Local(TPlan& plan, TSyncResult& result);
    void Record(const QString& key, const TSyncItem& item);
    void Forget(const QString& key);
    const TSyncFields* BaseFields(const QString& key);
    QString SaveState();
    QString Backup();
    void Step();

    QString FFolder;
    QString FStateFile;
    TSyncState FState;
    QHash<QString, TSyncFields> FBaseCache;
    QString FPassword;
    QString FListedServer; // the address the calendars were last listed from
    std::function<bool(const QString&)> FQuestion;
    TCalDavClient FClient;
    bool FRunning = false;
    bool FAgain = false;
    bool FAborted = false;
    int FDone = 0;
    int FTotal = 0;
    TSyncResult FLast;
};

// The running program's engine, made at start-up once the store is open; null in programs
// that make their own.
extern TSyncEngine* SyncEngine;
