// Every window renders, reads on a dark desktop and looks the same on every
// desktop, whatever colours and font the desktop sets; with
// LUMBRA_SCREENSHOTS=<folder> the pictures are saved there for a look (the
// dark desktop's with a "-dark" suffix). The offscreen screen is one that
// holds every window whole, so that each shows as designed.
#include "support/fakeplatform.h"
#include "support/screens.h"

#include "access/form27.h"
#include "access/form36.h"
#include "access/form51.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/form44.h"
#include "exam/form46.h"
#include "exam/login.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "shell/form26.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"
#include "study/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

class ScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void render_data();
    void render();
    void readableOnADarkDesktop_data();
    void readableOnADarkDesktop();
    void sameOnEveryDesktop_data();
    void sameOnEveryDesktop();
    void sameWithAnyDesktopFont_data();
    void sameWithAnyDesktopFont();
    void popupsReadableOnADarkDesktop();
};

namespace {

// A dark desktop colour scheme as a desktop theme hands it to Qt.
QPalette darkDesktop() {
    QPalette p = QApplication::palette();
    const auto set = [&p](QPalette::ColorRole role, QRgb rgb) { p.setColor(role, QColor::fromRgb(rgb)); };
    set(QPalette::Window, 0x2a2e32);
    set(QPalette::WindowText, 0xfcfcfc);
    set(QPalette::Base, 0x1b1e20);
    set(QPalette::AlternateBase, 0x232629);
    set(QPalette::Text, 0xfcfcfc);
    set(QPalette::PlaceholderText, 0xa1a9b1);
    set(QPalette::Button, 0x31363b);
    set(QPalette::ButtonText, 0xfcfcfc);
    set(QPalette::BrightText, 0xffffff);
    set(QPalette::Light, 0x40464c);
    set(QPalette::Midlight, 0x363b40);
    set(QPalette::Mid, 0x1d2023);
    set(QPalette::Dark, 0x141618);
    set(QPalette::Shadow, 0x000000);
    set(QPalette::Highlight, 0x3daee9);
    set(QPalette::HighlightedText, 0xfcfcfc);
    set(QPalette::ToolTipBase, 0x31363b);
    set(QPalette::ToolTipText, 0xfcfcfc);
    set(QPalette::Link, 0x1d99f3);
    set(QPalette::LinkVisited, 0x9b59b6);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    return p;
}

// The desktop's colour scheme for the lifetime of the object; windows built
// meanwhile are built under it.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& p) : m_previous(QApplication::palette()) { QApplication::setPalette(p); }
    ~DesktopPalette() { QApplication::setPalette(m_previous); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette m_previous;
};

// The font a desktop theme sets for applications (qt6ct, KDE's), and for
// some kinds of controls, for the lifetime of the object: nothing like the
// designs' font in any property.
class DesktopFont {
public:
    DesktopFont() : m_previous(QApplication::font()) {
        QFont f(QStringLiteral("DejaVu Serif"), 13, QFont::DemiBold, true);
        f.setLetterSpacing(QFont::PercentageSpacing, 120);
        f.setStretch(QFont::Expanded);
        f.setUnderline(true);
        QApplication::setFont(f);
        f.setPointSize(11);
        QApplication::setFont(f, "QAbstractButton");
        QApplication::setFont(f, "QMenu");
    }
    ~DesktopFont() { QApplication::setFont(m_previous); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont m_previous;
};

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// Text and ground as the pixels of `area` show them: the ground is the
// commonest colour; the text is read off the pixels that differ most from it
// (the glyphs' cores; anti-aliased edges lie between the two), the third of
// them, so that a stray pixel or two make no text.
struct Reading {
    QRgb ground = 0;
    QRgb text = 0;
    double ratio = 1;
    std::map<QRgb, int> pixels; // colour: how many
};

Reading readText(const QImage& shot, const QRegion& area) {
    std::map<QRgb, int> count;
    for (const QRect& r : area.intersected(shot.rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                ++count[shot.pixel(x, y) & 0xFFFFFF];
        }
    }
    Reading out;
    out.pixels = count;
    int most = 0;
    for (const auto& [rgb, n] : count) {
        if (n > most) {
            most = n;
            out.ground = rgb;
        }
    }
    out.text = out.ground;
    std::vector<std::pair<double, QRgb>> byContrast;
    for (const auto& [rgb, n] : count) {
        for (int i = 0; i < n && rgb != out.ground; ++i)
            byContrast.emplace_back(contrast(rgb, out.ground), rgb);
    }
    std::sort(byContrast.begin(), byContrast.end(), std::greater<>());
    if (byContrast.size() >= 3)
        std::tie(out.ratio, out.text) = byContrast[2];
    return out;
}

// Text and ground colours of the designs themselves that read below 4.5:1.
// They are the designs' choice and look the same on every desktop.
struct DesignedPair {
    QRgb text;
    QRgb ground;
};
constexpr DesignedPair kDesignedPairs[] = {
    {0xFF0000, 0x00FF00}, // answered numbers of the answer card and the progress view
    {0xFF0000, 0xF0F0F0}, // notes and verdicts in red on the button face
    {0xFF0000, 0xFFFFFF}, // the answer pane's verdict
    {0xFF0000, 0xFFE0C0}, // the Access notice's requirements
    {0xFFFF00, 0x00C0C0}, // the login hint
    {0xFFFFFF, 0x8080FF}, // the exam tool bar
    {0x008000, 0x80FFFF}, // the Access task window's note on source files
};

bool designed(const Reading& r) {
    for (const DesignedPair& d : kDesignedPairs) {
        if (r.ground == d.ground && r.pixels.count(d.text))
            return true;
    }
    return false;
}

// Large text needs less contrast: 18 points, or 14 points in bold.
bool largeText(const QFont& f) { return f.pointSizeF() >= 18 || (f.bold() && f.pointSizeF() >= 14); }

// The styles' option builders are protected; these reach them.
struct RadioAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct CheckAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct GroupBoxAccess : QGroupBox {
    using QGroupBox::initStyleOption;
};

// Where a control shows text, in its own coordinates, each with what it is
// for a report; nothing for a control that shows none.
QList<QPair<QString, QRect>> textAreas(QWidget* w) {
    const QString kind = QLatin1String(w->metaObject()->className());
    const auto named = [&](const QString& text) {
        return kind + QStringLiteral(" \"") + text.left(24).simplified() + QLatin1Char('"');
    };
    QList<QPair<QString, QRect>> out;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->text().trimmed().isEmpty())
            out.append({named(l->text()), l->contentsRect()});
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        (r->*(&RadioAccess::initStyleOption))(&o);
        if (!r->text().trimmed().isEmpty())
            out.append({named(r->text()), r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r)});
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        (c->*(&CheckAccess::initStyleOption))(&o);
        if (!c->text().trimmed().isEmpty())
            out.append({named(c->text()), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c)});
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (!b->text().trimmed().isEmpty())
            out.append({named(b->text()), b->rect().adjusted(3, 3, -3, -3)});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        (g->*(&GroupBoxAccess::initStyleOption))(&o);
        if (!g->title().trimmed().isEmpty())
            out.append(
                {named(g->title()), g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g)});
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (!t->toPlainText().trimmed().isEmpty())
            out.append({named(t->toPlainText()), t->viewport()->geometry()});
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->text().trimmed().isEmpty() && e->echoMode() == QLineEdit::Normal)
            out.append({named(e->text()), e->contentsRect().adjusted(2, 2, -2, -2)});
    } else if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
        const QRect view = list->viewport()->geometry();
        for (int i = 0; list->model() && i < list->model()->rowCount(list->rootIndex()); ++i) {
            const QModelIndex index = list->model()->index(i, 0, list->rootIndex());
            const QString text = index.data().toString();
            const QRect item = list->visualRect(index).translated(view.topLeft()) & view;
            if (!item.isEmpty() && !text.trimmed().isEmpty())
                out.append({named(text), item});
        }
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions())
            out.append({named(a->text()), bar->actionGeometry(a)});
    }
    return out;
}

