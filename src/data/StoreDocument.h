// Inside the store: one data file held as an XML document, with an index from element name to
// element, and the save that writes a change of one record into the bytes last saved instead of
// writing the whole document anew. Included by the store's own files only.
#pragma once

#include "data/Errors.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

class QFile;

namespace Store {

// The text as UTF-8 without the characters that XML 1.0 cannot hold.
QByteArray XmlText(const QString& text);

// A value edited by hand to hold markup ("Buy <b>milk</b>") reads as its text ("Buy milk")
// instead of as nothing: the markup is taken out of the document where it is read.
void FlattenMarkedUpValue(pugi::xml_node value);

// The document as the store writes it, into a buffer made for about `sizeHint` bytes.
QByteArray Serialize(const pugi::xml_document& doc, qsizetype sizeHint);

} // namespace Store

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
    QString Message(const char* text) const { return Quiet ? QString() : Taskwick::tr(text); }

    pugi::xml_node Root() const { return Doc.document_element(); }

    EFileError ReadError(const QFile& file) const;

    // Reads and parses the file; the document stays as it was when either fails. With
    // `missing`, a file that does not exist reads as that text.
    void Load(const char* missing = nullptr);
    // The bytes the file holds as loaded or last saved.
    QByteArray LastSaved() const;
    // Puts the document back as the file holds it, after a save that failed: a change that
    // did not reach the file does not stay in memory either. Should the file no longer read,
    // the document stays as it is and the failed save is what the person is told.
    void Restore();
    // Parses `data`; the parser takes over `data` when `own` (it must then come from pugixml's
    // allocation function). Replaces the document only when the data is a well-formed file.
    void Parse(const char* data, size_t size, bool own);

    // Indexes the root's children anew, after they were renamed.
    void Reindex();
    void Remember(pugi::xml_node node);

    pugi::xml_node Find(const QString& id) const { return Find(id.toUtf8()); }
    pugi::xml_node Find(const QByteArray& name) const
    {
        const auto it = Index.constFind(name);
        return it == Index.constEnd() ? pugi::xml_node() : it->First;
    }
    // The first element named as `node` is.
    pugi::xml_node FirstNamedAs(pugi::xml_node node) const;

    // A new last child named `id`; raises EFileError when `id` is no XML name.
    pugi::xml_node Append(const QString& id);
    // Removes the first element named `id`; false when there is none.
    bool RemoveFirst(const QString& id);

    template <typename Fn> void ForEachRecord(Fn fn) const
    {
        for (pugi::xml_node child = Root().first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                fn(child);
    }

    int RecordCount() const;
};

// The task file's writes, from the store's thread and from a draft's (TTaskFileDraft): one at a
// time, and a draft's only while the store has not saved the file since it was taken.
struct TTaskFileGate
{
    std::mutex Writing;
    std::atomic<quint64> Revision{0}; // the store's TaskRevision, set while Writing is held
};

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

namespace Store {
// The place of a child of the root among the children, where the places are known; else -1.
qsizetype RecordPlace(const TXMLOperation::TDocument& doc, pugi::xml_node node);
// The document written out as the store writes it, with the place of each child of the root
// in the bytes where it can tell them (`spansKnown`). With `exactSize`, the size is counted
// first and the bytes are written into a buffer of that size (for a large document grown much
// since it was loaded or saved).
QByteArray WriteOut(const TXMLOperation::TDocument& doc, std::vector<TXMLOperation::TDocument::Span>& spans,
                    bool& spansKnown, bool exactSize = false);
} // namespace Store

// What the start-up reads of the task file as loaded, in the formats it was read in.
struct TXMLOperation::TLoadedViews
{
    TFormatSettings Formats;
    std::optional<QList<TTaskListEntry>> Entries;
    std::optional<TTaskInfoList> WithReminder;
    std::optional<TTaskInfoList> WithNote;
};
