// The arithmetic of window opacity and of the main window's place. No windows here.
#pragma once

#include "data/BaseAppVar.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The opacity from MinAlphaBlendValue to 255 (opaque): AlphaBlendValue, or the nearest value a
// window may take, when transparency is on, else 255. No window is ever made invisible.
int WindowAlpha(const TSettingInfo& setting);
// The same for the desktop notes, from MarkFormAlphaBlendValue.
int NoteAlpha(const TSettingInfo& setting);

// The top-left corner that puts a window of outer size `frame` into the bottom-right
// corner of `workArea`, touching both edges.
QPoint BottomRightPlace(const QRect& workArea, const QSize& frame);
