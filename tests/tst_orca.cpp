// What a screen-reader user hears, judged by Orca itself (Debian's screen
// reader) and not by a stand-in. The test starts its own desktop: Xvfb,
// openbox, a private session bus with the accessibility bus on it, and Orca
// with speech going nowhere and its debug log as the record of what it would
// have said. The test process is the program, on that X server with its
// accessibility bridge on and the desktop's own message boxes and menus; it walks
// chapter practice, the unit quiz, a training run and two mock exams as a
// learner does who has the keyboard alone: every step is keys typed on the X
// server's keyboard (Tab, Shift+Tab, the arrows, Space, Enter, F6, Alt+F4,
// digits), so that Orca sees every key, and the walk never activates a
// window, moves the focus or clicks for the learner. Only reading goes
// through AT-SPI from another process (tests/support/atspitool.py), as a
// screen reader's review does. The boxes of the login sequence and F6 are
// walked once more under xfwm4, which the test puts in openbox's place.
//
// Each row of the table is one step of that walk, in order: what the learner
// does, and what Orca must say for it: texts it says, texts it says in
// exactly one utterance (a new question, a pick), texts it never says (a
// selection that is none of the learner's, an option that is not the chosen
// one); or what AT-SPI must read. A step's utterances are those Orca speaks
// after it, until Orca has handled every event the program sent for it: the
// test then sends a fence (an event of an object of its own) and waits until
// Orca has dequeued it.
//
// Skips, saying why, where Xvfb, openbox, the session bus or Orca cannot be
// started; under CI (CI set) it fails instead, since CI must run it.
#include "support/bykeys.h"
#include "support/fakeplatform.h"
#include "support/xkeyboard.h"
#include "support/xsession.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/login.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "shell/form60.h"
#include "study/form2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// ---- Child processes -------------------------------------------------------

