#include "common/fontcheck.h"
#include "common/form.h"
#include "common/translations.h"
#include "common/vb.h"
#include "platform/drivec.h"
#include "platform/session.h"
#include "shell/artwork.h"
#include "shell/form8.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Start-up measurement for bench/: report when the start screen is first
// painted, then end.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QElapsedTimer clock) : m_clock(clock) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                std::printf("first-paint-ms %lld\n", static_cast<long long>(m_clock.elapsed()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QElapsedTimer m_clock;
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    // Windows need the X11 platform to stand at their places and stay on top.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QByteArray platforms = platform::startPlatforms(env);
    // Qt ends the program from its start when no platform can start; say why
    // first, in words of the program's own.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString noPlatform = platform::noPlatformNotice(platform::platformsTried(arguments, env, platforms), env,
                                                          platform::machineWindowSystems());
    if (!noPlatform.isEmpty()) {
        std::fputs(qPrintable(noPlatform), stderr);
        return 1;
    }
    if (!platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms);
    // A display that is far away and silent, or that refuses the connection,
    // shows only when Qt connects: then too the one line, not Qt's abort.
    std::optional<platform::StartGuard> guard(
        std::in_place, platform::platformFailedNotice(platform::platformsTried(arguments, env, platforms), env));
    QApplication app(argc, argv);
    guard.reset();
    if (!platforms.isEmpty()) {
        qunsetenv("QT_QPA_PLATFORM"); // the office programs choose their own
        std::fputs(qPrintable(platform::startNotice(platforms, QGuiApplication::platformName())), stderr);
    }
    QApplication::setApplicationName(QStringLiteral("lumbra"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(artwork::appIcon());
    vb::installFontSubstitutions();
    if (!translations::installQtChinese())
        std::fprintf(stderr, "lumbra: Qt's Chinese texts are not installed; menus of text boxes stay in English.\n"
                             "Install them with: sudo apt install qt6-translations-l10n\n");
    // Drive C is fixed now, before any folder is entered.
    platform::driveCRoot();

    Form8* start = form<Form8>();
    FirstPaintProbe probe(clock);
    if (qEnvironmentVariableIsSet("LUMBRA_BENCH_FIRST_PAINT"))
        start->installEventFilter(&probe);
    start->Show();
    // Asking the font database which fonts cover Chinese scans every
    // installed font: done once the start screen is up, not before its first
    // paint. Without such a font the learner is told in a box.
    QTimer::singleShot(1000, &app, [] { fontcheck::tellWhenChineseMissing(fontcheck::installed()); });

    const int rc = QApplication::exec();
    Forms::unloadAll();
    return rc;
}
