#include "common/form.h"

#include "common/accessibility.h"
#include "common/activationecho.h"
#include "common/boxreturn.h"
#include "common/topstrip.h"

#include "common/timer.h"
#include "common/vb.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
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

// The frame margins the window manager gave the last shown window of each
// kind (normal window, tool window, dialog; of a fixed size or not).
constexpr int kAnyKind = -1;
QHash<int, QMargins>& learnedFrames() {
    static QHash<int, QMargins> m;
    return m;
}

// Places a window again once it is first on screen, where the window
// manager's frame differs from the one it was placed with.
class Replacer final : public QObject {
public:
    explicit Replacer(QWidget* window) : QObject(window), m_window(window) {}

    void arm(const runtime::PlaceFunction& where, const QMargins& used) {
        m_where = where;
        m_used = used;
        if (QWindow* handle = m_window->windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (e->type() == QEvent::Expose && handle && handle->isExposed()) {
            handle->removeEventFilter(this);
            // After the expose is handled: the window manager has framed the
            // window by now.
            QMetaObject::invokeMethod(this, &Replacer::placeAgain, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void placeAgain() {
        bool known = false;
        const QMargins margins = runtime::frameMargins(m_window, &known);
        if (known && margins != m_used && m_window->isVisible()) {
            // The place function may change the window's size first.
            const QPoint at = m_where({m_window->size(), margins});
            const QRect place(at, m_window->size());
            if (place != m_window->geometry())
                m_window->setGeometry(place);
        }
        deleteLater();
    }

    QWidget* m_window;
    runtime::PlaceFunction m_where;
    QMargins m_used;
};

// The frame margins of a window in the program's pixels, each rounded up
// from the window system's own, so that a frame counted with them covers the
// whole frame on the screen where Qt's scale factor is not whole (Qt rounds
// them to the nearest pixel).
QMargins wholeFrameMargins(const QWindow* handle) {
    const QPlatformWindow* native = handle->handle();
    const qreal ratio = handle->devicePixelRatio();
    if (!native || ratio <= 0)
        return handle->frameMargins();
    const QMargins m = native->frameMargins();
    const auto up = [ratio](int v) { return int(std::ceil(v / ratio - 1e-6)); };
    return QMargins(up(m.left()), up(m.top()), up(m.right()), up(m.bottom()));
}

bool g_endWhenNothingOnScreen = true;
int g_screenWait = 5000; // ms a shown window may take to reach the screen

// Watches what comes on screen and goes (defined with the end check below).
void installScreenWatch();

} // namespace

// ---- The on-top band ------------------------------------------------------------
//
// The one owner of every window's on-top state. A window is in the band either
// by design (stayOnTop, until it is unloaded) or lifted because of one window
// that stays on top by design; a lift starts only when a window comes up and
// ends when its reason does.

class OnTopBand {
public:
    static void designate(Form* f, Form::OnTopKind kind) {
        f->m_onTop = Form::OnTop::ByDesign;
        f->m_onTopKind = kind;
        f->m_liftedBy = nullptr;
        platform::placement().keepOnTop(f);
    }

    // Before a hidden window comes up at its place.
    static void comingUp(Form* f) {
        if (f->m_onTop != Form::OnTop::No)
            return;
        const QRect place = runtime::frameRect(f);
        for (Form* other : Forms::loaded()) {
            if (other != f && liftsWindowsBelow(other) && runtime::frameRect(other).intersects(place)) {
                f->m_onTop = Form::OnTop::Lifted;
                f->m_liftedBy = other;
                platform::placement().keepOnTop(f);
                return;
            }
        }
    }

    static void hidden(Form* f) {
        stackedAbove().remove(f);
        if (f->m_onTop == Form::OnTop::Lifted)
            leave(f);
        else if (f->m_onTop == Form::OnTop::ByDesign)
            review();
        wentFromScreen(f);
    }

    // A window came up on screen (`cameUp`), or the learner pressed in it,
    // which the window system brings forward. Where no window stays on top
    // by itself, the windows that stay above the others by design go above
    // it; on a press, unless they are above it already. Nothing goes above
    // an open box or menu.
    static void cameForward(Form* f, bool cameUp) {
        if (!onScreen(f) || f->m_unloaded || staysAbove(f))
            return;
        QList<QPointer<Form>>& order = forwardOrder();
        order.removeAll(f);
        order.removeAll(nullptr);
        order.append(f);
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        for (Form* bar : Forms::loaded()) {
            if (!staysAbove(bar) || !onScreen(bar) || (!cameUp && stackedAbove().value(bar) == f))
                continue;
            platform::placement().stackAbove(bar, f);
            stackedAbove().insert(bar, f);
        }
    }

    // A window left the screen (hidden, unloaded or minimised): a window
    // that stays above the others and was put above it goes above the window
    // that came forward last of those still on screen, once the current
    // event is done (a handler may hide one window and show another).
    static void wentFromScreen(const Form* f) {
        for (auto it = stackedAbove().cbegin(); it != stackedAbove().cend(); ++it) {
            if (it.value() == f || !it.value()) {
                stackAgainSoon();
                return;
            }
        }
    }

    // After a box or menu closed: a stacking that waited for it.
    static void boxClosed() {
        if (restackDue())
            stackAgainSoon();
    }

    static void moved(Form* f) {
        if (f->m_onTop != Form::OnTop::No)
            review();
    }

    static QList<QRect> staysAboveFrames(const QWidget* except) {
        QList<QRect> out;
        for (const Form* f : Forms::loaded()) {
            if (f != except && f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::StaysAbove &&
                onScreen(f))
                out.append(runtime::frameRect(f));
        }
        return out;
    }

private:
    static bool onScreen(const Form* f) { return f->isVisible() && !f->isMinimized(); }
    static bool staysAbove(const Form* f) {
        return f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::StaysAbove;
    }
    // The window each window that stays above the others was last put above
    // (cameForward), until it hides.
    static QHash<const Form*, QPointer<Form>>& stackedAbove() {
        static QHash<const Form*, QPointer<Form>> h;
        return h;
    }
    // The windows in the order they last came forward, the last one last: the
    // stacking as far as the program knows it where it cannot ask.
    static QList<QPointer<Form>>& forwardOrder() {
        static QList<QPointer<Form>> l;
        return l;
    }
    static bool& restackDue() {
        static bool due = false;
        return due;
    }

    static void stackAgainSoon() {
        restackDue() = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &OnTopBand::stackAgain, Qt::QueuedConnection);
    }

    // Each window that stays above the others whose window below has left
    // the screen goes above the window on screen that came forward last;
    // with none on screen it is above nothing until one comes up. Not while
    // a box or menu is open, which nothing goes above.
    static void stackAgain() {
        if (!restackDue() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        restackDue() = false;
        for (Form* bar : Forms::loaded()) {
            const auto it = stackedAbove().constFind(bar);
            if (it == stackedAbove().cend())
                continue;
            const Form* below = it.value();
            if (below && onScreen(below) && !below->m_unloaded)
                continue;
            Form* next = lastForward();
            if (!next || !staysAbove(bar) || !onScreen(bar)) {
                stackedAbove().remove(bar);
                continue;
            }
            platform::placement().stackAbove(bar, next);
            stackedAbove().insert(bar, next);
        }
    }

    static Form* lastForward() {
        const QList<QPointer<Form>>& order = forwardOrder();
        for (auto it = order.crbegin(); it != order.crend(); ++it) {
            Form* f = *it;
            if (f && onScreen(f) && !f->m_unloaded && !staysAbove(f))
                return f;
        }
        return nullptr;
    }
    static bool liftsWindowsBelow(const Form* f) {
        return f->m_onTop == Form::OnTop::ByDesign && f->m_onTopKind == Form::OnTopKind::LiftsWindowsBelow &&
               onScreen(f) && !f->m_unloaded;
    }

    static void leave(Form* f) {
        f->m_onTop = Form::OnTop::No;
        f->m_liftedBy = nullptr;
        platform::placement().leaveTop(f);
    }

    // Every lifted window whose reason has ended leaves the band. (A lifted
    // window that is hidden has left it already; while it comes up it is
    // moved before it counts as visible.)
    static void review() {
        static bool running = false;
        if (running)
            return;
        running = true;
        for (Form* f : Forms::loaded()) {
            if (f->m_onTop != Form::OnTop::Lifted)
                continue;
            const Form* reason = f->m_liftedBy;
            if (!reason || !liftsWindowsBelow(reason) || !runtime::frameRect(reason).intersects(runtime::frameRect(f)))
                leave(f);
        }
        running = false;
    }
};

Form::Form() : QWidget(nullptr) {
    accessibility::install();
    installScreenWatch();
    boxreturn::install();
    activationecho::install();
    // The window's own colours and font, set before any control exists, so
    // that every control takes them; the desktop's colour scheme and font
    // show only in message boxes and Qt's own dialogs.
    setPalette(vb::classicPalette());
    setFont(vb::designFont());
    // Tool tips are windows of their own, all drawn in one palette.
    QToolTip::setPalette(palette());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

namespace {

// The parts of `opener` that a window shown beside it keeps clear of, on the
// screen: the whole window with its frame, title bar included, or the parts
// it names.
QList<QRect> keepClearOf(const QWidget* opener) {
    const auto* other = qobject_cast<const Form*>(opener);
    if (!other)
        return {runtime::frameRect(opener)};
    QList<QRect> out;
    for (const QRect& r : other->keepClear())
        out.append(r == other->rect() ? runtime::frameRect(other) : QRect(other->mapToGlobal(r.topLeft()), r.size()));
    return out;
}

} // namespace

void Form::placeWhenShown(const QWidget* opener) {
    const bool beside = m_besideOpener && opener && opener->isVisible();
    // The first show puts the window where fit() says; later shows keep
    // wherever the learner moved it, but beside the window that shows it.
    if (m_placed && !beside)
        return;
    m_placed = true;
    const QScreen* screen = beside ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    placement::Surroundings s{
        screen->geometry(), runtime::placementArea(screen), runtime::aboveAllFrames(this), {}, {}};
    if (beside) {
        s.opener = runtime::frameRect(opener);
        s.openerKeepClear = keepClearOf(opener);
    }
    runtime::placeClient(this, [s, this](const placement::Window& w) {
        const placement::Fit f = fit(s, w.frame);
        showClient(f.client);
        return f.at;
    });
}

QSize Form::designSize() const { return m_scroller ? m_designSize : size(); }

placement::Fit Form::fit(const placement::Surroundings& s, const QMargins& frame) const {
    QSize shown = designSize();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        shown = placement::shownClient({shown, frame}, s.area, s.avoid, scrollBar);
    }
    const placement::Window w{shown, frame};
    // A window cut to fit below the time bar goes there.
    const QRect room = shown == designSize() ? s.area : placement::belowTopBands(s.area, s.avoid);
    if (m_besideOpener && !s.opener.isEmpty())
        return {shown, placement::beside(w, s.opener, s.openerKeepClear, room, s.avoid)};
    if (!m_designPlace)
        return {shown, placement::centred(w, {}, room, s.avoid)};
    const QPoint at = s.screen.topLeft() + *m_designPlace;
    return {shown, m_designPlaceIsFrame ? placement::atFramePlace(w, at, room, s.avoid)
                                        : placement::atDesignPlace(w, at, room, s.avoid)};
}

QRect Form::clientRect() const { return m_surface ? m_surface->rect() : rect(); }

void Form::showClient(QSize shown) {
    if (shown == designSize()) {
        leaveScrollArea();
        return;
    }
    if (!m_scroller)
        m_keepInSight = true;
    enterScrollArea();
    // A client area that fits across never scrolls across, also where the
    // vertical scroll bar lies over its right edge.
    m_scroller->setHorizontalScrollBarPolicy(m_designSize.width() <= shown.width() ? Qt::ScrollBarAlwaysOff
                                                                                   : Qt::ScrollBarAsNeeded);
    if (m_fixedSize)
        setFixedSize(shown);
    else
        resize(shown);
}

namespace {

// Moves the controls to another parent in the same window, each at its place
// and as shown or hidden as it was; the focus chain stays as it is.
void moveControls(const QList<QWidget*>& controls, QWidget* to) {
    for (QWidget* c : controls) {
        const bool hidden = c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide);
        c->setParent(to);
        if (!hidden)
            c->show();
    }
}

// The direct children of `w` that are controls, bottom to top.
QList<QWidget*> controlsOf(const QWidget* w) {
    QList<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isWindow())
            out.append(c);
    }
    return out;
}

} // namespace

