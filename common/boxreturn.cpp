#include "common/boxreturn.h"

#include "common/form.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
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
        auto* box = static_cast<QWidget*>(watched);
        if (!box->isWindow() || !(qobject_cast<QDialog*>(box) || qobject_cast<QMenu*>(box)))
            return false;
        if (QWidget* owner = runtime::boxOwner(box))
            closed(owner, qobject_cast<QMenu*>(box) != nullptr);
        return false;
    }

private:
    // After the event that closed the box, and so after the handler that
    // waited for it.
    void closed(QWidget* owner, bool isMenu) {
        const quint64 before = runtime::activationRequests();
        QMetaObject::invokeMethod(
            this,
            [owner = QPointer<QWidget>(owner), before, isMenu] {
                const auto* form = qobject_cast<const Form*>(owner.data());
                if (!form || !form->Loaded() || !form->isVisible() || form->isMinimized())
                    return;
                if (runtime::activationRequests() != before || QApplication::activeModalWidget() ||
                    QApplication::activePopupWidget())
                    return;
                if (QApplication::activeWindow() == owner) {
                    // A menu leaves the window active and its focus where it
                    // was, which Qt does not tell again: a screen reader that
                    // followed the menu learns where the learner is.
                    if (QWidget* focus = owner->focusWidget(); focus && isMenu) {
                        QAccessibleEvent back(focus, QAccessible::Focus);
                        QAccessible::updateAccessibility(&back);
                    }
                    return;
                }
                runtime::activateAfterLeaving(owner);
            },
            Qt::QueuedConnection);
    }
};

} // namespace

void install() {
    static Filter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace boxreturn
