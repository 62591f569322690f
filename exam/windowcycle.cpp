#include "exam/windowcycle.h"

#include "common/form.h"
#include "exam/runwindows.h"
#include "platform/keyrepeat.h"

#include <QApplication>
#include <QKeyEvent>

namespace windowcycle {

int next(const std::vector<bool>& onScreen, int from, bool forward) {
    const int n = int(onScreen.size());
    for (int step = 1; step <= n; ++step) {
        int at = 0;
        if (from < 0)
            at = forward ? step - 1 : n - step;
        else
            at = ((forward ? from + step : from - step) % n + n) % n;
        if (at != from && onScreen[std::size_t(at)])
            return at;
    }
    return -1;
}

namespace {

bool onScreen(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

// The window of the run that F6 (or Shift+F6) reaches from `from`: the next
// one on screen; null where there is none.
QWidget* reached(const QWidget* from, bool forward) {
    const std::vector<QWidget*> all = windows();
    std::vector<bool> shown;
    int at = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        shown.push_back(onScreen(all[i]));
        if (all[i] && all[i] == from)
            at = int(i);
    }
    const int to = next(shown, at, forward);
    return to < 0 ? nullptr : all[std::size_t(to)];
}

bool inCycle(const QWidget* window) {
    for (const QWidget* w : windows()) {
        if (w && w == window)
            return true;
    }
    return false;
}

class Filter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() != Qt::Key_F6 || (mods != Qt::NoModifier && mods != Qt::ShiftModifier))
            return false;
        QWidget* window = QApplication::activeWindow();
        if (!window || !inCycle(window) || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return false;
        // One press, one move: a key held down (or left down by a tool that
        // sent its release elsewhere) repeats, and would pass the keyboard
        // round the windows for as long as it repeats.
        if (!keyrepeat::isRepeat(key))
            runtime::activate(reached(window, mods == Qt::NoModifier));
        return true; // nothing else acts on F6, also where no other window is on screen
    }
};

} // namespace

std::vector<QWidget*> windows() { return runwindows::f6Round(); }

void install() {
    static Filter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    keyrepeat::install();
    // A window of the round that leaves the screen without choosing, and
    // whose opener is gone, hands the keyboard to the next one on screen.
    runtime::setNextInReach([](QWidget* leaving) { return inCycle(leaving) ? reached(leaving, true) : nullptr; });
}

} // namespace windowcycle
