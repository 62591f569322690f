// The chapter key of the study-subject window (chapters::ChapterKey). It has
// no storage of its own; every read looks at Form2's controls as they are
// now.
#pragma once

#include "content/chapters/chapterkey.h"

#include <span>

namespace study {

// Reads the key from Form2, testing the subject options in `order` (the
// reader's own order) and taking the first that is set. Touching Form2 loads
// it when it is not loaded.
chapters::ChapterKey readChapterKey(std::span<const int> order);

} // namespace study
