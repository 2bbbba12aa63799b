// Subtasks in the use cases, without a window: deleting a task with subtasks, ticking a parent
// done, deleting a category, editing a subtask; each one step that an undo takes back byte for
// byte. And a subtask whose parent another program names but that is not here.
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "data/Clock.h"
#include "data/uXMLOperate.h"
#include "tasks/DeletedTasks.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

namespace {

// Plan (Home) > Book (Home) > Pack (Work); Plan > Visa (Work); Errand (Home), on its own.
const QString kPlan = QStringLiteral("task20270301080000000");
const QString kBook = QStringLiteral("task20270301080000001");
const QString kPack = QStringLiteral("task20270301080000002");
const QString kVisa = QStringLiteral("task20270301080000003");
const QString kErrand = QStringLiteral("task20270301080000004");
const QString kWork = QStringLiteral("category20270301080000000");

class SubtaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::SetSource([] { return QDateTime(QDate(2027, 3, 1), QTime(10, 0)); });
        XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
        Tasks::SaveCategory(MakeCategory(kWork, QStringLiteral("Work"), 6), true);
        const std::pair<QString, QString> tasks[] = {{kPlan, DefaultCategoryID},
                                                     {kBook, DefaultCategoryID},
                                                     {kPack, kWork},
                                                     {kVisa, kWork},
                                                     {kErrand, DefaultCategoryID}};
        for (const auto& [id, category] : tasks) {
            TTaskInfo task = MakeTask(id, id.right(1), category);
            task.Reminder = {true, DateToTDateTime(QDate(2027, 3, 5)), TimeToTDateTime(QTime(9, 0))};
            Tasks::Save(task, true);
        }
        Tasks::SetParent(kBook, kPlan);
        Tasks::SetParent(kPack, kBook);
        Tasks::SetParent(kVisa, kPlan);
        SetTaskDesktop(&Desktop);
        for (const QString& id : {kPlan, kBook, kPack, kVisa, kErrand})
            Desktop.Running.insert(id, Stored(id).Reminder);
        Tasks::History().Clear();
        QObject::connect(TaskEvents(), &TTaskEvents::TasksChanged, &Listener,
                         [this](const QString& id) { Events.append(id); });
    }
    void TearDown() override
    {
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
        Tasks::History().Clear();
        Clock::SetSource({});
    }
    static TTaskInfo Stored(const QString& id)
    {
        TTaskInfo task;
        XMLOperation->GetTask(id, task);
        return task;
    }
    QByteArray Files() const { return Folder.Read(kTaskFile) + Folder.Read(kCategoryFile); }
    // Every stored task with its parent, in file order: "2<1" for task ...2 under task ...1.
    static QStringList Tree()
    {
        QList<TTaskListEntry> entries;
        XMLOperation->GetTaskListEntries(entries);
        QStringList tree;
        for (const TTaskListEntry& entry : std::as_const(entries))
            tree.append(entry.ID.right(1) +
                        (entry.ParentId.isEmpty() ? QString() : "<" + entry.ParentId.right(1)));
        return tree;
    }

    TestFolder Folder;
    RecordingDesktop Desktop;
    QObject Listener;
    QStringList Events;
};

TEST_F(SubtaskTest, DeletingATaskDeletesOrKeepsItsSubtasksInOneSaveAndOneStepThatAnUndoTakesBack)
{
    struct TCase
    {
        Tasks::TSubtasks Subtasks;
        QStringList Tree;    // after
        QStringList Stopped; // reminders stopped
        int Trashed;
    };
    const TCase cases[] = {
        {Tasks::TSubtasks::Delete, {"4"}, {"0", "1", "2", "3"}, 4},
        // Its own subtasks become top-level; theirs stay theirs.
        {Tasks::TSubtasks::KeepAsTopLevel, {"1", "2<1", "3", "4"}, {"0"}, 1},
    };
    for (const TCase& c : cases) {
        const QByteArray before = Files();
        const quint64 revision = XMLOperation->TaskRevision();
        const qsizetype trashed = Tasks::DeletedTasks().size();
        Events.clear();
        Tasks::Delete(kPlan, c.Subtasks);
        EXPECT_EQ(Tree(), c.Tree);
        EXPECT_EQ(XMLOperation->TaskRevision(), revision + 1); // one save: none half-deleted
        EXPECT_EQ(Tasks::DeletedTasks().size() - trashed, c.Trashed);
        QStringList stopped;
        for (const QString& id : {kPlan, kBook, kPack, kVisa, kErrand})
            if (!Desktop.Running.contains(id))
                stopped.append(id.right(1));
        EXPECT_EQ(stopped, c.Stopped);
        EXPECT_EQ(Events, QStringList{QString()}); // several changed
        ASSERT_EQ(Tasks::History().UndoCount(), 1);
        EXPECT_EQ(Tasks::History().UndoName(), QStringLiteral("Delete \"0\""));

        Tasks::Undo();
        EXPECT_EQ(Files(), before);
        EXPECT_EQ(Desktop.Running.size(), 5); // every reminder runs again
        EXPECT_EQ(Tasks::DeletedTasks().size(), trashed);
        Tasks::History().Clear();
    }
}

