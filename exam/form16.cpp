#include "exam/form16.h"

#include "answering/answering.h"
#include "answering/demolinktable.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/accessibility.h"
#include "common/folders.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "exam/examart.h"
#include "exam/examrun.h"
#include "exam/form42.h"
#include "exam/mockexam.h"
#include "platform/platform.h"
#include "shell/form9.h"

#include <QFrame>
#include <QResizeEvent>
#include <QShowEvent>

using namespace mockexam;

namespace {

const QString kTabWords[4] = {QStringLiteral("选择题"), QStringLiteral("字处理"), QStringLiteral("电子表格"),
                              QStringLiteral("演示文稿")};
const QString kOfficeWords[3] = {QStringLiteral("启动Word"), QStringLiteral("启动Excel"),
                                 QStringLiteral("启动PowerPoint")};
const QString kOfficeNames[3] = {QStringLiteral("LibreOffice Writer（代替Word）"),
                                 QStringLiteral("LibreOffice Calc（代替Excel）"),
                                 QStringLiteral("LibreOffice Impress（代替PowerPoint）")};

} // namespace

Form16::Form16() {
    setCaption(examCaption(false));
    resize(vb::twips(13800), vb::twips(9300));
    // The frame stands just below the time bar (630 twips high) and in line
    // with its left end, so the bar covers none of the title bar.
    moveFrameTwips(600, 690);
    createPopMenu(QStringLiteral("禁止右键"));

    Picture** pictures[4] = {&Image1, &Image2, &Image7, &Image8};
    // Which index of each control array belongs to page p (1..4).
    const int checkIndex[5] = {0, 0, 2, 1, 3};
    const int officeIndex[5] = {-1, -1, 2, 1, 0};
    ProtectedTextBox** boxes[5] = {nullptr, nullptr, &Text1, &Text2, &Text3};

    for (int p = 1; p <= 4; ++p) {
        auto* frame = new QFrame(this);
        frame->setGeometry(0, 0, vb::twips(13800), vb::twips(9300));
        Frame.add(p, frame);
        Picture* pic = new Picture(frame, [p](QPainter& painter, const QRect& r) { examart::examPage(painter, r, p); });
        pic->setGeometry(frame->rect());
        *pictures[p - 1] = pic;

        const int tabIndex = p - 1;
        ControlArray<PictureButton>* tabs[4] = {&Image16, &Image13, &Image14, &Image15};
        for (int t = 0; t < 4; ++t) {
            auto* tab = new PictureButton(frame, kTabWords[t], examart::examTab(kTabWords[t], t + 1 == p));
            tab->setGeometry(examart::examTabRect(t));
            tabs[t]->add(tabIndex, tab);
        }
        Image16(tabIndex)->onClick([this] { Image16_Click(); });
        Image13(tabIndex)->onClick([this] { Image13_Click(); });
        Image14(tabIndex)->onClick([this] { Image14_Click(); });
        Image15(tabIndex)->onClick([this] { Image15_Click(); });

        auto* check = new CheckBox(frame);
        check->setAccessibleName(QStringLiteral("窗口总在最前"));
        check->setGeometry(examart::examOnTopBox());
        vb::setBackColor(check, 0x00FBF3EA);
        check->onClick([this] { Check1_Click(); });
        Check1.add(checkIndex[p], check);

        // What the page's picture says, read where it stands: below the
        // controls at the top.
        const auto addWords = [this, frame, p] {
            for (const examart::PaintedWords& w : examart::examPageWords(frame->rect(), p))
                m_words[p - 1].append(accessibility::paintedWords(frame, w.rect, w.text));
        };

        if (p == 1) {
            Image3 =
                new PictureButton(frame, QStringLiteral("开始作答"), examart::examAction(QStringLiteral("开始作答")));
            Image3->setGeometry(examart::examActionRect());
            Image3->onClick([this] { Image3_Click(); });
            addWords();
            continue;
        }

        const int o = officeIndex[p];
        ControlArray<PictureButton>* office[3] = {&Image10, &Image11, &Image12};
        for (int a = 0; a < 3; ++a) {
            auto* b = new PictureButton(frame, kOfficeWords[a], examart::examOffice(a));
            b->setGeometry(examart::examOfficeRect(a));
            office[a]->add(o, b);
        }
        Image10(o)->onClick([this] { Image10_Click(); });
        Image11(o)->onClick([this] { Image11_Click(); });
        Image12(o)->onClick([this] { Image12_Click(); });

        const int folderIndex = p - 2; // 字处理 0, 电子表格 1, 演示文稿 2
        auto* folder =
            new PictureButton(frame, QStringLiteral("考生文件夹"), examart::examAction(QStringLiteral("考生文件夹")));
        folder->setGeometry(examart::examActionRect());
        folder->onClick([this, folderIndex] { Image5_Click(folderIndex); });
        Image5.add(folderIndex, folder);

        auto* box = new ProtectedTextBox(frame, QStringLiteral("Text%1\r\n").arg(p - 1));
        box->setLocked(true);
        box->setFont(vb::font(QStringLiteral("宋体"), 12));
        box->setGeometry(examart::examTaskBox());
        box->setAccessibleName(kTabWords[p - 1]);
        *boxes[p] = box;

        const int k = p - 1;
        auto* analysis = new CommandButton(frame, QStringLiteral("试题分析"));
        analysis->setBackColor(0x0080C0FF);
        analysis->setGeometry(examart::examAnalysisRect());
        analysis->onClick([this, k] { Command4_Click(k); });
        Command4.add(k, analysis);
        addWords();
        // The title stands in the row of the Office buttons, before the folder.
        m_words[p - 1].first()->stackUnder(folder);
        // The task follows its page's tab hot spot in the Tab order: the
        // learner who turned to the page reads it with one Tab.
        setTabOrder(tab(p, p), box);
    }
    // The window opens on the choice page; the covered pages are hidden, so
    // the keyboard reaches only the page on screen.
    showPage(1);
}

