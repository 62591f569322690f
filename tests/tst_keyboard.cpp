// The keyboard stays where the learner puts it, on a real X server and
// window manager (Xvfb with openbox, and xfwm4) beside another program's
// window, with keys typed on the X server as the learner types them and the
// active window read as the window manager writes it:
// - a box answered, and the learner at once in the other program: the
//   program never takes the keyboard back from there;
// - F6 moves the keyboard to the next window of a run once per press, also
//   where the key stays down (a tool that sent its release elsewhere);
// - a window of a run that closes without choosing hands the keyboard to the
//   window that opened it;
// - through the whole login sequence, its boxes, the exam and the result
//   sheet, the keyboard passes from window to window of the program and
//   never through the other program's window.
// Skips, saying why, where Xvfb, the window managers, xprop, xmessage or
// xdotool cannot be started, and fails then under CI.
#include "support/activewindows.h"
#include "support/bykeys.h"
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/xkeyboard.h"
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
#include "exam/login.h"
#include "exam/mockexam.h"
#include "platform/platform.h"
#include "shell/form60.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using bykeys::answerNextBox;
using bykeys::choose;
using bykeys::pressOn;
using bykeys::tabTo;
using bykeys::until;

namespace {

using WindowManager = XSession::WindowManager;

XSession* g_session = nullptr;

// How long the program or the window manager may take to act on a key.
constexpr int kWait = 10000;

// The desktop, the boxes and the listeners the rows share: made once.
struct Desktop {
    std::unique_ptr<platform::MessageBoxes> boxes = platform::desktopMessageBoxes();
    std::unique_ptr<ActiveWindows> active;
    std::unique_ptr<OtherProgram> other;
    QString skip;
};
Desktop* g_desktop = nullptr;

template <class T> bool activeNow() { return isLoaded<T>() && form<T>()->isVisible() && form<T>()->isActiveWindow(); }

// The program with the fakes but the desktop's boxes, answered by keys.
struct Program {
    fake::Environment env;
    Program() { platform::services().messages = g_desktop->boxes.get(); }
};

void useWindowManager(WindowManager wm) {
    if (g_session->windowManager() == wm)
        return;
    const QString why = g_session->replaceWindowManager(wm);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// What held the keyboard since the listener was last cleared, once the
// window manager has had `settleMs` to finish.
QStringList heldAfter(int settleMs) {
    until([] { return false; }, settleMs);
    return g_desktop->active->held();
}

// Every change heard since the listener was cleared, with its time.
QString heard() {
    QStringList out;
    for (const ActiveWindows::Change& c : g_desktop->active->changes())
        out << QStringLiteral("%1 ms %2 (0x%3)").arg(c.at).arg(c.name).arg(c.window, 0, 16);
    return out.join(QLatin1String(", "));
}

// The run of a training exam with its exam window active, by the program's
// own way in (the keys under test come after).
Form16* trainingRun() {
    examflow::startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    if (!until([exam] { return exam->isActiveWindow(); }, kWait))
        QTest::qFail("the exam window did not get the keyboard", __FILE__, __LINE__);
    return exam;
}

// The main menu's way to the exam mode's login page.
Form12* loginPage() {
    form<Form60>()->Show();
    form<Form60>()->Command4_Click();
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    Form12* login = form<Form12>();
    if (!until([login] { return login->isActiveWindow() && login->Text1->hasFocus(); }, kWait))
        QTest::qFail("the login page did not get the keyboard", __FILE__, __LINE__);
    return login;
}

// How the keys of a row reach the program.
enum class Keys {
    Typed,            // the X server's keyboard (XTEST), as a keyboard types
    SentToTheWindow,  // xdotool key --window <the active window>, as some input tools send
    ReleasedElsewhere // typed, but F6's release sent to the window it left, so the key stays down
};

// The X window that has the program's keyboard now.
QString activeId() {
    QWidget* w = QApplication::activeWindow();
    return w && w->windowHandle() ? QString::number(w->windowHandle()->winId()) : QString();
}

void xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QVERIFY2(p.waitForFinished(10000) && p.exitCode() == 0, qPrintable(args.join(QLatin1Char(' '))));
}

// A key as the row sends it; then waits until `done` holds.
void send(Keys keys, QKeyCombination k, const char* keysym, const std::function<bool()>& done) {
    if (QTest::currentTestFailed())
        return;
    if (keys == Keys::SentToTheWindow)
        xdotool({QStringLiteral("key"), QStringLiteral("--window"), activeId(), QString::fromLatin1(keysym)});
    else
        QVERIFY(xkeyboard::press(k));
    QVERIFY2(until(done, kWait), keysym);
}

} // namespace

