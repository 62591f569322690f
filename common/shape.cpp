#include "common/shape.h"

#include "common/vb.h"

#include <QPainter>

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setFillStyle(FillStyle s) {
    m_style = s;
    update();
}

void Shape::setFillColor(quint32 bgr) {
    m_fill = bgr;
    update();
}

void Shape::setBorderColor(quint32 bgr) {
    m_border = bgr;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(vb::color(m_border), 1.2));
    p.setBrush(m_style == Solid ? QBrush(vb::color(m_fill)) : QBrush(Qt::NoBrush));
    const double d = std::min(width(), height()) - 2.0;
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}
