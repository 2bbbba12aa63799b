// Inside a sync run: what it gathers from phase to phase and what it holds of each item.
// Included by the engine's own files only.
#pragma once

#include "data/uXMLOperate.h"
#include "sync/SyncEngine.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

// A collection's path without its trailing slashes, as the engine compares paths.
QString PathWithoutSlash(QString path);

struct TSyncEngine::TRemote
{
    QString Href;
    QByteArray ETag;
    QByteArray Data;
    QString Uid;
    TSyncFields Fields;
    QStringList ChildUids;   // the subtasks it names (RELATED-TO;RELTYPE=CHILD)
    bool Missing = false;    // not (or no longer) on the server
    bool Unreadable = false; // skipped: left as it is on both sides
    bool Foreign = false;    // holds no task (an event in a mixed calendar)
};

struct TSyncEngine::TPlan
{
    QString Key;
    QString Href;
    QString Uid;
    bool HasBase = false;
    TSyncFields Base;
    QByteArray BaseETag;
    bool HasRemote = false;
    TRemote Remote;
    QString LocalId; // empty: not here
    TSyncFields LocalFields;
    TItemDecision Decision;
    bool Sent = false; // written on the server in this run

    void Decide()
    {
        Decision = DecideItem(HasBase ? &Base : nullptr, LocalId.isEmpty() ? nullptr : &LocalFields,
                              HasRemote ? &Remote.Fields : nullptr);
    }
};

// What the store holds now, as the sync compares it.
struct TSyncEngine::TLocalView
{
    TTaskInfoList Tasks;
    Tcategorylist Categories;
    QHash<QString, QString> Names; // category id -> name
    QString DefaultName;
    QHash<QString, qsizetype> ByUid;

    void Read()
    {
        Tasks.clear();
        XMLOperation->GetTaskList(Tasks);
        ByUid.clear();
        for (qsizetype i = 0; i < Tasks.size(); ++i) {
            const QString uid = ICalendarUid(Tasks[i]);
            if (!ByUid.contains(uid))
                ByUid.insert(uid, i);
        }
        ReadCategories();
    }

    void ReadCategories()
    {
        Categories.clear();
        XMLOperation->GetCategoryList(Categories);
        Names.clear();
        for (const TCategoryInfo& c : std::as_const(Categories))
            Names.insert(c.ID, c.CategoryName);
        DefaultName = Names.value(DefaultCategoryID);
    }

    TSyncFields Fields(const TTaskInfo& task) const
    {
        return FieldsOfTask(task, Names, DefaultName, XMLOperation->Formats());
    }
};

// What one run gathers as it goes from phase to phase.
struct TSyncEngine::TRun
{
    explicit TRun(TSyncResult& result) : Result(result) {}

    TSyncResult& Result;
    QUrl Calendar;
    QString CalendarKey;                               // the calendar's own href, to leave it out
    QString Token;                                     // the sync-token the listing was asked with
    QString NewToken;                                  // the one the server answered with
    bool Full = false;                                 // the listing names every item
    QHash<QString, QPair<QString, QByteArray>> Listed; // key -> href, ETag
    QSet<QString> Gone;                                // keys no longer on the server
    QHash<QString, TRemote> Fetched;
    TLocalView Here;
    QVector<TPlan> Plans;
    int RemoteCount = 0; // items of the server that hold a task
    int DeleteHere = 0, DeleteThere = 0;
    bool Changed = false;            // the state needs saving
    QHash<QString, QString> Adopted; // by UID: parents taken from the items of an older state
};