void Form::enterScrollArea() {
    if (m_scroller)
        return;
    m_designSize = size();
    m_fixedSize = minimumSize() == maximumSize();
    const QList<QWidget*> controls = controlsOf(this);
    m_surface = new QWidget;
    m_surface->setFixedSize(m_designSize);
    m_surface->setAutoFillBackground(autoFillBackground());
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(m_surface);
    // The learner's own scrolling stands, whatever size the window takes.
    for (QScrollBar* bar : {m_scroller->horizontalScrollBar(), m_scroller->verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_keepInSight = false; });
    m_scroller->setGeometry(rect());
    m_scroller->show();
    moveControls(controls, m_surface);
}

void Form::leaveScrollArea() {
    if (!m_scroller)
        return;
    moveControls(controlsOf(m_surface), this);
    delete m_scroller;
    m_scroller = nullptr;
    m_surface = nullptr;
    if (m_fixedSize)
        setFixedSize(m_designSize);
    else
        resize(m_designSize);
}

void Form::Show() {
    if (!isVisible()) {
        Form* opener = Forms::runningHandlerWindow();
        placeWhenShown(opener != this ? opener : nullptr);
        OnTopBand::comingUp(this);
    }
    show();
    if (isMinimized())
        showNormal();
    // A window that comes up beside the one the learner works in (the time
    // bar) leaves the keyboard where it is.
    if (testAttribute(Qt::WA_ShowWithoutActivating))
        raise();
    else
        runtime::activate(this);
}

