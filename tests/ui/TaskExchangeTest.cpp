// "Import Tasks..." and "Export Tasks..." in the main window's File menu: the file dialog filled
// in as a person types, the box that says what the import would do, and what the files hold.
#include "FullDisk.h"
#include "MainFormFixture.h"
#include "platform/MessageBox.h"
#include "tasks/UndoHistory.h"
#include "ui/TaskExchangeCommands.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Joins `name` onto the test data folder that the TASKWICK_TEST_DATA macro names, so fixtures are
// found wherever the tests run from.
QString Fixture(const QString& name)
{
    return QDir(QStringLiteral(TASKWICK_TEST_DATA)).filePath(name);
}

// Adds two things to the main form fixture: a way to drive the File menu's file dialog as a person
// would, and a raw read of the stored task file so a test can compare it byte for byte before and
// after.
class TaskExchangeTest : public MainFormTest
{
protected:
    // Runs the File menu's command with its file dialog answered with `path` typed and Return;
    // with `replace`, the dialog's question whether to replace the file there is answered Yes.
    void RunWithFile(QAction* command, const QString& path, bool replace = false)
    {
        // The handler is registered before the command runs. The flag it returns is checked once
        // trigger returns, which proves the dialog did open.
        auto opened = WhenDialogOpens<QFileDialog>([path, replace](QFileDialog* dialog) {
            // Relies on Qt's widget-based file dialog, whose name box has this object name. An
            // ASSERT inside the lambda only returns from the lambda, not from the test.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            // Selecting first makes the typed path replace any name the dialog filled in, instead
            // of being appended to it.
            name->selectAll();
            QTest::keyClicks(name, path);
            // Each flag returned by WhenDialogOpens is checked after the action it waits for. A
            // false flag means the expected dialog never appeared, and that is reported as a
            // failure.
            std::shared_ptr<bool> asked;
            // The replace question appears while Return is being handled, so its watcher must be
            // set up before the key is sent.
            if (replace)
                asked = WhenDialogOpens<QMessageBox>(
                    [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QTest::keyClick(name, Qt::Key_Return);
            // `asked` stays null when `replace` is false, so it is only checked when a question
            // was expected.
            if (asked) {
                EXPECT_TRUE(*asked);
            }
        });
        // The handler runs while the command waits on its dialog. By the time trigger returns,
        // `*opened` says whether the dialog showed.
        command->trigger();
        EXPECT_TRUE(*opened);
    }
    // Raw bytes, so that "changes nothing" can be checked exactly rather than task by task.
    QByteArray TaskFile() const { return Folder.Read(TaskFileName); }
};

TEST_F(TaskExchangeTest, ImportSaysWhatItWillDoAddsOnYesAndTheGridShowsTheTasks)
{
    // The stored task is given the same UID as the file's first VTODO. That match is what makes
    // the summary count it as already here.
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Already here")));
    TTaskInfo here;
    XMLOperation->GetTask(QStringLiteral("task20240301000000000"), here);
    here.Uid = QStringLiteral("here@example.com");
    XMLOperation->UpdateTask(here);
    ShowForm();
    // Three VTODOs: one matching by UID, one new in a category not yet known (Garden), and one
    // whose DUE has month 13. This gives the summary's 1 to add, 1 already here and 1 skipped.
    Folder.Write(QStringLiteral("in.ics"),
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
                 "BEGIN:VTODO\r\nUID:here@example.com\r\nSUMMARY:Already here\r\nEND:VTODO\r\n"
                 "BEGIN:VTODO\r\nUID:n1\r\nSUMMARY:Paint the fence\r\nCATEGORIES:Garden\r\n"
                 "DUE;VALUE=DATE:20240320\r\nEND:VTODO\r\n"
                 "BEGIN:VTODO\r\nUID:n2\r\nSUMMARY:Bad day\r\nDUE;VALUE=DATE:20241345\r\nEND:VTODO\r\n"
                 "END:VCALENDAR\r\n");
    const QByteArray before = TaskFile();

    // "No" adds nothing.
    {
        // MessageAnswers answers the message boxes in order from its list and records each one
        // shown. Here the single summary box gets No.
        MessageAnswers answers({IDNO});
        RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("in.ics")));
        ASSERT_EQ(answers.Shown().size(), 1);
        EXPECT_EQ(answers.Shown()[0].Kind, MsgYesNo);
        EXPECT_EQ(
            answers.Shown()[0].Text,
            QStringLiteral("Import from \"in.ics\": 1 task to add, 1 already here, 1 skipped: \"Bad day\": "
                           "DUE 20241345 is not a date\n\nNew categories: Garden\n\nImport these tasks?"));
    }
    // Declining leaves the task file identical and the grid at its one row.
    EXPECT_EQ(TaskFile(), before);
    EXPECT_EQ(RowIds().size(), 1);

