/*
 * Turns the program's command line into work done without a window. ParseCommandLine reads the
 * arguments into a TCommandLine, checking which options may go together. RunCommandLine then acts
 * on it in a fixed order: error, help, version, list, sync, import or export, and otherwise add.
 * --list reads the data folder through a read-only store. Import, export and add go through
 * HandOverOrDoAlone: the running program does the work when there is one, and otherwise this
 * process opens the store through WithStoreOpen, which sets and clears the global XMLOperation
 * around the work. WantsCommandLineAction and ImportInWindows are used before any window exists,
 * to decide whether a window is needed at all.
 */
#include "app/CommandLine.h"

#include "app/SingleInstance.h"
#include "app/SyncCommand.h"
#include "app/Translations.h"
#include "data/BaseVar.h"
#include "data/Clock.h"
#include "data/Errors.h"
#include "data/FormatSettings.h"
#include "data/ICalendar.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/TaskQuery.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "platform/Folders.h"
#include "tasks/TaskExchange.h"
#include "tasks/TaskUseCases.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace {

// The options that make a start a command-line start; each matches exactly or as "option=value" in
// WantsCommandLineAction. --new is not listed, so on its own it still leads to a windowed start.
const char* const kOwnOptions[] = {"--add",      "--category", "--help",   "-h",     "-?",
                                   "--help-all", "--version",  "-v",       "--sync", "--list",
                                   "--format",   "--import",   "--export", "--yes"};

// Adds a trailing newline only when the text has none, encodes the text in the local 8-bit
// encoding, and flushes so the output is complete before the process exits.
void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = (text.endsWith(u'\n') ? text : text + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// The message of a task added: its name, its due date and its reminder.
QString AddedMessage(const TTaskInfo& task, const TFormatSettings& formats)
{
    QString message = Taskwick::tr("Added \"%1\"").arg(task.TaskName);
    // An empty due date and the word "none" both mean no due date, and neither is mentioned.
    if (!task.TaskDueDate.isEmpty() && task.TaskDueDate != QLatin1String("none"))
        message += Taskwick::tr(", due %1").arg(task.TaskDueDate);
    if (task.Reminder.State)
        message += Taskwick::tr(", reminder %1 %2")
                       .arg(DateToStr(task.Reminder.Date, formats), TimeToStr(task.Reminder.Time, formats));
    message += u'.';
    // Compares the reminder's local date and time with Clock::Now. For example, a reminder at
    // 09:00 today, added at 10:00, gets the extra sentence.
    if (task.Reminder.State &&
        QDateTime(TDateTimeToDate(task.Reminder.Date), TDateTimeToTime(task.Reminder.Time)) <= Clock::Now())
        message += u' ' + Taskwick::tr("The reminder is in the past: it shows at once.");
    return message;
}

// Hands `request` to the program that runs the data folder and prints its answer; when none
// runs, this process takes the folder and does the work itself (`alone`). `notDone` is the
// message for a running program that does not answer, with %1 for the data folder.
int HandOverOrDoAlone(const QByteArray& request, const QString& notDone,
                      const std::function<TLocalAnswer(const QString& folder)>& alone)
{
    const QString folder = DataFolder();
    // Builds that keep their data in the user's folder create it first, so the single-instance
    // check has a folder to work in.
    if (BuiltDataPlace() == TDataPlace::UserDataFolder)
        MakeDataFolder(folder);
    // A request longer than the local channel accepts is refused before any instance is contacted,
    // and nothing is done alone either.
    if (request.size() > TLocalRequest::MaxRequestLength) {
        Print(stderr, Taskwick::tr("The text is too long to add."));
        return StatusRefused;
    }
    TSingleInstance instance(folder);
    // Alone, this process does its work and ends: it answers no one meanwhile.
    switch (instance.Acquire(request, false)) {
    // A running program did the work, and its answer becomes this process's output and exit
    // status.
    case TSingleInstance::TResult::HandedOver: {
        const TLocalAnswer answer = instance.Answer();
        Print(answer.Ok ? stdout : stderr, answer.Message);
        return answer.Ok ? StatusDone : StatusRefused;
    }
    case TSingleInstance::TResult::NoAnswer:
        // notDone has %1 filled with the data folder, so the person knows which program to close.
        Print(stderr, notDone.arg(folder));
        return StatusNoAnswer;
    case TSingleInstance::TResult::First:
        break;
    }
    // This process now holds the folder, so no other instance can write the data files while
    // `alone` runs.
    const TLocalAnswer answer = alone(folder);
    Print(answer.Ok ? stdout : stderr, answer.Message);
    return answer.Ok ? StatusDone : StatusRefused;
}

// Opens the store of `folder` for `work` alone, and closes it again. What the store tells once
// at start (formats assumed for an old file, say) is told after the answer, since no window will.
TLocalAnswer WithStoreOpen(const QString& folder, const std::function<TLocalAnswer()>& work)
{
    // The same cleanup InitApplication does: a temporary file left by an interrupted save of this
    // folder is removed before the store reads the folder.
    RemoveInterruptedSaves(
        folder, {TaskFileName, CategoryFileName, SettingFileName, TSingleInstance::AddressFileName()});
    RemoveInterruptedSaves(QDir(folder).filePath(StateFolderName), {StoredFormatsFileName});
    QStringList notices;
    // Each notice from the store goes on its own line after the answer.
    auto withNotices = [&notices](QString message) {
        for (const QString& notice : std::as_const(notices))
            message += u'\n' + notice;
        return message;
    };
    TLocalAnswer answer;
    try {
        XMLOperation = new TXMLOperation(folder, TFormatSettings::System());
        notices = XMLOperation->StartNotices();
        // If the store cannot be opened, notices stays empty and the answer carries only the
        // store's error message.
        answer = work();
    } catch (const ETaskwickError& e) {
        answer = {false, e.Message()};
    }
    // The store is released on success and on a store error alike, so XMLOperation is null again
    // when this returns.
    delete XMLOperation;
    XMLOperation = nullptr;
    answer.Message = withNotices(answer.Message);
    return answer;
}

// An import without the question by a process that holds the data folder (the store open).
TLocalAnswer ImportHere(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const Tasks::TImportPlan plan = Tasks::PlanImport(path);
    // PlanImport reads and checks the whole file first. A non-empty Error means nothing was added,
    // and the file name is named in the message.
    if (!plan.Error.isEmpty())
        return {false, Taskwick::tr("Nothing was imported from \"%1\".\n\n%2").arg(name, plan.Error)};
    const int added = Tasks::Import(plan);
    return {true, Tasks::ImportReport(plan, name, added)};
}

QString PriorityWord(const QString& priority)
{
    // "0" gives high and "2" gives low. Anything else, "1", an empty ID or an unknown ID included,
    // reads as normal; " 2 " is trimmed to "2" and gives low.
    const QString id = priority.trimmed();
    if (id == QLatin1String("0"))
        return Taskwick::tr("high");
    if (id == QLatin1String("2"))
        return Taskwick::tr("low");
    return Taskwick::tr("normal");
}

} // namespace

