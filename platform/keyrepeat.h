// Whether a key press repeats a key held down rather than pressing it anew.
// Qt tells a repeat only where the X server sends a release before each
// repeat; where it sends the repeats as presses alone, and where a key's
// release reached the program only as a message another program sent
// (an input tool that sends its keys to a window, which leaves the key down
// in the X server), Qt takes each repeat for a press. The X server's own
// key events say what is held: one filter of them keeps, per key, whether
// the server has it down, and knows a press that comes while it is down, or
// at the very moment of its release, for a repeat.
#pragma once

class QKeyEvent;

namespace keyrepeat {

// Installs the filter once, where the program runs on X11.
void install();
// Whether the press `e` repeats a key held down.
bool isRepeat(const QKeyEvent* e);

} // namespace keyrepeat
