/*
 * Builds the set chooser window and its two ways out: "返回" goes back to the mode chooser and
 * unloads this window, and "确定" starts a training run with the set in the box. Form_Load fills the
 * information text and the list of sets, and puts the first set in the box. A run reads its set
 * back from Combo1 through examrun::currentSet, so this window is only hidden while a run goes on.
 */
#include "exam/form10.h"

#include "common/vb.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form43.h"
#include "exam/mockexam.h"

#include <QFrame>
#include <QGroupBox>

Form10::Form10() {
    setCaption(QStringLiteral("全国计算机等级考试岫青"));
    setFixedSingle();
    setFont(vb::font(QStringLiteral("宋体"), 12));
    setClientSizeTwips(10800, 8400);
    vb::setBackColor(this, 0x00F4EEE6);

    Label1 = new Label(this, QStringLiteral("全国计算机等级考试说明"));
    Label1->setForeColor(0x00008000);
    Label1->setFont(vb::font(QStringLiteral("黑体"), 18, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(vb::twipsRect(0, 150, 10800, 540));
    Line5 = new Line(this, vb::color(0x000000FF), vb::twips(240), vb::twips(780), vb::twips(10560), vb::twips(780));

    Text1 = new TextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Text1->setGeometry(vb::twipsRect(240, 900, 10320, 5400));
    Text1->setAccessibleName(QStringLiteral("全国计算机等级考试说明"));

    // The badge at the lower left: two words in a square of four lines.
    const QRect badge = vb::twipsRect(360, 6540, 1500, 1500);
    const QColor red = vb::color(0x000000FF);
    addFrame(Lines, 1, this, badge, red);
    // Each word takes half of the badge's inside, less a 6-pixel margin at the top and the bottom.
    // For a badge 100 pixels high, each word is (100 − 12) / 2 = 44 high: the upper one starts at
    // 6 and the lower at 6 + 44 = 50.
    const auto badgeWord = [this, badge](const QString& w, int row) {
        auto* l = new Label(this, w);
        l->setForeColor(0x000000FF);
        l->setFont(vb::font(QStringLiteral("黑体"), 21.75));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
        l->setGeometry(badge.left() + 4, badge.top() + 6 + row * (badge.height() - 12) / 2, badge.width() - 8,
                       (badge.height() - 12) / 2);
        return l;
    };
    Label3 = badgeWord(QStringLiteral("模拟"), 0);
    Label4 = badgeWord(QStringLiteral("考试"), 1);

    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(vb::twipsRect(2160, 6540, 8400, 1500));
    Frame3 = new QGroupBox(QStringLiteral("请选择习题套数"), Frame2);
    Frame3->setGeometry(vb::twipsRect(240, 120, 3600, 1200));
    Combo1 = new ComboBox(Frame3);
    Combo1->setGeometry(vb::twipsRect(300, 500, 3000, 480));
    Combo1->setMaxVisibleItems(12);
    // What the learner types is the set name as typed: no completion.
    Combo1->setCompleter(nullptr);
    Combo1->setAccessibleName(QStringLiteral("请选择习题套数"));

    Command2 = new CommandButton(Frame2, QStringLiteral("确定"));
    Command2->setFont(vb::font(QStringLiteral("宋体"), 9));
    Command2->setGeometry(vb::twipsRect(4200, 560, 1320, 480));
    Command2->onClick([this] { Command2_Click(); });

    Command1 = new CommandButton(Frame2, QStringLiteral("返回"));
    Command1->setFont(vb::font(QStringLiteral("宋体"), 9));
    Command1->setGeometry(vb::twipsRect(6840, 900, 1320, 420));
    Command1->onClick([this] { Command1_Click(); });
}

void Form10::Form_Load() {
    // Each load refills the box from the first set, so a set chosen earlier is lost once the
    // window has been unloaded.
    Text1->setText(content::examInfoText());
    for (int n = 1; n <= mockexam::kListedSets; ++n)
        Combo1->AddItem(mockexam::setName(n));
    Combo1->setText(mockexam::setName(1));
}

// Unloading drops the chosen set. The next read of the current set loads the window afresh, with
// the first set in the box.
void Form10::Command1_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

// The training start.
void Form10::Command2_Click() {
    // The run reads the set from Combo1 while it lasts, so the window is hidden here and not
    // unloaded.
    examrun::startTraining();
    Hide();
}
