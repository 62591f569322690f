// Answering and results: the choice answer pane, the answer sheet on the
// result sheet, the analysis window's text, the task analysis window with its
// answer folder and demonstration pages; and a training run and an exam run
// driven from the main menu to the result sheet and back.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/answering.h"
#include "answering/demolinktable.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "content/exam/form21.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/login.h"
#include "exam/mockexam.h"
#include "shell/form60.h"
#include "shell/form9.h"

#include <QDir>
#include <QScreen>
#include <QTest>

using answering::Move;

using namespace examflow;

namespace {

const QString kLetters = QStringLiteral("ABCD");

Form20* startAnswering() {
    form<Form16>()->Image3_Click();
    return form<Form20>();
}

int keyOption(int n) { return int(kLetters.indexOf(store().Answer(n))); }
int wrongOption(int n) { return (keyOption(n) + 1) % 4; }

// Jumps to question n and picks option i.
void answer(int n, int i) {
    Form20* pane = form<Form20>();
    pane->Label3_Click(n);
    pane->Option1(i)->setValue(true);
}

QString analysisOf(int n) { return answering::analysisText(store().Answer(n), store().Analysis(n)); }

bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }

int selectedOption(Form20* pane) {
    for (int i = 0; i < 4; ++i) {
        if (pane->Option1(i)->Value())
            return i;
    }
    return -1;
}

int boldNumbers(Form20* pane) {
    int bold = 0;
    for (int i = 1; i <= 20; ++i)
        bold += pane->Label3(i)->font().bold() ? 1 : 0;
    return bold;
}

bool cardMarked(Form20* pane, int n) {
    return pane->Label3(n)->BackColor() == mockexam::kAnsweredBack && pane->Shape2(n)->fillStyle() == Shape::Solid &&
           pane->Shape2(n)->fillColor() == mockexam::kAnsweredBack;
}

QStringList row(int n) {
    Form1* sheet = form<Form1>();
    return {sheet->Text5(n)->Text(), sheet->Text4(n)->Text(), sheet->Text3(n)->Text()};
}

} // namespace

class AnsweringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moves_data();
    void moves();
    void scoreFlag_data();
    void scoreFlag();
    void sheetRowWords_data();
    void sheetRowWords();
    void sheetScoreWords_data();
    void sheetScoreWords();
    void gradingClick_data();
    void gradingClick();
    void sheetLoadsBeforeTheFirstRow();
    void navigation();
    void analysisWindow();
    void endAndReopen();
    void paneLeftOpen();
    void resultSheet();
    void answerFolder_data();
    void answerFolder();
    void demonstrationPages();
    void trainingRun();
    void examRun();
};

void AnsweringTest::moves_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("analysisShown");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("show");
    QTest::newRow("previous from 1") << 1 << false << false << 1 << answering::kUseNext << true;
    QTest::newRow("previous from 2") << 2 << false << false << 1 << QString() << true;
    QTest::newRow("next from 1") << 1 << true << false << 2 << QString() << true;
    QTest::newRow("next from 19") << 19 << true << true << 20 << QString() << true;
    QTest::newRow("past 20, analysis hidden") << 20 << true << false << 20 << answering::kAllDone << false;
    QTest::newRow("past 20, analysis shown") << 20 << true << true << 20 << answering::kUsePrevious << false;
    QTest::newRow("previous from 0") << 0 << false << false << 0 << answering::kUseNext << false;
    QTest::newRow("next from 0") << 0 << true << false << 1 << QString() << true;
}

void AnsweringTest::moves() {
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(bool, analysisShown);
    QFETCH(int, choice);
    QFETCH(QString, notice);
    QFETCH(bool, show);
    QCOMPARE(answering::move(current, forward, analysisShown), (Move{choice, notice, show}));
}

void AnsweringTest::scoreFlag_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("flag");
    QTest::newRow("equal") << "C"
                           << "C"
                           << "1";
    QTest::newRow("other letter") << "B"
                                  << "C"
                                  << "0";
    QTest::newRow("lower-case key") << "C"
                                    << "c"
                                    << "0";
    QTest::newRow("full-width key") << "C"
                                    << "Ｃ"
                                    << "0";
    QTest::newRow("blank in key") << "C"
                                  << "C "
                                  << "0";
    QTest::newRow("empty key") << "C"
                               << ""
                               << "0";
}

void AnsweringTest::scoreFlag() {
    QFETCH(QString, letter);
    QFETCH(QString, key);
    QFETCH(QString, flag);
    QCOMPARE(answering::scoreFlag(letter, key), flag);
}

