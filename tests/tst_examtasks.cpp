// The content validator for the mock exam's operation tasks of "第1套" to
// "第3套": the layout of statements and solutions and the counts of every task.
#include "support/contentcheck.h"

#include "content/library.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace contentcheck;

namespace {

const QString kOpening[3] = {
    QStringLiteral("    在考生文件夹下打开文档Word.docx，按照要求完成下列操作并以该文件名（Word.docx）保存文档。"),
    QStringLiteral(
        "    在考生文件夹下打开工作簿文档Excel.xlsx，按照要求完成下列操作并以该文件名（Excel.xlsx）保存文档。"),
    QStringLiteral(
        "    在考生文件夹下打开工作簿文档YSWG.pptx，按照要求完成下列操作并以该文件名（YSWG.pptx）保存文档。"),
};
const QString kMaterials = QStringLiteral("【背景素材】");
const QString kCase = QStringLiteral("【案例背景】");

// One row of expected counts for one task of one set; task() checks a set's JSON file against it.
// The const char* fields are space-separated integer lists that numbers() parses.
struct TaskRule {
    int set;
    int kind; // 0 Word, 1 Excel, 2 PowerPoint
    // Total statement lines; for PowerPoint rows it must also equal 7 + items, e.g. 7 + 5 = 12 for
    // sets 1 and 2.
    int statementLines;
    int requirements;
    int items; // PowerPoint: items "1)" under requirement (2)
    int solutionLines;
    // For Word and Excel, one "[k]" count per step line, so the list length is the step count,
    // e.g. nine zeros for set 1 Word means nine steps and no sub-steps; for PowerPoint, one count
    // per part of eight.
    const char* subSteps;   // per step (Word, Excel) or per part (PowerPoint)
    // Line counts of the eight parts, which must add up to solutionLines, e.g. 67+4+11+126+6+4+4+2
    // = 224 for set 1.
    const char* partLines;  // PowerPoint only
    const char* groupLines; // PowerPoint: per part
    int solutionBlankEnds;  // solution lines that end with a blank
    int folderLines;        // solution lines naming the set's material folder
};

// The row index is the data index of task(); rows run set by set in the kind order Word, Excel,
// PowerPoint.
const TaskRule kRules[] = {
    {1, 0, 14, 10, 0, 25, "0 0 0 0 0 0 0 0 0", nullptr, nullptr, 0, 3},
    {1, 1, 15, 7, 0, 37, "6 6 4 2 3 6 3", nullptr, nullptr, 2, 0},
    {1, 2, 12, 2, 5, 224, "36 3 10 117 5 3 3 0", "67 4 11 126 6 4 4 2", "8 0 0 8 0 0 0 0", 1, 5},
    {2, 0, 9, 5, 0, 33, "0 9 3 10 3", nullptr, nullptr, 0, 0},
    {2, 1, 11, 5, 0, 31, "4 2 9 6 4", nullptr, nullptr, 1, 0},
    {2, 2, 12, 2, 5, 203, "49 3 13 83 5 3 3 0", "77 4 14 92 6 4 4 2", "10 0 0 7 0 0 0 0", 1, 5},
    {3, 0, 11, 7, 0, 25, "0 4 4 4 2 3 2", nullptr, nullptr, 0, 1},
    {3, 1, 9, 6, 0, 42, "7 3 7 4 5 10", nullptr, nullptr, 1, 0},
    {3, 2, 13, 2, 6, 167, "37 3 66 5 3 3 0 3", "70 4 73 6 4 4 2 4", "9 0 6 0 0 0 0 0", 2, 5},
};

// Splits on single spaces and drops empty pieces, so doubled blanks are harmless; a non-numeric
// piece becomes 0. The pointer fields are parsed only for PowerPoint rows, where they are set.
QList<int> numbers(const char* list) {
    QList<int> out;
    for (const QString& s : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << s.toInt();
    return out;
}

// A value that is not an array turns into an empty array, so a missing key gives no lines and the
// size checks fail.
QStringList linesOf(const QJsonValue& v) { return content::lines(v.toArray()); }

// A step line starts at column 0 with a full-width "（n）"; indented requirement lines of a
// statement never match.
const QRegularExpression kStep(QStringLiteral("^（(\\d+)）"));
// "[k]" counts as a sub-step either right after a step number, as in "（2）[1]…", or after exactly
// three spaces.
const QRegularExpression kSubStep(QStringLiteral("^(?:（\\d+）|   )\\[(\\d+)\\]"));
// A group line is one space, "*", a space, then text.
const QRegularExpression kGroup(QStringLiteral("^ \\* \\S"));
const QRegularExpression kRequirement(QStringLiteral("^    （(\\d+)）"));

// The first solution line whose sub-step number "[k]" does not follow the one
// before it; numbering starts again at "[1]" only under a new step or group
// line. Empty when every number follows.
QString misnumberedSubStep(const QStringList& lines) {
    // Number of the previous sub-step in the current run; 0 means the next one must be "[1]".
    int last = 0;
    for (const QString& line : lines) {
        // The reset happens before the sub-step test so that a step line that itself carries "[1]"
        // is accepted.
        if (kStep.match(line).hasMatch() || kGroup.match(line).hasMatch())
            last = 0;
        const auto sub = kSubStep.match(line);
        if (!sub.hasMatch())
            continue;
        const int k = sub.captured(1).toInt();
        // E.g. "[1]", "[2]", then "[1]" under a plain heading returns that last "[1]" line, since
        // only step and group lines reset the count.
        if (k != last + 1)
            return line;
        last = k;
    }
    return {};
}

} // namespace

class ExamTasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void task_data();
    void task();
    void recurringLinesAgree();
    void powerPointSolutionIsItsPartsJoined();
    void musicFromTheFirstMoment_data();
    void musicFromTheFirstMoment();
    void subStepNumbering_data();
    void subStepNumbering();
};