// A child that ends with the test's process, whatever ends it. In a group of
// its own when `group` is set, so that what it starts (the bus's services)
// ends with it. The environment is built before the fork: the test process
// has threads, and the child may only call what is safe after a fork.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    bool start(const QStringList& args, const QString& output, const QStringList& env = {}, bool group = false,
               int keepFd = -1) {
        std::vector<std::string> argStore, envStore;
        for (const QString& a : args)
            argStore.push_back(a.toStdString());
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const QString& o : env)
                replaced = replaced || o.section(QLatin1Char('='), 0, 0).toStdString() == name;
            if (!replaced)
                envStore.push_back(entry);
        }
        for (const QString& o : env) {
            if (o.contains(QLatin1Char('='))) // "NAME" alone unsets
                envStore.push_back(o.toStdString());
        }
        std::vector<char*> argv, envp;
        for (std::string& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : envStore)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string out = output.toStdString();

        m_group = group;
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (group)
                ::setpgid(0, 0);
            const int null = ::open("/dev/null", O_RDONLY);
            const int log = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(null, 0);
            ::dup2(log, 1);
            ::dup2(log, 2);
            if (keepFd >= 0)
                ::fcntl(keepFd, F_SETFD, 0); // handed on to the program
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (group)
            ::setpgid(m_pid, m_pid); // also here, so that no signal can miss the group
        return true;
    }

    bool running() {
        if (m_pid <= 0)
            return false;
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    void stop(int signal = SIGTERM) {
        if (m_pid <= 0)
            return;
        ::kill(m_group ? -m_pid : m_pid, signal);
        // A child that does not end at once is killed.
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(m_group ? -m_pid : m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (m_group)
            ::kill(-m_pid, SIGKILL); // what the group's leader left behind
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_group = false;
};

QString tail(const QString& file, int lines = 5) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList all = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return all.mid(qMax(0, all.size() - lines)).join(QStringLiteral(" | "));
}

// Reads a line from `fd` within `ms` milliseconds.
std::string readLine(int fd, int ms) {
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    pollfd pfd{fd, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(&pfd, 1, int(left)) <= 0)
            return {};
        char c;
        if (::read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
}

// ---- The desktop: X server, window manager, session bus ---------------------

// Started before the application connects; sets DISPLAY and the session bus
// for the test process and everything it starts.
class Desktop {
public:
    Desktop() {
        // TST_ORCA_KEEP=1 keeps the folder: Orca's debug log and the output
        // of the session bus and of Orca.
        if (qEnvironmentVariableIsSet("TST_ORCA_KEEP")) {
            m_dir.setAutoRemove(false);
            std::fprintf(stderr, "tst_orca: the desktop's folder is %s\n", qPrintable(m_dir.path()));
        }
        m_skip = start();
        if (!m_skip.isEmpty())
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1); // to say why the test cannot run
    }
    ~Desktop() {
        m_bus.stop();
        m_x.reset();
    }
    QString skipReason() const { return m_skip; }
    QString dir() const { return m_dir.path(); }
    XSession* session() const { return m_x.get(); }
    // The environment of the desktop's own programs: their settings in the
    // test's folder, not the user's.
    QStringList environment() const {
        return {QStringLiteral("XDG_CONFIG_HOME=") + dir() + QStringLiteral("/config"),
                QStringLiteral("XDG_DATA_HOME=") + dir() + QStringLiteral("/data")};
    }

private:
    QString start() {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        for (const char* sub : {"run", "config", "data", "orca"})
            QDir(dir()).mkpath(QString::fromLatin1(sub));
        // The sockets of the session (the accessibility bus's among them).
        const QString run = dir() + QStringLiteral("/run");
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ::setenv("XDG_RUNTIME_DIR", run.toLocal8Bit().constData(), 1);
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("dbus-daemon is not installed (scripts/setup.sh installs it)");
        m_x = std::make_unique<XSession>();
        if (!m_x->skipReason().isEmpty())
            return m_x->skipReason();

        // The session bus; the accessibility bus (at-spi-bus-launcher) and
        // its registry are started on it when first asked for.
        int fds[2];
        if (::pipe(fds) != 0)
            return QStringLiteral("no pipe for the session bus");
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const QString buslog = dir() + QStringLiteral("/dbus.log");
        m_bus.start({QStringLiteral("dbus-daemon"), QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=%1").arg(fds[1])},
                    buslog, environment(), true, fds[1]);
        ::close(fds[1]);
        const std::string address = readLine(fds[0], 20000);
        ::close(fds[0]);
        if (address.empty())
            return QStringLiteral("the session bus did not start: ") + tail(buslog);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        ::unsetenv("AT_SPI_BUS_ADDRESS");
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The desktop's bridge is on as when a screen reader runs.
        ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        return {};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<XSession> m_x; // Xvfb and openbox
    Child m_bus;
    QString m_skip;
};

Desktop* g_desktop = nullptr;

// Waits for `done`, handling events the moment they come: Orca asks the
// program for names, roles and states while it handles an event, and waits
// for each answer.
using bykeys::until;

// ---- The fence ---------------------------------------------------------------

// An object of the test's own, outside the program's windows, whose state
// changes are sent to the accessibility bus directly (past any filter of
// the program's). Orca handles events in the order they come, so once it
// has dequeued a change of the fence it has handled what came before; the
// fence's name says which change it was.
class FenceInterface : public QAccessibleObject {
public:
    explicit FenceInterface(QObject* o) : QAccessibleObject(o) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name : QString(); }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        s.checkable = true;
        s.checked = checked;
        return s;
    }
    QString name;
    bool checked = false;
};

// ---- Orca ----------------------------------------------------------------------

class Orca {
public:
    Orca() = default;
    ~Orca() { m_process.stop(SIGKILL); }

    // Starts Orca and waits until it hears the program; why not, or empty.
    QString start() {
        const QString orca = QStandardPaths::findExecutable(QStringLiteral("orca"));
        if (orca.isEmpty())
            return QStringLiteral("Orca is not installed (scripts/setup.sh installs orca)");
        // Orca's own launcher runs under the interpreter it names.
        QFile script(orca);
        if (!script.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1").arg(orca);
        const QString shebang = QString::fromLocal8Bit(script.readLine()).trimmed();
        if (!shebang.startsWith(QLatin1String("#!")))
            return QStringLiteral("%1 names no interpreter").arg(orca);
        m_interpreter = shebang.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);

        const QString dir = g_desktop->dir();
        m_log = dir + QStringLiteral("/orca/debug.log");
        QStringList env = g_desktop->environment();
        // No speech server: Orca would wait for one that has no sound device.
        env << QStringLiteral("SPEECHD_CMD=/bin/false")
            << QStringLiteral("SPEECHD_ADDRESS=unix_socket:%1/no-speech-server").arg(dir)
            << QStringLiteral("LC_ALL=C.UTF-8") << QStringLiteral("LANGUAGE");
        const QString output = dir + QStringLiteral("/orca/output.log");
        if (!m_process.start(m_interpreter + QStringList{QStringLiteral(LUMBRA_ATSPITOOL), QStringLiteral("orca"), orca,
                                                         dir + QStringLiteral("/orca"), m_log},
                             output, env, true))
            return QStringLiteral("Orca could not be started");
        const bool up =
            until([this] { return !m_process.running() || log().contains("ORCA: Starting ATSPI registry."); }, 60000);
        if (!up || !m_process.running())
            return QStringLiteral("Orca did not start: ") + tail(output) + QStringLiteral(" | ") + tail(m_log);
        // Orca hears the program once the program's bridge knows Orca
        // listens: a fence comes through.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (!fence(1000)) {
            if (Clock::now() > deadline || !m_process.running())
                return QStringLiteral("Orca does not hear the program: ") + tail(m_log);
        }
        return {};
    }

    QStringList interpreter() const { return m_interpreter; }
    qint64 mark() const { return QFileInfo(m_log).size(); }

    // Orca's debug log from `from` on, up to `to` when given.
    QByteArray log(qint64 from = 0, qint64 to = -1) const {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
            return {};
        return to < 0 ? f.readAll() : f.read(qMax<qint64>(0, to - from));
    }

    // What Orca said from `from` on (up to `to`), utterance by utterance.
    QStringList spoken(qint64 from, qint64 to = -1) const {
        // SPEECH OUTPUT: 'text' [voice=name] [{the voice's settings}] (or [{…}]), where
        // the text may run over several lines, indented in the log.
        static const QRegularExpression utterance(
            QStringLiteral("SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)? ?(?:\\[?\\{[^\\n]*\\}\\]?)?\\r?$"),
            QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
        static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n *"));
        QStringList out;
        QRegularExpressionMatchIterator it = utterance.globalMatch(QString::fromUtf8(log(from, to)));
        while (it.hasNext())
            out << it.next().captured(1).replace(lineBreak, QStringLiteral(" "));
        return out;
    }

    // Sends a fence and waits up to `ms` until Orca has dequeued it.
    bool fence(int ms = 30000) {
        const qint64 from = mark();
        m_fence->name = QStringLiteral("tst_orca fence %1").arg(++m_fences);
        m_fence->checked = !m_fence->checked;
        // A change of the checked state: Orca drops name changes in a flood
        // of events, but handles this one in turn, and says nothing of an
        // object that does not have the focus.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent e(m_fence, changed);
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        if (QPlatformAccessibility* a = integration ? integration->accessibility() : nullptr)
            a->notifyAccessibilityUpdate(&e);
        const QByteArray seen = "| " + m_fence->name.toUtf8() + "]";
        return until(
            [&] {
                const QByteArray l = log(from);
                int at = -1;
                while ((at = l.indexOf("Dequeued", at + 1)) >= 0) {
                    const int end = l.indexOf('\n', at);
                    if (l.mid(at, end < 0 ? -1 : end - at).contains(seen))
                        return true;
                }
                return false;
            },
            ms);
    }

    // Waits until Orca has handled every event the program sent from `from`
    // on, and then until it has said every text of `heard` or half a
    // second has passed: what Orca does right after the program's last
    // event (a window's focus presented once its activation is handled, a
    // notification waiting for it) comes next. Then once more until Orca
    // has caught up, so that nothing said twice goes unseen.
    void waitHeard(qint64 from, const QStringList& heard) {
        const auto said = [&] {
            const QString all = spoken(from).join(QLatin1Char('\n'));
            for (const QString& h : heard) {
                if (!all.contains(h))
                    return false;
            }
            return true;
        };
        fence();
        until(said, 500);
        fence();
    }

private:
    Child m_process;
    QStringList m_interpreter;
    QString m_log;
    QObject m_fenceObject;
    // Owned by Qt's accessibility cache, which deletes it with the object.
    FenceInterface* m_fence = [this] {
        auto* f = new FenceInterface(&m_fenceObject);
        QAccessible::registerAccessibleInterface(f);
        return f;
    }();
    int m_fences = 0;
};

// ---- The walk ------------------------------------------------------------------

enum class Check {
    Heard, // what Orca says after the step
    Read,  // what AT-SPI reads (the test reads up to an object)
};

// Texts known once the walk has come to them (a question's stem).
using Texts = std::function<QStringList()>;

// What a step must give.
struct Expect {
    Texts heard = {};       // each said, or read (Check::Read)
    Texts once = {};        // each said in exactly one utterance
    QStringList never = {}; // none of them said
};

using Step = std::function<void()>;

Orca* g_orca = nullptr;
fake::Environment* g_env = nullptr;
QString g_read; // what the last AT-SPI read gave

// Runs the AT-SPI client with `args` while the program answers it.
QString atspi(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList full = g_orca->interpreter();
    const QString program = full.takeFirst();
    p.start(program, full + QStringList{QStringLiteral(LUMBRA_ATSPITOOL)} + args);
    if (!until([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("atspitool %1: no answer in 60 s").arg(args.join(QLatin1Char(' ')));
    }
    g_read = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("atspitool %1: %2")
            .arg(args.join(QLatin1Char(' ')), QString::fromUtf8(p.readAllStandardError()).trimmed());
    return {};
}

QString pid() { return QString::number(QCoreApplication::applicationPid()); }

void readOverAtspi(const QString& role, const QString& name) {
    const QString error = atspi({QStringLiteral("read"), pid(), role, name});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Shown and active: where the keys go and what Orca follows.
bool active(QWidget* w) {
    return until([w] { return w->isVisible() && w->isActiveWindow(); });
}

// Whether window T is loaded, shown and active now; a window not loaded is
// left so (touching it would load it).
template <class T> bool activeNow() { return isLoaded<T>() && form<T>()->isVisible() && form<T>()->isActiveWindow(); }

// A key typed on the X server's keyboard, which goes to the focused control
// of the active window. The desktop's bridge first offers it to the screen
// reader's key listeners (Orca sees the key as a learner types it, and reads
// what follows in its light) and hands it on once they let it through: the
// key has done its work when `done` holds.
void key(Qt::Key k, Qt::KeyboardModifiers m, const std::function<bool()>& done) {
    bykeys::key(QKeyCombination(m, k), done);
}

using bykeys::choose;
using bykeys::pressOn;
using bykeys::retype;
using bykeys::tabTo;
using bykeys::type;

// A key that moves the focus (Tab, Shift+Tab, an arrow in an option group),
// typed `times` times, each once the last has moved it.
void moveFocus(Qt::Key k, Qt::KeyboardModifiers m = {}, int times = 1) {
    for (int i = 0; i < times && !QTest::currentTestFailed(); ++i) {
        QWidget* was = QApplication::focusWidget();
        key(k, m, [was] { return QApplication::focusWidget() != was; });
    }
}

// A row of a list chosen by keys: Tab into the list, the arrows to the row.
void chooseRow(QListWidget* list, int row) {
    tabTo(list);
    for (int i = 0; i < 40 && list->currentRow() != row && !QTest::currentTestFailed(); ++i) {
        const int was = list->currentRow();
        key(row > was ? Qt::Key_Down : Qt::Key_Up, {}, [list, was] { return list->currentRow() != was; });
    }
    QCOMPARE(list->currentRow(), row);
}

// The next message box (or pop-up menu) answered by `answer` once it is up
// and Orca has said what it says: a box is modal, so the walk goes on from
// inside its own event loop. What the row hears counts from the answer on;
// `first` runs right before the answer.
qint64 g_answeredAt = -1;
void answerNextBox(Qt::Key answer, const std::function<void()>& first = {}) {
    bykeys::answerNextBox(QKeyCombination(answer), [first] {
        g_orca->fence();
        g_answeredAt = g_orca->mark();
        if (first)
            first();
    });
}

// The window that opened a box active again once it closed, with the focus
// on `control`.
bool gotBack(QWidget* window, QWidget* control) {
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget() && window->isVisible() &&
           window->isActiveWindow() && control->hasFocus();
}

// The option (0 to 3) of the key of item `question` in the item store.
int keyOption(int question) { return int(QStringLiteral("ABCD").indexOf(store().Answer(question))); }

Texts fixed(const QStringList& texts) {
    return [texts] { return texts; };
}

// The name of the active window and of its focused control: what a screen
// reader says as a window is reached.
Texts reached() {
    return [] {
        QWidget* w = QApplication::activeWindow();
        QWidget* f = QApplication::focusWidget();
        QStringList out;
        if (w)
            out << (w->accessibleName().isEmpty() ? w->windowTitle() : w->accessibleName());
        if (f)
            out << f->accessibleName();
        return out;
    };
}

// The name of the focused control: what a screen reader says as Tab reaches
// it.
Texts focusedName() {
    return [] {
        QWidget* f = QApplication::focusWidget();
        return f ? QStringList{f->accessibleName()} : QStringList{QStringLiteral("(no focus)")};
    };
}

// What a text box shows, as one line: what a notification of it says.
Texts shown(const std::function<TextBox*()>& box) {
    return [box] { return QStringList{box()->Text().simplified()}; };
}

// The first line a text box shows: what a screen reader reads on entering it.
QString firstLine(const TextBox* box) {
    const QTextBlock block = box->document()->firstBlock();
    const QTextLine line = block.layout() ? block.layout()->lineAt(0) : QTextLine();
    return line.isValid() ? block.text().mid(line.textStart(), line.textLength()).trimmed() : block.text();
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Expect)

class OrcaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void walk_data();
    void walk();

private:
    std::unique_ptr<Orca> m_orca;
    std::unique_ptr<fake::Environment> m_env;
    std::unique_ptr<platform::MessageBoxes> m_boxes = platform::desktopMessageBoxes();
    std::unique_ptr<platform::Menus> m_menus = platform::desktopMenus();
    QString m_broken; // the row where the walk could not go on
};

void OrcaTest::initTestCase() {
    QString why = g_desktop->skipReason();
    if (why.isEmpty()) {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_orca = std::make_unique<Orca>();
        g_orca = m_orca.get();
        why = m_orca->start();
    }
    if (!why.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(why)); // CI installs everything the test needs
        QSKIP(qPrintable(why));
    }
    m_env = std::make_unique<fake::Environment>();
    g_env = m_env.get();
    // The desktop's boxes and menus, answered by keys as the learner
    // answers them.
    platform::services().messages = m_boxes.get();
    platform::services().menus = m_menus.get();
}

void OrcaTest::cleanupTestCase() {
    g_env = nullptr;
    m_env.reset();
    g_orca = nullptr;
    m_orca.reset();
}

void OrcaTest::walk_data() {
    QTest::addColumn<Step>("before"); // unheard: brings the learner to the step
    QTest::addColumn<Step>("step");
    QTest::addColumn<Check>("check");
    QTest::addColumn<Expect>("expect");

    const auto none = Step([] {});
    const auto row = [](const char* name, Step before, Step step, Expect expect, Check check = Check::Heard) {
        QTest::newRow(name) << before << step << check << expect;
    };
    const QStringList noSelection{QStringLiteral("Selection"), QStringLiteral("selected")};

    // The main menu's title, said once as the menu comes up: at the
    // program's start and each time the learner comes back to it.
    const auto menuTitle = [] { return QStringList{form<Form60>()->windowTitle()}; };
    row("主菜单: the program's start says the main menu once", none,
        [] {
            form<Form60>()->Show(); // the program's start
            QVERIFY(active(form<Form60>()));
        },
        {.once = menuTitle});

    // Excel's second chapter, reached from the menu as it came up by the
    // keys a learner types: its task page, then 下一题 by Return.
    row(
        "操作题: 下一题 says the next task",
        [] {
            key(Qt::Key_Tab, {}, [] { return form<Form60>()->Command2->hasFocus(); }); // 考点练习
            key(Qt::Key_Return, {}, [] { return activeNow<Form2>() && form<Form2>()->Text1->hasFocus(); });
            Form2* study = form<Form2>();
            moveFocus(Qt::Key_Backtab, Qt::ShiftModifier, 4);
            moveFocus(Qt::Key_Down, {}, 2);
            QVERIFY(study->Optton(3)->isChecked()); // Excel报表软件
            moveFocus(Qt::Key_Tab);
            key(Qt::Key_Down, {}, [study] { return study->List1->ListIndex() == 1; });
            QCOMPARE(study->List1->Text(), QStringLiteral("工作簿与多工作表的基本操作"));
            moveFocus(Qt::Key_Tab);
            key(Qt::Key_Return, {}, [] { return activeNow<Form40>(); }); // 本章节同步习题训练
            key(Qt::Key_Down, {}, [] { return activeNow<Form7>(); });    // 操作题
            moveFocus(Qt::Key_Tab, {}, 4);
            QVERIFY(form<Form7>()->hasBank());
            QVERIFY2(form<Form7>()->cmd(1)->hasFocus(), "four Tabs did not reach 下一题");
        },
        [] { key(Qt::Key_Return, {}, [] { return store().CurrentChoice == 2; }); },
        {.heard = fixed({QStringLiteral("新建一个工作簿，完成下列操作。")}),
         .once = shown([] { return form<Form7>()->Text1; })});

    // The study window, opened from the main menu: its outline box has the
    // focus, the first subject is chosen.
    row(
        "学习科目: the outline read whole",
        [] {
            // Back from the task page to the main menu.
            pressOn(form<Form7>()->Command8, [] { return activeNow<Form2>(); });
            pressOn(form<Form2>()->Command3, [] { return activeNow<Form60>(); });
            tabTo(form<Form60>()->Command2);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form2>() && form<Form2>()->Text1->hasFocus(); }); },
        {.heard = [] {
            return QStringList{QStringLiteral("考点概述"), firstLine(form<Form2>()->Text1)};
        }});
    row("学习科目: Tab into the subjects: the group's title once", none,
        [] { key(Qt::Key_Tab, {}, [] { return form<Form2>()->Optton(1)->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("计算机基础知识"), QStringLiteral("selected radio button")}),
         .once = fixed({QStringLiteral("选择学习章节")}),
         .never = {QStringLiteral("利用Word")}});
    row("学习科目: Down says the next subject, not the group's title", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form2>()->Optton(2)->isChecked(); }); },
        {.heard = [] { return QStringList{form<Form2>()->Optton(2)->text()}; },
         .never = {QStringLiteral("选择学习章节")}});

    // Chapter practice with Word's chapters.
    row(
        "章节: Tab into the list",
        [] {
            Form2* study = form<Form2>();
            choose(study->Optton(2));
            QCOMPARE(study->List1->ListIndex(), 0);
            tabTo(study->Command1);
        },
        [] { key(Qt::Key_Backtab, Qt::ShiftModifier, [] { return form<Form2>()->List1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("章节"), QStringLiteral("以任务为导向的应用界面")})});
    row("章节: Down", none, [] { key(Qt::Key_Down, {}, [] { return form<Form2>()->List1->ListIndex() == 1; }); },
        {.once = fixed({QStringLiteral("创建并编辑文档")})});
    row("章节: two more Downs", none,
        [] {
            key(Qt::Key_Down, {}, [] { return form<Form2>()->List1->ListIndex() == 2; });
            key(Qt::Key_Down, {}, [] { return form<Form2>()->List1->ListIndex() == 3; });
        },
        {.heard = fixed({QStringLiteral("公式编辑器")})});
    row(
        "a choice page without questions", [] { tabTo(form<Form2>()->Command1); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form40>(); }); },
        {.once = fixed({QStringLiteral("本章节暂无选择题。")})});
    row(
        "习题类型: Tab into the list", [] { tabTo(form<Form40>()->Command5); },
        [] { key(Qt::Key_Tab, {}, [] { return form<Form40>()->List1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("习题类型"), QStringLiteral("选择题")})});
    row("习题类型: Down", none, [] { key(Qt::Key_Down, {}, [] { return activeNow<Form7>(); }); },
        {.heard = fixed({QStringLiteral("习题类型"), QStringLiteral("操作题.")})});
    row("习题类型: Up", none, [] { key(Qt::Key_Up, {}, [] { return activeNow<Form40>(); }); },
        {.heard = fixed({QStringLiteral("习题类型"), QStringLiteral("选择题.")})});

    // The choice page of Word's first chapter: a wrong answer, then the
    // next question.
    row(
        "选择题: 下一题 says the next question",
        [] {
            pressOn(form<Form40>()->Command5, [] { return activeNow<Form2>(); });
            chooseRow(form<Form2>()->List1, 0);
            pressOn(form<Form2>()->Command1, [] { return activeNow<Form40>(); });
            Form40* page = form<Form40>();
            QVERIFY(page->hasBank());
            choose(page->Optbutton((keyOption(1) + 1) % 4));
            tabTo(page->cmd(1));
        },
        [] { key(Qt::Key_Space, {}, [] { return store().CurrentChoice == 2; }); },
        {.once = shown([] { return form<Form40>()->Text1; })});
    row(
        "选择题: Tab into the options lands on (A)", [] { tabTo(form<Form40>()->Text1); },
        [] { key(Qt::Key_Tab, {}, [] { return form<Form40>()->Optbutton(0)->hasFocus(); }); },
        {.heard =
             [] {
                 return QStringList{form<Form40>()->Optbutton(0)->Caption(), QStringLiteral("not selected")};
             },
         .never = {QStringLiteral("(B)"), QStringLiteral("(C)"), QStringLiteral("(D)")}});
    row(
        "a public-basics practice page",
        [] {
            pressOn(form<Form40>()->Command5, [] { return activeNow<Form2>(); });
            choose(form<Form2>()->Optton(11));
            tabTo(form<Form2>()->Command1);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form6>(); }); },
        {.heard = fixed({QStringLiteral("公共基础知识的四个科目不设章节同步习题")})});

    // The unit quiz.
    row(
        "主菜单: 返回 from the subjects says the main menu once",
        [] {
            pressOn(form<Form6>()->Command5, [] { return activeNow<Form2>(); });
            tabTo(form<Form2>()->Command3);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form60>(); }); }, {.once = menuTitle});
    row(
        "测验单元: Tab into the box",
        [] {
            pressOn(form<Form60>()->Command3, [] { return activeNow<Form4>(); });
            tabTo(form<Form4>()->Text1);
        },
        [] { key(Qt::Key_Backtab, Qt::ShiftModifier, [] { return form<Form4>()->Combo1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("测验单元")}),
         .once = fixed({QStringLiteral("计算机基础知识")}),
         .never = noSelection});
    const auto unitStem = shown([] { return form<Form4>()->Text1; });
    const auto unitPicked = [unitStem](const QString& unit) {
        return Expect{.once = [unit, unitStem] { return QStringList{unit} + unitStem(); },
                      .never = {QStringLiteral("Selection"), QStringLiteral("selected")}};
    };
    row(
        "测验单元: Down says the unit and its first question", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form4>()->loadedUnit() == QStringLiteral("Word文字处理"); }); },
        unitPicked(QStringLiteral("Word文字处理")));
    row(
        "测验单元: a second Down", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form4>()->loadedUnit() == QStringLiteral("Excel报表软件"); }); },
        unitPicked(QStringLiteral("Excel报表软件")));
    row(
        "测验单元: the arrows to a unit further on", none,
        [] {
            ComboBox* box = form<Form4>()->Combo1;
            const int target = box->findText(QStringLiteral("数据结构与算法"));
            for (int i = 0; i < 8 && box->currentIndex() != target && !QTest::currentTestFailed(); ++i) {
                const QString was = form<Form4>()->loadedUnit();
                key(target > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up, {},
                    [was] { return form<Form4>()->loadedUnit() != was; });
            }
            QCOMPARE(form<Form4>()->loadedUnit(), QStringLiteral("数据结构与算法"));
        },
        unitPicked(QStringLiteral("数据结构与算法")));
    row("测验单元: leaving the box", none,
        [] { key(Qt::Key_Tab, {}, [] { return form<Form4>()->Text1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("试题")}), .never = noSelection});
    row("单元测验: the menu key's menu closed by Escape gives the stem back", none,
        [] {
            answerNextBox(Qt::Key_Escape);
            key(Qt::Key_Menu, {}, [] { return g_answeredAt >= 0 && gotBack(form<Form4>(), form<Form4>()->Text1); });
            QVERIFY(!QApplication::activePopupWidget());
        },
        {.heard = fixed({QStringLiteral("试题")})});
    row(
        "单元测验: 下一题 says the next question",
        [] {
            Form4* quiz = form<Form4>();
            choose(quiz->Optbutton(keyOption(1)));
            tabTo(quiz->cmd(1));
        },
        [] { key(Qt::Key_Space, {}, [] { return form<Form4>()->CurrentQuestion == 2; }); }, {.once = unitStem});
    row(
        "the unit score", [] { tabTo(form<Form4>()->Command1); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form3>(); }); },
        {.heard = fixed({QStringLiteral("本单元测验得分：2.5")})});
    row(
        "评析: a number pressed says the answer and the key",
        [] {
            Form3* review = form<Form3>();
            pressOn(review->Label3(2), [] { return store().CurrentChoice == 2; });
            tabTo(review->Label3(1));
        },
        [] { key(Qt::Key_Space, {}, [] { return store().CurrentChoice == 1; }); },
        {.heard =
             [] {
                 const QString k = store().Answer(1);
                 return QStringList{QStringLiteral("你选择的答案：") + k, QStringLiteral("本题正确答案：") + k,
                                    QStringLiteral("做对试题")};
             },
         .once = [] { return QStringList{store().QuestionText(1).simplified()}; }});

    // The mock exam's mode chooser, opened from the main menu: training
    // chosen, its option with the focus, the exam's beside it.
    row(
        "主菜单: 返回 from the quiz says the main menu once",
        [] {
            pressOn(form<Form3>()->Command5, [] { return activeNow<Form4>(); });
            tabTo(form<Form4>()->Command2);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form60>(); }); }, {.once = menuTitle});
    // The modes stand in a row: every arrow moves between them, and each
    // says the mode and what it means, without the group's title.
    const QString trainingMeans = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
    const QString examMeans = QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
    const QString modeGroup = QStringLiteral("学习模式");
    row(
        "模式: coming up, the chooser says what the chosen mode means", [] { tabTo(form<Form60>()->Command4); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form43>(); }); },
        {.heard = fixed({QStringLiteral("全国计算机等级考试_MS Office高级应用（二级）"), QStringLiteral("训练模式")}),
         .once = fixed({trainingMeans}),
         .never = {examMeans}});
    row(
        "模式: Right picks the exam and says what it means", [] { tabTo(form<Form43>()->Option1(0)); },
        [] { key(Qt::Key_Right, {}, [] { return form<Form43>()->Option1(1)->isChecked(); }); },
        {.heard = fixed({QStringLiteral("考试模式")}), .once = fixed({examMeans}), .never = {modeGroup}});
    row("模式: Up picks the training again", none,
        [] { key(Qt::Key_Up, {}, [] { return form<Form43>()->Option1(0)->isChecked(); }); },
        {.heard = fixed({QStringLiteral("训练模式")}), .once = fixed({trainingMeans}), .never = {modeGroup}});
    row("模式: Down picks the exam again", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form43>()->Option1(1)->isChecked(); }); },
        {.heard = fixed({QStringLiteral("考试模式")}), .once = fixed({examMeans}), .never = {modeGroup}});
    row(
        "模式: Tab into the modes lands on the chosen one, the group's title once",
        [] { tabTo(form<Form43>()->Command3); },
        [] { key(Qt::Key_Tab, {}, [] { return form<Form43>()->Option1(1)->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("考试模式"), QStringLiteral("selected radio button")}),
         .once = fixed({modeGroup}),
         .never = {QStringLiteral("训练模式")}});

    // Training mode: the set chooser and a run.
    row(
        "请选择习题套数: Tab into the box",
        [] {
            Form43* mode = form<Form43>();
            choose(mode->Option1(0));
            pressOn(mode->Command4, [] { return activeNow<Form10>(); });
            tabTo(form<Form10>()->Command2);
        },
        [] { key(Qt::Key_Backtab, Qt::ShiftModifier, [] { return form<Form10>()->Combo1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("请选择习题套数")}),
         .once = fixed({QStringLiteral("第1套")}),
         .never = noSelection});
    row("请选择习题套数: Down", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form10>()->Combo1->Text() == QStringLiteral("第2套"); }); },
        {.once = fixed({QStringLiteral("第2套")}), .never = noSelection});
    row("请选择习题套数: a second Down", none,
        [] { key(Qt::Key_Down, {}, [] { return form<Form10>()->Combo1->Text() == QStringLiteral("第3套"); }); },
        {.once = fixed({QStringLiteral("第3套")}), .never = noSelection});
    row(
        "考试窗口: what it says heard on entering", [] { tabTo(form<Form10>()->Command2); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form16>(); }); },
        {.heard =
             fixed({QStringLiteral("本部分共20小题，每小题1分，共20分。"), QStringLiteral("选择题 20分"),
                    QStringLiteral("字处理 30分"), QStringLiteral("电子表格 30分"), QStringLiteral("演示文稿 20分")}),
         .once = fixed({QStringLiteral("一、选择题（20分）")})});
    // An option of the answer pane reached by keys, not chosen yet.
    const auto toOption = [](int option) {
        Form20* pane = form<Form20>();
        tabTo(pane->Text1);
        key(Qt::Key_Tab, {}, [pane] { return pane->Option1(0)->hasFocus(); });
        for (int i = 0; i < option; ++i) {
            key(Qt::Key_Down, {}, [pane, i] { return pane->Option1(i + 1)->hasFocus(); });
        }
        QVERIFY(!pane->Option1(option)->isChecked());
    };
    const auto paneStem = [](int n) {
        return Texts(
            [n] { return QStringList{(QStringLiteral("第%1题 ").arg(n) + store().QuestionText(n)).simplified()}; });
    };
    row(
        "开始作答: the answer pane says its first question", [] { tabTo(form<Form16>()->Image3); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form20>(); }); }, {.once = paneStem(1)});
    row(
        "the first verdict of a training run", [toOption] { toOption(keyOption(store().CurrentChoice)); },
        [] { key(Qt::Key_Space, {}, [] { return form<Form20>()->Option1(keyOption(1))->isChecked(); }); },
        {.once = fixed({QStringLiteral("恭喜您，选择正确！")})});
    row(
        "a later verdict",
        [toOption] {
            pressOn(form<Form20>()->Image2(1), [] { return store().CurrentChoice == 2; });
            toOption((keyOption(store().CurrentChoice) + 1) % 4);
        },
        [] { key(Qt::Key_Space, {}, [] { return form<Form20>()->Option1((keyOption(2) + 1) % 4)->isChecked(); }); },
        {.once = fixed({QStringLiteral("您的选择不正确，请重新选择！")})});
    row(
        "答题: 下一题 says the next question", [] { tabTo(form<Form20>()->Image2(1)); },
        [] { key(Qt::Key_Space, {}, [] { return store().CurrentChoice == 3; }); }, {.once = paneStem(3)});
    row(
        "答题: Tab into the options lands on (A)", [] { tabTo(form<Form20>()->Text1); },
        [] { key(Qt::Key_Tab, {}, [] { return form<Form20>()->Option1(0)->hasFocus(); }); },
        {.heard =
             [] {
                 return QStringList{form<Form20>()->Option1(0)->Caption(), QStringLiteral("not selected")};
             },
         .never = {QStringLiteral("（B）"), QStringLiteral("（C）"), QStringLiteral("（D）")}});
    // Where the Part leaves the Tab order open: from the options to 下一题
    // and 上一题, then the answer card (试题评析 before it once it shows).
    const auto tabFromHere = [](const std::function<QWidget*()>& to) {
        return Step([to] {
            QWidget* was = QApplication::focusWidget();
            key(Qt::Key_Tab, {}, [was] { return QApplication::focusWidget() != was; });
            QCOMPARE(QApplication::focusWidget(), to());
        });
    };
    row("答题: Tab from the options reaches 下一题", none, tabFromHere([] { return form<Form20>()->Image2(1); }),
        {.heard = fixed({QStringLiteral("下一题")})});
    row("答题: the next Tab 上一题", none, tabFromHere([] { return form<Form20>()->Image2(0); }),
        {.heard = fixed({QStringLiteral("上一题")})});
    row("答题: the next Tab the answer card", none, tabFromHere([] {
            Form20* pane = form<Form20>();
            return pane->Command1->isVisible() ? static_cast<QWidget*>(pane->Command1) : pane->Label3(1);
        }),
        {.heard = focusedName()});
    row(
        "答题: a card number says its question", [] { tabTo(form<Form20>()->Label3(7)); },
        [] { key(Qt::Key_Space, {}, [] { return store().CurrentChoice == 7; }); }, {.once = paneStem(7)});
    // F6 from the answer pane: the exam window is hidden while the pane is
    // up, so the time bar comes next. The bar of a training run shows 119
    // and 60 apart, its colon blank and its clock stopped: the minutes
    // left, once for as long as they stay.
    row("F6 in the answer pane reaches the time bar: its minutes once, also when reached again", none,
        [] {
            key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); });
            key(Qt::Key_F6, Qt::ShiftModifier, [] { return activeNow<Form20>(); });
            key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); });
        },
        {.heard = reached(), .once = fixed({QStringLiteral("剩余119分钟")}), .never = {QStringLiteral("秒")}});
    row("Shift+F6 goes back to the answer pane", none,
        [] { key(Qt::Key_F6, Qt::ShiftModifier, [] { return activeNow<Form20>(); }); }, {.heard = reached()});

    // Exam mode: the training run ended by "退出" on the time bar, back to
    // the mode chooser, the login pages.
    row(
        "考生登录: the admission number read whole, the hint with the number once",
        [] {
            key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); });
            pressOn(form<Form42>()->Label8, [] { return activeNow<Form10>(); }); // 退出
            pressOn(form<Form10>()->Command1, [] { return activeNow<Form43>(); });
            choose(form<Form43>()->Option1(1));
            tabTo(form<Form43>()->Command4);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form12>() && form<Form12>()->Text1->hasFocus(); }); },
        {.heard = fixed({QStringLiteral("准考证号"), QStringLiteral("428736254718")}),
         .once = [] { return QStringList{form<Form12>()->Label5->Caption()}; }});
    row(
        "考生须知: the rules heard on entering",
        [] {
            // "请问是否正确？": Yes is the default.
            answerNextBox(Qt::Key_Return);
            pressOn(form<Form12>()->Image5, [] { return activeNow<Form13>(); });
            tabTo(form<Form13>()->Image4);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form14>(); }); },
        {.heard =
             fixed({QStringLiteral("考生须知"), QStringLiteral("二、"), QStringLiteral("三、"), QStringLiteral("四、"),
                    QStringLiteral("五、"), QStringLiteral("六、"), QStringLiteral("七、"),
                    QStringLiteral("选择题 20分"), QStringLiteral("字处理题 30分"), QStringLiteral("电子表格题 30分"),
                    QStringLiteral("演示文稿题 20分"), QStringLiteral("考试时间 120分钟")}),
         .once = fixed({QStringLiteral("一、")})});
    row(
        "the rules read over AT-SPI before 已阅读", none,
        [] { readOverAtspi(QStringLiteral("check box"), QStringLiteral("已阅读")); },
        {.heard = fixed({QStringLiteral("考生须知"), QStringLiteral("一、"), QStringLiteral("二、"),
                         QStringLiteral("三、"), QStringLiteral("四、"), QStringLiteral("五、"), QStringLiteral("六、"),
                         QStringLiteral("七、"), QStringLiteral("选择题"), QStringLiteral("字处理题"),
                         QStringLiteral("电子表格题"), QStringLiteral("演示文稿题"), QStringLiteral("120分钟")})},
        Check::Read);
    row(
        "考试时间: reaching the time bar says the time left",
        [] {
            Form14* rules = form<Form14>();
            pressOn(rules->Check1, [rules] { return rules->Check1->Value(); });
            pressOn(rules->Image3, [] { return activeNow<Form16>(); });
            for (int i = 0; i < 8; ++i)
                form<Form42>()->Timer2->fire();
            QCOMPARE(form<Form42>()->Label3->Caption(), QStringLiteral("52"));
        },
        // The bar is kept out of the task bar, and so out of the window
        // manager's Alt+Tab: F6 reaches it.
        [] { key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); }); },
        {.once = fixed({QStringLiteral("剩余119分52秒")})});
    row("考试时间: the seconds go by without a word", none,
        [] {
            for (int i = 0; i < 3; ++i)
                form<Form42>()->Timer2->fire();
            QCOMPARE(form<Form42>()->Label3->Caption(), QStringLiteral("49"));
        },
        {.never = {QStringLiteral("秒"), QStringLiteral("4")}});

    // F6 and Shift+F6 between the exam window and the time bar.
    const QString examCaption = QStringLiteral("NCRE无纸化");
    row("F6 in the time bar goes round to the exam window", none,
        [] { key(Qt::Key_F6, {}, [] { return activeNow<Form16>(); }); },
        {.heard = reached(), .never = {QStringLiteral("剩余")}});
    row("Shift+F6 in the exam window reaches the time bar: the time once", none,
        [] { key(Qt::Key_F6, Qt::ShiftModifier, [] { return activeNow<Form42>(); }); },
        {.heard = reached(), .once = fixed({QStringLiteral("剩余119分49秒")})});

    // The exam ended by keys: "交卷", "确定", the result sheet's "退出".
    row(
        "交卷 by keys: the progress view", [] { tabTo(form<Form42>()->Label8); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form15>(); }); },
        {.heard = fixed({QStringLiteral("作答进度")})});
    row("F6 in the progress view goes round to the exam window", none,
        [] { key(Qt::Key_F6, {}, [] { return activeNow<Form16>(); }); }, {.heard = reached()});
    row(
        "确定 hands the exam in: the result sheet",
        [] {
            key(Qt::Key_F6, Qt::ShiftModifier, [] { return activeNow<Form15>(); });
            tabTo(form<Form15>()->Command1);
        },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form1>(); }); },
        {.heard = fixed({QStringLiteral("试题评判与分析")})});
    row(
        "退出 on the result sheet: the mode chooser", [] { tabTo(form<Form1>()->Command1); },
        [] { key(Qt::Key_Space, {}, [] { return activeNow<Form43>(); }); },
        {.heard = fixed({QStringLiteral("全国计算机等级考试_MS Office高级应用（二级）")})});

    // Another exam: the login page again, a wrong number first, then "否";
    // the empty number; the start without the tick; then the set drawn
    // (第7套), started once, the time bar by F6, the exam window closed by
    // Alt+F4; handed in by keys. Each box gives the page that opened it
    // back, with the focus where it was or where the login check puts it.
    // Under openbox the way also takes in what each page shows: the details
    // page, two questions answered (the first right, the second wrong), a
    // task page turned, 隐藏试题, the progress view's counts and marks, the
    // result sheet's score and rows.
    const auto loginBoxRows = [&row, examCaption, toOption](const QString& wm) {
        const auto name = [wm](const char* n) { return (wm + QString::fromUtf8(n)).toUtf8(); };
        const bool xfwm4 = !wm.isEmpty();
        row(
            name("考生登录 again: the keyboard in the number field").constData(),
            [xfwm4] {
                if (xfwm4) {
                    const QString why = g_desktop->session()->replaceWindowManager(XSession::WindowManager::Xfwm4);
                    QVERIFY2(why.isEmpty(), qPrintable(why));
                }
                QVERIFY(active(form<Form43>()));
                choose(form<Form43>()->Option1(1));
                tabTo(form<Form43>()->Command4);
            },
            [] {
                key(Qt::Key_Space, {}, [] { return activeNow<Form12>(); });
                QVERIFY2(form<Form12>()->Text1->hasFocus(), "the login page's keyboard is not in the number field");
            },
            {.heard =
                 [] {
                     return QStringList{QStringLiteral("准考证号"), form<Form12>()->Text1->Text()};
                 },
             .never = {QStringLiteral("下一步"), QStringLiteral("模拟准考证号为")}});
        row(
            name("考生登录: a wrong number, then 否: the page back, the number field").constData(),
            [] {
                tabTo(form<Form12>()->Text1);
                retype(QStringLiteral("1"));
                tabTo(form<Form12>()->Image5);
            },
            [] {
                // "准考证号：1不存在，退出登录系统吗？": No is the default.
                answerNextBox(Qt::Key_Return);
                key(Qt::Key_Space, {},
                    [] { return g_answeredAt >= 0 && gotBack(form<Form12>(), form<Form12>()->Text1); });
            },
            {.heard = fixed({QStringLiteral("考生登录"), QStringLiteral("准考证号")})});
        row(
            name("考生登录: a digit typed after the box goes into the number field").constData(), [] {},
            [] {
                type(QStringLiteral("2"));
                QCOMPARE(form<Form12>()->Text1->Text(), QStringLiteral("12"));
            },
            {});
        row(
            name("考生登录: the empty-number box, then 确定: the number field").constData(),
            [] {
                retype(QString());
                tabTo(form<Form12>()->Image5);
            },
            [] {
                answerNextBox(Qt::Key_Return); // OK is the default
                key(Qt::Key_Space, {},
                    [] { return g_answeredAt >= 0 && gotBack(form<Form12>(), form<Form12>()->Text1); });
            },
            {.heard = fixed({QStringLiteral("考生登录"), QStringLiteral("准考证号")})});
        if (!xfwm4) {
            // On a loaded machine the window manager answers late: the page
            // the box gives back is active once, when the window manager
            // gives it the focus, and heard once. The window manager stands
            // still from the answer until a while after the box went.
            row(
                name("考生登录: the box again while the window manager is slow: the page heard once").constData(),
                [] { tabTo(form<Form12>()->Image5); },
                [] {
                    answerNextBox(Qt::Key_Return, [] {
                        g_desktop->session()->holdWindowManager(true);
                        QTimer::singleShot(800, qApp, [] { g_desktop->session()->holdWindowManager(false); });
                    });
                    key(Qt::Key_Space, {},
                        [] { return g_answeredAt >= 0 && gotBack(form<Form12>(), form<Form12>()->Text1); });
                },
                {.heard = fixed({QStringLiteral("准考证号")}), .once = fixed({QStringLiteral("考生登录")})});
            row(
                name("考生信息: the details page says the number, name and identity number it shows").constData(),
                [] {
                    g_env->random.values = {0.31}; // the draw: 第7套 of 20
                    tabTo(form<Form12>()->Text1);
                    retype(QStringLiteral("428736254718"));
                    tabTo(form<Form12>()->Image5);
                },
                [] {
                    answerNextBox(Qt::Key_Return); // "请问是否正确？": Yes is the default
                    key(Qt::Key_Space, {}, [] { return activeNow<Form13>(); });
                },
                {.once = [] {
                    const Form13* page = form<Form13>();
                    return QStringList{QStringLiteral("准考证号：") + page->Label2->Caption(),
                                       QStringLiteral("姓名：") + page->Label1->Caption(),
                                       QStringLiteral("身份证号：") + page->Label3->Caption()};
                }});
        }
        row(
            name("考生须知: the start without 已阅读, then 确定: the start again").constData(),
            [] {
                if (!activeNow<Form13>()) {
                    g_env->random.values = {0.31}; // the draw: 第7套 of 20
                    tabTo(form<Form12>()->Text1);
                    retype(QStringLiteral("428736254718"));
                    answerNextBox(Qt::Key_Return); // Yes is the default
                    pressOn(form<Form12>()->Image5, [] { return activeNow<Form13>(); });
                }
                pressOn(form<Form13>()->Image4, [] { return activeNow<Form14>(); });
                tabTo(form<Form14>()->Image3);
            },
            [] {
                // "只有勾选了已阅读才能进行考试！": OK is the default.
                answerNextBox(Qt::Key_Return);
                key(Qt::Key_Space, {},
                    [] { return g_answeredAt >= 0 && gotBack(form<Form14>(), form<Form14>()->Image3); });
            },
            {.heard = fixed({QStringLiteral("考生须知"), QStringLiteral("开始考试并计时")})});
        row(
            name("开始考试并计时: the exam window alone is activated, its words said once").constData(),
            [] {
                Form14* rules = form<Form14>();
                pressOn(rules->Check1, [rules] { return rules->Check1->Value(); });
                tabTo(rules->Image3);
            },
            [] {
                int exam = 0, bar = 0;
                const auto counted = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) {
                    if (w && isLoaded<Form16>() && w == form<Form16>()->windowHandle())
                        ++exam;
                    if (w && isLoaded<Form42>() && w == form<Form42>()->windowHandle())
                        ++bar;
                });
                key(Qt::Key_Space, {}, [] { return activeNow<Form16>(); });
                until([] { return false; }, 1500); // the window manager's own moves come late, if at all
                QObject::disconnect(counted);
                QCOMPARE(examrun::currentSet(), QStringLiteral("第7套"));
                QVERIFY(activeNow<Form16>());
                QCOMPARE(bar, 0);
                QCOMPARE(exam, 1);
            },
            {.once = fixed({examCaption, QStringLiteral("一、选择题（20分）")}),
             .never = {QStringLiteral("剩余"), QStringLiteral("考试时间")}});
        if (!xfwm4) {
            row(
                name("字处理: turning to the page says its title, the keyboard stays on its tab").constData(),
                [toOption] {
                    // The first question answered right, the second wrong,
                    // then back to the exam window.
                    pressOn(form<Form16>()->Image3, [] { return activeNow<Form20>(); });
                    toOption(keyOption(1));
                    key(Qt::Key_Space, {}, [] { return form<Form20>()->Option1(keyOption(1))->isChecked(); });
                    pressOn(form<Form20>()->Image2(1), [] { return store().CurrentChoice == 2; });
                    toOption((keyOption(2) + 1) % 4);
                    key(Qt::Key_Space, {}, [] { return form<Form20>()->Option1((keyOption(2) + 1) % 4)->isChecked(); });
                    pressOn(form<Form20>()->Image3, [] { return activeNow<Form16>(); }); // 结束选择题
                    tabTo(form<Form16>()->Image13(0));
                },
                [] {
                    key(Qt::Key_Space, {}, [] { return form<Form16>()->page() == 2; });
                    QVERIFY2(form<Form16>()->Image13(1)->hasFocus(), "the keyboard left the page's tab");
                },
                {.once = fixed({QStringLiteral("二、字处理题（30分）")}),
                 .never = {QStringLiteral("选择题 push button")}});
            row(
                name("字处理: the next Tab reads the task").constData(), [] {},
                [] { key(Qt::Key_Tab, {}, [] { return form<Form16>()->Text1->hasFocus(); }); },
                {.heard = [] { return QStringList{firstLine(form<Form16>()->Text1)}; }});
        }
        row(
            name("F6 in the exam window reaches the time bar: the time once").constData(), [] {},
            [] { key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); }); },
            {.heard = reached(), .once = [] {
                 const Form42* bar = form<Form42>();
                 return QStringList{QStringLiteral("剩余%1分%2秒").arg(bar->Label5->Caption(), bar->Label3->Caption())};
             }});
        row(
            name("Shift+F6 in the time bar goes back to the exam window").constData(), [] {},
            [] { key(Qt::Key_F6, Qt::ShiftModifier, [] { return activeNow<Form16>(); }); },
            {.heard = reached(), .never = {QStringLiteral("剩余")}});
        if (!xfwm4) {
            row(
                name("隐藏试题 says its new name").constData(),
                [] {
                    key(Qt::Key_F6, {}, [] { return activeNow<Form42>(); });
                    tabTo(form<Form42>()->Label6);
                },
                [] {
                    key(Qt::Key_Space, {}, [] {
                        return !form<Form16>()->isVisible() &&
                               form<Form42>()->Label6->Caption() == QStringLiteral("显示试题");
                    });
                },
                {.once = fixed({QStringLiteral("显示试题")})});
            row(
                name("显示试题 brings the exam window back").constData(), [] {},
                [] { key(Qt::Key_Space, {}, [] { return activeNow<Form16>(); }); }, {.heard = reached()});
        }
        row(
            name("Alt+F4 closes the exam window: the time bar has the keyboard").constData(), [] {},
            [] {
                key(Qt::Key_F4, Qt::AltModifier, [] { return !form<Form16>()->isVisible() && activeNow<Form42>(); });
                until([] { return false; }, 1500); // the window manager's own choice comes late, if at all
                QWidget* a = QApplication::activeWindow();
                QVERIFY2(activeNow<Form42>(), a ? a->metaObject()->className() : "no window active");
            },
            {.heard = reached()});
        if (xfwm4) {
            row(
                name("交卷, 确定 and 退出 by keys: the mode chooser").constData(),
                [] {
                    pressOn(form<Form42>()->Label8, [] { return activeNow<Form15>(); });  // 交卷
                    pressOn(form<Form15>()->Command1, [] { return activeNow<Form1>(); }); // 确定
                    tabTo(form<Form1>()->Command1);
                },
                [] { key(Qt::Key_Space, {}, [] { return activeNow<Form43>(); }); }, // 退出
                {.heard = fixed({QStringLiteral("全国计算机等级考试_MS Office高级应用（二级）")})});
            return;
        }
        // Two of the 23 items answered.
        row(
            name("交卷: the progress view says its counts and its question").constData(),
            [] { tabTo(form<Form42>()->Label8); }, [] { key(Qt::Key_Space, {}, [] { return activeNow<Form15>(); }); },
            {.heard = fixed({QStringLiteral("作答进度"), QStringLiteral("试题总数：23"), QStringLiteral("已答题数：2"),
                             QStringLiteral("未答题数：21")}),
             .once = fixed({QStringLiteral("有 21 试题未作答，确认交卷？")})});
        row(
            name("作答进度: each mark read with 已作答 or 未作答").constData(), [] {},
            [] { readOverAtspi(QStringLiteral("push button"), QStringLiteral("确定")); },
            {.heard = fixed({QStringLiteral("1 已作答"), QStringLiteral("2 已作答"), QStringLiteral("3 未作答"),
                             QStringLiteral("21 未作答"), QStringLiteral("23 未作答")})},
            Check::Read);
        row(
            name("确定 hands the exam in: the result sheet says its score").constData(),
            [] { tabTo(form<Form15>()->Command1); }, [] { key(Qt::Key_Space, {}, [] { return activeNow<Form1>(); }); },
            {.heard = fixed({QStringLiteral("试题评判与分析")}),
             .once = fixed({QStringLiteral("选择题得分：1分，做对试题1题，做错试题1题，未做试题18题")})});
        row(
            name("评判: Tab from a number to the next: its row in one stop").constData(),
            [] { tabTo(form<Form1>()->Label3(1)); },
            [] {
                key(Qt::Key_Tab, {}, [] { return !form<Form1>()->Label3(1)->hasFocus(); });
                QVERIFY2(form<Form1>()->Label3(2)->hasFocus(), "Tab did not go from one row to the next");
            },
            {.heard = fixed({QStringLiteral("第2题"), QStringLiteral("选择题"), QStringLiteral("1分"),
                             QStringLiteral("做错试题")}),
             .once =
                 [] {
                     const QString key = store().Answer(2);
                     const QString chosen = QStringLiteral("ABCD").mid((keyOption(2) + 1) % 4, 1);
                     return QStringList{QStringLiteral("你选择的答案：") + chosen + QStringLiteral("，本题正确答案：") +
                                        key};
                 },
             .never = {QStringLiteral("selected"), QStringLiteral("Text")}});
        row(
            name("评判: a number pressed says what the panes show").constData(), [] {},
            [] {
                key(Qt::Key_Space, {},
                    [] { return form<Form1>()->Label3(2)->accessibleDescription() == QStringLiteral("当前试题"); });
            },
            {.once = [] { return QStringList{(QStringLiteral("第2题 ") + store().QuestionText(2)).simplified()}; }});
        row(
            name("退出 after the review: the mode chooser").constData(), [] { tabTo(form<Form1>()->Command1); },
            [] { key(Qt::Key_Space, {}, [] { return activeNow<Form43>(); }); },
            {.heard = fixed({QStringLiteral("全国计算机等级考试_MS Office高级应用（二级）")})});
    };
    loginBoxRows(QString());
    // The same under xfwm4, which chooses otherwise after a box.
    loginBoxRows(QStringLiteral("xfwm4: "));
}

