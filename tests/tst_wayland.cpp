// The time bar on a Wayland session without X, where no window stays on top:
// under weston (headless, its desktop shell) the program runs on Qt's
// Wayland platform, and the bar comes up above the exam window shown with
// it, above the progress view it opens, and above the exam window again when
// the learner brings that window back ("隐藏试题", "显示试题"). The stacking
// is the compositor's own, read from its scene graph (weston-debug, top-most
// window first). Skips, saying why, where weston cannot be started; under CI
// (CI set) it fails instead, since CI must run it.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "common/form.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWait = 20000; // ms for the compositor to map, on a loaded machine too

// weston on a socket of its own in a runtime folder of its own, with its
// debug protocol on (for its scene graph), ended with the test.
class Weston {
public:
    Weston() { m_skip = start(); }
    ~Weston() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    QString skipReason() const { return m_skip; }

private:
    QString start() {
        for (const char* tool : {"weston", "weston-debug"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup.sh installs weston)")
                    .arg(QString::fromLatin1(tool));
        }
        if (!m_runtime.isValid())
            return QStringLiteral("no runtime folder for weston");
        ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
        const std::string runtime = QFile::encodeName(m_runtime.path()).toStdString();
        const std::string socket = "lumbra-test";
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // The exam window fits the 1000x700 output below weston's panel.
            std::vector<std::string> args{"weston",
                                          "--backend=headless-backend.so",
                                          "--socket=" + socket,
                                          "--width=1000",
                                          "--height=700",
                                          "--idle-time=0",
                                          "--no-config",
                                          "--debug"};
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        const std::string path = runtime + "/" + socket;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answers(path)) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return QStringLiteral("weston did not start (headless backend)");
            }
            if (std::chrono::steady_clock::now() > deadline)
                return QStringLiteral("weston did not open its socket");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "wayland", 1);
        ::unsetenv("DISPLAY");
        return {};
    }

    static bool answers(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() + 1 > sizeof address.sun_path)
            return false;
        path.copy(address.sun_path, path.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    QTemporaryDir m_runtime;
    pid_t m_pid = -1;
    QString m_skip;
};

Weston* g_weston = nullptr;

// A program window as the compositor stacks it.
struct View {
    QString title;
    int surface = 0;
};

// The program's windows on weston's desktop, the top-most first.
QList<View> stacking() {
    QProcess p;
    p.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!p.waitForFinished(5000))
        return {};
    const QString graph = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression view(
        QStringLiteral("role xdg_toplevel, PID (\\d+), surface ID (\\d+), top-level window '(.*)' of "));
    QList<View> out;
    for (const QString& line : graph.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = view.match(line);
        if (m.hasMatch() && m.captured(1).toLongLong() == QCoreApplication::applicationPid())
            out.append({m.captured(3), m.captured(2).toInt()});
    }
    return out;
}

int indexOf(const QList<View>& views, const QWidget* w) {
    for (int i = 0; i < views.size(); ++i) {
        if (views[i].title == w->windowTitle())
            return i;
    }
    return -1;
}

// The surface the compositor shows for the window; 0 while it shows none.
// (A new surface may take the number of a destroyed one.)
int surfaceOf(const QWidget* w) {
    const QList<View> views = stacking();
    const int i = indexOf(views, w);
    return i < 0 ? 0 : views[i].surface;
}

// Both windows on the desktop, `above` over `below`.
bool stackedAbove(const QWidget* above, const QWidget* below) {
    const QList<View> views = stacking();
    const int a = indexOf(views, above);
    const int b = indexOf(views, below);
    return a >= 0 && b >= 0 && a < b;
}

QString describe() {
    QStringList titles;
    for (const View& v : stacking())
        titles << v.title.left(12);
    return titles.join(QStringLiteral(" | "));
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QString why = g_weston->skipReason();
        if (why.isEmpty() && !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            why = QStringLiteral("Qt did not start on Wayland (package qt6-wayland)");
        if (!why.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(why)); // CI installs everything the test needs
            QSKIP(qPrintable(why));
        }
    }

    void timeBarAboveTheWindowsShownWithIt() {
        fake::Environment env;
        examflow::startTraining(QStringLiteral("第1套"));
        Form42* bar = form<Form42>();
        Form16* exam = form<Form16>();
        QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, exam), qPrintable(describe()), kWait);

        // The progress view the bar opens comes up under it.
        bar->Label2_Click(); // 作答进度
        Form15* progress = form<Form15>();
        QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, progress) && stackedAbove(bar, exam), qPrintable(describe()),
                                  kWait);
        progress->Hide();

        // The exam window hidden and shown again: a new window on top, and
        // the bar goes above it.
        bar->Label6_Click(); // 隐藏试题
        QTRY_COMPARE_WITH_TIMEOUT(surfaceOf(exam), 0, kWait);
        bar->Label6_Click(); // 显示试题
        QTRY_VERIFY_WITH_TIMEOUT(surfaceOf(exam) != 0, kWait);
        QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, exam), qPrintable(describe()), kWait);
        QVERIFY(bar->Visible());
        QCOMPARE(env.application.quits, 0);
    }
};

int main(int argc, char* argv[]) {
    Weston weston;
    g_weston = &weston;
    QApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
