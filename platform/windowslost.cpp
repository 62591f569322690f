// Windows that another program destroyed (platform::watchWindowsLost).
#include "platform/platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>

#include <utility>

namespace platform {

namespace {

// Learns from the X server which of the program's windows another program
// destroyed: the server tells the program with a DestroyNotify for a window
// that Qt still has (Qt's own destroys come after Qt has let the window go).
// Qt itself reports nothing but the unmap that comes first, as an exposure
// with nothing exposed, as for a minimised window, and the window stays
// shown to Qt; Qt's requests on it fail quietly until it lets it go.
class LossWatch final : public QAbstractNativeEventFilter {
public:
    static LossWatch& instance() {
        static LossWatch* watch = new LossWatch; // lives as long as the application
        return *watch;
    }

    void setLost(std::function<void(QWidget*)> lost) {
        m_lost = std::move(lost);
        if (!m_installed && QCoreApplication::instance()) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            m_installed = true;
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
        QWidget* w = QWidget::find(WId(window));
        if (!w || !w->isWindow() || !holds(w, window))
            return false;
        // After the event, and only while Qt still holds that window: the
        // program's code may do anything.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, w = QPointer<QWidget>(w), window] {
                if (w && holds(w, window) && m_lost)
                    m_lost(w);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static bool holds(const QWidget* w, xcb_window_t window) {
        const QWindow* handle = w->windowHandle();
        return handle && handle->handle() && handle->handle()->winId() == WId(window);
    }

    std::function<void(QWidget*)> m_lost;
    bool m_installed = false;
};

} // namespace

void watchWindowsLost(std::function<void(QWidget*)> lost) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        LossWatch::instance().setLost(std::move(lost));
}

} // namespace platform
