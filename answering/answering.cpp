#include "answering/answering.h"

namespace answering {

QString letter(int option) {
    if (option < 0 || option > 3)
        return {};
    return QString(QChar(u'A' + option));
}

QString scoreFlag(const QString& chosen, const QString& key) {
    return chosen == key ? QStringLiteral("1") : QStringLiteral("0");
}

QString analysisText(const QString& key, const QString& analysis) {
    return QStringLiteral("答案：") + key + QStringLiteral("\r\n分析：") + analysis;
}

QString reviewQuestion(const QString& stem, const QString& a, const QString& b, const QString& c, const QString& d) {
    const QString br = QStringLiteral("\r\n");
    return stem + br + a + br + b + br + c + br + d;
}

QString cardCounter(int n) { return QString::number(n) + QStringLiteral("/20"); }

Move move(int current, bool forward, bool analysisShown) {
    Move m;
    m.choice = current;
    if (!forward) {
        if (current <= 1)
            m.notice = kUseNext;
        else
            m.choice = current - 1;
    } else {
        m.choice = current + 1;
    }
    if (m.choice >= 1 && m.choice <= kQuestions) {
        m.show = true;
    } else if (m.choice > kQuestions) {
        m.notice = analysisShown ? kUsePrevious : kAllDone;
        m.choice = kQuestions;
    }
    // Below 1 (a pane left open after the number was reset): nothing more.
    return m;
}

} // namespace answering
