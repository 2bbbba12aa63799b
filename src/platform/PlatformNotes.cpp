// The window kinds of the desktop notes and the reminder pop-up.
#include "platform/Platform.h"

#include <QEvent>
#include <QWidget>

#ifdef TASKWICK_HAVE_XCB
#include "platform/X11.h"
#endif

namespace Platform {

namespace {

// Adds the window states that keep a window off the task bar and the pager to its native
// window, while it is not yet mapped (Qt keeps states it finds there when it maps the window).
void SkipTaskBar(QWidget* window)
{
#ifdef TASKWICK_HAVE_XCB
    xcb_connection_t* connection = X11::Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = X11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {X11::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               X11::Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// Puts the task-bar states back each time the window is about to be mapped: a window
// manager drops a window's states when it is withdrawn.
class TSkipTaskBarFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            SkipTaskBar(static_cast<QWidget*>(watched));
        return false;
    }
};

void KeepOffTaskBar(QWidget* window)
{
    static const char* const installed = "taskwickKeepOffTaskBar";
    if (window->property(installed).toBool())
        return;
    window->setProperty(installed, true);
    window->installEventFilter(new TSkipTaskBarFilter(window));
}

} // namespace

void MakeDesktopWindow(QWidget* window)
{
    // An ordinary top-level window, not a tool window: the toolkit makes a tool window without
    // a parent transient for the whole program, and window managers such as xfwm4 keep such a
    // window above every other window of the program, the main window included. Kept below
    // the ordinary windows and off the task bar, it has no owner to be minimised with.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                           Qt::NoDropShadowWindowHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    KeepOffTaskBar(window);
}

void MakePopupWindow(QWidget* window)
{
    // No parent: the pop-up shows also while the main window is hidden in the tray.
    window->setParent(nullptr);
    // It can be minimized: the window manager honours a minimize request only for a window
    // that says it may be minimized.
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    KeepOffTaskBar(window);
}

} // namespace Platform
