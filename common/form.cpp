#include "common/form.h"

#include "common/timer.h"
#include "common/vb.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QTimer>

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
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form() = default;

void Form::Show() {
    if (!m_placed) {
        // A window without a design place first comes up in the middle of
        // the screen; later shows keep wherever the learner moved it.
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            QRect frame = frameGeometry();
            frame.moveCenter(area.center());
            move(frame.topLeft().x() < area.left() ? area.left() : frame.topLeft().x(),
                 frame.topLeft().y() < area.top() ? area.top() : frame.topLeft().y());
        }
    }
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Form::Hide() {
    hide();
    Forms::scheduleIdleCheck();
}

void Form::Unload() { Forms::unload(this); }

void Form::closeEvent(QCloseEvent* e) {
    // The runtime decides what closing means; Qt only reports the request.
    e->ignore();
    closeBox();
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
    for (Timer* t : f->findChildren<Timer*>())
        t->setEnabled(false);
    f->hide();
    f->deleteLater();
    scheduleIdleCheck();
}

void Forms::unloadAll() {
    auto r = std::move(registry());
    registry().clear();
    for (const Entry& e : r) {
        for (Timer* t : e.form->findChildren<Timer*>())
            t->setEnabled(false);
        e.form->hide();
        delete e.form;
    }
}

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
