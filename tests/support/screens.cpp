#include "support/screens.h"

#include "access/form27.h"
#include "access/form36.h"
#include "access/form51.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/form44.h"
#include "exam/form46.h"
#include "exam/login.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "shell/form26.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"
#include "study/form2.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace screens {

void addRows() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("form8") << Opener([] { return static_cast<Form*>(form<Form8>()); });
    QTest::newRow("form60") << Opener([] { return static_cast<Form*>(form<Form60>()); });
    QTest::newRow("form9") << Opener([] {
        form<Form9>()->Text1->setText(
            QStringLiteral("答案：A\r\n分析：数据库管理系统支持的数据模型有层次模型、网状模型、关系模型三种类型。"));
        return static_cast<Form*>(form<Form9>());
    });
    QTest::newRow("form26") << Opener([] { return static_cast<Form*>(form<Form26>()); });
    QTest::newRow("form59") << Opener([] { return static_cast<Form*>(form<Form59>()); });
    QTest::newRow("form17") << Opener([] { return static_cast<Form*>(form<Form17>()); });
    QTest::newRow("form19") << Opener([] { return static_cast<Form*>(form<Form19>()); });
    QTest::newRow("form58") << Opener([] { return static_cast<Form*>(form<Form58>()); });
    QTest::newRow("form38") << Opener([] { return static_cast<Form*>(form<Form38>()); });
    QTest::newRow("form18") << Opener([] { return static_cast<Form*>(form<Form18>()); });
    QTest::newRow("form29") << Opener([] { return static_cast<Form*>(form<Form29>()); });
    QTest::newRow("form25") << Opener([] { return static_cast<Form*>(form<Form25>()); });
    QTest::newRow("form30") << Opener([] {
        form<Form30>()->Text1->setText(QStringLiteral("本题考查的是关系运算。\r\n答案：C"));
        return static_cast<Form*>(form<Form30>());
    });
    // The study-subject window on several subjects, and the public-basics practice page.
    const auto studyWindow = [](int subject, int position) {
        return Opener([subject, position] {
            Form2* w = form<Form2>();
            w->Optton(subject)->setValue(true);
            w->List1->setListIndex(position);
            return static_cast<Form*>(w);
        });
    };
    QTest::newRow("form2") << Opener([] { return static_cast<Form*>(form<Form2>()); });
    QTest::newRow("form2-basics") << studyWindow(11, 5);
    QTest::newRow("form2-word") << studyWindow(2, 2);
    QTest::newRow("form2-excel") << studyWindow(3, 2);
    QTest::newRow("form2-powerpoint") << studyWindow(4, 6);
    QTest::newRow("form6") << Opener([] {
        Form2* w = form<Form2>();
        w->Optton(12)->setValue(true);
        w->List1->setListIndex(2);
        w->Command1_Click();
        return static_cast<Form*>(form<Form6>());
    });
    // The unit quiz: a unit picked and answered, with the review window on
    // some of its questions; the drawn questions of the public basics.
    const auto quiz = [](const QString& unit, int question) {
        Form4* w = form<Form4>();
        w->Combo1->setText(unit);
        w->Combo1_Click();
        for (int q = 1; q <= question; ++q) {
            if (q > 1)
                w->cmd_Click(1);
            const int key = int(QStringLiteral("ABCD").indexOf(store().Answer(q)));
            if (q % 4 != 3) // some left unanswered, some wrong
                w->Optbutton(q % 5 == 0 ? (key + 1) % 4 : key)->setValue(true);
        }
        return w;
    };
    const auto review = [quiz](const QString& unit, int question) {
        Form4* w = quiz(unit, question);
        w->Command1_Click();
        form<Form3>()->Label3_Click(question);
        return static_cast<Form*>(form<Form3>());
    };
    QTest::newRow("form4") << Opener([] { return static_cast<Form*>(form<Form4>()); });
    QTest::newRow("form4-tree") << Opener(
        [quiz] { return static_cast<Form*>(quiz(QStringLiteral("数据结构与算法"), 20)); });
    QTest::newRow("form4-relations") << Opener(
        [quiz] { return static_cast<Form*>(quiz(QStringLiteral("数据库设计基础"), 5)); });
    QTest::newRow("form4-excel") << Opener(
        [quiz] { return static_cast<Form*>(quiz(QStringLiteral("Excel报表软件"), 33)); });
    QTest::newRow("form3") << Opener([review] { return review(QStringLiteral("计算机基础知识"), 26); });
    QTest::newRow("form3-tree") << Opener([review] { return review(QStringLiteral("数据结构与算法"), 20); });
    QTest::newRow("form3-relations") << Opener([review] { return review(QStringLiteral("数据库设计基础"), 5); });
    // The chapter practice pages, opened by the practice button, with a bank
    // and for a chapter without one.
    const auto choicePage = [](int subject, int position) {
        Form2* w = form<Form2>();
        w->Optton(subject)->setValue(true);
        w->List1->setListIndex(position);
        w->Command1_Click();
        return form<Form40>();
    };
    QTest::newRow("form40") << Opener([choicePage] {
        Form40* page = choicePage(3, 2);
        page->cmd_Click(1);
        page->cmd_Click(1);
        const int key = QStringLiteral("ABCD").indexOf(store().Answer(3));
        page->Optbutton(key)->setValue(true);
        return static_cast<Form*>(page);
    });
    QTest::newRow("form40-long") << Opener([choicePage] {
        Form40* page = choicePage(1, 5);
        page->Optbutton(0)->setValue(true); // 2: the longest options, a wrong answer
        return static_cast<Form*>(page);
    });
    QTest::newRow("form40-empty") << Opener([choicePage] { return static_cast<Form*>(choicePage(2, 3)); });
    const auto taskPage = [choicePage](int subject, int position) {
        choicePage(subject, position)->List1->setListIndex(1);
        return form<Form7>();
    };
    QTest::newRow("form7") << Opener([taskPage] { return static_cast<Form*>(taskPage(2, 2)); });
    QTest::newRow("form7-excel") << Opener([taskPage] { return static_cast<Form*>(taskPage(3, 0)); });
    QTest::newRow("form7-empty") << Opener([taskPage] { return static_cast<Form*>(taskPage(4, 6)); });
    QTest::newRow("form43") << Opener([] { return static_cast<Form*>(form<Form43>()); });
    QTest::newRow("form10") << Opener([] {
        form<Form10>()->Label3->setCaption(QStringLiteral("上机"));
        form<Form10>()->Label4->setCaption(QStringLiteral("训练"));
        return static_cast<Form*>(form<Form10>());
    });
    QTest::newRow("form12") << Opener([] { return static_cast<Form*>(form<Form12>()); });
    QTest::newRow("form13") << Opener([] { return static_cast<Form*>(form<Form13>()); });
    QTest::newRow("form14") << Opener([] { return static_cast<Form*>(form<Form14>()); });
    QTest::newRow("form16-choice") << Opener([] { return static_cast<Form*>(form<Form16>()); });
    QTest::newRow("form16-word") << Opener([] {
        if (const content::ExamTaskSet* set = content::examTaskSet(1))
            store().QuestionText.set(21, set->wordStatement);
        form<Form16>()->Image13_Click();
        return static_cast<Form*>(form<Form16>());
    });
    QTest::newRow("form42") << Opener([] { return static_cast<Form*>(form<Form42>()); });
    QTest::newRow("form15") << Opener([] {
        for (int n : {1, 2, 3, 5, 8, 13, 21, 22})
            examrun::markAnswered(n);
        examrun::countAnswered();
        return static_cast<Form*>(form<Form15>());
    });
    // A training run on set 1, answering: the key of question n is option
    // `right ? key : another`.
    const auto trainingPane = [] {
        examrun::setCurrentSet(QStringLiteral("第1套"));
        form<Form10>()->Command2_Click();
        form<Form16>()->Image3_Click();
        return form<Form20>();
    };
    const auto answer = [](int n, bool right) {
        Form20* pane = form<Form20>();
        pane->Label3_Click(n);
        const int key = QStringLiteral("ABCD").indexOf(store().Answer(n));
        pane->Option1(right ? key : (key + 1) % 4)->setValue(true);
    };
    QTest::newRow("form20") << Opener([trainingPane, answer] {
        Form20* pane = trainingPane();
        for (int n : {1, 2, 3, 5, 6, 9})
            answer(n, n != 5);
        pane->Label3_Click(12);
        return static_cast<Form*>(pane);
    });
    QTest::newRow("form20-right") << Opener([trainingPane, answer] {
        Form20* pane = trainingPane();
        answer(1, true);
        answer(2, false);
        answer(2, true);
        return static_cast<Form*>(pane);
    });
    QTest::newRow("form1") << Opener([trainingPane, answer] {
        trainingPane();
        for (int n : {1, 2, 3, 4, 6, 7, 10, 15, 20})
            answer(n, n % 3 != 0);
        form<Form20>()->Image3_Click();
        form<Form16>()->Image5_Click(0);
        form<Form42>()->Label2_Click();
        form<Form15>()->Command1_Click();
        form<Form1>()->Label3_Click(3);
        return static_cast<Form*>(form<Form1>());
    });
    QTest::newRow("form31") << Opener([] {
        examrun::setCurrentSet(QStringLiteral("第1套"));
        form<Form10>()->Command2_Click();
        form<Form16>()->Command4_Click(1);
        return static_cast<Form*>(form<Form31>());
    });
    QTest::newRow("form46") << Opener([] {
        form<Form46>()->Timer2->fire();
        return static_cast<Form*>(form<Form46>());
    });
    QTest::newRow("form44") << Opener([] { return static_cast<Form*>(form<Form44>()); });
    // The Access task window, its notice and its reference answer, with set
    // 1's texts; the tables of basic set 13 and simple set 16 in columns.
    const auto taskWindow = [](int set) {
        examrun::setCurrentSet(QStringLiteral("操作题（第%1套）").arg(set));
        Form36* w = form<Form36>();
        w->Show();
        return w;
    };
    QTest::newRow("form36") << Opener([taskWindow] { return static_cast<Form*>(taskWindow(1)); });
    QTest::newRow("form36-set13-basic") << Opener([taskWindow] { return static_cast<Form*>(taskWindow(13)); });
    QTest::newRow("form36-set16-simple") << Opener([taskWindow] {
        Form36* w = taskWindow(16);
        w->Command2_Click();
        return static_cast<Form*>(w);
    });
    QTest::newRow("form36-set16-simple-second") << Opener([taskWindow] {
        Form36* w = taskWindow(16);
        w->Command2_Click();
        // The second table at the top of the box.
        const int title = w->Text1->document()->find(QStringLiteral("表“tTrain”（车次）")).blockNumber();
        w->Text1->verticalScrollBar()->setValue(title - 1);
        return static_cast<Form*>(w);
    });
    QTest::newRow("form27") << Opener([taskWindow] {
        taskWindow(1)->DZYJ_Click();
        return static_cast<Form*>(form<Form27>());
    });
    QTest::newRow("form51") << Opener([taskWindow] {
        taskWindow(1)->Command4_Click();
        return static_cast<Form*>(form<Form51>());
    });
}

} // namespace screens
