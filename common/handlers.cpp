// Code that runs on behalf of a window: the handler scopes that keep an
// unloaded window alive while its handlers are on the stack, the window whose
// handler runs now, and the dispatch of a control's event to its handler.
#include "common/form.h"

#include <QApplication>

#include <vector>

namespace {
// The windows whose handlers are on the stack, innermost last.
std::vector<QPointer<Form>>& handlerStack() {
    static std::vector<QPointer<Form>> s;
    return s;
}
} // namespace

Form* Forms::runningHandlerWindow() {
    auto& s = handlerStack();
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

HandlerScope::HandlerScope(QWidget* widget) {
    if (!widget)
        return;
    m_form = qobject_cast<Form*>(widget->window());
    m_hasForm = m_form != nullptr;
    if (m_form) {
        ++m_form->m_busy;
        handlerStack().push_back(m_form);
    }
}

HandlerScope::~HandlerScope() {
    if (m_hasForm)
        handlerStack().pop_back();
    if (!m_form)
        return;
    if (--m_form->m_busy == 0 && m_form->m_unloaded)
        m_form->deleteLater();
}

bool HandlerScope::loaded() const { return !m_hasForm || (m_form && !m_form->m_unloaded); }

namespace runtime {

void dispatch(QWidget* control, const std::function<void()>& handler) {
    if (!handler)
        return;
    HandlerScope scope(control);
    if (!scope.loaded())
        return;
    handler();
}

bool blockedByModal(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !control)
        return false;
    return control->window() != modal;
}

void dispatchInput(QWidget* control, const std::function<void()>& handler) {
    if (blockedByModal(control))
        return;
    dispatch(control, handler);
}

} // namespace runtime
