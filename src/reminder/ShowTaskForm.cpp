#include "reminder/ShowTaskForm.h"

#include "tasks/TaskUseCases.h"

#include "data/ReminderClock.h"
#include "data/WindowAppearanceRule.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "reminder/Alarm.h"
#include "reminder/ReminderThread.h"
#include "reminder/Reminders.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

namespace {

// The program's window that was active before the current one, to tell a move from another
// window of the program (the alarm sounds again) from a return from another program (it
// does not): while another program is active, no window of this one is, and that is noted too.
class TActiveWindowTracker : public QObject
{
public:
    static TActiveWindowTracker& Instance()
    {
        static TActiveWindowTracker* tracker = new TActiveWindowTracker();
        return *tracker;
    }
    // The program window active before `window` became active; null when it was another
    // program's.
    QWindow* ActiveBefore(QWindow* window) const { return FCurrent == window ? FPrevious : FCurrent; }
    void Note(QWindow* window)
    {
        if (window == FCurrent)
            return;
        FPrevious = FCurrent;
        FCurrent = window;
    }
    // A pop-up was shown. While pop-ups come up, the window manager hands the focus between
    // them and the window the user was in; those activations are no moves of the user's.
    void NoteShow() { FLastShow.start(); }
    bool ShowSettling() const { return FLastShow.isValid() && FLastShow.elapsed() < kShowSettleMs; }

private:
    TActiveWindowTracker()
    {
        FCurrent = QGuiApplication::focusWindow();
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) { Note(w); });
    }
    static constexpr qint64 kShowSettleMs = 1000;
    QPointer<QWindow> FCurrent;
    QPointer<QWindow> FPrevious;
    QElapsedTimer FLastShow;
};

} // namespace

