// The keyboard after a box: when a message box or a pop-up menu closes, the
// window it was opened for (runtime::boxOwner) is active again, with the
// focus on the control that had it or on the one the handler that opened the
// box chose meanwhile. Message boxes are windows of their own, and a window
// manager whose own choice after a box skips windows kept out of the task
// bar (the login pages, the time bar) would otherwise leave no window
// active. A handler that shows another window after its box, or hides the
// owner, chose where the keyboard goes: then nothing is done.
//
// One application-wide event filter is the owner of this, for every box and
// menu; every window's construction installs it.
#pragma once

namespace boxreturn {

void install();

} // namespace boxreturn
