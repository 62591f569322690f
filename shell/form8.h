// The start screen: enter the main menu or end the program.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class Form8 : public Form {
    Q_OBJECT
public:
    Form8();

    Picture* Image5;          // background with the program's title
    PictureButton* Image1;    // enter picture
    PictureButton* Image4;    // exit picture
    Label* Label2;            // web contact link
    Label* Label3;            // mail contact link
    ControlArray<Line> Lines; // Line1..Line4, the frame around the enter picture

    void Image1_Click();
    void Image4_Click();
    void Label2_Click();
    void Label3_Click();

protected:
    void closeBox() override { Image4_Click(); }
};
