// The reference-answer window "参考答案" of the Access task window: the worked
// answer of one section in a locked box that fills the window.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form51 : public Form {
    Q_OBJECT
public:
    Form51();

    ProtectedTextBox* Text1; // the answer
};
