// Which task is whose subtask, from the links iCalendar items give (RELATED-TO) and the ones the
// store holds: one parent each, a link to itself or a circle broken and said, a parent that is
// not here named as missing.
#pragma once

#include "data/BaseAppVar.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// One task with its links, by UID.
struct THierarchyNode
{
    QString Uid;
    QString Name; // for the messages
    // The parents its item names on itself (RELATED-TO with RELTYPE=PARENT or none), in their
    // order, empty values left out: the first is used.
    QStringList ParentUids;
    // The subtasks its item names (RELTYPE=CHILD): a subtask that names no parent itself goes
    // under it.
    QStringList ChildUids;
    // The link is the one the store holds, which the person may have chosen: in a circle, a
    // link an item gives breaks before it.
    bool Stored = false;
    // Its broken links were said when it came: a circle of such tasks alone is not said again.
    bool Quiet = false;
};

struct THierarchy
{
    QHash<QString, QString> Parent;  // by UID: the parent's UID, for every node whose parent is a node
    QHash<QString, QString> Missing; // by UID: the parent's UID named that no node has
    // One message for each link broken: to itself, or the weakest of a circle.
    QStringList Broken;
};

// The nodes' UIDs are distinct (a later one with the UID of an earlier one is passed over).
// In a circle the link broken is the weakest: one given by the parent (RELTYPE=CHILD) before
// one the subtask gives, which goes before one stored here; among equals, that of the task
// whose UID sorts last, so that each reading of the same items breaks the same link.
THierarchy ResolveHierarchy(const QVector<THierarchyNode>& nodes);

// A task as the store holds it (its broken links said before): under the parent it stands under
// here, by the UID `uidOf` gives that parent's identifier, or, while it misses its parent, under
// the one its item names.
THierarchyNode StoredHierarchyNode(const TTaskInfo& task, const QHash<QString, QString>& uidOf);
