#include "tasks/TaskExchange.h"

#include "data/Clock.h"
#include "data/Errors.h"
#include "data/Identifier.h"
#include "data/SaveFile.h"
#include "data/Translation.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The first of the category pictures, the one a new category starts with.
constexpr qint32 kFirstCategoryIcon = 4;

// "1 task", "12 tasks": the one text or the other, with the count put in.
QString Count(qsizetype n, const char* one, const char* many)
{
    return Tr(n == 1 ? one : many).arg(n);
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

QString TImportPlan::Summary() const
{
    if (!Error.isEmpty())
        return Error;
    QStringList parts;
    parts.append(Count(ToAdd.size(), "%1 task to add", "%1 tasks to add"));
    if (AlreadyHere > 0)
        parts.append(Tr("%1 already here").arg(AlreadyHere));
    if (!Skipped.isEmpty())
        parts.append(Tr("%1 skipped").arg(Skipped.size()));
    if (OtherComponents > 0)
        parts.append(Count(OtherComponents, "%1 other item (not a task) left out",
                           "%1 other items (not tasks) left out"));
    QString text = parts.join(QLatin1String(", "));
    if (!Skipped.isEmpty()) {
        // A long list is cut: the box must still fit on the screen.
        constexpr qsizetype shown = 10;
        text += QLatin1String(": ") + Skipped.mid(0, shown).join(QLatin1String("; "));
        if (Skipped.size() > shown)
            text += QLatin1String("; ") + Tr("and %1 more").arg(Skipped.size() - shown);
    }
    if (!NewCategories.isEmpty())
        text += QLatin1String("\n\n") + Tr("New categories: %1").arg(NewCategories.join(QLatin1String(", ")));
    if (!Warnings.isEmpty())
        text += QLatin1String("\n\n") + Warnings.join(QLatin1Char('\n'));
    return text;
}

TImportPlan PlanImport(const QString& path)
{
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    const TICalendarImport read = ReadICalendarFile(path, categories, XMLOperation->Formats());
    TImportPlan plan;
    if (!read.Error.isEmpty()) {
        plan.Error = read.Error;
        return plan;
    }
    plan.OtherComponents = read.OtherComponents;
    QSet<QString> uids = StoredUids();
    QSet<QString> newCategories;
    for (const TICalendarItem& item : read.Items) {
        const QString name = item.Task.TaskName.isEmpty() ? Tr("(no summary)") : item.Task.TaskName;
        for (const QString& warning : item.Warnings)
            plan.Warnings.append(QStringLiteral("%1: %2").arg(name, warning));
        if (item.Skipped) {
            // The reason alone where the item has no name to show.
            const QString reasons = item.Problems.join(QLatin1String(", "));
            plan.Skipped.append(item.Task.TaskName.isEmpty() ? reasons
                                                             : QStringLiteral("\"%1\": %2").arg(name, reasons));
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
    // In the order the file first names them.
    for (const QString& name : read.NewCategories)
        if (newCategories.contains(name))
            plan.NewCategories.append(name);
    return plan;
}

int Import(const TImportPlan& plan)
{
    if (!plan.Error.isEmpty() || plan.ToAdd.isEmpty())
        return 0;
    Tcategorylist categories;
    XMLOperation->GetCategoryList(categories);
    QHash<QString, QString> categoryIds;
    for (const TCategoryInfo& c : std::as_const(categories))
        if (!categoryIds.contains(c.CategoryName))
            categoryIds.insert(c.CategoryName, c.ID);
    const QString firstCategory = categories.isEmpty() ? QString() : categories.first().ID;

    const QDateTime now = Clock::Now();
    QSet<QString> madeIds;
    const auto taken = [&madeIds](const QString& id) {
        return madeIds.contains(id) || XMLOperation->HasTask(id) || XMLOperation->HasCategory(id);
    };
    Tcategorylist added;
    for (const QString& name : plan.NewCategories) {
        if (categoryIds.contains(name))
            continue; // made meanwhile
        TCategoryInfo category;
        category.ID = MakeIdentifier(QStringLiteral("category"), now, taken);
        madeIds.insert(category.ID);
        category.CategoryName = name;
        category.CategoryIconID = kFirstCategoryIcon;
        categoryIds.insert(name, category.ID);
        added.append(category);
    }

    const QSet<QString> uids = StoredUids();
    const QList<QString> knownIds = categoryIds.values();
    const QSet<QString> categoryIdSet(knownIds.cbegin(), knownIds.cend());
    TTaskInfoList tasks;
    for (const TICalendarItem& item : plan.ToAdd) {
        if (uids.contains(item.Task.Uid))
            continue;
        TTaskInfo task = item.Task;
        task.ID = MakeIdentifier(QStringLiteral("task"), now, taken);
        madeIds.insert(task.ID);
        if (!item.CategoryName.isEmpty())
            task.TaskCategoryID = categoryIds.value(item.CategoryName, firstCategory);
        if (task.TaskCategoryID.isEmpty() || !categoryIdSet.contains(task.TaskCategoryID))
            task.TaskCategoryID = firstCategory;
        task.MarkFormState = false; // notes and their places stay on the machine they were made on
        tasks.append(task);
    }
    // Only the new categories that a task still goes into (another import may have added
    // some of the tasks meanwhile).
    added.removeIf([&tasks](const TCategoryInfo& category) {
        return std::none_of(tasks.cbegin(), tasks.cend(),
                            [&category](const TTaskInfo& task) { return task.TaskCategoryID == category.ID; });
    });
    if (tasks.isEmpty())
        return 0;
    XMLOperation->AddTasks(tasks, added);
    if (TTaskDesktop* desktop = TaskDesktop())
        for (const TTaskInfo& task : std::as_const(tasks))
            if (task.Reminder.State)
                desktop->StartTaskReminder(task);
    if (!added.isEmpty())
        emit TaskEvents()->CategoriesChanged();
    emit TaskEvents()->TasksChanged(QString());
    return int(tasks.size());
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
    const QByteArray data = TasksToICalendar(tasks, categories, XMLOperation->Formats(),
                                             Clock::Now().toUTC(), problems);
    const QString error = SaveFileAtomically(path, data);
    if (!error.isEmpty())
        throw EFileError(error);
    return int(tasks.size());
}

} // namespace Tasks