bool ListTasks(const QString& folder, const QString& query, bool asICalendar, QByteArray& out, QString& error)
{
    const TTaskQuery found(query);
    // Every unknown term of the query is reported together, separated by spaces, and nothing is
    // read.
    if (!found.Problems().isEmpty()) {
        error = Taskwick::tr("Unknown in the query: %1").arg(found.Problems().join(u' '));
        return false;
    }
    // With no task file the listing succeeds and prints nothing; `out` is left as the caller
    // passed it.
    if (!QDir(folder).exists(TaskFileName))
        return true; // no task yet
    // The store is opened for reading alone: the running program saves each file whole, so
    // each file read is one saved state, and nothing in the folder is written or locked.
    try {
        TXMLOperation store(folder, TFormatSettings::System(), TXMLOperation::TReadOnly{});
        TTaskInfoList tasks;
        store.GetTaskList(tasks);
        // What the grid shows of each task, taken from the tasks read rather than read again.
        QList<TTaskListEntry> entries;
        entries.reserve(tasks.size());
        // The same fields the main window's grid filters on, so the command line finds the same
        // rows the window would for this query.
        for (const TTaskInfo& task : std::as_const(tasks))
            entries.append({task.ID, task.TaskName, task.TaskCategoryID, task.TaskPriorityID,
                            task.TaskDueDate, task.TaskState, task.Reminder.State, task.Unreadable,
                            task.UnreadableText});
        Tcategorylist categories;
        store.GetCategoryList(categories);
        TSettingInfo setting;
        store.GetSetting(setting);
        QHash<QString, QString> names;
        // When two categories share an ID, the first one read gives the name.
        for (const TCategoryInfo& category : std::as_const(categories))
            if (!names.contains(category.ID))
                names.insert(category.ID, category.CategoryName);
        TTaskQueryIndex index;
        index.Set(tasks, names, found.HasWords());
        // The first task with a given ID is the one a found row maps back to.
        QHash<QString, qsizetype> byId;
        for (qsizetype i = 0; i < tasks.size(); ++i)
            if (!byId.contains(tasks[i].ID))
                byId.insert(tasks[i].ID, i);
        // Returns indices into `entries`, in the order they are to be printed; Clock::Now's date
        // anchors terms such as due:today.
        const std::vector<int> rows =
            FoundTaskRows(entries, setting, found, index, Clock::Now().date(), store.Formats());
        TTaskInfoList shown;
        shown.reserve(qsizetype(rows.size()));
        for (int row : rows)
            shown.append(tasks[byId.value(entries[row].ID)]);
        if (asICalendar) {
            // The found tasks go out as one iCalendar document, stamped with the current time in
            // UTC.
            out = TasksToICalendar(shown, categories, store.Formats(), Clock::Now().toUTC());
            return true;
        }
        QString lines;
        for (const TTaskInfo& task : std::as_const(shown)) {
            const QString due = task.TaskDueDate.trimmed();
            lines += (due.isEmpty() || due == QLatin1String("none") ? QStringLiteral("-") : due) + u'\t' +
                     PriorityWord(task.TaskPriorityID) + u'\t' + names.value(task.TaskCategoryID) + u'\t' +
                     QString(task.TaskName).replace(u'\n', u' ') + u'\n';
        }
        out = lines.toLocal8Bit();
        return true;
    } catch (const ETaskwickError& e) {
        error = e.Message();
        return false;
    }
}

