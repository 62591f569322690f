// F6 and Shift+F6: the keyboard's way between the windows of a mock-exam
// run. The time bar and the task analysis are kept out of task bars, and
// with them out of the window managers' Alt+Tab, so a learner who works by
// keys reaches them here: F6 in any window of the run activates the next
// window of the run that is on screen, in a fixed order and round, Shift+F6
// the one before. The set chooser and the mode chooser, where a run ends,
// are in the round too: the analysis windows that outlive a run stay in
// reach from there. A window of the round that leaves the screen without
// choosing where the keyboard goes, and whose opener is no longer on screen
// (runtime::nextInReach), hands it on in the same way, so that the time bar
// left alone on screen still has it. A held F6 moves once.
//
// One application-wide event filter is the owner of F6, and the rule of the
// round is installed with it; a run's start installs both.
#pragma once

#include <vector>

class QWidget;

namespace windowcycle {

// The position in `onScreen` (the run's windows in F6 order, whether each is
// on screen) that F6 (`forward`) or Shift+F6 reaches from position `from`
// (-1: from none of them): the next one on screen, round; -1 where no window
// on screen other than `from` is found.
int next(const std::vector<bool>& onScreen, int from, bool forward);

// The loaded windows of the round in F6 order (exam/runwindows.h: the exam
// window, the time bar, the answer pane, the analysis windows, the progress
// view, the alarm, the result sheet, the set chooser, the mode chooser); a
// window not loaded is null.
std::vector<QWidget*> windows();

// Installs the filter once.
void install();

} // namespace windowcycle
