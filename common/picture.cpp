/*
 * Paints design pictures through a supplied function, and draws frame lines as thin filled widgets
 * that let mouse presses pass to what lies beneath.
 */
#include "common/picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent, Painter painter) : QWidget(parent), m_painter(std::move(painter)) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_painter)
        m_painter(p, rect());
}

Line::Line(QWidget* parent, const QColor& color, int x1, int y1, int x2, int y2)
    : QWidget(parent), m_color(color), m_horizontal(y1 == y2) {
    // Equal y ends make a horizontal line two pixels tall and as wide as its span plus one, so x
    // 10 to 20 gives width 11; otherwise it is two pixels wide.
    if (m_horizontal)
        setGeometry(std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 2);
    else
        setGeometry(x1, std::min(y1, y2), 2, std::abs(y2 - y1) + 1);
    // Presses pass through, so a line never takes a click from the control beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
}

void addFrame(ControlArray<Line>& lines, int first, QWidget* parent, const QRect& r, const QColor& color,
              const QColor& topColor) {
    lines.add(first, new Line(parent, topColor.isValid() ? topColor : color, r.left(), r.top(), r.right(), r.top()));
    lines.add(first + 1, new Line(parent, color, r.left(), r.bottom(), r.right(), r.bottom()));
    lines.add(first + 2, new Line(parent, color, r.left(), r.top(), r.left(), r.bottom()));
    lines.add(first + 3, new Line(parent, color, r.right(), r.top(), r.right(), r.bottom()));
}
