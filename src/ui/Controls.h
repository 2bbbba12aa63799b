// Small builders of the controls that the dialogs place by hand.
#pragma once

#include <QColor>
#include <QHeaderView>
#include <QPoint>
#include <QString>
#include <QToolBar>

class QLabel;
class QPalette;
class QWidget;

// A label named `name` with its top-left corner at `place`, as large as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place);

// Gives a label a new text and makes it as large as that text.
void SetLabelText(QLabel* label, const QString& text);

// The contrast ratio of two colours as the web's accessibility guidelines define it: from 1
// (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast a text keeps against its background.
inline constexpr double MinTextContrast = 4.5;

// `preferred` where it reads on `background` (MinTextContrast), else black or white, whichever
// reads better.
QColor ReadableOn(const QColor& background, const QColor& preferred);

// Whether a palette is a dark one: its windows darker than their texts.
bool IsDarkPalette(const QPalette& palette);

// A tool bar drawn as a vertical gradient from one colour to another, with no frame, margin or
// spacing around its items.
class TGradientToolBar : public QToolBar
{
public:
    explicit TGradientToolBar(QWidget* parent = nullptr);
    void SetGradient(const QColor& top, const QColor& bottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RemoveSpacing();
    QColor FTop;
    QColor FBottom;
};

// A horizontal header for narrow columns: a caption keeps only a pixel of room on either side
// instead of the style's margin, so that its words fit.
class TNarrowHeader : public QHeaderView
{
public:
    explicit TNarrowHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
