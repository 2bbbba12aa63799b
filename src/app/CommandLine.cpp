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
#include "tasks/TaskUseCases.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

const char* const kOwnOptions[] = {"--add",     "--category", "--help", "-h",     "-?",      "--help-all",
                                   "--version", "-v",         "--sync", "--list", "--format"};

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
    if (!task.TaskDueDate.isEmpty() && task.TaskDueDate != QLatin1String("none"))
        message += Taskwick::tr(", due %1").arg(task.TaskDueDate);
    if (task.Reminder.State)
        message += Taskwick::tr(", reminder %1 %2")
                       .arg(DateToStr(task.Reminder.Date, formats), TimeToStr(task.Reminder.Time, formats));
    message += u'.';
    if (task.Reminder.State &&
        QDateTime(TDateTimeToDate(task.Reminder.Date), TDateTimeToTime(task.Reminder.Time)) <= Clock::Now())
        message += u' ' + Taskwick::tr("The reminder is in the past: it shows at once.");
    return message;
}

// The program that runs the data folder did not take the request, or answered: the answer.
int HandOverOrAdd(const TCommandLine& line)
{
    const QString folder = DataFolder();
    if (BuiltDataPlace() == TDataPlace::UserDataFolder)
        MakeDataFolder(folder);
    const QByteArray request = TLocalRequest::AddRequest(line.Text, line.Category);
    if (request.size() > TLocalRequest::MaxRequestLength) {
        Print(stderr, Taskwick::tr("The text is too long to add."));
        return StatusRefused;
    }
    TSingleInstance instance(folder);
    // Alone, this process adds the task and ends: it answers no one meanwhile.
    switch (instance.Acquire(request, false)) {
    case TSingleInstance::TResult::HandedOver: {
        const TLocalAnswer answer = instance.Answer();
        Print(answer.Ok ? stdout : stderr, answer.Message);
        return answer.Ok ? StatusDone : StatusRefused;
    }
    case TSingleInstance::TResult::NoAnswer:
        Print(
            stderr,
            Taskwick::tr(
                "Taskwick is already running with the data folder '%1' and does not answer; the task was not "
                "added.")
                .arg(folder));
        return StatusNoAnswer;
    case TSingleInstance::TResult::First:
        break;
    }
    const TLocalAnswer answer = AddTask(folder, line.Text, line.Category);
    Print(answer.Ok ? stdout : stderr, answer.Message);
    return answer.Ok ? StatusDone : StatusRefused;
}

