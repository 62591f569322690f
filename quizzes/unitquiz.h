// The rules of the unit quiz that need no window: option letters, the score
// and its text, the verdict, the colours of the review window's numbers, the
// review text of a question and the steps of the two windows' "上一题" and
// "下一题".
#pragma once

#include <QString>

struct ItemStore;

namespace quizzes {

// "A" to "D" for the options 0 to 3.
QString letter(int option);

// UnitScore: 2.5 points for each question 1 to QuestionCount whose answer
// equals its key; an unanswered question is never right.
double unitScore(const ItemStore& store);
// One blank, then the score without trailing zeros (" 0", " 57.5", " 100").
QString scoreText(double score);
// UnitVerdict: the verdict of the score's band.
QString unitVerdict(double score);

// ReviewStatusColour of a question number.
inline constexpr quint32 kCurrent = 0x0000C000;    // green
inline constexpr quint32 kRight = 0x000000FF;      // red
inline constexpr quint32 kWrong = 0x0000FFFF;      // yellow
inline constexpr quint32 kUnanswered = 0x8000000F; // the system's button face
// The legend shows unanswered questions in light grey.
inline constexpr quint32 kLegendUnanswered = 0x00E0E0E0;
// The colour of a number judged from its answer cell and its key cell.
quint32 reviewStatus(const QString& answer, const QString& key);
// What a number's colour (or a legend swatch) says, in the legend's words.
QString reviewStatusName(quint32 colour);

// UnitReviewText of question n: stem, the four options, "正确答案：" and the
// key, "试题分析：" and the explanation, CR LF between the pieces.
QString unitReviewText(const ItemStore& store, int n);

// A step of "上一题" (forward false) or "下一题" from `current`, kept within
// 1 and `count`; the notice to show when the step is refused, or none.
struct Step {
    int question;
    QString notice;
};
struct StepNotices {
    QString first; // "上一题" on the first question
    QString last;  // "下一题" on the last question
};
const StepNotices& quizNotices();
const StepNotices& reviewNotices();
Step step(int current, bool forward, int count, const StepNotices& notices);

} // namespace quizzes
