// A mock-exam run through its windows: the two starts, the content each start
// loads, the time bar, the progress view, the four ends and what carries from
// one run into the next.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "content/exam/form21.h"
#include "content/exam/form24.h"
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
#include "exam/mockexam.h"
#include "exam/windowcycle.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>

using namespace examflow;

namespace {

const QString kStale = QStringLiteral("旧");

// Fills every slot the mock exam uses with a text of another feature.
void fillStale() {
    ItemStore& s = store();
    for (int i = 1; i <= 70; ++i) {
        for (ItemArray* a : {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.Answer, &s.Analysis})
            a->set(i, kStale);
    }
}

bool anyStale(int first, int last) {
    const ItemStore& s = store();
    for (int i = first; i <= last; ++i) {
        for (const ItemArray* a :
             {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.Answer, &s.Analysis}) {
            if (a->get(i) == kStale)
                return true;
        }
    }
    return false;
}

QString taskStatement(int set, int k) {
    const content::ExamTaskSet* t = content::examTaskSet(set);
    if (!t)
        return {};
    return k == 1 ? t->wordStatement : k == 2 ? t->excelStatement : t->powerPointStatement;
}

// The task slots a run shows: statements and solutions of 21 to 23.
bool anyStaleTask() {
    for (int n = 21; n <= 23; ++n) {
        if (store().QuestionText(n) == kStale || store().Answer(n) == kStale)
            return true;
    }
    return false;
}

} // namespace

class ExamRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menusOpenTheModeChooser();
    void modeChooser();
    void setChooser();
    void trainingStart_data();
    void trainingStart();
    void examStart();
    void examStartNeedsTheTick();
    void trainingRunInExamMode();
    void loginBoxes_data();
    void loginBoxes();
    void loginPages();
    void holdersRunOnceAndInOrder();
    void countdown();
    void timeUp();
    void submission();
    void trainingExitAndANewRunStartsClean();
    void resultSheetExit();
    void examWindowFolders();
    void examWindowFaults();
    void officeButtons();
    void taskPagesAndAnalysis();
    void timeBarAboveTheWindowsBroughtForward();
    void timeBarBackAboveTheWindowLeftOnScreen();
    void startAnswering();
    void closeBoxes();
    void windowCycleOrder_data();
    void windowCycleOrder();
    void f6AndTheClosedExamWindow();
    void f6ReachesWhatARunLeftOpen();
    void lockScreen_data();
    void lockScreen();
    void lockScreenPasswordSetting();
    void writtenExamDrawer();
};

void ExamRunTest::menusOpenTheModeChooser() {
    fake::Environment env;
    form<Form60>()->Show();
    QVERIFY(form<Form60>()->Command4->isEnabled());
    form<Form60>()->Command4_Click();
    QVERIFY(!isLoaded<Form60>());
    QVERIFY(form<Form43>()->Visible());
    unload<Form43>();

    form<Form59>()->Show();
    QVERIFY(form<Form59>()->Command4->isEnabled());
    form<Form59>()->Command4_Click();
    QVERIFY(!isLoaded<Form59>());
    QVERIFY(form<Form43>()->Visible());
    // Its "返回" leads to the main menu, not to the alternate one.
    form<Form43>()->Command3_Click();
    QVERIFY(form<Form60>()->Visible());
    QVERIFY(!isLoaded<Form59>());
}

void ExamRunTest::modeChooser() {
    fake::Environment env;
    Form43* chooser = form<Form43>();
    QVERIFY(chooser->Option1(0)->Value());
    QCOMPARE(chooser->Label2->Caption(), Form43::trainingDescription());
    chooser->Option1(1)->setValue(true);
    QCOMPARE(chooser->Label2->Caption(), Form43::examDescription());
    QVERIFY(!examrun::isTraining());

    // Exam mode: the login page opens; the set chooser loads hidden.
    chooser->Command4_Click();
    QVERIFY(form<Form12>()->Visible());
    QVERIFY(!chooser->Visible());
    QVERIFY(isLoaded<Form43>());
    QVERIFY(isLoaded<Form10>() && !form<Form10>()->Visible());
    QCOMPARE(form<Form10>()->Label3->Caption(), QStringLiteral("上机"));
    QCOMPARE(form<Form10>()->Label4->Caption(), QStringLiteral("考试"));
    QCOMPARE(examrun::currentSet(), QStringLiteral("第1套"));

    // Back at the chooser the mode is still exam; training then shows the
    // set chooser with the training badge and the set it held.
    form<Form12>()->Image4_Click();
    QVERIFY(chooser->Visible());
    QVERIFY(chooser->Option1(1)->Value());
    examrun::setCurrentSet(QStringLiteral("第9套"));
    chooser->Option1(0)->setValue(true);
    chooser->Command4_Click();
    QVERIFY(form<Form10>()->Visible());
    QCOMPARE(form<Form10>()->Label4->Caption(), QStringLiteral("训练"));
    QCOMPARE(examrun::currentSet(), QStringLiteral("第9套"));

    // "返回" of the mode chooser loses the mode: the next opening is training.
    form<Form10>()->Command1_Click();
    chooser->Option1(1)->setValue(true);
    chooser->Command3_Click();
    QVERIFY(!isLoaded<Form43>());
    QVERIFY(form<Form60>()->Visible());
    QVERIFY(form<Form43>()->Option1(0)->Value());
    QCOMPARE(form<Form43>()->Label2->Caption(), Form43::trainingDescription());
}

void ExamRunTest::setChooser() {
    fake::Environment env;
    Form10* chooser = form<Form10>();
    QCOMPARE(chooser->Combo1->count(), 40);
    QCOMPARE(chooser->Combo1->itemText(0), QStringLiteral("第1套"));
    QCOMPARE(chooser->Combo1->itemText(39), QStringLiteral("第40套"));
    QCOMPARE(examrun::currentSet(), QStringLiteral("第1套"));
    QCOMPARE(chooser->Text1->Text(), content::examInfoText());
    QCOMPARE(chooser->Text1->Text().split(QStringLiteral("\r\n")).size(), 257);

    // Typed text is taken as typed, with no completion from the list.
    chooser->Combo1->setFocus();
    chooser->Combo1->lineEdit()->setText(QStringLiteral("第"));
    QTest::keyClicks(chooser->Combo1->lineEdit(), QStringLiteral("4"));
    QCOMPARE(examrun::currentSet(), QStringLiteral("第4"));

    // "返回" unloads it; the next load starts at "第1套" again.
    chooser->Combo1->setText(QStringLiteral("第33套"));
    chooser->Command1_Click();
    QVERIFY(!isLoaded<Form10>());
    QVERIFY(form<Form43>()->Visible());
    QCOMPARE(examrun::currentSet(), QStringLiteral("第1套"));
}