TLocalAnswer AddTask(const QString& folder, const QString& text, const QString& category)
{
    // QuickAdd reads the due date and the reminder out of the trailing words of the text; the
    // message shows dates and times in the store's formats.
    return WithStoreOpen(folder, [&text, &category] {
        const TTaskInfo task = Tasks::QuickAdd(text, category);
        return TLocalAnswer{true, AddedMessage(task, XMLOperation->Formats())};
    });
}

TLocalAnswer ExportHere(const QString& path, const QString& category)
{
    try {
        // A null category exports every task. An empty but non-null name is still looked up by
        // CategoryIdNamed, and an unknown name surfaces as the store error caught below.
        const QString categoryId = category.isNull() ? QString() : Tasks::CategoryIdNamed(category);
        QStringList problems;
        const int count = Tasks::Export(path, categoryId, &problems);
        const QString where = QDir::toNativeSeparators(path);
        // Chooses the singular or plural sentence. For example, count 3 and path /tmp/t.ics give
        // "3 tasks exported to /tmp/t.ics".
        QString message = count == 1 ? Taskwick::tr("1 task exported to %1").arg(where)
                                     : Taskwick::tr("%1 tasks exported to %2").arg(count).arg(where);
        // The export still succeeds; each task part that could not be read is listed on its own
        // line under the message.
        if (!problems.isEmpty())
            message +=
                u'\n' + Taskwick::tr("The tasks were exported, some without a part that does not read:\n\n%1")
                            .arg(problems.join(QLatin1Char('\n')));
        return {true, message};
    } catch (const ETaskwickError& e) {
        return {false, e.Message()};
    }
}

TLocalAnswer QuickAddHere(const QString& text, const QString& category)
{
    try {
        // The running program's own add, with its store already open; a request handed over by
        // another process lands here.
        const TTaskInfo task = Tasks::QuickAdd(text, category);
        return {true, AddedMessage(task, XMLOperation->Formats())};
    } catch (const ETaskwickError& e) {
        return {false, e.Message()};
    }
}

bool WantsCommandLineAction(const QStringList& arguments)
{
    // Nothing after "--" is an option.
    const qsizetype optionsEnd = arguments.indexOf(QStringLiteral("--"), 1);
    // Word 0 is the program path. Scanning stops before the first "--", so "taskwick -- --add" is
    // not a command-line start, while "--add=milk" matches and "--addx" does not.
    for (qsizetype i = 1; i < (optionsEnd < 0 ? arguments.size() : optionsEnd); ++i)
        for (const char* option : kOwnOptions)
            if (arguments[i] == QLatin1String(option) ||
                arguments[i].startsWith(QLatin1String(option) + QLatin1Char('=')))
                return true;
    return false;
}

