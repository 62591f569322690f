// The desktop's accessibility bridge (AT-SPI on Linux), reached through Qt's
// platform interface: the accessibility gate hands it the events it lets
// through, in the place of Qt's own update handler.
#pragma once

class QAccessibleEvent;

namespace platform {

// Gives `event` to the desktop's accessibility bridge; nothing where the
// platform has none, or it is off.
void toAccessibilityBridge(QAccessibleEvent* event);

} // namespace platform
