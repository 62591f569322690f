/*
 * Builds the Access task window and handles its buttons and menu items, using Form51 for answers
 * and Form27 for the notice. showSection stores the section in m_section and the chooser's current
 * set name in m_set, then fills Text1. Command4 builds the answer from those two fields rather
 * than asking the chooser again, so the answer matches the text on screen. Changing section first
 * closes an open answer window. Loading makes and enters the examinee folder, then always shows
 * the basic section.
 */
#include "access/form36.h"

#include "access/form27.h"
#include "access/form51.h"
#include "common/folders.h"
#include "common/picture.h"
#include "common/vb.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/mockexam.h"

#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

using accesstasks::Section;

namespace {

// A sunken styled panel with no title, used where a captionless frame is wanted.
QFrame* frameWithoutCaption(QWidget* parent, const QRect& r) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

Label* folderLabel(QWidget* parent, const QString& caption, const QRect& r) {
    auto* l = new Label(parent, caption);
    l->setFont(vb::font(QStringLiteral("宋体"), 12));
    l->setForeColor(0x00FF0000);
    l->setWordWrap(false);
    l->setGeometry(r);
    return l;
}

} // namespace

Form36::Form36() {
    setCaption(QStringLiteral("操作题"));
    createPopMenu(QStringLiteral("内容不可改动"));

    // The menu bar above the client area; the design places count from
    // below it, and the controls keep them whatever the window's size.
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    KSXM = MenuBar->addMenu(QStringLiteral("答题(&T)"));
    DZYJ = KSXM->addAction(QStringLiteral("启动Access2003"));
    // Both menu actions are routed through runtime::dispatchInput with the menu bar as the source,
    // not called directly.
    connect(DZYJ, &QAction::triggered, this, [this] { runtime::dispatchInput(MenuBar, [this] { DZYJ_Click(); }); });
    HELP = MenuBar->addMenu(QStringLiteral("帮助（&H)"));
    KSGY = HELP->addAction(QStringLiteral("上机练习说明"));
    connect(KSGY, &QAction::triggered, this, [this] { runtime::dispatchInput(MenuBar, [this] { KSGY_Click(); }); });
    // The bar's button for items that do not fit.
    for (QToolButton* more : MenuBar->findChildren<QToolButton*>())
        more->setAccessibleName(QStringLiteral("更多菜单"));
    // The layout puts the menu bar above the client widget, so every control below is a child of
    // client and its coordinates count from under the bar.
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client);

    // A 9600-twip line along the top of the client area, just under the menu bar.
    Line1 = new Line(client, vb::color(vb::kWindowText), 0, 0, vb::twips(9600), 0);

    Frame1 = frameWithoutCaption(client, vb::twipsRect(120, 120, 3255, 855));
    Label2 = folderLabel(Frame1, QStringLiteral("考生文件夹"), vb::twipsRect(840, 240, 1335, 255));
    Label1 = folderLabel(Frame1, accesstasks::kExamineeFolderShown, vb::twipsRect(480, 480, 2175, 255));

    Frame3 = frameWithoutCaption(client, vb::twipsRect(3480, 120, 5895, 855));
    const auto sectionButton = [this](const QString& caption, const QRect& r, void (Form36::*handler)()) {
        auto* b = new CommandButton(Frame3, caption);
        b->setFont(vb::font(QStringLiteral("宋体"), 12));
        b->setGeometry(r);
        // The section on screen is drawn held down.
        b->setCheckable(true);
        // The member-function pointer lets one builder wire each of the three buttons to its own
        // handler.
        b->onClick([this, handler] { (this->*handler)(); });
        // A press toggles a checkable button; the mark alone says which is down.
        connect(b, &QPushButton::clicked, this, [this] { drawMark(); });
        return b;
    };
    Command1 = sectionButton(QStringLiteral("基本操作题"), vb::twipsRect(360, 240, 1575, 495), &Form36::Command1_Click);
    Command2 =
        sectionButton(QStringLiteral("简单应用题"), vb::twipsRect(2160, 240, 1455, 495), &Form36::Command2_Click);
    Command3 =
        sectionButton(QStringLiteral("综合应用题"), vb::twipsRect(3840, 240, 1575, 495), &Form36::Command3_Click);

    Text1 = new ProtectedTextBox(client);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));
    Text1->setGeometry(vb::twipsRect(120, 1080, 9255, 4455));
    Text1->setAccessibleName(QStringLiteral("操作题"));

    Label5 =
        new Label(client, QStringLiteral("上机题所用到的“源文件”在下载的软件安装解压包中，可将其拷贝到考生文件夹下."));
    Label5->setForeColor(0x00008000);
    Label5->setBackColor(0x00FFFF80);
    Label5->setWordWrap(false);
    Label5->setGeometry(vb::twipsRect(120, 5640, 6855, 255));

    Command4 = new CommandButton(client, QStringLiteral("试题分析"));
    Command4->setBackColor(0x0080C0FF);
    Command4->setGeometry(vb::twipsRect(7200, 5640, 1095, 375));
    Command4->onClick([this] { Command4_Click(); });
    Command5 = new CommandButton(client, QStringLiteral("退出"));
    Command5->setGeometry(vb::twipsRect(8520, 5640, 735, 375));
    Command5->onClick([this] { Command5_Click(); });

    // The 6000-twip design height is the client alone, so the bar's own height is added on top.
    resize(vb::twips(9570), vb::twips(6000) + MenuBar->sizeHint().height());
    moveTwips(2055, 2625);
}

