/*
 * Takes the native window's frame margins, which are in the window system's pixels, and divides
 * each by the device pixel ratio, rounding up. It falls back to Qt's own margins when there is no
 * native window or no usable ratio.
 */
#include "platform/framemargins.h"

#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace platform {

QMargins wholeFrameMargins(const QWindow* window) {
    const QPlatformWindow* native = window->handle();
    const qreal ratio = window->devicePixelRatio();
    if (!native || ratio <= 0)
        return window->frameMargins();
    const QMargins m = native->frameMargins();
    // The 1e-6 keeps an exact quotient such as 3 / 1.5 = 2 from rising to 3 through floating-point
    // error.
    const auto up = [ratio](int v) { return int(std::ceil(v / ratio - 1e-6)); };
    return QMargins(up(m.left()), up(m.top()), up(m.right()), up(m.bottom()));
}

} // namespace platform
