/*
 * Builds the chapter choice page and runs it. The constructor lays out title, type list, stem,
 * four options, previous and next buttons, analysis and back buttons and a feedback label, all in
 * twips. Form_Load writes the chapter's choice bank into the shared item store and sets
 * CurrentChoice to 1; showCurrentItem then fills stem and options from the store or, without a
 * bank, disables them and says so. The buttons and options read and move store().CurrentChoice,
 * and leaving sets it to 0 and unloads the page.
 */
#include "practice/form40.h"

#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "content/chapters/chapterbanks.h"
#include "platform/platform.h"
#include "practice/exercisetypes.h"
#include "practice/form7.h"
#include "practice/titlelabel.h"
#include "shell/form9.h"
#include "study/chapterkey.h"
#include "study/form2.h"

#include <QShowEvent>
#include <QTextOption>

namespace {

constexpr quint32 kOrange = 0x000080FF;
constexpr quint32 kRed = 0x000000FF;
const QString kLetters = QStringLiteral("ABCD");

} // namespace

Form40::Form40() {
    setCaption(QStringLiteral("选择题"));
    setFont(vb::font(QStringLiteral("宋体"), 9));
    // Sizable, with minimise and maximise boxes; the controls keep their places.
    resize(vb::twips(10095), vb::twips(6345));
    moveTwips(1560, 1350);
    createPopMenu(QStringLiteral("内容不可改动"));

    Frame2 = new Frame(this);
    Frame2->setGeometry(vb::twipsRect(120, 0, 8535, 1455));
    const QFont nameFont = vb::font(QStringLiteral("宋体"), 15);
    Label3 = new TitleLabel(Frame2, QStringLiteral("Label3"));
    Label3->setFont(nameFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(vb::twipsRect(240, 480, 3015, 615));
    Line1 = new Line(Frame2, palette().color(QPalette::WindowText), vb::twips(3480), vb::twips(720), vb::twips(4560),
                     vb::twips(720));
    Label4 = new TitleLabel(Frame2, QStringLiteral("Label4"));
    Label4->setFont(nameFont);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setGeometry(vb::twipsRect(4800, 480, 3495, 615));

    // The list's Click goes through typePicked, which keeps this page or swaps it for the task
    // page.
    List1 = practice::addTypeList(this, vb::twipsRect(8880, 120, 1095, 255), &Label2, [this] { List1_Click(); });

    Frame1 = new Frame(this);
    Frame1->setGeometry(vb::twipsRect(120, 1440, 9855, 4095));
    Text1 = new ProtectedTextBox(Frame1);
    Text1->setLocked(true);
    Text1->setGeometry(vb::twipsRect(120, 240, 9615, 1695));
    Text1->setAccessibleName(QStringLiteral("试题"));
    const QString captions[] = {QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                                QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new WrappingOption(Frame1, captions[i]);
        o->setGeometry(vb::twipsRect(120, 2040 + 480 * i, 8295, 495));
        // Each option passes its index, but Optbutton_Click finds the chosen letter by scanning
        // every option's value.
        o->onClick([this, i] { Optbutton_Click(i); });
        Optbutton.add(i, o);
    }

    Frame3 = new Frame(this);
    Frame3->setGeometry(vb::twipsRect(5520, 5520, 2415, 735));
    const QString moves[] = {QStringLiteral("上一题"), QStringLiteral("下一题")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new CommandButton(Frame3, moves[i]);
        b->setGeometry(vb::twipsRect(240 + 1080 * i, 240, 855, 375));
        b->onClick([this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    Command2 = new CommandButton(this, QStringLiteral("试题评析"));
    Command2->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));
    Command2->setBackColor(kOrange);
    Command2->setGeometry(vb::twipsRect(4200, 5760, 1215, 375));
    Command2->onClick([this] { Command2_Click(); });

    Command5 = new CommandButton(this, QStringLiteral("返回"));
    Command5->setBackColor(kOrange);
    Command5->setGeometry(vb::twipsRect(9240, 5760, 735, 375));
    Command5->onClick([this] { Command5_Click(); });

    Label5 = new Label(this);
    Label5->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label5->setForeColor(kRed);
    Label5->setGeometry(vb::twipsRect(240, 5760, 3735, 375));
    Label5->setAnnounced(true);

    // Tab order: as the controls stand, top to bottom and left to right.
    QWidget* const chain[] = {List1,        Text1,    Optbutton(0), Optbutton(1), Optbutton(2),
                              Optbutton(3), Command2, cmd(0),       cmd(1),       Command5};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Form40::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore, so the no-bank message is
    // read out only when the program itself shows the page.
    if (!m_hasBank && !e->spontaneous())
        accessibility::announce(Text1, Text1->Text());
}

void Form40::Form_Load() {
    // The analysis button stays hidden until a right answer on the current item.
    Command2->setVisible(false);
    clearOptions();
    // The result decides whether showCurrentItem fills the page from the store or shows the
    // empty-chapter message.
    m_hasBank = chapters::loadChoiceBank(study::readChapterKey(chapters::kChoiceSubjects), store());
    store().CurrentChoice = 1;
    plainStem();
    // The subject label starts empty; the opener writes the subject and chapter afterwards.
    Label3->setCaption(QString());
    showCurrentItem();
}

// Left-aligned 14-point text.
void Form40::plainStem() {
    // Starting from the document's own option changes only the alignment and keeps its other
    // settings.
    QTextOption left = Text1->document()->defaultTextOption();
    left.setAlignment(Qt::AlignLeft);
    Text1->document()->setDefaultTextOption(left);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14));
}

