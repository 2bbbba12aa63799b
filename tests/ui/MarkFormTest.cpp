// The desktop notes: window, texts, place, dragging, "Close", transparency and saving.
#include "ReminderFixture.h"
#include "data/NotePlacement.h"
#include "platform/Platform.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <iterator>
#include <limits>

namespace {

// Fixture on top of ReminderTest with helpers that store tasks carrying a desktop note, look up a
// note's window by task id, and imitate a person dragging a note or closing it from its menu.
class MarkFormTest : public ReminderTest
{
protected:
    // Builds a task through MakeTask, turns its note on with the given stored place, and adds it
    // to the stored tasks. The copy is returned so a test can hand it to ShowDesktopNote. The
    // default place 0, 0 is what DefaultPlaceForEachCoordinateByItself treats as no stored
    // coordinate.
    TTaskInfo AddNote(const QString& id, const QString& name, qint32 top = 0, qint32 left = 0)
    {
        TTaskInfo task = MakeTask(id, name, 0, false);
        task.MarkFormState = true;
        task.MarkFormTop = top;
        task.MarkFormLeft = left;
        XMLOperation->AddTask(task);
        return task;
    }
    static TFrmMarkInfoForm* Note(const QString& id)
    {
        // MarkFormList is keyed by task id. A missing id gives nullptr, so tests can assert that a
        // closed or never-shown note is gone.
        const int index = MarkFormList->IndexOf(id);
        return index >= 0 ? MarkFormList->Objects(index) : nullptr;
    }
    // Uses the note's fixed size of 253 by 175, which WindowLabelsAndOutline checks.
    static QPoint DefaultPlace() { return DefaultNotePlace(Platform::WorkArea(), QSize(253, 175)); }

