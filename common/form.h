// The window runtime: every window of the program is a Form.
//
// Rules the windows rely on:
// - Loading on touch: form<T>() returns the one loaded instance of T, and
//   creates it and runs its Form_Load first when T is not loaded. Reading or
//   writing a control of a window that is not loaded, showing it or hiding it
//   all go through form<T>(), so they load it; a window loaded by a touch
//   stays hidden until shown.
// - Showing a loaded window runs none of its code; hiding and unloading run no
//   code in it. Unloading a window that is not loaded does nothing.
// - Unloading discards the window: the registry forgets it at once and the
//   object is deleted later, never while one of its handlers is running, also
//   when the unload comes from inside a modal loop (a message box, a pop-up
//   menu) that one of its handlers opened, nor while an event loop runs
//   inside the program's own (a drag from a text box, a scroll bar's menu,
//   a box): Qt's controls run theirs inside an event of the window. Boxes
//   and menus the window has open close at its unload. The next touch makes
//   a fresh one.
// - Input that reaches a window after its unload runs nothing.
// - The title-bar close box calls closeBox(), which unloads the window unless
//   the window has its own way back and acts as that button does.
// - The program never keeps running with nothing on screen: when no window is
//   on screen once the current event is done, nor on its way there, it ends.
//   A shown window counts once the window system has put it on screen; one
//   that does not get there in a short while is shown once more, then given
//   up. An open box or menu counts until it closes. A window that another
//   program destroyed is hidden, running nothing, and counts no more.
// - On top: only the windows that stay on top by design are on top on their
//   own (stayOnTop). A window that comes up where such a window lies is lifted
//   into the on-top band with it, because of that window only, and leaves the
//   band as soon as that window is hidden, unloaded, minimised or moved off it,
//   and whenever it is hidden itself. One owner (ontopband.h) starts and ends
//   every lift. Where the window system keeps no window on top (Wayland),
//   that owner puts the windows that stay above by design above each window
//   that comes on screen and above the one the learner presses in, and when
//   the window they were put above leaves the screen, above the one that
//   came forward last of those left on screen; they stay shown.
// - Places: a design place is the place of the client area, measured from
//   the top left corner of the work area that the desktop's panels leave (a
//   panel along the top moves the time bar and the windows lined up below it
//   down together); every window the program places lies on the screen with
//   its frame (see placement.h), the frame taken from the window manager
//   once it has shown the window. A window too big for the screen shows its
//   client area, at its design size, in a scroll area that fits on the
//   screen below the time bar. One path (fit) gives every window its size
//   and place.
// - Fonts and colours: every window is drawn in its own (the designs' font,
//   vb::classicPalette()), whatever the desktop sets for applications, also
//   when the desktop changes them while the window is up.
#pragma once

#include "common/placement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <typeindex>

