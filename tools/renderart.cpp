// Renders the start screen's pictures ahead, at 1x and 2x, into raw images
// that the build embeds uncompressed (see artwork::prerenderedSheets()).
//
//   lumbra_renderart <output folder>
#include "common/vb.h"
#include "shell/artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumbra_renderart <output folder>\n");
        return 2;
    }
    // The offscreen platform lets this run with no display; it has to be set before
    // QGuiApplication is built, which reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    // A failure here goes unnoticed until the first file cannot be opened, which then ends the run
    // with status 1.
    QDir().mkpath(out);
    for (const artwork::Sheet& sheet : artwork::prerenderedSheets()) {
        for (int scale : {1, 2}) {
            // With the device pixel ratio set, the painter keeps the sheet's own coordinates, so
            // paint gets the same rect at both scales: a 100x50 sheet fills 200x50... rather
            // 200x100 pixels at 2x.
            QImage img(sheet.size * scale, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(scale);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            sheet.paint(p, QRect(QPoint(0, 0), sheet.size));
            p.end();
            const QString file =
                QStringLiteral("%1/%2%3.argb")
                    .arg(out, QString::fromLatin1(sheet.name), scale == 2 ? QStringLiteral("@2x") : QString());
            // Width and height are in pixels, not the sheet's size; the fourth field is written as
            // zero.
            artwork::RawImageHeader h{{'L', 'A', 'R', 'T'}, quint32(img.width()), quint32(img.height()), 0};
            QFile f(file);
            bool ok = f.open(QIODevice::WriteOnly) &&
                      f.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h);
            // Each row's width times four bytes go out in turn, and the loop stops at the first
            // short write.
            for (int y = 0; ok && y < img.height(); ++y)
                ok = f.write(reinterpret_cast<const char*>(img.constScanLine(y)), qint64(img.width()) * 4) ==
                     qint64(img.width()) * 4;
            if (!ok) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
