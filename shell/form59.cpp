#include "shell/form59.h"

#include "common/vb.h"
#include "exam/form43.h"
#include "platform/platform.h"
#include "shell/artwork.h"
#include "shell/contact.h"
#include "shell/form26.h"

Form59::Form59() {
    setCaption(QStringLiteral("全国计算机等级考试_viZE Zezuvazave_二级Access数据库程序设计"));
    setFixedSingle();
    setClientSizeTwips(7800, 5400);

    Image1 = new Picture(this, [](QPainter& p, const QRect& r) {
        artwork::menuBackground(p, r, QStringLiteral("二级 Access数据库程序设计"));
    });
    Image1->setGeometry(rect());

    const auto button = [this](const QString& caption, int left) {
        auto* b = new CommandButton(this, caption);
        b->setBackColor(0x00C0FFFF);
        b->setFont(vb::font(QStringLiteral("宋体"), 12));
        b->setGeometry(vb::twipsRect(left, 2400, 1800, 840));
        return b;
    };
    Command1 = button(QStringLiteral("考试大纲"), 720);
    Command4 = button(QStringLiteral("进入系统"), 3000);
    Command2 = button(QStringLiteral("退出系统"), 5280);
    Command1->onClick([this] { Command1_Click(); });
    Command4->onClick([this] { Command4_Click(); });
    Command2->onClick([this] { Command2_Click(); });

    const QRect frame = vb::twipsRect(480, 2160, 6840, 1320);
    addFrame(Lines, 1, this, frame, QColor(26, 104, 186), Qt::black);

    Label1 = new Label(this, QStringLiteral("更多模拟考试软件请登陆岚拓软件网站下载......"));
    Label1->setBackColor(0x0080C0FF);
    Label1->setForeColor(0x00800000);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(vb::twipsRect(480, 3780, 6840, 360));

    Label2 = contact::linkLabel(this, QStringLiteral("岚拓网址：") + contact::kWebAddress, 0x00800000, 480, 4440);
    Label2->onClick([this] { Label2_Click(); });
    Label5 = contact::linkLabel(this, QStringLiteral("联系邮箱：") + contact::kMailAddress, 0x00800000, 480, 4800);
    Label5->onClick([this] { Label5_Click(); });
}

void Form59::Command1_Click() { form<Form26>()->Show(); }

void Form59::Command2_Click() { platform::application().quit(); }

void Form59::Command4_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

void Form59::Label2_Click() { contact::openWeb(); }

void Form59::Label5_Click() { contact::openMail(this); }
