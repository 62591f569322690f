// The end check (endcheck.h): the windows on their way to the screen, the
// check after an event, and the watcher that starts it.
#include "common/endcheck.h"

#include "common/form.h"
#include "common/screenevents.h"
#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

bool g_endWhenNothingOnScreen = true;
int g_screenWait = 5000; // ms a shown window may take to reach the screen

// A shown window on its way to the screen.
struct Arrival {
    QElapsedTimer since; // the show
    bool reached = false;
    bool shownAgain = false;
};

QHash<const Form*, Arrival>& arrivals() {
    static QHash<const Form*, Arrival> h;
    return h;
}

QTimer* g_checkSoon = nullptr; // after the current event
QTimer* g_deadline = nullptr;  // when a window on its way is due

enum class Presence { Nothing, Coming, OnScreen };

// Whether anything is on screen; when something is only coming, `wait` is
// how long until it is due.
Presence presence(qint64* wait) {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return Presence::OnScreen;
    QList<Form*> shown;
    for (Form* f : Forms::loaded()) {
        if (f->isVisible())
            shown.append(f);
    }
    Presence result = Presence::Nothing;
    for (Form* f : shown) {
        const QWindow* handle = f->windowHandle();
        if (f->isMinimized() || (handle && handle->isExposed()))
            return Presence::OnScreen;
        Arrival& a = arrivals()[f];
        if (a.reached)
            return Presence::OnScreen;
        if (!a.since.isValid())
            a.since.start();
        qint64 left = g_screenWait - a.since.elapsed();
        if (left <= 0 && !a.shownAgain) {
            // Shown and never on screen: once more, as if anew.
            f->hide();
            f->Show();
            arrivals()[f].shownAgain = true;
            left = g_screenWait;
        }
        if (left > 0) {
            result = Presence::Coming;
            *wait = qMin(*wait, left);
        }
    }
    return result;
}

void checkEnd() {
    if (!g_endWhenNothingOnScreen)
        return;
    qint64 wait = g_screenWait;
    switch (presence(&wait)) {
    case Presence::OnScreen:
        g_deadline->stop();
        break;
    case Presence::Coming:
        g_deadline->start(int(qMax<qint64>(wait, 1)));
        break;
    case Presence::Nothing:
        g_deadline->stop();
        platform::application().quit();
        break;
    }
}

// Runs a window's arrival on screen and the end check from the events of
// every object: the shows and hides of the program's windows, their windows'
// exposures, and the closing of boxes and menus.
class Watch final : public screenevents::Watcher {
    void seen(const screenevents::ScreenEvent& said) override {
        switch (said.kind) {
        case Kind::Shown: {
            Arrival& a = arrivals()[said.form];
            a = Arrival{};
            a.since.start();
            Forms::scheduleIdleCheck();
            break;
        }
        case Kind::Hidden:
            arrivals().remove(said.form);
            break;
        case Kind::BoxClosed:
            Forms::scheduleIdleCheck();
            break;
        case Kind::Exposed:
            if (const Form* f = screenevents::loadedFormOf(said.window))
                reached(f);
            break;
        case Kind::Pressed:
        case Kind::Other:
            break;
        }
    }

    // The window's first exposure after its show: it is on screen.
    static void reached(const Form* f) {
        const auto it = arrivals().find(f);
        if (it == arrivals().end() || it->reached)
            return;
        it->reached = true;
        if (g_deadline->isActive())
            Forms::scheduleIdleCheck();
    }
};

} // namespace

namespace endcheck {

void install() {
    static Watch* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new Watch;
    g_checkSoon = new QTimer(watch);
    g_checkSoon->setSingleShot(true);
    g_checkSoon->setInterval(0);
    QObject::connect(g_checkSoon, &QTimer::timeout, checkEnd);
    g_deadline = new QTimer(watch);
    g_deadline->setSingleShot(true);
    QObject::connect(g_deadline, &QTimer::timeout, checkEnd);
    watch->watchApplication();
}

void stop() {
    if (g_checkSoon)
        g_checkSoon->stop();
    if (g_deadline)
        g_deadline->stop();
}

} // namespace endcheck

void Forms::scheduleIdleCheck() {
    endcheck::install();
    if (g_checkSoon && !g_checkSoon->isActive())
        g_checkSoon->start();
}

void Forms::setEndWhenNothingOnScreen(bool on) { g_endWhenNothingOnScreen = on; }

int Forms::setScreenWait(int ms) { return std::exchange(g_screenWait, ms); }
