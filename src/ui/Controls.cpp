/*
 * Builds the hand-placed labels of the dialogs, picks text colours that stay readable on a
 * background, and provides two drawn controls: a gradient tool bar and a header with narrow
 * caption margins. Luminance is the common base: ContrastRatio compares two luminances, ReadableOn
 * uses those ratios to keep or replace a colour, and IsDarkPalette compares window and text
 * luminance directly. The tool bar keeps its two colours until SetGradient replaces them, and it
 * strips its margins again after every style change.
 */
#include "ui/Controls.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionHeader>

#include <cmath>

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    return label;
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

namespace {

// Relative luminance from 0 (black) to 1 (white): each channel in 0..1 is linearised, with small
// values divided by 12.92 and the rest raised to the power 2.4. Green is then weighted most and
// blue least.
double Luminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 added to both sides keeps black from dividing by zero. Black against white gives (1
    // + 0.05) / (0 + 0.05) = 21, and equal colours give 1. The order of the two arguments does not
    // matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred)
{
    if (ContrastRatio(background, preferred) >= MinTextContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black. Example: a background of luminance 0.2 gives 0.25 / 0.05 = 5 against
    // black and 1.05 / 0.25 = 4.2 against white, so black is chosen.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

bool IsDarkPalette(const QPalette& palette)
{
    // Window is compared with its own text colour rather than with a fixed threshold, so any
    // palette whose text is lighter than its windows counts as dark.
    return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

TGradientToolBar::TGradientToolBar(QWidget* parent) : QToolBar(parent)
{
    RemoveSpacing();
}

void TGradientToolBar::SetGradient(const QColor& top, const QColor& bottom)
{
    FTop = top;
    FBottom = bottom;
    update();
}

void TGradientToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    // An invalid colour, as a default-constructed one is before SetGradient runs, falls back to
    // the palette's window colour, so an unset bar is a flat fill.
    gradient.setColorAt(0, FTop.isValid() ? FTop : palette().color(QPalette::Window));
    gradient.setColorAt(1, FBottom.isValid() ? FBottom : palette().color(QPalette::Window));
    painter.fillRect(rect(), gradient);
}

void TGradientToolBar::changeEvent(QEvent* event)
{
    QToolBar::changeEvent(event);
    // A new style gives the bar its margins and spacing again.
    if (event->type() == QEvent::StyleChange)
        RemoveSpacing();
}

void TGradientToolBar::RemoveSpacing()
{
    setContentsMargins(0, 0, 0, 0);
    // Both the bar and its layout get zero margins and spacing; a style change restores them,
    // which is why changeEvent calls this again.
    layout()->setSpacing(0);
    layout()->setContentsMargins(0, 0, 0, 0);
}

TNarrowHeader::TNarrowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void TNarrowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // An empty or inverted section rectangle draws nothing.
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The clip keeps a long caption inside its own section, and save/restore hands the painter
    // back to the caller unchanged.
    painter->save();
    painter->setClipRect(rect);
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // The background is drawn over the full section; the label is drawn as a separate control so
    // that it can get a rectangle only one pixel in from each edge.
    option.rect = rect.adjusted(1, 0, -1, 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    painter->restore();
}