void AnsweringTest::sheetRowWords_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("read");
    QTest::newRow("right") << 3 << "C"
                           << "C"
                           << "1" << QStringLiteral("第3题，选择题，1分。你选择的答案：C，本题正确答案：C。做对试题");
    QTest::newRow("wrong") << 3 << "B"
                           << "C"
                           << "0" << QStringLiteral("第3题，选择题，1分。你选择的答案：B，本题正确答案：C。做错试题");
    QTest::newRow("not answered") << 20 << ""
                                  << "D"
                                  << "" << QStringLiteral("第20题，选择题，1分。本题正确答案：D。未做试题");
    QTest::newRow("not answered, no key in the set") << 7 << ""
                                                     << ""
                                                     << "" << QStringLiteral("第7题，选择题，1分。未做试题");
    QTest::newRow("Word task") << 21 << ""
                               << ""
                               << "" << QStringLiteral("第21题，字处理，30分");
    QTest::newRow("Excel task") << 22 << ""
                                << ""
                                << "" << QStringLiteral("第22题，电子表格，30分");
    QTest::newRow("PowerPoint task") << 23 << ""
                                     << ""
                                     << "" << QStringLiteral("第23题，演示文稿，20分");
    QTest::newRow("a task's cells typed in")
        << 23 << "A"
        << ""
        << "20" << QStringLiteral("第23题，演示文稿，20分。你选择的答案：A。考生得分：20");
    QTest::newRow("a mark typed over") << 4 << "A"
                                       << "A"
                                       << "x"
                                       << QStringLiteral(
                                              "第4题，选择题，1分。你选择的答案：A，本题正确答案：A。考生得分：x");
}

// A row of the result sheet is read in one line: what the table prints and
// what its cells hold, in the unit review's words.
void AnsweringTest::sheetRowWords() {
    QFETCH(int, n);
    QFETCH(QString, letter);
    QFETCH(QString, key);
    QFETCH(QString, mark);
    QFETCH(QString, read);
    QCOMPARE(answering::sheetRow(n, letter, key, mark), read);
}

void AnsweringTest::sheetScoreWords_data() {
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("told");
    const auto marks = [](int right, int wrong) {
        QStringList m;
        for (int i = 0; i < 20; ++i)
            m << (i < right ? QStringLiteral("1") : i < right + wrong ? QStringLiteral("0") : QString());
        return m;
    };
    QTest::newRow("nothing answered")
        << marks(0, 0)
        << QStringLiteral("考生答题情况，满分100分。选择题得分：0分，做对试题0题，做错试题0题，未做试题20题");
    QTest::newRow("some right, some wrong")
        << marks(7, 3)
        << QStringLiteral("考生答题情况，满分100分。选择题得分：7分，做对试题7题，做错试题3题，未做试题10题");
    QTest::newRow("all right")
        << marks(20, 0)
        << QStringLiteral("考生答题情况，满分100分。选择题得分：20分，做对试题20题，做错试题0题，未做试题0题");
}

// The sheet's score as it comes up: the choice questions' marks added up.
void AnsweringTest::sheetScoreWords() {
    QFETCH(QStringList, marks);
    QFETCH(QString, told);
    QCOMPARE(answering::sheetScore(marks), told);
}

void AnsweringTest::gradingClick_data() {
    QTest::addColumn<bool>("training");
    QTest::addColumn<bool>("rightFirst");
    QTest::newRow("training, right then wrong") << true << true;
    QTest::newRow("training, wrong then right") << true << false;
    QTest::newRow("exam, right then wrong") << false << true;
    QTest::newRow("exam, wrong then right") << false << false;
}

