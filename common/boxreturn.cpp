#include "common/boxreturn.h"

#include "common/form.h"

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
            closed(owner);
        return false;
    }

private:
    // After the event that closed the box, and so after the handler that
    // waited for it.
    void closed(QWidget* owner) {
        const quint64 before = runtime::activationRequests();
        QMetaObject::invokeMethod(
            this,
            [owner = QPointer<QWidget>(owner), before] {
                const auto* form = qobject_cast<const Form*>(owner.data());
                if (!form || !form->Loaded() || !form->isVisible() || form->isMinimized())
                    return;
                if (runtime::activationRequests() != before || QApplication::activeModalWidget() ||
                    QApplication::activePopupWidget() || QApplication::activeWindow() == owner)
                    return;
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
