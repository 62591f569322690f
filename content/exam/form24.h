// The holder of the mock exam's task bank: a window that is never seen.
// Loading it blanks slots 1 to 70 of QuestionText, Answer, OptionA and
// OptionB, then writes the current set's three tasks into slots 21 to 23.
#pragma once

#include "common/form.h"

class Form24 : public Form {
    Q_OBJECT
public:
    Form24();

protected:
    // Step 1, always: the clearing of the four arrays. Step 2, for "第1套" to
    // "第3套": the Word, Excel and PowerPoint tasks; the eight sections of
    // the PowerPoint solution pass through OptionB(1..8) and are joined into
    // Answer(23).
    void Form_Load() override;
};
