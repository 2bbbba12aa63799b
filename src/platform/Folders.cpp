/*
 * Works out the folders the program uses, each ending in a native separator. Data lives either
 * beside the executable or under the user's XDG data home, by a choice made at build time;
 * resources, modules and the manual sit at build-given paths relative to the executable's folder.
 * MakeDataFolder creates any missing folders of a path with owner-only permissions.
 */
#include "platform/Folders.h"

#include "BuildLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {

const QString kDataFolderName = QStringLiteral("taskwick");

// "/a/b/../c" becomes "/a/c/" with native separators.
QString WithSeparator(const QString& folder)
{
    QString path = QDir::toNativeSeparators(QDir::cleanPath(folder));
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

} // namespace

TDataPlace BuiltDataPlace()
{
    return TASKWICK_DATA_IN_HOME ? TDataPlace::UserDataFolder : TDataPlace::BesideExecutable;
}

QString DataFolderFor(TDataPlace place, const QString& executableFolder, const QString& xdgDataHome,
                      const QString& home)
{
    if (place == TDataPlace::BesideExecutable)
        return executableFolder;
    // An empty or relative XDG_DATA_HOME is ignored: with home "/home/u" the result is
    // "/home/u/.local/share/taskwick/".
    const QString base =
        QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return WithSeparator(base + QLatin1Char('/') + kDataFolderName);
}

QString DataFolder()
{
    return DataFolderFor(BuiltDataPlace(), ExecutableFolder(), qEnvironmentVariable("XDG_DATA_HOME"),
                         QDir::homePath());
}

bool MakeDataFolder(const QString& folder)
{
    // The folders to make, from the innermost up to the first one that exists.
    QStringList missing;
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // Stops at the root too, whose parent is itself.
    while (!QFileInfo::exists(path)) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString& each : std::as_const(missing)) {
        // A mkdir that fails where a folder already stands is not an error.
        if (!QDir().mkdir(each, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
            !QFileInfo(each).isDir())
            return false;
    }
    // Also false when the path exists but is not a folder.
    return QFileInfo(folder).isDir();
}

QString ExecutableFolder()
{
    // Before the application object exists, the system's link to the running executable gives
    // the folder the application object would give.
    QString folder = QDir::toNativeSeparators(
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).canonicalPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString FolderBesideExecutable(const QString& executableFolder, const QString& relative)
{
    // An empty relative path gives the executable's folder itself, separator and all.
    if (relative.isEmpty())
        return executableFolder;
    return WithSeparator(executableFolder + QLatin1Char('/') + relative);
}

QString ResourceFolder()
{
    return FolderBesideExecutable(ExecutableFolder(), QStringLiteral(TASKWICK_RESOURCE_PATH));
}

QString ModuleFolder()
{
    return FolderBesideExecutable(ExecutableFolder(), QStringLiteral(TASKWICK_MODULE_PATH));
}

QString ManualFolder()
{
    return ManualFolderBeside(ExecutableFolder());
}

QString ManualFolderBeside(const QString& executableFolder)
{
    return FolderBesideExecutable(executableFolder, QStringLiteral(TASKWICK_MANUAL_PATH));
}
