// The main menu: the hub of the program.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class Form60 : public Form {
    Q_OBJECT
public:
    Form60();

    Picture* Image1;
    CommandButton* Command1;  // 考试大纲
    CommandButton* Command2;  // 考点练习
    CommandButton* Command3;  // 单元测验
    CommandButton* Command4;  // 模拟考试
    CommandButton* Command7;  // 退出
    ControlArray<Line> Lines; // Line2..Line5
    Label* Label1;
    Label* Label2;
    Label* Label5;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Label2_Click();
    void Label5_Click();

protected:
    void closeBox() override { Command7_Click(); }
};