QString ImportInWindows(const QStringList& arguments)
{
    QString file;
    if (WantsCommandLineAction(arguments)) {
        const TCommandLine line = ParseCommandLine(arguments);
        // Only an import that has no --yes, no parse error and no help or version request needs a
        // window to ask its question.
        if (line.Error.isEmpty() && line.Import && !line.Yes && !line.Help && !line.Version)
            file = line.File;
    } else if (arguments.size() == 2 && !arguments[1].startsWith(u'-') && !arguments[1].isEmpty()) {
        file = arguments[1];
    }
    // Made absolute against this process's working directory, since a running program that takes
    // the request has a working directory of its own.
    return file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
}

namespace {

// These refer to options owned by ParseCommandLine, so an instance must not outlive that call.
struct TFileOptions
{
    const QCommandLineOption& Import;
    const QCommandLineOption& Export;
    const QCommandLineOption& Category;
    const QCommandLineOption& Format;
};

// --import FILE or --export FILE: each goes alone with one file, --category only with --export
// and --yes only with --import.
void ReadFileCommand(const QCommandLineParser& parser, const TFileOptions& options, bool otherCommand,
                     TCommandLine& line)
{
    // When both options are given, --import wins the flags, and the error below reports --import.
    line.Import = parser.isSet(options.Import);
    line.Export = !line.Import;
    const QStringList files = parser.values(line.Import ? options.Import : options.Export);
    const QString option = line.Import ? QStringLiteral("--import") : QStringLiteral("--export");
    // The first check that fails sets the only error. For example, "--export a --yes" fails at the
    // --yes check and never reaches the file-name checks.
    if (otherCommand || (parser.isSet(options.Import) && parser.isSet(options.Export)))
        line.Error = Taskwick::tr("%1 goes alone.").arg(option);
    else if (files.size() > 1)
        line.Error = Taskwick::tr("%1 is given more than once.").arg(option);
    else if (line.Import && parser.isSet(options.Category))
        line.Error = Taskwick::tr("--category goes with --add or --export.");
    else if (line.Export && line.Yes)
        line.Error = Taskwick::tr("--yes goes with --import.");
    else if (parser.isSet(options.Format))
        line.Error = Taskwick::tr("--format goes with --list.");
    else if (!parser.positionalArguments().isEmpty())
        line.Error = Taskwick::tr("Unknown argument '%1'.").arg(parser.positionalArguments().first());
    else if (files.constFirst().isEmpty())
        line.Error = Taskwick::tr("%1 needs the name of a file.").arg(option);
    if (!line.Error.isEmpty())
        return;
    line.File = files.constFirst();
    if (line.Export && parser.isSet(options.Category))
        line.Category = parser.value(options.Category);
}

// --list WORDS, and --format ics with it.
void ReadListCommand(const QCommandLineParser& parser, const QCommandLineOption& category,
                     const QCommandLineOption& format, TCommandLine& line)
{
    // A bad --format below replaces this error, so only one of the two messages is printed.
    if (parser.isSet(category))
        line.Error = Taskwick::tr("--category goes with --add.");
    if (parser.isSet(format)) {
        if (parser.value(format) == QLatin1String("ics"))
            line.ListAsICalendar = true;
        else
            line.Error = Taskwick::tr("Unknown format '%1': the format is ics.").arg(parser.value(format));
    }
    // The positional words become the query. For example, "--list due:today cat:Work" gives
    // "due:today cat:Work".
    line.Text = parser.positionalArguments().join(u' ');
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, QString* helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Taskwick::tr("A to-do list with reminders and desktop notes."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption add(
        QStringLiteral("add"),
        Taskwick::tr("Adds a task to the running program, or to the data folder when none runs. "
                     "A trailing day (today, tomorrow, friday, in 3 days, 2026-12-18, the short "
                     "date) sets the due date and a time (9am, 17:30, noon) the reminder."),
        Taskwick::tr("TEXT"));
    const QCommandLineOption category(
        QStringLiteral("category"),
        Taskwick::tr("With --add: the category of the task added; with --export: the "
                     "category whose tasks are written."),
        Taskwick::tr("NAME"));
    const QCommandLineOption sync(
        QStringLiteral("sync"),
        Taskwick::tr("Syncs the tasks now with the account set in the Sync dialog, through the "
                     "running program when one runs; exits with 0 when the sync completed."));
    const QCommandLineOption newTask(
        QStringLiteral("new"), Taskwick::tr("Opens the task editor of the running program for a new task, "
                                            "or starts the program with it."));
    const QCommandLineOption list(
        QStringLiteral("list"),
        Taskwick::tr("Prints the tasks the query in WORDS finds (words, due:today, due:overdue, "
                     "due:next7days, due:<YYYY-MM-DD, due:none, cat:NAME, prio:high, is:done, is:open, "
                     "has:reminder, has:note, is:repeating), one a line: due date, priority, "
                     "category and name. Reads the data folder without disturbing the "
                     "running program."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    Taskwick::tr("With --list: ics prints the tasks as one iCalendar file."),
                                    Taskwick::tr("FORMAT"));
    const QCommandLineOption import(
        QStringLiteral("import"),
        Taskwick::tr(
            "Shows what importing the iCalendar file FILE would do, in the running program or in the "
            "program it starts, and imports the tasks when you agree. The desktop entry opens "
            "iCalendar files this way."),
        Taskwick::tr("FILE"));
    const QCommandLineOption yes(
        QStringLiteral("yes"),
        Taskwick::tr("With --import: imports without asking, through the running program when "
                     "one runs, and prints what was imported; exits with 0 when the file "
                     "was read."));
    const QCommandLineOption exportTasks(
        QStringLiteral("export"),
        Taskwick::tr(
            "Writes the tasks to the iCalendar file FILE as the File menu's Export Tasks... writes them: "
            "every task, or with --category those of one category."),
        Taskwick::tr("FILE"));
    for (const QCommandLineOption* option :
         {&add, &category, &list, &format, &sync, &newTask, &import, &yes, &exportTasks})
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("words"),
                                 Taskwick::tr("More words of the text to add, or the query of --list."),
                                 Taskwick::tr("[WORDS...]"));
    // The help text is built from the options added so far and taken before parsing, so a parse
    // error still leaves it filled in.
    if (helpText)
        *helpText = parser.helpText();

    // "--" ends the options: "--add -- -x" adds "-x", and every later word is text.
    QStringList read = arguments;
    const qsizetype optionsEnd = read.indexOf(QStringLiteral("--"), 1);
    // The word right after "--" becomes --add's value. For example,
    // ["taskwick","--add","--","-x","y"] becomes ["taskwick","--add=-x","--","y"], so the text to
    // add is "-x y".
    if (optionsEnd > 1 && optionsEnd + 1 < read.size() && read[optionsEnd - 1] == QLatin1String("--add")) {
        read[optionsEnd - 1] = QStringLiteral("--add=") + read[optionsEnd + 1];
        read.removeAt(optionsEnd + 1);
    }

    TCommandLine line;
    // On a parse error, only Error is set; the other fields keep their defaults.
    if (!parser.parse(read)) {
        line.Error = parser.errorText();
        return line;
    }
    // --help-all counts as help only when it comes before "--".
    line.Help = parser.isSet(help) ||
                read.mid(0, optionsEnd < 0 ? read.size() : optionsEnd).contains(QStringLiteral("--help-all"));
    line.Version = parser.isSet(version);
    // Set before ReadFileCommand, which checks --yes against --export.
    line.Yes = parser.isSet(yes);
    // Import or export decides the whole line; add, sync, list and --new alongside it are errors.
    if (parser.isSet(import) || parser.isSet(exportTasks)) {
        const bool otherCommand =
            parser.isSet(add) || parser.isSet(sync) || parser.isSet(list) || parser.isSet(newTask);
        ReadFileCommand(parser, {import, exportTasks, category, format}, otherCommand, line);
        return line;
    }
    if (line.Yes) {
        line.Error = Taskwick::tr("--yes goes with --import.");
        return line;
    }
    line.Add = parser.isSet(add);
    // --add takes precedence over --sync, and the two together are an error.
    line.Sync = parser.isSet(sync) && !line.Add;
    if (parser.isSet(sync) && line.Add)
        line.Error = Taskwick::tr("--sync goes alone.");
    line.List = parser.isSet(list) && !line.Add && !parser.isSet(sync);
    if (parser.isSet(list) && (line.Add || parser.isSet(sync)))
        line.Error = Taskwick::tr("--list goes alone.");
    // This error does not replace one already set by the checks above.
    if (parser.isSet(format) && !line.List && line.Error.isEmpty())
        line.Error = Taskwick::tr("--format goes with --list.");
    if (line.List) {
        ReadListCommand(parser, category, format, line);
        return line;
    }
    if (line.Add) {
        QStringList words = parser.values(add);
        // QCommandLineParser collects repeated values, so "--add a --add b" gives two and is
        // refused.
        if (words.size() > 1) {
            line.Error = Taskwick::tr("--add is given more than once.");
            return line;
        }
        // Positional words extend the --add value. For example, "--add buy milk tomorrow" becomes
        // "buy milk tomorrow".
        words += parser.positionalArguments();
        line.Text = words.join(u' ');
        if (parser.isSet(category))
            line.Category = parser.value(category);
    } else if (!line.Help && !line.Version) {
        if (parser.isSet(category))
            line.Error = Taskwick::tr("--category goes with --add.");
        else if (!parser.positionalArguments().isEmpty())
            line.Error = Taskwick::tr("Unknown argument '%1'.").arg(parser.positionalArguments().first());
    }
    return line;
}

int RunCommandLine(int argc, char** argv)
{
    // A core application only: no windowing toolkit is started for these commands.
    QCoreApplication app(argc, argv);
    // The application name is set before parsing.
    QCoreApplication::setApplicationName(QStringLiteral("taskwick"));
    InstallTranslations();
    QString helpText;
    const TCommandLine line = ParseCommandLine(QCoreApplication::arguments(), &helpText);
    if (!line.Error.isEmpty()) {
        Print(stderr, line.Error + u'\n' + Taskwick::tr("Try 'taskwick --help'."));
        return StatusUsage;
    }
    if (line.Help) {
        Print(stdout, helpText);
        return StatusDone;
    }
    if (line.Version) {
        // The version is read from the executable file's version text; when there is none, the
        // output says the version is unknown.
        const QString version = GetFileVersionText(QCoreApplication::applicationFilePath());
        Print(stdout, QStringLiteral("taskwick %1")
                          .arg(version.isEmpty() ? Taskwick::tr("(version unknown)") : version));
        return StatusDone;
    }
    if (line.List) {
        QByteArray out;
        QString error;
        // Listing reads the folder directly and does not take part in the single-instance
        // handover.
        if (!ListTasks(DataFolder(), line.Text, line.ListAsICalendar, out, error)) {
            Print(stderr, error);
            return StatusRefused;
        }
        // The bytes are written as they are: the iCalendar text and the locally encoded lines are
        // not encoded again.
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        std::fflush(stdout);
        return StatusDone;
    }
    if (line.Sync)
        return RunSyncCommand();
    if (line.Import || line.Export) {
        // Made absolute here so that the running program, with its own working directory, opens
        // the same file.
        const QString path = QFileInfo(line.File).absoluteFilePath();
        if (line.Import)
            return HandOverOrDoAlone(
                TLocalRequest::ImportRequest(path, true),
                Taskwick::tr(
                    "Taskwick is already running with the data folder '%1' and does not answer; nothing was "
                    "imported."),
                [&path](const QString& folder) {
                    // Alone, the import runs without the question, as --yes asks; no window is
                    // shown.
                    return WithStoreOpen(folder, [&path] { return ImportHere(path); });
                });
        return HandOverOrDoAlone(
            TLocalRequest::ExportRequest(path, line.Category),
            Taskwick::tr("Taskwick is already running with the data folder '%1' and does not answer; no file "
                         "was written."),
            [&path, &line](const QString& folder) {
                return WithStoreOpen(folder, [&path, &line] { return ExportHere(path, line.Category); });
            });
    }
    // Every other line is taken as --add: the text and category go to the running program, or are
    // added to the folder directly.
    return HandOverOrDoAlone(
        TLocalRequest::AddRequest(line.Text, line.Category),
        Taskwick::tr(
            "Taskwick is already running with the data folder '%1' and does not answer; the task was not "
            "added."),
        [&line](const QString& folder) { return AddTask(folder, line.Text, line.Category); });
}
