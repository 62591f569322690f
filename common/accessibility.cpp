#include "common/accessibility.h"

#include "common/controls.h"
#include "common/form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace accessibility {
namespace {

// A control that takes a Click: a push button, radio button, check box or
// link, pressed through its own click so that every rule of the runtime holds.
class Clickable final : public QAccessibleWidget {
public:
    Clickable(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty()) {
                if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                    name = b->text();
                else if (auto* l = qobject_cast<QLabel*>(widget()))
                    name = l->text();
            }
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* b = qobject_cast<QAbstractButton*>(widget())) {
            s.checkable = b->isCheckable();
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QWidget* w = widget();
        if (!w->isEnabled() || !w->isVisible() || runtime::blockedByModal(w))
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else if (auto* p = qobject_cast<PictureButton*>(w))
            p->click();
        else if (auto* l = qobject_cast<Label*>(w))
            l->click();
    }
};

// A window of the program, named by its caption.
class Window final : public QAccessibleWidget {
public:
    explicit Window(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("PictureButton"))
        return new Clickable(w, QAccessible::PushButton);
    if (className == QLatin1String("CommandButton"))
        return new Clickable(w, QAccessible::PushButton);
    if (className == QLatin1String("OptionButton") || className == QLatin1String("WrappingOption"))
        return new Clickable(w, QAccessible::RadioButton);
    if (className == QLatin1String("CheckBox"))
        return new Clickable(w, QAccessible::CheckBox);
    if (className == QLatin1String("Label")) {
        auto* l = static_cast<Label*>(w);
        if (!l->clickable())
            return nullptr; // a plain label: Qt's own
        return new Clickable(w, l->isLink() ? QAccessible::Link : QAccessible::PushButton);
    }
    if (className == QLatin1String("Form"))
        return new Window(w);
    return nullptr;
}

} // namespace

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility
