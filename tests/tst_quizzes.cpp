// The unit quiz: the quiz window from the main menu's "单元测验", its unit box,
// navigation with the restore of given answers, answering and the score, the
// review window, the way back, and the mended faults (close boxes, the unit
// named in the review, no flash of the review window, windows left over from
// a mock exam).
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "content/library.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "quizzes/unitbank.h"
#include "quizzes/unitquiz.h"
#include "shell/form60.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

const QString kLetters = QStringLiteral("ABCD");
const QString kFirstNotice = QStringLiteral("如果想重做试题，请单击“下一题”按钮。");
const QString kLastNotice = QStringLiteral("本单元测验完毕！");

// The main menu's "单元测验", clicked by the learner.
Form4* openFromMenu() {
    form<Form60>()->Show();
    QTest::mouseClick(form<Form60>()->Command3, Qt::LeftButton);
    return form<Form4>();
}

// A pick from the unit box's open list.
void pick(Form4* w, const QString& unit) {
    const int i = w->Combo1->findText(unit);
    QVERIFY(i >= 0);
    w->Combo1->showPopup();
    QAbstractItemView* list = w->Combo1->view();
    list->setCurrentIndex(list->model()->index(i, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

// The ways a learner picks a unit: from the open list, with Down on the
// closed box (the unit after the one it shows), or through assistive
// technology (the item's press, or its row selected).
enum class PickBy { List, DownKey, ItemPress, RowSelected };

void pickBy(Form4* w, const QString& unit, PickBy how) {
    const int i = w->Combo1->findText(unit);
    QVERIFY(i >= 0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->Combo1)->child(0);
    switch (how) {
    case PickBy::List:
        pick(w, unit);
        break;
    case PickBy::DownKey:
        QCOMPARE(w->Combo1->currentIndex(), i - 1);
        w->Combo1->setFocus();
        QTest::keyClick(w->Combo1, Qt::Key_Down);
        break;
    case PickBy::ItemPress:
        list->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case PickBy::RowSelected:
        QVERIFY(list->tableInterface()->selectRow(i));
        break;
    }
    fake::Environment::settle();
}

// Text typed into the unit box's field (Chinese comes from the input method).
void type(Form4* w, const QString& text) {
    w->Combo1->setFocus();
    w->Combo1->lineEdit()->selectAll();
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(w->Combo1->lineEdit(), &input);
}

// "上一题" or "下一题" until question q is on screen.
void goTo(Form4* w, int q) {
    while (w->CurrentQuestion < q)
        w->cmd(1)->click();
    while (w->CurrentQuestion > q)
        w->cmd(0)->click();
}

int keyOption(int q) { return int(kLetters.indexOf(store().Answer(q))); }

// The learner clicks option i of question q.
void answer(Form4* w, int q, int i) {
    goTo(w, q);
    w->Optbutton(i)->click();
}
void answerRight(Form4* w, int q) { answer(w, q, keyOption(q)); }
void answerWrong(Form4* w, int q) { answer(w, q, (keyOption(q) + 1) % 4); }

int selectedOption(Form4* w) {
    int selected = -1;
    for (int i = 0; i < 4; ++i) {
        if (w->Optbutton(i)->Value()) {
            if (selected >= 0)
                return -2; // two at once
            selected = i;
        }
    }
    return selected;
}

// The unit's question q as its file has it.
const content::ChoiceItem& fileItem(int position, int q) {
    return content::unitSet(position)->items.at(std::size_t(q - 1));
}

QString reviewTextOf(int position, int q) {
    const content::ChoiceItem& it = fileItem(position, q);
    return it.stem + QStringLiteral("\r\n") + it.options[0] + QStringLiteral("\r\n") + it.options[1] +
           QStringLiteral("\r\n") + it.options[2] + QStringLiteral("\r\n") + it.options[3] +
           QStringLiteral("\r\n正确答案：") + it.key + QStringLiteral("\r\n试题分析：") + it.analysis;
}

QString keysOf(int position) {
    QString keys;
    for (const content::ChoiceItem& it : content::unitSet(position)->items)
        keys += it.key;
    return keys;
}

QString keyRow(Form3* r) {
    QString row;
    for (int n = 1; n <= 40; ++n)
        row += r->Label6(n)->Caption();
    return row;
}

QString answerRow(Form3* r) {
    QString row;
    for (int n = 1; n <= 40; ++n)
        row += r->Label4(n)->Caption().isEmpty() ? QStringLiteral(".") : r->Label4(n)->Caption();
    return row;
}

QList<quint32> colours(Form3* r) {
    QList<quint32> out;
    for (int n = 1; n <= 40; ++n)
        out << r->Label3(n)->BackColor();
    return out;
}

// The seven texts of slots 1 to 40, and QuestionCount.
QStringList unitSlots() {
    const ItemStore& s = store();
    QStringList out;
    for (int i = 1; i <= 40; ++i)
        out << s.QuestionText(i) << s.OptionA(i) << s.OptionB(i) << s.OptionC(i) << s.OptionD(i) << s.Answer(i)
            << s.Analysis(i);
    out << QString::number(s.QuestionCount);
    return out;
}

QStringList slotsOfFile(int position) {
    QStringList out;
    for (const content::ChoiceItem& it : content::unitSet(position)->items)
        out << it.stem << it.options[0] << it.options[1] << it.options[2] << it.options[3] << it.key << it.analysis;
    out << QStringLiteral("40");
    return out;
}

// Counts the times a review window comes on screen.
class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<Form3*>(o))
            ++shows;
        return false;
    }
};

