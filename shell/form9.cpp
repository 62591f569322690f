#include "shell/form9.h"

#include "common/vb.h"
#include "shell/artwork.h"

#include <QResizeEvent>
#include <QScreen>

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

void Form9::Form_Load() { stayOnTop(); }

void Form9::placeWhenShown(const QWidget* opener) {
    if (!opener || !opener->isVisible()) {
        Form::placeWhenShown(opener);
        return;
    }
    QList<QRect> keepClear;
    if (const auto* other = qobject_cast<const Form*>(opener)) {
        // The whole window is kept clear with its frame, title bar included.
        for (const QRect& r : other->keepClear())
            keepClear.append(r == other->rect() ? runtime::frameRect(other)
                                                : QRect(other->mapToGlobal(r.topLeft()), r.size()));
    } else {
        keepClear.append(runtime::frameRect(opener));
    }
    const QRect other = runtime::frameRect(opener);
    const QRect area = runtime::placementArea(opener->screen());
    const QList<QRect> avoid = runtime::aboveAllFrames(this);
    runtime::placeClient(
        this, [=](const placement::Window& w) { return placement::beside(w, other, keepClear, area, avoid); });
}

void Form9::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Text1->setGeometry(rect().adjusted(6, 6, -6, -6));
}
