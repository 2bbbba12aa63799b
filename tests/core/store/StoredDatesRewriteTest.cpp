// Reminder dates and times are stored in the regional formats: round trips under several regions,
// and texts that no longer read under other settings.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/StoredFormats.h"
#include "data/uXMLOperate.h"

#include <QCryptographicHash>
#include <QSet>

#include <optional>

namespace {

using CaseNames::PrintTo;

const QString kId = QStringLiteral("task20260105080000000");

struct RoundTripCase
{
    const char* Name;
    TFormatSettings Formats;
    QDate Date;
    QTime Time;
    const char* DateText;
    const char* TimeText;
};

class ReminderRoundTripTest : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(ReminderRoundTripTest, IsWrittenInTheRegionalFormsAndReadBackToTheSecond)
{
    const RoundTripCase& c = GetParam();
    TestFolder folder;
    {
        TXMLOperation store(folder.Path(), c.Formats);
        TTaskInfo t = MakeTask(kId, QStringLiteral("Remind me"), DefaultCategoryID);
        // Only the date part of Date and the time part of Time are kept; milliseconds are dropped.
        t.Reminder = {true, DateTimeToTDateTime(c.Date, QTime(17, 45)),
                      DateTimeToTDateTime(QDate(2001, 7, 8), c.Time.addMSecs(456))};
        store.AddTask(t);
    }
    const QByteArray file = folder.Read(kTaskFile);
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskreminderdate")), QString::fromUtf8(c.DateText));
    EXPECT_EQ(ChildText(file, kId, QStringLiteral("taskremindertime")), QString::fromUtf8(c.TimeText));

    TXMLOperation store(folder.Path(), c.Formats);
    TTaskInfo read;
    store.GetTask(kId, read);
    EXPECT_EQ(read.Reminder, (TReminderInfo{true, DateToTDateTime(c.Date), TimeToTDateTime(c.Time)}));

