// How the program's controls present themselves to assistive technology
// (screen readers, UI automation): every clickable control with the role of
// what it does, its accessible name and a press action that runs its Click as
// a mouse click does; top-level windows as windows with their captions.
//
// A press obeys the program's modality as a click does: while a message box
// or another modal window is open, pressing a control of another window does
// nothing.
#pragma once

#include <QString>

namespace accessibility {

// Installs the program's accessible interfaces (once; every window's
// constructor makes sure of it).
void install();

// The action of a window that its title bar's close box runs.
QString closeAction();

} // namespace accessibility
