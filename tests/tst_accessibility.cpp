// The program as assistive technology and the keyboard meet it: every window
// named, every clickable control with its role, name and press, every list
// and combo box picked through its items with the highlighted item the
// chosen one, verdicts and scores announced, status in words as well as in
// colour, the focus visible on every control that takes it, and the walks of
// chapter practice and the unit quiz finished by a screen reader alone.
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/practiceflow.h"
#include "support/screenreader.h"
#include "support/screens.h"

#include "answering/answering.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "content/library.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/login.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "shell/form60.h"
#include "study/form2.h"
#include "study/outlines.h"
#include "study/studysubjects.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace screenreader;

namespace {

const QString kLetters = QStringLiteral("ABCD");

QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->accessibleName());
}

QAccessible::Role clickableRole(QWidget* w) {
    if (qobject_cast<PictureButton*>(w) || qobject_cast<CommandButton*>(w))
        return QAccessible::PushButton;
    if (qobject_cast<OptionButton*>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<CheckBox*>(w))
        return QAccessible::CheckBox;
    if (auto* l = qobject_cast<Label*>(w); l && l->clickable())
        return l->isLink() ? QAccessible::Link : QAccessible::PushButton;
    return QAccessible::NoRole;
}

// A control the learner reaches with Tab: not a part of a combo box or of a
// text box's scroll area.
bool tabStop(QWidget* c, QWidget* window) {
    if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(window) || !c->isEnabled())
        return false;
    for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractScrollArea*>(p))
            return false;
    }
    return true;
}

// The pixels around a control, as the window shows them.
QImage around(Form* f, QWidget* c) {
    const QRect r(c->mapTo(f, QPoint(0, 0)), c->size());
    return f->grab(r.adjusted(-3, -3, 3, 3) & f->rect()).toImage();
}

bool clearlyDiffers(const QImage& a, const QImage& b, int x, int y);

// The pixels that differ clearly (by more than a shade of one colour).
int differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += clearlyDiffers(a, b, x, y);
    }
    return n;
}

bool clearlyDiffers(const QImage& a, const QImage& b, int x, int y) {
    const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
    return std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) >=
           48;
}

// Whether the focus draws a frame round `r` (in the images' coordinates):
// on each side, a line at most four pixels in changed along nearly all its
// length.
bool framed(const QImage& before, const QImage& after, const QRect& r) {
    const auto side = [&](QPoint from, QPoint step, int length, QPoint inward) {
        for (int d = 0; d < 4; ++d) {
            int changed = 0;
            for (int i = 0; i < length; ++i) {
                const QPoint p = from + inward * d + step * i;
                changed += before.rect().contains(p) && clearlyDiffers(before, after, p.x(), p.y());
            }
            if (changed * 10 >= length * 8)
                return true;
        }
        return false;
    };
    return side(r.topLeft(), {1, 0}, r.width(), {0, 1}) && side(r.bottomLeft(), {1, 0}, r.width(), {0, -1}) &&
           side(r.topLeft(), {0, 1}, r.height(), {1, 0}) && side(r.topRight(), {0, 1}, r.height(), {-1, 0});
}

// The text of row `row` of a list interface's items.
QString itemName(QAccessibleInterface* list, int row) {
    QAccessibleInterface* item = list ? list->child(row) : nullptr;
    return item ? item->text(QAccessible::Name) : QString();
}

// The rows whose items say they are selected.
QList<int> selectedItems(QAccessibleInterface* list) {
    QList<int> rows;
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->state().selected)
            rows << i;
    }
    return rows;
}

void checkList(QAccessibleInterface* list, const QStringList& items, int chosen, const QString& what) {
    QVERIFY2(list && list->role() == QAccessible::List, qPrintable(what));
    QVERIFY2(list->tableInterface(), qPrintable(what));
    QCOMPARE(list->childCount(), items.size());
    QCOMPARE(list->tableInterface()->rowCount(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QAccessibleInterface* item = list->child(i);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), items.at(i));
        QVERIFY2(item->actionInterface() &&
                     item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(what));
        QCOMPARE(list->indexOfChild(item), i);
    }
    const QList<int> expected = chosen >= 0 ? QList<int>{chosen} : QList<int>{};
    QCOMPARE(selectedItems(list), expected);
    QCOMPARE(list->tableInterface()->selectedRows(), expected);
}

QStringList itemsOf(const ListBox* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->List(i);
    return out;
}

QStringList itemsOf(const ComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Every loaded window that is not on screen, with the objects in it that
// claim the focus.
QStringList focusInHiddenWindows() {
    QStringList out;
    for (Form* f : Forms::loaded()) {
        if (f->isVisible())
            continue;
        for (QAccessibleInterface* a : focused(QAccessible::queryAccessibleInterface(f)))
            out << f->metaObject()->className() + QStringLiteral(": ") + a->text(QAccessible::Name);
    }
    return out;
}

QAccessibleInterface* option(QAccessibleInterface* window, const QString& caption) {
    return find(window, caption, QAccessible::RadioButton);
}

using Scene = std::function<void()>;

// Sets the scene with `before`, then lets `reader` hear only what `act` and
// its deferred work raise.
void hearOnly(Listener& reader, const Scene& before, const Scene& act) {
    before();
    fake::Environment::settle();
    reader.events.clear();
    act();
    fake::Environment::settle();
}
// The fakes of the test that runs a scene.
fake::Environment* g_env = nullptr;
// What must be heard, known once the scene has run.
using Told = std::function<QString()>;

// A window brought up, and one of its lists or combo boxes.
struct Chooser {
    Form* window;
    QWidget* control;
};
using ChooserOpener = std::function<Chooser()>;

// A window brought up with the focus before an option group, and the option
// that Tab must land on.
struct TabInto {
    QWidget* from;
    QAbstractButton* lands;
};
using TabIntoOpener = std::function<TabInto()>;

enum class PickBy { Click, DownKey, ItemPress, RowSelected };

// The item a list or box has chosen, as its accessible interface tells it.
QString chosen(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Value); }

// The list of items of a list or box, as assistive technology sees it.
QAccessibleInterface* itemList(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return qobject_cast<ComboBox*>(control) ? a->child(0) : a;
}

int chosenRow(QWidget* control) {
    if (auto* list = qobject_cast<ListBox*>(control))
        return list->currentRow();
    return static_cast<ComboBox*>(control)->currentIndex();
}

void addChooserRows() {
    QTest::addColumn<ChooserOpener>("open");
    QTest::newRow("章节") << ChooserOpener([] {
        Form2* study = practiceflow::studyWindowAt(3, 2);
        return Chooser{study, study->List1};
    });
    QTest::newRow("习题类型") << ChooserOpener([] {
        Form40* page = practiceflow::openChoicePage(practiceflow::studyWindowAt(3, 2));
        return Chooser{page, page->List1};
    });
    QTest::newRow("测验单元") << ChooserOpener([] {
        Form4* quiz = form<Form4>();
        return Chooser{quiz, quiz->Combo1};
    });
    QTest::newRow("请选择习题套数") << ChooserOpener([] {
        form<Form60>()->Show();
        form<Form60>()->Command4_Click();
        form<Form43>()->Option1(0)->setValue(true);
        form<Form43>()->Command4_Click();
        return Chooser{form<Form10>(), form<Form10>()->Combo1};
    });
}

// Brings the chooser's window up, active, with the focus on another of its
// controls.
void bringUp(const Chooser& c) {
    c.window->Show();
    c.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window));
    for (QWidget* w : c.window->findChildren<QWidget*>()) {
        if (w != c.control && !c.control->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    QVERIFY(!c.control->hasFocus());
}

// The last focus event heard, as "role: name" of the object it was about.
QString lastFocus(const Listener& reader) {
    for (auto it = reader.events.crbegin(); it != reader.events.crend(); ++it) {
        if (it->type == QAccessible::Focus)
            return QStringLiteral("%1: %2").arg(int(it->role)).arg(it->name);
    }
    return QString();
}

QString focusOn(QAccessible::Role role, const QString& name) {
    return QStringLiteral("%1: %2").arg(int(role)).arg(name);
}

// A control of a window on screen, found once the scene is set.
using Control = std::function<QWidget*()>;
using Controls = std::function<QList<QWidget*>()>;

// The learner's place: the control with the focus, in its window, which the
// program made active.
void reach(QWidget* control) {
    QVERIFY(control && control->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(control->window()));
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
}

// F6 (Shift+F6 `back`) typed where the keyboard is, in the active window:
// the learner's way between the windows of a run.
void pressF6(bool back = false) {
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(at);
    QTest::keyClick(at, Qt::Key_F6, back ? Qt::ShiftModifier : Qt::NoModifier);
}

// The time bar reached from the exam window by F6, as the learner reaches it.
void reachTimeBar() {
    QVERIFY(QTest::qWaitForWindowActive(form<Form16>()));
    pressF6();
    QVERIFY(QTest::qWaitForWindowActive(form<Form42>()));
}

// A key typed on the control that has the focus.
void type(Qt::Key key) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key);
    fake::Environment::settle();
}

// A choice question of the run answered by a click on its option: the key's
// or another.
void answerQuestion(int n, bool right) {
    Form20* pane = form<Form20>();
    pane->Label3(n)->click();
    const int key = int(kLetters.indexOf(store().Answer(n)));
    pane->Option1(right ? key : (key + 1) % 4)->click();
}

