#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/SyncCommand.h"
#include "app/Translations.h"
#include "data/BaseVar.h"
#include "data/Errors.h"
#include "data/FormatSettings.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/Translation.h"
#include "data/uFunction.h"
#include "data/uXMLOperate.h"
#include "platform/Commands.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/TerminationSignals.h"
#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "reminder/Reminders.h"
#include "sync/SyncEngine.h"
#include "sync/SyncPassword.h"
#include "sync/SyncScheduler.h"
#include "tasks/TaskDesktop.h"
#include "ui/MainForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <cstdio>
#include <functional>
#include <memory>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

namespace {
// Wayland lets no program place its windows or keep them above or below others; the
// program then runs through XWayland unless the user chose a platform.
void PreferX11OnWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
} // namespace

bool CheckResourceLibrary()
{
    const QString path = ResourceFolder() + ResourceLibraryName;
    const QFileInfo library(path);
    if (library.isFile() && library.isReadable())
        return true;
    ShowMsg(Taskwick::tr("'%1' is not found. Please reinstall this program.").arg(path), MsgOk);
    return false;
}

void CreateProcessObjects(const QString& folder, const TFormatSettings& formats,
                          std::unique_ptr<TTaskFilePreload> preload)
{
    ReminderThreadList = new TStringObjectList<TReminderThread>();
    MarkFormList = new TStringObjectList<TFrmMarkInfoForm>();
    InstallReminderDesktop();
    XMLOperation = new TXMLOperation(folder, formats, std::move(preload));
    XMLOperation->SetNoteClosedHandler(RemoveMarkFormEntry);
}

void CreateSyncObjects(const QString& folder)
{
    SyncEngine = new TSyncEngine(folder);
    SyncScheduler = new TSyncScheduler(SyncEngine);
    SyncEngine->SetQuestion([](const QString& text) { return ShowMsg(text, MsgYesNo) == IDYES; });
}

void BeginSync()
{
    if (!SyncEngine)
        return;
    const TSyncAccount& account = SyncEngine->Account();
    if (!account.Enabled || account.Server.isEmpty())
        return; // nothing loaded, nothing watched
    ReadSyncPassword(account.Server, account.User, [](const QString& password, const QString& error) {
        if (!SyncEngine || !SyncScheduler)
            return;
        if (!error.isEmpty() || password.isEmpty()) {
            // No keyring (or none that holds it): the password lives only as long as the program.
            SyncScheduler->Hold(error.isEmpty()
                                    ? Taskwick::tr("no keyring holds the password; enter it in Sync...")
                                    : Taskwick::tr("%1; enter the password in Sync...").arg(error));
            return;
        }
        SyncEngine->SetPassword(password);
        SyncScheduler->Begin();
    });
}

void DestroyProcessObjects()
{
    delete SyncScheduler;
    SyncScheduler = nullptr;
    delete SyncEngine;
    SyncEngine = nullptr;
    SetTaskDesktop(nullptr);
    if (ReminderThreadList)
        while (ReminderThreadList->Count() > 0)
            StopTaskReminder(ReminderThreadList->Strings(0));
    if (MarkFormList)
        while (MarkFormList->Count() > 0) {
            TFrmMarkInfoForm* note = MarkFormList->Objects(0);
            MarkFormList->Delete(0);
            delete note;
        }
    delete XMLOperation;
    XMLOperation = nullptr;
    delete MarkFormList;
    MarkFormList = nullptr;
    delete ReminderThreadList;
    ReminderThreadList = nullptr;
}

void InitApplication(std::unique_ptr<TTaskFilePreload> preload)
{
    const QString folder = DataFolder();
    SoftInfo = LoadSoftInfo(ResourceFolder() + ResourceLibraryName, QCoreApplication::applicationFilePath());
    SoftInfo.AppPath = ResourceFolder();
    // Not the display name as well: the platform would append it to every dialog's caption.
    SetApplicationTitle(SoftInfo.SoftName + QLatin1Char(' ') + SoftInfo.SoftVersion);

    // A save cut short by a crash or a kill may have left its temporary file beside the data
    // files; with the folder held by this instance no save of another can be under way.
    RemoveInterruptedSaves(
        folder, {TaskFileName, CategoryFileName, SettingFileName, TSingleInstance::AddressFileName()});
    RemoveInterruptedSaves(QDir(folder).filePath(StateFolderName), {StoredFormatsFileName});
    CreateProcessObjects(folder, TFormatSettings::System(), std::move(preload));
    CreateSyncObjects(folder);
}

