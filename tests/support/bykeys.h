// The program worked by keys as a learner without a mouse works it: keys
// typed on the X server's keyboard (xkeyboard.h), each waited for until it
// has done its work, Tab to a control, Space on it, and the next message
// box answered by a key once it has the keyboard. Nothing is activated,
// focused or pressed for the learner. For tests on a real X server
// (xsession.h); a step that cannot be done fails the running test.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace bykeys {

// Runs the event loop until `done` holds or `ms` have passed; whether it
// holds.
bool until(const std::function<bool()>& done, int ms = 20000);
// The key (with its modifiers) typed now; then waits until `done` holds.
void key(QKeyCombination k, const std::function<bool()>& done);
// Tab (or Shift+Tab, where that is shorter) until `w` has the focus, in its
// active window.
void tabTo(QWidget* w);
// Tab to `w` and Space on it; then waits until `done` holds.
void pressOn(QWidget* w, const std::function<bool()>& done);
// The option chosen by keys: Tab into its group, the arrows to it, Space
// where it is not chosen yet.
void choose(QAbstractButton* option);
// Characters typed into the focused text field, each once the last is in.
void type(const QString& text);
// Everything in the focused text field selected and typed over (or
// cleared, for an empty text).
void retype(const QString& text);
// Once the next message box (or pop-up menu) is up and has the keyboard,
// calls `first` (if any), types `answer` in it, and calls `then` (if any)
// as the key is on its way. A box is modal: what follows runs inside its
// own event loop.
void answerNextBox(QKeyCombination answer, const std::function<void()>& first = {},
                   const std::function<void()>& then = {});

} // namespace bykeys
