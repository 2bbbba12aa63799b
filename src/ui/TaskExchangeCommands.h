// The File menu's "Import Tasks..." and "Export Tasks...": a file dialog, then the exchange use
// cases, with what they did or would do told in a message box.
#pragma once

#include <QString>

class QWidget;
namespace Tasks {
struct TImportPlan;
} // namespace Tasks

// Asks for an iCalendar file, says what importing it would do, and imports when the person
// agrees. Returns the number of tasks added.
int ImportTasks(QWidget* owner);
// What an import of a file named elsewhere did, for the terminal or the file manager that
// named it: Ok when the file was read and the person did not say No or Cancel.
struct TImportOutcome
{
    bool Ok = false;
    int Added = 0;
    QString Message;
};

// The same for a file already chosen (opened from the file manager, or named on the command
// line). The file is read while the window goes on painting, with a progress box and its
// Cancel when it takes long; a cancelled import adds nothing. `ask` false: the tasks are added
// without the question, and a refused file is only reported, not shown in a box.
TImportOutcome ImportTasksFrom(QWidget* owner, const QString& path, bool ask = true);

// Adds the tasks of a plan of the file at `path` the person agreed to, while the window goes on
// painting, with a progress box and its Cancel when it takes long. Returns how many were added,
// or -1 when the person cancelled (nothing was added then). One step to undo. The plan's tasks
// are let go as they are written (its ToAdd emptied); should the store change meanwhile, the
// file is read again.
int AddImportedTasks(QWidget* owner, Tasks::TImportPlan& plan, const QString& path);

// Asks where to write, and writes the tasks of the shown category (every task when
// `categoryId` is empty) there. Returns a line to show for a moment, empty when nothing was
// written.
QString ExportTasks(QWidget* owner, const QString& categoryId, const QString& categoryName);

// The file dialogs' object names, for tests.
inline constexpr const char* ImportDialogName = "DlgImportTasks";
inline constexpr const char* ExportDialogName = "DlgExportTasks";
inline constexpr const char* ImportProgressName = "DlgImportProgress";
