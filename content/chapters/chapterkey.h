// The chapter key: the subject whose option is set in the study-subject
// window and the position of the chapter selected in its list. The window
// lives above the content (study::readChapterKey reads it); the chapter
// banks take the key they are given.
#pragma once

namespace chapters {

struct ChapterKey {
    int subject = 0;   // option index; 0 when no option of the order is set
    int position = -1; // List1.ListIndex; -1 when nothing is selected
    friend bool operator==(const ChapterKey&, const ChapterKey&) = default;
};

} // namespace chapters