// An exam run of "第3套" with question 1 right, 2 wrong and 3 right, the
// choice questions left and "交卷" pressed: the progress view asks.
void examHandedIn(fake::Environment& env) {
    examflow::startExam(env, 0.1);
    QCOMPARE(form<Form10>()->Combo1->Text(), QStringLiteral("第3套"));
    form<Form16>()->Image3_Click();
    answerQuestion(1, true);
    answerQuestion(2, false);
    answerQuestion(3, true);
    form<Form20>()->Image3_Click();
    form<Form42>()->Label8->click();
    QVERIFY(form<Form15>()->isVisible());
}

} // namespace

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Controls)
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Told)
Q_DECLARE_METATYPE(ChooserOpener)
Q_DECLARE_METATYPE(TabIntoOpener)
Q_DECLARE_METATYPE(PickBy)

class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindow_data() { screens::addRows(); }
    void everyWindow();
    void focusShows_data() { screens::addRows(); }
    void focusShows();
    void walkthroughByScreenReader();
    void announcements_data();
    void announcements();
    void whatComesUpIsHeard_data();
    void whatComesUpIsHeard();
    void optionsEnteredOnTheChoice_data();
    void optionsEnteredOnTheChoice();
    void textReadWhole_data() { screens::addRows(); }
    void textReadWhole();
    void pageWordsAreHeard_data();
    void pageWordsAreHeard();
    void reviewStatusInWords();
    void answerCardStatusInWords();
    void tabOrderFollowsTheScreen_data();
    void tabOrderFollowsTheScreen();
    void enteringTellsTheChoice_data() { addChooserRows(); }
    void enteringTellsTheChoice();
    void everyPickIsHeard_data();
    void everyPickIsHeard();
    void focusOnlyWhereTheKeyboardIs();
    void firstVerdictOfARunIsHeard();
    void actionsReturnAtOnce();
    void pagesNamedByWhatTheyShow_data();
    void pagesNamedByWhatTheyShow();
    void rulesReadBeforeTheTick();
    void keyPressIsHeard_data();
    void keyPressIsHeard();
    void nothingSaidAgain_data();
    void nothingSaidAgain();
    void tabWalks_data();
    void tabWalks();
    void pageTurnKeepsTheKeyboard_data();
    void pageTurnKeepsTheKeyboard();
    void arrowsMoveWithinTheGroup_data();
    void arrowsMoveWithinTheGroup();
    void groupTitleToldOnce();
    void loginPageTakesTheNumber_data();
    void loginPageTakesTheNumber();
    void progressMarksInWords();
    void resultSheetRowsInWords();
};

// Each window is named; each clickable control has the role of what it
// does, a name and a press; each list and combo box is named, tells its
// chosen item, and offers its items to be picked, the chosen one selected.
void AccessibilityTest::everyWindow() {
    QFETCH(Opener, open);
    fake::Environment env;
    Form* f = open();
    f->Show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    const QString name = window->text(QAccessible::Name);
    QVERIFY(!name.trimmed().isEmpty());
    // A caption the window shows is its name; a window without one (a
    // borderless page, or a design name that is never displayed) says what
    // it is.
    static const QRegularExpression designName(QStringLiteral("^Form\\d+$"));
    const bool captionShown = !(f->windowFlags() & Qt::FramelessWindowHint) && !f->windowTitle().isEmpty() &&
                              !designName.match(f->windowTitle()).hasMatch();
    if (captionShown)
        QCOMPARE(name, f->windowTitle());
    else
        QVERIFY(!designName.match(name).hasMatch());

    for (QWidget* c : f->findChildren<QWidget*>()) {
        const QAccessible::Role role = clickableRole(c);
        if (role == QAccessible::NoRole)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QVERIFY2(a && a->role() == role, qPrintable(describe(c)));
        QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(describe(c)));
        QVERIFY2(a->actionInterface() &&
                     a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(describe(c)));
    }

    for (ListBox* l : f->findChildren<ListBox*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(describe(l)));
        QCOMPARE(a->text(QAccessible::Value), l->Text());
        checkList(a, itemsOf(l), l->ListIndex(), describe(l));
        // What the list highlights is what it has chosen.
        const QList<QListWidgetItem*> shown = l->selectedItems();
        QCOMPARE(shown.size(), l->ListIndex() >= 0 ? 1 : 0);
        if (!shown.isEmpty())
            QCOMPARE(l->row(shown.first()), l->ListIndex());
    }
    for (ComboBox* c : f->findChildren<ComboBox*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        QCOMPARE(a->text(QAccessible::Name), c->accessibleName());
        QVERIFY2(!c->accessibleName().isEmpty() && c->accessibleName() != c->Text(), qPrintable(describe(c)));
        QCOMPARE(a->text(QAccessible::Value), c->Text());
        // The item the text shows is the box's item, so the list opens on it.
        QCOMPARE(c->currentIndex(), c->findText(c->Text()));
        QVERIFY(a->actionInterface() &&
                a->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QAccessibleInterface* list = a->child(0);
        checkList(list, itemsOf(c), c->currentIndex(), describe(c));
        QCOMPARE(list->parent(), a);
        QCOMPARE(a->indexOfChild(list), 0);
    }
    QCOMPARE(focusInHiddenWindows(), QStringList());
}

// Every control that takes the focus shows it: the window's pixels around
// it differ clearly between the control focused and the focus elsewhere;
// lists and check boxes, whose styles show the focus faintly or not at all,
// draw a frame round them.
void AccessibilityTest::focusShows() {
    QFETCH(Opener, open);
    fake::Environment env;
    Form* f = open();
    f->Show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    for (QWidget* c : f->findChildren<QWidget*>()) {
        if (!tabStop(c, f))
            continue;
        f->setFocus();
        QVERIFY(!c->hasFocus());
        const QImage before = around(f, c);
        c->setFocus(Qt::TabFocusReason);
        QVERIFY2(c->hasFocus(), qPrintable(describe(c)));
        const QImage after = around(f, c);
        QVERIFY2(differing(before, after) >= 8, qPrintable(describe(c)));
        if (qobject_cast<ListBox*>(c) || qobject_cast<CheckBox*>(c)) {
            const QRect shot = QRect(c->mapTo(f, QPoint(0, 0)), c->size()).adjusted(-3, -3, 3, 3) & f->rect();
            const QRect inShot(c->mapTo(f, QPoint(0, 0)) - shot.topLeft(), c->size());
            QVERIFY2(framed(before, after, inShot), qPrintable(describe(c)));
        }
    }
}

