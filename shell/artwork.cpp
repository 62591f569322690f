#include "shell/artwork.h"

#include "common/vb.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QResource>

#include <cstring>

namespace artwork {

namespace {

void drawGrid(QPainter& p, const QRect& r, QColor c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 1));
    for (int x = r.left(); x < r.right(); x += 24)
        p.drawLine(x, r.top(), x, r.bottom());
    for (int y = r.top(); y < r.bottom(); y += 24)
        p.drawLine(r.left(), y, r.right(), y);
    p.restore();
}

void drawBadge(QPainter& p, const QPointF& centre, double radius) {
    p.save();
    QRadialGradient g(centre, radius);
    g.setColorAt(0, QColor(255, 214, 102));
    g.setColorAt(1, QColor(230, 140, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QColor(120, 50, 0));
    QFont f = vb::font(QStringLiteral("黑体"), radius * 0.42, true);
    p.setFont(f);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QStringLiteral("二级"));
    p.restore();
}

} // namespace

void titleBackground(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(12, 52, 120));
    g.setColorAt(0.55, QColor(22, 92, 170));
    g.setColorAt(1, QColor(10, 40, 96));
    p.fillRect(r, g);
    drawGrid(p, r, QColor(255, 255, 255, 14));

    // A sweeping band of light across the picture.
    QPainterPath band;
    band.moveTo(r.left(), r.top() + r.height() * 0.62);
    band.cubicTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45, r.left() + r.width() * 0.65,
                 r.top() + r.height() * 0.78, r.right(), r.top() + r.height() * 0.55);
    band.lineTo(r.right(), r.top() + r.height() * 0.62);
    band.cubicTo(r.left() + r.width() * 0.65, r.top() + r.height() * 0.86, r.left() + r.width() * 0.35,
                 r.top() + r.height() * 0.52, r.left(), r.top() + r.height() * 0.70);
    band.closeSubpath();
    p.fillPath(band, QColor(120, 190, 255, 60));

    drawBadge(p, QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.2), r.height() * 0.085);

    p.setPen(QColor(255, 255, 255));
    p.setFont(vb::font(QStringLiteral("黑体"), r.height() * 0.058, true));
    const QRect titleBox(r.left() + int(r.width() * 0.2), r.top() + int(r.height() * 0.1), int(r.width() * 0.75),
                         int(r.height() * 0.14));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("全国计算机等级考试"));

    p.setPen(QColor(255, 222, 120));
    p.setFont(vb::font(QStringLiteral("黑体"), r.height() * 0.04, true));
    const QRect sub(titleBox.left(), titleBox.bottom(), titleBox.width(), int(r.height() * 0.09));
    p.drawText(sub, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("二级  MS Office高级应用"));

    p.setPen(QColor(210, 230, 255));
    p.setFont(vb::font(QStringLiteral("微软雅黑"), r.height() * 0.026));
    const QRect line3(titleBox.left(), sub.bottom() + 2, titleBox.width(), int(r.height() * 0.07));
    p.drawText(line3, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumbra  考点学习 · 单元测验 · 无纸化模拟考试"));
}

void menuBackground(QPainter& p, const QRect& r, const QString& heading) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(232, 241, 252));
    g.setColorAt(1, QColor(200, 220, 244));
    p.fillRect(r, g);
    const int bandHeight = int(r.height() * 0.3);
    const QRect band(r.left(), r.top(), r.width(), bandHeight);
    QLinearGradient bg(band.topLeft(), band.bottomRight());
    bg.setColorAt(0, QColor(12, 52, 120));
    bg.setColorAt(1, QColor(26, 104, 186));
    p.fillRect(band, bg);
    drawGrid(p, band, QColor(255, 255, 255, 14));
    p.fillRect(QRect(r.left(), band.bottom() + 1, r.width(), 4), QColor(255, 190, 60));
    drawBadge(p, QPointF(r.left() + bandHeight * 0.55, band.center().y()), bandHeight * 0.3);
    p.setPen(Qt::white);
    p.setFont(vb::font(QStringLiteral("华文中宋"), bandHeight * 0.2, true));
    const QRect text(r.left() + int(bandHeight * 1.05), band.top() + 4, r.width() - int(bandHeight * 1.1),
                     int(bandHeight * 0.55));
    p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("全国计算机等级考试"));
    p.setPen(QColor(255, 222, 120));
    p.setFont(vb::font(QStringLiteral("黑体"), bandHeight * 0.12, true));
    p.drawText(QRect(text.left(), text.bottom() + 2, text.width(), int(bandHeight * 0.35)),
               Qt::AlignLeft | Qt::AlignTop, heading);
}

