#include "support/screenreader.h"

#include "support/fakeplatform.h"

#include "common/accessibility.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QWidget>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace screenreader {

namespace {

Listener* g_listener = nullptr;

void hear(QAccessibleEvent* e) {
    if (!g_listener)
        return;
    QAccessibleInterface* a = e->accessibleInterface();
    const auto* w = qobject_cast<const QWidget*>(e->object());
    g_listener->events.append({e->type(), a ? a->role() : QAccessible::NoRole,
                               a ? a->text(QAccessible::Name) : QString(),
                               a ? a->text(QAccessible::Description) : QString(), e->object(), e->child(),
                               w && w->isWindow(), !w || w->window()->isVisible(), w && w->hasFocus()});
}

QString describe(const Event& e, const QString& what) {
    QString s;
    QDebug(&s).nospace() << what << ": " << e.type << " " << e.role << " \"" << e.name << "\"";
    return s;
}

QPlatformAccessibility* platformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

Listener::Listener() {
    g_listener = this;
    // Behind the program's gate, where the desktop's bridge would be.
    QAccessible::installUpdateHandler(hear);
    accessibility::install();
    if (QPlatformAccessibility* p = platformAccessibility())
        p->setActive(true);
}

Listener::~Listener() {
    if (QPlatformAccessibility* p = platformAccessibility())
        p->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    accessibility::install();
    g_listener = nullptr;
}

QStringList Listener::announcements() const {
    QStringList out;
    for (const Event& e : events) {
        if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            out << e.name;
    }
    return out;
}

QStringList Listener::noise() const {
    QStringList out;
    QHash<QPair<const QObject*, int>, QString> told;
    for (const Event& e : events) {
        if (!e.windowShown && !(e.type == QAccessible::ObjectHide && e.topLevel))
            out << describe(e, QStringLiteral("from a window off screen"));
        if (e.type == QAccessible::Focus && !e.keyboardFocus)
            out << describe(e, QStringLiteral("focus without the keyboard focus"));
        if ((e.type == QAccessible::NameChanged || e.type == QAccessible::DescriptionChanged) && e.child < 0) {
            const QString now = e.type == QAccessible::NameChanged ? e.name : e.description;
            const auto key = qMakePair(e.object, int(e.type));
            if (const auto it = told.constFind(key); it != told.constEnd() && it.value() == now)
                out << describe(e, QStringLiteral("told again"));
            told.insert(key, now);
        }
    }
    return out;
}

QAccessibleInterface* window(const QString& name) {
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i) {
        QAccessibleInterface* w = app->child(i);
        if (w && w->role() == QAccessible::Window && w->text(QAccessible::Name) == name && !w->state().invisible)
            return w;
    }
    return nullptr;
}

QAccessibleInterface* find(QAccessibleInterface* root, const QString& name, QAccessible::Role role) {
    for (int i = 0; root && i < root->childCount(); ++i) {
        QAccessibleInterface* c = root->child(i);
        if (!c || c->state().invisible)
            continue;
        if (c->text(QAccessible::Name) == name && (role == QAccessible::NoRole || c->role() == role))
            return c;
        if (QAccessibleInterface* found = find(c, name, role))
            return found;
    }
    return nullptr;
}

void press(QAccessibleInterface* object) {
    if (!object || !object->actionInterface())
        return;
    object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fake::Environment::settle();
}

QList<QAccessibleInterface*> focused(QAccessibleInterface* root) {
    QList<QAccessibleInterface*> out;
    if (!root)
        return out;
    if (root->state().focused)
        out << root;
    for (int i = 0; i < root->childCount(); ++i)
        out += focused(root->child(i));
    return out;
}

} // namespace screenreader
