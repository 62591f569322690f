// Where windows go on the screen, as plain functions of rectangles.
//
// Every function works with a window's client area and the frame that the
// window manager puts around it (title bar and borders), and answers the top
// left corner of the client area. The result lies wholly on the screen's
// available area with its frame, where the frame fits; a frame taller than
// the area keeps its title bar on the area, and a frame wider than the area
// keeps its left end (caption and icon) on it.
//
// `avoid` lists the frames of windows that stay above all others (the time
// bar), where they really are: a window is put clear of them where it fits,
// also one whose design place lies under one of them.
//
// A window whose frame does not fit on the area shows less than its client
// area (shownClient), below those windows, with scroll bars over the rest.
//
// Qt's scale factor maps these pixels to the screen's own, rounding each
// place and size: inDevicePixels gives the area whose windows stay on the
// screen after that rounding.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace placement {

struct Window {
    QSize client;   // the client area's size
    QMargins frame; // what the frame adds around it
    QSize frameSize() const { return client.grownBy(frame); }
    QRect frameAt(QPoint clientTopLeft) const { return QRect(clientTopLeft, client).marginsAdded(frame); }
    QPoint clientOf(const QRect& frameRect) const { return frameRect.topLeft() + QPoint(frame.left(), frame.top()); }
};

// What a window comes up among: the screen, its available area (from whose
// top left corner the design places are measured), the frames of the
// windows to avoid, and the window that shows it (its frame, and the
// parts of it that must stay in sight) where that one is on screen.
struct Surroundings {
    QRect screen;
    QRect area;
    QList<QRect> avoid = {};
    QRect opener = {}; // empty: none
    QList<QRect> openerKeepClear = {};
};

// How a window comes up: the size of the client area it shows, and the
// place of that client area's top left corner.
struct Fit {
    QSize client;
    QPoint at;
};

// The margins assumed before the window manager has told a window's frame:
// no smaller than the title bars and borders of the common window managers.
QMargins estimatedFrame();

// The part of `area` below the windows of `avoid` that lie along its top
// edge (the time bar): where a window that is too tall for the area goes.
QRect belowTopBands(const QRect& area, const QList<QRect>& avoid);

// The client size shown of a window whose whole client area is `w.client`:
// all of it where its frame fits on the area below the windows to avoid
// along the area's top (belowTopBands); else as much as fits there, with
// room for scroll bars `scrollBar` pixels wide over the rest. A client area
// as wide as the room or narrower never scrolls across: where the room has
// no space beside it for the vertical scroll bar, that bar lies over its
// right edge.
QSize shownClient(const Window& w, const QRect& area, const QList<QRect>& avoid, int scrollBar);

// The frame `frame` moved onto `area` (see the rules above); `titleBar` is
// the height of its title bar.
QRect fitFrame(QRect frame, int titleBar, const QRect& area, const QList<QRect>& avoid);

// A window with a design place: its client area there where the frame lies
// on the area clear of `avoid`; otherwise moved the least onto the area and
// clear of them.
QPoint atDesignPlace(const Window& w, QPoint client, const QRect& area, const QList<QRect>& avoid);
// A window whose frame has a design place (`frameTopLeft`), moved the same way.
QPoint atFramePlace(const Window& w, QPoint frameTopLeft, const QRect& area, const QList<QRect>& avoid);

// A window without a design place: its frame centred on the frame `around`
// (the area when empty), then moved onto the area and clear of `avoid`.
QPoint centred(const Window& w, const QRect& around, const QRect& area, const QList<QRect>& avoid);

// A window beside the window whose frame is `other`: to its right, else to
// its left, below or above it, where the frame fits on the area clear of
// `avoid`; where none fits, the place on the area that covers the least of
// `avoid`, and then the least of `keepClear` (the parts of the other window
// that must stay in sight).
QPoint beside(const Window& w, const QRect& other, const QList<QRect>& keepClear, const QRect& area,
              const QList<QRect>& avoid);

// The largest part of `area` (in the program's pixels) whose windows lie on
// `device`, the same area in the screen's own pixels, once Qt has scaled
// them by `ratio` about `origin` (the screen's top left corner, the same in
// both), rounding each place and size to the nearest pixel.
QRect inDevicePixels(const QRect& area, const QRect& device, QPoint origin, qreal ratio);

} // namespace placement