void ExamRunTest::trainingStart_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("taskSet");     // task content expected in 21..23; 0: blank
    QTest::addColumn<bool>("taskHolder"); // Form24 loaded
    QTest::addColumn<bool>("blankChoices");
    QTest::newRow("第1套") << QStringLiteral("第1套") << 1 << true << false;
    QTest::newRow("第3套") << QStringLiteral("第3套") << 3 << true << false;
    QTest::newRow("第4套: the bank clears") << QStringLiteral("第4套") << 0 << true << false;
    QTest::newRow("第5套: no task content") << QStringLiteral("第5套") << 0 << false << false;
    QTest::newRow("第21套: no content at all") << QStringLiteral("第21套") << 0 << false << true;
    QTest::newRow("第41套 typed") << QStringLiteral("第41套") << 0 << false << true;
    QTest::newRow("trailing blank") << QStringLiteral("第1套 ") << 0 << false << true;
    QTest::newRow("empty") << QString() << 0 << false << true;
}

void ExamRunTest::trainingStart() {
    QFETCH(QString, set);
    QFETCH(int, taskSet);
    QFETCH(bool, taskHolder);
    QFETCH(bool, blankChoices);
    fake::Environment env;
    fillStale();
    startTraining(set);

    Form42* bar = form<Form42>();
    QVERIFY(bar->Visible());
    QVERIFY(!bar->Timer1->Enabled() && !bar->Timer2->Enabled());
    QCOMPARE(bar->Label4->Caption(), QString());
    QCOMPARE(bar->Label4->font().pointSizeF(), 8.0);
    QCOMPARE(bar->Label8->Caption(), QStringLiteral("退出"));
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("119"));
    QCOMPARE(bar->Label3->Caption(), QStringLiteral("60"));
    QVERIFY(env.placement.onTop.contains(bar));

    QVERIFY(form<Form16>()->Visible());
    QVERIFY(!form<Form10>()->Visible() && isLoaded<Form10>());
    QCOMPARE(isLoaded<Form24>(), taskHolder);
    // The store holds exactly the chosen set from the start: the questions
    // load with the tasks.
    QCOMPARE(isLoaded<Form21>(), mockexam::choiceRowAccepts(set));
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(store().QuestionText(20 + k), taskSet ? taskStatement(taskSet, k) : QString());
        QVERIFY(!form<Form16>()->Command4(k)->isHidden());
    }
    // A set without tasks says so on its pages.
    QCOMPARE(form<Form16>()->Text1->Text(), mockexam::shownTaskText(store().QuestionText(21)));
    QCOMPARE(form<Form16>()->Text3->Text(), taskSet ? store().QuestionText(23) : mockexam::kNoTaskContent);
    QVERIFY(!anyStaleTask());
    // No choice slot keeps an earlier text.
    Q_UNUSED(blankChoices);
    QVERIFY(!anyStale(1, 20));
}

void ExamRunTest::examStart() {
    // The draw picks among the sets with questions only.
    for (double r : {0.0, 0.5, 0.99999}) {
        fake::Environment env;
        startExam(env, r);
        const int n = mockexam::choiceBankSet(examrun::currentSet());
        QVERIFY(n >= 1 && n <= 20);
        QVERIFY(!store().QuestionText(1).isEmpty());
    }

    fake::Environment env;
    fillStale();
    startExam(env, 0.31); // int(0.31 * 20) + 1 = 7
    QCOMPARE(examrun::currentSet(), QStringLiteral("第7套"));
    QVERIFY(!isLoaded<Form14>());
    QVERIFY(isLoaded<Form12>() && !form<Form12>()->Visible());

    Form42* bar = form<Form42>();
    QVERIFY(bar->Timer1->Enabled() && bar->Timer2->Enabled());
    QCOMPARE(bar->Timer1->Interval(), 63000);
    QCOMPARE(bar->Timer2->Interval(), 1000);
    QCOMPARE(bar->Label8->Caption(), QStringLiteral("交卷"));
    QCOMPARE(bar->Label4->Caption(), QStringLiteral(":"));

    // The questions of set 7 are in, the task pages blank.
    QVERIFY(isLoaded<Form21>() && !isLoaded<Form24>());
    const content::ChoiceSet* seven = &examflow::choiceSet(7);
    QVERIFY(seven);
    QCOMPARE(store().QuestionText(1), seven->items.front().stem);
    QCOMPARE(store().Answer(20), seven->items.at(19).key);
    QVERIFY(!anyStale(1, 20) && !anyStaleTask());
    QCOMPARE(form<Form16>()->Text2->Text(), mockexam::kNoTaskContent);

    QVERIFY(form<Form16>()->Visible());
    for (int k = 1; k <= 3; ++k)
        QVERIFY(form<Form16>()->Command4(k)->isHidden());
    QVERIFY(isLoaded<Form20>() && !form<Form20>()->Visible());
    QVERIFY(!form<Form20>()->Command1->isVisibleTo(form<Form20>()));
}

void ExamRunTest::examStartNeedsTheTick() {
    fake::Environment env;
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    form<Form12>()->Image5_Click();
    form<Form13>()->Image4_Click();
    env.random.values = {0.0};
    form<Form14>()->Timer1->fire();
    QVERIFY(!form<Form14>()->Timer1->Enabled());
    env.messages.shown.clear();
    form<Form14>()->Image3_Click();
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text, QStringLiteral("只有勾选了已阅读才能进行考试！"));
    QCOMPARE(env.messages.shown[0].flags, 0x21);
    QCOMPARE(env.messages.shown[0].title, QStringLiteral("全国计算机等级考试_信息提示"));
    QVERIFY(!isLoaded<Form42>() && !isLoaded<Form16>() && !isLoaded<Form24>() && !isLoaded<Form21>());
    QVERIFY(isLoaded<Form14>());

    // The exit leaves the drawn set in the set chooser.
    form<Form14>()->Image4_Click();
    QVERIFY(form<Form43>()->Visible());
    QCOMPARE(examrun::currentSet(), QStringLiteral("第1套"));
    form<Form43>()->Option1(0)->setValue(true);
    examrun::setCurrentSet(QStringLiteral("第2套"));
    form<Form43>()->Command4_Click();
    QCOMPARE(form<Form10>()->Combo1->Text(), QStringLiteral("第2套"));
}

