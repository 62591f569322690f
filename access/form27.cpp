/*
 * Builds the practice notice window from design places in twips. fitLabel then grows the label,
 * moves the button and grows the window to fit whatever text the caller has just set.
 */
#include "access/form27.h"

#include "common/vb.h"

Form27::Form27() {
    setCaption(QStringLiteral("提示"));
    vb::setBackColor(this, 0x00C0E0FF);
    setAutoFillBackground(true);

    Label1 = new Label(this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Label1->setForeColor(0x000000FF);
    Label1->setBackColor(0x00C0E0FF);
    Label1->setGeometry(vb::twipsRect(120, 120, 6735, 1575));

    Command1 = new CommandButton(this, QStringLiteral("关闭"));
    Command1->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Command1->setGeometry(vb::twipsRect(3120, 1920, 735, 375));
    Command1->onClick([this] { Command1_Click(); });

    // A sizable window; the controls keep their places.
    resize(vb::twips(7005), vb::twips(2370));
    moveTwips(2565, 3345);
}

void Form27::Command1_Click() { Unload(); }

// Starts from the design rectangles each time, not from the current sizes, so repeated calls do
// not pile up growth.
void Form27::fitLabel() {
    const QRect label = vb::twipsRect(120, 120, 6735, 1575);
    const QRect button = vb::twipsRect(3120, 1920, 735, 375);
    const int extra = qMax(0, Label1->heightForWidth(label.width()) - label.height());
    // grown is the change since the last fit. Example: the design label is 105 px tall and the
    // text needs 165, so extra is 60. On the first call grown is 60 and the window grows 60. The
    // same text again gives grown 0, so the window is unchanged.
    const int grown = extra - (Label1->height() - label.height());
    Label1->resize(label.width(), label.height() + extra);
    Command1->move(button.left(), button.top() + extra);
    // A maximized window keeps its size; only the label and the button move.
    if (grown != 0 && !isMaximized())
        resize(width(), height() + grown);
}