// Each click writes the whole row, marks the card and the progress view,
// hides the analysis window and, in training mode only, says right or wrong.
void AnsweringTest::gradingClick() {
    QFETCH(bool, training);
    QFETCH(bool, rightFirst);
    fake::Environment env;
    if (training)
        startTraining(QStringLiteral("第4套"));
    else
        startExam(env, 0.15); // 第4套
    QCOMPARE(examrun::currentSet(), QStringLiteral("第4套"));
    Form20* pane = startAnswering();
    const int n = 7;
    pane->Label3_Click(n);
    const QString key = store().Answer(n);
    QCOMPARE(key, examflow::choiceSet(4).items.at(n - 1).key);
    QVERIFY(!isLoaded<Form1>());

    for (bool right : {rightFirst, !rightFirst}) {
        form<Form9>()->Show();
        const int option = right ? keyOption(n) : wrongOption(n);
        pane->Option1(option)->setValue(true);
        QVERIFY(!form<Form9>()->Visible());
        QCOMPARE(store().ChosenLetter, kLetters.mid(option, 1));
        QVERIFY(isLoaded<Form1>() && !form<Form1>()->Visible());
        QCOMPARE(row(n), (QStringList{kLetters.mid(option, 1), key, right ? "1" : "0"}));
        QVERIFY(cardMarked(pane, n));
        QCOMPARE(pane->Label3(n)->palette().color(QPalette::WindowText), vb::color(mockexam::kAnsweredFore));
        QVERIFY(examrun::isAnswered(n));
        QCOMPARE(form<Form15>()->Shape2(n)->fillStyle(), Shape::Solid);
        if (training) {
            QCOMPARE(pane->Label5->Caption(), right ? answering::kRight : answering::kWrong);
            // Once shown after a right answer, "试题评析" stays until a move.
            QCOMPARE(shown(pane->Command1), right || rightFirst);
        } else {
            QCOMPARE(pane->Label5->Caption(), QString());
            QVERIFY(!shown(pane->Command1));
        }
    }
    // Only question n is marked; the progress view stays hidden.
    QVERIFY(!cardMarked(pane, n + 1) && !examrun::isAnswered(n + 1));
    QVERIFY(!form<Form15>()->Visible());
    // The next move clears the feedback and hides the button.
    pane->Image2_Click(1);
    QCOMPARE(pane->Label5->Caption(), QString());
    QVERIFY(!shown(pane->Command1));
    QVERIFY(cardMarked(pane, n));
}

// The first answer loads the result sheet, whose load runs first: a choice
// bank it brings back is the one the row is graded against.
void AnsweringTest::sheetLoadsBeforeTheFirstRow() {
    fake::Environment env;
    startTraining(QStringLiteral("第2套"));
    Form20* pane = startAnswering();
    const QString key = store().Answer(1);
    // The choice holder gone, something else then writes over the slots of
    // the questions.
    unload<Form21>();
    for (int i = 1; i <= 20; ++i)
        store().Answer.set(i, QStringLiteral("Z"));
    pane->Option1(int(kLetters.indexOf(key)))->setValue(true);
    QCOMPARE(row(1), (QStringList{key, key, "1"}));
    QCOMPARE(form<Form1>()->Text4(20)->Text(), examflow::choiceSet(2).items.at(19).key);
    QVERIFY(!form<Form1>()->Visible());
}

void AnsweringTest::navigation() {
    fake::Environment env;
    startTraining(QStringLiteral("第3套"));
    Form20* pane = startAnswering();
    // The opener puts question 1 up and hides "试题评析"; the card is as
    // designed until the first jump or move.
    QCOMPARE(pane->Label2->Caption(), QStringLiteral("1"));
    QCOMPARE(pane->Label4->Caption(), QStringLiteral("1/20"));
    QVERIFY(!shown(pane->Command1));
    QCOMPARE(selectedOption(pane), -1);

    // Back from question 1: the notice, then question 1 again.
    pane->Option1(2)->setValue(true);
    pane->Image2_Click(0);
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text, QStringLiteral("请单击“下一题”按钮！"));
    QCOMPARE(env.messages.shown[0].flags, 0);
    QCOMPARE(env.messages.shown[0].title, QStringLiteral("提示"));
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(selectedOption(pane), -1);
    QVERIFY(pane->Label3(1)->font().bold());
    QCOMPARE(boldNumbers(pane), 1);
    QCOMPARE(pane->Text1->Text(), store().QuestionText(1));

    // Every question put on screen rewrites the analysis window's text.
    pane->Image2_Click(1);
    QCOMPARE(store().CurrentChoice, qint16(2));
    QCOMPARE(pane->Label2->Caption(), QStringLiteral("2"));
    QCOMPARE(pane->Label4->Caption(), QStringLiteral("2/20"));
    QCOMPARE(pane->Option1(3)->Caption(), store().OptionD(2));
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(2));
    pane->Label3_Click(9);
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(9));
    QCOMPARE(pane->Text1->Text(), store().QuestionText(9));
    pane->Image2_Click(0);
    QCOMPARE(store().CurrentChoice, qint16(8));
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(8));
    QCOMPARE(boldNumbers(pane), 1);
    QVERIFY(pane->Label3(8)->font().bold());

    // Back to an answered question: marked and bold, no option selected.
    pane->Label3_Click(1);
    QVERIFY(cardMarked(pane, 1) && pane->Label3(1)->font().bold());
    QCOMPARE(selectedOption(pane), -1);

    // Past question 20: which notice depends on the analysis window.
    pane->Label3_Click(20);
    pane->Image2_Click(1);
    QCOMPARE(env.messages.shown.last().text, QStringLiteral("选择题到此全部完毕！"));
    QCOMPARE(env.messages.shown.last().title, QStringLiteral("提示"));
    QCOMPARE(store().CurrentChoice, qint16(20));
    QCOMPARE(boldNumbers(pane), 0);
    QCOMPARE(pane->Text1->Text(), store().QuestionText(20));
    QCOMPARE(pane->Label4->Caption(), QStringLiteral("20/20"));
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(20));
    form<Form9>()->Show();
    pane->Image2_Click(1);
    QCOMPARE(env.messages.shown.last().text, QStringLiteral("请单击“上一题”按钮！"));
    QCOMPARE(env.messages.shown.size(), 3);
    QCOMPARE(store().CurrentChoice, qint16(20));
    QVERIFY(form<Form9>()->Visible());
}