    // Presses the left button on `where` (a label or the note), moves the pointer by `by`
    // and lets go, as a person drags the note where the window manager does not move it.
    static void Drag(QWidget* where, const QPoint& by)
    {
        // The press lands 5 pixels inside `where`. The global point is taken before the press, so
        // the move and release both carry the same screen offset `by`. For example, a note at
        // (300, 200) dragged by (40, 25) ends at (340, 225).
        const QPoint local(5, 5);
        const QPoint global = where->mapToGlobal(local);
        QTest::mousePress(where, Qt::LeftButton, Qt::NoModifier, local);
        // A move reports no changed button but LeftButton held, which is what a real drag
        // delivers.
        QMouseEvent move(QEvent::MouseMove, QPointF(local + by), QPointF(global + by), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // Sent synchronously, so the note's position can be read as soon as Drag returns.
        QApplication::sendEvent(where, &move);
        // The release names LeftButton as the changed button with none left held, which ends the
        // drag.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local + by), QPointF(global + by),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(where, &release);
    }

    // Right-clicks `where` and picks "Close" in the note's menu.
    static void CloseByMenu(TFrmMarkInfoForm* note, QWidget* where)
    {
        // Works on a label or on the note itself, since the menu must open from either.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), where->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(where, &event);
        ASSERT_TRUE(note->PopupMenu1->isVisible());
        const QList<QAction*> items = note->PopupMenu1->actions();
        // The note's menu holds exactly one action.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.first()->text(), QStringLiteral("Close"));
        // Clicks the middle of that action's rectangle, as a person picking "Close" would.
        QTest::mouseClick(note->PopupMenu1, Qt::LeftButton, Qt::NoModifier,
                          note->PopupMenu1->actionGeometry(items.first()).center());
        // Runs pending deferred deletes so a QPointer held by the caller becomes null if the note
        // deleted itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(MarkFormTest, WindowLabelsAndOutline)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("Buy milk"));
    ShowDesktopNotes();
    TFrmMarkInfoForm* note = Note(QStringLiteral("task1"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    // Fixed size, the same one DefaultPlace passes to DefaultNotePlace.
    EXPECT_EQ(note->size(), QSize(253, 175));
    // No parent, so the note is a top-level window of its own.
    EXPECT_EQ(note->parentWidget(), nullptr);
    const Qt::WindowFlags flags = note->windowFlags();
    // An ordinary window: a tool window would be transient for the program, which some window
    // managers keep above the main window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnBottomHint);
    // The note's background is the pale yellow 255, 255, 139.
    EXPECT_EQ(note->palette().color(QPalette::Window), QColor(255, 255, 139));
    // The shape widget covers the whole window.
    EXPECT_EQ(note->RzFormShape1->geometry(), QRect(0, 0, 253, 175));

    // Pairs each label with its expected position and text. The object name is streamed into each
    // check so a failure says which label broke.
    struct Place
    {
        QLabel* Label;
        QPoint Pos;
        QString Text;
    };
    for (const Place& p : {Place{note->LabName, QPoint(15, 27), QStringLiteral("Buy milk")},
                           Place{note->MeoContnet, QPoint(15, 45), QStringLiteral("Buy milk in detail")},
                           Place{note->Label1, QPoint(15, 147), QStringLiteral("Due Date : ")},
                           Place{note->Label2, QPoint(15, 158), QStringLiteral("Reminder Date : ")}}) {
        EXPECT_EQ(p.Label->pos(), p.Pos) << p.Label->objectName().toStdString();
        EXPECT_EQ(p.Label->text(), p.Text) << p.Label->objectName().toStdString();
    }
    // A task made by AddNote shows "none" for both values.
    EXPECT_EQ(note->LabDueDate->text(), QStringLiteral("none"));
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("none"));
    // The value labels share the rows of their captions, 147 and 158.
    EXPECT_EQ(note->LabDueDate->y(), 147);
    EXPECT_EQ(note->labReminderDate->y(), 158);
    EXPECT_EQ(note->LabName->size(), QSize(177, 13));
    EXPECT_EQ(note->MeoContnet->size(), QSize(222, 103));
    EXPECT_TRUE(note->MeoContnet->wordWrap());

    // The outline comes from the picture: its transparent corners are cut away.
    const QRegion outline = note->mask();
    ASSERT_FALSE(outline.isEmpty());
    // Opposite corners fall outside the mask, while the centre and a point beside the captions
    // fall inside.
    EXPECT_FALSE(outline.contains(QPoint(0, 0)));
    EXPECT_FALSE(outline.contains(QPoint(252, 174)));
    EXPECT_TRUE(outline.contains(QPoint(126, 90)));
    EXPECT_TRUE(outline.contains(QPoint(15, 150)));
}

// The values' column is x 98, moved right only as far as a wider font's captions need.
TEST_F(MarkFormTest, ValuesStandBesideTheirCaptionsInAnyFont)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"));
    const QFont appFont = QApplication::font();
    // Three pixel sizes, from narrower to wider than the captions' room at x 98.
    for (int pixels : {8, 11, 15}) {
        QFont font = appFont;
        font.setPixelSize(pixels);
        // The note is built while this font is the application font, so its layout uses it. The
        // application font is restored at once, so each pass starts from the original.
        QApplication::setFont(font);
        // Built on the stack and not in MarkFormList, so it is destroyed at the end of each pass.
        TFrmMarkInfoForm note;
        QApplication::setFont(appFont);
        // A 15-pixel left margin plus the wider caption. If "Reminder Date : " measures 90 pixels,
        // captions is 105 and the column moves to 105. If it measures 70, captions is 85 and the
        // column stays at 98.
        const int captions = 15 + qMax(note.Label1->fontMetrics().horizontalAdvance(note.Label1->text()),
                                       note.Label2->fontMetrics().horizontalAdvance(note.Label2->text()));
        EXPECT_EQ(note.LabDueDate->x(), note.labReminderDate->x()) << pixels;
        EXPECT_EQ(note.LabDueDate->x(), qMax(98, captions)) << pixels;
    }
}

TEST_F(MarkFormTest, DueDateAndReminderTexts)
{
    // The reminder moment is built from 1, 3, 14, 5, 9.
    TTaskInfo task = MakeTask(QStringLiteral("task1"), QStringLiteral("a"), Moment(1, 3, 14, 5, 9));
    task.TaskDueDate = QStringLiteral("1/9/2026");
    task.MarkFormState = true;
    qint32 top = 0;
    qint32 left = 0;
    // ShowDesktopNote creates the window by itself, without ShowDesktopNotes, and reports its
    // place through top and left.
    ShowDesktopNote(task, top, left);
    TFrmMarkInfoForm* note = Note(QStringLiteral("task1"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->LabDueDate->text(), QStringLiteral("1/9/2026"));
    // Hour 14 is written as 2 with PM, and minutes and seconds are padded to two digits.
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("1/3/2026 2:05:09 PM"));

    // The editor hands over "" for no due date.
    task.TaskDueDate.clear();
    task.Reminder.State = false;
    // The second call reuses the same window, so `note` still points at the updated labels.
    ShowDesktopNote(task, top, left);
    EXPECT_EQ(note->LabDueDate->text(), QStringLiteral("none"));
    EXPECT_EQ(note->labReminderDate->text(), QStringLiteral("none"));
}

TEST_F(MarkFormTest, DefaultPlaceForEachCoordinateByItself)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("no place"));
    AddNote(QStringLiteral("task2"), QStringLiteral("no place either"));
    AddNote(QStringLiteral("task3"), QStringLiteral("top only"), 120, 0);
    AddNote(QStringLiteral("task4"), QStringLiteral("left only"), 0, 33);
    AddNote(QStringLiteral("task5"), QStringLiteral("both"), 140, 60);
    ShowDesktopNotes();
    const QRect area = Platform::WorkArea();
    // The fallback sits 50 pixels in from the right and top of the work area. In a 1920 by 1040
    // work area at 0, 0 it is (1617, 50).
    const QPoint fallback(area.x() + area.width() - 253 - 50, area.y() + 50);
    EXPECT_EQ(Note(QStringLiteral("task1"))->pos(), fallback);
    EXPECT_EQ(Note(QStringLiteral("task2"))->pos(), fallback);
    EXPECT_EQ(Note(QStringLiteral("task3"))->pos(), QPoint(fallback.x(), 120));
    // A stored left of 33 is kept while the missing top falls back, and the reverse holds for
    // task3.
    EXPECT_EQ(Note(QStringLiteral("task4"))->pos(), QPoint(33, fallback.y()));
    EXPECT_EQ(Note(QStringLiteral("task5"))->pos(), QPoint(60, 140));
    // The fallback is written into the note's TaskInfo, so a later save stores the place actually
    // shown.
    EXPECT_EQ(Note(QStringLiteral("task3"))->TaskInfo.MarkFormTop, 120);
    EXPECT_EQ(Note(QStringLiteral("task3"))->TaskInfo.MarkFormLeft, fallback.x());
}

TEST_F(MarkFormTest, PlaceOnNoScreenGivesTheDefaultPlace)
{
    // The union of every screen's rectangle.
    QRect everything;
    for (const QScreen* screen : QGuiApplication::screens())
        everything |= screen->geometry();
    // The left lies 400 pixels past the rightmost pixel of any screen, so the place is on no
    // screen.
    AddNote(QStringLiteral("task1"), QStringLiteral("gone monitor"), 100, everything.right() + 400);
    AddNote(QStringLiteral("task2"), QStringLiteral("on screen"), 10, 10);
    ShowDesktopNotes();
    EXPECT_EQ(Note(QStringLiteral("task1"))->pos(), DefaultPlace());
    EXPECT_EQ(Note(QStringLiteral("task2"))->pos(), QPoint(10, 10));
    // The place it is shown at is the one saved at the end.
    SaveMarkFormPositions();
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformleft")),
              QString::number(DefaultPlace().x()));
}

