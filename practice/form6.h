// The practice page of the four public-basics subjects. These subjects have
// no chapter exercises of their own: their questions are practised as units
// in "单元测验", and the page says so. The study-subject window writes the
// subject and chapter into Label3 and Label4 and the exercise type "选择题"
// into List1; "返回" goes back to that window, which waited hidden.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/studycontrols.h"

class Form6 : public Form {
    Q_OBJECT
public:
    Form6();

    Frame* Frame2;  // title area
    Label* Label3;  // subject
    Line* Line1;    // dash between the two names
    Label* Label4;  // chapter
    Label* Label2;  // 习题类型
    ListBox* List1; // exercise types
    Frame* Frame1;
    ProtectedTextBox* Text1; // where the subject is practised
    CommandButton* Command5; // 返回

    void List1_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    // The page's notice is announced as the page comes up.
    void showEvent(QShowEvent* e) override;
    void closeBox() override { Command5_Click(); }
};
