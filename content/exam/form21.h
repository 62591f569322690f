// The holder of the mock exam's choice bank: a window that is never seen.
// Loading it writes the twenty questions of the current set into slots 1 to
// 20 of the item store; it then stays loaded, hidden, until a teardown of the
// run unloads it, and the next load runs the bank again.
#pragma once

#include "common/form.h"

class Form21 : public Form {
    Q_OBJECT
public:
    Form21();

protected:
    // For "第1套" to "第20套": QuestionText, OptionA to OptionD, Answer and
    // Analysis of slots 1 to 20. Any other set name writes nothing.
    void Form_Load() override;
};
