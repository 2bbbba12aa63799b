// Subtasks in iCalendar, without a server: every form other programs write a parent in, read;
// ours written as they write it; a change of parent changing only that line; links to itself
// and circles broken and said once; a subtask whose parent comes later joining it.
#include "RecordingDesktop.h"
#include "StoreTestSupport.h"
#include "data/Clock.h"
#include "data/ICalendar.h"
#include "data/TaskHierarchy.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskDesktop.h"
#include "tasks/TaskExchange.h"
#include "tasks/TaskUseCases.h"
#include "tasks/UndoHistory.h"

namespace {

// One VTODO as another program writes it, with `extra` lines inside it.
QByteArray Todo(const QByteArray& uid, const QByteArray& summary, const QByteArray& extra = {})
{
    return "BEGIN:VTODO\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:" + summary + "\r\n" +
           extra + "END:VTODO\r\n";
}

// The VTODO of a calendar text (an export puts its own calendar lines around it).
QByteArray TodoOf(const QByteArray& text)
{
    const qsizetype begin = text.indexOf("BEGIN:VTODO");
    return text.mid(begin, text.indexOf("END:VTODO") - begin);
}

// The VTODO without the lines that say when it was written.
QByteArray Stamped(const QByteArray& text)
{
    QByteArray kept;
    for (const QByteArray& line : TodoOf(text).split('\n'))
        if (!line.startsWith("DTSTAMP") && !line.startsWith("LAST-MODIFIED"))
            kept += line + '\n';
    return kept;
}

QByteArray Calendar(const QByteArray& todos)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n" + todos + "END:VCALENDAR\r\n";
}

// The file of every shape: no RELTYPE, PARENT, CHILD on the parent, an empty value, a link to
// itself, a two-task circle, a parent that is not in the file, three levels, two parents.
const QByteArray kShapes = Calendar(
    Todo("trip", "Trip") + Todo("book", "Book", "RELATED-TO:trip\r\n") +
    Todo("pack", "Pack", "RELATED-TO;RELTYPE=PARENT:trip\r\n") +
    Todo("socks", "Socks", "RELATED-TO;RELTYPE=PARENT:pack\r\n") +
    Todo("house", "House", "RELATED-TO;RELTYPE=CHILD:paint\r\n") + Todo("paint", "Paint") +
    Todo("empty", "Empty", "RELATED-TO:\r\n") + Todo("self", "Self", "RELATED-TO;RELTYPE=PARENT:self\r\n") +
    Todo("ping", "Ping", "RELATED-TO;RELTYPE=PARENT:pong\r\n") +
    Todo("pong", "Pong", "RELATED-TO;RELTYPE=PARENT:ping\r\n") +
    Todo("orphan", "Orphan", "RELATED-TO;RELTYPE=PARENT:later\r\n") +
    Todo("twice", "Twice", "RELATED-TO;RELTYPE=PARENT:house\r\nRELATED-TO;RELTYPE=PARENT:trip\r\n"));

TEST(SubtaskICalendar, EveryFormOtherProgramsWriteALinkInIsReadAndNoneSkipsAnItem)
{
    const TICalendarImport read = ReadICalendar(kShapes, {}, UnitedStates());
    ASSERT_TRUE(read.Error.isEmpty());
    QStringList links;
    for (const TICalendarItem& item : read.Items) {
        EXPECT_FALSE(item.Skipped) << item.Problems.join(", ").toStdString();
        links.append(item.Task.Uid + "<" + item.Task.ParentUid +
                     (item.ChildUids.isEmpty() ? "" : ">" + item.ChildUids.join(",")));
    }
    EXPECT_EQ(links,
              QStringList({"trip<", "book<trip", "pack<trip", "socks<pack", "house<>paint", "paint<",
                           "empty<", "self<self", "ping<pong", "pong<ping", "orphan<later", "twice<house"}));
}

