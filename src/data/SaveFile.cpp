#include "data/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

QString SaveFileAtomically(const QString& path, const QByteArray& data)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto failure = [&shown](const QString& reason) {
        return QCoreApplication::translate("Taskwick", "Cannot save '%1': %2").arg(shown, reason);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    errno = 0;
    if (file.write(data) != data.size() || !file.flush()) {
        // A short write (a full disk, a file-size limit) leaves the device without a reason of
        // its own ("Unknown error"); the system's is in errno.
        const int code = errno;
        const QString reason = code != 0 ? qt_error_string(code) : file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return QString();
}

QStringList RemoveInterruptedSaves(const QString& folder, const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QStringList targets;
    for (const QString& name : names)
        targets.append(QRegularExpression::escape(name));
    // QSaveFile's temporary file: the target's name, a dot and six random ASCII letters.
    const QRegularExpression leftover(
        QStringLiteral("\\A(?:%1)\\.[A-Za-z]{6}\\z").arg(targets.join(QLatin1Char('|'))));
    QStringList removed;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || !leftover.match(entry.fileName()).hasMatch())
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}
