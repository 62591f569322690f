// The host of the desktop's message boxes (platform::BoxHost): what a box
// gets from the window runtime. The window it was opened for is held by a
// HandlerScope while the box is open and is its owner (runtime::setBoxOwner);
// the box fits in the area where the program places its windows
// (runtime::placementArea) and comes up centred on that window
// (runtime::centreOn). Every window's construction installs it.
#pragma once

namespace boxhost {

void install();

} // namespace boxhost
