#include "support/examflow.h"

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

} // namespace examflow
