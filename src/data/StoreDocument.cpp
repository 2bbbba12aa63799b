#include "data/StoreDocument.h"

#include "data/Errors.h"
#include "data/SaveFile.h"
#include "data/Translation.h"
#include "data/XmlBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

// Keeps only characters that XML 1.0 can hold: tab, line feed, carriage return, and the
// rest from U+0020 on, without the non-characters U+FFFE and U+FFFF and unpaired surrogates.
QByteArray Store::XmlText(const QString& text)
{
    auto allowed = [](char32_t c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
               (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    };
    bool clean = true;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xFFFE) {
            clean = false;
            break;
        }
    if (clean)
        return text.toUtf8();
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
        } else if (!c.isSurrogate() && allowed(c.unicode())) {
            kept.append(c);
        }
    }
    return kept.toUtf8();
}

namespace {

// Whether the bytes of a file may hold characters that XML 1.0 cannot (written as character
// references, or as bytes of no UTF-8 character): control characters, the encoded halves of
// surrogate pairs, U+FFFE and U+FFFF.
bool MayHoldForbiddenCharacters(const char* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Whether a byte that may begin such a character, at `i`, does.
    auto begins = [bytes, size](size_t i) {
        const unsigned char b = bytes[i];
        const unsigned char next = i + 1 < size ? bytes[i + 1] : 0;
        if (b < 0x20)
            return b != '\t' && b != '\n' && b != '\r';
        if (b == '&')
            return next == '#'; // not an entity such as &amp;
        if (b == 0xED)
            return next >= 0xA0; // not U+D000 to U+D7FF
        if (b == 0xEF)
            return next == 0xBF && i + 2 < size && bytes[i + 2] >= 0xBE; // U+FFFE, U+FFFF
        return b == 0xC0 || b == 0xC1 || b >= 0xF8;
    };
    // Blocks of bytes are first looked at all at once (the compiler does that in a few vector
    // instructions); only a block holding a byte that may begin one is looked at byte by byte.
    constexpr size_t kBlock = 32;
    size_t i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned suspect = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            const unsigned char b = bytes[i + j];
            suspect |=
                unsigned(b < 0x20) | unsigned(b == '&') | unsigned(b >= 0xED) | unsigned((b | 1) == 0xC1);
        }
        if (suspect)
            for (size_t j = i; j < i + kBlock; ++j)
                if (begins(j))
                    return true;
    }
    for (; i < size; ++i)
        if (begins(i))
            return true;
    return false;
}

// The text of `value` without what XML 1.0 cannot hold; null when it holds nothing of that.
std::optional<QByteArray> CleanedText(const char* value)
{
    const QByteArray bytes = QByteArray::fromRawData(value, qsizetype(std::strlen(value)));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInvalidToNull);
    const QString text = decoder.decode(bytes);
    QByteArray kept = Store::XmlText(QString(text).remove(QChar(0)));
    if (kept == bytes)
        return std::nullopt;
    return kept;
}

// Drops, from every value and attribute under `node`, the characters XML 1.0 cannot hold, so
// that they never reach the file again.
void DropForbiddenCharacters(pugi::xml_node node)
{
    for (pugi::xml_node n = node; n; n = n.next_sibling()) {
        if (*n.value())
            if (const auto kept = CleanedText(n.value())) {
                if (n.type() == pugi::node_element) // its text, kept in the element itself
                    n.text().set(kept->constData());
                else
                    n.set_value(kept->constData());
            }
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            if (const auto kept = CleanedText(a.value()))
                a.set_value(kept->constData());
        if (n.first_child())
            DropForbiddenCharacters(n.first_child());
    }
}

} // namespace

