/*
 * Runs one sync from the command line, and answers a sync that another start hands over.
 * RunSyncCommand first tries to hand the request to the program already running from the data
 * folder through TSingleInstance, showing that program's progress lines through TTerminalProgress
 * and printing its answer. Only when this process becomes the first does SyncAlone open the store
 * itself, read the password through the keyring source that UseKeyringModule installs, and wait on
 * a QEventLoop for the engine to finish. SyncHere is the running program's side, and both sides
 * turn a TSyncResult into text through Answer.
 */
#include "app/SyncCommand.h"

#include "app/CommandLine.h"
#include "data/BaseVar.h"
#include "data/Errors.h"
#include "data/FormatSettings.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "platform/Folders.h"
#include "sync/SyncEngine.h"
#include "sync/SyncPassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibrary>
#include <QScopeGuard>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <unistd.h>

// Installs the source that password lookups call: each call loads the module from ModuleFolder and
// resolves its entry, and when that fails `failure` gets the loader's error text and no keyring is
// returned.
void UseKeyringModule()
{
    SetKeyringSource([](QString& failure) -> TKeyring* {
        QLibrary module(ModuleFolder() + QString::fromLatin1(KeyringModuleName));
        auto create = reinterpret_cast<TCreateKeyring>(module.resolve(KeyringModuleEntry));
        if (!create) {
            failure = Taskwick::tr("no unlocked keyring takes the password (%1)").arg(module.errorString());
            return nullptr;
        }
        return create(); // the module stays loaded for the rest of the run
    });
}

