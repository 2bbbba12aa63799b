/*
 * Orders and filters the task list's rows and lays subtasks out under their parents. One column's
 * value per task becomes a byte key, and ExchangeSortOrder turns the keys into ranks and gives
 * back the order a plain exchange sort leaves. SortTaskList and TaskListRows apply that order;
 * TaskListRows then moves done tasks last and drops rows the filter hides. TSubtaskIndex keeps
 * per-entry parent links and subtask counts, patched by Changed, Appended and Removed or rebuilt
 * by Set, and Arrange uses them to nest the shown rows. The set of collapsed tasks is read from
 * and written to an XML file.
 */
#include "data/TaskListOrder.h"

#include "data/SaveFile.h"
#include "data/XmlBytes.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace {

// The sort column in lower case; only A to Z change, as the setting is a plain word.
QString LowerAscii(const QString& text)
{
    // So a setting such as "Due Date" matches the lower-case names SortKeyOf compares with.
    QString lower = text;
    for (QChar& c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lower;
}

// Byte-wise, unsigned; a key that is the start of a longer one comes first.
bool KeyLess(const QByteArray& a, const QByteArray& b)
{
    // memcmp compares unsigned bytes, so UTF-8 keys order by code point; "ab" sorts before "abc",
    // and an empty key before any other.
    const qsizetype common = std::min(a.size(), b.size());
    const int c = common ? std::memcmp(a.constData(), b.constData(), size_t(common)) : 0;
    return c < 0 || (c == 0 && a.size() < b.size());
}

QByteArray FirstCharacterKey(const QString& name)
{
    if (name.isEmpty())
        return {};
    // A surrogate pair is taken whole, so the key is one full character in valid UTF-8. Only a
    // single ASCII capital is lowered: "Zoo" gives "z", while an accented capital stays as it is.
    const qsizetype length =
        (name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate()) ? 2 : 1;
    QByteArray key = name.left(length).toUtf8();
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
        key[0] = char(key[0] + ('a' - 'A'));
    return key;
}

// Priority, category and due date compare as the bytes of their stored text, so "10" sorts before
// "9"; a task name compares by its first character alone. Any other column gives an empty key and
// sets `known` false, which callers probe with an empty task before building keys.
template <typename Task> QByteArray SortKeyOf(const Task& task, const QString& column, bool* known)
{
    if (known)
        *known = true;
    if (column == QLatin1String("priority"))
        return task.TaskPriorityID.toUtf8();
    if (column == QLatin1String("category"))
        return task.TaskCategoryID.toUtf8();
    if (column == QLatin1String("due date"))
        return task.TaskDueDate.toUtf8();
    if (column == QLatin1String("task name"))
        return FirstCharacterKey(task.TaskName);
    if (known)
        *known = false;
    return {};
}

// The exchange procedure on the ranks of the keys (equal keys, equal ranks). Pass i walks the
// later positions holding a smaller rank than the one at i: each such position takes what stood
// at i, and i takes what stood there. The positions a pass swaps with are the successive minima
// of what follows i, so a tree of range minima finds each of them in log n steps; a pass with
// many of them (long runs of falling keys) goes on with the plain comparisons.
void ExchangeSort(std::vector<int>& rank, std::vector<int>& order)
{
    // Ranks sit in the leaves of a range-minimum tree padded to a power of two; padding leaves
    // hold the largest int, so no search stops on them.
    const int n = int(rank.size());
    int leaves = 1;
    while (leaves < n)
        leaves *= 2;
    std::vector<int> tree(size_t(2 * leaves), std::numeric_limits<int>::max());
    for (int i = 0; i < n; ++i)
        tree[size_t(leaves + i)] = rank[size_t(i)];
    for (int node = leaves - 1; node > 0; --node)
        tree[size_t(node)] = std::min(tree[size_t(2 * node)], tree[size_t(2 * node + 1)]);
    const auto set = [&](int position, int value) {
        int node = leaves + position;
        tree[size_t(node)] = value;
        for (node /= 2; node > 0; node /= 2)
            tree[size_t(node)] = std::min(tree[size_t(2 * node)], tree[size_t(2 * node + 1)]);
    };
    // The first position from `from` on whose rank is below `value`, or -1.
    const auto firstBelow = [&](int from, int value) {
        if (from >= n)
            return -1;
        int node = leaves + from;
        if (tree[size_t(node)] < value)
            return from;
        // Up while the subtree right of the path holds nothing smaller.
        while (true) {
            // Only a left child's right sibling covers positions after the current one. The first
            // such sibling with a smaller minimum holds the leftmost answer, and the descent then
            // keeps left whenever the left subtree has one.
            if (node % 2 == 0 && tree[size_t(node + 1)] < value) {
                node = node + 1;
                break;
            }
            node /= 2;
            if (node <= 1)
                return -1;
        }
        while (node < leaves)
            node = tree[size_t(2 * node)] < value ? 2 * node : 2 * node + 1;
        return node - leaves < n ? node - leaves : -1;
    };

    // The tree's steps stay within a small multiple of what the comparisons would cost.
    const double plainCost = 0.5 * double(n) * double(n);
    // Each chain member is counted as 3·log n steps, for one search and one update. Once the total
    // passes n²/2, about the comparisons the plain loop makes in all, the remaining passes run as
    // plain comparisons.
    double treeSteps = 0;
    int logN = 1;
    while ((1 << logN) < n)
        ++logN;
    std::vector<int> chain;
    int i = 0;
    for (; i < n; ++i) {
        chain.clear();
        chain.push_back(i);
        int value = rank[size_t(i)];
        // Each search starts after the last member and uses that member's rank, so the chain is
        // the successive strictly smaller values: the very positions the plain pass i would swap
        // with.
        for (int next = firstBelow(i + 1, value); next >= 0; next = firstBelow(next + 1, value)) {
            chain.push_back(next);
            value = rank[size_t(next)];
        }
        treeSteps += double(chain.size()) * 3 * logN;
        if (chain.size() > 1) {
            const int lastRank = rank[size_t(chain.back())];
            const int lastOrder = order[size_t(chain.back())];
            // Shifting back to front reads each earlier value before it is overwritten. Example:
            // for ranks [2, 0, 1], pass 0 finds the chain [0, 1] and gives [0, 2, 1]; the plain
            // pass also swaps at position 1 and then not at 2, since 0 is not above 1.
            for (size_t k = chain.size() - 1; k > 0; --k) {
                rank[size_t(chain[k])] = rank[size_t(chain[k - 1])];
                order[size_t(chain[k])] = order[size_t(chain[k - 1])];
                set(chain[k], rank[size_t(chain[k])]);
            }
            rank[size_t(i)] = lastRank;
            order[size_t(i)] = lastOrder;
            set(i, lastRank);
        }
        if (treeSteps > plainCost)
            break;
    }
    // The pass at which the loop broke is already done, hence the increment; after a full run i is
    // n and nothing is left.
    for (++i; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (rank[size_t(i)] > rank[size_t(j)]) {
                std::swap(rank[size_t(i)], rank[size_t(j)]);
                std::swap(order[size_t(i)], order[size_t(j)]);
            }
}

template <typename Task> bool FilterShows(const QString& filter, bool filterNamesCategory, const Task& task)
{
    // The filter is ignored unless the caller says it names a category; "all" shows every task.
    if (filter == QLatin1String("all") || !filterNamesCategory)
        return true;
    return task.TaskCategoryID == filter;
}

} // namespace

QByteArray TaskSortKey(const TTaskInfo& task, const QString& column, bool* known)
{
    return SortKeyOf(task, column, known);
}

QByteArray TaskSortKey(const TTaskListEntry& task, const QString& column, bool* known)
{
    return SortKeyOf(task, column, known);
}

std::vector<int> ExchangeSortOrder(const std::vector<QByteArray>& keys)
{
    const size_t n = keys.size();
    // Indices are sorted by key and then given dense ranks, so equal keys share a rank and
    // ExchangeSort sees only how the keys compare.
    std::vector<int> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](int a, int b) { return KeyLess(keys[size_t(a)], keys[size_t(b)]); });
    std::vector<int> rank(n);
    int r = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k > 0 && KeyLess(keys[size_t(byKey[k - 1])], keys[size_t(byKey[k])]))
            ++r;
        rank[size_t(byKey[k])] = r;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The result is not stable: ranks [1, 1, 0] end with the original order [2, 1, 0], the two
    // equal keys reversed.
    ExchangeSort(rank, order);
    return order;
}

