// The program's font follows the desktop's only when the person chose a larger one, and a
// window placed by hand grows with it until its captions fit and keep apart.
#include "platform/Fonts.h"
#include "UiTestSupport.h"
#include "ui/SettingForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The desktop's font as the platform theme would report it, for the span of one test; the
// program's font is chosen again from a default-sized desktop font afterwards.
class TDesktopFont
{
public:
    explicit TDesktopFont(qreal points) : FSaved(QApplication::font())
    {
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSizeF(points);
        QApplication::setFont(desktop);
        Fonts::ChooseProgramFont();
    }
    ~TDesktopFont()
    {
        QFont standard(QStringLiteral("DejaVu Sans"));
        standard.setPointSizeF(9);
        QApplication::setFont(standard);
        Fonts::ChooseProgramFont();
        QApplication::setFont(FSaved);
    }
    TDesktopFont(const TDesktopFont&) = delete;
    TDesktopFont& operator=(const TDesktopFont&) = delete;

private:
    QFont FSaved;
};

TEST(ProgramFontTest, TheDesktopsDefaultSizesKeepTheDrawnFontALargerSizeIsTaken)
{
    const struct
    {
        qreal Desktop;
        qreal Program;
        bool Drawn;
    } cases[] = {{7, 8, true},        {9, 8, true},    {10, 8, true},
                 {10.5, 10.5, false}, {11, 11, false}, {14, 14, false}};
    for (const auto& c : cases) {
        TDesktopFont desktop(c.Desktop);
        EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), c.Program) << "desktop at " << c.Desktop;
        EXPECT_EQ(Fonts::IsDrawnFont(), c.Drawn) << "desktop at " << c.Desktop;
    }
    EXPECT_TRUE(Fonts::IsDrawnFont());
}

TEST(ProgramFontTest, TheSettingsAt14PointsGrowUntilEveryCaptionFitsAndNoneMeetsAnother)
{
    TDesktopFont desktop(14);
    TFrmSettingForm form(nullptr);
    // As the dialog does before it is first shown.
    Fonts::FitToFont(&form);
    EXPECT_GT(form.width(), 322);
    EXPECT_GT(form.height(), 283);

    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&form))
            continue;
        if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        EXPECT_TRUE(form.rect().contains(QRect(widget->mapTo(&form, QPoint()), widget->size())))
            << widget->objectName().toStdString();
        // Controls side by side in one group do not overlap.
        for (const QWidget* other : widgets)
            if (other != widget && other->isVisibleTo(&form) &&
                other->parentWidget() == widget->parentWidget() && !qobject_cast<const QGroupBox*>(widget) &&
                !qobject_cast<const QGroupBox*>(other) && widget->parentWidget() != nullptr &&
                !widget->parentWidget()->inherits("QComboBox") &&
                !widget->parentWidget()->inherits("QAbstractSpinBox")) {
                EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                    << widget->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
    }
}

} // namespace
