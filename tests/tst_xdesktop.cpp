// The program itself (the lumbra binary) on a real X server and window
// manager (Xvfb and openbox at 1024x768), worked the way a learner's hands and
// the desktop's other programs work it: real pointer and keyboard events
// through the X server, openbox's Alt+F4, and another X client (xdotool)
// that destroys the program's windows. Nothing of that may crash the
// program, leave it running with nothing on screen or end it while a window
// of it is up; it ends with status 0 when the learner closes its last
// window. Skips, saying why, where Xvfb, openbox or xdotool cannot be
// started, and fails then under CI.
#include "support/xsession.h"

#include "common/vb.h"
#include "shell/artwork.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How long the program, or the window manager, may take to act on a step;
// the AddressSanitizer build is slow to start.
constexpr int kWait = 20000;

// The windows, by their captions (regular expressions for xdotool).
const QString kStartScreen = QStringLiteral("全国计算机等级考试__");
const QString kMainMenu = QStringLiteral("全国计算机等级考试_v");
const QString kSyllabus = QStringLiteral("考试大纲");

// Places in the windows' client areas: the start screen's way in, the main
// menu's "考试大纲" button, a place on the syllabus's text and one away from
// every control.
const QPoint kEnter = artwork::kEnterPictureRect.center();
const QPoint kSyllabusButton = vb::twipsRect(720, 2880, 1800, 960).center();
const QPoint kOnText(150, 30);
const QPoint kNoControl(20, 20);

XSession* g_session = nullptr;

QString skipReason() {
    if (!g_session->skipReason().isEmpty())
        return g_session->skipReason();
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed (scripts/setup.sh installs it)");
    return {};
}

// Runs xdotool; its output, trimmed.
QString xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// xdotool's words for moving the pointer to `at` in the window's client area.
QStringList to(const QString& window, QPoint at) {
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
            QString::number(at.y())};
}

