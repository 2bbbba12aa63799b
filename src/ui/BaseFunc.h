// Free functions shared by the windows: fillers and openers. Each is implemented beside the
// window it belongs to (named after each group); those of reminders and notes come with them.
#pragma once

#include "data/BaseAppVar.h"
#include "reminder/Reminders.h"

#include <QString>

class QComboBox;
class QTreeView;
class QTreeWidget;
class QWidget;
class TFrmCategoryForm;

// Task list and main window (ui/TaskList.cpp, ui/MainForm.cpp, ui/WindowAppearance.cpp).
void RefreshTaskList(QTreeView* grid);
void FillCategoryFilter(QComboBox* selector);
// The list chosen in the category selector ("list:today", ...), kept in the data folder's state
// folder apart from the settings; empty when a category or "All" is chosen. The file is read
// once, or again when `readAgain`.
QString ChosenTaskList(bool readAgain = false);
// The caption of a list of the selector ("list:today": "Today", "saved:Work": "Work").
QString ListCaption(const QString& filter);
// The query of a list of the selector: one of the four, or a saved list; empty for any other
// value (a category, "All", a saved list that is no longer there).
QString TaskListQuery(const QString& filter);
// Keeps `list` (empty for none) as the chosen list; the reason when it cannot be saved.
QString SaveChosenTaskList(const QString& list);
void ApplyWindowAppearance(QWidget* window);
void PlaceMainForm();

// Task editor (ui/TaskAddEditForm.cpp).
void OpenAddTask();
void OpenEditTask(QWidget* owner, const QString& id);
void FillCategoryCombo(QComboBox* combo);
void FillPriorityCombo(QComboBox* combo);

// Category manager and editor (ui/CategoryForm.cpp, ui/CategoryAddEditForm.cpp).
void OpenCategoryManager(QWidget* owner);
void RefreshCategoryList(QTreeWidget* list);
void OpenAddCategory(TFrmCategoryForm* manager);
void OpenEditCategory(TFrmCategoryForm* manager, const QString& id);

// Settings (ui/SettingForm.cpp).
void OpenSettings();
void SetStartWithWindows(bool on);
