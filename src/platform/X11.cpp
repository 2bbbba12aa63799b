/*
 * Connection asks the running QGuiApplication for its X11 interface, and Atom makes one blocking
 * round trip to the server per name.
 */
#include "platform/X11.h"

#include <QGuiApplication>

#include <cstdlib>

namespace Platform::X11 {

xcb_connection_t* Connection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates replies with malloc; free of a null reply does nothing.
    std::free(reply);
    return atom;
}

} // namespace Platform::X11