// Each row pairs a solution with the line misnumberedSubStep must return, or an empty string when
// all numbers follow.
void ExamTasksTest::subStepNumbering_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("in order") << QStringList{"（1）一：", "   [1]甲", "   [2]乙"} << QString();
    QTest::newRow("again under a new step")
        << QStringList{"（1）一：", "   [1]甲", "（2）二：", "   [1]乙"} << QString();
    QTest::newRow("again under a group line")
        << QStringList{"（1）一", " * 组一", "   [1]甲", " * 组二", "   [1]乙"} << QString();
    QTest::newRow("restart as the last sub-step")
        << QStringList{"（1）一：", "   [1]甲", "   [2]乙", "   [1]丙"} << QStringLiteral("   [1]丙");
    QTest::newRow("restart under a plain heading")
        << QStringList{"（1）一：", "   [1]甲", "   小标题：", "   [1]乙"} << QStringLiteral("   [1]乙");
    QTest::newRow("a number skipped") << QStringList{"（1）一：", "   [1]甲", "   [3]乙"} << QStringLiteral("   [3]乙");
}

void ExamTasksTest::subStepNumbering() {
    QFETCH(QStringList, lines);
    QFETCH(QString, wrong);
    QCOMPARE(misnumberedSubStep(lines), wrong);
}

void ExamTasksTest::task_data() {
    QTest::addColumn<int>("index");
    const char* kinds[] = {"Word", "Excel", "PowerPoint"};
    // Row names read like "第1套 Word"; the only column is the index into kRules.
    for (int i = 0; i < int(std::size(kRules)); ++i)
        QTest::newRow(
            qPrintable(QStringLiteral("第%1套 %2").arg(kRules[i].set).arg(QLatin1String(kinds[kRules[i].kind]))))
            << i;
}

