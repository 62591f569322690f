// The study subjects: eight subjects in two groups, each with its chapters.
//
// A chapter is identified by its subject's option index and its 0-based
// position in the chapter list, never by its name. Readers that have to find
// the subject whose option is set test the options in an order of their own;
// the orders of the study-subject window are kept here.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace study {

struct Subject {
    int option;           // index of the subject option, 11..14 and 1..4
    QString group;        // the group label above it
    QString caption;      // the option's caption
    QStringList chapters; // by position
};

// The eight subjects in the order the window shows them: 11, 12, 13, 14
// under "——公共基础知识——", then 1, 2, 3, 4 under "——MS Office高级应用——".
const std::vector<Subject>& subjectTable();
// The subject with the option index, or null.
const Subject* subject(int option);

// The order in which the subject option's Click looks for the set option.
inline constexpr std::array<int, 8> kChapterListOrder{1, 2, 3, 4, 11, 12, 13, 14};
// The order in which the practice button looks for it.
inline constexpr std::array<int, 8> kPracticeOrder{11, 12, 13, 14, 1, 2, 3, 4};

// The first index of `order` for which isSet holds, or 0 when none does.
int firstSet(std::span<const int> order, const std::function<bool(int)>& isSet);

// The page the practice button opens for a subject: the public-basics page
// for 11 to 14, the chapter choice page for 1 to 4.
enum class PracticePage { None, PublicBasics, ChapterChoice };
PracticePage practicePage(int option);

// The exercise types of a practice page's list, in their order: "选择题"
// (the chapter choice page), "操作题" (the chapter task page).
const QStringList& exerciseTypeNames();
// The exercise types the practice button puts into the page's list: the
// first always, both for the subjects 2, 3 and 4.
QStringList exerciseTypes(int option);

} // namespace study
