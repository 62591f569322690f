// A picture of a window design (a background, a title), painted by a function
// so that the artwork is the program's own. Pictures take no clicks; a
// picture used as a button is a PictureButton.
#pragma once

#include <QWidget>

#include <functional>

class Picture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    Picture(QWidget* parent, Painter painter);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Painter m_painter;
};

#include "common/controls.h"

// A straight line of a design (frames drawn around buttons).
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QColor& color, int x1, int y1, int x2, int y2); // pixels

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
    bool m_horizontal;
};

// The four lines of a frame around `r` (pixels), added to `lines` as indexes
// first (top), first + 1 (bottom), first + 2 (left) and first + 3 (right).
// `topColor` gives the top line a colour of its own.
void addFrame(ControlArray<Line>& lines, int first, QWidget* parent, const QRect& r, const QColor& color,
              const QColor& topColor = QColor());
