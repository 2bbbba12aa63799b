/*
 * Thin wrappers over Qt for the primary screen's usable area, window opacity, the system beep and
 * tray availability.
 */
#include "platform/Platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

namespace Platform {

QRect WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a fixed 1024×768 area stands in.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void SetWindowAlpha(QWidget* window, int alpha)
{
    // 128 gives about 0.502; 300 is clamped to 255, giving 1.0.
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

void Beep()
{
    QApplication::beep();
}

bool HasNotificationArea()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace Platform
