/*
 * Watches Hide events through one application-wide filter. When a top-level pop-up menu that has a
 * box owner hides, it tells assistive technology again where the focus sits in the owner's window.
 * The filter never consumes an event.
 */
#include "common/boxreturn.h"

#include "common/form.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace boxreturn {

namespace {

class Filter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !menu->isWindow())
            return false;
        if (QWidget* owner = runtime::boxOwner(menu))
            closed(owner);
        return false;
    }

private:
    // After the event that closed the menu, and so after the handler of the
    // item chosen.
    void closed(QWidget* owner) {
        // Queued, so it runs after the menu's closing event. It stays silent if the owner is gone
        // or no longer active, or if a modal window or another pop-up now has the keyboard.
        QMetaObject::invokeMethod(
            this,
            [owner = QPointer<QWidget>(owner)] {
                if (!owner || QApplication::activeWindow() != owner || QApplication::activeModalWidget() ||
                    QApplication::activePopupWidget())
                    return;
                if (QWidget* focus = owner->focusWidget()) {
                    QAccessibleEvent back(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&back);
                }
            },
            Qt::QueuedConnection);
    }
};

} // namespace

void install() {
    static Filter* filter = nullptr;
    // Creates the filter only once, and only after the application object exists.
    if (filter || !QCoreApplication::instance())
        return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace boxreturn
