// Two controls beyond controls.h that the study, practice and quiz windows
// use: a frame whose caption has a font and colour of its own, and an option
// button whose caption wraps onto a second line when the design makes it
// narrow and tall.
#pragma once

#include "common/controls.h"

#include <QGroupBox>

// A frame (a group box). Its caption font and colour are the caption's only:
// the controls inside keep the window's font and colours.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& caption = {});
    void setCaptionFont(const QFont& f);
    void setCaptionColor(quint32 bgr);

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent*) override;

private:
    QFont m_captionFont;
    QColor m_captionColor;
};

// Draws `text` wrapped within `box`, aligned by `horizontal`, its lines as
// close as the box's height asks (never closer than the glyphs allow), the
// block centred vertically. Returns the rectangle the lines take.
QRectF drawFittedLines(QPainter& p, const QString& text, const QFont& font, const QRect& box, Qt::Alignment horizontal,
                       const QColor& color);

// An option button whose caption wraps within the button's width; the whole
// button takes the click.
class WrappingOption : public OptionButton {
    Q_OBJECT
public:
    explicit WrappingOption(QWidget* parent, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
};
