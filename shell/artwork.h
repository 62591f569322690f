// The program's own artwork, painted in code: title backgrounds, the enter
// and exit pictures and the window icon.
#pragma once

#include <QIcon>
#include <QRect>

class QPainter;

namespace artwork {

// A deep-blue title background with the program's title.
void titleBackground(QPainter& p, const QRect& r);
// A calmer background for the menu windows (title band at the top).
void menuBackground(QPainter& p, const QRect& r, const QString& heading);
// The start screen's enter picture: a button-like plate reading "进入系统".
void enterPicture(QPainter& p, const QRect& r, bool hover);
// The start screen's exit picture: a small round plate reading "退出".
void exitPicture(QPainter& p, const QRect& r, bool hover);

QIcon appIcon();

} // namespace artwork
