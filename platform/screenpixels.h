// A screen's place and available area in its own pixels, as the window
// system gives them, reached through Qt's platform interface: Qt's scale
// factor rounds them away in the screen's QScreen geometry.
#pragma once

#include <QRect>

#include <optional>

class QScreen;

namespace platform {

struct ScreenPixels {
    QRect geometry;  // the whole screen
    QRect available; // without the desktop's panels
};

// The screen's own pixels; none where the platform has no such screen.
std::optional<ScreenPixels> screenPixels(const QScreen* screen);

} // namespace platform
