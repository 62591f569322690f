/*
 * Paints every screen of the mock exam with QPainter and supplies the fixed pixel rectangles where
 * the screens' controls sit. Private helpers for the gradient page body, the header band with its
 * round emblem, the white title card, the footer strip and the worded plate are combined by the
 * public background functions. Backgrounds place their labels relative to the control rectangles,
 * such as the admission label beside loginField() or the tick label beside rulesTick(), so moving
 * a rectangle moves its painted words with it. The rules page and the exam pages also report their
 * painted words and rectangles through rulesWords() and examPageWords(), built from the same
 * geometry that the painting uses. The Painter factories return lambdas that capture their words
 * by value and are called later with the hover state; the only shared state is function-local
 * statics.
 */
#include "exam/examart.h"

#include "common/artkit.h"
#include "common/vb.h"
#include "exam/mockexam.h"
#include "shell/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace examart {

namespace {

using namespace artkit;

// The round emblem of the exam system: a ring with "NCRE" and a small
// monitor.
void emblem(QPainter& p, const QPointF& c, double radius) {
    // Saves and restores the painter so the emblem's pen, brush and font never leak into the
    // caller's later drawing.
    p.save();
    QRadialGradient g(c, radius);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(205, 224, 248));
    p.setBrush(g);
    // The ring's pen is 12% of the radius wide; with the 104-px header the radius is about 35.4,
    // so the gold ring is about 4.2 px thick.
    p.setPen(QPen(kGold, radius * 0.12));
    p.drawEllipse(c, radius, radius);
    // The monitor is one radius wide and 0.62 radius tall, centred horizontally, with its top 0.52
    // radius above the centre, so its bottom lands at 0.1 radius below the centre.
    const QRectF screen(c.x() - radius * 0.5, c.y() - radius * 0.52, radius, radius * 0.62);
    p.setPen(QPen(kNavy, radius * 0.08));
    p.setBrush(QColor(60, 140, 220));
    p.drawRoundedRect(screen, radius * 0.08, radius * 0.08);
    p.drawLine(QPointF(c.x(), screen.bottom()), QPointF(c.x(), screen.bottom() + radius * 0.18));
    p.drawLine(QPointF(c.x() - radius * 0.3, screen.bottom() + radius * 0.2),
               QPointF(c.x() + radius * 0.3, screen.bottom() + radius * 0.2));
    p.setPen(kNavy);
    p.setFont(vb::font(QStringLiteral("Arial"), radius * 0.3, true));
    // The text box starts 0.28 radius below the centre and is two radii wide, so the word sits
    // centred under the monitor inside the ring.
    p.drawText(QRectF(c.x() - radius, c.y() + radius * 0.28, radius * 2, radius * 0.45), Qt::AlignCenter,
               QStringLiteral("NCRE"));
    p.restore();
}

// The header band of the exam system's screens.
void systemHeader(QPainter& p, const QRect& r, int height, const QString& subtitle) {
    // Only `height` rows from the top of `r` are used; the rest of `r` is left to the page body
    // painted before.
    const QRect band(r.left(), r.top(), r.width(), height);
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(0.6, kBlue);
    g.setColorAt(1, QColor(20, 80, 160));
    p.fillRect(band, g);
    // Light arcs in the band.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 28), 2));
    // Four ellipses centred 120 px in from the right and 40 px below the band's bottom, growing by
    // 40 px across and 28 px down per step, from 160 by 110 up to 280 by 194.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(band.right() - 120, band.bottom() + 40), 160.0 + i * 40, 110.0 + i * 28);
    p.restore();
    // QRect::bottom() is top + height - 1, so +1 puts this 3-px gold rule directly under the band.
    p.fillRect(QRect(band.left(), band.bottom() + 1, band.width(), 3), kGold);
    // Emblem size and place scale with the band: at height 104 the radius is about 35.4 and the
    // centre is 64.5 px from the left, so the ring ends near 100 px.
    const double radius = height * 0.34;
    emblem(p, QPointF(band.left() + height * 0.62, band.center().y()), radius);
    // Text starts 1.15 heights from the left (119 px at height 104), just clear of the emblem and
    // its ring pen.
    const int textLeft = band.left() + int(height * 1.15);
    p.setPen(Qt::white);
    p.setFont(vb::font(QStringLiteral("华文中宋"), height * 0.24, true));
    // The title fills 0.1 to 0.6 of the band, aligned to its bottom, and the subtitle starts at
    // 0.62, aligned to its top, so the two lines meet near the middle. The pen and font are left
    // changed afterwards; callers set their own before drawing more.
    p.drawText(QRect(textLeft, band.top() + int(height * 0.1), band.width() - textLeft, int(height * 0.5)),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("全国计算机等级考试"));
    p.setPen(QColor(255, 226, 140));
    p.setFont(hei(height * 0.13, true));
    p.drawText(QRect(textLeft, band.top() + int(height * 0.62), band.width() - textLeft, int(height * 0.3)),
               Qt::AlignLeft | Qt::AlignTop, subtitle);
}

