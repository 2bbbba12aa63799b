/*
 * Base of the program's dialogs: fitted to the program's font on their first showing, and running
 * FormShow through RunCommand on each show the program itself asks for.
 */
#include "ui/ProgramDialog.h"

#include "platform/Commands.h"
#include "platform/Fonts.h"
#include "ui/BaseFunc.h"

#include <QShowEvent>

void TProgramDialog::SetFixedDialogSize(int width, int height)
{
    setFixedSize(width, height);
    // In Qt, changing window flags hides a widget that is shown, so this is called before the
    // dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void TProgramDialog::setVisible(bool visible)
{
    // Grown for the program's font once, before the dialog is centred on its owner.
    if (visible && !FFittedToFont) {
        FFittedToFont = true;
        Fonts::FitToFont(this);
    }
    QDialog::setVisible(visible);
}

void TProgramDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunCommand([this] { FormShow(); });
}

void TProgramDialog::FormShow()
{
    ApplyWindowAppearance(this);
}
