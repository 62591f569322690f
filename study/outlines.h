// The exam-point outlines of the 47 chapters (content/study/outlines.json),
// in the order in which the study-subject window tests them: subject 11
// positions 0 to 7, 12, 13, 14, then 1, 2, 3 and 4.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace study {

struct ChapterOutline {
    int subject;     // option index
    int position;    // place in the chapter list
    QString chapter; // the chapter's name, for reading the file; never compared
    QString text;    // the outline's lines joined with CR LF
};

// {"chapters":[{"subject","position","chapter","outline":[lines]}]}.
std::optional<std::vector<ChapterOutline>> parseOutlines(const QByteArray& json, QString* error = nullptr);

// The program's outlines, parsed on first use; empty when the file is
// missing or malformed.
const std::vector<ChapterOutline>& outlines();

} // namespace study
