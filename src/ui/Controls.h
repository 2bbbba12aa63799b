// Small builders of the controls that the dialogs place by hand.
#pragma once

#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// A label named `name` with its top-left corner at `place`, as large as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint place);

// Gives a label a new text and makes it as large as that text.
void SetLabelText(QLabel* label, const QString& text);
