// Random real input across every window the program reaches from its start
// screen: mouse clicks into the middle of visible controls and keys sent
// through the window system (so Qt's modality applies), text typed into
// fields, the press action of assistive technology, close requests and timer
// ticks, time-up included, with the clipboard emptied or filled with text,
// data without formats or a picture between events. Message boxes are the desktop's own, each with a
// nested event loop, and input goes on while one is open.
//
// Nothing may crash; something is always on screen unless the program ended.
// A failing seed prints its last actions (LUMBRA_REALINPUT_STEPS and
// LUMBRA_REALINPUT_SEEDS make the run longer).
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "common/controls.h"
#include "common/form.h"
#include "common/timer.h"
#include "exam/form42.h"
#include "shell/form8.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <deque>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The last actions, printed when the process dies.
std::deque<std::string> g_trail;

void printTrail() {
    std::fprintf(stderr, "---- last actions ----\n");
    for (const std::string& a : g_trail)
        std::fprintf(stderr, "%s\n", a.c_str());
    std::fflush(stderr);
}

void onFatalSignal(int sig) {
    printTrail();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void note(const QString& action) {
    static const bool trace = qEnvironmentVariableIsSet("LUMBRA_REALINPUT_TRACE");
    if (trace)
        std::fprintf(stderr, "%s\n", qPrintable(action));
    g_trail.push_back(action.toStdString());
    if (g_trail.size() > 40)
        g_trail.pop_front();
}

QString describe(const QWidget* w) {
    QString name = w->accessibleName();
    if (name.isEmpty())
        name = w->objectName();
    return QStringLiteral("%1 \"%2\" in %3 \"%4\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), name,
             QString::fromLatin1(w->window()->metaObject()->className()), w->window()->windowTitle());
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const PictureButton*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           (qobject_cast<const Label*>(w) && static_cast<const Label*>(w)->clickable());
}

QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window) && w->isEnabled() && isControl(w))
            out.append(w);
    }
    return out;
}

// Top-level windows on screen: the program's and its boxes.
QList<QWidget*> windowsOnScreen() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowHandle() && (qobject_cast<Form*>(w) || qobject_cast<QMessageBox*>(w)))
            out.append(w);
    }
    return out;
}

// A key pressed and released with its modifiers, each event sent through
// the window system and followed by the events it sets off. The window may be
// gone after any of them (a nested box loop runs further steps): the rest
// then goes nowhere, as a key released over a closed window does.
void keyStroke(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, QString text = {}) {
    QPointer<QWindow> alive(window);
    if (text.isEmpty() && !(modifiers & Qt::ControlModifier)) {
        if (const char ascii = QTest::keyToAscii(key); ascii >= 0x20 && ascii < 0x7f)
            text = QString(QLatin1Char(ascii));
    }
    const auto send = [&](bool press, int code, Qt::KeyboardModifiers held, const QString& t) {
        if (alive)
            QTest::simulateEvent(alive.data(), press, code, held, t, false);
    };
    if (modifiers & Qt::ShiftModifier)
        send(true, Qt::Key_Shift, {}, {});
    if (modifiers & Qt::ControlModifier)
        send(true, Qt::Key_Control, modifiers & Qt::ShiftModifier, {});
    send(true, key, modifiers, text);
    send(false, key, modifiers, text);
    if (modifiers & Qt::ControlModifier)
        send(false, Qt::Key_Control, modifiers, {});
    if (modifiers & Qt::ShiftModifier)
        send(false, Qt::Key_Shift, modifiers & Qt::ShiftModifier, {});
}

class Driver {
public:
    Driver(fake::Environment& env, quint32 seed, int steps) : m_env(env), m_rng(seed), m_steps(steps) {}

    // Runs the session; returns an empty text or what went wrong.
    QString run() {
        QEventLoop loop;
        // Presses of assistive technology run right after the event that
        // made them, so one made in the last steps may still open a box
        // once the session has ended: from then on, every box that opens is
        // answered, until what is queued has run.
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_done = [&loop, &answerer] {
            answerer.start();
            loop.quit();
        };
        schedule();
        loop.exec();
        QCoreApplication::sendPostedEvents();
        answerer.stop();
        return m_failure;
    }

private:
    void schedule() {
        QTimer::singleShot(0, qApp, [this] { step(); });
    }