// Start → chapter practice (pick a chapter, switch to the task page and
// back, answer) → unit quiz (pick a unit, answer, score, the review's
// numbers): through the accessible interfaces alone.
void AccessibilityTest::walkthroughByScreenReader() {
    fake::Environment env;
    Listener reader;
    form<Form60>()->Show();
    const QString menu = form<Form60>()->windowTitle();
    press(find(window(menu), QStringLiteral("考点练习")));

    // A chapter picked by selecting its row, then another by its item's press:
    // each time the outline follows and the chosen chapter is the one selected.
    QAccessibleInterface* study = window(QStringLiteral("学习科目"));
    QVERIFY(study);
    press(option(study, study::subject(3)->caption));
    QAccessibleInterface* chapters = find(study, QStringLiteral("章节"), QAccessible::List);
    QVERIFY(chapters && chapters->tableInterface());
    const auto outline = [](int position) {
        for (const study::ChapterOutline& o : study::outlines()) {
            if (o.subject == 3 && o.position == position)
                return o.text;
        }
        return QString();
    };
    QVERIFY(chapters->tableInterface()->selectRow(2));
    fake::Environment::settle();
    QCOMPARE(chapters->text(QAccessible::Value), itemName(chapters, 2));
    QCOMPARE(selectedItems(chapters), QList<int>{2});
    QCOMPARE(form<Form2>()->Text1->Text(), outline(2));
    press(chapters->child(4));
    const QString chapter = itemName(chapters, 4);
    QCOMPARE(chapters->text(QAccessible::Value), chapter);
    QCOMPARE(selectedItems(chapters), QList<int>{4});
    QCOMPARE(form<Form2>()->Text1->Text(), outline(4));
    press(find(study, QStringLiteral("本章节同步习题训练")));

    // The page practises the chapter picked.
    QAccessibleInterface* choices = window(QStringLiteral("选择题"));
    QVERIFY(choices);
    QCOMPARE(form<Form40>()->Label4->Caption(), chapter);
    QCOMPARE(focusInHiddenWindows(), QStringList()); // the study window waits hidden

    // To the task page by the exercise-type list's item, back by its row.
    QAccessibleInterface* types = find(choices, QStringLiteral("习题类型"), QAccessible::List);
    QVERIFY(types);
    QCOMPARE(types->text(QAccessible::Value), QStringLiteral("选择题"));
    press(types->child(1));
    QVERIFY(!window(QStringLiteral("选择题")));
    QAccessibleInterface* tasks = window(QStringLiteral("操作题"));
    QVERIFY(tasks);
    QCOMPARE(form<Form7>()->Label5->Caption(), chapter);
    types = find(tasks, QStringLiteral("习题类型"), QAccessible::List);
    QCOMPARE(types->text(QAccessible::Value), QStringLiteral("操作题"));
    QCOMPARE(selectedItems(types), QList<int>{1});
    QVERIFY(types->tableInterface()->selectRow(0));
    fake::Environment::settle();
    QVERIFY(!window(QStringLiteral("操作题")));
    choices = window(QStringLiteral("选择题"));
    QVERIFY(choices);

    // A wrong answer, then the right one: each verdict is heard.
    Form40* page = form<Form40>();
    const int key = int(kLetters.indexOf(store().Answer(1)));
    reader.events.clear();
    press(option(choices, page->Optbutton((key + 1) % 4)->Caption()));
    press(option(choices, page->Optbutton(key)->Caption()));
    QCOMPARE(reader.announcements(),
             (QStringList{QStringLiteral("您的选择不正确，请重新选择！"), QStringLiteral("恭喜您，选择正确！")}));
    QVERIFY(find(choices, QStringLiteral("试题评析"), QAccessible::PushButton));
    press(find(choices, QStringLiteral("返回"), QAccessible::PushButton));
    press(find(window(QStringLiteral("学习科目")), QStringLiteral("返回"), QAccessible::PushButton));

    // The unit box: named by what it is, telling its unit; a unit picked by
    // its item's press brings that unit's first question.
    press(find(window(menu), QStringLiteral("单元测验")));
    QAccessibleInterface* quiz = window(QStringLiteral("单元测验"));
    QVERIFY(quiz);
    QAccessibleInterface* box = find(quiz, QStringLiteral("测验单元"), QAccessible::ComboBox);
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("计算机基础知识"));
    QAccessibleInterface* units = box->child(0);
    QCOMPARE(selectedItems(units), QList<int>{4});
    press(units->child(0));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("数据结构与算法"));
    QCOMPARE(selectedItems(units), QList<int>{0});
    Form4* w = form<Form4>();
    QCOMPARE(w->loadedUnit(), QStringLiteral("数据结构与算法"));
    QCOMPARE(w->Text1->Text(), content::unitSet(1)->items.at(0).stem);
    QCOMPARE(focusInHiddenWindows(), QStringList());

    // Question 1 answered right; the review announces the score and reads
    // each number's status.
    reader.events.clear();
    press(option(quiz, w->Optbutton(int(kLetters.indexOf(store().Answer(1))))->Caption()));
    press(find(quiz, QStringLiteral("评析本单元"), QAccessible::PushButton));
    QAccessibleInterface* review = window(QStringLiteral(" 评析"));
    QVERIFY(review);
    QCOMPARE(reader.announcements(), QStringList{QStringLiteral("本单元测验得分：2.5")});
    QCOMPARE(find(review, QStringLiteral("第1题"))->text(QAccessible::Description), QStringLiteral("做对试题"));
    QCOMPARE(find(review, QStringLiteral("第2题"))->text(QAccessible::Description), QStringLiteral("未做试题"));
    press(find(review, QStringLiteral("第3题")));
    QCOMPARE(find(review, QStringLiteral("第3题"))->text(QAccessible::Description),
             QStringLiteral("未做试题，当前试题"));
    press(find(review, QStringLiteral("第1题")));
    QCOMPARE(find(review, QStringLiteral("第1题"))->text(QAccessible::Description),
             QStringLiteral("做对试题，当前试题"));
    // The question reviewed is heard with the learner's answer and the key.
    const QString answer = store().Answer(1);
    QCOMPARE(reader.announcements().last(), (store().QuestionText(1) + QStringLiteral(" 你选择的答案：") + answer +
                                             QStringLiteral("，本题正确答案：") + answer + QStringLiteral("。做对试题"))
                                                .simplified());
    QCOMPARE(focusInHiddenWindows(), QStringList());
    QCOMPARE(env.application.quits, 0);
    QCOMPARE(reader.noise(), QStringList());
}

void AccessibilityTest::announcements_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Scene>("act");
    QTest::addColumn<QStringList>("heard");
    const auto choicePage = [](int subject, int position) {
        return [subject, position] {
            Form2* w = form<Form2>();
            w->Optton(subject)->setValue(true);
            w->List1->setListIndex(position);
            w->Command1_Click();
        };
    };
    const auto choose = [](bool right) {
        return [right] {
            const int key = int(kLetters.indexOf(store().Answer(store().CurrentChoice)));
            form<Form40>()->Optbutton(right ? key : (key + 1) % 4)->click();
        };
    };
    QTest::newRow("choice page: right") << Scene(choicePage(3, 2)) << Scene(choose(true))
                                        << QStringList{QStringLiteral("恭喜您，选择正确！")};
    QTest::newRow("choice page: wrong") << Scene(choicePage(3, 2)) << Scene(choose(false))
                                        << QStringList{QStringLiteral("您的选择不正确，请重新选择！")};
    const auto pane = [] {
        examflow::startTraining(QStringLiteral("第1套"));
        form<Form16>()->Image3_Click();
    };
    const auto answer = [](bool right) {
        return [right] {
            const int key = int(kLetters.indexOf(store().Answer(store().CurrentChoice)));
            form<Form20>()->Option1(right ? key : (key + 1) % 4)->click();
        };
    };
    QTest::newRow("answer pane: right") << Scene(pane) << Scene(answer(true)) << QStringList{answering::kRight};
    QTest::newRow("answer pane: wrong") << Scene(pane) << Scene(answer(false)) << QStringList{answering::kWrong};
    QTest::newRow("review: the score") << Scene([] {
        Form4* w = form<Form4>();
        w->Show();
        for (int q = 1; q <= 3; ++q) {
            w->Optbutton(int(kLetters.indexOf(store().Answer(q))))->click();
            w->cmd(1)->click();
        }
    }) << Scene([] { form<Form4>()->Command1->click(); })
                                       << QStringList{QStringLiteral("本单元测验得分：7.5")};
    QTest::newRow("switch to a task page without tasks")
        << Scene(choicePage(4, 6)) << Scene([] { form<Form40>()->List1->setCurrentRow(1); })
        << QStringList{QStringLiteral("本章节暂无操作题。")};
    QTest::newRow("a choice page without questions") << Scene([] { form<Form2>()->Show(); }) << Scene(choicePage(2, 3))
                                                     << QStringList{QStringLiteral("本章节暂无选择题。")};
    QTest::newRow("the practice page of a public-basics subject")
        << Scene([] { form<Form2>()->Show(); }) << Scene(choicePage(11, 0))
        << QStringList{QStringLiteral("公共基础知识的四个科目不设章节同步习题，它们的选择题在“单元测验”中练习。")};
}

// A verdict, score or empty-page notice that answers a press is heard at
// once, once, as a notification (a notice by its first sentence), and
// after the page that comes up has told its focus: nothing talks over it.
void AccessibilityTest::announcements() {
    QFETCH(Scene, before);
    QFETCH(Scene, act);
    QFETCH(QStringList, heard);
    fake::Environment env;
    Listener reader;
    hearOnly(reader, before, act);
    QStringList firstSentences;
    for (const QString& a : reader.announcements()) {
        const int end = a.indexOf(QStringLiteral("。"));
        firstSentences << (end < 0 ? a : a.left(end + 1));
    }
    QCOMPARE(firstSentences, heard);
    bool announced = false;
    for (const Event& e : reader.events) {
        announced = announced || (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification);
        QVERIFY2(!announced || e.type != QAccessible::Focus, qPrintable(e.name));
    }
    QCOMPARE(reader.noise(), QStringList());
}

