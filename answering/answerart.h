// The artwork of the answering windows, painted in code: the answer pane's
// screen with its hot-spot plates, and the result sheet's table; with the
// places of the controls that lie over them (pixels).
#pragma once

#include "common/controls.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace answerart {

// ---- The answer pane (920 by 620) ------------------------------------------------

inline constexpr QSize kPaneSize{920, 620};

// The screen: the header band with the title, the examinee, a clock and the
// inert progress and help buttons; the side panel naming the section; the
// question area; the answer-card strip with its label.
void paneBackground(QPainter& p, const QRect& r);
// The plates of the hot spots: previous and next, and the end button.
PictureButton::Painter paneMovePlate(bool forward);
PictureButton::Painter paneEndPlate();

QRect paneEnd();          // top right
QRect paneQuestionArea(); // the white panel behind the stem and the options
QRect paneDisc();         // the green disc with the number
QRect paneStem();
QRect paneOption(int i); // 0..3, top to bottom
QRect paneFeedback();
QRect paneAnalysis();        // "试题评析"
QRect paneCard();            // the answer card, along the bottom
QRect paneCardCircle(int n); // 1..20, within the card
QRect paneCounter();
QRect paneMove(int i); // 0 previous, 1 next

// ---- The result sheet (960 by 650) --------------------------------------------------

inline constexpr QSize kSheetSize{960, 650};
inline constexpr int kSheetColumns = 6;

// The table of the run's 23 items: a title line, a header row and one row
// per item; columns: number, points, score, type, standard answer,
// examinee's answer. Only the points and the type are printed in the rows.
void resultTable(QPainter& p, const QRect& r);
QRect resultTableRect(); // where the picture lies
// The cell of item n (1..23) in column c (0..5), in the picture's frame.
QRect resultCell(int n, int column);
QRect resultQuestionPane(); // Text1
QRect resultAnswerPane();   // Text2
QRect resultStrip();        // the bottom strip
QRect resultNote();
QRect resultExit();

} // namespace answerart
