// The task list chosen in the main window's selector, kept in the state folder across starts.
#include "ui/TaskList.h"

#include "data/SaveFile.h"
#include "data/SavedTaskLists.h"
#include "data/StoredFormats.h"
#include "data/TaskQuery.h"
#include "data/uXMLOperate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString ChosenListFile()
{
    return QDir(QDir(QFileInfo(XMLOperation->SettingFile()).absolutePath()).filePath(StateFolderName))
        .filePath(QStringLiteral("chosen-list"));
}

// The file last read and what it held.
QString ChosenListPath;
QString ChosenList;
} // namespace

QString ChosenTaskList(bool readAgain)
{
    const QString path = ChosenListFile();
    if (readAgain || path != ChosenListPath) {
        ChosenListPath = path;
        ChosenList.clear();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(file.read(1024)).trimmed();
            // Anything else chooses no list; a saved list that is no longer there shows "All".
            if (!QueryOfTaskList(text).isEmpty() || !SavedTaskListName(text).isEmpty())
                ChosenList = text;
        }
    }
    return ChosenList;
}

QString SaveChosenTaskList(const QString& list)
{
    const QString path = ChosenListFile();
    if (ChosenTaskList() == list)
        return {};
    QString problem;
    if (list.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            problem = QCoreApplication::translate("TFrmMainForm", "Cannot remove %1.").arg(path);
    } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        problem = QCoreApplication::translate("TFrmMainForm", "Cannot create the folder %1.")
                      .arg(QFileInfo(path).absolutePath());
    } else {
        problem = SaveFileAtomically(path, list.toUtf8() + '\n');
    }
    if (problem.isEmpty())
        ChosenList = list;
    return problem;
}
