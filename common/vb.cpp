#include "common/vb.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>

#include <QPalette>
#include <QWidget>

#include <iterator>

namespace vb {

namespace {

// The classic light system colours by index (COLOR_SCROLLBAR = 0 to
// COLOR_MENUBAR = 30). The highlight is a deeper blue than the common one, so
// that white text on a selection reads well.
constexpr QRgb kSystemColours[] = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 desktop
    0x99B4D1, // 2 active caption
    0xBFCDDB, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window background
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x245EB3, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x434E54, // 19 inactive caption text
    0xFFFFFF, // 20 3D highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 tool tip text
    0xFFFFE1, // 24 tool tip background
    0xF0F0F0, // 25 (unused)
    0x0066CC, // 26 hot-tracked item (links)
    0xB9D1EA, // 27 gradient of the active caption
    0xD7E4F2, // 28 gradient of the inactive caption
    0x245EB3, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

// Indexes of the colours the palette takes that vb.h does not name.
constexpr int kButtonFaceIndex = 15;
constexpr int kButtonShadow = 16;
constexpr int kGreyText = 17;
constexpr int kHighlight3D = 20;
constexpr int kDarkShadow3D = 21;
constexpr int kLight3D = 22;
constexpr int kToolTipText = 23;
constexpr int kToolTipBack = 24;
constexpr int kHotLight = 26;

} // namespace

QColor systemColor(int index) {
    if (index < 0 || index >= int(std::size(kSystemColours)))
        index = kButtonFaceIndex;
    return QColor::fromRgb(kSystemColours[index]);
}

QColor color(quint32 v) {
    if (v & 0x80000000u)
        return systemColor(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QPalette classicPalette() {
    // Every role of every group is set below: nothing of the desktop's
    // palette shows through.
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const QColor& c) { p.setColor(role, c); };
    set(QPalette::Window, color(kButtonFace));
    set(QPalette::WindowText, color(kWindowText));
    set(QPalette::Base, color(kWindowBackground));
    set(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    set(QPalette::Text, color(kWindowText));
    set(QPalette::PlaceholderText, systemColor(kGreyText));
    set(QPalette::Button, color(kButtonFace));
    set(QPalette::ButtonText, color(kButtonText));
    set(QPalette::BrightText, Qt::white);
    set(QPalette::Light, systemColor(kHighlight3D));
    set(QPalette::Midlight, systemColor(kLight3D));
    set(QPalette::Mid, systemColor(kButtonShadow));
    set(QPalette::Dark, systemColor(kButtonShadow));
    set(QPalette::Shadow, systemColor(kDarkShadow3D));
    set(QPalette::Highlight, color(kHighlight));
    set(QPalette::HighlightedText, color(kHighlightText));
    set(QPalette::ToolTipBase, systemColor(kToolTipBack));
    set(QPalette::ToolTipText, systemColor(kToolTipText));
    set(QPalette::Link, systemColor(kHotLight));
    set(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    // One colour for all three groups (a selection looks the same in a
    // window in the background), but disabled texts are grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, systemColor(kGreyText));
    return p;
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
    // Built from Qt's defaults, not from the application's font, and marked
    // as set in every property.
    QFont f(familiesFor(family).constFirst());
    f.setFamilies(familiesFor(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

QFont designFont() { return font(QStringLiteral("Noto Sans CJK SC"), 9); }

void installFontSubstitutions() {
    for (const QString& family : {QStringLiteral("宋体"), QStringLiteral("黑体"), QStringLiteral("微软雅黑"),
                                  QStringLiteral("华文中宋"), QStringLiteral("华文新魏")})
        QFont::insertSubstitutions(family, familiesFor(family));
}

void keepWindowColours(QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return;
    const QPalette mixed = w->palette().resolve(parent->palette());
    // Every colour set explicitly, so that nothing comes from the application.
    QPalette own = mixed;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            own.setColor(group, role, mixed.color(group, role));
        }
    }
    w->setPalette(own);
    w->setFont(w->font());
}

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
