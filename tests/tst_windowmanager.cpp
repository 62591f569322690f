// The program's windows under a real X server and window manager (Xvfb and
// openbox at 1024x768), measured through the X server, not through Qt: the
// study window's client area at its design place, the analysis window with
// its frame on the screen when opened from either practice page, no window
// of the program left above the others once the analysis window is closed,
// the windows kept out of the taskbar carrying the states that task bars
// and pagers read, the others not, the exam start activating the exam
// window once and the time bar never, the window that gets the keyboard
// after a window of a run is closed activated once while the window manager
// answers late, and a box whose window another program destroys closing.
// Skips, saying why, where Xvfb, openbox or xprop cannot be started.
#include "support/bykeys.h"
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/practiceflow.h"
#include "support/xsession.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/form46.h"
#include "exam/login.h"
#include "practice/form40.h"
#include "practice/form7.h"
#include "shell/form60.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"
#include "study/form2.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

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

// The states the window manager keeps on a window (_NET_WM_STATE), without
// their prefix; empty before it has taken the window on.
QStringList states(const QWidget* w) {
    const QString managed = x(QStringLiteral("xprop"), {QStringLiteral("-id"), id(w), QStringLiteral("WM_STATE")});
    if (!managed.contains(QLatin1String("Normal")))
        return {};
    const QString out = x(QStringLiteral("xprop"), {QStringLiteral("-id"), id(w), QStringLiteral("_NET_WM_STATE")});
    QStringList found;
    for (const QString& state : out.section(QLatin1Char('='), 1).split(QLatin1Char(','))) {
        if (!state.trimmed().isEmpty())
            found.append(state.trimmed().remove(QStringLiteral("_NET_WM_STATE_")));
    }
    found.sort();
    // Listed as managed: a window without states has an empty property.
    found.prepend(QStringLiteral("managed"));
    return found;
}

using Opener = std::function<Form*()>;

// A training run on set 1, with the exam window.
Form16* trainingRun() {
    examflow::startTraining(QStringLiteral("第1套"));
    return form<Form16>();
}

