// The task analysis window "试题分析": the solution steps of one operation
// task, the answer folder of the set, and the numbered demonstration labels
// under "操作演示：". The opener says which task it shows; a click on
// number k opens the k-th demonstration page of that task of the set.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class QFrame;

class Form31 : public Form {
    Q_OBJECT
public:
    Form31();

    QFrame* Frame1;             // behind everything; holds the number row
    ProtectedTextBox* Text1;    // the solution steps
    Label* Label1;              // 操作演示：
    ControlArray<Label> Label3; // numbers 1..15, hidden until revealed
    CommandButton* Command1;    // 查看答案文件
    CommandButton* Command2;    // 关闭

    // The opener: the solution of task `task` (21 Word, 22 Excel, 23
    // PowerPoint) of the set `set` goes into the text box; the numbers and
    // "查看答案文件" belong to that set, whatever the set chooser holds later.
    void showTask(int task, const QString& solution, const QString& set);
    int task() const { return m_task; }

    void Command1_Click();
    void Command2_Click();
    void Label3_Click(int index);

protected:
    void closeBox() override { Command2_Click(); }

private:
    int m_task = 0; // none until an opener says
    QString m_set;
};
