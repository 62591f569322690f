// The chapter practice: the two row tables and the writes of a bank into the
// item store, the loads against the bank files, the choice page and the task
// page opened as the learner opens them, the exercise-type switch, the way
// back to the study-subject window and the pages of chapters without a bank.
#include "support/contentcheck.h"
#include "support/fakeplatform.h"
#include "support/practiceflow.h"

#include "common/form.h"
#include "common/itemstore.h"
#include "content/chapters/chapterbanks.h"
#include "practice/form40.h"
#include "practice/form7.h"
#include "shell/form60.h"
#include "shell/form9.h"
#include "study/chapterkey.h"
#include "study/form2.h"
#include "study/studysubjects.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QTest>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QStringList kBothTypes{QStringLiteral("选择题"), QStringLiteral("操作题")};

// Copies a ListBox's entries through its own ListCount and List accessors, so a whole list can be
// checked in one QCOMPARE; an empty list gives an empty QStringList.
QStringList items(const ListBox* list) {
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->List(i);
    return out;
}

// Chapters without a bank: Word "公式编辑器" has none of either kind,
// PowerPoint "幻灯片的放映和输出" no task bank, subject 1 no task banks.
bool isOfficeChapter(int subject, int position) {
    // True only for subjects 1 to 4 that exist and a position inside that subject's chapter list.
    // A position of -1 or past the end, subject 0, or subjects 11 to 14 all give false. The null
    // check on s comes before chapters.size(), and && short-circuits, so an unknown subject is
    // never dereferenced.
    const study::Subject* s = study::subject(subject);
    return subject >= 1 && subject <= 4 && s && position >= 0 && position < s->chapters.size();
}
bool hasChoiceBank(int subject, int position) {
    // Every office chapter has a choice bank except subject 2, position 3.
    return isOfficeChapter(subject, position) && !(subject == 2 && position == 3);
}
// Task banks exclude all of subject 1, subject 2 position 3 and subject 4 position 6. These rules
// produce the counts of 26 and 18 that rowTables checks.
bool hasTaskBank(int subject, int position) {
    return isOfficeChapter(subject, position) && subject != 1 && !(subject == 2 && position == 3) &&
           !(subject == 4 && position == 6);
}

// Joins a JSON array of line strings with CRLF, the form the store holds multi-line fields in. A
// value that is not an array reads as an empty array, so the result is an empty string.
QString joined(const QJsonValue& lines) {
    QStringList out;
    for (const QJsonValue& l : lines.toArray())
        out << l.toString();
    return out.join(kCrLf);
}

// A bank as its file has it, read without the program's parser.
QJsonArray fileEntries(const QString& kind, int subject, int position, const QString& field) {
    // Builds the path from kind, subject and position. For example, kind "choice", subject 3 and
    // position 2 give "chapters/choice/3-2.json". A missing field yields an empty array, so the
    // later size comparison fails instead of indexing past the end.
    return contentcheck::document(QStringLiteral("chapters/%1/%2-%3.json").arg(kind).arg(subject).arg(position))
        .object()
        .value(field)
        .toArray();
}

// Fills index 0 to 70 of every array with a mark of its own, so that every
// write shows.
void markEverything(ItemStore& s, const QString& mark) {
    // Writes mark plus the index into slot i of all ten arrays (for example "old7" at index 7).
    // Any slot a load writes then differs from its mark. Index 0 is marked too, so a write below
    // the first item would show.
    for (int i = 0; i <= 70; ++i) {
        for (ItemArray* a : {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.UserAnswer, &s.Answer,
                             &s.Analysis, &s.TaskText, &s.TaskSolution})
            a->set(i, mark + QString::number(i));
    }
}

// Builds n items whose stem, options and explanation all carry the tag and index, while the first
// field is left empty. The key is the letter at i % 4: item 1 gets B, 2 gets C, 3 gets D and 4
// gets A. This lets writesIntoTheStore check every field of every slot.
chapters::ChoiceBank fixtureChoiceBank(const QString& tag, int n) {
    chapters::ChoiceBank bank;
    for (int i = 1; i <= n; ++i) {
        const QString t = tag + QString::number(i);
        bank.items.push_back({QString(),
                              QStringLiteral("%1.stem ").arg(i) + t,
                              {QStringLiteral("(A) ") + t, QStringLiteral("(B) ") + t, QStringLiteral("(C) ") + t,
                               QStringLiteral("(D) ") + t},
                              QStringLiteral("ABCD").at(i % 4),
                              QStringLiteral("why ") + t});
    }
    return bank;
}

// Each statement is two lines joined by CRLF and numbered by j. The solution carries only the tag,
// so all solutions in one fixture bank are identical. That is why only TaskSolution(1) is compared
// by content.
chapters::TaskBank fixtureTaskBank(const QString& tag, int n) {
    chapters::TaskBank bank;
    for (int j = 1; j <= n; ++j)
        bank.tasks.push_back({QStringLiteral("1.do ") + tag + QString::number(j) + kCrLf + QStringLiteral("2.more"),
                              QStringLiteral("第1题操作步骤：") + kCrLf + QStringLiteral("  （1）") + tag});
    return bank;
}

using practiceflow::studyWindowAt;

// The choice page of a chapter, opened by the practice button.
Form40* openChoicePage(int subject, int position) {
    // studyWindowAt leaves the study window at that subject and chapter. Clicking Command1 there
    // is what opens the choice page, and form<Form40>() returns the instance it made.
    Form2* w = studyWindowAt(subject, position);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    return form<Form40>();
}

// The task page of a chapter, through the choice page's exercise-type list.
Form7* openTaskPage(int subject, int position) {
    // The returned choice page is not kept: the switch test shows that Form40 is unloaded once the
    // task page opens.
    Form40* choices = openChoicePage(subject, position);
    choices->List1->setCurrentRow(1); // the learner picks "操作题"
    return form<Form7>();
}

// How the learner chooses the exercise type that is already shown.
enum class TypeGesture { SetListIndex, ClickBelowTheItems, CtrlClick, ItemPress };

// Left-clicks the button the given number of times; zero does nothing.
void press(QAbstractButton* b, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(b, Qt::LeftButton);
}

// Maps the stored answer letter of an item to its position in "ABCD", which is the index of the
// matching option button. A letter outside ABCD gives -1.
int keyIndex(int item) { return int(QStringLiteral("ABCD").indexOf(store().Answer(item))); }

} // namespace

