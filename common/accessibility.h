// How the program's controls present themselves to assistive technology
// (screen readers, UI automation): every clickable control with the role of
// what it does, its accessible name and a press action that runs its Click as
// a mouse click does; top-level windows as windows with their captions (or,
// where a window shows none, its accessible name).
//
// Lists and combo boxes are named by their labels and tell their chosen item
// as their value. Their items are picked through the item's press (or
// toggle) action or by selecting the item's row through the table
// interface: either runs the list's Click, or the box's pick, exactly as a
// click on the item does. The selected item is always the chosen one, and an
// item claims the focus only while its list has it.
//
// A press obeys the program's modality as a click does: while a message box
// or another modal window is open, pressing a control of another window does
// nothing.
#pragma once

#include <QString>

class QWidget;

namespace accessibility {

// Installs the program's accessible interfaces (once; every window's
// constructor makes sure of it).
void install();

// The action of a window that its title bar's close box runs.
QString closeAction();

// Presents `text` to assistive technology at once, as a notification of the
// window of `source` (role Notification, named by the text, shown anew), so
// that a screen reader speaks it without the learner moving there. Nothing
// happens while that window is not on screen.
void announce(QWidget* source, const QString& text);

} // namespace accessibility
