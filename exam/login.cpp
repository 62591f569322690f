/*
 * Builds the three login pages. Each one derives from LoginPage, a frameless window at a fixed
 * place with a picture-backed Frame1, to which hotSpot adds picture buttons. Form12 checks the
 * admission number; if it is accepted, it fills Form13's labels and, after a yes to the
 * confirmation, shows Form13. Form13's 下一步 enables Form14's draw timer and shows the rules page.
 * Form14 draws the exam set, and its start button, once the tick box is checked, starts the exam.
 * Each page's 退出 returns to the mode chooser and unloads the page. Each page announces its content
 * only on shows made by the program.
 */
#include "exam/login.h"

#include "common/accessibility.h"
#include "common/vb.h"
#include "exam/examart.h"
#include "exam/examrun.h"
#include "exam/form10.h"
#include "exam/form43.h"
#include "exam/mockexam.h"
#include "platform/platform.h"

#include <QFrame>
#include <QShowEvent>

using namespace mockexam;

LoginPage::LoginPage(int widthTwips, int heightTwips, Picture::Painter background) {
    setToolWindow(Qt::FramelessWindowHint);
    setClientSizeTwips(widthTwips, heightTwips);
    // All pages share the same offset, so each one takes the previous one's place on screen.
    moveTwips(195, 1005);
    Frame1 = new QFrame(this);
    Frame1->setGeometry(rect());
    Image1 = new Picture(Frame1, std::move(background));
    Image1->setGeometry(Frame1->rect());
}

// Buttons are children of Frame1, created after the background picture, so they draw above it.
PictureButton* LoginPage::hotSpot(const QString& words, const QRect& r, PictureButton::Painter painter) {
    auto* b = new PictureButton(Frame1, words, std::move(painter));
    b->setGeometry(r);
    return b;
}

// ---- Form12: the login page ------------------------------------------------------

Form12::Form12() : LoginPage(15255, 9225, examart::loginBackground) {
    // The page has no caption: assistive technology hears what it is.
    setAccessibleName(QStringLiteral("考生登录"));
    Text1 = new LineBox(Frame1, kAdmissionNo);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 18, true));
    Text1->setGeometry(examart::loginField());
    Text1->setAccessibleName(QStringLiteral("准考证号"));

    Label5 = new Label(Frame1,
                       QStringLiteral("提示：模拟准考证号为428736254718，请输入之。正式考试时，请输入你的真实考号。"));
    Label5->setForeColor(0x0000FFFF);
    Label5->setBackColor(0x00C0C000);
    Label5->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setGeometry(examart::loginHint());

    Image5 = hotSpot(QStringLiteral("下一步"), examart::loginNext(), examart::pressablePlate(QStringLiteral("下一步")));
    Image5->onClick([this] { Image5_Click(); });
    Image4 = hotSpot(QStringLiteral("退出"), examart::pageExit(), examart::exitPlate);
    Image4->onClick([this] { Image4_Click(); });
}

void Form12::showEvent(QShowEvent* e) {
    LoginPage::showEvent(e);
    // A spontaneous show from the window system leaves both the focus and the announcement alone.
    if (e->spontaneous())
        return;
    // Shown again (back from the details page, or in a later run), the page
    // would keep the focus where the learner left it, on "下一步".
    Text1->setFocus();
    // The hint with the number to type, once: not again as the page comes
    // back showing the same.
    accessibility::announceChange(Label5, Label5->Caption());
}

void Form12::Image4_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

void Form12::Image5_Click() {
    const QString typed = Text1->Text();
    auto& boxes = platform::messages();
    // checkAdmission sorts the typed text into three cases, and in each one the message box's
    // answer decides between moving on and putting the focus back in the box.
    switch (checkAdmission(typed)) {
    case Admission::Accepted: {
        Form13* details = form<Form13>();
        // Form13's labels are refilled on every accepted login, before the confirmation is asked.
        details->Label2->setCaption(kAdmissionNo);
        details->Label1->setCaption(kExamineeName);
        details->Label3->setCaption(kExamineeId);
        const auto b =
            boxes.show(this, admissionConfirmation(), platform::MbYesNo | platform::MbIconWarning, kLoginTitle);
        if (b == platform::Button::Yes) {
            form<Form13>()->Show();
            // Only hidden, so Form13's "重输准考证号" can bring it back with the typed text still in it.
            Hide();
        } else {
            Text1->setFocus();
        }
        break;
    }
    case Admission::Empty: {
        // Either button closes the box; only Ok puts the focus back in the field.
        const auto b = boxes.show(this, admissionEmpty(), platform::MbOkCancel | platform::MbIconQuestion, kLoginTitle);
        if (b == platform::Button::Ok)
            Text1->setFocus();
        break;
    }
    case Admission::Unknown: {
        const auto b = boxes.show(this, admissionUnknown(typed),
                                  platform::MbYesNo | platform::MbIconWarning | platform::MbDefButton2, kLoginTitle);
        if (b == platform::Button::Yes) {
            form<Form10>()->Show();
            Hide();
            // A "Yes" for an unknown number goes to the set chooser and unloads the login page.
            Unload();
        } else {
            Text1->setFocus();
        }
        break;
    }
    }
}

