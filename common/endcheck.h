// The end of the program: it ends when nothing of it is on screen once the
// current event is done, nor on its way there (Forms::scheduleIdleCheck).
// A shown window counts once the window system has put it on screen (exposed
// it; or the learner minimised it); until then it is on its way for a while,
// then it is shown once more, and a window that does not reach the screen
// after that counts as nothing. An open box or menu counts, and the check
// runs again when it closes. The end check's own watcher sees the windows
// arrive and the boxes close.
#pragma once

namespace endcheck {

// Starts the end check's watcher; every window's construction asks.
void install();
// Drops a check on its way (the program discarded every window).
void stop();

} // namespace endcheck