TEST(SubtaskICalendar, LinksToItselfAndCirclesAreBrokenAtTheWeakestLinkAndSaidOnce)
{
    struct TCase
    {
        const char* Name;
        QVector<THierarchyNode> Nodes;
        QStringList Parents; // "child<parent", sorted
        int Said;
    };
    const TCase cases[] = {
        {"itself", {{"a", "A", {"a"}, {}}}, {}, 1},
        {"two named by each other: the one whose UID sorts last loses its link",
         {{"a", "A", {"b"}, {}}, {"b", "B", {"a"}, {}}},
         {"a<b"},
         1},
        {"three: a link given by the parent breaks first",
         {{"a", "A", {"b"}, {}}, {"b", "B", {}, {}}, {"c", "C", {"a"}, {"b"}}},
         {"a<b", "c<a"},
         1},
        {"stored links hold against a new one",
         {{"a", "A", {"b"}, {}, true}, {"b", "B", {"a"}, {}}},
         {"a<b"},
         1},
        {"a circle said when it came is not said again",
         {{"a", "A", {"b"}, {}, false, true}, {"b", "B", {"a"}, {}, false, true}},
         {"a<b"},
         0},
        {"three levels and a missing parent",
         {{"a", "A", {}, {}}, {"b", "B", {"a"}, {}}, {"c", "C", {"b"}, {}}, {"d", "D", {"x"}, {}}},
         {"b<a", "c<b"},
         0},
    };
    for (const TCase& c : cases) {
        const THierarchy h = ResolveHierarchy(c.Nodes);
        QStringList parents;
        for (auto it = h.Parent.cbegin(); it != h.Parent.cend(); ++it)
            parents.append(it.key() + "<" + it.value());
        parents.sort();
        EXPECT_EQ(parents, c.Parents) << c.Name;
        EXPECT_EQ(h.Broken.size(), c.Said) << c.Name << ": " << h.Broken.join(" | ").toStdString();
    }
    // The message names every task of the circle and the one that stands at the top level.
    const THierarchy h = ResolveHierarchy({{"a", "Ping", {"b"}, {}}, {"b", "Pong", {"a"}, {}}});
    ASSERT_EQ(h.Broken.size(), 1);
    EXPECT_EQ(h.Broken.first(), QStringLiteral("The tasks \"Ping\", \"Pong\" are subtasks of each other in a "
                                               "circle; \"Pong\" stands at the top level."));
    EXPECT_TRUE(ResolveHierarchy({{"d", "D", {"x"}, {}}}).Missing.value("d") == QLatin1String("x"));
}