// ---- Form13: the examinee details -------------------------------------------------

Form13::Form13() : LoginPage(15360, 9600, examart::detailsBackground) {
    setCaption(QStringLiteral("笔试考试结果"));
    // The page shows no caption: assistive technology hears what it shows.
    setAccessibleName(QStringLiteral("考生信息确认"));
    const auto value = [this](const QString& text, const QRect& r, const QString& name) {
        auto* l = new Label(Frame1, text);
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        l->setWordWrap(false);
        l->setGeometry(r);
        l->setTopic(name);
        return l;
    };
    Label2 = value(kAdmissionNo, examart::detailsValue(0), QStringLiteral("准考证号"));
    Label1 = value(kExamineeName, examart::detailsValue(1), QStringLiteral("姓名"));
    Label3 = value(kExamineeId, examart::detailsValue(2), QStringLiteral("身份证号"));

    Image3 = hotSpot(QStringLiteral("重输准考证号"), examart::detailsReenter(),
                     examart::pressablePlate(QStringLiteral("重输准考证号")));
    Image3->onClick([this] { Image3_Click(); });
    Image4 =
        hotSpot(QStringLiteral("下一步"), examart::detailsNext(), examart::pressablePlate(QStringLiteral("下一步")));
    Image4->onClick([this] { Image4_Click(); });
    Image2 = hotSpot(QStringLiteral("退出"), examart::pageExit(), examart::exitPlate);
    Image2->onClick([this] { Image2_Click(); });
}

void Form13::showEvent(QShowEvent* e) {
    LoginPage::showEvent(e);
    if (e->spontaneous())
        return;
    // The three detail labels' accessible names are announced as one message, joined by spaces, in
    // the order admission number, name, ID.
    accessibility::announce(
        this, QStringList{Label2->accessibleName(), Label1->accessibleName(), Label3->accessibleName()}.join(
                  QLatin1Char(' ')));
}

void Form13::Image2_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

void Form13::Image3_Click() {
    // The login page was only hidden, so it comes back as it was left; its showEvent moves the
    // focus into the box.
    form<Form12>()->Show();
    Hide();
}

void Form13::Image4_Click() {
    // The rules page's set-drawing timer is switched on before the page shows.
    form<Form14>()->Timer1->setEnabled(true);
    form<Form14>()->Show();
    Hide();
    // The details page is unloaded, so its labels are built afresh on the next accepted login.
    Unload();
}

// ---- Form14: the examinee rules ----------------------------------------------------

Form14::Form14() : LoginPage(15360, 9570, examart::rulesBackground) {
    setCaption(QStringLiteral("全国计算机等级考试"));
    // The page shows no caption: assistive technology hears what it shows,
    // and reads the rules the picture draws before the tick box.
    setAccessibleName(QStringLiteral("考生须知"));
    // Each piece of rules text that the picture only draws gets an accessible region at the
    // rectangle where it is drawn.
    for (const examart::PaintedWords& w : examart::rulesWords())
        accessibility::paintedWords(Frame1, w.rect, w.text);
    Check1 = new CheckBox(Frame1);
    Check1->setAccessibleName(QStringLiteral("已阅读"));
    Check1->setGeometry(examart::rulesTick());
    Image3 = hotSpot(QStringLiteral("开始考试并计时"), examart::rulesStart(),
                     examart::pressablePlate(QStringLiteral("开始考试并计时")));
    Image3->onClick([this] { Image3_Click(); });
    Image4 = hotSpot(QStringLiteral("退出"), examart::pageExit(), examart::exitPlate);
    Image4->onClick([this] { Image4_Click(); });
    // Fires 100 ms after creation and draws the set once, because Timer1_Timer switches the timer
    // off.
    Timer1 = new Timer(this, 100, true, [this] { Timer1_Timer(); });
}

void Form14::showEvent(QShowEvent* e) {
    LoginPage::showEvent(e);
    if (e->spontaneous())
        return;
    QStringList rules;
    for (const examart::PaintedWords& w : examart::rulesWords())
        rules << w.text;
    // The same texts as the painted regions, in the same order, are announced as one message.
    accessibility::announce(this, rules.join(QLatin1Char(' ')));
}

void Form14::Timer1_Timer() {
    // drawExamSet maps a platform random number to a set, which becomes the run's current one.
    examrun::setCurrentSet(drawExamSet(platform::random().next()));
    Timer1->setEnabled(false);
}

void Form14::Image4_Click() {
    form<Form43>()->Show();
    Hide();
    Unload();
}

// The exam start.
void Form14::Image3_Click() {
    // Unticked, the start is refused whichever message-box button is pressed.
    if (!Check1->Value()) {
        platform::messages().show(this, QStringLiteral("只有勾选了已阅读才能进行考试！"),
                                  platform::MbOkCancel | platform::MbIconQuestion,
                                  QStringLiteral("全国计算机等级考试_信息提示"));
        return;
    }
    // The set is drawn 100 ms after the page loads; a start before that
    // draws it now, so that the exam always works on a drawn set.
    if (Timer1->Enabled())
        Timer1_Timer();
    examrun::startExam();
    Hide();
    // The rules page is unloaded once the exam has started.
    Unload();
}
