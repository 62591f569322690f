// The notice box every window uses: modal, an OK button only, no icon,
// titled "提示". The calling handler waits until the learner closes it.
#pragma once

#include <QString>

class QWidget;

namespace runtime {

void notice(QWidget* owner, const QString& text);

} // namespace runtime