class QMenu;
class QAction;
class QScrollArea;

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Modeless show: the window comes up, or to the front when it is up. A
    // window that comes up where a window that stays on top by design lies
    // (and lifts the windows below it) is lifted above it, so that it is not
    // hidden behind it.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    // Whether the window is still loaded: false once it was unloaded, also
    // while a handler of it that waited on a box is still running.
    bool Loaded() const { return !m_unloaded; }
    // Unloads this window (see the rules above).
    void Unload();

    // The window whose handler showed this one last as it came up (for a
    // window shown by no handler, the one that had the keyboard then), while
    // it is loaded: the keyboard goes back there when this one leaves the
    // screen without choosing (runtime::nextInReach).
    Form* opener() const { return m_opener && m_opener->Loaded() ? m_opener.data() : nullptr; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // The window's hidden one-item menu "快捷菜单" that protected text boxes
    // pop up on a right press; null when the window has none.
    QMenu* popmenu = nullptr;
    QAction* neirong = nullptr;

    // How a window that stays on top by design treats the windows that come
    // up where it lies.
    enum class OnTopKind {
        // They are lifted above it while it is on screen over them (the
        // analysis window, the exam window).
        LiftsWindowsBelow,
        // It stays above them, and windows the program places go clear of it
        // where they fit (the time bar along the top of the screen).
        StaysAbove,
    };

protected:
    friend class Forms;
    friend class OnTopBand;

    virtual void Form_Load() {}

public:
    // How the window comes up among `s` with the frame margins `frame`: the
    // one path that sizes and places every window the program places. The
    // client area shows at its design size where its frame fits on the area,
    // else as much of it as fits below the time bar, in a scroll area
    // (placement::shownClient); a maximised window keeps its size. It comes
    // up beside the window that shows it (placeBesideOpener), else at its
    // design place, else in the middle of the area, moved onto the area and
    // clear of the time bar where it has to move (placement.h).
    placement::Fit fit(const placement::Surroundings& s, const QMargins& frame) const;
    // The size of the client area as designed, also while the window shows
    // less of it in a scroll area.
    QSize designSize() const;

    // The parts of the window that a window opened beside it must not cover
    // (window coordinates); by default all of it.
    virtual QList<QRect> keepClear() const { return {rect()}; }

protected:
    // The title-bar close box. Default: unload the window.
    virtual void closeBox() { Unload(); }
    // Once another program has destroyed the window's window (it is hidden
    // by then, none of its handlers run; `hadTheKeyboard`: it was the active
    // window): by default nothing more; a window that may not be lost comes
    // back here.
    virtual void lostFromOutside(bool hadTheKeyboard) { Q_UNUSED(hadTheKeyboard); }
    void closeEvent(QCloseEvent* e) override;

    // From now until it is unloaded the window stays on top of all others.
    void stayOnTop(OnTopKind kind = OnTopKind::LiftsWindowsBelow);
    // The part of the client area that the window brings into sight first
    // when it shows its client area in a scroll area (client coordinates);
    // by default its top left corner.
    virtual QRect firstInSight() const { return {}; }
    // The client area at its design size, in the window's coordinates
    // before the window shows it in a scroll area, in those of the scroll
    // area's widget while it does: where the controls lie.
    QRect clientRect() const;

    bool event(QEvent* e) override;
    // A window with the keyboard that the program hides hands the keyboard
    // on first (runtime::handOver), unless the action that hides it chose.
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

    // Design helpers.
    void setClientSizeTwips(int width, int height);
    // The design place of the client area, from the top left corner of the
    // work area that the desktop's panels leave (the placement area's, the
    // time bar's strip not taken off); the window comes up there the first
    // time it is shown.
    void moveTwips(int left, int top);
    // The same for the frame's top left corner, for a window whose place the
    // program chose itself to line up with another window's edge.
    void moveFrameTwips(int left, int top);
    // The window system places the window where it puts new windows; the
    // program never moves it.
    void placeByWindowSystem() { m_placed = true; }
    // Whenever the window is shown while hidden by a handler of a window on
    // screen, it comes up beside that window, covering none of its
    // keepClear() where there is room; shown otherwise, it comes up as a
    // window without a design place.
    void placeBesideOpener() { m_besideOpener = true; }
    void setFixedSingle(); // fixed border, close box only
    // A window with no entry of its own in task bars and pagers, under any
    // window manager, with the frame `frame` (Qt::Tool and those hints).
    void setToolWindow(Qt::WindowFlags frame);
    void createPopMenu(const QString& itemCaption);

private:
    friend class HandlerScope;
    // Fitting (fitting.cpp).
    // Where the window comes up when it is shown while hidden; `opener` is
    // the window whose handler shows it (may be null). A window comes up
    // where fit() puts it the first time, and later where the learner left
    // it (but beside its opener: placeBesideOpener).
    void placeWhenShown(const QWidget* opener);
    // Shows `shown` of the client area: all of it without a scroll area, or
    // less in one that holds every control at its design place.
    void showClient(QSize shown);
    // Scrolls firstInSight() into sight, then the control with the focus.
    void bringIntoSight();
    // Scrolls the control `focus` into sight where it is in the scroll area.
    void keepFocusInSight(QWidget* focus);
    void enterScrollArea();
    void leaveScrollArea();
    // The scroll area, if any, takes the window's new size.
    void fitScrollArea();

    enum class OnTop { No, ByDesign, Lifted };
    bool m_placed = false;               // placed by the window system, or shown once
    std::optional<QPoint> m_designPlace; // pixels from the placement area's top left corner
    bool m_designPlaceIsFrame = false;
    int m_busy = 0; // handler scopes of this window on the stack
    bool m_unloaded = false;
    OnTop m_onTop = OnTop::No;
    OnTopKind m_onTopKind = OnTopKind::LiftsWindowsBelow;
    QPointer<Form> m_liftedBy; // the window that is the reason of the lift
    QPointer<Form> m_opener;   // see opener()
    bool m_quietly = false;    // leaving hands nothing on: lost to another program, or the end
    bool m_besideOpener = false;
    QScrollArea* m_scroller = nullptr; // while the window is too big for the screen
    bool m_keepInSight = false;        // firstInSight() as the scroll area changes size, until the learner scrolls
    QWidget* m_surface = nullptr;      // the scroll area's widget, holding the controls
    QSize m_designSize;                // the client area's size while in the scroll area
    bool m_fixedSize = false;          // whether the window has a fixed size as designed
};

// Handler scopes and dispatch (handlers.cpp).

// Marks the window of `widget` busy while code of it runs: a handler, or a
// modal box or menu it opened. An unload meanwhile only hides the window and
// forgets it; the object is deleted when the outermost scope ends.
class HandlerScope {
public:
    explicit HandlerScope(QWidget* widget);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    // Whether the window is still loaded (true for a widget of no window).
    bool loaded() const;

private:
    QPointer<Form> m_form;
    bool m_hasForm = false;
};

