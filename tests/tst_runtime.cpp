// The window runtime: loading on touch, unloading, events raised by
// assignment, close boxes, the end of the program, timers, units, colours and
// the protected text box.
#include "support/fakeplatform.h"

#include "common/controls.h"
#include "common/form.h"
#include "common/timer.h"
#include "common/vb.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QStringList g_log;

class FormA : public Form {
    Q_OBJECT
public:
    FormA() {
        createPopMenu(QStringLiteral("内容不可更改"));
        Option1.add(0, new OptionButton(this, QStringLiteral("甲")));
        Option1.add(1, new OptionButton(this, QStringLiteral("乙")));
        for (auto& [i, o] : Option1)
            o->onClick([this, i = i] { g_log << QStringLiteral("Option1(%1).Click").arg(i); });
        List1 = new ListBox(this);
        List1->onClick([this] { g_log << QStringLiteral("List1.Click %1").arg(List1->ListIndex()); });
        Text1 = new ProtectedTextBox(this, QStringLiteral("固定文字"));
        Text1->setLocked(true);
        Text1->setGeometry(0, 60, 200, 100);
        Timer1 = new Timer(this, 1000, true, [this] { timerTick(); });
        Command1 = new CommandButton(this, QStringLiteral("返回"));
        Command1->onClick([this] { Command1_Click(); });
        Combo1 = new ComboBox(this);
        for (const char* item : {"数据结构与算法", "Word文字处理", "计算机基础知识"})
            Combo1->AddItem(QString::fromUtf8(item));
        Combo1->onClick([this] { g_log << QStringLiteral("Combo1.Click ") + Combo1->Text(); });
    }
    ControlArray<OptionButton> Option1;
    ListBox* List1;
    ProtectedTextBox* Text1;
    Timer* Timer1;
    CommandButton* Command1;
    ComboBox* Combo1;
    std::function<void()> duringTick;
    int ticks = 0;

    void Command1_Click() {
        g_log << QStringLiteral("Command1.Click");
        Hide();
        Unload();
        // The handler goes on after unloading its own window.
        g_log << QStringLiteral("after unload %1").arg(Caption());
    }
    void timerTick() {
        ++ticks;
        if (duringTick)
            duringTick();
    }

protected:
    void Form_Load() override {
        g_log << QStringLiteral("FormA.Load");
        setCaption(QStringLiteral("甲窗口"));
    }
};

// Counts a window's shows; the second one, optionally, reaches the screen.
class ShowCount : public QObject {
public:
    ShowCount(QWidget* w, bool secondReaches) : m_secondReaches(secondReaches) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && !e->spontaneous() && ++count == 2 && m_secondReaches)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_DontShowOnScreen, false);
        return false;
    }

private:
    bool m_secondReaches;
};

