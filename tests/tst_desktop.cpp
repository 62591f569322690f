// How the program behaves as a desktop program: boxes and windows are never
// hidden behind always-on-top windows, clickable controls can be pressed by
// assistive technology (the full check of every window is in
// tst_accessibility), Qt's own texts are Chinese, Enter presses the
// focused button, colours stay on the control they are set on, locked boxes
// show no caret, the analysis window opens beside its window, and a box stays
// on the screen whatever the learner typed.
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/screens.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/accessibility.h"
#include "common/controls.h"
#include "common/fontcheck.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/form44.h"
#include "exam/form46.h"
#include "exam/login.h"
#include "exam/mockexam.h"
#include "platform/boxtext.h"
#include "practice/form6.h"
#include "shell/form26.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"
#include "study/form2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using Fonts = QList<fontcheck::Family>;
Q_DECLARE_METATYPE(Fonts)

namespace {

// The control's press action, and the click it queues.
void press(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a && a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fake::Environment::settle();
}

// The interface of the control named `name` among the descendants of `root`.
QAccessibleInterface* findByName(QAccessibleInterface* root, const QString& name) {
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* c = root->child(i);
        if (!c || c->state().invisible)
            continue;
        if (c->text(QAccessible::Name) == name && c->actionInterface())
            return c;
        if (QAccessibleInterface* found = findByName(c, name))
            return found;
    }
    return nullptr;
}

