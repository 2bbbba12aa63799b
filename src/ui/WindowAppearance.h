// Window opacity from the settings, and the main window's place on the screen.
#pragma once

class QWidget;

// Moves `window` so that its outer frame touches the bottom-right corner of the work area.
// Before the window manager has framed the window its outer size is its own size.
void PlaceAtWorkAreaBottomRight(QWidget* window);

// Makes `window` as opaque as the settings say; the main window and the dialogs call it each
// time they are shown.
void ApplyWindowAppearance(QWidget* window);
