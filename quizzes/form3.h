// The unit review window " 评析": the unit's name, the forty question numbers
// with the learner's answer and the key under each, a colour legend, the
// score and its verdict, and the full text of one question, picked by its
// number or stepped to. "返回" goes back to the quiz window as it was left.
//
// The quiz window writes into it: the answer row and the numbers' colours at
// each answer, the score, verdict and unit name at "评析本单元".
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/studycontrols.h"

// A cell of the answer or key row. Its accessible name tells which question
// and row it belongs to, and what it holds.
class ReviewCell : public Label {
    Q_OBJECT
public:
    ReviewCell(QWidget* parent, const QString& name);
};

// A question number. Its colour tells the question's status; its accessible
// description says it in the legend's words: right, wrong or unanswered as
// its two cells show, and whether it is the current one.
class ReviewNumber : public Label {
    Q_OBJECT
public:
    ReviewNumber(QWidget* parent, int n);
    void setBackColor(quint32 bgr);
    // The learner's answer and the key under the number.
    void setCells(const Label* answer, const Label* key);
    // Right, wrong or unanswered, in the legend's words.
    QString status() const;

private:
    const Label* m_answer = nullptr;
    const Label* m_key = nullptr;
};

class Form3 : public Form {
    Q_OBJECT
public:
    Form3();

    Frame* Frame1;
    Label* Label1; // 测验单元：
    Label* Label2; // the unit's name
    Frame* Frame3;
    Label* Label8;                                // 题号
    Label* Label10;                               // 你选择的答案
    Label* Label104;                              // 本题正确答案
    ControlArray<ReviewNumber> Label3;            // the numbers 1..40
    ControlArray<ReviewCell> Label4;              // the learner's answers 1..40
    ControlArray<ReviewCell> Label6;              // the keys 1..40
    Label *Label13, *Label11, *Label7, *Label5;   // legend captions
    Label *Label59, *Label63, *Label65, *Label67; // legend swatches
    Line* Line1;
    Line* Line2;
    Label* Label150; // 测验结果
    Label* Label153; // 本单元测验得分：
    Label* Label157; // the score
    Label* Label139; // 结论
    TextBox* Text1;  // the verdict
    Frame* Frame2;
    Label* Label106;                 // the hint
    Label* Label140;                 // 试题分析
    ProtectedTextBox* Text2;         // the review pane
    Frame* Frame4;                   // navigation
    ControlArray<CommandButton> cmd; // (0) 上一题, (1) 下一题
    CommandButton* Command5;         // 返回

    void cmd_Click(int index);
    void Command5_Click();
    void Label3_Click(int index);

protected:
    // Number 1 current, question 1 in the pane, the key row filled. The load
    // does not put the window on screen: only "评析本单元" shows it.
    void Form_Load() override;
    // Closing the window is its "返回".
    void closeBox() override { Command5_Click(); }

private:
    void showReview(int n);
    // Says which question the pane shows: its stem, the learner's answer,
    // the key and whether it was right.
    void tellReview(int n);
};