void AccessibilityTest::whatComesUpIsHeard_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Scene>("act");
    QTest::addColumn<Told>("heard");
    const auto choicePage = [] {
        Form2* w = form<Form2>();
        w->Optton(3)->setValue(true);
        w->List1->setListIndex(2);
        w->Command1_Click();
    };
    const auto stem = [](int n) { return Told([n] { return store().QuestionText(n); }); };
    QTest::newRow("choice page: 下一题 after a wrong answer") << Scene([choicePage] {
        choicePage();
        const int key = int(kLetters.indexOf(store().Answer(1)));
        form<Form40>()->Optbutton((key + 1) % 4)->click();
    }) << Scene([] { form<Form40>()->cmd(1)->click(); }) << stem(2);
    QTest::newRow("choice page: 上一题") << Scene([choicePage] {
        choicePage();
        form<Form40>()->cmd(1)->click();
    }) << Scene([] { form<Form40>()->cmd(0)->click(); })
                                         << stem(1);
    const auto pane = [] {
        examflow::startTraining(QStringLiteral("第1套"));
        form<Form16>()->Image3_Click();
    };
    QTest::newRow("task page: 下一题") << Scene([] {
        practiceflow::switchToTasks(practiceflow::openChoicePage(practiceflow::studyWindowAt(3, 1)));
    }) << Scene([] { form<Form7>()->cmd(1)->click(); })
                                       << Told([] { return store().TaskText(2); });
    QTest::newRow("answer pane: 开始作答 opens it at the first question")
        << Scene([] { examflow::startTraining(QStringLiteral("第1套")); })
        << Scene([] { form<Form16>()->Image3_Click(); })
        << Told([] { return QStringLiteral("第1题 ") + store().QuestionText(1); });
    QTest::newRow("answer pane: 下一题") << Scene(pane) << Scene([] { form<Form20>()->Image2(1)->click(); })
                                         << Told([] { return QStringLiteral("第2题 ") + store().QuestionText(2); });
    QTest::newRow("answer pane: a card number")
        << Scene(pane) << Scene([] { form<Form20>()->Label3(5)->click(); })
        << Told([] { return QStringLiteral("第5题 ") + store().QuestionText(5); });
    QTest::newRow("unit quiz: 下一题") << Scene([] { form<Form4>()->Show(); })
                                       << Scene([] { form<Form4>()->cmd(1)->click(); }) << stem(2);
    QTest::newRow("unit quiz: a unit picked")
        << Scene([] { form<Form4>()->Show(); }) << Scene([] { form<Form4>()->Combo1->pick(3); }) << stem(1);
    QTest::newRow("mode chooser: the exam mode picked")
        << Scene([] { form<Form43>()->Show(); }) << Scene([] { form<Form43>()->Option1(1)->click(); })
        << Told([] { return QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。"); });
    // Coming up, and again after the set chooser's 返回 with the same mode.
    QTest::newRow("mode chooser: coming up, once") << Scene([] { form<Form60>()->Show(); }) << Scene([] {
        form<Form60>()->Command4_Click();
        QVERIFY(QTest::qWaitForWindowActive(form<Form43>()));
        fake::Environment::settle();
        form<Form43>()->Command4_Click();
        QVERIFY(QTest::qWaitForWindowActive(form<Form10>()));
        form<Form10>()->Command1_Click();
    }) << Told([] { return Form43::trainingDescription(); });
    QTest::newRow("login page: coming up") << Scene([] {
        form<Form43>()->Show();
        form<Form43>()->Option1(1)->setValue(true);
    }) << Scene([] { form<Form43>()->Command4_Click(); })
                                           << Told([] { return form<Form12>()->Label5->Caption(); });
    QTest::newRow("review: an unanswered number")
        << Scene([] {
               Form4* w = form<Form4>();
               w->Show();
               w->Optbutton(int(kLetters.indexOf(store().Answer(1))))->click();
               w->Command1->click();
           })
        << Scene([] { form<Form3>()->Label3(2)->click(); }) << Told([] {
               return store().QuestionText(2) + QStringLiteral(" 本题正确答案：") + store().Answer(2) +
                      QStringLiteral("。未做试题");
           });
    QTest::newRow("review: 下一题 after a wrong answer") << Scene([] {
        Form4* w = form<Form4>();
        w->Show();
        w->cmd(1)->click();
        w->Optbutton((int(kLetters.indexOf(store().Answer(2))) + 1) % 4)->click();
        w->Command1->click();
    }) << Scene([] { form<Form3>()->cmd(1)->click(); }) << Told([] {
        return store().QuestionText(2) + QStringLiteral(" 你选择的答案：") + store().UserAnswer(2) +
               QStringLiteral("，本题正确答案：") + store().Answer(2) + QStringLiteral("。做错试题");
    });
}

// A press that puts a new question or task on screen (a move, a card number,
// a unit picked, a review number, the answer pane opened) or changes what a
// label explains is heard once: one notification with the question's stem,
// or the explanation. So is what a window shows as it comes up (the mode
// chooser's explanation, the login page's hint), and not again where it
// comes up again showing the same.
void AccessibilityTest::whatComesUpIsHeard() {
    QFETCH(Scene, before);
    QFETCH(Scene, act);
    QFETCH(Told, heard);
    fake::Environment env;
    Listener reader;
    hearOnly(reader, before, act);
    QCOMPARE(reader.announcements(), QStringList{heard().simplified()});
    QCOMPARE(reader.noise(), QStringList());
}

void AccessibilityTest::optionsEnteredOnTheChoice_data() {
    QTest::addColumn<TabIntoOpener>("open");
    QTest::newRow("学习科目: the subject chosen at the load") << TabIntoOpener([] {
        Form2* w = form<Form2>();
        w->Show();
        return TabInto{w->Text1, w->Optton(1)};
    });
    QTest::newRow("mode chooser: the exam mode chosen") << TabIntoOpener([] {
        Form43* w = form<Form43>();
        w->Show();
        w->Option1(1)->click();
        return TabInto{w->Command3, w->Option1(1)};
    });
    QTest::newRow("answer pane: (A) on the next question") << TabIntoOpener([] {
        examflow::startTraining(QStringLiteral("第1套"));
        form<Form16>()->Image3_Click();
        Form20* w = form<Form20>();
        QTest::mouseClick(w->Option1(3), Qt::LeftButton, {}, QPoint(6, w->Option1(3)->height() / 2));
        w->Image2(1)->click();
        return TabInto{w->Text1, w->Option1(0)};
    });
    QTest::newRow("choice page: (A) on the next question") << TabIntoOpener([] {
        Form2* study = form<Form2>();
        study->Optton(3)->setValue(true);
        study->List1->setListIndex(2);
        study->Command1_Click();
        Form40* w = form<Form40>();
        QTest::mouseClick(w->Optbutton(2), Qt::LeftButton, {}, QPoint(6, w->Optbutton(2)->height() / 2));
        w->cmd(1)->click();
        return TabInto{w->Text1, w->Optbutton(0)};
    });
    QTest::newRow("unit quiz: the answer given, back on its question") << TabIntoOpener([] {
        Form4* w = form<Form4>();
        w->Show();
        QTest::mouseClick(w->Optbutton(2), Qt::LeftButton, {}, QPoint(6, w->Optbutton(2)->height() / 2));
        w->cmd(1)->click();
        QTest::mouseClick(w->Optbutton(0), Qt::LeftButton, {}, QPoint(6, w->Optbutton(0)->height() / 2));
        w->cmd(0)->click();
        return TabInto{w->Text1, w->Optbutton(2)};
    });
}

// Tab enters an option group on its chosen option, or on its first while
// none is chosen, whichever option had the focus before: a screen reader
// says the chosen one, and Space there changes nothing.
void AccessibilityTest::optionsEnteredOnTheChoice() {
    QFETCH(TabIntoOpener, open);
    fake::Environment env;
    const TabInto t = open();
    fake::Environment::settle();
    QWidget* window = t.from->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    t.from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.from, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.lands);
    const bool chosen = t.lands->isChecked();
    QTest::keyClick(t.lands, Qt::Key_Space);
    QVERIFY(t.lands->isChecked());
    if (chosen) {
        // Shift+Tab out and Tab in again: the same option.
        QTest::keyClick(t.lands, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.lands);
    }
}

// Every text box and field reads whole: a screen reader builds a line from
// the runs of text attributes, which must cover the text from its first
// character to its last.
void AccessibilityTest::textReadWhole() {
    QFETCH(Opener, open);
    fake::Environment env;
    Form* f = open();
    f->Show();
    fake::Environment::settle();
    for (QWidget* w : f->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QAccessibleTextInterface* text = a ? a->textInterface() : nullptr;
        if (!text || (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QLineEdit*>(w)))
            continue;
        const int count = text->characterCount();
        for (int offset = 0; offset < count;) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && end > offset, qPrintable(QStringLiteral("%1: the run at %2 is %3-%4 of %5")
                                                                     .arg(describe(w))
                                                                     .arg(offset)
                                                                     .arg(start)
                                                                     .arg(end)
                                                                     .arg(count)));
            offset = end;
        }
    }
}

void AccessibilityTest::pageWordsAreHeard_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Scene>("act");
    QTest::addColumn<QString>("heard"); // a pattern
    QTest::newRow("the rules page") << Scene([] {}) << Scene([] { form<Form14>()->Show(); })
                                    << QStringLiteral("^一、.*二、.*三、.*四、.*五、.*六、.*七、.*选择题\\D*20分.*"
                                                      "字处理题\\D*30分.*电子表格题\\D*30分.*演示文稿题\\D*20分.*"
                                                      "120分钟$");
    QTest::newRow("the exam window") << Scene([] {}) << Scene([] { examflow::startTraining(QStringLiteral("第1套")); })
                                     << QStringLiteral("^一、选择题（20分） 本部分共20小题.*选择题 20分 字处理 30分 "
                                                       "电子表格 30分 演示文稿 20分$");
    QTest::newRow("a task page") << Scene([] { examflow::startTraining(QStringLiteral("第1套")); })
                                 << Scene([] { form<Form16>()->Image14_Click(); })
                                 << QStringLiteral("^三、电子表格题（30分） 请在考生文件夹中完成作答.*$");
    const auto reachBar = Scene([] { reachTimeBar(); });
    QTest::newRow("the time bar reached") << Scene([] {
        examflow::startExam(*g_env, 0.1);
        for (int i = 0; i < 3; ++i)
            form<Form42>()->Timer2->fire();
    }) << reachBar << QStringLiteral("^剩余119分57秒$");
    // A training run's clock stands still, its colon blank: the minutes it
    // shows, once however often the bar is reached.
    QTest::newRow("the time bar of a training run reached, and again: its minutes once")
        << Scene([] { examflow::startTraining(QStringLiteral("第1套")); }) << Scene([] {
               reachTimeBar();
               pressF6(true);
               QVERIFY(QTest::qWaitForWindowActive(form<Form16>()));
               reachTimeBar();
           })
        << QStringLiteral("^剩余119分钟$");
}

