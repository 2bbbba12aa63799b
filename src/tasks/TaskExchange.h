// Tasks in and out of iCalendar files: export writes the tasks as VTODOs, import reads a file,
// says what it would do, and adds the tasks only when asked to.
#pragma once

#include "data/ICalendar.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Tasks {

struct TImportPlan
{
    QString Error; // the file is refused as a whole; nothing else is set then
    QVector<TICalendarItem> ToAdd;
    QStringList NewCategories; // categories the added tasks need, made with the first icon
    int AlreadyHere = 0;       // VTODOs whose UID a stored task has (or an earlier one in the file)
    QStringList Skipped;       // one reason per VTODO that cannot be a task
    QStringList Warnings;      // what is read differently without losing anything
    int OtherComponents = 0;   // events, journals, ... not read

    // What the import would do, for the person to agree to: "12 tasks to add, 2 already here,
    // 1 skipped: DUE 2026-13-45 is not a date".
    // Each list is cut after its first ten lines ("and 5 more"), so that a box of it fits on
    // the screen; Details() has them whole, or is empty when nothing was cut.
    QString Summary() const;
    QString Details() const;
};

// What a file is checked against: the stored categories and UIDs, and the regional formats.
struct TImportContext
{
    Tcategorylist Categories;
    TFormatSettings Formats;
    QSet<QString> Uids;
};

// Taken from the store, on the store's thread.
TImportContext ImportContext();

// Reads the file and checks every VTODO against the context. Touches neither the store nor
// the windows: it may run on another thread.
TImportPlan PlanImport(const QString& path, const TImportContext& context);

// Reads the file and checks every VTODO against the stored tasks. Changes nothing.
TImportPlan PlanImport(const QString& path);

// Adds the plan's tasks with new identifiers, and the categories they need, in one save of each
// file; starts their reminders. Tasks whose UID was stored meanwhile are left out. Returns how
// many were added. A failed save leaves both files as they were and raises the store's error.
int Import(const TImportPlan& plan);

// What an import did, for a terminal: the plan's summary, how many tasks were added, and the
// lists the summary cut short, whole.
QString ImportReport(const TImportPlan& plan, const QString& fileName, int added);

// The identifier of the category named `name` (any letter case); raises EConvertError when
// there is none.
QString CategoryIdNamed(const QString& name);

// Writes the tasks of one category, or every task when `categoryId` is empty, to an iCalendar
// file, atomically. Returns how many tasks were written; a due date or rule left out because it
// does not read is named in `problems`. Raises EFileError when the file cannot be written (the
// file there stays as it was).
int Export(const QString& path, const QString& categoryId, QStringList* problems = nullptr);

} // namespace Tasks
