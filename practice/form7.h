// The chapter task page "操作题": the operation tasks of one Word, Excel or
// PowerPoint chapter, one at a time, with the solution steps in the analysis
// window on request. The learner carries the tasks out in Office by hand.
//
// Reached only through the choice page's exercise-type list, which writes the
// chapter into Label5, the subject into Label4 and the exercise types into
// List1 after the load. Its load writes the chapter's task bank into the item
// store; a chapter without one shows an empty page. The task box is editable:
// what the learner types there is replaced at the next move.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/studycontrols.h"

class Form7 : public Form {
    Q_OBJECT
public:
    Form7();

    Frame* Frame4;           // title area
    Label* Label5;           // chapter (left)
    Line* Line1;             // dash between the two names
    Label* Label4;           // subject (right)
    Label* Label2;           // 习题类型
    ListBox* List1;          // exercise types
    Frame* Frame3;           // task area
    ProtectedTextBox* Text1; // statement; editable, pops up nothing
    Frame* Frame1;
    CommandButton* Command2;         // 试题分析
    Frame* Frame2;                   // navigation
    ControlArray<CommandButton> cmd; // 0 上一题, 1 下一题
    CommandButton* Command8;         // 返回

    void cmd_Click(int index);
    void Command2_Click();
    void Command8_Click();
    void List1_Click();

    // Whether the load found a task bank for the chapter.
    bool hasBank() const { return m_hasBank; }

protected:
    void Form_Load() override;
    void closeBox() override { Command8_Click(); }
    // A page without tasks says so to assistive technology as it comes up.
    void showEvent(QShowEvent* e) override;

private:
    bool m_hasBank = false;
};
