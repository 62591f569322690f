// Ways into a mock-exam run for the window tests, through the handlers a
// learner's clicks run.
#pragma once

#include "support/fakeplatform.h"

#include "content/library.h"

#include <QString>

namespace examflow {

// Main menu, training mode, the set typed into the set chooser, "确定".
void startTraining(const QString& set);
// Main menu, exam mode, login with the accepted number, details, the draw
// with r, the "已阅读" tick and the start; the login's boxes are forgotten.
void startExam(fake::Environment& env, double r);

// The mock exam's content for a test's expectations. A set that cannot be
// loaded fails the test with the loader's reason, and blank items stand in,
// so that the test ends cleanly instead of crashing.
const content::ChoiceSet& choiceSet(int n);
const content::ExamTaskSet& taskSet(int n);

} // namespace examflow
