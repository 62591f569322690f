// The unit quiz window "单元测验": the unit box with the eight units, the
// stem of the question on screen, its four options, "上一题" and "下一题",
// "评析本单元" (the review window) and "返回" (the main menu).
//
// The questions are in the item store (slots 1 to 40), the learner's answers
// in UserAnswer(1..40); the window keeps only its question cursor, its score
// and the name of the unit it loaded last.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/studycontrols.h"

class Form4 : public Form {
    Q_OBJECT
public:
    Form4();

    Frame* Frame1;                        // top band
    Label* Label2;                        // 请选择测验单元：
    ComboBox* Combo1;                     // the unit box
    Frame* Frame2;                        // question area
    ProtectedTextBox* Text1;              // the stem
    ControlArray<OptionButton> Optbutton; // options A to D, (0) to (3)
    Frame* Frame4;                        // navigation
    ControlArray<CommandButton> cmd;      // (0) 上一题, (1) 下一题
    CommandButton* Command1;              // 评析本单元
    CommandButton* Command2;              // 返回

    qint16 CurrentQuestion = 0;
    double UnitScore = 0;

    void cmd_Click(int index);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Optbutton_Click(int index);

    // The unit in the item store: the name the window loaded last, never a
    // text typed into the unit box.
    QString loadedUnit() const { return m_unit; }

protected:
    void Form_Load() override;
    // Closing the window is its "返回".
    void closeBox() override { Command2_Click(); }

private:
    void loadUnit(const QString& name);
    void showQuestion(int q);
    void unselectOptions();

    QString m_unit;
};