// A stored place must leave a piece of the note itself to grab: its transparent border is no
// handle, and places at the far ends of 32-bit numbers wrap around onto no screen.
TEST_F(MarkFormTest, PlaceWithNothingToGrabGivesTheDefaultPlace)
{
    // Extreme values: adding the note's 253 by 175 size to these overflows 32 bits.
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    const QRect area = Platform::WorkArea();
    struct Place
    {
        const char* Name;
        qint32 Top;
        qint32 Left;
        bool Kept;
    };
    const Place places[] = {
        {"TopAtIntMax", Max, area.x() + 10, false},
        {"LeftAtIntMax", area.y() + 10, Max, false},
        {"TopNearIntMax", Max - 100, area.x() + 10, false},
        {"BothAtIntMax", Max, Max, false},
        {"BothAtIntMin", Min, Min, false},
        {"LeftAtIntMinTopNotStored", 0, Min, false},
        // Sixteen columns of the window on the screen, most of them its transparent border.
        {"BorderAtTheLeftEdge", area.y() + 100, area.x() - 253 + 16, false},
        {"FortyColumnsAtTheLeftEdge", area.y() + 100, area.x() - 253 + 40, true},
        {"FortyRowsAtTheBottom", area.y() + area.height() - 40, area.x() + 100, true},
    };
    // Tasks are numbered from 1 in the order of `places`, so BorderAtTheLeftEdge, the seventh
    // entry, is task7.
    for (int i = 0; i < int(std::size(places)); ++i)
        AddNote(QStringLiteral("task%1").arg(i + 1), QString::fromLatin1(places[i].Name), places[i].Top,
                places[i].Left);
    ShowDesktopNotes();
    for (int i = 0; i < int(std::size(places)); ++i) {
        const Place& place = places[i];
        const TFrmMarkInfoForm* note = Note(QStringLiteral("task%1").arg(i + 1));
        ASSERT_NE(note, nullptr) << place.Name;
        // A kept place shows at exactly its stored left and top. Every other place shows at
        // DefaultPlace.
        EXPECT_EQ(note->pos(), place.Kept ? QPoint(place.Left, place.Top) : DefaultPlace()) << place.Name;
    }
    // Of the sixteen columns on the screen, those of the transparent border let presses through
    // to the window beneath.
    const QRegion outline = Note(QStringLiteral("task7"))->mask();
    int opaque = 0;
    // With left at area.x() - 253 + 16, only window columns 237 to 252 are on the screen.
    for (int x = 253 - 16; x < 253; ++x)
        opaque += outline.contains(QPoint(x, 90)) ? 1 : 0;
    // At least one of those columns is cut away by the mask.
    EXPECT_LT(opaque, 16);
}

