/*
 * Settles each task's one parent from the links on the nodes. A first pass takes the parent each
 * node names first, and a second pass takes parents' CHILD lists for subtasks that name none. A
 * walk up from every UID, in sorted order, then breaks each circle at its weakest link. Messages
 * go to Broken unless every task concerned is Quiet, and parents that are no node go to Missing.
 * StoredHierarchyNode turns a stored task into such a node.
 */
#include "data/TaskHierarchy.h"

#include "data/Translation.h"

#include <QSet>

namespace {

// How strongly a link holds, for choosing the one to break in a circle.
enum TStrength
{
    // None is never compared: every task on a circle has a link, so its strength is one of the
    // three values below.
    None = 0,
    FromParent = 1, // RELTYPE=CHILD on the parent's item
    FromChild = 2,  // RELATED-TO on the subtask's item
    Stored = 3,
};

QString Quoted(const QString& name)
{
    return QStringLiteral("\"%1\"").arg(name);
}

} // namespace

THierarchy ResolveHierarchy(const QVector<THierarchyNode>& nodes)
{
    THierarchy result;
    // UID to the index of the first node that carries it; a node with an empty UID gets no entry,
    // so it neither has nor gives a parent.
    QHash<QString, qsizetype> at;
    for (qsizetype i = 0; i < nodes.size(); ++i)
        if (!nodes[i].Uid.isEmpty() && !at.contains(nodes[i].Uid))
            at.insert(nodes[i].Uid, i);
    const auto name = [&](const QString& uid) { return Quoted(nodes[at.value(uid)].Name); };

    QHash<QString, QString> parent;
    QHash<QString, int> strength;
    for (auto it = at.cbegin(); it != at.cend(); ++it) {
        const THierarchyNode& node = nodes[*it];
        const QString first = node.ParentUids.value(0);
        if (first.isEmpty())
            continue;
        if (first == node.Uid) {
            if (!node.Quiet)
                result.Broken.append(
                    Taskwick::tr("%1 names itself as its parent task; it stands at the top level.")
                        .arg(Quoted(node.Name)));
            continue;
        }
        // A parent that is no node goes to Missing instead of Parent, and the CHILD pass below
        // leaves such a task alone.
        if (!at.contains(first)) {
            result.Missing.insert(node.Uid, first);
            continue;
        }
        parent.insert(node.Uid, first);
        strength.insert(node.Uid, node.Stored ? Stored : FromChild);
    }
    // A parent's own word for the subtasks that give none.
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        for (const QString& child : nodes[*it].ChildUids)
            if (child != it.key() && at.contains(child) && !parent.contains(child) &&
                !result.Missing.contains(child) && nodes[at.value(child)].ParentUids.isEmpty()) {
                // Only a child whose own item names no parent at all is taken, so a child that
                // names itself or an absent parent keeps that outcome.
                parent.insert(child, it.key());
                strength.insert(child, FromParent);
            }

    // Every walk up ends at the top or in a circle; each circle loses its weakest link.
    QHash<QString, int> state; // 1 on the current walk, 2 done
    QStringList uids = at.keys();
    uids.sort();
    for (const QString& start : std::as_const(uids)) {
        QStringList walk;
        QString uid = start;
        // State 0 is unvisited; the walk stops at the top (empty parent), at a task an earlier
        // walk finished (2), or at one already on this walk (1), which closes a circle.
        while (!uid.isEmpty() && state.value(uid) == 0) {
            state.insert(uid, 1);
            walk.append(uid);
            uid = parent.value(uid);
        }
        if (!uid.isEmpty() && state.value(uid) == 1) {
            const QStringList circle = walk.mid(walk.indexOf(uid));
            // Example: A names B and B names A, neither stored. The walk from A holds [A, B], the
            // strengths tie, and B, whose UID sorts last, loses its link: B stands at the top and
            // A stays under B.
            QString weakest = circle.first();
            for (const QString& member : circle) {
                const int s = strength.value(member);
                const int w = strength.value(weakest);
                if (s < w || (s == w && member > weakest))
                    weakest = member;
            }
            QStringList names;
            bool said = true;
            for (const QString& member : circle) {
                names.append(name(member));
                said = said && nodes[at.value(member)].Quiet;
            }
            if (!said)
                result.Broken.append(
                    Taskwick::tr("The tasks %1 are subtasks of each other in a circle; %2 stands at the "
                                 "top level.")
                        .arg(names.join(QLatin1String(", ")), name(weakest)));
            parent.remove(weakest);
        }
        for (const QString& done : std::as_const(walk))
            state.insert(done, 2);
    }
    result.Parent = parent;
    return result;
}

THierarchyNode StoredHierarchyNode(const TTaskInfo& task, const QHash<QString, QString>& uidOf)
{
    THierarchyNode node;
    node.Uid = uidOf.value(task.ID);
    node.Name = task.TaskName;
    node.Quiet = true;
    const QString parent = uidOf.value(task.ParentId);
    node.Stored = !parent.isEmpty();
    if (node.Stored)
        node.ParentUids.append(parent);
    else if (!task.ParentUid.isEmpty())
        node.ParentUids.append(task.ParentUid);
    return node;
}
