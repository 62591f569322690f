/*
 * Builds the mode chooser: a picture background, a framed note on the exam, a "学习模式" box with two
 * option buttons, the description label, and the 确定 and 返回 buttons. Form_Load selects the training
 * option. Option1_Click writes the selected mode's description into Label2 and announces it, and
 * showEvent announces it again when the program shows the window. 确定 writes the chosen mode into
 * Form10's two captions ("上机" plus "训练" or "考试") and opens either the set chooser or the login
 * page. 返回 goes back to Form60 and unloads the chooser.
 */
#include "exam/form43.h"

#include "common/accessibility.h"
#include "common/picture.h"
#include "common/vb.h"
#include "exam/examart.h"
#include "exam/form10.h"
#include "exam/login.h"
#include "shell/form60.h"

#include <QFrame>
#include <QGroupBox>
#include <QShowEvent>

// Static, so either description can be read without a chooser being loaded.
QString Form43::trainingDescription() { return QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"); }

QString Form43::examDescription() {
    return QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
}

Form43::Form43() {
    setCaption(QStringLiteral("全国计算机等级考试_MS Office高级应用（二级）"));
    setFixedSingle();
    // 9000 × 7200 twips of client area; at 96 dpi, with 15 twips to a pixel, that is 600 × 480
    // pixels.
    setClientSizeTwips(9000, 7200);

    Frame1 = new QFrame(this);
    // Frame1 fills the client area and parents every other control, so the background picture lies
    // under all of them.
    Frame1->setGeometry(rect());
    auto* background = new Picture(Frame1, examart::modeChooserBackground);
    background->setGeometry(Frame1->rect());

    // The frame above the mode box: the exam's form and environment.
    auto* info = new QFrame(Frame1);
    info->setFrameShape(QFrame::StyledPanel);
    info->setGeometry(vb::twipsRect(360, 2280, 8280, 1020));
    vb::setBackColor(info, 0x00FFFFFF);
    Label1 = new Label(info, QStringLiteral("MS Office高级应用（二级） 采取无纸化考试        考试时间：120分钟"));
    Label1->setForeColor(0x00C00000);
    Label1->setWordWrap(false);
    Label1->setGeometry(vb::twipsRect(180, 120, 7920, 330));
    Label3 = new Label(
        info,
        QStringLiteral("系统环境：操作系统：Windows 7                           办公软件：Microsoft Office 2010"));
    Label3->setForeColor(0x00C00000);
    Label3->setWordWrap(false);
    Label3->setGeometry(vb::twipsRect(180, 540, 7920, 330));

    Frame2 = new QGroupBox(QStringLiteral("学习模式"), Frame1);
    Frame2->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Frame2->setGeometry(vb::twipsRect(360, 3480, 8280, 1200));
    // Index 0 is training and index 1 is exam. The lambda captures i, so each button reports its
    // own index, and each is stored in Option1 under that index for Form_Load and the click
    // handlers to read back.
    for (int i = 0; i < 2; ++i) {
        auto* o = new OptionButton(Frame2, i == 0 ? QStringLiteral("训练模式") : QStringLiteral("考试模式"));
        o->setFont(vb::font(QStringLiteral("宋体"), 12));
        o->setGeometry(vb::twipsRect(i == 0 ? 900 : 4800, 520, 2400, 420));
        o->onClick([this, i] { Option1_Click(i); });
        Option1.add(i, o);
    }

    Label2 = new Label(Frame1);
    Label2->setFrameShape(QFrame::Box);
    Label2->setBackColor(0x0080FFFF);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(vb::twipsRect(360, 4860, 8280, 600));

    Command4 = new CommandButton(Frame1, QStringLiteral("确定"));
    Command4->setBackColor(0x00C0FFFF);
    Command4->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command4->setGeometry(vb::twipsRect(3660, 5700, 1680, 540));
    Command4->onClick([this] { Command4_Click(); });

    Command3 = new CommandButton(Frame1, QStringLiteral("返回"));
    Command3->setBackColor(0x000080FF);
    Command3->setFont(vb::font(QStringLiteral("宋体"), 9));
    Command3->setGeometry(vb::twipsRect(7800, 6600, 960, 390));
    Command3->onClick([this] { Command3_Click(); });
}

// Each time the chooser loads, the selection starts on training.
void Form43::Form_Load() { Option1(0)->setValue(true); }

void Form43::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Only a show made by the program announces the mode; a spontaneous show from the window
    // system does not.
    if (!e->spontaneous())
        tellMode();
}

// The learner hears what the mode picked means, and what the chosen one
// means as the chooser comes up, but not again while it stays the same (the
// chooser shown again after a run, a pick of the chosen mode).
void Form43::tellMode() { accessibility::announceChange(Label2, Label2->Caption()); }

void Form43::Option1_Click(int) {
    // Which option is selected counts, not the index raised.
    if (Option1(0)->Value())
        Label2->setCaption(trainingDescription());
    else if (Option1(1)->Value())
        Label2->setCaption(examDescription());
    // The announcement follows the caption change, so what is heard is the description just set.
    tellMode();
}

void Form43::Command3_Click() {
    form<Form60>()->Show();
    Hide();
    // Unloading drops the chosen mode, so the next load starts again on training.
    Unload();
}

void Form43::Command4_Click() {
    if (Option1(0)->Value()) {
        // Training goes straight to the set chooser.
        form<Form10>()->Label3->setCaption(QStringLiteral("上机"));
        form<Form10>()->Label4->setCaption(QStringLiteral("训练"));
        form<Form10>()->Show();
    } else if (Option1(1)->Value()) {
        // Exam mode goes through the login page first. Form10 is only given its captions here and
        // is not shown, so they are ready when the login path opens it.
        form<Form12>()->Show();
        form<Form10>()->Label3->setCaption(QStringLiteral("上机"));
        form<Form10>()->Label4->setCaption(QStringLiteral("考试"));
    }
    // Only hidden, not unloaded, so the selected option can still be read for the rest of the run.
    Hide();
}
