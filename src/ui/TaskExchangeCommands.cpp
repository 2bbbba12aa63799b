#include "ui/TaskExchangeCommands.h"

#include "data/Errors.h"
#include "data/Translation.h"
#include "platform/MessageBox.h"
#include "tasks/TaskExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const kFilter = QT_TRANSLATE_NOOP("TaskExchange", "iCalendar files (*.ics *.ical *.ifb);;All files (*)");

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
        base = Tr("Tasks");
    return base + QLatin1String(".ics");
}

} // namespace

int ImportTasks(QWidget* owner)
{
    QFileDialog dialog(owner, Tr("Import Tasks"), LastFolder(), Tr(kFilter));
    dialog.setObjectName(QLatin1String(ImportDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    const QString path = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();

    const Tasks::TImportPlan plan = Tasks::PlanImport(path);
    const QString name = QFileInfo(path).fileName();
    if (!plan.Error.isEmpty()) {
        ShowMsg(Tr("Nothing was imported from \"%1\".\n\n%2").arg(name, plan.Error), MsgOk);
        return 0;
    }
    if (plan.ToAdd.isEmpty()) {
        ShowMsg(Tr("Nothing to import from \"%1\": %2").arg(name, plan.Summary()), MsgOk);
        return 0;
    }
    if (ShowMsg(Tr("Import from \"%1\": %2\n\nImport these tasks?").arg(name, plan.Summary()), MsgYesNo) !=
        IDYES)
        return 0;
    return Tasks::Import(plan);
}

QString ExportTasks(QWidget* owner, const QString& categoryId, const QString& categoryName)
{
    const QString suggested =
        QDir(LastFolder()).filePath(FileNameFor(categoryId.isEmpty() ? Tr("Tasks") : categoryName));
    QFileDialog dialog(owner, Tr("Export Tasks"), suggested, Tr(kFilter));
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
        ShowMsg(Tr("The tasks were exported, some without a part that does not read:\n\n%1")
                    .arg(problems.join(QLatin1Char('\n'))),
                MsgOk);
    const QString where = QDir::toNativeSeparators(path);
    return count == 1 ? Tr("1 task exported to %1").arg(where)
                      : Tr("%1 tasks exported to %2").arg(count).arg(where);
}
