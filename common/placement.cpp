#include "common/placement.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace placement {
namespace {

bool intersectsAny(const QRect& r, const QList<QRect>& rects) {
    for (const QRect& k : rects) {
        if (r.intersects(k))
            return true;
    }
    return false;
}

// The start of a span of `length` kept within [lo, lo + span): moved the
// least where it fits, else at lo.
int within(int start, int length, int lo, int span) {
    if (length > span)
        return lo;
    return qBound(lo, start, lo + span - length);
}

// The frame moved onto the area, without looking for a place clear of the
// windows to avoid, except for the title bar of a frame taller than the area.
QRect onArea(QRect f, int titleBar, const QRect& area, const QList<QRect>& avoid) {
    f.moveLeft(within(f.left(), f.width(), area.left(), area.width()));
    if (f.height() <= area.height()) {
        f.moveTop(within(f.top(), f.height(), area.top(), area.height()));
        return f;
    }
    // Taller than the area: the title bar on it, at the top, below the
    // windows that stay above all others where it then still lies on it.
    f.moveTop(area.top());
    const int bar = qMax(titleBar, 1);
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& r : avoid) {
            const QRect title(f.left(), f.top(), f.width(), bar);
            if (title.intersects(r) && r.bottom() + bar <= area.bottom()) {
                f.moveTop(r.bottom() + 1);
                moved = true;
            }
        }
    }
    return f;
}

// A frame that lies on the area moved the least so that it covers none of
// `avoid` and still lies on the area; unchanged where there is no such place.
QRect clearOf(const QRect& f, const QRect& area, const QList<QRect>& avoid) {
    if (!area.contains(f) || !intersectsAny(f, avoid))
        return f;
    std::optional<QRect> best;
    int bestDistance = 0;
    for (const QRect& r : avoid) {
        const QPoint shifts[] = {{0, r.bottom() + 1 - f.top()},  // below it
                                 {0, r.top() - 1 - f.bottom()},  // above it
                                 {r.right() + 1 - f.left(), 0},  // to its right
                                 {r.left() - 1 - f.right(), 0}}; // to its left
        for (const QPoint& s : shifts) {
            const QRect c = f.translated(s);
            const int distance = std::abs(s.x()) + std::abs(s.y());
            if (area.contains(c) && !intersectsAny(c, avoid) && (!best || distance < bestDistance)) {
                best = c;
                bestDistance = distance;
            }
        }
    }
    return best.value_or(f);
}

} // namespace

QMargins estimatedFrame() { return QMargins(8, 40, 8, 8); }

QRect belowTopBands(const QRect& area, const QList<QRect>& avoid) {
    QRect out = area;
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& r : avoid) {
            if (r.intersects(out) && r.top() <= out.top() && r.bottom() < out.bottom()) {
                out.setTop(r.bottom() + 1);
                moved = true;
            }
        }
    }
    return out;
}

QSize shownClient(const Window& w, const QRect& area, const QList<QRect>& avoid, int scrollBar) {
    const QSize frame = w.frameSize();
    const QRect room = belowTopBands(area, avoid);
    if (frame.width() <= room.width() && frame.height() <= room.height())
        return w.client;
    const QSize most = room.size().shrunkBy(w.frame).expandedTo(QSize(1, 1));
    const bool across = w.client.width() > most.width(); // a horizontal scroll bar
    // A vertical one; the horizontal bar takes room from it.
    const bool down = w.client.height() + (across ? scrollBar : 0) > most.height();
    if (!across && !down)
        return w.client;
    return QSize(across ? most.width() : qMin(w.client.width() + (down ? scrollBar : 0), most.width()),
                 down ? most.height() : w.client.height() + scrollBar);
}

QRect fitFrame(QRect frame, int titleBar, const QRect& area, const QList<QRect>& avoid) {
    return clearOf(onArea(frame, titleBar, area, avoid), area, avoid);
}

