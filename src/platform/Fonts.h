// The program's one font, and windows placed by hand that grow with it.
#pragma once

#include <QString>

class QWidget;

namespace Fonts {

// Gives the program its font: the 8 point font its windows were drawn for while the desktop's
// font (what the platform theme reports) is at a default size, the desktop's size when the
// person chose a larger one. Call once, after the application object is made and before any
// window.
void ChooseProgramFont();

// Whether the program's font is the one its windows were drawn for (at the screen's standard
// 96 logical dots per inch): the windows then keep their drawn geometry to the pixel.
bool IsDrawnFont();

// Lets a window drawn for the 8 point font take the program's font: controls given a font of
// their own take the program's (or one as much larger), and every control placed by hand, fixed
// sizes, the columns of lists and the window itself grow in proportion, enough for every text
// to fit and keep apart from the others. The drawn geometry is the least; with the drawn font
// and texts that fit their drawn places (the English ones) nothing changes, while longer texts
// (a translation's) widen the window in the same way. Call once, when the window is built and
// its fixed texts are in place.
void FitToFont(QWidget* window);

// How wide a column must be to show a date of `format` (a QLocale date format) whole in
// `view`'s font: the widest of the dates the format can give, with the cell's margins; at
// least `least`.
int DateColumnWidth(const QWidget* view, const QString& format, int least);

// Writes what the program's windows show of their texts, one JSON line per window shown, to the
// file that TASKWICK_LAYOUT_REPORT names (when it names one): each control's place, the room it
// gives its text and the text's size by its font's metrics. For checking layouts from outside.
void ReportLayoutsWhenAsked();

} // namespace Fonts
