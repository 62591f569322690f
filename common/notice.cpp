/*
 * Shows a notice through the platform's message boxes with only an OK button.
 */
#include "common/notice.h"

#include "platform/platform.h"

namespace runtime {

void notice(QWidget* owner, const QString& text) {
    platform::messages().show(owner, text, platform::MbOk, QStringLiteral("提示"));
}

} // namespace runtime
