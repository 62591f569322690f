// The program's windows under a real X server and window manager (Xvfb and
// openbox at 1024x768), measured through the X server, not through Qt: the
// study window's client area at its design place, the analysis window with
// its frame on the screen when opened from either practice page, and no
// window of the program left above the others once the analysis window is
// closed. Skips, saying why, where Xvfb, openbox or xprop cannot be started.
#include "support/fakeplatform.h"
#include "support/practiceflow.h"

#include "common/form.h"
#include "practice/form40.h"
#include "practice/form7.h"
#include "shell/form9.h"
#include "study/form2.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QRect kScreen(0, 0, 1024, 768);

// How long to wait for the window manager to act on a change: it updates
// its lists and states a little after the program's requests, later still
// on a loaded machine, so every read of its state after a change waits.
constexpr int kWait = 10000;

// Xvfb and openbox, started before the application connects, ended with the
// test (and with the test's process, should it die).
class XSession {
public:
    XSession() { m_skip = start(); }
    ~XSession() {
        for (pid_t p : {m_windowManager, m_server}) {
            if (p > 0) {
                ::kill(p, SIGTERM);
                ::waitpid(p, nullptr, 0);
            }
        }
    }
    // Why the test cannot run; empty when the session is up.
    QString skipReason() const { return m_skip; }

private:
    static pid_t spawn(const std::vector<std::string>& args, int keepFd = -1) {
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        if (keepFd >= 0)
            ::fcntl(keepFd, F_SETFD, 0); // handed on to the program
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }

    static bool wmRunning() {
        FILE* p = ::popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
        if (!p)
            return false;
        char line[256] = {};
        const bool found = std::fgets(line, sizeof line, p) && std::strstr(line, "window id");
        ::pclose(p);
        return found;
    }

    QString start() {
        for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup.sh installs xvfb, openbox and x11-utils)")
                    .arg(QString::fromLatin1(tool));
        }
        // Xvfb picks a free display itself and writes its number to the pipe.
        int fds[2];
        if (::pipe(fds) != 0)
            return QStringLiteral("no pipe for Xvfb");
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        m_server = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten",
                          "tcp", "-noreset"},
                         fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        while (::poll(&pfd, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty())
            return QStringLiteral("Xvfb did not start");
        const std::string display = ":" + number;
        ::setenv("DISPLAY", display.c_str(), 1);
        m_windowManager = spawn({"openbox", "--sm-disable"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!wmRunning()) {
            if (std::chrono::steady_clock::now() > deadline)
                return QStringLiteral("openbox did not start on the Xvfb display");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    }

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    QString m_skip;
};

XSession* g_session = nullptr;

QString x(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window system's window now: Qt makes a new one when a window that
// changed its on-top hint is shown again.
QString id(const QWidget* w) { return w->windowHandle() ? QString::number(w->windowHandle()->winId()) : QString(); }

int field(const QString& text, const QString& name) {
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
}

// The client area as the X server has it.
QRect clientOnX(const QWidget* w) {
    const QString info = x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id(w)});
    if (!info.contains(QLatin1String("IsViewable")))
        return {};
    return QRect(field(info, QStringLiteral("Absolute upper-left X")),
                 field(info, QStringLiteral("Absolute upper-left Y")), field(info, QStringLiteral("Width")),
                 field(info, QStringLiteral("Height")));
}

// The frame openbox put around the window: left, right, top, bottom.
QList<int> frameExtents(const QWidget* w) {
    const QString out =
        x(QStringLiteral("xprop"), {QStringLiteral("-id"), id(w), QStringLiteral("_NET_FRAME_EXTENTS")});
    QList<int> extents;
    const QString values = out.section(QLatin1Char('='), 1);
    for (const QString& v : values.split(QLatin1Char(','), Qt::SkipEmptyParts))
        extents.append(v.trimmed().toInt());
    return extents.size() == 4 ? extents : QList<int>{};
}

QRect frameOnX(const QWidget* w) {
    const QRect client = clientOnX(w);
    const QList<int> e = frameExtents(w);
    if (client.isNull() || e.isEmpty())
        return {};
    return client.adjusted(-e[0], -e[2], e[1], e[3]);
}

// On screen, framed, and where Qt put it.
bool settled(const QWidget* w) {
    const QRect client = clientOnX(w);
    return w->windowHandle() && w->windowHandle()->isExposed() && !client.isNull() && !frameExtents(w).isEmpty() &&
           client == w->geometry();
}

// Settled, also after the program has placed it again with its frame known.
bool waitSettled(const QWidget* w) {
    for (int round = 0; round < 2; ++round) {
        if (!QTest::qWaitFor([w] { return settled(w); }, kWait))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// The program's windows that the window manager keeps above the others, by
// the names of their classes.
QStringList windowsAbove() {
    const QString list = x(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QStringList above;
    for (const QString& window : list.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString state =
            x(QStringLiteral("xprop"), {QStringLiteral("-id"), window.trimmed(), QStringLiteral("_NET_WM_STATE")});
        if (!state.contains(QLatin1String("_NET_WM_STATE_ABOVE")))
            continue;
        QString name = window.trimmed();
        for (const Form* f : Forms::loaded()) {
            if (f->windowHandle() && f->windowHandle()->winId() == window.trimmed().toULongLong(nullptr, 16))
                name = QString::fromLatin1(f->metaObject()->className());
        }
        above.append(name);
    }
    return above;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void practiceUnderOpenbox() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        fake::Environment env;

        // "学习科目": its client area at 1545, 1335 twips.
        Form2* study = practiceflow::studyWindowAt(3, 4);
        QVERIFY(waitSettled(study));
        QTRY_COMPARE_WITH_TIMEOUT(clientOnX(study).topLeft(), QPoint(103, 89), kWait);

        // The analysis window from the choice page: wholly on the screen.
        Form40* choices = practiceflow::openChoicePage(study);
        QVERIFY(waitSettled(choices));
        Form9* analysis = practiceflow::choiceAnalysis(choices);
        QVERIFY(waitSettled(analysis));
        QTRY_VERIFY2_WITH_TIMEOUT(kScreen.contains(frameOnX(analysis)),
                                  qPrintable(QDebug::toString(frameOnX(analysis))), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(windowsAbove(), QStringList{QStringLiteral("Form9")}, kWait);
        analysis->close();
        QTRY_VERIFY_WITH_TIMEOUT(clientOnX(analysis).isNull(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(windowsAbove(), QStringList(), kWait);

        // From the task page, then back to the choice page, which comes up
        // under the analysis window.
        Form7* tasks = practiceflow::switchToTasks(choices);
        QVERIFY(waitSettled(tasks));
        practiceflow::taskAnalysis(tasks);
        QVERIFY(waitSettled(analysis));
        QTRY_VERIFY2_WITH_TIMEOUT(kScreen.contains(frameOnX(analysis)),
                                  qPrintable(QDebug::toString(frameOnX(analysis))), kWait);
        tasks->List1->setCurrentRow(0); // "选择题"
        choices = form<Form40>();
        QVERIFY(waitSettled(choices));
        QTRY_VERIFY_WITH_TIMEOUT(windowsAbove().contains(QStringLiteral("Form9")), kWait);
        analysis->close();
        QTRY_VERIFY_WITH_TIMEOUT(clientOnX(analysis).isNull(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(windowsAbove(), QStringList(), kWait);
    }
};

int main(int argc, char* argv[]) {
    XSession session;
    g_session = &session;
    QApplication app(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
