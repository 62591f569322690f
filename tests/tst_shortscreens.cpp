// The program on a short screen under a real X server and window manager
// (Xvfb and openbox, 1024x600; LUMBRA_X_SCREEN=<w>x<h> for another size, with
// QT_SCALE_FACTOR for a scaled one), measured through the X server: every
// frame lies on the screen; every control of the windows too big for the
// screen is reachable, a window that fits shows as designed, a window whose
// design fits across never scrolls across, none lies under the time bar; the
// time bar shows every label and button on the screen, at its design place
// where it fits; while the time bar is up the window manager's work area
// starts below it, so that maximised windows of other programs and the
// windows it places do too, and it is whole again once the training exit is
// clicked. Skips, saying why, where Xvfb or openbox cannot be started.
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/xsession.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/login.h"
#include "shell/form60.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <functional>

using Opener = std::function<Form*()>;
Q_DECLARE_METATYPE(Opener)

namespace {

XSession* g_session = nullptr;

// The window's geometry in the X server's pixels, as Qt asks for it (a
// pixel either way where a scale factor rounds).
bool nearOnX(const QWidget* w, const QRect& onX) {
    const qreal r = w->windowHandle()->devicePixelRatio();
    const QRect g = w->geometry();
    const QRect want(QPoint(qRound(g.x() * r), qRound(g.y() * r)),
                     QSize(qRound(g.width() * r), qRound(g.height() * r)));
    return std::abs(onX.left() - want.left()) <= 1 && std::abs(onX.top() - want.top()) <= 1 &&
           std::abs(onX.right() - want.right()) <= 1 && std::abs(onX.bottom() - want.bottom()) <= 1;
}

// On screen, framed, and where Qt put it; also after the program has placed
// it again with its frame known.
bool waitSettled(const QWidget* w) {
    const auto settled = [w] {
        const QRect onX = xserver::client(w);
        return w->windowHandle() && w->windowHandle()->isExposed() && !onX.isNull() &&
               xserver::frameExtents(w).has_value() && nearOnX(w, onX);
    };
    for (int round = 0; round < 2; ++round) {
        if (!QTest::qWaitFor(settled, 5000))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// The time bar, where it is up.
Form42* timeBar() { return isLoaded<Form42>() && form<Form42>()->Visible() ? form<Form42>() : nullptr; }

// The controls a learner sees and uses: every widget on the window's
// background or in one of its plain frames, but those.
QList<QWidget*> controls(Form* w, QWidget* holder) {
    const auto container = [](const QWidget* c) {
        return qobject_cast<const Picture*>(c) || QLatin1String(c->metaObject()->className()) == "QFrame";
    };
    QList<QWidget*> out;
    for (QWidget* c : holder->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || c->size().isEmpty() || container(c))
            continue;
        if (c->parentWidget() == holder || container(c->parentWidget()))
            out.append(c);
    }
    return out;
}

// Scrolls the span [start, start + length) into the page of the bar, if
// the bar lets it: all of it, or from its start where it is longer.
void scrollOnto(QScrollBar* bar, int start, int length, int page) {
    if (start < bar->value() || length > page)
        bar->setValue(start);
    else if (start + length > bar->value() + page)
        bar->setValue(start + length - page);
}

// Whether the span [start, start + length) is in the page [from, from +
// page): all of it, or where it is longer, from its start across the page.
bool inPage(int start, int length, int from, int page) {
    if (length > page)
        return start == from;
    return start >= from && start + length <= from + page;
}

// The size of the window's client area as designed, with its frame, in the
// X server's pixels.
QSize designOnX(const Form* w) {
    const qreal r = w->windowHandle()->devicePixelRatio();
    const QSize client(qRound(w->designSize().width() * r), qRound(w->designSize().height() * r));
    return client.grownBy(xserver::frameExtents(w).value_or(QMargins()));
}

QString named(const QWidget* c) {
    const QString name = c->accessibleName().isEmpty() ? c->objectName() : c->accessibleName();
    return QLatin1String(c->metaObject()->className()) + QStringLiteral(" \"") + name + QLatin1Char('"');
}

// The ways into the exam mode's login pages, from the main menu.
Form* loginPage() {
    form<Form60>()->Show();
    form<Form60>()->Command4_Click();
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    return form<Form12>();
}

// A training run on set 1.
Form16* trainingRun() {
    examflow::startTraining(QStringLiteral("第1套"));
    return form<Form16>();
}

} // namespace

class ShortScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        if (!g_session->skipReason().isEmpty())
            QSKIP(qPrintable(g_session->skipReason()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // The windows taller than 1024x600, and the set chooser and the task
    // analysis window, which fit it (below the time bar), as the learner
    // brings them up.
    void everyControlReachable_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<bool>("whole"); // shows its whole client area, as designed
        QTest::newRow("login page Form12") << Opener(loginPage) << false;
        QTest::newRow("details page Form13") << Opener([] {
            static_cast<Form12*>(loginPage())->Image5_Click(); // the confirmation's default is Yes
            return static_cast<Form*>(form<Form13>());
        }) << false;
        QTest::newRow("rules page Form14") << Opener([] {
            static_cast<Form12*>(loginPage())->Image5_Click();
            form<Form13>()->Image4_Click();
            return static_cast<Form*>(form<Form14>());
        }) << false;
        QTest::newRow("set chooser Form10") << Opener([] {
            form<Form60>()->Show();
            form<Form60>()->Command4_Click();
            form<Form43>()->Option1(0)->setValue(true); // training
            form<Form43>()->Command4_Click();
            return static_cast<Form*>(form<Form10>());
        }) << true;
        QTest::newRow("exam window Form16") << Opener([] { return static_cast<Form*>(trainingRun()); }) << false;
        QTest::newRow("answer pane Form20") << Opener([] {
            trainingRun()->Image3_Click();
            return static_cast<Form*>(form<Form20>());
        }) << false;
        QTest::newRow("result sheet Form1") << Opener([] {
            trainingRun()->Image3_Click();
            form<Form20>()->Image3_Click();
            form<Form42>()->Label2_Click();
            form<Form15>()->Command1_Click();
            return static_cast<Form*>(form<Form1>());
        }) << false;
        QTest::newRow("task analysis Form31") << Opener([] {
            trainingRun()->Command4_Click(1);
            return static_cast<Form*>(form<Form31>());
        }) << true;
    }
    void everyControlReachable() {
        QFETCH(Opener, open);
        QFETCH(bool, whole);
        fake::Environment env;
        Form* w = open();
        QVERIFY(w->Visible());
        QVERIFY(waitSettled(w));
        // The frame on the screen, clear of the time bar.
        const QRect frame = xserver::frame(w);
        QVERIFY2(xserver::screen().contains(frame), qPrintable(QDebug::toString(frame)));
        if (Form42* bar = timeBar()) {
            QVERIFY(waitSettled(bar));
            QVERIFY2(!frame.intersects(xserver::frame(bar)),
                     qPrintable(QDebug::toString(frame) + QDebug::toString(xserver::frame(bar))));
        }
        auto* scroller = w->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        // Whole where the design fits the screen at all.
        const QSize design = designOnX(w);
        const QRect screen = xserver::screen();
        QCOMPARE(!scroller, whole && design.width() <= screen.width() && design.height() <= screen.height());
        if (!scroller)
            QCOMPARE(w->size(), w->designSize());
        // Cut where the screen is too short, but not across where the design
        // fits across.
        if (scroller && design.width() <= screen.width())
            QVERIFY2(!scroller->horizontalScrollBar()->isVisible(), qPrintable(QDebug::toString(design)));
        QWidget* holder = scroller ? scroller->widget() : w;
        // The control that the keys act on as the window comes up is in
        // sight (the rules page's "已阅读" lies below what a short screen
        // shows first).
        QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), 5000);
        if (QWidget* focus = w->focusWidget(); scroller && focus && holder->isAncestorOf(focus))
            QTRY_VERIFY2_WITH_TIMEOUT(scroller->viewport()->rect().intersects(
                                          QRect(focus->mapTo(scroller->viewport(), QPoint()), focus->size())),
                                      qPrintable(named(focus)), 5000);
        // Every control wholly in sight, where need be once scrolled to.
        const QList<QWidget*> all = controls(w, holder);
        QVERIFY(all.size() >= 3);
        for (QWidget* c : all) {
            if (scroller) { // as the learner scrolls to it
                const QRect r(c->mapTo(holder, QPoint()), c->size());
                scrollOnto(scroller->horizontalScrollBar(), r.left(), r.width(), scroller->viewport()->width());
                scrollOnto(scroller->verticalScrollBar(), r.top(), r.height(), scroller->viewport()->height());
            }
            const QRect shown =
                scroller ? QRect(scroller->viewport()->mapTo(w, QPoint()), scroller->viewport()->size()) : w->rect();
            const QRect at(c->mapTo(w, QPoint()), c->size());
            QVERIFY2(inPage(at.left(), at.width(), shown.left(), shown.width()) &&
                         inPage(at.top(), at.height(), shown.top(), shown.height()),
                     qPrintable(named(c) + QDebug::toString(at) + QDebug::toString(shown)));
        }
        if (!scroller)
            return;
        // With the keyboard: every control that Tab reaches comes into sight.
        scroller->verticalScrollBar()->setValue(0);
        scroller->horizontalScrollBar()->setValue(0);
        w->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), 5000);
        QWidget* first = w->nextInFocusChain();
        while (first != w && !(first->isVisibleTo(w) && first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        QVERIFY(first != w);
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget*> reached{first};
        for (QWidget* f = first; reached.size() < 100;) {
            QTest::keyClick(f, Qt::Key_Tab);
            f = QApplication::focusWidget();
            QVERIFY(f && f->window() == w);
            if (reached.contains(f))
                break;
            reached.append(f);
            QVERIFY2(!f->visibleRegion().isEmpty(), qPrintable(named(f)));
        }
        QVERIFY(reached.size() >= 3);
    }

    // The time bar at its design place (top 0, 600 twips from the left,
    // 13515 by 630 twips) where that lies on the screen; on a narrower one it
    // gives up its left margin first, then shows its design in a scroll area
    // as wide as the screen. Either way every label and button is wholly in
    // sight on the screen as the bar comes up, and the bar keeps its strip
    // of the screen at its real height: the work area starts below it; a
    // maximised window of another program and a window the window manager
    // places start below it too. The training exit, clicked, frees the
    // strip.
    void timeBarReservesItsStrip() {
        fake::Environment env;
        // Whole, once the window manager has taken back the strips of runs before.
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea(), xserver::screen(), 5000);
        trainingRun();
        Form42* bar = timeBar();
        QVERIFY(bar);
        QVERIFY(waitSettled(bar));
        const QRect screen = xserver::screen();
        const qreal ratio = bar->windowHandle()->devicePixelRatio();
        const QRect design(600 / 15, 0, 13515 / 15, 630 / 15);
        const int across = int(screen.width() / ratio); // whole pixels of the program's
        const QRect g = bar->geometry();
        if (across > design.right()) {
            QCOMPARE(g, design);
        } else if (across >= design.width()) {
            QCOMPARE(g, QRect(QPoint(across - design.width(), 0), design.size()));
        } else {
            // As wide as the screen, to the pixel that a window manager's
            // size step takes where the scale factor is not whole, and
            // taller by the scroll bar.
            QCOMPARE(g.topLeft(), QPoint(0, 0));
            QVERIFY2(g.width() <= across && g.width() >= across - 1, qPrintable(QDebug::toString(g)));
            QVERIFY2(g.height() > design.height(), qPrintable(QDebug::toString(g)));
        }
        QCOMPARE(bar->windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
        const QRect barOnX = xserver::frame(bar);
        QVERIFY2(screen.contains(barOnX), qPrintable(QDebug::toString(barOnX)));
        for (Label* l :
             {bar->Label5, bar->Label4, bar->Label3, bar->Label1, bar->Label2, bar->Label6, bar->Label7, bar->Label8}) {
            QVERIFY2(l->isVisible() && l->visibleRegion() == QRegion(l->rect()), qPrintable(named(l)));
            const QPoint at = l->mapToGlobal(QPoint());
            const QRect onX(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
                            QSize(qRound(l->width() * ratio), qRound(l->height() * ratio)));
            QVERIFY2(screen.contains(onX) && barOnX.contains(onX), qPrintable(named(l) + QDebug::toString(onX)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea(), QRect(QPoint(0, barOnX.bottom() + 1), screen.bottomRight()),
                                  5000);

        QWidget maximised;
        maximised.setWindowTitle(QStringLiteral("another program, maximised"));
        maximised.showMaximized();
        QTRY_COMPARE_WITH_TIMEOUT(xserver::frame(&maximised).top(), barOnX.bottom() + 1, 5000);
        QWidget placed;
        placed.setWindowTitle(QStringLiteral("another program's window"));
        placed.resize(300, 200);
        placed.show();
        QTRY_VERIFY_WITH_TIMEOUT(!xserver::frame(&placed).isNull(), 5000);
        QVERIFY2(xserver::frame(&placed).top() > barOnX.bottom(),
                 qPrintable(QDebug::toString(xserver::frame(&placed))));
        maximised.close();
        placed.close();

        QCOMPARE(bar->Label8->Caption(), QStringLiteral("退出"));
        QTest::mouseClick(bar->Label8, Qt::LeftButton, {}, bar->Label8->rect().center());
        QVERIFY(!timeBar());
        QTRY_COMPARE_WITH_TIMEOUT(xserver::workArea(), screen, 5000);
    }

    // The strip is the time bar's against other programs, never against the
    // program's own windows: the result sheet, which comes up as the time
    // bar goes (before the window manager has given the strip back), is
    // taller than the screen and takes its whole height, the strip's too.
    void resultSheetUsesTheStripOnceTheTimeBarIsGone() {
        fake::Environment env;
        trainingRun();
        Form42* bar = timeBar();
        QVERIFY(bar);
        QVERIFY(waitSettled(bar));
        const QRect screen = xserver::screen();
        QTRY_VERIFY_WITH_TIMEOUT(xserver::workArea().top() > 0, 5000);
        bar->Label2_Click();              // "作答进度"
        form<Form15>()->Command1_Click(); // "确定": the run ends, the result sheet opens
        QVERIFY(!timeBar());
        Form1* sheet = form<Form1>();
        QVERIFY(waitSettled(sheet));
        // The whole height, to the pixel a scale factor rounds away.
        QTRY_VERIFY_WITH_TIMEOUT(xserver::frame(sheet).top() - screen.top() <= 1, 5000);
        const QRect frame = xserver::frame(sheet);
        QVERIFY2(screen.contains(frame) && frame.height() >= screen.height() - 1, qPrintable(QDebug::toString(frame)));
    }
};

int main(int argc, char* argv[]) {
    QSize size(1024, 600);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(qEnvironmentVariable("LUMBRA_X_SCREEN"));
    if (m.hasMatch())
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    XSession session(size);
    g_session = &session;
    QApplication app(argc, argv);
    ShortScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shortscreens.moc"
