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
//   menu) that one of its handlers opened. Boxes and menus the window has
//   open close at its unload. The next touch makes a fresh one.
// - Input that reaches a window after its unload runs nothing.
// - The title-bar close box calls closeBox(), which unloads the window unless
//   the window has its own way back and acts as that button does.
// - The program never keeps running with nothing on screen: when no window is
//   visible once the current event is done, it ends.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>

class QMenu;
class QAction;

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Modeless show: the window comes up, or to the front when it is up. A
    // window that comes up where an always-on-top window of the program lies
    // joins it on top, so that it is never hidden behind it.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    // Whether the window is still loaded: false once it was unloaded, also
    // while a handler of it that waited on a box is still running.
    bool Loaded() const { return !m_unloaded; }
    // Unloads this window (see the rules above).
    void Unload();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }

    // The window's hidden one-item menu "快捷菜单" that protected text boxes
    // pop up on a right press; null when the window has none.
    QMenu* popmenu = nullptr;
    QAction* neirong = nullptr;

protected:
    friend class Forms;

    virtual void Form_Load() {}
    // Where the window comes up when it is shown while hidden; `opener` is
    // the window whose handler shows it (may be null). By default a window
    // without a design place comes up in the middle of the screen the first
    // time, and later where the learner left it.
    virtual void placeWhenShown(const QWidget* opener);

public:
    // The parts of the window that a window opened beside it must not cover
    // (window coordinates); by default all of it.
    virtual QList<QRect> keepClear() const { return {rect()}; }

protected:
    // The title-bar close box. Default: unload the window.
    virtual void closeBox() { Unload(); }
    void closeEvent(QCloseEvent* e) override;

    // Design helpers.
    void setClientSizeTwips(int width, int height);
    void moveTwips(int left, int top);
    // The window system places the window where it puts new windows; the
    // program never moves it.
    void placeByWindowSystem() { m_placed = true; }
    void setFixedSingle(); // fixed border, close box only
    void createPopMenu(const QString& itemCaption);

private:
    friend class HandlerScope;
    void joinOnTopWindowsOver();
    bool m_placed = false; // placed by the design or the window system, or shown once
    int m_busy = 0;        // handler scopes of this window on the stack
    bool m_unloaded = false;
};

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
// Tags a modal box or window with the program window it was opened for, so
// that the box closes when that window is unloaded.
void setBoxOwner(QWidget* box, QWidget* owner);
// Moves a box or window to the middle of `owner` (the screen when there is
// none), kept on the screen.
void centreOn(QWidget* w, const QWidget* owner);
// The top left of a window of `size` beside the window at `other` within the
// screen's `area`: to its right, else to its left, below or above it where
// it fits; where none fits, the place on the screen that covers the least of
// `keepClear` (the parts of the other window that must stay in sight).
QPoint placeBeside(const QSize& size, const QRect& other, const QList<QRect>& keepClear, const QRect& area);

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

    // After the current event: end the program if nothing is on screen.
    static void scheduleIdleCheck();
    // Whether the idle check may end the program (tests turn it off).
    static void setEndWhenNothingOnScreen(bool on);
    // The window whose handler is running now (the innermost), or null.
    static Form* runningHandlerWindow();

private:
    static Form* find(std::type_index t);
    static void add(std::type_index t, Form* f);
    static void load(Form* f);
    static void closeOpenBoxes(Form* f);
};

// Touch a window: the loaded instance, loaded first when need be.
template <class T> T* form() { return Forms::get<T>(); }
template <class T> bool isLoaded() { return Forms::isLoaded<T>(); }
template <class T> void unload() { Forms::unload<T>(); }
