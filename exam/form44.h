// The written-exam set drawer: draws one of ten written-exam sets into the
// set chooser. No window of the program's own navigation opens it.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/timer.h"

class Form44 : public Form {
    Q_OBJECT
public:
    Form44();

    Label* Label1;           // the title, then the state of the draw
    Label* Label2;           // the note
    CommandButton* Command1; // 抽取试题
    CommandButton* Command3; // 退出考试
    Timer* Timer1;           // the draw, 8 s after "抽取试题"

    void Command1_Click();
    void Command3_Click();
    void Timer1_Timer();

protected:
    void closeBox() override { Command3_Click(); }
};
