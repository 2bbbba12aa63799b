// The reminder pop-up: its window, the alarm, and what OK and the close box write.
#include "Regions.h"
#include "ReminderFixture.h"
#include "platform/Platform.h"
#include "reminder/Reminders.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using ShowTaskFormTest = ReminderTest;

// The pop-up raised for a due task is checked for its fixed size, its top-level tool window that
// stays on top, each control's place and text, the delay choices, and its position in the corner
// of the work area.
TEST_F(ShowTaskFormTest, WindowControlsAndPlace)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("Call the bank"), Moment(1, 3, 9, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    // ASSERT_NE ends the test at once when no pop-up came up, since every later line dereferences
    // it.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Reminder"));
    EXPECT_EQ(popup->size(), QSize(284, 255));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(popup->minimumSize(), popup->maximumSize());
    // Having no parent, the pop-up is a window of its own, so it can come up while the main window
    // is hidden (see ShownWithoutAnyOtherWindowOfTheProgram).
    EXPECT_EQ(popup->parentWidget(), nullptr);
    const Qt::WindowFlags flags = popup->windowFlags();
    // Masking with Qt::WindowType_Mask keeps only the window type, so the stay-on-top hint and the
    // other flag bits do not spoil the comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);

    struct Place
    {
        QWidget* Control;
        QRect Rect;
    };
    // Only these three controls have their whole rectangle fixed; the failure message names the
    // control by its objectName.
    for (const Place& p : {Place{popup->EdtTaskName, QRect(8, 27, 269, 21)},
                           Place{popup->MeoTaskContent, QRect(8, 72, 269, 142)},
                           Place{popup->BitBtn1, QRect(217, 221, 58, 25)}})
        EXPECT_EQ(p.Control->geometry(), p.Rect) << p.Control->objectName().toStdString();
    // The choice box has only its position and width fixed, its height being left to the style.
    EXPECT_EQ(popup->CmbRemindIn->pos(), QPoint(93, 223));
    EXPECT_EQ(popup->CmbRemindIn->width(), 102);
    EXPECT_EQ(popup->Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(popup->Label2->pos(), QPoint(8, 52));
    // Label3 has only its y fixed: with a wide font its x may go below 34, as the next test
    // checks.
    EXPECT_EQ(popup->Label3->y(), 227);
    EXPECT_LE(popup->Label3->x(), 34);
    EXPECT_EQ(popup->Label1->text(), QStringLiteral("Task Name :"));
    EXPECT_EQ(popup->Label2->text(), QStringLiteral("Content :"));
    EXPECT_EQ(popup->Label3->text(), QStringLiteral("Remind in :"));
    EXPECT_EQ(popup->BitBtn1->text(), QStringLiteral("&OK"));

    EXPECT_EQ(popup->EdtTaskName->text(), QStringLiteral("Call the bank"));
    EXPECT_EQ(popup->MeoTaskContent->toPlainText(), QStringLiteral("Call the bank in detail"));
    // Not editable, so the user can only pick one of the listed delays and never type one.
    EXPECT_FALSE(popup->CmbRemindIn->isEditable());
    QStringList choices;
    for (int i = 0; i < popup->CmbRemindIn->count(); ++i)
        choices << popup->CmbRemindIn->itemText(i);
    EXPECT_EQ(choices, (QStringList{"Don't Remind", "1 minute", "5 minutes", "10 minutes", "30 minutes",
                                    "1 hour", "2 hours", "5 hours", "8 hours"}));
    // "Don't Remind" is preselected, so OK pressed without a change switches the reminder off (see
    // DontRemindWritesFalseKeepsTheTextsAndStopsTheObject).
    EXPECT_EQ(popup->CmbRemindIn->currentText(), QStringLiteral("Don't Remind"));

    // Flush with the work area's bottom-right corner, frame included.
    const QRect area = Platform::WorkArea();
    // frameGeometry includes the window manager's frame, so this compares the outer corner rather
    // than that of the client area.
    EXPECT_EQ(popup->frameGeometry().bottomRight(), area.bottomRight());
    // Thread is a guarded pointer that becomes null when its object goes (see the replaced and
    // stopped cases below); here it must be the very object the list holds for task1.
    EXPECT_EQ(popup->Thread.data(), Listed(QStringLiteral("task1")));
}

// "Remind in :" stands at x 34, moved left only as far as a wider font needs to keep it
// clear of the choice box.
TEST_F(ShowTaskFormTest, RemindInLabelStaysClearOfTheChoiceBoxInAnyFont)
{
    // The application font is saved so that each pop-up can be built under an 8, 11 or 15 pixel
    // font and the font put back at once, leaving other widgets and tests with the original.
    const QFont appFont = QApplication::font();
    for (int pixels : {8, 11, 15}) {
        QFont font = appFont;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        TFrmShowTaskForm popup;
        QApplication::setFont(appFont);
        // The width is measured in the label's own font, the one it took when the pop-up was
        // built.
        const int width = popup.Label3->fontMetrics().horizontalAdvance(popup.Label3->text());
        EXPECT_LT(popup.Label3->x() + width, popup.CmbRemindIn->x()) << pixels;
        // Only when the text would end before x 90 at x 34 must the label stay at 34: a width of
        // 50 gives 84 and pins it there, while a width of 60 gives 94 and lets it move left.
        if (34 + width < 90) {
            EXPECT_EQ(popup.Label3->x(), 34) << pixels;
        }
    }
}

// Transparency switched on for forms (120) and for notes (90) must leave the pop-up fully opaque.
TEST_F(ShowTaskFormTest, OpacityIgnoresTheTransparencySettings)
{
    TSettingInfo setting;
    // GetSetting fills in the current values first, so that saving back changes only the four
    // alpha fields.
    XMLOperation->GetSetting(setting);
    setting.AlphaBlendState = true;
    setting.AlphaBlendValue = 120;
    setting.MarkFormAlphaBlendState = true;
    setting.MarkFormAlphaBlendValue = 90;
    XMLOperation->SaveSetting(setting);
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 9, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);
}

