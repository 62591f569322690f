// The chapter key: the subject whose option is set in the study-subject
// window and the position of the chapter selected in its list. It has no
// storage of its own; every read looks at Form2's controls as they are now.
#pragma once

#include <span>

namespace study {

struct ChapterKey {
    int subject = 0;   // option index; 0 when no option of the order is set
    int position = -1; // List1.ListIndex; -1 when nothing is selected
    friend bool operator==(const ChapterKey&, const ChapterKey&) = default;
};

// Reads the key from Form2, testing the subject options in `order` (the
// reader's own order) and taking the first that is set. Touching Form2 loads
// it when it is not loaded.
ChapterKey readChapterKey(std::span<const int> order);

} // namespace study
