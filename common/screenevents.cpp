// Reads what an event tells about the program's windows on screen
// (screenevents.h).
#include "common/screenevents.h"

#include "common/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace screenevents {

namespace {

// What `e`, sent to `watched`, tells.
ScreenEvent classify(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Show:
        if (auto* f = qobject_cast<Form*>(watched); f && !e->spontaneous())
            return {Kind::Shown, f};
        break;
    case QEvent::Hide:
        if (auto* f = qobject_cast<Form*>(watched)) {
            if (!e->spontaneous())
                return {Kind::Hidden, f};
        } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            return {Kind::BoxClosed};
        }
        break;
    case QEvent::Expose:
        if (watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
            return {Kind::Exposed, nullptr, static_cast<QWindow*>(watched)};
        break;
    case QEvent::MouseButtonPress:
        if (e->spontaneous() && watched->isWidgetType()) {
            if (auto* f = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window()))
                return {Kind::Pressed, f};
        }
        break;
    default:
        break;
    }
    return {};
}

} // namespace

Watcher::Watcher() : QObject(QCoreApplication::instance()) {}

void Watcher::watchApplication() { QCoreApplication::instance()->installEventFilter(this); }

bool Watcher::eventFilter(QObject* watched, QEvent* e) {
    const ScreenEvent said = classify(watched, e);
    if (said.kind != Kind::Other)
        seen(said);
    return false;
}

Form* loadedFormOf(const QWindow* window) {
    for (Form* f : Forms::loaded()) {
        if (f->windowHandle() == window)
            return f;
    }
    return nullptr;
}

} // namespace screenevents
