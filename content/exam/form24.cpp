#include "content/exam/form24.h"

#include "common/itemstore.h"
#include "content/exam/examsets.h"
#include "content/library.h"

#include <QStringList>

Form24::Form24() {
    // The same caption as the exam main window's.
    setCaption(mockexam::examCaption(false));
}

void Form24::Form_Load() {
    ItemStore& s = store();
    s.clearForTaskBank();
    const int n = mockexam::taskBankSet(mockexam::readCurrentSet());
    if (n == 0)
        return;
    const content::ExamTaskSet* set = content::examTaskSet(n);
    if (!set)
        return;
    s.QuestionText.set(21, set->wordStatement);
    s.Answer.set(21, set->wordSolution);
    s.QuestionText.set(22, set->excelStatement);
    s.Answer.set(22, set->excelSolution);
    s.QuestionText.set(23, set->powerPointStatement);
    QStringList parts;
    for (int k = 1; k <= 8; ++k) {
        s.OptionB.set(k, set->powerPointParts[std::size_t(k - 1)]);
        parts.append(s.OptionB(k));
    }
    s.Answer.set(23, parts.join(content::kLineBreak));
}
