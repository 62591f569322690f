#include "study/form2.h"

#include "common/studycontrols.h"
#include "common/vb.h"
#include "platform/platform.h"
#include "practice/exercisetypes.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "shell/form60.h"
#include "study/outlines.h"
#include "study/studysubjects.h"

namespace {

constexpr quint32 kCaptionBlue = 0x00C00000;

struct OptionDesign {
    int index;
    int top, width, height;
};

// Top to bottom under the two group labels.
constexpr OptionDesign kOptions[] = {
    {11, 720, 1815, 345}, {12, 1080, 1935, 345}, {13, 1440, 1695, 345}, {14, 1800, 1815, 345},
    {1, 2640, 1695, 345}, {2, 3000, 2055, 465},  {3, 3600, 2175, 375},  {4, 4080, 2295, 375},
};

} // namespace

Form2::Form2() {
    setCaption(QStringLiteral("学习科目"));
    setFixedSingle();
    setFont(vb::font(QStringLiteral("宋体"), 9));
    setClientSizeTwips(10875, 6615);
    moveTwips(1545, 1335);

    const QFont captionFont = vb::font(QStringLiteral("宋体"), 12);

    Frame2 = new Frame(this, QStringLiteral("选择学习章节"));
    Frame2->setCaptionFont(captionFont);
    Frame2->setCaptionColor(kCaptionBlue);
    Frame2->setGeometry(vb::twipsRect(0, 120, 5775, 5775));

    Frame3 = new Frame(Frame2);
    Frame3->setGeometry(vb::twipsRect(120, 240, 2775, 5295));

    Label1 = new Label(Frame3, QStringLiteral("——公共基础知识——"));
    Label1->setWordWrap(false);
    Label1->setGeometry(vb::twipsRect(360, 360, 1815, 255));
    Label2 = new Label(Frame3, QStringLiteral("——MS Office高级应用——"));
    Label2->setWordWrap(false);
    Label2->setGeometry(vb::twipsRect(240, 2280, 2415, 255));

    const QFont optionFont = vb::font(QStringLiteral("宋体"), 9, true);
    for (const OptionDesign& d : kOptions) {
        auto* o = new WrappingOption(Frame3, study::subject(d.index)->caption);
        o->setFont(optionFont);
        o->setGeometry(vb::twipsRect(240, d.top, d.width, d.height));
        o->onClick([this, i = d.index] { Optton_Click(i); });
        Optton.add(d.index, o);
    }

    Frame5 = new Frame(Frame2);
    Frame5->setGeometry(vb::twipsRect(2880, 240, 2895, 5295));
    List1 = new ListBox(Frame5);
    List1->setGeometry(vb::twipsRect(120, 240, 2655, 4920));
    List1->setAccessibleName(QStringLiteral("章节"));
    List1->onClick([this] { List1_Click(); });

    Frame1 = new Frame(this, QStringLiteral("考点概述"));
    Frame1->setCaptionFont(captionFont);
    Frame1->setCaptionColor(kCaptionBlue);
    Frame1->setGeometry(vb::twipsRect(5880, 0, 4815, 4935));
    Text1 = new TextBox(Frame1, QString());
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Text1->setGeometry(vb::twipsRect(120, 360, 4575, 4455));
    Text1->setAccessibleName(QStringLiteral("考点概述"));

    Frame4 = new Frame(this);
    Frame4->setGeometry(vb::twipsRect(5880, 5040, 4815, 855));
    Command1 = new CommandButton(Frame4, QStringLiteral("本章节同步习题训练"));
    Command1->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Command1->setGeometry(vb::twipsRect(480, 240, 3855, 495));
    Command1->onClick([this] { Command1_Click(); });

    Command3 = new CommandButton(this, QStringLiteral("返回"));
    Command3->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command3->setGeometry(vb::twipsRect(9720, 6120, 735, 375));
    Command3->onClick([this] { Command3_Click(); });

    // Tab order: the outline box first, so that it has the focus on opening.
    QWidget* const chain[] = {Text1,      Optton(2),  Optton(3),  Optton(4), Optton(1), Optton(14),
                              Optton(12), Optton(13), Optton(11), List1,     Command1,  Command3};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    Text1->setFocus();
}

int Form2::setSubject(std::span<const int> order) const {
    return study::firstSet(order, [this](int k) { return Optton(k) && Optton(k)->Value(); });
}

void Form2::Form_Load() { Optton(1)->setValue(true); }

void Form2::Optton_Click(int /*index*/) {
    List1->Clear();
    Text1->setText(QString());
    if (const study::Subject* s = study::subject(setSubject(study::kChapterListOrder))) {
        for (const QString& chapter : s->chapters)
            List1->AddItem(chapter);
    }
    List1->setListIndex(0);
    Command1->setEnabled(true);
}

void Form2::List1_Click() {
    for (const study::ChapterOutline& o : study::outlines()) {
        if (Optton(o.subject) && Optton(o.subject)->Value() && List1->ListIndex() == o.position) {
            Text1->setText(o.text);
            break;
        }
    }
    Command1->setEnabled(true);
}

void Form2::Command1_Click() {
    if (Text1->Text().isEmpty()) {
        platform::messages().show(this, QStringLiteral("请先选择学习章节"), platform::MbOk, QString());
        return;
    }
    const int k = setSubject(study::kPracticeOrder);
    switch (study::practicePage(k)) {
    case study::PracticePage::PublicBasics:
        openPracticePage<Form6>(k);
        break;
    case study::PracticePage::ChapterChoice:
        openPracticePage<Form40>(k);
        break;
    case study::PracticePage::None:
        break;
    }
}

// Shows the page (loading it first), writes its labels after its load
// handler has run, adds the exercise types before selecting the first, and
// only then hides this window, which stays loaded for the page to read.
template <class Page> void Form2::openPracticePage(int subject) {
    Page* page = form<Page>();
    page->Show();
    practice::writeTitleAndTypes(page->Label3, page->Label4, page->List1, Optton(subject)->Caption(), List1->Text(),
                                 study::exerciseTypes(subject), 0);
    Hide();
}

void Form2::Command3_Click() {
    form<Form60>()->Show();
    Hide();
    Unload();
}
