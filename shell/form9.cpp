#include "shell/form9.h"

#include "common/vb.h"

#include <QResizeEvent>

Form9::Form9() {
    setCaption(QStringLiteral("习题评析"));
    setFixedSingle();
    vb::setBackColor(this, 0x00C0E0FF);
    setClientSizeTwips(7200, 5400);
    // It comes up beside the window that shows it, covering neither that
    // window's options nor its buttons where there is room.
    placeBesideOpener();
    createPopMenu(QStringLiteral("内容不可更改"));

    Text1 = new ProtectedTextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Text1->setAccessibleName(QStringLiteral("习题评析"));
}

void Form9::Form_Load() { stayOnTop(); }

void Form9::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Text1->setGeometry(clientRect().adjusted(6, 6, -6, -6));
}
