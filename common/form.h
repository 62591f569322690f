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
//   object is deleted later, never while one of its handlers is running. The
//   next touch makes a fresh one.
// - The title-bar close box calls closeBox(), which unloads the window unless
//   the window has its own way back and acts as that button does.
// - The program never keeps running with nothing on screen: when no window is
//   visible once the current event is done, it ends.
#pragma once

#include <QWidget>

#include <typeindex>

class QMenu;
class QAction;

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Modeless show: the window comes up, or to the front when it is up.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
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
    bool m_placed = false; // placed by the design or the window system, or shown once
};

class Forms {
public:
    template <class T> static T* get() {
        if (Form* f = find(typeid(T)))
            return static_cast<T*>(f);
        T* f = new T();
        add(typeid(T), f);
        static_cast<Form*>(f)->Form_Load();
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

private:
    static Form* find(std::type_index t);
    static void add(std::type_index t, Form* f);
};

// Touch a window: the loaded instance, loaded first when need be.
template <class T> T* form() { return Forms::get<T>(); }
template <class T> bool isLoaded() { return Forms::isLoaded<T>(); }
template <class T> void unload() { Forms::unload<T>(); }
