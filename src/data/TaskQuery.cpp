/*
 * Parses a query text into terms and checks tasks against them, and keeps a small per-task index
 * so the task list can be filtered by a query without reading the store again. The constructor
 * splits the text with SplitTerms and turns each `key:value` term into a typed term through
 * Qualifier; every other term becomes a folded word. MatchesSearchText requires every term to hold
 * and parses a task's due date at most once. TTaskQueryIndex stores, by position, each task's
 * query facts, category name and optionally its folded search text, with FById pointing at the
 * first position of each identifier. FoundTaskRows orders rows as the list does across all
 * categories and keeps those the index finds.
 */
#include "data/TaskQuery.h"

#include "data/Errors.h"
#include "data/TaskListOrder.h"

namespace {

// The terms of a query: blanks separate them, double quotes keep blanks inside one and are
// taken away.
QStringList SplitTerms(const QString& text)
{
    QStringList terms;
    QString term;
    bool quoted = false;
    bool started = false;
    for (const QChar c : text) {
        // A quote only switches the mode and is dropped. Setting `started` makes an empty pair
        // still give a term: `a "" b` gives "a", "", "b".
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (c.isSpace() && !quoted) {
            // `started` is false after the first blank, so a run of blanks adds no empty terms.
            if (started)
                terms.append(term);
            term.clear();
            started = false;
        } else {
            term.append(c);
            started = true;
        }
    }
    // An unclosed quote keeps the rest of the text in the last term: `x "a b` gives "x" and "a b".
    if (started)
        terms.append(term);
    return terms;
}

// The key of a qualifier: letters only, at least one.
bool IsKey(QStringView key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key)
        if (!c.isLetter())
            return false;
    return true;
}

// The due date of a task, or an invalid date for none; `readable` false when its text is
// neither a date nor "none".
QDate DueDate(const TTaskInfo& task, const TFormatSettings& formats, bool& readable)
{
    // Set before the early return, so an empty or "none" date counts as readable.
    readable = true;
    const QString text = task.TaskDueDate.trimmed();
    if (text.isEmpty() || text == QLatin1String("none"))
        return {};
    // StrToDate throws EConvertError on text it cannot read. Such a task is treated as having no
    // date, with `readable` false so that due:none leaves it out.
    try {
        return TDateTimeToDate(StrToDate(text, formats));
    } catch (const EConvertError&) {
        readable = false;
        return {};
    }
}

} // namespace

TTaskQuery::TTaskQuery(const QString& text)
{
    for (const QString& raw : SplitTerms(text)) {
        const qsizetype colon = raw.indexOf(QLatin1Char(':'));
        // A qualifier needs at least one letter-only character before the colon and at least one
        // character after it. So "due:" (nothing after), "12:30" (digits) and ":x" (nothing
        // before) all fall through and are searched as words.
        if (colon > 0 && colon + 1 < raw.size() && IsKey(QStringView(raw).left(colon))) {
            TTerm term;
            // Only the key is lowered, so "DUE:Today" works; the value goes as typed, because
            // Qualifier lowers it itself and dates are parsed from the raw text.
            if (Qualifier(raw.left(colon).toLower(), raw.mid(colon + 1), term))
                FTerms.push_back(std::move(term));
            else
                FProblems.append(raw);
            continue;
        }
        // A term made only of non-spacing marks, or an empty quoted term, folds to nothing and is
        // dropped.
        const QString word = Fold(raw);
        if (word.isEmpty())
            continue;
        FTerms.push_back({TKind::Word, word, {}});
        // Lets Matches skip building the search text when no term needs it.
        FHasWords = true;
    }
}

