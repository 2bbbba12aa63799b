// The history of the changes a person made while the program runs, for Undo and Redo. Each
// use case records the records it touched, as the store wrote them before and after; taking a
// step back or forth writes them back through the store, after checking that nothing changed
// them since. The history is kept in memory only.
#pragma once

#include "data/Errors.h"
#include "data/uXMLOperate.h"

#include <QList>

#include <QString>
#include <QStringList>
#include <array>

namespace Tasks {

// One record of one data file, before and after a change.
struct TRecordChange
{
    TXMLOperation::TFile File = TXMLOperation::TFile::Tasks;
    TXMLOperation::TRecord Before;
    TXMLOperation::TRecord After;
};

// One change as the person made it, under the name the Edit menu shows ("Delete "Call the
// dentist"").
struct TUndoStep
{
    QString Name;
    QList<TRecordChange> Changes;
    // Tasks the change deleted at the person's request: they go to the deleted tasks when the
    // step is done or done again, and leave them when it is undone.
    bool Trashes = false;
    // A file that the change wrote for the first time in the store's own layout: its bytes
    // before, and a digest of them after, so that an undo gives back every byte, the layout
    // between the records included, while nothing else changed the file since.
    std::array<QByteArray, 3> FileBefore;
    std::array<QByteArray, 3> FileAfterDigest;
    // Bytes the texts of its records may point into (a file as a change saved it), kept as
    // long as the step is.
    QByteArray Backing;
};

// An undo or redo refused because a record it would write changed since (by a sync, another
// edit, another program); nothing was written.
class EChangedSince : public ETaskwickError
{
public:
    using ETaskwickError::ETaskwickError;
};

class TUndoHistory
{
public:
    static constexpr int kSteps = 100; // kept at least; older steps are forgotten

    bool CanUndo() const { return !FUndo.isEmpty(); }
    bool CanRedo() const { return !FRedo.isEmpty(); }
    QString UndoName() const { return CanUndo() ? FUndo.constLast().Name : QString(); }
    QString RedoName() const { return CanRedo() ? FRedo.constLast().Name : QString(); }
    int UndoCount() const { return int(FUndo.size()); }

    // A new change: the steps that were undone cannot be redone any more.
    void Push(TUndoStep step);
    // The step to undo or redo, taken off; `Done` puts it on the other side once it is written.
    TUndoStep TakeUndo() { return FUndo.takeLast(); }
    TUndoStep TakeRedo() { return FRedo.takeLast(); }
    void Undone(TUndoStep step) { FRedo.append(std::move(step)); }
    void Redone(TUndoStep step) { FUndo.append(std::move(step)); }
    // A step that could not be written goes back where it was.
    void KeepUndo(TUndoStep step) { FUndo.append(std::move(step)); }
    void KeepRedo(TUndoStep step) { FRedo.append(std::move(step)); }
    void Clear();

    // While one is alive, changes are not recorded (a sync bringing the server's changes: those
    // are not the person's to undo, and a step they touched is refused).
    class TNotRecorded
    {
    public:
        TNotRecorded();
        ~TNotRecorded();
        TNotRecorded(const TNotRecorded&) = delete;
        TNotRecorded& operator=(const TNotRecorded&) = delete;
    };
    bool Recording() const { return FPaused == 0; }

private:
    QList<TUndoStep> FUndo;
    QList<TUndoStep> FRedo;
    int FPaused = 0;
};

// The program's history, made on first use.
TUndoHistory& History();

// Records one change made by a use case: the records named before the change are read then
// and again when it is finished; a change that fails before Finish records nothing.
class TStepRecorder
{
public:
    explicit TStepRecorder(QString name);
    // A record the change may touch.
    void Watch(TXMLOperation::TFile file, const QString& id);
    void Watch(TXMLOperation::TFile file, const QStringList& ids);
    // Every record of the file, and those it has once the change is made.
    void WatchAll(TXMLOperation::TFile file);
    void SetTrashes() { FStep.Trashes = true; }
    // Changes made apart from the store (a draft of the file saved on another thread), with
    // the records' texts before and after; the file's bytes before, when the store had not
    // written it in its own layout (KeptFileBefore), and FileDigest of its bytes after.
    // `backing`: what the texts of the records point into, when they do.
    void Made(TXMLOperation::TFile file, QList<TRecordChange> changes, const QByteArray& fileBefore,
              const QByteArray& fileAfterDigest, const QByteArray& backing = QByteArray());
    // Reads the records again and keeps the step when any changed; returns the step as kept.
    const TUndoStep& Finish();
    bool Recording() const { return FRecording; }

private:
    TUndoStep FStep;
    QList<TRecordChange> FMade;
    bool FWholeFiles[3] = {};
    bool FMadeFiles[3] = {};
    bool FRecording;
};

// What a step keeps of a file's bytes before a change, so that an undo gives back every byte
// of a file the store had not written in its own layout: the bytes, when they are not too
// many for the history to hold; else nothing (the records alone come back then).
QByteArray KeptFileBefore(const QByteArray& bytes, bool writtenByStore);
// A digest of a file's bytes, for telling whether they changed since a step.
QByteArray FileDigest(const QByteArray& bytes);

// Takes the last change back, or makes the last change undone again: the records written as
// they were, in one save of each file, the reminders, notes and deleted tasks following, and
// announced like any other change. Raises EChangedSince when a record changed since (nothing is
// written then), and the store's error when a save fails (the step stays to be tried again).
void Undo();
void Redo();

} // namespace Tasks
