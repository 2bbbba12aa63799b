#include "ui/TaskExchangeCommands.h"

#include "data/Errors.h"
#include "data/Translation.h"
#include "platform/MessageBox.h"
#include "tasks/TaskExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <exception>
#include <functional>

#include <memory>

namespace {

const char* const kFilter =
    QT_TRANSLATE_NOOP("Taskwick", "iCalendar files (*.ics *.ical *.ifb);;All files (*)");

// The folder a file dialog opens in: the last one used, else the documents folder where
// there is one, else the home folder.
QString& LastFolder()
{
    static QString folder = [] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }();
    return folder;
}

// A file name made of a category's name: the characters a file name cannot hold become "-".
QString FileNameFor(const QString& name)
{
    QString base = name.trimmed();
    for (QChar& c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = Taskwick::tr("Tasks");
    return base + QLatin1String(".ics");
}

} // namespace

namespace {

// How long a file may take to read before the progress box shows.
constexpr int kProgressDelayMs = 300;
// How long the window's thread works on the import before it paints again.
constexpr int kSliceMs = 30;

// A progress box for the import, shown when a step takes long.
class TImportProgress
{
public:
    TImportProgress(QWidget* owner, const QString& text) : FBox(text, Taskwick::tr("Cancel"), 0, 0, owner)
    {
        FBox.setObjectName(QLatin1String(ImportProgressName));
        FBox.setWindowTitle(Taskwick::tr("Import Tasks"));
        FBox.setWindowModality(Qt::WindowModal);
        FLater.setSingleShot(true);
        QObject::connect(&FLater, &QTimer::timeout, &FBox, [this] {
            if (!FBox.wasCanceled())
                FBox.show();
        });
        FLater.start(kProgressDelayMs);
    }
    QProgressDialog& Box() { return FBox; }
    bool Cancelled() const { return FBox.wasCanceled(); }