void AnsweringTest::analysisWindow() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form20* pane = startAnswering();
    answer(5, keyOption(5));
    QVERIFY(shown(pane->Command1));
    pane->Command1_Click();
    QVERIFY(form<Form9>()->Visible());
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(5));
    QCOMPARE(form<Form9>()->Text1->Text(), QStringLiteral("答案：") + examflow::choiceSet(1).items.at(4).key +
                                               QStringLiteral("\r\n分析：") +
                                               examflow::choiceSet(1).items.at(4).analysis);
    // Another question while it is up: its text at once, still shown.
    pane->Image2_Click(1);
    QVERIFY(form<Form9>()->Visible());
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(6));
    // An option click closes it.
    pane->Option1(wrongOption(6))->setValue(true);
    QVERIFY(!form<Form9>()->Visible());
    QVERIFY(!shown(pane->Command1));
    // The pane's end leaves a shown analysis window as it is.
    pane->Option1(keyOption(6))->setValue(true);
    pane->Command1_Click();
    pane->Image3_Click();
    QVERIFY(form<Form9>()->Visible());
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(6));
}

void AnsweringTest::endAndReopen() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form20* pane = startAnswering();
    answer(3, 1);
    pane->Image3_Click();
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(!isLoaded<Form20>());
    QVERIFY(form<Form16>()->Visible());
    QCOMPARE(form<Form16>()->page(), 1);

    // A fresh pane at question 1 with an unmarked card; the progress view
    // and the sheet keep the answer.
    pane = startAnswering();
    QVERIFY(!cardMarked(pane, 3));
    QCOMPARE(store().CurrentChoice, qint16(1));
    QVERIFY(examrun::isAnswered(3));
    QCOMPARE(form<Form1>()->Text5(3)->Text(), QStringLiteral("B"));

    // The close box is the end hot spot.
    answer(4, 0);
    pane->close();
    QVERIFY(!isLoaded<Form20>());
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(form<Form16>()->Visible());
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

// A pane still open when the run has ended.
void AnsweringTest::paneLeftOpen() {
    {
        // Every end of the run closes the pane: nothing grades afterwards and
        // nothing brings the exam window back.
        fake::Environment env;
        startExam(env, 0.05); // 第2套
        startAnswering();
        answer(1, 0);
        form<Form42>()->Label8_Click();
        form<Form15>()->Command1_Click();
        QVERIFY(!isLoaded<Form20>() && !isLoaded<Form16>());
        QCOMPARE(row(1).at(0), QStringLiteral("A"));
        form<Form1>()->Command1_Click();
        QCOMPARE(store().CurrentChoice, qint16(0));
        QVERIFY(!isLoaded<Form20>() && !isLoaded<Form1>() && !isLoaded<Form16>());
        QVERIFY(form<Form43>()->Visible());
    }
    {
        fake::Environment env;
        startTraining(QStringLiteral("第3套"));
        startAnswering();
        form<Form42>()->Label8_Click(); // "退出" with the pane open
        QVERIFY(!isLoaded<Form20>() && !isLoaded<Form16>() && !isLoaded<Form1>());
        QVERIFY(form<Form10>()->Visible());
    }
    // Time runs out while a notice of the pane is open: the pane closes with
    // the exam window and the move does nothing more.
    fake::Environment env;
    startExam(env, 0.05);
    Form20* pane = startAnswering();
    form<Form42>()->Minutes = 1;
    bool fired = false;
    env.messages.whileOpen = [&](const fake::Box& box) {
        if (fired || box.text != answering::kUseNext)
            return;
        fired = true;
        form<Form42>()->Timer1->fire();
    };
    pane->Image2_Click(0);
    QVERIFY(fired);
    QVERIFY(!isLoaded<Form20>() && !isLoaded<Form16>());
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(form<Form15>()->Visible());
}

