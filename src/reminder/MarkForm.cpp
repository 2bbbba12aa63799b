#include "reminder/MarkForm.h"
#include "tasks/TaskUseCases.h"

#include "reminder/ImageList.h"

#include "data/NotePlacement.h"
#include "data/WindowAppearanceRule.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "reminder/Reminders.h"

#include <QAction>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <QWindow>

TStringObjectList<TFrmMarkInfoForm>* MarkFormList = nullptr;

namespace {

constexpr int NoteWidth = 253;
// Where the page curl of the note picture begins (its left edge), and the gap kept before it.
constexpr int NoteCurlLeft = 225;
constexpr int NoteCurlMargin = 2;
constexpr int NoteHeight = 175;
const QColor NoteColor(255, 255, 139);

// The note picture, rendered once when the first note opens, the window outline cut from its
// transparent pixels, and the note's grip: the largest rectangle of the outline, where a press
// surely lands on the note (outside the outline it goes to the window beneath).
struct TNotePicture
{
    QImage Image;
    QRegion Outline;
    QRect Grip = QRect(0, 0, NoteWidth, NoteHeight);
};

const TNotePicture& NotePicture()
{
    static const TNotePicture picture = [] {
        TNotePicture p;
        RegisterPictures();
        p.Image =
            QImage(QStringLiteral(":/images/note.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (p.Image.isNull())
            return p;
        p.Outline =
            QRegion(QBitmap::fromImage(p.Image.createAlphaMask())) & QRegion(0, 0, NoteWidth, NoteHeight);
        if (!p.Outline.isEmpty()) {
            p.Grip = QRect();
            for (const QRect& part : p.Outline)
                if (qint64(part.width()) * part.height() > qint64(p.Grip.width()) * p.Grip.height())
                    p.Grip = part;
        }
        return p;
    }();
    return picture;
}

void EnsureNoteList()
{
    if (!MarkFormList)
        MarkFormList = new TStringObjectList<TFrmMarkInfoForm>();
}

// Each screen without its task bars and docked panels.
QVector<QRect> WorkAreas()
{
    QVector<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->availableGeometry());
    return rects;
}

int FindNote(const QString& taskId)
{
    if (!MarkFormList)
        return -1;
    for (int i = 0; i < MarkFormList->Count(); ++i)
        if (MarkFormList->Objects(i)->TaskInfo.ID == taskId)
            return i;
    return -1;
}

// Takes `note` off the list of open notes, if it is listed.
void Unlist(const TFrmMarkInfoForm* note)
{
    if (!MarkFormList)
        return;
    const int index = MarkFormList->IndexOfObject(note);
    if (index >= 0)
        MarkFormList->Delete(index);
}

// Takes the note at `index` of the list off it and closes it.
void CloseListedNote(int index)
{
    TFrmMarkInfoForm* note = MarkFormList->Objects(index);
    MarkFormList->Delete(index);
    note->Release();
}

} // namespace

TNoteShape::TNoteShape(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RzFormShape1"));
}

void TNoteShape::paintEvent(QPaintEvent*)
{
    const TNotePicture& picture = NotePicture();
    if (picture.Image.isNull())
        return;
    QPainter painter(this);
    // A note grown for a larger font draws its picture as much larger.
    const qreal sx = qreal(width()) / NoteWidth;
    const qreal sy = qreal(height()) / NoteHeight;
    painter.drawImage(QRectF(0, 0, picture.Image.width() * sx, picture.Image.height() * sy), picture.Image);
}

TFrmMarkInfoForm::TFrmMarkInfoForm(QWidget* parent) : QWidget(parent)
{
    // Named after its task (ShowTexts), a window of its own to a screen reader; the role is set
    // before anything tells a screen reader of the window.
    Accessibility::SetWindowRole(this, Accessibility::TWindowRole::Frame);
    setObjectName(QStringLiteral("FrmMarkInfoForm"));
    setWindowTitle(tr("Mark"));
    // Closed by anything but its own "Close" (the application closing every window, the
    // window manager), a note is only hidden: it stays listed, so its place is saved at exit.
    setFixedSize(NoteWidth, NoteHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, NoteColor);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    RzFormShape1 = new TNoteShape(this);
    RzFormShape1->setGeometry(0, 0, NoteWidth, NoteHeight);

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    LabName = label("LabName", QString(), 15, 27);
    LabName->setFixedSize(177, 13);
    MeoContnet = label("MeoContnet", QString(), 15, 45);
    MeoContnet->setFixedSize(222, 103);
    MeoContnet->setWordWrap(true);
    MeoContnet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 = label("Label1", tr("Due Date : "), 15, 147);
    Label2 = label("Label2", tr("Reminder Date : "), 15, 158);
    // The values stand at x 98 unless a caption, in a font wider than the one the note was
    // drawn for, reaches further; then both move right together.
    const int captions = qMax(Label1->fontMetrics().horizontalAdvance(Label1->text()),
                              Label2->fontMetrics().horizontalAdvance(Label2->text()));
    const int valueColumn = qMax(98, 15 + captions);
    LabDueDate = label("LabDueDate", QString(), valueColumn, 147);
    labReminderDate = label("labReminderDate", QString(), valueColumn, 158);

    Action1 = new QAction(tr("Close"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    connect(Action1, &QAction::triggered, this, [this] { RunCommand([this] { Action1Execute(); }); });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Action1); // the menu's one item, Close1

    // Presses and right-clicks on the picture and the labels are the note's own.
    for (QWidget* child :
         {static_cast<QWidget*>(RzFormShape1), static_cast<QWidget*>(LabName),
          static_cast<QWidget*>(MeoContnet), static_cast<QWidget*>(Label1), static_cast<QWidget*>(LabDueDate),
          static_cast<QWidget*>(Label2), static_cast<QWidget*>(labReminderDate)})
        child->installEventFilter(this);

    Fonts::FitToFont(this);
    RunCommand([this] { FormCreate(); });
}

TFrmMarkInfoForm::~TFrmMarkInfoForm()
{
    Unlist(this);
}

void TFrmMarkInfoForm::FormCreate()
{
    Platform::MakeDesktopWindow(this);
    const TNotePicture& picture = NotePicture();
    if (picture.Outline.isEmpty())
        return;
    if (size() == QSize(NoteWidth, NoteHeight))
        setMask(picture.Outline);
    else
        setMask(QTransform::fromScale(qreal(width()) / NoteWidth, qreal(height()) / NoteHeight)
                    .map(picture.Outline));
}

void TFrmMarkInfoForm::ShowTexts(const TTaskInfo& task)
{
    LabName->setText(task.TaskName);
    setAccessibleName(tr("Note: %1").arg(task.TaskName));
    MeoContnet->setText(task.TaskContent);
    const bool noDueDate = task.TaskDueDate.isEmpty() || task.TaskDueDate == QLatin1String("none");
    LabDueDate->setText(noDueDate ? tr("none") : task.TaskDueDate);
    LabDueDate->adjustSize();
    if (task.Reminder.State && XMLOperation) {
        const TFormatSettings& fmt = XMLOperation->Formats();
        labReminderDate->setText(DateToStr(task.Reminder.Date, fmt) + QLatin1Char(' ') +
                                 TimeToStr(task.Reminder.Time, fmt));
    } else {
        labReminderDate->setText(tr("none"));
    }
    FitBeforeCurl(labReminderDate);
}

void TFrmMarkInfoForm::FitBeforeCurl(QLabel* label)
{
    // The picture's page curl takes the bottom-right corner from NoteCurlLeft on: a text that
    // would run into it (a 12-hour time, a wide font) is drawn narrower, never cut off.
    label->setFont(font());
    label->adjustSize();
    const int room = NoteCurlLeft * width() / NoteWidth - NoteCurlMargin - label->x();
    for (int stretch = 95; label->width() > room && stretch >= 60; stretch -= 5) {
        QFont narrower = font();
        narrower.setStretch(stretch);
        label->setFont(narrower);
        label->adjustSize();
    }
    for (qreal size = font().pointSizeF() - 0.5; label->width() > room && size >= 5; size -= 0.5) {
        QFont smaller = label->font();
        smaller.setPointSizeF(size);
        label->setFont(smaller);
        label->adjustSize();
    }
}

bool TFrmMarkInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->parentWidget() == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::ContextMenu:
            contextMenuEvent(static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmMarkInfoForm::mousePressEvent(QMouseEvent* event)
{
    RunCommand([this, event] { FormMouseDown(event); });
}

void TFrmMarkInfoForm::FormMouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    // The window manager moves the window with the pointer; where it will not, the window
    // follows the pointer itself until the button is released.
    if (QWindow* window = windowHandle(); window && window->startSystemMove())
        return;
    FDragging = true;
    FDragStartGlobal = event->globalPosition().toPoint();
    FDragStartPos = pos();
    grabMouse();
}

void TFrmMarkInfoForm::mouseMoveEvent(QMouseEvent* event)
{
    if (FDragging && (event->buttons() & Qt::LeftButton))
        DragTo(event->globalPosition().toPoint());
    event->accept();
}

void TFrmMarkInfoForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (FDragging && event->button() == Qt::LeftButton) {
        DragTo(event->globalPosition().toPoint());
        FDragging = false;
        releaseMouse();
    }
    event->accept();
}

void TFrmMarkInfoForm::DragTo(const QPoint& globalPos)
{
    move(FDragStartPos + (globalPos - FDragStartGlobal));
}

void TFrmMarkInfoForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    TaskInfo.MarkFormTop = y();
    TaskInfo.MarkFormLeft = x();
}