    // Runs `work` on a thread of its own while the window goes on painting. False when the
    // person cancelled: `stop` is then called, and `work` waited for (the window painting).
    // What `work` raises is raised here once it ended.
    bool OffTheWindow(const std::function<void()>& work, const std::function<void()>& stop = {})
    {
        std::exception_ptr failure;
        QThread* worker = QThread::create([&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        });
        QEventLoop loop;
        QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
        const QMetaObject::Connection cancel =
            QObject::connect(&FBox, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        worker->start();
        if (!FBox.wasCanceled())
            loop.exec();
        QObject::disconnect(cancel);
        if (!worker->isFinished()) {
            // Cancelled: the window paints while the work ends, and takes no input meanwhile.
            if (stop)
                stop();
            while (!worker->isFinished())
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        worker->wait();
        delete worker;
        if (failure)
            std::rethrow_exception(failure);
        return !FBox.wasCanceled();
    }

private:
    QProgressDialog FBox;
    QTimer FLater;
};

// The file read and checked on a thread of its own, while the window goes on painting; a
// progress box with Cancel shows when it takes long. Null when the person cancelled (nothing is
// added then; the reading is waited for, so that no thread is left reading behind the window).
std::shared_ptr<Tasks::TImportPlan> ReadWhileThePersonWaits(QWidget* owner, const QString& path)
{
    TImportProgress progress(owner, Taskwick::tr("Reading \"%1\"...").arg(QFileInfo(path).fileName()));
    auto plan = std::make_shared<Tasks::TImportPlan>();
    const Tasks::TImportContext context = Tasks::ImportContext();
    if (!progress.OffTheWindow([&plan, &path, &context] { *plan = Tasks::PlanImport(path, context); }))
        return {};
    return plan;
}

} // namespace

int AddImportedTasks(QWidget* owner, Tasks::TImportPlan& plan, const QString& path)
{
    if (!plan.Error.isEmpty() || plan.ToAdd.isEmpty())
        return 0;
    const int count = int(plan.ToAdd.size());
    TImportProgress progress(owner, count == 1 ? Taskwick::tr("Import of 1 Task")
                                               : Taskwick::tr("Import of %n Tasks", nullptr, count));
    // The store may change between the steps (a reminder put off, a sync): a run that finds the
    // task file changed is abandoned and made again.
    for (;;) {
        Tasks::TImportRun run(plan);
        int added = -1;
        try {
            bool saved = false;
            if (progress.OffTheWindow([&run] { run.Prepare(); }, [&run] { run.Stop(); })) {
                run.SaveCategories();
                if (progress.OffTheWindow([&run, &saved] { saved = run.SaveTasks(); }) && saved)
                    added = run.Finish();
            }
        } catch (...) {
            run.Abandon();
            throw;
        }
        if (added >= 0) {
            // The tasks are in: nothing left to cancel. Their reminders are started a slice at a
            // time, the window painting between them.
            progress.Box().setCancelButton(nullptr);
            QEventLoop loop;
            for (int next = 0; next < run.Count();) {
                next = run.StartReminders(next, QDeadlineTimer(kSliceMs));
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return added;
        }
        run.Abandon();
        if (progress.Cancelled())
            return -1;
        // The run let the tasks go: they are read again, against the store as it now is.
        const Tasks::TImportContext context = Tasks::ImportContext();
        if (!progress.OffTheWindow([&plan, &path, &context] { plan = Tasks::PlanImport(path, context); }))
            return -1;
        if (!plan.Error.isEmpty() || plan.ToAdd.isEmpty())
            return 0;
    }
}
int ImportTasks(QWidget* owner)
{
    QFileDialog dialog(owner, Taskwick::tr("Import Tasks"), LastFolder(), Taskwick::tr(kFilter));
    dialog.setObjectName(QLatin1String(ImportDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    const QString path = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();
    return ImportTasksFrom(owner, path).Added;
}

TImportOutcome ImportTasksFrom(QWidget* owner, const QString& path, bool ask)
{
    const QString name = QFileInfo(path).fileName();
    const std::shared_ptr<Tasks::TImportPlan> read = ReadWhileThePersonWaits(owner, path);
    if (!read)
        return {false, 0,
                Taskwick::tr("The import of \"%1\" was cancelled; nothing was imported.").arg(name)};
    Tasks::TImportPlan& plan = *read;
    if (!plan.Error.isEmpty()) {
        const QString message = Taskwick::tr("Nothing was imported from \"%1\".\n\n%2").arg(name, plan.Error);
        if (ask)
            ShowMsg(message, MsgOk);
        return {false, 0, message};
    }
    if (plan.ToAdd.isEmpty()) {
        const QString message = Taskwick::tr("Nothing to import from \"%1\": %2").arg(name, plan.Summary());
        if (ask)
            ShowMsg(message, MsgOk, plan.Details());
        return {true, 0, Tasks::ImportReport(plan, name, 0)};
    }
    if (ask &&
        ShowMsg(Taskwick::tr("Import from \"%1\": %2\n\nImport these tasks?").arg(name, plan.Summary()),
                MsgYesNo, plan.Details()) != IDYES)
        return {false, 0,
                Taskwick::tr("Nothing was imported from \"%1\": the import was declined.").arg(name)};
    const QString summary = plan.Summary();
    const QString details = plan.Details();
    const int added = AddImportedTasks(owner, plan, path);
    if (added < 0)
        return {false, 0,
                Taskwick::tr("The import of \"%1\" was cancelled; nothing was imported.").arg(name)};
    return {true, added, Tasks::ImportReport(summary, details, name, added)};
}

QString ExportTasks(QWidget* owner, const QString& categoryId, const QString& categoryName)
{
    const QString suggested =
        QDir(LastFolder()).filePath(FileNameFor(categoryId.isEmpty() ? Taskwick::tr("Tasks") : categoryName));
    QFileDialog dialog(owner, Taskwick::tr("Export Tasks"), suggested, Taskwick::tr(kFilter));
    dialog.setObjectName(QLatin1String(ExportDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();

    QStringList problems;
    const int count = Tasks::Export(path, categoryId, &problems);
    if (!problems.isEmpty())
        ShowMsg(Taskwick::tr("The tasks were exported, some without a part that does not read:\n\n%1")
                    .arg(problems.join(QLatin1Char('\n'))),
                MsgOk);
    const QString where = QDir::toNativeSeparators(path);
    return count == 1 ? Taskwick::tr("1 task exported to %1").arg(where)
                      : Taskwick::tr("%n tasks exported to %1", nullptr, int(count)).arg(where);
}
