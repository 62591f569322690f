// A window is active when the window system gives it the keyboard, not when
// the program asks for it. On X11 an activation request is a
// _NET_ACTIVE_WINDOW message to the root window, which the program hears as
// well (it listens on the root window), and Qt's X11 plugin takes such a
// message for one of its windows as the window manager's word that the
// window is active. So a window was reported active at once on the program's
// own request, before the window manager gave it the focus, and while Qt
// still waited a short while for the focus after a window that went from the
// screen: where the window manager's focus came after that wait (a loaded
// machine), the window was reported inactive and active again, and a screen
// reader said its title twice. The program's own requests, and any other
// program's request to activate one of its windows, are no longer taken for
// the window manager's word.
//
// One filter of the X server's events is the owner of this; every window's
// construction installs it, where the program runs on X11.
#pragma once

namespace activationecho {

void install();

} // namespace activationecho
