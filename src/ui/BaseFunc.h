// The module of the free functions shared by the windows: fillers and openers. Each is declared
// in the header of the file that holds its body; this header gathers them.
#pragma once

#include "reminder/Reminders.h"
#include "ui/CategoryAddEditForm.h" // OpenAddCategory, OpenEditCategory
#include "ui/CategoryForm.h"        // OpenCategoryManager, RefreshCategoryList
#include "ui/MainForm.h"            // FillCategoryFilter, ListCaption, PlaceMainForm
#include "ui/SettingForm.h"         // OpenSettings, SetStartWithWindows
#include "ui/TaskAddEditForm.h"     // OpenAddTask, OpenEditTask, FillCategoryCombo, FillPriorityCombo
#include "ui/TaskList.h"            // RefreshTaskList, ChosenTaskList, SaveChosenTaskList
#include "ui/WindowAppearance.h"    // ApplyWindowAppearance
