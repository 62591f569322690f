/*
 * Shows the operation tasks of one chapter, one at a time, from the task bank that the load writes
 * into the shared item store. The store's CurrentChoice is the cursor: the load shows task 1, the
 * two move buttons step it within 1 to TaskCount, and the analysis button sends the solution of
 * the task under the cursor to the analysis window. When the load finds no bank, the move and
 * analysis buttons are disabled and the box says so. Showing the page then announces that text.
 */
#include "practice/form7.h"

#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "content/chapters/chapterbanks.h"
#include "platform/platform.h"
#include "practice/exercisetypes.h"
#include "practice/titlelabel.h"
#include "shell/form9.h"
#include "study/chapterkey.h"
#include "study/form2.h"

#include <QShowEvent>

namespace {

constexpr quint32 kInactiveBorder = 0x8000000B;

} // namespace

Form7::Form7() {
    setCaption(QStringLiteral("操作题"));
    setFont(vb::font(QStringLiteral("宋体"), 9));
    // Sizable, with minimise and maximise boxes; the controls keep their places.
    resize(vb::twips(10140), vb::twips(6600));
    moveTwips(2055, 2340);
    // No pop-up menu: a right press on the task box opens nothing at all.

    Frame4 = new Frame(this);
    Frame4->setGeometry(vb::twipsRect(120, 0, 8535, 1455));
    const QFont nameFont = vb::font(QStringLiteral("宋体"), 18);
    Label5 = new TitleLabel(Frame4, QStringLiteral("Label5"));
    Label5->setFont(nameFont);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setGeometry(vb::twipsRect(240, 360, 3015, 975));
    Line1 = new Line(Frame4, palette().color(QPalette::WindowText), vb::twips(3600), vb::twips(720), vb::twips(4680),
                     vb::twips(720));
    Label4 = new TitleLabel(Frame4, QStringLiteral("Label4"));
    Label4->setFont(nameFont);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setGeometry(vb::twipsRect(4800, 360, 3375, 975));

    // The type-list helper also creates the 习题类型 caption and hands it back in Label2 through the
    // pointer; a click on the list runs List1_Click.
    List1 = practice::addTypeList(this, vb::twipsRect(8760, 120, 1215, 255), &Label2, [this] { List1_Click(); });

    Frame3 = new Frame(this);
    vb::setBackColor(Frame3, kInactiveBorder);
    Frame3->setGeometry(vb::twipsRect(120, 1560, 9855, 4095));
    Text1 = new ProtectedTextBox(Frame3);
    Text1->setLocked(false);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Text1->setGeometry(vb::twipsRect(120, 240, 9615, 3735));
    Text1->setAccessibleName(QStringLiteral("操作题内容"));

    Frame1 = new Frame(this);
    Frame1->setGeometry(vb::twipsRect(4680, 5760, 1455, 735));
    Command2 = new CommandButton(Frame1, QStringLiteral("试题分析"));
    Command2->setGeometry(vb::twipsRect(120, 240, 1215, 375));
    Command2->onClick([this] { Command2_Click(); });

    Frame2 = new Frame(this);
    Frame2->setGeometry(vb::twipsRect(6600, 5760, 2055, 735));
    const QString moves[] = {QStringLiteral("上一题"), QStringLiteral("下一题")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new CommandButton(Frame2, moves[i]);
        b->setGeometry(vb::twipsRect(120 + 960 * i, 240, 855, 375));
        // Each button keeps its own index, 0 for 上一题 and 1 for 下一题, and cmd_Click uses it to pick
        // the direction.
        b->onClick([this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    Command8 = new CommandButton(this, QStringLiteral("返回"));
    Command8->setGeometry(vb::twipsRect(9120, 6000, 735, 375));
    Command8->onClick([this] { Command8_Click(); });
}

void Form7::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Only a show started by the application announces the empty-chapter text, not a spontaneous
    // one from the window system such as a restore.
    if (!m_hasBank && !e->spontaneous())
        accessibility::announce(Text1, Text1->Text());
}

void Form7::Form_Load() {
    // The chapter key is read for the task subjects, and the result decides which controls below
    // are enabled.
    m_hasBank = chapters::loadTaskBank(study::readChapterKey(chapters::kTaskSubjects), store());
    Command2->setEnabled(m_hasBank);
    for (const auto& [i, b] : cmd)
        b->setEnabled(m_hasBank);
    // A chapter without operation tasks: nothing to show or move through.
    Text1->setText(m_hasBank ? store().TaskText(1) : QStringLiteral("本章节暂无操作题。"));
}

void Form7::cmd_Click(int index) {
    // Without a bank the move buttons are disabled; this guard also leaves the store cursor
    // untouched if the handler runs anyway.
    if (!m_hasBank)
        return;
    ItemStore& s = store();
    if (index == 0) {
        s.CurrentChoice = qint16(s.CurrentChoice - 1);
        // Example: on task 1, 上一题 makes 0, which is set back to 1 with the notice; on the last of
        // 5 tasks, 下一题 makes 6, which is set back to 5.
        if (s.CurrentChoice < 1) {
            s.CurrentChoice = 1;
            runtime::notice(this, QStringLiteral("如果想重做，请单击“下一题”按钮。"));
        }
    } else {
        s.CurrentChoice = qint16(s.CurrentChoice + 1);
        if (s.CurrentChoice > s.TaskCount) {
            s.CurrentChoice = s.TaskCount;
            runtime::notice(this, QStringLiteral("本章节操作题完毕！"));
        }
    }
    Text1->setText(s.TaskText(s.CurrentChoice));
    // The learner hears the task that came up; at either end, where the
    // notice said so, the same task is not read out again.
    accessibility::announceChange(Text1, Text1->Text());
}

void Form7::Command2_Click() {
    // The load disables this button when there is no bank; the analysis window gets the solution
    // of the task under the store cursor.
    Form9* analysis = form<Form9>();
    analysis->Text1->setText(store().TaskSolution(store().CurrentChoice));
    analysis->Show();
}

void Form7::Command8_Click() {
    form<Form2>()->Show();
    Hide();
    Unload();
}

// The exercise-type switch.
void Form7::List1_Click() { practice::typePicked(this); }
