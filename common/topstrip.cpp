#include "common/topstrip.h"

#include "common/form.h"
#include "common/placement.h"
#include "platform/platform.h"
#include "platform/screenpixels.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

// The available area of the screen as the desktop gives it, cut to the
// whole pixels of the screen.
QRect desktopArea(const QScreen* screen) {
    const std::optional<platform::ScreenPixels> native = platform::screenPixels(screen);
    const QRect area = screen->availableGeometry();
    if (!native)
        return area;
    return placement::inDevicePixels(area, native->available, native->geometry.topLeft(), screen->devicePixelRatio());
}

class TopStrip final : public QObject {
public:
    static TopStrip& owner() {
        static TopStrip strip;
        return strip;
    }

    void keepFor(QWidget* bar) {
        bar->installEventFilter(this);
        if (bar->isVisible())
            follow(bar);
    }

    QRect placementArea(const QScreen* screen) const {
        QRect area = desktopArea(screen);
        if (inEffect(screen))
            area.setTop(qMin(area.top(), m_areaWithout.top()));
        return area;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* bar = qobject_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (bar && bar->isVisible())
                follow(bar);
            break;
        case QEvent::Hide:
            if (bar && bar == m_bar)
                release(bar);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Whether the available area of `screen` starts below the strip: the
    // strip is in effect there (also a moment after its release).
    bool inEffect(const QScreen* screen) const {
        // One pixel either way: the window system rounds scaled pixels.
        return m_screen && m_screen == screen &&
               std::abs(screen->availableGeometry().top() - (m_strip.bottom() + 1)) <= 1;
    }

    void follow(QWidget* bar) {
        const QScreen* screen = bar->screen();
        if (!screen)
            return;
        const QRect frame = runtime::frameRect(bar);
        const QRect strip(QPoint(frame.left(), screen->geometry().top()), frame.bottomRight());
        if (m_bar == bar && m_screen == screen && m_strip == strip)
            return;
        // Taken anew, the area without it is the desktop's, but where the
        // bar comes up again before the window manager gave the strip back:
        // then it is the one known from before.
        if (m_bar != bar || m_screen != screen)
            m_areaWithout = inEffect(screen) ? m_areaWithout : desktopArea(screen);
        m_bar = bar;
        m_screen = screen;
        m_strip = strip;
        platform::placement().reserveTop(bar, strip);
    }

    void release(QWidget* bar) {
        m_bar = nullptr;
        platform::placement().reserveTop(bar, QRect());
    }

    QPointer<QWidget> m_bar;          // the window that reserves the strip now
    QPointer<const QScreen> m_screen; // the screen of the strip, kept after its release
    QRect m_strip;                    // the strip, as last reserved
    QRect m_areaWithout;              // the screen's area without it
};

} // namespace

namespace runtime {

void keepTopStrip(QWidget* bar) { TopStrip::owner().keepFor(bar); }

QRect placementArea(const QScreen* screen) { return TopStrip::owner().placementArea(screen); }

} // namespace runtime
