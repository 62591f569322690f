/*
 * Builds the choice page for the four public-foundation subjects, which have no chapter exercises:
 * a fixed-size window with the same title area and exercise-type list as the other practice pages
 * and a locked text telling the learner where those subjects' choice questions are practised.
 * Form_Load writes that text, the show event reads it to assistive technology, and the back button
 * returns to the study-subject window and unloads the page.
 */
#include "practice/form6.h"

#include "common/accessibility.h"
#include "common/studycontrols.h"
#include "common/vb.h"
#include "practice/exercisetypes.h"
#include "study/form2.h"

#include <QShowEvent>

namespace {

const QString kWhereToPractise = QStringLiteral(
    "公共基础知识的四个科目不设章节同步习题，它们的选择题在“单元测验”中练习。\r\n"
    "单击“返回”回到“学习科目”，再单击“返回”回到主菜单，然后单击“单元测验”，在测验单元中选择与本科目同名的"
    "单元，即可做该单元的四十道选择题，并可评析测验结果。");

} // namespace

Form6::Form6() {
    setCaption(QStringLiteral("选择题"));
    setFixedSingle();
    setFont(vb::font(QStringLiteral("宋体"), 9));
    setClientSizeTwips(10095, 4935);
    moveTwips(1560, 1350);
    createPopMenu(QStringLiteral("禁止右键"));

    Frame2 = new Frame(this);
    Frame2->setGeometry(vb::twipsRect(120, 0, 8535, 1455));
    const QFont nameFont = vb::font(QStringLiteral("宋体"), 15);
    Label3 = new Label(Frame2, QStringLiteral("Label3"));
    Label3->setFont(nameFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(vb::twipsRect(240, 480, 3015, 615));
    Line1 = new Line(Frame2, palette().color(QPalette::WindowText), vb::twips(3480), vb::twips(720), vb::twips(4560),
                     vb::twips(720));
    Label4 = new Label(Frame2, QStringLiteral("Label4"));
    Label4->setFont(nameFont);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setGeometry(vb::twipsRect(4800, 480, 3495, 615));

    List1 = practice::addTypeList(this, vb::twipsRect(8880, 120, 1095, 255), &Label2, [this] { List1_Click(); });

    Frame1 = new Frame(this);
    Frame1->setGeometry(vb::twipsRect(120, 1440, 9855, 2775));
    // The text stays locked so the learner can read and move through it but not change it.
    Text1 = new ProtectedTextBox(Frame1, QString());
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Text1->setGeometry(vb::twipsRect(120, 240, 9615, 2415));
    Text1->setAccessibleName(QStringLiteral("练习说明"));

    Command5 = new CommandButton(this, QStringLiteral("返回"));
    Command5->setBackColor(0x000080FF);
    Command5->setGeometry(vb::twipsRect(9240, 4380, 735, 375));
    Command5->onClick([this] { Command5_Click(); });
}

void Form6::Form_Load() { Text1->setText(kWhereToPractise); }

void Form6::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Only shows made by the program are read out, not restores from the window system.
    if (!e->spontaneous())
        accessibility::announce(Text1, Text1->Text());
}

void Form6::List1_Click() {
    // Only the first type keeps the page on screen; any other pick changes nothing.
    if (List1->ListIndex() == 0)
        Show();
}

void Form6::Command5_Click() {
    form<Form2>()->Show();
    Hide();
    // Unloaded so the next visit loads the page and its text again.
    Unload();
}
