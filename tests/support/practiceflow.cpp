#include "support/practiceflow.h"

#include "common/itemstore.h"
#include "practice/form40.h"
#include "practice/form7.h"
#include "shell/form60.h"
#include "shell/form9.h"
#include "study/form2.h"

#include <QTest>

namespace practiceflow {

Form2* studyWindowAt(int subject, int position) {
    form<Form60>()->Show();
    QTest::mouseClick(form<Form60>()->Command2, Qt::LeftButton);
    Form2* study = form<Form2>();
    QTest::mouseClick(study->Optton(subject), Qt::LeftButton);
    if (position != study->List1->ListIndex())
        study->List1->setCurrentRow(position);
    return study;
}

Form40* openChoicePage(Form2* study) {
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    return form<Form40>();
}

Form9* choiceAnalysis(Form40* page) {
    const int key = int(QStringLiteral("ABCD").indexOf(store().Answer(store().CurrentChoice)));
    QTest::mouseClick(page->Optbutton(key), Qt::LeftButton);
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    return form<Form9>();
}

Form7* switchToTasks(Form40* page) {
    page->List1->setCurrentRow(1); // the learner picks "操作题"
    return form<Form7>();
}

Form9* taskAnalysis(Form7* page) {
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    return form<Form9>();
}

} // namespace practiceflow
