#include "platform/activationecho.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace activationecho {

namespace {

// _NET_ACTIVE_WINDOW's source indication of a request from an application
// (1); a pager or task bar says 2, and an old client 0.
constexpr quint32 kFromApplication = 1;

class Filter final : public QObject, public QAbstractNativeEventFilter {
public:
    Filter(xcb_atom_t activeWindow, QObject* parent) : QObject(parent), m_activeWindow(activeWindow) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
        // A request to the window manager, not its answer: that comes as the
        // X server's focus.
        return m->format == 32 && m->type == m_activeWindow && m->data.data32[0] == kFromApplication;
    }

private:
    xcb_atom_t m_activeWindow;
};

} // namespace

void install() {
    static bool installed = false;
    if (installed || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    static const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom == XCB_ATOM_NONE)
        return;
    installed = true;
    qGuiApp->installNativeEventFilter(new Filter(atom, qGuiApp));
}

} // namespace activationecho