namespace {

// The imports handed over, or named at start: one after another, each once the one before is
// answered.
using TImportRequest =
    std::function<void(const QString& path, bool answerYes, std::function<void(const TLocalAnswer&)> done)>;
TImportRequest ImportQueue(TFrmMainForm* mainForm)
{
    auto imports = std::make_shared<QList<std::function<void()>>>();
    return [mainForm, imports](const QString& path, bool answerYes,
                               std::function<void(const TLocalAnswer&)> done) {
        imports->append([mainForm, path, answerYes, done] {
            TImportOutcome outcome{false, 0, Taskwick::tr("Nothing was imported from \"%1\".").arg(path)};
            try {
                // A question is asked over the main window; an import without one stays quiet.
                if (!answerYes)
                    mainForm->ActTrayMenuOpenExecute();
                outcome = mainForm->ImportFile(path, !answerYes);
            } catch (const ETaskwickError& e) {
                outcome.Message = e.Message();
                if (!answerYes)
                    HandleException(std::current_exception());
            } catch (...) {
                HandleException(std::current_exception());
            }
            done({outcome.Ok, outcome.Message});
        });
        if (imports->size() > 1)
            return; // the one running takes this one next
        QTimer::singleShot(0, mainForm, [imports] {
            while (!imports->isEmpty()) {
                imports->first()();
                imports->removeFirst();
            }
        });
    };
}

// Opens the task file the preload read; false, once the person is told why, when it cannot be
// read.
bool OpenTaskFile()
{
    try {
        XMLOperation->OpenTaskFile();
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
    return true;
}

// The tasks go into the main window as the event loop begins: the window is mapped meanwhile,
// and its first paint has them.
void ShowStoredTasksSoon(TFrmMainForm* mainForm)
{
    QMetaObject::invokeMethod(
        mainForm, [mainForm] { RunCommand([mainForm] { mainForm->ShowStoredTasks(); }); },
        Qt::QueuedConnection);
}

// The window is built while the preload reads the task file; the tasks go into it once they
// are read, without holding up the window. False when the file cannot be read.
bool ShowStoredTasksWhenRead(TFrmMainForm* mainForm)
{
    if (XMLOperation->TaskFileOpen())
        return true; // shown as the window was made
    if (XMLOperation->TaskFileRead()) {
        if (!OpenTaskFile())
            return false;
        ShowStoredTasksSoon(mainForm);
        return true;
    }
    XMLOperation->WhenTaskFileRead([form = QPointer<TFrmMainForm>(mainForm)] {
        QMetaObject::invokeMethod(
            qApp,
            [form] {
                if (!form)
                    return;
                if (OpenTaskFile())
                    RunCommand([form] { form->ShowStoredTasks(); });
                else
                    QCoreApplication::exit(2);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace

int RunTaskwick(int argc, char** argv)
{
    // --add, --help and --version need no window: they run without the windowing toolkit.
    // (--import without --yes asks in a window: the running program's, or this one's.)
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (WantsCommandLineAction(arguments) && ImportInWindows(arguments).isEmpty())
        return RunCommandLine(argc, argv);
    // From the first moment on, a termination signal ends the program the way Exit does: the
    // event loops that run (a message box's at start-up included) are left, and those not yet
    // run are left out. (quit() would first ask every window to close, and a window may refuse.)
    Platform::CatchTerminationSignals();
    UseKeyringModule();
    // The task file is read and parsed beside the start of the windowing toolkit (a large one
    // once the main window is up); the store takes it over if it is still the file there once
    // this instance holds the folder.
    // Qt takes the first thread that asks for its thread data as the main one: this one asks
    // first, so that the reading thread's file objects cannot be taken for the main thread's.
    QThread::currentThread();
    auto preload = std::make_unique<TTaskFilePreload>(DataFolder(), TFormatSettings::System(),
                                                      TTaskFilePreload::TBegin::LargeFileOnStart);
    PreferX11OnWayland();
    TApplication app(argc, argv);
    InstallTranslations();
    Platform::OnTerminationSignal(&app, [] { QCoreApplication::exit(0); });
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::ChooseProgramFont();
    Fonts::ReportLayoutsWhenAsked();

    if (!CheckResourceLibrary())
        return 1;

    // A build that keeps the data in the user's folder makes that folder at its first start;
    // the store then fills it with the default files.
    const QString dataFolder = DataFolder();
    if (BuiltDataPlace() == TDataPlace::UserDataFolder)
        MakeDataFolder(dataFolder);
    TSingleInstance instance(dataFolder);
    instance.SetAddHandler(QuickAddHere);
    instance.SetSyncHandler(SyncHere);
    instance.SetExportHandler(ExportHere);
    // --new: the task editor for a new task, of the running program or of this one.
    const bool newTask = arguments.contains(QLatin1String(NewTaskOption));
    // A file to import: named by --import, or opened from the file manager (the toolkit has
    // taken its own arguments out by now).
    QStringList remaining;
    for (int i = 0; i < argc; ++i)
        remaining << QFile::decodeName(argv[i]);
    const QString importFile = ImportInWindows(remaining);
    QByteArray request;
    if (newTask)
        request = TLocalRequest::NewRequest();
    else if (!importFile.isEmpty())
        request = TLocalRequest::ImportRequest(importFile, false);
    switch (instance.Acquire(request)) {
    case TSingleInstance::TResult::First:
        break;
    case TSingleInstance::TResult::HandedOver:
        if (!importFile.isEmpty()) {
            // What the person answered in the running program, for the terminal.
            const TLocalAnswer answer = instance.Answer();
            std::fprintf(answer.Ok ? stdout : stderr, "%s\n", qPrintable(answer.Message));
            return answer.Ok ? 0 : 1;
        }
        return 0;
    case TSingleInstance::TResult::NoAnswer:
        ShowMsg(Taskwick::tr("Taskwick is already running with the data folder '%1' "
                             "and does not answer. Close it before starting it again.")
                    .arg(dataFolder),
                MsgOk);
        return 3;
    }

    try {
        InitApplication(std::move(preload));
    } catch (...) {
        HandleException(std::current_exception());
        return 2;
    }
    if (Platform::TerminationRequested())
        return 0;
    InstallSessionEndHandling();

    int status = 0;
    {
        auto* mainForm = new TFrmMainForm();
        QObject::connect(&instance, &TSingleInstance::ShowRequested, mainForm,
                         [mainForm] { RunCommand([mainForm] { mainForm->ActTrayMenuOpenExecute(); }); });
        // The editor is modal: it opens once the request's handling has returned.
        const auto openEditor = [mainForm] {
            QTimer::singleShot(0, mainForm, [mainForm] {
                RunCommand([mainForm] {
                    mainForm->ActTrayMenuOpenExecute();
                    mainForm->ActOpeAddTaskExecute();
                });
            });
        };
        QObject::connect(&instance, &TSingleInstance::NewTaskRequested, mainForm, openEditor);
        const TImportRequest importLater = ImportQueue(mainForm);
        instance.SetImportHandler(importLater);
        // A task file that cannot be read ends the start, as when the store could not open it.
        if (!ShowStoredTasksWhenRead(mainForm)) {
            status = 2;
        } else {
            mainForm->ShowAtStart();
            // A large task file is read once the window is up, rather than beside its building.
            XMLOperation->StartTaskFileReading();
            if (newTask)
                openEditor();
            if (!importFile.isEmpty())
                importLater(importFile, false, [](const TLocalAnswer& answer) {
                    std::fprintf(answer.Ok ? stdout : stderr, "%s\n", qPrintable(answer.Message));
                    std::fflush(answer.Ok ? stdout : stderr);
                });
            BeginSync();
            if (!Platform::TerminationRequested())
                status = QApplication::exec();
        }
        delete mainForm;
    }
    RunExitProcs();
    CloseReminderNotifications();
    DestroyProcessObjects();
    return status;
}
