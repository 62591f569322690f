/*
 * Decides which Qt platform plugins to try and explains, in one line, why none could start, and
 * holds back start-up output until a platform has come up. startPlatforms picks an order for
 * Wayland sessions, and platformsTried rebuilds the list Qt will try from the arguments, the
 * environment and that choice. noPlatformNotice checks each entry of the list through a
 * WindowSystems probe (an installed plugin, a socket that answers) before Qt starts. StartGuard
 * sends standard error to a file in memory and keeps Qt's messages while the platform starts: on
 * Qt's fatal message it prints its notice and exits with status 1, and otherwise its destructor
 * restores standard error and replays both. The guard's state lives in one global, so only one
 * guard may be alive at a time.
 */
#include "platform/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

QByteArray startPlatforms(const QProcessEnvironment& env) {
    // Either variable marks a Wayland session.
    const bool wayland = env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
                         !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // Outside Wayland, or when QT_QPA_PLATFORM already chooses, nothing is asked and Qt's own
    // choice stands.
    if (!wayland || !env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    if (env.value(QStringLiteral("DISPLAY")).isEmpty())
        return QByteArrayLiteral("wayland");
    // X11 through Xwayland first when a DISPLAY is set, Wayland as the fallback.
    return QByteArrayLiteral("xcb;wayland");
}

QString startNotice(const QByteArray& asked, const QString& platformName) {
    // Nothing is said when startPlatforms asked for nothing.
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

QStringList platformsTried(const QStringList& arguments, const QProcessEnvironment& env, const QByteArray& asked) {
    QString chosen;
    // The bound i + 1 < size keeps a value after the option, and ++i steps past that value; the
    // last occurrence wins, and arguments[0], the program name, is skipped.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            chosen = arguments[++i];
    }
    // The order of precedence: the command line, then QT_QPA_PLATFORM, then the asked list, then
    // "xcb".
    if (chosen.isEmpty())
        chosen = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (chosen.isEmpty())
        chosen = QString::fromLatin1(asked);
    if (chosen.isEmpty())
        chosen = QStringLiteral("xcb");
    QStringList tried;
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // For example, "wayland:foo;xcb" gives ["wayland", "xcb"].
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed(); // options follow a colon
        if (!name.isEmpty())
            tried.append(name);
    }
    return tried;
}

