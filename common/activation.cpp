// The activations the program asks for (runtime::activate), each counted and
// each the answer to something the learner did in the program; the keyboard
// handed on from a window or box that leaves the screen (runtime::handOver),
// before it leaves; and the one request made again where a window manager
// leaves no window active a moment after it gave the activation.
#include "common/form.h"

#include "platform/platform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace runtime {

namespace {

// How long an activation waits for a window just shown to reach the screen.
constexpr int kShownWithin = 300;

quint64 g_activations = 0;
// The count when the event loop last woke: what the current action (the
// events handled since) asked for is counted from there.
quint64 g_actionStart = 0;
QPointer<QWidget> g_lastAsked;
std::function<QWidget*(QWidget*)> g_nextInReach;

void followTheEventLoop() {
    static bool following = false;
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (following || !loop)
        return;
    following = true;
    QObject::connect(loop, &QAbstractEventDispatcher::awake, [] { g_actionStart = g_activations; });
}

bool onScreen(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

// Whether a window of the program other than `w` is on screen.
bool othersOnScreen(const QWidget* w) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != w && qobject_cast<const Form*>(other) && onScreen(other))
            return true;
    }
    return false;
}

// After `window` was given the keyboard for one that left: some window
// managers (xfwm4) give the activation, then take it to no window a moment
// later. For a short while, whenever the program's windows lose the
// activation while the X server names no active window and the program
// asked for nothing else, it is asked for once more; never once another
// program has the keyboard, where the learner went.
void askAgainWhileNoneIsActive(QWidget* window) {
    auto* watch = new QObject(window);
    auto asked = std::make_shared<quint64>(g_activations);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, watch, [watch, window, asked](QWindow* now) {
        if (g_activations != *asked) {
            watch->deleteLater(); // the program chose another window
            return;
        }
        if (now || !onScreen(window))
            return;
        switch (platform::placement().activeWindow()) {
        case platform::WindowPlacement::Active::None:
            activate(window);
            *asked = g_activations;
            return;
        case platform::WindowPlacement::Active::Other:
            watch->deleteLater(); // the learner is in another program
            return;
        case platform::WindowPlacement::Active::Ours:
        case platform::WindowPlacement::Active::Unknown:
            return;
        }
    });
    QTimer::singleShot(1500, watch, [watch] { watch->deleteLater(); });
}

} // namespace

void activate(QWidget* window) {
    if (!window)
        return;
    followTheEventLoop();
    ++g_activations;
    g_lastAsked = window;
    window->raise();
    window->activateWindow();
    // A window just shown while the program has the keyboard: asked for as
    // soon as it is on screen, before the window it comes up for leaves (the
    // program's first window waits for nothing).
    if (window->windowHandle() && !window->windowHandle()->isExposed() && othersOnScreen(window) &&
        !keyboardElsewhere())
        platform::placement().activateOnceShown(window, kShownWithin);
}

quint64 activationRequests() { return g_activations; }

bool keyboardElsewhere() { return platform::placement().activeWindow() == platform::WindowPlacement::Active::Other; }

bool leavesTheKeyboardElsewhere(const QWidget* comingUp) {
    if (g_activations != g_actionStart)
        return false; // what the program does now asked for the keyboard already
    return othersOnScreen(comingUp) && keyboardElsewhere();
}

void setNextInReach(std::function<QWidget*(QWidget*)> next) { g_nextInReach = std::move(next); }

QWidget* nextInReach(QWidget* leaving) {
    const auto* form = qobject_cast<const Form*>(leaving);
    QWidget* opener = form ? form->opener() : nullptr;
    if (opener && opener != leaving && onScreen(opener))
        return opener;
    QWidget* next = g_nextInReach ? g_nextInReach(leaving) : nullptr;
    return next != leaving && onScreen(next) ? next : nullptr;
}

void handOver(QWidget* leaving, QWidget* to) {
    followTheEventLoop();
    if (!leaving || !to || to == leaving || !onScreen(to) || !leaving->isActiveWindow())
        return;
    // The action already chose the window that gets the keyboard.
    if (g_activations != g_actionStart && g_lastAsked != leaving)
        return;
    if (keyboardElsewhere())
        return;
    activate(to);
    askAgainWhileNoneIsActive(to);
}

} // namespace runtime
