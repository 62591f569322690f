// The practice notice window "提示" of the Access task window: red text on
// peach, set by the caller before each show, and "关闭".
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form27 : public Form {
    Q_OBJECT
public:
    Form27();

    Label* Label1;           // the notice
    CommandButton* Command1; // 关闭

    void Command1_Click();
    // Makes room for the label's whole text: the label grows downward as far
    // as its lines need, and the button and the window move with it.
    void fitLabel();
};
