#include "exam/examrun.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "content/exam/form21.h"
#include "content/exam/form24.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/runwindows.h"
#include "exam/windowcycle.h"
#include "platform/platform.h"
#include "shell/form9.h"

#include <QApplication>

namespace examrun {

using namespace mockexam;

bool isTraining() { return form<Form43>()->Option1(0)->Value(); }

QString currentSet() { return form<Form10>()->Combo1->Text(); }

void setCurrentSet(const QString& name) { form<Form10>()->Combo1->setText(name); }

namespace {

// The holder windows of the content (content/exam) read the current set
// here, from the program's start on.
[[maybe_unused]] const bool g_holdersReadTheSetChooser = (installCurrentSetReader(&currentSet), true);

struct Run {
    bool exam = false;   // begun by the exam start
    bool timeUp = false; // the time bar ran out
};

Run& run() {
    static Run r;
    return r;
}

void teardown(End end) {
    for (RunWindow w : teardownList(end))
        runwindows::unload(w);
}

// An end that goes on to the window `next` loads (after the others went,
// since its load may read what they leave): the windows of the end's list
// go, but the one the learner works in, which goes once the next is up and
// asked for, so that the keyboard passes from the one to the other and
// through no window of another program.
template <class Next> void endInto(End end) {
    const QWidget* withKeyboard = QApplication::activeWindow();
    std::vector<RunWindow> last;
    for (RunWindow w : teardownList(end)) {
        if (withKeyboard && runwindows::loaded(w) == withKeyboard)
            last.push_back(w);
        else
            runwindows::unload(w);
    }
    form<Next>()->Show();
    for (RunWindow w : last)
        runwindows::unload(w);
}

// A holder is never seen: touching it loads it (its bank runs) and it stays
// hidden. A loaded holder leaves the item store as it is.
void loadTaskBank() {
    if (taskRowAccepts(currentSet()))
        form<Form24>()->Hide();
}

// The set's content: the task row, then the choice row. Both holders were
// unloaded by the clean slate, so both banks run afresh. A set without task
// content shows blank task slots 21 to 23, a set without choice content
// blank choice slots 1 to 20, never the texts that another feature or an
// earlier run left there.
void loadRunContent() {
    loadTaskBank();
    const QString set = currentSet();
    ItemStore& s = store();
    if (!taskRowAccepts(set)) {
        for (int n = 21; n <= 23; ++n) {
            s.QuestionText.set(n, QString());
            s.Answer.set(n, QString());
        }
    }
    loadChoiceBank();
    if (!choiceRowAccepts(set)) {
        for (int q = 1; q <= kChoiceItems; ++q) {
            for (ItemArray* a :
                 {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.Answer, &s.Analysis})
                a->set(q, QString());
        }
    }
}

// A new run starts from a clean slate: whatever an earlier run left loaded
// goes, and the analysis window keeps no text of it on screen.
void beginRun(bool exam) {
    windowcycle::install();
    teardown(End::NewRun);
    if (isLoaded<Form9>())
        form<Form9>()->Hide();
    Run& r = run();
    r.exam = exam;
    r.timeUp = false;
}

} // namespace

void loadChoiceBank() {
    if (choiceRowAccepts(currentSet()))
        form<Form21>()->Hide();
}

void startTraining() {
    beginRun(false);
    Form42* bar = form<Form42>();
    bar->Show();
    bar->enterTrainingState();
    loadRunContent();
    form<Form16>()->Show();
}

void startExam() {
    beginRun(true);
    form<Form42>()->Show();
    loadRunContent();
    // The exam window's load offers no "试题分析" in a run begun here.
    form<Form16>()->Show();
    form<Form20>()->Command1->setVisible(false);
}

void endBySubmission() { endInto<Form1>(End::Submission); }

void endByTrainingExit() { endInto<Form10>(End::TrainingExit); }

void endByResultSheetExit() {
    store().CurrentChoice = 0;
    teardown(End::ResultSheetExit);
    form<Form43>()->Show();
    if (isLoaded<Form1>()) {
        form<Form1>()->Hide();
        unload<Form1>();
    }
}

void timeUp(QWidget* bar) {
    // Modal: the time bar's handler waits here, and its minute timer does
    // not tick into itself meanwhile.
    platform::messages().show(bar, QStringLiteral("时间已到，考试结束！"), platform::MbOk, QString());
    run().timeUp = true;
    if (isLoaded<Form16>()) {
        form<Form16>()->Hide();
        unload<Form16>();
    }
    // The exam is over: the answer pane closes with the exam window, and the
    // progress view shows the count of this moment.
    runwindows::unload(RunWindow::AnswerPane);
    showProgress();
}

bool timeIsUp() { return run().timeUp && isLoaded<Form42>(); }

bool begunByExamStart() { return run().exam; }

void showProgress() {
    countAnswered();
    Form15* view = form<Form15>();
    view->Show();
    view->tellCounts();
}

void showAnswered(Label* number, Shape* circle) {
    number->setForeColor(kAnsweredFore);
    number->setBackColor(kAnsweredBack);
    circle->setFillStyle(Shape::Solid);
    circle->setFillColor(kAnsweredBack);
}

void markAnswered(int n) { form<Form15>()->setAnswered(n); }

bool isAnswered(int n) {
    Form15* v = form<Form15>();
    return v->Label3.has(n) && v->Label3(n)->BackColor() == kAnsweredBack;
}

void countAnswered() {
    ItemStore& s = store();
    int answered = 0;
    for (int i = 1; i <= kItems; ++i) {
        if (isAnswered(i))
            ++answered;
    }
    s.AnsweredCount = qint16(answered);
    s.UnansweredCount = kItems - answered;
    Form15* v = form<Form15>();
    v->Label21->setCaption(countCaption(s.AnsweredCount));
    v->Label24->setCaption(countCaption(s.UnansweredCount));
    v->Label5->setCaption(countCaption(s.UnansweredCount));
}

void endLeftovers() {
    for (RunWindow w : {RunWindow::AnswerPane, RunWindow::ProgressView, RunWindow::ResultSheet})
        runwindows::unload(w);
}

} // namespace examrun
