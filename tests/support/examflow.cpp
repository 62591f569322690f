#include "support/examflow.h"

#include <QTest>

#include "common/timer.h"
#include "exam/form10.h"
#include "exam/form43.h"
#include "exam/login.h"
#include "shell/form60.h"

namespace examflow {

void startTraining(const QString& set) {
    form<Form60>()->Show();
    form<Form60>()->Command4_Click();
    form<Form43>()->Option1(0)->setValue(true);
    form<Form43>()->Command4_Click();
    form<Form10>()->Combo1->setText(set);
    form<Form10>()->Command2_Click();
}

void startExam(fake::Environment& env, double r) {
    form<Form60>()->Show();
    form<Form60>()->Command4_Click();
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    form<Form12>()->Image5_Click(); // the confirmation's default is Yes
    form<Form13>()->Image4_Click();
    env.random.values = {r};
    form<Form14>()->Timer1->fire();
    form<Form14>()->Check1->setValue(true);
    form<Form14>()->Image3_Click();
    env.messages.shown.clear();
}

const content::ChoiceSet& choiceSet(int n) {
    if (const content::ChoiceSet* set = content::examChoiceSet(n))
        return *set;
    const QString file = QStringLiteral("exam/choice/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
    QTest::qFail(qPrintable(QStringLiteral("choice set %1 did not load: %2").arg(n).arg(content::loadError(file))),
                 __FILE__, __LINE__);
    static content::ChoiceSet blank{QString(), std::vector<content::ChoiceItem>(20)};
    return blank;
}

const content::ExamTaskSet& taskSet(int n) {
    if (const content::ExamTaskSet* set = content::examTaskSet(n))
        return *set;
    const QString file = QStringLiteral("exam/tasks/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
    QTest::qFail(qPrintable(QStringLiteral("task set %1 did not load: %2").arg(n).arg(content::loadError(file))),
                 __FILE__, __LINE__);
    static content::ExamTaskSet blank;
    return blank;
}

} // namespace examflow