void SortTaskList(TTaskInfoList& list, const TSettingInfo& setting)
{
    const QString column = LowerAscii(setting.SortByColumn);
    bool known = false;
    // This call only probes whether the column is known; an unknown column or fewer than two tasks
    // leaves the list as it was.
    TaskSortKey(TTaskInfo(), column, &known);
    if (!known || list.size() < 2)
        return;
    std::vector<QByteArray> keys;
    keys.reserve(size_t(list.size()));
    for (const TTaskInfo& task : list)
        keys.push_back(TaskSortKey(task, column));
    TTaskInfoList sorted;
    sorted.reserve(list.size());
    // `order` lists original indices by new position, so each task is moved out exactly once.
    for (int index : ExchangeSortOrder(keys))
        sorted.append(std::move(list[qsizetype(index)]));
    list = std::move(sorted);
}

TTaskInfoList PutDoneTasksLast(const TTaskInfoList& list)
{
    TTaskInfoList notDone;
    TTaskInfoList done;
    for (const TTaskInfo& task : list)
        (task.TaskState == QLatin1String("true") ? done : notDone).append(task);
    notDone.append(done);
    return notDone;
}

bool DisplayFilterShowsTask(const QString& filter, bool filterNamesCategory, const TTaskInfo& task)
{
    return FilterShows(filter, filterNamesCategory, task);
}