// The main menu's way to the exam mode's login page.
Form12* loginPage() {
    form<Form60>()->Show();
    form<Form60>()->Command4_Click();
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    return form<Form12>();
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class WindowManagerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The windows the design keeps out of the taskbar, as the learner brings
    // them up, and windows that are in it.
    void taskbarStates_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("expected");
        const QStringList out{QStringLiteral("managed"), QStringLiteral("SKIP_PAGER"), QStringLiteral("SKIP_TASKBAR")};
        const QStringList outAbove{QStringLiteral("managed"), QStringLiteral("ABOVE"), QStringLiteral("SKIP_PAGER"),
                                   QStringLiteral("SKIP_TASKBAR")};
        const QStringList listed{QStringLiteral("managed")};
        QTest::newRow("time bar Form42") << Opener([] {
            trainingRun();
            return static_cast<Form*>(form<Form42>());
        }) << outAbove;
        QTest::newRow("exam window Form16") << Opener([] { return static_cast<Form*>(trainingRun()); }) << listed;
        QTest::newRow("login page Form12") << Opener([] { return static_cast<Form*>(loginPage()); }) << out;
        QTest::newRow("details page Form13") << Opener([] {
            loginPage()->Image5_Click(); // the confirmation's default is Yes
            return static_cast<Form*>(form<Form13>());
        }) << out;
        QTest::newRow("rules page Form14") << Opener([] {
            loginPage()->Image5_Click();
            form<Form13>()->Image4_Click();
            return static_cast<Form*>(form<Form14>());
        }) << out;
        QTest::newRow("lock screen Form46")
            << Opener([] {
                   form<Form46>()->Show();
                   return static_cast<Form*>(form<Form46>());
               })
            << QStringList{QStringLiteral("managed"), QStringLiteral("MAXIMIZED_HORZ"),
                           QStringLiteral("MAXIMIZED_VERT"), QStringLiteral("SKIP_PAGER"),
                           QStringLiteral("SKIP_TASKBAR")};
        QTest::newRow("task analysis Form31") << Opener([] {
            trainingRun()->Command4_Click(1);
            return static_cast<Form*>(form<Form31>());
        }) << out;
        // Shown again over the exam window kept on top: lifted into the band
        // while hidden, for which Qt makes a new X window.
        QTest::newRow("task analysis Form31 lifted") << Opener([] {
            Form16* exam = trainingRun();
            exam->Command4_Click(1);
            form<Form31>()->Hide();
            exam->Check1(1)->click(); // "窗口总在最前"
            exam->Command4_Click(1);
            return static_cast<Form*>(form<Form31>());
        }) << outAbove;
        QTest::newRow("tip box Form38") << Opener([] {
            form<Form38>()->Show();
            return static_cast<Form*>(form<Form38>());
        }) << out;
        QTest::newRow("main menu Form60") << Opener([] {
            form<Form60>()->Show();
            return static_cast<Form*>(form<Form60>());
        }) << listed;
    }
    void taskbarStates() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        QFETCH(Opener, open);
        QFETCH(QStringList, expected);
        fake::Environment env;
        Form* w = open();
        QVERIFY(w->Visible());
        QTRY_VERIFY2_WITH_TIMEOUT(states(w) == expected, qPrintable(states(w).join(QLatin1Char(' '))), kWait);
        // The states stay while the window is up.
        QTest::qWait(200);
        QCOMPARE(states(w), expected);
    }

    // The exam starts from the rules page the learner works in: afterwards
    // the exam window has the activation, and the keyboard, not the time bar
    // that the window manager keeps on top of it. The start activates once:
    // the exam window gets it one time, the bar never, also while the
    // window manager's own choices come in after the rules page went; twenty
    // starts in a row, each ended as the learner ends it.
    void examWindowActiveAfterTheStart() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        fake::Environment env;
        int examActivated = 0, barActivated = 0;
        const auto counted = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* w) {
            if (w && isLoaded<Form16>() && w == form<Form16>()->windowHandle())
                ++examActivated;
            if (w && isLoaded<Form42>() && w == form<Form42>()->windowHandle())
                ++barActivated;
        });
        // The counts live as long as the test.
        const auto disconnect = qScopeGuard([counted] { QObject::disconnect(counted); });
        loginPage()->Show();
        for (int start = 1; start <= 20; ++start) {
            QTRY_VERIFY_WITH_TIMEOUT(form<Form12>()->isActiveWindow(), kWait);
            form<Form12>()->Image5_Click(); // the confirmation's default is Yes
            QTRY_VERIFY_WITH_TIMEOUT(isLoaded<Form13>() && form<Form13>()->isActiveWindow(), kWait);
            form<Form13>()->Image4_Click();
            Form14* rules = form<Form14>();
            QTRY_VERIFY_WITH_TIMEOUT(rules->isActiveWindow(), kWait);
            rules->Check1->setValue(true);
            examActivated = barActivated = 0;
            rules->Image3_Click();
            Form16* exam = form<Form16>();
            QTRY_VERIFY2_WITH_TIMEOUT(exam->isActiveWindow(), qPrintable(QStringLiteral("start %1").arg(start)), kWait);
            // The window manager's own choice after the rules page went comes
            // late, if at all.
            QTest::qWait(1500);
            const QString where = QStringLiteral("start %1: the exam window activated %2 times, the time bar %3")
                                      .arg(start)
                                      .arg(examActivated)
                                      .arg(barActivated);
            QVERIFY2(exam->isActiveWindow() && examActivated == 1 && barActivated == 0, qPrintable(where));
            // 交卷, 确定, the result sheet's 退出: the mode chooser, then the
            // login page again.
            form<Form42>()->Label8_Click();
            form<Form15>()->Command1_Click();
            form<Form1>()->Command1_Click();
            QTRY_VERIFY_WITH_TIMEOUT(form<Form43>()->isActiveWindow(), kWait);
            form<Form43>()->Command4_Click();
        }
    }

    // A box whose window another program destroys closes as with its
    // escape button: the handler that opened it goes on, and the window it
    // was opened for stays on screen.
    void boxDestroyedFromOutside() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        fake::Environment env;
        Form60* menu = form<Form60>();
        menu->Show();
        QVERIFY(waitSettled(menu));
        const auto boxes = platform::desktopMessageBoxes();
        bool destroyed = false;
        bool leftOpen = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && QTest::qWaitFor([box] { return box->windowHandle()->isExposed(); }, kWait))
                destroyed = xserver::destroyFromOutside(box);
            // Should it stay, it is closed here, not left to block the test.
            QTimer::singleShot(kWait, box, [box, &leftOpen] {
                leftOpen = true;
                box->close();
            });
        });
        const platform::Button answer =
            boxes->show(menu, QStringLiteral("确定要退出吗？"), platform::MbYesNo | platform::MbIconQuestion, {});
        QVERIFY(destroyed);
        QVERIFY(!leftOpen);
        QCOMPARE(answer, platform::Button::No);
        QVERIFY(menu->isVisible());
        QVERIFY(waitSettled(menu));
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0);
    }

    // A window of a run that another program destroys: the time bar, which
    // the learner cannot close and without which a run has no end, is made
    // anew at once as it was (its time, its captions, its clock running or
    // not, its strip), and the run is handed in from it by keys; the answer
    // pane closes as its end does, the exam window back at once, and one
    // press of 隐藏试题 hides it.
    void runWindowDestroyedFromOutside_data() {
        QTest::addColumn<bool>("exam");   // an exam run, else a training run
        QTest::addColumn<bool>("pane");   // the answer pane destroyed, else the time bar
        QTest::addColumn<bool>("hidden"); // the exam window hidden by 隐藏试题 first
        QTest::newRow("time bar of an exam") << true << false << false;
        QTest::newRow("time bar of a training run, 显示试题") << false << false << true;
        QTest::newRow("answer pane") << false << true << false;
    }
    void runWindowDestroyedFromOutside() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        QFETCH(bool, exam);
        QFETCH(bool, pane);
        QFETCH(bool, hidden);
        fake::Environment env;
        if (exam)
            examflow::startExam(env, 0.1);
        else
            trainingRun();
        Form16* window = form<Form16>();
        Form42* bar = form<Form42>();
        QVERIFY(waitSettled(window));
        QVERIFY(waitSettled(bar));
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kWait);
        if (pane) {
            bykeys::pressOn(window->Image3,
                            [] { return isLoaded<Form20>() && form<Form20>()->isActiveWindow(); }); // 开始作答
            Form20* answers = form<Form20>();
            QVERIFY(waitSettled(answers));
            QVERIFY(xserver::destroyFromOutside(answers));
            QTRY_VERIFY_WITH_TIMEOUT(!isLoaded<Form20>() && window->isVisible(), kWait);
            QVERIFY(waitSettled(window));
            QCOMPARE(bar->Label6->Caption(), QStringLiteral("隐藏试题"));
            QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kWait);
            bykeys::key(QKeyCombination(Qt::Key_F6), [bar] { return bar->isActiveWindow(); });
            bykeys::pressOn(bar->Label6, [window] { return !window->isVisible(); }); // one press
            QCOMPARE(bar->Label6->Caption(), QStringLiteral("显示试题"));
            return;
        }
        if (hidden) {
            bykeys::key(QKeyCombination(Qt::Key_F6), [bar] { return bar->isActiveWindow(); });
            bykeys::pressOn(bar->Label6, [window] { return !window->isVisible(); }); // 隐藏试题: the bar keeps the keys
            QTRY_VERIFY_WITH_TIMEOUT(bar->isActiveWindow(), kWait);
        }
        for (int i = 0; i < 5; ++i)
            bar->Timer2->fire();
        const QString before = id(bar);
        const QStringList shown{bar->Label5->Caption(), bar->Label3->Caption(), bar->Label6->Caption(),
                                bar->Label8->Caption()};
        const bool counting = bar->Timer1->Enabled();
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea().top(), xserver::frame(bar).bottom() + 1, kWait);
        QVERIFY(xserver::destroyFromOutside(bar));
        QTRY_VERIFY_WITH_TIMEOUT(id(bar) != before && waitSettled(bar), kWait);
        QCOMPARE((QStringList{bar->Label5->Caption(), bar->Label3->Caption(), bar->Label6->Caption(),
                              bar->Label8->Caption()}),
                 shown);
        QCOMPARE(bar->Timer1->Enabled(), counting);
        QCOMPARE(bar->Timer2->Enabled(), counting);
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea().top(), xserver::frame(bar).bottom() + 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(states(bar).contains(QStringLiteral("ABOVE")), kWait);
        // The run goes on from the bar: the keyboard where it was (in the
        // bar made anew, where the bar had it), the bar reached by keys.
        if (hidden) {
            QTRY_VERIFY_WITH_TIMEOUT(bar->isActiveWindow(), kWait);
            bykeys::pressOn(bar->Label6, [window] { return window->isVisible(); }); // 显示试题
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), kWait);
        bykeys::key(QKeyCombination(Qt::Key_F6), [bar] { return bar->isActiveWindow(); });
        bykeys::pressOn(bar->Label8, [] { return isLoaded<Form15>() && form<Form15>()->isActiveWindow(); }); // 交卷
    }

    // A window of a run closed while the window manager answers late, as on
    // a loaded machine: the window that the keyboard goes to is activated
    // once, when the window manager gives it the focus, and not first on the
    // program's own request and again when the focus comes (a screen reader
    // says the title of each activation).
    void keyboardHandedOnOnceWhenTheWindowManagerIsLate() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        fake::Environment env;
        Form16* exam = trainingRun();
        QTRY_VERIFY_WITH_TIMEOUT(exam->isActiveWindow(), kWait);
        form<Form42>()->Label2_Click(); // 作答进度
        Form15* view = form<Form15>();
        QTRY_VERIFY_WITH_TIMEOUT(view->isActiveWindow(), kWait);
        QStringList activated;
        const auto counted = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* w) {
            QString name = QStringLiteral("none");
            for (const Form* f : Forms::loaded()) {
                if (w && f->windowHandle() == w)
                    name = QString::fromLatin1(f->metaObject()->className());
            }
            activated << name;
        });
        const auto disconnect = qScopeGuard([counted] { QObject::disconnect(counted); });
        g_session->holdWindowManager(true);
        view->close(); // the learner's Alt+F4, as the window manager passes it on
        QTest::qWait(600);
        g_session->holdWindowManager(false);
        QTRY_VERIFY_WITH_TIMEOUT(exam->isActiveWindow(), kWait);
        QTest::qWait(1500); // what the window manager still had to do
        QVERIFY2(exam->isActiveWindow() && activated.count(QStringLiteral("Form16")) == 1,
                 qPrintable(activated.join(QLatin1String(", "))));
    }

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