bool TTaskQuery::Qualifier(const QString& key, const QString& value, TTerm& term) const
{
    const QString lower = value.toLower();
    if (key == QLatin1String("due")) {
        if (lower == QLatin1String("today"))
            term.Kind = TKind::DueToday;
        else if (lower == QLatin1String("overdue"))
            term.Kind = TKind::DueOverdue;
        else if (lower == QLatin1String("none"))
            term.Kind = TKind::DueNone;
        else if (lower == QLatin1String("next7days"))
            term.Kind = TKind::DueNext7Days;
        else {
            QString date = value;
            term.Kind = TKind::DueOn;
            // One leading '<' or '>' picks before or after and is stripped; the rest must be an
            // ISO date (YYYY-MM-DD).
            if (value.startsWith(QLatin1Char('<')) || value.startsWith(QLatin1Char('>'))) {
                term.Kind = value.startsWith(QLatin1Char('<')) ? TKind::DueBefore : TKind::DueAfter;
                date = value.mid(1);
            }
            term.Date = QDate::fromString(date, Qt::ISODate);
            // An unreadable date fails the qualifier, so the term becomes a problem.
            return term.Date.isValid();
        }
        return true;
    }
    if (key == QLatin1String("cat")) {
        term.Kind = TKind::Category;
        term.Text = Fold(value);
        return true;
    }
    if (key == QLatin1String("prio")) {
        // The priority words map to the numbers compared with the trimmed TaskPriorityID: high 0,
        // normal 1, low 2.
        term.Kind = TKind::Priority;
        if (lower == QLatin1String("high"))
            term.Text = QStringLiteral("0");
        else if (lower == QLatin1String("normal"))
            term.Text = QStringLiteral("1");
        else if (lower == QLatin1String("low"))
            term.Text = QStringLiteral("2");
        else
            return false;
        return true;
    }
    if (key == QLatin1String("is")) {
        if (lower == QLatin1String("done"))
            term.Kind = TKind::Done;
        else if (lower == QLatin1String("open"))
            term.Kind = TKind::Open;
        else if (lower == QLatin1String("repeating"))
            term.Kind = TKind::Repeating;
        else
            return false;
        return true;
    }
    if (key == QLatin1String("has")) {
        if (lower == QLatin1String("reminder"))
            term.Kind = TKind::HasReminder;
        else if (lower == QLatin1String("note"))
            term.Kind = TKind::HasNote;
        else
            return false;
        return true;
    }
    return false;
}

QString TTaskQuery::Fold(const QString& text)
{
    // NFKD splits an accented letter into its base letter and a non-spacing mark. Dropping the
    // marks and then case folding turns "Café" into "cafe".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    return bare.toCaseFolded();
}

QString TTaskQuery::SearchText(const TTaskInfo& task, const QString& categoryName)
{
    // Line breaks keep a word from matching across two of the texts.
    return Fold(task.TaskName + QLatin1Char('\n') + task.TaskContent + QLatin1Char('\n') + categoryName);
}

bool TTaskQuery::Matches(const TTaskInfo& task, const QString& categoryName, QDate today,
                         const TFormatSettings& formats) const
{
    // The search text is built only when some word term needs it; otherwise the empty string is
    // never looked at.
    return MatchesSearchText(task, categoryName, FHasWords ? SearchText(task, categoryName) : QString(),
                             today, formats);
}

bool TTaskQuery::MatchesSearchText(const TTaskInfo& task, const QString& categoryName, const QString& folded,
                                   QDate today, const TFormatSettings& formats) const
{
    // The due date is parsed lazily, so queries of words or priority never parse it. `readable` is
    // only meaningful after the first dueDate() call.
    bool dueRead = false;
    bool readable = true;
    QDate due;
    const auto dueDate = [&] {
        if (!dueRead) {
            due = DueDate(task, formats, readable);
            dueRead = true;
        }
        return due;
    };
    // Only the exact text "true" counts as done; any other text is open.
    const bool done = task.TaskState == QLatin1String("true");
    // Terms combine with AND and the loop stops at the first that fails; a query without terms
    // matches every task.
    for (const TTerm& term : FTerms) {
        bool match = false;
        switch (term.Kind) {
        case TKind::Word:
            match = folded.contains(term.Text);
            break;
        case TKind::DueToday:
            match = dueDate() == today;
            break;
        case TKind::DueOverdue:
            // A done task is never overdue.
            match = !done && dueDate().isValid() && dueDate() < today;
            break;
        case TKind::DueNone:
            // dueDate() runs before `readable` is read, so the flag reflects this task. An
            // unreadable date is not "none".
            match = !dueDate().isValid() && readable;
            break;
        case TKind::DueNext7Days:
            // The range is today through the sixth day after it, because the upper bound excludes
            // today+7.
            match = dueDate().isValid() && dueDate() >= today && dueDate() < today.addDays(7);
            break;
        case TKind::DueOn:
            match = dueDate().isValid() && dueDate() == term.Date;
            break;
        case TKind::DueBefore:
            match = dueDate().isValid() && dueDate() < term.Date;
            break;
        case TKind::DueAfter:
            match = dueDate().isValid() && dueDate() > term.Date;
            break;
        case TKind::Category:
            // Both sides are folded, so case and accents in the category name do not matter.
            match = Fold(categoryName) == term.Text;
            break;
        case TKind::Priority:
            match = task.TaskPriorityID.trimmed() == term.Text;
            break;
        case TKind::Done:
            match = done;
            break;
        case TKind::Open:
            match = !done;
            break;
        case TKind::Repeating:
            match = !task.RepeatRule.isEmpty();
            break;
        case TKind::HasReminder:
            match = task.Reminder.State;
            break;
        case TKind::HasNote:
            match = task.MarkFormState;
            break;
        }
        if (!match)
            return false;
    }
    return true;
}

