// The settings dialog driven as a person drives it: opened through OpenSettings, controls
// clicked and keys pressed, closed with Ok or Cancel; what it stored and applied is read back.
#include "ui/SettingForm.h"
#include "TestFolder.h"
#include "UiTestSupport.h"
#include "data/DesktopEntry.h"
#include "data/uXMLOperate.h"
#include "platform/Platform.h"
#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "ui/BaseFunc.h"
#include "ui/MainForm.h"
#include "ui/TaskList.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Clicks the centre of the area the style reports as the clickable part of the box rather than the
// widget's centre, since a box wider than its caption would not toggle from a click in the empty
// space beyond it.
void ClickBox(QCheckBox* box)
{
    QStyleOptionButton option;
    // initFrom supplies the state, rect and palette but not the caption, and the caption decides
    // how wide the clickable area is.
    option.initFrom(box);
    option.text = box->text();
    const QRect clickable = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, clickable.center());
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Each test gets a fresh data folder with default format settings, and XDG_CONFIG_HOME points into
// a separate user folder, so that autostart entries land inside the test's own folder.
class SettingFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Creates the process-wide objects over the data folder; TearDown releases them again
        // through reset.
        FProcess.emplace(FData.Path(), TFormatSettings{});
        // The variable holds for the test's lifetime; the config folder itself is not created
        // here, and one test checks that it does not exist before Ok.
        FConfig =
            std::make_unique<TScopedEnv>("XDG_CONFIG_HOME", FUser.File(QStringLiteral("config")).toUtf8());
    }

    void TearDown() override { FProcess.reset(); }

    TSettingInfo Stored() const
    {
        TSettingInfo setting;
        XMLOperation->GetSetting(setting);
        return setting;
    }

    // Raw bytes of the setting file as XMLOperation names it; empty when the file cannot be
    // opened.
    QByteArray SettingFile() const
    {
        QFile file(XMLOperation->SettingFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads, changes and saves, so a test alters only the fields it names and keeps the others as
    // stored.
    void Store(const std::function<void(TSettingInfo&)>& change) const
    {
        TSettingInfo setting = Stored();
        change(setting);
        XMLOperation->SaveSetting(setting);
    }

    // The autostart entry's expected place under the test's config folder.
    QString EntryPath() const
    {
        return FUser.File(QStringLiteral("config/autostart/CorvalenPellory.desktop"));
    }

    // Opens the dialog as the setting command does and runs `act` while it is shown. A dialog
    // that `act` leaves open is cancelled, so a failing check cannot hang the run.
    void RunDialog(const std::function<void(TFrmSettingForm*)>& act)
    {
        // A QPointer becomes null when the form is deleted, which the check after OpenSettings
        // relies on.
        QPointer<TFrmSettingForm> seen;
        auto opened = WhenDialogOpens<TFrmSettingForm>([&](TFrmSettingForm* form) {
            seen = form;
            act(form);
            // Closing a dialog that is still open lets OpenSettings return, so the test can go on
            // to report its failures.
            if (form->isVisible())
                form->reject();
        });
        // Shows the dialog modally; the handler above runs while it is open, and this call returns
        // after the dialog has closed.
        OpenSettings();
        EXPECT_TRUE(*opened) << "the settings dialog did not open";
        // By the time OpenSettings returns, the form must already be deleted, not only hidden.
        EXPECT_TRUE(seen.isNull()) << "the dialog is released once it has closed";
    }

    // A note on the desktop for a task, as the task editor leaves it.
    TFrmMarkInfoForm* OpenNote(const QString& id)
    {
        TTaskInfo task;
        task.ID = id;
        task.TaskName = QStringLiteral("Note ") + id;
        task.MarkFormState = true;
        qint32 top = 0;
        qint32 left = 0;
        ShowDesktopNote(task, top, left);
        // Looks the note up by task id in MarkFormList; nullptr when ShowDesktopNote made no note.
        const int index = MarkFormList->IndexOf(id);
        return index >= 0 ? MarkFormList->Objects(index) : nullptr;
    }

    TestFolder FData;
    TestFolder FUser;
    std::unique_ptr<TScopedEnv> FConfig;
    // Declared after the folders, so it would be destroyed before them even if TearDown did not
    // reset it.
    std::optional<UiTestGuard> FProcess;
};

TEST_F(SettingFormTest, ControlsStandAtTheirPlacesWithTheirCaptions)
{
    RunDialog([](TFrmSettingForm* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Setting"));
        // One row taller than the first settings, for "Remind with :" below them.
        EXPECT_EQ(form->size(), QSize(322, 283));
        // Without this flag the dialog's border can be resized.
        EXPECT_FALSE(form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
            << "the border is sizeable";
        struct Place
        {
            QWidget* control;
            QWidget* parent;
            QRect place;
            QString caption;
        };
        // Expected geometry in the coordinates of each control's parent, with the caption it must
        // carry.
        const Place places[] = {
            {form->GroupBox1, form, {7, 4, 308, 45}, "General"},
            {form->ChkStartWithWindows, form->GroupBox1, {17, 18, 129, 17}, "Start with windows"},
            {form->ChkminimizeOnStart, form->GroupBox1, {152, 18, 129, 17}, "Minimize on start"},
            {form->ChkAlwaysOnTop, form->GroupBox1, {16, 46, 129, 17}, "Always on top"},
            {form->GroupBox2, form, {8, 49, 308, 96}, "Display"},
            {form->ChkDoneTaskPutInBottom, form->GroupBox2, {16, 72, 139, 17}, "Done Task put in bottom"},
            {form->ChkAlphablend, form->GroupBox2, {16, 25, 81, 17}, "Alphablend"},
            {form->TrackBar1, form->GroupBox2, {103, 25, 195, 28}, ""},
            {form->BitBtn1, form, {203, 224, 53, 25}, "&Ok"},
            {form->BitBtn2, form, {262, 224, 53, 25}, "&Cancel"},
            {form->GroupBox3, form, {8, 146, 308, 73}, "Display on desktop Setting"},
            {form->ChkMarkAlphablend, form->GroupBox3, {16, 25, 81, 17}, "Alphablend"},
            {form->TrackBarMark, form->GroupBox3, {103, 25, 195, 28}, ""},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.control->objectName().toStdString());
            EXPECT_EQ(p.control->parentWidget(), p.parent);
            // Example: for a place 129 wide, a box whose caption needs 140 must be exactly 140
            // wide, while one that needs 100 stays at 129.
            if (qobject_cast<QCheckBox*>(p.control)) {
                // A check box keeps its place and height and grows only to show its whole caption.
                EXPECT_EQ(p.control->pos(), p.place.topLeft());
                EXPECT_EQ(p.control->height(), p.place.height());
                EXPECT_GE(p.control->width(), p.place.width());
                EXPECT_GE(p.control->width(), p.control->sizeHint().width());
                EXPECT_TRUE(p.control->width() == p.place.width() ||
                            p.control->width() == p.control->sizeHint().width());
            } else {
                EXPECT_EQ(p.control->geometry(), p.place);
            }
            // Group boxes carry their caption as the title and buttons as text; the track bars'
            // empty captions are not compared, since a QSlider is neither.
            if (auto* box = qobject_cast<QGroupBox*>(p.control)) {
                EXPECT_EQ(box->title(), p.caption);
            } else if (auto* button = qobject_cast<QAbstractButton*>(p.control)) {
                EXPECT_EQ(button->text(), p.caption);
            }
        }
        EXPECT_EQ(form->CmbSoryBy->geometry().topLeft(), QPoint(66, 226));
        EXPECT_EQ(form->CmbSoryBy->width(), 97);
        EXPECT_FALSE(form->CmbSoryBy->isEditable());
        QStringList items;
        for (int i = 0; i < form->CmbSoryBy->count(); ++i)
            items << form->CmbSoryBy->itemText(i);
        EXPECT_EQ(items, (QStringList{"Default", "Priority", "Task Name", "Category", "Due Date"}));
        EXPECT_EQ(form->Label1->text(), QStringLiteral("Sort by :"));
        EXPECT_EQ(form->Label1->pos(), QPoint(14, 230));
        EXPECT_EQ(form->LabRemindWith->text(), QStringLiteral("Remind with :"));
        EXPECT_EQ(form->LabRemindWith->pos(), QPoint(14, 258));
        EXPECT_EQ(form->LabRemindWith->buddy(), form->CmbRemindWith);
        EXPECT_EQ(form->CmbRemindWith->y(), 254);
        // The list must begin to the right of its label's whole text, and its bottom edge must
        // stay inside the dialog.
        EXPECT_GT(form->CmbRemindWith->x(),
                  form->LabRemindWith->x() + form->LabRemindWith->sizeHint().width());
        EXPECT_LE(form->CmbRemindWith->geometry().bottom(), form->height());
        EXPECT_FALSE(form->CmbRemindWith->isEditable());
        QStringList ways;
        for (int i = 0; i < form->CmbRemindWith->count(); ++i)
            ways << form->CmbRemindWith->itemText(i);
        EXPECT_EQ(ways, (QStringList{"Pop-up", "Notification", "Both"}));
        EXPECT_EQ(form->CmbRemindWith->currentText(), QStringLiteral("Pop-up"));

        struct LabelPlace
        {
            QLabel* label;
            QWidget* parent;
            QPoint place;
        };
        const LabelPlace labels[] = {
            {form->labBegin, form->GroupBox2, {112, 53}},
            {form->LabPosition, form->GroupBox2, {194, 53}},
            {form->LabEnd, form->GroupBox2, {277, 53}},
            {form->LabMarkBegin, form->GroupBox3, {112, 53}},
            {form->LabMarkPosition, form->GroupBox3, {194, 53}},
            {form->LabMarkEnd, form->GroupBox3, {277, 53}},
        };
        for (const LabelPlace& l : labels) {
            EXPECT_EQ(l.label->parentWidget(), l.parent) << l.label->objectName().toStdString();
            EXPECT_EQ(l.label->pos(), l.place) << l.label->objectName().toStdString();
        }
        // The bars end at the faintest opacity that leaves a window visible.
        EXPECT_EQ(form->labBegin->text(), QStringLiteral("51"));
        EXPECT_EQ(form->LabEnd->text(), QStringLiteral("255"));
        EXPECT_EQ(form->LabMarkBegin->text(), QStringLiteral("51"));
        EXPECT_EQ(form->LabMarkEnd->text(), QStringLiteral("255"));

        // Both bars span 51 to 255, and a tick interval equal to that range puts ticks only at the
        // two ends.
        for (QSlider* bar : {form->TrackBar1, form->TrackBarMark}) {
            EXPECT_EQ(bar->orientation(), Qt::Horizontal);
            EXPECT_EQ(bar->minimum(), 51);
            EXPECT_EQ(bar->maximum(), 255);
            EXPECT_EQ(bar->tickInterval(), 255 - 51) << "ticks only at the ends";
            EXPECT_NE(bar->tickPosition(), QSlider::NoTicks);
        }
        // Ok is the default button, which is why Enter accepts the dialog in the Esc test below.
        EXPECT_TRUE(form->BitBtn1->isDefault());
        EXPECT_FALSE(form->BitBtn2->isDefault());
        // The stay-on-top box exists and carries its value but is never shown, so it is also
        // absent from the Tab order.
        EXPECT_FALSE(form->ChkAlwaysOnTop->isVisible());
    });
}

TEST_F(SettingFormTest, TabMovesThroughTheControlsInTheirOrder)
{
    // Both transparency options are switched on so that both track bars are enabled; Tab skips
    // disabled widgets.
    Store([](TSettingInfo& s) {
        s.AlphaBlendState = true;
        s.MarkFormAlphaBlendState = true;
    });
    RunDialog([](TFrmSettingForm* form) {
        // Makes the form the active window, so focus changes and key events reach it.
        QApplication::setActiveWindow(form);
        form->ChkStartWithWindows->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
        // Eleven Tabs pass through the eleven focusable controls and come back to the first, which
        // is the twelfth entry expected.
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        // Group by group from the top, row by row inside each, the buttons last.
        EXPECT_EQ(seen,
                  (QStringList{"ChkStartWithWindows", "ChkminimizeOnStart", "ChkAlphablend", "TrackBar1",
                               "ChkDoneTaskPutInBottom", "ChkMarkAlphablend", "TrackBarMark", "CmbSoryBy",
                               "CmbRemindWith", "BitBtn1", "BitBtn2", "ChkStartWithWindows"}));
    });
}

TEST_F(SettingFormTest, TheListsAreNamedByTheirLabels)
{
    RunDialog([](TFrmSettingForm* form) {
        // The name that assistive technology reads for the widget.
        const auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        // Checked for every item, so the list's name stays "Sort by" whatever item is current.
        for (int i = 0; i < form->CmbSoryBy->count(); ++i) {
            form->CmbSoryBy->setCurrentIndex(i);
            EXPECT_EQ(name(form->CmbSoryBy), QStringLiteral("Sort by"));
        }
        EXPECT_EQ(name(form->CmbRemindWith), QStringLiteral("Remind with"));
        EXPECT_EQ(form->Label1->buddy(), form->CmbSoryBy);
        EXPECT_EQ(form->LabRemindWith->buddy(), form->CmbRemindWith);
        EXPECT_EQ(name(form->TrackBar1), QStringLiteral("Main window opacity"));
        EXPECT_EQ(name(form->TrackBarMark), QStringLiteral("Desktop note opacity"));
    });
}

TEST_F(SettingFormTest, OpeningWithTransparencyOffGreysTheTrackBarAtItsPreset)
{
    // A value stored while transparency was on stays in the file but is not shown.
    Store([](TSettingInfo& s) {
        s.AlphaBlendState = true;
        s.AlphaBlendValue = 90;
    });
    // The second Store switches the state off but keeps the value 90 written by the first.
    Store([](TSettingInfo& s) { s.AlphaBlendState = false; });
    RunDialog([](TFrmSettingForm* form) {
        EXPECT_FALSE(form->ChkAlphablend->isChecked());
        // The greyed bar shows the preset 220, not the 90 that is stored.
        EXPECT_EQ(form->TrackBar1->value(), 220);
        EXPECT_EQ(form->LabPosition->text(), QStringLiteral("220"));
        for (QWidget* control :
             {static_cast<QWidget*>(form->TrackBar1), static_cast<QWidget*>(form->labBegin),
              static_cast<QWidget*>(form->LabPosition), static_cast<QWidget*>(form->LabEnd)})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        // The notes' transparency is on in a new setting file: its controls are live.
        EXPECT_TRUE(form->ChkMarkAlphablend->isChecked());
        EXPECT_TRUE(form->TrackBarMark->isEnabled());
        EXPECT_TRUE(form->LabMarkPosition->isEnabled());
    });
}

TEST_F(SettingFormTest, CheckingTransparencyEnablesTheTrackBarAndMovingItShowsThePosition)
{
    Store([](TSettingInfo& s) { s.AlphaBlendState = false; });
    RunDialog([](TFrmSettingForm* form) {
        ClickBox(form->ChkAlphablend);
        EXPECT_TRUE(form->ChkAlphablend->isChecked());
        for (QWidget* control :
             {static_cast<QWidget*>(form->TrackBar1), static_cast<QWidget*>(form->labBegin),
              static_cast<QWidget*>(form->LabPosition), static_cast<QWidget*>(form->LabEnd)})
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        // From the preset 220, forty Left presses of one step each reach 180.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(form->TrackBar1, Qt::Key_Left);
        EXPECT_EQ(form->TrackBar1->value(), 180);
        EXPECT_EQ(form->LabPosition->text(), QStringLiteral("180"));
        // Unchecking greys the bar but keeps its position; checking again before Ok means 180 is
        // stored with transparency on.
        ClickBox(form->ChkAlphablend);
        EXPECT_FALSE(form->TrackBar1->isEnabled());
        EXPECT_EQ(form->LabPosition->text(), QStringLiteral("180"));
        ClickBox(form->ChkAlphablend);
        Click(form->BitBtn1);
        EXPECT_FALSE(form->isVisible());
    });
    const TSettingInfo stored = Stored();
    EXPECT_TRUE(stored.AlphaBlendState);
    EXPECT_EQ(stored.AlphaBlendValue, 180);
}

TEST_F(SettingFormTest, StoredTransparencyOpensAtItsValue)
{
    Store([](TSettingInfo& s) {
        s.AlphaBlendState = true;
        s.AlphaBlendValue = 64;
        s.MarkFormAlphaBlendState = true;
        s.MarkFormAlphaBlendValue = 300; // beyond the track bar: it stops at its end
    });
    RunDialog([](TFrmSettingForm* form) {
        // The dialog's own opacity is the stored value over 255, here 64/255.
        EXPECT_DOUBLE_EQ(form->windowOpacity(), 64 / 255.0) << "the dialog takes the window transparency";
        EXPECT_TRUE(form->TrackBar1->isEnabled());
        EXPECT_EQ(form->TrackBar1->value(), 64);
        EXPECT_EQ(form->LabPosition->text(), QStringLiteral("64"));
        EXPECT_EQ(form->TrackBarMark->value(), 255);
        EXPECT_EQ(form->LabMarkPosition->text(), QStringLiteral("255"));
    });
}

// An opacity stored as a text that is no number, or as one beyond the bars, neither keeps the
// dialog from opening nor hides it: the bars show the nearest opacity a window may take (the
// preset for no number), and Ok unchanged stores that.
TEST_F(SettingFormTest, AStoredOpacityThatIsNoUsableNumberOpensAtTheNearestAndOkStoresIt)
{
    struct Case
    {
        const char* stored;
        int shown;
    };
    // Traced: "-5" and "0" rise to the lowest value, 51, "300" falls to 255, "abc" and the empty
    // text take the preset 220, and " 200 " reads as 200 despite its blanks.
    const Case cases[] = {{"abc", 220}, {"-5", 51}, {"0", 51}, {"300", 255}, {"", 220}, {" 200 ", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString value = QString::fromLatin1(c.stored);
        QString file = QString::fromUtf8(SettingFile());
        // The file is edited as text so that values a TSettingInfo could not hold reach the
        // dialog; each pattern stops at the next '<', so only the element's text is replaced.
        file.replace(QRegularExpression(QStringLiteral("<alphablendstate>[^<]*<")),
                     QStringLiteral("<alphablendstate>true<"));
        for (const QString& name :
             {QStringLiteral("alphablendvalue"), QStringLiteral("markformalphablendvalue")})
            file.replace(QRegularExpression(QStringLiteral("<%1>[^<]*<").arg(name)),
                         QStringLiteral("<%1>%2<").arg(name, value));
        FData.Write(SettingFileName, file.toUtf8());
        // Makes the objects again, so the edited file is what the dialog reads.
        FProcess->Restart(FData.Path(), TFormatSettings{});

        RunDialog([&](TFrmSettingForm* form) {
            EXPECT_DOUBLE_EQ(form->windowOpacity(), c.shown / 255.0);
            EXPECT_EQ(form->TrackBar1->value(), c.shown);
            EXPECT_EQ(form->LabPosition->text(), QString::number(c.shown));
            EXPECT_EQ(form->TrackBarMark->value(), c.shown);
            EXPECT_EQ(form->LabMarkPosition->text(), QString::number(c.shown));
            Click(form->BitBtn1);
        });
        // Ok without changes must have written the shown number in place of the unusable text, for
        // both elements.
        const QByteArray saved = SettingFile();
        const QByteArray shown = QByteArray::number(c.shown);
        EXPECT_TRUE(saved.contains("<alphablendvalue>" + shown + "</alphablendvalue>"))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains("<markformalphablendvalue>" + shown + "</markformalphablendvalue>"))
            << saved.toStdString();
    }
}

// With transparency switched off, a stored opacity that reads is kept for the day it is switched
// on; one that does not read is stored as the preset the greyed bar showed.
TEST_F(SettingFormTest, AGreyedOpacityThatDoesNotReadIsStoredAsThePresetShown)
{
    struct Case
    {
        const char* stored;
        const char* saved;
    };
    // With transparency off, only "120" is kept as it is; every other text in the table, " 200 "
    // included, is saved as the preset 220 that the greyed bar showed.
    const Case cases[] = {{"abc", "220"},   {"", "220"},  {"300", "220"},
                          {" 200 ", "220"}, {"0", "220"}, {"120", "120"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QString file = QString::fromUtf8(SettingFile());
        // Both states are switched off, so neither bar is live when the dialog opens.
        for (const QString& state :
             {QStringLiteral("alphablendstate"), QStringLiteral("markformalphablendstate")})
            file.replace(QRegularExpression(QStringLiteral("<%1>[^<]*<").arg(state)),
                         QStringLiteral("<%1>false<").arg(state));
        for (const QString& name :
             {QStringLiteral("alphablendvalue"), QStringLiteral("markformalphablendvalue")})
            file.replace(QRegularExpression(QStringLiteral("<%1>[^<]*<").arg(name)),
                         QStringLiteral("<%1>%2<").arg(name, QString::fromLatin1(c.stored)));
        FData.Write(SettingFileName, file.toUtf8());
        FProcess->Restart(FData.Path(), TFormatSettings{});

        RunDialog([&](TFrmSettingForm* form) {
            EXPECT_FALSE(form->TrackBar1->isEnabled());
            EXPECT_EQ(form->TrackBar1->value(), 220);
            Click(form->BitBtn1);
        });
        const QByteArray saved = SettingFile();
        EXPECT_TRUE(saved.contains(QByteArray("<alphablendvalue>") + c.saved + "</alphablendvalue>"))
            << saved.toStdString();
        EXPECT_TRUE(
            saved.contains(QByteArray("<markformalphablendvalue>") + c.saved + "</markformalphablendvalue>"))
            << saved.toStdString();
    }
}

TEST_F(SettingFormTest, NoteTransparencyReachesEveryOpenNoteAndSwitchingItOffKeepsTheValue)
{
    TFrmMarkInfoForm* first = OpenNote(QStringLiteral("task20240101000000001"));
    TFrmMarkInfoForm* second = OpenNote(QStringLiteral("task20240101000000002"));
    ASSERT_TRUE(first && second);
    RunDialog([](TFrmSettingForm* form) {
        ASSERT_TRUE(form->ChkMarkAlphablend->isChecked());
        form->TrackBarMark->setFocus();
        // Home moves the bar to its lowest value, 51.
        QTest::keyClick(form->TrackBarMark, Qt::Key_Home);
        EXPECT_EQ(form->LabMarkPosition->text(), QStringLiteral("51"))
            << "no fainter than a note can be seen";
        // Traced: 51 plus 69 single steps gives 120.
        for (int i = 0; i < 69; ++i)
            QTest::keyClick(form->TrackBarMark, Qt::Key_Right);
        EXPECT_EQ(form->LabMarkPosition->text(), QStringLiteral("120"));
        Click(form->BitBtn1);
    });
    TSettingInfo stored = Stored();
    EXPECT_TRUE(stored.MarkFormAlphaBlendState);
    EXPECT_EQ(stored.MarkFormAlphaBlendValue, 120);
    // Ok reaches every open note, and each takes 120/255.
    for (TFrmMarkInfoForm* note : {first, second})
        EXPECT_DOUBLE_EQ(note->windowOpacity(), 120 / 255.0);

    RunDialog([](TFrmSettingForm* form) {
        EXPECT_EQ(form->TrackBarMark->value(), 120);
        // Unchecking stores the state as off, yet 120 stays in the file and the open notes go back
        // to full opacity, 1.0.
        ClickBox(form->ChkMarkAlphablend);
        EXPECT_FALSE(form->TrackBarMark->isEnabled());
        Click(form->BitBtn1);
    });
    stored = Stored();
    EXPECT_FALSE(stored.MarkFormAlphaBlendState);
    EXPECT_TRUE(SettingFile().contains("<markformalphablendvalue>120</markformalphablendvalue>"))
        << SettingFile().toStdString();
    for (TFrmMarkInfoForm* note : {first, second})
        EXPECT_DOUBLE_EQ(note->windowOpacity(), 1.0);
}

TEST_F(SettingFormTest, SortColumnOpensOnItsItemAndStoresTheItemInLowerCase)
{
    struct Case
    {
        QString stored;
        QString shown;
    };
    // Traced: an empty or unknown value opens on Default, as does "Task Name" written this way,
    // while the lower-case names open on their items.
    const Case cases[] = {
        {"", "Default"},          {"no such column", "Default"}, {"Task Name", "Default"},
        {"category", "Category"}, {"due date", "Due Date"},      {"priority", "Priority"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Store([&](TSettingInfo& s) { s.SortByColumn = c.stored; });
        RunDialog([&](TFrmSettingForm* form) {
            EXPECT_EQ(form->CmbSoryBy->currentText(), c.shown);
            Click(form->BitBtn1);
        });
        // Ok stores the shown item in lower case, so a value the list did not know is saved as
        // "default".
        EXPECT_EQ(Stored().SortByColumn, c.shown.toLower());
    }
}

// "Remind with :" lives in a file of its own in the state folder; the settings file does not
// change for it, and Cancel writes nothing.
TEST_F(SettingFormTest, RemindWithOpensOnTheStoredWayAndOkStoresItInItsOwnFile)
{
    // The way to remind is kept in this file under the state folder, not in the setting file.
    const QString file = FData.File(QStringLiteral("state/reminders.xml"));
    RunDialog([](TFrmSettingForm* form) {
        EXPECT_EQ(form->CmbRemindWith->currentText(), QStringLiteral("Pop-up"));
        form->CmbRemindWith->setFocus();
        QTest::keyClick(form->CmbRemindWith, Qt::Key_Down);
        QTest::keyClick(form->CmbRemindWith, Qt::Key_Down);
        EXPECT_EQ(form->CmbRemindWith->currentText(), QStringLiteral("Both"));
        // Choosing Both and then cancelling must leave the file unwritten.
        Click(form->BitBtn2);
    });
    EXPECT_FALSE(QFileInfo::exists(file)) << "Cancel writes nothing";

    // Each case starts from the way stored by the one before it (before); a negative downs means
    // Up presses, for example -2 to go from Both back to Pop-up.
    const struct
    {
        int downs;
        const char* shown;
        TRemindWith stored;
    } cases[] = {{1, "Notification", TRemindWith::Notification},
                 {1, "Both", TRemindWith::Both},
                 {-2, "Pop-up", TRemindWith::Popup}};
    const char* before = "Pop-up";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RunDialog([&](TFrmSettingForm* form) {
            EXPECT_EQ(form->CmbRemindWith->currentText(), QString::fromLatin1(before));
            form->CmbRemindWith->setFocus();
            for (int i = 0; i < qAbs(c.downs); ++i)
                QTest::keyClick(form->CmbRemindWith, c.downs > 0 ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_EQ(form->CmbRemindWith->currentText(), QString::fromLatin1(c.shown));
            // For Both, a picture of the dialog is saved to the temporary folder; nothing here
            // compares it.
            if (c.stored == TRemindWith::Both) {
                const QString shot =
                    QDir::temp().filePath(QStringLiteral("taskwick-setting-remind-with.png"));
                form->grab().save(shot);
            }
            Click(form->BitBtn1);
        });
        EXPECT_EQ(ReadReminderPreferences(file).RemindWith, c.stored);
        // Compared in lower case, so no spelling of "remind" may have entered the setting file.
        EXPECT_FALSE(SettingFile().toLower().contains("remind")) << "nothing new in the settings file";
        before = c.shown;
    }
}

TEST_F(SettingFormTest, PickingTaskNameStoresTaskName)
{
    RunDialog([](TFrmSettingForm* form) {
        ASSERT_EQ(form->CmbSoryBy->currentText(), QStringLiteral("Default"));
        form->CmbSoryBy->setFocus();
        // Two Downs from Default reach Task Name, which must be stored as "task name".
        QTest::keyClick(form->CmbSoryBy, Qt::Key_Down);
        QTest::keyClick(form->CmbSoryBy, Qt::Key_Down);
        EXPECT_EQ(form->CmbSoryBy->currentText(), QStringLiteral("Task Name"));
        Click(form->BitBtn1);
    });
    EXPECT_EQ(Stored().SortByColumn, QStringLiteral("task name"));
    EXPECT_TRUE(SettingFile().contains("<sortbycolumn>task name</sortbycolumn>"));
}

TEST_F(SettingFormTest, OkStoresEveryBoxAndCarriesTheHiddenStayOnTopThrough)
{
    // Runs once with the hidden box stored on and once stored off; Ok must keep whichever value it
    // opened with.
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        Store([&](TSettingInfo& s) {
            s.AlwaysOnTop = onTop;
            s.MinimizeOnStart = false;
            s.DoneTaskPutInBottom = false;
        });
        // Taken before the dialog opens, so that any change the dialog made to the filter would
        // show.
        const QString filterBefore = Stored().DisplayFilter;
        RunDialog([&](TFrmSettingForm* form) {
            EXPECT_EQ(form->ChkAlwaysOnTop->isChecked(), onTop);
            EXPECT_FALSE(form->ChkAlwaysOnTop->isVisible());
            ClickBox(form->ChkminimizeOnStart);
            ClickBox(form->ChkDoneTaskPutInBottom);
            Click(form->BitBtn1);
        });
        const TSettingInfo stored = Stored();
        EXPECT_EQ(stored.AlwaysOnTop, onTop);
        EXPECT_TRUE(stored.MinimizeOnStart);
        EXPECT_TRUE(stored.DoneTaskPutInBottom);
        EXPECT_EQ(stored.DisplayFilter, filterBefore) << "the dialog leaves the display filter alone";
    }
}

TEST_F(SettingFormTest, CancelWritesAndAppliesNothing)
{
    TFrmMarkInfoForm* note = OpenNote(QStringLiteral("task20240101000000003"));
    ASSERT_TRUE(note);
    const double opacityBefore = note->windowOpacity();
    const QByteArray fileBefore = SettingFile();
    RunDialog([](TFrmSettingForm* form) {
        ClickBox(form->ChkStartWithWindows);
        ClickBox(form->ChkminimizeOnStart);
        ClickBox(form->ChkAlphablend);
        // Moves the notes' bar and picks the last sort item; Cancel must apply and store none of
        // it.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(form->TrackBarMark, Qt::Key_PageDown);
        QTest::keyClick(form->CmbSoryBy, Qt::Key_End);
        EXPECT_EQ(form->CmbSoryBy->currentText(), QStringLiteral("Due Date"));
        Click(form->BitBtn2);
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(SettingFile(), fileBefore);
    // No autostart entry is written although the box was checked before Cancel.
    EXPECT_FALSE(QFileInfo::exists(EntryPath()));
    EXPECT_DOUBLE_EQ(note->windowOpacity(), opacityBefore);
}

TEST_F(SettingFormTest, EscDoesNotCloseTheDialogAndEnterIsOk)
{
    RunDialog([](TFrmSettingForm* form) {
        QApplication::setActiveWindow(form);
        form->ChkminimizeOnStart->setFocus();
        // Escape is sent both to a child and to the form itself; the dialog stays open with result
        // 0.
        QTest::keyClick(form->ChkminimizeOnStart, Qt::Key_Escape);
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible()) << "Esc closed the dialog";
        EXPECT_EQ(form->result(), 0);
        // Space toggles the focused box, and Return then triggers the default button, BitBtn1.
        QTest::keyClick(form->ChkminimizeOnStart, Qt::Key_Space);
        QTest::keyClick(form->ChkminimizeOnStart, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible()) << "Enter runs the default button";
        EXPECT_EQ(form->result(), int(QDialog::Accepted));
    });
    // The box toggled by Space was stored, which proves Return went through Ok.
    EXPECT_TRUE(Stored().MinimizeOnStart);
}

TEST_F(SettingFormTest, StartWithWindowsWritesTheAutostartEntryOnEveryOkAndRemovesIt)
{
    // Ok must create the config and autostart folders itself.
    ASSERT_FALSE(QFileInfo::exists(FUser.File(QStringLiteral("config"))))
        << "the folders are made when needed";
    Store([](TSettingInfo& s) { s.StartWithWindows = false; });
    RunDialog([](TFrmSettingForm* form) {
        EXPECT_FALSE(form->ChkStartWithWindows->isChecked());
        ClickBox(form->ChkStartWithWindows);
        Click(form->BitBtn1);
    });
    EXPECT_TRUE(Stored().StartWithWindows);
    ASSERT_TRUE(QFileInfo::exists(EntryPath()));
    {
        // Read as an INI file, so keys in the [Desktop Entry] group can be looked up.
        QSettings entry(EntryPath(), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        EXPECT_EQ(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
        EXPECT_EQ(entry.value(QStringLiteral("X-GNOME-Autostart-enabled")).toString(),
                  QStringLiteral("true"));
    }
    QFile file(EntryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Exactly one Exec line; its value after the five characters of "Exec=", split as a desktop
    // splits it, must be just this executable's path.
    const QStringList exec = lines.filter(QRegularExpression(QStringLiteral("^Exec=")));
    ASSERT_EQ(exec.size(), 1);
    EXPECT_EQ(DesktopEntry::SplitExecValue(exec.first().mid(5)),
              QStringList{QCoreApplication::applicationFilePath()});
    file.close();

    // Written again on the next Ok even though the box was not touched.
    QFile::remove(EntryPath());
    // The box opens checked from the stored setting; Ok alone writes the removed entry again.
    RunDialog([](TFrmSettingForm* form) {
        EXPECT_TRUE(form->ChkStartWithWindows->isChecked());
        Click(form->BitBtn1);
    });
    EXPECT_TRUE(QFileInfo::exists(EntryPath()));

    RunDialog([](TFrmSettingForm* form) {
        // Unchecking and Ok store the setting as off and remove the entry.
        ClickBox(form->ChkStartWithWindows);
        Click(form->BitBtn1);
    });
    EXPECT_FALSE(Stored().StartWithWindows);
    EXPECT_FALSE(QFileInfo::exists(EntryPath()));

    // Off again with no entry left: no message, the dialog closes.
    RunDialog([](TFrmSettingForm* form) {
        // Ok with the box off and no entry present closes the dialog without a message.
        Click(form->BitBtn1);
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_FALSE(QFileInfo::exists(EntryPath()));
}

TEST_F(SettingFormTest, AFailedWriteShowsTheMessageKeepsTheDialogOpenAndTheSettingsSaved)
{
    TFrmMarkInfoForm* note = OpenNote(QStringLiteral("task20240101000000004"));
    ASSERT_TRUE(note);
    const double opacityBefore = note->windowOpacity();
    // A file where the configuration folder should be: no folder can be made under it.
    FUser.Write(QStringLiteral("blocker"), "not a folder");
    // Replaces the fixture's value for this test with a path under a plain file, where no folder
    // can be made.
    TScopedEnv config("XDG_CONFIG_HOME", FUser.File(QStringLiteral("blocker/config")).toUtf8());
    Store([](TSettingInfo& s) { s.StartWithWindows = false; });
    // Answers the error message with OK without showing it, and records its text for the check
    // below.
    MessageAnswers answers({IDOK});
    bool stayedOpen = false;
    RunDialog([&](TFrmSettingForm* form) {
        ClickBox(form->ChkStartWithWindows);
        ASSERT_TRUE(form->ChkMarkAlphablend->isChecked());
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(form->TrackBarMark, Qt::Key_PageDown);
        Click(form->BitBtn1);
        // Ok shows the message and leaves the dialog visible; Cancel then closes it, so RunDialog
        // returns.
        stayedOpen = form->isVisible();
        Click(form->BitBtn2);
    });
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Failed to set data for 'CorvalenPellory'")});
    EXPECT_TRUE(stayedOpen);
    const TSettingInfo stored = Stored();
    EXPECT_TRUE(stored.StartWithWindows) << "the settings were saved before the entry was written";
    // The stored 200 shows that the notes' value was saved before the entry write failed.
    EXPECT_EQ(stored.MarkFormAlphaBlendValue, 200);
    EXPECT_DOUBLE_EQ(note->windowOpacity(), opacityBefore) << "the steps after the failed write do not run";
}

// A stay-on-top tool window loses its hint while the dialog is open and has it again once the
// dialog has closed.
TEST_F(SettingFormTest, StayOnTopWindowsAreOrdinaryWhileTheDialogIsOpen)
{
    QWidget popup(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    popup.resize(100, 50);
    popup.show();
    ASSERT_TRUE(popup.windowHandle());
    bool onTopDuring = true;
    RunDialog([&](TFrmSettingForm*) {
        onTopDuring = popup.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    });
    EXPECT_FALSE(onTopDuring);
    EXPECT_TRUE(popup.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// With the main window: the dialog belongs to it, its Ok gives it the new transparency, and
// the setting command refills the grid afterwards so a new sort column shows at once.
class SettingFromMainFormTest : public SettingFormTest
{
protected:
    void SetUp() override
    {
        SettingFormTest::SetUp();
        // TearDown clears this replacement again.
        TFrmMainForm::SetNotificationAreaCheck([] { return true; });
    }
    void TearDown() override
    {
        // The main window goes before the base TearDown releases the process-wide objects.
        FMain.reset();
        TFrmMainForm::SetNotificationAreaCheck({});
        SettingFormTest::TearDown();
    }

    void AddTask(const QString& id, const QString& name, const QString& priority)
    {
        TTaskInfo task;
        task.ID = id;
        task.TaskName = name;
        task.TaskCategoryID = QStringLiteral("category20081124202715129");
        task.TaskPriorityID = priority;
        task.TaskDueDate = QStringLiteral("none");
        task.TaskState = QStringLiteral("false");
        XMLOperation->AddTask(task);
    }

    // Task names in the grid's row order, read from the task-name column.
    QStringList GridNames() const
    {
        QStringList names;
        const QAbstractItemModel* rows = FMain->TreeListTaskList->model();
        for (int i = 0; i < rows->rowCount(); ++i)
            names << rows->index(i, CxTreeListColTaskName).data().toString();
        return names;
    }

    std::unique_ptr<TFrmMainForm> FMain;
};

TEST_F(SettingFromMainFormTest, OkGivesTheMainWindowTheNewTransparency)
{
    Store([](TSettingInfo& s) { s.AlphaBlendState = false; });
    FMain = std::make_unique<TFrmMainForm>();
    FMain->show();
    ASSERT_DOUBLE_EQ(FMain->windowOpacity(), 1.0);
    RunDialog([this](TFrmSettingForm* form) {
        EXPECT_EQ(form->parentWidget(), FMain.get()) << "the dialog belongs to the main window";
        ClickBox(form->ChkAlphablend);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(form->TrackBar1, Qt::Key_Left);
        Click(form->BitBtn1);
    });
    EXPECT_DOUBLE_EQ(FMain->windowOpacity(), 180 / 255.0);

    RunDialog([](TFrmSettingForm* form) {
        ClickBox(form->ChkAlphablend);
        Click(form->BitBtn2);
    });
    EXPECT_DOUBLE_EQ(FMain->windowOpacity(), 180 / 255.0) << "Cancel applies nothing";
}

TEST_F(SettingFromMainFormTest, TheSettingCommandRefillsTheGridInTheNewOrder)
{
    Store([](TSettingInfo& s) { s.SortByColumn = QStringLiteral("priority"); });
    AddTask(QStringLiteral("task20240101000000011"), QStringLiteral("Carrots"), QStringLiteral("0"));
    AddTask(QStringLiteral("task20240101000000012"), QStringLiteral("Apples"), QStringLiteral("1"));
    AddTask(QStringLiteral("task20240101000000013"), QStringLiteral("Bread"), QStringLiteral("2"));
    FMain = std::make_unique<TFrmMainForm>();
    FMain->show();
    const QStringList before = GridNames();
    ASSERT_EQ(before.size(), 3);
    // The starting order, by priority, must differ from the alphabetical one, so the change of
    // sort column can be seen.
    ASSERT_NE(before, (QStringList{"Apples", "Bread", "Carrots"}));
    auto opened = WhenDialogOpens<TFrmSettingForm>([](TFrmSettingForm* form) {
        const int index = form->CmbSoryBy->findText(QStringLiteral("Task Name"));
        form->CmbSoryBy->setFocus();
        // Presses Down until the current index reaches Task Name, wherever the list opened.
        while (form->CmbSoryBy->currentIndex() < index)
            QTest::keyClick(form->CmbSoryBy, Qt::Key_Down);
        Click(form->BitBtn1);
    });
    // Triggering the action runs the setting command, which refills the grid once the dialog has
    // closed.
    FMain->ActOpeSetting->trigger();
    EXPECT_TRUE(*opened);
    EXPECT_EQ(GridNames(), (QStringList{"Apples", "Bread", "Carrots"}));
}

// The entry for an executable whose path holds blanks and other characters a desktop reads
// as syntax: the Exec line, split as a desktop splits it, starts that very file.
TEST(AutostartEntryTest, APathWithBlanksAndShellCharactersStartsTheRightProgram)
{
    TestFolder user;
    TScopedEnv config("XDG_CONFIG_HOME", user.File(QStringLiteral("config")).toUtf8());
    // A folder whose name holds blanks, double and single quotes, a dollar sign, backquotes and a
    // percent sign.
    const QString folder = user.File(QStringLiteral("my apps/\"quoted\" $HOME `id` 100% it's"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/task wick");
    const QString marker = user.File(QStringLiteral("started"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its own $0 to the marker, so the test can see which path it was
        // started as.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$0\" > '%1'\n").arg(marker).toUtf8());
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString error;
    ASSERT_TRUE(Platform::WriteAutostartEntry(QStringLiteral("CorvalenPellory"), program, &error))
        << error.toStdString();
    EXPECT_EQ(Platform::AutostartEntryPath(QStringLiteral("CorvalenPellory")),
              user.File(QStringLiteral("config/autostart/CorvalenPellory.desktop")));
    QFile entry(Platform::AutostartEntryPath(QStringLiteral("CorvalenPellory")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString execValue;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Exec=")))
            execValue = line.mid(5);
    const std::optional<QStringList> words = DesktopEntry::SplitExecValue(execValue);
    ASSERT_TRUE(words.has_value()) << execValue.toStdString();
    ASSERT_EQ(*words, QStringList{program});

    QProcess run;
    // Started directly, without a shell: the first word is the program and the rest are its
    // arguments.
    run.start(words->first(), words->mid(1));
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0);
    // The marker must hold the program's path byte for byte.
    EXPECT_EQ(user.Read(QStringLiteral("started")), program.toUtf8());

    EXPECT_TRUE(Platform::RemoveAutostartEntry(QStringLiteral("CorvalenPellory"), &error));
    EXPECT_FALSE(entry.exists());
    // Removing an entry that is already gone still returns true.
    EXPECT_TRUE(Platform::RemoveAutostartEntry(QStringLiteral("CorvalenPellory"), &error))
        << "a missing entry is no error";
}

// A real autostart runner (the one Openbox sessions use, which reads the entries as the
// autostart convention says) lists the entry by its readable name and starts the program; once
// the program is removed it starts nothing and says nothing.
TEST(AutostartEntryTest, TheDesktopStartsTheProgramUntilItIsRemovedThenSkipsTheEntrySilently)
{
    QString runner;
    // Each path that is executable replaces runner, so the last one found in this order is used;
    // with none found, the test is skipped.
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/openbox-xdg-autostart",
                             "/usr/lib/openbox/openbox-xdg-autostart", "/usr/libexec/openbox-xdg-autostart"})
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            runner = QString::fromLatin1(path);
    if (runner.isEmpty())
        GTEST_SKIP() << "openbox-xdg-autostart is not installed (scripts/setup.sh installs openbox)";
    TestFolder user;
    TScopedEnv config("XDG_CONFIG_HOME", user.File(QStringLiteral("config")).toUtf8());
    // Only this user's entries: none of the system's start-up programs.
    ASSERT_TRUE(QDir().mkpath(user.File(QStringLiteral("system"))));
    TScopedEnv system("XDG_CONFIG_DIRS", user.File(QStringLiteral("system")).toUtf8());
    const QString program = user.File(QStringLiteral("task wick"));
    const QString marker = user.File(QStringLiteral("started"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(marker).toUtf8());
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString error;
    ASSERT_TRUE(Platform::WriteAutostartEntry(QStringLiteral("CorvalenPellory"), program, &error))
        << error.toStdString();
    const auto logIn = [&runner](const QStringList& arguments) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(runner, arguments);
        EXPECT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitCode(), 0);
        return QString::fromUtf8(run.readAll());
    };

    // The runner lists the entry by its readable name, marked with "[*]" as one it would start.
    EXPECT_TRUE(logIn({QStringLiteral("--list")}).startsWith(QStringLiteral("[*] Taskwick\n")));
    EXPECT_EQ(logIn({}), QString());
    // qWaitFor polls for up to ten seconds until the started program has written the marker.
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.Read(QStringLiteral("started")) == "started\n"; }, 10000))
        << "the entry did not start the program";

    ASSERT_TRUE(QFile::remove(program)); // the package is removed; the user's entry stays
    EXPECT_TRUE(QFileInfo::exists(Platform::AutostartEntryPath(QStringLiteral("CorvalenPellory"))));
    const QString listed = logIn({QStringLiteral("--list")});
    // With the program gone, the entry is listed with "[ ]" and excluded by its TryExec line.
    EXPECT_TRUE(listed.startsWith(QStringLiteral("[ ] Taskwick\n"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Excluded by: TryExec"))) << listed.toStdString();
    EXPECT_EQ(logIn({}), QString()) << "no error at log-in";
    // Half a second for any late start to show up in the marker.
    QTest::qWait(500);
    EXPECT_EQ(user.Read(QStringLiteral("started")), "started\n") << "nothing more was started";
}

TEST(AutostartEntryTest, AnEntryHoldingTheSameBytesIsLeftAsItIsAndAnEditedOneIsWrittenAnew)
{
    TestFolder user;
    TScopedEnv config("XDG_CONFIG_HOME", user.File(QStringLiteral("config")).toUtf8());
    const QString name = QStringLiteral("CorvalenPellory");
    const QString path = Platform::AutostartEntryPath(name);
    // A save replaces the file by a new one: its inode tells whether it was written.
    const auto inode = [&path] {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    QString error;
    ASSERT_TRUE(Platform::WriteAutostartEntry(name, QStringLiteral("/opt/t"), &error)) << error.toStdString();
    const ino_t written = inode();
    const QByteArray text = user.Read(QStringLiteral("config/autostart/CorvalenPellory.desktop"));
    ASSERT_NE(written, ino_t(0));
    ASSERT_TRUE(Platform::WriteAutostartEntry(name, QStringLiteral("/opt/t"), &error)) << error.toStdString();
    // The same content again leaves the file in place, so its inode is unchanged.
    EXPECT_EQ(inode(), written) << "the same bytes are not written again";
    {
        QFile file(path);
        // The appended line makes the content differ, so the next write replaces the file with a
        // new inode and the original text.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("# edited\n");
    }
    ASSERT_TRUE(Platform::WriteAutostartEntry(name, QStringLiteral("/opt/t"), &error)) << error.toStdString();
    EXPECT_NE(inode(), written);
    EXPECT_EQ(user.Read(QStringLiteral("config/autostart/CorvalenPellory.desktop")), text);
}

TEST(AutostartEntryTest, ARewriteReplacesTheWholeEntry)
{
    TestFolder user;
    TScopedEnv config("XDG_CONFIG_HOME", user.File(QStringLiteral("config")).toUtf8());
    QString error;
    ASSERT_TRUE(Platform::WriteAutostartEntry(QStringLiteral("CorvalenPellory"),
                                              QStringLiteral("/opt/a much longer folder name/taskwick"),
                                              &error));
    // The second, shorter path must leave nothing of the longer first one behind.
    ASSERT_TRUE(
        Platform::WriteAutostartEntry(QStringLiteral("CorvalenPellory"), QStringLiteral("/opt/t"), &error));
    const QByteArray text = user.Read(QStringLiteral("config/autostart/CorvalenPellory.desktop"));
    EXPECT_TRUE(text.contains("\nExec=/opt/t\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("longer"));
    // Hidden files are listed too, so a leftover dot-file would also fail the check.
    EXPECT_EQ(QDir(user.File(QStringLiteral("config/autostart"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("CorvalenPellory.desktop")})
        << "no temporary file is left behind";
}

} // namespace
