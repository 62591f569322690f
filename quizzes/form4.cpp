/*
 * Runs a unit quiz over the item store. The unit box loads a unit's questions into the store
 * slots, and the window's CurrentQuestion cursor picks which one the stem box and four options
 * show. Each picked option records its letter in UserAnswer, updates the review window's cells and
 * recomputes UnitScore. The review window is created hidden on the first answer or unit change,
 * and only 评析本单元 shows it, filling in the score, verdict and unit name. Loading the window and
 * changing the unit both reset the score, the cursor and the recorded answers.
 */
#include "quizzes/form4.h"

#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "platform/platform.h"
#include "quizzes/form3.h"
#include "quizzes/unitbank.h"
#include "quizzes/unitquiz.h"
#include "shell/form60.h"

#include <QTextDocument>
#include <QTextOption>

Form4::Form4() {
    setCaption(QStringLiteral("单元测验"));
    setFixedSingle();
    // The stem box draws trees and tables with blanks: 宋体 keeps Latin
    // glyphs half-width and fixed.
    setFont(vb::font(QStringLiteral("宋体"), 9));
    setClientSizeTwips(11580, 6675);
    moveTwips(2040, 1335);
    createPopMenu(QStringLiteral("禁止右键"));

    Frame1 = new Frame(this);
    Frame1->setGeometry(vb::twipsRect(120, 120, 11295, 735));
    Label2 = new Label(Frame1, QStringLiteral("请选择测验单元："));
    Label2->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(false);
    Label2->setGeometry(vb::twipsRect(2520, 240, 2535, 375));
    Combo1 = new ComboBox(Frame1);
    Combo1->setGeometry(vb::twipsRect(5160, 240, 2655, 300));
    Combo1->setAccessibleName(QStringLiteral("测验单元"));
    Label2->setBuddy(Combo1);
    Combo1->onClick([this] { Combo1_Click(); });

    Frame2 = new Frame(this);
    Frame2->setGeometry(vb::twipsRect(120, 960, 11295, 4695));
    Text1 = new ProtectedTextBox(Frame2);
    Text1->setGeometry(vb::twipsRect(120, 240, 11055, 1335));
    Text1->setAccessibleName(QStringLiteral("试题"));
    const QString designCaptions[] = {QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                                      QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new OptionButton(Frame2, designCaptions[i]);
        o->setGeometry(vb::twipsRect(120, 1560 + 600 * i, 10935, 495));
        o->onClick([this, i] { Optbutton_Click(i); });
        Optbutton.add(i, o);
    }

    Frame4 = new Frame(this);
    Frame4->setGeometry(vb::twipsRect(4800, 5760, 2175, 735));
    for (int i = 0; i < 2; ++i) {
        auto* b = new CommandButton(Frame4, i == 0 ? QStringLiteral("上一题") : QStringLiteral("下一题"));
        b->setGeometry(vb::twipsRect(120 + 1080 * i, 240, 855, 375));
        b->onClick([this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    const QFont buttonFont = vb::font(QStringLiteral("宋体"), 10.5);
    Command1 = new CommandButton(this, QStringLiteral("评析本单元"));
    Command1->setBackColor(0x0080FFFF);
    Command1->setFont(buttonFont);
    Command1->setGeometry(vb::twipsRect(7440, 6000, 1335, 375));
    Command1->onClick([this] { Command1_Click(); });
    Command2 = new CommandButton(this, QStringLiteral("返回"));
    Command2->setBackColor(0x000080FF);
    Command2->setFont(buttonFont);
    Command2->setGeometry(vb::twipsRect(10680, 6000, 615, 375));
    Command2->onClick([this] { Command2_Click(); });
}

void Form4::Form_Load() {
    for (const QString& name : quizzes::unitNames())
        Combo1->AddItem(name);
    Combo1->setText(quizzes::firstUnit());
    // The box text and the loaded unit start on the same name, firstUnit.
    loadUnit(quizzes::firstUnit());
    UnitScore = 0;
    CurrentQuestion = 1;
    showQuestion(1);
    store().clearUnitAnswers();
}

void Form4::loadUnit(const QString& name) {
    // m_unit changes only for a recognised name, and LoadUnit likewise writes nothing for an
    // unknown one, so m_unit and the store change together.
    if (quizzes::chooseUnit(name))
        m_unit = name;
    quizzes::LoadUnit(name);
}

void Form4::showQuestion(int q) {
    const ItemStore& s = store();
    // Alignment and font are set again each time, so the stem is shown left-aligned in 宋体 14
    // whatever was set on the box before.
    QTextOption left = Text1->document()->defaultTextOption();
    left.setAlignment(Qt::AlignLeft);
    Text1->document()->setDefaultTextOption(left);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14));
    Text1->setText(s.QuestionText(q));
    Optbutton(0)->setCaption(s.OptionA(q));
    Optbutton(1)->setCaption(s.OptionB(q));
    Optbutton(2)->setCaption(s.OptionC(q));
    Optbutton(3)->setCaption(s.OptionD(q));
    // The learner hears which question came up (its stem starts with its
    // number); nothing while the window loads hidden.
    accessibility::announce(Text1, s.QuestionText(q));
}

void Form4::unselectOptions() {
    for (int i = 0; i < 4; ++i)
        Optbutton(i)->setValue(false);
}

void Form4::cmd_Click(int index) {
    // The options are cleared before the move so the new question starts blank; a recorded answer
    // is put back below.
    unselectOptions();
    const quizzes::Step next =
        quizzes::step(CurrentQuestion, index == 1, store().QuestionCount, quizzes::quizNotices());
    CurrentQuestion = qint16(next.question);
    if (!next.notice.isEmpty()) {
        runtime::notice(this, next.notice);
        // If the window was unloaded while the notice was up, the new question is not shown.
        if (!Loaded())
            return;
    }
    showQuestion(CurrentQuestion);
    // Restoring the answer runs the option's Click, which records the same
    // letter and recomputes the same score.
    const QString given = store().UserAnswer(CurrentQuestion);
    for (int i = 0; i < 4; ++i)
        Optbutton(i)->setValue(given == quizzes::letter(i));
}

void Form4::Combo1_Click() {
    loadUnit(Combo1->Text());
    // The review window starts afresh on the new unit, loaded and hidden.
    unload<Form3>();
    form<Form3>();
    UnitScore = 0;
    CurrentQuestion = 1;
    showQuestion(1);
    unselectOptions();
    store().clearUnitAnswers();
}

void Form4::Optbutton_Click(int) {
    // A Click with no option checked, as after unselectOptions, records nothing; the checked
    // option is found by scanning all four.
    int chosen = -1;
    for (int i = 0; i < 4; ++i) {
        if (Optbutton(i)->Value()) {
            chosen = i;
            break;
        }
    }
    const int q = CurrentQuestion;
    if (chosen >= 0) {
        ItemStore& s = store();
        const QString l = quizzes::letter(chosen);
        s.UserAnswer.set(q, l);
        // The first touch loads the review window, hidden.
        Form3* review = form<Form3>();
        // A cell and a colour are set only for question numbers the review window has; the number
        // turns right or wrong by comparing the letter with the store's answer.
        if (review->Label4.has(q)) {
            review->Label4(q)->setCaption(l);
            review->Label3(q)->setBackColor(l == s.Answer(q) ? quizzes::kRight : quizzes::kWrong);
        }
        // The score is recomputed from the store each time, not added to.
        UnitScore = quizzes::unitScore(s);
    }
    // The review window stays off screen while the quiz is. A restore that
    // finishes after a notice, when the learner has meanwhile gone on to the
    // review, leaves it where it is.
    Form3* review = form<Form3>();
    if (isVisible())
        review->Hide();
}

void Form4::Command1_Click() {
    Form3* review = form<Form3>();
    // Once this window is hidden below, a later option Click no longer hides the review window.
    review->Show();
    review->Label157->setCaption(quizzes::scoreText(UnitScore));
    review->Text1->setText(quizzes::unitVerdict(UnitScore));
    review->Label2->setCaption(m_unit);
    Hide();
}

void Form4::Command2_Click() {
    // The review window is unloaded, so the next quiz starts with a fresh one.
    unload<Form3>();
    form<Form60>()->Show();
    Hide();
    Unload();
}
