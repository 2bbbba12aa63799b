// The store's operations: every read and change of the three data files. The documents, the
// records and the rewrite of dates after a change of region are in files of their own.
#include "data/uXMLOperate.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/StoreDocument.h"
#include "data/StoreRecords.h"
#include "data/StoredFormats.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Store;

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

TXMLOperation::TXMLOperation(const QString& folder, const TFormatSettings& formats,
                             std::unique_ptr<TTaskFilePreload> preload)
    : FTaskDocument(std::make_unique<TDocument>()), FCategoryDoc(std::make_unique<TDocument>()),
      FSettingDoc(std::make_unique<TDocument>()), FFormats(formats),
      FTaskGate(std::make_shared<TTaskFileGate>())
{
    Open(folder, std::move(preload));
}

TXMLOperation::TXMLOperation(const QString& folder, const TFormatSettings& formats, TReadOnly)
    : FTaskDocument(std::make_unique<TDocument>()), FCategoryDoc(std::make_unique<TDocument>()),
      FSettingDoc(std::make_unique<TDocument>()), FFormats(formats), FReadOnly(true),
      FTaskGate(std::make_shared<TTaskFileGate>())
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
    // The task file's texts in other formats are rewritten before anything reads them; else the
    // file is opened at its first use, and the preload reads on meanwhile.
    if (preload && FormatsSettled(folder)) {
        FPreload = std::move(preload);
        FTaskOpenPending = true;
        return;
    }
    TakeTaskFile(std::move(preload));
    RenameDuplicateTasks();
    ReconcileFormats(folder);
}

void TXMLOperation::TakeTaskFile(std::unique_ptr<TTaskFilePreload> preload)
{
    // The preload goes on reading what the window first shows of the file it parsed; the
    // document is touched only once that is done (TaskDoc).
    if (std::unique_ptr<TDocument> preloaded = preload ? preload->Take(FTaskFile) : nullptr) {
        preloaded->Quiet = false;
        FTaskDocument = std::move(preloaded);
        FPreload = std::move(preload);
    } else if (preload && preload->LetGoOfDocument(FTaskFile)) {
        // The views of the file are read, and the document is parsed again at its first use.
        FPreload = std::move(preload);
        FTaskDocPending = true;
    } else {
        FTaskDocument->Load(FReadOnly ? kDefaultTaskFile : nullptr);
    }
}

void TXMLOperation::LoadTaskDocument()
{
    FTaskDocument->Load();
    FTaskDocPending = false;
    const std::unique_ptr<TTaskFilePreload> readBy = std::move(FViewsReadBy);
    if (!readBy->FileUnchanged()) {
        // Changed since the views were read: whoever shows them reads the file anew.
        DropLoadedViews();
        ++FRevision;
        TaskFileSaved();
        RenameDuplicateTasks();
    }
}

bool TXMLOperation::TaskFileRead() const
{
    return !FTaskOpenPending || !FPreload || FPreload->Done();
}

void TXMLOperation::OpenTaskFile() const
{
    if (!FTaskOpenPending)
        return;
    // To its callers the store is as if it had opened the file as it was made.
    auto* self = const_cast<TXMLOperation*>(this);
    self->TakeTaskFile(std::move(self->FPreload));
    self->FTaskOpenPending = false;
    if (!self->FTaskDocPending) // a document let go names no task twice
        self->RenameDuplicateTasks();
}

void TXMLOperation::StartTaskFileReading() const
{
    if (FPreload)
        FPreload->Start();
}

void TXMLOperation::WhenTaskFileRead(std::function<void()> handler) const
{
    if (FTaskOpenPending && FPreload)
        FPreload->WhenDone(std::move(handler));
    else
        handler();
}

const QStringList& TXMLOperation::StartNotices() const
{
    OpenTaskFile();
    return FNotices;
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
    TakeLoadedViews(); // the preload is done with them
    FLoadedViews.reset();
}

void TXMLOperation::TakeLoadedViews() const
{
    OpenTaskFile();
    if (!FPreload)
        return;
    FPreload->Finish(FLoadedViews);
    if (FTaskDocPending)
        FViewsReadBy = std::move(FPreload); // it tells whether the file is still the one read
    else
        FPreload.reset();
}

TXMLOperation::TDocument& TXMLOperation::TaskDoc() const
{
    TakeLoadedViews();
    if (FTaskDocPending)
        const_cast<TXMLOperation*>(this)->LoadTaskDocument(); // as if it had been there all along
    return *FTaskDocument;
}