namespace {

// Adds a newline only when the text lacks one, and flushes at once so lines on stdout and stderr
// keep their order with the progress lines.
void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = (text.endsWith(u'\n') ? text : text + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// What the terminal shows of a run: its summary, and each item skipped or refused on a line.
TLocalAnswer Answer(const TSyncResult& result)
{
    QString text = result.Summary();
    for (const QString& line : result.Skipped + result.Refused)
        text += QLatin1String("\n  ") + line;
    return {result.Ok, text};
}

// "Syncing 40 of 120" on standard error: one line rewritten on a terminal, else a line at each
// tenth of the way.
class TTerminalProgress
{
public:
    // A total of zero or less shows nothing. Off a terminal a line is written only when the tenth
    // changes: 40 of 120 gives tenth 3, so 41 of 120 then writes nothing.
    void Show(int done, int total)
    {
        if (total <= 0)
            return;
        const int tenth = done * 10 / total;
        if (!FTerminal && tenth == FTenth)
            return;
        FTenth = tenth;
        const QString text = Taskwick::tr("Syncing %1 of %2").arg(done).arg(total);
        const QByteArray bytes =
            (FTerminal ? "\r" + text.toLocal8Bit() + "\x1b[K" : text.toLocal8Bit() + '\n');
        std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
        std::fflush(stderr);
        FOpenLine = FTerminal;
    }
    // Ends the line a terminal was rewriting.
    void End()
    {
        if (FOpenLine)
            std::fputc('\n', stderr);
        FOpenLine = false;
    }

private:
    // Checked once, when the object is made, so stderr's kind sets the style for the whole run;
    // FTenth starts below any real tenth so the first count is written.
    bool FTerminal = ::isatty(STDERR_FILENO) != 0;
    bool FOpenLine = false;
    int FTenth = -1;
};

// A question the sync asks (it would delete many tasks): answered at a terminal, refused when
// nobody is there to answer (a script or a timer).
bool AskOnTerminal(TTerminalProgress& progress, const QString& question)
{
    progress.End();
    Print(stderr, question);
    // Standard input decides: without a terminal to read from, the question is refused instead of
    // being read from a pipe or a file.
    if (!::isatty(STDIN_FILENO)) {
        Print(stderr,
              Taskwick::tr("No terminal to answer: the sync stops. Run it at a terminal or in the program."));
        return false;
    }
    std::fputs(Taskwick::tr("Go on? [y/N] ").toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    QTextStream in(stdin);
    // Only the translated "y" or "yes", in any case and with blanks around, agrees; an empty line
    // or the end of input gives the default No.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == Taskwick::tr("y") || answer == Taskwick::tr("yes");
}

// One sync by this process, which holds the data folder.
int SyncAlone(const QString& folder, TTerminalProgress& progress)
{
    RemoveInterruptedSaves(
        folder, {TaskFileName, CategoryFileName, SettingFileName, TSingleInstance::AddressFileName()});
    RemoveInterruptedSaves(QDir(folder).filePath(StateFolderName), {StoredFormatsFileName});
    std::unique_ptr<TXMLOperation> store;
    try {
        store = std::make_unique<TXMLOperation>(folder, TFormatSettings::System());
    } catch (const ETaskwickError& e) {
        Print(stderr, e.Message());
        return StatusRefused;
    }
    // The global points at this store for the run; the guard, made after `store`, is destroyed
    // before it and clears the global on every return below.
    XMLOperation = store.get();
    const auto unset = qScopeGuard([] { XMLOperation = nullptr; });
    TSyncEngine engine(folder);
    const TSyncAccount account = engine.Account();
    if (account.Server.trimmed().isEmpty()) {
        Print(stderr,
              Taskwick::tr("No sync account is set: set one in the program's Sync dialog (File, Sync)."));
        return StatusRefused;
    }
    // The keyring answers through a callback that sets the password and quits the loop; a keyring
    // error only warns, and the sync goes on without a password.
    QEventLoop loop;
    QString keyringError;
    ReadSyncPassword(account.Server, account.User, [&](const QString& password, const QString& error) {
        engine.SetPassword(password);
        keyringError = error;
        loop.quit();
    });
    loop.exec();
    if (!keyringError.isEmpty())
        Print(stderr,
              Taskwick::tr("The keyring gave no password (%1): syncing without one.").arg(keyringError));
    engine.SetQuestion([&progress](const QString& question) { return AskOnTerminal(progress, question); });
    QObject::connect(&engine, &TSyncEngine::Progress, &loop,
                     [&progress](int done, int total) { progress.Show(done, total); });
    TSyncResult result;
    QObject::connect(&engine, &TSyncEngine::Finished, &loop, [&](const TSyncResult& r) {
        result = r;
        loop.quit();
    });
    engine.Start();
    loop.exec();
    progress.End();
    const TLocalAnswer answer = Answer(result);
    Print(answer.Ok ? stdout : stderr, answer.Message);
    return answer.Ok ? StatusDone : StatusRefused;
}

} // namespace

void SyncHere(TSingleInstance::TProgress progress, std::function<void(const TLocalAnswer&)> done)
{
    if (!SyncEngine || SyncEngine->Account().Server.trimmed().isEmpty()) {
        done({false,
              Taskwick::tr("No sync account is set: set one in the program's Sync dialog (File, Sync).")});
        return;
    }
    // A run under way when asked is not the one asked for: the answer is the next run's.
    auto runsToSkip = std::make_shared<int>(SyncEngine->IsRunning() ? 1 : 0);
    // `watcher` is the context of both connections and is deleted once the answer is sent, which
    // ends them. E.g. a run under way: the count is 1, that run's progress is not passed on, its
    // Finished takes the count to 0 and returns, and the next Finished answers.
    auto* watcher = new QObject(SyncEngine);
    QObject::connect(SyncEngine, &TSyncEngine::Progress, watcher,
                     [runsToSkip, progress](int step, int total) {
                         if (*runsToSkip == 0)
                             progress(step, total);
                     });
    QObject::connect(SyncEngine, &TSyncEngine::Finished, watcher,
                     [runsToSkip, watcher, done](const TSyncResult& result) {
                         if ((*runsToSkip)-- > 0)
                             return;
                         watcher->deleteLater();
                         done(Answer(result));
                     });
    SyncEngine->Start();
}

int RunSyncCommand()
{
    UseKeyringModule();
    const QString folder = DataFolder();
    if (BuiltDataPlace() == TDataPlace::UserDataFolder)
        MakeDataFolder(folder);
    TTerminalProgress progress;
    // `instance` holds the folder's lock until this function returns, so SyncAlone runs under it;
    // with `listen` false this process does not listen while it syncs.
    TSingleInstance instance(folder);
    instance.SetProgressHandler([&progress](int done, int total) { progress.Show(done, total); });
    switch (instance.Acquire(TLocalRequest::SyncRequest(), false)) {
    case TSingleInstance::TResult::HandedOver: {
        progress.End();
        const TLocalAnswer answer = instance.Answer();
        Print(answer.Ok ? stdout : stderr, answer.Message);
        return answer.Ok ? StatusDone : StatusRefused;
    }
    case TSingleInstance::TResult::NoAnswer:
        progress.End();
        Print(stderr,
              Taskwick::tr("Taskwick is already running with the data folder '%1' and does not answer.")
                  .arg(folder));
        return StatusNoAnswer;
    case TSingleInstance::TResult::First:
        break;
    }
    return SyncAlone(folder, progress);
}
