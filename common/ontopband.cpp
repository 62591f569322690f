// The on-top band (ontopband.h): lifts into the band and out of it, the
// stacking of the windows that stay above the others where the window system
// keeps none on top, and the band's watcher of the windows that come forward.
#include "common/ontopband.h"

#include "common/screenevents.h"
#include "platform/platform.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace {

bool onScreen(const Form* f) { return f->isVisible() && !f->isMinimized(); }

// The window each window that stays above the others was last put above
// (cameForward), until it hides.
QHash<const Form*, QPointer<Form>>& stackedAbove() {
    static QHash<const Form*, QPointer<Form>> h;
    return h;
}

// The windows in the order they last came forward, the last one last: the
// stacking as far as the program knows it where it cannot ask.
QList<QPointer<Form>>& forwardOrder() {
    static QList<QPointer<Form>> l;
    return l;
}

bool& restackDue() {
    static bool due = false;
    return due;
}

} // namespace

// Tells the band which window came forward, from the events of every object:
// a window of the program that reaches the screen after the program showed
// it, a press of the learner's in a window, and the closing of a box or menu.
class OnTopBand::Watch final : public screenevents::Watcher {
    void seen(const screenevents::ScreenEvent& said) override {
        switch (said.kind) {
        case Kind::Shown:
            m_comingUp.insert(said.form);
            break;
        case Kind::Hidden:
            m_comingUp.remove(said.form);
            break;
        case Kind::BoxClosed:
            OnTopBand::boxClosed();
            break;
        case Kind::Exposed:
            if (Form* f = screenevents::loadedFormOf(said.window))
                exposed(f);
            break;
        case Kind::Pressed:
            pressed(said.form);
            break;
        case Kind::Other:
            break;
        }
    }

    // The first exposure after a show: the window came up on screen.
    void exposed(Form* f) {
        if (!m_comingUp.remove(f))
            return;
        // After the exposure is handled, when the window is on screen.
        QMetaObject::invokeMethod(
            this,
            [f = QPointer<Form>(f)] {
                if (f)
                    OnTopBand::cameForward(f, Forward::CameOnScreen);
            },
            Qt::QueuedConnection);
    }

    // A press reaches every widget it passes on its way to the window: one
    // response per window.
    void pressed(Form* f) {
        if (m_pressedIn == f)
            return;
        m_pressedIn = f;
        QMetaObject::invokeMethod(
            this,
            [this] {
                Form* f = m_pressedIn;
                m_pressedIn = nullptr;
                if (f)
                    OnTopBand::cameForward(f, Forward::PressedIn);
            },
            Qt::QueuedConnection);
    }

    QSet<const Form*> m_comingUp; // shown by the program, not on screen yet
    QPointer<Form> m_pressedIn;
};

void OnTopBand::install() {
    static Watch* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new Watch;
    watch->watchApplication();
}

void OnTopBand::designate(Form* f, Form::OnTopKind kind) {
    f->m_onTop = Form::OnTop::ByDesign;
    f->m_onTopKind = kind;
    f->m_liftedBy = nullptr;
    platform::placement().keepOnTop(f);
}

void OnTopBand::comingUp(Form* f) {
    if (f->m_onTop != Form::OnTop::No)
        return;
    const QRect place = runtime::frameRect(f);
    for (Form* other : Forms::loaded()) {
        if (other != f && liftsWindowsBelow(other) && runtime::frameRect(other).intersects(place)) {
            f->m_onTop = Form::OnTop::Lifted;
            f->m_liftedBy = other;
            platform::placement().keepOnTop(f);
            return;
        }
    }
}

void OnTopBand::hidden(Form* f) {
    stackedAbove().remove(f);
    if (f->m_onTop == Form::OnTop::Lifted)
        leave(f);
    else if (f->m_onTop == Form::OnTop::ByDesign)
        endLiftsWhoseReasonEnded();
    wentFromScreen(f);
}

