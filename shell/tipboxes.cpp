#include "shell/tipboxes.h"

#include "common/artkit.h"
#include "common/vb.h"

#include <QResizeEvent>

using artkit::song;

TipBox::TipBox(const TipDesign& d) {
    setCaption(d.caption);
    setFixedSingle();
    setClientSizeTwips(d.widthTwips, d.heightTwips);
    if (d.useWindowBack)
        vb::setBackColor(this, d.windowBack);

    Label1 = new Label(this, d.message);
    Label1->setFont(d.labelFont);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (d.useFore)
        Label1->setForeColor(d.labelFore);
    if (d.useBack)
        Label1->setBackColor(d.labelBack);
    const int w = vb::twips(d.widthTwips);
    const int h = vb::twips(d.heightTwips);
    Label1->setGeometry(16, 12, w - 32, h - 72);

    Command1 = new CommandButton(this, d.buttonCaption);
    if (d.useButtonFont)
        Command1->setFont(d.buttonFont);
    Command1->setGeometry((w - 120) / 2, h - 48, 120, 32);
    Command1->onClick([this] { Command1_Click(); });
}

void TipBox::Command1_Click() {
    Hide();
    Unload();
}

Form17::Form17()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("报警");
          d.message = QStringLiteral("  考试时间还有最后5分钟！");
          d.labelFont = song(12);
          d.buttonCaption = QStringLiteral("关闭窗口");
          d.widthTwips = 5400;
          d.heightTwips = 2100;
          return d;
      }()) {}

Form18::Form18()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("考试结束");
          d.message = QStringLiteral("考试时间已到，请交卷！");
          d.labelFont = song(12);
          d.buttonCaption = QStringLiteral("确定");
          d.buttonFont = song(10.5);
          d.useButtonFont = true;
          d.widthTwips = 5400;
          d.heightTwips = 2100;
          return d;
      }()) {}

Form19::Form19()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("提示");
          d.message = QStringLiteral("　本部分测试完毕！请单击“评析”按钮对自己的测试进行评析。");
          d.labelFont = song(14.25, true);
          d.labelFore = 0x000000FF;
          d.useFore = true;
          d.labelBack = 0x00C0E0FF;
          d.useBack = true;
          d.buttonCaption = QStringLiteral("关闭");
          d.buttonFont = song(12);
          d.useButtonFont = true;
          d.windowBack = 0x00C0E0FF;
          d.useWindowBack = true;
          d.widthTwips = 6600;
          d.heightTwips = 2700;
          return d;
      }()) {}

Form29::Form29()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("提示");
          d.message = QStringLiteral("你必须先选择测验评析章节！");
          d.labelFont = song(14.25, true);
          d.labelFore = 0x000000C0;
          d.useFore = true;
          d.labelBack = 0x00C0E0FF;
          d.useBack = true;
          d.buttonCaption = QStringLiteral("关闭");
          d.buttonFont = song(10.5);
          d.useButtonFont = true;
          d.windowBack = 0x00C0E0FF;
          d.useWindowBack = true;
          d.widthTwips = 6000;
          d.heightTwips = 2100;
          return d;
      }()) {}

Form58::Form58()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("提示");
          d.message = QStringLiteral(
              "提示：本软件在强化训练部分提供了选择题、填空题、操作题、应用题四种训练类型，您现在看到的是“选择题”"
              "训练界面，单击“习题类型”下拉三角按钮，可选择相应的训练类型，单击相应的习题套数，可进行该套题的训练。");
          d.labelFont = song(9.75);
          d.labelBack = 0x0080C0FF;
          d.useBack = true;
          d.buttonCaption = QStringLiteral("关闭提示");
          d.buttonFont = song(12);
          d.useButtonFont = true;
          d.windowBack = 0x0080C0FF;
          d.useWindowBack = true;
          d.widthTwips = 6600;
          d.heightTwips = 2700;
          return d;
      }()) {}

Form38::Form38()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("提示");
          d.message = QStringLiteral("　本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可"
                                     "选择其它类型习题进行训练。"
                                     "本软件提供了选择题、填空题、操作题、应用题四种习题类型。");
          d.labelFont = song(12, true);
          d.labelFore = 0x00000080;
          d.useFore = true;
          d.labelBack = 0x0080C0FF;
          d.useBack = true;
          d.buttonCaption = QStringLiteral("关闭");
          d.buttonFont = song(10.5);
          d.useButtonFont = true;
          d.windowBack = 0x0080C0FF;
          d.useWindowBack = true;
          d.widthTwips = 6600;
          d.heightTwips = 3000;
          return d;
      }()) {
    // A fixed dialog frame, not shown in the taskbar.
    setToolWindow(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

Form25::Form25()
    : TipBox([] {
          TipDesign d;
          d.caption = QStringLiteral("上机练习说明");
          d.message = QStringLiteral("Label1");
          d.labelFont = song(14.25);
          d.labelFore = 0x000000FF;
          d.useFore = true;
          d.buttonCaption = QStringLiteral("关闭");
          d.widthTwips = 7200;
          d.heightTwips = 4200;
          return d;
      }()) {
    // A sizable frame with maximise and minimise buttons.
    setWindowFlags(Qt::Window);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

Form30::Form30() {
    setCaption(QStringLiteral("分析"));
    setFixedSingle();
    vb::setBackColor(this, 0x00C0E0FF);
    setClientSizeTwips(7200, 5400);
    Text1 = new TextBox(this);
    Text1->setFont(song(12));
}

void Form30::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Text1->setGeometry(rect().adjusted(6, 6, -6, -6));
}
