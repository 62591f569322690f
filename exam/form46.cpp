/*
 * Builds a frameless, maximised lock screen. Form_Load hides the password box, the 结束 button and
 * the hint, so only the status line shows. After 5 s, Timer2 changes the status line and shows
 * those three controls. 结束 compares the typed text with endPassword(). A match shows the time bar
 * again and unloads the lock screen; a mismatch shows a message, then clears the box and puts the
 * focus back in it. resizeEvent places every control relative to the window's horizontal centre
 * and two-fifths of its height.
 */
#include "exam/form46.h"

#include "common/vb.h"
#include "exam/examart.h"
#include "exam/form42.h"
#include "platform/platform.h"

namespace {
const QString kDefaultPassword = QStringLiteral("70583");
}

QString Form46::endPassword() {
    const QString configured = qEnvironmentVariable("LUMBRA_LOCK_PASSWORD");
    // An unset or empty variable falls back to the built-in password, so the variable can never
    // make the password empty.
    return configured.isEmpty() ? kDefaultPassword : configured;
}

Form46::Form46() {
    setCaption(QStringLiteral("Form46"));
    // The caption is never displayed: assistive technology hears what the screen is.
    setAccessibleName(QStringLiteral("交卷处理"));
    setToolWindow(Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    // Maximised, the window takes the screen's size; this size is the one it has when not
    // maximised.
    resize(vb::twips(15360), vb::twips(11520));

    Image1 = new Picture(this, examart::lockScreenBackground);

    const auto text = [this](const QString& caption, const QFont& f) {
        auto* l = new Label(this, caption);
        l->setFont(f);
        l->setForeColor(0x00C00000);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
        return l;
    };
    Label1 = text(QStringLiteral("系统正在进行交卷处理，请稍候！"), vb::font(QStringLiteral("宋体"), 24, true));

    Text1 = new LineBox(this);
    Text1->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*", not as the style's own mark.
    Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Text1->setFont(vb::font(QStringLiteral("宋体"), 21.75));
    vb::setForeColor(Text1, 0x00C00000);
    Text1->setAccessibleName(QStringLiteral("结束密码"));

    Command1 = new CommandButton(this, QStringLiteral("结束"));
    Command1->setBackColor(0x00F0E0D0);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    vb::setForeColor(Command1, 0x00C00000);
    Command1->onClick([this] { Command1_Click(); });

    // The hint names the password only while it is the one of the design;
    // a password of the invigilator's own is never shown.
    const bool designPassword = endPassword() == kDefaultPassword;
    Label4 = text(designPassword ? QStringLiteral("提示：密码为：70583              真正考试时，由监考老师输入密码！")
                                 : QStringLiteral("提示：真正考试时，由监考老师输入密码！"),
                  vb::font(QStringLiteral("宋体"), 12));

    // The timer starts with the form, so the 5 s are counted from its creation.
    Timer2 = new Timer(this, 5000, true, [this] { Timer2_Timer(); });
}

void Form46::Form_Load() {
    Text1->setVisible(false);
    Command1->setVisible(false);
    Label4->setVisible(false);
}

void Form46::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    const QRect r = rect();
    Image1->setGeometry(r);
    const int cx = r.center().x();
    // Example: a window 1080 pixels high gives top = 432. The status line then spans 342 to 402,
    // the box and button 432 to 480, and the hint 504 to 534.
    const int top = r.height() * 2 / 5;
    Label1->setGeometry(0, top - 90, r.width(), 60);
    Text1->setGeometry(cx - 180, top, 240, 48);
    // The box runs from cx − 180 to cx + 60 and the button from cx + 76 to cx + 180, so the pair
    // is centred on cx with a 16-pixel gap between them.
    Command1->setGeometry(cx + 76, top, 104, 48);
    Label4->setGeometry(0, top + 72, r.width(), 30);
}

void Form46::Timer2_Timer() {
    Label1->setCaption(QStringLiteral("交卷正常，请监考老师输入结束密码："));
    Text1->setVisible(true);
    Command1->setVisible(true);
    Label4->setVisible(true);
}

void Form46::Command1_Click() {
    // An exact, case-sensitive comparison with no trimming: a stray space fails.
    if (Text1->Text() != endPassword()) {
        platform::messages().show(this, QStringLiteral("输入的密码不正确！"), platform::MbOk, QString());
        Text1->setText(QString());
        Text1->setFocus();
        return;
    }
    // The time bar comes back before the lock screen goes.
    form<Form42>()->Show();
    Hide();
    Unload();
}
