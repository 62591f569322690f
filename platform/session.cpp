#include "platform/session.h"

namespace platform {

QByteArray startPlatforms(const QProcessEnvironment& env) {
    const bool wayland = env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
                         !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!wayland || !env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
        env.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

QString startNotice(const QByteArray& asked, const QString& platformName) {
    if (asked.isEmpty())
        return {};
    if (platformName == QLatin1String("xcb"))
        return QStringLiteral("lumbra: Wayland session: running through X11 (Xwayland), where the windows keep their "
                              "places and stay on top as designed.\nTo run on Wayland anyway: QT_QPA_PLATFORM=wayland "
                              "lumbra\n");
    return QStringLiteral("lumbra: Wayland session and no X server reachable: running on %1, where windows may come "
                          "up elsewhere and none stays on top.\n")
        .arg(platformName);
}

} // namespace platform
