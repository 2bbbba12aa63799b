/*
 * Reads the settings afresh on each call to set a window's opacity, and places a window by its
 * outer frame in the work area's corner.
 */
#include "ui/WindowAppearance.h"

#include "data/WindowAppearanceRule.h"
#include "data/uXMLOperate.h"
#include "platform/Platform.h"

#include <QWidget>

void ApplyWindowAppearance(QWidget* window)
{
    TSettingInfo setting;
    XMLOperation->GetSetting(setting);
    Platform::SetWindowAlpha(window, WindowAlpha(setting));
}

void PlaceAtWorkAreaBottomRight(QWidget* window)
{
    window->move(BottomRightPlace(Platform::WorkArea(), window->frameGeometry().size()));
}
