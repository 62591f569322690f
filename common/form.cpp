// A window's own life (form.h): its construction, its show and hide, its
// close box, the registry of loaded windows, loading on touch, unloading and
// the deletion of unloaded windows, the boxes opened for a window, and a
// window lost to another program. The rest of the window runtime has files
// of its own: fitting.cpp (size, place and scroll area), ontopband.cpp (the
// on-top band), endcheck.cpp (the end of the program), handlers.cpp (handler
// scopes and dispatch), activation.cpp (activations), screenevents.cpp (the
// one reading of what comes on screen and goes), boxhost.cpp and
// boxreturn.cpp (what a box gets from the runtime, and the keyboard given
// back after it) and topstrip.cpp (the strip the time bar keeps at the
// screen's top).
#include "common/form.h"

#include "common/accessibility.h"
#include "common/boxhost.h"
#include "common/boxreturn.h"
#include "common/endcheck.h"
#include "common/ontopband.h"

#include "common/timer.h"
#include "common/vb.h"
#include "platform/activationecho.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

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

} // namespace

Form::Form() : QWidget(nullptr) {
    accessibility::install();
    static const bool watchingLost = [] {
        platform::watchWindowsLost(Forms::windowLost);
        return true;
    }();
    Q_UNUSED(watchingLost);
    OnTopBand::install();
    endcheck::install();
    boxhost::install();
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

void Form::Show() {
    if (!isVisible()) {
        Form* opener = Forms::runningHandlerWindow();
        placeWhenShown(opener != this ? opener : nullptr);
        if (!opener)
            opener = qobject_cast<Form*>(QApplication::activeWindow());
        m_opener = opener != this ? opener : nullptr;
        OnTopBand::comingUp(this);
    }
    show();
    if (isMinimized())
        showNormal();
    // A window that comes up beside the one the learner works in (the time
    // bar) leaves the keyboard where it is; so does a window that comes up
    // while the learner works in another program (the alarm, the end of the
    // time).
    if (testAttribute(Qt::WA_ShowWithoutActivating) || runtime::leavesTheKeyboardElsewhere(this))
        raise();
    else
        runtime::activate(this);
}

void Form::setVisible(bool visible) {
    if (!visible && isVisible() && !m_quietly && isActiveWindow())
        runtime::handOver(this, runtime::nextInReach(this));
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Laid out now: the scroll area has its size.
    bringIntoSight();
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
    fitScrollArea();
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

// ---- Deleting unloaded windows ---------------------------------------------------
//
// An unloaded window is deleted later, once no handler of it runs. Qt deletes
// an object in the event loop in which its deletion was asked for, also in
// one that runs inside an event of the object's own window: a drag from a
// text box runs one inside the box's mouse move, a scroll bar's menu one
// inside its right press. A window closed meanwhile would be deleted in
// there, and the control would go on in a deleted window once the drag or
// the menu ends. So a window is deleted only from the program's own event
// loop (QApplication::exec, or none at all): while another runs inside it (a
// drag, a menu, a box), the deletion waits until it has ended.

namespace {

QList<QPointer<Form>>& waitingDeletion() {
    static QList<QPointer<Form>> w;
    return w;
}

QTimer* g_deleteWaiting = nullptr;

bool insideNestedLoop() { return QThread::currentThread()->loopLevel() > 1; }

void deleteWaiting() {
    if (insideNestedLoop()) {
        g_deleteWaiting->start(20);
        return;
    }
    for (const QPointer<Form>& f : std::exchange(waitingDeletion(), {})) {
        if (f)
            f->deleteLater();
    }
}

} // namespace

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::DeferredDelete && insideNestedLoop()) {
        if (!waitingDeletion().contains(this))
            waitingDeletion().append(this);
        if (!g_deleteWaiting) {
            g_deleteWaiting = new QTimer(QCoreApplication::instance());
            g_deleteWaiting->setSingleShot(true);
            QObject::connect(g_deleteWaiting, &QTimer::timeout, deleteWaiting);
        }
        if (!g_deleteWaiting->isActive())
            g_deleteWaiting->start(20);
        return true;
    }
    return QWidget::event(e);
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
    discard(f);
    if (f->m_busy == 0)
        f->deleteLater();
    scheduleIdleCheck();
}

void Forms::unloadAll() {
    auto r = std::move(registry());
    registry().clear();
    for (const QPointer<Form>& f : std::exchange(waitingDeletion(), {})) {
        if (f && f->m_busy == 0)
            delete f;
    }
    for (const Entry& e : r)
        e.form->m_quietly = true;
    for (const Entry& e : r) {
        discard(e.form);
        if (e.form->m_busy == 0)
            delete e.form;
    }
    endcheck::stop();
}

// What unloading does to a window, forgotten by the registry already, before
// its deletion: it is marked unloaded, its timers stop, the boxes and menus
// opened for it close, and it hides.
void Forms::discard(Form* f) {
    f->m_unloaded = true;
    for (Timer* t : f->findChildren<Timer*>())
        t->setEnabled(false);
    if (f->popmenu && f->popmenu->isVisible())
        f->popmenu->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->property(kBoxOwner).value<QObject*>() == f)
            w->close(); // a message box takes its escape button
    }
    f->hide();
}

namespace runtime {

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

} // namespace runtime

// A window that another program destroyed is closed as far as the screen
// goes: a window of the program is hidden, with no handler of it run (its
// close box may end a run, which only the learner may do), and Qt lets its
// window go, so that its next show makes a new one; then the window does
// what it does when lost (lostFromOutside). A box or a menu closes (a box
// with its escape button). The end check then counts what is left.
void Forms::windowLost(QWidget* w) {
    if (auto* f = qobject_cast<Form*>(w)) {
        const bool hadTheKeyboard = f->isActiveWindow();
        f->m_quietly = true;
        f->hide();
        f->destroy();
        f->m_quietly = false;
        runtime::dispatch(f, [f, hadTheKeyboard] { f->lostFromOutside(hadTheKeyboard); });
    } else {
        w->close();
        if (QWindow* handle = w->windowHandle())
            handle->destroy();
    }
    scheduleIdleCheck();
}
