// The choice answer pane of the mock exam: the twenty choice questions, one
// at a time, opened at question 1 by the exam window's start-answering hot
// spot.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form20 : public Form {
    Q_OBJECT
public:
    Form20();

    ProtectedTextBox* Text1;            // the stem
    ControlArray<OptionButton> Option1; // the four options, (0) to (3)
    CommandButton* Command1;            // 试题评析

protected:
    // The options start unselected.
    void Form_Load() override;
};