void Form::stayOnTop(OnTopKind kind) { OnTopBand::designate(this, kind); }

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Laid out now: the scroll area has its size.
    bringIntoSight();
}

// Where the window is shown in a scroll area, and until the learner
// scrolls it: also when the window manager changes the window's size after
// its show (a size step where the scale factor is not whole).
void Form::bringIntoSight() {
    if (!m_keepInSight || !m_scroller || !isVisible())
        return;
    const QRect r = firstInSight();
    if (r.isEmpty())
        return;
    // Wholly in sight where it fits, else from its start.
    const auto scroll = [](QScrollBar* bar, int start, int length, int page) {
        bar->setValue(length <= page ? qBound(start + length - page, bar->value(), start) : start);
    };
    scroll(m_scroller->horizontalScrollBar(), r.left(), r.width(), m_scroller->viewport()->width());
    scroll(m_scroller->verticalScrollBar(), r.top(), r.height(), m_scroller->viewport()->height());
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    OnTopBand::hidden(this);
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    OnTopBand::moved(this);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_scroller) {
        m_scroller->setGeometry(rect());
        bringIntoSight();
    }
    OnTopBand::moved(this);
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        OnTopBand::moved(this);
        if (isMinimized())
            OnTopBand::wentFromScreen(this);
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
    m_designPlace = QPoint(vb::twips(left), vb::twips(top));
    m_designPlaceIsFrame = false;
    setGeometry(QRect(*m_designPlace, size()));
}