    {
        MessageAnswers answers({IDYES});
        RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("in.ics")));
    }
    QStringList rows = RowIds();
    ASSERT_EQ(rows.size(), 2);
    // The added task's id is generated, so it is found by removing the known id and taking the row
    // that is left.
    ASSERT_TRUE(rows.removeOne(QStringLiteral("task20240301000000000")));
    const TTaskInfo added = StoredTask(rows.constFirst());
    EXPECT_EQ(added.TaskName, QStringLiteral("Paint the fence"));
    // A date-only DUE comes back in month/day/year form without leading zeros.
    EXPECT_EQ(added.TaskDueDate, QStringLiteral("3/20/2024"));
    // The count label's text starts with a space, and the comparison keeps it.
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 2"));
    // The selector lists the new category.
    EXPECT_GE(Form->CmbCategory->findText(QStringLiteral("Garden")), 0);
}

// A large file is read while the window goes on; its progress box's Cancel adds nothing and asks
// nothing.
TEST_F(TaskExchangeTest, CancelWhileALargeFileIsReadAddsNothing)
{
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Kept")));
    ShowForm();
    // 40000 VTODOs are enough that the reading is still going when its progress box appears and
    // can be cancelled.
    QByteArray big = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n";
    for (int i = 0; i < 40000; ++i)
        big += "BEGIN:VTODO\r\nUID:many-" + QByteArray::number(i) + "\r\nSUMMARY:Task " +
               QByteArray::number(i) + "\r\nDUE;VALUE=DATE:20260310\r\nEND:VTODO\r\n";
    Folder.Write(QStringLiteral("big.ics"), big + "END:VCALENDAR\r\n");
    const QByteArray before = TaskFile();
    // No answers are queued. Any box shown would still be recorded, and the check below expects
    // none.
    MessageAnswers answers; // no box is to come
    // Cancel is clicked as soon as the progress box opens. Its object name ties it to the reading
    // phase rather than the adding phase.
    auto cancelled = WhenDialogOpens<QProgressDialog>([](QProgressDialog* progress) {
        EXPECT_EQ(progress->objectName(), QLatin1String(ImportProgressName));
        // The first push button found is taken, which for a progress box is its Cancel button.
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("big.ics")));
    EXPECT_TRUE(*cancelled);
    // On failure, the texts of any boxes that were shown are printed to explain why.
    EXPECT_TRUE(answers.Shown().isEmpty()) << answers.Texts().join(u'\n').toStdString();
    EXPECT_EQ(TaskFile(), before);
    EXPECT_EQ(RowIds(), QStringList{QStringLiteral("task20240301000000000")});
}

// A calendar of `count` VTODOs, each in a category of its own that is not here yet.
QByteArray ManyTodos(int count)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n";
    for (int i = 0; i < count; ++i)
        text += "BEGIN:VTODO\r\nUID:many-" + QByteArray::number(i) + "\r\nSUMMARY:Task " +
                QByteArray::number(i) + "\r\nCATEGORIES:Brought " + QByteArray::number(i % 3) +
                "\r\nDUE;VALUE=DATE:20260310\r\n" +
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VTODO\r\n";
    return text + "END:VCALENDAR\r\n";
}