TEST_F(SubtaskTest, TickingAParentDoneTicksItsOpenSubtasksInOneStepAndAnUndoGivesEachBack)
{
    XMLOperation->SetTaskState(kVisa, QStringLiteral("true")); // done before: stays done after the undo
    const QByteArray before = Files();
    Tasks::SetDone(kPlan, true);
    for (const QString& id : {kPlan, kBook, kPack, kVisa})
        EXPECT_EQ(Stored(id).TaskState, QStringLiteral("true")) << id.toStdString();
    EXPECT_EQ(Stored(kErrand).TaskState, QStringLiteral("false"));
    ASSERT_EQ(Tasks::History().UndoCount(), 1);
    EXPECT_EQ(Tasks::History().UndoName(), QStringLiteral("Mark Done \"0\""));
    Tasks::Undo();
    EXPECT_EQ(Files(), before);
    Tasks::Redo();
    EXPECT_EQ(Stored(kPack).TaskState, QStringLiteral("true"));

    // Ticked not done, a parent leaves its subtasks done; a subtask ticked leaves its parent.
    Tasks::SetDone(kPlan, false);
    EXPECT_EQ(Stored(kBook).TaskState, QStringLiteral("true"));
    Tasks::SetDone(kBook, false);
    Tasks::SetDone(kPack, false);
    Tasks::SetDone(kPack, true);
    EXPECT_EQ(Stored(kBook).TaskState, QStringLiteral("false"));
    // A task without subtasks is ticked as it always was: one record, named in the event.
    Events.clear();
    Tasks::SetDone(kErrand, true);
    EXPECT_EQ(Events, QStringList{kErrand});
}

TEST_F(SubtaskTest, DeletingACategoryKeepsTheSubtasksOfItsTasksThatAreInOtherCategoriesAsTopLevelTasks)
{
    // Book (Home) is under Plan (Home), Pack (Work) under Book: deleting Home keeps Pack alone.
    const QByteArray before = Files();
    Tasks::DeleteCategory(DefaultCategoryID);
    EXPECT_EQ(Tree(), QStringList({"2", "3"}));
    ASSERT_EQ(Tasks::History().UndoCount(), 1);
    Tasks::Undo();
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Tree(), QStringList({"0", "1<0", "2<1", "3<0", "4"}));
}

TEST_F(SubtaskTest, AnEditKeepsTheParentAndANewSubtaskGoesUnderItsParent)
{
    TTaskInfo edited = MakeTask(kBook, QStringLiteral("Book the flights"), DefaultCategoryID);
    Tasks::Save(edited, false); // as the editor builds it: without the parent
    EXPECT_EQ(Stored(kBook).ParentId, kPlan);
    EXPECT_EQ(Stored(kBook).TaskName, QStringLiteral("Book the flights"));

    const QString added = QStringLiteral("task20270301090000000");
    TTaskInfo subtask = MakeTask(added, QStringLiteral("Pick seats"), DefaultCategoryID);
    subtask.ParentId = kBook;
    Tasks::Save(subtask, true);
    EXPECT_EQ(Stored(added).ParentId, kBook);
    EXPECT_EQ(Tasks::Subtasks(kPlan).size(), 4);
    // Under a task deleted while the editor was open: a top-level task.
    const QString orphan = QStringLiteral("task20270301090000001");
    subtask = MakeTask(orphan, QStringLiteral("Renew passport"), DefaultCategoryID);
    subtask.ParentId = QStringLiteral("task20990101000000000");
    Tasks::Save(subtask, true);
    EXPECT_TRUE(Stored(orphan).ParentId.isEmpty());
}