// The window on screen named `caption`, as assistive technology sees it.
QAccessibleInterface* windowNamed(const QString& caption) {
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i) {
        QAccessibleInterface* w = app->child(i);
        if (w && w->role() == QAccessible::Window && w->text(QAccessible::Name) == caption && !w->state().invisible)
            return w;
    }
    return nullptr;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A press runs the control's Click as a mouse click does.
    void pressRunsTheClick() {
        fake::Environment env;
        form<Form8>()->Show();
        press(form<Form8>()->Image1); // "进入系统"
        QVERIFY(form<Form60>()->Visible());
        press(form<Form60>()->Label2); // a contact link
        QCOMPARE(env.shell.opened.size(), 1);
        examflow::startTraining(QStringLiteral("第1套"));
        press(form<Form16>()->Image3); // "开始作答", a hot spot
        Form20* pane = form<Form20>();
        QVERIFY(pane->Visible());
        press(pane->Image2(1)); // "下一题"
        QCOMPARE(pane->Label2->Caption(), QStringLiteral("2"));
        press(pane->Label3(5)); // a number of the answer card
        QCOMPARE(pane->Label2->Caption(), QStringLiteral("5"));
        press(pane->Option1(2));
        QVERIFY(pane->Option1(2)->Value());
        press(form<Form42>()->Label2); // "作答进度", a label of the time bar
        QVERIFY(form<Form15>()->Visible());
        press(form<Form15>()->Command1); // "确定"
        Form1* sheet = form<Form1>();
        QVERIFY(sheet->Visible());
        press(sheet->Label3(5));
        QCOMPARE(sheet->Text1->Text().left(10), store().QuestionText(5).left(10));
    }

    // Start screen, main menu, syllabus, back, study subjects, back, mock
    // exam: through the accessibility interface alone.
    void walkthroughByAssistiveTechnology() {
        fake::Environment env;
        form<Form8>()->Show();
        const auto pressIn = [](const QString& window, const QString& control) {
            QAccessibleInterface* w = windowNamed(window);
            QVERIFY2(w, qPrintable(window));
            QAccessibleInterface* c = findByName(w, control);
            QVERIFY2(c, qPrintable(control));
            c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            fake::Environment::settle();
        };
        const QString menu = form<Form60>()->windowTitle();
        unload<Form60>();
        pressIn(form<Form8>()->windowTitle(), QStringLiteral("进入系统"));
        QVERIFY(windowNamed(menu));
        pressIn(menu, QStringLiteral("考试大纲"));
        const QString syllabus = form<Form26>()->windowTitle();
        QVERIFY(windowNamed(syllabus));
        windowNamed(syllabus)->actionInterface()->doAction(accessibility::closeAction());
        fake::Environment::settle();
        QVERIFY(!windowNamed(syllabus));
        pressIn(menu, QStringLiteral("考点练习"));
        QVERIFY(windowNamed(QStringLiteral("学习科目")));
        pressIn(QStringLiteral("学习科目"), QStringLiteral("返回"));
        QVERIFY(windowNamed(menu));
        pressIn(menu, QStringLiteral("模拟考试"));
        QVERIFY(form<Form43>()->Visible());
        QVERIFY(windowNamed(form<Form43>()->windowTitle()));
        QCOMPARE(env.application.quits, 0);
    }

    // Qt's own texts (edit menus) are Chinese.
    void qtTextsAreChinese() {
        fake::Environment env;
        QVERIFY2(QCoreApplication::translate("QWidgetTextControl", "&Copy").contains(QStringLiteral("复制")),
                 "Qt's Chinese catalogue is not loaded (package qt6-translations-l10n)");
        QVERIFY(QCoreApplication::translate("QLineEdit", "Select All").contains(QStringLiteral("全选")));
    }

    // Enter presses the push button that has the focus.
    void enterPressesTheFocusedButton() {
        fake::Environment env;
        form<Form60>()->Show();
        form<Form60>()->Command1->setFocus();
        QTest::keyClick(form<Form60>()->Command1, Qt::Key_Return);
        QVERIFY(form<Form26>()->Visible()); // "考试大纲"
        form<Form17>()->Show();
        QTest::keyClick(form<Form17>()->Command1, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!isLoaded<Form17>()); // "关闭窗口"
    }

    // A back colour stays on the control it is set on: text boxes stay white
    // and push buttons keep the system button face.
    void coloursStayOnTheirControl_data() { screens::addRows(); }
    void coloursStayOnTheirControl() {
        QFETCH(Opener, open);
        fake::Environment env;
        Form* w = open();
        const QColor white = vb::color(vb::kWindowBackground);
        const QColor face = vb::color(vb::kButtonFace);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->property("vbBackColor").isValid() || c->styleSheet().size())
                continue; // a colour of its own
            const QString what = QLatin1String(c->metaObject()->className()) + QLatin1Char(' ') + c->accessibleName();
            if (qobject_cast<TextBox*>(c) || qobject_cast<LineBox*>(c))
                QVERIFY2(c->palette().color(QPalette::Base) == white, qPrintable(what));
            if (qobject_cast<CommandButton*>(c))
                QVERIFY2(c->palette().color(QPalette::Button) == face, qPrintable(what));
        }
        // Locked boxes show no caret.
        for (TextBox* t : w->findChildren<TextBox*>()) {
            if (t->Locked())
                QVERIFY2(t->cursorWidth() == 0, qPrintable(t->accessibleName()));
        }
    }

    // The analysis window's margin shows its own colour around a white box.
    void analysisWindowPixels() {
        fake::Environment env;
        Form9* w = form<Form9>();
        w->Text1->setText(QStringLiteral("答案：A"));
        w->Show();
        const QImage shot = w->grab().toImage();
        QCOMPARE(QColor(shot.pixel(2, 2)), vb::color(0x00C0E0FF));
        const QPoint inside = w->Text1->geometry().center() + QPoint(0, w->Text1->height() / 3);
        QCOMPARE(QColor(shot.pixel(inside)), vb::color(vb::kWindowBackground));
    }

    // A window opened while an always-on-top window lies where it comes up
    // joins it on top; elsewhere nothing changes.
    void windowsComeUpInFrontOfOnTopWindows() {
        fake::Environment env;
        examflow::startTraining(QStringLiteral("第1套"));
        Form16* exam = form<Form16>();
        form<Form42>()->Label2_Click(); // "作答进度" with the exam window not on top
        QVERIFY(!(form<Form15>()->windowFlags() & Qt::WindowStaysOnTopHint));
        form<Form15>()->Command2_Click();
        unload<Form15>();
        exam->Check1(0)->click(); // "窗口总在最前"
        QVERIFY(exam->windowFlags() & Qt::WindowStaysOnTopHint);
        form<Form42>()->Label2_Click();
        QVERIFY(form<Form15>()->windowFlags() & Qt::WindowStaysOnTopHint);
        exam->Image14_Click();
        exam->Command4_Click(2); // "试题分析"
        QVERIFY(form<Form31>()->Visible());
        QVERIFY(form<Form31>()->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The analysis window opens beside the pane, on the screen.
    void analysisWindowBesideThePane() {
        fake::Environment env;
        examflow::startTraining(QStringLiteral("第1套"));
        form<Form16>()->Image3_Click();
        Form20* pane = form<Form20>();
        pane->Option1(int(QStringLiteral("ABCD").indexOf(store().Answer(1))))->setValue(true);
        pane->Command1->click(); // "试题评析"
        Form9* analysis = form<Form9>();
        QVERIFY(analysis->Visible());
        const QRect screen = analysis->screen()->availableGeometry();
        QVERIFY(screen.contains(analysis->frameGeometry()));
        // Where the screen leaves room, none of the options and buttons is covered.
        const QSize size = analysis->frameGeometry().size();
        for (const QRect& k : pane->keepClear()) {
            const QRect global(pane->mapToGlobal(k.topLeft()), k.size());
            if (screen.width() >= pane->frameGeometry().width() + size.width())
                QVERIFY(!analysis->frameGeometry().intersects(global));
        }
        // Shown again after its close box, it comes up beside the pane again.
        analysis->close();
        QVERIFY(!analysis->Visible());
        analysis->move(pane->geometry().center());
        pane->Command1->click();
        QVERIFY(screen.contains(analysis->frameGeometry()));
        QVERIFY(!analysis->frameGeometry().contains(pane->geometry().center()) ||
                screen.width() < pane->frameGeometry().width() + size.width());
    }

    // Beside a window where there is room; else the place that covers the
    // least of what must stay in sight.
    void placeBeside_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("other");
        QTest::addColumn<QList<QRect>>("keepClear");
        QTest::addColumn<QPoint>("place");
        const QSize size(480, 390);
        const QRect pane(52, 74, 920, 620);
        QTest::newRow("wide screen: right of it")
            << QRect(0, 0, 1920, 1080) << pane << QList<QRect>{pane} << QPoint(pane.right() + 9, 74);
        QTest::newRow("window at the right edge: left of it")
            << QRect(0, 0, 1920, 1080) << QRect(1000, 74, 920, 620) << QList<QRect>{} << QPoint(1000 - 8 - 480, 74);
        QTest::newRow("low window: above it")
            << QRect(0, 0, 1024, 1080) << QRect(52, 600, 920, 400) << QList<QRect>{} << QPoint(52, 600 - 8 - 390);
        // 1024 x 768: no room beside the pane; the top right corner covers
        // only the stem, not the options (y 370 on) or the end button.
        const QList<QRect> options{QRect(270, 440, 678, 152), QRect(136, 624, 830, 50), QRect(832, 88, 128, 36)};
        QTest::newRow("1024x768: over the stem") << QRect(0, 0, 1024, 768) << pane << options << QPoint(0, 0);
        Q_UNUSED(size);
    }
    void placeBeside() {
        QFETCH(QRect, screen);
        QFETCH(QRect, other);
        QFETCH(QList<QRect>, keepClear);
        QFETCH(QPoint, place);
        const QSize size(480, 390);
        const QPoint got = placement::beside({size, QMargins()}, other, keepClear, screen, {});
        QCOMPARE(got, place);
        QVERIFY(screen.contains(QRect(got, size)));
    }

    // A real box: above every window, modal for the program, centred on the
    // window that raised it, wide enough for its title, not its child.
    void boxesComeUpAboveAndWhole() {
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        Form9* top = form<Form9>();
        top->Show(); // always on top
        Form60* owner = form<Form60>();
        owner->Show();
        const QString title = QStringLiteral("全国计算机等级考试_信息提示");
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QVERIFY(!box->parentWidget());
            QVERIFY((box->frameGeometry().center() - owner->frameGeometry().center()).manhattanLength() < 8);
            QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(title) + 100);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        boxes->show(owner, QStringLiteral("只有勾选了已阅读才能进行考试！"), platform::MbOkCancel, title);
        QVERIFY(seen);
    }

    // The login's unknown-number box for a typed text of any length fits on
    // the screen, its buttons too, with room for all the text it shows; a
    // number that fits when wrapped at any character is shown whole, and
    // only what would not fit is left out, between its start and its end.
    void unknownNumberBoxFits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("whole");
        QTest::newRow("the number") << QStringLiteral("428736254719") << true;
        QTest::newRow("80 digits") << QStringLiteral("1234567890").repeated(8) << true;
        // Longer than a line of the box: wrapped within the number.
        QTest::newRow("150 digits") << QStringLiteral("1234567890").repeated(15) << true;
        QTest::newRow("200 digits") << QStringLiteral("1234567890").repeated(20) << true;
        QTest::newRow("230 digits") << QStringLiteral("1234567890").repeated(23) << true;
        QTest::newRow("10,000 digits") << QStringLiteral("1234567890").repeated(1000) << false;
        QTest::newRow("10,000 Chinese characters") << QStringLiteral("准考证号码").repeated(2000) << false;
        QTest::newRow("10,000 letters and blanks") << QStringLiteral("abcd ").repeated(2000) << false;
    }
    void unknownNumberBoxFits() {
        QFETCH(QString, typed);
        QFETCH(bool, whole);
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        Form12* login = form<Form12>();
        login->Show();
        QRect box;
        QRect buttons;
        QString shown;
        bool textHasRoom = false;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b)
                return;
            box = b->frameGeometry();
            shown = b->text();
            // The label that shows the text has room for all of it.
            for (const QLabel* label : b->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == shown)
                    textHasRoom = label->minimumSizeHint().width() <= label->width() &&
                                  label->heightForWidth(label->width()) <= label->height();
            }
            for (QAbstractButton* button : b->buttons())
                buttons |= QRect(button->mapToGlobal(QPoint()), button->size());
            QTest::keyClick(b, Qt::Key_Escape);
        });
        const QString text = mockexam::admissionUnknown(typed);
        boxes->show(login, text, platform::MbYesNo | platform::MbIconWarning, mockexam::kLoginTitle);
        QVERIFY(!box.isNull());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box), qPrintable(QDebug::toString(box)));
        QVERIFY2(box.contains(buttons), qPrintable(QDebug::toString(buttons)));
        QVERIFY(textHasRoom);
        if (whole) {
            QCOMPARE(shown, text);
        } else {
            QVERIFY(shown.size() < text.size());
            const qsizetype cut = shown.indexOf(QChar(0x2026));
            QVERIFY(cut > 10);
            QVERIFY(text.startsWith(shown.left(cut)));
            QVERIFY(text.endsWith(shown.mid(cut + 1)));
            QVERIFY(shown.endsWith(QStringLiteral("不存在，退出登录系统吗？")));
            QVERIFY(shown.mid(cut + 1).size() > QStringLiteral("不存在，退出登录系统吗？").size());
        }
    }

    // What a box keeps of a text too big for the screen: the same number of
    // whole characters at each end, as many as fit.
    void shortenedToFit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room"); // code units a text may have
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("准考证号：123") << 8 << QStringLiteral("准考证号：123");
        QTest::newRow("fits exactly") << QStringLiteral("12345678") << 8 << QStringLiteral("12345678");
        QTest::newRow("one too long") << QStringLiteral("123456789") << 8 << QStringLiteral("123…789");
        QTest::newRow("even room") << QStringLiteral("abcdefghij") << 6 << QStringLiteral("ab…ij");
        QTest::newRow("nothing but the mark fits") << QStringLiteral("abc") << 1 << QStringLiteral("…");
        QTest::newRow("nothing fits") << QStringLiteral("abc") << 0 << QStringLiteral("…");
        QString wide;
        for (char32_t c = U'\U00020000'; c < U'\U00020000' + 10; ++c)
            wide += QString::fromUcs4(&c, 1);
        // Characters beyond the basic plane are two code units each, and a
        // character with a combining mark is one character: none is cut.
        QTest::newRow("beyond the basic plane") << wide << 9 << wide.left(4) + QStringLiteral("…") + wide.right(4);
        const QString marked = QStringLiteral("e\u0301").repeated(10);
        QTest::newRow("combining marks") << marked << 9 << marked.left(4) + QStringLiteral("…") + marked.right(4);
    }
    void shortenedToFit() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QCOMPARE(boxtext::shortenedToFit(text, [&](const QString& t) { return t.size() <= room; }), shown);
    }

    // Without a font that covers Simplified Chinese the learner is told so,
    // in a box that reads without one: Latin letters only, the package to
    // install named, owned by no window.
    void missingChineseFontIsTold_data() {
        QTest::addColumn<Fonts>("fonts");
        QTest::addColumn<bool>("told");
        using DB = QFontDatabase;
        const fontcheck::Family latin{QStringLiteral("DejaVu Sans"), {DB::Latin, DB::Greek, DB::Cyrillic}};
        QTest::newRow("no font at all") << Fonts{} << true;
        QTest::newRow("Latin fonts only") << Fonts{latin, {QStringLiteral("DejaVu Serif"), {DB::Latin}}} << true;
        QTest::newRow("Traditional Chinese only")
            << Fonts{latin, {QStringLiteral("AR PL UMing TW"), {DB::Latin, DB::TraditionalChinese}}} << true;
        QTest::newRow("Japanese only") << Fonts{latin, {QStringLiteral("IPAGothic"), {DB::Latin, DB::Japanese}}}
                                       << true;
        QTest::newRow("a Simplified Chinese font among others")
            << Fonts{latin, {QStringLiteral("WenQuanYi Zen Hei"), {DB::Latin, DB::SimplifiedChinese}}} << false;
        QTest::newRow("the CJK family") << Fonts{{QStringLiteral("Noto Sans CJK SC"),
                                                  {DB::Latin, DB::SimplifiedChinese, DB::TraditionalChinese,
                                                   DB::Japanese, DB::Korean}}}
                                        << false;
    }
    void missingChineseFontIsTold() {
        QFETCH(Fonts, fonts);
        QFETCH(bool, told);
        fake::Environment env;
        const QString notice = fontcheck::missingChineseNotice(fonts);
        QCOMPARE(!notice.isEmpty(), told);
        QCOMPARE(fontcheck::tellWhenChineseMissing(fonts), told);
        QCOMPARE(env.messages.shown.size(), told ? 1 : 0);
        if (!told)
            return;
        const fake::Box& box = env.messages.shown.first();
        QCOMPARE(box.text, notice);
        QVERIFY(!box.owner);
        QVERIFY(box.flags & platform::MbLatinButtons);
        QVERIFY(notice.contains(QStringLiteral("sudo apt install fonts-noto-cjk")));
        const QString title = box.title.isEmpty() ? QString::fromLatin1(platform::kProgramTitle) : box.title;
        for (const QChar c : notice + title)
            QVERIFY2(c.unicode() < 0x80, qPrintable(notice));
    }

    // A real box asked for Latin buttons has them.
    void latinButtons() {
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                captions.append(b->text());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        boxes->show(nullptr, QStringLiteral("No installed font covers Chinese."),
                    platform::MbOkCancel | platform::MbLatinButtons, QString());
        QCOMPARE(captions, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    }
};

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