// Registers TypeGesture with Qt's type system, which QTest::addColumn<TypeGesture> and QFETCH need
// to carry it as test data.
Q_DECLARE_METATYPE(TypeGesture)

class PracticeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowTables();
    // QtTest runs each _data slot to build a table of named rows, then runs the slot of the same
    // name once per row, reading the columns with QFETCH.
    void chooseRow_data();
    void chooseRow();
    void writesIntoTheStore();
    void noMatchWritesNothing_data();
    void noMatchWritesNothing();
    void choiceLoadMatchesTheFile_data();
    void choiceLoadMatchesTheFile();
    void taskLoadMatchesTheFile_data();
    void taskLoadMatchesTheFile();

    void choicePageOpensAtItemOne_data();
    void choicePageOpensAtItemOne();
    void choiceLimitsShowTheirNoticeOverAClearedPage_data();
    void choiceLimitsShowTheirNoticeOverAClearedPage();
    void judgingAndTheExplanation();
    void optionsShowAsStored();
    void taskNavigation_data();
    void taskNavigation();
    void rightPressOnTheTextBoxes();

    void switchStartsTheOtherPageAfresh();
    void choosingTheTypeShownChangesNothing_data();
    void choosingTheTypeShownChangesNothing();
    void backToTheStudyWindow_data();
    void backToTheStudyWindow();
    void chaptersWithoutABank();
};

// ---- Row tables and the store ---------------------------------------------------

void PracticeTest::rowTables() {
    // Pairs are taken in each table's own order, so the QCOMPARE against the expected lists below
    // also checks row order.
    QList<QPair<int, int>> choiceRows, taskRows;
    for (const chapters::BankRow& r : chapters::choiceBankTable())
        choiceRows.append({r.subject, r.position});
    for (const chapters::BankRow& r : chapters::taskBankTable())
        taskRows.append({r.subject, r.position});
    QList<QPair<int, int>> choiceWant, taskWant;
    // Walks subjects 1 to 4 chapter by chapter, so the expected lists are in subject order, then
    // position order.
    for (int k : {1, 2, 3, 4}) {
        for (int p = 0; p < study::subject(k)->chapters.size(); ++p) {
            if (hasChoiceBank(k, p))
                choiceWant.append({k, p});
            if (hasTaskBank(k, p))
                taskWant.append({k, p});
        }
    }
    // These counts pin the helper rules themselves, so a slip in hasChoiceBank or hasTaskBank
    // cannot make the table comparison pass by accident.
    QCOMPARE(choiceWant.size(), 26);
    QCOMPARE(taskWant.size(), 18);
    QCOMPARE(choiceRows, choiceWant); // in subject and position order
    QCOMPARE(taskRows, taskWant);
    // Every row's bank is embedded and parses, and names its own row.
    for (const chapters::BankRow& r : chapters::choiceBankTable()) {
        // A null bank fails with the bank's file name as the message, which points straight at the
        // file that is missing or did not parse.
        const chapters::ChoiceBank* bank = chapters::choiceBank(r);
        QVERIFY2(bank, qPrintable(chapters::choiceBankFile(r)));
        QCOMPARE(bank->subject, r.subject);
        QCOMPARE(bank->position, r.position);
        // The chapter name inside the bank must equal the study subject's chapter caption at that
        // position, tying each file to the chapter it is shown for.
        QCOMPARE(bank->chapter, study::subject(r.subject)->chapters.at(r.position));
    }
    for (const chapters::BankRow& r : chapters::taskBankTable()) {
        const chapters::TaskBank* bank = chapters::taskBank(r);
        QVERIFY2(bank, qPrintable(chapters::taskBankFile(r)));
        QCOMPARE(bank->subject, r.subject);
        QCOMPARE(bank->position, r.position);
        QCOMPARE(bank->chapter, study::subject(r.subject)->chapters.at(r.position));
    }
}

void PracticeTest::chooseRow_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    // One row for every chapter of subjects 1 to 4, plus keys outside that range: public-basics
    // subjects, no chapter (-1), no subject (0) and a position past the end.
    for (int k : {1, 2, 3, 4}) {
        for (int p = 0; p < study::subject(k)->chapters.size(); ++p)
            QTest::addRow("%d-%d", k, p) << k << p;
    }
    QTest::newRow("public basics 11-0") << 11 << 0;
    QTest::newRow("public basics 14-3") << 14 << 3;
    QTest::newRow("no chapter selected") << 3 << -1;
    QTest::newRow("no subject") << 0 << 0;
    QTest::newRow("past the last chapter") << 3 << 6;
}

void PracticeTest::chooseRow() {
    QFETCH(int, subject);
    QFETCH(int, position);
    const chapters::ChapterKey key{subject, position};
    // Both tables are searched with the same key. The expected answer comes from the helpers, so
    // the out-of-range rows expect no row from either table.
    const chapters::BankRow* choice = chapters::chooseRow(chapters::choiceBankTable(), key);
    const chapters::BankRow* task = chapters::chooseRow(chapters::taskBankTable(), key);
    QCOMPARE(choice != nullptr, hasChoiceBank(subject, position));
    QCOMPARE(task != nullptr, hasTaskBank(subject, position));
    // A row that is found must carry exactly the key that was asked for, not just any row.
    for (const chapters::BankRow* r : {choice, task}) {
        if (r) {
            QCOMPARE(r->subject, subject);
            QCOMPARE(r->position, position);
        }
    }
}

