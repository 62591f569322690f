// The Access task window "操作题": the tasks of one section of the Access set
// whose name stands in the set chooser's box, three section buttons, the
// reference answer of the section on screen ("试题分析"), the practice notice
// from both menu items, and "退出" back to the set chooser. Loading it makes
// its examinee folder and enters it.
#pragma once

#include "access/accesstasks.h"
#include "common/controls.h"
#include "common/form.h"

class Line;
class QFrame;
class QMenu;
class QMenuBar;

class Form36 : public Form {
    Q_OBJECT
public:
    Form36();

    QMenuBar* MenuBar;
    QMenu* KSXM;             // 答题(&T)
    QAction* DZYJ;           // 启动Access2003
    QMenu* HELP;             // 帮助（&H)
    QAction* KSGY;           // 上机练习说明
    Line* Line1;             // under the menu bar
    QFrame* Frame1;          // the examinee folder
    Label* Label2;           // 考生文件夹
    Label* Label1;           // C:\VERID\29010001
    QFrame* Frame3;          // the section buttons
    CommandButton* Command1; // 基本操作题
    CommandButton* Command2; // 简单应用题
    CommandButton* Command3; // 综合应用题
    ProtectedTextBox* Text1; // the section's tasks
    Label* Label5;           // where the source files come from
    CommandButton* Command4; // 试题分析
    CommandButton* Command5; // 退出

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void DZYJ_Click();
    void KSGY_Click();

    // CurrentAccessSection: the section on screen.
    accesstasks::Section currentSection() const { return m_section; }

protected:
    void Form_Load() override;
    // The close box leaves as "退出" does.
    void closeBox() override { Command5_Click(); }

private:
    void mark(accesstasks::Section s);
    void drawMark();
    void showSection(accesstasks::Section s);
    void switchSection(accesstasks::Section s);
    void showNotice();

    accesstasks::Section m_section = accesstasks::Section::Basic;
    QString m_set;
};