// The login page's exit for an unknown number shows the set chooser in exam
// mode. Its "确定" begins a training run: the start decides the time bar and
// the analysis buttons, the mode the answer pane's feedback, which it gives
// none of.
void ExamRunTest::trainingRunInExamMode() {
    fake::Environment env;
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    form<Form12>()->Text1->setText(QStringLiteral("123"));
    env.messages.answers = {platform::Button::Yes};
    form<Form12>()->Image5_Click();
    QVERIFY(form<Form10>()->Visible());
    examrun::setCurrentSet(QStringLiteral("第2套"));
    form<Form10>()->Command2_Click();

    QCOMPARE(form<Form42>()->Label8->Caption(), QStringLiteral("退出"));
    QVERIFY(!form<Form42>()->Timer1->Enabled());
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!form<Form16>()->Command4(k)->isHidden());
    form<Form16>()->Image3_Click();
    Form20* pane = form<Form20>();
    const int key = QStringLiteral("ABCD").indexOf(store().Answer(1));
    pane->Option1(key)->setValue(true);
    QVERIFY(examrun::isAnswered(1));
    QCOMPARE(pane->Label5->Caption(), QString());
    QVERIFY(!pane->Command1->isVisibleTo(pane));
    pane->Option1((key + 1) % 4)->setValue(true);
    QCOMPARE(pane->Label5->Caption(), QString());
}

void ExamRunTest::loginBoxes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("then"); // the window on screen afterwards
    const QString confirm = QStringLiteral("您输入的准考证号是：428736254718\n您的姓名是：模拟者\n"
                                           "您的身份证号是：******************\n请问是否正确？");
    QTest::newRow("accepted, Yes") << QStringLiteral("428736254718") << int(platform::Button::Yes) << confirm << 0x34
                                   << QStringLiteral("Form13");
    QTest::newRow("accepted, No") << QStringLiteral("428736254718") << int(platform::Button::No) << confirm << 0x34
                                  << QStringLiteral("Form12");
    QTest::newRow("empty, OK") << QString() << int(platform::Button::Ok)
                               << QStringLiteral("准考证号不能为空，请重新登录！") << 0x21 << QStringLiteral("Form12");
    QTest::newRow("empty, Cancel") << QString() << int(platform::Button::Cancel)
                                   << QStringLiteral("准考证号不能为空，请重新登录！") << 0x21
                                   << QStringLiteral("Form12");
    QTest::newRow("blank after, default No")
        << QStringLiteral("428736254718 ") << -1 << QStringLiteral("准考证号：428736254718 不存在，退出登录系统吗？")
        << 0x134 << QStringLiteral("Form12");
    QTest::newRow("unknown, Yes") << QStringLiteral("123") << int(platform::Button::Yes)
                                  << QStringLiteral("准考证号：123不存在，退出登录系统吗？") << 0x134
                                  << QStringLiteral("Form10");
    // The whole typed text is what is checked, kept in the field and given to
    // the box (the box shortens only what would not fit the screen).
    const auto unknown = [](const QString& typed) {
        return QStringLiteral("准考证号：") + typed + QStringLiteral("不存在，退出登录系统吗？");
    };
    const QString digits = QStringLiteral("1234567890").repeated(1000);
    QTest::newRow("80 digits") << digits.left(80) << int(platform::Button::No) << unknown(digits.left(80)) << 0x134
                               << QStringLiteral("Form12");
    QTest::newRow("10,000 digits") << digits << int(platform::Button::No) << unknown(digits) << 0x134
                                   << QStringLiteral("Form12");
    QTest::newRow("the number with 9,988 more digits")
        << QStringLiteral("428736254718") + digits.left(9988) << int(platform::Button::Yes)
        << unknown(QStringLiteral("428736254718") + digits.left(9988)) << 0x134 << QStringLiteral("Form10");
}

void ExamRunTest::loginBoxes() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, then);
    fake::Environment env;
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    Form12* login = form<Form12>();
    QCOMPARE(login->Text1->Text(), QStringLiteral("428736254718"));
    login->Text1->setText(typed);
    if (answer >= 0)
        env.messages.answers = {platform::Button(answer)};
    login->Image5_Click();
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text, text);
    QCOMPARE(env.messages.shown[0].flags, flags);
    QCOMPARE(env.messages.shown[0].title, QStringLiteral("全国计算机等级考试"));
    if (then == QLatin1String("Form13")) {
        QVERIFY(form<Form13>()->Visible());
        QVERIFY(isLoaded<Form12>() && !login->Visible());
    } else if (then == QLatin1String("Form10")) {
        QVERIFY(form<Form10>()->Visible());
        QCOMPARE(form<Form10>()->Label4->Caption(), QStringLiteral("考试"));
        QVERIFY(!isLoaded<Form12>());
    } else {
        QVERIFY(login->Visible());
        QCOMPARE(login->Text1->Text(), typed);
        QVERIFY(!isLoaded<Form13>() || !form<Form13>()->Visible());
    }
}

