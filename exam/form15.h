// The answer-progress view: 23 numbered circles that turn green when their
// item is answered (AnsweredMarker), the three counts of the last "交卷", and
// the confirmation of the submission.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/shape.h"

class QFrame;

class Form15 : public Form {
    Q_OBJECT
public:
    Form15();

    Picture* Image1;
    ControlArray<QFrame> Bands; // the four bands: choice, 字处理, 电子表格, 演示文稿
    ControlArray<Label> Label3; // numbers 0..23; 1..23 carry the marks
    ControlArray<Shape> Shape2; // circles 1..23
    Label* Label18;             // items: "23"
    Label* Label21;             // answered
    Label* Label24;             // unanswered
    QFrame* Frame7;             // the bottom panel
    Label* Label4;              // 有
    Label* Label5;              // the unanswered count
    Label* Label6;              // 试题未作答，确认交卷？
    CommandButton* Command1;    // 确定
    CommandButton* Command2;    // 取消

    void Command1_Click();
    void Command2_Click();

    // AnsweredMarker n (1 to 23): the mark's colours, and the number says
    // "已作答" to assistive technology.
    void setAnswered(int n);
    // Tells assistive technology what the view shows as it is presented: the
    // three counts and the question "有 N 试题未作答，确认交卷？".
    void tellCounts();

protected:
    // Closing the view is its "取消": the run goes on.
    void closeBox() override { Command2_Click(); }
};
