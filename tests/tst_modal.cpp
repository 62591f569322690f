// Real message boxes, each with its own event loop: what happens while one is
// open (the time running out, a window unloaded, a control pressed by
// assistive technology) must never delete a window under a running handler.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "answering/form20.h"
#include "common/form.h"
#include "common/timer.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "shell/form60.h"
#include "study/form2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `action` once a modal box other than the one open now comes up.
void whenBoxOpens(std::function<void(QMessageBox*)> action) {
    QWidget* before = QApplication::activeModalWidget();
    auto* poll = new QTimer(qApp);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == before || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(box);
    });
    poll->start();
}

void press(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    QVERIFY(a && a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Time-up: the minute tick that reaches zero. Its own box is answered with
// Return, as a learner would.
void runOutOfTime(QStringList& seen) {
    whenBoxOpens([&seen](QMessageBox* timeUp) {
        seen << timeUp->text();
        QTest::keyClick(timeUp, Qt::Key_Return);
    });
    Form42* bar = form<Form42>();
    bar->Minutes = 1;
    bar->Timer1->fire();
}

} // namespace

class ModalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program's last window hidden while a box or a pop-up menu of it is
    // open: the program lives while the box or menu is up and ends once it
    // closes.
    void endOnceTheLastBoxCloses_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("message box") << false;
        QTest::newRow("pop-up menu") << true;
    }
    void endOnceTheLastBoxCloses() {
        QFETCH(bool, menu);
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        platform::Services s = platform::services();
        s.messages = boxes.get();
        platform::install(s);
        Form60* last = form<Form60>();
        last->Show();
        fake::Environment::settle();
        int quitsWhileOpen = -1;
        const auto hideLast = [&] {
            last->Hide();
            fake::Environment::settle(); // the end check, inside the box's loop
            quitsWhileOpen = env.application.quits;
        };
        if (menu) {
            QMenu popup;
            popup.addAction(QStringLiteral("内容不可更改"));
            QTimer::singleShot(0, &popup, [&] {
                hideLast();
                QTest::keyClick(&popup, Qt::Key_Escape);
            });
            popup.exec(last->mapToGlobal(QPoint(20, 20)));
        } else {
            whenBoxOpens([&](QMessageBox* box) {
                hideLast();
                QTest::keyClick(box, Qt::Key_Return);
            });
            platform::messages().show(last, QStringLiteral("提示"), platform::MbOk, QString());
        }
        QCOMPARE(quitsWhileOpen, 0);
        fake::Environment::settle();
        QCOMPARE(env.application.quits, 1);
    }

    // The smallest sequences that once deleted a window under its own
    // handler: a box left open while the run ends or its window is left.
    void boxOpenWhileItsWindowGoes_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("time-up over the material folder notice") << QStringLiteral("folder");
        QTest::newRow("time-up over the answer pane's notice") << QStringLiteral("pane");
        QTest::newRow("study window's 返回 and a chapter picked over its notice") << QStringLiteral("study");
        QTest::newRow("progress view's 确定 pressed over an exam window notice") << QStringLiteral("submit");
    }
    void boxOpenWhileItsWindowGoes() {
        QFETCH(QString, path);
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        const auto useRealBoxes = [&] {
            platform::Services s = platform::services();
            s.messages = boxes.get();
            platform::install(s);
        };
        QStringList seen;
        bool pressedThrough = false;
        if (path == QLatin1String("folder") || path == QLatin1String("pane") || path == QLatin1String("submit")) {
            examflow::startExam(env, 0.0);
            useRealBoxes();
            Form16* exam = form<Form16>();
            if (path == QLatin1String("folder")) {
                exam->Image13_Click();
                whenBoxOpens([&](QMessageBox* notice) {
                    seen << notice->text();
                    runOutOfTime(seen);
                });
                exam->Image5_Click(0); // the material folders are not on this drive C
            } else if (path == QLatin1String("pane")) {
                exam->Image3_Click();
                whenBoxOpens([&](QMessageBox* notice) {
                    seen << notice->text();
                    runOutOfTime(seen);
                });
                form<Form20>()->Image2_Click(0); // "上一题" on question 1
            } else {
                form<Form42>()->Label8_Click(); // "交卷": the progress view
                exam->Image13_Click();
                whenBoxOpens([&](QMessageBox* notice) {
                    seen << notice->text();
                    press(form<Form15>()->Command1); // blocked by the box
                    pressedThrough = !isLoaded<Form16>();
                    QTest::keyClick(notice, Qt::Key_Escape);
                });
                exam->Image5_Click(0);
            }
        } else {
            useRealBoxes();
            form<Form60>()->Show();
            form<Form60>()->Command2_Click();
            Form2* study = form<Form2>();
            whenBoxOpens([&](QMessageBox* notice) {
                seen << notice->text();
                press(study->Command3); // "返回", blocked by the box
                // A chapter picked by its row and by its item: blocked too,
                // the chosen chapter still the selected one.
                QAccessibleInterface* chapters = QAccessible::queryAccessibleInterface(study->List1);
                chapters->tableInterface()->selectRow(3);
                chapters->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                pressedThrough = !isLoaded<Form2>() || study->List1->ListIndex() != 0 ||
                                 study->List1->selectedItems() != QList<QListWidgetItem*>{study->List1->item(0)} ||
                                 !study->Text1->Text().isEmpty();
                QTest::keyClick(notice, Qt::Key_Return);
            });
            study->Text1->setText(QString());
            study->Command1_Click(); // practice with an empty outline box: a notice
        }
        fake::Environment::settle();

        QVERIFY(!pressedThrough);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        if (path == QLatin1String("folder") || path == QLatin1String("pane")) {
            // The run ended as time-up ends it, and the learner saw both boxes.
            QCOMPARE(seen.size(), 2);
            QCOMPARE(seen.last(), QStringLiteral("时间已到，考试结束！"));
            QVERIFY(!isLoaded<Form16>());
            QVERIFY(!isLoaded<Form20>());
            QVERIFY(form<Form15>()->Visible());
        } else if (path == QLatin1String("submit")) {
            QCOMPARE(seen.size(), 1);
            QVERIFY(form<Form16>()->Visible());
            QVERIFY(form<Form15>()->Visible());
        } else {
            QCOMPARE(seen.size(), 1);
            QVERIFY(form<Form2>()->Visible());
        }
    }

    // A box whose window is unloaded while it is open closes with its
    // escape button, and its window is deleted only after its handler ends.
    void unloadWhileBoxIsOpen() {
        fake::Environment env;
        const auto boxes = platform::desktopMessageBoxes();
        form<Form60>()->Show();
        QPointer<Form60> menu = form<Form60>();
        platform::Button answer = platform::Button::Yes;
        whenBoxOpens([&](QMessageBox*) {
            unload<Form60>();
            fake::Environment::settle(); // deferred deletions of this loop run here
            QVERIFY(menu);               // still alive: its handler waits on the box
        });
        answer = boxes->show(menu, QStringLiteral("问题"), platform::MbYesNo, QString());
        QCOMPARE(answer, platform::Button::No);
        QVERIFY(menu);
        fake::Environment::settle();
        QVERIFY(!menu);
    }
};

QTEST_MAIN(ModalTest)
#include "tst_modal.moc"