void checkNotice(const fake::Environment& env, const QString& text) {
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown.first().text, text);
    QCOMPARE(env.messages.shown.first().title, QStringLiteral("提示"));
    QCOMPARE(env.messages.shown.first().flags, int(platform::MbOk));
}

} // namespace

Q_DECLARE_METATYPE(PickBy)

class QuizzesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules();

    void openingFromTheMenu();
    void designOfTheWindows();
    void navigation_data();
    void navigation();
    void scoreAndVerdict_data();
    void scoreAndVerdict();
    void changingAnAnswer();
    void reviewWindowFreshAndColours();
    void reviewWindowSteps();
    void reviewReturnAndAgain();
    void unitSwitch_data();
    void unitSwitch();
    void ampersandAndTypingShowAsStored();
    void rightButtonMenus();
    void twoVisitsFromTheMenu();
    void drawingsStayAligned_data();
    void drawingsStayAligned();

    void closeBoxes();
    void reviewNamesTheUnitLoaded();
    void reviewWindowNeverFlashes();
    void reviewWhileANoticeIsOpen();
    void typedUnitNamesSwitchNothing_data();
    void typedUnitNamesSwitchNothing();
    void leftoversOfAMockExamEnd();
};

// ---- Rules without a window ----------------------------------------------------

void QuizzesTest::rules() {
    QCOMPARE(quizzes::scoreText(0), QStringLiteral(" 0"));
    QCOMPARE(quizzes::scoreText(2.5), QStringLiteral(" 2.5"));
    QCOMPARE(quizzes::scoreText(57.5), QStringLiteral(" 57.5"));
    QCOMPARE(quizzes::scoreText(100), QStringLiteral(" 100"));
    QCOMPARE(quizzes::reviewStatus(QStringLiteral("B"), QStringLiteral("B")), quizzes::kRight);
    QCOMPARE(quizzes::reviewStatus(QStringLiteral("A"), QStringLiteral("B")), quizzes::kWrong);
    QCOMPARE(quizzes::reviewStatus(QString(), QStringLiteral("B")), quizzes::kUnanswered);
    QCOMPARE(quizzes::reviewStatus(QStringLiteral("b"), QStringLiteral("B")), quizzes::kWrong);
    // Unanswered is never right, also where a key is missing.
    ItemStore s;
    s.QuestionCount = 40;
    s.Answer.set(1, QStringLiteral("A"));
    s.UserAnswer.set(1, QStringLiteral("A"));
    s.UserAnswer.set(41, QStringLiteral("A")); // beyond the unit
    s.Answer.set(41, QStringLiteral("A"));
    QCOMPARE(quizzes::unitScore(s), 2.5);
}

// ---- The quiz window -------------------------------------------------------------

