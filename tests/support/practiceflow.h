// Ways through the chapter practice for the window tests, through the
// handlers a learner's clicks run.
#pragma once

class Form2;
class Form7;
class Form9;
class Form40;

namespace practiceflow {

// The main menu, "学习科目", the subject and the chapter at `position`.
Form2* studyWindowAt(int subject, int position);
// The practice button of the study window: the chapter's choice page.
Form40* openChoicePage(Form2* study);
// The right option of the item on the page, then "试题评析".
Form9* choiceAnalysis(Form40* page);
// "操作题" in the choice page's exercise-type list: the task page.
Form7* switchToTasks(Form40* page);
// The task page's analysis button.
Form9* taskAnalysis(Form7* page);

} // namespace practiceflow
