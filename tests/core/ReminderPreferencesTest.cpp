// How reminders reach the user: the file of its own in the state folder, read back, and every
// damaged or unknown content read as the default.
#include "data/ReminderPreferences.h"
#include "TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// Each way of reminding is written with a snooze of 600 seconds and read back. An empty error text
// from WriteReminderPreferences means the write worked, so the ASSERT ends the loop at the first
// failed write.
TEST(ReminderPreferences, WrittenAndReadBack)
{
    TestFolder folder;
    const QString path = folder.File(QStringLiteral("reminders.xml"));
    for (const TRemindWith with : {TRemindWith::Popup, TRemindWith::Notification, TRemindWith::Both}) {
        TReminderPreferences written;
        written.RemindWith = with;
        written.SnoozeSeconds = 600;
        ASSERT_EQ(WriteReminderPreferences(path, written), QString());
        const TReminderPreferences read = ReadReminderPreferences(path);
        EXPECT_EQ(read.RemindWith, with);
        EXPECT_EQ(read.SnoozeSeconds, 600);
    }
}

TEST(ReminderPreferences, AnythingUnreadableIsTheDefault)
{
    TestFolder folder;
    const QString path = folder.File(QStringLiteral("reminders.xml"));
    // Each case expects Popup and 300 seconds unless a readable part says otherwise. "A snooze of
    // no seconds" keeps its readable "both" while only the snooze falls back. "Cut short" loses
    // even the "both" it starts with, because the broken document is read as the whole default.
    const struct
    {
        const char* what;
        QByteArray content;
        TRemindWith with;
        qint64 snooze;
    } cases[] = {
        {"no file", QByteArray(), TRemindWith::Popup, 300},
        {"no XML", "remind me", TRemindWith::Popup, 300},
        {"cut short", "<reminders><remindwith>both</remind", TRemindWith::Popup, 300},
        {"an unknown way", "<reminders><remindwith>smoke signal</remindwith></reminders>", TRemindWith::Popup,
         300},
        {"a snooze of no seconds", "<reminders><remindwith>both</remindwith><snooze>0</snooze></reminders>",
         TRemindWith::Both, 300},
        {"a snooze longer than a day", "<reminders><snooze>90000</snooze></reminders>", TRemindWith::Popup,
         300},
        {"a snooze that is no number", "<reminders><snooze>soon</snooze></reminders>", TRemindWith::Popup,
         300},
        {"another root", "<setting><remindwith>both</remindwith></setting>", TRemindWith::Popup, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed before every case, so "no file" finds none and no case reads the
        // content of the one before it.
        QFile::remove(path);
        // A null QByteArray marks the case that has no file. Every other content is written,
        // however short.
        if (!c.content.isNull())
            folder.Write(QStringLiteral("reminders.xml"), c.content);
        const TReminderPreferences read = ReadReminderPreferences(path);
        EXPECT_EQ(read.RemindWith, c.with);
        EXPECT_EQ(read.SnoozeSeconds, c.snooze);
    }
}