void pageFooter(QPainter& p, const QRect& r, const QString& text) {
    // The strip is 34 px tall with top r.bottom() - 33, so its last row is exactly r.bottom().
    const QRect strip(r.left(), r.bottom() - 33, r.width(), 34);
    p.fillRect(strip, QColor(214, 226, 242));
    // A 1-px darker line along the strip's top edge.
    p.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), QColor(170, 190, 220));
    p.setPen(QColor(70, 90, 120));
    p.setFont(song(9));
    p.drawText(strip.adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Both texts share one inset rectangle; one is left-aligned and the other right-aligned.
    p.drawText(strip.adjusted(16, 0, -16, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Lumbra 模拟考试系统"));
}

// Fills the whole rectangle, so it must be painted first; every other background piece paints over
// it.
void pageBody(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(236, 243, 252));
    g.setColorAt(1, QColor(206, 222, 243));
    p.fillRect(r, g);
}

// A white card with a shadow and a title strip.
void card(QPainter& p, const QRect& c, const QString& title) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 80, 40));
    // The shadow is the same rounded rectangle shifted 4 px right and 5 px down in translucent
    // navy, drawn before the white face so only its offset edge shows.
    p.drawRoundedRect(QRectF(c).translated(4, 5), 8, 8);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 178, 215), 1));
    p.drawRoundedRect(QRectF(c), 8, 8);
    // The strip is a 40-px rounded rectangle plus a plain rectangle over its lower half (rows 20
    // to 40), which squares off the bottom corners and keeps the top ones rounded.
    QPainterPath strip;
    // Winding fill makes the overlap of the two shapes filled; with odd-even fill the overlapped
    // lower half would cancel to a hole.
    strip.setFillRule(Qt::WindingFill);
    strip.addRoundedRect(QRectF(c.left(), c.top(), c.width(), 40), 8, 8);
    strip.addRect(QRectF(c.left(), c.top() + 20, c.width(), 20));
    QLinearGradient g(c.topLeft(), QPoint(c.left(), c.top() + 40));
    g.setColorAt(0, QColor(72, 142, 222));
    g.setColorAt(1, QColor(38, 106, 190));
    p.fillPath(strip, g);
    p.setPen(Qt::white);
    p.setFont(hei(13, true));
    // The title box is inset 18 px on each side and is as tall as the 40-px strip, so the title is
    // centred on it vertically.
    p.drawText(QRect(c.left() + 18, c.top(), c.width() - 36, 40), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.restore();
}

void plate(QPainter& p, const QRectF& box, const QString& words, bool hover, const QColor& top, const QColor& bottom,
           const QColor& ink, double fontPt) {
    // artkit::plate draws the raised face and its hover look; the words are then centred on top of
    // it.
    artkit::plate(p, box, hover, top, bottom);
    p.setPen(ink);
    p.setFont(hei(fontPt, true));
    p.drawText(box, Qt::AlignCenter, words);
}

} // namespace

// ---- Plates ----------------------------------------------------------------------

PictureButton::Painter pressablePlate(const QString& words) {
    return [words](QPainter& p, const QRect& r, bool hover) {
        // The font is 0.3 of the button height, capped at 13 pt: a 46-px button gives 13.8, so 13;
        // a 32-px one gives 9.6.
        plate(p, QRectF(r).adjusted(1, 1, -1, -1), words, hover, QColor(255, 214, 110), QColor(236, 150, 30),
              QColor(96, 40, 0), std::min(13.0, r.height() * 0.3));
    };
}

void exitPlate(QPainter& p, const QRect& r, bool hover) {
    // Unlike pressablePlate, the exit plate has a fixed 10.5-pt font, whatever its size.
    plate(p, QRectF(r).adjusted(1, 1, -1, -1), QStringLiteral("退出"), hover, QColor(240, 96, 84), QColor(176, 28, 28),
          Qt::white, 10.5);
}

// ---- Mode chooser ----------------------------------------------------------------------

void modeChooserBackground(QPainter& p, const QRect& r) {
    artwork::menuBackground(p, r, QStringLiteral("模拟考试 · MS Office高级应用（二级）"));
}

// ---- Login sequence ----------------------------------------------------------------------

QRect pageExit() { return QRect(936, 12, 70, 32); }
// Login page control places, in that page's pixel coordinates; loginBackground draws its label and
// card around them.
QRect loginField() { return QRect(380, 262, 300, 42); }
QRect loginHint() { return QRect(204, 324, 612, 46); }
QRect loginNext() { return QRect(428, 392, 164, 46); }

