// The activations the program asks for (runtime::activate): each counted,
// and the one asked for after a box or window left the screen asked for
// again while a window manager leaves no window active.
#include "common/form.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace runtime {

namespace {
quint64 g_activations = 0;
} // namespace

void activate(QWidget* window) {
    if (!window)
        return;
    ++g_activations;
    window->raise();
    window->activateWindow();
}

quint64 activationRequests() { return g_activations; }

void activateAfterLeaving(QWidget* window) {
    activate(window);
    auto* hold = new QObject(window);
    auto asked = std::make_shared<quint64>(g_activations);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, hold, [hold, window, asked](QWindow* now) {
        if (g_activations != *asked) {
            hold->deleteLater(); // the program chose another window
            return;
        }
        if (now || !window->isVisible())
            return;
        // After the window manager's move is handled.
        QTimer::singleShot(0, hold, [window, asked] {
            if (!QGuiApplication::focusWindow() && g_activations == *asked && window->isVisible()) {
                activate(window);
                *asked = g_activations;
            }
        });
    });
    QTimer::singleShot(1500, hold, [hold] { hold->deleteLater(); });
}

} // namespace runtime