const std::vector<TTaskListQuery>& TaskListQueries()
{
    // A function-local static, built once on first use and returned by reference.
    static const std::vector<TTaskListQuery> lists = {
        {QStringLiteral("list:today"), QStringLiteral("due:today")},
        {QStringLiteral("list:overdue"), QStringLiteral("due:overdue")},
        {QStringLiteral("list:next7days"), QStringLiteral("due:next7days")},
        {QStringLiteral("list:nodue"), QStringLiteral("due:none")},
    };
    return lists;
}

QString QueryOfTaskList(const QString& filter)
{
    for (const TTaskListQuery& list : TaskListQueries())
        if (list.Filter == filter)
            return list.Query;
    // Any filter value that is no list, such as a category identifier or "all", has no query.
    return {};
}

namespace {

// What a query reads of a task besides its search text; the rest (the name and content, which
// the search text holds folded, the item from another program, ...) is not kept, so that the
// index of a large store holds little more than those texts.
TTaskInfo QueryFacts(const TTaskInfo& task)
{
    // Copies only the fields MatchesSearchText reads. Name and content are left out because the
    // folded search text already holds them.
    TTaskInfo facts;
    facts.ID = task.ID;
    facts.TaskCategoryID = task.TaskCategoryID;
    facts.TaskPriorityID = task.TaskPriorityID;
    facts.TaskDueDate = task.TaskDueDate;
    facts.MarkFormState = task.MarkFormState;
    facts.Reminder = task.Reminder;
    facts.TaskState = task.TaskState;
    facts.RepeatRule = task.RepeatRule;
    return facts;
}

} // namespace

void TTaskQueryIndex::Set(const TTaskInfoList& tasks, const QHash<QString, QString>& categoryNames,
                          bool searchTexts)
{
    FById.clear();
    FTasks.clear();
    FTasks.reserve(tasks.size());
    for (const TTaskInfo& task : tasks)
        FTasks.append(QueryFacts(task));
    FCategoryNames.clear();
    FSearchTexts.clear();
    // FTasks, FCategoryNames and FSearchTexts are indexed by the same position in `tasks`.
    FCategoryNames.reserve(tasks.size());
    FSearchTexts.reserve(tasks.size());
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QString name = categoryNames.value(tasks[i].TaskCategoryID);
        FCategoryNames.append(name);
        // Without search texts FSearchTexts stays empty; Update and Finds recognise this by its
        // size.
        if (searchTexts)
            FSearchTexts.append(TTaskQuery::SearchText(tasks[i], name));
        // Later tasks with the same identifier still take positions but no lookup reaches them.
        if (!FById.contains(tasks[i].ID)) // the first of several tasks of one identifier
            FById.insert(tasks[i].ID, i);
    }
}

void TTaskQueryIndex::Update(const TTaskInfo& task, const QString& categoryName)
{
    // Search texts count as kept when there is one per task.
    const bool searchTexts = FSearchTexts.size() == FTasks.size();
    const auto at = FById.constFind(task.ID);
    // An unknown identifier is appended at the next position and mapped to it.
    if (at == FById.constEnd()) {
        FById.insert(task.ID, FTasks.size());
        FTasks.append(QueryFacts(task));
        FCategoryNames.append(categoryName);
        if (searchTexts)
            FSearchTexts.append(TTaskQuery::SearchText(task, categoryName));
        return;
    }
    // A known identifier is replaced in place, so its position is unchanged.
    FTasks[*at] = QueryFacts(task);
    FCategoryNames[*at] = categoryName;
    if (searchTexts)
        FSearchTexts[*at] = TTaskQuery::SearchText(task, categoryName);
}

void TTaskQueryIndex::Forget(const QString& id)
{
    // The task's place stays taken; nothing finds it any more.
    FById.remove(id);
}

bool TTaskQueryIndex::Finds(const TTaskQuery& query, const QString& id, QDate today,
                            const TFormatSettings& formats) const
{
    const auto at = FById.constFind(id);
    if (at == FById.constEnd())
        return false;
    // The bounds check passes an empty search text when texts were not kept, which only word-free
    // queries may rely on.
    return query.MatchesSearchText(FTasks[*at], FCategoryNames[*at],
                                   *at < FSearchTexts.size() ? FSearchTexts[*at] : QString(), today, formats);
}

std::vector<int> FoundTaskRows(const QList<TTaskListEntry>& entries, const TSettingInfo& setting,
                               const TTaskQuery& query, const TTaskQueryIndex& index, QDate today,
                               const TFormatSettings& formats)
{
    // Setting the filter to "all" makes the search cover every category; passing false means that
    // filter hides nothing. erase_if then keeps the list order of the rows that remain.
    TSettingInfo everyCategory = setting;
    everyCategory.DisplayFilter = QStringLiteral("all");
    std::vector<int> rows = TaskListRows(entries, everyCategory, false);
    std::erase_if(rows, [&](int row) { return !index.Finds(query, entries[row].ID, today, formats); });
    return rows;
}
