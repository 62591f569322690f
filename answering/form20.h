// The choice answer pane of the mock exam: the twenty choice questions, one
// at a time, opened at question 1 by the exam window's start-answering hot
// spot. Choosing an option is the grading act of the run: it marks the
// question on the pane's answer card and on the progress view, writes the
// question's row of the answer sheet into the result sheet and, in training
// mode, says right or wrong.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/shape.h"

class QFrame;

class Form20 : public Form {
    Q_OBJECT
public:
    Form20();

    QFrame* Frame1;                     // holds every control
    Picture* Image1;                    // the screen of the exam system
    Label* Label1;                      // the white panel behind stem and options
    Shape* Shape1;                      // the green disc at the head of the stem
    Label* Label2;                      // the number on screen, red on green
    ProtectedTextBox* Text1;            // the stem
    ControlArray<OptionButton> Option1; // the four options, (0) to (3)
    Label* Label5;                      // the feedback line (training mode)
    CommandButton* Command1;            // 试题评析
    QFrame* Frame2;                     // the answer card
    ControlArray<Shape> Shape2;         // the card's circles 1..20
    ControlArray<Label> Label3;         // the card's numbers 1..20
    Label* Label4;                      // the card counter "n/20"
    ControlArray<PictureButton> Image2; // (0) previous, (1) next
    PictureButton* Image3;              // end of the choice questions

    void Command1_Click();
    void Image3_Click();
    void Label3_Click(int index);
    void Image2_Click(int index);
    void Option1_Click(int index);

    // Tells assistive technology which question is on screen, by its number
    // and stem: each jump and move does, and the opener once the pane is up.
    void announceQuestion(int n);

protected:
    // The options start unselected.
    void Form_Load() override;
    // Closing the pane is its end hot spot.
    void closeBox() override { Image3_Click(); }
    // Destroyed by another program, the pane closes as its end hot spot
    // closes it: the exam window is back, the time bar's "隐藏试题" true to it.
    void lostFromOutside(bool) override { Image3_Click(); }

public:
    // The options and the buttons stay in sight of a window opened beside.
    QList<QRect> keepClear() const override;

protected:
private:
    void clearPane();
    void showQuestion(int n);
    void describeCard();
};