TEST_F(MarkFormTest, PositionPairIsTheWindowsPlace)
{
    TTaskInfo task = AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    // The -1 values show that the call writes the pair.
    qint32 top = -1;
    qint32 left = -1;
    ShowDesktopNote(task, top, left);
    EXPECT_EQ(top, 200);
    EXPECT_EQ(left, 300);

    // A task without a note and with its note off changes nothing, the pair included.
    TTaskInfo other = MakeTask(QStringLiteral("task2"), QStringLiteral("b"), 0, false);
    top = -7;
    left = -8;
    ShowDesktopNote(other, top, left);
    EXPECT_EQ(top, -7);
    EXPECT_EQ(left, -8);
    // Only task1's window is listed.
    EXPECT_EQ(MarkFormList->Count(), 1);
}

TEST_F(MarkFormTest, SecondCallForTheSameTaskKeepsOneWindowWithTheNewTexts)
{
    TTaskInfo task = AddNote(QStringLiteral("task1"), QStringLiteral("first name"), 200, 300);
    qint32 top = 0;
    qint32 left = 0;
    ShowDesktopNote(task, top, left);
    TFrmMarkInfoForm* note = Note(QStringLiteral("task1"));
    // Stands in for a person moving the note after it was shown.
    note->move(310, 220);

    task.TaskName = QStringLiteral("second name");
    task.TaskContent = QStringLiteral("second content");
    // Zeroing the stored place checks that an existing window keeps its own position and does not
    // fall back to a default.
    task.MarkFormTop = 0;
    task.MarkFormLeft = 0;
    ShowDesktopNote(task, top, left);
    ASSERT_EQ(MarkFormList->Count(), 1);
    EXPECT_EQ(Note(QStringLiteral("task1")), note);
    EXPECT_EQ(note->LabName->text(), QStringLiteral("second name"));
    EXPECT_EQ(note->MeoContnet->text(), QStringLiteral("second content"));
    // The window stays where it was moved, and the pair reports that place.
    EXPECT_EQ(note->pos(), QPoint(310, 220));
    EXPECT_EQ(top, 220);
    EXPECT_EQ(left, 310);
}

