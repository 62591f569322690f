#include "answering/form20.h"

#include "common/vb.h"
#include "exam/mockexam.h"
#include "shell/artwork.h"

#include <QButtonGroup>

Form20::Form20() {
    setCaption(QStringLiteral("NCRE无纸化_viZE Zezuvazave_考试系统_[选择题]姓名：模拟1，准考证号：") +
               mockexam::kAdmissionNo);
    setFixedSingle();
    setWindowIcon(artwork::appIcon());
    vb::setBackColor(this, 0x00FFFFFF);
    setClientSizeTwips(13800, 9300);
    createPopMenu(QStringLiteral("内容不可改动"));

    Text1 = new ProtectedTextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Text1->setGeometry(vb::twipsRect(1200, 1200, 11400, 2400));
    Text1->setAccessibleName(QStringLiteral("试题"));

    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        auto* o = new OptionButton(this, letters.mid(i, 1) + QStringLiteral(")"));
        o->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        vb::setBackColor(o, 0x00FFFFFF);
        o->setGeometry(vb::twipsRect(1200, 3800 + i * 600, 11400, 480));
        Option1.add(i, o);
    }

    Command1 = new CommandButton(this, QStringLiteral("试题评析"));
    Command1->setBackColor(0x0000FFFF);
    Command1->setGeometry(vb::twipsRect(10800, 6360, 1800, 480));
}

void Form20::Form_Load() {
    for (int i = 0; i < 4; ++i)
        Option1(i)->setValue(false);
}