namespace {

// The local sockets of the X display `display` (":0", "unix:1.0"); empty for
// a display reached otherwise, which cannot be told before connecting.
QList<QByteArray> xSockets(const QString& display) {
    // For ":0" the colon is at 0 and the host is empty, which means a local socket.
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    QString host = display.left(colon);
    // "unix/:0" and "local/:0" also name the local socket.
    if (host.startsWith(QLatin1String("unix/")) || host.startsWith(QLatin1String("local/")))
        host = host.section(QLatin1Char('/'), 1);
    // Any other host is reached some other way and cannot be probed here.
    if (!host.isEmpty() && host != QLatin1String("unix"))
        return {};
    // The screen number after the dot is dropped: "unix:1.0" gives display 1.
    const QString number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    number.toUInt(&ok);
    if (!ok)
        return {};
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    // Both the abstract socket (the '@' is read by localSocketAnswers) and the file socket, since
    // a server may listen on either.
    return {'@' + path, path};
}

// Whether `display` is the name of an X display, as X11's clients read it.
bool isDisplayName(const QString& display) {
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    // libxcb allocates the host with malloc, hence the free on the next line; only the parse
    // result is used.
    const bool named = xcb_parse_display(display.toLocal8Bit().constData(), &host, &number, &screen);
    std::free(host);
    return named;
}

// The one line for standard error when no window system can be used, with
// the reason for each platform tried.
QString noWindowSystem(const QStringList& reasons) {
    return QStringLiteral("lumbra: no window system to show the windows on (%1); start it in a desktop session.\n")
        .arg(reasons.join(QStringLiteral("; ")));
}

// Why the platform `name` cannot start here; empty when it can or may.
QString cannotStart(const QString& name, const QProcessEnvironment& env, const WindowSystems& machine) {
    if (name == QLatin1String("xcb")) {
        const QString display = env.value(QStringLiteral("DISPLAY"));
        if (display.isEmpty())
            return QStringLiteral("X11: DISPLAY is not set");
        if (!isDisplayName(display))
            return QStringLiteral("X11: DISPLAY=%1 is not the name of a display").arg(display);
        const QList<QByteArray> sockets = xSockets(display);
        // With no local sockets to probe, the display counts as answering, since that cannot be
        // told before connecting.
        bool answers = sockets.isEmpty(); // elsewhere: it may
        for (const QByteArray& s : sockets)
            answers = answers || machine.socketAnswers(s);
        if (!answers)
            return QStringLiteral("X11: no X server answers at DISPLAY=%1").arg(display);
        // The plugin is checked after the socket, so the reason given is the first obstacle found.
        if (!machine.pluginInstalled(name))
            return QStringLiteral("X11: Qt's X11 plugin is not installed (package qt6-qpa-plugins)");
        return {};
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        // WAYLAND_SOCKET hands over a connection that is already open, so no socket path is
        // probed.
        if (env.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty()) {
            // The default name is "wayland-0"; an absolute WAYLAND_DISPLAY is used as it stands.
            const QString display = env.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
            const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
            if (!QDir::isAbsolutePath(display) && runtime.isEmpty())
                return QStringLiteral("Wayland: XDG_RUNTIME_DIR is not set");
            const QString socket = QDir::isAbsolutePath(display) ? display : runtime + QLatin1Char('/') + display;
            if (!machine.socketAnswers(QFile::encodeName(socket)))
                return QStringLiteral("Wayland: no compositor answers at %1").arg(socket);
        }
        if (!machine.pluginInstalled(name))
            return QStringLiteral("Wayland: Qt's Wayland plugin is not installed (package qt6-wayland)");
        return {};
    }
    // For any other platform only an installed plugin is checked.
    if (!machine.pluginInstalled(name))
        return QStringLiteral("%1: no Qt platform plugin of that name is installed").arg(name);
    return {};
}

// The names the installed platform plugins answer to, in lower case.
QSet<QString> installedPlatformPlugins() {
    // Looks in Qt's plugins path and in a "platforms" folder beside the executable, then in each
    // QT_PLUGIN_PATH entry; QT_QPA_PLATFORM_PLUGIN_PATH names the platforms folder itself, so it
    // is taken without the suffix.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"),
                        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/platforms")};
    for (const QString& p : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(p + QStringLiteral("/platforms"));
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders.append(own);
    QSet<QString> names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            // The keys come from the plugin's metadata; a file without metadata adds no names.
            const QJsonArray keys =
                plugin.metaData().value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue& key : keys)
                names.insert(key.toString().toLower());
        }
    }
    return names;
}

bool localSocketAnswers(const QByteArray& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading '@' marks a Linux abstract socket: sun_path starts with a NUL byte, and the length
    // counts the name after it with no terminator.
    const bool abstract = socket.startsWith('@');
    const QByteArray name = abstract ? socket.mid(1) : socket;
    // The +1 leaves room for the closing NUL of a file path or the leading NUL of an abstract
    // name.
    if (name.isEmpty() || std::size_t(name.size()) + 1 > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), std::size_t(name.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(name.size()) + (abstract ? 1 : 0));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A connect that succeeds means something listens; the connection is closed at once.
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return answers;
}

} // namespace

WindowSystems machineWindowSystems() {
    // The plugin scan runs at the first lookup and is shared by the copies of this result, so it
    // runs at most once for them.
    auto plugins = std::make_shared<std::optional<QSet<QString>>>();
    return {[plugins](const QString& name) {
                if (!*plugins)
                    *plugins = installedPlatformPlugins();
                return (*plugins)->contains(name.toLower());
            },
            localSocketAnswers};
}