void ExamRunTest::loginPages() {
    fake::Environment env;
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    Form12* login = form<Form12>();
    QVERIFY(login->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(login->windowFlags() & Qt::Tool, Qt::Tool);
    login->Image5_Click();
    // Re-enter shows the login page with its text; next leads back.
    form<Form13>()->Image3_Click();
    QVERIFY(login->Visible() && !form<Form13>()->Visible());
    login->Image5_Click();
    QVERIFY(form<Form13>()->Visible());
    QCOMPARE(form<Form13>()->Label1->Caption(), QStringLiteral("模拟者"));
    QCOMPARE(form<Form13>()->Label3->Caption(), QStringLiteral("******************"));
    form<Form13>()->Image4_Click();
    QVERIFY(!isLoaded<Form13>());
    QVERIFY(form<Form14>()->Visible());
    QVERIFY(form<Form14>()->Timer1->Enabled());
    QCOMPARE(form<Form14>()->Timer1->Interval(), 100);

    // Exits of the details and rules pages return to the chooser; the login
    // page stays loaded with the text last typed.
    form<Form14>()->Image4_Click();
    QVERIFY(!isLoaded<Form14>() && form<Form43>()->Visible());
    form<Form43>()->Command4_Click();
    QCOMPARE(form<Form12>(), login);
    login->Image5_Click();
    form<Form13>()->Image2_Click();
    QVERIFY(!isLoaded<Form13>() && form<Form43>()->Visible());
}

void ExamRunTest::holdersRunOnceAndInOrder() {
    fake::Environment env;
    // The task bank runs first: its clearing would wipe the questions.
    startExam(env, 0.0); // 第1套
    const content::ChoiceSet* one = &examflow::choiceSet(1);
    QVERIFY(one);
    QCOMPARE(store().QuestionText(1), one->items.front().stem);
    QCOMPARE(store().OptionA(1), one->items.front().options[0]);
    QCOMPARE(store().OptionB(1), one->items.front().options[1]);
    QCOMPARE(store().QuestionText(21), taskStatement(1, 1));
    if (const content::ExamTaskSet* t = content::examTaskSet(1)) {
        QStringList parts(t->powerPointParts.begin(), t->powerPointParts.end());
        QCOMPARE(store().Answer(23), parts.join(QStringLiteral("\r\n")));
    }

    // A loaded holder leaves the store alone, even for another set.
    store().QuestionText.set(1, QStringLiteral("改过"));
    examrun::setCurrentSet(QStringLiteral("第2套"));
    form<Form16>()->Image3_Click();
    QCOMPARE(store().QuestionText(1), QStringLiteral("改过"));
    // After an unload the next dispatch runs the bank again.
    unload<Form21>();
    examrun::loadChoiceBank();
    QCOMPARE(store().QuestionText(1), examflow::choiceSet(2).items.front().stem);
}

void ExamRunTest::countdown() {
    fake::Environment env;
    startExam(env, 0.5);
    Form42* bar = form<Form42>();
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("119"));
    bar->Timer2->fire();
    QCOMPARE(bar->Label3->Caption(), QStringLiteral("59"));
    for (int i = 0; i < 59; ++i)
        bar->Timer2->fire();
    QCOMPARE(bar->Label3->Caption(), QStringLiteral("0"));
    bar->Timer2->fire();
    QCOMPARE(bar->Label3->Caption(), QStringLiteral("59"));

    for (int i = 0; i < 114; ++i)
        bar->Timer1->fire();
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("5"));
    QVERIFY(!isLoaded<Form17>());
    bar->Timer1->fire(); // the 115th tick
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("4"));
    QVERIFY(form<Form17>()->Visible());
    form<Form17>()->Command1_Click();
    for (int i = 0; i < 3; ++i)
        bar->Timer1->fire();
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("1"));
    QVERIFY(!isLoaded<Form17>()); // once only
    QVERIFY(env.messages.shown.isEmpty());

    // "帮助" does nothing; "隐藏试题" and "显示试题" toggle the exam window.
    QVERIFY(form<Form16>()->Visible());
    bar->Label6_Click();
    QVERIFY(!form<Form16>()->Visible());
    QCOMPARE(bar->Label6->Caption(), QStringLiteral("显示试题"));
    bar->Label6_Click();
    QVERIFY(form<Form16>()->Visible());
    QCOMPARE(bar->Label6->Caption(), QStringLiteral("隐藏试题"));
}

void ExamRunTest::timeUp() {
    fake::Environment env;
    startExam(env, 0.5);
    Form42* bar = form<Form42>();
    bar->Minutes = 1;
    examrun::markAnswered(3);
    form<Form16>()->Image3_Click(); // the answer pane is open
    QVERIFY(form<Form20>()->Visible());

    // While the box is open, the minute timer does not re-enter, and a mark
    // set meanwhile still counts.
    int whileOpen = 0;
    env.messages.whileOpen = [&](const fake::Box&) {
        ++whileOpen;
        bar->Timer1->fire();
        examrun::markAnswered(21);
    };
    bar->Timer1->fire();
    QCOMPARE(whileOpen, 1);
    QCOMPARE(bar->Minutes, 0);
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text, QStringLiteral("时间已到，考试结束！"));
    QCOMPARE(env.messages.shown[0].flags, 0);
    QCOMPARE(env.messages.shown[0].title, QString());

    QVERIFY(!isLoaded<Form16>());
    QVERIFY(!isLoaded<Form20>());
    QCOMPARE(store().CurrentChoice, qint16(0));
    QVERIFY(form<Form15>()->Visible());
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 2"));
    QCOMPARE(form<Form15>()->Label24->Caption(), QStringLiteral(" 21"));
    QCOMPARE(form<Form15>()->Label5->Caption(), QStringLiteral(" 21"));
    // The bar goes on: the holders stay, the minutes run below zero.
    env.messages.whileOpen = nullptr;
    QVERIFY(isLoaded<Form42>() && isLoaded<Form21>());
    bar->Timer1->fire();
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("-1"));
    QCOMPARE(env.messages.shown.size(), 1);
    bar->Minutes = 40000; // a plain integer: no 16-bit wrap
    bar->Timer1->fire();
    QCOMPARE(bar->Label5->Caption(), QStringLiteral("39999"));

    form<Form15>()->Command1_Click();
    QVERIFY(!isLoaded<Form42>() && !isLoaded<Form24>() && !isLoaded<Form15>());
    QVERIFY(form<Form1>()->Visible());
}

void ExamRunTest::submission() {
    fake::Environment env;
    startExam(env, 0.2); // 第5套
    Form42* bar = form<Form42>();
    // "作答进度" shows the counts of the marks on screen.
    bar->Label2_Click();
    QVERIFY(form<Form15>()->Visible());
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 0"));
    form<Form15>()->Command2_Click();
    QVERIFY(!form<Form15>()->Visible());

    bar->Label8_Click();
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 0"));
    QCOMPARE(form<Form15>()->Label24->Caption(), QStringLiteral(" 23"));
    QCOMPARE(store().AnsweredCount + store().UnansweredCount, 23);
    for (int n = 1; n <= 23; ++n)
        examrun::markAnswered(n);
    examrun::markAnswered(23); // again: changes nothing
    bar->Label8_Click();
    bar->Label8_Click(); // counts from zero each time
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 23"));
    QCOMPARE(form<Form15>()->Label5->Caption(), QStringLiteral(" 0"));
    QCOMPARE(form<Form15>()->Shape2(23)->fillStyle(), Shape::Solid);
    QVERIFY(bar->Timer1->Enabled()); // nothing stops at "交卷"

    form<Form15>()->Command1_Click();
    for (bool loaded : {isLoaded<Form15>(), isLoaded<Form16>(), isLoaded<Form42>(), isLoaded<Form24>()})
        QVERIFY(!loaded);
    QVERIFY(form<Form1>()->Visible());
    // The sheet's load ran the choice bank again (its holder had gone with
    // the teardown) and brought the keys of the set back.
    QCOMPARE(form<Form1>()->Text4(1)->Text(), examflow::choiceSet(5).items.front().key);
    QVERIFY(isLoaded<Form21>());
    QVERIFY(isLoaded<Form43>() && !form<Form43>()->Visible());
    QVERIFY(isLoaded<Form10>() && !form<Form10>()->Visible());
}