TEST_F(ShowTaskFormTest, AlarmOnShowAndAgainWhenComingBackFromAnotherWindow)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 9, 0));
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("main"));
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // The count is reset after the main window is up, so that only sounds due to the pop-up are
    // counted.
    Alarms = 0;

    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    EXPECT_EQ(Alarms, 1); // shown: once, also when the window manager activates it

    // While pop-ups come up the window manager hands the focus about: no move of the user's.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // Coming back to the pop-up within a second of its first alarm does not sound it again.
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    EXPECT_EQ(Alarms, 1);

    // After 1.1 s the return to the pop-up sounds the alarm a second time, while leaving it for
    // the main window never does.
    QTest::qWait(1100);
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    EXPECT_EQ(Alarms, 1);
    popup->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    EXPECT_EQ(Alarms, 2);
}

// With no parent, minimising the pop-up must neither minimise nor hide the main window.
TEST_F(ShowTaskFormTest, MinimisingThePopupLeavesTheMainWindowAsItWas)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 9, 0));
    QWidget mainWindow;
    mainWindow.show();
    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    ASSERT_NE(popup, nullptr);
    popup->showMinimized();
    EXPECT_TRUE(popup->isMinimized());
    EXPECT_FALSE(mainWindow.isMinimized());
    EXPECT_TRUE(mainWindow.isVisible());
}

// The main window is never shown, yet the pop-up must be visible on its own.
TEST_F(ShowTaskFormTest, ShownWithoutAnyOtherWindowOfTheProgram)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 9, 0));
    QWidget mainWindow; // hidden in the tray
    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
}

// One snooze row: the due moment, the delay chosen, the clock time on the due day when OK is
// pressed, and the date and time text expected in the task file.
struct SnoozeCase
{
    const char* Name;
    TDateTime Due;
    QString Choice;
    int ConfirmHour, ConfirmMinute;
    QString StoredDate, StoredTime;
};

