/*
 * Hands the platform's X11 code Qt's own xcb connection, atoms interned by name and cached for the
 * program's life, and the first screen's root window; atom and root need a connection from
 * connection(), which is null off X11.
 */
#include "platform/x11.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace x11 {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Null both before a QGuiApplication exists and on any platform other than xcb, even when the
    // X11 native interface is there.
    return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    // The program has one connection, whose atoms stay what they are.
    static std::map<std::string, xcb_atom_t> known;
    if (const auto at = known.find(name); at != known.end())
        return at->second;
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    // Only real atoms are kept, so a name the server did not answer is asked again on the next
    // call.
    if (a != XCB_ATOM_NONE)
        known.emplace(name, a);
    return a;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

} // namespace x11