// The lumbra binary in the test's X session, with a data folder of its own.
class Program {
public:
    Program() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // Under AddressSanitizer, freed memory is overwritten, so that Qt's
        // own code, which it does not watch, fails on a deleted object as it
        // does outside it.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":max_free_fill_size=65536"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(LUMBRA_BINARY), {});
        m_process.waitForStarted(kWait);
    }
    ~Program() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWait);
        }
    }

    bool running() const { return m_process.state() == QProcess::Running; }

    // The program's shown window whose caption matches `caption`, once it is
    // on screen and stays where it is (the program places a window again
    // once the window manager has framed it); empty when none comes.
    QString window(const QString& caption) {
        QString found;
        QString place;
        (void)QTest::qWaitFor(
            [&] {
                const QString before = place;
                found = windows(caption).value(0);
                place = found.isEmpty() ? QString() : xdo({QStringLiteral("getwindowgeometry"), found});
                QTest::qWait(100);
                return (!found.isEmpty() && place == before) || !running();
            },
            kWait);
        return found;
    }
    // Whether no shown window matches `caption` any more.
    bool gone(const QString& caption) {
        return QTest::qWaitFor([&] { return windows(caption).isEmpty(); }, kWait);
    }
    QStringList windows(const QString& caption) const {
        return xdo({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"), caption})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Whether the program ends of itself with status 0.
    bool endsWell() {
        m_process.waitForFinished(kWait);
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }
    // What the program wrote, and how it ended if it did.
    QString said() {
        m_said += QString::fromLocal8Bit(m_process.readAllStandardError());
        QString out = m_said;
        if (m_process.state() == QProcess::NotRunning)
            out += m_process.exitStatus() == QProcess::CrashExit
                       ? QStringLiteral("\nthe program crashed")
                       : QStringLiteral("\nthe program ended with status %1").arg(m_process.exitCode());
        return out;
    }

    // The learner closes the window: a click into it, then Alt+F4, which
    // the window manager turns into a close request.
    void closeByKeys(const QString& window) {
        xdo(to(window, kNoControl) << QStringLiteral("click") << QStringLiteral("1"));
        QTest::qWait(300);
        xdo({QStringLiteral("key"), QStringLiteral("alt+F4")});
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
    QProcess m_process;
    QString m_said;
};

// From the start screen to the main menu.
QString mainMenu(Program& program) {
    const QString start = program.window(kStartScreen);
    if (start.isEmpty())
        return {};
    xdo(to(start, kEnter) << QStringLiteral("click") << QStringLiteral("1"));
    return program.window(kMainMenu);
}

QString openSyllabus(Program& program, const QString& menu) {
    xdo(to(menu, kSyllabusButton) << QStringLiteral("click") << QStringLiteral("1"));
    return program.window(kSyllabus);
}

} // namespace

class XDesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        if (const QString why = skipReason(); !why.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
    }

    // Text dragged out of the syllabus, and while the drag goes on the
    // learner closes the window with Alt+F4 and at once presses and moves
    // where it was: the drag runs an event loop of its own inside the text
    // box's mouse move, and the box must still be there when it ends.
    void closedWhileTextIsDragged() {
        Program program;
        const QString menu = mainMenu(program);
        QVERIFY2(!menu.isEmpty(), qPrintable(program.said()));
        for (int round = 0; round < 6; ++round) {
            const QString syllabus = openSyllabus(program, menu);
            QVERIFY2(!syllabus.isEmpty(), qPrintable(program.said()));
            // The whole text selected; then, after the double-click time,
            // pressed on and dragged.
            xdo(to(syllabus, kOnText) << QStringLiteral("click") << QStringLiteral("1") << QStringLiteral("key")
                                      << QStringLiteral("ctrl+a"));
            QTest::qWait(700);
            xdo(to(syllabus, kOnText) << QStringLiteral("mousedown") << QStringLiteral("1")
                                      << to(syllabus, kOnText + QPoint(20, 10))
                                      << to(syllabus, kOnText + QPoint(60, 40))
                                      << to(syllabus, kOnText + QPoint(120, 90)));
            QTest::qWait(300);
            // The close, then a right click and a move where the window was,
            // at once or a moment later; then the drag's button goes up.
            const QString pause = QString::number(round % 3 * 0.1);
            xdo({QStringLiteral("key"), QStringLiteral("alt+F4"), QStringLiteral("sleep"), pause,
                 QStringLiteral("click"), QStringLiteral("3"), QStringLiteral("mousemove_relative"),
                 QStringLiteral("10"), QStringLiteral("10")});
            QTest::qWait(200);
            xdo({QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("mousemove_relative"),
                 QStringLiteral("5"), QStringLiteral("5")});
            QVERIFY2(program.gone(kSyllabus), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY2(program.running(), qPrintable(program.said()));
        }
        // The learner's own end: the main menu's close box leads back to the
        // start screen, whose close box ends the program.
        program.closeByKeys(menu);
        const QString start = program.window(kStartScreen);
        QVERIFY2(!start.isEmpty(), qPrintable(program.said()));
        program.closeByKeys(start);
        QVERIFY2(program.endsWell(), qPrintable(program.said()));
    }

    // A window another program destroys counts as closed: the program ends
    // with status 0 when it was its last window, and keeps running, with a
    // window on screen, while another is up; the destroyed window comes
    // back when it is opened again.
    void destroyedFromOutside_data() {
        QTest::addColumn<QString>("destroyed");
        QTest::addColumn<bool>("last");
        QTest::newRow("the start screen, the only window") << kStartScreen << true;
        QTest::newRow("the syllabus, the main menu still up") << kSyllabus << false;
        QTest::newRow("the main menu, the syllabus still up") << kMainMenu << false;
    }
    void destroyedFromOutside() {
        QFETCH(QString, destroyed);
        QFETCH(bool, last);
        Program program;
        QString menu;
        QString syllabus;
        if (destroyed != kStartScreen) {
            menu = mainMenu(program);
            QVERIFY2(!menu.isEmpty(), qPrintable(program.said()));
            syllabus = openSyllabus(program, menu);
            QVERIFY2(!syllabus.isEmpty(), qPrintable(program.said()));
        }
        const QString window = program.window(destroyed);
        QVERIFY(!window.isEmpty());
        xdo({QStringLiteral("windowclose"), window});
        if (last) {
            QVERIFY2(program.endsWell(), qPrintable(program.said()));
            return;
        }
        // The end check runs right after the event that told of the loss.
        QTest::qWait(2000);
        QVERIFY2(program.running(), qPrintable(program.said()));
        if (destroyed == kSyllabus) {
            QCOMPARE(program.windows(kMainMenu), QStringList{menu});
            syllabus = openSyllabus(program, menu);
            QVERIFY2(!syllabus.isEmpty(), "the syllabus does not come back");
            QVERIFY(syllabus != window);
            program.closeByKeys(syllabus);
            QVERIFY(program.gone(kSyllabus));
            program.closeByKeys(menu);
            const QString start = program.window(kStartScreen);
            QVERIFY2(!start.isEmpty(), qPrintable(program.said()));
            program.closeByKeys(start);
        } else {
            QCOMPARE(program.windows(kSyllabus), QStringList{syllabus});
            // The syllabus was the last window left on screen.
            program.closeByKeys(syllabus);
        }
        QVERIFY2(program.endsWell(), qPrintable(program.said()));
    }
};

int main(int argc, char* argv[]) {
    XSession session;
    g_session = &session;
    QCoreApplication app(argc, argv);
    XDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xdesktop.moc"
