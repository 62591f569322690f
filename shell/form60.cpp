#include "shell/form60.h"

#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/form43.h"
#include "quizzes/form4.h"
#include "shell/artwork.h"
#include "shell/contact.h"
#include "shell/form26.h"
#include "shell/form8.h"
#include "study/form2.h"

Form60::Form60() {
    setCaption(QStringLiteral("全国计算机等级考试_viZE Zezuvazave"));
    setFixedSingle();
    setClientSizeTwips(9600, 6600);

    Image1 = new Picture(this, [](QPainter& p, const QRect& r) {
        artwork::menuBackground(p, r, QStringLiteral("二级 MS Office高级应用 · 学习与模拟考试"));
    });
    Image1->setGeometry(rect());

    const auto mainButton = [this](const QString& caption, int left) {
        auto* b = new CommandButton(this, caption);
        b->setBackColor(0x00C0FFFF);
        b->setFont(vb::font(QStringLiteral("华文中宋"), 12));
        b->setGeometry(vb::twipsRect(left, 2880, 1800, 960));
        return b;
    };
    Command1 = mainButton(QStringLiteral("考试大纲"), 720);
    Command2 = mainButton(QStringLiteral("考点练习"), 2820);
    Command3 = mainButton(QStringLiteral("单元测验"), 4920);
    Command4 = mainButton(QStringLiteral("模拟考试"), 7020);
    Command1->onClick([this] { Command1_Click(); });
    Command2->onClick([this] { Command2_Click(); });
    Command3->onClick([this] { Command3_Click(); });
    Command4->onClick([this] { Command4_Click(); });

    const QRect frame = vb::twipsRect(480, 2520, 8640, 1680);
    const QColor lineColor(26, 104, 186);
    addFrame(Lines, 2, this, frame, lineColor);

    Label1 = new Label(this, QStringLiteral("更多模拟考试软件请登陆岚拓软件网站下载......"));
    Label1->setBackColor(0x0080C0FF);
    Label1->setForeColor(0x00800000);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(vb::twipsRect(480, 4560, 8640, 360));

    Label2 = contact::linkLabel(this, QStringLiteral("岚拓网址：") + contact::kWebAddress, 0x00800000, 480, 5400);
    Label2->onClick([this] { Label2_Click(); });
    Label5 = contact::linkLabel(this, QStringLiteral("联系邮箱：") + contact::kMailAddress, 0x00800000, 480, 5760);
    Label5->onClick([this] { Label5_Click(); });

    Command7 = new CommandButton(this, QStringLiteral("退出"));
    Command7->setBackColor(0x000080FF);
    Command7->setGeometry(vb::twipsRect(8280, 5880, 960, 420));
    Command7->onClick([this] { Command7_Click(); });
}

void Form60::Command1_Click() { form<Form26>()->Show(); }

void Form60::Command2_Click() {
    form<Form2>()->Show();
    Hide();
    Unload();
}

void Form60::Command3_Click() {
    // Windows left over from a finished mock exam would write their set into
    // the unit's slots and move the review window's cursor.
    examrun::endLeftovers();
    form<Form4>()->Show();
    Hide();
    Unload();
}

void Form60::Command4_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

void Form60::Command7_Click() {
    form<Form8>()->Show();
    Hide();
    Unload();
}

void Form60::Label2_Click() { contact::openWeb(); }

void Form60::Label5_Click() { contact::openMail(this); }