class ShowTaskFormSnooze : public ReminderTest, public testing::WithParamInterface<SnoozeCase>
{
};

// The reminders are started, the clock is set to the due moment and one tick raises the pop-up;
// the clock then moves to the confirm time before OK is pressed with the chosen delay.
TEST_P(ShowTaskFormSnooze, AddsTheDelayToTheDueMomentAndWritesIt)
{
    const SnoozeCase& c = GetParam();
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), c.Due);
    StartAllReminders();
    const QDateTime due = TDateTimeToDateTime(c.Due);
    SetClock(due.date().month(), due.date().day(), due.time().hour(), due.time().minute());
    TickReminders();
    TFrmShowTaskForm* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    SetClock(due.date().month(), due.date().day(), c.ConfirmHour, c.ConfirmMinute);
    Confirm(popup, c.Choice);

    // OK closes the pop-up, and the task file holds state true with the new moment.
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderstate")),
              QStringLiteral("true"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderdate")), c.StoredDate);
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskremindertime")), c.StoredTime);
    TReminderThread* thread = Listed(QStringLiteral("task1"));
    ASSERT_NE(thread, nullptr);
    // The same listed object is kept, no longer marked as reminded, and waits for the new moment
    // as the only waiting reminder.
    EXPECT_FALSE(thread->Reminded());
    EXPECT_EQ(WaitingReminderCount(), 1);
}

// The stored moment is due plus delay while that is still ahead of the confirm time, else confirm
// time plus delay: 10:00+5 = 10:05 stays ahead of 10:02, but not of 10:20, which gives 10:25;
// 23:45+30 gives 12:15 AM on the next day; 20:00+8 h gives 4:00 AM on 1/4. Each row's Name becomes
// the test's name through the lambda.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowTaskFormSnooze,
    testing::Values(
        SnoozeCase{"FiveMinutesAt1002", Moment(1, 3, 10, 0), "5 minutes", 10, 2, "1/3/2026", "10:05:00 AM"},
        // Overdue by more than the delay: five minutes from the moment of the snooze.
        SnoozeCase{"FiveMinutesAt1020", Moment(1, 3, 10, 0), "5 minutes", 10, 20, "1/3/2026", "10:25:00 AM"},
        SnoozeCase{"ThirtyMinutesOverMidnight", Moment(1, 3, 23, 45), "30 minutes", 23, 46, "1/4/2026",
                   "12:15:00 AM"},
        SnoozeCase{"EightHoursFromEightPm", Moment(1, 3, 20, 0), "8 hours", 20, 1, "1/4/2026", "4:00:00 AM"},
        SnoozeCase{"OneMinute", Moment(1, 3, 10, 0), "1 minute", 10, 0, "1/3/2026", "10:01:00 AM"},
        SnoozeCase{"OneHour", Moment(1, 3, 10, 0), "1 hour", 10, 0, "1/3/2026", "11:00:00 AM"}),
    [](const testing::TestParamInfo<SnoozeCase>& info) { return std::string(info.param.Name); });

TEST_F(ShowTaskFormTest, FiveMinutesConfirmedAt1002FiresAgainAt1005)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    SetClock(1, 3, 10, 2);
    Confirm(popup, QStringLiteral("5 minutes"));
    // 10:02:01 and 10:04:59 fall before the snoozed 10:05:00, so neither raises a pop-up; the tick
    // at 10:05:00 raises exactly one.
    TickAt(1, 3, 10, 2, 1);
    TickAt(1, 3, 10, 4, 59);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 10, 5, 0);
    EXPECT_EQ(Popups().size(), 1);
}

