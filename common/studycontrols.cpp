#include "common/studycontrols.h"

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

QRectF drawFittedLines(QPainter& p, const QString& text, const QFont& font, const QRect& box, Qt::Alignment horizontal,
                       const QColor& color) {
    QTextLayout layout(text, font);
    QTextOption wrap(horizontal);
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
        return {};
    // Lines sit as close as the box needs, never closer than the glyphs allow.
    const QFontMetricsF fm(font);
    const qreal natural = fm.height();
    const qreal step = std::clamp(qreal(box.height()) / lines.size(), fm.ascent() * 0.95, natural);
    const qreal block = step * (lines.size() - 1) + natural;
    const qreal top = box.top() + (box.height() - block) / 2;
    qreal y = top;
    qreal left = box.right(), right = box.left();
    for (QTextLine& line : lines) {
        line.setPosition(QPointF(box.left(), y));
        left = std::min(left, box.left() + line.naturalTextRect().left());
        right = std::max(right, box.left() + line.naturalTextRect().right());
        y += step;
    }
    p.setPen(color);
    layout.draw(&p, QPointF());
    return QRectF(QPointF(left, top), QPointF(right, top + block));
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
    const QRectF lines =
        drawFittedLines(p, Caption(), font(), textRect, Qt::AlignLeft,
                        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    if (lines.isEmpty())
        return;

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        showFocus(&focus, this);
        focus.rect = lines.adjusted(-1, 0, 1, 0).toAlignedRect() & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
