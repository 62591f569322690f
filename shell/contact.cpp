#include "shell/contact.h"

#include "common/controls.h"
#include "common/vb.h"
#include "platform/platform.h"

namespace contact {

Label* linkLabel(QWidget* parent, const QString& caption, quint32 fore, int leftTwips, int topTwips) {
    auto* l = new Label(parent, caption);
    l->setLink(true);
    l->setWordWrap(false);
    l->setBackColor(0x0080C0FF);
    l->setForeColor(fore);
    l->setFont(vb::font(QStringLiteral("宋体"), 9, false, true));
    l->adjustSize();
    l->move(vb::twips(leftTwips), vb::twips(topTwips));
    return l;
}

void openWeb() {
    // The result is not looked at: a missing browser leaves the window as it was.
    platform::shell().open(kWebAddress, nullptr, kShowMaximized);
}

void openMail(QWidget* owner) { platform::shell().open(QStringLiteral("mailto:") + kMailAddress, owner, kShowHide); }

} // namespace contact
