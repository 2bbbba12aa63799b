#include "data/uXMLOperate.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/StoredFormats.h"
#include "data/XmlBytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

TXMLOperation* XMLOperation = nullptr;

namespace {

const char* const kDefaultTaskFile = "<tasklist>\r\n"
                                     "</tasklist>\r\n";

const char* const kDefaultCategoryFile =
    "<categorylist>\r\n"
    "<category20081124202715129><categoryname>Personal</categoryname><categoryiconid>4</categoryiconid>"
    "</category20081124202715129>\r\n"
    "</categorylist>\r\n";

const char* const kDefaultSettingFile = "<setting>\r\n"
                                        "<startwithwindows>true</startwithwindows>\r\n"
                                        "<minimizeonstart>false</minimizeonstart>\r\n"
                                        "<alwaysontop>false</alwaysontop>\r\n"
                                        "<alphablendstate>false</alphablendstate>\r\n"
                                        "<alphablendvalue>220</alphablendvalue>\r\n"
                                        "<markformalphablendstate>true</markformalphablendstate>\r\n"
                                        "<markformalphablendvalue>220</markformalphablendvalue>\r\n"
                                        "<donetaskputinbottom>false</donetaskputinbottom>\r\n"
                                        "<sortbycolumn>default</sortbycolumn>\r\n"
                                        "<displayfilter>all</displayfilter>\r\n"
                                        "</setting>\r\n";

QString Translate(const char* text)
{
    return QCoreApplication::translate("Taskwick", text);
}

// Keeps only characters that XML 1.0 can hold: tab, line feed, carriage return, and the
// rest from U+0020 on, without the non-characters U+FFFE and U+FFFF and unpaired surrogates.
QByteArray XmlText(const QString& text)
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

void FlattenMarkedUpValue(pugi::xml_node value);

QString ReadChild(pugi::xml_node node, const char* name)
{
    const pugi::xml_node child = node.child(name);
    if (child.first_child())
        FlattenMarkedUpValue(child);
    return QString::fromUtf8(child.text().get());
}

void SetChild(pugi::xml_node node, const char* name, const QString& value)
{
    pugi::xml_node child = node.child(name);
    if (!child)
        child = node.append_child(name);
    // A hand-edited value holding markup was read as its text: the text replaces it whole.
    while (pugi::xml_node inner = child.first_child())
        child.remove_child(inner);
    child.text().set(XmlText(value).constData());
}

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
    QByteArray kept = XmlText(QString(text).remove(QChar(0)));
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

// A value edited by hand to hold markup ("Buy <b>milk</b>") reads as its text ("Buy milk")
// instead of as nothing: the markup is taken out of the document where it is read.
void FlattenMarkedUpValue(pugi::xml_node value)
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

} // namespace

// One loaded data file, with an index from element name to the first element of that name.
struct TXMLOperation::TDocument
{
    struct Entry
    {
        pugi::xml_node First;
        int Count = 0;
    };

    QString Path;
    qsizetype FileSize = 0; // as loaded or last saved: the buffer of the next save is made that large
    // The file's bytes as last saved, once the store has saved it: a change of one record is
    // written into them. Until then the file itself holds the bytes as loaded (saves replace it
    // atomically, so a failed save leaves it so), and the parser keeps the one copy it needs.
    QByteArray Saved;
    bool SavedKept = false;
    pugi::xml_document Doc;
    QHash<QByteArray, Entry> Index;
    int DuplicateNames = 0; // names that more than one element of the root bears
    // Where each child of the root stands in Saved, once Saved is this document as the store
    // writes it out (after its first save): a change of one record then writes that record
    // alone into a copy of Saved, rather than the whole document anew.
    struct Span
    {
        pugi::xml_node_struct* Node;
        qsizetype Start;
        qsizetype Size;
    };
    std::vector<Span> Spans;
    bool SpansKnown = false;

    // Set while another thread reads the file: the texts of a failure, which the store's own
    // reading gives again, are not translated there.
    bool Quiet = false;
    QString Message(const char* text) const { return Quiet ? QString() : Translate(text); }

    pugi::xml_node Root() const { return Doc.document_element(); }

    EFileError ReadError(const QFile& file) const
    {
        return EFileError(
            Message("Cannot read '%1': %2").arg(QDir::toNativeSeparators(Path), file.errorString()));
    }

    // Reads and parses the file; the document stays as it was when either fails. With
    // `missing`, a file that does not exist reads as that text.
    void Load(const char* missing = nullptr)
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

    // The bytes the file holds as loaded or last saved.
    QByteArray LastSaved() const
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

    // Puts the document back as the file holds it, after a save that failed: a change that
    // did not reach the file does not stay in memory either. Should the file no longer read,
    // the document stays as it is and the failed save is what the person is told.
    void Restore()
    {
        try {
            if (SavedKept)
                Parse(Saved.constData(), size_t(Saved.size()), false);
            else
                Load();
        } catch (const EFileError&) {
        }
    }