void QuizzesTest::openingFromTheMenu() {
    fake::Environment env;
    for (int i = 0; i <= 70; ++i)
        store().UserAnswer.set(i, QStringLiteral("X"));
    Form60* menu = form<Form60>();
    menu->Show();
    QVERIFY(menu->Command3->isEnabled());
    Form4* w = openFromMenu();
    QVERIFY(!isLoaded<Form60>());
    QVERIFY(w->Visible());
    QVERIFY(!isLoaded<Form3>());

    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i)
        items << w->Combo1->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("数据结构与算法"), QStringLiteral("程序设计基础"),
                                 QStringLiteral("软件工程基础"), QStringLiteral("数据库设计基础"),
                                 QStringLiteral("计算机基础知识"), QStringLiteral("Word文字处理"),
                                 QStringLiteral("Excel报表软件"), QStringLiteral("PowerPoint演示文稿")}));
    QCOMPARE(w->Combo1->Text(), QStringLiteral("计算机基础知识"));
    QCOMPARE(w->CurrentQuestion, qint16(1));
    QCOMPARE(w->UnitScore, 0.0);
    QCOMPARE(w->Text1->Text(), fileItem(5, 1).stem);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->Optbutton(i)->Caption(), fileItem(5, 1).options[std::size_t(i)]);
    QCOMPARE(selectedOption(w), -1);
    QCOMPARE(w->Text1->font().pointSizeF(), 14.0);
    QCOMPARE(w->Text1->document()->defaultTextOption().alignment(), Qt::AlignLeft);
    QCOMPARE(store().UserAnswer(0), QStringLiteral("X"));
    for (int i = 1; i <= 40; ++i)
        QVERIFY(store().UserAnswer(i).isEmpty());
    QCOMPARE(store().UserAnswer(41), QStringLiteral("X"));
    QCOMPARE(unitSlots(), slotsOfFile(5));

    // A later pick of the same unit puts the same texts in place.
    for (int i = 1; i <= 40; ++i)
        store().QuestionText.set(i, QStringLiteral("other"));
    pick(w, QStringLiteral("计算机基础知识"));
    QCOMPARE(unitSlots(), slotsOfFile(5));
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void QuizzesTest::designOfTheWindows() {
    fake::Environment env;
    Form4* w = form<Form4>();
    QCOMPARE(w->Caption(), QStringLiteral("单元测验"));
    QCOMPARE(w->size(), QSize(vb::twips(11580), vb::twips(6675)));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->Combo1->isEditable());
    QVERIFY(!w->Text1->Locked());
    QCOMPARE(w->Command1->Caption(), QStringLiteral("评析本单元"));
    QCOMPARE(w->Command2->Caption(), QStringLiteral("返回"));

    Form3* r = form<Form3>();
    QCOMPARE(r->Caption(), QStringLiteral(" 评析"));
    QCOMPARE(r->size(), QSize(vb::twips(11445), vb::twips(8355)));
    QVERIFY(!(r->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!r->Text2->Locked());
    QVERIFY(!r->Text1->Locked());
    // The legend is fixed; its unanswered swatch is light grey while
    // unanswered numbers take the button face.
    QCOMPARE(r->Label59->BackColor(), quint32(0x0000C000));
    QCOMPARE(r->Label63->BackColor(), quint32(0x00E0E0E0));
    QCOMPARE(r->Label65->BackColor(), quint32(0x000000FF));
    QCOMPARE(r->Label67->BackColor(), quint32(0x0000FFFF));
    QCOMPARE(r->Label3(2)->BackColor(), quint32(0x8000000F));
    for (Label* l : {r->Label13, r->Label11, r->Label7, r->Label5, r->Label59, r->Label63, r->Label65, r->Label67})
        QVERIFY(!l->clickable());
    // Of the box headings, "测验结果" and "结论" are centred; "试题分析" is not.
    QVERIFY(r->Label150->alignment() & Qt::AlignHCenter);
    QVERIFY(r->Label139->alignment() & Qt::AlignHCenter);
    QVERIFY(r->Label140->alignment() & Qt::AlignLeft);
    // The numbers and cells in a row, named for assistive technology.
    for (int n = 1; n <= 40; ++n) {
        QCOMPARE(r->Label3(n)->x(), r->Label4(n)->x());
        QCOMPARE(r->Label4(n)->x(), r->Label6(n)->x());
        QCOMPARE(r->Label3(n)->accessibleName(), QStringLiteral("第%1题").arg(n));
    }
    QVERIFY(r->Label3(40)->geometry().right() < r->Frame3->width());
    QCOMPARE(r->Label6(3)->accessibleName(), QStringLiteral("第3题本题正确答案：") + store().Answer(3));
    QCOMPARE(r->Label4(3)->accessibleName(), QStringLiteral("第3题你选择的答案"));
}

void QuizzesTest::navigation_data() {
    // Given answers: question 1 "C", 39 "A", 40 "D"; the others none.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("button"); // 0 上一题, 1 下一题
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("selected"); // -1 none
    QTest::newRow("上一题 on 1") << 1 << 0 << 1 << kFirstNotice << 2;
    QTest::newRow("下一题 on 1") << 1 << 1 << 2 << QString() << -1;
    QTest::newRow("上一题 on 2") << 2 << 0 << 1 << QString() << 2;
    QTest::newRow("下一题 on 20") << 20 << 1 << 21 << QString() << -1;
    QTest::newRow("下一题 on 38") << 38 << 1 << 39 << QString() << 0;
    QTest::newRow("上一题 on 40") << 40 << 0 << 39 << QString() << 0;
    QTest::newRow("下一题 on 40") << 40 << 1 << 40 << kLastNotice << 3;
}

void QuizzesTest::navigation() {
    QFETCH(int, from);
    QFETCH(int, button);
    QFETCH(int, to);
    QFETCH(QString, notice);
    QFETCH(int, selected);
    fake::Environment env;
    Form4* w = openFromMenu();
    answer(w, 1, 2);
    answer(w, 39, 0);
    answer(w, 40, 3);
    goTo(w, from);
    const double score = w->UnitScore;
    const QString answers = answerRow(form<Form3>());
    const QList<quint32> marks = colours(form<Form3>());
    w->Text1->setPlainText(QStringLiteral("typed by the learner"));
    env.messages.shown.clear();

    w->cmd(button)->click();
    if (notice.isEmpty())
        QVERIFY(env.messages.shown.isEmpty());
    else
        checkNotice(env, notice);
    QCOMPARE(int(w->CurrentQuestion), to);
    QCOMPARE(w->Text1->Text(), fileItem(5, to).stem);
    QCOMPARE(w->Optbutton(3)->Caption(), fileItem(5, to).options[3]);
    QCOMPARE(selectedOption(w), selected);
    // The restore records the same letter, marks and score again.
    QCOMPARE(w->UnitScore, score);
    QCOMPARE(answerRow(form<Form3>()), answers);
    QCOMPARE(colours(form<Form3>()), marks);
    QVERIFY(!form<Form3>()->Visible());
}