TFrmShowTaskForm::TFrmShowTaskForm(QWidget* parent) : QWidget(parent)
{
    // A screen reader announces it as an alert, named after its task (ShowReminderPopup); the
    // role is set before anything tells a screen reader of the window.
    Accessibility::SetWindowRole(this, Accessibility::TWindowRole::Alert);
    setObjectName(QStringLiteral("FrmShowTaskForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Reminder"));
    Platform::MakePopupWindow(this);
    setFixedSize(284, 255);

    Label1 = new QLabel(tr("Task Name :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 8);
    Label1->adjustSize();

    EdtTaskName = new QLineEdit(this);
    EdtTaskName->setObjectName(QStringLiteral("EdtTaskName"));
    EdtTaskName->setGeometry(8, 27, 269, 21);
    Accessibility::NameAfterLabel(Label1, EdtTaskName);

    Label2 = new QLabel(tr("Content :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(8, 52);
    Label2->adjustSize();

    MeoTaskContent = new QPlainTextEdit(this);
    MeoTaskContent->setObjectName(QStringLiteral("MeoTaskContent"));
    MeoTaskContent->setGeometry(8, 72, 269, 142);
    MeoTaskContent->setTabChangesFocus(true);
    Accessibility::NameAfterLabel(Label2, MeoTaskContent);

    Label3 = new QLabel(tr("Remind in :"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->adjustSize();
    // At x 34, unless the text, in a font wider than the one the window was drawn for,
    // would run into the choice box at 93; then it ends just before the box.
    const int labelWidth = Label3->fontMetrics().horizontalAdvance(Label3->text());
    Label3->move(qMax(0, qMin(34, 93 - 4 - labelWidth)), 227);

    CmbRemindIn = new Accessibility::TLabelledComboBox(this);
    CmbRemindIn->setObjectName(QStringLiteral("CmbRemindIn"));
    CmbRemindIn->setEditable(false);
    for (const TRemindInChoice& choice : RemindInChoices())
        CmbRemindIn->addItem(tr(choice.Text), QString::fromLatin1(choice.Text));
    CmbRemindIn->setCurrentIndex(0);
    CmbRemindIn->setGeometry(93, 223, 102, 21);
    Accessibility::NameAfterLabel(Label3, CmbRemindIn);

    ActOK = new QAction(tr("&OK"), this);
    ActOK->setObjectName(QStringLiteral("ActOK"));
    connect(ActOK, &QAction::triggered, this, &TFrmShowTaskForm::ActOKExecute);

    BitBtn1 = new QPushButton(ActOK->text(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(217, 221, 58, 25);
    connect(BitBtn1, &QPushButton::clicked, ActOK, &QAction::trigger);
    Fonts::FitToFont(this);

    TActiveWindowTracker::Instance();
}

void TFrmShowTaskForm::PlaceAtCorner()
{
    QMargins frame;
    if (const QWindow* window = windowHandle())
        frame = window->frameMargins();
    // move() places the frame's top-left corner.
    move(BottomRightPlace(Platform::WorkArea(), size().grownBy(frame)));
    FPlacedFrame = frame;
    FPlaced = true;
}

void TFrmShowTaskForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        RunCommand([this] { FormShow(); });
}

bool TFrmShowTaskForm::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        RunCommand([this] { FormActivate(); });
        break;
    case QEvent::WindowStateChange:
        // Minimized, the pop-up waits on the task bar, where a click brings it back.
        Platform::SetTaskBarEntry(this, isMinimized());
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager tells the frame's size only once the window is mapped; keep the
        // outer corner at the work area's corner when it arrives.
        if (FPlaced && windowHandle() && windowHandle()->frameMargins() != FPlacedFrame)
            PlaceAtCorner();
        break;
    default:
        break;
    }
    return result;
}

void TFrmShowTaskForm::FormShow()
{
    Platform::SetWindowAlpha(this, 255);
    // Showing is the first activation: the alarm sounds now, whether or not the window
    // manager hands the pop-up the focus.
    FShowActivationPending = true;
    TActiveWindowTracker::Instance().Note(windowHandle());
    TActiveWindowTracker::Instance().NoteShow();
    TAlarm::Instance().Play();
}

void TFrmShowTaskForm::FormActivate()
{
    QWindow* self = windowHandle();
    QWindow* before = TActiveWindowTracker::Instance().ActiveBefore(self);
    const bool fromShow = std::exchange(FShowActivationPending, false);
    if (fromShow || before == self || !before || TActiveWindowTracker::Instance().ShowSettling())
        return;
    TAlarm::Instance().Play();
}

void TFrmShowTaskForm::ActOKExecute()
{
    RunCommand([this] { ConfirmChoice(); });
}

void TFrmShowTaskForm::ConfirmChoice()
{
    // The object that showed the pop-up may have been stopped meanwhile (the task was saved
    // or deleted): the use case works from the task's current object or the stored task.
    const qint64 delay = RemindInDelaySeconds(CmbRemindIn->currentData().toString());
    Tasks::Postpone(TaskID, delay);
    ReminderHandled(TaskID);
    close();
    // The delay picked last is the notification's snooze.
    if (delay > 0) {
        TReminderPreferences preferences = Tasks::ReminderPreferences();
        if (preferences.SnoozeSeconds != delay) {
            preferences.SnoozeSeconds = delay;
            Tasks::SaveReminderPreferences(preferences);
        }
    }
}

void ShowReminderPopup(TReminderThread* thread)
{
    auto* form = new TFrmShowTaskForm();
    form->EdtTaskName->setText(thread->TaskInfo.TaskName);
    form->setAccessibleName(TFrmShowTaskForm::tr("Reminder: %1").arg(thread->TaskInfo.TaskName));
    form->MeoTaskContent->setPlainText(thread->TaskInfo.TaskContent);
    form->Thread = thread;
    form->TaskID = thread->TaskInfo.ID;
    form->PlaceAtCorner();
    form->show();
    form->raise();
    form->activateWindow();
}