// Confirmed later than the delay after the due moment, the snooze counts from now: the
// reminder does not come back at once.
TEST_F(ShowTaskFormTest, FiveMinutesConfirmedAt1020FiresAt1025)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    SetClock(1, 3, 10, 20);
    Confirm(popup, QStringLiteral("5 minutes"));
    EXPECT_TRUE(Popups().isEmpty());
    // The snooze counted from 10:20, so ticks up to 10:24:59 stay quiet.
    TickAt(1, 3, 10, 20, 1);
    TickAt(1, 3, 10, 24, 59);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 10, 25, 0);
    EXPECT_EQ(Popups().size(), 1);
}

// A reminder due yesterday at a later time of day than now fires at the first tick after
// start, and its snooze counts from now.
TEST_F(ShowTaskFormTest, DueYesterdayLaterInTheDayFiresAtStartAndItsSnoozeCountsFromNow)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("Missed"), Moment(1, 2, 18, 0));
    SetClock(1, 3, 9, 0, 0, 400);
    StartAllReminders();
    // The reminder was due at 18:00 on 1/2; although that is later in the day than 9:00, it is the
    // day before, so it is already past and fires at the first tick.
    TickAt(1, 3, 9, 0, 1);
    TFrmShowTaskForm* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->EdtTaskName->text(), QStringLiteral("Missed"));
    // At 9:00:30, 18:10 on the day before is long past, so ten minutes are counted from now:
    // 9:10:30 on 1/3, seconds included.
    SetClock(1, 3, 9, 0, 30);
    Confirm(popup, QStringLiteral("10 minutes"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderdate")),
              QStringLiteral("1/3/2026"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskremindertime")),
              QStringLiteral("9:10:30 AM"));
    TickAt(1, 3, 9, 0, 31);
    TickAt(1, 3, 9, 10, 29);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 9, 10, 30);
    EXPECT_EQ(Popups().size(), 1);
}

// "1 minute" on the first pop-up moves the moment on by one minute; the pop-up comes again at
// that moment, and "Don't Remind" there switches the reminder off for good.
TEST_F(ShowTaskFormTest, OneMinuteShowsThePopupAgainAMinuteLaterAndDontRemindThereSwitchesItOff)
{
    const QString id = QStringLiteral("task1");
    AddTask(id, QStringLiteral("Renew the passport"), Moment(1, 3, 10, 0, 12));
    StartAllReminders();
    // The due moment carries seconds: 10:00:11 is too early and 10:00:12 fires.
    TickAt(1, 3, 10, 0, 11);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 10, 0, 12);
    TFrmShowTaskForm* first = OnlyPopup();
    ASSERT_NE(first, nullptr);
    SetClock(1, 3, 10, 0, 20);
    // 10:00:12 plus one minute gives 10:01:12, still ahead of the confirm time 10:00:20, so the
    // due moment's seconds are kept.
    Confirm(first, QStringLiteral("1 minute"));
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(StoredText(id, QStringLiteral("taskreminderstate")), QStringLiteral("true"));
    EXPECT_EQ(StoredText(id, QStringLiteral("taskremindertime")), QStringLiteral("10:01:12 AM"));

    TickAt(1, 3, 10, 1, 11);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 10, 1, 12);
    TFrmShowTaskForm* second = OnlyPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->EdtTaskName->text(), QStringLiteral("Renew the passport"));
    // The second pop-up again starts at "Don't Remind", not at the delay chosen before.
    EXPECT_EQ(second->CmbRemindIn->currentText(), QStringLiteral("Don't Remind"));
    Confirm(second, QStringLiteral("Don't Remind"));
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(StoredText(id, QStringLiteral("taskreminderstate")), QStringLiteral("false"));
    // "Don't Remind" writes state false and leaves the stored time as it was.
    EXPECT_EQ(StoredText(id, QStringLiteral("taskremindertime")), QStringLiteral("10:01:12 AM"));
    EXPECT_EQ(ReminderThreadList->Count(), 0);
    // Neither a minute later nor at the same time on the next day does the reminder come back.
    TickAt(1, 3, 10, 2, 12);
    TickAt(1, 4, 10, 1, 12);
    EXPECT_TRUE(Popups().isEmpty());
}