class FormB : public Form {
    Q_OBJECT
public:
    FormB() { setCaption(QStringLiteral("乙窗口")); }

protected:
    void Form_Load() override {
        g_log << QStringLiteral("FormB.Load");
        // Touching another window from a load handler loads it first.
        form<FormA>()->setCaption(QStringLiteral("由乙改写"));
    }
    void closeBox() override {
        g_log << QStringLiteral("FormB.closeBox");
        Hide(); // acts as its own way back
    }
};

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { g_log.clear(); }

    void touchLoadsHiddenAndOnce() {
        fake::Environment env;
        QVERIFY(!isLoaded<FormA>());
        FormA* a = form<FormA>();
        QCOMPARE(g_log, QStringList{QStringLiteral("FormA.Load")});
        QVERIFY(!a->Visible());
        QCOMPARE(form<FormA>(), a);
        a->Show();
        a->Hide();
        a->Show();
        QCOMPARE(g_log.size(), 1); // showing a loaded window runs none of its code
    }

    void loadHandlerTouchesAnotherWindow() {
        fake::Environment env;
        form<FormB>();
        QCOMPARE(g_log, (QStringList{QStringLiteral("FormB.Load"), QStringLiteral("FormA.Load")}));
        QCOMPARE(form<FormA>()->Caption(), QStringLiteral("由乙改写"));
    }

    void unloadDiscardsAndNextTouchIsFresh() {
        fake::Environment env;
        unload<FormA>(); // not loaded: nothing
        QVERIFY(g_log.isEmpty());
        QPointer<FormA> first = form<FormA>();
        first->setCaption(QStringLiteral("改过"));
        unload<FormA>();
        QVERIFY(!isLoaded<FormA>());
        QVERIFY(first); // deleted later, not at once
        fake::Environment::settle();
        QVERIFY(!first);
        FormA* second = form<FormA>();
        QCOMPARE(second->Caption(), QStringLiteral("甲窗口"));
        QCOMPARE(g_log.count(QStringLiteral("FormA.Load")), 2);
    }

    void handlerMayUnloadItsOwnWindow() {
        fake::Environment env;
        FormA* a = form<FormA>();
        a->Show();
        QTest::mouseClick(a->Command1, Qt::LeftButton);
        QCOMPARE(g_log.mid(1), (QStringList{QStringLiteral("Command1.Click"), QStringLiteral("after unload 甲窗口")}));
        QVERIFY(!isLoaded<FormA>());
    }

    // Input queued before an unload reaches a window that is gone: nothing
    // runs, and the window is deleted once no handler of it is running.
    void inputAfterUnloadRunsNothing() {
        fake::Environment env;
        FormA* a = form<FormA>();
        a->Show();
        QPointer<FormA> alive = a;
        unload<FormA>();
        g_log.clear();
        a->Command1->click();
        a->Option1(1)->click();
        a->Timer1->fire();
        QVERIFY(g_log.isEmpty());
        fake::Environment::settle();
        QVERIFY(!alive);
    }

    // Qt runs event loops of its own inside a control's event (a drag from
    // a text box): a window unloaded meanwhile is deleted only once that
    // loop has ended, back in the program's own loop, and then at once.
    void unloadedInsideANestedLoopIsDeletedAfterIt() {
        fake::Environment env;
        QPointer<FormA> alive = form<FormA>();
        alive->Show();
        bool survivedTheLoop = false;
        QEventLoop program; // QApplication::exec's
        QTimer::singleShot(0, [&] {
            QEventLoop drag;
            QTimer::singleShot(0, [] { unload<FormA>(); });
            QTimer::singleShot(100, &drag, &QEventLoop::quit);
            drag.exec();
            survivedTheLoop = alive;
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(!alive);
                program.quit();
            });
        });
        program.exec();
        QVERIFY(survivedTheLoop);
        QVERIFY(!alive);
    }

    void optionValueRaisesClickOnBecomingSet() {
        fake::Environment env;
        FormA* a = form<FormA>();
        g_log.clear();
        a->Option1(1)->setValue(true);
        QCOMPARE(g_log, QStringList{QStringLiteral("Option1(1).Click")});
        a->Option1(1)->setValue(true);  // already set: not a change
        a->Option1(1)->setValue(false); // clearing raises nothing
        QCOMPARE(g_log.size(), 1);
        QVERIFY(!a->Option1(0)->Value() && !a->Option1(1)->Value());
        a->Option1(0)->setValue(true);
        a->Option1(1)->setValue(true);
        QVERIFY(!a->Option1(0)->Value()); // one group: setting one clears the other
        a->Show();
        QTest::mouseClick(a->Option1(0), Qt::LeftButton);
        QCOMPARE(g_log, (QStringList{QStringLiteral("Option1(1).Click"), QStringLiteral("Option1(0).Click"),
                                     QStringLiteral("Option1(1).Click"), QStringLiteral("Option1(0).Click")}));
    }

    void listIndexRaisesClick() {
        fake::Environment env;
        FormA* a = form<FormA>();
        g_log.clear();
        a->List1->AddItem(QStringLiteral("概述"));
        a->List1->AddItem(QStringLiteral("信息的表示与存储"));
        QVERIFY(g_log.isEmpty());
        a->List1->setListIndex(1);
        QCOMPARE(g_log, QStringList{QStringLiteral("List1.Click 1")});
        QCOMPARE(a->List1->Text(), QStringLiteral("信息的表示与存储"));
        a->List1->Clear();
        a->List1->setListIndex(5); // out of range: ignored
        QCOMPARE(g_log.size(), 1);
        QCOMPARE(a->List1->Text(), QString());
    }

    void closeBoxUnloadsOrActsAsOwnButton() {
        fake::Environment env;
        FormA* a = form<FormA>();
        a->Show();
        a->close();
        QVERIFY(!isLoaded<FormA>());
        FormB* b = form<FormB>();
        b->Show();
        b->close();
        QVERIFY(isLoaded<FormB>());
        QVERIFY(!b->Visible());
        QVERIFY(g_log.contains(QStringLiteral("FormB.closeBox")));
    }

    void programEndsWhenNothingIsOnScreen() {
        fake::Environment env;
        FormA* a = form<FormA>();
        FormB* b = form<FormB>();
        a->Show();
        b->Show();
        b->close(); // hidden, still loaded
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0); // FormA is still on screen
        a->Hide();                          // a loaded, hidden window must not keep the program alive
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 1);
    }

    // A window that Qt shows but the window system never puts on screen
    // keeps the program only for a while: it is shown once more, and then
    // the program ends; one that reaches the screen when shown again keeps it.
    void windowThatNeverReachesTheScreen_data() {
        QTest::addColumn<bool>("reachesWhenShownAgain");
        QTest::newRow("never") << false;
        QTest::newRow("when shown again") << true;
    }
    void windowThatNeverReachesTheScreen() {
        QFETCH(bool, reachesWhenShownAgain);
        fake::Environment env;
        const int wait = Forms::setScreenWait(100);
        const auto restore = qScopeGuard([wait] { Forms::setScreenWait(wait); });
        FormA* a = form<FormA>();
        a->Show();
        FormB* b = form<FormB>();
        b->setAttribute(Qt::WA_DontShowOnScreen); // shown to Qt, never to the screen
        ShowCount shows(b, reachesWhenShownAgain);
        b->Show();
        a->Hide();
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0); // on its way
        QTRY_COMPARE(shows.count, 2);
        if (reachesWhenShownAgain) {
            QTRY_VERIFY(b->windowHandle()->isExposed());
            QTest::qWait(300);
            QCOMPARE(env.application.quits, 0);
        } else {
            QTRY_COMPARE(env.application.quits, 1);
            QCOMPARE(shows.count, 2);
        }
    }

    void switchingWindowsInOneHandlerKeepsRunning() {
        fake::Environment env;
        FormA* a = form<FormA>();
        a->Show();
        a->Hide();
        a->Unload();
        form<FormB>()->Show();
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0);
    }

    void timersTickOnlyWhenEnabledAndNeverReenter() {
        fake::Environment env;
        FormA* a = form<FormA>();
        QVERIFY(a->Timer1->Enabled()); // enabled in the design: counting from the load
        a->Timer1->fire();
        QCOMPARE(a->ticks, 1);
        a->duringTick = [a] { a->Timer1->fire(); }; // a tick while the handler runs
        a->Timer1->fire();
        QCOMPARE(a->ticks, 2);
        a->Timer1->setEnabled(false);
        a->Timer1->fire();
        QCOMPARE(a->ticks, 2);
        a->Timer1->setEnabled(true);
        Timer* t = a->Timer1;
        a->Unload(); // unloading stops the window's timers
        QVERIFY(!t->Enabled());
    }

    void protectedBoxPopsTheWindowMenu() {
        fake::Environment env;
        FormA* a = form<FormA>();
        a->Show();
        QTest::mousePress(a->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(env.menus.popped.size(), 1);
        QCOMPARE(env.menus.popped.first().first, a->popmenu);
        QCOMPARE(a->neirong->text(), QStringLiteral("内容不可更改"));
        QCOMPARE(a->Text1->Text(), QStringLiteral("固定文字"));
        QVERIFY(a->Text1->isEnabled());
        QTest::mousePress(a->Text1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(env.menus.popped.size(), 1);
        // By keys: the menu key and Shift+F10 pop the same menu up, and the
        // box keeps the focus; other keys do not.
        a->activateWindow();
        a->Text1->setFocus();
        QTRY_VERIFY(a->Text1->hasFocus());
        QTest::keyClick(a->Text1, Qt::Key_Menu);
        QTest::keyClick(a->Text1, Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(a->Text1, Qt::Key_F10);
        QTest::keyClick(a->Text1, Qt::Key_Menu, Qt::ControlModifier);
        QCOMPARE(env.menus.popped.size(), 3);
        QCOMPARE(env.menus.popped.last().first, a->popmenu);
        QVERIFY(a->Text1->hasFocus());
    }

    // Only a pick from the list is a Click: typing an item's name (in any
    // case), then Enter or leaving the field, picks nothing.
    void comboClickOnlyFromTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("exact name, Enter") << QStringLiteral("Word文字处理") << true;
        QTest::newRow("lower case, Enter") << QStringLiteral("word文字处理") << true;
        QTest::newRow("exact name, focus leaves") << QStringLiteral("计算机基础知识") << false;
        QTest::newRow("prefix, Enter") << QStringLiteral("数据") << true;
    }
    void comboClickOnlyFromTheList() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        fake::Environment env;
        FormA* a = form<FormA>();
        auto* other = new LineBox(a);
        a->Show();
        a->Combo1->setFocus();
        a->Combo1->lineEdit()->selectAll();
        // Chinese text comes from the input method as a committed string.
        QInputMethodEvent input;
        input.setCommitString(typed);
        QApplication::sendEvent(a->Combo1->lineEdit(), &input);
        if (enter)
            QTest::keyClick(a->Combo1->lineEdit(), Qt::Key_Return);
        else
            other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        fake::Environment::settle();
        QCOMPARE(a->Combo1->Text(), typed);
        QVERIFY(!g_log.join(QLatin1Char('|')).contains(QLatin1String("Combo1.Click")));

        // A pick from the open list is.
        a->Combo1->showPopup();
        QAbstractItemView* list = a->Combo1->view();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(g_log.contains(QStringLiteral("Combo1.Click Word文字处理")));
    }

    // Qt closes the list whenever the box hides, also when it is not open
    // (the window goes away); the field can lose the focus only later, when
    // the window system activates the next window. That is no pick either.
    void comboClickNotFromAListThatWasNotOpen() {
        fake::Environment env;
        FormA* a = form<FormA>();
        auto* other = new LineBox(a);
        a->Show();
        QVERIFY(QTest::qWaitForWindowActive(a));
        a->Combo1->setText(QStringLiteral("计算机基础知识"));
        a->Combo1->setFocus();
        g_log.clear();
        a->Combo1->hidePopup();
        other->setFocus();
        fake::Environment::settle();
        QCOMPARE(a->Combo1->Text(), QStringLiteral("计算机基础知识"));
        QVERIFY(!g_log.join(QLatin1Char('|')).contains(QLatin1String("Combo1.Click")));
    }

    // An option shows an "&" as stored, and gives it back as stored.
    void optionCaptionKeepsAmpersand() {
        fake::Environment env;
        OptionButton o(nullptr, QStringLiteral("(D)=A1&B1"));
        QCOMPARE(o.Caption(), QStringLiteral("(D)=A1&B1"));
        QCOMPARE(o.text(), QStringLiteral("(D)=A1&&B1")); // Qt's way of showing one "&"
        QCOMPARE(o.accessibleName(), QStringLiteral("(D)=A1&B1"));
        o.setCaption(QStringLiteral("A & B && C"));
        QCOMPARE(o.Caption(), QStringLiteral("A & B && C"));
    }

    // A label that takes clicks is a button to assistive technology, a link
    // when it opens an address; a plain label stays text.
    void clickableLabelsArePressable() {
        fake::Environment env;
        FormA* a = form<FormA>();
        auto* hotSpot = new Label(a, QStringLiteral("7"));
        hotSpot->onClick([] { g_log << QStringLiteral("Label.Click"); });
        auto* link = new Label(a, QStringLiteral("公司网址"));
        link->setLink(true);
        link->onClick([] {});
        auto* plain = new Label(a, QStringLiteral("说明"));
        a->Show();
        QCOMPARE(QAccessible::queryAccessibleInterface(hotSpot)->role(), QAccessible::PushButton);
        QCOMPARE(QAccessible::queryAccessibleInterface(link)->role(), QAccessible::Link);
        QCOMPARE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::StaticText);
        g_log.clear();
        // The press returns before the click runs, right after it.
        QAccessible::queryAccessibleInterface(hotSpot)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(g_log, QStringList());
        fake::Environment::settle();
        QCOMPARE(g_log, QStringList{QStringLiteral("Label.Click")});
    }

    void textBoxSpeaksCrLf() {
        fake::Environment env;
        TextBox box(nullptr);
        box.setText(QStringLiteral("第一行\r\n  第二行 \r\n第三行"));
        QCOMPARE(box.Text(), QStringLiteral("第一行\r\n  第二行 \r\n第三行"));
        QCOMPARE(box.document()->blockCount(), 3);
    }

    void colours_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("green") << quint32(0xFF00) << QColor(0, 255, 0);
        QTest::newRow("light blue") << quint32(0x00FF8080) << QColor(128, 128, 255);
        QTest::newRow("peach") << quint32(0x00C0E0FF) << QColor(255, 224, 192);
        QTest::newRow("red") << quint32(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("orange") << quint32(0x000080FF) << QColor(255, 128, 0);
    }
    void colours() {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(vb::color(value), expected);
        QCOMPARE(vb::value(expected), value);
    }

    // System colours are the classic light ones the windows were designed
    // in, whatever the desktop's colour scheme.
    void systemColours_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("button face") << vb::kButtonFace << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("window background") << vb::kWindowBackground << QColor(Qt::white);
        QTest::newRow("window text") << vb::kWindowText << QColor(Qt::black);
        QTest::newRow("inactive border") << quint32(0x8000000B) << QColor(0xF4, 0xF7, 0xFC);
        QTest::newRow("3D highlight") << quint32(0x80000014) << QColor(Qt::white);
        QTest::newRow("beyond the table: button face") << quint32(0x80000040) << QColor(0xF0, 0xF0, 0xF0);
    }
    void systemColours() {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(vb::color(value), expected);
        // A dark desktop scheme.
        struct Restore {
            QPalette desktop = QApplication::palette();
            ~Restore() { QApplication::setPalette(desktop); }
        } restore;
        QApplication::setPalette(QPalette(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32)));
        QCOMPARE(vb::color(value), expected);
    }

    void twips() {
        QCOMPARE(vb::twips(15), 1);
        QCOMPARE(vb::twips(1440), 96);
        QCOMPARE(vb::twipsRect(540, 825, 6255, 2775), QRect(36, 55, 417, 185));
    }
};

QTEST_MAIN(RuntimeTest)
#include "tst_runtime.moc"
