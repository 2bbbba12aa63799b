#include "ui/ProgramDialog.h"

#include "platform/Commands.h"
#include "ui/BaseFunc.h"

#include <QShowEvent>

void TProgramDialog::SetFixedDialogSize(int width, int height)
{
    setFixedSize(width, height);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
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