// The texts of control `c` that read below 4.5:1 on `shot`, a picture in
// which the control's top left lies at `offset`, with their colours.
QStringList unreadableTexts(QWidget* c, const QRegion& visible, const QImage& shot, QPoint offset) {
    QStringList out;
    for (const auto& [what, area] : textAreas(c)) {
        const QRegion shown = visible & area;
        if (shown.isEmpty())
            continue; // covered by other controls
        const Reading r = readText(shot, shown.translated(offset));
        const double needed = largeText(c->font()) ? 3.0 : 4.5;
        if (r.ratio < needed && !designed(r))
            out.append(QStringLiteral("%1 in %2 (%6 pt%7): %3:1, %4 on %5")
                           .arg(what, QLatin1String(c->window()->metaObject()->className()))
                           .arg(r.ratio, 0, 'f', 2)
                           .arg(QColor(r.text).name(), QColor(r.ground).name())
                           .arg(c->font().pointSizeF())
                           .arg(c->font().bold() ? QStringLiteral(" bold") : QString()));
    }
    return out;
}

// The same for every control of `window` on `shot`, a picture of it.
QStringList unreadableTexts(QWidget* window, const QImage& shot) {
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || c->window() != window)
            continue;
        // What shows of the control, its own parts (a text box's viewport) included.
        QRegion visible = c->visibleRegion();
        for (QWidget* part : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part->isVisibleTo(window) && !part->isWindow())
                visible += part->visibleRegion().translated(part->pos());
        }
        out += unreadableTexts(c, visible, shot, c->mapTo(window, QPoint(0, 0)));
    }
    return out;
}

