// Random clicks, typing, close boxes and timer ticks across every window the
// program reaches from its start screen, and from the Access task window:
// nothing may crash, and something is always on screen unless the program was
// ended.
#include "support/fakeplatform.h"

#include "access/form36.h"
#include "answering/form31.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/timer.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form42.h"
#include "exam/mockexam.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "study/form2.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

QList<QWidget*> clickables(Form* f) {
    QList<QWidget*> out;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f) || !w->isEnabled())
            continue;
        if (qobject_cast<CommandButton*>(w) || qobject_cast<PictureButton*>(w) || qobject_cast<OptionButton*>(w) ||
            qobject_cast<CheckBox*>(w) || qobject_cast<ListBox*>(w) || qobject_cast<ComboBox*>(w) ||
            qobject_cast<LineBox*>(w) || qobject_cast<TextBox*>(w) ||
            (qobject_cast<Label*>(w) && w->cursor().shape() == Qt::PointingHandCursor))
            out.append(w);
    }
    return out;
}

QString randomText(QRandomGenerator& rng) {
    static const QStringList pieces = {
        QStringLiteral("第1套"),  QStringLiteral("第20套"),   QStringLiteral("第46套"), QStringLiteral("428736254718"),
        QStringLiteral("70583"),  QStringLiteral(" "),        QStringLiteral("第０套"), QStringLiteral("abc"),
        QStringLiteral("\u0000"), QStringLiteral("..\\..\\"), QStringLiteral("%s%n"),   QString(200, QChar(u'字'))};
    return pieces.at(int(rng.bounded(pieces.size())));
}

void act(QWidget* w, QRandomGenerator& rng) {
    if (auto* b = qobject_cast<CommandButton*>(w))
        b->click();
    else if (auto* p = qobject_cast<PictureButton*>(w))
        p->click();
    else if (auto* l = qobject_cast<Label*>(w))
        l->click();
    else if (auto* o = qobject_cast<OptionButton*>(w))
        o->click();
    else if (auto* c = qobject_cast<CheckBox*>(w))
        c->click();
    else if (auto* list = qobject_cast<ListBox*>(w)) {
        if (list->count() > 0)
            list->setCurrentRow(int(rng.bounded(list->count())));
    } else if (auto* combo = qobject_cast<ComboBox*>(w)) {
        if (rng.bounded(2) == 0 && combo->count() > 0) {
            // A pick from the open list.
            combo->showPopup();
            combo->view()->setCurrentIndex(combo->model()->index(int(rng.bounded(combo->count())), 0));
            QTest::keyClick(combo->view(), Qt::Key_Return);
        } else {
            combo->setText(randomText(rng));
        }
    } else if (auto* line = qobject_cast<LineBox*>(w)) {
        line->setText(randomText(rng));
    } else if (auto* text = qobject_cast<TextBox*>(w)) {
        if (!text->Locked())
            text->setText(rng.bounded(2) ? QString() : randomText(rng));
    }
}