int Form16::page() const {
    for (int p = 1; p <= 4; ++p) {
        if (Frame(p)->isVisibleTo(this))
            return p;
    }
    return 0;
}

void Form16::Form_Load() {
    // No solution is offered in a run begun by the exam start.
    for (int k = 1; k <= 3; ++k)
        Command4(k)->setVisible(!examrun::begunByExamStart());
    makeExamineeFolder();
    const ItemStore& s = store();
    Text1->setText(shownTaskText(s.QuestionText(21)));
    Text2->setText(shownTaskText(s.QuestionText(22)));
    Text3->setText(shownTaskText(s.QuestionText(23)));
}

bool Form16::makeExamineeFolder() {
    return folders::makeAndEnterFolder(this, kExamineeFolder, kExamineeParent, madeByProgram);
}

void Form16::showPage(int target) {
    const int from = page();
    const bool turned = target != from;
    // The keyboard stays on the tab hot spot of the page turned to. It goes
    // there before the page it was on hides: the focus on a page that goes
    // moves on to the next control, which a screen reader would say first.
    QWidget* had = focusWidget();
    if (turned && had && from >= 1 && Frame(from)->isAncestorOf(had)) {
        Frame(target)->setVisible(true);
        tab(target, target)->setFocus(Qt::OtherFocusReason);
    }
    for (int p = 1; p <= 4; ++p)
        Frame(p)->setVisible(p == target);
    if (turned)
        tellPage();
}

PictureButton* Form16::tab(int onPage, int forPage) const {
    const ControlArray<PictureButton>* tabs[4] = {&Image16, &Image13, &Image14, &Image15};
    return (*tabs[forPage - 1])(onPage - 1);
}

// The words of the page on screen, to assistive technology: the learner
// hears what the page says on entering the window and on turning to it.
void Form16::tellPage() {
    if (page() < 1)
        return;
    QStringList said;
    for (const QWidget* w : std::as_const(m_words[page() - 1]))
        said << w->accessibleName();
    accessibility::announce(this, said.join(QLatin1Char(' ')));
}

void Form16::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    if (!e->spontaneous())
        tellPage();
}

void Form16::Image16_Click() { showPage(1); }
void Form16::Image13_Click() { showPage(2); }
void Form16::Image14_Click() { showPage(3); }
void Form16::Image15_Click() { showPage(4); }

// Ticking or unticking: the window stays on top until it is unloaded.
void Form16::Check1_Click() { stayOnTop(); }