void AnsweringTest::resultSheet() {
    {
        fake::Environment env;
        startTraining(QStringLiteral("第1套"));
        const content::ChoiceSet* set = &examflow::choiceSet(1);
        Form20* pane = startAnswering();
        answer(2, keyOption(2));
        answer(4, wrongOption(4));

        // Loaded hidden by the first answer: keys in, number 1 selected and
        // reviewed, numbers 2 to 23 in their design colour.
        Form1* sheet = form<Form1>();
        QVERIFY(!sheet->Visible());
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(sheet->Text4(i)->Text(), set->items.at(std::size_t(i - 1)).key);
        QCOMPARE(sheet->Label3(1)->BackColor(), Form1::kSelected);
        for (int i = 2; i <= 23; ++i)
            QCOMPARE(sheet->Label3(i)->BackColor(), vb::kButtonFace);
        QCOMPARE(sheet->Text1->Text(),
                 answering::reviewQuestion(set->items[0].stem, set->items[0].options[0], set->items[0].options[1],
                                           set->items[0].options[2], set->items[0].options[3]));
        QCOMPARE(row(2), (QStringList{set->items[1].key, set->items[1].key, "1"}));
        QCOMPARE(row(4).at(2), QStringLiteral("0"));
        QCOMPARE(row(3), (QStringList{QString(), set->items[2].key, QString()}));
        for (int n = 21; n <= 23; ++n)
            QCOMPARE(row(n), (QStringList{QString(), QString(), QString()}));

        // Submitted: the sheet shows what was written.
        pane->Image3_Click();
        form<Form42>()->Label2_Click();
        form<Form15>()->Command1_Click();
        QVERIFY(sheet->Visible());
        QCOMPARE(row(2).at(2), QStringLiteral("1"));

        // Each number reviews its own item; exactly one number is highlighted.
        store().CurrentChoice = 6;
        const content::ExamTaskSet* tasks = &examflow::taskSet(1);
        for (int n = 23; n >= 1; --n) {
            sheet->Label3_Click(n);
            for (int i = 1; i <= 23; ++i)
                QCOMPARE(sheet->Label3(i)->BackColor(), i == n ? Form1::kSelected : Form1::kOther);
            if (n <= 20) {
                const content::ChoiceItem& it = set->items.at(std::size_t(n - 1));
                QCOMPARE(sheet->Text1->Text(), it.stem + "\r\n" + it.options[0] + "\r\n" + it.options[1] + "\r\n" +
                                                   it.options[2] + "\r\n" + it.options[3]);
                QCOMPARE(sheet->Text2->Text(),
                         QStringLiteral("答案：") + it.key + QStringLiteral("\r\n分析：") + it.analysis);
            } else {
                QCOMPARE(sheet->Text1->Text(), n == 21   ? tasks->wordStatement
                                               : n == 22 ? tasks->excelStatement
                                                         : tasks->powerPointStatement);
                QCOMPARE(sheet->Text2->Text(), store().Answer(n));
                QVERIFY(!sheet->Text2->Text().startsWith(QStringLiteral("答案：")));
            }
        }
        QCOMPARE(sheet->Text2->Text().left(3), QStringLiteral("答案："));
        QCOMPARE(store().CurrentChoice, qint16(6)); // the review leaves it
        QCOMPARE(tasks->wordSolution, store().Answer(21));

        // A cell the learner types into changes nothing else.
        sheet->Text5(5)->setText(QStringLiteral("X"));
        QCOMPARE(row(5).at(2), QString());
    }
    // Nothing answered: the sheet loads at submission with the keys only.
    fake::Environment env;
    startTraining(QStringLiteral("第8套"));
    form<Form42>()->Label2_Click();
    form<Form15>()->Command1_Click();
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(row(i), (QStringList{QString(), examflow::choiceSet(8).items.at(std::size_t(i - 1)).key, QString()}));
    QVERIFY(isLoaded<Form21>());
}

