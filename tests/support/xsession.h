// A real X server and window manager for the tests that measure windows
// through the X server: Xvfb and openbox (or xfwm4), started before the
// application connects and ended with the test (and with the test's process,
// should it die). Xvfb picks a free display itself. xfwm4 keeps its settings
// on the session bus (xfconf), so it needs one: started where none is set.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

#include <sys/types.h>

class QWidget;

class XSession {
public:
    enum class WindowManager { Openbox, Xfwm4 };
    // A screen of `screen` pixels; tests then run on the xcb platform.
    explicit XSession(QSize screen = QSize(1024, 768), WindowManager wm = WindowManager::Openbox);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    // Why the test cannot run; empty when the session is up.
    QString skipReason() const { return m_skip; }
    // Ends the window manager and starts `wm` in its place, which takes on
    // the windows on screen; why it could not, or empty.
    QString replaceWindowManager(WindowManager wm);
    WindowManager windowManager() const { return m_wm; }
    // Stops the window manager where it is (`held`) or lets it go on: while
    // held it answers nothing, as a window manager on a loaded machine
    // answers late; what the program asks for meanwhile waits for it. Let go
    // at the latest when the window manager is ended.
    void holdWindowManager(bool held);

private:
    QString start(QSize screen);
    QString startWindowManager(WindowManager wm);
    void stopWindowManager();

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    pid_t m_bus = -1; // a session bus of xfwm4's own, where none was set
    WindowManager m_wm = WindowManager::Openbox;
    QString m_skip;
};

// What the X server says, in its own pixels (Qt's scale factor applied), once
// the application is connected to it.
namespace xserver {

// The root window: the whole screen.
QRect screen();
// The root window's _NET_WORKAREA: the screen less the strips that panels
// reserve; empty when the window manager has not set it.
QRect workArea();
// A window's client area where the window is viewable; empty otherwise.
QRect client(const QWidget* w);
// The frame the window manager put around the window (_NET_FRAME_EXTENTS),
// once it has.
std::optional<QMargins> frameExtents(const QWidget* w);
// The client area with that frame; empty until both are known.
QRect frame(const QWidget* w);
// Destroys the window's X window from a connection of its own, as another
// program does (`xdotool windowclose`); false where there is none.
bool destroyFromOutside(const QWidget* w);

} // namespace xserver