TEST_F(ShowTaskFormTest, DontRemindWritesFalseKeepsTheTextsAndStopsTheObject)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    // The button is clicked directly, with no choice made, and the posted deferred deletions are
    // then run so that Popups() no longer finds the closed pop-up.
    QTest::mouseClick(popup->BitBtn1, Qt::LeftButton); // "Don't Remind" is chosen from the start
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderstate")),
              QStringLiteral("false"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderdate")),
              QStringLiteral("1/3/2026"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskremindertime")),
              QStringLiteral("10:00:00 AM"));
    EXPECT_EQ(ReminderThreadList->Count(), 0);
    TickAt(1, 3, 11, 0);
    EXPECT_TRUE(Popups().isEmpty());

    // Nor after the next start.
    Restart();
    // After the restart, the stored state false means that starting all reminders lists no object
    // for the task.
    StartAllReminders();
    EXPECT_EQ(ReminderThreadList->Count(), 0);
}

TEST_F(ShowTaskFormTest, OkRefreshesTheTasksNote)
{
    TTaskInfo task = MakeTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    // MarkFormState gives the task a desktop note once ShowDesktopNotes runs, which the count of
    // one confirms.
    task.MarkFormState = true;
    XMLOperation->AddTask(task);
    ShowDesktopNotes();
    ASSERT_EQ(MarkFormList->Count(), 1);
    TFrmMarkInfoForm* note = MarkFormList->Objects(0);
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("1/3/2026 10:00:00 AM"));

    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    // 10:00 plus two hours: the note's label must show 12:00 PM at once, with no other refresh.
    Confirm(popup, QStringLiteral("2 hours"));
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("1/3/2026 12:00:00 PM"));

    TickAt(1, 3, 12, 0);
    popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    Confirm(popup, QStringLiteral("Don't Remind"));
    // After "Don't Remind" the note shows "none" in place of a moment.
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("none"));
}

TEST_F(ShowTaskFormTest, CloseBoxWritesNothingAndTheObjectStaysReminded)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    const QByteArray before = Folder.Read(TaskFileName);
    // Index 2 is "5 minutes": a choice is made, but the close box must not apply it.
    popup->CmbRemindIn->setCurrentIndex(2);
    popup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Popups().isEmpty());
    // The task file's bytes are compared with those read before, so any write at all would fail
    // the test.
    EXPECT_EQ(Folder.Read(TaskFileName), before);
    ASSERT_NE(Listed(QStringLiteral("task1")), nullptr);
    // The object stays marked as reminded, because closing the pop-up does not reset it.
    EXPECT_TRUE(Listed(QStringLiteral("task1"))->Reminded());
}

TEST_F(ShowTaskFormTest, OkAfterTheObjectWasReplacedWorksFromTheStoredTask)
{
    const TTaskInfo task = AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    // The task is saved in the editor while the pop-up is open: its object is replaced.
    StartTaskReminder(task);
    // Replacing the object nulls the pop-up's guarded pointer, so OK has no object of its own.
    ASSERT_TRUE(popup->Thread.isNull());
    TReminderThread* current = Listed(QStringLiteral("task1"));
    current->SetReminded(true); // it has fired as well, its pop-up closed

    SetClock(1, 3, 10, 1);
    // OK works from the stored task: 10:00 plus ten minutes, still ahead of 10:01, gives 10:10;
    // the current object is reset and kept rather than another one being added.
    Confirm(popup, QStringLiteral("10 minutes"));
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskremindertime")),
              QStringLiteral("10:10:00 AM"));
    ASSERT_EQ(ReminderThreadList->Count(), 1);
    EXPECT_EQ(Listed(QStringLiteral("task1")), current);
    EXPECT_FALSE(current->Reminded());
    TickAt(1, 3, 10, 9, 59);
    EXPECT_TRUE(Popups().isEmpty());
    TickAt(1, 3, 10, 10);
    EXPECT_EQ(Popups().size(), 1);
}

