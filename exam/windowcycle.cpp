#include "exam/windowcycle.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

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

template <class T> QWidget* loaded() { return isLoaded<T>() ? form<T>() : nullptr; }

bool onScreen(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

// Activates the window of the run that F6 (or Shift+F6) reaches from `from`
// (`left`: a window that went from the screen); false where there is none.
bool moveFrom(const QWidget* from, bool forward, bool left = false) {
    const std::vector<QWidget*> all = windows();
    std::vector<bool> shown;
    int at = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        shown.push_back(onScreen(all[i]));
        if (all[i] && all[i] == from)
            at = int(i);
    }
    const int to = next(shown, at, forward);
    if (to < 0)
        return false;
    if (left)
        runtime::activateAfterLeaving(all[std::size_t(to)]);
    else
        runtime::activate(all[std::size_t(to)]);
    return true;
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
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (key->key() != Qt::Key_F6 || (mods != Qt::NoModifier && mods != Qt::ShiftModifier))
                return false;
            QWidget* window = QApplication::activeWindow();
            if (!window || !inCycle(window) || QApplication::activeModalWidget() || QApplication::activePopupWidget())
                return false;
            moveFrom(window, mods == Qt::NoModifier);
            return true; // nothing else acts on F6, also where no other window is on screen
        }
        if (e->type() == QEvent::Close && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isActiveWindow() && inCycle(window))
                closing(window);
        }
        return false;
    }

private:
    // After the close request is handled: a window of the run that went
    // from the screen without choosing where the keyboard goes hands it to
    // the next window of the run.
    void closing(QWidget* window) {
        const quint64 before = runtime::activationRequests();
        QMetaObject::invokeMethod(
            this,
            [w = QPointer<QWidget>(window), before] {
                if (w && w->isVisible())
                    return;
                if (runtime::activationRequests() != before || QApplication::activeModalWidget())
                    return;
                moveFrom(w, true, true);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

std::vector<QWidget*> windows() {
    return {loaded<Form16>(), loaded<Form42>(), loaded<Form20>(), loaded<Form9>(),  loaded<Form31>(),
            loaded<Form15>(), loaded<Form17>(), loaded<Form1>(),  loaded<Form10>(), loaded<Form43>()};
}

void install() {
    static Filter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace windowcycle