// What a page's picture says (the rules, the exam window's instructions and
// points) is heard as the page comes up, and the time left as the learner
// reaches the time bar: once, without flat review.
void AccessibilityTest::pageWordsAreHeard() {
    QFETCH(Scene, before);
    QFETCH(Scene, act);
    QFETCH(QString, heard);
    fake::Environment env;
    g_env = &env;
    Listener reader;
    hearOnly(reader, before, act);
    g_env = nullptr;
    QCOMPARE(reader.noise(), QStringList());
    const QStringList told = reader.announcements();
    if (heard.isEmpty()) {
        QCOMPARE(told, QStringList());
        return;
    }
    QVERIFY2(told.size() == 1, qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY2(QRegularExpression(heard).match(told.first()).hasMatch(), qPrintable(told.first()));
}

// The review's numbers say in words what their colours show; the legend's
// swatches are named by what they mean.
void AccessibilityTest::reviewStatusInWords() {
    fake::Environment env;
    Form4* w = form<Form4>();
    w->Show();
    const auto answer = [w](int q, bool right) {
        while (w->CurrentQuestion < q)
            w->cmd(1)->click();
        const int key = int(kLetters.indexOf(store().Answer(q)));
        w->Optbutton(right ? key : (key + 1) % 4)->click();
    };
    answer(1, true);
    answer(2, false);
    w->Command1->click();
    Form3* r = form<Form3>();
    const auto status = [r](int n) {
        return QAccessible::queryAccessibleInterface(r->Label3(n))->text(QAccessible::Description);
    };
    QCOMPARE(status(1), QStringLiteral("做对试题"));
    QCOMPARE(status(2), QStringLiteral("做错试题"));
    QCOMPARE(status(3), QStringLiteral("未做试题"));
    // The current number says so, and still whether it was right.
    r->Label3(7)->click();
    QCOMPARE(status(7), QStringLiteral("未做试题，当前试题"));
    QCOMPARE(status(1), QStringLiteral("做对试题"));
    r->Label3(1)->click();
    QCOMPARE(status(1), QStringLiteral("做对试题，当前试题"));
    QCOMPARE(status(7), QStringLiteral("未做试题"));
    r->Label3(2)->click();
    QCOMPARE(status(2), QStringLiteral("做错试题，当前试题"));
    const QList<QPair<Label*, QString>> legend{{r->Label59, QStringLiteral("当前试题")},
                                               {r->Label63, QStringLiteral("未做试题")},
                                               {r->Label65, QStringLiteral("做对试题")},
                                               {r->Label67, QStringLiteral("做错试题")}};
    for (const auto& [swatch, meaning] : legend)
        QCOMPARE(QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Name), meaning);
}

// The answer card's numbers say which questions are answered and which is
// on screen; right or wrong stays unsaid, as the card does not show it. The
// result sheet says which number it highlights.
void AccessibilityTest::answerCardStatusInWords() {
    fake::Environment env;
    examflow::startTraining(QStringLiteral("第1套"));
    form<Form16>()->Image3_Click();
    Form20* pane = form<Form20>();
    const auto status = [pane](int n) {
        return QAccessible::queryAccessibleInterface(pane->Label3(n))->text(QAccessible::Description);
    };
    // Question 1 comes up without a bold number: the card marks none yet.
    QCOMPARE(status(1), QStringLiteral("未作答"));
    pane->Label3(1)->click();
    QCOMPARE(status(1), QStringLiteral("未作答，当前试题"));
    QCOMPARE(status(2), QStringLiteral("未作答"));
    pane->Option1(0)->click();
    QCOMPARE(status(1), QStringLiteral("已作答，当前试题"));
    pane->Label3(5)->click();
    QCOMPARE(status(1), QStringLiteral("已作答"));
    QCOMPARE(status(5), QStringLiteral("未作答，当前试题"));
    pane->Image2(1)->click();
    QCOMPARE(status(5), QStringLiteral("未作答"));
    QCOMPARE(status(6), QStringLiteral("未作答，当前试题"));

    // The result sheet's highlighted number is the question in its panes.
    Form1* sheet = form<Form1>();
    const auto highlighted = [sheet](int n) {
        return QAccessible::queryAccessibleInterface(sheet->Label3(n))->text(QAccessible::Description);
    };
    QCOMPARE(highlighted(1), QStringLiteral("当前试题"));
    sheet->Label3(22)->click();
    QCOMPARE(highlighted(22), QStringLiteral("当前试题"));
    QCOMPARE(highlighted(1), QString());

    // The progress view reads each number with its mark, once: in its name.
    Form15* view = form<Form15>();
    const auto read = [view](int n) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view->Label3(n));
        return a->text(QAccessible::Name) + QLatin1Char('|') + a->text(QAccessible::Description);
    };
    QCOMPARE(read(1), QStringLiteral("1 已作答|"));
    QCOMPARE(read(5), QStringLiteral("5 未作答|"));
    QCOMPARE(read(23), QStringLiteral("23 未作答|"));
}

void AccessibilityTest::tabOrderFollowsTheScreen_data() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("choice page") << Opener([] {
        Form2* w = form<Form2>();
        w->Optton(3)->setValue(true);
        w->List1->setListIndex(2);
        w->Command1_Click();
        Form40* page = form<Form40>();
        page->Optbutton(int(kLetters.indexOf(store().Answer(1))))->setValue(true); // "试题评析" shows
        return static_cast<Form*>(page);
    });
    QTest::newRow("unit review") << Opener([] {
        form<Form4>()->Command1_Click();
        return static_cast<Form*>(form<Form3>());
    });
}

// Tab walks the controls as they stand: row by row from the top, left to
// right within a row.
void AccessibilityTest::tabOrderFollowsTheScreen() {
    QFETCH(Opener, open);
    fake::Environment env;
    Form* f = open();
    f->Show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    const auto place = [f](QWidget* c) { return QRect(c->mapTo(f, QPoint(0, 0)), c->size()); };
    // Tab goes round every stop once (an option group is one stop); the
    // round is read from the stop that stands highest, leftmost.
    QWidget* start = nullptr;
    for (QWidget* c : f->findChildren<QWidget*>()) {
        if (tabStop(c, f) && !qobject_cast<QRadioButton*>(c)) {
            start = c;
            break;
        }
    }
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> walk{start};
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        walk << QApplication::focusWidget();
    }
    QVERIFY(walk.size() > 3 && walk.size() < 200);
    const auto first = std::min_element(walk.begin(), walk.end(), [&](QWidget* a, QWidget* b) {
        const QRect ra = place(a), rb = place(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    std::rotate(walk.begin(), first, walk.end());
    for (int i = 1; i < walk.size(); ++i) {
        const QRect a = place(walk.at(i - 1));
        const QRect b = place(walk.at(i));
        // The next stop lies lower, or in the same row further right.
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        QVERIFY2(sameRow ? b.left() > a.left() : b.top() >= a.top(),
                 qPrintable(describe(walk.at(i - 1)) + QStringLiteral(" → ") + describe(walk.at(i))));
    }
}

// The focus entering a list reaches its chosen item, and one entering a
// combo box the box that tells its item: a screen reader says which item is
// chosen. Nothing else claims the focus meanwhile.
void AccessibilityTest::enteringTellsTheChoice() {
    QFETCH(ChooserOpener, open);
    fake::Environment env;
    Listener reader;
    const Chooser c = open();
    bringUp(c);
    const QString item = chosen(c.control);
    QVERIFY(!item.isEmpty());
    reader.events.clear();
    c.control->setFocus(Qt::TabFocusReason);
    if (qobject_cast<ListBox*>(c.control)) {
        QCOMPARE(lastFocus(reader), focusOn(QAccessible::ListItem, item));
        QAccessibleInterface* focusedItem = itemList(c.control)->child(chosenRow(c.control));
        QVERIFY(focusedItem->state().focused && focusedItem->state().selected);
    } else {
        QCOMPARE(lastFocus(reader), focusOn(QAccessible::ComboBox, c.control->accessibleName()));
        // The box gives its item as its value and as its text field's text.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.control);
        QAccessibleTextInterface* field = box->child(1)->textInterface();
        QCOMPARE(field->text(0, field->characterCount()), item);
    }
    QCOMPARE(reader.noise(), QStringList());
}

void AccessibilityTest::everyPickIsHeard_data() {
    QTest::addColumn<ChooserOpener>("open");
    QTest::addColumn<PickBy>("how");
    const auto rows = [](const char* name, const ChooserOpener& open) {
        const QString n = QString::fromUtf8(name);
        QTest::newRow(qPrintable(n + QStringLiteral(": click"))) << open << PickBy::Click;
        QTest::newRow(qPrintable(n + QStringLiteral(": Down"))) << open << PickBy::DownKey;
        QTest::newRow(qPrintable(n + QStringLiteral(": item press"))) << open << PickBy::ItemPress;
        QTest::newRow(qPrintable(n + QStringLiteral(": row selected"))) << open << PickBy::RowSelected;
    };
    rows("章节", [] {
        Form2* study = practiceflow::studyWindowAt(3, 2);
        return Chooser{study, study->List1};
    });
    rows("测验单元", [] {
        Form4* quiz = form<Form4>();
        return Chooser{quiz, quiz->Combo1};
    });
}

// Each pick, whichever way it comes, leaves the new item the one selected,
// the control with the focus, and the new item told: a list's as the
// focused item, a combo box's as the new text of its field (what a screen
// reader reads of an editable box).
void AccessibilityTest::everyPickIsHeard() {
    QFETCH(ChooserOpener, open);
    QFETCH(PickBy, how);
    fake::Environment env;
    Listener reader;
    const Chooser c = open();
    bringUp(c);
    auto* box = qobject_cast<ComboBox*>(c.control);
    auto* list = qobject_cast<ListBox*>(c.control);
    const int from = chosenRow(c.control);
    const int to = from + 1;
    QAccessibleInterface* items = itemList(c.control);
    const QString item = items->child(to)->text(QAccessible::Name);
    if (how == PickBy::Click || how == PickBy::DownKey)
        c.control->setFocus(Qt::TabFocusReason);
    reader.events.clear();
    switch (how) {
    case PickBy::Click:
        if (list) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(to, 0)).center());
        } else {
            box->showPopup();
            QAbstractItemView* view = box->view();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(to, 0)).center());
        }
        break;
    case PickBy::DownKey:
        QTest::keyClick(c.control, Qt::Key_Down);
        break;
    case PickBy::ItemPress:
        items->child(to)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case PickBy::RowSelected:
        QVERIFY(items->tableInterface()->selectRow(to));
        break;
    }
    fake::Environment::settle();
    QCOMPARE(chosenRow(c.control), to);
    QCOMPARE(chosen(c.control), item);
    QCOMPARE(selectedItems(items), QList<int>{to});
    // The window's focus (the offscreen platform leaves a closed list active).
    QCOMPARE(c.window->focusWidget(), c.control);
    if (list) {
        QCOMPARE(lastFocus(reader), focusOn(QAccessible::ListItem, item));
        // The items whose selected state changed were told.
        QList<int> told;
        for (const Event& e : reader.events) {
            if (e.type == QAccessible::Selection && e.object == list)
                told << e.child;
        }
        QCOMPARE(told, (QList<int>{from, to}));
    } else {
        // The field's new text is told, and nothing in it is selected: a
        // screen reader reads the text put in, and neither a deletion nor a
        // selection of the learner's.
        QCOMPARE(box->lineEdit()->text(), item);
        QVERIFY(!box->lineEdit()->hasSelectedText());
        int told = 0;
        for (const Event& e : reader.events) {
            QVERIFY(e.object != box->lineEdit() || e.type != QAccessible::TextSelectionChanged);
            told += e.object == box->lineEdit() &&
                    (e.type == QAccessible::TextUpdated || e.type == QAccessible::TextInserted);
        }
        QCOMPARE(told, 1);
    }
    QCOMPARE(reader.noise(), QStringList());
}

