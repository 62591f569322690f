// The study subjects: the subject table's lookups, the chapter key read live
// from the study-subject window, the window itself from the main menu's
// "考点练习" back to the menu, and its practice button with the pages it
// opens.
#include "support/contentcheck.h"
#include "support/fakeplatform.h"

#include "common/form.h"
#include "common/vb.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "shell/form60.h"
#include "study/chapterkey.h"
#include "study/form2.h"
#include "study/studysubjects.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Collects each entry by index from 0 to ListCount() - 1, so the order is the list's own. An empty
// list gives an empty QStringList. The tests compare whole chapter and type lists against this
// order.
QStringList items(const ListBox* list) {
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->List(i);
    return out;
}

// The outline of (subject, position) as the content file has it.
QString fileOutline(int subject, int position) {
    // Reads the content file again on every call. If the "chapters" key is missing, toArray()
    // gives an empty array and the search below finds nothing.
    const QJsonArray chapters = contentcheck::document(QStringLiteral("study/outlines.json"))
                                    .object()
                                    .value(QStringLiteral("chapters"))
                                    .toArray();
    // A linear search that returns on the first entry whose subject and position both match, so a
    // later duplicate entry would never be read.
    for (const QJsonValue& v : chapters) {
        const QJsonObject c = v.toObject();
        if (c.value(QStringLiteral("subject")).toInt() == subject &&
            c.value(QStringLiteral("position")).toInt() == position) {
            QStringList lines;
            for (const QJsonValue& l : c.value(QStringLiteral("outline")).toArray())
                lines << l.toString();
            // The lines are joined with "\r\n" and nothing is added after the last one. This
            // matches the box text checked in sampleOutlineCharacterForCharacter, whose last line
            // has no line break.
            return lines.join(QStringLiteral("\r\n"));
        }
    }
    // With no match the result is a null string. everyChapterShowsItsOwnOutline checks that the
    // expected outline is not empty, so a missing entry fails there instead of matching an empty
    // box.
    return {};
}

// Opens the window the way the learner does: from the main menu.
Form2* openFromMenu() {
    // The menu must be shown before its button is clicked. openingFromTheMenu checks that the
    // click unloads the menu and loads Form2.
    form<Form60>()->Show();
    QTest::mouseClick(form<Form60>()->Command2, Qt::LeftButton);
    return form<Form2>();
}

// Picks a subject and a chapter the way the learner does.
void choose(Form2* w, int subject, int position) {
    // Clicking an option runs the window's own handler, which refills List1 and selects position
    // 0, as choosingASubject checks.
    QTest::mouseClick(w->Optton(subject), Qt::LeftButton);
    // The row is set only when it differs, so position 0 relies on the reset that the option click
    // has just made.
    if (position != w->List1->ListIndex())
        w->List1->setCurrentRow(position); // a selection by the learner
}

} // namespace

// The slots fall into four groups: table lookups that need no window, the window itself, the
// practice button, and the way back to the menu. Each test that touches a window builds its own
// fake::Environment.
class StudyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstSetFollowsTheReadersOrder_data();
    void firstSetFollowsTheReadersOrder();
    void practicePageAndExerciseTypes_data();
    void practicePageAndExerciseTypes();

    void openingFromTheMenu();
    void designOfTheWindow();
    void choosingASubject_data();
    void choosingASubject();
    void everyChapterShowsItsOwnOutline();
    void sampleOutlineCharacterForCharacter();
    void editsAreLostOnTheNextSelection();
    void chapterKeyIsReadLive();

    void emptyOutlineBoxStopsThePracticeButton_data();
    void emptyOutlineBoxStopsThePracticeButton();
    void practiceButtonOpensTheBasicsPage_data();
    void practiceButtonOpensTheBasicsPage();
    void basicsPageReturnShowsTheWindowUnchanged_data();
    void basicsPageReturnShowsTheWindowUnchanged();
    void practiceButtonForOfficeSubjects_data();
    void practiceButtonForOfficeSubjects();

    void returnGoesBackToTheMenu_data();
    void returnGoesBackToTheMenu();
};

// ---- StudySubjectTable ------------------------------------------------------