void save(const QImage& img, const QString& suffix = {}) {
    const QByteArray dir = qgetenv("LUMBRA_SCREENSHOTS");
    if (!dir.isEmpty())
        img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()) +
                 suffix + QStringLiteral(".png"));
}

// The program's windows on screen, by class.
QMap<QString, Form*> windowsOnScreen() {
    QMap<QString, Form*> out;
    for (Form* f : Forms::loaded()) {
        if (f->isVisible())
            out.insert(QLatin1String(f->metaObject()->className()), f);
    }
    return out;
}

// Every window shows at once with no control focused, so that no caret or
// focus frame depends on when the picture is taken; `withMenus` adds the
// windows' menus (class name, a slash and the menu's title).
QMap<QString, QImage> pictures(Form* opened, bool withMenus = false) {
    opened->Show();
    if (!QTest::qWaitForWindowExposed(opened))
        return {};
    QMap<QString, QImage> out;
    for (Form* f : windowsOnScreen()) {
        if (QWidget* focus = f->focusWidget())
            focus->clearFocus();
    }
    for (Form* f : windowsOnScreen()) {
        const QString name = QLatin1String(f->metaObject()->className());
        out.insert(name, f->grab().toImage());
        for (QMenu* m : withMenus ? f->findChildren<QMenu*>() : QList<QMenu*>()) {
            m->ensurePolished();
            m->adjustSize();
            out.insert(name + QLatin1Char('/') + m->title(), m->grab().toImage());
        }
    }
    return out;
}

} // namespace

void ScreensTest::readableOnADarkDesktop_data() { render_data(); }
void ScreensTest::sameOnEveryDesktop_data() { render_data(); }

void ScreensTest::render_data() { screens::addRows(); }

void ScreensTest::render() {
    QFETCH(Opener, open);
    fake::Environment env;
    Form* f = open();
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    // Every clickable control has an accessible name.
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool clickable = qobject_cast<QAbstractButton*>(w) || qobject_cast<PictureButton*>(w) ||
                               (qobject_cast<Label*>(w) && w->cursor().shape() == Qt::PointingHandCursor) ||
                               qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (clickable && !w->accessibleName().isEmpty())
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<PictureButton*>(w) || qobject_cast<Label*>(w))
            QVERIFY2(!clickable, qPrintable(QStringLiteral("no accessible name: ") + w->metaObject()->className()));
    }
    const QImage img = f->grab().toImage();
    QVERIFY(!img.isNull());
    QVERIFY(img.width() > 100 && img.height() > 30); // the time bar is a strip
    save(img);
}