TEST_F(ShowTaskFormTest, OkAfterTheObjectWasStoppedRestartsFromTheStoredTask)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    StopTaskReminder(QStringLiteral("task1"));
    ASSERT_TRUE(popup->Thread.isNull());

    // The clock is still at the 10:00 of FireAt, so five minutes give 10:05.
    Confirm(popup, QStringLiteral("5 minutes"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskremindertime")),
              QStringLiteral("10:05:00 AM"));
    // Since the object was stopped, OK lists a new one for the task, and it fires at 10:05.
    ASSERT_NE(Listed(QStringLiteral("task1")), nullptr);
    TickAt(1, 3, 10, 5);
    EXPECT_EQ(Popups().size(), 1);
}

TEST_F(ShowTaskFormTest, DontRemindAfterTheObjectWasReplacedStopsTheCurrentOne)
{
    const TTaskInfo task = AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    StartTaskReminder(task);
    // "Don't Remind" reaches the object that replaced the pop-up's own, and the list is left
    // empty.
    Confirm(popup, QStringLiteral("Don't Remind"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("taskreminderstate")),
              QStringLiteral("false"));
    EXPECT_EQ(ReminderThreadList->Count(), 0);
}

TEST_F(ShowTaskFormTest, TaskDeletedMeanwhileWritesNothingAndCloses)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 10, 0);
    ASSERT_NE(popup, nullptr);
    XMLOperation->DeleteTask(QStringLiteral("task1"));
    StopTaskReminder(QStringLiteral("task1"));
    const QByteArray before = Folder.Read(TaskFileName);
    // With the task gone from the file, OK writes nothing, creates no object and still closes the
    // pop-up.
    Confirm(popup, QStringLiteral("5 minutes"));
    EXPECT_TRUE(Popups().isEmpty());
    EXPECT_EQ(Folder.Read(TaskFileName), before);
    EXPECT_EQ(ReminderThreadList->Count(), 0);
}

TEST_F(ShowTaskFormTest, UnreadableReminderTextShowsTheErrorAndKeepsThePopupOpen)
{
    // A short date with month names is written but not read back.
    Formats.ShortDateFormat = QStringLiteral("d MMM yyyy");
    Restart();
    // The editor hands over the record it wrote.
    StartTaskReminder(AddTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 10, 0)));
    // The record written under the month-name format comes back at 10:00 as a pop-up.
    TickAt(1, 3, 10, 0);
    TFrmShowTaskForm* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    const QByteArray before = Folder.Read(TaskFileName);

    // One IDOK is queued for the message box that comes up, and its text and kind are recorded for
    // the checks below.
    MessageAnswers answers({IDOK});
    Confirm(popup, QStringLiteral("5 minutes"));
    EXPECT_EQ(answers.Texts(),
              QStringList{QStringLiteral("'3 Jan 2026 10:00:00 AM' is not a valid date and time")});
    EXPECT_EQ(answers.Kinds(), QList<int>{MsgOk});
    // After the error the same pop-up is still open, nothing has been written, and the object is
    // still marked as reminded.
    EXPECT_EQ(OnlyPopup(), popup);
    EXPECT_EQ(Folder.Read(TaskFileName), before);
    EXPECT_TRUE(Listed(QStringLiteral("task1"))->Reminded());
}

TEST_F(ShowTaskFormTest, AlarmFileThatCannotBePlayedGivesTheBeep)
{
    bool fromFile = true;
    // TAlarm is a single instance that outlives the test, and the lambda holds a local by
    // reference, so the connection is kept and cut at the end.
    auto connection =
        QObject::connect(&TAlarm::Instance(), &TAlarm::Sounded, [&fromFile](bool f) { fromFile = f; });
    TAlarm::Instance().SetFile(Folder.File(QStringLiteral("missing.wav")));
    TAlarm::Instance().Play();
    // Sounded reports false, the beep in place of the file.
    EXPECT_FALSE(fromFile);
    EXPECT_FALSE(TAlarm::Instance().IsPlaying());
    // A failed file must not leave the reminder checks paused.
    EXPECT_FALSE(ReminderChecksPaused());
    QObject::disconnect(connection);
}

