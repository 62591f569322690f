/*
 * Builds the answer-progress view, which keeps the answered marks in its own controls. A number
 * label's back colour is the mark that examrun::isAnswered reads, and its accessible name says the
 * mark in words. examrun::markAnswered marks a number through setAnswered, and
 * examrun::countAnswered writes the counts into Label21, Label24 and Label5. showProgress then
 * shows the view and calls tellCounts. "确定" ends the run by submission, while "取消" and the close
 * box only hide the view, so its marks stay.
 */
#include "exam/form15.h"

#include "common/accessibility.h"
#include "common/vb.h"
#include "exam/examart.h"
#include "exam/examrun.h"
#include "exam/mockexam.h"

#include <QFrame>

namespace {

// A number of the view as assistive technology reads it: with its mark.
QString markedNumber(int n, bool answered) {
    // Item 5, for example, is read as "5", a space, then the words for its mark.
    return QString::number(n) + QLatin1Char(' ') + mockexam::answeredWords(answered);
}

} // namespace

Form15::Form15() {
    setCaption(QStringLiteral("作答进度"));
    resize(vb::twips(10200), vb::twips(6420));

    Image1 = new Picture(this, examart::progressBackground);
    Image1->setGeometry(0, 0, vb::twips(10200), vb::twips(6420));

    // The top line: three numbers between "[" and "]", the words before
    // them in the picture; number 0 stands fourth, as in the design.
    const auto count = [this](const QString& caption, int slot) {
        // The brackets are 8 pixels wide on either side of the value. For a slot at left 100 and
        // width 60, "[" covers 100–107, the value 108–151 (60 − 16 = 44 pixels), and "]" 152–159,
        // since right() is 159.
        const QRect r = examart::progressCount(slot);
        auto* open = new Label(this, QStringLiteral("["));
        auto* close = new Label(this, QStringLiteral("]"));
        auto* value = new Label(this, caption);
        for (Label* l : {open, value, close}) {
            l->setBackColor(0x00E0E0E0);
            l->setWordWrap(false);
            l->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        }
        value->setAlignment(Qt::AlignCenter);
        open->setGeometry(r.left(), r.top(), 8, r.height());
        value->setGeometry(r.left() + 8, r.top(), r.width() - 16, r.height());
        close->setGeometry(r.right() - 7, r.top(), 8, r.height());
        return value;
    };
    Label18 = count(QString::number(mockexam::kItems), 0);
    Label18->setTopic(QStringLiteral("试题总数"));
    Label21 = count(QStringLiteral("0"), 1);
    Label21->setTopic(QStringLiteral("已答题数"));
    Label24 = count(QStringLiteral("0"), 2);
    Label24->setTopic(QStringLiteral("未答题数"));
    // Label3(0) is this fourth count and not a mark. setAnswered ignores n below 1, so it never
    // takes the answered colours.
    Label3.add(0, count(QStringLiteral("0"), 3));

    for (int b = 0; b < 4; ++b) {
        auto* band = new QFrame(this);
        band->setFrameShape(QFrame::StyledPanel);
        band->setGeometry(examart::progressBand(b));
        Bands.add(b, band);
    }
    for (int n = 1; n <= mockexam::kItems; ++n) {
        const QRect r = examart::progressItem(n);
        auto* circle = new Shape(this);
        circle->setGeometry(r);
        Shape2.add(n, circle);
        auto* number = new Label(this, QString::number(n));
        number->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        number->setAlignment(Qt::AlignCenter);
        number->setWordWrap(false);
        // The number fills the inside of its circle.
        const int inset = r.width() / 5;
        number->setGeometry(r.adjusted(inset, inset, -inset, -inset));
        // White is the unmarked state: isAnswered counts a number only when its back colour equals
        // kAnsweredBack.
        number->setBackColor(0x00FFFFFF);
        // The mark in words: the number is read with it, and not by its
        // colour alone.
        number->setAccessibleName(markedNumber(n, false));
        Label3.add(n, number);
    }

    Frame7 = new QFrame(this);
    Frame7->setGeometry(examart::progressPanel());
    vb::setBackColor(Frame7, 0x00FFFFFF);
    const auto line = [this](const QString& caption, int x, int w, Qt::Alignment a) {
        auto* l = new Label(Frame7, caption);
        l->setWordWrap(false);
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
        l->setForeColor(0x000000C0);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setGeometry(x, 14, w, 24);
        return l;
    };
    // The three pieces sit end to end: 150 + 22 = 172 and 172 + 34 = 206, so the question reads as
    // one line.
    Label4 = line(QStringLiteral("有"), 150, 22, Qt::AlignRight);
    Label5 = line(QStringLiteral("0"), 172, 34, Qt::AlignHCenter);
    Label5->setTopic(QStringLiteral("未作答题数"));
    Label6 = line(QStringLiteral("试题未作答，确认交卷？"), 206, 240, Qt::AlignLeft);

    Command1 = new CommandButton(Frame7, QStringLiteral("确定"));
    Command1->setBackColor(0x00FF8080);
    Command1->setGeometry(examart::progressButton(0));
    Command1->onClick([this] { Command1_Click(); });
    Command2 = new CommandButton(Frame7, QStringLiteral("取消"));
    Command2->setBackColor(0x00FF8080);
    Command2->setGeometry(examart::progressButton(1));
    Command2->onClick([this] { Command2_Click(); });
}

void Form15::setAnswered(int n) {
    // Any n without both a number and a circle, 0 included, is ignored without a word.
    if (!Label3.has(n) || !Shape2.has(n) || n < 1)
        return;
    examrun::showAnswered(Label3(n), Shape2(n));
    Label3(n)->setAccessibleName(markedNumber(n, true));
}

void Form15::tellCounts() {
    // The counts are read from the accessible names of the three labels, not from their captions.
    // Label5's caption is trimmed so the spoken sentence has no padding.
    const QStringList counts{Label18->accessibleName(), Label21->accessibleName(), Label24->accessibleName()};
    const QString question =
        Label4->Caption() + QLatin1Char(' ') + Label5->Caption().trimmed() + QLatin1Char(' ') + Label6->Caption();
    accessibility::announce(this, counts.join(QStringLiteral("，")) + QStringLiteral("。") + question);
}

// The submission: the run ends and the result sheet opens.
void Form15::Command1_Click() { examrun::endBySubmission(); }

// Hiding keeps the view loaded, and with it the marks that isAnswered and countAnswered read on
// the next "交卷".
void Form15::Command2_Click() { Hide(); }
