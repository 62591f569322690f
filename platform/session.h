// How the program meets the desktop session at start.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The Qt platform plugins to start on, as a value of QT_QPA_PLATFORM; empty
// where Qt's own choice (X11) stands. Under Wayland a program can neither
// place its windows nor keep one on top, and the windows depend on both; so
// on a Wayland session where the user chose no platform, X11 comes first
// where the session offers an X server (Xwayland), with Wayland where that
// server cannot be reached, and Wayland alone where it offers none.
QByteArray startPlatforms(const QProcessEnvironment& env);

// The platforms Qt tries at start, in order: the "-platform" argument, else
// QT_QPA_PLATFORM as the user set it, else `asked` (startPlatforms), else
// Qt's own choice.
QStringList platformsTried(const QStringList& arguments, const QProcessEnvironment& env, const QByteArray& asked);

// What can be seen of the window systems before Qt starts.
struct WindowSystems {
    // Whether a Qt platform plugin answers to `name`.
    std::function<bool(const QString& name)> pluginInstalled;
    // Whether something accepts connections on the local socket `socket`: a
    // path, or an abstract name written with a leading '@'.
    std::function<bool(const QByteArray& socket)> socketAnswers;
};
// The machine's plugins and sockets.
WindowSystems machineWindowSystems();

// One line for standard error when none of the platforms `tried` can start
// here, with the reason for each; empty when one of them can or may (Qt
// would otherwise end the program from its start without a word of ours).
QString noPlatformNotice(const QStringList& tried, const QProcessEnvironment& env, const WindowSystems& machine);

// The line for standard error when Qt itself could not start any of the
// platforms `tried` (a display that is far away and silent, or a server that
// refuses the connection), which cannot be told before connecting.
QString platformFailedNotice(const QStringList& tried, const QProcessEnvironment& env);

// While a guard lives, Qt's messages are held back. Should Qt give up
// starting (its fatal message), the program writes `notice` to standard
// error and ends with status 1, in place of Qt's lines and abort; otherwise
// the held messages go on, in order, to the handler before, when it ends.
class StartGuard {
public:
    explicit StartGuard(QString notice);
    ~StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
};

// What the program says on standard error once it runs on `platformName`
// after asking for `asked` (startPlatforms); empty when it asked for nothing.
QString startNotice(const QByteArray& asked, const QString& platformName);

} // namespace platform