// Only the control with the keyboard focus reports focus: Space on a
// subject of the study window fills and sets the chapter list, which says
// nothing of focus while the option keeps it.
void AccessibilityTest::focusOnlyWhereTheKeyboardIs() {
    fake::Environment env;
    Listener reader;
    Form2* study = practiceflow::studyWindowAt(3, 2);
    study->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(study));
    OptionButton* subject = study->Optton(2);
    subject->setFocus(Qt::TabFocusReason);
    reader.events.clear();
    QTest::keyClick(subject, Qt::Key_Space);
    fake::Environment::settle();
    QVERIFY(subject->Value());
    QVERIFY(subject->hasFocus());
    QCOMPARE(study->List1->ListIndex(), 0);
    for (const Event& e : reader.events)
        QVERIFY2(e.type != QAccessible::Focus || e.object == subject, qPrintable(e.name));
    QCOMPARE(reader.noise(), QStringList());
}

// The first verdict of a mock-exam training run is heard like the others:
// the grading click raises no flood (a screen reader drops notifications
// once a hundred events wait), and nothing from the windows off screen.
void AccessibilityTest::firstVerdictOfARunIsHeard() {
    fake::Environment env;
    Listener reader;
    examflow::startTraining(QStringLiteral("第1套"));
    fake::Environment::settle();
    form<Form16>()->Image3_Click();
    fake::Environment::settle();
    Form20* pane = form<Form20>();
    for (int q = 1; q <= 2; ++q) {
        reader.events.clear();
        const int key = int(kLetters.indexOf(store().Answer(q)));
        press(QAccessible::queryAccessibleInterface(pane->Option1(key)));
        QCOMPARE(reader.announcements(), QStringList{answering::kRight});
        QVERIFY2(reader.events.size() < 50, qPrintable(QString::number(reader.events.size())));
        QCOMPARE(reader.noise(), QStringList());
        press(QAccessible::queryAccessibleInterface(pane->Image2(1))); // 下一题
    }
}

// An action returns before its click runs, so that one whose click opens a
// message box ("上一题" on the first question) does not wait for the box;
// the click runs right after, and not at all once its control is gone.
void AccessibilityTest::actionsReturnAtOnce() {
    fake::Environment env;
    examflow::startTraining(QStringLiteral("第1套"));
    form<Form16>()->Image3_Click();
    Form20* pane = form<Form20>();
    fake::Environment::settle();
    env.messages.shown.clear();
    QAccessible::queryAccessibleInterface(pane->Image2(0))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(env.messages.shown.size(), 0);
    fake::Environment::settle();
    QCOMPARE(env.messages.shown.size(), 1);

    auto* gone = new CommandButton(pane, QStringLiteral("临时"));
    bool clicked = false;
    gone->onClick([&clicked] { clicked = true; });
    gone->show();
    QAccessible::queryAccessibleInterface(gone)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    delete gone;
    fake::Environment::settle();
    QVERIFY(!clicked);
}

void AccessibilityTest::pagesNamedByWhatTheyShow_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("login") << Opener([] { return static_cast<Form*>(form<Form12>()); }) << QStringLiteral("考生登录")
                           << QString();
    QTest::newRow("details") << Opener([] { return static_cast<Form*>(form<Form13>()); })
                             << QStringLiteral("考生信息确认") << QStringLiteral("笔试考试结果");
    QTest::newRow("rules") << Opener([] { return static_cast<Form*>(form<Form14>()); }) << QStringLiteral("考生须知")
                           << QStringLiteral("全国计算机等级考试");
}

// The login pages show no caption: each is named by the heading it shows,
// and keeps the caption of its design as its window title.
void AccessibilityTest::pagesNamedByWhatTheyShow() {
    QFETCH(Opener, open);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    fake::Environment env;
    Form* page = open();
    page->Show();
    QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Name), shown);
    QCOMPARE(page->windowTitle(), caption);
}

// The rules the rules page's picture draws are text to assistive
// technology, read before the tick box: the seven rules, the point split of
// the four parts and the exam time.
void AccessibilityTest::rulesReadBeforeTheTick() {
    fake::Environment env;
    Form14* page = form<Form14>();
    page->Show();
    QStringList read;
    std::function<bool(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* c = a->child(i);
            if (c->role() == QAccessible::CheckBox)
                return true;
            if (c->role() == QAccessible::StaticText && !c->state().invisible)
                read << c->text(QAccessible::Name);
            if (walk(c))
                return true;
        }
        return false;
    };
    QVERIFY(walk(QAccessible::queryAccessibleInterface(page)));
    QCOMPARE(find(QAccessible::queryAccessibleInterface(page), QStringLiteral("已阅读"))->role(),
             QAccessible::CheckBox);
    const QStringList numbers{QStringLiteral("一、"), QStringLiteral("二、"), QStringLiteral("三、"),
                              QStringLiteral("四、"), QStringLiteral("五、"), QStringLiteral("六、"),
                              QStringLiteral("七、")};
    QVERIFY(read.size() >= 7);
    for (int i = 0; i < 7; ++i)
        QVERIFY2(read.at(i).startsWith(numbers.at(i)) && read.at(i).size() > 10, qPrintable(read.at(i)));
    // The split and the time, in the order they stand.
    const QString rest = read.mid(7).join(QLatin1Char(' '));
    static const QRegularExpression split(QStringLiteral("选择题\\D*20分.*字处理题\\D*30分.*电子表格题\\D*30分.*"
                                                         "演示文稿题\\D*20分.*120分钟"));
    QVERIFY2(split.match(rest).hasMatch(), qPrintable(rest));
    // Each is where the picture shows it: on the page (its client area at
    // design size, also where a short screen shows it scrolled).
    const QRect client(QPoint(0, 0), page->designSize());
    for (QWidget* w : page->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && a->role() == QAccessible::StaticText && read.contains(a->text(QAccessible::Name)))
            QVERIFY(client.contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size())));
    }
}