TEST(SubtaskICalendar, ASubtaskIsWrittenAsOtherProgramsWriteItAndAChangeOfParentChangesOnlyThatLine)
{
    TTaskInfo parent = MakeTask("task20270301080000000", "Trip", DefaultCategoryID);
    TTaskInfo child = MakeTask("task20270301080000001", "Book", DefaultCategoryID);
    child.ParentId = parent.ID;
    child.ParentUid = ICalendarUid(parent);
    const QByteArray written = TasksToICalendar({parent, child}, {}, UnitedStates(),
                                                QDateTime(QDate(2027, 3, 1), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(written.count("RELATED-TO"), 1); // on the child only
    EXPECT_TRUE(written.contains("RELATED-TO;RELTYPE=PARENT:task20270301080000000@taskwick\r\n"));
    const TICalendarImport back = ReadICalendar(written, {}, UnitedStates());
    ASSERT_EQ(back.Items.size(), 2);
    EXPECT_EQ(back.Items[1].Task.ParentUid, ICalendarUid(parent));

    // Another program's item with two parents, a sibling and an empty link: moved here, only the
    // line of the first parent changes; unmoved, it goes back byte for byte.
    const QByteArray theirs = Calendar(Todo(
        "twice", "Twice",
        "RELATED-TO:\r\nRELATED-TO;RELTYPE=SIBLING:other\r\nRELATED-TO;X-ORDER=2;RELTYPE=PARENT:house\r\n"
        "RELATED-TO;RELTYPE=PARENT:trip\r\n"));
    TTaskInfo task = ReadICalendar(theirs, {}, UnitedStates()).Items.first().Task;
    task.ICalendar = theirs;
    EXPECT_EQ(TodoOf(TasksToICalendar({task}, {}, UnitedStates())), TodoOf(theirs));
    task.ParentUid = QStringLiteral("garden");
    const QByteArray moved = TasksToICalendar({task}, {}, UnitedStates());
    EXPECT_EQ(Stamped(moved), Stamped(QByteArray(theirs).replace("RELATED-TO;X-ORDER=2;RELTYPE=PARENT:house",
                                                                 "RELATED-TO;RELTYPE=PARENT:garden")));
    // Made independent: the line goes, the others stay.
    task.ParentUid.clear();
    const QByteArray alone = TasksToICalendar({task}, {}, UnitedStates());
    EXPECT_FALSE(alone.contains("PARENT:house"));
    EXPECT_TRUE(alone.contains("RELATED-TO;RELTYPE=PARENT:trip\r\n")); // a second parent, now the first
}

class SubtaskImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
        SetTaskDesktop(&Desktop);
        Tasks::History().Clear();
    }
    void TearDown() override
    {
        SetTaskDesktop(nullptr);
        delete XMLOperation;
        XMLOperation = nullptr;
        Tasks::History().Clear();
    }
    Tasks::TImportPlan Plan(const QByteArray& text)
    {
        Folder.Write(QStringLiteral("in.ics"), text);
        return Tasks::PlanImport(Folder.File(QStringLiteral("in.ics")));
    }
    // Every task by name: "Socks<Pack", "Orphan!" for one whose parent is missing.
    static QStringList Tree()
    {
        QList<TTaskListEntry> entries;
        XMLOperation->GetTaskListEntries(entries);
        QHash<QString, QString> names;
        for (const TTaskListEntry& e : std::as_const(entries))
            names.insert(e.ID, e.TaskName);
        QStringList tree;
        for (const TTaskListEntry& e : std::as_const(entries))
            tree.append(e.TaskName + (e.ParentId.isEmpty() ? QString() : "<" + names.value(e.ParentId)) +
                        (e.ParentMissing ? "!" : ""));
        return tree;
    }

    TestFolder Folder;
    RecordingDesktop Desktop;
};

TEST_F(SubtaskImport, EveryShapeIsImportedWithItsHierarchyEachCircleSaidOnceAndNothingHidden)
{
    const Tasks::TImportPlan plan = Plan(kShapes);
    EXPECT_EQ(plan.ToAdd.size(), 12); // nothing hidden, nothing skipped
    EXPECT_TRUE(plan.Skipped.isEmpty());
    EXPECT_EQ(plan.Warnings,
              QStringList({"\"Self\" names itself as its parent task; it stands at the top level.",
                           "The tasks \"Ping\", \"Pong\" are subtasks of each other in a circle; \"Pong\" "
                           "stands at the top level."}));
    EXPECT_EQ(Tasks::Import(plan), 12);
    EXPECT_EQ(Tree(), QStringList({"Trip", "Book<Trip", "Pack<Trip", "Socks<Pack", "House", "Paint<House",
                                   "Empty", "Self", "Ping<Pong", "Pong", "Orphan!", "Twice<House"}));

    // The parent arrives by a later import: the subtask joins it, in the import's one step.
    EXPECT_EQ(Tasks::Import(Plan(Calendar(Todo("later", "Later")))), 1);
    EXPECT_TRUE(Tree().contains("Orphan<Later"));
    Tasks::Undo();
    EXPECT_TRUE(Tree().contains("Orphan!"));

    // Exported, every item another program wrote goes back as it came.
    QStringList problems;
    Tasks::Export(Folder.File(QStringLiteral("out.ics")), QString(), &problems);
    const QByteArray out = Folder.Read(QStringLiteral("out.ics"));
    for (const char* line : {"RELATED-TO:trip\r\n", "RELATED-TO;RELTYPE=CHILD:paint\r\n", "RELATED-TO:\r\n",
                             "RELATED-TO;RELTYPE=PARENT:self\r\n", "RELATED-TO;RELTYPE=PARENT:ping\r\n",
                             "RELATED-TO;RELTYPE=PARENT:pong\r\n", "RELATED-TO;RELTYPE=PARENT:later\r\n"})
        EXPECT_TRUE(out.contains(line)) << line;
    EXPECT_EQ(out.count("RELATED-TO"), kShapes.count("RELATED-TO"));
}

} // namespace