void QuizzesTest::scoreAndVerdict_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("verdict");
    const QString low = QStringLiteral("   你本单元测验成绩不理想，应该加强本单元学习和练习！");
    const QString pass = QStringLiteral("   你本单元测验过关！");
    const QString good = QStringLiteral("   你本单元测验达到良好水平！");
    const QString excellent = QStringLiteral("   你本单元测验已达到优秀水平，值得庆贺！");
    QTest::newRow("0") << 0 << QStringLiteral(" 0") << low;
    QTest::newRow("23") << 23 << QStringLiteral(" 57.5") << low;
    QTest::newRow("24") << 24 << QStringLiteral(" 60") << pass;
    QTest::newRow("31") << 31 << QStringLiteral(" 77.5") << pass;
    QTest::newRow("32") << 32 << QStringLiteral(" 80") << good;
    QTest::newRow("35") << 35 << QStringLiteral(" 87.5") << good;
    QTest::newRow("36") << 36 << QStringLiteral(" 90") << excellent;
    QTest::newRow("39") << 39 << QStringLiteral(" 97.5") << excellent;
    QTest::newRow("40") << 40 << QStringLiteral(" 100") << QStringLiteral("   你本单元测验满分，太棒了！");
}

void QuizzesTest::scoreAndVerdict() {
    QFETCH(int, right);
    QFETCH(QString, score);
    QFETCH(QString, verdict);
    fake::Environment env;
    Form4* w = openFromMenu();
    // The first `right` questions right; of the others every third is left
    // unanswered and the rest answered wrong.
    for (int q = 1; q <= 40; ++q) {
        if (q <= right)
            answerRight(w, q);
        else if (q % 3 != 0)
            answerWrong(w, q);
    }
    // Moving back and forth over given answers changes nothing.
    goTo(w, 1);
    goTo(w, 40);
    w->Command1->click();
    Form3* r = form<Form3>();
    QVERIFY(r->Visible());
    QVERIFY(!w->Visible());
    QCOMPARE(r->Label157->Caption(), score);
    QCOMPARE(r->Text1->Text(), verdict);
    QCOMPARE(r->Label2->Caption(), QStringLiteral("计算机基础知识"));
}

void QuizzesTest::changingAnAnswer() {
    fake::Environment env;
    ShowWatch watch;
    Form4* w = openFromMenu();
    QVERIFY(!isLoaded<Form3>());
    answerRight(w, 1); // the first touch loads the review window, hidden
    Form3* r = form<Form3>();
    QVERIFY(!r->Visible());
    QVERIFY(w->Visible());
    const QString key = store().Answer(1);
    QCOMPARE(w->UnitScore, 2.5);
    QCOMPARE(r->Label4(1)->Caption(), key);
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kRight);
    QCOMPARE(store().CurrentChoice, qint16(1));

    answerWrong(w, 1);
    const QString wrong = kLetters.mid((keyOption(1) + 1) % 4, 1);
    QCOMPARE(w->UnitScore, 0.0);
    QCOMPARE(store().UserAnswer(1), wrong);
    QCOMPARE(r->Label4(1)->Caption(), wrong);
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kWrong);

    answerRight(w, 1);
    QCOMPARE(w->UnitScore, 2.5);
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kRight);
    // Choosing the same option again counts nothing twice.
    w->Optbutton(keyOption(1))->setValue(true);
    QCOMPARE(w->UnitScore, 2.5);
    // A right answer on 1, then away and back: still 2.5.
    w->cmd(1)->click();
    w->cmd(0)->click();
    QCOMPARE(selectedOption(w), keyOption(1));
    w->Command1->click();
    QCOMPARE(r->Label157->Caption(), QStringLiteral(" 2.5"));
    QCOMPARE(watch.shows, 1); // only "评析本单元" put it on screen
}

// ---- The review window -------------------------------------------------------------

