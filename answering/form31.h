// The task analysis window "试题分析": the solution steps of a task, with the
// numbered demonstration labels under "操作演示：".
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form31 : public Form {
    Q_OBJECT
public:
    Form31();

    ProtectedTextBox* Text1;     // the solution steps
    Label* Label1;               // 操作演示：
    ControlArray<Label> Label3;  // numbers 1..15, hidden until revealed
};