void AccessibilityTest::keyPressIsHeard_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Control>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Told>("heard");
    QTest::newRow("login: the details page says the number, name and ID") << Scene([] {
        form<Form43>()->Show();
        form<Form43>()->Option1(1)->setValue(true);
        form<Form43>()->Command4_Click();
    }) << Control([] { return form<Form12>()->Image5; }) << Qt::Key_Space << Told([] {
        return QStringLiteral("准考证号：428736254718 姓名：模拟者 身份证号：******************");
    });
    QTest::newRow("time bar: 隐藏试题 says its new name") << Scene([] {
        examflow::startTraining(QStringLiteral("第2套"));
        reachTimeBar();
    }) << Control([] { return form<Form42>()->Label6; }) << Qt::Key_Space
                                                          << Told([] { return QStringLiteral("显示试题"); });
    QTest::newRow("time bar: 作答进度 says the counts and the question") << Scene([] {
        examflow::startTraining(QStringLiteral("第2套"));
        reachTimeBar();
    }) << Control([] { return form<Form42>()->Label2; }) << Qt::Key_Space << Told([] {
        return QStringLiteral("试题总数：23，已答题数：0，未答题数：23。有 23 试题未作答，确认交卷？");
    });
    QTest::newRow("time bar: 交卷 says the counts and the question")
        << Scene([] {
               examflow::startExam(*g_env, 0.1);
               form<Form16>()->Image3_Click();
               answerQuestion(1, true);
               answerQuestion(4, false);
               form<Form20>()->Image3_Click();
               form<Form16>()->Image13_Click();
               form<Form16>()->Image5(0)->click(); // the Word task's material folder
               reachTimeBar();
           })
        << Control([] { return form<Form42>()->Label8; }) << Qt::Key_Space
        << Told([] { return QStringLiteral("试题总数：23，已答题数：3，未答题数：20。有 20 试题未作答，确认交卷？"); });
    QTest::newRow("progress view: 确定 brings the sheet, which says the score") << Scene([] {
        examHandedIn(*g_env);
    }) << Control([] { return form<Form15>()->Command1; }) << Qt::Key_Space << Told([] {
        return QStringLiteral("考生答题情况，满分100分。选择题得分：2分，做对试题2题，做错试题1题，未做试题17题");
    });
    QTest::newRow("result sheet: a number pressed says what the panes show") << Scene([] {
        examHandedIn(*g_env);
        form<Form15>()->Command1->click();
    }) << Control([] { return form<Form1>()->Label3(2); }) << Qt::Key_Space << Told([] {
        const ItemStore& s = store();
        return QStringLiteral("第2题 ") + s.QuestionText(2) + QLatin1Char(' ') + s.OptionA(2) + QLatin1Char(' ') +
               s.OptionB(2) + QLatin1Char(' ') + s.OptionC(2) + QLatin1Char(' ') + s.OptionD(2) +
               QStringLiteral(" 答案：") + s.Answer(2) + QStringLiteral(" 分析：") + s.Analysis(2);
    });
}

// A key pressed on a control that changes what a sighted learner reads (a
// page that comes up, a button's new words, a view's counts, a reviewed
// item) is heard once, in one notification, and nothing comes from a window
// off screen.
void AccessibilityTest::keyPressIsHeard() {
    QFETCH(Scene, before);
    QFETCH(Control, control);
    QFETCH(Qt::Key, key);
    QFETCH(Told, heard);
    fake::Environment env;
    g_env = &env;
    Listener reader;
    before();
    g_env = nullptr;
    if (QTest::currentTestFailed())
        return;
    fake::Environment::settle();
    reach(control());
    fake::Environment::settle();
    reader.events.clear();
    type(key);
    QCOMPARE(reader.announcements(), QStringList{heard().simplified()});
    QCOMPARE(reader.noise(), QStringList());
    QCOMPARE(focusInHiddenWindows(), QStringList());
}

void AccessibilityTest::nothingSaidAgain_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Scene>("act");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("the mode chooser shown again after the exam mode was told") << Scene([] {
        form<Form43>()->Show();
        QVERIFY(QTest::qWaitForWindowActive(form<Form43>()));
        form<Form43>()->Option1(1)->click(); // told what the exam mode means
        fake::Environment::settle();
        form<Form43>()->Command4_Click();
    }) << Scene([] { form<Form12>()->Image4_Click(); }) << QStringList();
    QTest::newRow("the progress view opened again: its counts once") << Scene([] {
        examflow::startTraining(QStringLiteral("第2套"));
        form<Form42>()->Label2_Click();
        QVERIFY(QTest::qWaitForWindowActive(form<Form15>()));
        fake::Environment::settle();      // the counts told
        form<Form15>()->Command2_Click(); // 取消
        form<Form16>()->Image3_Click();
        answerQuestion(2, true);
    }) << Scene([] {
        form<Form42>()->Label2_Click();
    }) << QStringList{QStringLiteral("试题总数：23，已答题数：1，未答题数：22。有 22 试题未作答，确认交卷？")};
    // The learner back at the exam window by Shift+F6, then at the bar again by F6.
    const auto reachBarAgain = [](int ticks) {
        return Scene([ticks] {
            pressF6(true);
            QVERIFY(QTest::qWaitForWindowActive(form<Form16>()));
            for (int i = 0; i < ticks; ++i)
                form<Form42>()->Timer2->fire();
            reachTimeBar();
        });
    };
    const auto barReached = Scene([] {
        examflow::startExam(*g_env, 0.1);
        QVERIFY(QTest::qWaitForWindowActive(form<Form16>()));
        fake::Environment::settle(); // the exam window's words told
        reachTimeBar();
    });
    QTest::newRow("the time bar reached again at the time it told: nothing")
        << barReached << reachBarAgain(0) << QStringList();
    QTest::newRow("the time bar reached again a second later: the new time")
        << barReached << reachBarAgain(1) << QStringList{QStringLiteral("剩余119分59秒")};
}

// A window shown again does not repeat what it told before it was hidden:
// only what changes is heard.
void AccessibilityTest::nothingSaidAgain() {
    QFETCH(Scene, before);
    QFETCH(Scene, act);
    QFETCH(QStringList, heard);
    fake::Environment env;
    g_env = &env;
    Listener reader;
    hearOnly(reader, before, act);
    g_env = nullptr;
    QCOMPARE(reader.announcements(), heard);
    QCOMPARE(reader.noise(), QStringList());
}

void AccessibilityTest::tabWalks_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Control>("from");
    QTest::addColumn<Controls>("stops");
    const auto pane = [] {
        examflow::startTraining(QStringLiteral("第2套"));
        form<Form16>()->Image3_Click();
    };
    QTest::newRow("answer pane: 下一题 and 上一题 right after the options")
        << Scene(pane) << Control([] { return form<Form20>()->Option1(0); }) << Controls([] {
               Form20* w = form<Form20>();
               return QList<QWidget*>{w->Image2(1), w->Image2(0), w->Label3(1), w->Label3(2)};
           });
    QTest::newRow("answer pane: 试题评析 after them, once it shows")
        << Scene([pane] {
               pane();
               answerQuestion(1, true);
           })
        << Control([] { return form<Form20>()->Option1(int(kLetters.indexOf(store().Answer(1)))); }) << Controls([] {
               Form20* w = form<Form20>();
               return QList<QWidget*>{w->Image2(1), w->Image2(0), w->Command1, w->Label3(1)};
           });
    QTest::newRow("answer pane: the card, then 结束选择题")
        << Scene(pane) << Control([] { return form<Form20>()->Label3(19); }) << Controls([] {
               Form20* w = form<Form20>();
               return QList<QWidget*>{w->Label3(20), w->Image3, w->Text1, w->Option1(0)};
           });
    QTest::newRow("result sheet: one stop a row, round the sheet") << Scene([] {
        examflow::startTraining(QStringLiteral("第2套"));
        form<Form42>()->Label2_Click();
        form<Form15>()->Command1_Click();
    }) << Control([] { return form<Form1>()->Label3(1); }) << Controls([] {
        Form1* w = form<Form1>();
        QList<QWidget*> stops;
        for (int n = 2; n <= 23; ++n)
            stops << w->Label3(n);
        return stops << w->Text1 << w->Text2 << w->Command1 << w->Label3(1);
    });
}

// Tab from a control reaches the stops that follow it, in this order.
void AccessibilityTest::tabWalks() {
    QFETCH(Scene, before);
    QFETCH(Control, from);
    QFETCH(Controls, stops);
    fake::Environment env;
    before();
    fake::Environment::settle();
    reach(from());
    QStringList walked, expected;
    for (QWidget* stop : stops()) {
        expected << describe(stop);
        type(Qt::Key_Tab);
        walked << describe(QApplication::focusWidget());
    }
    QCOMPARE(walked, expected);
}

void AccessibilityTest::pageTurnKeepsTheKeyboard_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("字处理") << 2 << QStringLiteral("二、字处理题（30分）");
    QTest::newRow("电子表格") << 3 << QStringLiteral("三、电子表格题（30分）");
    QTest::newRow("演示文稿") << 4 << QStringLiteral("四、演示文稿题（20分）");
}

// Turning to a task page by its tab keeps the keyboard on that tab of the
// new page (the focus tells nothing else on the way), the page's title line
// is heard, and the task's statement is the next Tab.
void AccessibilityTest::pageTurnKeepsTheKeyboard() {
    QFETCH(int, page);
    QFETCH(QString, title);
    fake::Environment env;
    Listener reader;
    examflow::startTraining(QStringLiteral("第2套"));
    Form16* w = form<Form16>();
    ControlArray<PictureButton>* tabs[5] = {nullptr, &w->Image16, &w->Image13, &w->Image14, &w->Image15};
    ProtectedTextBox* tasks[5] = {nullptr, nullptr, w->Text1, w->Text2, w->Text3};
    fake::Environment::settle();
    reach((*tabs[page])(0));
    reader.events.clear();
    type(Qt::Key_Space);
    QCOMPARE(w->page(), page);
    QWidget* own = (*tabs[page])(page - 1);
    QCOMPARE(QApplication::focusWidget(), own);
    for (const Event& e : reader.events)
        QVERIFY2(e.type != QAccessible::Focus || e.object == own, qPrintable(e.name));
    QCOMPARE(reader.announcements().size(), 1);
    QVERIFY2(reader.announcements().first().startsWith(title), qPrintable(reader.announcements().first()));
    QCOMPARE(reader.noise(), QStringList());
    type(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tasks[page]);
    type(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), own);
}

