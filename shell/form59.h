// The alternate main menu: syllabus, the mock exam's mode chooser, or the end
// of the program. No window of the program's own navigation opens it.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class Form59 : public Form {
    Q_OBJECT
public:
    Form59();

    Picture* Image1;
    CommandButton* Command1;  // 考试大纲
    CommandButton* Command4;  // 进入系统
    CommandButton* Command2;  // 退出系统
    ControlArray<Line> Lines; // Line1..Line4
    Label* Label1;
    Label* Label2;
    Label* Label5;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Label2_Click();
    void Label5_Click();

protected:
    void closeBox() override { Command2_Click(); }
};
