// How the program meets the desktop session at start.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace platform {

// The Qt platform plugins to start on, as a value of QT_QPA_PLATFORM; empty
// where Qt's own choice stands. Under Wayland a program can neither place its
// windows nor keep one on top, and the windows depend on both; so on a
// Wayland session where the user chose no platform and the session offers an
// X server (Xwayland), X11 comes first, and Wayland where that server cannot
// be reached.
QByteArray startPlatforms(const QProcessEnvironment& env);

// What the program says on standard error once it runs on `platformName`
// after asking for `asked` (startPlatforms); empty when it asked for nothing.
QString startNotice(const QByteArray& asked, const QString& platformName);

} // namespace platform
