/*
 * Builds the fixed-size reference-answer window: one locked text box nearly filling a 9210 by 4890
 * twip client, which Form36 fills before each show.
 */
#include "access/form51.h"

#include "common/vb.h"

Form51::Form51() {
    setCaption(QStringLiteral("参考答案"));
    setFixedSingle();
    setFont(vb::font(QStringLiteral("宋体"), 12));
    setClientSizeTwips(9210, 4890);
    moveTwips(2550, 2325);
    createPopMenu(QStringLiteral("内容不可更改"));

    Text1 = new ProtectedTextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Text1->setGeometry(vb::twipsRect(0, 0, 9135, 4815));
    Text1->setAccessibleName(QStringLiteral("参考答案"));
}
