/*
 * Shows a title, a note and two buttons. "抽取试题" puts a wait message in the title and starts an 8 s
 * timer. When the timer fires, it draws one of ten sets from a platform random number and records
 * its name as the run's current set. It then sets the set chooser's captions to "笔试" and "考试"
 * while keeping it hidden, and writes the drawn set's name into the title. "退出考试" goes back to the
 * mode chooser and unloads the drawer.
 */
#include "exam/form44.h"

#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form43.h"
#include "exam/mockexam.h"
#include "platform/platform.h"

Form44::Form44() {
    setCaption(QStringLiteral("笔试考试"));
    resize(vb::twips(10800), vb::twips(5400));
    vb::setBackColor(this, 0x00F8F0E8);

    Label1 = new Label(this, QStringLiteral("全国计算机等级考试二级Access笔试模拟考试"));
    Label1->setForeColor(0x000000FF);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 21.75, true));
    Label1->setGeometry(vb::twipsRect(240, 600, 10320, 900));

    Label2 = new Label(this, QStringLiteral("（说明：所有试题均根据考试大纲要求进行设计，并参考历年考试真题。）"));
    Label2->setForeColor(0x00FF0000);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(vb::twipsRect(240, 1800, 10320, 900));

    Command1 = new CommandButton(this, QStringLiteral("抽取试题"));
    Command1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command1->setGeometry(vb::twipsRect(2400, 3600, 2100, 600));
    Command1->onClick([this] { Command1_Click(); });

    Command3 = new CommandButton(this, QStringLiteral("退出考试"));
    Command3->setBackColor(0x00C0E0FF);
    Command3->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command3->setGeometry(vb::twipsRect(6300, 3600, 2100, 600));
    Command3->onClick([this] { Command3_Click(); });

    // Created disabled, so nothing is drawn until Command1 turns the timer on.
    Timer1 = new Timer(this, 8000, false, [this] { Timer1_Timer(); });
}

void Form44::Command1_Click() {
    Label1->setCaption(QStringLiteral("正在抽取笔试试题，请稍等……"));
    Timer1->setEnabled(true);
}

void Form44::Command3_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

void Form44::Timer1_Timer() {
    const QString set = mockexam::setName(mockexam::drawSet(platform::random().next(), 10));
    examrun::setCurrentSet(set);
    // The timer switches itself off in its own tick, so each press draws once.
    Timer1->setEnabled(false);
    // The set chooser keeps the drawn set, loaded and hidden.
    Form10* chooser = form<Form10>();
    chooser->Label3->setCaption(QStringLiteral("笔试"));
    chooser->Label4->setCaption(QStringLiteral("考试"));
    // The chooser stays hidden while it takes the written-exam captions and the drawn set.
    chooser->Hide();
    // The program has no written-exam window: the drawer itself tells the
    // set drawn and stays open.
    Label1->setCaption(QStringLiteral("已抽取笔试试题：") + set);
    form<Form43>()->Hide();
    unload<Form43>();
}
