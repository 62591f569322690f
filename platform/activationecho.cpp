#include "platform/activationecho.h"

#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>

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
    xcb_connection_t* c = installed ? nullptr : x11::connection();
    if (!c)
        return;
    const xcb_atom_t activeWindow = x11::atom(c, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return;
    installed = true;
    qGuiApp->installNativeEventFilter(new Filter(activeWindow, qGuiApp));
}

} // namespace activationecho