TEST_F(SubtaskTest, ATaskWhoseItemNamesAParentThatIsNotHereIsReadAsParentMissingUntilItIsPutSomewhere)
{
    // Named by a UID no task here has: missing. Named by one here (itself, a broken link): not.
    struct TCase
    {
        const char* ParentUid;
        bool Missing;
    };
    const TCase cases[] = {{"trip@phone", true},
                           {"task20270301080000004@taskwick", false}, // itself, as exported
                           {"task20270301080000000@taskwick", false}};
    for (const TCase& c : cases) {
        TTaskInfo task = Stored(kErrand);
        task.ParentUid = QString::fromLatin1(c.ParentUid);
        XMLOperation->UpdateTask(task);
        TTaskListEntry entry;
        ASSERT_TRUE(XMLOperation->GetTaskListEntry(kErrand, entry));
        EXPECT_EQ(entry.ParentMissing, c.Missing) << c.ParentUid;
        EXPECT_TRUE(entry.ParentId.isEmpty());
        QList<TTaskListEntry> entries;
        XMLOperation->GetTaskListEntries(entries);
        for (const TTaskListEntry& each : std::as_const(entries))
            EXPECT_EQ(each.ParentMissing, c.Missing && each.ID == kErrand) << each.ID.toStdString();
    }
    TTaskInfo task = Stored(kErrand);
    task.ParentUid = QStringLiteral("trip@phone");
    XMLOperation->UpdateTask(task);
    EXPECT_TRUE(XMLOperation->Record(TXMLOperation::TFile::Tasks, kErrand)
                    .Text.contains("<taskparentuid>trip@phone<"));
    Tasks::Save(MakeTask(kErrand, QStringLiteral("Errand"), DefaultCategoryID), false);
    EXPECT_EQ(Stored(kErrand).ParentUid, QStringLiteral("trip@phone")); // an edit keeps it

    // The person puts it somewhere: its item names that parent.
    Tasks::History().Clear();
    Tasks::SetParent(kErrand, kPlan);
    TTaskListEntry entry;
    ASSERT_TRUE(XMLOperation->GetTaskListEntry(kErrand, entry));
    EXPECT_FALSE(entry.ParentMissing);
    EXPECT_EQ(Stored(kErrand).ParentUid, kPlan + "@taskwick");
    Tasks::Undo();
    ASSERT_TRUE(XMLOperation->GetTaskListEntry(kErrand, entry));
    EXPECT_TRUE(entry.ParentMissing);
    // Or makes it independent: the link goes.
    Tasks::SetParent(kErrand, QString());
    ASSERT_TRUE(XMLOperation->GetTaskListEntry(kErrand, entry));
    EXPECT_FALSE(entry.ParentMissing);
    EXPECT_FALSE(XMLOperation->Record(TXMLOperation::TFile::Tasks, kErrand).Text.contains("taskparentuid"));
}

TEST_F(SubtaskTest, ASubtaskWhoseParentIsDeletedElsewhereStillNamesItAndMissesIt)
{
    Tasks::Delete(kPlan, Tasks::TSubtasks::KeepNamingIt);
    for (const QString& id : {kBook, kVisa}) {
        TTaskListEntry entry;
        ASSERT_TRUE(XMLOperation->GetTaskListEntry(id, entry));
        EXPECT_TRUE(entry.ParentId.isEmpty());
        EXPECT_TRUE(entry.ParentMissing) << id.toStdString();
    }
    // Deleted by the person with its subtasks kept: they no longer name it.
    Tasks::Delete(kBook, Tasks::TSubtasks::KeepAsTopLevel);
    EXPECT_TRUE(Stored(kPack).ParentId.isEmpty());
    EXPECT_TRUE(Stored(kPack).ParentUid.isEmpty());
}

} // namespace