QString PriorityWord(const QString& priority)
{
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
    if (!found.Problems().isEmpty()) {
        error = Taskwick::tr("Unknown in the query: %1").arg(found.Problems().join(u' '));
        return false;
    }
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
        for (const TTaskInfo& task : std::as_const(tasks))
            entries.append({task.ID, task.TaskName, task.TaskCategoryID, task.TaskPriorityID,
                            task.TaskDueDate, task.TaskState, task.Reminder.State, task.Unreadable,
                            task.UnreadableText});
        Tcategorylist categories;
        store.GetCategoryList(categories);
        TSettingInfo setting;
        store.GetSetting(setting);
        QHash<QString, QString> names;
        for (const TCategoryInfo& category : std::as_const(categories))
            if (!names.contains(category.ID))
                names.insert(category.ID, category.CategoryName);
        TTaskQueryIndex index;
        index.Set(tasks, names, found.HasWords());
        QHash<QString, qsizetype> byId;
        for (qsizetype i = 0; i < tasks.size(); ++i)
            if (!byId.contains(tasks[i].ID))
                byId.insert(tasks[i].ID, i);
        const std::vector<int> rows =
            FoundTaskRows(entries, setting, found, index, Clock::Now().date(), store.Formats());
        TTaskInfoList shown;
        shown.reserve(qsizetype(rows.size()));
        for (int row : rows)
            shown.append(tasks[byId.value(entries[row].ID)]);
        if (asICalendar) {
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
    RemoveInterruptedSaves(
        folder, {TaskFileName, CategoryFileName, SettingFileName, TSingleInstance::AddressFileName()});
    RemoveInterruptedSaves(QDir(folder).filePath(StateFolderName), {StoredFormatsFileName});
    // What the store tells once at start (formats assumed for an old file, say) is told here,
    // since no window will.
    QStringList notices;
    auto withNotices = [&notices](QString message) {
        for (const QString& notice : std::as_const(notices))
            message += u'\n' + notice;
        return message;
    };
    try {
        XMLOperation = new TXMLOperation(folder, TFormatSettings::System());
        notices = XMLOperation->StartNotices();
        const TTaskInfo task = Tasks::QuickAdd(text, category);
        const TLocalAnswer answer{true, withNotices(AddedMessage(task, XMLOperation->Formats()))};
        delete XMLOperation;
        XMLOperation = nullptr;
        return answer;
    } catch (const ETaskwickError& e) {
        delete XMLOperation;
        XMLOperation = nullptr;
        return {false, withNotices(e.Message())};
    }
}

TLocalAnswer QuickAddHere(const QString& text, const QString& category)
{
    try {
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
    for (qsizetype i = 1; i < (optionsEnd < 0 ? arguments.size() : optionsEnd); ++i)
        for (const char* option : kOwnOptions)
            if (arguments[i] == QLatin1String(option) ||
                arguments[i].startsWith(QLatin1String(option) + QLatin1Char('=')))
                return true;
    return false;
}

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
    const QCommandLineOption category(QStringLiteral("category"),
                                      Taskwick::tr("The category of the task added."), Taskwick::tr("NAME"));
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
    parser.addOption(add);
    parser.addOption(category);
    parser.addOption(list);
    parser.addOption(format);
    parser.addOption(sync);
    parser.addOption(newTask);
    parser.addPositionalArgument(QStringLiteral("words"),
                                 Taskwick::tr("More words of the text to add, or the query of --list."),
                                 Taskwick::tr("[WORDS...]"));
    if (helpText)
        *helpText = parser.helpText();

    // "--" ends the options: "--add -- -x" adds "-x", and every later word is text.
    QStringList read = arguments;
    const qsizetype optionsEnd = read.indexOf(QStringLiteral("--"), 1);
    if (optionsEnd > 1 && optionsEnd + 1 < read.size() && read[optionsEnd - 1] == QLatin1String("--add")) {
        read[optionsEnd - 1] = QStringLiteral("--add=") + read[optionsEnd + 1];
        read.removeAt(optionsEnd + 1);
    }

    TCommandLine line;
    if (!parser.parse(read)) {
        line.Error = parser.errorText();
        return line;
    }
    line.Help = parser.isSet(help) ||
                read.mid(0, optionsEnd < 0 ? read.size() : optionsEnd).contains(QStringLiteral("--help-all"));
    line.Version = parser.isSet(version);
    line.Add = parser.isSet(add);
    line.Sync = parser.isSet(sync) && !line.Add;
    if (parser.isSet(sync) && line.Add)
        line.Error = Taskwick::tr("--sync goes alone.");
    line.List = parser.isSet(list) && !line.Add && !parser.isSet(sync);
    if (parser.isSet(list) && (line.Add || parser.isSet(sync)))
        line.Error = Taskwick::tr("--list goes alone.");
    if (parser.isSet(format) && !line.List && line.Error.isEmpty())
        line.Error = Taskwick::tr("--format goes with --list.");
    if (line.List) {
        if (parser.isSet(category))
            line.Error = Taskwick::tr("--category goes with --add.");
        if (parser.isSet(format)) {
            if (parser.value(format) == QLatin1String("ics"))
                line.ListAsICalendar = true;
            else
                line.Error =
                    Taskwick::tr("Unknown format '%1': the format is ics.").arg(parser.value(format));
        }
        line.Text = parser.positionalArguments().join(u' ');
        return line;
    }
    if (line.Add) {
        QStringList words = parser.values(add);
        if (words.size() > 1) {
            line.Error = Taskwick::tr("--add is given more than once.");
            return line;
        }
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
    QCoreApplication app(argc, argv);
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
        const QString version = GetFileVersionText(QCoreApplication::applicationFilePath());
        Print(stdout, QStringLiteral("taskwick %1")
                          .arg(version.isEmpty() ? Taskwick::tr("(version unknown)") : version));
        return StatusDone;
    }
    if (line.List) {
        QByteArray out;
        QString error;
        if (!ListTasks(DataFolder(), line.Text, line.ListAsICalendar, out, error)) {
            Print(stderr, error);
            return StatusRefused;
        }
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        std::fflush(stdout);
        return StatusDone;
    }
    return line.Sync ? RunSyncCommand() : HandOverOrAdd(line);
}
