// The login sequence of exam mode: the login page Form12, the examinee
// details Form13 and the examinee rules Form14, three borderless pages in one
// place of the screen. The rules page draws the set and starts the exam.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/timer.h"

class QFrame;

// A page of the sequence: borderless, no taskbar entry, covered by Frame1
// with its background picture.
class LoginPage : public Form {
    Q_OBJECT
public:
    LoginPage(int widthTwips, int heightTwips, Picture::Painter background);
    QFrame* Frame1;
    Picture* Image1;

protected:
    // A hot spot over the words that the background shows.
    PictureButton* hotSpot(const QString& words, const QRect& r, PictureButton::Painter painter);
    // The pages have no close box; a close request acts as their exit.
    virtual void exitPage() = 0;
    void closeBox() override { exitPage(); }
};

class Form12 : public LoginPage {
    Q_OBJECT
public:
    Form12();
    LineBox* Text1;        // the admission number
    Label* Label5;         // the hint
    PictureButton* Image5; // next
    PictureButton* Image4; // exit

    void Image4_Click();
    void Image5_Click();

protected:
    void exitPage() override { Image4_Click(); }
    // The page comes up with the focus in the number field, every time, and
    // tells its hint with the practice number.
    void showEvent(QShowEvent* e) override;
};

class Form13 : public LoginPage {
    Q_OBJECT
public:
    Form13();
    Label* Label2;         // admission number
    Label* Label1;         // name
    Label* Label3;         // identity number
    PictureButton* Image3; // re-enter
    PictureButton* Image4; // next
    PictureButton* Image2; // exit

    void Image2_Click();
    void Image3_Click();
    void Image4_Click();

protected:
    void exitPage() override { Image2_Click(); }
    // Coming up, the page tells the number, name and identity number it shows.
    void showEvent(QShowEvent* e) override;
};

class Form14 : public LoginPage {
    Q_OBJECT
public:
    Form14();
    CheckBox* Check1;      // 已阅读
    PictureButton* Image3; // start
    PictureButton* Image4; // exit
    Timer* Timer1;         // the draw, 100 ms after the load

    void Image3_Click();
    void Image4_Click();
    void Timer1_Timer();

protected:
    void exitPage() override { Image4_Click(); }
    // Coming up, the page tells the rules its picture shows.
    void showEvent(QShowEvent* e) override;
};