void QuizzesTest::reviewWindowFreshAndColours() {
    fake::Environment env;
    Form4* w = openFromMenu();
    w->Command1->click(); // nothing answered yet: the press loads it
    Form3* r = form<Form3>();
    QVERIFY(r->Visible());
    QVERIFY(!w->Visible());
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kCurrent);
    for (int n = 2; n <= 40; ++n)
        QCOMPARE(r->Label3(n)->BackColor(), quizzes::kUnanswered);
    QCOMPARE(answerRow(r), QString(40, QLatin1Char('.')));
    QCOMPARE(keyRow(r), keysOf(5));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 1));
    QCOMPARE(r->Label157->Caption(), QStringLiteral(" 0"));
    QCOMPARE(r->Text1->Text(), QStringLiteral("   你本单元测验成绩不理想，应该加强本单元学习和练习！"));
    QCOMPARE(r->Label2->Caption(), QStringLiteral("计算机基础知识"));

    // Right on 1, wrong on 2, none on 3, then number 7.
    r->Command5->click();
    QVERIFY(w->Visible());
    QVERIFY(!r->Visible());
    answerRight(w, 1);
    answerWrong(w, 2);
    answerRight(w, 7);
    w->Command1->click();
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kRight);
    QCOMPARE(r->Label3(2)->BackColor(), quizzes::kWrong);
    // The number, pressed as assistive technology does.
    QAccessibleInterface* number = QAccessible::queryAccessibleInterface(r->Label3(7));
    QVERIFY(number && number->actionInterface());
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("第7题"));
    number->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fake::Environment::settle();
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kRight);
    QCOMPARE(r->Label3(2)->BackColor(), quizzes::kWrong);
    QCOMPARE(r->Label3(3)->BackColor(), quizzes::kUnanswered);
    QCOMPARE(r->Label3(7)->BackColor(), quizzes::kCurrent);
    QCOMPARE(store().CurrentChoice, qint16(7));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 7));
    // An unanswered question shows in full too.
    r->Label3(3)->click();
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 3));
    QCOMPARE(r->Label3(7)->BackColor(), quizzes::kRight);
    QCOMPARE(r->Label3(3)->BackColor(), quizzes::kCurrent);
}

void QuizzesTest::reviewWindowSteps() {
    fake::Environment env;
    Form4* w = openFromMenu();
    answerWrong(w, 6);
    w->Command1->click();
    Form3* r = form<Form3>();
    // Number 5 and two steps: only the cursor and the pane move.
    r->Label3(5)->click();
    const QList<quint32> marks = colours(r);
    r->cmd(1)->click();
    r->cmd(1)->click();
    QCOMPARE(store().CurrentChoice, qint16(7));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 7));
    QCOMPARE(colours(r), marks);
    QCOMPARE(r->Label3(5)->BackColor(), quizzes::kCurrent);
    QCOMPARE(r->Label3(6)->BackColor(), quizzes::kWrong);
    QVERIFY(env.messages.shown.isEmpty());

    // The ends: a notice, the cursor kept, the pane shown again.
    r->Label3(1)->click();
    r->Text2->setPlainText(QStringLiteral("typed"));
    r->cmd(0)->click();
    checkNotice(env, QStringLiteral("请单击“下一题”按钮。"));
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 1));
    env.messages.shown.clear();
    r->Label3(40)->click();
    r->cmd(1)->click();
    checkNotice(env, QStringLiteral("本单元测验试题完毕！"));
    QCOMPARE(store().CurrentChoice, qint16(40));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 40));
}

void QuizzesTest::reviewReturnAndAgain() {
    fake::Environment env;
    Form4* w = openFromMenu();
    answerRight(w, 1);
    answerWrong(w, 4);
    w->Command1->click();
    Form3* r = form<Form3>();
    r->Label3(2)->click();
    r->cmd(1)->click();
    const QList<quint32> marks = colours(r);
    const QString pane = r->Text2->Text();

    r->Command5->click();
    QVERIFY(w->Visible());
    QCOMPARE(w->CurrentQuestion, qint16(4));
    QCOMPARE(selectedOption(w), (keyOption(4) + 1) % 4);
    QCOMPARE(w->UnitScore, 2.5);
    w->Optbutton(keyOption(4))->click(); // now right
    w->Command1->click();
    QVERIFY(r->Visible());
    QList<quint32> expected = marks;
    expected[3] = quizzes::kRight;
    QCOMPARE(colours(r), expected);
    QCOMPARE(r->Text2->Text(), pane);
    QCOMPARE(store().CurrentChoice, qint16(3));
    QCOMPARE(r->Label157->Caption(), QStringLiteral(" 5"));
    QCOMPARE(r->Label2->Caption(), QStringLiteral("计算机基础知识"));
}

void QuizzesTest::unitSwitch_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("position");
    QTest::addColumn<PickBy>("how");
    QTest::newRow("another unit") << QStringLiteral("Excel报表软件") << 7 << PickBy::List;
    QTest::newRow("the unit on screen") << QStringLiteral("计算机基础知识") << 5 << PickBy::List;
    QTest::newRow("a drawn unit") << QStringLiteral("数据库设计基础") << 4 << PickBy::List;
    // The box holds the unit it shows, so Down goes to the one after it.
    QTest::newRow("Down on the closed box") << QStringLiteral("Word文字处理") << 6 << PickBy::DownKey;
    QTest::newRow("assistive technology: the item's press") << QStringLiteral("程序设计基础") << 2 << PickBy::ItemPress;
    QTest::newRow("assistive technology: the unit on screen's press")
        << QStringLiteral("计算机基础知识") << 5 << PickBy::ItemPress;
    QTest::newRow("assistive technology: the row selected")
        << QStringLiteral("PowerPoint演示文稿") << 8 << PickBy::RowSelected;
}