void ExamRunTest::trainingExitAndANewRunStartsClean() {
    fake::Environment env;
    startTraining(QStringLiteral("第2套"));
    examrun::markAnswered(1);
    examrun::markAnswered(2);
    form<Form1>()->Text5(1)->setText(QStringLiteral("B"));
    form<Form16>()->Image3_Click();
    QVERIFY(form<Form20>()->Visible());

    form<Form42>()->Label8_Click(); // "退出"
    for (bool loaded : {isLoaded<Form16>(), isLoaded<Form21>(), isLoaded<Form42>(), isLoaded<Form24>()})
        QVERIFY(!loaded);
    QVERIFY(form<Form10>()->Visible());
    QVERIFY(!form<Form43>()->Visible() && isLoaded<Form43>());
    // The run is over: nothing of it grades, counts or submits any more.
    QVERIFY(!isLoaded<Form15>() && !isLoaded<Form1>() && !isLoaded<Form20>());
    QCOMPARE(examrun::currentSet(), QStringLiteral("第2套"));

    // The next run starts with no mark, no row and no pane of this one.
    form<Form10>()->Command2_Click();
    QVERIFY(!isLoaded<Form1>() && !isLoaded<Form20>());
    QVERIFY(!examrun::isAnswered(1) && !examrun::isAnswered(2));
    form<Form42>()->Label2_Click();
    QCOMPARE(form<Form15>()->Label21->Caption(), QStringLiteral(" 0"));
    QVERIFY(form<Form1>()->Text5(1)->Text().isEmpty());
}

void ExamRunTest::resultSheetExit() {
    fake::Environment env;
    startExam(env, 0.6);
    const QString set = examrun::currentSet();
    form<Form42>()->Label8_Click();
    form<Form15>()->Command1_Click();
    store().CurrentChoice = 7;
    form<Form1>()->Command1_Click();
    QCOMPARE(store().CurrentChoice, qint16(0));
    for (bool loaded :
         {isLoaded<Form1>(), isLoaded<Form16>(), isLoaded<Form21>(), isLoaded<Form42>(), isLoaded<Form24>()})
        QVERIFY(!loaded);
    QVERIFY(form<Form43>()->Visible());
    QVERIFY(form<Form43>()->Option1(1)->Value()); // the mode of the run just ended
    QVERIFY(isLoaded<Form12>() && !form<Form12>()->Visible());
    // Training next: the set chooser shows the drawn set, badge "训练".
    form<Form43>()->Option1(0)->setValue(true);
    form<Form43>()->Command4_Click();
    QCOMPARE(examrun::currentSet(), set);
    QCOMPARE(form<Form10>()->Label4->Caption(), QStringLiteral("训练"));
}

void ExamRunTest::examWindowFolders() {
    fake::Environment env;
    const QString root = env.files->root();
    // Nothing there: drive C's folder, "verid" and the examinee folder are made.
    QDir(root).removeRecursively();
    startTraining(QStringLiteral("第3套"));
    const QString examinee = env.files->hostPath(QStringLiteral("c:\\verid\\32569226"));
    QVERIFY(QFileInfo(examinee).isDir());
    QCOMPARE(env.files->currentFolders.last(), examinee);
    QVERIFY(env.messages.shown.isEmpty());

    // Present: nothing is made, the folder is entered again.
    unload<Form16>();
    env.files->failCreate = true;
    form<Form16>();
    QCOMPARE(env.files->currentFolders.last(), examinee);
    QVERIFY(env.messages.shown.isEmpty());

    // The time bar opens the same folder under its other spelling.
    form<Form42>()->Label1_Click();
    QCOMPARE(env.shell.folders, QStringList{examinee});

    // A material folder: missing gets a notice naming it; present opens.
    Form16* exam = form<Form16>();
    exam->Image5_Click(1);
    QVERIFY(examrun::isAnswered(22));
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].text.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("文件夹不存在：C:\\vaRI Zazodo\\素材\\模拟考试\\第3套"));
    QCOMPARE(env.messages.shown[0].title, QStringLiteral("提示"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/vaRI Zazodo/素材/模拟考试/第3套")));
    exam->Image5_Click(1);
    QCOMPARE(env.shell.folders.last(), root + QStringLiteral("/vaRI Zazodo/素材/模拟考试/第3套"));
    QCOMPARE(env.messages.shown.size(), 1);

    // A file manager that does not start gets a notice too.
    env.shell.folderResult = false;
    form<Form42>()->Label1_Click();
    QCOMPARE(env.messages.shown.size(), 2);
    QVERIFY(env.messages.shown[1].text.contains(QStringLiteral("c:\\Verid\\32569226")));

    // A set outside "第1套" to "第40套" still marks, and opens nothing.
    env.shell.folders.clear();
    examrun::setCurrentSet(QStringLiteral("第41套"));
    exam->Image5_Click(0);
    QVERIFY(examrun::isAnswered(21));
    QVERIFY(!examrun::isAnswered(23));
    QVERIFY(env.shell.folders.isEmpty());
    QCOMPARE(env.messages.shown.size(), 2);
}

void ExamRunTest::examWindowFaults() {
    fake::Environment env;
    env.files->failCreate = true;
    startTraining(QStringLiteral("第1套"));
    // The window still opens with its tasks; the box says what failed.
    QVERIFY(form<Form16>()->Visible());
    QCOMPARE(form<Form16>()->Text1->Text(), taskStatement(1, 1));
    QCOMPARE(env.messages.shown.size(), 1);
    QVERIFY(env.messages.shown[0].text.startsWith(QStringLiteral("无法创建文件夹：c:\\verid\r\n")));

    unload<Form16>();
    env.files->failCreate = false;
    env.files->failChange = true;
    form<Form16>();
    QCOMPARE(env.messages.shown.size(), 2);
    QVERIFY(env.messages.shown[1].text.startsWith(QStringLiteral("无法进入文件夹：")));
    // The time bar's folder button: the folder is missing on this drive C.
    QDir(env.files->root()).removeRecursively();
    form<Form42>()->Label1_Click();
    QCOMPARE(env.messages.shown.size(), 3);
    QCOMPARE(env.messages.shown[2].text.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("文件夹不存在：c:\\Verid\\32569226"));
    QVERIFY(env.shell.folders.isEmpty());
}

void ExamRunTest::officeButtons() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    const QString examinee = env.files->hostPath(QStringLiteral("c:\\verid\\32569226"));
    // Every task page offers all three; each click starts once more.
    exam->Image10(0)->click();
    exam->Image11(2)->click();
    exam->Image12(1)->click();
    exam->Image12(1)->click();
    QCOMPARE(env.office.started.size(), 4);
    QCOMPARE(env.office.started[0].first, platform::OfficeApp::Writer);
    QCOMPARE(env.office.started[1].first, platform::OfficeApp::Calc);
    QCOMPARE(env.office.started[3].first, platform::OfficeApp::Impress);
    QCOMPARE(env.office.started[0].second, examinee);
    QVERIFY(env.messages.shown.isEmpty());

    env.office.result = platform::StartResult::NotInstalled;
    exam->Image11_Click();
    QCOMPARE(env.messages.shown.size(), 1);
    QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("LibreOffice")));
    env.office.result = platform::StartResult::Failed;
    exam->Image12_Click();
    QCOMPARE(env.messages.shown.size(), 2);
    QVERIFY(env.messages.shown[1].text.contains(QStringLiteral("启动失败")));
    QVERIFY(exam->Visible());
}