void PracticeTest::writesIntoTheStore() {
    ItemStore s;
    // Every slot and CurrentChoice get a value a load would not write, so anything a bank write
    // touches or leaves alone can be seen.
    markEverything(s, QStringLiteral("old"));
    s.CurrentChoice = 9;

    // A larger bank, then a smaller one: the indexes above the smaller keep
    // the larger's items; the count is the smaller's.
    chapters::writeChoiceBank(fixtureChoiceBank(QStringLiteral("big"), 5), s);
    QCOMPARE(s.QuestionCount, qint16(5));
    // Writing a 2-item bank over a 5-item one shows that writes cover only indexes 1 to n and that
    // the count is replaced, not kept at the larger value.
    chapters::writeChoiceBank(fixtureChoiceBank(QStringLiteral("small"), 2), s);
    QCOMPARE(s.QuestionCount, qint16(2));
    // Indexes 1 and 2 must hold "small", and 3 to 5 still hold "big". For example, slot 3 keeps
    // "3.stem big3" with key D, because 3 % 4 is 3.
    for (int i = 1; i <= 5; ++i) {
        const QString t = (i <= 2 ? QStringLiteral("small") : QStringLiteral("big")) + QString::number(i);
        QCOMPARE(s.QuestionText(i), QStringLiteral("%1.stem ").arg(i) + t);
        QCOMPARE(s.OptionA(i), QStringLiteral("(A) ") + t);
        QCOMPARE(s.OptionB(i), QStringLiteral("(B) ") + t);
        QCOMPARE(s.OptionC(i), QStringLiteral("(C) ") + t);
        QCOMPARE(s.OptionD(i), QStringLiteral("(D) ") + t);
        QCOMPARE(s.Answer(i), QString(QStringLiteral("ABCD").at(i % 4)));
        QCOMPARE(s.Analysis(i), QStringLiteral("why ") + t);
    }
    // Index 0 and the slots above 5 keep their marks, so a choice write starts at index 1.
    for (int i : {0, 6, 70}) {
        const QString old = QStringLiteral("old") + QString::number(i);
        QCOMPARE(s.QuestionText(i), old);
        QCOMPARE(s.OptionD(i), old);
        QCOMPARE(s.Analysis(i), old);
    }
    // The arrays and counters of the other loads are left alone.
    for (int i = 0; i <= 70; ++i) {
        const QString old = QStringLiteral("old") + QString::number(i);
        QCOMPARE(s.UserAnswer(i), old);
        QCOMPARE(s.TaskText(i), old);
        QCOMPARE(s.TaskSolution(i), old);
    }
    // Marking writes arrays but no counters, so the fresh store's TaskCount of 0 and the preset
    // CurrentChoice of 9 must survive a choice write.
    QCOMPARE(s.TaskCount, qint16(0));
    QCOMPARE(s.CurrentChoice, qint16(9));

    // Tasks are checked the same way: task 1 comes from "one", tasks 2 to 4 still come from
    // "four", and 0, 5 and 70 stay marked.
    chapters::writeTaskBank(fixtureTaskBank(QStringLiteral("four"), 4), s);
    QCOMPARE(s.TaskCount, qint16(4));
    chapters::writeTaskBank(fixtureTaskBank(QStringLiteral("one"), 1), s);
    QCOMPARE(s.TaskCount, qint16(1));
    QCOMPARE(s.TaskText(1), QStringLiteral("1.do one1\r\n2.more"));
    QCOMPARE(s.TaskSolution(1), QStringLiteral("第1题操作步骤：\r\n  （1）one"));
    for (int j = 2; j <= 4; ++j)
        QCOMPARE(s.TaskText(j), QStringLiteral("1.do four") + QString::number(j) + QStringLiteral("\r\n2.more"));
    for (int j : {0, 5, 70}) {
        QCOMPARE(s.TaskText(j), QStringLiteral("old") + QString::number(j));
        QCOMPARE(s.TaskSolution(j), QStringLiteral("old") + QString::number(j));
    }
    // The task writes leave the choice slots, QuestionCount and CurrentChoice as the earlier
    // choice writes left them.
    QCOMPARE(s.QuestionText(3), QStringLiteral("3.stem big3"));
    QCOMPARE(s.QuestionCount, qint16(2));
    QCOMPARE(s.CurrentChoice, qint16(9));
}

void PracticeTest::noMatchWritesNothing_data() {
    // In each row the second key names a chapter without a task bank. For subject 4 position 6 the
    // choice load still succeeds.
    QTest::addColumn<int>("firstSubject"); // 0: nothing loaded before
    QTest::addColumn<int>("firstPosition");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::newRow("公式编辑器 at start") << 0 << 0 << 2 << 3;
    QTest::newRow("幻灯片的放映和输出 at start") << 0 << 0 << 4 << 6;
    QTest::newRow("公式编辑器 after 美化文档外观") << 2 << 2 << 2 << 3;
    QTest::newRow("幻灯片的放映和输出 after Excel数据分析及处理") << 3 << 4 << 4 << 6;
    QTest::newRow("public basics after Excel公式和函数") << 3 << 2 << 12 << 1;
    QTest::newRow("no chapter after 概述") << 1 << 0 << 1 << -1;
}

void PracticeTest::noMatchWritesNothing() {
    QFETCH(int, firstSubject);
    QFETCH(int, firstPosition);
    QFETCH(int, subject);
    QFETCH(int, position);
    // The fake environment records what the code under test shows; other tests read its messages,
    // menus and application quits.
    fake::Environment env;
    ItemStore& s = store();
    // With no earlier chapter, the window opens on subject 1 and nothing is loaded, so the store
    // stays as the environment gives it.
    Form2* w = studyWindowAt(firstSubject ? firstSubject : 1, firstPosition);
    if (firstSubject) {
        // Loading the first chapter's banks gives the baseline real content, so a failed load that
        // wiped the store would be caught.
        chapters::loadChoiceBank(study::readChapterKey(chapters::kChoiceSubjects), s);
        chapters::loadTaskBank(study::readChapterKey(chapters::kTaskSubjects), s);
    }
    // A by-value copy of the whole store serves as the baseline for every array and counter.
    const ItemStore before = s;
    // Choosing the subject option and then the chapter index on the study window must write that
    // pair under kPracticeOrder, which the loads then read.
    QTest::mouseClick(w->Optton(subject), Qt::LeftButton);
    w->List1->setListIndex(position);
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{subject, position}));

    const bool choice = chapters::loadChoiceBank(study::readChapterKey(chapters::kChoiceSubjects), s);
    const bool task = chapters::loadTaskBank(study::readChapterKey(chapters::kTaskSubjects), s);
    QCOMPARE(choice, hasChoiceBank(subject, position));
    // No row's chapter has a task bank, so the task load reports false in every row.
    QVERIFY(!task);
    // When the choice load fails, the choice count and arrays must equal the baseline.
    if (!choice) {
        QCOMPARE(s.QuestionCount, before.QuestionCount);
        for (int i = 0; i <= 70; ++i)
            QVERIFY(s.QuestionText(i) == before.QuestionText(i) && s.Analysis(i) == before.Analysis(i));
    }
    QCOMPARE(s.TaskCount, before.TaskCount);
    // Without an earlier load, a failed task load must leave TaskCount at 0.
    if (!firstSubject)
        QCOMPARE(s.TaskCount, qint16(0));
    for (int j = 0; j <= 70; ++j)
        QVERIFY(s.TaskText(j) == before.TaskText(j) && s.TaskSolution(j) == before.TaskSolution(j));
}

