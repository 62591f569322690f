#include "common/vb.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace vb {

QColor color(quint32 v) {
    if (v & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (v & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x0F:
        default: return pal.color(QPalette::Button);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

quint32 value(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QFont font(const QString& family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void installFontSubstitutions() {
    const QString mono = QStringLiteral("Noto Sans Mono CJK SC");
    const QString sans = QStringLiteral("Noto Sans CJK SC");
    const QString serif = QStringLiteral("Noto Serif CJK SC");
    QFont::insertSubstitutions(QStringLiteral("宋体"), {mono, QStringLiteral("WenQuanYi Zen Hei Mono"), sans});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {sans, QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), {sans, QStringLiteral("WenQuanYi Micro Hei")});
    QFont::insertSubstitutions(QStringLiteral("华文中宋"), {serif, sans});
    QFont::insertSubstitutions(QStringLiteral("华文新魏"), {serif, sans});
}

void setBackColor(QWidget* w, quint32 bgr) {
    QPalette pal = w->palette();
    const QColor c = color(bgr);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setProperty("vbBackColor", QVariant::fromValue(bgr));
}

void setForeColor(QWidget* w, quint32 bgr) {
    QPalette pal = w->palette();
    const QColor c = color(bgr);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

quint32 backColor(const QWidget* w) {
    const QVariant v = w->property("vbBackColor");
    if (v.isValid())
        return v.value<quint32>();
    return value(w->palette().color(QPalette::Window));
}

} // namespace vb
