#include "study/studycontrols.h"

#include "common/vb.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

// ---- Frame ------------------------------------------------------------------

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) { m_captionFont = font(); }

void Frame::setCaptionFont(const QFont& f) {
    m_captionFont = f;
    // The caption's height decides where the frame line runs.
    updateGeometry();
    update();
}

void Frame::setCaptionColor(quint32 bgr) {
    m_captionColor = vb::color(bgr);
    update();
}

void Frame::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    option->fontMetrics = QFontMetrics(m_captionFont);
    if (m_captionColor.isValid()) {
        option->textColor = m_captionColor;
        option->palette.setColor(QPalette::WindowText, m_captionColor);
    }
}

void Frame::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    p.setFont(m_captionFont);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    p.drawComplexControl(QStyle::CC_GroupBox, option);
}

// ---- WrappingOption -------------------------------------------------------------

WrappingOption::WrappingOption(QWidget* parent, const QString& caption) : OptionButton(parent, caption) {}

bool WrappingOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.rect.moveTop((height() - indicator.rect.height()) / 2);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const int left =
        indicator.rect.right() + 1 + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const QRect textRect(left, 0, width() - left, height());
    QTextLayout layout(Caption(), font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRect.width());
        lines.append(line);
    }
    layout.endLayout();
    if (lines.isEmpty())
        return;

    // Lines sit as close as the box needs, never closer than the glyphs allow.
    const QFontMetricsF fm(font());
    const qreal natural = fm.height();
    const qreal step = std::clamp(qreal(textRect.height()) / lines.size(), fm.ascent() * 0.95, natural);
    const qreal block = step * (lines.size() - 1) + natural;
    qreal y = (textRect.height() - block) / 2;
    qreal widest = 0;
    for (QTextLine& line : lines) {
        line.setPosition(QPointF(textRect.left(), y));
        widest = std::max(widest, line.naturalTextWidth());
        y += step;
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    layout.draw(&p, QPointF());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const qreal top = (textRect.height() - block) / 2;
        focus.rect = QRectF(textRect.left() - 1, top, widest + 2, block).toAlignedRect() & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
