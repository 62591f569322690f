/*
 * A native event filter on the raw X events keeps, for each keycode, whether the server has the
 * key down, when it was last released, and the times of the last presses judged to be repeats.
 * isRepeat trusts Qt's flag first, then looks for the event's timestamp among the times kept for
 * its scan code. Until install has put the filter in place, only Qt's flag counts.
 */
#include "platform/keyrepeat.h"

#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>

#include <array>
#include <deque>

namespace keyrepeat {

namespace {

struct Key {
    bool down = false;
    xcb_timestamp_t releasedAt = 0;
    std::deque<xcb_timestamp_t> repeats; // the times of the last repeats
};

// Indexed by the event's one-byte keycode, so 256 entries cover every key.
std::array<Key, 256> g_keys;
bool g_installed = false;

class Filter final : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // A key event another program sent (XSendEvent) is not the keyboard's.
        if (event->response_type & 0x80)
            return false;
        const int kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* k = reinterpret_cast<const xcb_key_press_event_t*>(event);
        Key& key = g_keys[k->detail];
        if (kind == XCB_KEY_RELEASE) {
            key.down = false;
            key.releasedAt = k->time;
            return false;
        }
        // A press while the key is held, or a press with the same timestamp as the last release
        // (say, both at 1000), is taken for the server's repeat.
        if (key.down || (key.releasedAt != 0 && key.releasedAt == k->time)) {
            key.repeats.push_back(k->time);
            // Only the last 16 repeat times are kept, so a repeat older than that no longer
            // matches.
            if (key.repeats.size() > 16)
                key.repeats.pop_front();
        }
        key.down = true;
        // Every event is passed on (false), so Qt still delivers it; the filter only records.
        return false;
    }
};

} // namespace

void install() {
    if (g_installed || !x11::connection())
        return;
    g_installed = true;
    qGuiApp->installNativeEventFilter(new Filter(qGuiApp));
}

bool isRepeat(const QKeyEvent* e) {
    if (e->isAutoRepeat())
        return true;
    const quint32 code = e->nativeScanCode();
    // An out-of-range scan code has no entry and counts as a fresh press.
    if (!g_installed || code >= g_keys.size())
        return false;
    for (xcb_timestamp_t t : g_keys[code].repeats) {
        if (t == xcb_timestamp_t(e->timestamp()))
            return true;
    }
    return false;
}

} // namespace keyrepeat
