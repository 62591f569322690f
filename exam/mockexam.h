// The rules of a mock-exam run that need no window: the folders of drive C,
// the random draw, the admission check, the time bar's arithmetic and the
// teardown lists; with the set names and which reader accepts which of them
// (content/exam/examsets.h).
#pragma once

#include "common/folders.h"
#include "content/exam/examsets.h"

#include <QString>

#include <vector>

namespace mockexam {

// ---- Folders on drive C ------------------------------------------------------

// The examinee folder, its parent, and the spelling the time bar opens (the
// same folder: names on drive C ignore case).
inline const QString kExamineeFolder = QStringLiteral("c:\\verid\\32569226");
inline const QString kExamineeParent = QStringLiteral("c:\\verid");
inline const QString kExamineeFolderOpened = QStringLiteral("c:\\Verid\\32569226");

// Whether the program makes the folder (the examinee folder or its parent,
// in any spelling): a notice that it is missing says why it could not be made.
inline bool madeByProgram(const QString& windowsFolder) {
    return windowsFolder.compare(kExamineeFolder, Qt::CaseInsensitive) == 0 ||
           windowsFolder.compare(kExamineeParent, Qt::CaseInsensitive) == 0;
}

// The set's material folder, or an empty text for a name outside
// "第1套" to "第40套".
QString materialFolder(const QString& name);
// The set's answer folder, or an empty text outside "第1套" to "第46套".
QString answerFolder(const QString& name);

// The steps that make the examinee folder and enter it, for what exists now.
inline std::vector<folders::FolderStep> examineeFolderSteps(bool folderExists, bool parentExists,
                                                            bool driveExists = true) {
    return folders::folderSteps(kExamineeFolder, kExamineeParent, folderExists, parentExists, driveExists);
}

// ---- The exam start ------------------------------------------------------------

// The set drawn for r uniform in [0, 1): n = int(r * count) + 1, kept within
// 1..count whatever r is. The exam start draws among the sets with choice
// content, so that an exam always has its questions.
int drawSet(double r, int count);
inline QString drawExamSet(double r) { return setName(drawSet(r, kChoiceSets)); }

// ---- Login -----------------------------------------------------------------------

// MockAdmissionNo, the only admission number the login page accepts, is
// kAdmissionNo (content/exam/examsets.h).
inline const QString kExamineeName = QStringLiteral("模拟者");
inline const QString kExamineeId = QStringLiteral("******************");
inline const QString kLoginTitle = QStringLiteral("全国计算机等级考试");

enum class Admission { Accepted, Empty, Unknown };
Admission checkAdmission(const QString& typed);
// The confirmation: four lines joined with LF alone.
QString admissionConfirmation();
QString admissionEmpty();
// The unknown-number box, with the whole typed text (the box shortens only
// what would not fit the screen).
QString admissionUnknown(const QString& typed);

// ---- The time bar ------------------------------------------------------------------

inline constexpr int kMinuteTickMs = 63000;
inline constexpr int kSecondTickMs = 1000;
inline constexpr int kStartMinutes = 119;
inline constexpr int kStartSeconds = 60;
inline constexpr int kAlarmMinutes = 4;

enum class MinuteEvent { None, Alarm, TimeUp };
// What the minute tick does once the count has reached `minutes`.
MinuteEvent minuteEvent(int minutes);
// The seconds after one tick of the second timer: 60 counts as 0; 59..0.
int nextSecond(int seconds);
// A count as the progress view shows it after "交卷": one blank first.
inline QString countCaption(int n) { return QStringLiteral(" %1").arg(n); }

// ---- The items of a run ----------------------------------------------------------

inline constexpr int kItems = 23;                    // 1..20 choice, 21 Word, 22 Excel, 23 PowerPoint
inline constexpr quint32 kAnsweredBack = 0x0000FF00; // AnsweredMarker, green
inline constexpr quint32 kAnsweredFore = 0x000000FF; // red number on it
// AnsweredMarker in words, wherever it is shown or told beside its colour
// (the progress view's legend and numbers, the answer pane's card).
inline QString answeredWords(bool answered) { return answered ? QStringLiteral("已作答") : QStringLiteral("未作答"); }

// A task text as the task pages, the task analysis and the result sheet show
// it: for a set whose tasks the program does not carry, one line that says so.
inline const QString kNoTaskContent = QStringLiteral("本套试题未收录操作题。");
inline QString shownTaskText(const QString& text) { return text.isEmpty() ? kNoTaskContent : text; }

// ---- The windows of a run -------------------------------------------------------

// The windows that belong to a run (besides the mode and set choosers, which
// hold its mode and set); runWindows() gives them in the order a run's end
// unloads them, from the table of a run's windows (exam/runwindows.h).
enum class RunWindow {
    ProgressView, // Form15
    ExamWindow,   // Form16
    ChoiceHolder, // Form21
    TimeBar,      // Form42
    TaskHolder,   // Form24
    AnswerPane,   // Form20
    ResultSheet,  // Form1
    TaskAnalysis, // Form31
    Alarm,        // Form17, "four minutes left"
};
std::vector<RunWindow> runWindows();

// How a run ends, and a new run's start, which clears what an earlier run
// may have left.
enum class End { Submission, TrainingExit, ResultSheetExit, NewRun };
// The windows an end unloads, in order: every window of the run but those
// that outlive it (the result sheet the submission shows, the task analysis
// the learner may still read). The result-sheet exit hides and unloads the
// result sheet itself before its list. A new run unloads them all.
std::vector<RunWindow> teardownList(End end);

} // namespace mockexam
