// The mock exam's own artwork, painted in code: the pages of the login
// sequence, the exam window's pages, the time bar, the progress view and the
// lock screen, with the places of the controls that lie over them (pixels).
#pragma once

#include "common/controls.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace examart {

// Plates that the hot spots show: a raised button with words, and the small
// red exit plate of the login pages' top right corner.
PictureButton::Painter pressablePlate(const QString& words);
void exitPlate(QPainter& p, const QRect& r, bool hover);

// The mode chooser.
void modeChooserBackground(QPainter& p, const QRect& r);

// The login sequence (1017 by 615, 1024 by 640, 1024 by 638).
void loginBackground(QPainter& p, const QRect& r);
void detailsBackground(QPainter& p, const QRect& r);
void rulesBackground(QPainter& p, const QRect& r);
QRect pageExit();
QRect loginField();
QRect loginHint();
QRect loginNext();
QRect detailsValue(int row); // 0 admission number, 1 name, 2 identity number
QRect detailsReenter();
QRect detailsNext();
QRect rulesTick();
QRect rulesStart();
// Words a page's picture draws, and where: for assistive technology, which
// reads them in this order.
struct PaintedWords {
    QRect rect;
    QString text;
};
// The rules page's: the seven rules, each part with its points, the exam time.
QList<PaintedWords> rulesWords();

// The exam window: page 1 choice, 2 字处理, 3 电子表格, 4 演示文稿.
void examPage(QPainter& p, const QRect& r, int page);
// The words that page's picture draws in `r`, in reading order: the choice
// page's heading, its three lines and the points of the four parts; a task
// page's title and the note below its task.
QList<PaintedWords> examPageWords(const QRect& r, int page);
PictureButton::Painter examTab(const QString& words, bool active);
QRect examTabRect(int tab); // 0..3, left to right
QRect examOnTopBox();
PictureButton::Painter examAction(const QString& words);
QRect examActionRect();
PictureButton::Painter examOffice(int app); // 0 Word, 1 Excel, 2 PowerPoint
QRect examOfficeRect(int app);
QRect examTaskBox();
QRect examAnalysisRect();

// The time bar (901 by 42).
void timeBarBackground(QPainter& p, const QRect& r);
QRect timeBarMinutes();
QRect timeBarColon();
QRect timeBarSeconds();
QRect timeBarButton(int slot); // 0 考生文件夹 .. 4 交卷
// The clock, the time and the buttons, with the gap the bar leaves around them.
QRect timeBarClockAndButtons();

// The progress view (680 by 428).
void progressBackground(QPainter& p, const QRect& r);
QRect progressCount(int slot); // 0 total, 1 answered, 2 unanswered, 3 number 0
QRect progressBand(int band);
QRect progressItem(int n); // circle of item n, 1..23
QRect progressPanel();
QRect progressButton(int i); // in the panel: 0 确定, 1 取消

// The lock screen.
void lockScreenBackground(QPainter& p, const QRect& r);

} // namespace examart