void Form36::Form_Load() {
    // A folder that cannot be made or entered gets a notice; the window opens
    // all the same.
    folders::makeAndEnterFolder(this, accesstasks::kExamineeFolder, accesstasks::kExamineeParent,
                                mockexam::madeByProgram);
    // Each load starts on the basic section, whichever section was shown before.
    showSection(Section::Basic);
}

void Form36::mark(Section s) {
    m_section = s;
    drawMark();
}

void Form36::drawMark() {
    // The section is read once, so the three buttons are set from the same value.
    const Section s = m_section;
    Command1->setChecked(s == Section::Basic);
    Command2->setChecked(s == Section::Simple);
    Command3->setChecked(s == Section::Comprehensive);
}

// The section's text for the set the set chooser names now, in one
// assignment.
void Form36::showSection(Section s) {
    mark(s);
    // The set name is read again on every section change, so a set picked in the chooser takes
    // effect at the next press.
    m_set = examrun::currentSet();
    Text1->setText(accesstasks::sectionText(m_set, s));
}

void Form36::switchSection(Section s) {
    // An answer window that is still open belongs to the old section, so it is hidden and unloaded
    // before the new text appears.
    if (isLoaded<Form51>()) {
        form<Form51>()->Hide();
        unload<Form51>();
    }
    showSection(s);
}

void Form36::Command1_Click() { switchSection(Section::Basic); }
void Form36::Command2_Click() { switchSection(Section::Simple); }
void Form36::Command3_Click() { switchSection(Section::Comprehensive); }

// The answer belongs to the tasks on screen: the set and section the text
// was built for.
void Form36::Command4_Click() {
    Form51* answer = form<Form51>();
    // The answer comes from m_set and m_section, fixed by the last showSection call.
    answer->Text1->setText(accesstasks::answerText(m_set, m_section));
    answer->Show();
}

void Form36::Command5_Click() {
    // This is also the close box's path, through closeBox.
    form<Form10>()->Show();
    Hide();
    Unload();
}

void Form36::showNotice() {
    Form27* notice = form<Form27>();
    // The text is set before fitLabel, which measures the label's current text.
    notice->Label1->setCaption(accesstasks::practiceNotice());
    notice->fitLabel();
    notice->Show();
}

// Shows how to practise; no program is started.
void Form36::DZYJ_Click() { showNotice(); }
// The menu item shows the notice only; no program is started.
void Form36::KSGY_Click() { showNotice(); }
