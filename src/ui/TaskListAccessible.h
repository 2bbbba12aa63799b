// What a screen reader is told of the task grid: a table named "Tasks" of the columns a person
// sees (the hidden identifier column is not there), each cell read by its meaning.
#pragma once

#include <QModelIndex>

class QAccessibleInterface;
class QItemSelection;
class QObject;
class QString;
class QTreeView;

// Lets the grid of class TTaskListView be read through TaskGridAccessible; once per process.
void InstallTaskGridAccessible();

// The child (header cells first, then the cells row by row) that `index` is to a screen reader;
// -1 for a cell of a hidden column or no cell.
int TaskGridChild(const QTreeView* grid, const QModelIndex& index);

// Tells a screen reader that `current` is the focused cell (when the grid has the focus), and
// which cells were selected and deselected.
void AnnounceTaskGridFocus(QTreeView* grid, const QModelIndex& current);
void AnnounceTaskGridSelection(QTreeView* grid, const QItemSelection& selected,
                               const QItemSelection& deselected);