void StudyTest::firstSetFollowsTheReadersOrder_data() {
    // Each row gives the options that read as selected and the first one that each reader order
    // finds; 0 means none was found.
    QTest::addColumn<QList<int>>("set");
    QTest::addColumn<int>("forTheList");
    QTest::addColumn<int>("forPractice");
    // With nothing selected, both orders give 0.
    QTest::newRow("none") << QList<int>{} << 0 << 0;
    QTest::newRow("1") << QList<int>{1} << 1 << 1;
    QTest::newRow("14") << QList<int>{14} << 14 << 14;
    QTest::newRow("4") << QList<int>{4} << 4 << 4;
    // Two at once cannot happen in the window; it shows which order each reader uses.
    QTest::newRow("2 and 12") << QList<int>{12, 2} << 2 << 12;
    // From {4, 11}, the list order gives 4 and the practice order gives 11. So kChapterListOrder
    // checks 4 before 11 and kPracticeOrder checks 11 before 4; the row above shows the same for 2
    // and 12.
    QTest::newRow("11 and 4") << QList<int>{4, 11} << 4 << 11;
    // 0, 5 and 15 are in neither order, so both reads give 0.
    QTest::newRow("not an option") << QList<int>{0, 5, 15} << 0 << 0;
}

void StudyTest::firstSetFollowsTheReadersOrder() {
    QFETCH(QList<int>, set);
    QFETCH(int, forTheList);
    QFETCH(int, forPractice);
    // firstSet takes a predicate, so the lookup can be tested against a plain list without loading
    // the window.
    const auto isSet = [&](int k) { return set.contains(k); };
    QCOMPARE(study::firstSet(study::kChapterListOrder, isSet), forTheList);
    QCOMPARE(study::firstSet(study::kPracticeOrder, isSet), forPractice);
}

void StudyTest::practicePageAndExerciseTypes_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("types");
    const int basics = int(study::PracticePage::PublicBasics);
    const int chapter = int(study::PracticePage::ChapterChoice);
    const QStringList choice{QStringLiteral("选择题")};
    const QStringList both{QStringLiteral("选择题"), QStringLiteral("操作题")};
    // Subjects 11 to 14 go to the public basics page with only 选择题. Subject 1 goes to the chapter
    // choice page with only 选择题, and subjects 2 to 4 go there with both types.
    for (int k : {11, 12, 13, 14})
        QTest::addRow("%d", k) << k << basics << choice;
    QTest::newRow("1") << 1 << chapter << choice;
    for (int k : {2, 3, 4})
        QTest::addRow("%d", k) << k << chapter << both;
}

void StudyTest::practicePageAndExerciseTypes() {
    QFETCH(int, subject);
    QFETCH(int, page);
    QFETCH(QStringList, types);
    // The page enum is cast to int because the data column stores an int.
    QCOMPARE(int(study::practicePage(subject)), page);
    QCOMPARE(study::exerciseTypes(subject), types);
}

// ---- The window ---------------------------------------------------------------

