// The time bar: a borderless strip on top of all windows at the top of the
// screen, with the countdown, the examinee folder, the progress view, the
// exam window's hide and show, and the end of the run ("交卷" in exam mode,
// "退出" in training mode). While it is shown it reserves its strip of the
// screen as a desktop panel does, so that other programs' maximised windows
// (the office programs') start below it.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/timer.h"

class QFrame;

class Form42 : public Form {
    Q_OBJECT
public:
    Form42();

    QFrame* Frame5;
    Picture* Image1;
    Label* Label5; // minutes
    Label* Label4; // ":"
    Label* Label3; // seconds
    Label* Label1; // 考生文件夹
    Label* Label2; // 作答进度
    Label* Label6; // 隐藏试题 / 显示试题
    Label* Label7; // 帮助
    Label* Label8; // 交卷 / 退出
    Timer* Timer1; // the minute, 63000 ms
    Timer* Timer2; // the second, 1000 ms

    // The form's counters: plain integers, the minutes run on below zero.
    int Minutes = 0;
    int Seconds = 0;

    void Label1_Click();
    void Label6_Click();
    void Label2_Click();
    void Label8_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // The bar of a training run, entered by the training start once the bar
    // is shown: the clock stays at its start (both timers off, the colon
    // blank and small), and the last button is "退出".
    void enterTrainingState();

protected:
    void Form_Load() override;
    // The bar has no close box; a close request acts as its last button.
    void closeBox() override { Label8_Click(); }
    // The learner cannot close the bar, and a run has no end without it:
    // destroyed by another program, it is made anew at once as it was (its
    // time, its buttons' captions, its strip, the keyboard where it had it).
    void lostFromOutside(bool hadTheKeyboard) override;
    // Where the screen is too narrow for the bar: the clock and the buttons.
    QRect firstInSight() const override;
    // Reached by the keyboard, the bar tells the time it shows: the minutes
    // and seconds of the countdown, the minutes of a training run's clock.
    void changeEvent(QEvent* e) override;
    // A press on the bar's background (not on a button) lets the learner
    // drag the bar where the window system places it (Wayland).
    void mousePressEvent(QMouseEvent* e) override;
};