void Form::moveFrameTwips(int left, int top) {
    m_designPlace = QPoint(vb::twips(left), vb::twips(top));
    m_designPlaceIsFrame = true;
    move(*m_designPlace);
}

void Form::setFixedSingle() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

void Form::setToolWindow(Qt::WindowFlags frame) {
    setWindowFlags(Qt::Tool | frame);
    platform::placement().keepOutOfTaskbar(this);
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
    for (QMenu* menu : f->findChildren<QMenu*>()) {
        menu->setPalette(f->palette());
        menu->setFont(f->font());
    }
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
    stopEndCheck();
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

QWidget* boxOwner(const QWidget* box) {
    if (!box)
        return nullptr;
    if (auto* owner = qobject_cast<QWidget*>(box->property(kBoxOwner).value<QObject*>()))
        return owner;
    if (qobject_cast<const QMenu*>(box) && box->parentWidget())
        return qobject_cast<Form*>(box->parentWidget()->window());
    return nullptr;
}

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

QMargins frameMargins(const QWidget* window, bool* known) {
    const QWidget* w = window->window();
    // Window managers frame tool windows and windows of a fixed size
    // differently from others.
    const int kind = int(w->windowFlags() & Qt::WindowType_Mask) | (w->minimumSize() == w->maximumSize() ? 0x1000 : 0);
    if (known)
        *known = true;
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    // Once the window is on screen the window system knows its frame; some
    // tell it as soon as the window exists.
    if (const QWindow* handle = w->windowHandle()) {
        const QMargins m = wholeFrameMargins(handle);
        if (handle->isExposed() || !m.isNull()) {
            learnedFrames()[kind] = m;
            learnedFrames()[kAnyKind] = m;
            return m;
        }
    }
    if (known)
        *known = false;
    return learnedFrames().value(kind, learnedFrames().value(kAnyKind, placement::estimatedFrame()));
}

QRect frameRect(const QWidget* window) {
    const QWidget* w = window->window();
    return w->geometry().marginsAdded(frameMargins(w));
}

QList<QRect> aboveAllFrames(const QWidget* except) { return OnTopBand::staysAboveFrames(except); }

void placeClient(QWidget* window, const PlaceFunction& where) {
    window->winId(); // the window system's window, which may know the frame
    bool known = false;
    const QMargins margins = frameMargins(window, &known);
    // The place function may change the window's size first.
    const QPoint at = where({window->size(), margins});
    window->setGeometry(QRect(at, window->size()));
    Replacer* again = nullptr;
    for (QObject* child : window->children()) {
        if ((again = dynamic_cast<Replacer*>(child)))
            break;
    }
    if (known) {
        if (again)
            again->deleteLater();
        return;
    }
    if (!again)
        again = new Replacer(window);
    again->arm(where, margins);
}

void centreOn(QWidget* w, const QWidget* owner) {
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = placementArea(screen);
    const QRect around = owner && owner->isVisible() ? frameRect(owner) : QRect();
    const QList<QRect> avoid = aboveAllFrames(w);
    placeClient(w, [=](const placement::Window& pw) { return placement::centred(pw, around, area, avoid); });
}

} // namespace runtime

