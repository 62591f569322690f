#include "support/xsession.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (keepFd >= 0)
        ::fcntl(keepFd, F_SETFD, 0); // handed on to the program
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

std::string output(const std::string& command) {
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return {};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p))
        out += buffer;
    ::pclose(p);
    return out;
}

// The name of the window manager that runs now (_NET_WM_NAME of the window
// that _NET_SUPPORTING_WM_CHECK names), or empty.
std::string wmName() {
    const std::string check = output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
    const auto at = check.find("window id # ");
    if (at == std::string::npos)
        return {};
    const std::string id = check.substr(at + 12, check.find_first_of(" \n", at + 12) - (at + 12));
    const std::string name = output("xprop -id " + id + " _NET_WM_NAME 2>/dev/null");
    const auto open = name.find('"');
    const auto close = name.rfind('"');
    return open != std::string::npos && close > open ? name.substr(open + 1, close - open - 1) : std::string();
}

} // namespace

XSession::XSession(QSize screen, WindowManager wm) : m_wm(wm) { m_skip = start(screen); }

XSession::~XSession() {
    holdWindowManager(false);
    for (pid_t p : {m_windowManager, m_bus, m_server}) {
        if (p > 0) {
            ::kill(p, SIGTERM);
            ::waitpid(p, nullptr, 0);
        }
    }
}

QString XSession::start(QSize screen) {
    for (const char* tool : {"Xvfb", m_wm == WindowManager::Xfwm4 ? "xfwm4" : "openbox", "xprop", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup.sh installs xvfb, openbox, xfwm4 and x11-utils)")
                .arg(QString::fromLatin1(tool));
    }
    // Xvfb picks a free display itself and writes its number to the pipe.
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe for Xvfb");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    m_server = spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"}, fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    while (::poll(&pfd, 1, 10000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty())
        return QStringLiteral("Xvfb did not start");
    const std::string display = ":" + number;
    ::setenv("DISPLAY", display.c_str(), 1);
    const QString why = startWindowManager(m_wm);
    if (!why.isEmpty())
        return why;
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return {};
}

QString XSession::startWindowManager(WindowManager wm) {
    const bool xfwm4 = wm == WindowManager::Xfwm4;
    if (xfwm4 && QStandardPaths::findExecutable(QStringLiteral("xfwm4")).isEmpty())
        return QStringLiteral("xfwm4 is not installed (scripts/setup.sh installs it)");
    if (xfwm4 && !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && m_bus <= 0) {
        // xfwm4's settings service (xfconfd) is started on the session bus.
        int fds[2];
        if (::pipe(fds) != 0)
            return QStringLiteral("no pipe for the session bus");
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        m_bus = spawn({"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(fds[1])}, fds[1]);
        ::close(fds[1]);
        std::string address;
        pollfd pfd{fds[0], POLLIN, 0};
        while (::poll(&pfd, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            address += c;
        }
        ::close(fds[0]);
        if (address.empty())
            return QStringLiteral("the session bus for xfwm4 did not start");
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
    // xfwm4 is a GTK program: it stays off the accessibility bus, where a
    // screen reader would hear it.
    m_windowManager =
        xfwm4 ? spawn({"env", "NO_AT_BRIDGE=1", "GTK_A11Y=none", "xfwm4", "--compositor=off", "--sm-client-disable"})
              : spawn({"openbox", "--sm-disable"});
    m_wm = wm;
    const std::string name = xfwm4 ? "Xfwm4" : "Openbox";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (wmName() != name) {
        if (std::chrono::steady_clock::now() > deadline)
            return QStringLiteral("%1 did not start on the Xvfb display").arg(QString::fromStdString(name));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

void XSession::stopWindowManager() {
    if (m_windowManager <= 0)
        return;
    holdWindowManager(false);
    ::kill(m_windowManager, SIGTERM);
    ::waitpid(m_windowManager, nullptr, 0);
    m_windowManager = -1;
}

void XSession::holdWindowManager(bool held) {
    if (m_windowManager > 0)
        ::kill(m_windowManager, held ? SIGSTOP : SIGCONT);
}

QString XSession::replaceWindowManager(WindowManager wm) {
    if (!m_skip.isEmpty())
        return m_skip;
    stopWindowManager();
    return startWindowManager(wm);
}

namespace xserver {
namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The CARDINAL values of a window's property.
std::vector<quint32> cardinals(xcb_window_t window, const char* name) {
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 64), nullptr),
        &std::free);
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    return std::vector<quint32>(values, values + xcb_get_property_value_length(property.get()) / 4);
}

xcb_window_t id(const QWidget* w) { return w->windowHandle() ? xcb_window_t(w->windowHandle()->winId()) : 0; }

} // namespace

QRect screen() {
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
}

QRect workArea() {
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    const std::vector<quint32> v = cardinals(root(c), "_NET_WORKAREA");
    return v.size() >= 4 ? QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3])) : QRect();
}

QRect client(const QWidget* w) {
    xcb_connection_t* c = connection();
    const xcb_window_t window = id(w);
    if (!c || !window)
        return {};
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                   &std::free);
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(c), 0, 0), nullptr), &std::free);
    if (!geometry || !at)
        return {};
    return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

std::optional<QMargins> frameExtents(const QWidget* w) {
    if (!id(w))
        return std::nullopt;
    const std::vector<quint32> v = cardinals(id(w), "_NET_FRAME_EXTENTS");
    if (v.size() != 4)
        return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
}

QRect frame(const QWidget* w) {
    const QRect inner = client(w);
    const std::optional<QMargins> extents = frameExtents(w);
    if (inner.isNull() || !extents)
        return {};
    return inner.marginsAdded(*extents);
}

bool destroyFromOutside(const QWidget* w) {
    const xcb_window_t window = id(w);
    if (!connection() || !window)
        return false;
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    const bool done =
        !xcb_connection_has_error(other) &&
        !Reply<xcb_generic_error_t>(xcb_request_check(other, xcb_destroy_window_checked(other, window)), &std::free);
    xcb_disconnect(other);
    return done;
}

} // namespace xserver