void StudyTest::openingFromTheMenu() {
    fake::Environment env;
    Form60* menu = form<Form60>();
    menu->Show();
    QVERIFY(menu->Command2->isEnabled());
    QCOMPARE(menu->Command2->Caption(), QStringLiteral("考点练习"));
    QTest::mouseClick(menu->Command2, Qt::LeftButton);
    // The menu is unloaded, not merely hidden.
    QVERIFY(!isLoaded<Form60>());
    QVERIFY(isLoaded<Form2>());
    Form2* w = form<Form2>();
    QVERIFY(w->Visible());

    // Load → Optton(1).Click → List1.Click, all before the Show returned.
    QVERIFY(w->Optton(1)->Value());
    // Exactly one option is set: each option's value must equal whether its key is 1.
    for (const auto& [k, o] : w->Optton)
        QCOMPARE(o->Value(), k == 1);
    QCOMPARE(items(w->List1), study::subject(1)->chapters);
    QCOMPARE(w->List1->ListIndex(), 0);
    QCOMPARE(w->List1->Text(), QStringLiteral("概述"));
    const QString text = w->Text1->Text();
    QVERIFY(text.startsWith(QStringLiteral("  考点一:计算机的发展\r\n")));
    // For subject 1, position 0, the outline has 18 lines when split on "\r\n" and 7 "  考点"
    // headings.
    QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 18);
    QCOMPARE(text.count(QStringLiteral("  考点")), 7);
    QVERIFY(w->Command1->isEnabled());

    // The outline box has the focus on opening.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The focus is checked only once the window is active, because a window that is not active has
    // no application focus widget.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Text1));
    // Pending events are processed first, so that a quit queued by closing the menu would show up
    // as a count above 0.
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void StudyTest::designOfTheWindow() {
    fake::Environment env;
    Form2* w = form<Form2>();
    QCOMPARE(w->Caption(), QStringLiteral("学习科目"));
    // The design size is given in twips and converted by vb::twips.
    QCOMPARE(w->size(), QSize(vb::twips(10875), vb::twips(6615)));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->Frame2->title(), QStringLiteral("选择学习章节"));
    QCOMPARE(w->Frame1->title(), QStringLiteral("考点概述"));
    QCOMPARE(w->Label1->Caption(), QStringLiteral("——公共基础知识——"));
    QCOMPARE(w->Label2->Caption(), QStringLiteral("——MS Office高级应用——"));
    QCOMPARE(w->Command1->Caption(), QStringLiteral("本章节同步习题训练"));
    QCOMPARE(w->Command3->Caption(), QStringLiteral("返回"));
    // The outline box is editable; later tests type into it, replace its text and empty it.
    QVERIFY(!w->Text1->Locked());

    // The options top to bottom, with their captions, all in one group.
    QList<int> shown;
    // Each option is paired with its top edge. After sorting by top, each one is mapped back to
    // its key by comparing pointers, which gives the key order from top to bottom.
    QList<QPair<int, OptionButton*>> byTop;
    for (const auto& [k, o] : w->Optton) {
        // All options share Frame3 as parent, so they form one exclusive group.
        QCOMPARE(o->parentWidget(), static_cast<QWidget*>(w->Frame3));
        QCOMPARE(o->Caption(), study::subject(k)->caption);
        byTop.append({o->y(), o});
    }
    std::sort(byTop.begin(), byTop.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [top, o] : byTop) {
        for (const auto& [k, candidate] : w->Optton) {
            if (candidate == o)
                shown << k;
        }
    }
    QCOMPARE(shown, (QList<int>{11, 12, 13, 14, 1, 2, 3, 4}));
    // Label1 heads the basics options 11 to 14, and Label2 lies between them and the office
    // options 1 to 4.
    QVERIFY(w->Label1->y() < w->Optton(11)->y() && w->Optton(14)->y() < w->Label2->y() &&
            w->Label2->y() < w->Optton(1)->y());

    // Tab order: the box, options 2, 3, 4, 1, 14, 12, 13, 11, the list and the two buttons.
    const QList<QWidget*> expected{w->Text1,      w->Optton(2),  w->Optton(3),  w->Optton(4),
                                   w->Optton(1),  w->Optton(14), w->Optton(12), w->Optton(13),
                                   w->Optton(11), w->List1,      w->Command1,   w->Command3};
    // Walks the focus chain from Text1 and keeps only the expected widgets, so other focusable
    // widgets along the way do not matter; only the relative order is compared.
    QList<QWidget*> chain;
    QWidget* at = w->Text1;
    do {
        if (expected.contains(at))
            chain << at;
        at = at->nextInFocusChain();
    } while (at != w->Text1 && chain.size() < expected.size());
    QCOMPARE(chain, expected);
}

void StudyTest::choosingASubject_data() {
    // One row per subject in the table, named by option number and caption.
    QTest::addColumn<int>("subject");
    for (const study::Subject& s : study::subjectTable())
        QTest::addRow("%d %s", s.option, qPrintable(s.caption)) << s.option;
}

void StudyTest::choosingASubject() {
    QFETCH(int, subject);
    fake::Environment env;
    Form2* w = openFromMenu();
    // Start elsewhere, on a later chapter, so that the change is visible.
    choose(w, subject == 3 ? 4 : 3, 2);
    // The start subject is 3, or 4 when the subject under test is 3, so this click always changes
    // the subject.
    QTest::mouseClick(w->Optton(subject), Qt::LeftButton);
    QVERIFY(w->Optton(subject)->Value());
    QCOMPARE(items(w->List1), study::subject(subject)->chapters);
    QCOMPARE(w->List1->ListIndex(), 0);
    QCOMPARE(w->Text1->Text(), fileOutline(subject, 0));
    QVERIFY(w->Command1->isEnabled());
    // After the switch, the key holds the new subject at position 0.
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{subject, 0}));
}

