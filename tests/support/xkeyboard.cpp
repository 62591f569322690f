#include "support/xkeyboard.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace xkeyboard {

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}

// XTEST's FakeInput request (its minor opcode 2); xcb writes the head.
struct FakeInput {
    quint8 major, minor;
    quint16 length;
    quint8 type;   // XCB_KEY_PRESS or XCB_KEY_RELEASE
    quint8 detail; // the keycode
    quint8 pad0[2];
    quint32 time;
    quint32 root;
    quint8 pad1[8];
    qint16 rootX, rootY;
    quint8 pad2[7];
    quint8 deviceid;
};
static_assert(sizeof(FakeInput) == 36);

xcb_extension_t g_xtest = {"XTEST", 0};

void fake(xcb_connection_t* c, quint8 type, xcb_keycode_t code) {
    static const xcb_protocol_request_t request = {2, &g_xtest, 2, 1};
    FakeInput body{};
    body.type = type;
    body.detail = code;
    body.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    iovec parts[4];
    parts[2].iov_base = &body;
    parts[2].iov_len = sizeof(body);
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    xcb_send_request(c, 0, parts + 2, &request);
}

// The X keysym of a key, or 0.
quint32 keysym(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0xff09;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_F4:
        return 0xffc1;
    case Qt::Key_F6:
        return 0xffc3;
    case Qt::Key_Menu:
        return 0xff67;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Shift:
        return 0xffe1;
    case Qt::Key_Control:
        return 0xffe3;
    case Qt::Key_Alt:
        return 0xffe9;
    default:
        break;
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return quint32(QChar(key).toLower().unicode()); // Latin-1 keysyms are their characters
    return 0;
}

// The keycode whose first keysym is `sym`, or 0.
xcb_keycode_t keycode(xcb_connection_t* c, quint32 sym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr),
        &std::free);
    if (!map || sym == 0)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < count; ++i) {
        if (syms[i * map->keysyms_per_keycode] == sym)
            return xcb_keycode_t(setup->min_keycode + i);
    }
    return 0;
}

} // namespace

bool press(QKeyCombination key) {
    xcb_connection_t* c = connection();
    if (!c || !xcb_get_extension_data(c, &g_xtest) || !xcb_get_extension_data(c, &g_xtest)->present)
        return false;
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (key.key() == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    std::vector<xcb_keycode_t> held;
    const std::pair<Qt::KeyboardModifier, int> keys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const auto& [modifier, modifierKey] : keys) {
        if (modifiers & modifier)
            held.push_back(keycode(c, keysym(modifierKey)));
    }
    held.push_back(keycode(c, keysym(key.key())));
    for (xcb_keycode_t code : held) {
        if (code == 0)
            return false;
    }
    for (xcb_keycode_t code : held)
        fake(c, XCB_KEY_PRESS, code);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        fake(c, XCB_KEY_RELEASE, *it);
    xcb_flush(c);
    return true;
}

} // namespace xkeyboard
