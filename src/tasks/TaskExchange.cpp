#include "tasks/TaskExchange.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/TaskFileDraft.h"
#include "data/TaskHierarchy.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/UndoHistory.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The first of the category pictures, the one a new category starts with.
constexpr qint32 kFirstCategoryIcon = 4;

// "1 task", "12 tasks": the one text or the other, with the count put in. Each is a plural
// text of its own, so that a language with more forms than two has them in both.
QString Count(qsizetype n, const char* one, const char* many)
{
    return Taskwick::tr(n == 1 ? one : many, nullptr, int(n));
}

QSet<QString> StoredUids()
{
    TTaskInfoList tasks;
    XMLOperation->GetTaskList(tasks);
    QSet<QString> uids;
    // A task never exported has no UID of its own yet: the one it is exported with counts.
    for (const TTaskInfo& task : std::as_const(tasks))
        uids.insert(ICalendarUid(task));
    return uids;
}

} // namespace

namespace Tasks {

namespace {

// The lines shown of a list in the summary: the first ten, then how many more.
constexpr qsizetype kShownLines = 10;

QStringList FirstLines(const QStringList& lines)
{
    QStringList shown = lines.mid(0, kShownLines);
    if (lines.size() > kShownLines)
        shown.append(Taskwick::tr("and %n more", nullptr, int(lines.size() - kShownLines)));
    return shown;
}

} // namespace

QString TImportPlan::Summary() const
{
    if (!Error.isEmpty())
        return Error;
    QStringList parts;
    parts.append(Count(ToAdd.size(), QT_TRANSLATE_N_NOOP("Taskwick", "%n task to add"),
                       QT_TRANSLATE_N_NOOP("Taskwick", "%n tasks to add")));
    if (AlreadyHere > 0)
        parts.append(Taskwick::tr("%n already here", nullptr, AlreadyHere));
    if (!Skipped.isEmpty())
        parts.append(Taskwick::tr("%n skipped", nullptr, int(Skipped.size())));
    if (OtherComponents > 0)
        parts.append(Count(OtherComponents,
                           QT_TRANSLATE_N_NOOP("Taskwick", "%n other item (not a task) left out"),
                           QT_TRANSLATE_N_NOOP("Taskwick", "%n other items (not tasks) left out")));
    QString text = parts.join(QLatin1String(", "));
    if (!Skipped.isEmpty())
        text += QLatin1String(": ") + FirstLines(Skipped).join(QLatin1String("; "));
    if (!NewCategories.isEmpty())
        text += QLatin1String("\n\n") +
                Taskwick::tr("New categories: %1").arg(FirstLines(NewCategories).join(QLatin1String(", ")));
    if (!Warnings.isEmpty())
        text += QLatin1String("\n\n") + FirstLines(Warnings).join(QLatin1Char('\n'));
    return text;
}

QString TImportPlan::Details() const
{
    if (Skipped.size() <= kShownLines && NewCategories.size() <= kShownLines &&
        Warnings.size() <= kShownLines)
        return {};
    QStringList sections;
    if (!Skipped.isEmpty())
        sections.append(Taskwick::tr("Skipped:") + QLatin1Char('\n') + Skipped.join(QLatin1Char('\n')));
    if (!NewCategories.isEmpty())
        sections.append(Taskwick::tr("New categories:") + QLatin1Char('\n') +
                        NewCategories.join(QLatin1Char('\n')));
    if (!Warnings.isEmpty())
        sections.append(Taskwick::tr("Read differently:") + QLatin1Char('\n') +
                        Warnings.join(QLatin1Char('\n')));
    return sections.join(QLatin1String("\n\n"));
}

namespace {

// Where each new task stands: under the task its item names (a new one or one here), or under
// the one whose item names it as a subtask; a link to itself or in a circle broken. Returns the
// tasks here that move: those that missed a parent the new tasks bring.
QHash<QString, QString> Place(const TTaskInfoList& stored, const QSet<QString>& storedIds,
                              TTaskInfoList& added, const QVector<const TICalendarItem*>& items)
{
    QHash<QString, QString> uidOf;
    QHash<QString, QString> idOf;
    for (const TTaskInfo& task : stored) {
        uidOf.insert(task.ID, ICalendarUid(task));
        idOf.insert(ICalendarUid(task), task.ID);
    }
    QVector<THierarchyNode> nodes;
    nodes.reserve(stored.size() + added.size());
    for (const TTaskInfo& task : stored)
        nodes.append(StoredHierarchyNode(task, uidOf));
    for (qsizetype i = 0; i < added.size(); ++i) {
        THierarchyNode node{added[i].Uid, added[i].TaskName, {}, items[i]->ChildUids};
        if (!added[i].ParentUid.isEmpty())
            node.ParentUids.append(added[i].ParentUid);
        nodes.append(node);
        idOf.insert(added[i].Uid, added[i].ID);
    }
    const THierarchy hierarchy = ResolveHierarchy(nodes);
    for (TTaskInfo& task : added)
        task.ParentId = idOf.value(hierarchy.Parent.value(task.Uid));
    QHash<QString, QString> moved;
    for (const TTaskInfo& task : stored) {
        const QString parent = idOf.value(hierarchy.Parent.value(uidOf.value(task.ID)));
        if (parent != task.ParentId && (!parent.isEmpty() || storedIds.contains(task.ParentId)))
            moved.insert(task.ID, parent);
    }
    return moved;
}

} // namespace

TImportContext ImportContext()
{
    TImportContext context;
    XMLOperation->GetCategoryList(context.Categories);
    context.Formats = XMLOperation->Formats();
    context.Uids = StoredUids();
    return context;
}

TImportPlan PlanImport(const QString& path)
{
    return PlanImport(path, ImportContext());
}

TImportPlan PlanImport(const QString& path, const TImportContext& context)
{
    const TICalendarImport read = ReadICalendarFile(path, context.Categories, context.Formats);
    TImportPlan plan;
    if (!read.Error.isEmpty()) {
        plan.Error = read.Error;
        return plan;
    }
    plan.OtherComponents = read.OtherComponents;
    QSet<QString> uids = context.Uids;
    QSet<QString> newCategories;
    for (const TICalendarItem& item : read.Items) {
        const QString name = item.Task.TaskName.isEmpty() ? Taskwick::tr("(no summary)") : item.Task.TaskName;
        for (const QString& warning : item.Warnings)
            plan.Warnings.append(QStringLiteral("%1: %2").arg(name, warning));
        if (item.Skipped) {
            // The reason alone where the item has no name to show.
            const QString reasons = item.Problems.join(QLatin1String(", "));
            plan.Skipped.append(
                item.Task.TaskName.isEmpty() ? reasons : QStringLiteral("\"%1\": %2").arg(name, reasons));
            continue;
        }
        if (uids.contains(item.Task.Uid)) {
            ++plan.AlreadyHere;
            continue;
        }
        uids.insert(item.Task.Uid);
        if (item.Task.TaskCategoryID.isEmpty() && !item.CategoryName.isEmpty())
            newCategories.insert(item.CategoryName);
        plan.ToAdd.append(item);
    }
    // Links to itself and circles among the tasks to add, said once, here.
    QVector<THierarchyNode> nodes;
    for (const TICalendarItem& item : std::as_const(plan.ToAdd)) {
        THierarchyNode node{item.Task.Uid, item.Task.TaskName, {}, item.ChildUids};
        if (!item.Task.ParentUid.isEmpty())
            node.ParentUids.append(item.Task.ParentUid);
        nodes.append(node);
    }
    plan.Warnings += ResolveHierarchy(nodes).Broken;
    // In the order the file first names them.
    for (const QString& name : read.NewCategories)
        if (newCategories.contains(name))
            plan.NewCategories.append(name);
    return plan;
}

TImportRun::TImportRun(TImportPlan& plan)
    : FError(plan.Error), FNewCategories(plan.NewCategories), FItems(std::move(plan.ToAdd)),
      FNow(Clock::Now())
{
    plan.ToAdd = {};
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    for (const TCategoryInfo& c : std::as_const(categories)) {
        if (!FCategoryIds.contains(c.CategoryName))
            FCategoryIds.insert(c.CategoryName, c.ID);
        FTakenIds.insert(c.ID);
    }
    FFirstCategory = categories.isEmpty() ? QString() : categories.first().ID;
    XMLOperation->GetTaskList(FStored);
    for (const TTaskInfo& task : std::as_const(FStored))
        FStoredIds.insert(task.ID);
    FTakenIds.unite(FStoredIds);
    FDraft = XMLOperation->DraftTaskFile();
}

TImportRun::~TImportRun() = default;

void TImportRun::Prepare()
{
    if (!FError.isEmpty())
        return;
    // Each identifier after the one before: N new records cost N steps.
    TIdentifierSequence ids(FNow, [this](const QString& id) { return FTakenIds.contains(id); });
    for (const QString& name : std::as_const(FNewCategories)) {
        if (FCategoryIds.contains(name))
            continue; // made meanwhile
        TCategoryInfo category;
        category.ID = ids.Next(QStringLiteral("category"));
        category.CategoryName = name;
        category.CategoryIconID = kFirstCategoryIcon;
        FCategoryIds.insert(name, category.ID);
        FAddedCategories.append(category);
    }

    QSet<QString> uids;
    for (const TTaskInfo& task : std::as_const(FStored))
        uids.insert(ICalendarUid(task));
    const QList<QString> knownIds = FCategoryIds.values();
    const QSet<QString> categoryIdSet(knownIds.cbegin(), knownIds.cend());
    QVector<const TICalendarItem*> itemOf;
    QSet<QString> used; // the categories a task goes into
    FTasks.reserve(FItems.size());
    for (const TICalendarItem& item : std::as_const(FItems)) {
        if (FStop)
            return;
        if (uids.contains(item.Task.Uid))
            continue;
        itemOf.append(&item);
        TTaskInfo task = item.Task;
        task.ID = ids.Next(QStringLiteral("task"));
        task.ICalendar = item.Original; // what the task does not map is written back from it
        if (!item.CategoryName.isEmpty())
            task.TaskCategoryID = FCategoryIds.value(item.CategoryName, FFirstCategory);
        if (task.TaskCategoryID.isEmpty() || !categoryIdSet.contains(task.TaskCategoryID))
            task.TaskCategoryID = FFirstCategory;
        task.MarkFormState = false; // notes and their places stay on the machine they were made on
        used.insert(task.TaskCategoryID);
        FTasks.append(task);
    }
    // Only the new categories that a task still goes into (another import may have added
    // some of the tasks meanwhile).
    FAddedCategories.removeIf([&used](const TCategoryInfo& category) { return !used.contains(category.ID); });
    if (FTasks.isEmpty())
        return;
    FJoined = Place(FStored, FStoredIds, FTasks, itemOf);
    FJoinedIds = FJoined.keys();
    itemOf.clear();
    FItems = {}; // the tasks hold what is still needed of them
    FStored = {};
    FStoredIds = {};
    FTakenIds = {};
    // Written into the draft in pieces, so that a stop is heard soon, each let go once written:
    // what is kept of them is what the reminders need, the file holds the rest.
    constexpr qsizetype kPiece = 2000;
    FIds.reserve(FTasks.size());
    FReminders.reserve(FTasks.size());
    for (qsizetype from = 0; from < FTasks.size() && !FStop; from += kPiece) {
        const qsizetype to = std::min(FTasks.size(), from + kPiece);
        FDraft->AddTasks(FTasks.mid(from, to - from));
        for (qsizetype i = from; i < to; ++i) {
            FIds.append(FTasks[i].ID);
            FReminders.append(FTasks[i].Reminder.State);
            FTasks[i] = TTaskInfo();
        }
    }
    FTasks.clear();
    FTasks.squeeze();
    if (!FJoined.isEmpty())
        FDraft->SetTaskParents(FJoined);
}

void TImportRun::SaveCategories()
{
    FRecorder =
        std::make_unique<TStepRecorder>(Count() == 1 ? Taskwick::tr("Import of 1 Task")
                                                     : Taskwick::tr("Import of %n Tasks", nullptr, Count()));
    FJoinedBefore = XMLOperation->Records(TXMLOperation::TFile::Tasks, FJoinedIds);
    if (FAddedCategories.isEmpty() || FIds.isEmpty())
        return;
    QStringList newCategoryIds;
    for (const TCategoryInfo& category : std::as_const(FAddedCategories))
        newCategoryIds.append(category.ID);
    FRecorder->Watch(TXMLOperation::TFile::Categories, newCategoryIds);
    FCategoryFileBefore = XMLOperation->FileBytes(TXMLOperation::TFile::Categories);
    XMLOperation->AddTasks({}, FAddedCategories);
    FCategoriesSaved = true;
}

bool TImportRun::SaveTasks()
{
    if (FIds.isEmpty())
        return true;
    if (!FDraft->Save())
        return false;
    FAddedRecords = FDraft->Records(FIds);
    FJoinedAfter = FDraft->Records(FJoinedIds);
    FFileBeforeKept = KeptFileBefore(FDraft->Before(), FDraft->BeforeWrittenByStore());
    if (!FFileBeforeKept.isEmpty())
        FFileAfterDigest = FileDigest(FDraft->Saved());
    return true;
}

int TImportRun::Finish()
{
    if (FIds.isEmpty())
        return 0;
    // The records' texts point into the file's bytes as saved: the step keeps them.
    const QByteArray saved = FDraft->Saved();
    if (!XMLOperation->AdoptTaskFile(*FDraft))
        return -1;
    FDraft.reset();
    QList<TRecordChange> changes;
    changes.reserve(FAddedRecords.size() + FJoinedIds.size());
    for (TXMLOperation::TRecord& record : FAddedRecords) {
        TRecordChange change;
        change.Before.Id = record.Id;
        change.After = std::move(record);
        changes.append(std::move(change));
    }
    FAddedRecords.clear();
    for (qsizetype i = 0; i < FJoinedIds.size(); ++i)
        changes.append({TXMLOperation::TFile::Tasks, FJoinedBefore.value(i), FJoinedAfter.value(i)});
    if (!FRecorder)
        SaveCategories();
    FRecorder->Made(TXMLOperation::TFile::Tasks, std::move(changes), FFileBeforeKept, FFileAfterDigest,
                    saved);
    FRecorder->Finish();
    FCategoriesSaved = false;
    FFinishedAt = XMLOperation->TaskRevision();
    if (!FAddedCategories.isEmpty())
        emit TaskEvents()->CategoriesChanged();
    emit TaskEvents()->TasksChanged(QString());
#ifdef __GLIBC__
    // What the reading and the draft took, in many small pieces on other threads, is free
    // again: given back to the system rather than kept for allocations that may never come.
    malloc_trim(0);
#endif
    return Count();
}

int TImportRun::StartReminders(int from, const QDeadlineTimer& until)
{
    TTaskDesktop* desktop = TaskDesktop();
    if (!desktop)
        return Count();
    int next = from;
    // Looked at a few at a time: the clock is read between them.
    constexpr int kFew = 64;
    while (next < Count() && (next == from || !until.hasExpired())) {
        for (const int end = std::min(Count(), next + kFew); next < end; ++next) {
            // As the task is now: one deleted or changed meanwhile as it is.
            if (!FReminders[next] && XMLOperation->TaskRevision() == FFinishedAt)
                continue;
            TTaskInfo task;
            if (!XMLOperation->HasTask(FIds[next]))
                continue;
            XMLOperation->GetTask(FIds[next], task);
            // A reminder shows the task and moves it through the use cases, which read it
            // again: the item it came from stays in the file alone, and the texts many tasks
            // share (a category, a priority, a state, a day) are held once.
            task.ICalendar = QByteArray();
            for (QString* text :
                 {&task.TaskCategoryID, &task.TaskPriorityID, &task.TaskState, &task.TaskDueDate})
                *text = *FShared.insert(*text);
            if (task.Reminder.State || FReminders[next])
                desktop->StartTaskReminder(task);
        }
    }
    return next;
}

void TImportRun::Abandon()
{
    if (FDraft)
        FDraft->Withdraw();
    if (FCategoriesSaved) {
        QList<TXMLOperation::TRecord> none;
        for (const TCategoryInfo& category : std::as_const(FAddedCategories))
            none.append({category.ID, {}, -1});
        FCategoriesSaved = false;
        XMLOperation->PutRecords(TXMLOperation::TFile::Categories, none, FCategoryFileBefore);
    }
}

int Import(const TImportPlan& plan)
{
    if (!plan.Error.isEmpty() || plan.ToAdd.isEmpty())
        return 0;
    // Nothing else runs between the steps here, so the store does not change meanwhile and the
    // first run goes through; a run that found it changed is made again all the same.
    for (;;) {
        TImportPlan tasks = plan; // the run takes the tasks over
        TImportRun run(tasks);
        int added = -1;
        try {
            run.Prepare();
            run.SaveCategories();
            if (run.SaveTasks())
                added = run.Finish();
            if (added >= 0)
                run.StartReminders(0);
        } catch (...) {
            run.Abandon();
            throw;
        }
        if (added >= 0)
            return added;
        run.Abandon();
    }
}

QString ImportReport(const TImportPlan& plan, const QString& fileName, int added)
{
    return ImportReport(plan.Summary(), plan.Details(), fileName, added);
}

QString ImportReport(const QString& summary, const QString& details, const QString& fileName, int added)
{
    QString text =
        Taskwick::tr("Import from \"%1\": %2").arg(fileName, summary) + QLatin1String("\n\n") +
        (added == 1 ? Taskwick::tr("%1 task imported.") : Taskwick::tr("%1 tasks imported.")).arg(added);
    if (!details.isEmpty())
        text += QLatin1String("\n\n") + details;
    return text;
}

QString CategoryIdNamed(const QString& name)
{
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    for (const TCategoryInfo& category : std::as_const(categories))
        if (category.CategoryName.compare(name, Qt::CaseInsensitive) == 0)
            return category.ID;
    throw EConvertError(Taskwick::tr("There is no category named '%1'.").arg(name));
}

int Export(const QString& path, const QString& categoryId, QStringList* problems)
{
    TTaskInfoList all;
    XMLOperation->GetTaskList(all);
    TTaskInfoList tasks;
    for (const TTaskInfo& task : std::as_const(all))
        if (categoryId.isEmpty() || task.TaskCategoryID == categoryId)
            tasks.append(task);
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    const QByteArray data =
        TasksToICalendar(tasks, categories, XMLOperation->Formats(), Clock::Now().toUTC(), problems);
    const QString error = SaveFileAtomically(path, data);
    if (!error.isEmpty())
        throw EFileError(error);
    return int(tasks.size());
}

} // namespace Tasks