TEST_F(MarkFormTest, NoteSwitchedOffClosesItsWindowAndHandsBackItsPlace)
{
    TTaskInfo task = AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    qint32 top = 0;
    qint32 left = 0;
    ShowDesktopNote(task, top, left);
    // QPointer, because switching the note off may delete the window later.
    QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
    note->move(250, 150);
    task.MarkFormState = false;
    ShowDesktopNote(task, top, left);
    // Processes the deferred delete before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MarkFormList->Count(), 0);
    // Either a deleted window or a hidden one passes.
    EXPECT_TRUE(note.isNull() || !note->isVisible());
    // The pair holds the place the window had when it closed, not the stored 200, 300.
    EXPECT_EQ(top, 150);
    EXPECT_EQ(left, 250);
}

TEST_F(MarkFormTest, DraggingMovesTheNoteAndItsPlaceFollows)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    ShowDesktopNotes();
    TFrmMarkInfoForm* note = Note(QStringLiteral("task1"));
    // A snapshot of the task file's bytes, to prove that dragging writes nothing.
    const QByteArray before = Folder.Read(TaskFileName);

    Drag(note->LabName, QPoint(40, 25));
    // From (300, 200), a drag by (40, 25) on a label moves the whole note to (340, 225).
    EXPECT_EQ(note->pos(), QPoint(340, 225));
    Drag(note, QPoint(-100, 10)); // on the picture itself
    // From (340, 225), a drag by (-100, 10) gives (240, 235).
    EXPECT_EQ(note->pos(), QPoint(240, 235));
    // The note's TaskInfo follows the move right away, ready for SaveMarkFormPositions.
    EXPECT_EQ(note->TaskInfo.MarkFormLeft, 240);
    EXPECT_EQ(note->TaskInfo.MarkFormTop, 235);
    // Moving writes nothing; the end of the program does.
    EXPECT_EQ(Folder.Read(TaskFileName), before);

    // The right button does not drag.
    const QPoint global = note->LabDueDate->mapToGlobal(QPoint(3, 3));
    QTest::mousePress(note->LabDueDate, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // Moves 50 pixels right while the right button is held. The local point (53, 3) is the press
    // point (3, 3) plus (50, 0).
    QMouseEvent move(QEvent::MouseMove, QPointF(53, 3), QPointF(global + QPoint(50, 0)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(note->LabDueDate, &move);
    QTest::mouseRelease(note->LabDueDate, Qt::RightButton, Qt::NoModifier, QPoint(53, 3));
    EXPECT_EQ(note->pos(), QPoint(240, 235));

    // The save writes the state and the place reached by dragging.
    SaveMarkFormPositions();
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformstate")), QStringLiteral("true"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformtop")), QStringLiteral("235"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformleft")), QStringLiteral("240"));
}

TEST_F(MarkFormTest, CloseFromTheMenuWritesFalseAndTheLastPlace)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    AddNote(QStringLiteral("task2"), QStringLiteral("b"), 400, 300);
    ShowDesktopNotes();
    QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
    // From (300, 200), the drag by (-20, -30) gives (280, 170), which the close stores.
    Drag(note->MeoContnet, QPoint(-20, -30));
    // The menu opens from a value label.
    CloseByMenu(note, note->labReminderDate);

    EXPECT_TRUE(note.isNull());
    ASSERT_EQ(MarkFormList->Count(), 1);
    // Closing one note removes only its entry, leaving task2.
    EXPECT_EQ(MarkFormList->Strings(0), QStringLiteral("task2"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformstate")), QStringLiteral("false"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformtop")), QStringLiteral("170"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformleft")), QStringLiteral("280"));
    EXPECT_EQ(StoredText(QStringLiteral("task2"), QStringLiteral("markformstate")), QStringLiteral("true"));

    // After the next start the task has no note.
    Restart();
    ShowDesktopNotes();
    EXPECT_EQ(Note(QStringLiteral("task1")), nullptr);
    EXPECT_NE(Note(QStringLiteral("task2")), nullptr);
}

TEST_F(MarkFormTest, CloseOfADeletedTasksNoteLeavesNothingListed)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    ShowDesktopNotes();
    QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
    // The task is removed from storage before its note is closed.
    XMLOperation->DeleteTask(QStringLiteral("task1"));
    const QByteArray before = Folder.Read(TaskFileName);
    // The menu opens from the note itself this time.
    CloseByMenu(note, note);
    EXPECT_TRUE(note.isNull());
    EXPECT_EQ(MarkFormList->Count(), 0);
    // Closing a note whose task is gone leaves the file byte for byte unchanged.
    EXPECT_EQ(Folder.Read(TaskFileName), before);
}