Q_DECLARE_METATYPE(WindowManager)
Q_DECLARE_METATYPE(Keys)

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QString why = g_session->skipReason();
        if (why.isEmpty()) {
            g_desktop->active = std::make_unique<ActiveWindows>();
            g_desktop->other = std::make_unique<OtherProgram>();
            why = !g_desktop->active->skipReason().isEmpty() ? g_desktop->active->skipReason()
                                                             : g_desktop->other->skipReason();
        }
        if (!why.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(why)); // CI installs everything the test needs
            QSKIP(qPrintable(why));
        }
        g_desktop->active->nameOther(g_desktop->other->window());
    }

    void cleanupTestCase() {
        g_desktop->other.reset();
        g_desktop->active.reset();
    }

    // A box answered by a key, and the learner at once (or a moment later)
    // in another program: the keyboard stays there, whatever the window
    // manager does with the box's window.
    void boxAnsweredThenAnotherProgram_data() {
        QTest::addColumn<WindowManager>("wm");
        QTest::addColumn<bool>("login"); // the login page's wrong-number box, else the answer pane's 上一题
        QTest::addColumn<int>("after");  // ms between the answer and the other program
        for (const auto& [wm, name] : {std::pair{WindowManager::Openbox, "openbox"}, {WindowManager::Xfwm4, "xfwm4"}}) {
            for (int after : {0, 400, 1200}) {
                QTest::addRow("%s, 上一题, %d ms", name, after) << wm << false << after;
                QTest::addRow("%s, wrong number, %d ms", name, after) << wm << true << after;
            }
        }
    }
    void boxAnsweredThenAnotherProgram() {
        QFETCH(WindowManager, wm);
        QFETCH(bool, login);
        QFETCH(int, after);
        useWindowManager(wm);
        Program program;
        QWidget* owner = nullptr;
        QWidget* opener = nullptr;
        if (login) {
            Form12* page = loginPage();
            bykeys::retype(QStringLiteral("1"));
            owner = page;
            opener = page->Image5; // 下一步: "…无此准考证号…", 否 by default
        } else {
            Form16* exam = trainingRun();
            pressOn(exam->Image3, [] { return activeNow<Form20>(); }); // 开始作答
            owner = form<Form20>();
            opener = form<Form20>()->Image2(0); // 上一题 on question 1: "请单击"下一题"按钮！"
        }
        tabTo(opener);
        QVERIFY(!QTest::currentTestFailed());
        g_desktop->active->clear();
        bool answered = false;
        // Return, and the other program `after` ms after the box closed, as
        // the learner goes there (xdotool key Return sleep … windowactivate).
        answerNextBox(QKeyCombination(Qt::Key_Return), [&answered, after] {
            answered = true;
            auto* closed = new QTimer;
            QObject::connect(closed, &QTimer::timeout, closed, [closed, after] {
                if (QApplication::activeModalWidget())
                    return;
                closed->deleteLater();
                closed->stop();
                QTimer::singleShot(after, [] { g_desktop->other->activate(); });
            });
            closed->start(1);
        });
        bykeys::key(QKeyCombination(Qt::Key_Space), [&answered] { return answered; });
        QVERIFY2(until([] { return g_desktop->active->now() == QLatin1String("other"); }, kWait), qPrintable(heard()));
        // What the program might still do.
        const QStringList held = heldAfter(3000);
        const QStringList fromOther = held.mid(held.indexOf(QStringLiteral("other")));
        QVERIFY2(fromOther == QStringList{QStringLiteral("other")}, qPrintable(heard()));
        QVERIFY(!owner->isActiveWindow());
    }

    // F6 right after a run starts, Tab to 退出 and Return, twenty runs in a
    // row: F6 moves the keyboard once, to the time bar, which keeps it
    // until the run ends; no window of the program takes it back.
    void f6MovesOnce_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("runs");
        QTest::newRow("typed") << Keys::Typed << 20;
        QTest::newRow("sent to the active window") << Keys::SentToTheWindow << 20;
        QTest::newRow("F6 released elsewhere") << Keys::ReleasedElsewhere << 5;
    }
    void f6MovesOnce() {
        QFETCH(Keys, keys);
        QFETCH(int, runs);
        useWindowManager(WindowManager::Openbox);
        Program program;
        trainingRun();
        // 退出: the set chooser, where each run starts.
        bykeys::key(QKeyCombination(Qt::Key_F6), [] { return activeNow<Form42>(); });
        pressOn(form<Form42>()->Label8, [] { return activeNow<Form10>(); });
        Form10* chooser = form<Form10>();
        for (int run = 1; run <= runs && !QTest::currentTestFailed(); ++run) {
            pressOn(chooser->Command2, [] { return activeNow<Form16>() && form<Form42>()->isVisible(); }); // 确定
            QVERIFY(!QTest::currentTestFailed());
            Form42* bar = form<Form42>();
            // Heard from the window manager too: the exam window has the keyboard.
            QVERIFY(until([] { return g_desktop->active->now() == QLatin1String("Form16"); }, kWait));
            g_desktop->active->clear();
            const QString exam = activeId();
            if (keys == Keys::ReleasedElsewhere) {
                xdotool({QStringLiteral("keydown"), QStringLiteral("F6")});
                QVERIFY(until([bar] { return bar->isActiveWindow(); }, kWait));
                xdotool({QStringLiteral("keyup"), QStringLiteral("--window"), exam, QStringLiteral("F6")});
                until([] { return false; }, 1000); // the key repeats meanwhile
            } else {
                send(keys, QKeyCombination(Qt::Key_F6), "F6", [bar] { return bar->isActiveWindow(); });
            }
            for (int tab = 0; tab < 8 && !bar->Label8->hasFocus() && !QTest::currentTestFailed(); ++tab) {
                QWidget* was = QApplication::focusWidget();
                send(keys, QKeyCombination(Qt::Key_Tab), "Tab", [was] { return QApplication::focusWidget() != was; });
            }
            QVERIFY2(bar->Label8->hasFocus(), "Tab did not reach 退出 in the time bar");
            send(keys, QKeyCombination(Qt::Key_Return), "Return",
                 [chooser] { return !isLoaded<Form42>() && chooser->isActiveWindow(); });
            if (keys == Keys::ReleasedElsewhere)
                xdotool({QStringLiteral("keyup"), QStringLiteral("F6")}); // the keyboard up again for the next run
            // The time bar, then the set chooser; the window manager may
            // pass through no window as it moves the keyboard, but a few
            // times at most.
            QStringList held = heldAfter(300);
            const QString where = QStringLiteral("run %1: %2").arg(run).arg(held.join(QLatin1String(" → ")));
            QVERIFY2(g_desktop->active->changes().size() <= 4, qPrintable(where));
            held.removeAll(QStringLiteral("none"));
            QVERIFY2(held == (QStringList{QStringLiteral("Form42"), QStringLiteral("Form10")}), qPrintable(where));
        }
    }

    // A window of a run closed without choosing where the keyboard goes:
    // the window that opened it has it again.
    void backToTheOpener_data() {
        QTest::addColumn<WindowManager>("wm");
        QTest::addColumn<bool>("altF4"); // 试题分析 closed by Alt+F4, else 作答进度 by 取消
        for (const auto& [wm, name] : {std::pair{WindowManager::Openbox, "openbox"}, {WindowManager::Xfwm4, "xfwm4"}}) {
            QTest::addRow("%s, 作答进度 from the time bar, 取消", name) << wm << false;
            QTest::addRow("%s, 试题分析 from the exam window, Alt+F4", name) << wm << true;
        }
    }
    void backToTheOpener() {
        QFETCH(WindowManager, wm);
        QFETCH(bool, altF4);
        useWindowManager(wm);
        Program program;
        Form16* exam = trainingRun();
        QWidget* opener = nullptr;
        if (altF4) {
            // 字处理's 试题分析, as the learner opens it on that page.
            QWidget* tab = nullptr;
            for (int i = 0; i < 4 && !tab; ++i) {
                if (exam->Image13.has(i) && exam->Image13(i)->isVisible())
                    tab = exam->Image13(i);
            }
            QVERIFY(tab);
            pressOn(tab, [exam] { return exam->page() == 2; });
            pressOn(exam->Command4(1), [] { return activeNow<Form31>(); });
            opener = exam;
            g_desktop->active->clear();
            bykeys::key(QKeyCombination(Qt::AltModifier, Qt::Key_F4), [] { return !isLoaded<Form31>(); });
        } else {
            Form42* bar = form<Form42>();
            bykeys::key(QKeyCombination(Qt::Key_F6), [bar] { return bar->isActiveWindow(); });
            pressOn(bar->Label2, [] { return activeNow<Form15>(); }); // 作答进度
            opener = bar;
            g_desktop->active->clear();
            pressOn(form<Form15>()->Command2, [] { return !form<Form15>()->isVisible(); }); // 取消
        }
        QVERIFY2(until([opener] { return opener->isActiveWindow(); }, kWait), qPrintable(heard()));
        const QStringList held = heldAfter(1000);
        QVERIFY2(opener->isActiveWindow(), qPrintable(held.join(QLatin1String(" → "))));
        QCOMPARE(held, QStringList{QString::fromLatin1(opener->metaObject()->className())});
    }

    // The whole login sequence with its boxes, the exam, the hand-in and
    // the result sheet, by keys, with another program's window open under
    // the pointer: at every step the keyboard goes from the program's window
    // to the next one of the program, never through the other program.
    void loginSequenceKeepsTheKeyboard_data() {
        QTest::addColumn<WindowManager>("wm");
        QTest::newRow("openbox") << WindowManager::Openbox;
        QTest::newRow("xfwm4") << WindowManager::Xfwm4;
    }
    void loginSequenceKeepsTheKeyboard() {
        QFETCH(WindowManager, wm);
        useWindowManager(wm);
        Program program;
        g_desktop->other->pointAt();
        Form60* menu = form<Form60>();
        menu->Show();
        QVERIFY(until([menu] { return menu->isActiveWindow(); }, kWait));
        const auto box = [](QKeyCombination answer) { answerNextBox(answer); };
        struct Step {
            const char* name;
            std::function<void()> act;
            QStringList held; // the program's windows that get the keyboard, in order
        };
        const auto windows = [](std::initializer_list<const char*> names) {
            QStringList out;
            for (const char* n : names)
                out << QString::fromLatin1(n);
            return out;
        };
        const QList<Step> steps{
            {"模拟考试", [menu] { pressOn(menu->Command4, [] { return activeNow<Form43>(); }); }, windows({"Form43"})},
            {"考试模式, 确定",
             [] {
                 choose(form<Form43>()->Option1(1));
                 pressOn(form<Form43>()->Command4, [] { return activeNow<Form12>(); });
             },
             windows({"Form12"})},
            {"a wrong number, 否",
             [box] {
                 tabTo(form<Form12>()->Text1);
                 bykeys::retype(QStringLiteral("1"));
                 box(QKeyCombination(Qt::Key_Return));
                 pressOn(form<Form12>()->Image5, [] {
                     return !QApplication::activeModalWidget() && activeNow<Form12>() &&
                            form<Form12>()->Text1->hasFocus();
                 });
             },
             windows({"QMessageBox", "Form12"})},
            {"the number, 是",
             [box] {
                 bykeys::retype(mockexam::kAdmissionNo);
                 box(QKeyCombination(Qt::Key_Return));
                 pressOn(form<Form12>()->Image5, [] { return activeNow<Form13>(); });
             },
             windows({"QMessageBox", "Form12", "Form13"})},
            {"考生信息 下一步", [] { pressOn(form<Form13>()->Image4, [] { return activeNow<Form14>(); }); },
             windows({"Form14"})},
            {"the start unticked, 确定",
             [box] {
                 box(QKeyCombination(Qt::Key_Return));
                 pressOn(form<Form14>()->Image3,
                         [] { return !QApplication::activeModalWidget() && activeNow<Form14>(); });
             },
             windows({"QMessageBox", "Form14"})},
            {"已阅读, the start",
             [] {
                 pressOn(form<Form14>()->Check1, [] { return form<Form14>()->Check1->Value(); });
                 pressOn(form<Form14>()->Image3, [] { return activeNow<Form16>(); });
             },
             windows({"Form16"})},
            {"F6", [] { bykeys::key(QKeyCombination(Qt::Key_F6), [] { return activeNow<Form42>(); }); },
             windows({"Form42"})},
            {"交卷", [] { pressOn(form<Form42>()->Label8, [] { return activeNow<Form15>(); }); }, windows({"Form15"})},
            {"确定: the result sheet", [] { pressOn(form<Form15>()->Command1, [] { return activeNow<Form1>(); }); },
             windows({"Form1"})},
            {"退出", [] { pressOn(form<Form1>()->Command1, [] { return activeNow<Form43>(); }); }, windows({"Form43"})},
        };
        for (const Step& step : steps) {
            g_desktop->active->clear();
            step.act();
            QVERIFY2(!QTest::currentTestFailed(), step.name);
            QStringList held = heldAfter(500);
            const QString where = QStringLiteral("%1: %2").arg(QString::fromUtf8(step.name), held.join(" → "));
            QVERIFY2(!held.contains(QStringLiteral("other")), qPrintable(where));
            held.removeAll(QStringLiteral("none"));
            QVERIFY2(held == step.held, qPrintable(where));
        }
    }
};

int main(int argc, char* argv[]) {
    XSession session;
    g_session = &session;
    QApplication app(argc, argv);
    Desktop desktop;
    g_desktop = &desktop;
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard.moc"
