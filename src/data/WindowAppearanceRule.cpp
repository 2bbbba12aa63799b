/*
 * Turns the opacity settings into alpha values and computes the top-left corner that places the
 * main window in the bottom-right corner of a work area.
 */
#include "data/WindowAppearanceRule.h"

namespace {

int Alpha(bool transparent, qint32 value)
{
    return transparent ? BoundAlphaBlendValue(value) : MaxAlphaBlendValue;
}

} // namespace

int WindowAlpha(const TSettingInfo& setting)
{
    return Alpha(setting.AlphaBlendState, setting.AlphaBlendValue);
}

int NoteAlpha(const TSettingInfo& setting)
{
    return Alpha(setting.MarkFormAlphaBlendState, setting.MarkFormAlphaBlendValue);
}

// A work area of (0, 0, 1920, 1040) and a frame of 400×300 give (1520, 740).
QPoint BottomRightPlace(const QRect& workArea, const QSize& frame)
{
    return {workArea.x() + workArea.width() - frame.width(),
            workArea.y() + workArea.height() - frame.height()};
}
