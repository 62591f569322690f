// The palette that the exam screens' artwork shares, and the design's two
// fonts at a size, for the artwork and the windows.
#pragma once

#include "common/vb.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace artkit {

inline const QColor kNavy(14, 58, 128);
inline const QColor kBlue(31, 103, 184);
inline const QColor kInk(40, 48, 64);
inline const QColor kGold(255, 206, 84);
inline const QColor kLine(176, 192, 214);

inline QFont song(double pt, bool bold = false) { return vb::font(QStringLiteral("宋体"), pt, bold); }
inline QFont hei(double pt, bool bold = false) { return vb::font(QStringLiteral("黑体"), pt, bold); }

// A raised plate with a gradient from `top` to `bottom`, lighter under the
// pointer: the face of the screens' pressable buttons.
void plate(QPainter& p, const QRectF& box, bool hover, const QColor& top, const QColor& bottom);

} // namespace artkit
