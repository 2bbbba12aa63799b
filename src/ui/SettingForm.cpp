#include "ui/SettingForm.h"
#include "tasks/TaskUseCases.h"

#include "data/Errors.h"
#include "data/uXMLOperate.h"
#include "platform/Accessibility.h"
#include "platform/Commands.h"
#include "platform/Fonts.h"
#include "platform/Platform.h"
#include "ui/BaseFunc.h"
#include "ui/Controls.h"
#include "ui/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QtDebug>

namespace {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // The face that stands in for the one the places were drawn for may be a little wider: the
    // caption is not cut off. (A larger font makes the whole dialog grow, FitToFont.)
    if (Fonts::IsDrawnFont())
        place.setWidth(qMax(place.width(), box->sizeHint().width()));
    box->setGeometry(place);
    return box;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(103, 25, 195, 28);
    // A window never becomes too faint to be found: the bar offers the opacities a window may take.
    bar->setRange(MinAlphaBlendValue, MaxAlphaBlendValue);
    bar->setPageStep(2);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(MaxAlphaBlendValue - MinAlphaBlendValue); // a tick at each end only
    bar->setValue(DefaultAlphaBlendValue);
    bar->setAccessibleName(accessibleName);
    return bar;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

void ShowPosition(QLabel* label, const QSlider* bar)
{
    SetLabelText(label, QString::number(bar->value()));
}

// The enabling rule of one transparency: its bar and the bar's labels are usable while its box
// is checked, and the middle label shows the bar's position.
void ShowTransparency(const QCheckBox* box, QSlider* bar, QLabel* begin, QLabel* position, QLabel* end)
{
    const bool on = box->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(bar), static_cast<QWidget*>(begin),
                             static_cast<QWidget*>(end), static_cast<QWidget*>(position)})
        control->setEnabled(on);
    ShowPosition(position, bar);
}

// While the dialog is open, the program's stay-on-top windows (a reminder pop-up) are made
// ordinary windows so that they cannot cover it; they are put back on top afterwards.
class TTopMostsNormalized
{
public:
    TTopMostsNormalized()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                Platform::SetKeptAbove(window, false);
                FWindows.append(window);
            }
    }
    ~TTopMostsNormalized()
    {
        for (const QPointer<QWidget>& window : FWindows)
            if (window)
                Platform::SetKeptAbove(window, true);
    }
    TTopMostsNormalized(const TTopMostsNormalized&) = delete;
    TTopMostsNormalized& operator=(const TTopMostsNormalized&) = delete;

private:
    QList<QPointer<QWidget>> FWindows;
};

} // namespace

