// The frame the window system puts around a window, as the program places
// windows with it: in the program's pixels, each margin rounded up.
#pragma once

#include <QMargins>

class QWindow;

namespace platform {

// The frame margins of `window` in the program's pixels, each rounded up
// from the window system's own, so that a frame counted with them covers the
// whole frame on the screen where Qt's scale factor is not whole (Qt rounds
// them to the nearest pixel). Null while the window system has told none.
QMargins wholeFrameMargins(const QWindow* window);

} // namespace platform