// Built under a dark desktop colour scheme, every text of every window on
// screen reads at 4.5:1 or more against its ground.
void ScreensTest::readableOnADarkDesktop() {
    QFETCH(Opener, open);
    DesktopPalette dark(darkDesktop());
    fake::Environment env;
    Form* opened = open();
    const QMap<QString, QImage> shots = pictures(opened);
    QVERIFY(!shots.isEmpty());
    QStringList unreadable;
    for (Form* f : windowsOnScreen())
        unreadable += unreadableTexts(f, shots.value(QLatin1String(f->metaObject()->className())));
    save(shots.value(QLatin1String(opened->metaObject()->className())), QStringLiteral("-dark"));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

// The windows are drawn in their own colours: the same pixels under the
// light desktop scheme the designs assume, under a dark one, and after the
// desktop switched schemes while they were up.
void ScreensTest::sameOnEveryDesktop() {
    QFETCH(Opener, open);
    QMap<QString, QImage> light;
    QMap<QString, QImage> switched;
    {
        fake::Environment env;
        Form* opened = open();
        light = pictures(opened);
        DesktopPalette scheme(darkDesktop());
        QCoreApplication::processEvents();
        switched = pictures(opened);
    }
    QMap<QString, QImage> dark;
    {
        DesktopPalette scheme(darkDesktop());
        fake::Environment env;
        dark = pictures(open());
    }
    QVERIFY(!light.isEmpty());
    QCOMPARE(dark.keys(), light.keys());
    QCOMPARE(switched.keys(), light.keys());
    for (const QString& name : light.keys()) {
        QVERIFY2(dark.value(name) == light.value(name), qPrintable(name + QStringLiteral(" built on a dark desktop")));
        QVERIFY2(switched.value(name) == light.value(name), qPrintable(name + QStringLiteral(" after a switch")));
    }
}

void ScreensTest::sameWithAnyDesktopFont_data() { render_data(); }

// The windows are drawn in their own font: the same pixels, their menus'
// too, whether the desktop sets a font of its own for applications after
// the windows are up or before they are built.
void ScreensTest::sameWithAnyDesktopFont() {
    QFETCH(Opener, open);
    QMap<QString, QImage> designed;
    QMap<QString, QImage> changed;
    {
        fake::Environment env;
        Form* opened = open();
        designed = pictures(opened, true);
        DesktopFont font;
        QCoreApplication::processEvents();
        changed = pictures(opened, true);
    }
    QMap<QString, QImage> before;
    {
        DesktopFont font;
        fake::Environment env;
        before = pictures(open(), true);
    }
    QVERIFY(!designed.isEmpty());
    QCOMPARE(changed.keys(), designed.keys());
    QCOMPARE(before.keys(), designed.keys());
    for (const QString& name : designed.keys()) {
        QVERIFY2(changed.value(name) == designed.value(name), qPrintable(name + QStringLiteral(" after a change")));
        QVERIFY2(before.value(name) == designed.value(name), qPrintable(name + QStringLiteral(" built under it")));
    }
}

// The pop-ups of the windows (the lists of combo boxes, the windows' menus)
// are separate windows; they too read on a dark desktop.
void ScreensTest::popupsReadableOnADarkDesktop() {
    DesktopPalette dark(darkDesktop());
    fake::Environment env;
    QStringList unreadable;
    int combos = 0;
    int menus = 0;
    const auto check = [&](Form* f) {
        f->Show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (ComboBox* c : f->findChildren<ComboBox*>()) {
            if (c->count() == 0)
                continue;
            ++combos;
            c->showPopup();
            QWidget* list = c->view()->window();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            unreadable += unreadableTexts(c->view(), c->view()->rect(), c->view()->grab().toImage(), QPoint());
            c->QComboBox::hidePopup();
        }
        for (QMenu* m : f->findChildren<QMenu*>()) {
            ++menus;
            m->ensurePolished();
            m->adjustSize();
            const QImage shot = m->grab().toImage();
            for (QAction* a : m->actions()) {
                const Reading r = readText(shot, m->actionGeometry(a).adjusted(2, 1, -2, -1));
                // Readable, and drawn in the window's light colours.
                if (r.ratio < 4.5 || luminance(r.ground) < 0.7)
                    unreadable.append(QStringLiteral("menu item \"%1\": %2:1 on %3")
                                          .arg(a->text())
                                          .arg(r.ratio)
                                          .arg(QColor(r.ground).name()));
            }
        }
    };
    check(form<Form16>()); // a picture button's tool tip
    PictureButton* picture = form<Form16>()->findChild<PictureButton*>();
    QVERIFY(picture);
    QToolTip::showText(picture->mapToGlobal(QPoint(4, 4)), picture->words(), picture);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    }
    QVERIFY(tip);
    const Reading tipText = readText(tip->grab().toImage(), tip->rect().adjusted(3, 3, -3, -3));
    QCOMPARE(QColor(tipText.ground), vb::color(0x80000018)); // the classic tool tip's ground
    QVERIFY2(tipText.ratio >= 4.5, qPrintable(QString::number(tipText.ratio)));
    QToolTip::hideText();
    check(form<Form4>());  // the unit list
    check(form<Form10>()); // the sets
    check(form<Form9>());  // a protected text box's menu
    examrun::setCurrentSet(QStringLiteral("操作题（第1套）"));
    check(form<Form36>()); // the menu bar's menus
    QVERIFY(combos >= 2);
    QVERIFY(menus >= 3);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && dir.isValid()) {
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [
                {"name": "1280x1024", "x": 0, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    ScreensTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screens.moc"
