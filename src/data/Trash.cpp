/*
 * Keeps deleted task records in an XML trash file and reads them back. ReadTrash parses the file
 * into entries, drops unreadable ones and those older than kTrashDays, and sorts them newest
 * first. TrashBytes rebuilds the file from entries by re-parsing each entry's stored record bytes,
 * and WriteTrashBytes saves those bytes after making the folder. Both directions share
 * kParseOptions and kWriteFlags, so that a record stored and read again comes back as the same
 * bytes.
 */
#include "data/Trash.h"

#include "data/Translation.h"

#include "data/SaveFile.h"
#include "data/XmlBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>

namespace {

// As the store reads and writes its files, so that a record reads back to the same bytes.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
// Raw output without a declaration: no indentation or line breaks are added, so a node is written
// as nothing but its own markup.
constexpr unsigned kWriteFlags = pugi::format_raw | pugi::format_no_declaration;

// Serialises one node, not a whole document, into bytes; ReadTrash uses it to fill each entry's
// Record.
QByteArray Written(pugi::xml_node node)
{
    TXmlByteWriter writer;
    node.print(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

// Empty when the record has no taskname child or that child holds no text.
QString NameOf(pugi::xml_node record)
{
    return QString::fromUtf8(record.child("taskname").text().as_string());
}

} // namespace

// Accepts the text only when it parses as a fragment whose first and only top-level node is an
// element; the element's name becomes the Id.
bool TrashEntryOf(const QByteArray& record, const QDateTime& deleted, TTrashEntry& entry)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(record.constData(), size_t(record.size()), kParseOptions | pugi::parse_fragment,
                         pugi::encoding_utf8))
        return false;
    const pugi::xml_node node = doc.first_child();
    if (!node || node.type() != pugi::node_element || node.next_sibling())
        return false;
    entry.Id = QString::fromUtf8(node.name());
    entry.Name = NameOf(node);
    entry.Deleted = deleted.toUTC();
    entry.Record = record;
    return true;
}

// A missing file yields an empty list and leaves `error` untouched; only a file that cannot be
// opened or parsed sets it.
QList<TTrashEntry> ReadTrash(const QString& path, const QDateTime& now, QString* error)
{
    QList<TTrashEntry> entries;
    QFile file(path);
    if (!file.exists())
        return entries;
    // Writes the reason only when the caller passed an error pointer, and always returns an empty
    // list, so a half-read file gives no entries.
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = Taskwick::tr("Cannot read '%1': %2").arg(QDir::toNativeSeparators(path), reason);
        return QList<TTrashEntry>();
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray data = file.readAll();
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(data.constData(), size_t(data.size()), kParseOptions, pugi::encoding_utf8);
    if (!result)
        return fail(QString::fromUtf8(result.description()));
    // The cut-off is exclusive: an entry deleted exactly 30 days before `now` is kept, and one
    // deleted 31 days before is dropped.
    const QDateTime oldest = now.addDays(-kTrashDays);
    // Only "deleted" children of a "trash" root count; without that root the loop finds nothing.
    for (pugi::xml_node deleted : doc.child("trash").children("deleted")) {
        const QDateTime at =
            QDateTime::fromString(QString::fromUtf8(deleted.attribute("at").as_string()), Qt::ISODateWithMs);
        // The record is the first element child, so text beside it is passed over.
        const pugi::xml_node record =
            deleted.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (!at.isValid() || !record || at < oldest)
            continue;
        entries.append({QString::fromUtf8(record.name()), NameOf(record), at.toUTC(), Written(record)});
    }
    // Stable, so entries deleted at the same moment keep their file order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TTrashEntry& a, const TTrashEntry& b) { return a.Deleted > b.Deleted; });
    return entries;
}

QString WriteTrash(const QString& path, const QList<TTrashEntry>& entries)
{
    return WriteTrashBytes(path, TrashBytes(entries));
}

// Entries whose Record does not parse, or parses to nothing, are skipped, so the output holds only
// entries that can be read back.
QByteArray TrashBytes(const QList<TTrashEntry>& entries)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("trash");
    for (const TTrashEntry& entry : entries) {
        pugi::xml_document record;
        if (!record.load_buffer(entry.Record.constData(), size_t(entry.Record.size()),
                                kParseOptions | pugi::parse_fragment, pugi::encoding_utf8) ||
            !record.first_child())
            continue;
        pugi::xml_node deleted = root.append_child("deleted");
        deleted.append_attribute("at").set_value(
            entry.Deleted.toUTC().toString(Qt::ISODateWithMs).toUtf8().constData());
        deleted.append_copy(record.first_child());
    }
    TXmlByteWriter writer;
    // Written raw: the records read back to the bytes they were stored as.
    doc.save(writer, "", kWriteFlags, pugi::encoding_utf8);
    return writer.Data;
}

// The folder error is returned before any write is tried; otherwise the result is whatever
// SaveFileAtomically returns.
QString WriteTrashBytes(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Taskwick::tr("Cannot create the folder '%1'.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    return SaveFileAtomically(path, bytes);
}