void StudyTest::everyChapterShowsItsOwnOutline() {
    fake::Environment env;
    Form2* w = openFromMenu();
    QSet<QString> seen;
    int count = 0;
    for (const study::Subject& s : study::subjectTable()) {
        QTest::mouseClick(w->Optton(s.option), Qt::LeftButton);
        // Walk the list from the last chapter up, so that every position is a change.
        for (int p = int(s.chapters.size()) - 1; p >= 0; --p) {
            // This sets the index directly, unlike the setCurrentRow call that choose() uses.
            w->List1->setListIndex(p);
            const QString expected = fileOutline(s.option, p);
            QVERIFY(!expected.isEmpty());
            QCOMPARE(w->Text1->Text(), expected);
            seen.insert(expected);
            ++count;
        }
    }
    // 47 chapters across all subjects. The 47 distinct outlines show that no two chapters share
    // one.
    QCOMPARE(count, 47);
    QCOMPARE(seen.size(), 47); // same positions of other subjects show other outlines
}

void StudyTest::sampleOutlineCharacterForCharacter() {
    fake::Environment env;
    Form2* w = openFromMenu();
    // Subject 11, position 1, is a chapter whose outline has sub-points under a heading.
    choose(w, 11, 1);
    QCOMPARE(w->List1->Text(), QStringLiteral("数据结构的基本概念"));
    QCOMPARE(w->Text1->Text(), QStringLiteral("  考点一:数据结构的定义\r\n"
                                              "   （1）数据的逻辑结构\r\n"
                                              "   （2）数据的存储结构\r\n"
                                              "  考点二:数据结构的图形表示\r\n"
                                              "  考点三:线性结构与非线性结构"));
    choose(w, 11, 6);
    QCOMPARE(w->List1->Text(), QStringLiteral("查找技术"));
    // A two-line outline: only one "\r\n", between the lines.
    QCOMPARE(w->Text1->Text(), QStringLiteral("  考点一:顺序查找\r\n  考点二:二分查找"));
}

void StudyTest::editsAreLostOnTheNextSelection() {
    fake::Environment env;
    Form2* w = openFromMenu();
    // Typed notes stay in the box until the next selection.
    QTest::keyClicks(w->Text1, QStringLiteral("my notes"));
    QVERIFY(w->Text1->Text().contains(QStringLiteral("my notes")));
    // Choosing a row replaces the box with that chapter's outline and drops the typed notes.
    w->List1->setCurrentRow(3);
    QCOMPARE(w->Text1->Text(), fileOutline(1, 3));
    w->Text1->setText(QStringLiteral("笔记"));
    // Switching the subject also replaces a text set by code; subject 12 lists three chapters.
    QTest::mouseClick(w->Optton(12), Qt::LeftButton);
    QCOMPARE(items(w->List1), (QStringList{QStringLiteral("程序设计方法与风格"), QStringLiteral("结构化程序设计"),
                                           QStringLiteral("面向对象的程序设计")}));
    QCOMPARE(w->Text1->Text(), fileOutline(12, 0));
}

void StudyTest::chapterKeyIsReadLive() {
    fake::Environment env;
    // Reading the key touches the window: not loaded, it loads at subject 1, position 0.
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{1, 0}));
    QVERIFY(isLoaded<Form2>());
    Form2* w = form<Form2>();
    w->Show();
    choose(w, 3, 2);
    // This order holds only the office options, so it cannot find a basics subject.
    const std::array<int, 4> officeOnly{1, 2, 3, 4};
    QCOMPARE(study::readChapterKey(officeOnly), (chapters::ChapterKey{3, 2}));
    QCOMPARE(study::readChapterKey(study::kChapterListOrder), (chapters::ChapterKey{3, 2}));
    choose(w, 13, 4);
    // With 13 selected, no office option is set: the subject part reads 0, but the position 4 is
    // still read from the list.
    QCOMPARE(study::readChapterKey(officeOnly), (chapters::ChapterKey{0, 4}));
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{13, 4}));
    // Hiding keeps the window loaded, so the key still reads from its controls.
    w->Hide(); // hidden, the key is still there
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{13, 4}));
}