// After Yes, the tasks of a large file are added while the window goes on: the progress box's
// Cancel, clicked then, adds nothing and leaves both files as they were, byte for byte.
TEST_F(TaskExchangeTest, CancelWhileTheTasksAreAddedLeavesBothFilesAsTheyWere)
{
    // The history is cleared so the undo count taken below is a known baseline.
    Tasks::History().Clear();
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Kept")));
    ShowForm();
    Folder.Write(QStringLiteral("big.ics"), ManyTodos(40000));
    const QByteArray tasksBefore = TaskFile();
    const QByteArray categoriesBefore = Folder.Read(CategoryFileName);
    const int stepsBefore = Tasks::History().UndoCount();

    // The box that shows once the tasks are being added (the one of the reading says so).
    bool cancelled = false;
    // The adding-phase box is made during the import, not through a dialog watcher. A timer polls
    // for it every 20 ms and stops once it has clicked, so Cancel is clicked only once.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QProgressDialog* box : Form->findChildren<QProgressDialog*>())
            if (box->isVisible() && box->labelText().startsWith(QLatin1String("Import of 40000 Tasks"))) {
                watch.stop();
                auto* cancel = box->findChild<QPushButton*>();
                ASSERT_NE(cancel, nullptr);
                QTest::mouseClick(cancel, Qt::LeftButton);
                cancelled = true;
            }
    });
    watch.start(20);
    // Only one answer is queued: Yes to the summary. The test expects exactly one box.
    MessageAnswers answers({IDYES}); // the summary, and no box after it
    RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("big.ics")));
    // Stopped again in case the adding box was never found.
    watch.stop();
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(answers.Shown().size(), 1) << answers.Texts().join(u'\n').toStdString();
    EXPECT_EQ(answers.Shown()[0].Kind, MsgYesNo);
    EXPECT_EQ(TaskFile(), tasksBefore);
    EXPECT_EQ(Folder.Read(CategoryFileName), categoriesBefore);
    EXPECT_EQ(RowIds(), QStringList{QStringLiteral("task20240301000000000")});
    // A cancelled import leaves no step in the undo history.
    EXPECT_EQ(Tasks::History().UndoCount(), stepsBefore);
    // The new categories do not reach the selector either.
    EXPECT_EQ(Form->CmbCategory->findText(QStringLiteral("Brought 0")), -1);
}

// A whole import, its new categories with it, is one step of the Edit menu; Undo gives both
// files back as they were, byte for byte, and Redo brings the tasks again.
TEST_F(TaskExchangeTest, AnImportIsOneStepToUndo)
{
    Tasks::History().Clear();
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Kept")));
    ShowForm();
    // Three tasks, each in a new category, so the undo step must cover both the task file and the
    // category file.
    Folder.Write(QStringLiteral("three.ics"), ManyTodos(3));
    const QByteArray tasksBefore = TaskFile();
    const QByteArray categoriesBefore = Folder.Read(CategoryFileName);
    {
        MessageAnswers answers({IDYES});
        RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("three.ics")));
    }
    // One kept task plus three added makes four rows.
    ASSERT_EQ(RowIds().size(), 4);
    const QByteArray tasksAfter = TaskFile();
    // Tasks and categories together make a single step.
    EXPECT_EQ(Tasks::History().UndoCount(), 1);
    auto* undo = Form->findChild<QAction*>(QStringLiteral("ActEditUndo"));
    auto* redo = Form->findChild<QAction*>(QStringLiteral("ActEditRedo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    // The Undo action's text names the step, with & marking its access key.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Import of 3 Tasks"));

    undo->trigger();
    // The files are back as soon as trigger returns. The grid refreshes later, which is why the
    // row count is awaited with ProcessUntil.
    EXPECT_EQ(TaskFile(), tasksBefore);
    EXPECT_EQ(Folder.Read(CategoryFileName), categoriesBefore);
    EXPECT_TRUE(ProcessUntil([&] { return RowIds().size() == 1; }));
    EXPECT_EQ(Tasks::History().UndoCount(), 0);

    redo->trigger();
    // Redo writes the same bytes the import wrote.
    EXPECT_EQ(TaskFile(), tasksAfter);
    EXPECT_TRUE(ProcessUntil([&] { return RowIds().size() == 4; }));
    EXPECT_GE(Form->CmbCategory->findText(QStringLiteral("Brought 2")), 0);
    // Cleared so this history does not leak into later tests.
    Tasks::History().Clear();
}

