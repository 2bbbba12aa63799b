// Every text of every window against its background, in the light palette and a dark one: the
// pixels of each text as drawn, at least 4.5:1 (the web's accessibility guidelines' measure).
#include "MainFormFixture.h"
#include "reminder/MarkForm.h"
#include "reminder/ShowTaskForm.h"
#include "ui/AboutForm.h"
#include "ui/CategoryForm.h"
#include "ui/Controls.h"
#include "ui/SettingForm.h"
#include "ui/TaskAddEditForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <map>

namespace {

QString Id(int n)
{
    // Appends n zero-padded to five digits; for example, Id(3) ends in 00003. The IDs therefore
    // share one length and sort in the order of n.
    return QStringLiteral("task202403150930%1").arg(n, 5, 10, QLatin1Char('0'));
}

// A dark palette as dark desktop themes give: light texts on dark windows, a dark blue highlight.
QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x1c, 0x3f, 0x8c));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    // These greys are set only for the Disabled group. TextsOf skips disabled controls, so they
    // are never measured there.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    return p;
}

// The contrast of the text drawn in `rect` of `image`: the colour most of the rectangle has is the
// background; the pixel that differs most from it is the text's.
double TextContrast(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    // Clipping to the image keeps a rectangle that reaches past the edge from reading pixels that
    // do not exist. An empty overlap returns 0, which fails every check.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.empty())
        return 0;
    // The most frequent colour wins. On a tie the smallest QRgb is kept, because the map is
    // ordered and only a strictly greater count replaces it.
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background])
            background = colour;
    // Starts at 1, the ratio of a colour with itself, so a rectangle of one colour with no text
    // scores 1.
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, ContrastRatio(QColor(background), QColor(colour)));
    return best;
}

struct TextPlace
{
    // A label for the failure message: the class name, object name and text.
    QString What;
    // The rectangle is in logical pixels; ExpectReadable scales it to the grabbed image.
    QRect Rect; // in the window
};

// The places of the texts of a window's controls.
QList<TextPlace> TextsOf(QWidget* window)
{
    QList<TextPlace> places;
    // Skips blank texts and empty rectangles, and maps each rectangle from the control to the
    // window's coordinates.
    const auto add = [&](QWidget* w, const QString& text, QRect rect) {
        if (text.trimmed().isEmpty() || rect.isEmpty())
            return;
        places.append({QStringLiteral("%1 %2 \"%3\"")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text),
                       QRect(w->mapTo(window, rect.topLeft()), rect.size())});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A greyed control is out of use: the guidelines ask no contrast of it.
        if (!w->isVisibleTo(window) || w->window() != window || !w->isEnabled())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label that shows a pixmap has no text to measure.
            if (label->pixmap().isNull())
                add(w, label->text(), label->contentsRect());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // The style gives the label area of the check box.
            add(w, box->text(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Inset by 4 pixels on each side so that the button's frame is not taken as text.
            add(w, button->text(), button->rect().adjusted(4, 4, -4, -4));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // Only the title strip at the top of the group: one font height plus 2 pixels.
            add(w, group->title(), QRect(0, 0, group->width(), group->fontMetrics().height() + 2));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // The style's edit-field rectangle holds the current text.
            add(w, combo->currentText(),
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                               combo));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The combo's own line edit is skipped, because the combo branch above already
            // measures that text.
            if (!edit->parentWidget()->inherits("QComboBox"))
                add(w, edit->text(), edit->rect().adjusted(2, 2, -2, -2));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // The viewport is where the text is drawn, inside the frame.
            add(w, memo->toPlainText(),
                QRect(memo->viewport()->mapTo(memo, QPoint(0, 0)), memo->viewport()->size()));
        }
    }
    return places;
}

class ContrastTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // The palette in use when the test starts counts as the light one.
        FLight = QApplication::palette();
    }
    void TearDown() override
    {
        // Restored so that no later test inherits the dark palette.
        QApplication::setPalette(FLight);
        MainFormTest::TearDown();
    }

    // Every text of `window` as drawn now, with `extra` places, reads against its background.
    void ExpectReadable(QWidget* window, const char* palette, QList<TextPlace> extra = {})
    {
        // Lets pending events, such as the palette change, reach the widgets before the grab.
        QApplication::processEvents();
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QList<TextPlace> places = TextsOf(window) + extra;
        // A window with no measured text would otherwise pass without checking anything.
        ASSERT_FALSE(places.isEmpty());
        for (const TextPlace& place : places) {
            // The grab is in device pixels, so each logical rectangle is scaled and rounded
            // outward. For example, at ratio 2 the rectangle (10, 5, 20x8) becomes (20, 10,
            // 40x16).
            const QRect rect =
                QRectF(QPointF(place.Rect.topLeft()) * ratio, QSizeF(place.Rect.size()) * ratio)
                    .toAlignedRect();
            const double contrast = TextContrast(image, rect);
            EXPECT_GE(contrast, MinTextContrast)
                << palette << ' ' << window->objectName().toStdString() << ": " << place.What.toStdString();
        }
    }
    // The texts of `window` in the light palette, then in the dark one it follows while open.
    void ExpectReadableInBoth(QWidget* window, const std::function<QList<TextPlace>()>& extra = {})
    {
        QApplication::setPalette(FLight);
        // extra is called again for each palette, so the places are recomputed after the switch.
        ExpectReadable(window, "light", extra ? extra() : QList<TextPlace>{});
        QApplication::setPalette(DarkPalette());
        ExpectReadable(window, "dark", extra ? extra() : QList<TextPlace>{});
        // Back to light, so the caller continues in the palette it started with.
        QApplication::setPalette(FLight);
    }

    // The palette found at SetUp, restored after every dark pass and at TearDown.
    QPalette FLight;
};

