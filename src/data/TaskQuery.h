// The query language of finding tasks: the find bar, the lists of the category selector and
// the command line read the same text the same way. No windows here.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// A query is a text of terms separated by blanks; double quotes keep blanks inside a term
// (cat:"Home office"). A term is either a word, which the task's name, content or category
// name must contain (any letter case, any accents), or a qualifier `key:value`:
//   due:today  due:overdue  due:none  due:next7days (today and the six days after)
//   due:YYYY-MM-DD  due:<YYYY-MM-DD  due:>YYYY-MM-DD
//   cat:NAME  prio:high|normal|low  is:done  is:open  is:repeating  has:reminder  has:note
// A task matches when it matches every term. A term that looks like a qualifier (letters, a
// colon, a value) but is none of these is a problem: it is kept, in Problems(), for whoever
// shows the query, and it filters nothing.
class TTaskQuery
{
public:
    TTaskQuery() = default;
    explicit TTaskQuery(const QString& text);

    // No term at all: every task matches.
    bool IsEmpty() const { return FTerms.empty(); }
    // The terms that are no known qualifier, as they were typed.
    const QStringList& Problems() const { return FProblems; }

    // Whether `task`, of the category named `categoryName`, matches on the day `today`. Due
    // dates are stored in the short date format of `formats`.
    bool Matches(const TTaskInfo& task, const QString& categoryName, QDate today,
                 const TFormatSettings& formats) const;
    // The same, where `folded` is SearchText(task, categoryName), made once per task.
    bool MatchesSearchText(const TTaskInfo& task, const QString& categoryName, const QString& folded,
                           QDate today, const TFormatSettings& formats) const;

    // Whether any term looks at the words (else SearchText is not needed).
    bool HasWords() const { return FHasWords; }

    // A text with its letter case and its accents taken away ("Café" and "CAFE" give the same).
    static QString Fold(const QString& text);
    // What words are looked for in: the task's name, content and category name, folded.
    static QString SearchText(const TTaskInfo& task, const QString& categoryName);

private:
    enum class TKind
    {
        Word,
        DueToday,
        DueOverdue,
        DueNone,
        DueNext7Days,
        DueOn,
        DueBefore,
        DueAfter,
        Category,
        Priority,
        Done,
        Open,
        Repeating,
        HasReminder,
        HasNote,
    };
    struct TTerm
    {
        TKind Kind = TKind::Word;
        QString Text; // a folded word, a folded category name or a priority number
        QDate Date;
    };
    bool Qualifier(const QString& key, const QString& value, TTerm& term) const;

    std::vector<TTerm> FTerms;
    QStringList FProblems;
    bool FHasWords = false;
};

// The lists the category selector offers after the categories: the value each entry carries
// ("list:today", ...) and the query it shows.
struct TTaskListQuery
{
    QString Filter;
    QString Query;
};
const std::vector<TTaskListQuery>& TaskListQueries();
// The query of a value that is one of these lists; empty for any other value.
QString QueryOfTaskList(const QString& filter);

// What queries look at of every task of a store, read once: the tasks by identifier with
// their search texts and category names.
class TTaskQueryIndex
{
public:
    // `tasks` as the store reads them; `categoryNames` by category identifier. Without
    // `searchTexts` only queries without words (HasWords false) may be asked.
    void Set(const TTaskInfoList& tasks, const QHash<QString, QString>& categoryNames,
             bool searchTexts = true);
    // Whether `query` finds the task `id` (the first task of that identifier); false for an
    // identifier the index does not hold.
    bool Finds(const TTaskQuery& query, const QString& id, QDate today, const TFormatSettings& formats) const;
    // One task changed, was added (`task` as the store now reads it) or removed (`Forget`): the
    // index follows without reading every task again.
    void Update(const TTaskInfo& task, const QString& categoryName);
    void Forget(const QString& id);

private:
    QHash<QString, qsizetype> FById;
    TTaskInfoList FTasks;
    QStringList FCategoryNames;
    QStringList FSearchTexts;
};

// The rows of the task list while `query` is looked for: the positions in `entries` of the
// tasks it finds in any category, in the order the list shows them (TaskListRows).
std::vector<int> FoundTaskRows(const QList<TTaskListEntry>& entries, const TSettingInfo& setting,
                               const TTaskQuery& query, const TTaskQueryIndex& index, QDate today,
                               const TFormatSettings& formats);