void AnsweringTest::answerFolder_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("folder"); // empty: none for this name
    QTest::addColumn<bool>("present");
    const QString base = QStringLiteral("C:\\vaRI Zazodo\\答案\\模拟考试\\");
    QTest::newRow("第1套, present") << "第1套" << base + "第1套" << true;
    QTest::newRow("第40套, missing") << "第40套" << base + "第40套" << false;
    QTest::newRow("第41套 typed") << "第41套" << base + "第41套" << true;
    QTest::newRow("第46套 typed, missing") << "第46套" << base + "第46套" << false;
    QTest::newRow("第47套") << "第47套" << QString() << true;
    QTest::newRow("第0套") << "第0套" << QString() << true;
    QTest::newRow("leading zero") << "第01套" << QString() << true;
    QTest::newRow("trailing blank") << "第1套 " << QString() << true;
    QTest::newRow("empty") << "" << QString() << true;
}

void AnsweringTest::answerFolder() {
    QFETCH(QString, set);
    QFETCH(QString, folder);
    QFETCH(bool, present);
    fake::Environment env;
    const QString host = env.files->root() + QStringLiteral("/vaRI Zazodo/答案/模拟考试/") + set;
    if (!folder.isEmpty() && present)
        QVERIFY(QDir().mkpath(host));
    Form31* w = form<Form31>();
    w->showTask(21, QString(), set);
    w->Command1_Click();
    if (folder.isEmpty()) {
        QVERIFY(env.shell.folders.isEmpty() && env.messages.shown.isEmpty());
    } else if (present) {
        QCOMPARE(env.shell.folders, QStringList{host});
        QVERIFY(env.messages.shown.isEmpty());
    } else {
        QVERIFY(env.shell.folders.isEmpty());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].text.section(QStringLiteral("\r\n"), 0, 0),
                 QStringLiteral("文件夹不存在：") + folder);
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("提示"));
    }
}

void AnsweringTest::demonstrationPages() {
    using demolinks::Task;
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    exam->Command4_Click(1);
    Form31* w = form<Form31>();
    // Placed by the program, as its other windows are (the window system
    // would put it under the time bar), wholly on the screen.
    QVERIFY(w->Visible() && w->testAttribute(Qt::WA_Moved));
    QVERIFY(w->screen()->availableGeometry().contains(runtime::frameRect(w)));
    for (int k = 1; k <= 11; ++k)
        w->Label3_Click(k);
    QCOMPARE(env.shell.opened.size(), 10);
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(env.shell.opened[k - 1].target, demolinks::link(QStringLiteral("第1套"), Task::Word, k));
        QVERIFY(!env.shell.opened[k - 1].owner);
        QCOMPARE(env.shell.opened[k - 1].showCommand, 3);
    }
    // After the Excel analysis, numbers 8 to 10 are still up and do nothing.
    exam->Command4_Click(2);
    env.shell.opened.clear();
    w->Label3_Click(1);
    w->Label3_Click(8);
    QVERIFY(shown(w->Label3(8)));
    QCOMPARE(env.shell.opened.size(), 1);
    QCOMPARE(env.shell.opened[0].target, demolinks::link(QStringLiteral("第1套"), Task::Excel, 1));

    // The numbers belong to the set the window was opened for, whatever the
    // set chooser holds later.
    examrun::setCurrentSet(QStringLiteral("第7套"));
    w->Label3_Click(2);
    QCOMPARE(env.shell.opened.last().target, demolinks::link(QStringLiteral("第1套"), Task::Excel, 2));

    // Set 19 opens set 18's pages; a set without pages opens nothing.
    w->showTask(22, QString(), QStringLiteral("第19套"));
    w->Label3_Click(7);
    QCOMPARE(env.shell.opened.last().target, demolinks::link(QStringLiteral("第18套"), Task::Excel, 7));
    env.shell.opened.clear();
    for (const QString& set : {QStringLiteral("第40套"), QStringLiteral("第46套"), QStringLiteral("第１套")}) {
        w->showTask(22, QString(), set);
        w->Label3_Click(1);
    }
    QVERIFY(env.shell.opened.isEmpty());

    // A set without task content: the three solutions are all blank, and
    // the numbers still open the pages of the task the window shows.
    w->Command2_Click();
    examrun::setCurrentSet(QStringLiteral("第5套"));
    form<Form42>()->Label8_Click(); // training exit
    form<Form10>()->Command2_Click();
    QCOMPARE(store().Answer(21), store().Answer(22));
    form<Form16>()->Command4_Click(2);
    w = form<Form31>();
    QCOMPARE(w->Text1->Text(), mockexam::kNoTaskContent);
    w->Label3_Click(4);
    QCOMPARE(env.shell.opened.last().target, demolinks::link(QStringLiteral("第5套"), Task::Excel, 4));
    form<Form16>()->Command4_Click(3);
    w->Label3_Click(8);
    QCOMPARE(env.shell.opened.last().target, demolinks::link(QStringLiteral("第5套"), Task::PowerPoint, 8));
    QVERIFY(!shown(w->Label3(8))); // only "第1套" reveals numbers

    // "关闭": the next opening starts with no number up.
    w->Command2_Click();
    QVERIFY(!isLoaded<Form31>());
    QVERIFY(!shown(form<Form31>()->Label3(1)));
    QCOMPARE(form<Form31>()->task(), 0);
    const int opened = int(env.shell.opened.size());
    form<Form31>()->Label3_Click(1);
    QCOMPARE(int(env.shell.opened.size()), opened);
}

