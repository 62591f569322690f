#include "answering/form31.h"

#include "common/vb.h"
#include "shell/artwork.h"

Form31::Form31() {
    setCaption(QStringLiteral("试题分析"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(artwork::appIcon());
    setClientSizeTwips(10800, 7800);
    createPopMenu(QStringLiteral("内容不可更改"));

    Text1 = new ProtectedTextBox(this);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Text1->setGeometry(vb::twipsRect(120, 120, 10560, 5880));
    Text1->setAccessibleName(QStringLiteral("试题分析"));

    Label1 = new Label(this, QStringLiteral("操作演示："));
    Label1->setForeColor(0x00000080);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label1->setWordWrap(false);
    Label1->setGeometry(vb::twipsRect(120, 6120, 1800, 360));

    for (int i = 1; i <= 15; ++i) {
        auto* l = new Label(this, QString::number(i));
        l->setBackColor(0x0000FFFF);
        l->setForeColor(0x00C00000);
        l->setFont(vb::font(QStringLiteral("微软雅黑"), 12, false, true));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(vb::twipsRect(120 + (i - 1) * 480, 6540, 420, 420));
        l->setVisible(false);
        Label3.add(i, l);
    }
}