    // A snooze puts one full date-time into both fields.
    const QDateTime later = QDateTime(c.Date, c.Time).addDays(1).addSecs(10 * 60);
    const TDateTime moment = DateTimeToTDateTime(later);
    store.SetTaskReminder(kId, {true, moment, moment});
    TXMLOperation reopened(folder.Path(), c.Formats);
    reopened.GetTask(kId, read);
    EXPECT_EQ(read.Reminder.Date, DateToTDateTime(later.date()));
    EXPECT_EQ(read.Reminder.Time, TimeToTDateTime(later.time()));
    EXPECT_EQ(TDateTimeToDateTime(read.Reminder.Date + read.Reminder.Time), later);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ReminderRoundTripTest,
    ::testing::Values(
        RoundTripCase{"UnitedStatesMorning", UnitedStates(), QDate(2009, 1, 29), QTime(9, 5, 0), "1/29/2009",
                      "9:05:00 AM"},
        RoundTripCase{"UnitedStatesLastSecond", UnitedStates(), QDate(2026, 12, 31), QTime(23, 59, 59),
                      "12/31/2026", "11:59:59 PM"},
        RoundTripCase{"UnitedStatesMidnight", UnitedStates(), QDate(2024, 2, 29), QTime(0, 0, 0), "2/29/2024",
                      "12:00:00 AM"},
        RoundTripCase{"UnitedStatesNoon", UnitedStates(), QDate(2026, 7, 4), QTime(12, 0, 1), "7/4/2026",
                      "12:00:01 PM"},
        RoundTripCase{"UnitedStates24Hour", UnitedStates24(), QDate(2026, 3, 5), QTime(21, 30, 15),
                      "3/5/2026", "21:30:15"},
        RoundTripCase{"German", German(), QDate(2009, 1, 29), QTime(9, 5, 0), "29.01.2009", "09:05:00"},
        RoundTripCase{"GermanEvening", German(), QDate(2026, 3, 5), QTime(21, 30, 15), "05.03.2026",
                      "21:30:15"},
        RoundTripCase{"British", British(), QDate(2026, 12, 13), QTime(0, 0, 0), "13/12/2026", "00:00:00"},
        RoundTripCase{"British12Hour", British12(), QDate(2026, 12, 13), QTime(15, 4, 5), "13/12/2026",
                      "3:04:05 pm"},
        RoundTripCase{"TwoDigitYear", TwoDigitYears(), QDate(2001, 2, 3), QTime(4, 5, 6), "2/3/01",
                      "4:05:06 AM"}),
    [](const auto& info) { return std::string(info.param.Name); });

// After a change of region the stored texts are read in the formats they were written in and
// rewritten once in the new ones, after a copy of the file is kept.
struct RegionChangeCase
{
    const char* Name;
    QVector<TFormatSettings> Regions; // one run of the program in each, in this order
};

class RegionChangeTest : public ::testing::TestWithParam<RegionChangeCase>
{
};

QStringList Backups(const TestFolder& folder)
{
    return QDir(folder.File(QStringLiteral("state/backups"))).entryList(QDir::Files, QDir::Name);
}

TEST_P(RegionChangeTest, EveryTaskKeepsItsMomentAndTheFileFollowsTheRegion)
{
    const RegionChangeCase& c = GetParam();
    TestFolder folder;
    // Days that read in both orders of day and month as two different days, and one that does not.
    const QVector<QDateTime> moments = {QDateTime(QDate(2026, 12, 11), QTime(17, 30, 5)),
                                        QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0)),
                                        QDateTime(QDate(2026, 12, 31), QTime(9, 5, 0))};
    {
        TXMLOperation first(folder.Path(), c.Regions.first());
        for (int i = 0; i < moments.size(); ++i) {
            TTaskInfo t = MakeTask(QStringLiteral("task2026010508000000%1").arg(i), QStringLiteral("T"),
                                   DefaultCategoryID);
            t.Reminder = {true, DateToTDateTime(moments[i].date()), TimeToTDateTime(moments[i].time())};
            t.TaskDueDate = DateToStr(DateToTDateTime(moments[i].date()), c.Regions.first());
            first.AddTask(t);
        }
    }
    for (int run = 1; run < c.Regions.size(); ++run) {
        const TFormatSettings& region = c.Regions[run];
        const QByteArray before = folder.Read(kTaskFile);
        const QStringList backupsBefore = Backups(folder);
        TXMLOperation store(folder.Path(), region);
        EXPECT_TRUE(store.StartNotices().isEmpty()) << store.StartNotices().join('\n').toStdString();
        TTaskInfoList tasks;
        store.GetTaskList(tasks);
        ASSERT_EQ(tasks.size(), moments.size()) << "run " << run;
        const QByteArray file = folder.Read(kTaskFile);
        for (int i = 0; i < moments.size(); ++i) {
            const TTaskInfo& t = tasks[i];
            EXPECT_FALSE(t.Unreadable) << t.UnreadableText.toStdString();
            EXPECT_TRUE(t.Reminder.State);
            EXPECT_EQ(TDateTimeToDateTime(t.Reminder.Date + t.Reminder.Time), moments[i]) << "run " << run;
            EXPECT_EQ(t.TaskDueDate, DateToStr(DateToTDateTime(moments[i].date()), region));
            EXPECT_EQ(ChildText(file, t.ID, QStringLiteral("taskreminderdate")),
                      DateToStr(t.Reminder.Date, region));
            EXPECT_EQ(ChildText(file, t.ID, QStringLiteral("taskremindertime")),
                      TimeToStr(t.Reminder.Time, region));
        }
        // One new copy, holding the file as it was before the run.
        const QStringList backups = Backups(folder);
        ASSERT_EQ(backups.size(), backupsBefore.size() + 1);
        QString added;
        for (const QString& name : backups)
            if (!backupsBefore.contains(name))
                added = name;
        EXPECT_EQ(folder.Read(QStringLiteral("state/backups/") + added), before);
        // A second start in the same region rewrites nothing.
        TXMLOperation again(folder.Path(), region);
        EXPECT_EQ(folder.Read(kTaskFile), file);
        EXPECT_EQ(Backups(folder).size(), backups.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RegionChangeTest,
    ::testing::Values(RegionChangeCase{"UnitedStatesGermanyUnitedStates",
                                       {UnitedStates(), German(), UnitedStates()}},
                      RegionChangeCase{"BritishUnitedStates", {British(), UnitedStates()}},
                      RegionChangeCase{"UnitedStatesBritish12Hour", {UnitedStates(), British12()}},
                      RegionChangeCase{"TwoDigitYearsGerman", {TwoDigitYears(), German()}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file written before the program kept its formats is read in one format for all its texts:
// here its 12-hour times and its due dates (29 as a month reads nowhere) say month first, so
// "12/11/2026" is 11 December, never 12 November beside a neighbour read month first.
TEST(RegionChange, AFileWithoutARecordIsReadInTheOneFormatItsTextsDecide)
{
    TestFolder folder;
    folder.Write(
        kTaskFile,
        TaskFileOf({TaskElement(QStringLiteral("task20260105070000000"),
                                {{"taskreminderdate", "12/12/2026"}, {"taskremindertime", "5:00:00 PM"}}),
                    TaskElement(QStringLiteral("task20260105080000000"),
                                {{"taskreminderdate", "12/11/2026"}, {"taskremindertime", "5:00:00 PM"}})}));
    TXMLOperation store(folder.Path(), German());
    EXPECT_TRUE(store.StartNotices().isEmpty()) << store.StartNotices().join('\n').toStdString();
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(TDateTimeToDateTime(tasks[0].Reminder.Date + tasks[0].Reminder.Time),
              QDateTime(QDate(2026, 12, 12), QTime(17, 0)));
    EXPECT_EQ(TDateTimeToDateTime(tasks[1].Reminder.Date + tasks[1].Reminder.Time),
              QDateTime(QDate(2026, 12, 11), QTime(17, 0)));
    EXPECT_FALSE(tasks[1].Unreadable);
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), tasks[1].ID, QStringLiteral("taskreminderdate")),
              QStringLiteral("11.12.2026"));
}

// A British file without its record (older data, or the three files restored alone), started
// under United States formats. One day that reads day first only decides the whole file: no day
// moves. Where every text reads both ways as different days, the current formats are taken and
// the person is told once, with an example; a copy of the file as it was is kept.
TEST(RegionChange, ABritishFileWithoutARecordUnderUnitedStatesFormats)
{
    struct Due
    {
        const char* Text;
        QDate Day;
    };
    const QVector<Due> britishDays = {
        {"03/04/2027", QDate(2027, 4, 3)},   {"20/04/2027", QDate(2027, 4, 20)},
        {"11/12/2026", QDate(2026, 12, 11)}, {"01/02/2027", QDate(2027, 2, 1)},
        {"05/06/2027", QDate(2027, 6, 5)},   {"12/01/2027", QDate(2027, 1, 12)}};
    QList<QByteArray> elements;
    for (int i = 0; i < britishDays.size(); ++i)
        elements.append(TaskElement(QStringLiteral("task2026010507000000%1").arg(i),
                                    {{"taskduedate", britishDays[i].Text},
                                     {"taskreminderdate", britishDays[i].Text},
                                     {"taskremindertime", "17:00:00"}}));
    {
        TestFolder folder;
        folder.Write(kTaskFile, TaskFileOf(elements));
        TXMLOperation store(folder.Path(), UnitedStates());
        EXPECT_TRUE(store.StartNotices().isEmpty()) << store.StartNotices().join('\n').toStdString();
        TTaskInfoList tasks;
        store.GetTaskList(tasks);
        ASSERT_EQ(tasks.size(), britishDays.size());
        for (int i = 0; i < tasks.size(); ++i) {
            SCOPED_TRACE(britishDays[i].Text);
            EXPECT_FALSE(tasks[i].Unreadable);
            EXPECT_EQ(TDateTimeToDate(tasks[i].Reminder.Date), britishDays[i].Day);
            EXPECT_EQ(tasks[i].TaskDueDate, DateToStr(DateToTDateTime(britishDays[i].Day), UnitedStates()));
        }
        EXPECT_EQ(Backups(folder).size(), 1);
    }
    {
        // Days that both formats write as these very texts, as different days, and times both
        // write alike: nothing tells the region.
        TestFolder folder;
        QList<QByteArray> ambiguous;
        const char* const days[] = {"10/11/2027", "12/10/2027"};
        for (int i = 0; i < 2; ++i)
            ambiguous.append(TaskElement(
                QStringLiteral("task2026010507000000%1").arg(i),
                {{"taskduedate", days[i]}, {"taskreminderdate", days[i]}, {"taskremindertime", "17:00:00"}}));
        const QByteArray file = TaskFileOf(ambiguous);
        folder.Write(kTaskFile, file);
        {
            TXMLOperation store(folder.Path(), UnitedStates24());
            ASSERT_EQ(store.StartNotices().size(), 1);
            const QString notice = store.StartNotices().first();
            EXPECT_TRUE(notice.contains(QStringLiteral("10/11/2027 read as 11 October 2027")))
                << notice.toStdString();
            EXPECT_TRUE(notice.contains(QStringLiteral("M/d/yyyy"))) << notice.toStdString();
            TTaskInfo first;
            store.GetTask(QStringLiteral("task20260105070000000"), first);
            EXPECT_EQ(TDateTimeToDate(first.Reminder.Date), QDate(2027, 10, 11));
        }
        const QStringList backups = Backups(folder);
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(folder.Read(QStringLiteral("state/backups/") + backups.first()), file);
        // Told once: the next start knows the formats.
        TXMLOperation again(folder.Path(), UnitedStates24());
        EXPECT_TRUE(again.StartNotices().isEmpty());
        EXPECT_EQ(Backups(folder).size(), 1);
    }
    {
        // A file of this region, written before the record was kept: no message, nothing moved.
        TestFolder folder;
        const QByteArray file = TaskFileOf(
            {TaskElement(QStringLiteral("task20260105070000000"), {{"taskduedate", "4/3/2030"},
                                                                   {"taskreminderdate", "4/2/2030"},
                                                                   {"taskremindertime", "7:45:10 AM"}})});
        folder.Write(kTaskFile, file);
        TXMLOperation store(folder.Path(), UnitedStates());
        EXPECT_TRUE(store.StartNotices().isEmpty()) << store.StartNotices().join('\n').toStdString();
        EXPECT_EQ(folder.Read(kTaskFile), file);
        EXPECT_TRUE(Backups(folder).isEmpty());
    }
}

// Changing region back and forth: a copy is kept only when its content is new, the ten newest
// at most.
TEST(RegionChange, BackupsAreKeptOnlyWhenNewAndTenAtMost)
{
    TestFolder folder;
    {
        TXMLOperation first(folder.Path(), UnitedStates());
        TTaskInfo t = MakeTask(kId, QStringLiteral("T"), DefaultCategoryID);
        t.Reminder = {true, DateToTDateTime(QDate(2026, 12, 11)), TimeToTDateTime(QTime(8, 0))};
        first.AddTask(t);
    }
    // The same contents again and again: one copy of each, none after the contents repeat.
    QSet<QByteArray> held;
    qsizetype copiesAfterFourRuns = 0;
    for (int run = 0; run < 6; ++run) {
        held.insert(folder.Read(kTaskFile));
        TXMLOperation store(folder.Path(), run % 2 ? UnitedStates() : British());
        if (run == 3)
            copiesAfterFourRuns = Backups(folder).size();
    }
    EXPECT_LE(Backups(folder).size(), held.size());
    EXPECT_EQ(Backups(folder).size(), copiesAfterFourRuns) << Backups(folder).join(u' ').toStdString();
    // A new content at every change: never more than ten, the newest kept.
    QByteArray last;
    for (int run = 0; run < 14; ++run) {
        TXMLOperation store(folder.Path(), run % 2 ? UnitedStates() : British());
        store.AddTask(MakeTask(QStringLiteral("task202601050900%1").arg(run, 5, 10, QLatin1Char('0')),
                               QStringLiteral("T"), DefaultCategoryID));
        last = folder.Read(kTaskFile);
    }
    TXMLOperation store(folder.Path(), British());
    const QStringList backups = Backups(folder);
    EXPECT_EQ(backups.size(), 10);
    QSet<QByteArray> contents;
    bool lastKept = false;
    for (const QString& name : backups) {
        const QByteArray copy = folder.Read(QStringLiteral("state/backups/") + name);
        contents.insert(copy);
        lastKept = lastKept || copy == last;
    }
    EXPECT_EQ(contents.size(), backups.size());
    EXPECT_TRUE(lastKept);
}

// A crash between the record of a rewrite and the rewrite itself, or after it: the record's
// fingerprint of the task file tells which formats the texts are in.
TEST(RegionChange, AnInterruptedRewriteIsReadInTheFormatsTheFileReallyHolds)
{
    for (const bool landed : {false, true}) {
        TestFolder folder;
        const QString id = QStringLiteral("task20260105070000000");
        {
            TXMLOperation writer(folder.Path(), landed ? British() : UnitedStates());
            TTaskInfo t = MakeTask(id, QStringLiteral("T"), DefaultCategoryID);
            t.Reminder = {true, DateToTDateTime(QDate(2026, 12, 11)), TimeToTDateTime(QTime(8, 0))};
            writer.AddTask(t);
        }
        TStoredFormats record;
        record.Known = record.Rewriting = true;
        record.Written = UnitedStates();
        record.Target = British();
        record.TargetHash =
            landed ? QCryptographicHash::hash(folder.Read(kTaskFile), QCryptographicHash::Sha256).toHex()
                   : QByteArray(64, '0');
        ASSERT_EQ(WriteStoredFormats(folder.File(QStringLiteral("state/formats.xml")), record), QString());
        TXMLOperation store(folder.Path(), British());
        TTaskInfo read;
        store.GetTask(id, read);
        EXPECT_EQ(TDateTimeToDate(read.Reminder.Date), QDate(2026, 12, 11)) << "landed " << landed;
        EXPECT_EQ(ChildText(folder.Read(kTaskFile), id, QStringLiteral("taskreminderdate")),
                  QStringLiteral("11/12/2026"));
    }
}

// Where the rewrite cannot be done, the texts stay in their formats and are read and written in
// them for this run, and the person is told.
TEST(RegionChange, ARewriteThatCannotBeSavedKeepsTheOldFormatsForTheRun)
{
    TestFolder folder;
    const QString id = QStringLiteral("task20260105070000000");
    {
        TXMLOperation writer(folder.Path(), UnitedStates());
        TTaskInfo t = MakeTask(id, QStringLiteral("T"), DefaultCategoryID);
        t.Reminder = {true, DateToTDateTime(QDate(2026, 12, 11)), TimeToTDateTime(QTime(8, 0))};
        writer.AddTask(t);
    }
    // No backup can be made: a file stands where the folder of copies would be.
    folder.Write(QStringLiteral("state/backups"), "in the way");
    const QByteArray before = folder.Read(kTaskFile);
    TXMLOperation store(folder.Path(), British());
    ASSERT_EQ(store.StartNotices().size(), 1);
    EXPECT_TRUE(SameTextForms(store.Formats(), UnitedStates()));
    TTaskInfo read;
    store.GetTask(id, read);
    EXPECT_EQ(TDateTimeToDate(read.Reminder.Date), QDate(2026, 12, 11));
    EXPECT_EQ(folder.Read(kTaskFile), before);
    // Once the way is clear, the next start rewrites.
    QFile::remove(folder.File(QStringLiteral("state/backups")));
    TXMLOperation later(folder.Path(), British());
    EXPECT_TRUE(later.StartNotices().isEmpty());
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), id, QStringLiteral("taskreminderdate")),
              QStringLiteral("11/12/2026"));
}