void Form16::Image10_Click() { startOffice(0); }
void Form16::Image11_Click() { startOffice(1); }
void Form16::Image12_Click() { startOffice(2); }

void Form16::startOffice(int app) {
    static const platform::OfficeApp apps[3] = {platform::OfficeApp::Writer, platform::OfficeApp::Calc,
                                                platform::OfficeApp::Impress};
    platform::FileSystem& fs = platform::files();
    // The program works in the examinee folder, never where the program was
    // started from.
    if (!fs.folderExists(kExamineeFolder)) {
        runtime::notice(this, folders::folderNotice(QStringLiteral("考生文件夹没有准备好，无法启动") +
                                                        kOfficeNames[app] + QStringLiteral("：\r\n"),
                                                    kExamineeFolder, madeByProgram));
        return;
    }
    switch (platform::office().start(apps[app], fs.hostPath(kExamineeFolder))) {
    case platform::StartResult::Started:
        break;
    case platform::StartResult::NotInstalled:
        runtime::notice(this, QStringLiteral("没有找到LibreOffice，无法启动") + kOfficeNames[app] +
                                  QStringLiteral("。\r\n请先安装LibreOffice。"));
        break;
    case platform::StartResult::Failed:
        runtime::notice(this, kOfficeNames[app] + QStringLiteral("启动失败。"));
        break;
    }
}

void Form16::Image5_Click(int index) {
    const int n = 21 + index;
    examrun::markAnswered(n);
    const QString folder = materialFolder(examrun::currentSet());
    if (!folder.isEmpty())
        folders::openFolder(this, folder, madeByProgram);
}

// The analysis of task 20 + k. The window is told which task it shows, so
// that its numbers open that task's pages whatever the text looks like. For
// "第1套" the numbers of the task's demonstration pages are revealed; none is
// ever hidden here.
void Form16::Command4_Click(int k) {
    const int task = 20 + k;
    Form31* analysis = form<Form31>();
    const QString set = examrun::currentSet();
    analysis->showTask(task, store().Answer(task), set);
    analysis->Show();
    if (revealsDemoLinks(set)) {
        // As many numbers as the task has pages.
        for (int i = 1; i <= demolinks::count(set, demolinks::Task(task)); ++i)
            analysis->Label3(i)->setVisible(true);
    }
}

void Form16::Image3_Click() {
    // The pane already open comes to the front as it is.
    if (isLoaded<Form20>() && form<Form20>()->Visible()) {
        form<Form20>()->Show();
        Hide();
        return;
    }
    examrun::loadChoiceBank();
    Form20* pane = form<Form20>();
    pane->Command1->setVisible(false);
    ItemStore& s = store();
    s.CurrentChoice = 1;
    pane->Text1->setText(s.QuestionText(1));
    pane->Option1(0)->setCaption(s.OptionA(1));
    pane->Option1(1)->setCaption(s.OptionB(1));
    pane->Option1(2)->setCaption(s.OptionC(1));
    pane->Option1(3)->setCaption(s.OptionD(1));
    form<Form9>()->Text1->setText(answering::analysisText(s.Answer(1), s.Analysis(1)));
    pane->Show();
    Hide();
    // The learner hears the first question as a move to it says it.
    pane->announceQuestion(1);
}

// The close box hides the window as the time bar's "隐藏试题" does, so that
// "显示试题" brings it back as it was; it never unloads it.
void Form16::closeBox() {
    Form42* bar = isLoaded<Form42>() ? form<Form42>() : nullptr;
    if (bar && bar->Label6->Caption() == QStringLiteral("隐藏试题"))
        bar->Label6_Click();
    else
        Hide();
}

void Form16::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    Picture* pictures[4] = {Image1, Image2, Image7, Image8};
    for (int p = 1; p <= 4; ++p) {
        Frame(p)->setGeometry(clientRect());
        pictures[p - 1]->setGeometry(Frame(p)->rect());
        const QList<examart::PaintedWords> words = examart::examPageWords(Frame(p)->rect(), p);
        for (int i = 0; i < words.size() && i < m_words[p - 1].size(); ++i)
            m_words[p - 1].at(i)->setGeometry(words.at(i).rect);
    }
}
