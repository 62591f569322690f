// The program's own artwork, painted in code: title backgrounds, the enter
// and exit pictures and the window icon.
#pragma once

#include <QIcon>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace artwork {

using Painter = std::function<void(QPainter&, const QRect&)>;
using ButtonPainter = std::function<void(QPainter&, const QRect&, bool hover)>;

// The start screen's pictures are the first thing the program paints. The
// build renders them ahead into images (tools/renderart.cpp), so that start-up
// needs no large fonts; the painters below remain the source of the artwork
// and stand in when an image is missing.
inline constexpr QSize kStartScreenSize{640, 440};
inline constexpr QRect kEnterPictureRect{212, 282, 216, 40};
inline constexpr QRect kExitPictureRect{580, 380, 44, 44};

struct Sheet {
    const char* name;
    QSize size;
    Painter paint;
};
// The layout of a pre-rendered image: this header, then width * height
// premultiplied ARGB32 pixels in the machine's byte order.
struct RawImageHeader {
    char magic[4]; // "LART"
    quint32 width;
    quint32 height;
    quint32 reserved;
};
// The header of a well-formed image of `size` bytes, or null.
const RawImageHeader* rawImageHeader(const uchar* data, qint64 size);

// Every picture the build renders ahead, by name.
std::vector<Sheet> prerenderedSheets();

// A painter that draws the named pre-rendered image, or `fallback` when the
// build carries no image of that name and size.
Painter prerendered(const char* name, Painter fallback);
ButtonPainter prerenderedButton(const char* name, ButtonPainter fallback);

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
