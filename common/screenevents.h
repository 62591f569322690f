// What an event of any object tells about the program's windows on screen,
// for the application-wide watchers that follow them (the end check, the
// on-top band): the program showed or hid one of its windows, a box or menu
// closed, the window system exposed a window, the learner pressed in a
// window. The window system's own shows and hides (minimising) tell neither
// a show nor a hide.
#pragma once

#include <QObject>

class Form;
class QWindow;

namespace screenevents {

enum class Kind {
    Other,
    Shown,     // the program showed `form`
    Hidden,    // the program hid `form`
    BoxClosed, // a top-level widget that is no Form hid: a box, a menu, a dialog
    Exposed,   // the window system exposed `window` (it has something on screen)
    Pressed,   // the learner pressed a mouse button in `form`
};

struct ScreenEvent {
    Kind kind = Kind::Other;
    Form* form = nullptr;
    QWindow* window = nullptr;
};

// An application-wide watcher of the events that tell something, each seen
// before it is delivered; it changes none of them.
class Watcher : public QObject {
public:
    // From now on the application's every event passes this watcher.
    void watchApplication();

protected:
    using Kind = screenevents::Kind;
    // A child of the application, living as long as it does.
    Watcher();
    virtual void seen(const ScreenEvent& said) = 0;

private:
    bool eventFilter(QObject* watched, QEvent* e) final;
};

// The loaded window whose window system's window is `window`, or null.
Form* loadedFormOf(const QWindow* window);

} // namespace screenevents