// ---- The end of the program -------------------------------------------------------
//
// The program ends when nothing of it is on screen and nothing is about to
// be. A shown window counts once the window system has put it on screen
// (exposed it; or the learner minimised it); until then it is about to come
// for a while, then it is shown once more, and a window that does not reach
// the screen after that counts as nothing. An open box or menu counts, and
// the check runs again when it closes.

namespace {

// A shown window on its way to the screen.
struct Arrival {
    QElapsedTimer since; // the show
    bool reached = false;
    bool shownAgain = false;
};

QHash<const Form*, Arrival>& arrivals() {
    static QHash<const Form*, Arrival> h;
    return h;
}

QTimer* g_checkSoon = nullptr; // after the current event
QTimer* g_deadline = nullptr;  // when a window on its way is due

enum class Presence { Nothing, Coming, OnScreen };

// Whether anything is on screen; when something is only coming, `wait` is
// how long until it is due.
Presence presence(qint64* wait) {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return Presence::OnScreen;
    QList<Form*> shown;
    for (Form* f : Forms::loaded()) {
        if (f->isVisible())
            shown.append(f);
    }
    Presence result = Presence::Nothing;
    for (Form* f : shown) {
        const QWindow* handle = f->windowHandle();
        if (f->isMinimized() || (handle && handle->isExposed()))
            return Presence::OnScreen;
        Arrival& a = arrivals()[f];
        if (a.reached)
            return Presence::OnScreen;
        if (!a.since.isValid())
            a.since.start();
        qint64 left = g_screenWait - a.since.elapsed();
        if (left <= 0 && !a.shownAgain) {
            // Shown and never on screen: once more, as if anew.
            f->hide();
            f->Show();
            arrivals()[f].shownAgain = true;
            left = g_screenWait;
        }
        if (left > 0) {
            result = Presence::Coming;
            *wait = qMin(*wait, left);
        }
    }
    return result;
}

void checkEnd() {
    if (!g_endWhenNothingOnScreen)
        return;
    qint64 wait = g_screenWait;
    switch (presence(&wait)) {
    case Presence::OnScreen:
        g_deadline->stop();
        break;
    case Presence::Coming:
        g_deadline->start(int(qMax<qint64>(wait, 1)));
        break;
    case Presence::Nothing:
        g_deadline->stop();
        platform::application().quit();
        break;
    }
}

// Runs a window's arrival on screen, the end check and the on-top band's
// response to a window brought forward, from the events of every object:
// the shows and hides of the program's windows, their windows' exposures,
// the learner's presses, and the closing of boxes and menus.
class ScreenWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            // The window system's own shows and hides (minimising) are no
            // arrivals and no departures.
            if (auto* f = qobject_cast<Form*>(watched); f && !e->spontaneous()) {
                Arrival& a = arrivals()[f];
                a = Arrival{};
                a.since.start();
                Forms::scheduleIdleCheck();
            }
            break;
        case QEvent::Hide:
            if (auto* f = qobject_cast<Form*>(watched)) {
                if (!e->spontaneous())
                    arrivals().remove(f);
            } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                Forms::scheduleIdleCheck(); // a box, a menu or a dialog closed
                OnTopBand::boxClosed();
            }
            break;
        case QEvent::Expose:
            if (watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
                exposed(static_cast<QWindow*>(watched));
            break;
        case QEvent::MouseButtonPress:
            if (e->spontaneous() && watched->isWidgetType()) {
                if (auto* f = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window()))
                    pressed(f);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void exposed(const QWindow* handle) {
        for (Form* f : Forms::loaded()) {
            if (f->windowHandle() != handle)
                continue;
            const auto it = arrivals().find(f);
            if (it == arrivals().end() || it->reached)
                return;
            it->reached = true;
            if (g_deadline->isActive())
                Forms::scheduleIdleCheck();
            // After the exposure is handled, when the window is on screen.
            QMetaObject::invokeMethod(
                this,
                [f = QPointer<Form>(f)] {
                    if (f)
                        OnTopBand::cameForward(f, true);
                },
                Qt::QueuedConnection);
            return;
        }
    }

    // A press reaches every widget it passes on its way to the window: one
    // response per window.
    void pressed(Form* f) {
        if (m_pressedIn == f)
            return;
        m_pressedIn = f;
        QMetaObject::invokeMethod(
            this,
            [this] {
                Form* f = m_pressedIn;
                m_pressedIn = nullptr;
                if (f)
                    OnTopBand::cameForward(f, false);
            },
            Qt::QueuedConnection);
    }

    QPointer<Form> m_pressedIn;
};

void installScreenWatch() {
    static ScreenWatch* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new ScreenWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
    g_checkSoon = new QTimer(watch);
    g_checkSoon->setSingleShot(true);
    g_checkSoon->setInterval(0);
    QObject::connect(g_checkSoon, &QTimer::timeout, checkEnd);
    g_deadline = new QTimer(watch);
    g_deadline->setSingleShot(true);
    QObject::connect(g_deadline, &QTimer::timeout, checkEnd);
}

} // namespace

void Forms::setEndWhenNothingOnScreen(bool on) { g_endWhenNothingOnScreen = on; }

int Forms::setScreenWait(int ms) { return std::exchange(g_screenWait, ms); }

void Forms::scheduleIdleCheck() {
    installScreenWatch();
    if (g_checkSoon && !g_checkSoon->isActive())
        g_checkSoon->start();
}

void Forms::stopEndCheck() {
    if (g_checkSoon)
        g_checkSoon->stop();
    if (g_deadline)
        g_deadline->stop();
}
