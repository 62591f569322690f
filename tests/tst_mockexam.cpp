// The rules of a mock-exam run that need no window: which reader accepts which
// set name, the folders, the random draw, the admission check and the time
// bar's arithmetic.
#include "exam/mockexam.h"

#include <QTest>

using namespace mockexam;

// Window-free checks of the mock-exam rules, each reading only the mockexam functions' return
// values against data rows.
class MockExamTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setNames_data();
    void setNames();
    void folderSteps();
    void draw_data();
    void draw();
    void admission_data();
    void admission();
    void clock();
};

void MockExamTest::setNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taskRow");
    QTest::addColumn<bool>("choiceRow");
    QTest::addColumn<int>("taskBank");
    QTest::addColumn<int>("choiceBank");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("demo");

    // The expected folders are these prefixes followed by the set name exactly as given, or an
    // empty string where a set has no such folder.
    const QString m = QStringLiteral("C:\\vaRI Zazodo\\素材\\模拟考试\\");
    const QString a = QStringLiteral("C:\\vaRI Zazodo\\答案\\模拟考试\\");
    const auto row = [&](const char* tag, const QString& name, bool task, bool choice, int tb, int cb, bool mat,
                         bool ans, bool demo) {
        QTest::newRow(tag) << name << task << choice << tb << cb << (mat ? m + name : QString())
                           << (ans ? a + name : QString()) << demo;
    };
    // Sets 1 and 3 pass both rows and map to their own number in both banks; only set 1 reveals
    // the demo links.
    row("1", QStringLiteral("第1套"), true, true, 1, 1, true, true, true);
    row("3", QStringLiteral("第3套"), true, true, 3, 3, true, true, false);
    // Set 4 passes the task row, yet taskBankSet gives 0, so the task row takes that name without
    // a task bank set.
    row("4: task row clears only", QStringLiteral("第4套"), true, true, 0, 4, true, true, false);
    // Sets 5 to 20 pass the choice row only, with the choice bank equal to the set number.
    row("5", QStringLiteral("第5套"), false, true, 0, 5, true, true, false);
    row("20", QStringLiteral("第20套"), false, true, 0, 20, true, true, false);
    // Sets 21 to 40 pass neither row but still have both a material and an answer folder.
    row("21", QStringLiteral("第21套"), false, false, 0, 0, true, true, false);
    row("40", QStringLiteral("第40套"), false, false, 0, 0, true, true, false);
    // Sets 41 to 46 have an answer folder only; set 47 and set 0 have nothing.
    row("41 typed", QStringLiteral("第41套"), false, false, 0, 0, false, true, false);
    row("46 typed", QStringLiteral("第46套"), false, false, 0, 0, false, true, false);
    row("47", QStringLiteral("第47套"), false, false, 0, 0, false, false, false);
    row("0", QStringLiteral("第0套"), false, false, 0, 0, false, false, false);
    // Names must match exactly: a surrounding blank, a leading zero, a full-width digit or blank,
    // an empty name and a bare number are all rejected everywhere.
    row("leading blank", QStringLiteral(" 第5套"), false, false, 0, 0, false, false, false);
    row("trailing blank", QStringLiteral("第1套 "), false, false, 0, 0, false, false, false);
    row("leading zero", QStringLiteral("第05套"), false, false, 0, 0, false, false, false);
    row("full-width digit", QStringLiteral("第５套"), false, false, 0, 0, false, false, false);
    row("full-width blank inside", QStringLiteral("第1　套"), false, false, 0, 0, false, false, false);
    row("empty", QString(), false, false, 0, 0, false, false, false);
    row("number alone", QStringLiteral("1"), false, false, 0, 0, false, false, false);
}

void MockExamTest::setNames() {
    QFETCH(QString, name);
    QFETCH(bool, taskRow);
    QFETCH(bool, choiceRow);
    QFETCH(int, taskBank);
    QFETCH(int, choiceBank);
    QFETCH(QString, material);
    QFETCH(QString, answers);
    QFETCH(bool, demo);
    QCOMPARE(taskRowAccepts(name), taskRow);
    QCOMPARE(choiceRowAccepts(name), choiceRow);
    QCOMPARE(taskBankSet(name), taskBank);
    QCOMPARE(choiceBankSet(name), choiceBank);
    QCOMPARE(materialFolder(name), material);
    QCOMPARE(answerFolder(name), answers);
    QCOMPARE(revealsDemoLinks(name), demo);
}

// With the first flag set the only step is entering the folder; with only the second set, the
// steps are entering the parent, creating the folder and entering it.
void MockExamTest::folderSteps() {
    using S = folders::FolderStep;
    const QString folder = QStringLiteral("c:\\verid\\32569226");
    const QString parent = QStringLiteral("c:\\verid");
    QCOMPARE(examineeFolderSteps(true, true), (std::vector<S>{{S::Enter, folder}}));
    QCOMPARE(examineeFolderSteps(true, false), (std::vector<S>{{S::Enter, folder}}));
    QCOMPARE(examineeFolderSteps(false, true),
             (std::vector<S>{{S::Enter, parent}, {S::Create, folder}, {S::Enter, folder}}));
    // With every flag false there are six steps, starting with creating the drive root; with the
    // third flag true there is one step fewer.
    const auto fresh = examineeFolderSteps(false, false, false);
    QCOMPARE(fresh.size(), std::size_t(6));
    QCOMPARE(fresh.front(), (S{S::Create, QStringLiteral("c:\\")}));
    QCOMPARE(examineeFolderSteps(false, false, true).size(), std::size_t(5));
    QCOMPARE(fresh.back(), (S{S::Enter, folder}));
    // The parent is made before the folder, each entered after it is made.
    QCOMPARE(fresh[2], (S{S::Create, parent}));
    QCOMPARE(fresh[3], (S{S::Enter, parent}));
    QCOMPARE(fresh[4], (S{S::Create, folder}));
    // The time bar's spelling names the same folder, differing in case only.
    QVERIFY(kExamineeFolderOpened.compare(kExamineeFolder, Qt::CaseInsensitive) == 0);
    QVERIFY(kExamineeFolderOpened != kExamineeFolder);
}