void ExamRunTest::taskPagesAndAnalysis() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    QCOMPARE(exam->page(), 1);
    exam->Image14(0)->click();
    QCOMPARE(exam->page(), 3);
    exam->Check1(1)->click(); // tick on the Excel page
    QVERIFY(env.placement.onTop.contains(exam));
    QVERIFY(!exam->Check1(2)->Value());
    exam->Image15(2)->click();
    QCOMPARE(exam->page(), 4);
    exam->Image13(3)->click();
    QCOMPARE(exam->page(), 2);
    exam->Image14(1)->click();
    QVERIFY(exam->Check1(1)->Value()); // the page kept its tick
    QCOMPARE(exam->Text2->Text(), taskStatement(1, 2));

    // The analysis shows the solution and, for "第1套", the numbers of the
    // task's demonstration pages (10 Word, 7 Excel, 8 PowerPoint).
    exam->Command4(1)->click();
    QVERIFY(form<Form31>()->Visible());
    QCOMPARE(form<Form31>()->Text1->Text(), store().Answer(21));
    QCOMPARE(form<Form31>()->task(), 21);
    QVERIFY(form<Form31>()->Label3(10)->isVisibleTo(form<Form31>()));
    QVERIFY(!form<Form31>()->Label3(11)->isVisibleTo(form<Form31>()));
    exam->Command4_Click(2);
    QCOMPARE(form<Form31>()->Text1->Text(), store().Answer(22));
    QCOMPARE(form<Form31>()->task(), 22);
    QVERIFY(form<Form31>()->Label3(10)->isVisibleTo(form<Form31>())); // never hidden again
    unload<Form31>();
    examrun::setCurrentSet(QStringLiteral("第2套"));
    exam->Command4_Click(3);
    for (int i = 1; i <= 15; ++i)
        QVERIFY(!form<Form31>()->Label3(i)->isVisibleTo(form<Form31>())); // only "第1套" reveals numbers
    // Nor does a set with no demonstration pages.
    unload<Form31>();
    examrun::setCurrentSet(QStringLiteral("第40套"));
    exam->Command4_Click(1);
    for (int i = 1; i <= 15; ++i)
        QVERIFY(!form<Form31>()->Label3(i)->isVisibleTo(form<Form31>()));
}

void ExamRunTest::startAnswering() {
    {
        // A set without questions shows a blank pane, not another feature's text.
        fake::Environment env;
        fillStale();
        startTraining(QStringLiteral("第30套"));
        form<Form16>()->Image3_Click();
        QCOMPARE(form<Form20>()->Text1->Text(), QString());
        QCOMPARE(form<Form20>()->Option1(0)->Caption(), QString());
        QCOMPARE(form<Form9>()->Text1->Text(), QStringLiteral("答案：\r\n分析："));
    }
    fake::Environment env;
    fillStale();
    startTraining(QStringLiteral("第6套"));
    QVERIFY(isLoaded<Form21>());
    Form16* exam = form<Form16>();
    exam->Image3->click();
    const content::ChoiceItem& first = examflow::choiceSet(6).items.front();
    QCOMPARE(store().CurrentChoice, qint16(1));
    Form20* pane = form<Form20>();
    QVERIFY(pane->Visible());
    QVERIFY(!exam->Visible() && isLoaded<Form16>());
    QVERIFY(!pane->Command1->isVisibleTo(pane));
    QCOMPARE(pane->Text1->Text(), first.stem);
    QCOMPARE(pane->Option1(3)->Caption(), first.options[3]);
    QCOMPARE(form<Form9>()->Text1->Text(),
             QStringLiteral("答案：") + first.key + QStringLiteral("\r\n分析：") + first.analysis);
    QVERIFY(!form<Form9>()->Visible());
}

void ExamRunTest::closeBoxes() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    // The exam window's close box hides it the way "隐藏试题" does.
    form<Form16>()->close();
    QVERIFY(isLoaded<Form16>() && !form<Form16>()->Visible());
    QCOMPARE(form<Form42>()->Label6->Caption(), QStringLiteral("显示试题"));
    form<Form42>()->Label6_Click();
    QVERIFY(form<Form16>()->Visible());
    // The progress view's is its "取消".
    form<Form42>()->Label2_Click();
    form<Form15>()->close();
    QVERIFY(isLoaded<Form15>() && !form<Form15>()->Visible());
    // The time bar's is its last button: here "退出".
    form<Form42>()->close();
    QVERIFY(!isLoaded<Form42>() && form<Form10>()->Visible());
    // The set chooser's and the mode chooser's are their "返回".
    form<Form10>()->close();
    QVERIFY(!isLoaded<Form10>() && form<Form43>()->Visible());
    form<Form43>()->close();
    QVERIFY(!isLoaded<Form43>() && form<Form60>()->Visible());
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

