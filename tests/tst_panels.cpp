// The windows of a mock-exam run beside a desktop panel, under a real X
// server and window manager (Xvfb with openbox and xfwm4, 1024x768;
// LUMBRA_X_SCREEN=<w>x<h> for another size), measured through the X server:
// with a panel along the top or the bottom of the screen, the time bar lies
// on the work area that the panel leaves, and the exam window, the answer
// pane, the progress view and the result sheet come up on the screen,
// clear of the panel and of the time bar, in a training run and in an exam
// run; the exam window, where it shows whole, stands below the bar as its
// design has it. Skips, saying why, where Xvfb or a window manager cannot be
// started.
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/xpanel.h"
#include "support/xsession.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "common/form.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

Q_DECLARE_METATYPE(XSession::WindowManager)
Q_DECLARE_METATYPE(XPanel::Edge)

namespace {

// How long to wait for the window manager to act on a change: it acts a
// little after the change, on a loaded machine much later, and a window
// manager just started takes the first panel once it is ready.
constexpr int kWait = 20000;

XSession* g_session = nullptr;

// On screen, framed, and where Qt put it; also after the program has placed
// it again with its frame known.
bool waitSettled(const QWidget* w) {
    const auto settled = [w] {
        const QRect onX = xserver::client(w);
        return w->windowHandle() && w->windowHandle()->isExposed() && !onX.isNull() &&
               xserver::frameExtents(w).has_value() && onX == w->geometry();
    };
    for (int round = 0; round < 2; ++round) {
        if (!QTest::qWaitFor(settled, kWait))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// What is wrong with where the window came up, or nothing: its frame lies
// on the screen, clear of the panel and of the time bar's frame where the
// bar is up.
QString misplaced(const QWidget* w, const XPanel& panel) {
    const QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->isVisible() || !waitSettled(w))
        return name + QStringLiteral(" is not on screen");
    const QRect frame = xserver::frame(w);
    const QString at = name + QStringLiteral(" at ") + QDebug::toString(frame);
    if (!xserver::screen().contains(frame))
        return at + QStringLiteral(" is not wholly on the screen");
    if (frame.intersects(panel.rect()))
        return at + QStringLiteral(" is under the panel at ") + QDebug::toString(panel.rect());
    if (isLoaded<Form42>() && form<Form42>()->isVisible()) {
        Form42* bar = form<Form42>();
        if (!waitSettled(bar))
            return QStringLiteral("the time bar is not on screen");
        if (frame.intersects(xserver::frame(bar)))
            return at + QStringLiteral(" is under the time bar at ") + QDebug::toString(xserver::frame(bar));
    }
    return {};
}

// The time bar on the screen's work area that the panel leaves.
QString barMisplaced(const XPanel& panel) {
    if (!isLoaded<Form42>() || !form<Form42>()->isVisible() || !waitSettled(form<Form42>()))
        return QStringLiteral("the time bar is not on screen");
    const QRect bar = xserver::frame(form<Form42>());
    if (!panel.leftOver().contains(bar))
        return QStringLiteral("the time bar at %1 is not on the work area %2")
            .arg(QDebug::toString(bar), QDebug::toString(panel.leftOver()));
    return {};
}

} // namespace

class PanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // A training run, ended by the progress view's "确定" (the result sheet
    // comes up as the time bar goes), and an exam run, with a panel of 30
    // pixels along either edge.
    void runWindowsClearOfPanelAndTimeBar_data() {
        QTest::addColumn<XSession::WindowManager>("wm");
        QTest::addColumn<XPanel::Edge>("edge");
        QTest::newRow("openbox, panel at the top") << XSession::WindowManager::Openbox << XPanel::Edge::Top;
        QTest::newRow("openbox, panel at the bottom") << XSession::WindowManager::Openbox << XPanel::Edge::Bottom;
        QTest::newRow("xfwm4, panel at the top") << XSession::WindowManager::Xfwm4 << XPanel::Edge::Top;
        QTest::newRow("xfwm4, panel at the bottom") << XSession::WindowManager::Xfwm4 << XPanel::Edge::Bottom;
    }
    void runWindowsClearOfPanelAndTimeBar() {
        QFETCH(XSession::WindowManager, wm);
        QFETCH(XPanel::Edge, edge);
        if (g_session->windowManager() != wm) {
            const QString why = g_session->replaceWindowManager(wm);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
        }
        fake::Environment env;
        XPanel panel(edge);
        QVERIFY(panel.isUp());
        // The window manager takes the panel's strip from the work area, and
        // the program learns of it, as with a panel that was up before it.
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea(), panel.leftOver(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(), panel.leftOver(), kWait);

        examflow::startTraining(QStringLiteral("第1套"));
        QVERIFY2(barMisplaced(panel).isEmpty(), qPrintable(barMisplaced(panel)));
        Form16* exam = form<Form16>();
        QVERIFY2(misplaced(exam, panel).isEmpty(), qPrintable(misplaced(exam, panel)));
        // Shown whole, it stands as designed beside the bar, which its design
        // place measures from the corner of the work area: its frame 600 and
        // 690 twips from there, in line with the bar's left end and just
        // below it.
        if (exam->size() == exam->designSize())
            QCOMPARE(xserver::frame(exam).topLeft(), panel.leftOver().topLeft() + QPoint(600, 690) / 15);
        exam->Image3_Click(); // the answer pane
        QVERIFY2(misplaced(form<Form20>(), panel).isEmpty(), qPrintable(misplaced(form<Form20>(), panel)));
        form<Form20>()->Image3_Click(); // closed
        form<Form42>()->Label2_Click(); // "作答进度"
        QVERIFY2(misplaced(form<Form15>(), panel).isEmpty(), qPrintable(misplaced(form<Form15>(), panel)));
        form<Form15>()->Command1_Click(); // "确定": the run ends, the result sheet comes up
        QVERIFY(!form<Form42>()->isVisible());
        QVERIFY2(misplaced(form<Form1>(), panel).isEmpty(), qPrintable(misplaced(form<Form1>(), panel)));
        form<Form1>()->Command1_Click(); // "退出"

        examflow::startExam(env, 0.0);
        QVERIFY2(barMisplaced(panel).isEmpty(), qPrintable(barMisplaced(panel)));
        exam = form<Form16>();
        QVERIFY2(misplaced(exam, panel).isEmpty(), qPrintable(misplaced(exam, panel)));
        form<Form42>()->Label8_Click(); // "交卷": the progress view
        QVERIFY2(misplaced(form<Form15>(), panel).isEmpty(), qPrintable(misplaced(form<Form15>(), panel)));
    }
};

int main(int argc, char* argv[]) {
    QSize size(1024, 768);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(qEnvironmentVariable("LUMBRA_X_SCREEN"));
    if (m.hasMatch())
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    XSession session(size);
    g_session = &session;
    QApplication app(argc, argv);
    PanelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panels.moc"
