#include "answering/form1.h"

#include "common/itemstore.h"
#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/form43.h"
#include "exam/mockexam.h"
#include "shell/artwork.h"

Form1::Form1() {
    setCaption(QStringLiteral("试题评判与分析"));
    setFixedSingle();
    setWindowIcon(artwork::appIcon());
    setClientSizeTwips(13200, 9600);

    for (int n = 1; n <= mockexam::kItems; ++n) {
        const int top = 480 + (n - 1) * 360;
        const auto cell = [this, top](int left) {
            auto* t = new LineBox(this);
            t->setFrame(false);
            t->setAlignment(Qt::AlignCenter);
            t->setGeometry(vb::twipsRect(left, top, 720, 330));
            return t;
        };
        Text3.add(n, cell(1440));
        Text4.add(n, cell(3360));
        Text5.add(n, cell(4200));
        Text3(n)->setAccessibleName(QStringLiteral("第%1题得分").arg(n));
        Text4(n)->setAccessibleName(QStringLiteral("第%1题标准答案").arg(n));
        Text5(n)->setAccessibleName(QStringLiteral("第%1题考生答案").arg(n));
    }

    Command1 = new CommandButton(this, QStringLiteral("退出"));
    Command1->setGeometry(vb::twipsRect(11880, 9000, 1080, 420));
    Command1->onClick([this] { Command1_Click(); });
}

void Form1::Form_Load() {
    examrun::loadChoiceBank();
    for (int i = 1; i <= mockexam::kChoiceItems; ++i)
        Text4(i)->setText(store().Answer(i));
}

// The result-sheet exit: the end of the run.
void Form1::Command1_Click() {
    store().CurrentChoice = 0;
    Hide();
    Unload();
    examrun::teardown(mockexam::End::ResultSheetExit);
    form<Form43>()->Show();
}
