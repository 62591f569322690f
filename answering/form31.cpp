#include "answering/form31.h"

#include "answering/demolinktable.h"
#include "common/folders.h"
#include "common/vb.h"
#include "exam/mockexam.h"
#include "platform/platform.h"

#include <QFrame>

namespace {

constexpr int kNumbers = 15;

} // namespace

Form31::Form31() {
    setCaption(QStringLiteral("试题分析"));
    setToolWindow(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(10800, 8040);
    // Placed as the program's other windows are, clear of the time bar
    // (always on top) where it fits: the window manager places new windows
    // under it.
    createPopMenu(QStringLiteral("内容不可更改"));

    Frame1 = new QFrame(this);
    Frame1->setGeometry(vb::twipsRect(0, 0, 10800, 8040));
    vb::setBackColor(Frame1, vb::kButtonFace);

    Text1 = new ProtectedTextBox(Frame1);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Text1->setGeometry(vb::twipsRect(120, 120, 10560, 5760));
    Text1->setAccessibleName(QStringLiteral("试题分析"));

    Label1 = new Label(Frame1, QStringLiteral("操作演示："));
    Label1->setForeColor(0x00000080);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label1->setWordWrap(false);
    Label1->setGeometry(vb::twipsRect(120, 6000, 1800, 360));

    for (int i = 1; i <= kNumbers; ++i) {
        auto* l = new Label(Frame1, QString::number(i));
        l->setBackColor(0x0000FFFF);
        l->setForeColor(0x00C00000);
        l->setFont(vb::font(QStringLiteral("微软雅黑"), 12, false, true));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
        l->setGeometry(vb::twipsRect(120 + (i - 1) * 540, 6420, 450, 450));
        l->onClick([this, i] { Label3_Click(i); });
        l->setLink(true); // a demonstration page on the web
        l->setVisible(false);
        Label3.add(i, l);
    }

    Command1 = new CommandButton(Frame1, QStringLiteral("查看答案文件"));
    Command1->setBackColor(0x000080FF);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Command1->setGeometry(vb::twipsRect(4320, 7260, 2160, 540));
    Command1->onClick([this] { Command1_Click(); });
    Command2 = new CommandButton(Frame1, QStringLiteral("关闭"));
    Command2->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Command2->setGeometry(vb::twipsRect(9240, 7260, 1440, 540));
    Command2->onClick([this] { Command2_Click(); });
}

void Form31::showTask(int task, const QString& solution, const QString& set) {
    Text1->setText(mockexam::shownTaskText(solution));
    m_task = task;
    m_set = set;
}

// The answer folder of the set the window was opened for.
void Form31::Command1_Click() {
    const QString folder = mockexam::answerFolder(m_set);
    if (!folder.isEmpty())
        folders::openFolder(this, folder, mockexam::madeByProgram);
}

void Form31::Command2_Click() {
    Hide();
    Unload();
}

// The k-th page of the list of the set the window was opened for, for the
// task the opener named.
void Form31::Label3_Click(int index) {
    if (m_task < 21 || m_task > 23)
        return;
    const QString link = demolinks::link(m_set, demolinks::Task(m_task), index);
    if (!link.isEmpty())
        platform::shell().open(link, nullptr, 3);
}