template <typename T> bool TXMLOperation::LoadedView(std::optional<T> TLoadedViews::*view, T& into) const
{
    TakeLoadedViews(); // the preload's views are in once it is done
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
    TEntryTexts shared;
    QList<TTaskListEntry> one{ReadTaskListEntry(node, id, FFormats, shared)};
    SettleParentMissing(TaskDoc(), one);
    entry = one.first();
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

QHash<QString, QString> TXMLOperation::TaskParents() const
{
    QHash<QString, QString> parents;
    TaskDoc().ForEachRecord([&](pugi::xml_node child) {
        const char* parent = TaskDoc().FirstNamedAs(child).child(kTaskChildNames[ChildParent]).text().get();
        if (*parent)
            parents.insert(QString::fromUtf8(child.name()), QString::fromUtf8(parent));
    });
    return parents;
}

QStringList TXMLOperation::TaskChildren(const QSet<QString>& parents) const
{
    QSet<QByteArray> names;
    for (const QString& parent : parents)
        names.insert(parent.toUtf8());
    QStringList children;
    TaskDoc().ForEachRecord([&](pugi::xml_node child) {
        const char* parent = TaskDoc().FirstNamedAs(child).child(kTaskChildNames[ChildParent]).text().get();
        if (*parent && names.contains(QByteArray::fromRawData(parent, qsizetype(std::strlen(parent)))))
            children.append(QString::fromUtf8(child.name()));
    });
    return children;
}

void TXMLOperation::DeleteTasks(const QStringList& ids, bool keepParentUids,
                                const std::function<QString()>& beforeReplace)
{
    // One record taken out and no other changed: only its bytes leave the file's.
    const qsizetype place = ids.size() == 1 ? RecordPlace(TaskDoc(), TaskDoc().Find(ids.front())) : -1;
    bool removed = false;
    for (const QString& taskId : ids)
        removed = TaskDoc().RemoveFirst(taskId) || removed;
    if (!removed)
        return;
    const QSet<QString> gone(ids.cbegin(), ids.cend());
    bool othersChanged = false;
    TaskDoc().ForEachRecord([&](pugi::xml_node child) {
        pugi::xml_node node = TaskDoc().FirstNamedAs(child);
        const char* parent = node.child(kTaskChildNames[ChildParent]).text().get();
        if (*parent && gone.contains(QString::fromUtf8(parent))) {
            while (node.remove_child(kTaskChildNames[ChildParent])) {
            }
            while (!keepParentUids && node.remove_child(kTaskChildNames[ChildParentUid])) {
            }
            othersChanged = true;
        }
    });
    const TRecordEdit taken{TRecordEdit::Removed, pugi::xml_node(), size_t(std::max<qsizetype>(place, 0))};
    Save(TaskDoc(), place >= 0 && !othersChanged ? &taken : nullptr, beforeReplace);
}

void TXMLOperation::SetTaskStates(const QStringList& ids, const QString& state)
{
    std::vector<pugi::xml_node> changed;
    for (const QString& taskId : ids)
        if (const pugi::xml_node node = TaskDoc().Find(taskId)) {
            SetTaskChild(node, ChildState, state);
            changed.push_back(node);
        }
    if (changed.size() == 1) {
        // One record: only its bytes are written anew among those of the file.
        const TRecordEdit edit{TRecordEdit::Changed, changed.front()};
        Save(TaskDoc(), &edit);
    } else if (!changed.empty()) {
        Save(TaskDoc());
    }
}

namespace {

// The child `name` with the text, or none for an empty text.
void SetOrRemove(pugi::xml_node node, const char* name, const QString& value)
{
    if (!value.isEmpty())
        SetChild(node, name, value);
    else
        while (node.remove_child(name)) {
        }
}

} // namespace

void TXMLOperation::SetTaskParents(const QHash<QString, QString>& parents,
                                   const QHash<QString, QString>& parentUids)
{
    bool changed = false;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it)
        if (pugi::xml_node node = TaskDoc().Find(it.key())) {
            SetOrRemove(node, kTaskChildNames[ChildParent], it.value());
            changed = true;
        }
    for (auto it = parentUids.cbegin(); it != parentUids.cend(); ++it)
        if (pugi::xml_node node = TaskDoc().Find(it.key())) {
            SetOrRemove(node, kTaskChildNames[ChildParentUid], it.value());
            changed = true;
        }
    if (changed)
        Save(TaskDoc());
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
    DeleteTasks(doomed);
}

void TXMLOperation::GetSetting(TSettingInfo& setting)
{
    CheckDataFiles();
    setting = Store::ReadSetting(FSettingDoc->Root());
}

void TXMLOperation::SaveSetting(const TSettingInfo& setting)
{
    CheckDataFiles();
    Store::WriteSetting(FSettingDoc->Root(), setting);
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