// ---- The loads against the bank files ---------------------------------------------

void PracticeTest::choiceLoadMatchesTheFile_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    // The expected count of each bank is given here and is also checked against the file's own
    // array size.
    QTest::newRow("概述") << 1 << 0 << 24;
    QTest::newRow("Internet基础及应用") << 1 << 6 << 63;
    QTest::newRow("Excel公式和函数") << 3 << 2 << 20;
    QTest::newRow("幻灯片的放映和输出") << 4 << 6 << 3;
}

void PracticeTest::choiceLoadMatchesTheFile() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(int, count);
    fake::Environment env;
    // The store is marked before the page opens, so any slot that opening does not write keeps
    // "old" plus its index.
    markEverything(store(), QStringLiteral("old"));
    Form40* page = openChoicePage(subject, position);
    QVERIFY(page->hasBank());
    const ItemStore& s = store();
    QCOMPARE(s.QuestionCount, qint16(count));
    const QJsonArray file = fileEntries(QStringLiteral("choice"), subject, position, QStringLiteral("items"));
    QCOMPARE(file.size(), count);
    // Item i of the store must match entry i-1 of the file, read without the program's parser.
    // Stem and analysis lines are joined with CRLF, options 0 to 3 go to A to D, and the key is
    // taken as is.
    for (int i = 1; i <= count; ++i) {
        const QJsonObject item = file.at(i - 1).toObject();
        const QJsonArray options = item.value(QStringLiteral("options")).toArray();
        QCOMPARE(s.QuestionText(i), joined(item.value(QStringLiteral("stem"))));
        QCOMPARE(s.OptionA(i), options.at(0).toString());
        QCOMPARE(s.OptionB(i), options.at(1).toString());
        QCOMPARE(s.OptionC(i), options.at(2).toString());
        QCOMPARE(s.OptionD(i), options.at(3).toString());
        QCOMPARE(s.Answer(i), item.value(QStringLiteral("key")).toString());
        QCOMPARE(s.Analysis(i), joined(item.value(QStringLiteral("analysis"))));
    }
    // Slot 0 and slot count+1 stay marked, and opening the choice page loads no task bank.
    QCOMPARE(s.QuestionText(0), QStringLiteral("old0"));
    QCOMPARE(s.QuestionText(count + 1), QStringLiteral("old%1").arg(count + 1));
    QCOMPARE(s.TaskText(1), QStringLiteral("old1"));
    QCOMPARE(s.TaskCount, qint16(0));
}

void PracticeTest::taskLoadMatchesTheFile_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::newRow("美化文档外观") << 2 << 2 << 4;
    QTest::newRow("Excel数据分析及处理") << 3 << 4 << 3;
}

void PracticeTest::taskLoadMatchesTheFile() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(int, count);
    fake::Environment env;
    Form40* choices = openChoicePage(subject, position);
    // Marking comes after the choice page opened but before the switch, so only what the switch
    // itself writes can replace a mark.
    markEverything(store(), QStringLiteral("old"));
    // The question count is recorded here to prove that the switch does not reload the choice
    // bank.
    const qint16 questions = store().QuestionCount;
    choices->List1->setCurrentRow(1); // the exercise-type switch
    Form7* page = form<Form7>();
    QVERIFY(page->hasBank());
    const ItemStore& s = store();
    QCOMPARE(s.TaskCount, qint16(count));
    const QJsonArray file = fileEntries(QStringLiteral("tasks"), subject, position, QStringLiteral("tasks"));
    QCOMPARE(file.size(), count);
    for (int j = 1; j <= count; ++j) {
        const QJsonObject task = file.at(j - 1).toObject();
        QCOMPARE(s.TaskText(j), joined(task.value(QStringLiteral("statement"))));
        QCOMPARE(s.TaskSolution(j), joined(task.value(QStringLiteral("solution"))));
    }
    QCOMPARE(s.TaskText(0), QStringLiteral("old0"));
    QCOMPARE(s.TaskText(count + 1), QStringLiteral("old%1").arg(count + 1));
    // The task page opens on task 1.
    QCOMPARE(page->Text1->Text(), s.TaskText(1));
    // The switch writes no choice array and no count but CurrentChoice.
    QCOMPARE(s.QuestionText(1), QStringLiteral("old1"));
    QCOMPARE(s.QuestionCount, questions);
    QCOMPARE(s.CurrentChoice, qint16(1));
}

// ---- The choice page --------------------------------------------------------------

void PracticeTest::choicePageOpensAtItemOne_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::newRow("计算机基础知识 计算机硬件系统") << 1 << 2;
    QTest::newRow("Word 长文档的编辑与管理") << 2 << 4;
    QTest::newRow("Excel Excel制表基础") << 3 << 0;
    QTest::newRow("PowerPoint 幻灯片交互效果设置") << 4 << 5;
}

