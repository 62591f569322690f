// A shape of the window designs: a circle whose fill is transparent or solid
// in a fill colour (the answered marks of the mock exam).
#pragma once

#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    enum FillStyle { Solid = 0, Transparent = 1 };

    explicit Shape(QWidget* parent);

    FillStyle fillStyle() const { return m_style; }
    void setFillStyle(FillStyle s);
    quint32 fillColor() const { return m_fill; }
    void setFillColor(quint32 bgr);
    void setBorderColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    FillStyle m_style = Transparent;
    quint32 m_fill = 0;
    quint32 m_border = 0x00808080;
};
