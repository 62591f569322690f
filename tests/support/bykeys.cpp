#include "support/bykeys.h"

#include "support/xkeyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace bykeys {

namespace {

// Whether Tab stops at `w` (as Qt's focus chain does).
bool tabStop(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled();
}

// How many Tabs (negative: Shift+Tabs) lie between the focus and `target` in
// its window's focus chain, the shorter way.
int tabsTo(const QWidget* target) {
    const QWidget* window = target->window();
    const QWidget* from = window->focusWidget() ? window->focusWidget() : window;
    int forward = 0, backward = 0;
    for (const QWidget* w = from->nextInFocusChain(); w != from && w != target; w = w->nextInFocusChain())
        forward += tabStop(w, window) ? 1 : 0;
    for (const QWidget* w = from->previousInFocusChain(); w != from && w != target; w = w->previousInFocusChain())
        backward += tabStop(w, window) ? 1 : 0;
    return forward <= backward ? forward + 1 : -(backward + 1);
}

bool active(QWidget* w) {
    return until([w] { return w->isVisible() && w->isActiveWindow(); });
}

} // namespace

bool until(const std::function<bool()>& done, int ms) {
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > ms)
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

void key(QKeyCombination k, const std::function<bool()>& done) {
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(QApplication::focusWidget() || QApplication::activeWindow(), "no window of the program has the keyboard");
    QVERIFY2(xkeyboard::press(k), "the X server's keyboard cannot be pressed");
    QVERIFY2(until(done), qPrintable(QStringLiteral("the key %1 did not do its work").arg(QKeySequence(k).toString())));
}

void tabTo(QWidget* w) {
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(w && w->isVisible(), "the control to tab to is not on screen");
    QVERIFY2(active(w->window()),
             qPrintable(QStringLiteral("the window of \"%1\" is not active").arg(w->accessibleName())));
    const bool back = tabsTo(w) < 0;
    for (int i = 0; i < 150 && !w->hasFocus() && !QTest::currentTestFailed(); ++i) {
        QWidget* was = QApplication::focusWidget();
        key(back ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab) : QKeyCombination(Qt::Key_Tab),
            [was] { return QApplication::focusWidget() != was; });
    }
    QVERIFY2(w->hasFocus(), qPrintable(QStringLiteral("Tab did not reach \"%1\"").arg(w->accessibleName())));
}

void pressOn(QWidget* w, const std::function<bool()>& done) {
    tabTo(w);
    key(QKeyCombination(Qt::Key_Space), done);
}

void choose(QAbstractButton* option) {
    if (QTest::currentTestFailed())
        return;
    QVERIFY(option && option->isVisible());
    const auto inGroup = [option] {
        auto* f = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return f && f->parentWidget() == option->parentWidget() && f->autoExclusive();
    };
    QVERIFY(active(option->window()));
    for (int i = 0; i < 150 && !inGroup() && !QTest::currentTestFailed(); ++i) {
        QWidget* was = QApplication::focusWidget();
        key(QKeyCombination(Qt::Key_Tab), [was] { return QApplication::focusWidget() != was; });
    }
    for (int i = 0; i < 12 && !option->hasFocus() && !QTest::currentTestFailed(); ++i) {
        QWidget* was = QApplication::focusWidget();
        const QPoint d = option->mapToGlobal(option->rect().center()) - was->mapToGlobal(was->rect().center());
        const Qt::Key k = qAbs(d.y()) > qAbs(d.x()) ? (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up)
                                                    : (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left);
        key(QKeyCombination(k), [was] { return QApplication::focusWidget() != was; });
    }
    QVERIFY(option->hasFocus());
    if (!option->isChecked())
        key(QKeyCombination(Qt::Key_Space), [option] { return option->isChecked(); });
}

void type(const QString& text) {
    for (const QChar c : text) {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(field, "no text field has the focus");
        const QString was = field->text();
        key(QKeyCombination(Qt::Key(c.toUpper().unicode())), [field, was] { return field->text() != was; });
        if (QTest::currentTestFailed())
            return;
    }
}

void retype(const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(field, "no text field has the focus");
    if (!field->text().isEmpty()) {
        key(QKeyCombination(Qt::ControlModifier, Qt::Key_A),
            [field] { return field->selectedText() == field->text(); });
        key(QKeyCombination(Qt::Key_Backspace), [field] { return field->text().isEmpty(); });
    }
    type(text);
}

void answerNextBox(QKeyCombination answer, const std::function<void()>& first, const std::function<void()>& then) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, first, then] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box && QApplication::activePopupWidget() && QApplication::activePopupWidget()->isVisible())
            box = QApplication::activePopupWidget(); // a pop-up menu: it has the keyboard
        else if (box && !box->isActiveWindow())
            box = nullptr;
        if (!box || !poll->isActive())
            return;
        poll->stop();
        poll->deleteLater();
        if (first)
            first();
        if (!xkeyboard::press(answer))
            box->close();
        if (then)
            then();
    });
    poll->start();
    // A box that never comes is answered by no later key.
    QTimer::singleShot(60000, poll, [poll] {
        poll->stop();
        poll->deleteLater();
    });
}

} // namespace bykeys