// The text under a reminder notification's title: the reminder's moment in the regional
// formats, the due date when there is one, and the first line of the text that is not blank.
TEST(ReminderNotificationBodyTest, TellsWhenAndTheFirstLineOfTheText)
{
    // United States formats read and write month/day/year dates and 12-hour times with AM or PM.
    const TFormatSettings us = UnitedStates();
    TTaskInfo task;
    task.Reminder.Date = StrToDate(QStringLiteral("12/13/2026"), us);
    task.Reminder.Time = StrToTime(QStringLiteral("9:05:00 AM"), us);
    struct Case
    {
        const char* due;
        const char* content;
        const char* body;
    };
    // A due date of "none" or "" adds no due part; content made only of spaces, tabs and line
    // breaks adds no second line; otherwise the first line that is not blank follows, trimmed, and
    // the lines after it are dropped.
    const Case cases[] = {
        {"none", "", "Reminder 12/13/2026 9:05:00 AM"},
        {"", "  \n\t\r\n", "Reminder 12/13/2026 9:05:00 AM"},
        {"12/18/2026", "Two litres.", "Reminder 12/13/2026 9:05:00 AM, due 12/18/2026\nTwo litres."},
        {"none", "\r\n  Take the old one along  \r\nand two photos",
         "Reminder 12/13/2026 9:05:00 AM\nTake the old one along"},
    };
    for (const Case& c : cases) {
        // The content is traced so that a failure shows which case it was.
        SCOPED_TRACE(c.content);
        task.TaskDueDate = QString::fromUtf8(c.due);
        task.TaskContent = QString::fromUtf8(c.content);
        EXPECT_EQ(ReminderNotificationBody(task, us), QString::fromUtf8(c.body));
    }
}

// Tab moves on from the content instead of typing a tab into it; the pop-up is read as an alert
// named after its task, its fields by their labels.
TEST_F(ShowTaskFormTest, TabMovesTheFocusAndAScreenReaderHearsAnAlertNamedAfterTheTask)
{
    AddTask(QStringLiteral("task1"), QStringLiteral("Call the bank"), Moment(1, 3, 9, 0));
    TFrmShowTaskForm* popup = FireAt(1, 3, 9, 0);
    ASSERT_NE(popup, nullptr);
    const QString content = popup->MeoTaskContent->toPlainText();
    // Making the pop-up the active window directly lets focus and key clicks reach it without
    // waiting on the window manager.
    QApplication::setActiveWindow(popup);
    popup->EdtTaskName->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), popup->EdtTaskName);
    QStringList visited;
    // Four Tabs from the name field go round every control and back to it, so the chain is closed.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"MeoTaskContent", "CmbRemindIn", "BitBtn1", "EdtTaskName"}));
    EXPECT_EQ(popup->MeoTaskContent->toPlainText(), content); // no tab typed
    // Backtab from the name field wraps the other way round to the OK button.
    QTest::keyClick(popup->EdtTaskName, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), popup->BitBtn1);

    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(popup);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::AlertMessage);
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Reminder: Call the bank"));
    // The lambda dereferences the interface unchecked, so every control must have one.
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // The accessible names are the labels' texts without their colon, and the button's text
    // without its ampersand.
    EXPECT_EQ(name(popup->EdtTaskName), QStringLiteral("Task Name"));
    EXPECT_EQ(name(popup->MeoTaskContent), QStringLiteral("Content"));
    EXPECT_EQ(name(popup->CmbRemindIn), QStringLiteral("Remind in"));
    EXPECT_EQ(name(popup->BitBtn1), QStringLiteral("OK"));
}