TEST_F(ContrastTest, TheMainWindowWithPlainSelectedDoneAndSelectedDoneRows)
{
    // The premise: the default palette counts as light, and DarkPalette as dark.
    ASSERT_FALSE(IsDarkPalette(QApplication::palette()));
    ASSERT_TRUE(IsDarkPalette(DarkPalette()));
    // Four rows: a plain one, one to be selected, a done one, and one both done and selected.
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("Plain row"), QStringLiteral("1")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("Selected row")));
    XMLOperation->AddTask(
        MakeTask(Id(3), QStringLiteral("Done row"), QStringLiteral("2"), QStringLiteral("true")));
    XMLOperation->AddTask(
        MakeTask(Id(4), QStringLiteral("Selected done row"), QStringLiteral("0"), QStringLiteral("true")));
    ShowForm();
    // Opens the find bar so that its controls are measured too.
    Form->ActFind->trigger();
    // The find bar open, with its notice of a term that means nothing.
    Form->EdtFind->setText(QStringLiteral("row zzz:1"));
    ASSERT_TRUE(Form->LabFindProblems->isVisible());
    // Selects the given row and returns the four row rectangles, mapped from the grid's viewport
    // to the window. The selected one is marked in its label.
    const auto rows = [this](const QString& selected) {
        ClickRow(selected);
        QList<TextPlace> places;
        for (int i = 1; i <= 4; ++i) {
            const QRect cell = RowRect(Id(i));
            places.append({QStringLiteral("row ") + Id(i) +
                               (Id(i) == selected ? QStringLiteral(" (selected)") : QString()),
                           QRect(Grid()->viewport()->mapTo(Form.get(), cell.topLeft()), cell.size())});
        }
        return places;
    };
    // Selecting row 2 and then row 4 covers a selected plain row and a selected done row.
    ExpectReadableInBoth(Form.get(), [&] { return rows(Id(2)); });
    ExpectReadableInBoth(Form.get(), [&] { return rows(Id(4)); });
}

TEST_F(ContrastTest, TheEditorTheSettingsTheCategoriesAndTheAboutBox)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("A task")));
    ShowForm();
    auto editor = WhenDialogOpens<TFrmTaskAddEditForm>([this](TFrmTaskAddEditForm* form) {
        form->EdtTaskName->setText(QStringLiteral("Buy milk"));
        form->meoTaskContent->setPlainText(QStringLiteral("Two litres"));
        // Measured while the editor is open with text in both fields, then closed so that trigger
        // returns.
        ExpectReadableInBoth(form);
        form->reject();
    });
    Form->ActOpeAddTask->trigger();
    EXPECT_TRUE(*editor);
    auto settings = WhenDialogOpens<TFrmSettingForm>([this](TFrmSettingForm* form) {
        ExpectReadableInBoth(form);
        form->reject();
    });
    Form->ActOpeSetting->trigger();
    EXPECT_TRUE(*settings);
    auto categories = WhenDialogOpens<TFrmCategoryForm>([this](TFrmCategoryForm* form) {
        ExpectReadableInBoth(form);
        form->reject();
    });
    // Opened with the main form as parent, unlike the manager tests.
    OpenCategoryManager(Form.get());
    EXPECT_TRUE(*categories);
    auto about = WhenDialogOpens<TFrmAboutForm>([this](TFrmAboutForm* form) {
        ExpectReadableInBoth(form);
        form->reject();
    });
    Form->ActSysAbout->trigger();
    EXPECT_TRUE(*about);
}

TEST_F(ContrastTest, ThePopUpAndTheNote)
{
    TTaskInfo task = MakeTask(Id(1), QStringLiteral("Water the plants"));
    task.TaskContent = QStringLiteral("The ferns first");
    // The note state is on and a position is given, so the main form shows a note for this task,
    // as the next assertions expect.
    task.MarkFormState = true;
    task.MarkFormTop = 100;
    task.MarkFormLeft = 100;
    XMLOperation->AddTask(task);
    ShowForm();
    // A negative index means no note was created.
    const int note = MarkFormList->IndexOf(Id(1));
    ASSERT_GE(note, 0);
    ExpectReadableInBoth(MarkFormList->Objects(note));

    // The pop-up is built directly, filled with the task's texts, and shown without a reminder.
    TFrmShowTaskForm popup;
    popup.EdtTaskName->setText(task.TaskName);
    popup.MeoTaskContent->setPlainText(task.TaskContent);
    popup.show();
    ExpectReadableInBoth(&popup);
}

} // namespace