void Form40::clearOptions() {
    for (const auto& [i, o] : Optbutton)
        o->setValue(false); // raises nothing
}

void Form40::showCurrentItem() {
    const bool on = m_hasBank;
    for (const auto& [i, o] : Optbutton)
        o->setEnabled(on);
    for (const auto& [i, b] : cmd)
        b->setEnabled(on);
    if (!on) {
        // A chapter without choice questions: nothing to answer or move through.
        Text1->setText(QStringLiteral("本章节暂无选择题。"));
        for (const auto& [i, o] : Optbutton) {
            o->setCaption(QString());
            o->setAccessibleName(QStringLiteral("选项%1").arg(kLetters.at(i)));
        }
        return;
    }
    const ItemStore& s = store();
    // Positions count from 1: Form_Load and the type switch set 1, and cmd_Click keeps the value
    // between 1 and QuestionCount.
    const int i = s.CurrentChoice;
    Text1->setText(s.QuestionText(i));
    Optbutton(0)->setCaption(s.OptionA(i));
    Optbutton(1)->setCaption(s.OptionB(i));
    Optbutton(2)->setCaption(s.OptionC(i));
    Optbutton(3)->setCaption(s.OptionD(i));
}

void Form40::cmd_Click(int index) {
    // Feedback, analysis button, stem layout and option marks are reset before the move, so the
    // next item starts unanswered.
    Command2->setVisible(false);
    plainStem();
    Label5->setCaption(QString());
    clearOptions();
    ItemStore& s = store();
    if (index == 0) {
        s.CurrentChoice = qint16(s.CurrentChoice - 1);
        // Going back from item 1 gives 0, which is put back to 1 with a hint that redoing the set
        // means pressing next.
        if (s.CurrentChoice < 1) {
            s.CurrentChoice = 1;
            runtime::notice(this, QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"));
        }
    } else {
        s.CurrentChoice = qint16(s.CurrentChoice + 1);
        // Past the end, for example next at item 40 of 40 gives 41, which is put back to 40 with
        // the set-finished notice.
        if (s.CurrentChoice > s.QuestionCount) {
            s.CurrentChoice = s.QuestionCount;
            runtime::notice(this, QStringLiteral("本套选择题完毕！"));
        }
    }
    showCurrentItem();
    // The learner hears which question came up (its stem starts with its number).
    if (m_hasBank)
        accessibility::announce(Text1, Text1->Text());
}

void Form40::Optbutton_Click(int /*index*/) {
    QString letter;
    // The first option whose value is set gives the letter; kLetters turns indexes 0 to 3 into A
    // to D.
    for (const auto& [i, o] : Optbutton) {
        if (o->Value()) {
            letter = kLetters.at(i);
            break;
        }
    }
    // With no option set, as right after clearOptions, nothing is judged.
    if (letter.isEmpty())
        return;
    // A right answer needs the store's key for the current item to equal that single letter
    // exactly.
    if (letter == store().Answer(store().CurrentChoice)) {
        Label5->setCaption(QStringLiteral("恭喜您，选择正确！"));
        // A later wrong pick on the same item leaves the button shown; only a move or a new load
        // hides it.
        Command2->setVisible(true);
    } else {
        Label5->setCaption(QStringLiteral("您的选择不正确，请重新选择！"));
    }
}

void Form40::Command2_Click() {
    const ItemStore& s = store();
    const int i = s.CurrentChoice;
    Form9* analysis = form<Form9>();
    // The analysis window shows the key, then the explanation on the next line.
    analysis->Text1->setText(s.Answer(i) + QStringLiteral("\r\n") + s.Analysis(i));
    analysis->Show();
}

void Form40::Command5_Click() {
    store().CurrentChoice = 0;
    form<Form2>()->Show();
    Hide();
    // Unloading makes the next visit run Form_Load again, so it starts from item 1 with a fresh
    // bank.
    Unload();
    // The task page is not open while this one is; only make sure neither
    // stays, without loading it (its load would write the task bank).
    if (isLoaded<Form7>()) {
        form<Form7>()->Hide();
        unload<Form7>();
    }
}

// The exercise-type switch.
void Form40::List1_Click() { practice::typePicked(this); }