void OrcaTest::walk() {
    QFETCH(Step, before);
    QFETCH(Step, step);
    QFETCH(Check, check);
    QFETCH(Expect, expect);
    if (!m_broken.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the walk stopped at \"%1\"").arg(m_broken)));
    m_broken = QString::fromUtf8(QTest::currentDataTag()); // until the learner's part of the row is done

    const qint64 beforeFrom = g_orca->mark();
    before();
    if (QTest::currentTestFailed())
        return;
    fake::Environment::settle();
    QVERIFY2(g_orca->fence(), "Orca did not catch up before the step");
    g_answeredAt = -1;
    const qint64 stepFrom = g_orca->mark();
    step();
    if (QTest::currentTestFailed())
        return;
    fake::Environment::settle();
    m_broken.clear();
    // A step that answers a box is heard from the answer on.
    const qint64 from = g_answeredAt >= 0 ? g_answeredAt : stepFrom;

    const QStringList heard = expect.heard ? expect.heard() : QStringList();
    const QStringList once = expect.once ? expect.once() : QStringList();
    QStringList wrong;
    QString report;
    if (check == Check::Heard) {
        g_orca->waitHeard(from, heard + once);
        const QStringList spoken = g_orca->spoken(from);
        for (const QString& h : heard) {
            if (!spoken.join(QLatin1Char('\n')).contains(h))
                wrong << QStringLiteral("missing: ") + h;
        }
        for (const QString& h : once) {
            const auto times =
                std::count_if(spoken.begin(), spoken.end(), [&h](const QString& u) { return u.contains(h); });
            if (times != 1)
                wrong << QStringLiteral("said %1 times: %2").arg(times).arg(h);
        }
        for (const QString& n : expect.never) {
            if (spoken.join(QLatin1Char('\n')).contains(n))
                wrong << QStringLiteral("said: ") + n;
        }
        report =
            QStringLiteral("expected: %1\nOrca on the way to the step: %2\nOrca after the step: %3")
                .arg((heard + once).join(QLatin1String(" / ")),
                     g_orca->spoken(beforeFrom, from).join(QLatin1String(" / ")), spoken.join(QLatin1String(" / ")));
        const QByteArray log = g_orca->log(from);
        if (log.contains("due to deluge") || log.contains("Pruning event queue"))
            report += QStringLiteral("\nOrca dropped events in a flood of them");
    } else {
        for (const QString& h : heard) {
            if (!g_read.contains(h))
                wrong << QStringLiteral("missing: ") + h;
        }
        report = QStringLiteral("expected: %1\nread: %2")
                     .arg(heard.join(QLatin1String(" / ")), g_read.split(QLatin1Char('\n')).join(QLatin1String(" / ")));
    }
    qInfo().noquote() << report;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

int main(int argc, char* argv[]) {
    Desktop desktop;
    g_desktop = &desktop;
    QApplication app(argc, argv);
    OrcaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orca.moc"
