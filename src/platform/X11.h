// The X11 connection and atoms that the window code of the platform shares; built only where
// xcb is found.
#pragma once

#include <xcb/xcb.h>

namespace Platform::X11 {

// The program's connection to the X server; null when it does not run on X11.
xcb_connection_t* Connection();

// The atom named `name`, or XCB_ATOM_NONE when the server gives none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

} // namespace Platform::X11