void PracticeTest::choicePageOpensAtItemOne() {
    QFETCH(int, subject);
    QFETCH(int, position);
    fake::Environment env;
    // CurrentChoice is preset to 5, so that opening the page must reset it to 1 for the test to
    // pass.
    store().CurrentChoice = 5;
    Form40* page = openChoicePage(subject, position);
    QVERIFY(page->Visible());
    QCOMPARE(page->Caption(), QStringLiteral("选择题"));
    QCOMPARE(page->Label3->Caption(), study::subject(subject)->caption);
    QCOMPARE(page->Label4->Caption(), study::subject(subject)->chapters.at(position));
    // On the choice page the subject label lies left of the chapter label; the task page has the
    // reverse order.
    QVERIFY(page->Label3->x() < page->Label4->x()); // the subject on the left
    // The type list is the subject's exercise types, with index 0, the choice type, selected.
    QCOMPARE(items(page->List1), study::exerciseTypes(subject));
    QCOMPARE(page->List1->ListIndex(), 0);

    const ItemStore& s = store();
    QCOMPARE(s.CurrentChoice, qint16(1));
    QCOMPARE(page->Text1->Text(), s.QuestionText(1));
    QCOMPARE(page->Text1->font().pointSizeF(), 14.0);
    QCOMPARE(page->Optbutton(0)->Caption(), s.OptionA(1));
    QCOMPARE(page->Optbutton(3)->Caption(), s.OptionD(1));
    // Optbutton is iterated as (index, button) pairs. Every option starts unchecked and enabled.
    for (const auto& [i, o] : page->Optbutton)
        QVERIFY(!o->Value() && o->isEnabled());
    // The explanation button is hidden and the judging label is empty until an answer is judged.
    QVERIFY(!page->Command2->isVisibleTo(page));
    QCOMPARE(page->Label5->Caption(), QString());
    QVERIFY(page->Text1->Locked());
    QVERIFY(!isLoaded<Form7>());
    // Sizable, and everything at the bottom within the window.
    QVERIFY(page->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(page->minimumSize() != page->maximumSize());
    // Each bottom widget's rectangle, mapped into page coordinates, must lie wholly inside the
    // page at its opened size.
    for (QWidget* bottom : {static_cast<QWidget*>(page->Command5), static_cast<QWidget*>(page->cmd(1)),
                            static_cast<QWidget*>(page->Label5)})
        QVERIFY(page->rect().contains(QRect(bottom->mapTo(page, QPoint(0, 0)), bottom->size())));
    QVERIFY(env.messages.shown.isEmpty());
}

void PracticeTest::choiceLimitsShowTheirNoticeOverAClearedPage_data() {
    // The move column indexes cmd, so cmd(0) is 上一题 and cmd(1) is 下一题.
    QTest::addColumn<int>("move");  // 0 上一题, 1 下一题
    QTest::addColumn<int>("start"); // item to stand on first
    QTest::addColumn<QString>("notice");
    // "修订及共享文档": two items.
    QTest::newRow("上一题 on item 1") << 0 << 1 << QStringLiteral("如果想重做本套题，请单击“下一题”按钮。");
    QTest::newRow("下一题 on the last item") << 1 << 2 << QStringLiteral("本套选择题完毕！");
}

void PracticeTest::choiceLimitsShowTheirNoticeOverAClearedPage() {
    QFETCH(int, move);
    QFETCH(int, start);
    QFETCH(QString, notice);
    fake::Environment env;
    // This chapter has two items, so item 1 is the first limit and item 2 the last.
    Form40* page = openChoicePage(2, 5);
    QCOMPARE(store().QuestionCount, qint16(2));
    if (start == 2)
        press(page->cmd(1));
    QCOMPARE(store().CurrentChoice, qint16(start));
    QVERIFY(env.messages.shown.isEmpty());
    // Choosing the right answer makes the explanation button visible. Its clearing before the
    // notice is then observable.
    QTest::mouseClick(page->Optbutton(keyIndex(start)), Qt::LeftButton);
    QVERIFY(page->Command2->isVisibleTo(page));

    bool clearedUnder = false;
    // The hook runs while the fake message box is open. It records whether the page was already
    // cleared by then: explanation button hidden, judging label empty, no option checked.
    env.messages.whileOpen = [&](const fake::Box&) {
        clearedUnder = !page->Command2->isVisibleTo(page) && page->Label5->Caption().isEmpty();
        for (const auto& [i, o] : page->Optbutton)
            clearedUnder = clearedUnder && !o->Value();
    };
    press(page->cmd(move));
    QCOMPARE(env.messages.shown.size(), 1);
    const fake::Box& box = env.messages.shown.first();
    QCOMPARE(box.text, notice);
    QCOMPARE(box.title, QStringLiteral("提示"));
    // MbOk alone means only an OK button and no icon flag.
    QCOMPARE(box.flags, int(platform::MbOk)); // OK only, no icon
    QVERIFY(clearedUnder);
    // After the notice the page stays on the same item and shows it again from the store.
    QCOMPARE(store().CurrentChoice, qint16(start));
    QCOMPARE(page->Text1->Text(), store().QuestionText(start));
    QCOMPARE(page->Optbutton(1)->Caption(), store().OptionB(start));
    QVERIFY(!page->Command2->isVisibleTo(page));
}

void PracticeTest::judgingAndTheExplanation() {
    fake::Environment env;
    // "信息的表示与存储" item 16 has an explanation of several lines.
    Form40* page = openChoicePage(1, 1);
    // Fifteen presses of 下一题 from item 1 reach item 16 without any notice.
    press(page->cmd(1), 15);
    QVERIFY(env.messages.shown.isEmpty());
    const ItemStore& s = store();
    QCOMPARE(s.CurrentChoice, qint16(16));
    QVERIFY(s.Analysis(16).contains(kCrLf));
    const int key = keyIndex(16);
    // The wrong option is the next one, wrapping around: a key of 3 (D) gives 0 (A).
    const int wrong = (key + 1) % 4;

    QTest::mouseClick(page->Optbutton(wrong), Qt::LeftButton);
    QCOMPARE(page->Label5->Caption(), QStringLiteral("您的选择不正确，请重新选择！"));
    QVERIFY(!page->Command2->isVisibleTo(page));
    QTest::mouseClick(page->Optbutton(key), Qt::LeftButton);
    QCOMPARE(page->Label5->Caption(), QStringLiteral("恭喜您，选择正确！"));
    QVERIFY(page->Command2->isVisibleTo(page));
    // A wrong answer after a right one leaves "试题评析" there.
    QTest::mouseClick(page->Optbutton(wrong), Qt::LeftButton);
    QCOMPARE(page->Label5->Caption(), QStringLiteral("您的选择不正确，请重新选择！"));
    QVERIFY(page->Command2->isVisibleTo(page));
    for (const auto& [i, o] : page->Optbutton)
        QVERIFY(o->isEnabled());

    // The explanation window is modeless and shows the answer letter, a CRLF, then the item's
    // explanation.
    press(page->Command2);
    QVERIFY(isLoaded<Form9>());
    Form9* analysis = form<Form9>();
    QVERIFY(analysis->Visible());
    const QString text = s.Answer(16) + kCrLf + s.Analysis(16);
    QCOMPARE(analysis->Text1->Text(), text);
    QVERIFY(text.startsWith(s.Answer(16) + kCrLf + QStringLiteral("先都换算成十进制")));
    QVERIFY(page->Visible()); // modeless

    // Moving on leaves the analysis window as it is.
    press(page->cmd(1));
    QCOMPARE(s.CurrentChoice, qint16(17));
    QVERIFY(analysis->Visible());
    QCOMPARE(analysis->Text1->Text(), text);
    QCOMPARE(page->Label5->Caption(), QString());
}

void PracticeTest::optionsShowAsStored() {
    fake::Environment env;
    Form40* page = openChoicePage(3, 5);
    // Items as a bank may hold them: an "&", and the longest option allowed.
    const QString amp = QStringLiteral("(B) R&D部门使用的“&”连接运算符");
    const QString longest = QStringLiteral("(C) ") + QString(65, QChar(u'长'));
    // Four characters of prefix plus 65 make 69.
    QCOMPARE(longest.size(), 69);
    store().OptionB.set(1, amp);
    store().OptionC.set(1, longest);
    // 上一题 on item 1 shows the notice and then redisplays item 1 from the store, which is how the
    // new option texts reach the buttons.
    press(page->cmd(0)); // item 1 again, after the notice
    QCOMPARE(page->Optbutton(1)->Caption(), amp);
    // text() has each & doubled, so Qt does not treat it as a shortcut mark. Caption() and
    // accessibleName() return the stored text unchanged.
    QCOMPARE(page->Optbutton(1)->text(), QStringLiteral("(B) R&&D部门使用的“&&”连接运算符")); // no shortcut mark
    QCOMPARE(page->Optbutton(1)->accessibleName(), amp);
    QCOMPARE(page->Optbutton(2)->Caption(), longest);
    // Two lines of the button's font hold it.
    QWidget* o = page->Optbutton(2);
    const QFontMetrics fm(o->font());
    // The string's width in the button's font must fit within two lines of the button width minus
    // 24 pixels, and two ascents must fit in its height.
    QVERIFY(fm.horizontalAdvance(longest) < 2 * (o->width() - 24));
    QVERIFY(2 * fm.ascent() <= o->height());
}

// ---- The task page ----------------------------------------------------------------

void PracticeTest::taskNavigation_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    // One task means task 1 is both limits. Four tasks test the walk between them.
    QTest::newRow("one task: 以任务为导向的应用界面") << 2 << 0 << 1;
    QTest::newRow("four tasks: 美化文档外观") << 2 << 2 << 4;
}