void TFrmMarkInfoForm::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
    event->accept();
}

void TFrmMarkInfoForm::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        QWidget::keyPressEvent(event);
        return;
    }
    PopupMenu1->popup(LabName->mapToGlobal(QPoint(0, LabName->height())), Action1);
    PopupMenu1->setActiveAction(Action1);
    event->accept();
}

void TFrmMarkInfoForm::Action1Execute()
{
    // Not closed in the file (the save failed): the note stays.
    Tasks::CloseNote(TaskInfo);
    TaskInfo.MarkFormState = false;
    // The store drops the entry of a task it knows; the note of a task deleted meanwhile
    // leaves the list here, so that no closed window stays listed.
    Unlist(this);
    Release();
}

void TFrmMarkInfoForm::Release()
{
    close();
    deleteLater();
}

void RemoveMarkFormEntry(const QString& taskId)
{
    const int index = FindNote(taskId);
    if (index >= 0)
        MarkFormList->Delete(index);
}

void ShowDesktopNote(const TTaskInfo& given, qint32& top, qint32& left)
{
    EnsureNoteList();
    TTaskInfo task = given;
    const int index = FindNote(task.ID);
    if (!task.MarkFormState) {
        if (index < 0)
            return;
        const TFrmMarkInfoForm* note = MarkFormList->Objects(index);
        top = note->y();
        left = note->x();
        CloseListedNote(index);
        return;
    }
    if (index >= 0) {
        TFrmMarkInfoForm* note = MarkFormList->Objects(index);
        note->ShowTexts(task);
        top = note->y();
        left = note->x();
        return;
    }
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    auto* note = new TFrmMarkInfoForm();
    note->move(NotePlace(task.MarkFormTop, task.MarkFormLeft, Platform::WorkArea(), note->size(),
                         NotePicture().Grip, WorkAreas()));
    note->ShowTexts(task);
    task.MarkFormTop = note->y();
    task.MarkFormLeft = note->x();
    Platform::SetWindowAlpha(note, NoteAlpha(setting));
    note->TaskInfo = task;
    note->show();
    MarkFormList->AddObject(task.ID, note);
    top = note->y();
    left = note->x();
}

