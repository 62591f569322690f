// Every window of the program in the states worth looking at, as rows of a
// Qt Test table: each row's opener loads the window, brings it into its
// state through the handlers a learner's clicks run, and returns it (not yet
// shown). Tests that look at every window take their rows from here.
#pragma once

#include "common/form.h"

#include <QMetaType>

#include <functional>

using Opener = std::function<Form*()>;
Q_DECLARE_METATYPE(Opener)

namespace screens {

// Adds the column "open" (an Opener) and one row per window and state.
void addRows();

} // namespace screens
