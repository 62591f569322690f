// The strip along the top of the screen that the time bar keeps for itself
// while it is shown, as a desktop panel does, so that other programs'
// maximised windows start below it; and the area where the program places
// its own windows. One owner starts the strip when the bar comes up, makes
// it follow the bar's place and size, and ends it when the bar hides or is
// unloaded.
#pragma once

#include <QRect>

class QScreen;
class QWidget;

namespace runtime {

// From now on, whenever `bar` is on screen, the strip from the top of its
// screen down to its frame's bottom edge, as wide as its frame, is the bar's
// (platform::WindowPlacement::reserveTop).
void keepTopStrip(QWidget* bar);
// Where the program places its windows on `screen`: the screen's available
// area as the desktop gives it, in whole pixels of the screen once Qt's scale
// factor has rounded them (placement::inDevicePixels), without the strip the
// time bar reserves. The program's windows keep clear of the time bar itself
// while it is up (aboveAllFrames), and once it is gone they use its strip at
// once, before the window manager has given the strip back.
QRect placementArea(const QScreen* screen);

} // namespace runtime
