#include "common/form.h"

#include "common/accessibility.h"

#include "common/timer.h"
#include "common/vb.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <unordered_map>
#include <vector>

namespace {

struct Entry {
    std::type_index type;
    Form* form;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}

constexpr const char* kBoxOwner = "lumbraBoxOwner";

bool g_endWhenNothingOnScreen = true;
bool g_checkPending = false;

bool anythingOnScreen() {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    for (Form* f : Forms::loaded()) {
        if (f->isVisible())
            return true;
    }
    return false;
}

} // namespace

Form::Form() : QWidget(nullptr) {
    accessibility::install();
    // The window's own colours, set before any control exists, so that every
    // control takes them; the desktop's colour scheme shows only in message
    // boxes and Qt's own dialogs.
    setPalette(vb::classicPalette());
    // Tool tips are windows of their own, all drawn in one palette.
    QToolTip::setPalette(palette());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

void Form::placeWhenShown(const QWidget*) {
    if (m_placed)
        return;
    // A window without a design place first comes up in the middle of the
    // screen; later shows keep wherever the learner moved it.
    m_placed = true;
    runtime::centreOn(this, nullptr);
}

void Form::Show() {
    if (!isVisible()) {
        Form* opener = Forms::runningHandlerWindow();
        placeWhenShown(opener != this ? opener : nullptr);
        joinOnTopWindowsOver();
    }
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Form::joinOnTopWindowsOver() {
    if (windowFlags() & Qt::WindowStaysOnTopHint)
        return;
    const QRect place = frameGeometry();
    for (Form* f : Forms::loaded()) {
        if (f != this && f->isVisible() && (f->windowFlags() & Qt::WindowStaysOnTopHint) &&
            f->frameGeometry().intersects(place)) {
            platform::placement().keepOnTop(this);
            return;
        }
    }
}

void Form::Hide() {
    hide();
    Forms::scheduleIdleCheck();
}

void Form::Unload() { Forms::unload(this); }

void Form::closeEvent(QCloseEvent* e) {
    // The runtime decides what closing means; Qt only reports the request.
    e->ignore();
    runtime::dispatch(this, [this] { closeBox(); });
    Forms::scheduleIdleCheck();
}

void Form::setClientSizeTwips(int width, int height) { setFixedSize(vb::twips(width), vb::twips(height)); }

void Form::moveTwips(int left, int top) {
    m_placed = true;
    move(vb::twips(left), vb::twips(top));
}

void Form::setFixedSingle() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

void Form::createPopMenu(const QString& itemCaption) {
    popmenu = new QMenu(QStringLiteral("快捷菜单"), this);
    neirong = popmenu->addAction(itemCaption);
}

Form* Forms::find(std::type_index t) {
    for (const Entry& e : registry()) {
        if (e.type == t)
            return e.form;
    }
    return nullptr;
}

void Forms::add(std::type_index t, Form* f) { registry().push_back({t, f}); }

void Forms::load(Form* f) {
    HandlerScope scope(f);
    f->Form_Load();
    // Menus are windows of their own, and controls with a style sheet take
    // the application's colours: both get the window's.
    for (QMenu* menu : f->findChildren<QMenu*>())
        menu->setPalette(f->palette());
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->testAttribute(Qt::WA_StyleSheet) && !w->isWindow())
            vb::keepWindowColours(w);
    }
}

QList<Form*> Forms::loaded() {
    QList<Form*> out;
    for (const Entry& e : registry())
        out.append(e.form);
    return out;
}

void Forms::unload(Form* f) {
    if (!f)
        return;
    auto& r = registry();
    bool known = false;
    for (auto it = r.begin(); it != r.end(); ++it) {
        if (it->form == f) {
            r.erase(it);
            known = true;
            break;
        }
    }
    if (!known)
        return;
    f->m_unloaded = true;
    for (Timer* t : f->findChildren<Timer*>())
        t->setEnabled(false);
    closeOpenBoxes(f);
    f->hide();
    if (f->m_busy == 0)
        f->deleteLater();
    scheduleIdleCheck();
}

void Forms::closeOpenBoxes(Form* f) {
    if (f->popmenu && f->popmenu->isVisible())
        f->popmenu->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->property(kBoxOwner).value<QObject*>() == f)
            w->close(); // a message box takes its escape button
    }
}

void Forms::unloadAll() {
    auto r = std::move(registry());
    registry().clear();
    for (const Entry& e : r) {
        e.form->m_unloaded = true;
        for (Timer* t : e.form->findChildren<Timer*>())
            t->setEnabled(false);
        closeOpenBoxes(e.form);
        e.form->hide();
        if (e.form->m_busy == 0)
            delete e.form;
    }
}

// ---- Handler scopes ------------------------------------------------------------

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

void setBoxOwner(QWidget* box, QWidget* owner) {
    QObject* form = owner ? qobject_cast<Form*>(owner->window()) : nullptr;
    box->setProperty(kBoxOwner, QVariant::fromValue(form));
}

QPoint placeBeside(const QSize& size, const QRect& other, const QList<QRect>& keepClear, const QRect& area) {
    const int gap = 8;
    const auto clampX = [&](int x) {
        return qBound(area.left(), x, qMax(area.left(), area.right() - size.width() + 1));
    };
    const auto clampY = [&](int y) {
        return qBound(area.top(), y, qMax(area.top(), area.bottom() - size.height() + 1));
    };
    const QPoint beside[] = {
        {other.right() + 1 + gap, clampY(other.top())},            // right
        {other.left() - gap - size.width(), clampY(other.top())},  // left
        {clampX(other.left()), other.bottom() + 1 + gap},          // below
        {clampX(other.left()), other.top() - gap - size.height()}, // above
    };
    for (const QPoint& p : beside) {
        if (area.contains(QRect(p, size)))
            return p;
    }
    // No room beside it: the place on the screen that covers the least of
    // what must stay in sight, trying the screen's corners and edges.
    const int xs[] = {area.left(), clampX(other.left()), clampX(area.right() + 1 - size.width())};
    const int ys[] = {area.top(), clampY(other.top()), clampY(area.bottom() + 1 - size.height())};
    QPoint best = QPoint(xs[2], ys[0]);
    qint64 bestCover = -1;
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(x, y), size);
            qint64 cover = 0;
            for (const QRect& k : keepClear) {
                const QRect i = r.intersected(k);
                cover += qint64(i.width()) * i.height();
            }
            if (bestCover < 0 || cover < bestCover) {
                bestCover = cover;
                best = r.topLeft();
            }
        }
    }
    return best;
}

void centreOn(QWidget* w, const QWidget* owner) {
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : area;
    QRect frame = w->frameGeometry();
    frame.moveCenter(around.center());
    frame.moveLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() - frame.width() + 1)));
    frame.moveTop(qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - frame.height() + 1)));
    w->move(frame.topLeft());
}

} // namespace runtime

void Forms::setEndWhenNothingOnScreen(bool on) { g_endWhenNothingOnScreen = on; }

void Forms::scheduleIdleCheck() {
    if (g_checkPending || !QCoreApplication::instance())
        return;
    g_checkPending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_checkPending = false;
        if (g_endWhenNothingOnScreen && !anythingOnScreen())
            platform::application().quit();
    });
}
