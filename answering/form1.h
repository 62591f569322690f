// The result sheet "试题评判与分析": the answer sheet of a run, one row per
// item 1 to 23 over a picture of the result table, with the learner's letter,
// the key and the mark of each choice question. A click on a number reviews
// that item in the two panes on the right. Its "退出" ends the run.
//
// To the keyboard and assistive technology a row is one stop, its number,
// which reads the whole row (type, points, letter, key, mark); the cells take
// the mouse alone. The sheet tells its score as it comes up, and a number
// pressed tells what the two panes then show.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class QFrame;

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();

    QFrame* Frame2;              // holds every control
    Picture* Image1;             // the result table
    ControlArray<Label> Label3;  // the item numbers 1..23
    ControlArray<LineBox> Text3; // score column: the mark "1" or "0"
    ControlArray<LineBox> Text4; // standard-answer column: the key
    ControlArray<LineBox> Text5; // examinee's-answer column: the letter chosen
    ProtectedTextBox* Text1;     // the question with its options, or the task
    ProtectedTextBox* Text2;     // key and explanation, or the solution steps
    Label* Label1;               // the bottom strip
    Label* Label14;              // the note on the strip
    CommandButton* Command1;     // 退出

    void Command1_Click();
    void Label3_Click(int index);

    // The colours of the number column.
    static constexpr quint32 kSelected = 0x00FF8080;
    static constexpr quint32 kOther = 0x00FFFFFF;

protected:
    // Makes sure the set's choice bank is present, fills the key column and
    // reviews number 1.
    void Form_Load() override;
    // Closing the sheet is its "退出".
    void closeBox() override { Command1_Click(); }
    void showEvent(QShowEvent* e) override;

private:
    void review(int n);
    // The number of row n reads the row as its cells hold it now.
    void nameRow(int n);
};
