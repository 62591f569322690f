// The chapter choice page "选择题": the four-option questions of one chapter
// of the Office-part subjects, one at a time, judged at the click, with the
// key and the explanation in the analysis window after a right answer.
//
// Its load writes the bank of the chapter that the hidden study-subject
// window holds into the item store; the opener (the practice button or the
// task page's exercise-type list) then writes the subject into Label3, the
// chapter into Label4 and the exercise types into List1. A chapter without a
// bank shows an empty page. The page is unloaded whenever it is left, so every
// visit starts at item 1.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/studycontrols.h"

class Form40 : public Form {
    Q_OBJECT
public:
    Form40();

    Frame* Frame2;                          // title area
    Label* Label3;                          // subject (left)
    Line* Line1;                            // dash between the two names
    Label* Label4;                          // chapter (right)
    Label* Label2;                          // 习题类型
    ListBox* List1;                         // exercise types
    Frame* Frame1;                          // question area
    ProtectedTextBox* Text1;                // stem
    ControlArray<WrappingOption> Optbutton; // 0 to 3: options A to D
    Frame* Frame3;                          // navigation
    ControlArray<CommandButton> cmd;        // 0 上一题, 1 下一题
    CommandButton* Command2;                // 试题评析
    CommandButton* Command5;                // 返回
    Label* Label5;                          // feedback

    void cmd_Click(int index);
    void Command2_Click();
    void Command5_Click();
    void List1_Click();
    void Optbutton_Click(int index);

    // Whether the load found a bank for the chapter.
    bool hasBank() const { return m_hasBank; }

protected:
    void Form_Load() override;
    void closeBox() override { Command5_Click(); }
    // A page without questions says so to assistive technology as it comes up.
    void showEvent(QShowEvent* e) override;

private:
    void showCurrentItem();
    void plainStem();
    void clearOptions();
    bool m_hasBank = false;
};