// F6 and Shift+F6 between the windows of a run: the next window on screen
// in their order, round; nothing where no other is on screen.
void ExamRunTest::windowCycleOrder_data() {
    QTest::addColumn<QList<bool>>("onScreen");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("reached");
    const QList<bool> examAndBar{true, true, false, false, false, false};
    const QList<bool> paneBarProgress{false, true, true, false, false, true};
    QTest::newRow("exam window → time bar") << examAndBar << 0 << true << 1;
    QTest::newRow("time bar → round to the exam window") << examAndBar << 1 << true << 0;
    QTest::newRow("Shift: exam window → round to the time bar") << examAndBar << 0 << false << 1;
    QTest::newRow("skips what is not on screen") << paneBarProgress << 2 << true << 5;
    QTest::newRow("round, skipping the hidden exam window") << paneBarProgress << 5 << true << 1;
    QTest::newRow("Shift: skips back") << paneBarProgress << 5 << false << 2;
    QTest::newRow("from a window that went: the next one") << paneBarProgress << 0 << true << 1;
    QTest::newRow("from none: the first") << paneBarProgress << -1 << true << 1;
    QTest::newRow("Shift from none: the last") << paneBarProgress << -1 << false << 5;
    QTest::newRow("alone on screen: nowhere") << QList<bool>{false, true, false} << 1 << true << -1;
    QTest::newRow("nothing on screen") << QList<bool>{false, false} << -1 << true << -1;
}

void ExamRunTest::windowCycleOrder() {
    QFETCH(QList<bool>, onScreen);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, reached);
    QCOMPARE(windowcycle::next(std::vector<bool>(onScreen.begin(), onScreen.end()), from, forward), reached);
}

// F6 typed in a window of a run reaches the next one on screen, Shift+F6
// the one before; the exam window closed by the learner hands the keyboard
// to the time bar. (Under a real window manager: tst_orca.)
void ExamRunTest::f6AndTheClosedExamWindow() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    Form42* bar = form<Form42>();
    QTRY_VERIFY(exam->isActiveWindow());
    QVERIFY(!bar->isActiveWindow()); // the start activates the exam window alone
    QTest::keyClick(exam->focusWidget() ? exam->focusWidget() : exam, Qt::Key_F6);
    QTRY_VERIFY(bar->isActiveWindow());
    QVERIFY(bar->focusWidget() && bar->focusWidget()->hasFocus());
    QTest::keyClick(bar->focusWidget(), Qt::Key_F6);
    QTRY_VERIFY(exam->isActiveWindow());
    // Closed, the exam window hides as "隐藏试题" does: the time bar has the
    // keyboard.
    exam->close();
    QVERIFY(!exam->isVisible());
    QTRY_VERIFY(bar->isActiveWindow());
    // The progress view joins the round; the hidden exam window is skipped.
    bar->Label2_Click();
    Form15* progress = form<Form15>();
    QTRY_VERIFY(progress->isActiveWindow());
    QTest::keyClick(progress->focusWidget() ? progress->focusWidget() : progress, Qt::Key_F6);
    QTRY_VERIFY(bar->isActiveWindow());
    QTest::keyClick(bar->focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(progress->isActiveWindow());
}

// The task analysis outlives a run and is kept out of Alt+Tab: from the set
// chooser that the training exit shows, F6 reaches it, and F6 there goes
// back to the chooser.
void ExamRunTest::f6ReachesWhatARunLeftOpen() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form16* exam = form<Form16>();
    QTRY_VERIFY(exam->isActiveWindow());
    exam->Command4_Click(1); // 试题分析
    Form31* analysis = form<Form31>();
    QTRY_VERIFY(analysis->isActiveWindow());
    QTest::keyClick(analysis->focusWidget() ? analysis->focusWidget() : analysis, Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(form<Form42>()->isActiveWindow());
    QTest::keyClick(form<Form42>()->Label8, Qt::Key_Space); // 退出
    Form10* chooser = form<Form10>();
    QTRY_VERIFY(chooser->isActiveWindow());
    QVERIFY(!isLoaded<Form42>() && analysis->isVisible());
    QTest::keyClick(chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_F6);
    QTRY_VERIFY(analysis->isActiveWindow());
    QTest::keyClick(analysis->focusWidget() ? analysis->focusWidget() : analysis, Qt::Key_F6);
    QTRY_VERIFY(chooser->isActiveWindow());
    QTest::keyClick(chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_F6, Qt::ShiftModifier);
    QTRY_VERIFY(analysis->isActiveWindow());
}

void ExamRunTest::lockScreen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("the password") << QStringLiteral("70583") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blank before") << QStringLiteral(" 70583") << false;
    QTest::newRow("blank after") << QStringLiteral("70583 ") << false;
    QTest::newRow("another") << QStringLiteral("12345") << false;
}

void ExamRunTest::lockScreen() {
    QFETCH(QString, typed);
    QFETCH(bool, right);
    fake::Environment env;
    qunsetenv("LUMBRA_LOCK_PASSWORD");
    Form46* lock = form<Form46>();
    lock->Show();
    QVERIFY(lock->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(lock->Label1->Caption(), QStringLiteral("系统正在进行交卷处理，请稍候！"));
    QVERIFY(!lock->Text1->isVisibleTo(lock) && !lock->Command1->isVisibleTo(lock) && !lock->Label4->isVisibleTo(lock));
    QCOMPARE(lock->Timer2->Interval(), 5000);
    lock->Timer2->fire();
    QCOMPARE(lock->Label1->Caption(), QStringLiteral("交卷正常，请监考老师输入结束密码："));
    QVERIFY(lock->Text1->isVisibleTo(lock) && lock->Command1->isVisibleTo(lock));
    QCOMPARE(lock->Text1->echoMode(), QLineEdit::Password);

    lock->Text1->setText(typed);
    // Every typed character shows as "*", whatever mark the style prefers.
    QCOMPARE(lock->Text1->displayText(), QString(typed.size(), QLatin1Char('*')));
    lock->Command1_Click();
    if (right) {
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(!isLoaded<Form46>());
        QVERIFY(form<Form42>()->Visible());
        QCOMPARE(form<Form42>()->Label5->Caption(), QStringLiteral("119"));
        QVERIFY(form<Form42>()->Timer1->Enabled());
    } else {
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].text, QStringLiteral("输入的密码不正确！"));
        QCOMPARE(env.messages.shown[0].flags, 0);
        QCOMPARE(env.messages.shown[0].title, QString());
        QVERIFY(lock->Text1->Text().isEmpty());
        QVERIFY(lock->Visible());
    }
}