void Store::FlattenMarkedUpValue(pugi::xml_node value)
{
    bool markup = false;
    for (pugi::xml_node child = value.first_child(); child && !markup; child = child.next_sibling())
        markup = child.type() == pugi::node_element;
    if (!markup)
        return;
    // In document order: the element's own text, then that of everything inside it.
    std::string all = value.value();
    for (pugi::xml_node d = value.first_child(); d;) {
        if (d.type() == pugi::node_pcdata || d.type() == pugi::node_cdata || d.type() == pugi::node_element)
            all += d.value();
        if (d.first_child()) {
            d = d.first_child();
            continue;
        }
        while (d && !d.next_sibling() && d.parent() != value)
            d = d.parent();
        d = d ? d.next_sibling() : d;
    }
    while (pugi::xml_node child = value.first_child())
        value.remove_child(child);
    value.text().set(all.c_str());
}

EFileError TXMLOperation::TDocument::ReadError(const QFile& file) const
{
    return EFileError(Message(QT_TRANSLATE_NOOP("Taskwick", "Cannot read '%1': %2"))
                          .arg(QDir::toNativeSeparators(Path), file.errorString()));
}

void TXMLOperation::TDocument::Load(const char* missing)
{
    QFile file(Path);
    if (missing && !file.exists()) {
        Parse(missing, std::strlen(missing), false);
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(file);
    // Read straight into a buffer the parser takes over, so the bytes are held once.
    const qint64 size = file.size();
    auto* buffer =
        static_cast<char*>(pugi::get_memory_allocation_function()(size_t(std::max<qint64>(size, 1))));
    if (!buffer)
        throw std::bad_alloc();
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(buffer + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (file.error() != QFileDevice::NoError || got != size || !file.atEnd()) {
        pugi::get_memory_deallocation_function()(buffer);
        if (file.error() != QFileDevice::NoError)
            throw ReadError(file);
        // The file changed size while being read: read it as it now is.
        file.seek(0);
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw ReadError(file);
        Parse(data.constData(), size_t(data.size()), false);
        return;
    }
    Parse(buffer, size_t(size), true);
}

QByteArray TXMLOperation::TDocument::LastSaved() const
{
    if (SavedKept)
        return Saved;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(file);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ReadError(file);
    return data;
}

void TXMLOperation::TDocument::Restore()
{
    try {
        if (SavedKept)
            Parse(Saved.constData(), size_t(Saved.size()), false);
        else
            Load();
    } catch (const EFileError&) {
    }
}

void TXMLOperation::TDocument::Parse(const char* data, size_t size, bool own)
{
    // Line ends inside values stay as they were written. The file is parsed as a fragment so
    // that what stands beside the root can be checked: otherwise the parser drops text after
    // the root and takes a second root without complaint, and a well-formed file has neither.
    // The text of an element is kept in the element itself rather than in a node of its
    // own; it is written out the same.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single |
                             pugi::parse_fragment | pugi::parse_embed_pcdata;
    const bool clean = !MayHoldForbiddenCharacters(data, size);
    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        own ? parsed.load_buffer_inplace_own(const_cast<char*>(data), size, options, pugi::encoding_auto)
            : parsed.load_buffer(data, size, options, pugi::encoding_auto);
    auto malformed = [this](const QString& reason, qint64 offset) {
        return EFileError(
            Message(QT_TRANSLATE_NOOP("Taskwick", "'%1' is not a well-formed data file: %2 (at byte %3)"))
                .arg(QDir::toNativeSeparators(Path), reason)
                .arg(offset));
    };
    if (!result)
        throw malformed(QString::fromUtf8(result.description()), result.offset);
    pugi::xml_node root;
    for (pugi::xml_node node = parsed.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (root)
                throw malformed(Message(QT_TRANSLATE_NOOP("Taskwick", "More than one root element")),
                                node.offset_debug());
            root = node;
        } else if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
                   !QByteArray(node.value()).trimmed().isEmpty()) {
            throw malformed(Message(QT_TRANSLATE_NOOP("Taskwick", "Text outside the root element")),
                            node.offset_debug());
        }
    }
    if (!root) {
        pugi::xml_parse_result none;
        none.status = pugi::status_no_document_element;
        throw malformed(QString::fromUtf8(none.description()), qint64(size));
    }
    if (!clean)
        DropForbiddenCharacters(root);
    Doc = std::move(parsed);
    Index.clear();
    DuplicateNames = 0;
    SpansKnown = false;
    Spans.clear();
    Saved.clear();
    SavedKept = false;
    FileSize = qsizetype(size);
    Index.reserve(RecordCount());
    for (pugi::xml_node child = Root().first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            Remember(child);
}

void TXMLOperation::TDocument::Reindex()
{
    Index.clear();
    DuplicateNames = 0;
    for (pugi::xml_node child = Root().first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            Remember(child);
}

void TXMLOperation::TDocument::Remember(pugi::xml_node node)
{
    Entry& entry = Index[QByteArray(node.name())];
    if (entry.Count++ == 0)
        entry.First = node;
    else if (entry.Count == 2)
        ++DuplicateNames;
}

pugi::xml_node TXMLOperation::TDocument::FirstNamedAs(pugi::xml_node node) const
{
    if (DuplicateNames == 0)
        return node;
    return Find(QByteArray::fromRawData(node.name(), static_cast<qsizetype>(std::strlen(node.name()))));
}

pugi::xml_node TXMLOperation::TDocument::Append(const QString& id)
{
    // The identifier names the element, so it must be an XML name for the file to stay readable.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    if (!name.match(id).hasMatch())
        throw EFileError(Message(QT_TRANSLATE_NOOP("Taskwick", "'%1' is not a valid identifier")).arg(id));
    pugi::xml_node node = Root().append_child(Store::XmlText(id).constData());
    Remember(node);
    return node;
}

bool TXMLOperation::TDocument::RemoveFirst(const QString& id)
{
    const QByteArray key = id.toUtf8();
    auto it = Index.find(key);
    if (it == Index.end())
        return false;
    const pugi::xml_node node = it->First;
    if (it->Count == 2)
        --DuplicateNames;
    if (--it->Count == 0)
        Index.erase(it);
    else
        it->First = node.next_sibling(key.constData());
    Root().remove_child(node);
    return true;
}

int TXMLOperation::TDocument::RecordCount() const
{
    int n = 0;
    ForEachRecord([&n](pugi::xml_node) { ++n; });
    return n;
}

namespace {
constexpr unsigned kWriteFlags = pugi::format_raw | pugi::format_no_declaration;

} // namespace

QByteArray Store::Serialize(const pugi::xml_document& doc, qsizetype sizeHint)
{
    TXmlByteWriter writer;
    writer.Data.reserve(std::max<qsizetype>(sizeHint + sizeHint / 8, 1 << 16));
    doc.save(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

namespace {

QByteArray WrittenNode(pugi::xml_node node)
{
    TXmlByteWriter writer;
    node.print(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

} // namespace

// The document written out as Serialize writes it, with the place of each child of the root
// where the root is all the document holds, carries no attributes and has children (the
// written form of other documents is left to Serialize alone).
QByteArray Store::WriteOut(const TXMLOperation::TDocument& doc,
                           std::vector<TXMLOperation::TDocument::Span>& spans, bool& spansKnown,
                           bool exactSize)
{
    spans.clear();
    const pugi::xml_node root = doc.Root();
    spansKnown = root && !root.first_attribute() && !*root.value() && root.first_child() &&
                 doc.Doc.first_child() == root && !root.next_sibling();
    if (!spansKnown)
        return Store::Serialize(doc.Doc, doc.FileSize);
    TXmlByteWriter writer;
    if (exactSize) {
        // Counted first, so that the bytes are held once, in one buffer of their size.
        struct TCounter : pugi::xml_writer
        {
            size_t Size = 0;
            void write(const void*, size_t size) override { Size += size; }
        } counter;
        doc.Doc.save(counter, "", kWriteFlags, pugi::encoding_utf8);
        writer.Data.reserve(qsizetype(counter.Size) + 64);
    } else {
        writer.Data.reserve(std::max<qsizetype>(doc.FileSize + doc.FileSize / 8, 1 << 16));
    }
    writer.Data.append('<').append(root.name()).append('>');
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const qsizetype start = writer.Data.size();
        child.print(writer, "", kWriteFlags, pugi::encoding_utf8);
        spans.push_back({child.internal_object(), start, writer.Data.size() - start});
    }
    writer.Data.append("</").append(root.name()).append('>');
    return std::move(writer.Data);
}

namespace {

// Writes `doc` as `Saved` with one record changed: `edit.Node` rewritten or appended, or the
// record at `edit.Place` taken out. False where the places are not known.
bool SpliceRecord(const TXMLOperation::TDocument& doc, const TRecordEdit& edit, QByteArray& data,
                  std::vector<TXMLOperation::TDocument::Span>& spans)
{
    if (!doc.SpansKnown || doc.Spans.empty() || !doc.Root().first_child())
        return false;
    spans = doc.Spans;
    qsizetype at = 0;
    qsizetype cut = 0;
    QByteArray written;
    size_t shiftFrom = 0;
    if (edit.Kind == TRecordEdit::Removed) {
        if (edit.Place >= spans.size())
            return false;
        at = spans[edit.Place].Start;
        cut = spans[edit.Place].Size;
        spans.erase(spans.begin() + qsizetype(edit.Place));
        shiftFrom = edit.Place;
    } else {
        pugi::xml_node_struct* const node = edit.Node.internal_object();
        if (!node)
            return false;
        written = WrittenNode(edit.Node);
        if (edit.Kind == TRecordEdit::Added) {
            if (edit.Node.previous_sibling().internal_object() != spans.back().Node ||
                edit.Node.next_sibling())
                return false;
            at = spans.back().Start + spans.back().Size;
            spans.push_back({node, at, written.size()});
            shiftFrom = spans.size();
        } else {
            const auto it =
                std::find_if(spans.begin(), spans.end(), [node](const auto& s) { return s.Node == node; });
            if (it == spans.end())
                return false;
            at = it->Start;
            cut = it->Size;
            it->Size = written.size();
            shiftFrom = size_t(it - spans.begin()) + 1;
        }
    }
    const qsizetype delta = written.size() - cut;
    for (size_t i = shiftFrom; i < spans.size(); ++i)
        spans[i].Start += delta;
    data.reserve(doc.Saved.size() + delta);
    data.append(doc.Saved.constData(), at);
    data.append(written);
    data.append(doc.Saved.constData() + at + cut, doc.Saved.size() - at - cut);
    return true;
}

} // namespace

qsizetype Store::RecordPlace(const TXMLOperation::TDocument& doc, pugi::xml_node node)
{
    if (!doc.SpansKnown)
        return -1;
    for (size_t i = 0; i < doc.Spans.size(); ++i)
        if (doc.Spans[i].Node == node.internal_object())
            return qsizetype(i);
    return -1;
}

void TXMLOperation::Save(TDocument& doc, const TRecordEdit* edit,
                         const std::function<QString()>& beforeReplace)
{
    if (&doc == FTaskDocument.get())
        DropLoadedViews();
    QByteArray data;
    std::vector<TDocument::Span> spans;
    bool spansKnown = edit && SpliceRecord(doc, *edit, data, spans);
    if (!spansKnown)
        data = Store::WriteOut(doc, spans, spansKnown);
    // A draft of the task file being saved on another thread meanwhile finishes first.
    std::unique_lock<std::mutex> writing;
    if (&doc == FTaskDocument.get())
        writing = std::unique_lock<std::mutex>(FTaskGate->Writing);
    const QString error = FReadOnly ? QString() : SaveFileAtomically(doc.Path, data, beforeReplace);
    if (!error.isEmpty()) {
        doc.Restore();
        ++FRevision;
        if (&doc == FTaskDocument.get())
            TaskFileSaved();
        throw EFileError(error);
    }
    doc.FileSize = data.size();
    doc.Saved = std::move(data);
    doc.SavedKept = true;
    doc.Spans = std::move(spans);
    doc.SpansKnown = spansKnown;
    ++FRevision;
    if (&doc == FTaskDocument.get())
        TaskFileSaved();
}

void TXMLOperation::TaskFileSaved()
{
    ++FTaskRevision;
    FTaskGate->Revision = FTaskRevision;
}
