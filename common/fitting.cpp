// Where a window comes up and how much of it shows: the one path that sizes
// and places every window the program places (Form::fit, placeWhenShown),
// the scroll area that shows the client area of a window too big for the
// screen, and the window manager's frame margins, learned for each kind of
// window; a window placed before its frame was known is placed again once
// it is first on screen (Replacer, the watcher of its first exposure).
#include "common/form.h"

#include "common/topstrip.h"
#include "platform/framemargins.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <utility>

namespace {

// Window managers frame tool windows and windows of a fixed size
// differently from others: a window's kind, for its frame, is its Qt window
// type (normal window, tool window, dialog) with a flag for a fixed size.
constexpr int kAnyKind = -1;
constexpr int kFixedSizeFlag = 0x1000;
static_assert((kFixedSizeFlag & Qt::WindowType_Mask) == 0, "the flag lies beside every window type");

int frameKind(const QWidget* window) {
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    return int(window->windowFlags() & Qt::WindowType_Mask) | (fixedSize ? kFixedSizeFlag : 0);
}

// The frame margins the window manager gave the last shown window of each
// kind, and of any kind (kAnyKind).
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
    // From the corner of the area the panels leave: the time bar and the
    // windows that line up with it stand below a panel along the top.
    const QPoint at = s.area.topLeft() + *m_designPlace;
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
    // The scroll area follows Tab by itself; the focus put on a control in
    // any other way (a window's first focus, the focus given back after a
    // box) is brought into sight here, so that the learner sees the control
    // that the keys act on.
    // One watch for every window; a window being destroyed is no Form any
    // more, and is passed by.
    static const bool watching = [] {
        connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            if (auto* f = now ? qobject_cast<Form*>(now->window()) : nullptr)
                f->keepFocusInSight(now);
        });
        return true;
    }();
    Q_UNUSED(watching);
}

void Form::keepFocusInSight(QWidget* focus) {
    if (m_scroller && focus && m_surface->isAncestorOf(focus))
        m_scroller->ensureWidgetVisible(focus, 0, 0);
}

void Form::leaveScrollArea() {
    if (!m_scroller)
        return;
    moveControls(controlsOf(m_surface), this);
    m_surface = nullptr;
    delete std::exchange(m_scroller, nullptr); // no longer the window's while it goes
    if (m_fixedSize)
        setFixedSize(m_designSize);
    else
        resize(m_designSize);
}

// Where the window is shown in a scroll area, and until the learner
// scrolls it: also when the window manager changes the window's size after
// its show (a size step where the scale factor is not whole).
void Form::bringIntoSight() {
    if (!m_keepInSight || !m_scroller || !isVisible())
        return;
    if (const QRect r = firstInSight(); !r.isEmpty()) {
        // Wholly in sight where it fits, else from its start.
        const auto scroll = [](QScrollBar* bar, int start, int length, int page) {
            bar->setValue(length <= page ? qBound(start + length - page, bar->value(), start) : start);
        };
        scroll(m_scroller->horizontalScrollBar(), r.left(), r.width(), m_scroller->viewport()->width());
        scroll(m_scroller->verticalScrollBar(), r.top(), r.height(), m_scroller->viewport()->height());
    }
    keepFocusInSight(focusWidget());
}

void Form::fitScrollArea() {
    if (!m_scroller)
        return;
    m_scroller->setGeometry(rect());
    bringIntoSight();
}

namespace runtime {

QMargins frameMargins(const QWidget* window, bool* known) {
    const QWidget* w = window->window();
    const int kind = frameKind(w);
    if (known)
        *known = true;
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    // Once the window is on screen the window system knows its frame; some
    // tell it as soon as the window exists.
    if (const QWindow* handle = w->windowHandle()) {
        const QMargins m = platform::wholeFrameMargins(handle);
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