// Returns empty as soon as any platform in the list may start, leaving the attempt to Qt; an empty
// list also gives empty.
QString noPlatformNotice(const QStringList& tried, const QProcessEnvironment& env, const WindowSystems& machine) {
    QStringList reasons;
    for (const QString& name : tried) {
        const QString why = cannotStart(name, env, machine);
        if (why.isEmpty())
            return {};
        reasons.append(why);
    }
    if (reasons.isEmpty())
        return {};
    return noWindowSystem(reasons);
}

// Qt failed although the checks let it try, so one reason is given per platform without probing
// again.
QString platformFailedNotice(const QStringList& tried, const QProcessEnvironment& env) {
    QStringList reasons;
    for (const QString& name : tried) {
        if (name == QLatin1String("xcb"))
            reasons.append(QStringLiteral("X11: the X server at DISPLAY=%1 cannot be reached or refused the connection")
                               .arg(env.value(QStringLiteral("DISPLAY"))));
        else if (name.startsWith(QLatin1String("wayland")))
            reasons.append(QStringLiteral("Wayland: the compositor refused the connection"));
        else
            reasons.append(QStringLiteral("%1: Qt could not start it").arg(name));
    }
    return noWindowSystem(reasons);
}

namespace {

struct HeldMessage {
    QtMsgType type;
    int line;
    // Copied because the pointers in the context need not outlive the handler call.
    QByteArray file, function, category; // what the message's context pointed at
    QString text;
};

struct Guarding {
    QByteArray notice;
    QtMessageHandler before = nullptr;
    QList<HeldMessage> held;
    // What the window system's own libraries write to standard error (Xlib
    // says "Authorization required, …"), held in a file in memory.
    int standardError = -1;
    int heldError = -1;
};
Guarding* g_guarding = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A fatal message during start means no platform came up: the real standard error is restored,
    // the notice is printed, and _Exit ends the program without running exit handlers; held output
    // and messages are dropped.
    if (type == QtFatalMsg) {
        if (g_guarding->standardError >= 0)
            ::dup2(g_guarding->standardError, STDERR_FILENO);
        std::fputs(g_guarding->notice.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Every other message is queued for replay in its order.
    g_guarding->held.append({type, context.line, context.file, context.function, context.category, text});
}

} // namespace

StartGuard::StartGuard(QString notice) {
    g_guarding = new Guarding{notice.toLocal8Bit(), nullptr, {}};
    // Flushed first, so that text already buffered goes to the real standard error.
    std::fflush(stderr);
    g_guarding->heldError = ::memfd_create("lumbra-start", MFD_CLOEXEC);
    if (g_guarding->heldError >= 0) {
        // A copy of the real standard error is kept, and the redirect is made only when both
        // descriptors exist; otherwise output goes straight through.
        g_guarding->standardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (g_guarding->standardError >= 0)
            ::dup2(g_guarding->heldError, STDERR_FILENO);
    }
    // The previous handler is kept so the destructor can restore it.
    g_guarding->before = qInstallMessageHandler(holdMessage);
}

StartGuard::~StartGuard() {
    // Restored first, so the replayed messages reach the previous handler.
    qInstallMessageHandler(g_guarding->before);
    if (g_guarding->standardError >= 0) {
        // Flushes what stdio buffered into the memory file before switching back.
        std::fflush(stderr);
        ::dup2(g_guarding->standardError, STDERR_FILENO);
        ::close(g_guarding->standardError);
        char buffer[4096];
        ::lseek(g_guarding->heldError, 0, SEEK_SET);
        for (ssize_t n; (n = ::read(g_guarding->heldError, buffer, sizeof buffer)) > 0;) {
            if (::write(STDERR_FILENO, buffer, std::size_t(n)) != n)
                break;
        }
    }
    if (g_guarding->heldError >= 0)
        ::close(g_guarding->heldError);
    // Qt's messages are replayed after the raw output, so the order between the two kinds is not
    // kept.
    for (const HeldMessage& m : g_guarding->held) {
        // A null field stands for a null pointer in the original context, and is passed on as one.
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    // Cleared so that a later guard starts from nothing.
    delete g_guarding;
    g_guarding = nullptr;
}

} // namespace platform
