// The X server's keyboard, pressed as a learner presses it: through the X
// server's test extension (XTEST), so that the key goes to the window with
// the X input focus as a typed one does, and whatever listens to the
// keyboard on the desktop (a screen reader) learns of it too. A key sent to a
// widget by Qt Test reaches the widget alone.
#pragma once

#include <QKeySequence>

namespace xkeyboard {

// Presses and releases `key` (Qt::Key_Backtab is Shift+Tab) with its
// modifiers (Shift, Control, Alt) held. Returns false where the keys cannot
// be typed: no X server, no XTEST, or a key without a keycode.
bool press(QKeyCombination key);

} // namespace xkeyboard
