/*
 * Builds the choice answer pane once in the constructor over a background picture and then drives
 * it by clicks. store().CurrentChoice is the state everything shares: card numbers and the move
 * buttons set it, showQuestion fills the stem, options, counter and the analysis window's text for
 * it, and an option click grades it. Each jump or move first calls clearPane, which blanks the
 * feedback line, hides "试题评析", unchecks the options and unbolds the card, so that only the
 * question on screen is bold. describeCard derives each card number's accessible description from
 * its back colour and boldness and runs after every change of either.
 */
#include "answering/form20.h"

#include "answering/answerart.h"
#include "answering/answering.h"
#include "answering/form1.h"
#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/form16.h"
#include "exam/mockexam.h"
#include "shell/form9.h"

#include <QFrame>
#include <QTextDocument>
#include <QTextOption>

using namespace answerart;

namespace {

// Bold on a card number is the mark of the question on screen; describeCard reads it back from the
// font.
void setBold(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

Form20::Form20() {
    setCaption(mockexam::examCaption(true));
    setFixedSingle();
    vb::setBackColor(this, 0x00FFFFFF);
    // kPaneSize is in pixels; times 15 gives twips at 96 dots per inch.
    setClientSizeTwips(kPaneSize.width() * 15, kPaneSize.height() * 15);
    createPopMenu(QStringLiteral("内容不可改动"));
    const QFont song = vb::font(QStringLiteral("宋体"), 10.5);

    Frame1 = new QFrame(this);
    Frame1->setGeometry(QRect(QPoint(0, 0), kPaneSize));
    Image1 = new Picture(Frame1, paneBackground);
    Image1->setGeometry(Frame1->rect());

    Label1 = new Label(Frame1);
    Label1->setBackColor(0x00FFFFFF);
    Label1->setGeometry(paneQuestionArea().adjusted(6, 6, -6, -6));

    Shape1 = new Shape(Frame1);
    Shape1->setFillStyle(Shape::Solid);
    Shape1->setFillColor(0x0000FF00);
    Shape1->setBorderColor(0x0000C000);
    Shape1->setGeometry(paneDisc());
    Label2 = new Label(Frame1, QStringLiteral("1"));
    Label2->setForeColor(0x000000FF);
    Label2->setBackColor(0x0000FF00);
    Label2->setFont(song);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(false);
    Label2->setGeometry(paneDisc().adjusted(6, 6, -6, -6));

    Text1 = new ProtectedTextBox(Frame1);
    Text1->setLocked(true);
    Text1->setFont(song);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setGeometry(paneStem());
    Text1->setAccessibleName(QStringLiteral("试题"));

    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        // Captions "A)" to "D)" stand only until showQuestion sets the store's option texts.
        auto* o = new OptionButton(Frame1, letters.mid(i, 1) + QStringLiteral(")"));
        o->setFont(song);
        vb::setBackColor(o, 0x00FFFFFF);
        o->setGeometry(paneOption(i));
        o->onClick([this, i] { Option1_Click(i); });
        Option1.add(i, o);
    }

    Label5 = new Label(Frame1);
    Label5->setForeColor(0x000000FF);
    Label5->setBackColor(0x00FFFFFF);
    Label5->setFont(vb::font(QStringLiteral("华文新魏"), 15.75));
    Label5->setWordWrap(false);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label5->setGeometry(paneFeedback());
    Label5->setAnnounced(true);

    Command1 = new CommandButton(Frame1, QStringLiteral("试题评析"));
    // clearPane hides this button and a right answer in training mode shows it again.
    Command1->setBackColor(0x0000FFFF);
    Command1->setFont(song);
    Command1->setGeometry(paneAnalysis());
    Command1->onClick([this] { Command1_Click(); });

    Frame2 = new QFrame(Frame1);
    Frame2->setGeometry(paneCard());
    for (int n = 1; n <= answering::kQuestions; ++n) {
        const QRect r = paneCardCircle(n);
        auto* circle = new Shape(Frame2);
        circle->setGeometry(r);
        Shape2.add(n, circle);
        auto* number = new Label(Frame2, QString::number(n));
        number->setFont(song);
        number->setAlignment(Qt::AlignCenter);
        number->setWordWrap(false);
        // The number lies inside its circle, so that a mark fills both.
        number->setGeometry(r.adjusted(5, 5, -5, -5));
        number->onClick([this, n] { Label3_Click(n); });
        Label3.add(n, number);
    }

    // Matches question 1, which the opener puts on screen.
    Label4 = new Label(Frame1, QStringLiteral("1/20"));
    Label4->setFont(song);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(false);
    Label4->setGeometry(paneCounter());

    for (int i = 0; i < 2; ++i) {
        auto* b = new PictureButton(Frame1, i == 0 ? QStringLiteral("上一题") : QStringLiteral("下一题"),
                                    paneMovePlate(i == 1));
        b->setGeometry(paneMove(i));
        b->onClick([this, i] { Image2_Click(i); });
        Image2.add(i, b);
    }
    Image3 = new PictureButton(Frame1, QStringLiteral("结束选择题"), paneEndPlate());
    Image3->setGeometry(paneEnd());
    Image3->onClick([this] { Image3_Click(); });

    // Tab order: from the options to "下一题" and "上一题", then "试题评析",
    // the answer card and the end of the choice questions.
    QList<QWidget*> chain{Option1(3), Image2(1), Image2(0), Command1};
    for (int n = 1; n <= answering::kQuestions; ++n)
        chain << Label3(n);
    chain << Image3;
    // Each call links one widget to the next in the list, so the list is the Tab sequence from the
    // last option on.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

// The rectangles are in Frame1's coordinates; translating them by Frame1's position in the form
// gives form coordinates.
QList<QRect> Form20::keepClear() const {
    QList<QRect> parts;
    for (int i = 0; i < 4; ++i)
        parts.append(paneOption(i));
    parts << paneAnalysis() << paneMove(0) << paneMove(1) << paneEnd() << paneCard();
    // Where they lie now, also while the pane shows them in a scroll area.
    QList<QRect> out;
    for (const QRect& r : parts)
        out.append(r.translated(Frame1->mapTo(this, QPoint(0, 0))));
    return out;
}

void Form20::Form_Load() {
    for (int i = 0; i < 4; ++i)
        Option1(i)->setValue(false);
    describeCard();
}

// "试题评析": the analysis window holds the text written when the question
// was put on screen.
void Form20::Command1_Click() { form<Form9>()->Show(); }

// The end of the choice questions: back to the exam window.
void Form20::Image3_Click() {
    // 0 means no question is on screen, so an option click afterwards writes no result row.
    store().CurrentChoice = 0;
    form<Form16>()->Show();
    Hide();
    Unload();
}

void Form20::clearPane() {
    Label5->setCaption(QString());
    Command1->setVisible(false);
    // Copies the stem's default text option and changes only its alignment, keeping its other
    // settings.
    QTextOption left = Text1->document()->defaultTextOption();
    left.setAlignment(Qt::AlignLeft);
    Text1->document()->setDefaultTextOption(left);
    for (int i = 0; i < 4; ++i)
        Option1(i)->setValue(false);
    for (int i = 1; i <= answering::kQuestions; ++i)
        setBold(Label3(i), false);
    describeCard();
}

// What the card's colours and bold number show, for assistive technology.
void Form20::describeCard() {
    for (int n = 1; n <= answering::kQuestions; ++n) {
        Label* number = Label3(n);
        // A number counts as answered when its back colour equals mockexam::kAnsweredBack.
        QString status = mockexam::answeredWords(number->BackColor() == mockexam::kAnsweredBack);
        if (number->font().bold())
            status += QStringLiteral("，当前试题");
        number->setAccessibleDescription(status);
    }
}

// Callers run clearPane first, so the previous question's bold number is gone before this one is
// set bold.
void Form20::showQuestion(int n) {
    const ItemStore& s = store();
    Label2->setCaption(QString::number(n));
    setBold(Label3(n), true);
    Label4->setCaption(answering::cardCounter(n));
    Text1->setText(s.QuestionText(n));
    Option1(0)->setCaption(s.OptionA(n));
    Option1(1)->setCaption(s.OptionB(n));
    Option1(2)->setCaption(s.OptionC(n));
    Option1(3)->setCaption(s.OptionD(n));
    // The analysis window's text is written here, not when it opens, so "试题评析" shows the question
    // put on screen last.
    form<Form9>()->Text1->setText(answering::analysisText(s.Answer(n), s.Analysis(n)));
    describeCard();
    announceQuestion(n);
}

void Form20::announceQuestion(int n) {
    accessibility::announce(Text1, QStringLiteral("第%1题 ").arg(n) + store().QuestionText(n));
}

void Form20::Label3_Click(int index) {
    clearPane();
    store().CurrentChoice = qint16(index);
    showQuestion(index);
}

void Form20::Image2_Click(int index) {
    clearPane();
    // Index 1 is next; the analysis window's visibility counts only for a forward move.
    const answering::Move m =
        answering::move(store().CurrentChoice, index == 1, index == 1 && form<Form9>()->Visible());
    if (!m.notice.isEmpty()) {
        runtime::notice(this, m.notice);
        // The exam may have ended while the box was open, closing the pane.
        if (!Loaded())
            return;
    }
    // Stored even when no question is put on screen.
    store().CurrentChoice = qint16(m.choice);
    if (m.show)
        showQuestion(m.choice);
}

// The grading click.
void Form20::Option1_Click(int) {
    ItemStore& s = store();
    // Any option click hides the analysis window of the previous answer.
    form<Form9>()->Hide();
    for (int i = 0; i < 4; ++i) {
        // The first checked option gives the letter; with none checked ChosenLetter keeps its
        // previous value.
        if (Option1(i)->Value()) {
            s.ChosenLetter = answering::letter(i);
            break;
        }
    }
    const int n = s.CurrentChoice;
    // Only a question 1 to 20 on screen is graded; after the end hot spot CurrentChoice is 0 and
    // the writes are skipped.
    if (n >= 1 && n <= answering::kQuestions) {
        examrun::showAnswered(Label3(n), Shape2(n));
        describeCard();
        examrun::markAnswered(n);
        // The first write loads the result sheet, hidden; its load fills the
        // key column before the row is written.
        Form1* sheet = form<Form1>();
        // Each setText renames the sheet's row, so after the three writes its number reads the
        // letter, key and mark together.
        sheet->Text5(n)->setText(s.ChosenLetter);
        sheet->Text4(n)->setText(s.Answer(n));
        // The comparison is exact: "A" against key "A" gives "1", "a" against "A" gives "0".
        sheet->Text3(n)->setText(answering::scoreFlag(s.ChosenLetter, s.Answer(n)));
    }
    // Outside training mode the click ends after recording, and the feedback line stays as
    // clearPane left it.
    if (!examrun::isTraining())
        return;
    for (int i = 0; i < 4; ++i) {
        if (!Option1(i)->Value())
            continue;
        // The checked option's letter against the key of the question on screen: right shows
        // kRight and "试题评析", wrong shows kWrong and leaves the button as it was.
        if (answering::letter(i) == s.Answer(s.CurrentChoice)) {
            Label5->setCaption(answering::kRight);
            Command1->setVisible(true);
        } else {
            Label5->setCaption(answering::kWrong);
        }
        break;
    }
}