namespace runtime {

// Runs a control's event handler inside a HandlerScope of its window; runs
// nothing when the window was unloaded.
void dispatch(QWidget* control, const std::function<void()>& handler);
// The same for input that reaches a control around Qt's own modality (an
// assistive technology's action): nothing while a modal box or window of the
// program blocks the control's window.
void dispatchInput(QWidget* control, const std::function<void()>& handler);
// Whether a modal box or window other than the control's own is open.
bool blockedByModal(const QWidget* control);
// Boxes opened for a window (form.cpp).
// Tags a modal box or window with the program window it was opened for, so
// that the box closes when that window is unloaded.
void setBoxOwner(QWidget* box, QWidget* owner);
// The program window a box was opened for (setBoxOwner), or that of a
// pop-up menu's parent; null for anything else.
QWidget* boxOwner(const QWidget* box);
// Activations (activation.cpp).
// Brings `window` forward and asks the window system to give it the
// activation and the keyboard. Every activation the program asks for goes
// through here and is counted, so that code which would hand the keyboard
// on after an event can tell whether the event chose a window itself.
void activate(QWidget* window);
quint64 activationRequests();
// Whether the window system says that another program has the keyboard:
// the program then asks for it on no account, since the learner is there.
bool keyboardElsewhere();
// Whether the window `comingUp` comes up without asking for the keyboard:
// another program has it, and what the program does now is no answer to
// the learner in it (it asked for no window yet, and the program has a
// window on screen: one with none is starting).
bool leavesTheKeyboardElsewhere(const QWidget* comingUp);
// Hands the keyboard from `leaving`, a window or box that is about to leave
// the screen, to `to`: asked for before `leaving` goes, so that the window
// manager, which chooses a window itself when the active one goes, never
// passes it through another program's window. Only where `leaving` has the
// keyboard, the action that makes it leave asked for no other window, and
// no other program has the keyboard. Where a window manager then takes the
// activation to no window, it is asked for once more for a short while.
void handOver(QWidget* leaving, QWidget* to);
// The window that gets the keyboard when `leaving` goes from the screen
// without choosing: the window that opened it, if on screen, else the one
// that the rule set below names, else none (the window manager chooses).
QWidget* nextInReach(QWidget* leaving);
// The rule for the windows whose opener is no longer on screen (a run's
// windows: the next window of the run on screen); null returns none.
void setNextInReach(std::function<QWidget*(QWidget*)> next);

// Frames and places (fitting.cpp; aboveAllFrames: ontopband.cpp).
// The frame margins of a window: the window manager's once it has shown the
// window, else those it gave the last window of the same kind, else an
// estimate (placement::estimatedFrame). `known` tells which.
QMargins frameMargins(const QWidget* window, bool* known = nullptr);
// The window's frame on the screen, with those margins.
QRect frameRect(const QWidget* window);
// The frames of the shown windows that stay above all others (the time bar),
// but `except`: what placed windows keep clear of.
QList<QRect> aboveAllFrames(const QWidget* except);
// Moves the client area of a window where `where` puts it for the window's
// size and frame margins. Where the margins are not known yet, it does so
// again with the window manager's once the window is first on screen, if
// they differ.
using PlaceFunction = std::function<QPoint(const placement::Window&)>;
void placeClient(QWidget* window, const PlaceFunction& where);
// Moves a box or window to the middle of `owner` (the screen when there is
// none), kept on the screen with its frame.
void centreOn(QWidget* w, const QWidget* owner);

} // namespace runtime

class Forms {
public:
    template <class T> static T* get() {
        if (Form* f = find(typeid(T)))
            return static_cast<T*>(f);
        T* f = new T();
        add(typeid(T), f);
        load(f);
        return f;
    }
    template <class T> static bool isLoaded() { return find(typeid(T)) != nullptr; }
    template <class T> static void unload() { unload(find(typeid(T))); }

    static void unload(Form* f);
    // Discards every window at once, running nothing (end of the program).
    static void unloadAll();
    static QList<Form*> loaded();

    // The end check (endcheck.h).
    // After the current event: end the program if nothing is on screen.
    static void scheduleIdleCheck();
    // Whether the idle check may end the program (tests turn it off).
    static void setEndWhenNothingOnScreen(bool on);
    // How long a shown window may take to reach the screen before the idle
    // check shows it once more, and then counts it as not on screen; returns
    // the time set before (tests shorten it).
    static int setScreenWait(int ms);
    // The window whose handler is running now (the innermost), or null
    // (handlers.cpp).
    static Form* runningHandlerWindow();
    // The window system lost the top-level `window` without the program's
    // doing (another program destroyed it): it is taken as closed there.
    static void windowLost(QWidget* window);

private:
    static Form* find(std::type_index t);
    static void add(std::type_index t, Form* f);
    static void load(Form* f);
    static void discard(Form* f);
};

// Touch a window: the loaded instance, loaded first when need be.
template <class T> T* form() { return Forms::get<T>(); }
template <class T> bool isLoaded() { return Forms::isLoaded<T>(); }
template <class T> void unload() { Forms::unload<T>(); }