void PracticeTest::taskNavigation() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(int, count);
    fake::Environment env;
    Form7* page = openTaskPage(subject, position);
    const ItemStore& s = store();
    QCOMPARE(page->Caption(), QStringLiteral("操作题"));
    QCOMPARE(s.TaskCount, qint16(count));
    QCOMPARE(s.CurrentChoice, qint16(1));
    QCOMPARE(page->Text1->Text(), s.TaskText(1));
    // Unlike the locked choice text, the task text can be typed into.
    QVERIFY(!page->Text1->Locked());

    // "上一题" on task 1; typed text is replaced by the stored statement.
    QTest::keyClicks(page->Text1, QStringLiteral("my answer"));
    QVERIFY(page->Text1->Text().contains(QStringLiteral("my answer")));
    press(page->cmd(0));
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown.last().text, QStringLiteral("如果想重做，请单击“下一题”按钮。"));
    QCOMPARE(env.messages.shown.last().title, QStringLiteral("提示"));
    QCOMPARE(env.messages.shown.last().flags, int(platform::MbOk));
    QCOMPARE(s.CurrentChoice, qint16(1));
    QCOMPARE(page->Text1->Text(), s.TaskText(1));

    // "下一题" to the last task without a notice, then the notice.
    for (int j = 2; j <= count; ++j) {
        press(page->cmd(1));
        QCOMPARE(s.CurrentChoice, qint16(j));
        QCOMPARE(page->Text1->Text(), s.TaskText(j));
    }
    QCOMPARE(env.messages.shown.size(), 1);
    // An edit on the last task is likewise replaced by the stored statement after the end notice.
    QTest::keyClicks(page->Text1, QStringLiteral("edit"));
    press(page->cmd(1));
    QCOMPARE(env.messages.shown.size(), 2);
    QCOMPARE(env.messages.shown.last().text, QStringLiteral("本章节操作题完毕！"));
    QCOMPARE(s.CurrentChoice, qint16(count));
    QCOMPARE(page->Text1->Text(), s.TaskText(count));

    // "试题分析": the solution as stored, in the analysis window.
    press(page->Command2);
    QCOMPARE(form<Form9>()->Text1->Text(), s.TaskSolution(count));
    QVERIFY(form<Form9>()->Visible());
    if (count > 1) {
        press(page->cmd(0));
        QCOMPARE(form<Form9>()->Text1->Text(), s.TaskSolution(count)); // until pressed again
        press(page->Command2);
        QCOMPARE(form<Form9>()->Text1->Text(), s.TaskSolution(count - 1));
    }
}

