// The store's records as the bytes it writes, read and put back, for taking a change back.
#include "data/StoreDocument.h"
#include "data/uXMLOperate.h"

#include "data/SaveFile.h"
#include "data/XmlBytes.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// As the store writes a record, and reads it.
constexpr unsigned kWriteFlags = pugi::format_raw | pugi::format_no_declaration;
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single |
                                   pugi::parse_fragment | pugi::parse_embed_pcdata;

QByteArray Written(pugi::xml_node node)
{
    TXmlByteWriter writer;
    node.print(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

// An element written with an empty text ("<taskcontent></taskcontent>") reads back as one with
// none ("<taskcontent/>"); gives each such element of `text` its empty text again, so that the
// record is written as it was read.
void KeepEmptyTexts(pugi::xml_node node, const QByteArray& text)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (child.first_child() || *child.value()) {
            KeepEmptyTexts(child, text);
            continue;
        }
        const qsizetype close = text.indexOf('>', qsizetype(child.offset_debug()));
        if (close > 0 && text.at(close - 1) != '/')
            child.text().set("");
    }
}

} // namespace

TXMLOperation::TDocument& TXMLOperation::RecordDoc(TFile file) const
{
    switch (file) {
    case TFile::Categories:
        return *FCategoryDoc;
    case TFile::Settings:
        return *FSettingDoc;
    case TFile::Tasks:
        break;
    }
    return TaskDoc();
}

TXMLOperation::TRecord TXMLOperation::Record(TFile file, const QString& id) const
{
    return Records(file, {id}).constFirst();
}

QList<TXMLOperation::TRecord> TXMLOperation::Records(TFile file, const QStringList& ids) const
{
    const TDocument& doc = RecordDoc(file);
    // Where each stored one stands among the file's records. For a few, counted back from each,
    // without hashing the name of every record before it; for more, in one pass over the file.
    const bool few = ids.size() <= 8;
    QHash<QByteArray, qsizetype> places;
    if (!few) {
        for (const QString& id : ids)
            if (doc.Find(id))
                places.insert(id.toUtf8(), -1);
        qsizetype place = 0;
        qsizetype unplaced = places.size();
        for (pugi::xml_node child = doc.Root().first_child(); child && unplaced > 0;
             child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const auto it =
                places.find(QByteArray::fromRawData(child.name(), qsizetype(std::strlen(child.name()))));
            if (it != places.end() && *it < 0) {
                *it = place;
                --unplaced;
            }
            ++place;
        }
    }
    const auto placeOf = [&](const QString& id, pugi::xml_node node) {
        if (!few)
            return places.value(id.toUtf8(), -1);
        qsizetype place = 0;
        for (pugi::xml_node before = node.previous_sibling(); before; before = before.previous_sibling())
            if (before.type() == pugi::node_element)
                ++place;
        return place;
    };
    QList<TRecord> records;
    records.reserve(ids.size());
    for (const QString& id : ids) {
        TRecord record;
        record.Id = id;
        if (const pugi::xml_node node = doc.Find(id)) {
            record.Text = Written(node);
            record.Place = placeOf(id, node);
        }
        records.append(record);
    }
    return records;
}

QStringList TXMLOperation::RecordIds(TFile file) const
{
    QStringList ids;
    RecordDoc(file).ForEachRecord(
        [&ids](pugi::xml_node child) { ids.append(QString::fromUtf8(child.name())); });
    return ids;
}

bool TXMLOperation::WrittenByStore(TFile file) const
{
    const TDocument& doc = RecordDoc(file);
    return doc.SavedKept && doc.SpansKnown;
}

QByteArray TXMLOperation::FileBytes(TFile file) const
{
    return RecordDoc(file).LastSaved();
}

void TXMLOperation::PutRecords(TFile file, const QList<TRecord>& records, const QByteArray& fileBytes)
{
    CheckDataFiles();
    TDocument& doc = RecordDoc(file);
    // Every text is read before anything changes, each apart and then copied into one document
    // that holds them all (a document of its own for each would take a page of memory each).
    pugi::xml_document held;
    std::vector<std::pair<const TRecord*, pugi::xml_node>> put;
    for (const TRecord& record : records) {
        if (record.Text.isEmpty())
            continue;
        pugi::xml_document parsed;
        const bool read = parsed.load_buffer(record.Text.constData(), size_t(record.Text.size()),
                                             kParseOptions, pugi::encoding_utf8);
        const pugi::xml_node element = read ? parsed.first_child() : pugi::xml_node();
        if (!element || element.type() != pugi::node_element || element.next_sibling() ||
            QString::fromUtf8(element.name()) != record.Id)
            throw EFileError(doc.Message(QT_TRANSLATE_NOOP("Taskwick", "'%1' is not a record of '%2'"))
                                 .arg(record.Id, QDir::toNativeSeparators(doc.Path)));
        KeepEmptyTexts(element, record.Text);
        put.emplace_back(&record, held.append_copy(element));
    }
    for (const TRecord& record : records)
        doc.RemoveFirst(record.Id);
    std::stable_sort(put.begin(), put.end(),
                     [](const auto& a, const auto& b) { return a.first->Place < b.first->Place; });
    // In the order of their places, in one pass over the records: `at` is the record at place
    // `i`, or none when `i` is past the last; a record put stands where `at` stood, and is `at`
    // then (a record put at the same place goes before it).
    pugi::xml_node at = doc.Root().first_child();
    while (at && at.type() != pugi::node_element)
        at = at.next_sibling();
    qsizetype i = 0;
    for (const auto& [record, element] : put) {
        if (record->Place >= 0) {
            for (; at && i < record->Place; ++i) {
                do
                    at = at.next_sibling();
                while (at && at.type() != pugi::node_element);
            }
        }
        if (at && record->Place >= 0) {
            at = doc.Root().insert_copy_before(element, at);
            continue;
        }
        const pugi::xml_node appended = doc.Root().append_copy(element);
        if (!at)
            at = appended;
    }
    doc.Reindex();
    if (fileBytes.isEmpty()) {
        Save(doc);
        return;
    }
    if (&doc == FTaskDocument.get())
        DropLoadedViews();
    std::unique_lock<std::mutex> writing;
    if (&doc == FTaskDocument.get())
        writing = std::unique_lock<std::mutex>(FTaskGate->Writing);
    const QString error = SaveFileAtomically(doc.Path, fileBytes);
    ++FRevision;
    if (&doc == FTaskDocument.get())
        TaskFileSaved();
    if (!error.isEmpty()) {
        doc.Restore();
        throw EFileError(error);
    }
    // The document stays as it is in memory; the file holds the bytes given, which are not in
    // the store's layout, so a change of one record is written into a fresh write-out.
    doc.FileSize = fileBytes.size();
    doc.Saved = fileBytes;
    doc.SavedKept = true;
    doc.Spans.clear();
    doc.SpansKnown = false;
}
