// The set chooser: the exam information text and the set of the run. Its
// "确定" starts a training run. It holds the current set in its box for as
// long as it stays loaded, in exam runs too.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class QFrame;
class QGroupBox;

class Form10 : public Form {
    Q_OBJECT
public:
    Form10();

    Label* Label1; // 全国计算机等级考试说明
    Line* Line5;
    TextBox* Text1; // the exam information text
    QFrame* Frame2;
    QGroupBox* Frame3;        // 请选择习题套数
    ComboBox* Combo1;         // the current set
    CommandButton* Command2;  // 确定
    CommandButton* Command1;  // 返回
    Label* Label3;            // the badge: upper word
    Label* Label4;            // the badge: lower word
    ControlArray<Line> Lines; // Line1..Line4 around the badge

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void closeBox() override { Command1_Click(); }
};
