// What a message box shows of a text too big for the screen.
#pragma once

#include <QString>

#include <functional>

namespace boxtext {

// `text` itself when `fits(text)`; otherwise its first and last characters
// with "…" between, as many as still fit, the same number of whole
// characters (graphemes) kept at each end, so words at both ends stay and
// no character is cut apart. A text that fits with no character at either
// end is shown as "…".
QString shortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits);

} // namespace boxtext
