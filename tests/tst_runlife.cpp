// The life of a mock-exam run across runs: whatever the learner does at the
// end of one run, the next run shows only its own set, and a run begun by the
// exam start never shows a key, an explanation or a solution before the
// result sheet.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/answering.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <QTest>

using namespace examflow;

namespace {

const QString kLetters = QStringLiteral("ABCD");

Form42* bar() { return form<Form42>(); }

// "开始答题" on the exam window.
Form20* startAnswering() {
    form<Form16>()->Image3_Click();
    return form<Form20>();
}

// Chooses the option with `letter` on the question the pane shows.
void choose(Form20* pane, QChar letter) { pane->Option1(int(kLetters.indexOf(letter)))->setValue(true); }

// Nothing of a key, an explanation or a solution is on screen.
QString keyOnScreen() {
    if (isLoaded<Form9>() && form<Form9>()->Visible())
        return QStringLiteral("the analysis window is on screen");
    if (isLoaded<Form31>() && form<Form31>()->Visible())
        return QStringLiteral("the task analysis window is on screen");
    if (isLoaded<Form16>()) {
        for (int k = 1; k <= 3; ++k) {
            if (!form<Form16>()->Command4(k)->isHidden())
                return QStringLiteral("\"试题分析\" %1 is offered").arg(k);
        }
    }
    if (isLoaded<Form20>() && !form<Form20>()->Command1->isHidden())
        return QStringLiteral("\"试题评析\" is offered");
    return {};
}

// A new run on `set` shows only that set, from its pages to its result sheet.
void checkNextRun(fake::Environment& env, bool exam) {
    const int n = exam ? 3 : 2;
    if (exam)
        startExam(env, 0.1); // 第3套
    else
        startTraining(QStringLiteral("第2套"));
    QCOMPARE(examrun::currentSet(), QStringLiteral("第%1套").arg(n));
    const content::ChoiceSet* questions = content::examChoiceSet(n);
    const content::ExamTaskSet* tasks = content::examTaskSet(n);
    QVERIFY2(questions && tasks, "the set's content did not load");
    const auto checkNoKey = [exam] {
        if (exam)
            QVERIFY2(keyOnScreen().isEmpty(), qPrintable(keyOnScreen()));
    };
    checkNoKey();

    // The store holds exactly the set.
    for (int q = 1; q <= 20; ++q) {
        const content::ChoiceItem& item = questions->items.at(std::size_t(q - 1));
        QCOMPARE(store().QuestionText(q), item.stem);
        QCOMPARE(store().OptionB(q), item.options[1]);
        QCOMPARE(store().Answer(q), item.key);
    }
    Form16* window = form<Form16>();
    QCOMPARE(window->Text1->Text(), tasks->wordStatement);
    QCOMPARE(window->Text2->Text(), tasks->excelStatement);
    QCOMPARE(window->Text3->Text(), tasks->powerPointStatement);

    // The pane opens on the set's question 1 with nothing marked.
    Form20* pane = startAnswering();
    checkNoKey();
    QVERIFY(pane->Visible());
    QCOMPARE(pane->Text1->Text(), questions->items.front().stem);
    QCOMPARE(pane->Label2->Caption(), QStringLiteral("1"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!pane->Option1(i)->Value());
    for (int q = 1; q <= 23; ++q)
        QVERIFY(!examrun::isAnswered(q));
    choose(pane, questions->items.front().key.at(0));
    checkNoKey();

    // Submitted, the sheet holds the set's keys and this run's one answer.
    if (exam)
        bar()->Label8_Click();
    else
        bar()->Label2_Click();
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 1"));
    form<Form15>()->Command1_Click();
    Form1* sheet = form<Form1>();
    QVERIFY(sheet->Visible());
    for (int q = 1; q <= 20; ++q) {
        QCOMPARE(sheet->Text4(q)->Text(), questions->items.at(std::size_t(q - 1)).key);
        QCOMPARE(sheet->Text5(q)->Text(), q == 1 ? questions->items.front().key : QString());
    }
    QCOMPARE(sheet->Text3(1)->Text(), QStringLiteral("1"));
    QVERIFY(!isLoaded<Form20>() && !isLoaded<Form16>());
}

} // namespace

class RunLifeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The "four minutes left" alarm belongs to its run: left open, it goes
    // with the run's end and is never on screen in the next run.
    void alarmEndsWithItsRun() {
        fake::Environment env;
        startExam(env, 0.0);
        bar()->Minutes = 5;
        bar()->Timer1->fire();
        QVERIFY(form<Form17>()->Visible());
        bar()->Label8_Click();
        form<Form15>()->Command1_Click();
        QVERIFY(!isLoaded<Form17>());
        form<Form1>()->Command1_Click();
        startExam(env, 0.0);
        bar()->Minutes = 5;
        bar()->Timer1->fire();
        startTraining(QStringLiteral("第2套"));
        QVERIFY(!isLoaded<Form17>());
    }