// The expected sets fit floor(r × count) + 1 kept within 1..count: 0.05 × 20 = 1 gives 2, 0.5 × 20
// = 10 gives 11, and 0.95 × 10 = 9.5 gives 10; 1.0 would give 21 and is held at 20, and −0.3 is
// held at 1.
void MockExamTest::draw_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("set");
    QTest::newRow("zero") << 0.0 << 20 << 1;
    QTest::newRow("just below 1/20") << 0.0499 << 20 << 1;
    QTest::newRow("1/20") << 0.05 << 20 << 2;
    QTest::newRow("middle") << 0.5 << 20 << 11;
    QTest::newRow("just below one") << 0.9999999999 << 20 << 20;
    QTest::newRow("one, never given, kept in range") << 1.0 << 20 << 20;
    QTest::newRow("below zero, never given") << -0.3 << 20 << 1;
    QTest::newRow("written exam, top") << 0.95 << 10 << 10;
    QTest::newRow("written exam, bottom") << 0.0 << 10 << 1;
}

void MockExamTest::draw() {
    QFETCH(double, r);
    QFETCH(int, count);
    QFETCH(int, set);
    QCOMPARE(drawSet(r, count), set);
}

// Only the exact twelve-digit number is accepted. An empty entry has its own verdict, and anything
// else, a lone blank included, is Unknown, so nothing is trimmed or width-folded.
void MockExamTest::admission_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("verdict");
    QTest::newRow("the number") << QStringLiteral("428736254718") << int(Admission::Accepted);
    QTest::newRow("empty") << QString() << int(Admission::Empty);
    QTest::newRow("a blank only") << QStringLiteral(" ") << int(Admission::Unknown);
    QTest::newRow("blank before") << QStringLiteral(" 428736254718") << int(Admission::Unknown);
    QTest::newRow("blank after") << QStringLiteral("428736254718 ") << int(Admission::Unknown);
    QTest::newRow("full-width digits") << QStringLiteral("４２８７３６２５４７１８") << int(Admission::Unknown);
    QTest::newRow("one digit short") << QStringLiteral("42873625471") << int(Admission::Unknown);
}

void MockExamTest::admission() {
    QFETCH(QString, typed);
    QFETCH(int, verdict);
    QCOMPARE(int(checkAdmission(typed)), verdict);
}

void MockExamTest::clock() {
    // The confirmation's four lines are joined with LF alone.
    QCOMPARE(admissionConfirmation(), QStringLiteral("您输入的准考证号是：428736254718\n您的姓名是：模拟者\n"
                                                     "您的身份证号是：******************\n请问是否正确？"));
    // The typed text goes into the message verbatim, leading blank included.
    QCOMPARE(admissionUnknown(QStringLiteral(" 12")), QStringLiteral("准考证号： 12不存在，退出登录系统吗？"));

    // The seconds: 60 at load, then 59 .. 0 and round again.
    int s = kStartSeconds;
    QStringList seen;
    for (int i = 0; i < 61; ++i) {
        s = nextSecond(s);
        seen << QString::number(s);
    }
    QCOMPARE(seen.first(), QStringLiteral("59"));
    QCOMPARE(seen.at(59), QStringLiteral("0"));
    QCOMPARE(seen.at(60), QStringLiteral("59"));
    QVERIFY(!seen.contains(QStringLiteral("60")));

    // The minutes: the alarm once at 4, the end at 0, nothing below.
    int alarms = 0, ends = 0, tick = 0, alarmTick = 0, endTick = 0;
    // At tick t the minute is kStartMinutes − t, so an alarm at tick 115 on minute 4 means
    // kStartMinutes is 119, and the end falls on tick 119 at minute 0; the loop runs to −3 to show
    // that nothing fires below zero.
    for (int m = kStartMinutes - 1; m >= -3; --m) {
        ++tick;
        switch (minuteEvent(m)) {
        case MinuteEvent::Alarm:
            ++alarms;
            alarmTick = tick;
            break;
        case MinuteEvent::TimeUp:
            ++ends;
            endTick = tick;
            break;
        case MinuteEvent::None:
            break;
        }
    }
    QCOMPARE(alarms, 1);
    QCOMPARE(ends, 1);
    QCOMPARE(alarmTick, 115);
    QCOMPARE(endTick, 119);
    // 119 ticks come to 7497 s, so a minute tick lasts about 63 s rather than 60.
    QCOMPARE(endTick * kMinuteTickMs / 1000, 7497); // 2 h 4 min 57 s

    // countCaption puts one blank before the number.
    QCOMPARE(countCaption(0), QStringLiteral(" 0"));
    QCOMPARE(countCaption(23), QStringLiteral(" 23"));
}

// A QCoreApplication is enough here because no widget is created.
QTEST_GUILESS_MAIN(MockExamTest)
#include "tst_mockexam.moc"
