// The X server as the platform's X11 code reaches it.
#pragma once

#include <xcb/xcb.h>

namespace x11 {

// The X server's connection where the program runs on X11, else null.
xcb_connection_t* connection();
// The atom named `name`, made where the server has none yet; XCB_ATOM_NONE
// where the server does not answer. Each name is asked of the server once.
xcb_atom_t atom(xcb_connection_t* c, const char* name);
// The root window of the connection's first screen.
xcb_window_t root(xcb_connection_t* c);

} // namespace x11
