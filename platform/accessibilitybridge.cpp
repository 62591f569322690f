/*
 * Sends an accessibility event straight to the platform integration's bridge.
 */
#include "platform/accessibilitybridge.h"

#include <QAccessible>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace platform {

void toAccessibilityBridge(QAccessibleEvent* event) {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // With no integration or no bridge, the event is dropped.
    if (QPlatformAccessibility* bridge = integration ? integration->accessibility() : nullptr)
        bridge->notifyAccessibilityUpdate(event);
}

} // namespace platform