void enterPicture(QPainter& p, const QRect& r, bool hover) {
    const QRectF box = QRectF(r).adjusted(2, 2, -2, -2);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, hover ? QColor(255, 230, 140) : QColor(255, 216, 100));
    g.setColorAt(1, hover ? QColor(250, 170, 40) : QColor(232, 140, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.drawRoundedRect(box, box.height() * 0.3, box.height() * 0.3);
    p.setPen(QColor(110, 40, 0));
    p.setFont(vb::font(QStringLiteral("黑体"), box.height() * 0.36, true));
    p.drawText(box, Qt::AlignCenter, QStringLiteral("进入系统  ▶"));
}

void exitPicture(QPainter& p, const QRect& r, bool hover) {
    const double d = std::min(r.width(), r.height()) - 4;
    const QRectF c(r.center().x() - d / 2 + 0.5, r.center().y() - d / 2 + 0.5, d, d);
    QRadialGradient g(c.center(), d / 2);
    g.setColorAt(0, hover ? QColor(255, 120, 110) : QColor(240, 90, 80));
    g.setColorAt(1, hover ? QColor(200, 30, 30) : QColor(170, 20, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2));
    p.drawEllipse(c);
    p.setPen(Qt::white);
    p.setFont(vb::font(QStringLiteral("黑体"), d * 0.26, true));
    p.drawText(c, Qt::AlignCenter, QStringLiteral("退出"));
}

QIcon appIcon() {
    // Drawn once, from shapes only: no font is needed to start the program.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, size, size);
            g.setColorAt(0, QColor(26, 104, 186));
            g.setColorAt(1, QColor(12, 52, 120));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.2, size * 0.2);
            p.setBrush(QColor(255, 200, 70));
            p.drawEllipse(QRectF(size * 0.55, size * 0.08, size * 0.36, size * 0.36));
            // A white "L".
            p.setBrush(Qt::white);
            p.drawRect(QRectF(size * 0.26, size * 0.3, size * 0.14, size * 0.5));
            p.drawRect(QRectF(size * 0.26, size * 0.66, size * 0.42, size * 0.14));
            p.end();
            i.addPixmap(pm);
        }
        return i;
    }();
    return icon;
}

const RawImageHeader* rawImageHeader(const uchar* data, qint64 size) {
    if (!data || size < qint64(sizeof(RawImageHeader)))
        return nullptr;
    const auto* h = reinterpret_cast<const RawImageHeader*>(data);
    if (std::memcmp(h->magic, "LART", 4) != 0 || h->width == 0 || h->height == 0 || h->width > 8192 ||
        h->height > 8192 || size != qint64(sizeof(RawImageHeader)) + qint64(h->width) * h->height * 4)
        return nullptr;
    return h;
}

std::vector<Sheet> prerenderedSheets() {
    const QSize enter = kEnterPictureRect.size();
    const QSize exit = kExitPictureRect.size();
    return {
        {"start-title", kStartScreenSize, titleBackground},
        {"start-enter", enter, [](QPainter& p, const QRect& r) { enterPicture(p, r, false); }},
        {"start-enter-hover", enter, [](QPainter& p, const QRect& r) { enterPicture(p, r, true); }},
        {"start-exit", exit, [](QPainter& p, const QRect& r) { exitPicture(p, r, false); }},
        {"start-exit-hover", exit, [](QPainter& p, const QRect& r) { exitPicture(p, r, true); }},
    };
}

namespace {

// The image rendered for the painter's device pixel ratio (1x or 2x), if the
// build carries it and it fits the area. The images are raw premultiplied
// ARGB32 pixels behind a small header, stored uncompressed, so drawing one
// costs no decoding: the image wraps the embedded bytes.
bool drawImage(QPainter& p, const QRect& r, const QString& name) {
    const qreal ratio = p.device() && p.device()->devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    const QResource res(QStringLiteral(":/art/%1%2.argb").arg(name, ratio > 1.0 ? QStringLiteral("@2x") : QString()));
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression)
        return false;
    const RawImageHeader* h = rawImageHeader(res.data(), res.size());
    if (!h)
        return false;
    QImage img(res.data() + sizeof(RawImageHeader), int(h->width), int(h->height), int(h->width) * 4,
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    if (img.deviceIndependentSize().toSize() != r.size())
        return false;
    p.drawImage(r.topLeft(), img);
    return true;
}

} // namespace

Painter prerendered(const char* name, Painter fallback) {
    const QString n = QString::fromLatin1(name);
    return [n, fallback = std::move(fallback)](QPainter& p, const QRect& r) {
        if (!drawImage(p, r, n))
            fallback(p, r);
    };
}

ButtonPainter prerenderedButton(const char* name, ButtonPainter fallback) {
    const QString n = QString::fromLatin1(name);
    return [n, fallback = std::move(fallback)](QPainter& p, const QRect& r, bool hover) {
        if (!drawImage(p, r, hover ? n + QStringLiteral("-hover") : n))
            fallback(p, r, hover);
    };
}

} // namespace artwork