TFrmSettingForm::TFrmSettingForm(QWidget* owner) : TProgramDialog(owner)
{
    setObjectName(QStringLiteral("FrmSettingForm"));
    setWindowTitle(tr("Setting"));
    // One row taller than the first settings: "Remind with :" goes below them.
    resize(322, 283);

    ActOK = new QAction(tr("&Ok"), this);
    ActOK->setObjectName(QStringLiteral("ActOK"));
    ActCancel = new QAction(tr("&Cancel"), this);
    ActCancel->setObjectName(QStringLiteral("ActCancel"));
    connect(ActOK, &QAction::triggered, this, [this] { RunCommand([this] { ActOKExecute(); }); });
    connect(ActCancel, &QAction::triggered, this, [this] { RunCommand([this] { ActCancelExecute(); }); });

    GroupBox1 = MakeGroupBox(this, "GroupBox1", tr("General"), {7, 4, 308, 45});
    ChkStartWithWindows =
        MakeCheckBox(GroupBox1, "ChkStartWithWindows", tr("Start with windows"), {17, 18, 129, 17});
    ChkminimizeOnStart =
        MakeCheckBox(GroupBox1, "ChkminimizeOnStart", tr("Minimize on start"), {152, 18, 129, 17});
    // Carried through unchanged: no window takes its stay-on-top state from this setting.
    ChkAlwaysOnTop = MakeCheckBox(GroupBox1, "ChkAlwaysOnTop", tr("Always on top"), {16, 46, 129, 17});
    ChkAlwaysOnTop->setVisible(false);

    GroupBox2 = MakeGroupBox(this, "GroupBox2", tr("Display"), {8, 49, 308, 96});
    ChkDoneTaskPutInBottom =
        MakeCheckBox(GroupBox2, "ChkDoneTaskPutInBottom", tr("Done Task put in bottom"), {16, 72, 139, 17});
    ChkAlphablend = MakeCheckBox(GroupBox2, "ChkAlphablend", tr("Alphablend"), {16, 25, 81, 17});
    TrackBar1 = MakeTrackBar(GroupBox2, "TrackBar1", tr("Main window opacity"));
    labBegin = MakeLabel(GroupBox2, "labBegin", QString::number(MinAlphaBlendValue), {112, 53});
    LabPosition = MakeLabel(GroupBox2, "LabPosition", QString::number(DefaultAlphaBlendValue), {194, 53});
    LabEnd = MakeLabel(GroupBox2, "LabEnd", QString::number(MaxAlphaBlendValue), {277, 53});

    CmbSoryBy = new Accessibility::TLabelledComboBox(this);
    CmbSoryBy->setObjectName(QStringLiteral("CmbSoryBy"));
    CmbSoryBy->setGeometry(66, 226, 97, 21);
    CmbSoryBy->setEditable(false);
    // Each item carries the stored text of its column, so a translated caption stores the same.
    CmbSoryBy->addItem(tr("Default"), QStringLiteral("default"));
    CmbSoryBy->addItem(tr("Priority"), QStringLiteral("priority"));
    CmbSoryBy->addItem(tr("Task Name"), QStringLiteral("task name"));
    CmbSoryBy->addItem(tr("Category"), QStringLiteral("category"));
    CmbSoryBy->addItem(tr("Due Date"), QStringLiteral("due date"));
    CmbSoryBy->setCurrentIndex(0);
    Label1 = MakeLabel(this, "Label1", tr("Sort by :"), {14, 230});
    Accessibility::NameAfterLabel(Label1, CmbSoryBy);

    BitBtn1 = new QPushButton(ActOK->text(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(203, 224, 53, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, ActOK, &QAction::trigger);
    BitBtn2 = new QPushButton(ActCancel->text(), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(262, 224, 53, 25);
    connect(BitBtn2, &QPushButton::clicked, ActCancel, &QAction::trigger);

    GroupBox3 = MakeGroupBox(this, "GroupBox3", tr("Display on desktop Setting"), {8, 146, 308, 73});
    ChkMarkAlphablend = MakeCheckBox(GroupBox3, "ChkMarkAlphablend", tr("Alphablend"), {16, 25, 81, 17});
    TrackBarMark = MakeTrackBar(GroupBox3, "TrackBarMark", tr("Desktop note opacity"));
    LabMarkBegin = MakeLabel(GroupBox3, "LabMarkBegin", QString::number(MinAlphaBlendValue), {112, 53});
    LabMarkPosition =
        MakeLabel(GroupBox3, "LabMarkPosition", QString::number(DefaultAlphaBlendValue), {194, 53});
    LabMarkEnd = MakeLabel(GroupBox3, "LabMarkEnd", QString::number(MaxAlphaBlendValue), {277, 53});

    CmbRemindWith = new Accessibility::TLabelledComboBox(this);
    CmbRemindWith->setObjectName(QStringLiteral("CmbRemindWith"));
    CmbRemindWith->setGeometry(86, 254, 97, 21);
    CmbRemindWith->setEditable(false);
    CmbRemindWith->addItem(tr("Pop-up"), static_cast<int>(TRemindWith::Popup));
    CmbRemindWith->addItem(tr("Notification"), static_cast<int>(TRemindWith::Notification));
    CmbRemindWith->addItem(tr("Both"), static_cast<int>(TRemindWith::Both));
    CmbRemindWith->setCurrentIndex(0);
    LabRemindWith = MakeLabel(this, "LabRemindWith", tr("Remind with :"), {14, 258});
    Accessibility::NameAfterLabel(LabRemindWith, CmbRemindWith);
    // A face wider than the one the dialog was drawn for moves the box, not the label, along.
    if (Fonts::IsDrawnFont())
        CmbRemindWith->move(qMax(86, LabRemindWith->x() + LabRemindWith->sizeHint().width() + 6), 254);

    // Tab follows the layout: group by group from the top, row by row, the buttons last.
    QWidget* order[] = {ChkStartWithWindows, ChkminimizeOnStart,     ChkAlwaysOnTop,    ChkAlphablend,
                        TrackBar1,           ChkDoneTaskPutInBottom, ChkMarkAlphablend, TrackBarMark,
                        CmbSoryBy,           CmbRemindWith,          BitBtn1,           BitBtn2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Setting a box from the stored record runs its handler, as a click would.
    connect(ChkAlphablend, &QCheckBox::toggled, this, &TFrmSettingForm::ChkAlphablendClick);
    connect(ChkMarkAlphablend, &QCheckBox::toggled, this, &TFrmSettingForm::ChkMarkAlphablendClick);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFrmSettingForm::TrackBar1Change);
    connect(TrackBarMark, &QSlider::valueChanged, this, &TFrmSettingForm::TrackBarMarkChange);
}

void TFrmSettingForm::LoadSetting(const TSettingInfo& setting)
{
    ChkStartWithWindows->setChecked(setting.StartWithWindows);
    ChkminimizeOnStart->setChecked(setting.MinimizeOnStart);
    ChkAlwaysOnTop->setChecked(setting.AlwaysOnTop);
    ChkAlphablend->setChecked(setting.AlphaBlendState);
    if (ChkAlphablend->isChecked())
        TrackBar1->setValue(setting.AlphaBlendValue);
    ChkMarkAlphablend->setChecked(setting.MarkFormAlphaBlendState);
    if (ChkMarkAlphablend->isChecked())
        TrackBarMark->setValue(setting.MarkFormAlphaBlendValue);
    ChkDoneTaskPutInBottom->setChecked(setting.DoneTaskPutInBottom);
    const int sortIndex = CmbSoryBy->findData(setting.SortByColumn);
    if (sortIndex >= 0)
        CmbSoryBy->setCurrentIndex(sortIndex);
}

TSettingInfo TFrmSettingForm::BuildSetting() const
{
    TSettingInfo setting;
    setting.StartWithWindows = ChkStartWithWindows->isChecked();
    setting.MinimizeOnStart = ChkminimizeOnStart->isChecked();
    setting.AlwaysOnTop = ChkAlwaysOnTop->isChecked();
    // The opacities as shown, greyed or not: the store keeps a greyed one's stored value when
    // that reads.
    setting.AlphaBlendState = ChkAlphablend->isChecked();
    setting.AlphaBlendValue = TrackBar1->value();
    setting.MarkFormAlphaBlendState = ChkMarkAlphablend->isChecked();
    setting.MarkFormAlphaBlendValue = TrackBarMark->value();
    setting.DoneTaskPutInBottom = ChkDoneTaskPutInBottom->isChecked();
    setting.SortByColumn = CmbSoryBy->currentData().toString();
    return setting;
}

void TFrmSettingForm::LoadReminderPreferences(const TReminderPreferences& preferences)
{
    FReminderPreferences = preferences;
    const int index = CmbRemindWith->findData(static_cast<int>(preferences.RemindWith));
    CmbRemindWith->setCurrentIndex(qMax(0, index));
}

TReminderPreferences TFrmSettingForm::BuildReminderPreferences() const
{
    TReminderPreferences preferences = FReminderPreferences;
    preferences.RemindWith = static_cast<TRemindWith>(CmbRemindWith->currentData().toInt());
    return preferences;
}

void TFrmSettingForm::ActOKExecute()
{
    const TSettingInfo setting = BuildSetting();
    // The main window takes its new appearance when it hears of the change.
    Tasks::SaveSettings(setting);
    const TReminderPreferences preferences = BuildReminderPreferences();
    if (preferences.RemindWith != FReminderPreferences.RemindWith) {
        // The snooze picked meanwhile in a pop-up stays as stored.
        TReminderPreferences stored = Tasks::ReminderPreferences();
        stored.RemindWith = preferences.RemindWith;
        Tasks::SaveReminderPreferences(stored);
        FReminderPreferences = stored;
    }
    SetStartWithWindows(setting.StartWithWindows);
    ApplyMarkFormAlpha(setting);
    accept();
}

void TFrmSettingForm::ActCancelExecute()
{
    reject();
}

void TFrmSettingForm::ChkAlphablendClick()
{
    ShowTransparency(ChkAlphablend, TrackBar1, labBegin, LabPosition, LabEnd);
}

void TFrmSettingForm::ChkMarkAlphablendClick()
{
    ShowTransparency(ChkMarkAlphablend, TrackBarMark, LabMarkBegin, LabMarkPosition, LabMarkEnd);
}

void TFrmSettingForm::TrackBar1Change()
{
    ShowPosition(LabPosition, TrackBar1);
}

void TFrmSettingForm::TrackBarMarkChange()
{
    ShowPosition(LabMarkPosition, TrackBarMark);
}

void TFrmSettingForm::FormShow()
{
    TProgramDialog::FormShow();
    ChkAlphablendClick();
    ChkMarkAlphablendClick();
}

void TFrmSettingForm::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close this dialog: only Ok, Cancel and the title bar do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    TProgramDialog::keyPressEvent(event);
}

void OpenSettings()
{
    QPointer<TFrmSettingForm> form = new TFrmSettingForm(FrmMainForm);
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    form->LoadSetting(setting);
    form->LoadReminderPreferences(Tasks::ReminderPreferences());
    {
        TTopMostsNormalized normalized;
        form->exec();
    }
    delete form;
}

void SetStartWithWindows(bool on)
{
    QString error;
    if (on) {
        if (!Platform::WriteAutostartEntry(StartWithWindowsEntryName, QCoreApplication::applicationFilePath(),
                                           &error)) {
            qWarning().noquote() << error;
            throw ETaskwickError(QCoreApplication::translate("TFrmSettingForm", "Failed to set data for '%1'")
                                     .arg(StartWithWindowsEntryName));
        }
    } else if (!Platform::RemoveAutostartEntry(StartWithWindowsEntryName, &error)) {
        // Switching off does not complain: the entry stays as it was.
        qWarning().noquote() << error;
    }
}