void AccessibilityTest::arrowsMoveWithinTheGroup_data() {
    QTest::addColumn<Scene>("before");
    QTest::addColumn<Control>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Control>("to");
    QTest::addColumn<QStringList>("heard");
    const auto modes = Scene([] { form<Form43>()->Show(); });
    const auto examMode = Scene([] {
        form<Form43>()->Show();
        form<Form43>()->Option1(1)->setValue(true);
    });
    const auto mode = [](int i) { return Control([i] { return form<Form43>()->Option1(i); }); };
    const QStringList training{Form43::trainingDescription()};
    const QStringList exam{Form43::examDescription()};
    QTest::newRow("模式: Down") << modes << mode(0) << Qt::Key_Down << mode(1) << exam;
    QTest::newRow("模式: Right") << modes << mode(0) << Qt::Key_Right << mode(1) << exam;
    QTest::newRow("模式: Up") << examMode << mode(1) << Qt::Key_Up << mode(0) << training;
    QTest::newRow("模式: Left") << examMode << mode(1) << Qt::Key_Left << mode(0) << training;
    QTest::newRow("模式: Down on the last stays") << examMode << mode(1) << Qt::Key_Down << mode(1) << QStringList();
    QTest::newRow("模式: Up on the first stays") << modes << mode(0) << Qt::Key_Up << mode(0) << QStringList();
    // The subjects stand in a column.
    const auto subjects = Scene([] { form<Form2>()->Show(); });
    const auto subject = [](int k) { return Control([k] { return form<Form2>()->Optton(k); }); };
    QTest::newRow("学习科目: Right to the one below")
        << subjects << subject(12) << Qt::Key_Right << subject(13) << QStringList();
    QTest::newRow("学习科目: Left to the one above")
        << subjects << subject(1) << Qt::Key_Left << subject(14) << QStringList();
    // None chosen: the keys move, and choose nothing.
    QTest::newRow("答题: Right on an unanswered question")
        << Scene([] {
               examflow::startTraining(QStringLiteral("第2套"));
               form<Form16>()->Image3_Click();
           })
        << Control([] { return form<Form20>()->Option1(0); }) << Qt::Key_Right
        << Control([] { return form<Form20>()->Option1(1); }) << QStringList();
}

// Each of the four arrow keys moves within an option group, whether its
// options stand in a row or a column: to the option before or after, which
// is chosen while the group has a choice; what the choice means is heard
// once.
void AccessibilityTest::arrowsMoveWithinTheGroup() {
    QFETCH(Scene, before);
    QFETCH(Control, from);
    QFETCH(Qt::Key, key);
    QFETCH(Control, to);
    QFETCH(QStringList, heard);
    fake::Environment env;
    Listener reader;
    before();
    fake::Environment::settle();
    auto* start = qobject_cast<QAbstractButton*>(from());
    reach(start);
    const bool chosen = start->isChecked();
    fake::Environment::settle();
    reader.events.clear();
    type(key);
    auto* target = qobject_cast<QAbstractButton*>(to());
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->isChecked(), chosen);
    QCOMPARE(reader.announcements(), heard);
    QCOMPARE(reader.noise(), QStringList());
}

// A group's title is told once, as the name of the panel the focus enters:
// no control in it is labelled by it as well (a screen reader would say it
// before each of them), a group box without a title takes none from the
// group around it, and a frame that holds controls is a pane, not a window.
void AccessibilityTest::groupTitleToldOnce() {
    fake::Environment env;
    form<Form43>()->Show();
    form<Form2>()->Show();
    QCOMPARE(QAccessible::queryAccessibleInterface(form<Form43>()->Frame2)->text(QAccessible::Name),
             QStringLiteral("学习模式"));
    QList<QWidget*> inGroups{form<Form43>()->Option1(0), form<Form43>()->Option1(1), form<Form2>()->Optton(1)};
    for (QGroupBox* g : form<Form2>()->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty()) {
            QCOMPARE(QAccessible::queryAccessibleInterface(g)->text(QAccessible::Name), QString());
            inGroups << g;
        }
    }
    QVERIFY(inGroups.size() > 4);
    for (QWidget* w : inGroups) {
        const auto labels = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
        QVERIFY2(labels.isEmpty(), qPrintable(describe(w)));
    }
    for (Form* f : {static_cast<Form*>(form<Form43>()), static_cast<Form*>(form<Form2>())}) {
        for (QFrame* frame : f->findChildren<QFrame*>()) {
            if (QLatin1String(frame->metaObject()->className()) == QLatin1String("QFrame"))
                QCOMPARE(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Pane);
        }
    }
}

void AccessibilityTest::loginPageTakesTheNumber_data() {
    QTest::addColumn<Scene>("back");
    QTest::newRow("back from the details page") << Scene([] {
        reach(form<Form13>()->Image3); // 重输准考证号
        type(Qt::Key_Space);
    });
    QTest::newRow("the next exam-mode entry") << Scene([] {
        reach(form<Form13>()->Image2); // 退出
        type(Qt::Key_Space);
        reach(form<Form43>()->Command4); // 确定, exam mode still chosen
        type(Qt::Key_Space);
    });
}

// Every time the login page comes up, the keyboard is in the number field:
// a digit typed goes there, and the field is what a screen reader says.
void AccessibilityTest::loginPageTakesTheNumber() {
    QFETCH(Scene, back);
    fake::Environment env;
    Listener reader;
    form<Form43>()->Show();
    form<Form43>()->Option1(1)->setValue(true);
    form<Form43>()->Command4_Click();
    Form12* login = form<Form12>();
    reach(login->Image5); // 下一步
    type(Qt::Key_Space);  // the confirmation's default is Yes
    QVERIFY(form<Form13>()->isVisible() && !login->isVisible());
    reader.events.clear();
    back();
    QVERIFY(QTest::qWaitForWindowActive(login));
    fake::Environment::settle();
    QCOMPARE(QApplication::focusWidget(), login->Text1);
    QCOMPARE(lastFocus(reader), focusOn(QAccessible::EditableText, QStringLiteral("准考证号")));
    login->Text1->end(false);
    type(Qt::Key_9);
    QCOMPARE(login->Text1->Text(), QStringLiteral("4287362547189"));
    QCOMPARE(reader.noise(), QStringList());
}

// The progress view's marks say in words which items are answered: each
// number is read with "已作答" or "未作答", not by its colour alone.
void AccessibilityTest::progressMarksInWords() {
    fake::Environment env;
    examflow::startExam(env, 0.1);
    form<Form16>()->Image3_Click();
    answerQuestion(2, false);
    form<Form20>()->Image3_Click();
    form<Form16>()->Image14_Click();
    form<Form16>()->Image5(1)->click(); // the Excel task's material folder
    form<Form42>()->Label2_Click();
    Form15* view = form<Form15>();
    const auto read = [view](int n) {
        return QAccessible::queryAccessibleInterface(view->Label3(n))->text(QAccessible::Name);
    };
    QCOMPARE(read(1), QStringLiteral("1 未作答"));
    QCOMPARE(read(2), QStringLiteral("2 已作答"));
    QCOMPARE(read(20), QStringLiteral("20 未作答"));
    QCOMPARE(read(21), QStringLiteral("21 未作答"));
    QCOMPARE(read(22), QStringLiteral("22 已作答"));
}

// Each row of the result sheet is one stop that reads the whole row; its
// cells still take the mouse, and a row written while the sheet is up is
// read as it is now.
void AccessibilityTest::resultSheetRowsInWords() {
    fake::Environment env;
    Listener reader;
    examHandedIn(env);
    form<Form15>()->Command1->click();
    Form1* sheet = form<Form1>();
    QVERIFY(sheet->isVisible());
    const auto row = [sheet](int n) {
        return QAccessible::queryAccessibleInterface(sheet->Label3(n))->text(QAccessible::Name);
    };
    const QString key1 = store().Answer(1), key2 = store().Answer(2), key4 = store().Answer(4);
    const QString wrong2 = kLetters.mid((kLetters.indexOf(key2) + 1) % 4, 1);
    QCOMPARE(row(1), QStringLiteral("第1题，选择题，1分。你选择的答案：%1，本题正确答案：%1。做对试题").arg(key1));
    QCOMPARE(row(2),
             QStringLiteral("第2题，选择题，1分。你选择的答案：%1，本题正确答案：%2。做错试题").arg(wrong2, key2));
    QCOMPARE(row(4), QStringLiteral("第4题，选择题，1分。本题正确答案：%1。未做试题").arg(key4));
    QCOMPARE(row(21), QStringLiteral("第21题，字处理，30分"));
    QCOMPARE(row(23), QStringLiteral("第23题，演示文稿，20分"));
    for (int n = 1; n <= 23; ++n) {
        for (LineBox* cell : {sheet->Text3(n), sheet->Text4(n), sheet->Text5(n)})
            QCOMPARE(cell->focusPolicy(), Qt::ClickFocus);
    }
    // A letter typed into a cell is read with its row.
    reader.events.clear();
    sheet->Text5(4)->setText(QStringLiteral("B"));
    fake::Environment::settle();
    QVERIFY(row(4).contains(QStringLiteral("你选择的答案：B")));
    QCOMPARE(reader.noise(), QStringList());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