void loginBackground(QPainter& p, const QRect& r) {
    pageBody(p, r);
    systemHeader(p, r, 104, QStringLiteral("无纸化考试系统 · 考生登录"));
    // The card spans 168 to 463 vertically, which holds the field (262 to 303) and the next button
    // (392 to 437).
    const QRect c(184, 168, 652, 296);
    card(p, c, QStringLiteral("考生登录"));
    p.setPen(kInk);
    p.setFont(hei(13, true));
    // The label box ends 10 px left of the field (field left - 130, 120 wide) and is
    // right-aligned, so the text ends just before the field.
    p.drawText(QRect(loginField().left() - 130, loginField().top(), 120, loginField().height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("准考证号："));
    p.setPen(QColor(110, 120, 140));
    p.setFont(song(9));
    p.drawText(QRect(c.left() + 28, c.top() + 52, c.width() - 56, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("请输入准考证号，然后单击“下一步”核对考生信息。"));
    // A small key symbol beside the card's title.
    p.save();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The key sits in the title strip's middle row (top + 20): a ring 44 px in from the right, a
    // shaft to 22 px in, and one tooth hanging 6 px down.
    p.drawEllipse(QPointF(c.right() - 44, c.top() + 20), 6, 6);
    p.drawLine(QPointF(c.right() - 38, c.top() + 20), QPointF(c.right() - 22, c.top() + 20));
    p.drawLine(QPointF(c.right() - 26, c.top() + 20), QPointF(c.right() - 26, c.top() + 26));
    p.restore();
    pageFooter(p, r, QStringLiteral("提示：登录后请核对准考证号、姓名和身份证号，无误后进入考生须知。"));
}

// Rows are 48 px apart: row 0 at y 236, row 1 at 284, row 2 at 332.
QRect detailsValue(int row) { return QRect(440, 236 + row * 48, 300, 30); }
QRect detailsReenter() { return QRect(318, 410, 180, 46); }
QRect detailsNext() { return QRect(526, 410, 180, 46); }

void detailsBackground(QPainter& p, const QRect& r) {
    pageBody(p, r);
    systemHeader(p, r, 104, QStringLiteral("无纸化考试系统 · 考生信息确认"));
    const QRect c(232, 162, 560, 318);
    card(p, c, QStringLiteral("考生信息"));
    const QString names[3] = {QStringLiteral("准考证号："), QStringLiteral("姓　　名："), QStringLiteral("身份证号：")};
    for (int row = 0; row < 3; ++row) {
        const QRect v = detailsValue(row);
        p.setPen(kInk);
        p.setFont(hei(11, true));
        // Labels are right-aligned in a 140-px box that starts 60 px into the card, so they end at
        // x 432, 8 px before the value's left edge at 440.
        p.drawText(QRect(c.left() + 60, v.top(), 140, v.height()), Qt::AlignRight | Qt::AlignVCenter, names[row]);
        p.setPen(QPen(QColor(190, 205, 225), 1));
        // Each value gets an underline 3 px below its box, reaching 4 px to its left.
        p.drawLine(v.left() - 4, v.bottom() + 3, v.right(), v.bottom() + 3);
    }
    // A portrait frame at the card's left.
    p.save();
    const QRect photo(c.left() + 28, c.top() + 70, 74, 96);
    p.setPen(QPen(QColor(170, 190, 215), 1));
    p.setBrush(QColor(236, 242, 250));
    p.drawRect(photo);
    p.setBrush(QColor(176, 196, 224));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(photo.center().x(), photo.top() + 34), 16, 17);
    p.drawRoundedRect(QRectF(photo.left() + 12, photo.top() + 56, photo.width() - 24, 34), 12, 12);
    p.restore();
    p.setPen(QColor(110, 120, 140));
    p.setFont(song(9));
    // The hint line sits 34 px above the two buttons (rows 376 to 399), centred across the card.
    p.drawText(QRect(c.left() + 28, detailsReenter().top() - 34, c.width() - 56, 24), Qt::AlignCenter,
               QStringLiteral("信息有误请单击“重输准考证号”，核对无误请单击“下一步”。"));
    pageFooter(p, r, QStringLiteral("提示：考生信息以准考证为准。"));
}

QRect rulesTick() { return QRect(372, 585, 18, 18); }
QRect rulesStart() { return QRect(520, 572, 210, 46); }

namespace {

// The rules card; ruleLine(), rulesSplit(), partBox() and timeBox() are all placed from it.
const QRect kRulesCard(64, 112, 896, 446);

const QStringList& rules() {
    // Built once, on the first call; the number of lines decides where the point split box goes
    // (rulesSplit()).
    static const QStringList lines = {
        QStringLiteral("一、考生须遵守考场纪律，服从监考人员安排，不得交谈或互相传看。"),
        QStringLiteral("二、开始考试后系统开始计时，界面顶部的计时条显示剩余时间。"),
        QStringLiteral("三、操作题的素材在考生文件夹中，作答文件须按题目要求保存在考生文件夹内。"),
        QStringLiteral("四、不得删除、移动考生文件夹中与考试无关的文件，也不得改变其名称。"),
        QStringLiteral("五、作答过程中可随时单击计时条上的“作答进度”，查看已作答和未作答的题目。"),
        QStringLiteral("六、考试时间用完时系统提示考试结束；提前完成的考生可单击“交卷”结束考试。"),
        QStringLiteral("七、遇到计算机故障等问题，请举手向监考人员示意，不得自行重启计算机。"),
    };
    return lines;
}

// kParts and kPoints are parallel: index i names a part and gives its points, and the four points
// add up to 100.
const QString kParts[4] = {QStringLiteral("选择题"), QStringLiteral("字处理题"), QStringLiteral("电子表格题"),
                           QStringLiteral("演示文稿题")};
const int kPoints[4] = {20, 30, 30, 20};

QRect ruleLine(int i) {
    // Lines start 56 px below the card's top, clear of its 40-px title strip, on a 32-px pitch;
    // with seven rules the last line's top is 112 + 56 + 192 = 360.
    return QRect(kRulesCard.left() + 32, kRulesCard.top() + 56 + 32 * i, kRulesCard.width() - 64, 26);
}

// The point split of the four parts and the exam time, below the rules.
QRect rulesSplit() {
    // The box follows the last rule: 360 + 32 = 392, then 8 px more, so the box spans 400 to 495,
    // inside the card's bottom at 557. Each extra rule moves it down 32 px.
    const int y = ruleLine(int(rules().size()) - 1).top() + 32;
    return QRect(kRulesCard.left() + 32, y + 8, kRulesCard.width() - 64, 96);
}

QRect partBox(int i) {
    const QRect split = rulesSplit();
    // 200 px of the split's 832-px width are kept on the right for the time box; the rest gives
    // 158-px cells, each box 142 px wide, so box 3 ends at 727 while the time box starts at 751.
    const int cell = (split.width() - 200) / 4;
    return QRect(split.left() + 16 + i * cell, split.top() + 14, cell - 16, 68);
}

QRect timeBox() {
    const QRect split = rulesSplit();
    return QRect(split.right() - 176, split.top() + 14, 160, 68);
}

} // namespace

QList<PaintedWords> rulesWords() {
    QList<PaintedWords> words;
    // Reading order is the rules, then each part with its points, then the exam time; the part and
    // its points are one text here, while the painting puts them on two lines.
    for (int i = 0; i < rules().size(); ++i)
        words.append({ruleLine(i), rules().at(i)});
    for (int i = 0; i < 4; ++i)
        words.append({partBox(i), QStringLiteral("%1 %2分").arg(kParts[i]).arg(kPoints[i])});
    words.append({timeBox(), QStringLiteral("考试时间 120分钟")});
    return words;
}

void rulesBackground(QPainter& p, const QRect& r) {
    pageBody(p, r);
    // This header is 92 px tall, not 104, so that the taller rules card can start at 112.
    systemHeader(p, r, 92, QStringLiteral("无纸化考试系统 · 考生须知"));
    card(p, kRulesCard, QStringLiteral("考生须知"));
    p.setPen(kInk);
    p.setFont(song(11));
    for (int i = 0; i < rules().size(); ++i)
        p.drawText(ruleLine(i), Qt::AlignLeft | Qt::AlignVCenter, rules().at(i));
    const QRect split = rulesSplit();
    p.setPen(QPen(QColor(200, 214, 232), 1));
    p.setBrush(QColor(244, 248, 253));
    p.drawRoundedRect(split, 6, 6);
    p.setFont(hei(10.5, true));
    for (int i = 0; i < 4; ++i) {
        const QRect box = partBox(i);
        p.setPen(Qt::NoPen);
        // Boxes alternate blue and amber by index parity.
        p.setBrush(i % 2 ? QColor(255, 236, 200) : QColor(214, 232, 252));
        p.drawRoundedRect(box, 6, 6);
        p.setPen(kNavy);
        // In a 68-px box the name takes rows 6 to 34 and the points rows 30 to 64.
        p.drawText(box.adjusted(0, 6, 0, -34), Qt::AlignCenter, kParts[i]);
        p.setPen(QColor(200, 60, 20));
        p.setFont(hei(15, true));
        p.drawText(box.adjusted(0, 30, 0, -4), Qt::AlignCenter, QStringLiteral("%1分").arg(kPoints[i]));
        // The 15-pt points font was set above, so the name font is put back for the next box.
        p.setFont(hei(10.5, true));
    }
    const QRect time = timeBox();
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(time, 6, 6);
    p.setPen(Qt::white);
    p.drawText(time.adjusted(0, 6, 0, -34), Qt::AlignCenter, QStringLiteral("考试时间"));
    p.setPen(kGold);
    p.setFont(hei(15, true));
    p.drawText(time.adjusted(0, 30, 0, -4), Qt::AlignCenter, QStringLiteral("120分钟"));

    // The tick box's words; the box itself is the page's check box.
    const QRect tick = rulesTick();
    // The frame is drawn one pixel past the tick rectangle's top and left, around the place where
    // the page's check box lies.
    p.setPen(QPen(QColor(130, 150, 180), 1));
    p.setBrush(Qt::white);
    p.drawRect(tick.adjusted(-1, -1, 0, 0));
    p.setPen(kInk);
    p.setFont(hei(11, true));
    // The label starts 8 px right of the box and is 6 px taller above and below, centred on it
    // vertically.
    p.drawText(QRect(tick.right() + 8, tick.top() - 6, 80, tick.height() + 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("已阅读"));
}

// ---- Exam window ------------------------------------------------------------------------

QRect examTabRect(int tab) { return QRect(12 + tab * 112, 10, 108, 36); }
// Exam window control places, in the window's pixel coordinates: tabs on a 112-px pitch, Office
// buttons on a 160-px pitch (button 2 ends at x 483), and the action button from x 756.
QRect examOnTopBox() { return QRect(752, 21, 16, 16); }
QRect examActionRect() { return QRect(756, 58, 150, 40); }
QRect examOfficeRect(int app) { return QRect(12 + app * 160, 60, 152, 36); }
QRect examTaskBox() { return QRect(12, 108, 896, 454); }
QRect examAnalysisRect() { return QRect(800, 574, 108, 32); }

namespace {

// The choice page's panel: the heading, the three lines and the tiles.
QRect choicePanel(const QRect& r) { return QRect(12, 108, r.width() - 24, std::max(200, r.height() - 160)); }

// Used by both examPage() and examPageWords(), so tile i and word entry 4 + i always name the same
// part.
const QString kPaperParts[4] = {QStringLiteral("选择题"), QStringLiteral("字处理"), QStringLiteral("电子表格"),
                                QStringLiteral("演示文稿")};
const int kPaperPoints[4] = {20, 30, 30, 20};

} // namespace

void examPage(QPainter& p, const QRect& r, int page) {
    p.fillRect(r, QColor(244, 247, 251));
    // The tab strip.
    QLinearGradient g(QPoint(0, 0), QPoint(0, 52));
    // The 52-px tab strip, with a 6-px blue rule at rows 46 to 51 directly under the tabs (rows 10
    // to 45).
    g.setColorAt(0, QColor(232, 241, 252));
    g.setColorAt(1, QColor(206, 223, 245));
    p.fillRect(QRect(r.left(), r.top(), r.width(), 52), g);
    p.fillRect(QRect(r.left(), r.top() + 46, r.width(), 6), kBlue);
    p.setPen(kInk);
    p.setFont(song(10.5));
    // The label for the on-top check box starts 8 px right of the box.
    const QRect box = examOnTopBox();
    p.drawText(QRect(box.right() + 8, box.top() - 6, 140, box.height() + 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("窗口总在最前"));

    // The painting reads its rectangles and texts from examPageWords(), by position: on page 1
    // entry 0 is the heading, 1 to 3 the lines and 4 to 7 the tiles; on a task page 0 is the title
    // and 1 the note.
    const QList<PaintedWords> words = examPageWords(r, page);
    if (page == 1) {
        const QRect panel = choicePanel(r);
        p.setPen(QPen(QColor(190, 206, 228), 1));
        p.setBrush(Qt::white);
        p.drawRect(panel);
        p.setPen(kNavy);
        p.setFont(hei(16, true));
        p.drawText(words.at(0).rect, Qt::AlignLeft, words.at(0).text);
        p.setPen(kInk);
        p.setFont(song(12));
        for (int i = 1; i <= 3; ++i)
            p.drawText(words.at(i).rect, Qt::AlignLeft | Qt::AlignVCenter, words.at(i).text);
        // The four parts of the paper as a row of tiles.
        for (int i = 0; i < 4; ++i) {
            const QRect tile = words.at(4 + i).rect;
            p.setPen(Qt::NoPen);
            // Only the first tile, the choice part, has the blue highlight.
            p.setBrush(i == 0 ? QColor(214, 232, 252) : QColor(240, 244, 250));
            p.drawRoundedRect(tile, 8, 8);
            p.setPen(kNavy);
            p.setFont(hei(12, true));
            // In an 84-px tile the name takes rows 10 to 44 and the points rows 40 to 76.
            p.drawText(tile.adjusted(0, 10, 0, -40), Qt::AlignCenter, kPaperParts[i]);
            p.setPen(QColor(200, 60, 20));
            p.setFont(hei(14, true));
            p.drawText(tile.adjusted(0, 40, 0, -8), Qt::AlignCenter, QStringLiteral("%1分").arg(kPaperPoints[i]));
        }
        return;
    }
    // A task page: the Office row, the title and the note under the task statement.
    p.fillRect(QRect(r.left(), 52, r.width(), 52), QColor(236, 242, 250));
    // A task page is drawn under the Office row band (rows 52 to 103), which lies below the tab
    // strip.
    p.setPen(kNavy);
    p.setFont(hei(12, true));
    p.drawText(words.at(0).rect, Qt::AlignCenter, words.at(0).text);
    p.setPen(QColor(90, 100, 120));
    p.setFont(song(9));
    p.drawText(words.at(1).rect, Qt::AlignLeft | Qt::AlignVCenter, words.at(1).text);
}

QList<PaintedWords> examPageWords(const QRect& r, int page) {
    QList<PaintedWords> words;
    if (page == 1) {
        const QRect panel = choicePanel(r);
        words.append(
            {QRect(panel.left() + 32, panel.top() + 28, panel.width() - 64, 40), QStringLiteral("一、选择题（20分）")});
        const QStringList lines = {
            QStringLiteral("本部分共20小题，每小题1分，共20分。每小题给出的四个选项中只有一个是正确的。"),
            QStringLiteral("单击右上方的“开始作答”进入选择题作答界面，单击选项即可作答，可反复修改。"),
            QStringLiteral("选择题作答结束后回到本界面，单击上方的“字处理”“电子表格”“演示文稿”完成操作题。"),
        };
        // The lines start 84 px into the panel on a 38-px pitch; with the panel at 108 they sit at
        // 192, 230 and 268, and y ends at 306.
        int y = panel.top() + 84;
        for (const QString& line : lines) {
            words.append({QRect(panel.left() + 32, y, panel.width() - 64, 28), line});
            y += 38;
        }
        // Four tiles share the panel width less 64 px of margin and three 16-px gaps: an 896-px
        // panel gives (896 - 64 - 48) / 4 = 196 px each, placed 24 px below the last line.
        const int w = (panel.width() - 64 - 3 * 16) / 4;
        for (int i = 0; i < 4; ++i) {
            words.append({QRect(panel.left() + 32 + i * (w + 16), y + 24, w, 84),
                          QStringLiteral("%1 %2分").arg(kPaperParts[i]).arg(kPaperPoints[i])});
        }
        return words;
    }
    // Indexed directly by page number, so entries 0 and 1 are empty and 2 to 4 hold the task
    // titles.
    static const QString titles[5] = {QString(), QString(), QStringLiteral("二、字处理题（30分）"),
                                      QStringLiteral("三、电子表格题（30分）"),
                                      QStringLiteral("四、演示文稿题（20分）")};
    // Pages other than 2 to 4 get an empty list.
    if (page < 2 || page > 4)
        return words;
    // The title fills the gap between the last Office button and the action button: from x 499,
    // 249 px wide, ending at 747, 9 px before the action button.
    words.append(
        {QRect(examOfficeRect(2).right() + 16, 60, examActionRect().left() - examOfficeRect(2).right() - 24, 36),
         titles[page]});
    // The note lies 42 px above the bottom of `r`, 760 px wide, which ends left of the analysis
    // button at x 800.
    words.append(
        {QRect(12, r.height() - 42, 760, 32),
         QStringLiteral("请在考生文件夹中完成作答，并按题目要求的文件名保存。单击“考生文件夹”打开本套题的素材。")});
    return words;
}

PictureButton::Painter examTab(const QString& words, bool active) {
    return [words, active](QPainter& p, const QRect& r, bool hover) {
        QPainterPath path;
        // Half-pixel insets put the 1-px outline on pixel centres; the bottom is not inset, so the
        // tab reaches the strip's blue rule.
        const QRectF b = QRectF(r).adjusted(0.5, 0.5, -0.5, 0);
        // The outline has rounded top corners of 6 px and no bottom edge: drawPath leaves the
        // bottom open, so the tab joins the rule below, while fillPath closes the shape for
        // filling.
        path.moveTo(b.left(), b.bottom());
        path.lineTo(b.left(), b.top() + 6);
        path.quadTo(b.left(), b.top(), b.left() + 6, b.top());
        path.lineTo(b.right() - 6, b.top());
        path.quadTo(b.right(), b.top(), b.right(), b.top() + 6);
        path.lineTo(b.right(), b.bottom());
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        // An active tab is blue with white words and ignores hover; an inactive one is pale and
        // lightens under the mouse.
        if (active) {
            g.setColorAt(0, QColor(72, 142, 222));
            g.setColorAt(1, kBlue);
        } else {
            g.setColorAt(0, hover ? QColor(255, 255, 255) : QColor(248, 251, 255));
            g.setColorAt(1, hover ? QColor(226, 236, 250) : QColor(214, 227, 245));
        }
        p.fillPath(path, g);
        p.setPen(QPen(active ? kNavy : QColor(150, 175, 210), 1));
        p.drawPath(path);
        p.setPen(active ? Qt::white : kNavy);
        p.setFont(hei(11, true));
        p.drawText(r, Qt::AlignCenter, words);
    };
}

PictureButton::Painter examAction(const QString& words) {
    return [words](QPainter& p, const QRect& r, bool hover) {
        // The same plate as pressablePlate, in green with white 12-pt words.
        plate(p, QRectF(r).adjusted(1, 1, -1, -1), words, hover, QColor(96, 178, 96), QColor(34, 122, 52), Qt::white,
              12);
    };
}

PictureButton::Painter examOffice(int app) {
    // `app` indexes all three tables, so it has to be 0 to 2.
    static const QColor colors[3] = {QColor(43, 87, 154), QColor(33, 115, 70), QColor(196, 80, 40)};
    static const QString letters[3] = {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("P")};
    static const QString words[3] = {QStringLiteral("启动Word"), QStringLiteral("启动Excel"),
                                     QStringLiteral("启动PowerPoint")};
    return [app](QPainter& p, const QRect& r, bool hover) {
        const QRectF b = QRectF(r).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(160, 180, 210), 1));
        p.setBrush(hover ? QColor(255, 255, 255) : QColor(248, 250, 253));
        p.drawRoundedRect(b, 5, 5);
        // The icon is a square as tall as the button less 10 px: a 36-px button gives 34 px
        // inside, so a 24-px square.
        const QRectF icon(b.left() + 6, b.top() + 5, b.height() - 10, b.height() - 10);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[app]);
        p.drawRoundedRect(icon, 4, 4);
        p.setPen(Qt::white);
        p.setFont(vb::font(QStringLiteral("Arial"), 11, true));
        p.drawText(icon, Qt::AlignCenter, letters[app]);
        p.setPen(kInk);
        p.setFont(hei(10.5, true));
        // The words are centred in the room right of the icon.
        p.drawText(b.adjusted(icon.width() + 10, 0, -4, 0), Qt::AlignCenter, words[app]);
    };
}