void ExamTasksTest::task() {
    QFETCH(int, index);
    const TaskRule& r = kRules[index];
    // The set number is padded to two digits, so set 1 reads "exam/tasks/set01.json".
    const QJsonDocument doc = document(QStringLiteral("exam/tasks/set%1.json").arg(r.set, 2, 10, QLatin1Char('0')));
    QVERIFY2(doc.isObject(), "the set's file is missing or not JSON");
    QCOMPARE(doc.object().value(QStringLiteral("set")).toString(), QStringLiteral("第%1套").arg(r.set));
    const char* keys[] = {"word", "excel", "powerpoint"};
    const QJsonObject task = doc.object().value(QLatin1String(keys[r.kind])).toObject();

    // Statement.
    const QStringList st = linesOf(task.value(QStringLiteral("statement")));
    QCOMPARE(st.size(), r.statementLines);
    QCOMPARE(st.at(0), kOpening[r.kind]);
    const bool caseHeading = r.kind == 0 && r.set != 1;
    QCOMPARE(st.at(1), QStringLiteral("    ") + (caseHeading ? kCase : kMaterials));
    int req = 0;
    int blankEnds = 0;
    // Every statement line must start with four spaces and hold text; requirement numbers must run
    // 1, 2, 3… without gaps, and their final count must match the rule.
    for (const QString& line : st) {
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
        QVERIFY2(!line.trimmed().isEmpty(), "empty statement line");
        if (line.endsWith(QLatin1Char(' ')))
            ++blankEnds;
        const auto m = kRequirement.match(line);
        if (m.hasMatch()) {
            QCOMPARE(m.captured(1).toInt(), ++req);
        }
    }
    QCOMPARE(req, r.requirements);
    if (r.kind == 2) {
        // The fixed frame of every PowerPoint statement.
        QCOMPARE(indent(st.at(2)), 4);
        QVERIFY(st.at(3).endsWith(QStringLiteral("：")));
        QCOMPARE(st.at(4), QStringLiteral("    （1）文字资料"));
        QCOMPARE(indent(st.at(5)), 9);
        QCOMPARE(st.at(6), QStringLiteral("    （2）制作要求："));
        QCOMPARE(st.size(), 7 + r.items);
        for (int k = 1; k <= r.items; ++k) {
            const QString& item = st.at(6 + k);
            QVERIFY2(item.startsWith(QStringLiteral("     %1)").arg(k)), qPrintable(item));
            // Item 2 must end in exactly four blanks; that is the single blank-ended statement
            // line that blankEnds expects below.
            if (k == 2)
                QVERIFY2(item.endsWith(QLatin1String("    ")) && !item.endsWith(QLatin1String("     ")),
                         qPrintable(item));
        }
        QCOMPARE(blankEnds, 1);
    } else {
        QCOMPARE(blankEnds, 0);
    }

    // Solution.
    QStringList sol;
    QList<QStringList> parts;
    // The PowerPoint solution lives in eight parts; sol is their lines in order, so its size is
    // the sum of partLines.
    if (r.kind == 2) {
        const QJsonArray arr = task.value(QStringLiteral("parts")).toArray();
        QCOMPARE(arr.size(), 8);
        for (const QJsonValue& p : arr) {
            parts << linesOf(p);
            sol << parts.last();
        }
        const QList<int> partLines = numbers(r.partLines);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(parts.at(k).size(), partLines.at(k));
            // Part k must open with step "（k）", so steps are numbered across the parts, not within
            // each one.
            QVERIFY2(parts.at(k).first().startsWith(QStringLiteral("（%1）").arg(k + 1)),
                     qPrintable(parts.at(k).first()));
        }
    } else {
        sol = linesOf(task.value(QStringLiteral("solution")));
        // A Word or Excel solution is treated as a single part, so the loop below serves every
        // kind.
        parts << sol;
    }
    QCOMPARE(sol.size(), r.solutionLines);

    // Counts solution lines that contain this set's material folder path; the expected count is
    // folderLines.
    const QString folder = QStringLiteral("C:\\vaRI Zazodo\\素材\\模拟考试\\第%1套").arg(r.set);
    // step runs across all parts and must rise by one at each step line.
    int step = 0, folderLines = 0, solBlankEnds = 0;
    QList<int> subSteps, groups;
    for (const QStringList& part : parts) {
        int partSubs = 0, partGroups = 0;
        for (const QString& line : part) {
            QVERIFY2(!line.trimmed().isEmpty(), "empty solution line");
            if (line.endsWith(QLatin1Char(' ')))
                ++solBlankEnds;
            if (line.contains(folder))
                ++folderLines;
            const auto s = kStep.match(line);
            if (s.hasMatch()) {
                QCOMPARE(s.captured(1).toInt(), ++step);
                // For Word and Excel, each step line opens a new count, and the sub-step lines
                // that follow add to the latest one.
                if (r.kind != 2)
                    subSteps << 0;
            } else {
                // Apart from step lines, Word and Excel solution lines must begin with a blank;
                // PowerPoint lines are exempt.
                QVERIFY2(line.startsWith(QLatin1Char(' ')) || r.kind == 2, qPrintable(line));
            }
            if (kGroup.match(line).hasMatch())
                ++partGroups;
            if (kSubStep.match(line).hasMatch()) {
                ++partSubs;
                if (r.kind != 2)
                    ++subSteps.last();
            }
        }
        // PowerPoint counts are kept per part, not per step.
        if (r.kind == 2) {
            subSteps << partSubs;
            groups << partGroups;
        }
        const QString misnumbered = misnumberedSubStep(part);
        QVERIFY2(misnumbered.isEmpty(), qPrintable(misnumbered));
    }
    // PowerPoint needs exactly eight steps, one per part; the other kinds need as many steps as
    // the subSteps list has entries.
    QCOMPARE(step, r.kind == 2 ? 8 : numbers(r.subSteps).size());
    QCOMPARE(subSteps, numbers(r.subSteps));
    if (r.kind == 2)
        QCOMPARE(groups, numbers(r.groupLines));
    QCOMPARE(solBlankEnds, r.solutionBlankEnds);
    QCOMPARE(folderLines, r.folderLines);
}