bool DisplayFilterShowsTask(const QString& filter, bool filterNamesCategory, const TTaskListEntry& task)
{
    return FilterShows(filter, filterNamesCategory, task);
}

std::vector<int> TaskListRows(const QList<TTaskListEntry>& tasks, const TSettingInfo& setting,
                              bool filterNamesCategory)
{
    const QString column = LowerAscii(setting.SortByColumn);
    bool known = false;
    TaskSortKey(TTaskListEntry(), column, &known);
    std::vector<int> order;
    if (known && tasks.size() > 1) {
        std::vector<QByteArray> keys;
        keys.reserve(size_t(tasks.size()));
        for (const TTaskListEntry& task : tasks)
            keys.push_back(TaskSortKey(task, column));
        order = ExchangeSortOrder(keys);
    } else {
        order.resize(size_t(tasks.size()));
        std::iota(order.begin(), order.end(), 0);
    }
    if (setting.DoneTaskPutInBottom)
        std::stable_partition(order.begin(), order.end(), [&tasks](int index) {
            return tasks[index].TaskState != QLatin1String("true");
        });
    std::vector<int> rows;
    rows.reserve(order.size());
    for (int index : order)
        if (FilterShows(setting.DisplayFilter, filterNamesCategory, tasks[index]))
            rows.push_back(index);
    return rows;
}

bool TaskStateTicked(const QString& taskState)
{
    // Anything but the exact word "false" shows as ticked, while the done checks here ask for
    // "true".
    return taskState != QLatin1String("false");
}

void TSubtaskIndex::Set(const QList<TTaskListEntry>& tasks)
{
    const size_t count = size_t(tasks.size());
    FEntryOf.clear();
    FEntryOf.reserve(tasks.size());
    FDuplicates = 0;
    FIds.assign(count, QString());
    // FDuplicates counts repeated IDs; while it is non-zero, every incremental update rebuilds the
    // index from scratch.
    for (size_t entry = 0; entry < count; ++entry) {
        FIds[entry] = tasks[qsizetype(entry)].ID;
        if (FEntryOf.contains(FIds[entry]))
            ++FDuplicates; // the first of several of one name is the one found
        else
            FEntryOf.insert(FIds[entry], int(entry));
    }
    FParentOf.assign(count, -1);
    FSubtasks.assign(count, 0);
    FSubtasksDone.assign(count, 0);
    FParentMissing.assign(count, 0);
    FDone.assign(count, 0);
    FNamed.assign(count, 0);
    FNamedCount = 0;
    // FEntryOf is complete before any Link, since an entry may name a parent that comes later.
    for (size_t entry = 0; entry < count; ++entry)
        Link(tasks, int(entry));
}

void TSubtaskIndex::Link(const QList<TTaskListEntry>& tasks, int entry)
{
    const TTaskListEntry& task = tasks[entry];
    const size_t at = size_t(entry);
    // FNamed marks entries that have any parent, found or not; Arrange skips all tree work while
    // FNamedCount is zero.
    FNamed[at] = !task.ParentId.isEmpty() || task.ParentMissing;
    FNamedCount += FNamed[at];
    FParentMissing[at] = task.ParentMissing; // named by another program, not here (yet)
    FParentOf[at] = -1;
    FDone[at] = task.TaskState == QLatin1String("true");
    if (task.ParentId.isEmpty())
        return;
    // A parent absent from the entries marks the entry missing; an entry naming itself gets no
    // link and is not marked missing.
    const int parent = EntryOf(task.ParentId);
    if (parent < 0) {
        FParentMissing[at] = 1;
    } else if (parent != entry) {
        FParentOf[at] = parent;
        ++FSubtasks[size_t(parent)];
        FSubtasksDone[size_t(parent)] += FDone[at];
    }
}

