// The program on a machine where no window system can start: it says why in
// one line of its own and ends, where Qt would end it from its start without
// a word of the program's. What it looks at: the platforms Qt will try, the
// installed platform plugins, and whether an X server or a Wayland
// compositor answers on its socket.
#include "platform/session.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A machine with these plugins installed and these sockets answering.
platform::WindowSystems machine(const QStringList& plugins, const QStringList& sockets) {
    const QSet<QString> installed(plugins.begin(), plugins.end());
    const QSet<QString> answering(sockets.begin(), sockets.end());
    return {[installed](const QString& name) { return installed.contains(name.toLower()); },
            [answering](const QByteArray& socket) { return answering.contains(QString::fromUtf8(socket)); }};
}

QProcessEnvironment environment(const QStringList& assignments) {
    QProcessEnvironment env;
    for (const QString& a : assignments)
        env.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    return env;
}

// A local socket that accepts connections while it lives; `name` is a path,
// or an abstract name after '@'.
class Listener {
public:
    explicit Listener(const QByteArray& name) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const bool abstract = name.startsWith('@');
        const QByteArray n = abstract ? name.mid(1) : name;
        std::memcpy(a.sun_path + (abstract ? 1 : 0), n.constData(), std::size_t(n.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(n.size()) + (abstract ? 1 : 0));
        m_listening = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), length) == 0 && ::listen(m_fd, 4) == 0;
    }
    ~Listener() { ::close(m_fd); }
    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The platforms tried on each kind of machine, and the one line when none
    // of them can start.
    void noPlatform_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QStringList>("sockets");
        QTest::addColumn<QStringList>("told"); // parts of the line; none: no line
        const QStringList lumbra{QStringLiteral("lumbra")};
        const QStringList all{"xcb", "wayland", "wayland-egl", "offscreen", "minimal"};
        const QStringList noWayland{"xcb", "offscreen", "minimal"};
        const QString x0 = QStringLiteral("@/tmp/.X11-unix/X0");
        const QString wl = QStringLiteral("/run/user/1000/wayland-1");
        const QStringList waylandOnly{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-1",
                                      "XDG_RUNTIME_DIR=/run/user/1000"};

        QTest::newRow("X11 session") << lumbra << QStringList{"DISPLAY=:0"} << all << QStringList{x0} << QStringList{};
        QTest::newRow("X server on its file-system socket")
            << lumbra << QStringList{"DISPLAY=unix:0.0"} << all << QStringList{"/tmp/.X11-unix/X0"} << QStringList{};
        QTest::newRow("X display over the network, not told beforehand")
            << lumbra << QStringList{"DISPLAY=example.org:0"} << all << QStringList{} << QStringList{};
        QTest::newRow("nothing set") << lumbra << QStringList{} << all << QStringList{}
                                     << QStringList{"X11: DISPLAY is not set"};
        QTest::newRow("X server gone") << lumbra << QStringList{"DISPLAY=:5"} << all << QStringList{}
                                       << QStringList{"X11: no X server answers at DISPLAY=:5"};
        QTest::newRow("Wayland without X") << lumbra << waylandOnly << all << QStringList{wl} << QStringList{};
        QTest::newRow("Wayland without X, told by its display only")
            << lumbra << QStringList{"WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR=/run/user/1000"} << all
            << QStringList{wl} << QStringList{};
        QTest::newRow("Wayland without X nor Qt's Wayland plugin")
            << lumbra << waylandOnly << noWayland << QStringList{wl} << QStringList{"qt6-wayland"};
        QTest::newRow("Wayland compositor gone")
            << lumbra << waylandOnly << all << QStringList{} << QStringList{"Wayland: no compositor answers at " + wl};
        QTest::newRow("Wayland session type only: the default display")
            << lumbra << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=/run/user/1000"} << all
            << QStringList{"/run/user/1000/wayland-0"} << QStringList{};
        QTest::newRow("Wayland without a runtime folder")
            << lumbra << QStringList{"WAYLAND_DISPLAY=wayland-1"} << all << QStringList{wl}
            << QStringList{"XDG_RUNTIME_DIR is not set"};
        QTest::newRow("Wayland display as a path") << lumbra << QStringList{"WAYLAND_DISPLAY=/tmp/compositor"} << all
                                                   << QStringList{"/tmp/compositor"} << QStringList{};
        QTest::newRow("Xwayland gone, the compositor up")
            << lumbra << waylandOnly + QStringList{"DISPLAY=:0"} << all << QStringList{wl} << QStringList{};
        QTest::newRow("Xwayland and the compositor gone")
            << lumbra << waylandOnly + QStringList{"DISPLAY=:0"} << all << QStringList{}
            << QStringList{"X11: no X server answers at DISPLAY=:0", "Wayland: no compositor answers"};
        QTest::newRow("the user's offscreen platform")
            << lumbra << QStringList{"QT_QPA_PLATFORM=offscreen"} << all << QStringList{} << QStringList{};
        QTest::newRow("the user's platform with options") << lumbra << QStringList{"QT_QPA_PLATFORM=xcb:nograb"} << all
                                                          << QStringList{} << QStringList{"X11: DISPLAY is not set"};
        QTest::newRow("DISPLAY not a display name") << lumbra << QStringList{"DISPLAY=:64x"} << all << QStringList{}
                                                    << QStringList{"X11: DISPLAY=:64x is not the name of a display"};
        QTest::newRow("DISPLAY with two colons") << lumbra << QStringList{"DISPLAY=garbage::"} << all << QStringList{}
                                                 << QStringList{"X11: DISPLAY=garbage:: is not the name of a display"};
        QTest::newRow("a platform that is not installed")
            << lumbra << QStringList{"QT_QPA_PLATFORM=nonesuch", "DISPLAY=:0"} << all << QStringList{x0}
            << QStringList{"nonesuch: no Qt platform plugin"};
        QTest::newRow("the -platform argument over the environment")
            << QStringList{"lumbra", "-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"} << all
            << QStringList{} << QStringList{};
    }
    void noPlatform() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, plugins);
        QFETCH(QStringList, sockets);
        QFETCH(QStringList, told);
        const QProcessEnvironment env = ::environment(environment);
        const QByteArray asked = platform::startPlatforms(env);
        const QString line =
            platform::noPlatformNotice(platform::platformsTried(arguments, env, asked), env, machine(plugins, sockets));
        if (told.isEmpty()) {
            QVERIFY2(line.isEmpty(), qPrintable(line));
            return;
        }
        QVERIFY2(line.startsWith(QLatin1String("lumbra: ")) && line.endsWith(QLatin1Char('\n')) &&
                     line.count(QLatin1Char('\n')) == 1,
                 qPrintable(line));
        for (const QString& part : told)
            QVERIFY2(line.contains(part), qPrintable(line));
    }

    // The machine's own answers: a socket answers while something listens on
    // it, not once its listener is gone and the file stays; the installed
    // plugins by the names Qt knows them by.
    void machineAnswers() {
        const platform::WindowSystems m = platform::machineWindowSystems();
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("display")));
        {
            Listener listener(path);
            QVERIFY(listener.listening());
            QVERIFY(m.socketAnswers(path));
        }
        QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));
        QVERIFY(!m.socketAnswers(path));
        QVERIFY(!m.socketAnswers(path + "-none"));
        const QByteArray abstract = "@lumbra-session-test-" + QByteArray::number(::getpid());
        {
            Listener listener(abstract);
            QVERIFY(listener.listening());
            QVERIFY(m.socketAnswers(abstract));
        }
        QVERIFY(!m.socketAnswers(abstract));

        QVERIFY(m.pluginInstalled(QStringLiteral("offscreen")));
        QVERIFY(m.pluginInstalled(QStringLiteral("XCB")));
        QVERIFY2(m.pluginInstalled(QStringLiteral("wayland")), "scripts/setup.sh installs qt6-wayland");
        QVERIFY(!m.pluginInstalled(QStringLiteral("nonesuch")));
    }

    // The program itself where no window system answers: the one line, and
    // an end of its own, not Qt's abort.
    void programSaysWhy_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("told");
        QTest::newRow("no display at all") << QStringList{} << QStringLiteral("X11: DISPLAY is not set");
        QTest::newRow("a Wayland display nobody serves")
            << QStringList{"WAYLAND_DISPLAY=lumbra-none"} << QStringLiteral("Wayland: no compositor answers at ");
        // Seen only when Qt connects: the one line all the same.
        QTest::newRow("a display far away that nobody serves")
            << QStringList{"DISPLAY=localhost:63"}
            << QStringLiteral("X11: the X server at DISPLAY=localhost:63 cannot be reached or refused the connection");
        QTest::newRow("DISPLAY not a display name")
            << QStringList{"DISPLAY=:64x"} << QStringLiteral("X11: DISPLAY=:64x is not the name of a display");
        QTest::newRow("DISPLAY with two colons")
            << QStringList{"DISPLAY=garbage::"}
            << QStringLiteral("X11: DISPLAY=garbage:: is not the name of a display");
    }
    void programSaysWhy() {
        QFETCH(QStringList, environment);
        QFETCH(QString, told);
        saysWhy(environment, told);
    }

    // An X server that answers but refuses the program (it asks for an
    // authorisation the program does not have): the one line too.
    void refusingXServer() {
        QTemporaryDir dir;
        // The server's cookie, in the authority file format: family, address,
        // display number, protocol name and data, each with its length.
        QByteArray entry;
        const auto counted = [&](const QByteArray& b) {
            entry.append(char(b.size() >> 8)).append(char(b.size() & 0xff)).append(b);
        };
        entry.append(char(1)).append(char(0)); // FamilyLocal
        counted("localhost");
        counted("0");
        counted("MIT-MAGIC-COOKIE-1");
        counted(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
        QFile cookie(dir.filePath(QStringLiteral("server-auth")));
        QVERIFY(cookie.open(QIODevice::WriteOnly) && cookie.write(entry) == entry.size());
        cookie.close();

        QProcess server;
        // The server writes its display number to its standard output.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"), cookie.fileName(),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(5000)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("Xvfb does not start (scripts/setup.sh installs xvfb)");
            QSKIP("Xvfb does not start");
        }
        QByteArray number;
        for (int i = 0; i < 100 && !number.endsWith('\n'); ++i) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        QVERIFY2(number.endsWith('\n'), "Xvfb told no display number");
        const QString display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        saysWhy(
            {QStringLiteral("DISPLAY=") + display,
             QStringLiteral("XAUTHORITY=") + dir.filePath(QStringLiteral("none"))},
            QStringLiteral("X11: the X server at DISPLAY=%1 cannot be reached or refused the connection").arg(display));
        server.terminate();
        server.waitForFinished(5000);
    }

private:
    // The program started with `environment` over the test's own, without
    // any display: one line that contains `told`, status 1, nothing else.
    static void saysWhy(const QStringList& environment, const QString& told) {
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const QString& a : environment)
            env.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(LUMBRA_BINARY), {});
        QVERIFY(program.waitForFinished(20000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(err.startsWith(QLatin1String("lumbra: no window system")) && err.count(QLatin1Char('\n')) == 1 &&
                     err.endsWith(QLatin1Char('\n')) && err.contains(told),
                 qPrintable(err));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