// ---- Time bar -----------------------------------------------------------------------------

QRect timeBarMinutes() { return QRect(304, 11, 34, 20); }
// Minutes, colon and seconds lie side by side from x 304 to 375 with no gaps.
QRect timeBarColon() { return QRect(338, 11, 10, 20); }
QRect timeBarSeconds() { return QRect(348, 11, 28, 20); }

QRect timeBarButton(int slot) {
    static const int widths[5] = {96, 84, 84, 60, 84};
    // Each button starts after the widths of all earlier slots plus an 8-px gap per slot: slot 2
    // starts at 396 + 96 + 8 + 84 + 8 = 592, and slot 4 ends at x 835. Slot must be 0 to 4.
    int x = 396;
    for (int i = 0; i < slot; ++i)
        x += widths[i] + 8;
    return QRect(x, 7, widths[slot], 28);
}

namespace {
// The clock's centre and radius, shared by the painting and by timeBarClockAndButtons().
const QPointF kClockCentre(282, 21);
constexpr int kClockRadius = 11;
} // namespace

QRect timeBarClockAndButtons() {
    const int gap = 8;
    // The extra 1 covers the clock's 2-px pen, which reaches a pixel past the radius: 282 - 11 - 1
    // - 8 = 262.
    const int left = int(kClockCentre.x()) - kClockRadius - 1 - gap;
    const int right = timeBarButton(4).right() + gap;
    // Right edge 835 + 8 = 843; rows 0 to 41 are the bar's full 42-px height.
    return QRect(QPoint(left, 0), QPoint(right, 41));
}