    // Parses `data`; the parser takes over `data` when `own` (it must then come from pugixml's
    // allocation function). Replaces the document only when the data is a well-formed file.
    void Parse(const char* data, size_t size, bool own)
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
            return EFileError(Message("'%1' is not a well-formed data file: %2 (at byte %3)")
                                  .arg(QDir::toNativeSeparators(Path), reason)
                                  .arg(offset));
        };
        if (!result)
            throw malformed(QString::fromUtf8(result.description()), result.offset);
        pugi::xml_node root;
        for (pugi::xml_node node = parsed.first_child(); node; node = node.next_sibling()) {
            if (node.type() == pugi::node_element) {
                if (root)
                    throw malformed(Message("More than one root element"), node.offset_debug());
                root = node;
            } else if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
                       !QByteArray(node.value()).trimmed().isEmpty()) {
                throw malformed(Message("Text outside the root element"), node.offset_debug());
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

    // Indexes the root's children anew, after they were renamed.
    void Reindex()
    {
        Index.clear();
        DuplicateNames = 0;
        for (pugi::xml_node child = Root().first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                Remember(child);
    }

    void Remember(pugi::xml_node node)
    {
        Entry& entry = Index[QByteArray(node.name())];
        if (entry.Count++ == 0)
            entry.First = node;
        else if (entry.Count == 2)
            ++DuplicateNames;
    }

    pugi::xml_node Find(const QString& id) const { return Find(id.toUtf8()); }
    pugi::xml_node Find(const QByteArray& name) const
    {
        const auto it = Index.constFind(name);
        return it == Index.constEnd() ? pugi::xml_node() : it->First;
    }
    // The first element named as `node` is.
    pugi::xml_node FirstNamedAs(pugi::xml_node node) const
    {
        if (DuplicateNames == 0)
            return node;
        return Find(QByteArray::fromRawData(node.name(), static_cast<qsizetype>(std::strlen(node.name()))));
    }

    pugi::xml_node Append(const QString& id)
    {
        // The identifier names the element, so it must be an XML name for the file to stay readable.
        static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
        if (!name.match(id).hasMatch())
            throw EFileError(Message("'%1' is not a valid identifier").arg(id));
        pugi::xml_node node = Root().append_child(XmlText(id).constData());
        Remember(node);
        return node;
    }

    // Removes the first element named `id`; false when there is none.
    bool RemoveFirst(const QString& id)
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

    template <typename Fn> void ForEachRecord(Fn fn) const
    {
        for (pugi::xml_node child = Root().first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                fn(child);
    }

    int RecordCount() const
    {
        int n = 0;
        ForEachRecord([&n](pugi::xml_node) { ++n; });
        return n;
    }
};

namespace {

// Gives a category document that holds no category the default one, exactly as a new category
// file holds it, so that a task always has a category to go into; false when it holds one.
bool RestoreDefaultCategory(TXMLOperation::TDocument& doc)
{
    if (doc.RecordCount() > 0)
        return false;
    pugi::xml_document defaults;
    defaults.load_string(kDefaultCategoryFile);
    doc.Remember(doc.Root().append_copy(defaults.document_element().first_child()));
    return true;
}

} // namespace

struct TXMLOperation::TLoadedViews
{
    TFormatSettings Formats;
    std::optional<QList<TTaskListEntry>> Entries;
    std::optional<TTaskInfoList> WithReminder;
    std::optional<TTaskInfoList> WithNote;
};

TXMLOperation::TXMLOperation(const QString& folder, const TFormatSettings& formats,
                             std::unique_ptr<TTaskFilePreload> preload)
    : FTaskDocument(std::make_unique<TDocument>()), FCategoryDoc(std::make_unique<TDocument>()),
      FSettingDoc(std::make_unique<TDocument>()), FFormats(formats)
{
    Open(folder, std::move(preload));
}

TXMLOperation::TXMLOperation(const QString& folder, const TFormatSettings& formats, TReadOnly)
    : FTaskDocument(std::make_unique<TDocument>()), FCategoryDoc(std::make_unique<TDocument>()),
      FSettingDoc(std::make_unique<TDocument>()), FFormats(formats), FReadOnly(true)
{
    Open(folder, nullptr);
}

void TXMLOperation::Open(const QString& folder, std::unique_ptr<TTaskFilePreload> preload)
{
    const QDir dir(folder);
    FTaskFile = dir.filePath(TaskFileName);
    FCategoryFile = dir.filePath(CategoryFileName);
    FSettingFile = dir.filePath(SettingFileName);
    FTaskDocument->Path = FTaskFile;
    FCategoryDoc->Path = FCategoryFile;
    FSettingDoc->Path = FSettingFile;
    CheckDataFiles();
    // The preload goes on reading what the window first shows of the file it parsed; the
    // document is touched only once that is done (TaskDoc).
    if (std::unique_ptr<TDocument> preloaded = preload ? preload->Take(FTaskFile) : nullptr) {
        preloaded->Quiet = false;
        FTaskDocument = std::move(preloaded);
        FPreload = std::move(preload);
    } else {
        FTaskDocument->Load(FReadOnly ? kDefaultTaskFile : nullptr);
    }
    FCategoryDoc->Load(FReadOnly ? kDefaultCategoryFile : nullptr);
    if (RestoreDefaultCategory(*FCategoryDoc)) {
        try {
            Save(*FCategoryDoc);
        } catch (const EFileError&) {
            // A folder that cannot be written still starts, with the default category in memory
            // (again, should the failed save have put the document back as the file holds it):
            // reading this file gives it at every start.
            RestoreDefaultCategory(*FCategoryDoc);
        }
    }
    FSettingDoc->Load(FReadOnly ? kDefaultSettingFile : nullptr);
    RenameDuplicateTasks();
    ReconcileFormats(folder);
}

void TXMLOperation::RenameDuplicateTasks()
{
    TDocument& doc = TaskDoc();
    if (doc.DuplicateNames == 0)
        return;
    // A second element named as one already read is a task of its own (two copied by hand, say):
    // it gets an identifier of its own, so that each row of the list opens and ticks its task.
    QSet<QByteArray> seen;
    QList<pugi::xml_node> again;
    doc.ForEachRecord([&](pugi::xml_node node) {
        const QByteArray name(node.name());
        if (seen.contains(name))
            again.append(node);
        else
            seen.insert(name);
    });
    const QDateTime now = Clock::Now();
    for (pugi::xml_node node : std::as_const(again)) {
        const QString id = MakeIdentifier(QStringLiteral("task"), now, [&seen](const QString& taken) {
            return seen.contains(taken.toUtf8());
        });
        seen.insert(id.toUtf8());
        node.set_name(id.toUtf8().constData());
    }
    doc.Reindex();
    try {
        Save(doc);
    } catch (const EFileError& e) {
        // The file could not be written: it keeps both as they are, the second read as the first
        // until a save succeeds.
        FNotices.append(e.Message());
    }
}

void TXMLOperation::DropLoadedViews()
{
    TaskDoc(); // the preload is done with them
    FLoadedViews.reset();
}

TXMLOperation::TDocument& TXMLOperation::TaskDoc() const
{
    if (FPreload) {
        FPreload->Finish(FLoadedViews);
        FPreload.reset();
    }
    return *FTaskDocument;
}

template <typename T> bool TXMLOperation::LoadedView(std::optional<T> TLoadedViews::*view, T& into) const
{
    TaskDoc(); // the preload's views are in once it is done
    // The views read the file as loaded: the first save of it drops them. Read in other
    // formats than the store's, they would not tell what the store reads.
    if (!FLoadedViews || !SameTextForms(FLoadedViews->Formats, FFormats) ||
        FLoadedViews->Formats.TwoDigitYearPivot != FFormats.TwoDigitYearPivot)
        return false;
    const std::optional<T>& held = (*FLoadedViews).*view;
    if (!held)
        return false;
    into = *held; // shared until either side changes it
    return true;
}

TXMLOperation::~TXMLOperation() = default;

void TXMLOperation::CheckDataFiles()
{
    if (FReadOnly)
        return; // a missing file reads as its default text
    const std::pair<const QString*, const char*> files[] = {{&FTaskFile, kDefaultTaskFile},
                                                            {&FCategoryFile, kDefaultCategoryFile},
                                                            {&FSettingFile, kDefaultSettingFile}};
    for (const auto& [path, text] : files) {
        if (QFileInfo::exists(*path))
            continue;
        const QString error = SaveFileAtomically(*path, QByteArray(text));
        if (!error.isEmpty())
            throw EFileError(error);
    }
}

namespace {
constexpr unsigned kWriteFlags = pugi::format_raw | pugi::format_no_declaration;

QByteArray Serialize(const pugi::xml_document& doc, qsizetype sizeHint)
{
    TXmlByteWriter writer;
    writer.Data.reserve(std::max<qsizetype>(sizeHint + sizeHint / 8, 1 << 16));
    doc.save(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

QByteArray WrittenNode(pugi::xml_node node)
{
    TXmlByteWriter writer;
    node.print(writer, "", kWriteFlags, pugi::encoding_utf8);
    return std::move(writer.Data);
}

// The document written out as Serialize writes it, with the place of each child of the root
// where the root is all the document holds, carries no attributes and has children (the
// written form of other documents is left to Serialize alone).
QByteArray WriteOut(const TXMLOperation::TDocument& doc, std::vector<TXMLOperation::TDocument::Span>& spans,
                    bool& spansKnown)
{
    spans.clear();
    const pugi::xml_node root = doc.Root();
    spansKnown = root && !root.first_attribute() && !*root.value() && root.first_child() &&
                 doc.Doc.first_child() == root && !root.next_sibling();
    if (!spansKnown)
        return Serialize(doc.Doc, doc.FileSize);
    TXmlByteWriter writer;
    writer.Data.reserve(std::max<qsizetype>(doc.FileSize + doc.FileSize / 8, 1 << 16));
    writer.Data.append('<').append(root.name()).append('>');
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const qsizetype start = writer.Data.size();
        child.print(writer, "", kWriteFlags, pugi::encoding_utf8);
        spans.push_back({child.internal_object(), start, writer.Data.size() - start});
    }
    writer.Data.append("</").append(root.name()).append('>');
    return std::move(writer.Data);
}
} // namespace

// What a save changed: one child of the root rewritten, appended or taken out (by its place
// among the children before).
struct TRecordEdit
{
    enum TKind
    {
        Changed,
        Added,
        Removed
    } Kind;
    pugi::xml_node Node;
    size_t Place = 0; // of the record taken out
};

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

// The place of a child of the root among the children, where the places are known; else -1.
qsizetype RecordPlace(const TXMLOperation::TDocument& doc, pugi::xml_node node)
{
    if (!doc.SpansKnown)
        return -1;
    for (size_t i = 0; i < doc.Spans.size(); ++i)
        if (doc.Spans[i].Node == node.internal_object())
            return qsizetype(i);
    return -1;
}

} // namespace

void TXMLOperation::Save(TDocument& doc, const TRecordEdit* edit)
{
    if (&doc == FTaskDocument.get())
        DropLoadedViews();
    QByteArray data;
    std::vector<TDocument::Span> spans;
    bool spansKnown = edit && SpliceRecord(doc, *edit, data, spans);
    if (!spansKnown)
        data = WriteOut(doc, spans, spansKnown);
    const QString error = FReadOnly ? QString() : SaveFileAtomically(doc.Path, data);
    if (!error.isEmpty()) {
        doc.Restore();
        ++FRevision;
        if (&doc == FTaskDocument.get())
            ++FTaskRevision;
        throw EFileError(error);
    }
    doc.FileSize = data.size();
    doc.Saved = std::move(data);
    doc.SavedKept = true;
    doc.Spans = std::move(spans);
    doc.SpansKnown = spansKnown;
    ++FRevision;
    if (&doc == FTaskDocument.get())
        ++FTaskRevision;
}

namespace {

// The backups kept in the backup folder, at most.
constexpr int kKeptBackups = 10;

// A copy of `data` in `folder`, unless a copy with the same content is there already; then only
// the ten newest copies are kept. Returns an empty text on success, else the reason.
QString KeepBackup(const QString& folder, const QByteArray& data)
{
    if (!QDir().mkpath(folder))
        return Translate("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    const QStringList filter{QStringLiteral("task-*.qrn")};
    for (const QFileInfo& copy : dir.entryInfoList(filter, QDir::Files)) {
        if (copy.size() != data.size())
            continue;
        QFile file(copy.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == data)
            return QString();
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = dir.filePath(QStringLiteral("task-%1.qrn").arg(stamp));
    for (int n = 2; QFileInfo::exists(backup); ++n) // never over an earlier copy
        backup = dir.filePath(QStringLiteral("task-%1-%2.qrn").arg(stamp).arg(n, 2, 10, QLatin1Char('0')));
    QString error;
    try {
        error = SaveFileAtomically(backup, data);
    } catch (const EFileError& e) {
        error = e.Message();
    }
    if (!error.isEmpty())
        return error;
    // Newest first: by the time written, then by name (the stamp and its number).
    QFileInfoList copies = dir.entryInfoList(filter, QDir::Files);
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() > b.lastModified();
        return a.fileName() > b.fileName();
    });
    for (qsizetype i = kKeptBackups; i < copies.size(); ++i)
        if (copies[i].filePath() != backup)
            QFile::remove(copies[i].filePath());
    return QString();
}

} // namespace

void TXMLOperation::ReconcileFormats(const QString& folder)
{
    const QDir state(QDir(folder).filePath(StateFolderName));
    const QString recordPath = state.filePath(StoredFormatsFileName);
    const TStoredFormats record = ReadStoredFormats(recordPath);
    TFormatSettings written = FFormats;
    if (record.Known) {
        written = record.Written;
        if (record.Rewriting &&
            QCryptographicHash::hash(TaskDoc().LastSaved(), QCryptographicHash::Sha256).toHex() ==
                record.TargetHash)
            written = record.Target;
    }
    if (record.Known && !record.Rewriting && SameTextForms(written, FFormats))
        return;

    auto writeRecord = [&recordPath, &state](const TStoredFormats& r) {
        if (!state.exists() && !QDir().mkpath(state.path()))
            return Translate("Cannot create the folder '%1'.").arg(QDir::toNativeSeparators(state.path()));
        return WriteStoredFormats(recordPath, r);
    };
    TStoredFormats done;
    done.Known = true;
    done.Written = FFormats;

    QVector<TFormatSettings> candidates{FFormats};
    candidates += WellKnownFormats();
    auto storedTexts = [this](const std::function<void(pugi::xml_node, const char*, bool)>& each) {
        TaskDoc().ForEachRecord([&](pugi::xml_node node) {
            if (TaskDoc().FirstNamedAs(node) != node) // a duplicate is never read
                return;
            if (ReadChild(node, "taskduedate") != QLatin1String("none"))
                each(node, "taskduedate", false);
            if (std::strcmp(node.child("taskreminderstate").text().get(), "true") == 0) {
                each(node, "taskreminderdate", false);
                each(node, "taskremindertime", true);
            }
        });
    };

    // Without a record, the file's texts were all written in one format: the one that reads
    // them, decided from all of them together, never one text in one format and its neighbour
    // in another.
    TFileFormatsGuess guess;
    if (!record.Known) {
        // Each distinct text once: many tasks share a day.
        QVector<TStoredText> texts;
        QSet<QString> seen[2];
        storedTexts([&texts, &seen](pugi::xml_node node, const char* name, bool time) {
            const QString text = QString::fromUtf8(node.child(name).text().get());
            if (!text.isEmpty() && !seen[time].contains(text)) {
                seen[time].insert(text);
                texts.append({text, time});
            }
        });
        guess = GuessFileFormats(texts, candidates);
        written = candidates[guess.Chosen];
    }

    // Every stored date and time text is read in the formats it was written in (or, where it
    // does not read there, in any known format that reads it as one value) and written anew.
    int rewritten = 0;
    storedTexts([&](pugi::xml_node node, const char* name, bool time) {
        pugi::xml_node child = node.child(name);
        const QString text = QString::fromUtf8(child.text().get());
        TDateTime value = 0;
        if (!child || text.isEmpty() || !ReadStoredText(text, time, written, candidates, value))
            return;
        const QString now = time ? TimeToStr(value, FFormats) : DateToStr(value, FFormats);
        if (now != text) {
            child.text().set(XmlText(now).constData());
            ++rewritten;
        }
    });
    if (FReadOnly) {
        // Read as the program reads them; the program writes them anew when it next starts.
        if (rewritten > 0)
            DropLoadedViews();
        return;
    }
    const QString backups = state.filePath(BackupFolderName);
    if (guess.Assumed) {
        // Told once: the record written below says which formats the file is in from now on.
        const QString error = KeepBackup(backups, TaskDoc().LastSaved());
        FNotices.append(
            Translate("The task file does not say in which regional formats its dates were written, and they "
                      "read as different days in different ones. They were read in the current formats (%1): "
                      "%2 read as %3. %4")
                .arg(FFormats.ShortDateFormat, guess.Example,
                     TDateTimeToDate(guess.ExampleValue).toString(QStringLiteral("d MMMM yyyy")),
                     error.isEmpty() ? Translate("A copy of the file as it was is in '%1'.")
                                           .arg(QDir::toNativeSeparators(backups))
                                     : error));
    }
    if (rewritten == 0) {
        writeRecord(done); // without a record the texts are read as they are: nothing is lost
        return;
    }
    DropLoadedViews(); // they hold the texts as they were

    // A copy of the file as it was, a record that says what is being done, the file, and
    // then the record of the new formats: a crash at any step leaves texts that read right.
    auto giveUp = [&](const QString& reason) {
        TaskDoc().Restore();
        FFormats = written;
        FNotices.append(Translate("The dates and times of the tasks stay in the regional formats they were "
                                  "written in, since they could not be rewritten in the new ones: %1")
                            .arg(reason));
    };
    QString error = KeepBackup(backups, TaskDoc().LastSaved());
    if (!error.isEmpty())
        return giveUp(error);
    TStoredFormats rewriting;
    rewriting.Known = true;
    rewriting.Written = written;
    rewriting.Rewriting = true;
    rewriting.Target = FFormats;
    rewriting.TargetHash =
        QCryptographicHash::hash(Serialize(TaskDoc().Doc, TaskDoc().FileSize), QCryptographicHash::Sha256)
            .toHex();
    error = writeRecord(rewriting);
    if (!error.isEmpty())
        return giveUp(error);
    try {
        Save(TaskDoc());
    } catch (const EFileError& e) {
        return giveUp(e.Message());
    }
    error = writeRecord(done);
    if (!error.isEmpty())
        FNotices.append(error);
}

namespace {

// The children a task is read from, in the order in which the store writes them.
enum TaskChild
{
    ChildName,
    ChildCategory,
    ChildPriority,
    ChildContent,
    ChildDueDate,
    ChildReminderState,
    ChildReminderTime,
    ChildReminderDate,
    ChildState,
    ChildNoteState,
    ChildNoteTop,
    ChildNoteLeft,
    ChildUid,
    ChildRepeat,
    TaskChildCount
};
constexpr const char* kTaskChildNames[TaskChildCount] = {
    "taskname",          "taskcategoryid",   "taskpriorityid",   "taskcontent", "taskduedate",
    "taskreminderstate", "taskremindertime", "taskreminderdate", "taskstate",   "markformstate",
    "markformtop",       "markformleft",     "taskuid",          "taskrepeat"};

// The text of the first child of each name ("" when there is none), found in one pass over
// the children instead of one search per name.
std::array<const char*, TaskChildCount> TaskChildTexts(pugi::xml_node node)
{
    std::array<const char*, TaskChildCount> texts{};
    int next = 0; // children normally stand in the order of kTaskChildNames
    int found = 0;
    for (pugi::xml_node child = node.first_child(); child && found < TaskChildCount;
         child = child.next_sibling()) {
        const char* name = child.name();
        int slot = next < TaskChildCount && std::strcmp(name, kTaskChildNames[next]) == 0 ? next : -1;
        for (int i = 0; slot < 0 && i < TaskChildCount; ++i)
            if (std::strcmp(name, kTaskChildNames[i]) == 0)
                slot = i;
        if (slot < 0)
            continue;
        next = slot + 1;
        if (!texts[slot]) {
            if (child.first_child())
                FlattenMarkedUpValue(child);
            texts[slot] = child.text().get();
            ++found;
        }
    }
    for (const char*& text : texts)
        if (!text)
            text = "";
    return texts;
}

// The text as a string; the few short texts that most tasks share ("0" to "2", "true",
// "false", "none") come from shared constants instead of a conversion and an allocation each.
QString TaskText(const char* text)
{
    static const QString shared[] = {QStringLiteral("0"),    QStringLiteral("1"),     QStringLiteral("2"),
                                     QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("none")};
    const QLatin1StringView view(text);
    for (const QString& s : shared)
        if (view == s)
            return s;
    return QString::fromUtf8(text);
}

// A stored number; one that does not convert counts as `fallback` (a note's place not stored
// yet, a category icon outside the list) rather than hiding every other record of its file.
qint32 LenientInt(const char* text, qint32 fallback = 0)
{
    try {
        return StrToInt(QString::fromUtf8(text));
    } catch (const EConvertError&) {
        return fallback;
    }
}

// Boolean text: only the exact text "true" is true.
bool IsTrue(const char* text)
{
    return std::strcmp(text, "true") == 0;
}

// The reminder of a task's texts. A reminder text that does not read switches off this task's
// reminder alone: the task stays listed and editable, and every other task reads as usual.
void ReadReminder(const std::array<const char*, TaskChildCount>& text, const TFormatSettings& fmt,
                  TReminderInfo& reminder, bool& unreadable, QString& unreadableText)
{
    if (!IsTrue(text[ChildReminderState]))
        return;
    const QString date = QString::fromUtf8(text[ChildReminderDate]);
    const QString time = QString::fromUtf8(text[ChildReminderTime]);
    try {
        unreadableText = date;
        reminder.Date = StrToDate(date, fmt);
        unreadableText = time;
        reminder.Time = StrToTime(time, fmt);
        unreadableText.clear();
        reminder.State = true;
    } catch (const EConvertError&) {
        unreadable = true;
        reminder.Date = reminder.Time = 0;
    }
}

QString DueDateText(const char* text)
{
    return *text ? TaskText(text) : QStringLiteral("none");
}

TTaskInfo ReadTask(pugi::xml_node node, const QString& id, const TFormatSettings& fmt)
{
    const std::array<const char*, TaskChildCount> text = TaskChildTexts(node);
    TTaskInfo task;
    task.ID = id;
    task.TaskName = QString::fromUtf8(text[ChildName]);
    task.TaskCategoryID = QString::fromUtf8(text[ChildCategory]);
    task.TaskPriorityID = TaskText(text[ChildPriority]);
    task.TaskContent = QString::fromUtf8(text[ChildContent]);
    task.TaskDueDate = DueDateText(text[ChildDueDate]);
    ReadReminder(text, fmt, task.Reminder, task.Unreadable, task.UnreadableText);
    task.TaskState = TaskText(text[ChildState]);
    if (IsTrue(text[ChildNoteState])) {
        task.MarkFormState = true;
        task.MarkFormTop = LenientInt(text[ChildNoteTop]);
        task.MarkFormLeft = LenientInt(text[ChildNoteLeft]);
    }
    task.Uid = QString::fromUtf8(text[ChildUid]);
    task.RepeatRule = QString::fromUtf8(text[ChildRepeat]);
    return task;
}

// What the task list shows of a task. The category identifiers of many tasks are the same
// text: `categories` hands out one shared copy of each.
TTaskListEntry ReadTaskListEntry(pugi::xml_node node, const QString& id, const TFormatSettings& fmt,
                                 QHash<QByteArray, QString>& categories)
{
    const std::array<const char*, TaskChildCount> text = TaskChildTexts(node);
    TTaskListEntry entry;
    entry.ID = id;
    entry.TaskName = QString::fromUtf8(text[ChildName]);
    const QByteArray category =
        QByteArray::fromRawData(text[ChildCategory], qsizetype(std::strlen(text[ChildCategory])));
    auto shared = categories.constFind(category);
    if (shared == categories.constEnd())
        shared =
            categories.insert(QByteArray(category.constData(), category.size()), QString::fromUtf8(category));
    entry.TaskCategoryID = *shared;
    entry.TaskPriorityID = TaskText(text[ChildPriority]);
    entry.TaskDueDate = DueDateText(text[ChildDueDate]);
    TReminderInfo reminder;
    ReadReminder(text, fmt, reminder, entry.Unreadable, entry.UnreadableText);
    entry.ReminderState = reminder.State;
    entry.TaskState = TaskText(text[ChildState]);
    return entry;
}

// The tasks of `doc` that have any of `traits` (TXMLOperation::TTaskTrait), in file order.
void ReadTasksWith(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt, unsigned traits,
                   TTaskInfoList& list)
{
    TTaskInfoList result;
    doc.ForEachRecord([&](pugi::xml_node child) {
        const pugi::xml_node node = doc.FirstNamedAs(child);
        if (((traits & TXMLOperation::WithReminder) &&
             IsTrue(node.child(kTaskChildNames[ChildReminderState]).text().get())) ||
            ((traits & TXMLOperation::WithNote) &&
             IsTrue(node.child(kTaskChildNames[ChildNoteState]).text().get())))
            result.append(ReadTask(node, QString::fromUtf8(child.name()), fmt));
    });
    list = std::move(result);
}

void ReadTaskListEntries(const TXMLOperation::TDocument& doc, const TFormatSettings& fmt,
                         QList<TTaskListEntry>& list)
{
    QList<TTaskListEntry> result;
    result.reserve(doc.RecordCount());
    QHash<QByteArray, QString> categories;
    doc.ForEachRecord([&](pugi::xml_node child) {
        result.append(
            ReadTaskListEntry(doc.FirstNamedAs(child), QString::fromUtf8(child.name()), fmt, categories));
    });
    list = std::move(result);
}

// The facts a task has beyond the twelve children. A UID, once given, stays: a record without
// one keeps the stored one. The repeat rule is the record's: none removes a stored one.
void SetTaskFacts(pugi::xml_node node, const TTaskInfo& task)
{
    if (!task.Uid.isEmpty())
        SetChild(node, "taskuid", task.Uid);
    if (!task.RepeatRule.isEmpty())
        SetChild(node, "taskrepeat", task.RepeatRule);
    else
        while (node.remove_child("taskrepeat")) {
        }
}

void SetTaskChild(pugi::xml_node node, TaskChild child, const QString& value)
{
    SetChild(node, kTaskChildNames[child], value);
}

// The reminder's state, and its time and date while it is on, or always when `offTexts`: a
// reminder switched off otherwise keeps the texts it had.
void SetReminderChildren(pugi::xml_node node, const TReminderInfo& reminder, const TFormatSettings& fmt,
                         bool offTexts)
{
    SetTaskChild(node, ChildReminderState, BoolToStr(reminder.State));
    if (reminder.State || offTexts) {
        SetTaskChild(node, ChildReminderTime, TimeToStr(reminder.Time, fmt));
        SetTaskChild(node, ChildReminderDate, DateToStr(reminder.Date, fmt));
    }
}

void SetNoteChildren(pugi::xml_node node, const TTaskInfo& task)
{
    SetTaskChild(node, ChildNoteState, BoolToStr(task.MarkFormState));
    SetTaskChild(node, ChildNoteTop, IntToStr(task.MarkFormTop));
    SetTaskChild(node, ChildNoteLeft, IntToStr(task.MarkFormLeft));
}

enum class TaskWrite
{
    New,    // a new element: every child, in the store's order
    Update, // a stored element: the done state is left alone (ticking sets it), and so are the
            // reminder texts while the reminder is off
};

// Writes a task record into its element; children the record does not describe stay as they are.
void WriteTask(pugi::xml_node node, const TTaskInfo& task, const TFormatSettings& fmt, TaskWrite write)
{
    SetTaskChild(node, ChildName, task.TaskName);
    SetTaskChild(node, ChildCategory, task.TaskCategoryID);
    SetTaskChild(node, ChildPriority, task.TaskPriorityID);
    SetTaskChild(node, ChildContent, task.TaskContent);
    // "No due date" is stored as an empty text or as "none": an update that gives none keeps
    // the form the file has.
    auto noDueDate = [](QStringView text) { return text.isEmpty() || text == QLatin1String("none"); };
    if (write == TaskWrite::New || !noDueDate(task.TaskDueDate) ||
        !noDueDate(QString::fromUtf8(node.child(kTaskChildNames[ChildDueDate]).text().get())))
        SetTaskChild(node, ChildDueDate, task.TaskDueDate);
    SetReminderChildren(node, task.Reminder, fmt, write == TaskWrite::New);
    if (write == TaskWrite::New)
        SetTaskChild(node, ChildState, task.TaskState);
    SetNoteChildren(node, task);
    SetTaskFacts(node, task);
}

TCategoryInfo ReadCategory(pugi::xml_node node, const QString& id)
{
    TCategoryInfo category;
    category.ID = id;
    category.CategoryName = ReadChild(node, "categoryname");
    category.CategoryIconID = LenientInt(node.child("categoryiconid").text().get(), -1);
    return category;
}

void WriteCategory(pugi::xml_node node, const TCategoryInfo& category)
{
    SetChild(node, "categoryname", category.CategoryName);
    SetChild(node, "categoryiconid", IntToStr(category.CategoryIconID));
}

} // namespace

void TXMLOperation::GetTaskList(TTaskInfoList& list) const
{
    TTaskInfoList result;
    result.reserve(TaskDoc().RecordCount());
    TaskDoc().ForEachRecord([&](pugi::xml_node child) {
        // The first element of that name holds the record, as a search by identifier finds it.
        result.append(ReadTask(TaskDoc().FirstNamedAs(child), QString::fromUtf8(child.name()), FFormats));
    });
    list = std::move(result);
}

void TXMLOperation::GetTasksWith(TTaskInfoList& list, unsigned traits) const
{
    if ((traits == WithReminder && LoadedView(&TLoadedViews::WithReminder, list)) ||
        (traits == WithNote && LoadedView(&TLoadedViews::WithNote, list)))
        return;
    ReadTasksWith(TaskDoc(), FFormats, traits, list);
}

void TXMLOperation::GetTaskListEntries(QList<TTaskListEntry>& list) const
{
    if (!LoadedView(&TLoadedViews::Entries, list))
        ReadTaskListEntries(TaskDoc(), FFormats, list);
}

bool TXMLOperation::GetTaskListEntry(const QString& id, TTaskListEntry& entry) const
{
    const pugi::xml_node node = TaskDoc().Find(id);
    if (!node)
        return false;
    QHash<QByteArray, QString> categories;
    entry = ReadTaskListEntry(node, id, FFormats, categories);
    return true;
}

void TXMLOperation::GetTask(const QString& id, TTaskInfo& task) const
{
    const pugi::xml_node node = TaskDoc().Find(id);
    if (node)
        task = ReadTask(node, id, FFormats);
}

void TXMLOperation::AddTask(const TTaskInfo& task)
{
    CheckDataFiles();
    const pugi::xml_node node = TaskDoc().Append(task.ID);
    WriteTask(node, task, FFormats, TaskWrite::New);
    const TRecordEdit added{TRecordEdit::Added, node};
    Save(TaskDoc(), &added);
}

void TXMLOperation::AddTasks(const TTaskInfoList& tasks, const Tcategorylist& categories)
{
    CheckDataFiles();
    if (!categories.isEmpty()) {
        for (const TCategoryInfo& category : categories)
            WriteCategory(FCategoryDoc->Append(category.ID), category);
        Save(*FCategoryDoc);
    }
    if (tasks.isEmpty())
        return;
    for (const TTaskInfo& task : tasks)
        WriteTask(TaskDoc().Append(task.ID), task, FFormats, TaskWrite::New);
    try {
        Save(TaskDoc());
    } catch (...) {
        // The new categories go again, so that both files stay as they were.
        bool removed = false;
        for (const TCategoryInfo& category : categories)
            removed = FCategoryDoc->RemoveFirst(category.ID) || removed;
        if (removed) {
            try {
                Save(*FCategoryDoc);
            } catch (...) {
            }
        }
        throw;
    }
}

void TXMLOperation::UpdateTask(const TTaskInfo& task)
{
    pugi::xml_node node = TaskDoc().Find(task.ID);
    if (!node) {
        AddTask(task);
        return;
    }
    WriteTask(node, task, FFormats, TaskWrite::Update);
    const TRecordEdit changed{TRecordEdit::Changed, node};
    Save(TaskDoc(), &changed);
}

void TXMLOperation::DeleteTask(const QString& id)
{
    const qsizetype place = RecordPlace(TaskDoc(), TaskDoc().Find(id));
    if (!TaskDoc().RemoveFirst(id))
        return;
    const TRecordEdit removed{TRecordEdit::Removed, pugi::xml_node(), size_t(std::max<qsizetype>(place, 0))};
    Save(TaskDoc(), place >= 0 ? &removed : nullptr);
}

void TXMLOperation::SetTaskState(const QString& id, const QString& state)
{
    pugi::xml_node node = TaskDoc().Find(id);
    if (!node)
        return;
    SetTaskChild(node, ChildState, state);
    const TRecordEdit changed{TRecordEdit::Changed, node};
    Save(TaskDoc(), &changed);
}

void TXMLOperation::SetTaskReminder(const QString& id, const TReminderInfo& reminder)
{
    pugi::xml_node node = TaskDoc().Find(id);
    if (!node)
        return;
    SetReminderChildren(node, reminder, FFormats, false);
    const TRecordEdit changed{TRecordEdit::Changed, node};
    Save(TaskDoc(), &changed);
}

void TXMLOperation::UpdateMarkForm(const TTaskInfo& task)
{
    pugi::xml_node node = TaskDoc().Find(task.ID);
    if (!node)
        return;
    SetNoteChildren(node, task);
    const TRecordEdit changed{TRecordEdit::Changed, node};
    Save(TaskDoc(), &changed);
    // Only a closing that reached the file drops the note from the list of open notes.
    if (!task.MarkFormState && FNoteClosed)
        FNoteClosed(task.ID);
}

void TXMLOperation::GetCategoryList(Tcategorylist& list) const
{
    Tcategorylist result;
    result.reserve(FCategoryDoc->RecordCount());
    FCategoryDoc->ForEachRecord([&](pugi::xml_node child) {
        result.append(ReadCategory(FCategoryDoc->FirstNamedAs(child), QString::fromUtf8(child.name())));
    });
    list = std::move(result);
}

void TXMLOperation::GetCategory(const QString& id, TCategoryInfo& category) const
{
    const pugi::xml_node node = FCategoryDoc->Find(id);
    if (node)
        category = ReadCategory(node, id);
}

void TXMLOperation::AddCategory(const TCategoryInfo& category)
{
    CheckDataFiles();
    WriteCategory(FCategoryDoc->Append(category.ID), category);
    Save(*FCategoryDoc);
}

void TXMLOperation::UpdateCategory(const TCategoryInfo& category)
{
    pugi::xml_node node = FCategoryDoc->Find(category.ID);
    if (!node) {
        AddCategory(category);
        return;
    }
    WriteCategory(node, category);
    Save(*FCategoryDoc);
}

void TXMLOperation::RemoveCategoryNode(const QString& id)
{
    if (!FCategoryDoc->RemoveFirst(id))
        return;
    // The last category removed brings the default one back, in the same save.
    RestoreDefaultCategory(*FCategoryDoc);
    Save(*FCategoryDoc);
}

void TXMLOperation::DeleteCategory(const QString& id)
{
    RemoveCategoryNode(id);
    // Only the category of each task is read, so a task whose other texts no longer
    // convert cannot stop the cascade half-way.
    QStringList doomed;
    TaskDoc().ForEachRecord([&](pugi::xml_node child) {
        if (ReadChild(TaskDoc().FirstNamedAs(child), "taskcategoryid") == id)
            doomed.append(QString::fromUtf8(child.name()));
    });
    // One save for all of them: a failure leaves every one of them stored, none half-deleted.
    bool removed = false;
    for (const QString& taskId : std::as_const(doomed))
        removed = TaskDoc().RemoveFirst(taskId) || removed;
    if (removed)
        Save(TaskDoc());
}

void TXMLOperation::GetSetting(TSettingInfo& setting)
{
    CheckDataFiles();
    const pugi::xml_node root = FSettingDoc->Root();
    TSettingInfo s;
    s.StartWithWindows = StrToBool(ReadChild(root, "startwithwindows"));
    s.MinimizeOnStart = StrToBool(ReadChild(root, "minimizeonstart"));
    s.AlwaysOnTop = StrToBool(ReadChild(root, "alwaysontop"));
    s.AlphaBlendState = StrToBool(ReadChild(root, "alphablendstate"));
    // An opacity text that is no number, or one beyond what a window may take, reads as the
    // nearest usable opacity: it must neither keep the windows (the settings dialog among them)
    // from opening nor hide them.
    if (s.AlphaBlendState)
        s.AlphaBlendValue = AlphaBlendValueFromText(ReadChild(root, "alphablendvalue"));
    s.MarkFormAlphaBlendState = StrToBool(ReadChild(root, "markformalphablendstate"));
    if (s.MarkFormAlphaBlendState)
        s.MarkFormAlphaBlendValue = AlphaBlendValueFromText(ReadChild(root, "markformalphablendvalue"));
    s.DoneTaskPutInBottom = StrToBool(ReadChild(root, "donetaskputinbottom"));
    s.SortByColumn = ReadChild(root, "sortbycolumn");
    s.DisplayFilter = ReadChild(root, "displayfilter");
    setting = s;
}

void TXMLOperation::SaveSetting(const TSettingInfo& setting)
{
    CheckDataFiles();
    const pugi::xml_node root = FSettingDoc->Root();
    SetChild(root, "startwithwindows", BoolToStr(setting.StartWithWindows));
    SetChild(root, "minimizeonstart", BoolToStr(setting.MinimizeOnStart));
    SetChild(root, "alwaysontop", BoolToStr(setting.AlwaysOnTop));
    SetChild(root, "alphablendstate", BoolToStr(setting.AlphaBlendState));
    // An opacity switched off keeps its stored value for the day it is switched on again, unless
    // that value does not read: then the value the dialog showed in its place is stored.
    auto keepsValue = [&root](bool state, const char* name) {
        const QString stored = ReadChild(root, name);
        return !state && stored == IntToStr(AlphaBlendValueFromText(stored));
    };
    if (!keepsValue(setting.AlphaBlendState, "alphablendvalue"))
        SetChild(root, "alphablendvalue", IntToStr(BoundAlphaBlendValue(setting.AlphaBlendValue)));
    SetChild(root, "markformalphablendstate", BoolToStr(setting.MarkFormAlphaBlendState));
    if (!keepsValue(setting.MarkFormAlphaBlendState, "markformalphablendvalue"))
        SetChild(root, "markformalphablendvalue",
                 IntToStr(BoundAlphaBlendValue(setting.MarkFormAlphaBlendValue)));
    SetChild(root, "donetaskputinbottom", BoolToStr(setting.DoneTaskPutInBottom));
    SetChild(root, "sortbycolumn", setting.SortByColumn);
    Save(*FSettingDoc);
}

void TXMLOperation::SaveDisplayFilter(const QString& filter)
{
    CheckDataFiles();
    SetChild(FSettingDoc->Root(), "displayfilter", filter);
    Save(*FSettingDoc);
}

bool TXMLOperation::HasTask(const QString& id) const
{
    return TaskDoc().Find(id);
}

bool TXMLOperation::HasCategory(const QString& id) const
{
    return FCategoryDoc->Find(id);
}

void TXMLOperation::SetNoteClosedHandler(std::function<void(const QString&)> handler)
{
    FNoteClosed = std::move(handler);
}

namespace {
// The file at `path` as the system describes it; false when there is none.
bool DescribeFile(const QString& path, struct stat& described)
{
    return ::stat(QFile::encodeName(path).constData(), &described) == 0;
}

// Whether two descriptions are of the same file with the same contents: files are replaced
// whole by a rename, which gives a new file, and a write in place changes the times.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}
} // namespace

struct TTaskFilePreload::TResult
{
    std::unique_ptr<TXMLOperation::TDocument> Doc;
    struct stat Read = {};
    std::unique_ptr<TXMLOperation::TLoadedViews> Views;
    std::mutex Lock;
    std::condition_variable Parsed;
    bool ParseDone = false;
};

TTaskFilePreload::TTaskFilePreload(const QString& folder, const TFormatSettings& formats)
    : FPath(QDir(folder).filePath(TaskFileName)), FResult(std::make_unique<TResult>())
{
    FThread = std::thread([path = FPath, formats, result = FResult.get()] {
        TXMLOperation::TDocument* parsed = nullptr;
        try {
            struct stat before = {};
            struct stat after = {};
            if (DescribeFile(path, before)) {
                auto doc = std::make_unique<TXMLOperation::TDocument>();
                doc->Path = path;
                doc->Quiet = true;
                doc->Load();
                // Not when it changed while being read.
                if (DescribeFile(path, after) && SameFile(before, after)) {
                    parsed = doc.get();
                    result->Doc = std::move(doc);
                    result->Read = after;
                }
            }
        } catch (...) {
            // What went wrong is found and told again by the store's own reading.
        }
        {
            const std::lock_guard<std::mutex> lock(result->Lock);
            result->ParseDone = true;
        }
        result->Parsed.notify_all();
        if (!parsed)
            return;
        // The store holds the document from here on, and leaves it to this thread (which only
        // reads it) until Finish.
        try {
            auto views = std::make_unique<TXMLOperation::TLoadedViews>();
            views->Formats = formats;
            views->Entries.emplace();
            ReadTaskListEntries(*parsed, formats, *views->Entries);
            views->WithReminder.emplace();
            ReadTasksWith(*parsed, formats, TXMLOperation::WithReminder, *views->WithReminder);
            views->WithNote.emplace();
            ReadTasksWith(*parsed, formats, TXMLOperation::WithNote, *views->WithNote);
            result->Views = std::move(views);
        } catch (...) {
            // The store reads them itself.
        }
    });
}

TTaskFilePreload::~TTaskFilePreload()
{
    if (FThread.joinable())
        FThread.join();
}

std::unique_ptr<TXMLOperation::TDocument> TTaskFilePreload::Take(const QString& path)
{
    if (FThread.joinable()) {
        std::unique_lock<std::mutex> lock(FResult->Lock);
        FResult->Parsed.wait(lock, [this] { return FResult->ParseDone; });
    }
    struct stat now = {};
    if (!FResult->Doc || path != FPath || !DescribeFile(path, now) || !SameFile(FResult->Read, now)) {
        if (FThread.joinable())
            FThread.join(); // before the document it may still read goes
        FResult->Doc.reset();
        return nullptr;
    }
    return std::move(FResult->Doc);
}

void TTaskFilePreload::Finish(std::unique_ptr<TXMLOperation::TLoadedViews>& views)
{
    if (FThread.joinable())
        FThread.join();
    views = std::move(FResult->Views);
}
