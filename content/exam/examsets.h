// The sets of the mock exam as its content knows them: their names and which
// reader of the current set accepts which of them, the set the holder windows
// load, the number of choice items of a set, and the mock examinee's
// admission number that the holders' captions show.
//
// Set names are compared as exact, case-sensitive whole texts: no trimming,
// no number parsing, no width folding. "第5套" is set 5; " 第5套", "第05套" and
// "第５套" are no set at all.
#pragma once

#include <QString>

namespace mockexam {

// ---- Set names --------------------------------------------------------------

// The sets the set chooser lists: "第1套" to "第40套".
inline constexpr int kListedSets = 40;
// Sets with choice content ("第1套" to "第20套") and with task content
// ("第1套" to "第3套"); the task dispatch also accepts "第4套".
inline constexpr int kChoiceSets = 20;
inline constexpr int kTaskSets = 3;
inline constexpr int kTaskDispatchSets = 4;
// Sets with a material folder, and with an answer folder.
inline constexpr int kMaterialSets = 40;
inline constexpr int kAnswerSets = 46;

// "第" + n + "套", n in decimal without leading zeros.
QString setName(int n);
// n when `name` equals setName(n) exactly for some n in 1..last, else 0.
int setIndex(const QString& name, int last);

// Readers of the current set (the set chooser's text) and what each accepts.
inline bool taskRowAccepts(const QString& name) { return setIndex(name, kTaskDispatchSets) != 0; }
inline bool choiceRowAccepts(const QString& name) { return setIndex(name, kChoiceSets) != 0; }
// The set whose tasks the task bank writes, 0 for none ("第4套" clears only).
inline int taskBankSet(const QString& name) { return setIndex(name, kTaskSets); }
// The set whose questions the choice bank writes, 0 for none.
inline int choiceBankSet(const QString& name) { return setIndex(name, kChoiceSets); }
// The task analysis reveals demonstration numbers for "第1套" only.
inline bool revealsDemoLinks(const QString& name) { return name == setName(1); }

// ---- The set the holders load ------------------------------------------------

// The current set is the set chooser's text (examrun::currentSet), which
// lives above the content; the holders read it through the reader that the
// exam installs as the program starts. With none installed they read an
// empty text, no set, and write nothing.
using CurrentSetReader = QString (*)();
void installCurrentSetReader(CurrentSetReader reader);
QString readCurrentSet();

// ---- The items of a set ------------------------------------------------------

inline constexpr int kChoiceItems = 20;

// MockAdmissionNo: the only admission number the login page accepts.
inline const QString kAdmissionNo = QStringLiteral("428736254718");

// The caption of the exam window (and its holder of the tasks), and with
// "[选择题]" that of the choice answer pane (and its holder of the choices).
inline QString examCaption(bool choices) {
    return QStringLiteral("NCRE无纸化_viZE Zezuvazave_考试系统_") + (choices ? QStringLiteral("[选择题]") : QString()) +
           QStringLiteral("姓名：模拟1，准考证号：") + kAdmissionNo;
}

} // namespace mockexam
