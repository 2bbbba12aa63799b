/*
 * Builds a new version of the task file apart from the store and hands it over only if the store
 * has not changed meanwhile. DraftTaskFile copies the current bytes, formats, gate and task
 * revision into the draft; AddTasks and SetTaskParents gather new records and parent changes; the
 * first Save composes the document from them and writes it under the gate's lock; AdoptTaskFile
 * then makes the saved document the store's own, or Withdraw writes the earlier bytes back.
 * Records gives, after a save, each task's bytes inside the saved data.
 */
#include "data/TaskFileDraft.h"

#include "data/SaveFile.h"
#include "data/StoreDocument.h"
#include "data/StoreRecords.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace Store;

// The empty document has no root, and that is what makes the first Save compose.
TTaskFileDraft::TTaskFileDraft() : FDoc(std::make_unique<TXMLOperation::TDocument>()) {}

TTaskFileDraft::~TTaskFileDraft() = default;

void TTaskFileDraft::AddTasks(const TTaskInfoList& tasks)
{
    // Written apart and read into the file when it is saved: a document read holds each value
    // in its element, in one buffer, where one made node by node holds many small pieces.
    TXMLOperation::TDocument scratch;
    scratch.Quiet = true;
    static const char kRoot[] = "<tasks/>";
    // The length leaves out the terminating null of the literal.
    scratch.Parse(kRoot, sizeof(kRoot) - 1, false);
    for (const TTaskInfo& task : tasks)
        WriteTask(scratch.Append(task.ID), task, FFormats, TaskWrite::New);
    struct TAppender : pugi::xml_writer
    {
        QByteArray& Into;
        explicit TAppender(QByteArray& into) : Into(into) {}
        void write(const void* data, size_t size) override
        {
            Into.append(static_cast<const char*>(data), qsizetype(size));
        }
    } appender(FRecords);
    // Each element is printed raw, without declaration or indentation, and appended to FRecords,
    // so several AddTasks calls add up.
    for (pugi::xml_node child = scratch.Root().first_child(); child; child = child.next_sibling())
        child.print(appender, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
}

void TTaskFileDraft::SetTaskParents(const QHash<QString, QString>& parents)
{
    // A task named again takes the newer parent.
    FParents.insert(parents);
}

namespace {

// A copy made with pugixml's allocation function, which its parser can take over.
char* ParserBuffer(qsizetype size)
{
    // A size of zero still asks for one byte; a failed allocation throws instead of returning
    // null.
    auto* buffer =
        static_cast<char*>(pugi::get_memory_allocation_function()(size_t(std::max<qsizetype>(size, 1))));
    if (!buffer)
        throw std::bad_alloc();
    return buffer;
}

} // namespace

void TTaskFileDraft::Compose()
{
    // Parsed first on its own to learn the root's name, which the closing tag searched for next
    // needs.
    FDoc->Parse(FBefore.constData(), size_t(FBefore.size()), false);
    if (!FRecords.isEmpty()) {
        // The records go in before the end of the root, and the whole is read at once.
        const QByteArray end = QByteArray("</") + FDoc->Root().name() + '>';
        const qsizetype at = FBefore.lastIndexOf(end);
        // Only where nothing but blanks follows the root (no comment after it, say).
        const bool read = at >= 0 && FBefore.mid(at + end.size()).trimmed().isEmpty();
        if (read) {
            const qsizetype size = FBefore.size() + FRecords.size();
            char* buffer = ParserBuffer(size);
            // The bytes before the closing tag, the records, then the closing tag and what follows
            // it.
            std::memcpy(buffer, FBefore.constData(), size_t(at));
            std::memcpy(buffer + at, FRecords.constData(), size_t(FRecords.size()));
            std::memcpy(buffer + at + FRecords.size(), FBefore.constData() + at, size_t(FBefore.size() - at));
            FRecords.clear();
            // The buffer now holds the records, so their own memory is released before parsing.
            FRecords.squeeze();
            // Handed over with true: the buffer came from ParserBuffer so that the parser can take
            // it.
            FDoc->Parse(buffer, size_t(size), true);
        } else {
            // A root written as one empty element: the records copied in one by one.
            const QByteArray wrapped = "<tasks>" + FRecords + "</tasks>";
            pugi::xml_document added;
            added.load_buffer(wrapped.constData(), size_t(wrapped.size()),
                              (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single |
                                  pugi::parse_embed_pcdata,
                              pugi::encoding_utf8);
            for (pugi::xml_node child = added.first_child().first_child(); child;
                 child = child.next_sibling())
                FDoc->Remember(FDoc->Root().append_copy(child));
            FRecords.clear();
        }
    }
    for (auto it = FParents.cbegin(); it != FParents.cend(); ++it)
        if (pugi::xml_node node = FDoc->Find(it.key())) {
            // An empty parent removes every parent child of that task; a task ID not in the
            // document is passed over.
            if (!it.value().isEmpty())
                SetChild(node, kTaskChildNames[ChildParent], it.value());
            else
                while (node.remove_child(kTaskChildNames[ChildParent])) {
                }
        }
}

bool TTaskFileDraft::Save()
{
    // Composes only on the first Save; later saves write the document as it stands.
    if (!FDoc->Root())
        Compose();
    std::vector<TXMLOperation::TDocument::Span> spans;
    bool spansKnown = false;
    QByteArray data = WriteOut(*FDoc, spans, spansKnown, true);
    // The store changed since the draft was made: nothing is written and the document's saved
    // state stays as it was.
    if (!SaveUnchanged(data))
        return false;
    // The document now holds the saved bytes and their spans, which Records and adoption rely on.
    FDoc->FileSize = data.size();
    FDoc->Saved = std::move(data);
    FDoc->SavedKept = true;
    FDoc->Spans = std::move(spans);
    FDoc->SpansKnown = spansKnown;
    FSaved = true;
    return true;
}

bool TTaskFileDraft::Withdraw()
{
    if (!FSaved)
        return true;
    // Writes the earlier bytes back under the same revision check; on failure the draft stays
    // saved.
    if (!SaveUnchanged(FBefore))
        return false;
    FSaved = false;
    return true;
}

bool TTaskFileDraft::SaveUnchanged(const QByteArray& data) const
{
    // The revision check and the write happen under one lock, so no other writer of the same gate
    // can come between them.
    const std::lock_guard<std::mutex> writing(FGate->Writing);
    if (FGate->Revision != FRevision)
        return false;
    // A read-only store writes nothing but still reports success; a failed write is thrown as an
    // EFileError.
    const QString error = FReadOnly ? QString() : SaveFileAtomically(FDoc->Path, data);
    if (!error.isEmpty())
        throw EFileError(error);
    return true;
}

const QByteArray& TTaskFileDraft::Saved() const
{
    // An empty array while nothing is saved.
    static const QByteArray none;
    return FSaved ? FDoc->Saved : none;
}

QList<TXMLOperation::TRecord> TTaskFileDraft::Records(const QStringList& ids) const
{
    QHash<const pugi::xml_node_struct*, qsizetype> places;
    // Without saved bytes and known spans every record keeps an empty Text and its default Place.
    if (FSaved && FDoc->SpansKnown) {
        places.reserve(qsizetype(FDoc->Spans.size()));
        for (size_t i = 0; i < FDoc->Spans.size(); ++i)
            places.insert(FDoc->Spans[i].Node, qsizetype(i));
    }
    QList<TXMLOperation::TRecord> records;
    records.reserve(ids.size());
    for (const QString& id : ids) {
        TXMLOperation::TRecord record;
        record.Id = id;
        const pugi::xml_node node = FDoc->Find(id);
        const auto place = node ? places.constFind(node.internal_object()) : places.cend();
        if (place != places.cend()) {
            const TXMLOperation::TDocument::Span& span = FDoc->Spans[size_t(*place)];
            // Pointing into the saved bytes, which the one who keeps the records keeps too.
            record.Text = QByteArray::fromRawData(FDoc->Saved.constData() + span.Start, span.Size);
            record.Place = *place;
        }
        records.append(record);
    }
    return records;
}

std::unique_ptr<TTaskFileDraft> TXMLOperation::DraftTaskFile()
{
    CheckDataFiles();
    std::unique_ptr<TTaskFileDraft> draft(new TTaskFileDraft());
    TDocument& doc = TaskDoc();
    draft->FDoc->Path = doc.Path;
    draft->FDoc->Quiet = true;
    // A store that never writes holds its changes in memory alone.
    draft->FBefore = FReadOnly ? Store::Serialize(doc.Doc, doc.FileSize) : doc.LastSaved();
    draft->FBeforeWrittenByStore = WrittenByStore(TFile::Tasks);
    draft->FGate = FTaskGate;
    draft->FFormats = FFormats;
    draft->FRevision = FTaskRevision;
    draft->FReadOnly = FReadOnly;
    return draft;
}

bool TXMLOperation::AdoptTaskFile(TTaskFileDraft& draft)
{
    // Refused unless the draft was saved and the store still has the revision and gate the draft
    // was made with.
    if (!draft.FSaved || draft.FRevision != FTaskRevision || draft.FGate != FTaskGate)
        return false;
    DropLoadedViews();
    draft.FDoc->Quiet = false;
    FTaskDocument = std::move(draft.FDoc);
    // The draft keeps an empty document and is no longer saved, so a later Withdraw writes
    // nothing.
    draft.FDoc = std::make_unique<TDocument>();
    draft.FSaved = false;
    ++FRevision;
    TaskFileSaved();
    return true;
}
