#include "shell/form9.h"

#include "common/vb.h"
#include "platform/platform.h"
#include "shell/artwork.h"

#include <QResizeEvent>

Form9::Form9() {
    setCaption(QStringLiteral("习题评析"));
    setFixedSingle();
    setWindowIcon(artwork::appIcon());
    vb::setBackColor(this, 0x00C0E0FF);
    setClientSizeTwips(7200, 5400);
    createPopMenu(QStringLiteral("内容不可更改"));

    Text1 = new ProtectedTextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Text1->setAccessibleName(QStringLiteral("习题评析"));
}

void Form9::Form_Load() { platform::placement().keepOnTop(this); }

void Form9::placeWhenShown(const QWidget* opener) {
    if (!opener || !opener->isVisible()) {
        Form::placeWhenShown(opener);
        return;
    }
    QList<QRect> keepClear;
    if (const auto* other = qobject_cast<const Form*>(opener)) {
        for (const QRect& r : other->keepClear())
            keepClear.append(QRect(other->mapToGlobal(r.topLeft()), r.size()));
    } else {
        keepClear.append(opener->frameGeometry());
    }
    move(runtime::placeBeside(frameGeometry().size(), opener->frameGeometry(), keepClear,
                              opener->screen()->availableGeometry()));
}

void Form9::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Text1->setGeometry(rect().adjusted(6, 6, -6, -6));
}
