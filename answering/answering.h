// The rules of answering and reviewing that need no window: the texts the
// answer pane, the analysis window and the result sheet show, the mark of an
// answer, and where a move of the answer pane leads.
#pragma once

#include "exam/mockexam.h"

#include <QString>
#include <QStringList>

namespace answering {

inline constexpr int kQuestions = mockexam::kChoiceItems;

// The letter of option button i (0 to 3): "A" to "D"; empty otherwise.
QString letter(int option);

// ScoreFlag: "1" when the letter equals the key exactly (case, width and
// blanks count), else "0".
QString scoreFlag(const QString& chosen, const QString& key);

// The analysis window's text for a question: "答案：" key, CR LF, "分析："
// explanation.
QString analysisText(const QString& key, const QString& analysis);

// The result sheet's upper pane for a question: the stem and the four
// options (which carry their own labels), joined with CR LF.
QString reviewQuestion(const QString& stem, const QString& a, const QString& b, const QString& c, const QString& d);

// The card counter: "n/20".
QString cardCounter(int n);

// The result table's printed columns for item n (1 to 23): its points (1
// for each choice question, 30, 30 and 20 for the three tasks) and its type.
int sheetPoints(int n);
QString sheetType(int n);

// Row n of the result sheet as one line for a screen reader: the number,
// the type and points that the table prints, then what the row's cells
// hold, in the unit review's words: the learner's letter, the key, and the
// mark as a verdict ("做对试题" for "1", "做错试题" for "0", "未做试题" for a
// choice question with neither letter nor mark). A cell left empty is left
// out; a mark that is neither "1" nor "0" is read as it stands.
QString sheetRow(int n, const QString& letter, const QString& key, const QString& mark);

// What the result sheet says as it comes up: its full marks and the score of
// the choice questions, with how many were right, wrong and not answered,
// counted from the marks of rows 1 to 20 ("1" right, "0" wrong, anything else
// not answered).
QString sheetScore(const QStringList& marks);

// The feedback line of training mode.
inline const QString kRight = QStringLiteral("恭喜您，选择正确！");
inline const QString kWrong = QStringLiteral("您的选择不正确，请重新选择！");

// The notice boxes of a move past either end.
inline const QString kUseNext = QStringLiteral("请单击“下一题”按钮！");
inline const QString kUsePrevious = QStringLiteral("请单击“上一题”按钮！");
inline const QString kAllDone = QStringLiteral("选择题到此全部完毕！");

// A move of the answer pane from the question on screen: where it leads,
// which notice it raises first, and whether a question is put on screen.
struct Move {
    int choice = 0;    // the question number afterwards
    QString notice;    // empty: no notice box
    bool show = false; // put question `choice` on screen
    bool operator==(const Move&) const = default;
};
// `forward` false: previous, true: next. `analysisShown`: whether the
// analysis window is on screen, which picks the notice past question 20.
Move move(int current, bool forward, bool analysisShown);

} // namespace answering
