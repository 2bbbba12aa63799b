// The Edit menu of the main window: Undo and Redo of the last change, and the deleted tasks.
#pragma once

class QAction;
class QMainWindow;
class QMenu;

// Makes the menu and inserts it into the window's menu bar before `before` (the Help menu's
// action). Undo and Redo name the change they would take back or make again, and are disabled
// when there is none.
QMenu* AddEditMenu(QMainWindow* window, QAction* before);