void QuizzesTest::unitSwitch() {
    QFETCH(QString, unit);
    QFETCH(int, position);
    QFETCH(PickBy, how);
    fake::Environment env;
    ShowWatch watch;
    Form4* w = openFromMenu();
    answerRight(w, 1);
    answerWrong(w, 3);
    w->Command1->click();
    form<Form3>()->Label3(2)->click();
    form<Form3>()->Command5->click();
    Form3* before = form<Form3>();
    watch.shows = 0;

    pickBy(w, unit, how);
    QCOMPARE(w->Combo1->Text(), unit);
    QCOMPARE(w->Combo1->currentIndex(), w->Combo1->findText(unit));
    QCOMPARE(unitSlots(), slotsOfFile(position));
    QCOMPARE(w->CurrentQuestion, qint16(1));
    QCOMPARE(w->UnitScore, 0.0);
    QCOMPARE(w->Text1->Text(), fileItem(position, 1).stem);
    QCOMPARE(selectedOption(w), -1);
    for (int i = 1; i <= 40; ++i)
        QVERIFY(store().UserAnswer(i).isEmpty());
    // The review window is renewed, loaded and hidden, and never came on screen.
    fake::Environment::settle();
    QVERIFY(isLoaded<Form3>());
    Form3* r = form<Form3>();
    QVERIFY(r != before);
    QVERIFY(!r->Visible());
    QCOMPARE(watch.shows, 0);
    QVERIFY(w->Visible());
    QCOMPARE(keyRow(r), keysOf(position));
    QCOMPARE(answerRow(r), QString(40, QLatin1Char('.')));
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kCurrent);
    QCOMPARE(r->Label3(3)->BackColor(), quizzes::kUnanswered);
    QCOMPARE(r->Text2->Text(), reviewTextOf(position, 1));
    QVERIFY(r->Label2->Caption().isEmpty() && r->Label157->Caption().isEmpty() && r->Text1->Text().isEmpty());
    QCOMPARE(store().CurrentChoice, qint16(1));
    // The next step shows question 2 of the new unit, unanswered.
    w->cmd(1)->click();
    QCOMPARE(w->Text1->Text(), fileItem(position, 2).stem);
    QCOMPARE(selectedOption(w), -1);
    w->Command1->click();
    QCOMPARE(r->Label2->Caption(), unit);
    QCOMPARE(r->Label157->Caption(), QStringLiteral(" 0"));
}

void QuizzesTest::ampersandAndTypingShowAsStored() {
    fake::Environment env;
    Form4* w = openFromMenu();
    QCOMPARE(w->Text1->Text(), fileItem(5, 1).stem);
    pick(w, QStringLiteral("Excel报表软件"));
    goTo(w, 33);
    QCOMPARE(w->Optbutton(3)->Caption(), QStringLiteral("(D)=A1&B1"));
    QCOMPARE(w->Optbutton(3)->text(), QStringLiteral("(D)=A1&&B1")); // Qt shows "&&" as one "&"
    QCOMPARE(w->Optbutton(3)->accessibleName(), QStringLiteral("(D)=A1&B1"));
    // Typing into the stem box changes only the box, until the next display.
    const QString stem = w->Text1->Text();
    QTest::keyClicks(w->Text1, QStringLiteral("xyz"));
    QVERIFY(w->Text1->Text() != stem);
    QCOMPARE(store().QuestionText(33), stem);
    w->cmd(1)->click();
    w->cmd(0)->click();
    QCOMPARE(w->Text1->Text(), stem);
}

