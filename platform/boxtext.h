// What a message box shows of its text: a text too big for the screen
// shortened, and the label that wraps it.
#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class QTextLayout;

namespace boxtext {

// `text` itself when `fits(text)`; otherwise its first and last characters
// with "…" between, as many as still fit, the same number of whole
// characters (graphemes) kept at each end, so words at both ends stay and
// no character is cut apart. A text that fits with no character at either
// end is shown as "…".
QString shortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// The text of a message box, wrapped at the ends of words, and within a word
// only where the word alone is longer than a line (a long number): Qt's own
// label of a message box wraps at the ends of words alone, and a word longer
// than a line makes the box as wide as a small screen and is cut at its
// edge. Lines are as long as Qt's box makes them before it wraps (half the
// screen, 500 pixels at most); the text stands beside the icon, centred on
// it, as Qt's does. Made in the place of Qt's label `model`, with its text
// and margins.
class BoxText final : public QLabel {
public:
    explicit BoxText(const QLabel* model);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSize extra() const;
    int lineRoom(int width) const { return qMax(1, width - extra().width()); }
    // The text laid out in lines of `width` pixels at most: the width of its
    // longest line and its height.
    QSize lines(int width, QTextLayout* into = nullptr) const;

    int m_indent = 0;
};

} // namespace boxtext
