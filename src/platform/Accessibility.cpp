/*
 * Supplies accessibility interfaces through factories: top-level windows tagged by SetWindowRole
 * get an alert or window role, and TLabelledComboBox reports its name, its shown entry as value,
 * its open state and its popup list as its one child. NameOfCaption turns a label's caption into
 * that name, and NameAfterLabel gives it to the control and to a combo box's list.
 */
#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace Accessibility {

namespace {

// Holds the TWindowRole as an int; a widget without it is left to the toolkit's own interfaces.
const char* const RoleProperty = "_taskwick_accessible_role";

QAccessibleInterface* WindowWithRole(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only Alert maps to an alert message; Frame and any other value give a plain window.
    return new QAccessibleWidget(widget, TWindowRole(role.toInt()) == TWindowRole::Alert
                                             ? QAccessible::AlertMessage
                                             : QAccessible::Window);
}

// A drop-down list: its name, its entry as its value, the list it opens as its one child.
class TComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit TComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // An unnamed list falls back to its shown entry, as the toolkit would read it.
            return Combo()->accessibleName().isEmpty() ? Combo()->currentText() : Combo()->accessibleName();
        case QAccessible::Value:
            return Combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.expandable = true;
        // Open means the popup view is on screen; the two flags are kept opposite.
        st.expanded = Combo()->view()->isVisible();
        st.collapsed = !st.expanded;
        return st;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LabelledComboBox(const QString& className, QObject* object)
{
    if (className != QLatin1String("Accessibility::TLabelledComboBox") || !object || !object->isWidgetType())
        return nullptr;
    return new TComboBoxAccessible(static_cast<QComboBox*>(object));
}

// Installs the list's factory before the list is made, so that no one asks for its interface first.
QWidget* WithComboBoxFactory(QWidget* parent)
{
    QAccessible::installFactory(LabelledComboBox);
    return parent;
}

} // namespace

// WithComboBoxFactory runs as the base's argument, so the factory is installed before QComboBox's
// constructor can make anything ask for an interface.
TLabelledComboBox::TLabelledComboBox(QWidget* parent) : QComboBox(WithComboBoxFactory(parent)) {}

// For example "Save && Go:" drops the first ampersand of the pair and then the colon, giving "Save
// & Go".
QString NameOfCaption(const QString& caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i; // "&&" shows one ampersand; "&x" shows x
        }
        name += caption[i];
    }
    // Trimming first lets a colon followed by spaces be found; the second trim removes a space
    // left before it.
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void NameAfterLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
    // The name is copied from the label's text now; a later change of that text does not follow.
    control->setAccessibleName(NameOfCaption(label->text()));
    // The list a drop-down list opens is read under the same name.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->view()->setAccessibleName(control->accessibleName());
}

void SetWindowRole(QWidget* window, TWindowRole role)
{
    // The factory is asked before the toolkit's own ones; installing it again changes nothing.
    QAccessible::installFactory(WindowWithRole);
    window->setProperty(RoleProperty, int(role));
}

} // namespace Accessibility
