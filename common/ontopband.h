// The on-top band: the one owner of every window's on-top state. A window is
// in the band either by design (Form::stayOnTop, until it is unloaded) or
// lifted because of one window that stays on top by design; a lift starts
// only when a window comes up and ends when its reason does. Where no window
// stays on top by itself (Wayland), the band puts the windows that stay above
// the others by design (the time bar) above the window that came forward
// last. The band's own watcher tells it which window came forward: one that
// reached the screen after a show, or one the learner pressed in.
#pragma once

#include "common/form.h"

#include <QList>
#include <QRect>

class OnTopBand {
public:
    // Starts the band's watcher; every window's construction asks.
    static void install();

    // From now until it is unloaded `f` stays on top of all others.
    static void designate(Form* f, Form::OnTopKind kind);
    // Before a hidden window comes up at its place: it is lifted where a
    // window that lifts the windows below it lies.
    static void comingUp(Form* f);
    static void hidden(Form* f);
    // The window moved, changed its size or its state (minimised, maximised).
    static void moved(Form* f);
    // A window left the screen (hidden, unloaded or minimised): a window
    // that stays above the others and was put above it goes above the window
    // that came forward last of those still on screen, once the current
    // event is done (a handler may hide one window and show another).
    static void wentFromScreen(const Form* f);
    // The frames of the shown windows that stay above the others, but `except`.
    static QList<QRect> staysAboveFrames(const QWidget* except);

private:
    class Watch;

    // How a window came forward: it came up on screen, or the learner pressed
    // in it, which the window system brings forward.
    enum class Forward { CameOnScreen, PressedIn };
    static void cameForward(Form* f, Forward how);
    // After a box or menu closed: a stacking that waited for it.
    static void boxClosed();

    static bool staysAbove(const Form* f);
    static bool liftsWindowsBelow(const Form* f);
    static void stackAgainSoon();
    static void stackAgain();
    static Form* lastForward();
    static void leave(Form* f);
    static void endLiftsWhoseReasonEnded();
};
