// Units, colours and fonts of the window designs.
//
// Designs give places and sizes in twips (15 twips a pixel at 96 dpi; Qt's
// own high-dpi scaling takes it from there), colours as &H00BBGGRR& values
// (blue-green-red, or a system colour with the high bit set), and Windows
// font names, which map to installed CJK fonts (installFontSubstitutions()).
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;

namespace vb {

constexpr int twips(int t) { return (t + 7) / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Common system colours (&H800000xx&).
inline constexpr quint32 kButtonFace = 0x8000000F;
inline constexpr quint32 kWindowBackground = 0x80000005;
inline constexpr quint32 kWindowText = 0x80000008;
inline constexpr quint32 kButtonText = 0x80000012;
inline constexpr quint32 kHighlight = 0x8000000D;
inline constexpr quint32 kHighlightText = 0x8000000E;

// &H00BBGGRR& to a colour. System colours are the classic light ones the
// windows were designed in (systemColor()), whatever the desktop's scheme.
QColor color(quint32 value);
// System colour `index` (the low byte of &H800000xx&) of the classic light
// scheme; the button face for an index the table lacks.
QColor systemColor(int index);
// The palette of those colours that every window of the program is drawn in,
// so that a dark desktop scheme shows the windows as designed.
QPalette classicPalette();
// The &H00BBGGRR& value of an RGB colour.
quint32 value(const QColor& c);

// A font of the designs: family as the design names it, size in points.
// Every property is the font's own (none is taken from the application's
// font), so a font the desktop sets for applications changes nothing drawn
// in it.
QFont font(const QString& family, double points, bool bold = false, bool underline = false);
// The font of the controls to which the designs give no font of their own.
QFont designFont();

// Maps 宋体, 黑体, 华文中宋, 华文新魏 and 微软雅黑 to installed fonts. 宋体 gets a
// CJK font whose Latin glyphs are half-width and fixed, so texts laid out with
// blanks stay aligned.
void installFontSubstitutions();
// A control with a style sheet of its own takes its colours from the
// application, not from its window, and a font the application gets later:
// this gives it its window's colours (with those set on the control itself)
// and its font as it is now, to keep.
void keepWindowColours(QWidget* w);

// Back and fore colours of a widget.
void setBackColor(QWidget* w, quint32 bgr);
void setForeColor(QWidget* w, quint32 bgr);
quint32 backColor(const QWidget* w);

} // namespace vb
