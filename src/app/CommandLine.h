// The program's command line: --add TEXT [--category NAME] hands a task to the running program
// for the data folder, or adds it when none runs; --sync syncs now; --list [QUERY] prints the
// tasks a query finds; --import FILE [--yes] and --export FILE [--category NAME] take tasks
// from and write them to iCalendar files; --help and --version.
#pragma once

#include "app/SingleInstance.h"

#include <QString>
#include <QStringList>

struct TCommandLine
{
    bool Help = false;
    bool Version = false;
    bool Add = false;
    bool Sync = false;
    bool List = false;
    bool ListAsICalendar = false; // --format ics
    bool Import = false;
    bool Export = false;
    bool Yes = false; // --import without the question
    QString File;     // --import's or --export's file, as given
    QString Text;     // --add's value (or --list's query) and any further words, joined by blanks
    QString Category; // null: not given
    QString Error;    // not empty: the command line cannot be used
};

// Opens the task editor for a new task: of the running program, or of this one as it starts.
// Not a command-line action: the windows read it.
inline constexpr char NewTaskOption[] = "--new";

// Whether the arguments ask for one of the command-line actions, and not for the windows. The
// windows take the toolkit's own arguments; these are read only when one of ours is there.
// (--import without --yes is read here, and then handed to the windows: see ImportInWindows.)
bool WantsCommandLineAction(const QStringList& arguments);

// The file that the windows import with the person's answer, as an absolute path: the value of
// a usable "--import FILE" without --yes, or the one file the file manager names (the desktop
// entry passes it alone, after the toolkit's own arguments are taken out). Empty otherwise.
QString ImportInWindows(const QStringList& arguments);
// Reads the arguments (the program's name first) with QCommandLineParser.
TCommandLine ParseCommandLine(const QStringList& arguments, QString* helpText = nullptr);

// Exit statuses of the command-line actions.
enum TCommandLineStatus
{
    StatusDone = 0,
    StatusRefused = 1,  // not done (no task added, a sync not completed); the message says why
    StatusUsage = 2,    // the command line cannot be used
    StatusNoAnswer = 3, // a running program holds the data folder and does not answer
};

// A quick add in the running program (the store open, the windows and reminders up): the
// answer for the socket.
TLocalAnswer QuickAddHere(const QString& text, const QString& category);
// A quick add by a process that holds the data folder and opens the store only for it.
TLocalAnswer AddTask(const QString& folder, const QString& text, const QString& category);

// The tasks of the data folder `folder` that `query` finds, in the order of the task list, as
// lines of due date, priority, category and name separated by tabs (or, `asICalendar`, as one
// iCalendar file), written to `out`. The folder is read as it is, without the running program's
// lock, and nothing in it is written. A query with unknown terms is refused: `error` says why.
bool ListTasks(const QString& folder, const QString& query, bool asICalendar, QByteArray& out,
               QString& error);

// An export by the running program, or by a process that holds the data folder (the store
// open): every task, or those of the category named `category` (null: not given).
TLocalAnswer ExportHere(const QString& path, const QString& category);

// Runs the action of a command line that WantsCommandLineAction; returns the exit status.
int RunCommandLine(int argc, char** argv);