QPoint atFramePlace(const Window& w, QPoint frameTopLeft, const QRect& area, const QList<QRect>& avoid) {
    const QRect f(frameTopLeft, w.frameSize());
    if (area.contains(f) && !intersectsAny(f, avoid))
        return w.clientOf(f);
    return w.clientOf(fitFrame(f, w.frame.top(), area, avoid));
}

QPoint atDesignPlace(const Window& w, QPoint client, const QRect& area, const QList<QRect>& avoid) {
    return atFramePlace(w, w.frameAt(client).topLeft(), area, avoid);
}

QPoint centred(const Window& w, const QRect& around, const QRect& area, const QList<QRect>& avoid) {
    QRect f(QPoint(), w.frameSize());
    f.moveCenter((around.isEmpty() ? area : around).center());
    return w.clientOf(fitFrame(f, w.frame.top(), area, avoid));
}

QPoint beside(const Window& w, const QRect& other, const QList<QRect>& keepClear, const QRect& area,
              const QList<QRect>& avoid) {
    const int gap = 8;
    const QSize size = w.frameSize();
    const auto clampX = [&](int x) { return within(x, size.width(), area.left(), area.width()); };
    const auto clampY = [&](int y) { return within(y, size.height(), area.top(), area.height()); };
    const QPoint besideIt[] = {
        {other.right() + 1 + gap, clampY(other.top())},            // right
        {other.left() - gap - size.width(), clampY(other.top())},  // left
        {clampX(other.left()), other.bottom() + 1 + gap},          // below
        {clampX(other.left()), other.top() - gap - size.height()}, // above
    };
    for (const QPoint& p : besideIt) {
        const QRect r(p, size);
        if (area.contains(r) && !intersectsAny(r, avoid))
            return w.clientOf(r);
    }
    // No room beside it: the place on the area that covers the least of the
    // windows to avoid, then the least of what must stay in sight, trying the
    // area's corners and edges, the other window's edges and the places just
    // below the windows to avoid.
    const int xs[] = {area.left(), clampX(other.left()), clampX(area.right() + 1 - size.width())};
    QList<int> ys{area.top(), clampY(other.top()), clampY(area.bottom() + 1 - size.height())};
    for (const QRect& r : avoid)
        ys.append(clampY(r.bottom() + 1));
    const auto cover = [](const QRect& r, const QList<QRect>& rects) {
        qint64 sum = 0;
        for (const QRect& k : rects) {
            const QRect i = r.intersected(k);
            sum += qint64(i.width()) * i.height();
        }
        return sum;
    };
    std::optional<QRect> best;
    std::pair<qint64, qint64> bestCover;
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(x, y), size);
            const std::pair<qint64, qint64> c{cover(r, avoid), cover(r, keepClear)};
            if (!best || c < bestCover) {
                best = r;
                bestCover = c;
            }
        }
    }
    return w.clientOf(onArea(*best, w.frame.top(), area, avoid));
}

QRect inDevicePixels(const QRect& area, const QRect& device, QPoint origin, qreal ratio) {
    if (ratio <= 0 || area.isEmpty() || device.isEmpty())
        return area;
    // Where Qt puts a coordinate of the program's pixels on the screen.
    const auto onDevice = [ratio](int v, int o) { return qRound((v - o) * ratio) + o; };
    // The first coordinate that lies on or after the device's edge `lo`, and
    // the last edge that lies on or before the device's edge `hi`.
    const auto first = [&](int lo, int o) {
        int v = int(std::floor((lo - o) / ratio)) + o - 1;
        while (onDevice(v, o) < lo)
            ++v;
        return v;
    };
    const auto last = [&](int hi, int o) {
        int v = int(std::ceil((hi - o) / ratio)) + o + 1;
        while (onDevice(v, o) > hi)
            --v;
        return v;
    };
    const int left = qMax(area.left(), first(device.left(), origin.x()));
    const int top = qMax(area.top(), first(device.top(), origin.y()));
    const int right = qMin(area.left() + area.width(), last(device.left() + device.width(), origin.x()));
    const int bottom = qMin(area.top() + area.height(), last(device.top() + device.height(), origin.y()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace placement
