// The searches saved as lists: their file in the state folder written and read back, every
// damaged content read leniently, the use cases that save and remove them (a file that does not
// read is kept beside the new one), and the store opened for reading alone, as --list opens it.
#include "data/SavedTaskLists.h"
#include "StoreTestSupport.h"
#include "TestFolder.h"
#include "data/Errors.h"
#include "data/StoredFormats.h"
#include "data/uXMLOperate.h"
#include "tasks/TaskEvents.h"
#include "tasks/TaskUseCases.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Flattens each list to "Name=Query", so one EXPECT_EQ compares both fields and their order and
// prints readably. For example, {"A", "x"} becomes "A=x".
QStringList Names(const std::vector<TSavedTaskList>& lists)
{
    QStringList names;
    for (const TSavedTaskList& list : lists)
        names.append(list.Name + QLatin1Char('=') + list.Query);
    return names;
}

} // namespace

TEST(SavedTaskLists, WrittenAndReadBackInTheirOrder)
{
    TestFolder folder;
    const QString path = folder.File(SavedTaskListsFileName);
    // The names hold &, <, > and letters outside ASCII, and the queries hold quotes and "<". The
    // round trip passes only if these are escaped on write and come back as the same text.
    const std::vector<TSavedTaskList> lists = {
        {QStringLiteral("Work overdue"), QStringLiteral("due:overdue cat:Work")},
        {QStringLiteral("Café & <tags>"), QStringLiteral("\"Home office\" prio:high")},
        {QStringLiteral("Früh"), QStringLiteral("due:<2027-01-31 is:open")},
    };
    // An empty QString means the write succeeded. ASSERT stops here so nothing reads a file that
    // was not written.
    ASSERT_EQ(WriteSavedTaskLists(path, lists), QString());
    const TSavedTaskListsFile read = ReadSavedTaskLists(path);
    EXPECT_EQ(read.Problem, QString());
    EXPECT_EQ(Names(read.Lists), Names(lists));
    // SavedTaskListFilter and SavedTaskListName undo each other, even for a name with XML
    // characters.
    EXPECT_EQ(SavedTaskListName(SavedTaskListFilter(QStringLiteral("Café & <tags>"))),
              QStringLiteral("Café & <tags>"));
    // Texts not made by SavedTaskListFilter give a null QString, not merely an empty one.
    EXPECT_TRUE(SavedTaskListName(QStringLiteral("list:today")).isNull());
    EXPECT_TRUE(SavedTaskListName(QStringLiteral("saved:")).isNull());
    EXPECT_TRUE(SavedTaskListName(QStringLiteral("category20081124202715129")).isNull());
}

TEST(SavedTaskLists, ReadLeniently)
{
    TestFolder folder;
    const QString path = folder.File(SavedTaskListsFileName);
    const struct
    {
        const char* what;
        // A null array writes no file at all, while "" writes a zero-byte file. Only the second is
        // reported as a problem.
        QByteArray content; // null: no file
        QStringList lists;
        bool problem;
    } cases[] = {
        {"no file", QByteArray(), {}, false},
        {"an empty file", "", {}, true},
        {"no XML", "Work overdue = due:overdue", {}, true},
        {"cut short", "<lists><list><name>A</name><query>due:today</query></list><list><na", {}, true},
        {"another root", "<setting><list><name>A</name><query>x</query></list></setting>", {}, true},
        {"no lists", "<lists/>", {}, false},
        {"a list without a name or a query",
         "<lists><list><query>x</query></list><list><name>B</name></list><list><name>C</name><query>y</query>"
         "</list></lists>",
         {"C=y"},
         false},
        {"a second list of the same name, letter case aside",
         "<lists><list><name>A</name><query>x</query></list><list><name>a</name><query>y</query></list></"
         "lists>",
         {"A=x"},
         false},
        {"blanks around, other elements beside",
         "<lists><note>hi</note><list><name> A </name><query> x </query><colour>red</colour></list></lists>",
         {"A=x"},
         false},
        {"a name that is too long",
         "<lists><list><name>" + QByteArray(SavedTaskListNameLength + 1, 'n') +
             "</name><query>x</query></list></lists>",
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file so each case starts from nothing. Removing a file that
        // is not there just returns false.
        QFile::remove(path);
        if (!c.content.isNull())
            folder.Write(SavedTaskListsFileName, c.content);
        const TSavedTaskListsFile read = ReadSavedTaskLists(path);
        EXPECT_EQ(Names(read.Lists), c.lists);
        EXPECT_EQ(!read.Problem.isEmpty(), c.problem) << read.Problem.toStdString();
        if (c.problem) {
            // Unlike ReadXmlFile's reason, this problem text names the file itself, with native
            // separators.
            EXPECT_TRUE(read.Problem.contains(QDir::toNativeSeparators(path))) << read.Problem.toStdString();
        }
        if (!c.content.isNull()) {
            // Reading must never rewrite or repair the file, even when its content is damaged.
            EXPECT_EQ(folder.Read(SavedTaskListsFileName), c.content) << "reading changed the file";
        }
    }
}

class SavedTaskListUseCaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleted and reset to null in TearDown, so each test starts with a new store over its own
        // folder.
        XMLOperation = new TXMLOperation(Folder.Path(), UnitedStates());
        // Listener is the connection's context object, so the lambda is disconnected when the
        // fixture dies. Later tests never touch a destroyed counter.
        QObject::connect(TaskEvents(), &TTaskEvents::SavedListsChanged, &Listener, [this] { ++Announced; });
    }
    void TearDown() override
    {
        delete XMLOperation;
        XMLOperation = nullptr;
    }
    // A path relative to the test folder, e.g. StateFolderName + "/" + SavedTaskListsFileName.
    QString StateFile(const QString& name) const { return StateFolderName + QLatin1Char('/') + name; }

    TestFolder Folder;
    QObject Listener;
    int Announced = 0;
};

