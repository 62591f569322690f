#include "exam/form42.h"

#include "common/accessibility.h"
#include "common/folders.h"
#include "common/topstrip.h"
#include "common/vb.h"
#include "exam/examart.h"
#include "exam/examrun.h"
#include "exam/form16.h"
#include "exam/mockexam.h"
#include "platform/platform.h"
#include "shell/tipboxes.h"

#include <QFrame>
#include <QMouseEvent>

using namespace mockexam;

Form42::Form42() {
    setCaption(QStringLiteral("Form42"));
    // The caption is never displayed: assistive technology hears what the bar is.
    setAccessibleName(QStringLiteral("考试时间"));
    setToolWindow(Qt::FramelessWindowHint);
    // The bar comes up beside the exam window, which takes the keyboard: the
    // bar is reached by F6 (exam/windowcycle.h).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setClientSizeTwips(13515, 630);
    moveTwips(600, 0);

    Frame5 = new QFrame(this);
    Frame5->setGeometry(rect());
    Image1 = new Picture(Frame5, examart::timeBarBackground);
    Image1->setGeometry(Frame5->rect());

    const auto clock = [this](const QString& caption, Qt::Alignment align, const QRect& r) {
        auto* l = new Label(Frame5, caption);
        l->setWordWrap(false);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
        l->setForeColor(0x00FF0000);
        l->setBackColor(vb::kWindowBackground);
        l->setGeometry(r);
        return l;
    };
    Label5 = clock(QStringLiteral("119"), Qt::AlignRight, examart::timeBarMinutes());
    Label5->setTopic(QStringLiteral("剩余分钟"));
    Label4 = clock(QStringLiteral(":"), Qt::AlignHCenter, examart::timeBarColon());
    Label3 = clock(QStringLiteral("60"), Qt::AlignLeft, examart::timeBarSeconds());
    Label3->setTopic(QStringLiteral("秒"));

    const auto button = [this](const QString& caption, int slot) {
        auto* l = new Label(Frame5, caption);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignCenter);
        l->setBackColor(0x00FF8080);
        l->setForeColor(0x00FFFFFF);
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
        l->setGeometry(examart::timeBarButton(slot));
        return l;
    };
    Label1 = button(QStringLiteral("考生文件夹"), 0);
    Label1->onClick([this] { Label1_Click(); });
    Label2 = button(QStringLiteral("作答进度"), 1);
    Label2->onClick([this] { Label2_Click(); });
    Label6 = button(QStringLiteral("隐藏试题"), 2);
    Label6->onClick([this] { Label6_Click(); });
    Label7 = button(QStringLiteral("帮助"), 3); // no handler: clicking it does nothing
    Label8 = button(QStringLiteral("交卷"), 4);
    Label8->onClick([this] { Label8_Click(); });

    Timer1 = new Timer(this, kMinuteTickMs, true, [this] { Timer1_Timer(); });
    Timer2 = new Timer(this, kSecondTickMs, true, [this] { Timer2_Timer(); });
}

void Form42::Form_Load() {
    Minutes = kStartMinutes;
    Seconds = kStartSeconds;
    stayOnTop(OnTopKind::StaysAbove);
    runtime::keepTopStrip(this);
}

void Form42::enterTrainingState() {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Label4->setFont(vb::font(QStringLiteral("宋体"), 8, true));
    Label4->setCaption(QString());
    Label8->setCaption(QStringLiteral("退出"));
}

QRect Form42::firstInSight() const { return examart::timeBarClockAndButtons(); }

// The bar reached tells the time it shows, once for each time shown (the
// window manager may hand the bar the activation twice as the exam window
// comes up, and a training run's clock never moves); its ticks tell nothing.
// While the countdown runs, its minutes and seconds; a training run's clock
// stands still with its colon blank, and its minutes read as what is left.
void Form42::changeEvent(QEvent* e) {
    Form::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    const QString shown = Timer2->Enabled() ? QStringLiteral("剩余%1分%2秒").arg(Label5->Caption(), Label3->Caption())
                                            : QStringLiteral("剩余%1分钟").arg(Label5->Caption());
    accessibility::announceChange(this, shown);
}

// Presses that no button takes reach the bar: on its picture, its frame and
// the clock.
void Form42::mousePressEvent(QMouseEvent* e) {
    Form::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QWidget* at = childAt(e->position().toPoint());
    for (const QWidget* b : {Label1, Label2, Label6, Label7, Label8}) {
        if (at == b)
            return;
    }
    platform::placement().startMove(this);
}

void Form42::lostFromOutside(bool hadTheKeyboard) {
    Show();
    if (hadTheKeyboard && !runtime::keyboardElsewhere())
        runtime::activate(this);
}

void Form42::Label1_Click() { folders::openFolder(this, kExamineeFolderOpened, madeByProgram); }

void Form42::Label6_Click() {
    // Once the time is up the exam window does not come back.
    if (examrun::timeIsUp())
        return;
    if (Label6->Caption() == QStringLiteral("隐藏试题")) {
        form<Form16>()->Hide();
        Label6->setCaption(QStringLiteral("显示试题"));
    } else if (Label6->Caption() == QStringLiteral("显示试题")) {
        form<Form16>()->Show();
        Label6->setCaption(QStringLiteral("隐藏试题"));
    }
}

// The progress view, with the counts of the marks on it.
void Form42::Label2_Click() { examrun::showProgress(); }

void Form42::Label8_Click() {
    if (Label8->Caption() != QStringLiteral("交卷"))
        examrun::endByTrainingExit();
    else
        examrun::showProgress();
}

void Form42::Timer1_Timer() {
    Minutes -= 1;
    Label5->setCaption(QString::number(Minutes));
    switch (minuteEvent(Minutes)) {
    case MinuteEvent::Alarm:
        form<Form17>()->Show();
        break;
    case MinuteEvent::TimeUp:
        examrun::timeUp(this);
        break;
    case MinuteEvent::None:
        break;
    }
}

void Form42::Timer2_Timer() {
    Seconds = nextSecond(Seconds);
    Label3->setCaption(QString::number(Seconds));
}
