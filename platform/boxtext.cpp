/*
 * Fits text to a box in two ways. shortenedToFit cuts a text in its middle at character
 * boundaries, keeping equal counts at each end around an ellipsis. BoxText is a wrapping
 * plain-text label that copies a model label and lays out its own lines with QTextLayout. Those
 * lines drive both its sizing and its vertically centred painting.
 */
#include "platform/boxtext.h"

#include <QList>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace boxtext {

QString shortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text))
        return text;
    // Grapheme boundaries, from 0 to the text's length, make count the number of visible
    // characters, so a cut never splits a combined character.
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
    // At most (count-1)/2 characters are kept at each end, so something is always replaced: 10
    // characters keep at most 4+4. If nothing fits, low stays 0 and the lone ellipsis is returned.
    qsizetype high = (count - 1) / 2;
    while (low < high) {
        // Rounding up keeps the loop moving when high is low+1.
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(shortened(mid)))
            low = mid;
        else
            high = mid - 1;
    }
    return shortened(low);
}

BoxText::BoxText(const QLabel* model) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setContentsMargins(model->contentsMargins());
    // A negative (automatic) indent counts as no indent.
    m_indent = qMax(0, model->indent());
    setText(model->text());
}

int BoxText::heightForWidth(int width) const { return extra().height() + lines(lineRoom(width)).height(); }

QSize BoxText::minimumSizeHint() const {
    const QScreen* s = screen();
    // Natural width is capped at half the available screen width and at 500 px: a 1920 px screen
    // gives 500, an 800 px screen gives 400.
    const int longest = s ? qMin(s->availableGeometry().width() / 2, 500) : 500;
    const int width = qMin(lines(QWIDGETSIZE_MAX).width(), longest);
    return QSize(width + extra().width(), heightForWidth(width + extra().width()));
}

void BoxText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    QTextLayout layout;
    const QRect r = contentsRect().adjusted(m_indent, 0, 0, 0);
    const QSize size = lines(r.width(), &layout);
    // The lines are centred vertically, or drawn from the top when they overflow.
    layout.draw(&p, QPointF(r.left(), r.top() + qMax(0, (r.height() - size.height()) / 2)));
}

QSize BoxText::extra() const {
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right() + m_indent, m.top() + m.bottom());
}

QSize BoxText::lines(int width, QTextLayout* into) const {
    QTextLayout own;
    QTextLayout& layout = into ? *into : own;
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    QString shown = text();
    // Line separators make QTextLayout break where the text has LF.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal longest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        longest = qMax(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(int(std::ceil(longest)), int(std::ceil(height)));
}

} // namespace boxtext
