#include "platform/boxtext.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace boxtext {

QString shortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text))
        return text;
    QList<qsizetype> bounds{0};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    while (characters.toNextBoundary() > 0)
        bounds.append(characters.position());
    const qsizetype count = bounds.size() - 1;
    const auto shortened = [&](qsizetype kept) {
        return text.left(bounds[kept]) + QChar(0x2026) + text.mid(bounds[count - kept]);
    };
    // The most characters at each end that still fit; fewer always fit when
    // more do, so a binary search finds it.
    qsizetype low = 0;
    qsizetype high = (count - 1) / 2;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(shortened(mid)))
            low = mid;
        else
            high = mid - 1;
    }
    return shortened(low);
}

} // namespace boxtext
