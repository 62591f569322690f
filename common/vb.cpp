#include "common/vb.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace vb {

QColor color(quint32 v) {
    if (v & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (v & 0xFF) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x0D:
            return pal.color(QPalette::Highlight);
        case 0x0E:
            return pal.color(QPalette::HighlightedText);
        case 0x12:
            return pal.color(QPalette::ButtonText);
        case 0x0F:
        default:
            return pal.color(QPalette::Button);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

quint32 value(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

namespace {

// The installed families that stand for the Windows fonts of the designs,
// best first. Naming them directly spares the font database a search for a
// family that is not installed.
QStringList familiesFor(const QString& family) {
    const QString mono = QStringLiteral("Noto Sans Mono CJK SC");
    const QString sans = QStringLiteral("Noto Sans CJK SC");
    const QString serif = QStringLiteral("Noto Serif CJK SC");
    if (family == QStringLiteral("宋体"))
        return {mono, QStringLiteral("WenQuanYi Zen Hei Mono"), sans};
    if (family == QStringLiteral("黑体"))
        return {sans, QStringLiteral("WenQuanYi Zen Hei")};
    if (family == QStringLiteral("微软雅黑"))
        return {sans, QStringLiteral("WenQuanYi Micro Hei")};
    if (family == QStringLiteral("华文中宋") || family == QStringLiteral("华文新魏"))
        return {serif, sans};
    return {family};
}

} // namespace

QFont font(const QString& family, double points, bool bold, bool underline) {
    QFont f;
    f.setFamilies(familiesFor(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void installFontSubstitutions() {
    for (const QString& family : {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("微软雅黑"),
                                  QStringLiteral("华文中宋"), QStringLiteral("华文新魏")})
        QFont::insertSubstitutions(family, familiesFor(family));
}

bool chineseFontInstalled() { return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty(); }

void setBackColor(QWidget* w, quint32 bgr) {
    // The colour is the control's own: only the role its kind paints its
    // background with changes, so that text boxes inside a coloured window
    // stay white and push buttons keep the system button face.
    QPalette pal = w->palette();
    const QColor c = color(bgr);
    if (qobject_cast<QAbstractButton*>(w)) {
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Window, c);
    } else if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(QPalette::Window, c);
    }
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
