/*
 * Paints the label's text with drawFittedLines, centred across the contents rectangle, in the
 * foreground colour of the active or disabled palette group.
 */
#include "practice/titlelabel.h"

#include "common/studycontrols.h"

#include <QPainter>

TitleLabel::TitleLabel(QWidget* parent, const QString& caption) : Label(parent, caption) {
    setAlignment(Qt::AlignCenter);
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFittedLines(p, text(), font(), contentsRect(), Qt::AlignHCenter,
                    palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
}