    void endsAndNextRuns_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("nextIsExam");
        const char* paths[] = {
            "",
            "training exit with the pane open, then an option click in it",
            "training exit with the pane open, then its end hot spot",
            "progress view left open at the training exit, then its 确定",
            "submission with the pane open, then an option click in it",
            "after time-up: 隐藏试题, 显示试题, 开始答题, 交卷",
            "exam window's close box while the bar reads 显示试题",
            "a training run leaves the analysis windows open",
            "counts of 作答进度 in both modes",
            "开始答题 again with the pane open on question 7",
        };
        for (int p = 1; p <= 9; ++p) {
            for (bool exam : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, then %3")
                                             .arg(p)
                                             .arg(QString::fromUtf8(paths[p]), exam ? "exam" : "training")))
                    << p << exam;
        }
    }

    void endsAndNextRuns() {
        QFETCH(int, path);
        QFETCH(bool, nextIsExam);
        fake::Environment env;
        switch (path) {
        case 1:
        case 2: {
            startTraining(QStringLiteral("第1套"));
            startAnswering();
            bar()->Label8_Click(); // "退出"
            QVERIFY(!isLoaded<Form20>());
            QVERIFY(form<Form10>()->Visible());
            break;
        }
        case 3: {
            startTraining(QStringLiteral("第1套"));
            choose(startAnswering(), QLatin1Char('A'));
            bar()->Label2_Click(); // "作答进度"
            bar()->Label8_Click(); // "退出"
            // The run is over: no progress view is left to submit it.
            QVERIFY(!isLoaded<Form15>() && !isLoaded<Form1>());
            break;
        }
        case 4: {
            startExam(env, 0.0); // 第1套
            Form20* pane = startAnswering();
            for (int q = 1; q < 5; ++q)
                pane->Image2_Click(1);
            choose(pane, store().Answer(5).at(0));
            bar()->Label8_Click();
            form<Form15>()->Command1_Click();
            QVERIFY(!isLoaded<Form20>()); // nothing grades into the sheet on screen
            QCOMPARE(form<Form1>()->Text3(5)->Text(), QStringLiteral("1"));
            QVERIFY(!isLoaded<Form16>());
            form<Form1>()->Command1_Click();
            break;
        }
        case 5: {
            startExam(env, 0.0);
            choose(startAnswering(), QLatin1Char('B'));
            bar()->Minutes = 1;
            bar()->Timer1->fire();
            QVERIFY(!isLoaded<Form16>() && !isLoaded<Form20>());
            QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 1"));
            bar()->Label6_Click();
            bar()->Label6_Click();
            QVERIFY(!isLoaded<Form16>()); // the exam window does not come back
            bar()->Label8_Click();
            QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 1"));
            QVERIFY2(keyOnScreen().isEmpty(), qPrintable(keyOnScreen()));
            form<Form15>()->Command1_Click();
            form<Form1>()->Command1_Click();
            break;
        }
        case 6: {
            startExam(env, 0.0);
            Form20* pane = startAnswering();
            bar()->Label6_Click(); // "隐藏试题"
            QCOMPARE(bar()->Label6->Caption(), QStringLiteral("显示试题"));
            pane->Image3_Click(); // "结束选择题": the exam window is back
            QVERIFY(form<Form16>()->Visible());
            form<Form16>()->close(); // the close box only hides it
            QVERIFY(isLoaded<Form16>() && !form<Form16>()->Visible());
            bar()->Label6_Click(); // "显示试题"
            QVERIFY(form<Form16>()->Visible());
            QVERIFY2(keyOnScreen().isEmpty(), qPrintable(keyOnScreen()));
            bar()->Label8_Click();
            form<Form15>()->Command1_Click();
            form<Form1>()->Command1_Click();
            break;
        }
        case 7: {
            startTraining(QStringLiteral("第1套"));
            Form20* pane = startAnswering();
            choose(pane, store().Answer(1).at(0));
            pane->Command1_Click(); // "试题评析"
            QVERIFY(form<Form9>()->Visible());
            form<Form16>()->Command4_Click(1); // "试题分析"
            QVERIFY(form<Form31>()->Visible());
            bar()->Label8_Click();
            break;
        }
        case 8: {
            // Training: the view counts the marks it shows.
            startTraining(QStringLiteral("第1套"));
            Form20* pane = startAnswering();
            choose(pane, QLatin1Char('A'));
            pane->Image2_Click(1);
            choose(pane, QLatin1Char('B'));
            bar()->Label2_Click();
            QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 2"));
            QCOMPARE(form<Form15>()->Label24->Caption(), QStringLiteral(" 21"));
            QCOMPARE(form<Form15>()->Label5->Caption(), QStringLiteral(" 21"));
            form<Form15>()->Command2_Click();
            bar()->Label8_Click();
            // Exam: counted again at every showing.
            startExam(env, 0.0);
            pane = startAnswering();
            choose(pane, QLatin1Char('A'));
            bar()->Label8_Click();
            QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 1"));
            form<Form15>()->Command2_Click();
            for (int q = 2; q <= 10; ++q) {
                pane->Image2_Click(1);
                choose(pane, QLatin1Char('C'));
            }
            bar()->Label2_Click();
            QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 10"));
            QCOMPARE(form<Form15>()->Label24->Caption(), QStringLiteral(" 13"));
            form<Form15>()->Command1_Click();
            form<Form1>()->Command1_Click();
            break;
        }
        case 9: {
            startTraining(QStringLiteral("第1套"));
            Form20* pane = startAnswering();
            for (int q = 1; q < 7; ++q)
                pane->Image2_Click(1);
            choose(pane, QLatin1Char('B'));
            bar()->Label6_Click(); // "隐藏试题"
            bar()->Label6_Click(); // "显示试题"
            form<Form16>()->Image3_Click();
            // The pane comes to the front as it was: question, disc, counter
            // and selection agree.
            QVERIFY(pane->Visible());
            QCOMPARE(store().CurrentChoice, qint16(7));
            QCOMPARE(pane->Text1->Text(), store().QuestionText(7));
            QCOMPARE(pane->Label2->Caption(), QStringLiteral("7"));
            QCOMPARE(pane->Label4->Caption(), answering::cardCounter(7));
            QVERIFY(pane->Option1(1)->Value());
            bar()->Label8_Click();
            break;
        }
        }
        checkNextRun(env, nextIsExam);
    }
};

QTEST_MAIN(RunLifeTest)
#include "tst_runlife.moc"
