// After a sync's writes here: the parent of every task as the items now say it, circles broken
// and said once, and subtasks whose parent arrived joined with it.
#include "data/ICalendar.h"
#include "data/TaskHierarchy.h"
#include "data/uXMLOperate.h"
#include "sync/SyncRun.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

#include <algorithm>

void TSyncEngine::SettleParents(TRun& run)
{
    using Here = TItemDecision::Local;
    // The links that came in this run: the parent each item names, by UID, where it is new
    // here; the subtasks items name.
    QHash<QString, QString> came = run.Adopted;
    QHash<QString, QStringList> children;
    for (const TPlan& plan : std::as_const(run.Plans)) {
        if (plan.Decision.Here == Here::Add ||
            (plan.Decision.Here == Here::Update && plan.Decision.Target.Parent != plan.LocalFields.Parent))
            came.insert(plan.Uid, plan.Decision.Target.Parent);
        if (plan.HasRemote && !plan.Remote.ChildUids.isEmpty() && plan.Decision.Here != Here::Delete)
            children.insert(plan.Uid, plan.Remote.ChildUids);
    }
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    const bool missing = std::any_of(tasks.cbegin(), tasks.cend(), [](const TTaskInfo& t) {
        return t.ParentId.isEmpty() && !t.ParentUid.isEmpty();
    });
    if (came.isEmpty() && children.isEmpty() && !missing)
        return;
    QHash<QString, QString> uidOf;
    QHash<QString, QString> idOf;
    for (const TTaskInfo& task : std::as_const(tasks)) {
        const QString uid = ICalendarUid(task);
        uidOf.insert(task.ID, uid);
        if (!idOf.contains(uid))
            idOf.insert(uid, task.ID);
    }
    QVector<THierarchyNode> nodes;
    nodes.reserve(tasks.size());
    for (const TTaskInfo& task : std::as_const(tasks)) {
        const QString uid = uidOf.value(task.ID);
        const auto link = came.constFind(uid);
        // Where it stood stays, unless this run brought it a link or it missed its parent.
        THierarchyNode node =
            link == came.cend() ? StoredHierarchyNode(task, uidOf) : THierarchyNode{uid, task.TaskName};
        if (link != came.cend() && !link->isEmpty())
            node.ParentUids.append(*link);
        node.ChildUids = children.value(uid);
        nodes.append(node);
    }
    const THierarchy hierarchy = ResolveHierarchy(nodes);
    run.Result.Notices += hierarchy.Broken;
    QHash<QString, QString> parents;
    QHash<QString, QString> parentUids;
    for (const TTaskInfo& task : std::as_const(tasks)) {
        const QString uid = uidOf.value(task.ID);
        const QString parent = idOf.value(hierarchy.Parent.value(uid));
        if (parent != task.ParentId)
            parents.insert(task.ID, parent);
        if (const auto link = came.constFind(uid); link != came.cend() && *link != task.ParentUid)
            parentUids.insert(task.ID, *link);
    }
    const Tasks::TUndoHistory::TNotRecorded notRecorded;
    Tasks::SetParents(parents, parentUids);
}
