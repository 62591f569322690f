// The keyboard after a box or a pop-up menu. A message box hands the
// keyboard back to the window it was opened for before it leaves the screen
// (platform::BoxHost::closing, runtime::handOver), so the window manager
// never has to choose a window itself. A pop-up menu leaves its window
// active and the focus where it was, which Qt does not tell again: once it
// closes, assistive technology that followed the menu hears where the
// learner is.
//
// One application-wide event filter is the owner of the menus' part; every
// window's construction installs it.
#pragma once

namespace boxreturn {

void install();

} // namespace boxreturn