void PracticeTest::rightPressOnTheTextBoxes() {
    fake::Environment env;
    Form40* choices = openChoicePage(4, 0);
    // A right press on the choice text's viewport pops the page's menu once. The fake environment
    // records it with the menu as the pair's first member.
    QTest::mousePress(choices->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(env.menus.popped.size(), 1);
    QCOMPARE(env.menus.popped.first().first, choices->popmenu);
    QCOMPARE(choices->popmenu->title(), QStringLiteral("快捷菜单"));
    QCOMPARE(choices->neirong->text(), QStringLiteral("内容不可改动"));

    // On the task page a right press shows nothing. There is no menu, and the context menu is
    // prevented while the text box stays enabled.
    choices->List1->setCurrentRow(1);
    Form7* tasks = form<Form7>();
    QTest::mousePress(tasks->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(env.menus.popped.size(), 1); // nothing at all
    QVERIFY(!tasks->popmenu);
    QCOMPARE(tasks->Text1->contextMenuPolicy(), Qt::PreventContextMenu);
    QVERIFY(tasks->Text1->isEnabled());
}

// ---- The switch and the way back ----------------------------------------------------

void PracticeTest::switchStartsTheOtherPageAfresh() {
    fake::Environment env;
    Form2* study = studyWindowAt(3, 4);
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    Form40* choices = form<Form40>();
    // A preset text in the analysis window would show any write to it during the switches.
    form<Form9>()->Text1->setText(QStringLiteral("评析"));
    // Six presses reach item 7, and the right answer is then chosen so that the switch must clear
    // a judged item.
    press(choices->cmd(1), 6);
    QCOMPARE(store().CurrentChoice, qint16(7));
    QTest::mouseClick(choices->Optbutton(keyIndex(7)), Qt::LeftButton);
    const QString subject = study::subject(3)->caption;
    const QString chapter = QStringLiteral("Excel数据分析及处理");

    // Item 7 → tasks: task 1, the names swapped, "操作题" selected.
    choices->List1->setCurrentRow(1);
    QVERIFY(!isLoaded<Form40>());
    QVERIFY(isLoaded<Form7>());
    Form7* tasks = form<Form7>();
    QVERIFY(tasks->Visible());
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(tasks->Text1->Text(), store().TaskText(1));
    QCOMPARE(tasks->Label5->Caption(), chapter);
    QCOMPARE(tasks->Label4->Caption(), subject);
    // On the task page the chapter label lies left of the subject label.
    QVERIFY(tasks->Label5->x() < tasks->Label4->x()); // the chapter on the left
    QCOMPARE(items(tasks->List1), kBothTypes);
    QCOMPARE(tasks->List1->ListIndex(), 1);

    // Task 3 → choices: item 1, nothing chosen, "选择题" selected.
    press(tasks->cmd(1), 2);
    QCOMPARE(store().CurrentChoice, qint16(3));
    tasks->List1->setCurrentRow(0);
    QVERIFY(!isLoaded<Form7>());
    QVERIFY(isLoaded<Form40>());
    choices = form<Form40>();
    QVERIFY(choices->Visible());
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(choices->Text1->Text(), store().QuestionText(1));
    for (const auto& [i, o] : choices->Optbutton)
        QVERIFY(!o->Value());
    QCOMPARE(choices->Label5->Caption(), QString());
    QVERIFY(!choices->Command2->isVisibleTo(choices));
    QCOMPARE(choices->Label3->Caption(), subject);
    QCOMPARE(choices->Label4->Caption(), chapter);
    QCOMPARE(items(choices->List1), kBothTypes);
    QCOMPARE(choices->List1->ListIndex(), 0);

    // And back to the tasks: task 1 again.
    choices->List1->setCurrentRow(1);
    QVERIFY(!isLoaded<Form40>());
    QCOMPARE(form<Form7>()->Text1->Text(), store().TaskText(1));
    QCOMPARE(store().CurrentChoice, qint16(1));

    // Throughout: the study window hidden with its key, the analysis window untouched.
    QVERIFY(isLoaded<Form2>() && !study->Visible());
    QCOMPARE(study::readChapterKey(study::kPracticeOrder), (chapters::ChapterKey{3, 4}));
    QCOMPARE(form<Form9>()->Text1->Text(), QStringLiteral("评析"));
    QVERIFY(!form<Form9>()->Visible());
    QVERIFY(env.messages.shown.isEmpty());
    // After pending events are processed, no switch may have made the application quit.
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);
}

void PracticeTest::choosingTheTypeShownChangesNothing_data() {
    QTest::addColumn<bool>("taskPage");
    QTest::addColumn<TypeGesture>("gesture");
    // Each of the four gestures is run on both pages.
    for (const bool tasks : {false, true}) {
        const QString page = tasks ? QStringLiteral("task page: ") : QStringLiteral("choice page: ");
        QTest::newRow(qPrintable(page + QStringLiteral("ListIndex set to it"))) << tasks << TypeGesture::SetListIndex;
        QTest::newRow(qPrintable(page + QStringLiteral("a click below the items")))
            << tasks << TypeGesture::ClickBelowTheItems;
        QTest::newRow(qPrintable(page + QStringLiteral("Ctrl+click on it"))) << tasks << TypeGesture::CtrlClick;
        QTest::newRow(qPrintable(page + QStringLiteral("its item pressed by assistive technology")))
            << tasks << TypeGesture::ItemPress;
    }
}

// Choosing the type shown, or clicking beside the items, leaves the page as
// it is, with its type still the selected one.
void PracticeTest::choosingTheTypeShownChangesNothing() {
    QFETCH(bool, taskPage);
    QFETCH(TypeGesture, gesture);
    fake::Environment env;
    // Moving to item 3 first makes it possible to tell whether CurrentChoice was reset.
    Form40* choices = openChoicePage(4, 1);
    press(choices->cmd(1), 2);
    Form* page = choices;
    ListBox* list = choices->List1;
    TextBox* text = choices->Text1;
    if (taskPage) {
        choices->List1->setCurrentRow(1);
        Form7* tasks = form<Form7>();
        // A draft in the task text would be lost if the page reloaded its statement.
        tasks->Text1->setText(QStringLiteral("草稿"));
        page = tasks;
        list = tasks->List1;
        text = tasks->Text1;
    }
    // The page is shown and exposed, so the real mouse clicks below reach the list's viewport.
    page->Show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const int shown = taskPage ? 1 : 0;
    const QString before = text->Text();
    const qint16 item = store().CurrentChoice;
    switch (gesture) {
    case TypeGesture::SetListIndex:
        list->setListIndex(shown);
        break;
    case TypeGesture::ClickBelowTheItems: {
        // The click lands 4 pixels below the last item's rectangle. The check first makes sure
        // that point is still inside the viewport.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY(last.bottom() + 4 < list->viewport()->height());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, last.bottom() + 4));
        break;
    }
    case TypeGesture::CtrlClick:
        // In a list that toggles selection on Ctrl+click, this click could deselect the shown row.
        // The test expects it to stay selected.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(shown)).center());
        break;
    case TypeGesture::ItemPress:
        // The press action of the row's accessible child stands for selection by assistive
        // technology.
        QAccessible::queryAccessibleInterface(list)->child(shown)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        break;
    }
    // After events settle, the same page instance must still be loaded, with its item, text and
    // selected row unchanged, and exactly one highlighted row.
    fake::Environment::settle();
    QVERIFY(isLoaded<Form40>() != taskPage && isLoaded<Form7>() == taskPage);
    QCOMPARE(taskPage ? static_cast<Form*>(form<Form7>()) : static_cast<Form*>(form<Form40>()), page);
    QCOMPARE(store().CurrentChoice, item);
    QCOMPARE(text->Text(), before);
    QCOMPARE(list->ListIndex(), shown);
    const QList<QListWidgetItem*> highlighted = list->selectedItems();
    QCOMPARE(highlighted.size(), 1);
    QCOMPARE(list->row(highlighted.first()), shown);
}

void PracticeTest::backToTheStudyWindow_data() {
    QTest::addColumn<bool>("fromTasks");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("choice page 返回") << false << false;
    QTest::newRow("choice page close box") << false << true;
    QTest::newRow("task page 返回") << true << false;
    QTest::newRow("task page close box") << true << true;
}

void PracticeTest::backToTheStudyWindow() {
    QFETCH(bool, fromTasks);
    QFETCH(bool, byCloseBox);
    fake::Environment env;
    // A note appended to the study window's text must survive the practice visit and the way back.
    Form2* study = studyWindowAt(2, 5);
    study->Text1->setText(study->Text1->Text() + QStringLiteral("\r\n我的笔记"));
    const QString text = study->Text1->Text();
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    Form* page = form<Form40>();
    // Both pages move to their second entry, so the way back can be told apart from a fresh start.
    press(form<Form40>()->cmd(1));
    if (fromTasks) {
        form<Form40>()->List1->setCurrentRow(1);
        page = form<Form7>();
        press(form<Form7>()->cmd(1));
    }
    QCOMPARE(store().CurrentChoice, qint16(2));
    const qint16 tasksLoaded = store().TaskCount;
    // The task count is 2 when the task page was opened. The choice page alone loads no task bank,
    // so the count stays at 0.
    QCOMPARE(tasksLoaded, qint16(fromTasks ? 2 : 0));

    // The close box is simulated with close(). The 返回 button is Command8 on the task page and
    // Command5 on the choice page.
    if (byCloseBox)
        page->close();
    else if (fromTasks)
        press(form<Form7>()->Command8);
    else
        press(form<Form40>()->Command5);

    QVERIFY(!isLoaded<Form40>());
    QVERIFY(!isLoaded<Form7>());
    // The study window keeps subject option 2 checked, chapter index 5 selected and the note in
    // its text.
    QCOMPARE(form<Form2>(), study); // the same window, no handler of it ran
    QVERIFY(study->Visible());
    QVERIFY(study->Optton(2)->Value());
    QCOMPARE(study->List1->ListIndex(), 5);
    QCOMPARE(study->Text1->Text(), text);
    // The choice page's way back sets CurrentChoice to 0 and loads no task bank.
    QCOMPARE(store().CurrentChoice, qint16(fromTasks ? 2 : 0));
    QCOMPARE(store().TaskCount, tasksLoaded);
    // Leaving a practice page does not quit the application.
    fake::Environment::settle();
    QCOMPARE(env.application.quits, 0);

    // The next visit starts at item 1.
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    QCOMPARE(store().CurrentChoice, qint16(1));
    QCOMPARE(form<Form40>()->Text1->Text(), store().QuestionText(1));
}

void PracticeTest::chaptersWithoutABank() {
    fake::Environment env;
    const ItemStore& s = store();
    // Another chapter's banks first.
    Form7* tasks = openTaskPage(3, 2);
    const ItemStore loaded = s;
    press(tasks->Command8);

    // "公式编辑器": no choice bank.
    Form2* study = form<Form2>();
    // For subject 2 chapter 3 the choice page opens without a bank. It shows a placeholder,
    // disabled options with empty captions that still have accessible names, and disabled
    // navigation, while 返回 stays enabled.
    QTest::mouseClick(study->Optton(2), Qt::LeftButton);
    study->List1->setCurrentRow(3);
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    Form40* choices = form<Form40>();
    QVERIFY(!choices->hasBank());
    QCOMPARE(choices->Text1->Text(), QStringLiteral("本章节暂无选择题。"));
    for (const auto& [i, o] : choices->Optbutton) {
        QVERIFY(!o->isEnabled());
        QCOMPARE(o->Caption(), QString());
        QVERIFY(!o->accessibleName().isEmpty());
    }
    QVERIFY(!choices->cmd(0)->isEnabled() && !choices->cmd(1)->isEnabled());
    QVERIFY(!choices->Command2->isVisibleTo(choices));
    QVERIFY(choices->Command5->isEnabled());
    // CurrentChoice is still set to 1, but the choice count and arrays keep the previous chapter's
    // bank.
    QCOMPARE(s.CurrentChoice, qint16(1));
    QCOMPARE(s.QuestionCount, loaded.QuestionCount);
    QCOMPARE(s.QuestionText(1), loaded.QuestionText(1));
    QCOMPARE(choices->Label4->Caption(), QStringLiteral("公式编辑器"));

    // Its task page: no task bank either.
    choices->List1->setCurrentRow(1);
    tasks = form<Form7>();
    QVERIFY(!tasks->hasBank());
    QCOMPARE(tasks->Text1->Text(), QStringLiteral("本章节暂无操作题。"));
    QVERIFY(!tasks->Command2->isEnabled());
    QVERIFY(!tasks->cmd(0)->isEnabled() && !tasks->cmd(1)->isEnabled());
    QCOMPARE(s.TaskCount, loaded.TaskCount);
    QCOMPARE(s.TaskText(1), loaded.TaskText(1));
    QCOMPARE(tasks->Label5->Caption(), QStringLiteral("公式编辑器"));
    press(tasks->Command8);

    // "幻灯片的放映和输出": a choice bank, no task bank.
    QTest::mouseClick(study->Optton(4), Qt::LeftButton);
    study->List1->setCurrentRow(6);
    QTest::mouseClick(study->Command1, Qt::LeftButton);
    QVERIFY(form<Form40>()->hasBank());
    QCOMPARE(s.QuestionCount, qint16(3));
    form<Form40>()->List1->setCurrentRow(1);
    QVERIFY(!form<Form7>()->hasBank());
    QCOMPARE(form<Form7>()->Text1->Text(), QStringLiteral("本章节暂无操作题。"));
    QCOMPARE(s.TaskCount, loaded.TaskCount);
    form<Form7>()->List1->setCurrentRow(0); // the switch works as usual
    QVERIFY(form<Form40>()->hasBank());
    QCOMPARE(form<Form40>()->Text1->Text(), s.QuestionText(1));
    QVERIFY(env.messages.shown.isEmpty());
}

// QTEST_MAIN supplies main() to run PracticeTest's slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
