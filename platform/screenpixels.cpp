/*
 * Reads a screen's geometry and available area straight from its platform screen, unscaled; gives
 * nothing for a null screen or one without a platform handle.
 */
#include "platform/screenpixels.h"

#include <QScreen>

#include <qpa/qplatformscreen.h>

namespace platform {

std::optional<ScreenPixels> screenPixels(const QScreen* screen) {
    const QPlatformScreen* native = screen ? screen->handle() : nullptr;
    if (!native)
        return std::nullopt;
    return ScreenPixels{native->geometry(), native->availableGeometry()};
}

} // namespace platform