TEST_F(MarkFormTest, CloseDesktopNoteClosesWithoutWriting)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    ShowDesktopNotes();
    QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
    const QByteArray before = Folder.Read(TaskFileName);
    // Unlike the menu's "Close", this removes the note from the list without touching the file.
    CloseDesktopNote(QStringLiteral("task1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(note.isNull());
    EXPECT_EQ(MarkFormList->Count(), 0);
    EXPECT_EQ(Folder.Read(TaskFileName), before);
}

TEST_F(MarkFormTest, OpacityFromTheSettings)
{
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    setting.MarkFormAlphaBlendState = true;
    setting.MarkFormAlphaBlendValue = 200;
    XMLOperation->SaveSetting(setting);
    AddNote(QStringLiteral("task1"), QStringLiteral("a"));
    AddNote(QStringLiteral("task2"), QStringLiteral("b"), 300, 100);
    ShowDesktopNotes();
    // 200 of 255 is about 0.784, compared within 0.005.
    EXPECT_NEAR(Note(QStringLiteral("task1"))->windowOpacity(), 200 / 255.0, 0.005);

    setting.MarkFormAlphaBlendValue = 100;
    // Applies to notes already open, not only to new ones.
    ApplyMarkFormAlpha(setting);
    for (const QString& id : {QStringLiteral("task1"), QStringLiteral("task2")})
        EXPECT_NEAR(Note(id)->windowOpacity(), 100 / 255.0, 0.005) << id.toStdString();

    setting.MarkFormAlphaBlendState = false;
    // With blending off, notes are fully opaque whatever the stored value.
    ApplyMarkFormAlpha(setting);
    for (const QString& id : {QStringLiteral("task1"), QStringLiteral("task2")})
        EXPECT_DOUBLE_EQ(Note(id)->windowOpacity(), 1.0) << id.toStdString();
}

TEST_F(MarkFormTest, SaveMarkFormPositionsWritesEveryOpenNote)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"));
    AddNote(QStringLiteral("task2"), QStringLiteral("b"), 300, 100);
    // A task without a note gets no window, and saving leaves its state false.
    AddTask(QStringLiteral("task3"), QStringLiteral("no note"), 0, false);
    ShowDesktopNotes();
    Note(QStringLiteral("task2"))->move(111, 222);
    SaveMarkFormPositions();
    // task1 had no stored place, so the default place it was shown at is what gets saved.
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformtop")),
              QString::number(DefaultPlace().y()));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformleft")),
              QString::number(DefaultPlace().x()));
    EXPECT_EQ(StoredText(QStringLiteral("task2"), QStringLiteral("markformtop")), QStringLiteral("222"));
    EXPECT_EQ(StoredText(QStringLiteral("task2"), QStringLiteral("markformleft")), QStringLiteral("111"));
    EXPECT_EQ(StoredText(QStringLiteral("task3"), QStringLiteral("markformstate")), QStringLiteral("false"));
}