void QuizzesTest::rightButtonMenus() {
    fake::Environment env;
    Form4* w = openFromMenu();
    const QString stem = w->Text1->Text();
    QTest::mousePress(w->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(env.menus.popped.size(), 1);
    QCOMPARE(env.menus.popped.first().first, w->popmenu);
    QCOMPARE(w->popmenu->title(), QStringLiteral("快捷菜单"));
    QCOMPARE(w->neirong->text(), QStringLiteral("禁止右键"));
    QVERIFY(w->Text1->isEnabled());
    w->neirong->trigger(); // does nothing
    QCOMPARE(w->Text1->Text(), stem);
    QTest::mousePress(w->Text1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(env.menus.popped.size(), 1);

    w->Command1->click();
    Form3* r = form<Form3>();
    QTest::mousePress(r->Text2->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(env.menus.popped.size(), 2);
    QCOMPARE(env.menus.popped.last().first, r->popmenu);
    QCOMPARE(r->neirong->text(), QStringLiteral("禁止右键"));
    QCOMPARE(r->Text2->Text(), reviewTextOf(5, 1));
}

void QuizzesTest::twoVisitsFromTheMenu() {
    fake::Environment env;
    Form4* w = openFromMenu();
    pick(w, QStringLiteral("Word文字处理"));
    for (int q : {1, 2, 5, 40})
        answerRight(w, q);
    w->Command1->click();
    form<Form3>()->Command5->click();
    w->Command2->click();
    fake::Environment::settle();
    QVERIFY(!isLoaded<Form4>());
    QVERIFY(!isLoaded<Form3>());
    QVERIFY(form<Form60>()->Visible());
    QCOMPARE(env.application.quits, 0);

    w = openFromMenu();
    QCOMPARE(w->Combo1->Text(), QStringLiteral("计算机基础知识"));
    QCOMPARE(w->CurrentQuestion, qint16(1));
    QVERIFY(!isLoaded<Form3>());
    for (int q = 1; q <= 40; ++q) {
        goTo(w, q);
        QCOMPARE(selectedOption(w), -1);
        QVERIFY(store().UserAnswer(q).isEmpty());
    }
    QCOMPARE(w->UnitScore, 0.0);
    QVERIFY(!isLoaded<Form3>()); // nothing answered: still not loaded
}

void QuizzesTest::drawingsStayAligned_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("question");
    QTest::newRow("数据结构与算法 20") << QStringLiteral("数据结构与算法") << 1 << 20;
    QTest::newRow("数据结构与算法 29") << QStringLiteral("数据结构与算法") << 1 << 29;
    QTest::newRow("数据库设计基础 5") << QStringLiteral("数据库设计基础") << 4 << 5;
    QTest::newRow("数据库设计基础 34") << QStringLiteral("数据库设计基础") << 4 << 34;
}

void QuizzesTest::drawingsStayAligned() {
    // The drawings are laid out with blanks: in the stem box and in the review
    // pane every ASCII character takes one width, and no line of a drawing
    // wraps.
    QFETCH(QString, unit);
    QFETCH(int, position);
    QFETCH(int, question);
    fake::Environment env;
    Form4* w = openFromMenu();
    pick(w, unit);
    goTo(w, question);
    QCOMPARE(w->Text1->Text(), fileItem(position, question).stem);
    w->Command1->click();
    Form3* r = form<Form3>();
    r->Label3(question)->click();
    QCOMPARE(r->Text2->Text(), reviewTextOf(position, question));
    for (TextBox* box : {static_cast<TextBox*>(w->Text1), static_cast<TextBox*>(r->Text2)}) {
        const QFontMetricsF fm(box->font());
        const qreal cell = fm.horizontalAdvance(QLatin1Char(' '));
        for (QChar c : QStringLiteral("ABCDEFGHIabc/\\-0123#(),"))
            QCOMPARE(fm.horizontalAdvance(c), cell);
        const QStringList lines = fileItem(position, question).stem.split(QStringLiteral("\r\n"));
        for (const QString& line : lines.mid(1, lines.size() - 2))
            QVERIFY2(fm.horizontalAdvance(line) < box->viewport()->width() - 2 * box->document()->documentMargin(),
                     qPrintable(line));
    }
}

// ---- Mended faults ------------------------------------------------------------------

void QuizzesTest::closeBoxes() {
    fake::Environment env;
    // The quiz window's close box is its "返回".
    Form4* w = openFromMenu();
    answerRight(w, 1);
    w->close();
    fake::Environment::settle();
    QCOMPARE(Forms::loaded().size(), 1);
    QVERIFY(form<Form60>()->Visible());
    QCOMPARE(env.application.quits, 0);

    // The review window's close box is its "返回".
    w = openFromMenu();
    answerWrong(w, 2);
    w->Command1->click();
    form<Form3>()->close();
    fake::Environment::settle();
    QVERIFY(w->Visible());
    QVERIFY(!form<Form3>()->Visible());
    QCOMPARE(w->CurrentQuestion, qint16(2));
    QCOMPARE(form<Form3>()->Label3(2)->BackColor(), quizzes::kWrong);
    QCOMPARE(env.application.quits, 0);
}

void QuizzesTest::reviewNamesTheUnitLoaded() {
    fake::Environment env;
    Form4* w = openFromMenu();
    type(w, QStringLiteral("数据库设计基础"));
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    w->Command1->click();
    QCOMPARE(form<Form3>()->Label2->Caption(), QStringLiteral("计算机基础知识"));
    form<Form3>()->Command5->click();
    pick(w, QStringLiteral("PowerPoint演示文稿"));
    type(w, QStringLiteral("随便写的"));
    w->Command1->click();
    QCOMPARE(form<Form3>()->Label2->Caption(), QStringLiteral("PowerPoint演示文稿"));
    QCOMPARE(w->Combo1->Text(), QStringLiteral("随便写的"));
}

void QuizzesTest::reviewWindowNeverFlashes() {
    fake::Environment env;
    ShowWatch watch;
    Form4* w = openFromMenu();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // An option click with nothing selected loads it too, and hides it.
    w->Optbutton_Click(0);
    QVERIFY(isLoaded<Form3>());
    unload<Form3>();
    answerWrong(w, 1);
    fake::Environment::settle();
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w)); // the quiz keeps the focus
    pick(w, QStringLiteral("软件工程基础"));
    answerRight(w, 1);
    fake::Environment::settle();
    QCOMPARE(watch.shows, 0);
    QVERIFY(!form<Form3>()->Visible());
}

