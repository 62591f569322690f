/*
 * Paints the screens' pressable button face: a vertical gradient, lightened under the pointer,
 * inside a rounded box with a darker edge and a thin white highlight line along its top.
 */
#include "common/artkit.h"

#include <QLinearGradient>
#include <QPainter>

namespace artkit {

void plate(QPainter& p, const QRectF& box, bool hover, const QColor& top, const QColor& bottom) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, hover ? top.lighter(110) : top);
    g.setColorAt(1, hover ? bottom.lighter(112) : bottom);
    p.setBrush(g);
    p.setPen(QPen(bottom.darker(135), 1));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(box.left() + 5, box.top() + 1.5), QPointF(box.right() - 5, box.top() + 1.5));
}

} // namespace artkit