TEST_F(SavedTaskListUseCaseTest, SavedReplacedAndRemovedByName)
{
    // The name and the query are both trimmed: " Work overdue " is stored as "Work overdue", and
    // the query loses its trailing blank.
    EXPECT_EQ(Tasks::SaveTaskList(QStringLiteral(" Work overdue "), QStringLiteral("due:overdue cat:Work ")),
              QString());
    EXPECT_EQ(Tasks::SaveTaskList(QStringLiteral("Calls"), QStringLiteral("call")), QString());
    // New lists are appended in the order they were saved.
    EXPECT_EQ(Names(Tasks::SavedTaskLists().Lists),
              QStringList({"Work overdue=due:overdue cat:Work", "Calls=call"}));
    // The same name in other letters takes the list's place.
    Tasks::SaveTaskList(QStringLiteral("work OVERDUE"), QStringLiteral("due:overdue"));
    // The replaced list keeps its place, first, but takes the new spelling and query.
    EXPECT_EQ(Names(Tasks::SavedTaskLists().Lists), QStringList({"work OVERDUE=due:overdue", "Calls=call"}));
    // Removal also matches the name with letter case aside.
    Tasks::RemoveTaskList(QStringLiteral("calls"));
    EXPECT_EQ(Names(Tasks::SavedTaskLists().Lists), QStringList({"work OVERDUE=due:overdue"}));
    // Four signals: two saves, one replacement, one removal. A removal that finds no list sends
    // nothing.
    EXPECT_EQ(Announced, 4);
    Tasks::RemoveTaskList(QStringLiteral("no such list"));
    EXPECT_EQ(Announced, 4);
    EXPECT_TRUE(Folder.Exists(StateFile(SavedTaskListsFileName)));
}

