/*
 * Builds the result sheet as a frame over a picture of the result table, with each row's number
 * label and three borderless cells placed on the table's cells. Form_Load makes sure the choice
 * bank is present, writes the keys of questions 1 to 20 and reviews item 1; a number click moves
 * the highlight and reviews that item in the two panes. The answer pane writes a row's letter, key
 * and mark cells; every change of a cell renames the row's number, so what assistive technology
 * reads always matches the cells.
 */
#include "answering/form1.h"

#include "answering/answerart.h"
#include "answering/answering.h"
#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/mockexam.h"

#include <QFrame>
#include <QShowEvent>

using namespace answerart;

Form1::Form1() {
    setCaption(QStringLiteral("试题评判与分析"));
    setFixedSingle();
    setClientSizeTwips(kSheetSize.width() * 15, kSheetSize.height() * 15);
    createPopMenu(QStringLiteral("内容不可更改"));
    const QFont song = vb::font(QStringLiteral("宋体"), 10.5);

    Frame2 = new QFrame(this);
    Frame2->setGeometry(QRect(QPoint(0, 0), kSheetSize));
    vb::setBackColor(Frame2, 0x00FBF7F4);

    Image1 = new Picture(Frame2, resultTable);
    Image1->setGeometry(resultTableRect());

    // One row for each item 1 to mockexam::kItems; only row 1 starts highlighted.
    for (int n = 1; n <= mockexam::kItems; ++n) {
        auto* number = new Label(Frame2, QString::number(n));
        number->setFont(song);
        number->setAlignment(Qt::AlignCenter);
        number->setWordWrap(false);
        number->setBackColor(n == 1 ? kSelected : vb::kButtonFace);
        // The highlight in words, for assistive technology.
        number->setAccessibleDescription(n == 1 ? QStringLiteral("当前试题") : QString());
        number->setGeometry(resultCell(n, 0).adjusted(1, 1, 0, 0));
        number->onClick([this, n] { Label3_Click(n); });
        Label3.add(n, number);

        // Borderless cells that the learner may type into.
        const auto cell = [this, n, &song](int column, const QString& name) {
            auto* t = new LineBox(Frame2);
            t->setFrame(false);
            t->setFont(song);
            t->setAlignment(Qt::AlignCenter);
            t->setGeometry(resultCell(n, column).adjusted(2, 2, -1, -1));
            t->setAccessibleName(QStringLiteral("第%1题").arg(n) + name);
            return t;
        };
        Text3.add(n, cell(2, QStringLiteral("考生得分")));
        Text4.add(n, cell(4, QStringLiteral("标准答案")));
        Text5.add(n, cell(5, QStringLiteral("考生答案")));
        // The row is one stop, its number, which reads the row.
        for (LineBox* t : {Text3(n), Text4(n), Text5(n)}) {
            // Click focus keeps the cells out of the Tab chain, so the keyboard stops only on the
            // row's number.
            t->setFocusPolicy(Qt::ClickFocus);
            // Fires on every text change, including setText from Form_Load and from the answer
            // pane's grading.
            connect(t, &QLineEdit::textChanged, this, [this, n] { nameRow(n); });
        }
        // Named once at creation so a row that is never written still reads its number, type and
        // points.
        nameRow(n);
    }

    const auto pane = [this](const QRect& r, const QString& name) {
        auto* t = new ProtectedTextBox(Frame2);
        t->setLocked(true);
        t->setFont(vb::font(QStringLiteral("宋体"), 14.25));
        t->setGeometry(r);
        t->setAccessibleName(name);
        return t;
    };
    Text1 = pane(resultQuestionPane(), QStringLiteral("试题"));
    Text2 = pane(resultAnswerPane(), QStringLiteral("答案与分析"));

    Label1 = new Label(Frame2);
    Label1->setBackColor(vb::kButtonFace);
    Label1->setGeometry(resultStrip());
    Label14 =
        new Label(Frame2, QStringLiteral("说明：操作题答案文件在下载的软件安装压缩包中，考生可自己打开参考对照！"));
    Label14->setForeColor(0x000000FF);
    Label14->setFont(song);
    Label14->setWordWrap(false);
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label14->setGeometry(resultNote());

    Command1 = new CommandButton(Frame2, QStringLiteral("退出"));
    Command1->setFont(song);
    Command1->setGeometry(resultExit());
    Command1->onClick([this] { Command1_Click(); });
}

void Form1::Form_Load() {
    examrun::loadChoiceBank();
    // Only rows 1 to 20 get a key here; the task rows 21 to 23 keep empty cells.
    for (int i = 1; i <= mockexam::kChoiceItems; ++i)
        Text4(i)->setText(store().Answer(i));
    Label3(1)->setBackColor(kSelected);
    review(1);
}

void Form1::Label3_Click(int index) {
    // Every row is cleared before the clicked one is marked, so exactly one row carries the
    // highlight and "当前试题".
    for (int i = 1; i <= mockexam::kItems; ++i) {
        Label3(i)->setBackColor(kOther);
        Label3(i)->setAccessibleDescription(QString());
    }
    Label3(index)->setBackColor(kSelected);
    Label3(index)->setAccessibleDescription(QStringLiteral("当前试题"));
    review(index);
    // What the two panes now show.
    accessibility::announce(Text1,
                            QStringLiteral("第%1题 ").arg(index) + Text1->Text() + QLatin1Char(' ') + Text2->Text());
}

void Form1::nameRow(int n) {
    Label3(n)->setAccessibleName(answering::sheetRow(n, Text5(n)->Text(), Text4(n)->Text(), Text3(n)->Text()));
}

// Coming up, the sheet tells the score its marks give.
void Form1::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // A spontaneous show comes from the window system, as when the sheet is restored from
    // minimized; only a show by the program tells the score.
    if (e->spontaneous())
        return;
    QStringList marks;
    // Only the marks of rows 1 to 20 go in; sheetScore reads "1" as right, "0" as wrong and
    // anything else as not answered.
    for (int n = 1; n <= mockexam::kChoiceItems; ++n)
        marks << Text3(n)->Text();
    accessibility::announce(this, answering::sheetScore(marks));
}

// The item's texts, as the item store holds them now.
void Form1::review(int n) {
    const ItemStore& s = store();
    // A choice item shows its stem with options and its key with the analysis; items 21 to 23 show
    // the task text and its solution through shownTaskText.
    if (n <= mockexam::kChoiceItems) {
        Text1->setText(
            answering::reviewQuestion(s.QuestionText(n), s.OptionA(n), s.OptionB(n), s.OptionC(n), s.OptionD(n)));
        Text2->setText(answering::analysisText(s.Answer(n), s.Analysis(n)));
    } else {
        Text1->setText(mockexam::shownTaskText(s.QuestionText(n)));
        Text2->setText(mockexam::shownTaskText(s.Answer(n)));
    }
}

// The result-sheet exit: the end of the run.
void Form1::Command1_Click() { examrun::endByResultSheetExit(); }
