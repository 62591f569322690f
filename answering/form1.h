// The result sheet "试题评判与分析": the answer sheet of a run, one row per
// item 1 to 23 with the learner's letter, the key and the mark. Its "退出"
// ends the run.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();

    ControlArray<LineBox> Text3; // score column: the mark "1" or "0"
    ControlArray<LineBox> Text4; // standard-answer column: the key
    ControlArray<LineBox> Text5; // examinee's-answer column: the letter chosen
    CommandButton* Command1;     // 退出

    void Command1_Click();

protected:
    // Makes sure the set's choice bank is present and fills the key column.
    void Form_Load() override;
    void closeBox() override { Command1_Click(); }
};
