// The time bar on a Wayland session without X, where no window stays on top:
// under weston (headless, its desktop shell) the program runs on Qt's
// Wayland platform, and the bar comes up above the exam window shown with
// it, above the progress view it opens, and above the exam window again when
// the learner brings that window back ("隐藏试题", "显示试题"); when a window
// it is above closes, the bar and the run stay, the bar above the window
// left on screen; the learner drags it by its background. The stacking is
// the compositor's own, read from its scene graph (weston-debug, top-most
// window first). Skips, saying why, where weston cannot be started; under CI
// (CI set) it fails instead, since CI must run it.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/mockexam.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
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

    // The bar is shown anew as the child of each window it goes above. When
    // that window goes (closed, hidden or unloaded), the bar stays and goes
    // above the window of the run still on screen; the run goes on.
    void runKeptWhenTheWindowBelowTheBarCloses_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("试题分析 closed") << int(Row::TaskAnalysis);
        QTest::newRow("试题分析 closed while the exam window is hidden") << int(Row::TaskAnalysisAlone);
        QTest::newRow("作答进度 cancelled") << int(Row::ProgressView);
        QTest::newRow("answer pane ended") << int(Row::AnswerPane);
        QTest::newRow("试题评析 closed") << int(Row::AnalysisWindow);
        QTest::newRow("报警 closed (exam run)") << int(Row::Alarm);
    }

    void runKeptWhenTheWindowBelowTheBarCloses() {
        QFETCH(int, row);
        const auto r = Row(row);
        fake::Environment env;
        if (r == Row::Alarm)
            examflow::startExam(env, 0.0);
        else
            examflow::startTraining(QStringLiteral("第1套"));
        Form42* bar = form<Form42>();
        Form16* exam = form<Form16>();
        QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, exam), qPrintable(describe()), kWait);

        // The window the bar goes above, and the window of the run left on
        // screen once it is closed.
        Form* above = nullptr;
        Form* left = exam;
        switch (r) {
        case Row::TaskAnalysis:
        case Row::TaskAnalysisAlone:
            exam->Command4_Click(1); // 试题分析 of the Word task
            above = form<Form31>();
            break;
        case Row::ProgressView:
            bar->Label2_Click(); // 作答进度
            above = form<Form15>();
            break;
        case Row::AnswerPane:
            exam->Image3_Click(); // the choice questions; the exam window hides
            above = form<Form20>();
            break;
        case Row::AnalysisWindow:
            exam->Image3_Click();
            form<Form20>()->Command1_Click(); // 试题评析
            above = form<Form9>();
            left = form<Form20>();
            break;
        case Row::Alarm:
            bar->Minutes = mockexam::kAlarmMinutes + 1;
            bar->Timer1->fire(); // five minutes left: the alarm comes up
            above = form<Form17>();
            break;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, above), qPrintable(describe()), kWait);
        if (r == Row::TaskAnalysisAlone) {
            bar->Label6_Click(); // 隐藏试题
            QTRY_COMPARE_WITH_TIMEOUT(surfaceOf(exam), 0, kWait);
            left = nullptr;
        }

        const QString closed = above->windowTitle();
        const QPointer<Form> closedWindow = above;
        switch (r) {
        case Row::TaskAnalysis:
        case Row::TaskAnalysisAlone:
            QTest::mouseClick(form<Form31>()->Command2, Qt::LeftButton); // 关闭
            break;
        case Row::ProgressView:
            QTest::mouseClick(form<Form15>()->Command2, Qt::LeftButton); // 取消
            break;
        case Row::AnswerPane:
            form<Form20>()->Image3_Click(); // the end of the choice questions: the exam window again
            break;
        case Row::AnalysisWindow:
            above->close(); // its close box
            break;
        case Row::Alarm:
            QTest::mouseClick(form<Form17>()->Command1, Qt::LeftButton); // 关闭窗口
            break;
        }

        // The closed window leaves the desktop; the bar stays, above the
        // window left on screen (a close that reached the bar would end the
        // training run, or show the progress view in an exam run).
        const auto shows = [](const QString& title) {
            for (const View& v : stacking()) {
                if (v.title == title)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!shows(closed), qPrintable(describe()), kWait);
        // An unloaded window is deleted with its window system's window; a
        // close that this sends to the windows that belong to it comes
        // through the event loop right after.
        QTRY_VERIFY(!closedWindow || closedWindow->Loaded());
        QTest::qWait(200);
        QVERIFY2(isLoaded<Form42>() && bar->Visible() && surfaceOf(bar) != 0, qPrintable(describe()));
        QVERIFY(isLoaded<Form16>());
        QVERIFY(!isLoaded<Form15>() || !form<Form15>()->Visible());
        QVERIFY(!isLoaded<Form10>() || !form<Form10>()->Visible()); // the set chooser stays hidden
        // The same run: its own time bar and exam window, not new ones.
        QCOMPARE(form<Form42>(), bar);
        QCOMPARE(form<Form16>(), exam);
        QCOMPARE(env.application.quits, 0);
        if (left) {
            // Shown anew as the child of that window, which keeps it above
            // when the learner brings that window forward.
            using Stacked = QPair<QWidget*, QWidget*>;
            QTRY_VERIFY_WITH_TIMEOUT(env.placement.stacked.last() == Stacked(bar, left), kWait);
            QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, left), qPrintable(describe()), kWait);
        }

        if (r == Row::TaskAnalysisAlone) {
            bar->Label6_Click(); // 显示试题
            QTRY_VERIFY2_WITH_TIMEOUT(stackedAbove(bar, exam), qPrintable(describe()), kWait);
        }
    }

    // The borderless bar, which the compositor places, is dragged by its
    // background: a press there asks the window system for the move; a
    // press on a button does what the button does. (Headless weston has no
    // pointer, so the move itself cannot be seen; the press reaches the
    // desktop's placement through the recording one.)
    void barDraggedByItsBackground_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("moves");
        QTest::newRow("picture") << QStringLiteral("Image1") << true;
        QTest::newRow("clock") << QStringLiteral("Label5") << true;
        QTest::newRow("作答进度") << QStringLiteral("Label2") << false;
        QTest::newRow("帮助 (no handler)") << QStringLiteral("Label7") << false;
    }

    void barDraggedByItsBackground() {
        QFETCH(QString, part);
        QFETCH(bool, moves);
        fake::Environment env;
        examflow::startTraining(QStringLiteral("第1套"));
        Form42* bar = form<Form42>();
        QTRY_VERIFY2_WITH_TIMEOUT(surfaceOf(bar) != 0, qPrintable(describe()), kWait);
        const std::map<QString, QWidget*> parts{{QStringLiteral("Image1"), bar->Image1},
                                                {QStringLiteral("Label5"), bar->Label5},
                                                {QStringLiteral("Label2"), bar->Label2},
                                                {QStringLiteral("Label7"), bar->Label7}};
        QWidget* at = parts.at(part);
        // A point of the part that no other control covers.
        const QPoint point = part == QLatin1String("Image1") ? at->mapFrom(bar, QPoint(2, 2)) : at->rect().center();
        QCOMPARE(bar->childAt(at->mapTo(bar, point)), at);
        QTest::mousePress(at, Qt::LeftButton, {}, point);
        QCOMPARE(env.placement.moves, moves ? QList<QWidget*>{bar} : QList<QWidget*>{});
        QTest::mouseRelease(at, Qt::LeftButton, {}, point);
        QCOMPARE(env.placement.moves.size(), moves ? 1 : 0);
        QCOMPARE(isLoaded<Form15>() && form<Form15>()->Visible(), part == QLatin1String("Label2"));
    }

private:
    enum class Row { TaskAnalysis, TaskAnalysisAlone, ProgressView, AnswerPane, AnalysisWindow, Alarm };
};

int main(int argc, char* argv[]) {
    Weston weston;
    g_weston = &weston;
    QApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
