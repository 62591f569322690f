// The name labels of the practice pages' title areas: centred, wrapped onto
// as many lines as the name needs, with the lines drawn as close as the
// label's height asks (never closer than the glyphs allow), so that a long
// subject name fits its box in the design's large font.
#pragma once

#include "common/controls.h"

class TitleLabel : public Label {
    Q_OBJECT
public:
    explicit TitleLabel(QWidget* parent, const QString& caption = {});

protected:
    void paintEvent(QPaintEvent*) override;
};
