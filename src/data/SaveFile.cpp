/*
 * Holds the file helpers that the program's own state files share: a save that either replaces a
 * file whole or leaves it untouched, removal of the temporary files that interrupted saves leave
 * behind, and an XML read that can be bounded and reports why it failed. SaveFileAtomically rests
 * on QSaveFile, whose temporary names IsInterruptedSave recognises.
 */
#include "data/SaveFile.h"

#include "data/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <pugixml.hpp>

#include <cerrno>

#include <unistd.h>

QString SaveFileAtomically(const QString& path, const QByteArray& data,
                           const std::function<QString()>& beforeReplace)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto failure = [&shown](const QString& reason) {
        return Taskwick::tr("Cannot save '%1': %2").arg(shown, reason);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    // Cleared first, so that a value left over from an earlier call is not taken as the reason for
    // this write.
    errno = 0;
    if (file.write(data) != data.size() || !file.flush()) {
        // A short write (a full disk, a file-size limit) leaves the device without a reason of
        // its own ("Unknown error"); the system's is in errno.
        const int code = errno;
        const QString reason = code != 0 ? qt_error_string(code) : file.errorString();
        // cancelWriting drops the temporary file, so the old file stays as it was.
        file.cancelWriting();
        return failure(reason);
    }
    if (beforeReplace) {
        // On disk before waiting, so that the replacing below finds little left to write.
        if (::fdatasync(file.handle()) != 0) {
            const QString reason = qt_error_string(errno);
            file.cancelWriting();
            return failure(reason);
        }
        // A non-empty text from the callback keeps the old file and is returned as it is, without
        // the "Cannot save" prefix.
        if (const QString refused = beforeReplace(); !refused.isEmpty()) {
            file.cancelWriting();
            return refused;
        }
    }
    if (!file.commit())
        return failure(file.errorString());
    return QString();
}

namespace {
// Whether `name` is QSaveFile's temporary file for one of `targets`: the target's name, a dot
// and six random ASCII letters.
bool IsInterruptedSave(const QString& name, const QStringList& targets)
{
    constexpr qsizetype suffix = 7;
    // The seventh character from the end must be the dot; a name of seven characters or fewer has
    // no target part. E.g. "task.qrn.AbCdEf" leaves "task.qrn" once chopped, and that must be one
    // of the targets.
    if (name.size() <= suffix || name.at(name.size() - suffix) != u'.')
        return false;
    for (const QChar c : QStringView(name).last(suffix - 1))
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return targets.contains(name.chopped(suffix));
}
} // namespace

QStringList RemoveInterruptedSaves(const QString& folder, const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QStringList removed;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || !IsInterruptedSave(entry.fileName(), names))
            continue;
        // A file that cannot be removed is skipped and left out of the result.
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}

TXmlFileRead ReadXmlFile(const QString& path, const char* rootName, pugi::xml_document& doc, QString* reason,
                         qint64 maxBytes)
{
    auto because = [reason](const QString& why) {
        if (reason)
            *reason = why;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        because(file.errorString());
        // A failed open of an existing file is Unreadable; only a file that is absent is Missing.
        return file.exists() ? TXmlFileRead::Unreadable : TXmlFileRead::Missing;
    }
    // With a limit, only the first maxBytes bytes are read, so a larger file reaches the parser
    // cut short.
    const QByteArray data = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        because(file.errorString());
        return TXmlFileRead::Unreadable;
    }
    const pugi::xml_parse_result parsed = doc.load_buffer(data.constData(), static_cast<size_t>(data.size()));
    if (!parsed) {
        because(QString::fromUtf8(parsed.description()));
        return TXmlFileRead::Malformed;
    }
    // A well-formed document whose root element has another name also counts as Malformed.
    if (!doc.child(rootName)) {
        because(QStringLiteral("no %1 element").arg(QLatin1String(rootName)));
        return TXmlFileRead::Malformed;
    }
    return TXmlFileRead::Parsed;
}