void ExamRunTest::lockScreenPasswordSetting() {
    // A password of the invigilator's own: used, and never shown.
    fake::Environment env;
    qputenv("LUMBRA_LOCK_PASSWORD", "secret-9");
    const auto restore = qScopeGuard([] { qunsetenv("LUMBRA_LOCK_PASSWORD"); });
    Form46* lock = form<Form46>();
    QVERIFY(!lock->Label4->Caption().contains(QStringLiteral("secret-9")));
    QVERIFY(!lock->Label4->Caption().contains(QStringLiteral("70583")));
    lock->Text1->setText(QStringLiteral("70583"));
    lock->Command1_Click();
    QCOMPARE(env.messages.shown.size(), 1);
    lock->Text1->setText(QStringLiteral("secret-9"));
    lock->Command1_Click();
    QVERIFY(!isLoaded<Form46>());
}

void ExamRunTest::writtenExamDrawer() {
    fake::Environment env;
    form<Form43>()->Show();
    Form44* drawer = form<Form44>();
    QVERIFY(!drawer->Timer1->Enabled());
    drawer->Command1_Click();
    QCOMPARE(drawer->Label1->Caption(), QStringLiteral("正在抽取笔试试题，请稍等……"));
    QCOMPARE(drawer->Timer1->Interval(), 8000);
    env.random.values = {0.95};
    drawer->Timer1->fire();
    QCOMPARE(examrun::currentSet(), QStringLiteral("第10套"));
    QVERIFY(!drawer->Timer1->Enabled());
    QVERIFY(isLoaded<Form10>() && !form<Form10>()->Visible());
    QCOMPARE(form<Form10>()->Label3->Caption(), QStringLiteral("笔试"));
    QCOMPARE(form<Form10>()->Label4->Caption(), QStringLiteral("考试"));
    QVERIFY(!isLoaded<Form43>());
    QVERIFY(drawer->Label1->Caption().contains(QStringLiteral("第10套")));
    drawer->Command3_Click();
    QVERIFY(!isLoaded<Form44>() && form<Form43>()->Visible());
}

// Where no window stays on top (Wayland), the time bar goes above each
// window that comes up during a run and above the window the learner
// presses in, which the compositor brings forward; not above a window it is
// above already, not above itself, not over an open box. (What the
// compositor makes of it: tst_wayland.)
void ExamRunTest::timeBarAboveTheWindowsBroughtForward() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form42* bar = form<Form42>();
    Form16* exam = form<Form16>();
    fake::Environment::settle();
    using Stacked = QPair<QWidget*, QWidget*>;
    QCOMPARE(env.placement.stacked, QList<Stacked>{Stacked(bar, exam)});

    // A page button of the exam window, which the bar is above.
    QTest::mouseClick(exam->Image14(0), Qt::LeftButton);
    fake::Environment::settle();
    QCOMPARE(exam->page(), 3);
    QCOMPARE(env.placement.stacked.size(), 1);
    QTest::mouseClick(bar->Label2, Qt::LeftButton); // 作答进度: the progress view comes up
    fake::Environment::settle();
    Form15* progress = form<Form15>();
    QVERIFY(progress->Visible());
    QCOMPARE(env.placement.stacked.last(), Stacked(bar, progress));
    // Back to the exam window with a page button.
    QTest::mouseClick(exam->Image13(2), Qt::LeftButton);
    fake::Environment::settle();
    QCOMPARE(exam->page(), 2);
    QCOMPARE(env.placement.stacked.size(), 3);
    QCOMPARE(env.placement.stacked.last(), Stacked(bar, exam));

    // The exam window hidden and shown again comes up anew.
    bar->Label6_Click();
    bar->Label6_Click();
    fake::Environment::settle();
    QCOMPARE(env.placement.stacked.size(), 4);
    QCOMPARE(env.placement.stacked.last(), Stacked(bar, exam));

    // A window that comes up while a box is open stays under it; so does
    // the window pressed in while a box is open.
    env.messages.whileOpen = [&](const fake::Box&) {
        QMessageBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        progress->Hide();
        progress->Show();
        fake::Environment::settle();
        box.hide();
    };
    platform::messages().show(exam, QStringLiteral("提示"), platform::MbOk, QString());
    QCOMPARE(env.placement.stacked.size(), 4);
}

// When the window the bar was put above leaves the screen, the bar goes
// above the window that came forward last of those left on screen, once
// the handler is done; not while a box is open, but when it closes.
void ExamRunTest::timeBarBackAboveTheWindowLeftOnScreen() {
    fake::Environment env;
    startTraining(QStringLiteral("第1套"));
    Form42* bar = form<Form42>();
    Form16* exam = form<Form16>();
    fake::Environment::settle();
    using Stacked = QPair<QWidget*, QWidget*>;

    exam->Command4_Click(1); // 试题分析
    fake::Environment::settle();
    Form31* analysis = form<Form31>();
    QVERIFY(env.placement.stacked.last() == Stacked(bar, analysis));
    QTest::mouseClick(analysis->Command2, Qt::LeftButton); // 关闭
    fake::Environment::settle();
    QVERIFY(!isLoaded<Form31>());
    QVERIFY(env.placement.stacked.last() == Stacked(bar, exam));
    QVERIFY(bar->Visible() && exam->Visible());

    bar->Label2_Click(); // 作答进度
    fake::Environment::settle();
    Form15* progress = form<Form15>();
    QVERIFY(env.placement.stacked.last() == Stacked(bar, progress));
    const qsizetype before = env.placement.stacked.size();
    env.messages.whileOpen = [&](const fake::Box&) {
        QMessageBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        progress->Hide();
        fake::Environment::settle();
        QCOMPARE(env.placement.stacked.size(), before);
        box.hide();
    };
    platform::messages().show(exam, QStringLiteral("提示"), platform::MbOk, QString());
    fake::Environment::settle();
    QVERIFY(env.placement.stacked.last() == Stacked(bar, exam));
    QCOMPARE(env.application.quits, 0);
}

QTEST_MAIN(ExamRunTest)
#include "tst_examrun.moc"
