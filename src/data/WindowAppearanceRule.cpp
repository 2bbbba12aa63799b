#include "data/WindowAppearanceRule.h"

int WindowAlpha(const TSettingInfo& setting)
{
    return setting.AlphaBlendState ? BoundAlphaBlendValue(setting.AlphaBlendValue) : MaxAlphaBlendValue;
}

QPoint BottomRightPlace(const QRect& workArea, const QSize& frame)
{
    return {workArea.x() + workArea.width() - frame.width(),
            workArea.y() + workArea.height() - frame.height()};
}