// Many reasons: the box names the first ten and how many more, the whole list one click away.
// The same file without UIDs imported twice adds nothing the second time.
TEST_F(TaskExchangeTest, ManyReasonsAreCutAtTenAndAFileWithoutUidsIsNotAddedTwice)
{
    ShowForm();
    // The first VTODO has no UID. The fifteen that follow each have a PRIORITY that is not a
    // number.
    QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
                      "BEGIN:VTODO\r\nSUMMARY:Without a UID\r\nEND:VTODO\r\n";
    for (int i = 1; i <= 15; ++i)
        file += "BEGIN:VTODO\r\nSUMMARY:Bad " + QByteArray::number(i) + "\r\nPRIORITY:high\r\nEND:VTODO\r\n";
    Folder.Write(QStringLiteral("many.ics"), file + "END:VCALENDAR\r\n");
    {
        MessageAnswers answers({IDYES});
        RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("many.ics")));
        ASSERT_EQ(answers.Shown().size(), 1);
        const QString text = answers.Shown()[0].Text;
        // 1 to add is the UID-less task and 15 are skipped. The text lists ten reasons and then
        // "and 5 more", since 15 − 10 = 5.
        EXPECT_TRUE(text.contains(
            QLatin1String("1 task to add, 15 skipped: \"Bad 1\": PRIORITY high is not a number")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("\"Bad 10\": PRIORITY high is not a number; and 5 more")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("Bad 11"))) << text.toStdString();
        // Details holds the full list of reasons, including those left out of the text.
        const QString details = answers.Shown()[0].Details;
        for (int i = 1; i <= 15; ++i)
            EXPECT_TRUE(details.contains(QStringLiteral("\"Bad %1\": PRIORITY high").arg(i))) << i;
    }
    ASSERT_EQ(RowIds().size(), 1);
    {
        // With nothing to add, the box only offers Ok, so IDOK is queued instead of Yes.
        MessageAnswers answers({IDOK});
        RunWithFile(Form->ActFileImport, Folder.File(QStringLiteral("many.ics")));
        ASSERT_EQ(answers.Shown().size(), 1);
        EXPECT_EQ(answers.Shown()[0].Kind, MsgOk);
        // The task is counted as already here even though it has no UID to match.
        EXPECT_TRUE(answers.Shown()[0].Text.contains(QLatin1String("0 tasks to add, 1 already here")))
            << answers.Shown()[0].Text.toStdString();
    }
    EXPECT_EQ(RowIds().size(), 1);
    // The task keeps the item it came from.
    EXPECT_TRUE(StoredTask(RowIds().constFirst()).ICalendar.contains("SUMMARY:Without a UID"));
}

// Name becomes the test's name suffix. File is either a fixture under ical or the marker "65 MB".
// Message is a substring the box must contain.
struct BadImportCase
{
    const char* Name;
    const char* File; // in tests/data/ical
    const char* Message;
};

// Runs the fixture once for each BadImportCase.
class BadImportTest : public TaskExchangeTest, public ::testing::WithParamInterface<BadImportCase>
{
};

// Each bad file gives one box with its reason and leaves the task file byte for byte as it was.
TEST_P(BadImportTest, GivesItsMessageAndChangesNothing)
{
    const BadImportCase& c = GetParam();
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Kept")));
    ShowForm();
    QString path;
    // The oversize file is generated at run time rather than kept as a fixture.
    if (QByteArray(c.File) == "65 MB") {
        QByteArray big = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        // Each VTODO carries a 1000-character summary. The loop appends until the file passes 65
        // MiB, above the 64 MB limit in the expected message.
        const QByteArray todo =
            "BEGIN:VTODO\r\nUID:x\r\nSUMMARY:" + QByteArray(1000, 'x') + "\r\nEND:VTODO\r\n";
        while (big.size() < 65 * 1024 * 1024)
            big += todo;
        Folder.Write(QStringLiteral("big.ics"), big + "END:VCALENDAR\r\n");
        path = Folder.File(QStringLiteral("big.ics"));
    } else {
        path = Fixture(QStringLiteral("ical/") + QLatin1String(c.File));
    }
    const QByteArray before = TaskFile();
    // Every case expects a single Ok box.
    MessageAnswers answers({IDOK});
    RunWithFile(Form->ActFileImport, path);
    ASSERT_EQ(answers.Shown().size(), 1);
    EXPECT_EQ(answers.Shown()[0].Kind, MsgOk);
    EXPECT_TRUE(answers.Shown()[0].Text.contains(QLatin1String(c.Message)))
        << answers.Shown()[0].Text.toStdString();
    EXPECT_EQ(TaskFile(), before);
    EXPECT_EQ(RowIds(), QStringList{QStringLiteral("task20240301000000000")});
}