// A stored text that reads as nothing marks its own task: the task is listed with its reminder
// off, every other task reads, and no file is touched.
struct UnreadableCase
{
    const char* Name;
    ChildChanges Changes;
    bool Unreadable;
    const char* Text; // the text named
};

class UnreadableTextTest : public ::testing::TestWithParam<UnreadableCase>
{
};

TEST_P(UnreadableTextTest, MarksItsTaskAloneAndLeavesTheFiles)
{
    const UnreadableCase& c = GetParam();
    TestFolder folder;
    const QString good = QStringLiteral("task20260105070000000");
    folder.Write(kTaskFile, TaskFileOf({TaskElement(good), TaskElement(kId, c.Changes)}));
    {
        TXMLOperation creator(folder.Path(), UnitedStates());
    } // the other files and the record
    const QHash<QString, FileStamp> before = StampDataFiles(folder);
    {
        TXMLOperation store(folder.Path(), UnitedStates());
        TTaskInfoList list;
        store.GetTaskList(list);
        ASSERT_EQ(Ids(list), QStringList({good, kId}));
        EXPECT_EQ(list[0].TaskName, QStringLiteral("Stored"));
        EXPECT_FALSE(list[0].Unreadable);
        EXPECT_EQ(list[1].Unreadable, c.Unreadable);
        TTaskInfo task;
        store.GetTask(kId, task);
        EXPECT_EQ(task.Unreadable, c.Unreadable);
        if (c.Unreadable) {
            EXPECT_EQ(task.UnreadableText, QString::fromUtf8(c.Text));
            EXPECT_FALSE(task.Reminder.State);
        } else {
            EXPECT_EQ(task.MarkFormLeft, 0);
        }
        Tcategorylist categories;
        store.GetCategoryList(categories);
        EXPECT_FALSE(categories.isEmpty());
    }
    for (const QString& name : kDataFiles)
        EXPECT_TRUE(FileStamp::Of(folder, name) == before.value(name)) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTextTest,
    ::testing::Values(UnreadableCase{"HourPastTheDay", {{"taskremindertime", "25:00:00"}}, true, "25:00:00"},
                      UnreadableCase{"EmptyDate", {{"taskreminderdate", ""}}, true, ""},
                      UnreadableCase{
                          "MonthThirteen", {{"taskreminderdate", "13/13/2026"}}, true, "13/13/2026"},
                      UnreadableCase{"Words", {{"taskreminderdate", "next Friday"}}, true, "next Friday"},
                      // A note's place that is no number puts the note at its default place.
                      UnreadableCase{"NotePlace", {{"markformleft", "12px"}}, false, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
