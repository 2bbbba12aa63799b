// Lowering and raising the stay-on-top state of a window that is already on screen.
#include "platform/Platform.h"

#include <QWidget>
#include <QWindow>

#ifdef TASKWICK_HAVE_XCB
#include "platform/X11.h"
#endif

namespace Platform {

namespace {

#ifdef TASKWICK_HAVE_XCB
void SendToRoot(xcb_connection_t* connection, const xcb_screen_t* screen,
                const xcb_client_message_event_t& message)
{
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// An EWMH _NET_WM_STATE request that adds (`add`) or removes one or two states of a window.
xcb_client_message_event_t StateRequest(QWindow* window, xcb_atom_t state, bool add, xcb_atom_t first,
                                        xcb_atom_t second = XCB_ATOM_NONE)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = state;
    message.data.data32[0] = add ? 1 : 0; // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = 1; // from an ordinary application
    return message;
}

// A window manager takes a mapped window's states only from a request sent to the root
// window; Qt changes them only while the window is unmapped. The EWMH _NET_WM_STATE request
// is what current window managers read; window managers that keep windows in layers (IceWM)
// read the older _WIN_LAYER request.
void RequestAbove(QWindow* window, bool above)
{
    xcb_connection_t* connection = X11::Connection();
    if (!connection)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t state = X11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t aboveState = X11::Atom(connection, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t staysOnTop = X11::Atom(connection, "_NET_WM_STATE_STAYS_ON_TOP");
    if (!screen || state == XCB_ATOM_NONE || aboveState == XCB_ATOM_NONE)
        return;
    const xcb_client_message_event_t message = StateRequest(window, state, above, aboveState, staysOnTop);
    SendToRoot(connection, screen, message);

    const xcb_atom_t layer = X11::Atom(connection, "_WIN_LAYER");
    if (layer != XCB_ATOM_NONE) {
        xcb_client_message_event_t layerMessage = message;
        layerMessage.type = layer;
        layerMessage.data.data32[0] = above ? 6 : 4; // the "on top" and the normal layer
        layerMessage.data.data32[1] = 0;
        layerMessage.data.data32[2] = 0;
        layerMessage.data.data32[3] = 0;
        SendToRoot(connection, screen, layerMessage);
    }
    xcb_flush(connection);
}

void RequestTaskBarEntry(QWindow* window, bool shown)
{
    xcb_connection_t* connection = X11::Connection();
    if (!connection)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t state = X11::Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = X11::Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (!screen || state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    SendToRoot(connection, screen, StateRequest(window, state, !shown, skipTaskBar));
    xcb_flush(connection);
}
#endif

} // namespace

void SetTaskBarEntry(QWidget* window, bool shown)
{
#ifdef TASKWICK_HAVE_XCB
    if (QWindow* handle = window->windowHandle())
        RequestTaskBarEntry(handle, shown);
#else
    Q_UNUSED(window);
    Q_UNUSED(shown);
#endif
}

void SetKeptAbove(QWidget* window, bool above)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    // Qt's own idea of the window, which it writes again whenever it maps the window.
    handle->setFlag(Qt::WindowStaysOnTopHint, above);
#ifdef TASKWICK_HAVE_XCB
    if (handle->isVisible())
        RequestAbove(handle, above);
#endif
}

} // namespace Platform
