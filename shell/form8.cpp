#include "shell/form8.h"

#include "common/vb.h"
#include "platform/platform.h"
#include "shell/artwork.h"
#include "shell/contact.h"
#include "shell/form60.h"

Form8::Form8() {
    setCaption(QStringLiteral("全国计算机等级考试__viZE Zezuvazave"));
    setFixedSingle();
    setWindowIcon(artwork::appIcon());
    setClientSizeTwips(9600, 6600);

    Image5 = new Picture(this, artwork::prerendered("start-title", artwork::titleBackground));
    Image5->setGeometry(rect());

    // The frame of four lines around the enter picture.
    const QRect frame = vb::twipsRect(3000, 4080, 3600, 900);
    const QColor lineColor(255, 214, 102);
    Lines.add(1, new Line(this, lineColor, frame.left(), frame.top(), frame.right(), frame.top()));
    Lines.add(2, new Line(this, lineColor, frame.left(), frame.bottom(), frame.right(), frame.bottom()));
    Lines.add(3, new Line(this, lineColor, frame.left(), frame.top(), frame.left(), frame.bottom()));
    Lines.add(4, new Line(this, lineColor, frame.right(), frame.top(), frame.right(), frame.bottom()));

    Image1 = new PictureButton(this, QStringLiteral("进入系统"),
                               artwork::prerenderedButton("start-enter", artwork::enterPicture));
    Image1->setGeometry(artwork::kEnterPictureRect);
    Image1->onClick([this] { Image1_Click(); });

    Image4 = new PictureButton(this, QStringLiteral("退出"),
                               artwork::prerenderedButton("start-exit", artwork::exitPicture));
    Image4->setGeometry(artwork::kExitPictureRect);
    Image4->onClick([this] { Image4_Click(); });

    const auto link = [this](const QString& caption, int top) {
        auto* l = new Label(this, caption);
        l->setWordWrap(false);
        l->setBackColor(0x0080C0FF);
        l->setForeColor(0x00C00000);
        l->setFont(vb::font(QStringLiteral("宋体"), 9, false, true));
        l->adjustSize();
        l->move(vb::twips(240), vb::twips(top));
        return l;
    };
    Label2 = link(QStringLiteral("公司网址：") + contact::kWebAddress, 5760);
    Label2->onClick([this] { Label2_Click(); });
    Label3 = link(QStringLiteral("联系邮箱：") + contact::kMailAddress, 6060);
    Label3->onClick([this] { Label3_Click(); });
}

void Form8::Image1_Click() {
    Hide();
    Unload();
    form<Form60>()->Show();
}

void Form8::Image4_Click() {
    Hide();
    platform::application().quit();
}

void Form8::Label2_Click() { contact::openWeb(); }

void Form8::Label3_Click() { contact::openMail(this); }