TEST_F(MarkFormTest, ClosingEveryWindowAtTheEndStillSavesTheNotesPlaces)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("a"), 200, 300);
    ShowDesktopNotes();
    QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
    note->move(123, 234);
    // What the application does when asked to quit, and what a window manager's close does.
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window still exists after deferred deletes run.
    ASSERT_FALSE(note.isNull());
    EXPECT_FALSE(note->isVisible());
    ASSERT_EQ(MarkFormList->Count(), 1);
    SaveMarkFormPositions();
    // The state stays true, so the note returns after the next start.
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformstate")), QStringLiteral("true"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformtop")), QStringLiteral("234"));
    EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformleft")), QStringLiteral("123"));
}

// Without a mouse: the menu key or Shift+F10 opens the note's menu with "Close" ready, and
// Enter closes the note as the menu's click does. Other keys open nothing.
TEST_F(MarkFormTest, TheKeyboardOpensTheMenuAndClosesTheNote)
{
    // One key press with its modifiers, and whether it should open the menu.
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {"menu key", Qt::Key_Menu, Qt::NoModifier, true},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    };
    // Each case starts with a fresh task1 and deletes it at the end, so the next AddNote does not
    // find it already stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddNote(QStringLiteral("task1"), QStringLiteral("Water the plants"), 200, 300);
        ShowDesktopNotes();
        QPointer<TFrmMarkInfoForm> note = Note(QStringLiteral("task1"));
        ASSERT_FALSE(note.isNull());
        // The note is made the active window before the key reaches it.
        note->activateWindow();
        QTest::keyClick(note, c.key, c.modifiers);
        EXPECT_EQ(note->PopupMenu1->isVisible(), c.opens);
        // When the menu stays shut, the note is closed without writing and its task removed before
        // the next case.
        if (!c.opens) {
            CloseDesktopNote(QStringLiteral("task1"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            XMLOperation->DeleteTask(QStringLiteral("task1"));
            continue;
        }
        // "Close" is already the active action, so a single Enter triggers it.
        EXPECT_EQ(note->PopupMenu1->activeAction(), note->Action1);
        QTest::keyClick(note->PopupMenu1, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(note.isNull());
        // The keyboard close writes the same false state as the click close.
        EXPECT_EQ(StoredText(QStringLiteral("task1"), QStringLiteral("markformstate")),
                  QStringLiteral("false"));
        XMLOperation->DeleteTask(QStringLiteral("task1"));
    }
}

// A screen reader meets a note as a window named after its task, and follows a new name.
TEST_F(MarkFormTest, ANoteIsAWindowNamedAfterItsTask)
{
    AddNote(QStringLiteral("task1"), QStringLiteral("Water the plants"), 200, 300);
    ShowDesktopNotes();
    TFrmMarkInfoForm* note = Note(QStringLiteral("task1"));
    ASSERT_NE(note, nullptr);
    // The accessible interface Qt offers assistive tools for the window.
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(note);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->role(), QAccessible::Window);
    // The name is the task name after the prefix "Note: ".
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Note: Water the plants"));
    // Starts from the stored task so only the name differs.
    TTaskInfo task = StoredTask(QStringLiteral("task1"));
    task.TaskName = QStringLiteral("Water the roses");
    // ShowTexts renames the note. The same interface then reports the new name, so no new
    // interface is needed.
    note->ShowTexts(task);
    EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Note: Water the roses"));
}
