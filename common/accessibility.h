// How the program's controls present themselves to assistive technology
// (screen readers, UI automation): every clickable control with the role of
// what it does, its accessible name and a press action that runs its Click as
// a mouse click does; top-level windows as windows with their captions (or,
// where a window shows none, its accessible name).
//
// Group boxes are panels named by their titles, which label none of the
// controls in them, so that a screen reader says a title once, as the focus
// enters the group; frames that hold controls are panes.
//
// Lists and combo boxes are named by their labels and tell their chosen item
// as their value. Their items are picked through the item's press (or
// toggle) action or by selecting the item's row through the table
// interface: either runs the list's Click, or the box's pick, exactly as a
// click on the item does, the list or box taking the focus. The selected
// item is always the chosen one, and an item claims the focus only while its
// list has it.
//
// A press obeys the program's modality as a click does: while a message box
// or another modal window is open, pressing a control of another window does
// nothing. Every action returns at once and its click runs right after, so
// that an action which opens a message box does not keep the assistive
// technology waiting until the box is closed.
//
// Every accessibility event the program raises passes one gate before it
// reaches the desktop's bridge: a window that is not on screen raises
// nothing (a window loaded hidden, or waiting hidden, stays silent), a name
// or description is told only when it differs from the last one told, a
// list reports focus only while it has the keyboard focus, and a list that
// takes the focus reports its chosen item as the focused object.
#pragma once

#include <QString>

#include <functional>

class QAbstractItemView;
class QRect;
class QWidget;

namespace accessibility {

// Installs the program's accessible interfaces and puts the event gate in
// front of whatever receives the events (the desktop's bridge, or an update
// handler installed before). Every window's constructor makes sure of it;
// a stand-in for a screen reader installs its handler and calls it again.
void install();

// The action of a window that its title bar's close box runs.
QString closeAction();

// Presents `text` to assistive technology as a notification of the window
// of `source` (role Notification, named by the text, shown anew), so that a
// screen reader speaks it without the learner moving there: in the active
// window right after the current event, and in a window that is coming up
// once it is active and has reported its focus (a screen reader presents
// the focus that an event moved first, and would talk over an earlier
// notification). A newer text of the same source takes the place of one
// not told yet. Nothing happens while that window is not on screen.
void announce(QWidget* source, const QString& text);
// As announce(), once for each change: a text that is the last one `source`
// announced this way is not told again (the gate keeps it, as it keeps the
// names and descriptions told). A text given while the window is not on
// screen is neither told nor kept.
void announceChange(QWidget* source, const QString& text);

// Words that a picture in `parent` draws at `where`, given to assistive
// technology as text: an object that draws nothing and takes no input,
// read in the order of the parent's children (add them before the controls
// that follow them on screen).
QWidget* paintedWords(QWidget* parent, const QRect& where, const QString& words);

// Tells assistive technology that `list` moved its chosen item from row
// `previous` to row `current` (-1: none): the two items' selected states,
// and the new item as the focused object while the list has the focus.
void reportChoice(QAbstractItemView* list, int previous, int current);

// Runs `work` right after the current event, as a click on `control` would
// run then: nothing when the control is gone, hidden, disabled or blocked by
// a modal box by that time. Returns whether the control takes the press now.
bool pressLater(QWidget* control, std::function<void()> work);

} // namespace accessibility