// The name generator uses each case's Name, so failures are reported as, for example,
// Files/BadImportTest.GivesItsMessageAndChangesNothing/Truncated.
INSTANTIATE_TEST_SUITE_P(
    Files, BadImportTest,
    ::testing::Values(
        BadImportCase{"NotICalendar", "not-icalendar.ics", "not an iCalendar file"},
        BadImportCase{"Truncated", "truncated.ics", "END:VCALENDAR line is missing"},
        BadImportCase{"OverTheLimit", "65 MB", "files over 64 MB (what 100,000 tasks take) are not read"},
        BadImportCase{"NotUtf8", "not-utf8.ics", "not UTF-8"},
        BadImportCase{"NoSummary", "no-summary.ics", "0 tasks to add, 1 skipped: a VTODO without SUMMARY"},
        BadImportCase{"Month13", "month-13.ics", "DUE 20261345 is not a date"},
        BadImportCase{"PriorityNotANumber", "priority-high.ics", "PRIORITY high is not a number"},
        BadImportCase{"CountOfAMillion", "endless-count.ics", "COUNT above 10000"}),
    [](const ::testing::TestParamInfo<BadImportCase>& info) { return std::string(info.param.Name); });

TEST_F(TaskExchangeTest, ExportWritesTheShownCategoryAndSaysSoInTheStatusBar)
{
    // The returned category id is passed as the category of the second task, which puts that task
    // in Work.
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("Personal one")));
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000001"), QStringLiteral("Work one"),
                                   QStringLiteral("0"), QStringLiteral("false"), work));
    ShowForm();

    // All tasks shown: all are written.
    RunWithFile(Form->ActFileExport, Folder.File(QStringLiteral("all")));
    // The dialog was given "all", yet "all.ics" is read, so the extension is added.
    const QByteArray all = Folder.Read(QStringLiteral("all.ics"));
    EXPECT_EQ(all.count("BEGIN:VTODO"), 2) << "the .ics ending is added to a name without one";
    EXPECT_EQ(Form->statusBar()->currentMessage(),
              QStringLiteral("2 tasks exported to ") + Folder.File(QStringLiteral("all.ics")));

    // "Work" chosen in the selector: its task alone.
    Form->CmbCategory->setCurrentIndex(Form->CmbCategory->findText(QStringLiteral("Work")));
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the form
    // filter the grid as a selection by a person would.
    emit Form->CmbCategory->activated(Form->CmbCategory->currentIndex());
    RunWithFile(Form->ActFileExport, Folder.File(QStringLiteral("work.ics")));
    const QByteArray workFile = Folder.Read(QStringLiteral("work.ics"));
    // Only the task in Work is written, carrying its category name.
    EXPECT_EQ(workFile.count("BEGIN:VTODO"), 1);
    EXPECT_TRUE(workFile.contains("SUMMARY:Work one"));
    EXPECT_TRUE(workFile.contains("CATEGORIES:Work"));
    EXPECT_EQ(Form->statusBar()->currentMessage(),
              QStringLiteral("1 task exported to ") + Folder.File(QStringLiteral("work.ics")));
}

TEST_F(TaskExchangeTest, AnExportThatCannotBeWrittenSaysWhyAndLeavesTheOldFile)
{
    XMLOperation->AddTask(MakeTask(QStringLiteral("task20240301000000000"), QStringLiteral("One")));
    ShowForm();
    Folder.Write(QStringLiteral("old.ics"), "old");
    MessageAnswers answers({IDOK});
    {
        // FullDisk lives only for the export, so the reads after the block run without it.
        FullDisk full;
        // old.ics already exists, so the dialog's replace question is answered Yes.
        RunWithFile(Form->ActFileExport, Folder.File(QStringLiteral("old.ics")), true);
    }
    // The single box names the file that could not be written.
    ASSERT_EQ(answers.Shown().size(), 1);
    EXPECT_TRUE(answers.Shown()[0].Text.contains(Folder.File(QStringLiteral("old.ics"))))
        << answers.Shown()[0].Text.toStdString();
    // The failed write leaves the old content in place.
    EXPECT_EQ(Folder.Read(QStringLiteral("old.ics")), QByteArray("old"));
    // A failed export puts no message in the status bar.
    EXPECT_TRUE(Form->statusBar()->currentMessage().isEmpty());
}

} // namespace