// Where no window stays on top by itself, the windows that stay above the
// others by design go above the window that came forward; on a press, unless
// they are above it already. Nothing goes above an open box or menu.
void OnTopBand::cameForward(Form* f, Forward how) {
    if (!onScreen(f) || f->m_unloaded || staysAbove(f))
        return;
    QList<QPointer<Form>>& order = forwardOrder();
    order.removeAll(f);
    order.removeAll(nullptr);
    order.append(f);
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    for (Form* bar : Forms::loaded()) {
        if (!staysAbove(bar) || !onScreen(bar) || (how == Forward::PressedIn && stackedAbove().value(bar) == f))
            continue;
        platform::placement().stackAbove(bar, f);
        stackedAbove().insert(bar, f);
    }
}

void OnTopBand::wentFromScreen(const Form* f) {
    for (auto it = stackedAbove().cbegin(); it != stackedAbove().cend(); ++it) {
        if (it.value() == f || !it.value()) {
            stackAgainSoon();
            return;
        }
    }
}

void OnTopBand::boxClosed() {
    if (restackDue())
        stackAgainSoon();
}

void OnTopBand::moved(Form* f) {
    if (f->m_onTop != Form::OnTop::No)
        endLiftsWhoseReasonEnded();
}

QList<QRect> OnTopBand::staysAboveFrames(const QWidget* except) {
    QList<QRect> out;
    for (const Form* f : Forms::loaded()) {
        if (f != except && f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::StaysAbove &&
            onScreen(f))
            out.append(runtime::frameRect(f));
    }
    return out;
}

bool OnTopBand::staysAbove(const Form* f) {
    return f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::StaysAbove;
}

void OnTopBand::stackAgainSoon() {
    restackDue() = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &OnTopBand::stackAgain, Qt::QueuedConnection);
}

// Each window that stays above the others whose window below has left the
// screen goes above the window on screen that came forward last; with none
// on screen it is above nothing until one comes up. Not while a box or menu
// is open, which nothing goes above.
void OnTopBand::stackAgain() {
    if (!restackDue() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    restackDue() = false;
    for (Form* bar : Forms::loaded()) {
        const auto it = stackedAbove().constFind(bar);
        if (it == stackedAbove().cend())
            continue;
        const Form* below = it.value();
        if (below && onScreen(below) && !below->m_unloaded)
            continue;
        Form* next = lastForward();
        if (!next || !staysAbove(bar) || !onScreen(bar)) {
            stackedAbove().remove(bar);
            continue;
        }
        platform::placement().stackAbove(bar, next);
        stackedAbove().insert(bar, next);
    }
}

Form* OnTopBand::lastForward() {
    const QList<QPointer<Form>>& order = forwardOrder();
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        Form* f = *it;
        if (f && onScreen(f) && !f->m_unloaded && !staysAbove(f))
            return f;
    }
    return nullptr;
}

bool OnTopBand::liftsWindowsBelow(const Form* f) {
    return f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::LiftsWindowsBelow && onScreen(f) &&
           !f->m_unloaded;
}

void OnTopBand::leave(Form* f) {
    f->m_onTop = Form::OnTop::No;
    f->m_liftedBy = nullptr;
    platform::placement().leaveTop(f);
}

// Every lifted window whose reason has ended leaves the band. (A lifted
// window that is hidden has left it already; while it comes up it is moved
// before it counts as visible.)
void OnTopBand::endLiftsWhoseReasonEnded() {
    static bool running = false;
    if (running)
        return;
    running = true;
    for (Form* f : Forms::loaded()) {
        if (f->m_onTop != Form::OnTop::Lifted)
            continue;
        const Form* reason = f->m_liftedBy;
        if (!reason || !liftsWindowsBelow(reason) || !runtime::frameRect(reason).intersects(runtime::frameRect(f)))
            leave(f);
    }
    running = false;
}

void Form::stayOnTop(OnTopKind kind) { OnTopBand::designate(this, kind); }

namespace runtime {

QList<QRect> aboveAllFrames(const QWidget* except) { return OnTopBand::staysAboveFrames(except); }

} // namespace runtime
