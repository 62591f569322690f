// The program's windows under a real X server and window manager (Xvfb and
// openbox at 1024x768), measured through the X server, not through Qt: the
// study window's client area at its design place, the analysis window with
// its frame on the screen when opened from either practice page, and no
// window of the program left above the others once the analysis window is
// closed. Skips, saying why, where Xvfb, openbox or xprop cannot be started.
#include "support/fakeplatform.h"
#include "support/practiceflow.h"
#include "support/xsession.h"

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
