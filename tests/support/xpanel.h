// A desktop panel for the tests that run on a real X server: a window of a
// client of its own (its own connection), typed as a dock and reserving a
// strip along the top or the bottom edge of the screen
// (_NET_WM_STRUT_PARTIAL), as a task bar or a panel does, so that the window
// manager takes the strip from the work area that it gives the other
// windows. It goes with its connection.
#pragma once

#include <QRect>

struct xcb_connection_t;

class XPanel {
public:
    enum class Edge { Top, Bottom };
    // Put up on the display that DISPLAY names, `thickness` pixels high and
    // as wide as the screen.
    explicit XPanel(Edge edge, int thickness = 30);
    ~XPanel();
    XPanel(const XPanel&) = delete;
    XPanel& operator=(const XPanel&) = delete;

    // Whether it was put up.
    bool isUp() const { return !m_rect.isNull(); }
    // Where it lies on the screen, in the X server's pixels.
    QRect rect() const { return m_rect; }
    // The screen's area that it leaves to the other windows.
    QRect leftOver() const { return m_leftOver; }

private:
    xcb_connection_t* m_connection = nullptr;
    QRect m_rect;
    QRect m_leftOver;
};
