#include "common/accessibility.h"

#include "common/controls.h"
#include "common/form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace accessibility {

QString closeAction() { return QStringLiteral("关闭"); }

namespace {

// A control that takes a Click: a push button, radio button, check box or
// link, pressed through its own click so that every rule of the runtime holds.
class Clickable final : public QAccessibleWidget {
public:
    Clickable(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // A label's role follows what it does now: a hot spot or link once it
    // has a Click handler, plain text before.
    QAccessible::Role role() const override {
        if (auto* l = qobject_cast<Label*>(widget()))
            return !l->clickable() ? QAccessible::StaticText
                   : l->isLink()   ? QAccessible::Link
                                   : QAccessible::PushButton;
        return QAccessibleWidget::role();
    }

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
        if (role() == QAccessible::StaticText)
            return QAccessibleWidget::actionNames();
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if ((name != pressAction() && name != toggleAction()) || role() == QAccessible::StaticText) {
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

// A window of the program, named by its caption, with the action of its
// title bar's close box.
class Window final : public QAccessibleWidget {
public:
    explicit Window(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{closeAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name != closeAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (widget()->isVisible() && !runtime::blockedByModal(widget()))
            widget()->close(); // the close box: the window decides what it means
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
    if (className == QLatin1String("Label"))
        return new Clickable(w, QAccessible::StaticText); // its role follows its handler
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