// ---- The practice button ---------------------------------------------------------

void StudyTest::emptyOutlineBoxStopsThePracticeButton_data() {
    // One basics subject and one office subject, since they lead to different practice pages.
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::newRow("public basics") << 14 << 3;
    QTest::newRow("office part") << 2 << 4;
}

void StudyTest::emptyOutlineBoxStopsThePracticeButton() {
    QFETCH(int, subject);
    QFETCH(int, position);
    fake::Environment env;
    Form2* w = openFromMenu();
    choose(w, subject, position);
    // The box is emptied the way a learner does it, by selecting all and pressing Delete.
    w->Text1->selectAll();
    QTest::keyClick(w->Text1, Qt::Key_Delete);
    QCOMPARE(w->Text1->Text(), QString());
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    // Exactly one box is shown, owned by the study window.
    QCOMPARE(env.messages.shown.size(), 1);
    const fake::Box& box = env.messages.shown.first();
    QCOMPARE(box.text, QStringLiteral("请先选择学习章节"));
    QCOMPARE(box.flags, int(platform::MbOk)); // OK only, no icon
    QCOMPARE(box.title, QString());           // the program's title
    QCOMPARE(box.owner, static_cast<QWidget*>(w));
    QVERIFY(w->Visible());
    // The refusal leaves the window shown and the key unchanged. No practice page is loaded.
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{subject, position}));
    QCOMPARE(w->Text1->Text(), QString());
    QVERIFY(!isLoaded<Form6>());
}

void StudyTest::practiceButtonOpensTheBasicsPage_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("chapter");
    // A null boxText keeps the outline. A single blank shows that only a truly empty box is
    // refused; whitespace is not trimmed.
    QTest::addColumn<QString>("boxText"); // null: the outline as shown
    QTest::newRow("11 first") << 11 << 0 << QStringLiteral("算法") << QString();
    QTest::newRow("12 last") << 12 << 2 << QStringLiteral("面向对象的程序设计") << QString();
    QTest::newRow("13 middle") << 13 << 3 << QStringLiteral("软件测试") << QString();
    QTest::newRow("14, box a single blank") << 14 << 1 << QStringLiteral("数据模型") << QStringLiteral(" ");
}

void StudyTest::practiceButtonOpensTheBasicsPage() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(QString, chapter);
    QFETCH(QString, boxText);
    fake::Environment env;
    Form2* w = openFromMenu();
    choose(w, subject, position);
    // isNull, not isEmpty, tells "keep the outline" apart from a text to set.
    if (!boxText.isNull())
        w->Text1->setText(boxText); // any text at all counts as not empty
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    QVERIFY(env.messages.shown.isEmpty());
    QVERIFY(isLoaded<Form6>());
    Form6* page = form<Form6>();
    QVERIFY(page->Visible());
    QCOMPARE(page->Label3->Caption(), study::subject(subject)->caption);
    QCOMPARE(page->Label4->Caption(), chapter);
    // The basics page lists only 选择题, as exerciseTypes gives for subjects 11 to 14.
    QCOMPARE(items(page->List1), QStringList{QStringLiteral("选择题")});
    QCOMPARE(page->List1->ListIndex(), 0);
    // The page's text mentions “单元测验” and cannot be edited.
    QVERIFY(page->Text1->Text().contains(QStringLiteral("“单元测验”")));
    QVERIFY(page->Text1->Locked());

    // Hidden, never unloaded: the key stays readable while the page is open.
    QVERIFY(isLoaded<Form2>());
    QVERIFY(!w->Visible());
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{subject, position}));
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void StudyTest::basicsPageReturnShowsTheWindowUnchanged_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("返回") << false;
    QTest::newRow("close box") << true;
}

void StudyTest::basicsPageReturnShowsTheWindowUnchanged() {
    QFETCH(bool, byCloseBox);
    fake::Environment env;
    Form2* w = openFromMenu();
    choose(w, 13, 2);
    // A note is appended so that the check after returning can show the box was not reloaded.
    w->Text1->setText(w->Text1->Text() + QStringLiteral("\r\n我的笔记"));
    const QString text = w->Text1->Text();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    Form6* page = form<Form6>();
    page->Show();
    if (byCloseBox)
        page->close();
    else
        QTest::mouseClick(page->Command5, Qt::LeftButton);

    // Both ways of leaving unload the page.
    QVERIFY(!isLoaded<Form6>());
    // The same Form2 pointer shows that the window was not reloaded.
    QCOMPARE(form<Form2>(), w); // the same window, no handler of it ran
    QVERIFY(w->Visible());
    QVERIFY(w->Optton(13)->Value());
    QCOMPARE(items(w->List1), study::subject(13)->chapters);
    QCOMPARE(w->List1->ListIndex(), 2);
    // The text, note included, is exactly what it was before the click.
    QCOMPARE(w->Text1->Text(), text);

    // A second visit starts the page afresh.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Reopened, the page lists only 选择题 again.
    QCOMPARE(items(form<Form6>()->List1), QStringList{QStringLiteral("选择题")});
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void StudyTest::practiceButtonForOfficeSubjects_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("1") << 1 << 0 << QStringLiteral("概述");
    QTest::newRow("3 Excel公式和函数") << 3 << 2 << QStringLiteral("Excel公式和函数");
    // Position 6 is the last, so subject 4 lists seven chapters.
    QTest::newRow("4 last") << 4 << 6 << QStringLiteral("幻灯片的放映和输出");
}

void StudyTest::practiceButtonForOfficeSubjects() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(QString, chapter);
    fake::Environment env;
    Form2* w = openFromMenu();
    choose(w, subject, position);
    const QString text = w->Text1->Text();
    QTest::mouseClick(w->Command1, Qt::LeftButton);

    // The chapter choice page, at its first question, with the names and the types.
    QVERIFY(env.messages.shown.isEmpty());
    QVERIFY(isLoaded<Form40>());
    Form40* page = form<Form40>();
    QVERIFY(page->Visible());
    QCOMPARE(page->Label3->Caption(), study::subject(subject)->caption);
    QCOMPARE(page->Label4->Caption(), chapter);
    // The type list comes from exerciseTypes, so it has one entry for subject 1 and two for
    // subjects 2 to 4.
    QCOMPARE(items(page->List1), study::exerciseTypes(subject));
    QCOMPARE(page->List1->ListIndex(), 0);
    // The page starts at its first question, whose text begins "1.".
    QVERIFY(page->Text1->Text().startsWith(QStringLiteral("1.")));
    // Office subjects open neither Form6 nor Form7.
    QVERIFY(!isLoaded<Form6>() && !isLoaded<Form7>());

    // Hidden with its key, for the page's bank.
    QVERIFY(isLoaded<Form2>());
    QVERIFY(!w->Visible());
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{subject, position}));
    // The outline box is unchanged while the window is hidden behind the page.
    QCOMPARE(w->Text1->Text(), text);
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

// ---- Back to the menu -------------------------------------------------------------

void StudyTest::returnGoesBackToTheMenu_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("返回") << false;
    QTest::newRow("close box") << true;
}

void StudyTest::returnGoesBackToTheMenu() {
    QFETCH(bool, byCloseBox);
    fake::Environment env;
    Form2* w = openFromMenu();
    // Position 2 of subject 3 is chosen before leaving, so the reset on the next visit can be
    // seen.
    choose(w, 3, 2);
    if (byCloseBox)
        w->close();
    else
        QTest::mouseClick(w->Command3, Qt::LeftButton);
    // Leaving unloads the window, which is why the next visit starts over.
    QVERIFY(!isLoaded<Form2>());
    QVERIFY(form<Form60>()->Visible());
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);

    // The next visit starts again at subject 1, position 0.
    w = openFromMenu();
    // The next visit starts again at subject 1, with option 3 cleared.
    QVERIFY(w->Optton(1)->Value() && !w->Optton(3)->Value());
    QCOMPARE(w->List1->ListIndex(), 0);
    QCOMPARE(w->List1->Text(), QStringLiteral("概述"));
    QCOMPARE(w->Text1->Text(), fileOutline(1, 0));
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order. A
// slot's _data function supplies its rows first, and the slot runs once per row.
QTEST_MAIN(StudyTest)
#include "tst_study.moc"
