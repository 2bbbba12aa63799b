// The searches a person saved from the find bar, each under a name, kept in a file of their
// own in the state folder and offered by the category selector after its lists.
#pragma once

#include <QString>
#include <vector>

struct TSavedTaskList
{
    QString Name;
    QString Query;
};

inline const QString SavedTaskListsFileName = QStringLiteral("lists.xml");

// The value a saved list carries in the category selector ("saved:Work overdue"), and back:
// the name of such a value, or a null text for any other value.
QString SavedTaskListFilter(const QString& name);
QString SavedTaskListName(const QString& filter);

// The longest name a saved list may have, in characters.
inline constexpr int SavedTaskListNameLength = 64;

struct TSavedTaskListsFile
{
    std::vector<TSavedTaskList> Lists;
    // Not empty when the file exists but does not read: it is left as it is, and no list of
    // it is shown.
    QString Problem;
};

// The saved lists at `path`, in the order they were saved. No file: none. A list without a
// name or without a query, or named as one before it, is passed over; other elements are
// ignored.
TSavedTaskListsFile ReadSavedTaskLists(const QString& path);
// Saves them atomically; returns an empty text on success, else the reason.
QString WriteSavedTaskLists(const QString& path, const std::vector<TSavedTaskList>& lists);
