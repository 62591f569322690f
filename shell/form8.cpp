#include "shell/form8.h"

#include "common/vb.h"
#include "platform/platform.h"
#include "shell/artwork.h"
#include "shell/contact.h"
#include "shell/form60.h"

Form8::Form8() {
    setCaption(QStringLiteral("全国计算机等级考试__viZE Zezuvazave"));
    setFixedSingle();
    setClientSizeTwips(9600, 6600);

    Image5 = new Picture(this, artwork::prerendered("start-title", artwork::titleBackground));
    Image5->setGeometry(rect());

    // The frame of four lines around the enter picture.
    const QRect frame = vb::twipsRect(3000, 4080, 3600, 900);
    const QColor lineColor(255, 214, 102);
    addFrame(Lines, 1, this, frame, lineColor);

    Image1 = new PictureButton(this, QStringLiteral("进入系统"),
                               artwork::prerenderedButton("start-enter", artwork::enterPicture));
    Image1->setGeometry(artwork::kEnterPictureRect);
    Image1->onClick([this] { Image1_Click(); });

    Image4 =
        new PictureButton(this, QStringLiteral("退出"), artwork::prerenderedButton("start-exit", artwork::exitPicture));
    Image4->setGeometry(artwork::kExitPictureRect);
    Image4->onClick([this] { Image4_Click(); });

    Label2 = contact::linkLabel(this, QStringLiteral("公司网址：") + contact::kWebAddress, 0x00C00000, 240, 5760);
    Label2->onClick([this] { Label2_Click(); });
    Label3 = contact::linkLabel(this, QStringLiteral("联系邮箱：") + contact::kMailAddress, 0x00C00000, 240, 6060);
    Label3->onClick([this] { Label3_Click(); });
}

void Form8::Image1_Click() {
    form<Form60>()->Show();
    Hide();
    Unload();
}

void Form8::Image4_Click() {
    Hide();
    platform::application().quit();
}

void Form8::Label2_Click() { contact::openWeb(); }

void Form8::Label3_Click() { contact::openMail(this); }
