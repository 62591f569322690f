// The application shell: start screen, main menu, syllabus, analysis window,
// tip boxes and the alternate menu.
#include "support/fakeplatform.h"

#include "common/form.h"
#include "exam/form43.h"
#include "shell/artwork.h"
#include "shell/contact.h"
#include "shell/form26.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <QPointer>
#include <QResource>
#include <QTest>

// Each test builds its own fake::Environment first, which records quits, shell opens and on-top
// placement. A test treats form<T>() as the loaded instance of T, loaded on first use.
// isLoaded<T>() asks whether T is loaded without loading it, so a test can tell an unload from a
// hide.
class ShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Clicking the start picture must unload the start screen, not just hide it, and show the
    // menu. settle() lets deferred work run first, so the quit count of zero also covers anything
    // queued by that unload.
    void enterAndLeaveTheMenu() {
        fake::Environment env;
        Form8* start = form<Form8>();
        start->Show();
        QTest::mouseClick(start->Image1, Qt::LeftButton);
        QVERIFY(!isLoaded<Form8>());
        QVERIFY(form<Form60>()->Visible());
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0);

        // The caption is marked here so that, after leaving and re-entering, seeing the designer's
        // text again proves the menu was unloaded and loaded afresh.
        form<Form60>()->Label1->setCaption(QStringLiteral("改过"));
        form<Form60>()->Command7_Click(); // 退出
        QVERIFY(!isLoaded<Form60>());
        QVERIFY(form<Form8>()->Visible());
        form<Form8>()->Image1_Click();
        QCOMPARE(form<Form60>()->Label1->Caption(), QStringLiteral("更多模拟考试软件请登陆岚拓软件网站下载......"));
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 0);
    }

    // Image4 is the exit picture: it ends the program through the fake application (exactly one
    // quit) and leaves the start screen hidden.
    void exitPictureEndsTheProgram() {
        fake::Environment env;
        Form8* start = form<Form8>();
        start->Show();
        start->Image4_Click();
        QCOMPARE(env.application.quits, 1);
        QVERIFY(!start->Visible());
    }

    // The close boxes are routed to the same handlers as the pictures and buttons, so the same
    // checks as the two tests above apply.
    void closeBoxes() {
        fake::Environment env;
        form<Form8>()->Show();
        form<Form8>()->close(); // acts as the exit picture
        QCOMPARE(env.application.quits, 1);
        form<Form60>()->Show();
        form<Form60>()->close(); // acts as "退出": back to the start screen
        QVERIFY(!isLoaded<Form60>());
        QVERIFY(form<Form8>()->Visible());
    }

    // Label2 (web) and Label3 (mail) are clicked on the start screen, the menu and the alternate
    // menu, in that order, giving six opens in web/mail pairs. The menus are loaded here without
    // being shown.
    void contactLinks() {
        fake::Environment env;
        Form8* start = form<Form8>();
        start->Show();
        QTest::mouseClick(start->Label2, Qt::LeftButton);
        QTest::mouseClick(start->Label3, Qt::LeftButton);
        form<Form60>()->Label2_Click();
        form<Form60>()->Label5_Click();
        form<Form59>()->Label2_Click();
        form<Form59>()->Label5_Click();
        QCOMPARE(env.shell.opened.size(), 6);
        // Over i = 0, 2 and 4, each even entry is the web address with no owner and show command
        // 3. Each odd entry is the mailto target with show command 0.
        for (int i = 0; i < 6; i += 2) {
            QCOMPARE(env.shell.opened[i].target, contact::kWebAddress);
            QCOMPARE(env.shell.opened[i].owner, nullptr);
            QCOMPARE(env.shell.opened[i].showCommand, 3);
            QCOMPARE(env.shell.opened[i + 1].target, QStringLiteral("mailto:") + contact::kMailAddress);
            QCOMPARE(env.shell.opened[i + 1].showCommand, 0);
        }
        // Only the mail opens are checked for their owner: each is the form whose label was
        // clicked.
        QCOMPARE(env.shell.opened[1].owner, form<Form8>());
        QCOMPARE(env.shell.opened[3].owner, form<Form60>());
        QCOMPARE(env.shell.opened[5].owner, form<Form59>());
        QVERIFY(contact::kWebAddress.contains(QLatin1String("example.com")));
        QVERIFY(start->Label2->Caption().endsWith(contact::kWebAddress));
        QVERIFY(start->Label3->Caption().endsWith(contact::kMailAddress));
    }

    void syllabusOpensOnce() {
        fake::Environment env;
        Form60* menu = form<Form60>();
        menu->Show();
        QTest::mouseClick(menu->Command1, Qt::LeftButton);
        Form26* syllabus = form<Form26>();
        QVERIFY(syllabus->Visible());
        // The syllabus fills Text1 on load with 63 CRLF-separated lines, and Locked keeps the user
        // from editing them.
        QCOMPARE(syllabus->Text1->Text().split(QStringLiteral("\r\n")).size(), 63);
        QVERIFY(syllabus->Text1->Locked());
        // The window system gives it its place; the program never moves it.
        QVERIFY(!syllabus->testAttribute(Qt::WA_Moved));
        syllabus->Text1->setText(QStringLiteral("标记")); // would be refilled by a second load
        QTest::mouseClick(menu->Command1, Qt::LeftButton);
        // A second click must reuse the loaded syllabus rather than load another. The same pointer
        // and the untouched mark prove both.
        QCOMPARE(form<Form26>(), syllabus);
        QCOMPARE(syllabus->Text1->Text(), QStringLiteral("标记"));
        QVERIFY(menu->Visible());
        // The syllabus outlives the menu; closing it leaves the menu alone.
        menu->Command7_Click();
        // Leaving the menu with Command7 sends it back to the start screen but leaves the syllabus
        // loaded. Closing the syllabus then unloads it.
        QVERIFY(isLoaded<Form26>());
        syllabus->close();
        QVERIFY(!isLoaded<Form26>());
        QVERIFY(form<Form8>()->Visible());
    }

    void analysisWindow() {
        fake::Environment env;
        // Merely touching Text1 loads Form9 without showing it. That load already puts the window
        // on top, as the placement record shows before any Show().
        QVERIFY(!isLoaded<Form9>());
        form<Form9>()->Text1->setText(QStringLiteral("答案：B\r\n分析：栈是先进后出的线性表。"));
        Form9* w = form<Form9>();
        QVERIFY(!w->Visible());
        QCOMPARE(env.placement.onTop, QList<QWidget*>{w}); // on top from its load
        QCOMPARE(w->Caption(), QStringLiteral("习题评析"));
        QVERIFY(w->Text1->Locked());
        w->Show();
        // Showing twice must not reload or reset the text set before the first show.
        w->Show();
        QCOMPARE(w->Text1->Text(), QStringLiteral("答案：B\r\n分析：栈是先进后出的线性表。"));
        // The close box only hides: the text is still there for the next show.
        w->close();
        QVERIFY(isLoaded<Form9>());
        QVERIFY(!w->Visible());
        QCOMPARE(w->Text1->Text(), QStringLiteral("答案：B\r\n分析：栈是先进后出的线性表。"));
        QCOMPARE(w->neirong->text(), QStringLiteral("内容不可更改"));
    }

    // One row per tip box: its number, caption, message and button text. Form25's message is the
    // bare "Label1", which is the text its label starts with.
    void tipBoxes_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::newRow("Form17") << "17"
                                << "报警"
                                << "  考试时间还有最后5分钟！"
                                << "关闭窗口";
        QTest::newRow("Form18") << "18"
                                << "考试结束"
                                << "考试时间已到，请交卷！"
                                << "确定";
        QTest::newRow("Form19") << "19"
                                << "提示"
                                << "　本部分测试完毕！请单击“评析”按钮对自己的测试进行评析。"
                                << "关闭";
        QTest::newRow("Form29") << "29"
                                << "提示"
                                << "你必须先选择测验评析章节！"
                                << "关闭";
        QTest::newRow("Form25") << "25"
                                << "上机练习说明"
                                << "Label1"
                                << "关闭";
        QTest::newRow("Form38") << "38"
                                << "提示"
                                << "　本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选"
                                   "择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。"
                                << "关闭";
        QTest::newRow("Form58")
            << "58"
            << "提示"
            << "提示：本软件在强化训练部分提供了选择题、填空题、操作题、应用题四种训练类型，您现在看到的是“选择题”训练"
               "界面，单击“习题类型”下拉三角按钮，可选择相应的训练类型，单击相应的习题套数，可进行该套题的训练。"
            << "关闭提示";
    }
    void tipBoxes() {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QString, button);
        fake::Environment env;
        // Maps the row's number to its form. The default branch serves 58, the only number without
        // its own case.
        const auto open = [&]() -> TipBox* {
            switch (which.toInt()) {
            case 17:
                return form<Form17>();
            case 18:
                return form<Form18>();
            case 19:
                return form<Form19>();
            case 29:
                return form<Form29>();
            case 25:
                return form<Form25>();
            case 38:
                return form<Form38>();
            default:
                return form<Form58>();
            }
        };
        TipBox* box = open();
        QCOMPARE(box->Caption(), caption);
        QCOMPARE(box->Label1->Caption(), message);
        QCOMPARE(box->Command1->Caption(), button);
        // The button must not be the default button.
        QVERIFY(!box->Command1->isDefault());
        // This stands in for the text an opener writes. The checks below show that closing by the
        // button or the close box unloads the box, since reopening shows the initial message
        // again.
        box->Label1->setCaption(QStringLiteral("开启者写入的文字"));
        box->Show();
        QTest::mouseClick(box->Command1, Qt::LeftButton);
        QVERIFY(!box->Visible());
        // Each settle() lets the close finish before the box is reopened.
        fake::Environment::settle();
        // A box closed and opened again shows its initial texts.
        QCOMPARE(open()->Label1->Caption(), message);
        open()->Show();
        open()->close();
        fake::Environment::settle();
        QCOMPARE(open()->Label1->Caption(), message);
    }

    // Unlike Form9, Form30 is unloaded by its close box. Its Text1 stays editable and keeps its
    // initial "Text1".
    void analysisBoxForm30() {
        fake::Environment env;
        Form30* w = form<Form30>();
        QCOMPARE(w->Caption(), QStringLiteral("分析"));
        QCOMPARE(w->Text1->Text(), QStringLiteral("Text1"));
        QVERIFY(!w->Text1->Locked());
        w->Show();
        w->close();
        QVERIFY(!isLoaded<Form30>());
    }

    // Every prerendered sheet must exist as a 1x and an @2x raw resource, stored uncompressed so
    // that data() holds the raw bytes themselves. Its header must give the sheet's size times the
    // scale, for example 2 × the size for @2x.
    void startPicturesAreRenderedAhead() {
        for (const artwork::Sheet& sheet : artwork::prerenderedSheets()) {
            for (const QString& suffix : {QString(), QStringLiteral("@2x")}) {
                const QResource res(QStringLiteral(":/art/%1%2.argb").arg(QLatin1String(sheet.name), suffix));
                QVERIFY2(res.isValid(), sheet.name);
                QCOMPARE(res.compressionAlgorithm(), QResource::NoCompression);
                const artwork::RawImageHeader* h = artwork::rawImageHeader(res.data(), res.size());
                QVERIFY(h);
                const int scale = suffix.isEmpty() ? 1 : 2;
                QCOMPARE(QSize(int(h->width), int(h->height)), sheet.size * scale);
            }
        }
        // A hand-made 16-byte buffer that rawImageHeader must reject by returning null.
        QByteArray broken("LART\x10\0\0\0\x10\0\0\0\0\0\0\0", 16);
        QVERIFY(!artwork::rawImageHeader(reinterpret_cast<const uchar*>(broken.constData()), broken.size()));
    }

    void alternateMenu() {
        fake::Environment env;
        Form59* menu = form<Form59>();
        menu->Show();
        QCOMPARE(menu->Command1->Caption(), QStringLiteral("考试大纲"));
        QCOMPARE(menu->Command4->Caption(), QStringLiteral("进入系统"));
        QCOMPARE(menu->Command2->Caption(), QStringLiteral("退出系统"));
        // The syllabus opens beside the alternate menu and leaves it shown. "进入系统" instead
        // replaces the menu with the mode chooser.
        menu->Command1_Click();
        QVERIFY(form<Form26>()->Visible());
        QVERIFY(menu->Visible());
        // "进入系统": the mode chooser comes up and the menu is gone.
        menu->Command4_Click();
        QVERIFY(form<Form43>()->Visible());
        QVERIFY(!isLoaded<Form59>());
        // The menu is loaded again for the exit test.
        menu = form<Form59>();
        menu->Show();
        form<Form9>()->Show(); // whatever else is loaded
        // "退出系统" quits exactly once, even with other forms still loaded.
        menu->Command2_Click();
        QCOMPARE(env.application.quits, 1);
    }
};

// The full QTEST_MAIN, not the GUI-less one, because these tests create widgets.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