void QuizzesTest::reviewWhileANoticeIsOpen() {
    // "评析本单元" reached while the notice of "上一题" is still open: once the
    // notice closes, the restore of the given answer leaves the review on
    // screen.
    fake::Environment env;
    Form4* w = openFromMenu();
    answerWrong(w, 1);
    env.messages.whileOpen = [w](const fake::Box&) { w->Command1->click(); };
    w->cmd(0)->click();
    fake::Environment::settle();
    checkNotice(env, kFirstNotice);
    Form3* r = form<Form3>();
    QVERIFY(r->Visible());
    QVERIFY(!w->Visible());
    QCOMPARE(selectedOption(w), (keyOption(1) + 1) % 4);
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kWrong);
    QCOMPARE(env.application.quits, 0);
}

void QuizzesTest::typedUnitNamesSwitchNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("wheel"); // notches turned over the closed box
    QTest::newRow("exact name, Enter") << QStringLiteral("Excel报表软件") << true << 0;
    QTest::newRow("exact name, focus leaves") << QStringLiteral("Excel报表软件") << false << 0;
    QTest::newRow("lower case, Enter") << QStringLiteral("excel报表软件") << true << 0;
    QTest::newRow("lower case, focus leaves") << QStringLiteral("excel报表软件") << false << 0;
    // A wheel turn over the box, with the focus on an option or in the box.
    QTest::newRow("wheel down, focus on an option") << QString() << false << -1;
    QTest::newRow("wheel up, focus in the box") << QString() << true << 1;
    QTest::newRow("three notches down") << QString() << false << -3;
}

void QuizzesTest::typedUnitNamesSwitchNothing() {
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(int, wheel);
    fake::Environment env;
    Form4* w = openFromMenu();
    answerRight(w, 1);
    answerWrong(w, 2);
    Form3* r = form<Form3>();
    if (wheel != 0) {
        (enter ? static_cast<QWidget*>(w->Combo1) : w->Optbutton(0))->setFocus();
        const QPoint at = w->Combo1->rect().center();
        QWheelEvent turn(at, w->Combo1->mapToGlobal(at), QPoint(), QPoint(0, 120 * wheel), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->Combo1, &turn);
    } else {
        type(w, typed);
        if (enter)
            QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
        else
            w->Optbutton(0)->setFocus();
    }
    QTest::keyClick(w->cmd(0), Qt::Key_Tab);
    fake::Environment::settle();
    QCOMPARE(w->Combo1->Text(), typed.isEmpty() ? QStringLiteral("计算机基础知识") : typed);
    QCOMPARE(unitSlots(), slotsOfFile(5));
    QCOMPARE(w->CurrentQuestion, qint16(2));
    QCOMPARE(w->UnitScore, 2.5);
    QCOMPARE(store().UserAnswer(1), store().Answer(1));
    QVERIFY(isLoaded<Form3>() && form<Form3>() == r);
    QCOMPARE(r->Label3(1)->BackColor(), quizzes::kRight);
}

void QuizzesTest::leftoversOfAMockExamEnd() {
    fake::Environment env;
    // A training run: answers in the pane (which loads the result sheet),
    // the progress view open, then the time bar's "退出".
    examflow::startTraining(QStringLiteral("第1套"));
    form<Form16>()->Image3_Click();
    form<Form20>()->Option1(1)->setValue(true);
    form<Form42>()->Label2_Click();
    form<Form42>()->Label8_Click();
    // The run's own end closes them; windows of a run that are still loaded
    // by any other way must not outlive the way into the quiz either.
    form<Form20>();
    form<Form15>();
    form<Form1>();
    form<Form10>()->Command1_Click();
    form<Form43>()->Command3_Click();

    Form4* w = openFromMenu();
    fake::Environment::settle();
    QVERIFY(!isLoaded<Form20>());
    QVERIFY(!isLoaded<Form15>());
    QVERIFY(!isLoaded<Form1>());
    // The rest of the session leaves the unit's slots as the unit wrote them.
    for (int q = 1; q <= 5; ++q)
        answerRight(w, q);
    w->Command1->click();
    form<Form3>()->Label3(4)->click();
    form<Form3>()->cmd(1)->click();
    QCOMPARE(store().CurrentChoice, qint16(5));
    QCOMPARE(unitSlots(), slotsOfFile(5));
    QCOMPARE(form<Form3>()->Text2->Text(), reviewTextOf(5, 5));
    QCOMPARE(form<Form3>()->Label157->Caption(), QStringLiteral(" 12.5"));
}

QTEST_MAIN(QuizzesTest)
#include "tst_quizzes.moc"
