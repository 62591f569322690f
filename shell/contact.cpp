#include "shell/contact.h"

#include "platform/platform.h"

namespace contact {

void openWeb() {
    // The result is not looked at: a missing browser leaves the window as it was.
    platform::shell().open(kWebAddress, nullptr, kShowMaximized);
}

void openMail(QWidget* owner) {
    platform::shell().open(QStringLiteral("mailto:") + kMailAddress, owner, kShowHide);
}

} // namespace contact
