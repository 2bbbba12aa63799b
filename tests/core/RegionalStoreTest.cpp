// Reminder dates and times are stored in the regional formats: round trips under several regions,
// and texts that no longer read under other settings.
#include "StoreTestSupport.h"
#include "data/Errors.h"
#include "data/StoredFormats.h"
#include "data/uXMLOperate.h"

#include <QCryptographicHash>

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

// A file written before the program kept its formats: a text that does not read in the current
// formats is taken where every known format reads it as the same day, else marked unreadable.
TEST(RegionChange, AFileWithoutARecordIsReadWhereNoFormatGivesAnotherDay)
{
    TestFolder folder;
    folder.Write(
        kTaskFile,
        TaskFileOf({TaskElement(QStringLiteral("task20260105070000000"),
                                {{"taskreminderdate", "12/12/2026"}, {"taskremindertime", "5:00:00 PM"}}),
                    TaskElement(QStringLiteral("task20260105080000000"),
                                {{"taskreminderdate", "12/11/2026"}, {"taskremindertime", "5:00:00 PM"}})}));
    TXMLOperation store(folder.Path(), German());
    TTaskInfoList tasks;
    store.GetTaskList(tasks);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(TDateTimeToDateTime(tasks[0].Reminder.Date + tasks[0].Reminder.Time),
              QDateTime(QDate(2026, 12, 12), QTime(17, 0)));
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), tasks[0].ID, QStringLiteral("taskreminderdate")),
              QStringLiteral("12.12.2026"));
    // November 12 or December 11: neither is taken.
    EXPECT_FALSE(tasks[1].Reminder.State);
    EXPECT_TRUE(tasks[1].Unreadable);
    EXPECT_EQ(tasks[1].UnreadableText, QStringLiteral("12/11/2026"));
    EXPECT_EQ(ChildText(folder.Read(kTaskFile), tasks[1].ID, QStringLiteral("taskreminderdate")),
              QStringLiteral("12/11/2026"));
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