void ExamTasksTest::recurringLinesAgree() {
    // A line that recurs (a step line of the PowerPoint parts, a group line)
    // is the same text wherever it stands: the theme, transitions, show and
    // music steps open with the same line in every set.
    QStringList firstLines[3];
    for (int s = 1; s <= 3; ++s) {
        const QJsonDocument doc = document(QStringLiteral("exam/tasks/set%1.json").arg(s, 2, 10, QLatin1Char('0')));
        const QJsonArray parts =
            doc.object().value(QStringLiteral("powerpoint")).toObject().value(QStringLiteral("parts")).toArray();
        for (const QJsonValue& p : parts)
            firstLines[s - 1] << p.toArray().at(0).toString().mid(3); // without "（k）"
    }
    // Each of these titles must be the first line of some part in every one of the three sets.
    for (const QString& title :
         {QStringLiteral("设置幻灯片主题"), QStringLiteral("设置幻灯片切换效果"), QStringLiteral("设置幻灯片放映方式"),
          QStringLiteral("插入背景音乐"), QStringLiteral("保存演示文稿")}) {
        for (int s = 0; s < 3; ++s)
            QVERIFY2(firstLines[s].contains(title),
                     qPrintable(QStringLiteral("第%1套 lacks %2").arg(s + 1).arg(title)));
    }
}

void ExamTasksTest::powerPointSolutionIsItsPartsJoined() {
    // The same PowerPoint totals as the solutionLines of the PowerPoint rows in kRules.
    const int expected[3] = {224, 203, 167};
    for (int s = 1; s <= 3; ++s) {
        const content::ExamTaskSet* set = content::examTaskSet(s);
        QVERIFY(set);
        QStringList joined;
        for (const QString& p : set->powerPointParts)
            joined << p;
        // Joining with CRLF and splitting again counts lines, so the part texts held by
        // content::examTaskSet must give the same total as the JSON files.
        QCOMPARE(joined.join(QStringLiteral("\r\n")).split(QStringLiteral("\r\n")).size(), expected[s - 1]);
        QVERIFY(!set->wordSolution.endsWith(QLatin1String("\r\n")));
        QVERIFY(!set->wordSolution.contains(QLatin1String("\r\n\r\n")));
    }
    // Only sets 1 to 3 have tasks.
    QVERIFY(content::examTaskSet(4) == nullptr);
}

void ExamTasksTest::musicFromTheFirstMoment_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("animationPart");
    // animationPart and musicPart are 1-based part numbers, read below as parts.at(n - 1).
    QTest::addColumn<int>("musicPart");
    QTest::newRow("第2套") << 2 << 4 << 7;
    QTest::newRow("第3套") << 3 << 3 << 6;
}

// "放映演示文稿时全程播放背景音乐": the music is put at the top of slide 1's
// animation pane, starting with the previous item, and none of slide 1's
// animations waits for the one before it to end: after a looping sound that
// wait would never end, and the music would start only after the animations.
void ExamTasksTest::musicFromTheFirstMoment() {
    QFETCH(int, set);
    QFETCH(int, animationPart);
    QFETCH(int, musicPart);
    const QJsonObject ppt = document(QStringLiteral("exam/tasks/set%1.json").arg(set, 2, 10, QLatin1Char('0')))
                                .object()
                                .value(QStringLiteral("powerpoint"))
                                .toObject();
    QVERIFY(
        linesOf(ppt.value(QStringLiteral("statement"))).join(QString()).contains(QStringLiteral("全程播放背景音乐")));
    const QJsonArray parts = ppt.value(QStringLiteral("parts")).toArray();

    const QString music = linesOf(parts.at(musicPart - 1)).join(QString());
    QVERIFY(music.contains(QStringLiteral("“跨幻灯片播放”")));
    QVERIFY(music.contains(QStringLiteral("拖到列表最上方")));
    QVERIFY(music.contains(QStringLiteral("其“开始”设为“与上一动画同时”")));

    const QStringList animation = linesOf(parts.at(animationPart - 1));
    const int first = animation.indexOf(QStringLiteral(" * 设置第一张幻灯片动画效果"));
    QVERIFY(first > 0);
    int starts = 0;
    // Scans only the slide-1 group, up to the next group line or the end of the part.
    for (int i = first + 1; i < animation.size() && !kGroup.match(animation.at(i)).hasMatch(); ++i) {
        const QString& line = animation.at(i);
        QVERIFY2(!line.contains(QStringLiteral("选择“上一动画之后”")), qPrintable(line));
        if (line.contains(QStringLiteral("选择“与上一动画同时”")))
            ++starts;
    }
    // At least two slide-1 animations must start with the previous one.
    QVERIFY(starts >= 2);
}

QTEST_MAIN(ExamTasksTest)
#include "tst_examtasks.moc"