    void step() {
        if (m_step >= m_steps || !m_failure.isEmpty()) {
            closeEverything();
            return;
        }
        ++m_step;
        const QList<QWidget*> shown = windowsOnScreen();
        if (shown.isEmpty()) {
            if (m_env.application.quits == 0) {
                m_failure = QStringLiteral("nothing on screen at step %1 and the program did not end").arg(m_step);
                closeEverything();
                return;
            }
            note(QStringLiteral("restart at the start screen"));
            if (!QApplication::activeModalWidget()) {
                Forms::unloadAll();
                m_env.application.quits = 0;
                form<Form8>()->Show();
            }
            schedule();
            return;
        }
        // A box that is open takes most of the input, as a learner's does;
        // otherwise mostly the window the learner is in.
        QWidget* target = QApplication::activeModalWidget();
        if (!target || !target->isVisible() || m_rng.bounded(4) == 0) {
            QWidget* active = QApplication::activeWindow();
            target =
                m_rng.bounded(6) == 0 || !shown.contains(active) ? shown.at(int(m_rng.bounded(shown.size()))) : active;
        }
        // The next step is due before this one acts: an action that opens a
        // box waits in the box's loop, where the next steps then run.
        schedule();
        act(target);
    }

    void act(QWidget* window) {
        QWindow* handle = window->windowHandle();
        const quint32 what = m_rng.bounded(100);
        if (what < 3 && !QApplication::activeModalWidget()) {
            note(QStringLiteral("close %1").arg(describe(window)));
            window->close();
            return;
        }
        if (what < 10) {
            tick();
            return;
        }
        if (what < 13) {
            fillClipboard();
            return;
        }
        if (what < 22) {
            struct Stroke {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            };
            static const Stroke keys[] = {
                {Qt::Key_Return, {}},
                {Qt::Key_Escape, {}},
                {Qt::Key_Tab, {}},
                {Qt::Key_Space, {}},
                {Qt::Key_Up, {}},
                {Qt::Key_Down, {}},
                {Qt::Key_Left, {}},
                {Qt::Key_Right, {}},
                {Qt::Key_Backtab, {}},
                {Qt::Key_Enter, {}},
                {Qt::Key_V, Qt::ControlModifier},
                {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_Insert, Qt::ShiftModifier},
                {Qt::Key_Delete, {}},
                {Qt::Key_Backspace, {}},
                {Qt::Key_Tab, Qt::ShiftModifier},
            };
            const Stroke stroke = keys[m_rng.bounded(int(std::size(keys)))];
            note(QStringLiteral("key %1 (modifiers %2) to %3")
                     .arg(int(stroke.key), 0, 16)
                     .arg(int(stroke.modifiers), 0, 16)
                     .arg(describe(window)));
            keyStroke(handle, stroke.key, stroke.modifiers);
            return;
        }
        const QList<QWidget*> controls = controlsOf(window);
        if (controls.isEmpty())
            return;
        QWidget* control = controls.at(int(m_rng.bounded(controls.size())));
        if (what < 30 && (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                          qobject_cast<QComboBox*>(control))) {
            static const char* texts[] = {"428736254718", "1", "abc", " ", "99999999999999999999", "%s%n", "..\\"};
            const QString text = QString::fromLatin1(texts[m_rng.bounded(int(std::size(texts)))]);
            note(QStringLiteral("type \"%1\" into %2").arg(text, describe(control)));
            QPointer<QWidget> alive = window;
            mouseClick(window, control);
            // The click may have opened a box whose loop ran further steps.
            for (const QChar c : text) {
                if (!alive || !alive->isVisible() || !alive->windowHandle())
                    break;
                keyStroke(alive->windowHandle(), QTest::asciiToKey(c.toLatin1()), {}, c);
            }
            return;
        }
        if (what < 45) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            QAccessibleActionInterface* actions = a ? a->actionInterface() : nullptr;
            if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                note(QStringLiteral("press %1").arg(describe(control)));
                actions->doAction(QAccessibleActionInterface::pressAction());
                return;
            }
        }
        if (what < 50) {
            // The middle button pastes the X selection into text fields.
            note(QStringLiteral("middle click %1").arg(describe(control)));
            QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, {},
                              control->mapTo(window, control->rect().center()));
            return;
        }
        note(QStringLiteral("click %1").arg(describe(control)));
        mouseClick(window, control);
    }

    // What another program may leave on the clipboard: nothing, text, data
    // without any format, or a picture alone.
    void fillClipboard() {
        QClipboard* board = QApplication::clipboard();
        const QClipboard::Mode mode =
            board->supportsSelection() && m_rng.bounded(2) == 0 ? QClipboard::Selection : QClipboard::Clipboard;
        auto* data = new QMimeData;
        switch (m_rng.bounded(4)) {
        case 0:
            note(QStringLiteral("clipboard cleared"));
            delete data;
            board->clear(mode);
            return;
        case 1:
            note(QStringLiteral("clipboard holds text"));
            data->setText(QStringLiteral("第1套\r\n428736254718"));
            break;
        case 2:
            note(QStringLiteral("clipboard holds data without formats"));
            break;
        default: {
            note(QStringLiteral("clipboard holds a picture"));
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            data->setImageData(picture);
            break;
        }
        }
        board->setMimeData(data, mode);
    }

    void mouseClick(QWidget* window, QWidget* control) {
        QPoint at = control->mapTo(window, control->rect().center());
        if (auto* list = qobject_cast<QListWidget*>(control); list && list->count() > 0) {
            const QRect row = list->visualItemRect(list->item(int(m_rng.bounded(list->count()))));
            if (!row.isEmpty())
                at = list->viewport()->mapTo(window, row.center());
        }
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }

    // A tick of a timer of some loaded window; now and then the one that
    // runs the time out.
    void tick() {
        QList<Timer*> timers;
        for (Form* f : Forms::loaded())
            timers += f->findChildren<Timer*>();
        if (timers.isEmpty())
            return;
        Timer* t = timers.at(int(m_rng.bounded(timers.size())));
        if (auto* bar = qobject_cast<Form42*>(t->parent()); bar && t == bar->Timer1 && m_rng.bounded(3) == 0)
            bar->Minutes = 1;
        note(QStringLiteral("tick of a timer of %1").arg(QString::fromLatin1(t->parent()->metaObject()->className())));
        t->fire();
    }

    // Ends the session: every box answered, then the loop left.
    void closeEverything() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QTimer::singleShot(0, qApp, [this] { closeEverything(); });
            return;
        }
        m_done();
    }

    fake::Environment& m_env;
    QRandomGenerator m_rng;
    int m_steps;
    int m_step = 0;
    QString m_failure;
    std::function<void()> m_done;
};

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

class RealInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        std::signal(SIGSEGV, onFatalSignal);
        std::signal(SIGABRT, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
        __asan_set_death_callback(printTrail);
#endif
    }

    void randomSessions_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("fromExamRun"); // else from the start screen
        const int seeds = envInt("LUMBRA_REALINPUT_SEEDS", 12);
        for (int i = 0; i < seeds; ++i) {
            const quint32 seed = 1000u + quint32(i) * 7919u;
            // Every third session begins inside an exam-mode run, where the
            // time runs out with boxes open.
            const bool exam = i % 3 == 2;
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(seed).arg(exam ? " exam run" : ""))) << seed << exam;
        }
    }
    void randomSessions() {
        QFETCH(quint32, seed);
        QFETCH(bool, fromExamRun);
        g_trail.clear();
        fake::Environment env;
        if (fromExamRun)
            examflow::startExam(env, double(seed % 20) / 20.0); // the login's boxes are the fakes'
        else
            form<Form8>()->Show();
        const auto boxes = platform::desktopMessageBoxes();
        platform::Services s = platform::services();
        s.messages = boxes.get();
        platform::install(s);
        Driver driver(env, seed, envInt("LUMBRA_REALINPUT_STEPS", 1200));
        const QString failure = driver.run();
        if (!failure.isEmpty())
            printTrail();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RealInputTest)
#include "tst_realinput.moc"