void AnsweringTest::trainingRun() {
    fake::Environment env;
    startTraining(QStringLiteral("第2套"));
    const content::ChoiceSet* set = &examflow::choiceSet(2);
    QCOMPARE(form<Form42>()->Label8->Caption(), QStringLiteral("退出"));
    Form20* pane = startAnswering();
    QVERIFY(pane->Visible() && !form<Form16>()->Visible());

    // Through all twenty with "下一题": even questions wrong first, then
    // right; question 13 ends wrong.
    for (int n = 1; n <= 20; ++n) {
        const content::ChoiceItem& it = set->items.at(std::size_t(n - 1));
        QCOMPARE(store().CurrentChoice, qint16(n));
        QCOMPARE(pane->Text1->Text(), it.stem);
        QCOMPARE(pane->Option1(0)->Caption(), it.options[0]);
        QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(n));
        if (n % 2 == 0) {
            pane->Option1(wrongOption(n))->setValue(true);
            QCOMPARE(pane->Label5->Caption(), answering::kWrong);
            QVERIFY(!shown(pane->Command1));
        }
        pane->Option1(keyOption(n))->setValue(true);
        QCOMPARE(pane->Label5->Caption(), answering::kRight);
        QVERIFY(shown(pane->Command1));
        if (n == 10) {
            pane->Command1_Click();
            QVERIFY(form<Form9>()->Visible());
            QCOMPARE(form<Form9>()->Text1->Text(),
                     QStringLiteral("答案：") + it.key + QStringLiteral("\r\n分析：") + it.analysis);
        }
        if (n == 13)
            pane->Option1(wrongOption(n))->setValue(true);
        pane->Image2_Click(1);
    }
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text, answering::kAllDone);
    for (int n = 1; n <= 20; ++n)
        QVERIFY(cardMarked(pane, n));
    pane->Image3_Click();
    QVERIFY(form<Form16>()->Visible());

    // The Word task's analysis: its solution, no demonstration numbers
    // (only "第1套" reveals them), the answer folder (missing here).
    form<Form16>()->Command4(1)->click();
    Form31* analysis = form<Form31>();
    QVERIFY(analysis->Visible());
    QCOMPARE(analysis->Text1->Text(), examflow::taskSet(2).wordSolution);
    for (int i = 1; i <= 15; ++i)
        QVERIFY(!shown(analysis->Label3(i)));
    analysis->Command1->click();
    QCOMPARE(env.messages.shown.last().text.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("文件夹不存在：C:\\vaRI Zazodo\\答案\\模拟考试\\第2套"));
    analysis->Command2->click();
    QVERIFY(!isLoaded<Form31>());

    // Two task pages' material folders mark their tasks; then the progress
    // view and its "确定".
    form<Form16>()->Image5_Click(0);
    form<Form16>()->Image5_Click(1);
    form<Form42>()->Label2_Click();
    QVERIFY(form<Form15>()->Visible());
    for (int n = 1; n <= 23; ++n)
        QCOMPARE(examrun::isAnswered(n), n != 23);
    form<Form15>()->Command1->click();
    for (bool loaded : {isLoaded<Form15>(), isLoaded<Form16>(), isLoaded<Form21>(), isLoaded<Form42>()})
        QVERIFY(!loaded);
    Form1* sheet = form<Form1>();
    QVERIFY(sheet->Visible());
    for (int n = 1; n <= 20; ++n) {
        const QString key = set->items.at(std::size_t(n - 1)).key;
        const QString chosen = n == 13 ? kLetters.mid(wrongOption(n), 1) : key;
        QCOMPARE(row(n), (QStringList{chosen, key, n == 13 ? "0" : "1"}));
    }
    QCOMPARE(sheet->Text1->Text().left(set->items[0].stem.size()), set->items[0].stem);
    sheet->Label3(22)->click();
    QCOMPARE(sheet->Text1->Text(), examflow::taskSet(2).excelStatement);
    QCOMPARE(sheet->Text2->Text(), examflow::taskSet(2).excelSolution);

    // "退出": back at the mode chooser, still on training and set 2.
    sheet->Command1->click();
    QVERIFY(!isLoaded<Form1>());
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(form<Form43>()->Visible() && form<Form43>()->Option1(0)->Value());
    QCOMPARE(examrun::currentSet(), QStringLiteral("第2套"));
    form<Form43>()->Command3_Click();
    QVERIFY(form<Form60>()->Visible());
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void AnsweringTest::examRun() {
    fake::Environment env;
    startExam(env, 0.1); // int(0.1 * 20) + 1 = 3
    QCOMPARE(examrun::currentSet(), QStringLiteral("第3套"));
    const content::ChoiceSet* set = &examflow::choiceSet(3);
    // The start loaded the pane hidden, without "试题评析".
    QVERIFY(isLoaded<Form20>() && !form<Form20>()->Visible());
    Form20* pane = startAnswering();
    QCOMPARE(pane->Text1->Text(), set->items[0].stem);
    QVERIFY(!shown(pane->Command1));

    // Questions 20 down to 3 by the card; every fifth wrong. No feedback,
    // no "试题评析", the analysis window never up, its text always current.
    for (int n = 20; n >= 3; --n) {
        pane->Label3(n)->click();
        QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(n));
        pane->Option1(n % 5 == 0 ? wrongOption(n) : keyOption(n))->click();
        QCOMPARE(pane->Label5->Caption(), QString());
        QVERIFY(!shown(pane->Command1));
        QVERIFY(!form<Form9>()->Visible());
    }
    pane->Image2(0)->click(); // from 3 to 2
    QCOMPARE(form<Form9>()->Text1->Text(), analysisOf(2));
    QVERIFY(env.messages.shown.isEmpty());
    pane->Image3->click();
    QVERIFY(!isLoaded<Form20>());

    // The PowerPoint task is handed in through its material folder.
    QVERIFY(QDir().mkpath(env.files->root() + QStringLiteral("/vaRI Zazodo/素材/模拟考试/第3套")));
    form<Form16>()->Image5_Click(2);
    form<Form42>()->Timer2->fire();

    // "交卷" counts 18 questions and one task; "取消", then "交卷" and "确定".
    Form42* bar = form<Form42>();
    QCOMPARE(bar->Label8->Caption(), QStringLiteral("交卷"));
    bar->Label8_Click();
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 19"));
    QCOMPARE(form<Form15>()->Label24->Caption(), QStringLiteral(" 4"));
    QCOMPARE(form<Form15>()->Label5->Caption(), QStringLiteral(" 4"));
    form<Form15>()->Command2_Click();
    bar->Label8_Click();
    form<Form15>()->Command1_Click();

    Form1* sheet = form<Form1>();
    QVERIFY(sheet->Visible());
    for (int n = 1; n <= 20; ++n) {
        const QString key = set->items.at(std::size_t(n - 1)).key;
        if (n < 3) {
            QCOMPARE(row(n), (QStringList{QString(), key, QString()}));
            continue;
        }
        const bool right = n % 5 != 0;
        QCOMPARE(row(n), (QStringList{kLetters.mid(right ? keyOption(n) : wrongOption(n), 1), key, right ? "1" : "0"}));
    }
    sheet->Label3_Click(23);
    QCOMPARE(sheet->Text1->Text(), examflow::taskSet(3).powerPointStatement);
    QCOMPARE(sheet->Text2->Text(), store().Answer(23));
    QVERIFY(!sheet->Text2->Text().isEmpty());

    // The close box is "退出": back at the mode chooser in exam mode.
    sheet->close();
    QVERIFY(!isLoaded<Form1>() && !isLoaded<Form42>() && !isLoaded<Form21>());
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(form<Form43>()->Visible() && form<Form43>()->Option1(1)->Value());
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

QTEST_MAIN(AnsweringTest)
#include "tst_answering.moc"