void timeBarBackground(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(52, 122, 204));
    g.setColorAt(1, kNavy);
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Inset by one pixel so the 1-px border lies inside the bar.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.setFont(hei(9.5, true));
    p.drawText(QRect(10, 3, 240, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("二级 MS Office高级应用"));
    p.setPen(QColor(255, 226, 140));
    p.setFont(song(9));
    p.drawText(QRect(10, 21, 250, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("准考证号：") + mockexam::kAdmissionNo + QStringLiteral("  模拟1"));
    // The clock symbol.
    const QPointF c = kClockCentre;
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(c, kClockRadius, kClockRadius);
    // Two hands from the centre, one 7 px up and one to the lower right.
    p.drawLine(c, c + QPointF(0, -7));
    p.drawLine(c, c + QPointF(5, 3));
    // The frame around the minutes and seconds.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::white);
    // The white frame spans from 4 px left of the minutes to 5 px right of the seconds: x 300 to
    // 380, rows 8 to 34, around the time boxes at rows 11 to 30.
    p.drawRoundedRect(
        QRectF(timeBarMinutes().left() - 4, 8, timeBarSeconds().right() - timeBarMinutes().left() + 9, 26), 4, 4);
    // A divider before the buttons.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // The divider at x 386 sits between the time frame's right edge (380) and the first button
    // (396).
    p.drawLine(386, 6, 386, r.height() - 6);
}

// ---- Progress view --------------------------------------------------------------------------

QRect progressCount(int slot) { return QRect(12 + slot * 166 + 92, 12, 56, 24); }
QRect progressBand(int band) {
    // Band 0 is 68 px tall for the row of 20 choice circles; the three task bands are 48 px each.
    // The gaps between tops leave room for each heading drawn 22 px above its band.
    static const int tops[4] = {70, 168, 242, 316};
    return QRect(12, tops[band], 656, band == 0 ? 68 : 48);
}
// Items 1 to 20 sit in band 0 on a 32-px pitch, so item 20 spans x 628 to 657, inside the band's
// right edge at 667. Items 21 to 23 each start a task band (n - 20 gives band 1 to 3) at x 20.
QRect progressItem(int n) {
    if (n <= 20)
        return QRect(20 + (n - 1) * 32, progressBand(0).top() + 19, 30, 30);
    return QRect(20, progressBand(n - 20).top() + 9, 30, 30);
}
// The button panel lies below band 3, which ends at row 363.
QRect progressPanel() { return QRect(12, 376, 656, 44); }
QRect progressButton(int i) { return QRect(i == 0 ? 452 : 556, 7, 88, 30); }

void progressBackground(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(244, 247, 251));
    // The top line: the words before the three counts and number 0.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 48), QColor(0xE0, 0xE0, 0xE0));
    // Labels are right-aligned in 88-px boxes on a 166-px pitch, so each ends at x 99 + 166i, just
    // left of its count box from progressCount() at 104 + 166i.
    const QString words[4] = {QStringLiteral("试题总数"), QStringLiteral("已答题数"), QStringLiteral("未答题数"),
                              QStringLiteral("标记题数")};
    p.setPen(kInk);
    p.setFont(hei(10.5, true));
    for (int i = 0; i < 4; ++i)
        p.drawText(QRect(12 + i * 166, 12, 88, 24), Qt::AlignRight | Qt::AlignVCenter, words[i]);
    const QString headings[4] = {QStringLiteral("一、选择题（1-20）"), QStringLiteral("二、字处理题（21）"),
                                 QStringLiteral("三、电子表格题（22）"), QStringLiteral("四、演示文稿题（23）")};
    p.setFont(hei(10.5, true));
    for (int b = 0; b < 4; ++b) {
        const QRect band = progressBand(b);
        p.setPen(kNavy);
        // Each heading is drawn 22 px above its band, then the band is filled white.
        p.drawText(QRect(band.left() + 2, band.top() - 22, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, headings[b]);
        p.fillRect(band, Qt::white);
    }
    // The legend beside the task rows.
    const QRect band = progressBand(1);
    // The legend sits at the right end of band 1: a circle filled with the answered colour at x
    // 477 and a hollow one at x 567, each followed by its words from mockexam::answeredWords().
    p.setFont(song(9));
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(vb::color(mockexam::kAnsweredBack));
    p.drawEllipse(QRect(band.right() - 190, band.top() + 17, 14, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(band.right() - 100, band.top() + 17, 14, 14));
    p.setPen(kInk);
    p.drawText(QRect(band.right() - 172, band.top() + 12, 70, 24), Qt::AlignLeft | Qt::AlignVCenter,
               mockexam::answeredWords(true));
    p.drawText(QRect(band.right() - 82, band.top() + 12, 70, 24), Qt::AlignLeft | Qt::AlignVCenter,
               mockexam::answeredWords(false));
    // The note runs from x 72 for 380 px, ending before the legend's first circle at 477.
    p.setPen(QColor(100, 110, 130));
    p.drawText(QRect(band.left() + 60, band.top(), 380, band.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("操作题在题目页面单击“考生文件夹”后记为") + mockexam::answeredWords(true));
}

// ---- Lock screen ------------------------------------------------------------------------------

void lockScreenBackground(QPainter& p, const QRect& r) {
    // The header is at least 80 px tall, otherwise an eighth of the height: 768 rows give 96. The
    // 760 by 280 panel is centred horizontally, with its top at two fifths of the height less 130,
    // so 307 - 130 = 177 for 768 rows.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(222, 234, 250));
    g.setColorAt(1, QColor(184, 206, 236));
    p.fillRect(r, g);
    const QRect header(r.left(), r.top(), r.width(), std::max(80, r.height() / 8));
    systemHeader(p, header, header.height(), QStringLiteral("无纸化考试系统 · 交卷处理"));
    const QRect panel(r.center().x() - 380, r.height() * 2 / 5 - 130, 760, 280);
    p.setPen(QPen(QColor(150, 178, 215), 1));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(panel, 12, 12);
}

} // namespace examart