// What a run that has just started must hold: the store has exactly the
// chosen set (blanks where the program has no content), and a run begun by
// the exam start shows no analysis window.
QString runStartProblem() {
    const QString set = examrun::currentSet();
    const content::ChoiceSet* questions = content::examChoiceSet(mockexam::choiceBankSet(set));
    const content::ExamTaskSet* tasks = content::examTaskSet(mockexam::taskBankSet(set));
    const ItemStore& s = store();
    for (int q = 1; q <= 20; ++q) {
        const bool has = questions && std::size_t(q) <= questions->items.size();
        const content::ChoiceItem item = has ? questions->items[std::size_t(q - 1)] : content::ChoiceItem{};
        if (s.QuestionText(q) != item.stem || s.OptionA(q) != item.options[0] || s.OptionD(q) != item.options[3] ||
            s.Answer(q) != item.key || s.Analysis(q) != item.analysis)
            return QStringLiteral("slot %1 is not question %1 of %2").arg(q).arg(set);
    }
    const QString statements[3] = {tasks ? tasks->wordStatement : QString(), tasks ? tasks->excelStatement : QString(),
                                   tasks ? tasks->powerPointStatement : QString()};
    const QString solutions[2] = {tasks ? tasks->wordSolution : QString(), tasks ? tasks->excelSolution : QString()};
    for (int k = 0; k < 3; ++k) {
        if (s.QuestionText(21 + k) != statements[k] || (k < 2 && s.Answer(21 + k) != solutions[k]))
            return QStringLiteral("slot %1 is not task %2 of %3").arg(21 + k).arg(k + 1).arg(set);
    }
    if (examrun::begunByExamStart()) {
        if (isLoaded<Form9>() && form<Form9>()->Visible())
            return QStringLiteral("the analysis window is on screen in an exam run");
        if (isLoaded<Form31>() && form<Form31>()->Visible())
            return QStringLiteral("the task analysis window is on screen in an exam run");
    }
    return {};
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomSessions_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u, 99991u, 3u, 77u, 512u, 4096u, 65537u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessions() {
        QFETCH(quint32, seed);
        session(seed, 1500, [] { form<Form8>()->Show(); });
    }

    // The Access task window is opened by no window of the program: the
    // session starts there, on a random Access set; now and then the set
    // chooser's box gets another name while the window is open, and the
    // window is opened again once left.
    void randomSessionsFromTheTaskWindow_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 36u, 2026u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessionsFromTheTaskWindow() {
        QFETCH(quint32, seed);
        QRandomGenerator names(seed);
        const auto accessName = [&names] {
            return QStringLiteral("操作题（第%1套）").arg(names.bounded(0, 28)); // 0 and 27 choose nothing
        };
        session(
            seed, 600,
            [&] {
                examrun::setCurrentSet(accessName());
                form<Form36>()->Show();
            },
            [&] {
                if (isLoaded<Form36>() && names.bounded(20) == 0)
                    examrun::setCurrentSet(accessName());
                // Opened again the way it is opened, now and then, once left.
                if (!isLoaded<Form36>() && names.bounded(8) == 0) {
                    examrun::setCurrentSet(accessName());
                    form<Form36>()->Show();
                }
            });
    }

    // Sessions that go first into the unit quiz by the menu's "单元测验" and
    // must reach both of its windows.
    void randomSessionsFromTheUnitQuiz_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 11u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessionsFromTheUnitQuiz() {
        QFETCH(quint32, seed);
        QSet<QByteArray> visited;
        session(
            seed, 1500,
            [] {
                form<Form8>()->Show();
                form<Form8>()->Image1_Click();
                form<Form60>()->Command3->click();
            },
            [&visited] {
                for (Form* f : Forms::loaded()) {
                    if (f->isVisible())
                        visited.insert(f->metaObject()->className());
                }
            });
        QVERIFY(visited.contains("Form4") && visited.contains("Form3"));
    }

    // Sessions that begin in the study-subject window, so that the chapter
    // practice pages and their switch get their share of the input; they
    // must reach both pages.
    void randomSessionsFromTheStudyWindow_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u, 99991u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessionsFromTheStudyWindow() {
        QFETCH(quint32, seed);
        session(
            seed, 600, [] { form<Form2>()->Show(); },
            [this] {
                for (Form* f : Forms::loaded()) {
                    if (f->isVisible())
                        m_reached.insert(QString::fromLatin1(f->metaObject()->className()));
                }
            });
    }
    void practicePagesWereReached() {
        for (const char* page : {"Form40", "Form7"})
            QVERIFY2(m_reached.contains(QLatin1String(page)), page);
    }

private:
    // The classes of the windows seen on screen by the study-window sessions.
    QSet<QString> m_reached;

    void session(quint32 seed, int steps, const std::function<void()>& start,
                 const std::function<void()>& eachStep = {}) {
        fake::Environment env;
        QRandomGenerator rng(seed);
        // Boxes are answered at random.
        env.messages.whileOpen = [&](const fake::Box&) {
            const platform::Button answers[] = {platform::Button::Ok, platform::Button::Cancel, platform::Button::Yes,
                                                platform::Button::No};
            env.messages.answers.push_back(answers[rng.bounded(4)]);
        };
        env.random.values = {};
        start();
        // Every start shows a time bar of its own: a bar on screen that was
        // not there at the last step is a run that has just started.
        const auto barOnScreen = [] {
            return isLoaded<Form42>() && form<Form42>()->Visible() ? form<Form42>() : nullptr;
        };
        QPointer<Form42> bar = barOnScreen();
        for (int step = 0; step < steps; ++step) {
            fake::Environment::settle();
            if (Form42* now = barOnScreen(); now && now != bar) {
                bar = now;
                const QString problem = runStartProblem();
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(problem)));
            }
            QList<Form*> shown;
            for (Form* f : Forms::loaded()) {
                if (f->isVisible())
                    shown.append(f);
            }
            if (shown.isEmpty()) {
                // Nothing on screen must mean the program was ended.
                QVERIFY2(env.application.quits > 0,
                         qPrintable(QStringLiteral("nothing on screen at step %1").arg(step)));
                Forms::unloadAll();
                fake::Environment::settle();
                env.application.quits = 0;
                start();
                continue;
            }
            if (eachStep)
                eachStep();
            Form* f = shown.at(int(rng.bounded(shown.size())));
            if (qEnvironmentVariableIsSet("LUMBRA_MONKEY_TRACE"))
                qInfo("%s", f->metaObject()->className());
            const quint32 what = rng.bounded(100);
            if (what < 4) {
                f->close(); // the title-bar close box
            } else if (what < 12) {
                // A tick of some window's timer.
                const QList<Timer*> timers = f->findChildren<Timer*>();
                if (!timers.isEmpty()) {
                    Timer* t = timers.at(int(rng.bounded(timers.size())));
                    for (int i = 0, n = int(rng.bounded(1, 130)); i < n && Forms::loaded().contains(f); ++i)
                        t->fire();
                }
            } else if (QMenuBar* bar = f->findChild<QMenuBar*>(); bar && what < 24) {
                // An item of the window's menus.
                QList<QAction*> items;
                for (QAction* menu : bar->actions()) {
                    if (menu->menu())
                        items << menu->menu()->actions();
                }
                if (!items.isEmpty())
                    items.at(int(rng.bounded(items.size())))->trigger();
            } else {
                const QList<QWidget*> targets = clickables(f);
                if (!targets.isEmpty())
                    act(targets.at(int(rng.bounded(targets.size()))), rng);
            }
            env.random.values = {rng.generateDouble()};
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
