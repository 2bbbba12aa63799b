// What a screen reader is told about the program's windows: names taken from the labels that
// stand before the controls, and the roles of the windows that are neither dialogs nor main
// windows.
#pragma once

#include <QComboBox>
#include <QString>

class QLabel;
class QWidget;

namespace Accessibility {

// The name a label gives the control it stands before: its text without the mnemonic's
// ampersand and without the colon that ends a caption ("&Category :" names "Category").
QString NameOfCaption(const QString& caption);

// Makes `control` the label's buddy and names it after the label, so that a screen reader
// reads the label's text for it (a combo box would otherwise be read by its current value).
void NameAfterLabel(QLabel* label, QWidget* control);

// The role a screen reader is told for a top-level window that is no dialog.
enum class TWindowRole
{
    Alert, // a window that asks for the person's attention (a reminder)
    Frame, // a window of its own (a note on the desktop)
};
// `window` is told to have `role`; its name is its accessible name (set it with
// QWidget::setAccessibleName), else its title.
void SetWindowRole(QWidget* window, TWindowRole role);

// A drop-down list that a screen reader reads by its name (its label's, NameAfterLabel) and then
// by the entry it shows, where the toolkit would read the entry alone.
class TLabelledComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TLabelledComboBox(QWidget* parent = nullptr);
};

} // namespace Accessibility
