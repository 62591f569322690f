// A mock-exam run: its one owner in code. The start and every end of a run
// (the windows that belong to it: exam/runwindows.h), the loading of a
// set's content through the two holder windows, the answered marks and
// their count.
//
// The mode lives in the mode chooser Form43 and the set in the set chooser
// Form10, which stay loaded, hidden, through a run; reading either loads its
// window when it is not loaded. Everything else of a run belongs to the
// windows of the list: a new run unloads them all before it loads its set,
// and every end unloads all of them but the one it shows next and the task
// analysis, which the learner may still read.
//
// What kind of run it is has two sources on purpose, each read here only:
// the start that began it (begunByExamStart()) decides the time bar, the
// "试题分析" buttons and every other difference, and the mode (isTraining())
// decides the answer pane's right/wrong feedback alone. They differ where the
// login page's exit for an unknown admission number shows the set chooser in
// exam mode: a training run whose pane gives no feedback.
#pragma once

#include "exam/mockexam.h"

#include <QString>

class Label;
class QWidget;
class Shape;

namespace examrun {

// ExamMode: training while the mode chooser's "训练模式" is selected. Read by
// the answer pane's feedback, and by nothing else of a run.
bool isTraining();
// CurrentSet: the text of the set chooser's box, unchanged.
QString currentSet();
void setCurrentSet(const QString& name);

// The choice row of the content loading: for "第1套" to "第20套" the choice
// bank's holder loads, which runs the bank only when it was not loaded.
void loadChoiceBank();

// ---- The life of a run -------------------------------------------------------------

// The training start (the set chooser's "确定"): a clean slate, the time bar
// with its clock stopped and "退出", the set's content, the exam window.
void startTraining();
// The exam start (the examinee rules' start picture, once "已阅读" is
// ticked): a clean slate, the running time bar, the set's content, the exam
// window without any "试题分析", the answer pane loaded without "试题评析".
void startExam();
// The ends of a run. Each unloads every window of the run but the one it
// shows next and the task analysis (mockexam::teardownList), the answer pane
// included, so that nothing grades after the end.
void endBySubmission();      // the progress view's "确定": the result sheet
void endByTrainingExit();    // the time bar's "退出": the set chooser
void endByResultSheetExit(); // the result sheet's "退出": the mode chooser
// The time is up: the box "时间已到，考试结束！" (owned by `bar`), then the
// exam window and the answer pane close and the progress view shows the
// count of this moment. Nothing can be answered afterwards.
void timeUp(QWidget* bar);
// Whether the time of the run on screen is up.
bool timeIsUp();
// Whether the run was begun by the exam start: no key, explanation or
// solution is shown before the result sheet.
bool begunByExamStart();

// The progress view with the counts of the marks on it now.
void showProgress();

// The four settings that mark a number answered: red on green, the circle
// solid green. The progress view's AnsweredMarker and the answer pane's card
// use the same; each window tells the mark in words itself (the view in a
// number's name, the card in its description).
void showAnswered(Label* number, Shape* circle);
// AnsweredMarker n (1 to 23) on the progress view.
void markAnswered(int n);
bool isAnswered(int n);
// The count of "交卷": AnsweredCount and UnansweredCount, written into the
// progress view's three counts.
void countAnswered();

// Ends what a finished run left loaded: the answer pane, the progress view and
// the result sheet, whose handlers would load the set's choice bank into the
// item store and move CurrentChoice. Another feature that uses the item store
// calls it before it opens.
void endLeftovers();

} // namespace examrun