void TSubtaskIndex::Unlink(int entry)
{
    const size_t at = size_t(entry);
    FNamedCount -= FNamed[at];
    FNamed[at] = 0;
    if (const int parent = FParentOf[at]; parent >= 0) {
        --FSubtasks[size_t(parent)];
        FSubtasksDone[size_t(parent)] -= FDone[at];
    }
    FParentOf[at] = -1;
    FParentMissing[at] = 0;
}

void TSubtaskIndex::Changed(const QList<TTaskListEntry>& tasks, int entry)
{
    // A changed ID can change which entries find a parent, so only a change that keeps the ID is
    // patched in place.
    if (FDuplicates > 0 || size_t(tasks.size()) != FIds.size() || tasks[entry].ID != FIds[size_t(entry)]) {
        Set(tasks); // another identifier: the entries that name either one change too
        return;
    }
    // Unlink runs first, so the parent's counts lose the old done state before Link adds the new
    // one; a subtask newly done raises its parent's SubtasksDone by exactly one.
    Unlink(entry);
    Link(tasks, entry);
}

void TSubtaskIndex::Appended(const QList<TTaskListEntry>& tasks)
{
    const int entry = int(tasks.size()) - 1;
    // Expects the new task as the last entry with the index one shorter; an ID already present
    // would make a duplicate, so that case rebuilds.
    if (FDuplicates > 0 || size_t(entry) != FIds.size() || FEntryOf.contains(tasks[entry].ID)) {
        Set(tasks);
        return;
    }
    const QString& id = tasks[entry].ID;
    FIds.push_back(id);
    FEntryOf.insert(id, entry);
    FParentOf.push_back(-1);
    FSubtasks.push_back(0);
    FSubtasksDone.push_back(0);
    FParentMissing.push_back(0);
    FDone.push_back(0);
    FNamed.push_back(0);
    Link(tasks, entry);
    // The entries that named it while it was not there come under it.
    for (int other = 0; other < entry; ++other)
        if (FNamed[size_t(other)] && FParentOf[size_t(other)] < 0 && tasks[other].ParentId == id) {
            // Earlier entries naming this ID had no parent and were marked missing; relinking
            // attaches them and counts them on the new entry.
            Unlink(other);
            Link(tasks, other);
        }
}

void TSubtaskIndex::Removed(const QList<TTaskListEntry>& tasks, int entry)
{
    const size_t at = size_t(entry);
    // Called after the entry is gone from `tasks`, so the index holds one more than the list and
    // the old position is still `entry`.
    if (FDuplicates > 0 || size_t(tasks.size()) + 1 != FIds.size()) {
        Set(tasks);
        return;
    }
    Unlink(entry);
    FEntryOf.remove(FIds[at]);
    for (auto it = FEntryOf.begin(); it != FEntryOf.end(); ++it)
        if (*it > entry)
            --*it;
    const auto erase = [at](auto& values) { values.erase(values.begin() + qsizetype(at)); };
    erase(FIds);
    erase(FParentOf);
    erase(FSubtasks);
    erase(FSubtasksDone);
    erase(FParentMissing);
    erase(FDone);
    erase(FNamed);
    for (size_t other = 0; other < FParentOf.size(); ++other) {
        int& parent = FParentOf[other];
        if (parent == entry) {
            parent = -1; // its subtasks name a task no longer there
            FParentMissing[other] = 1;
        } else if (parent > entry) {
            --parent;
        }
    }
}

int TSubtaskIndex::EntryOf(const QString& id) const
{
    const auto found = FEntryOf.constFind(id);
    return found == FEntryOf.constEnd() ? -1 : *found;
}

