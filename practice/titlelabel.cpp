#include "practice/titlelabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

TitleLabel::TitleLabel(QWidget* parent, const QString& caption) : Label(parent, caption) {
    setAlignment(Qt::AlignCenter);
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = contentsRect();
    QTextLayout layout(text(), font());
    QTextOption wrap(Qt::AlignHCenter);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        lines.append(line);
    }
    layout.endLayout();
    if (lines.isEmpty())
        return;
    const QFontMetricsF fm(font());
    const qreal natural = fm.height();
    const qreal step = std::clamp(qreal(box.height()) / lines.size(), fm.ascent() * 0.95, natural);
    const qreal block = step * (lines.size() - 1) + natural;
    qreal y = box.top() + (box.height() - block) / 2;
    for (QTextLine& line : lines) {
        line.setPosition(QPointF(box.left(), y));
        y += step;
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&p, QPointF());
}
