#include "support/xpanel.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

void cardinals(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type,
               const std::vector<uint32_t>& values) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, name), type, 32, uint32_t(values.size()), values.data());
}

} // namespace

XPanel::XPanel(Edge edge, int thickness) {
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_connection_t* c = m_connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const bool top = edge == Edge::Top;
    const QRect at(0, top ? 0 : whole.height() - thickness, whole.width(), thickness);

    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t background = screen->black_pixel;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t(at.x()), int16_t(at.y()), uint16_t(at.width()),
                      uint16_t(at.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    const char title[] = "test panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1, title);
    cardinals(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom(c, "_NET_WM_WINDOW_TYPE_DOCK")});
    // left, right, top, bottom, then the start and end of each strip along
    // its edge.
    const uint32_t right = uint32_t(at.right());
    cardinals(c, w, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
              top ? std::vector<uint32_t>{0, 0, uint32_t(thickness), 0, 0, 0, 0, 0, 0, right, 0, 0}
                  : std::vector<uint32_t>{0, 0, 0, uint32_t(thickness), 0, 0, 0, 0, 0, 0, 0, right});
    cardinals(c, w, "_NET_WM_STRUT", XCB_ATOM_CARDINAL,
              {0, 0, uint32_t(top ? thickness : 0), uint32_t(top ? 0 : thickness)});
    cardinals(c, w, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xFFFFFFFFu}); // on every desktop
    // WM_NORMAL_HINTS: its place is its own (USPosition, PPosition), and its
    // size is fixed.
    std::vector<uint32_t> hints(18, 0);
    hints[0] = 1 | 4 | 16 | 32; // USPosition, PPosition, PMinSize, PMaxSize
    hints[1] = uint32_t(at.x());
    hints[2] = uint32_t(at.y());
    hints[5] = hints[7] = uint32_t(at.width());
    hints[6] = hints[8] = uint32_t(at.height());
    cardinals(c, w, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, hints);
    xcb_map_window(c, w);
    xcb_flush(c);
    m_rect = at;
    m_leftOver = top ? whole.adjusted(0, thickness, 0, 0) : whole.adjusted(0, 0, 0, -thickness);
}

XPanel::~XPanel() {
    if (m_connection)
        xcb_disconnect(m_connection); // its window goes with it
}
