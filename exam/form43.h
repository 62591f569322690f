// The mode chooser "训练模式" / "考试模式": the first window of a mock exam.
// It holds the mode of the run for as long as it stays loaded.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class QFrame;
class QGroupBox;

class Form43 : public Form {
    Q_OBJECT
public:
    Form43();

    QFrame* Frame1;
    QGroupBox* Frame2;                  // 学习模式
    ControlArray<OptionButton> Option1; // (0) 训练模式, (1) 考试模式
    Label* Label1;
    Label* Label3;
    Label* Label2;           // the description of the selected mode
    CommandButton* Command4; // 确定
    CommandButton* Command3; // 返回

    void Command3_Click();
    void Command4_Click();
    void Option1_Click(int index);

    static QString trainingDescription();
    static QString examDescription();

protected:
    void Form_Load() override;
    void closeBox() override { Command3_Click(); }
    // Coming up, the chooser tells what the chosen mode means.
    void showEvent(QShowEvent* e) override;

private:
    // What the chosen mode means, told once for each change of it.
    void tellMode();
};
