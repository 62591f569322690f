/*
 * Paints the answering windows' artwork in code and gives the rectangles where controls lie over
 * it. paneBackground draws the fixed parts of the answer pane. paneMovePlate and paneEndPlate
 * return painter callbacks that PictureButton hot spots call with a hover flag. The result sheet's
 * geometry is computed from the column widths, the row height and the title and header heights.
 * resultTable, resultCell and the pane, strip and exit rectangles therefore stay aligned, and
 * changing kWidths or kRow moves all of them together.
 */
#include "answering/answerart.h"

#include "answering/answering.h"
#include "common/artkit.h"
#include "common/vb.h"
#include "exam/mockexam.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace answerart {

namespace {

using namespace artkit;

// The header band's height. A 3-pixel gold rule lies under it, and the side panel starts one pixel
// further down, at 68.
constexpr int kHeader = 64;
// Where the answer-card strip begins; the side panel ends just above it.
constexpr int kStripTop = 540;

// A small arrow head pointing left or right, centred on c.
void arrow(QPainter& p, const QPointF& c, bool right, const QColor& color) {
    QPainterPath path;
    // d mirrors the x offsets. Example: a right arrow at c = (100, 50) runs from (96, 44) to (104,
    // 50) to (96, 56).
    const double d = right ? 1 : -1;
    path.moveTo(c.x() - 4 * d, c.y() - 6);
    path.lineTo(c.x() + 4 * d, c.y());
    path.lineTo(c.x() - 4 * d, c.y() + 6);
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

// ---- The answer pane ----------------------------------------------------------------

QRect paneEnd() { return QRect(780, 14, 128, 36); }
// Spans x 160 to 907 and y 76 to 527. The disc, stem, options, feedback and analysis rectangles
// all lie inside it.
QRect paneQuestionArea() { return QRect(160, 76, 748, 452); }
QRect paneDisc() { return QRect(174, 88, 32, 32); }
QRect paneStem() { return QRect(218, 88, 678, 196); }
// Options are 38 px apart. Option 3 runs from y 410 to 443, above the feedback at 460.
QRect paneOption(int i) { return QRect(218, 296 + i * 38, 678, 34); }
QRect paneFeedback() { return QRect(218, 460, 520, 44); }
QRect paneAnalysis() { return QRect(768, 466, 120, 34); }
QRect paneCard() { return QRect(84, 550, 612, 60); }
// Relative to the card. Circle 20 has left edge 576 and right edge 603, inside the card's 612-px
// width.
QRect paneCardCircle(int n) { return QRect(6 + (n - 1) * 30, 16, 28, 28); }
QRect paneCounter() { return QRect(700, 562, 56, 36); }
// 0 gives the previous button; any other value gives the next one.
QRect paneMove(int i) { return QRect(i == 0 ? 760 : 838, 562, 76, 36); }

void paneBackground(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(240, 245, 251));

    // The header band: title, examinee, the clock, progress and help.
    const QRect band(r.left(), r.top(), r.width(), kHeader);
    // A diagonal gradient from the top left to the bottom right of the band.
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(0.65, kBlue);
    g.setColorAt(1, QColor(20, 80, 160));
    p.fillRect(band, g);
    p.fillRect(QRect(band.left(), band.bottom() + 1, band.width(), 3), kGold);
    p.setPen(Qt::white);
    p.setFont(vb::font(QStringLiteral("华文中宋"), 14, true));
    p.drawText(QRect(16, 6, 360, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("全国计算机等级考试"));
    p.setPen(QColor(255, 226, 140));
    p.setFont(song(9));
    p.drawText(QRect(16, 36, 360, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("二级 MS Office高级应用　考生：模拟1　准考证号：") + mockexam::kAdmissionNo);

    // The remaining time, as the screen shows it at one moment.
    const QRect clock(388, 15, 150, 34);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawRoundedRect(clock, 5, 5);
    // The dial centre sits 18 px into the clock box. One hand points 6 px up and the other to (4,
    // 2), giving a fixed face.
    const QPointF c(clock.left() + 18, clock.center().y() + 0.5);
    p.setPen(QPen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9, 9);
    p.drawLine(c, c + QPointF(0, -6));
    p.drawLine(c, c + QPointF(4, 2));
    p.setFont(hei(10, true));
    p.drawText(clock.adjusted(32, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("剩余 118:42"));

    // Progress and help: drawn, with no action in this window.
    const QString inert[2] = {QStringLiteral("作答进度"), QStringLiteral("帮助")};
    const QRect inertBox[2] = {QRect(552, 16, 104, 32), QRect(664, 16, 104, 32)};
    for (int i = 0; i < 2; ++i) {
        // The half-pixel inset puts a 1-px outline on pixel centres, so it is drawn sharp.
        plate(p, QRectF(inertBox[i]).adjusted(0.5, 0.5, -0.5, -0.5), false, QColor(120, 168, 228),
              QColor(64, 118, 196));
        p.setPen(Qt::white);
        p.setFont(hei(10.5, true));
        p.drawText(inertBox[i], Qt::AlignCenter, inert[i]);
    }

    // The side panel that names the section.
    const QRect side(r.left(), kHeader + 4, 148, kStripTop - kHeader - 4);
    QLinearGradient sg(side.topLeft(), side.topRight());
    sg.setColorAt(0, QColor(220, 233, 250));
    sg.setColorAt(1, QColor(206, 223, 245));
    p.fillRect(side, sg);
    p.fillRect(QRect(side.right(), side.top(), 1, side.height()), kLine);
    const QRect title(side.left() + 12, side.top() + 14, side.width() - 24, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(title, 6, 6);
    p.setPen(Qt::white);
    p.setFont(hei(13, true));
    p.drawText(title, Qt::AlignCenter, QStringLiteral("选择题"));
    p.setPen(kNavy);
    p.setFont(hei(10.5, true));
    p.drawText(QRect(side.left() + 12, title.bottom() + 14, side.width() - 24, 22), Qt::AlignCenter,
               QStringLiteral("共20题　20分"));
    p.setPen(kInk);
    p.setFont(song(9));
    const QStringList hints = {QStringLiteral("每小题1分，四个"),
                               QStringLiteral("选项中只有一个"),
                               QStringLiteral("是正确的。"),
                               QString(),
                               QStringLiteral("单击选项即可作答，"),
                               QStringLiteral("可反复修改。"),
                               QString(),
                               QStringLiteral("单击下方题号可"),
                               QStringLiteral("直接跳到该题。")};
    // The title ends at y 125 and the section line fills 139 to 160. The nine hints then start at
    // 173, 20 px apart, the last at 333.
    int y = title.bottom() + 48;
    for (const QString& h : hints) {
        p.drawText(QRect(side.left() + 16, y, side.width() - 28, 18), Qt::AlignLeft | Qt::AlignVCenter, h);
        y += 20;
    }

    // The question area.
    const QRect area = paneQuestionArea();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 80, 26));
    // A translucent copy shifted by (3, 4), drawn first, acts as a shadow under the white panel.
    p.drawRoundedRect(QRectF(area).translated(3, 4), 6, 6);
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);

    // The answer-card strip.
    const QRect strip(r.left(), kStripTop, r.width(), r.height() - kStripTop);
    QLinearGradient cg(strip.topLeft(), strip.bottomLeft());
    cg.setColorAt(0, QColor(226, 236, 249));
    cg.setColorAt(1, QColor(204, 220, 242));
    p.fillRect(strip, cg);
    p.fillRect(QRect(strip.left(), strip.top(), strip.width(), 2), kBlue);
    const QRect card = paneCard();
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(kNavy);
    p.setFont(hei(11, true));
    // The label fills the space left of the card, from x 4 to 79.
    p.drawText(QRect(4, card.top(), card.left() - 8, card.height()), Qt::AlignCenter, QStringLiteral("答题卡"));
    const QRect counter = paneCounter();
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(counter).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

PictureButton::Painter paneMovePlate(bool forward) {
    // hover comes from the button on each paint, so the plate is redrawn lit or plain.
    return [forward](QPainter& p, const QRect& r, bool hover) {
        const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        plate(p, box, hover, QColor(92, 160, 232), QColor(34, 98, 180));
        p.setPen(Qt::white);
        p.setFont(hei(10.5, true));
        const QString words = forward ? QStringLiteral("下一题") : QStringLiteral("上一题");
        // The text box gives up 16 px on the arrow's side so the words do not overlap the arrow
        // drawn there.
        if (forward) {
            p.drawText(box.adjusted(6, 0, -16, 0), Qt::AlignCenter, words);
            arrow(p, QPointF(box.right() - 12, box.center().y()), true, Qt::white);
        } else {
            p.drawText(box.adjusted(16, 0, -6, 0), Qt::AlignCenter, words);
            arrow(p, QPointF(box.left() + 12, box.center().y()), false, Qt::white);
        }
    };
}

PictureButton::Painter paneEndPlate() {
    return [](QPainter& p, const QRect& r, bool hover) {
        const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        plate(p, box, hover, QColor(255, 186, 90), QColor(222, 112, 24));
        p.setPen(QColor(80, 30, 0));
        p.setFont(hei(11, true));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("结束选择题"));
    };
}

// ---- The result sheet ------------------------------------------------------------------

namespace {

constexpr int kTableLeft = 8;
constexpr int kTableTop = 8;
constexpr int kTitle = 34;
constexpr int kHead = 30;
constexpr int kRow = 23;
// The widths total 404, so the table runs from x 8 to 411.
constexpr int kWidths[kSheetColumns] = {52, 52, 72, 84, 72, 72};

// columnLeft(kSheetColumns) gives the table's right edge plus one: 8 + 404 = 412.
int columnLeft(int c) {
    int x = kTableLeft;
    for (int i = 0; i < c; ++i)
        x += kWidths[i];
    return x;
}

int tableWidth() { return columnLeft(kSheetColumns) - kTableLeft; }

// rowTop(1) = 8 + 34 + 30 = 72. rowTop(24) = 72 + 23 × 23 = 601, the line under item 23.
int rowTop(int n) { return kTableTop + kTitle + kHead + (n - 1) * kRow; }

} // namespace

// The table's width plus an 8-px margin on each side (420), down to 6 px below the strip's top
// (615).
QRect resultTableRect() { return QRect(0, 0, tableWidth() + 2 * kTableLeft, resultStrip().top() + 6); }

QRect resultCell(int n, int column) { return QRect(columnLeft(column), rowTop(n), kWidths[column], kRow); }

QRect resultQuestionPane() {
    // Left = 8 + 404 + 12 = 424, and the width is 960 - 424 - 8 = 528. The pane's bottom is y 299.
    const int left = kTableLeft + tableWidth() + 12;
    return QRect(left, kTableTop, kSheetSize.width() - left - 8, 292);
}

QRect resultAnswerPane() {
    const QRect q = resultQuestionPane();
    // Starts at 306 and is 601 - 299 - 7 = 295 tall, ending at y 600, just above the line under
    // the last row.
    return QRect(q.left(), q.bottom() + 7, q.width(), rowTop(24) - q.bottom() - 7);
}

// Starts 8 px below the table, at 609, and is 650 - 609 = 41 tall.
QRect resultStrip() { return QRect(0, rowTop(24) + 8, kSheetSize.width(), kSheetSize.height() - rowTop(24) - 8); }
QRect resultNote() { return resultStrip().adjusted(12, 0, -120, 0); }
QRect resultExit() {
    const QRect s = resultStrip();
    // A 96 by 30 button centred in the strip's height: its top is 609 + 5 = 614 and its right edge
    // is 950.
    return QRect(s.right() - 104, s.top() + (s.height() - 30) / 2, 96, 30);
}

void resultTable(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(244, 247, 251));
    // From y 8 to 600; the line under the last row lies on 601.
    const QRect table(kTableLeft, kTableTop, tableWidth(), rowTop(24) - kTableTop);

    // The title line.
    const QRect title(table.left(), table.top(), table.width(), kTitle);
    QLinearGradient g(title.topLeft(), title.bottomLeft());
    g.setColorAt(0, QColor(72, 142, 222));
    g.setColorAt(1, kBlue);
    p.fillRect(title, g);
    p.setPen(Qt::white);
    p.setFont(hei(12, true));
    p.drawText(title.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("考生答题情况"));
    p.setFont(song(9));
    p.drawText(title.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("满分100分"));

    // The header row.
    const QRect head(table.left(), title.bottom() + 1, table.width(), kHead);
    p.fillRect(head, QColor(214, 228, 246));
    const QString heads[kSheetColumns] = {QStringLiteral("题号"),     QStringLiteral("分值"),
                                          QStringLiteral("考生得分"), QStringLiteral("题型"),
                                          QStringLiteral("标准答案"), QStringLiteral("考生答案")};
    p.setPen(kNavy);
    p.setFont(hei(9.5, true));
    for (int c = 0; c < kSheetColumns; ++c)
        p.drawText(QRect(columnLeft(c), head.top(), kWidths[c], kHead), Qt::AlignCenter, heads[c]);

    // The rows: points and type printed, the other columns left to fill.
    for (int n = 1; n <= mockexam::kItems; ++n) {
        // Choice rows alternate two blues, with odd rows lighter; the task rows are peach.
        const QColor printed = n <= mockexam::kChoiceItems ? (n % 2 ? QColor(250, 252, 255) : QColor(238, 244, 252))
                                                           : QColor(255, 246, 228);
        for (int c = 0; c < kSheetColumns; ++c) {
            // Only the points and type columns are shaded; the others stay white for the controls
            // and texts that fill them.
            const bool print = c == 1 || c == 3;
            p.fillRect(resultCell(n, c), print ? printed : QColor(Qt::white));
        }
        p.setPen(kInk);
        p.setFont(song(10.5));
        p.drawText(resultCell(n, 1), Qt::AlignCenter, QString::number(answering::sheetPoints(n)));
        p.drawText(resultCell(n, 3), Qt::AlignCenter, answering::sheetType(n));
    }

    // The rules of the grid; heavier under the header and between the
    // choice questions and the tasks.
    p.setPen(QPen(kLine, 1));
    // Going to kItems + 1 draws the line under the last row, at rowTop(24).
    for (int n = 1; n <= mockexam::kItems + 1; ++n)
        p.drawLine(table.left(), rowTop(n), table.right(), rowTop(n));
    for (int c = 1; c < kSheetColumns; ++c)
        p.drawLine(columnLeft(c), head.top(), columnLeft(c), table.bottom());
    p.setPen(QPen(kBlue, 2));
    p.drawLine(table.left(), rowTop(1), table.right(), rowTop(1));
    // rowTop(21) is the line between item 20 and item 21.
    p.drawLine(table.left(), rowTop(21), table.right(), rowTop(21));
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::NoBrush);
    // A QRect drawn with a 1-px pen covers one pixel more in each direction. Trimming the width
    // keeps the right side on the table's last column, and the bottom falls on 601, over the last
    // rule.
    p.drawRect(table.adjusted(0, 0, -1, 0));
}

} // namespace answerart
