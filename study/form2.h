// The study-subject window "学习科目": eight subjects in two groups, the
// chapters of the chosen subject, the exam-point outline of the chosen
// chapter and the practice button.
//
// The window holds the chapter key in two of its controls: which Optton(k) is
// set and List1.ListIndex. The practice pages read the key from there, so
// the window is only hidden, never unloaded, while a page is open.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/studycontrols.h"

#include <span>

class Form2 : public Form {
    Q_OBJECT
public:
    Form2();

    Frame* Frame2;                     // 选择学习章节
    Frame* Frame3;                     // the two groups of subjects
    Label* Label1;                     // ——公共基础知识——
    Label* Label2;                     // ——MS Office高级应用——
    ControlArray<OptionButton> Optton; // 11, 12, 13, 14, 1, 2, 3, 4
    Frame* Frame5;
    ListBox* List1; // the chapters of the subject
    Frame* Frame1;  // 考点概述
    TextBox* Text1; // the outline box
    Frame* Frame4;
    CommandButton* Command1; // 本章节同步习题训练
    CommandButton* Command3; // 返回

    void Optton_Click(int index);
    void List1_Click();
    void Command1_Click();
    void Command3_Click();

    // The index of the first subject option in `order` that is set, or 0.
    int setSubject(std::span<const int> order) const;

protected:
    void Form_Load() override;
    void closeBox() override { Command3_Click(); }

private:
    template <class Page> void openPracticePage(int subject);
};