TEST_F(SavedTaskListUseCaseTest, ANameAndAQueryAreNeeded)
{
    const struct
    {
        const char* what;
        QString name;
        QString query;
    } cases[] = {
        {"no name", QStringLiteral("  "), QStringLiteral("due:today")},
        {"no query", QStringLiteral("Today's"), QStringLiteral(" ")},
        {"a name too long", QString(SavedTaskListNameLength + 1, u'n'), QStringLiteral("due:today")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each invalid input throws EConvertError before anything is stored.
        EXPECT_THROW(Tasks::SaveTaskList(c.name, c.query), EConvertError);
    }
    // The file is not even created, and no signal was sent.
    EXPECT_FALSE(Folder.Exists(StateFile(SavedTaskListsFileName)));
    EXPECT_EQ(Announced, 0);
}

TEST_F(SavedTaskListUseCaseTest, AFileThatDoesNotReadIsKeptBesideTheNewOne)
{
    // The state folder is made by hand because the broken file must be in place before any use
    // case runs.
    QDir(Folder.Path()).mkpath(StateFolderName);
    const QByteArray broken = "<lists><list><name>Old</name><query>x</query></list><li";
    Folder.Write(StateFile(SavedTaskListsFileName), broken);
    EXPECT_TRUE(Tasks::SavedTaskLists().Lists.empty());
    EXPECT_FALSE(Tasks::SavedTaskLists().Problem.isEmpty());
    // Nothing can be removed from it, and it stays as it is.
    Tasks::RemoveTaskList(QStringLiteral("Old"));
    EXPECT_EQ(Folder.Read(StateFile(SavedTaskListsFileName)), broken);

    // The save moves the unreadable file aside and returns a text naming the copy. A plain save
    // returns an empty text.
    const QString told = Tasks::SaveTaskList(QStringLiteral("New"), QStringLiteral("due:today"));
    EXPECT_TRUE(told.contains(QStringLiteral("lists.xml.unreadable"))) << told.toStdString();
    EXPECT_EQ(Folder.Read(StateFile(QStringLiteral("lists.xml.unreadable"))), broken);
    // Nothing of the unreadable file is carried over: "Old" is gone.
    EXPECT_EQ(Names(Tasks::SavedTaskLists().Lists), QStringList({"New=due:today"}));
    EXPECT_TRUE(Tasks::SavedTaskLists().Problem.isEmpty());

    // Broken once more: the first copy aside is not overwritten.
    Folder.Write(StateFile(SavedTaskListsFileName), "garbage");
    Tasks::SaveTaskList(QStringLiteral("Newer"), QStringLiteral("due:today"));
    EXPECT_EQ(Folder.Read(StateFile(QStringLiteral("lists.xml.unreadable"))), broken);
    // The second copy takes a -2 suffix, so earlier copies are kept.
    EXPECT_EQ(Folder.Read(StateFile(QStringLiteral("lists.xml.unreadable-2"))), QByteArray("garbage"));
}

TEST(ReadOnlyStore, ReadsAsTheStoreDoesAndWritesNothing)
{
    TestFolder folder;
    // A task file alone, in dates of another region than the current one, with no record of
    // its formats and two tasks of one identifier: the store would write all of that anew.
    const QByteArray tasks =
        "<tasklist>\r\n"
        "<task20260105070000000><taskname>First</taskname><taskcategoryid>category20081124202715129"
        "</taskcategoryid><taskpriorityid>1</taskpriorityid><taskcontent></taskcontent><taskduedate>25/12/"
        "2026"
        "</taskduedate><taskreminderstate>false</taskreminderstate><taskstate>false</taskstate>"
        "</task20260105070000000>\r\n"
        "<task20260105070000000><taskname>Second</taskname><taskcategoryid>category20081124202715129"
        "</taskcategoryid><taskpriorityid>1</taskpriorityid><taskduedate>none</taskduedate>"
        "<taskstate>true</taskstate></task20260105070000000>\r\n"
        "</tasklist>\r\n";
    folder.Write(TaskFileName, tasks);
    // Taken before the store opens, so any file it created or rewrote would show up as a
    // difference.
    const QStringList before = folder.Entries();
    // The TReadOnly tag selects the constructor that opens the store for reading only.
    TXMLOperation store(folder.Path(), UnitedStates(), TXMLOperation::TReadOnly{});
    TTaskInfoList read;
    store.GetTaskList(read);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].TaskName, QStringLiteral("First"));
    // "25/12/2026", stored day first, comes back in the month-first form that UnitedStates()
    // gives.
    EXPECT_EQ(read[0].TaskDueDate, QStringLiteral("12/25/2026")); // in the current formats
    // Two elements with one name still get two different IDs in memory.
    EXPECT_NE(read[0].ID, read[1].ID);                            // each row its own task
    Tcategorylist categories;
    store.GetCategoryList(categories);
    EXPECT_FALSE(categories.isEmpty()); // the default category, as the missing file reads
    TSettingInfo setting;
    store.GetSetting(setting);
    // With no setting file, the filter reads as "all".
    EXPECT_EQ(setting.DisplayFilter, QStringLiteral("all"));
    // A change stays in memory.
    store.SetTaskState(read[0].ID, QStringLiteral("true"));
    // After the change, both the folder listing and the task file's bytes must be exactly as
    // before.
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(folder.Read(TaskFileName), tasks);
}