TSubtaskRows TSubtaskIndex::Arrange(const QList<TTaskListEntry>& tasks, const std::vector<int>& rows,
                                    const QSet<QString>& collapsed) const
{
    // An index out of step with the entries is not used; a fresh one is built for this call.
    if (FParentOf.size() != size_t(tasks.size()))
        return ArrangeSubtasks(tasks, rows, collapsed); // indexed before the entries were read
    TSubtaskRows arranged;
    arranged.Passing = int(rows.size());
    // No entry names a parent, so the rows stay flat and the per-entry vectors are left empty.
    if (FNamedCount == 0) {
        arranged.Rows = rows;
        return arranged;
    }
    const size_t count = FParentOf.size();
    const std::vector<int>& parentOf = FParentOf;
    arranged.Subtasks = FSubtasks;
    arranged.SubtasksDone = FSubtasksDone;
    arranged.ParentMissing = FParentMissing;

    // The subtasks of each shown entry among the rows, in the rows' order: a list through
    // `next`, from `first` to `last`.
    std::vector<char> shown(count, 0);
    for (int entry : rows)
        shown[size_t(entry)] = 1;
    std::vector<int> first(count, -1), last(count, -1), next(count, -1);
    arranged.ShownSubtasks.assign(count, 0);
    // A subtask joins its parent's list only when the parent is among the rows too; otherwise it
    // is placed as a top row.
    for (int entry : rows) {
        const int parent = parentOf[size_t(entry)];
        if (parent < 0 || !shown[size_t(parent)])
            continue;
        arranged.Tree = true;
        ++arranged.ShownSubtasks[size_t(parent)];
        if (last[size_t(parent)] < 0)
            first[size_t(parent)] = entry;
        else
            next[size_t(last[size_t(parent)])] = entry;
        last[size_t(parent)] = entry;
    }

    arranged.Level.assign(count, 0);
    arranged.Rows.reserve(rows.size());
    std::vector<char> placed(count, 0);
    std::vector<std::pair<int, int>> stack; // an entry to place and its level
    // Depth first with an explicit stack; children are pushed reversed, so the first in rows order
    // comes off first. A collapsed parent is placed but its subtasks are not, so they never reach
    // Rows.
    const auto place = [&](int top) {
        stack.assign(1, {top, 0});
        while (!stack.empty()) {
            const auto [entry, level] = stack.back();
            stack.pop_back();
            if (placed[size_t(entry)])
                continue;
            placed[size_t(entry)] = 1;
            arranged.Level[size_t(entry)] = level;
            arranged.Rows.push_back(entry);
            if (first[size_t(entry)] < 0 || collapsed.contains(tasks[entry].ID))
                continue;
            const size_t mark = stack.size();
            for (int child = first[size_t(entry)]; child >= 0; child = next[size_t(child)])
                stack.push_back({child, level + 1});
            std::reverse(stack.begin() + qsizetype(mark), stack.end());
        }
    };
    for (int entry : rows) {
        const int parent = parentOf[size_t(entry)];
        if (!placed[size_t(entry)] && (parent < 0 || !shown[size_t(parent)]))
            place(entry);
    }
    // What is left lies under a collapsed parent, or goes round in a circle of parents (or lies
    // under one): each circle is broken where the rows first meet it.
    std::vector<char> onPath(count, 0);
    std::vector<int> path;
    for (int entry : rows) {
        if (placed[size_t(entry)])
            continue;
        int top = -1;
        path.clear();
        // A walk that meets a placed task lies under a collapsed one and stays hidden; a walk that
        // meets itself has found a circle. Example: for rows [A, B] with A under B and B under A,
        // the walk from A meets A again, so A is placed at level 0 and B at level 1.
        for (int above = entry; above >= 0; above = parentOf[size_t(above)]) {
            if (placed[size_t(above)])
                break; // under a collapsed parent
            if (onPath[size_t(above)]) {
                top = above;
                break;
            }
            onPath[size_t(above)] = 1;
            path.push_back(above);
        }
        for (int walked : path)
            onPath[size_t(walked)] = 0;
        if (top >= 0)
            place(top);
    }
    return arranged;
}

TSubtaskRows ArrangeSubtasks(const QList<TTaskListEntry>& tasks, const std::vector<int>& rows,
                             const QSet<QString>& collapsed)
{
    TSubtaskIndex index;
    index.Set(tasks);
    return index.Arrange(tasks, rows, collapsed);
}

QSet<QString> ReadCollapsedTasks(const QString& path, QString* problem)
{
    QSet<QString> ids;
    pugi::xml_document doc;
    QString reason;
    // A missing file is no problem and gives the empty set; any other failure gives the empty set
    // and puts its reason in `problem` when asked for.
    switch (ReadXmlFile(path, "collapsed", doc, &reason, 16 * 1024 * 1024)) {
    case TXmlFileRead::Missing:
        return ids;
    case TXmlFileRead::Parsed:
        break;
    default:
        if (problem)
            *problem = reason;
        return ids;
    }
    for (const pugi::xml_node task : doc.child("collapsed").children("task")) {
        const QString id = QString::fromUtf8(task.attribute("id").value());
        if (!id.isEmpty())
            ids.insert(id);
    }
    return ids;
}

QString WriteCollapsedTasks(const QString& path, const QSet<QString>& ids)
{
    // Sorted so the same set always gives the same bytes; the result is whatever
    // SaveFileAtomically returns.
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("collapsed");
    for (const QString& id : std::as_const(sorted))
        root.append_child("task").append_attribute("id").set_value(id.toUtf8().constData());
    TXmlByteWriter writer;
    doc.save(writer, "  ");
    return SaveFileAtomically(path, writer.Data);
}