void ShowDesktopNotes()
{
    // With no note open only the tasks whose note is shown are read; an open note needs every
    // task read, to close it when its task's note is now off.
    EnsureNoteList();
    TTaskInfoList tasks;
    if (MarkFormList->Count() == 0)
        XMLOperation->GetTasksWith(tasks, TXMLOperation::WithNote);
    else
        XMLOperation->GetTaskList(tasks);
    for (const TTaskInfo& task : std::as_const(tasks)) {
        qint32 top = 0;
        qint32 left = 0;
        ShowDesktopNote(task, top, left);
    }
}

void CloseDesktopNote(const QString& taskId)
{
    const int index = FindNote(taskId);
    if (index >= 0)
        CloseListedNote(index);
}

void ApplyMarkFormAlpha(const TSettingInfo& setting)
{
    if (!MarkFormList)
        return;
    for (int i = 0; i < MarkFormList->Count(); ++i)
        Platform::SetWindowAlpha(MarkFormList->Objects(i), NoteAlpha(setting));
}

void SaveMarkFormPositions()
{
    if (!MarkFormList || !XMLOperation)
        return;
    for (int i = 0; i < MarkFormList->Count(); ++i)
        XMLOperation->UpdateMarkForm(MarkFormList->Objects(i)->TaskInfo);
}
