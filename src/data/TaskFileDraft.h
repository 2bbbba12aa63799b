// Many new tasks put into the task file without holding up the thread the store runs on.
#pragma once

#include "data/BaseAppVar.h"
#include "data/FormatSettings.h"
#include "data/uXMLOperate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The task file as the store held it when the draft was taken (TXMLOperation::DraftTaskFile),
// filled and saved on another thread, then taken over by the store (AdoptTaskFile) in one
// step. Its functions run on one thread at a time, any one; the store is not touched.
class TTaskFileDraft
{
public:
    ~TTaskFileDraft();
    TTaskFileDraft(const TTaskFileDraft&) = delete;
    TTaskFileDraft& operator=(const TTaskFileDraft&) = delete;

    // New tasks, written as the store writes a new task. Raises EFileError when an identifier
    // is no XML name (the draft is then of no use).
    void AddTasks(const TTaskInfoList& tasks);
    // The parents of stored tasks, as TXMLOperation::SetTaskParents sets them.
    void SetTaskParents(const QHash<QString, QString>& parents);

    // Writes the file out and saves it in place of the task file. False, with nothing written,
    // when the store saved the task file since the draft was taken; raises EFileError when the
    // save fails (the file stays as it was).
    bool Save();
    // Puts the task file back as it was when the draft was taken, after a Save that is not to
    // be taken over; false when the store saved the file since (it then holds what the store
    // holds). Raises EFileError when that save fails.
    bool Withdraw();

    // The file's bytes as the store held them, and as saved; empty before Save.
    const QByteArray& Before() const { return FBefore; }
    const QByteArray& Saved() const;
    // Whether the file before the draft was one the store had written in its own layout.
    bool BeforeWrittenByStore() const { return FBeforeWrittenByStore; }
    // The records as saved, as TXMLOperation::Records gives them once the draft is taken over.
    // Their texts point into Saved(): whoever keeps them keeps a copy of Saved() too.
    QList<TXMLOperation::TRecord> Records(const QStringList& ids) const;

private:
    // Saves `data` as the task file while the store has not saved it since the draft was taken
    // (false, with nothing written, when it has); raises EFileError when the save fails.
    bool SaveUnchanged(const QByteArray& data) const;
    friend class TXMLOperation;
    TTaskFileDraft();
    // The file as it will be saved, read into the document.
    void Compose();

    std::unique_ptr<TXMLOperation::TDocument> FDoc;
    std::shared_ptr<TTaskFileGate> FGate;
    TFormatSettings FFormats;
    QByteArray FBefore;
    QByteArray FRecords; // the new tasks' elements, as written
    QHash<QString, QString> FParents;
    bool FBeforeWrittenByStore = false;
    quint64 FRevision = 0; // the store's TaskRevision when the draft was taken
    bool FReadOnly = false;
    bool FSaved = false;
};
