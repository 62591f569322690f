// The content validator for the mock exam's choice sets "第1套" to "第20套".
#include "support/contentcheck.h"

#include "content/library.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace contentcheck;

namespace {

// One row of expected counts per set; each string holds blank-separated "name:count" pairs, turned
// by counts() into a map and compared with the tallies that set() builds, e.g. set 1 has 18 items
// in label form S and 2 in N, adding up to 20.
struct SetRule {
    int set;
    const char* labels;  // items per label form
    const char* topics1; // items 1-10 by topic
    const char* topics2; // items 11-20 by topic
};

// Label forms: S = "(A) ", N = "(A)", F = "（A）".
const SetRule kRules[] = {
    {1, "S:18 N:2", "databases:4 algorithms:2 programming:2 software-engineering:2",
     "networks:6 hardware:2 software-os:1 multimedia:1"},
    {2, "S:15 N:5", "algorithms:3 software-engineering:3 programming:2 databases:2",
     "networks:4 security:2 hardware:2 numbers-encoding:1 history:1"},
    {3, "F:10 N:8 S:2", "algorithms:3 databases:3 programming:2 software-engineering:2",
     "numbers-encoding:3 software-os:2 hardware:2 networks:2 security:1"},
    {4, "S:10 N:10", "algorithms:3 software-engineering:3 databases:3 programming:1",
     "hardware:6 security:1 software-os:1 history:1 networks:1"},
    {5, "S:10 N:10", "algorithms:4 software-engineering:3 databases:2 programming:1",
     "networks:6 hardware:2 security:1 multimedia:1"},
    {6, "N:10 S:10", "algorithms:5 software-engineering:3 databases:2", "networks:5 hardware:3 numbers-encoding:2"},
    {7, "S:10 N:10", "algorithms:4 software-engineering:3 databases:2 programming:1",
     "networks:5 software-os:3 hardware:2"},
    {8, "F:10 N:9 S:1", "algorithms:4 software-engineering:3 databases:3",
     "networks:5 hardware:2 numbers-encoding:1 software-os:1 multimedia:1"},
    {9, "F:10 N:9 S:1", "algorithms:5 software-engineering:3 databases:2",
     "numbers-encoding:3 security:2 hardware:2 networks:2 history:1"},
    {10, "F:10 N:9 S:1", "algorithms:3 software-engineering:3 databases:3 programming:1",
     "hardware:6 networks:2 history:1 security:1"},
    {11, "S:11 N:9", "software-engineering:4 algorithms:3 databases:3",
     "networks:4 hardware:2 numbers-encoding:2 history:1 software-os:1"},
    {12, "S:11 N:9", "algorithms:3 software-engineering:3 databases:3 programming:1",
     "networks:4 software-os:1 programming-languages:1 security:1 history:1 numbers-encoding:1 other:1"},
    {13, "S:11 N:9", "databases:4 algorithms:3 software-engineering:3",
     "programming-languages:2 hardware:2 security:2 software-os:1 numbers-encoding:1 multimedia:1 networks:1"},
    {14, "S:11 N:9", "algorithms:3 software-engineering:3 databases:3 programming:1",
     "hardware:3 numbers-encoding:3 networks:2 history:1 software-os:1"},
    {15, "S:11 N:9", "algorithms:4 software-engineering:3 databases:3",
     "numbers-encoding:2 hardware:2 software-os:2 networks:2 multimedia:1 security:1"},
    {16, "S:11 N:9", "algorithms:4 software-engineering:3 programming:2 databases:1",
     "hardware:4 networks:2 software-os:1 security:1 numbers-encoding:1 programming-languages:1"},
    {17, "S:11 N:9", "algorithms:3 databases:3 programming:2 software-engineering:2",
     "hardware:4 networks:3 numbers-encoding:2 programming-languages:1"},
    {18, "F:10 N:9 S:1", "software-engineering:4 algorithms:3 databases:3",
     "hardware:4 numbers-encoding:3 software-os:1 programming-languages:1 history:1"},
    {19, "F:10 N:7 S:3", "databases:4 algorithms:3 software-engineering:3",
     "numbers-encoding:3 networks:3 hardware:2 security:1 software-os:1"},
    {20, "F:10 N:7 S:3", "algorithms:3 software-engineering:3 databases:3 programming:1",
     "hardware:5 networks:4 software-os:1"},
};

// Texts of several lines: (set, item) -> lines.
int stemLines(int set, int item) { return set == 4 && item == 3 ? 4 : 1; }
// Expected length of an item's "analysis" array; only these three items have explanations of
// several lines, and set 10 item 5 is checked again, as 8 CR LF lines, in parsedLikeTheFile.
int analysisLines(int set, int item) {
    if (set == 5 && item == 5)
        return 4;
    if (set == 7 && item == 16)
        return 5;
    if (set == 10 && item == 5)
        return 8;
    return 1;
}

// The number is padded to two digits with zeros, so set 7 gives "exam/choice/set07.json" and set
// 20 gives "exam/choice/set20.json".
QString fileOf(int set) { return QStringLiteral("exam/choice/set%1.json").arg(set, 2, 10, QLatin1Char('0')); }

// The spaced form is tested before the bare one because every "(A) ..." option also starts with
// "(A)"; with the order swapped, every S option would count as N. A wrong letter or an unknown
// bracket gives "?".
QString labelForm(const QString& option, QChar letter) {
    if (option.startsWith(QStringLiteral("(%1) ").arg(letter)))
        return QStringLiteral("S");
    if (option.startsWith(QStringLiteral("(%1)").arg(letter)))
        return QStringLiteral("N");
    if (option.startsWith(QStringLiteral("（%1）").arg(letter)))
        return QStringLiteral("F");
    return QStringLiteral("?");
}

// A stem reduced to its words: number, blanks, brackets and punctuation gone.
QString essence(QString stem) {
    // Strips a leading item number with an optional period, so "15.计算机网络…" and "计算机网络…" reduce to
    // the same text.
    static const QRegularExpression number(QStringLiteral("^\\d+\\.?"));
    // Removes ASCII and ideographic blanks, both bracket widths, underscores and both Latin and
    // CJK punctuation, so "（）", "( )" and "____" blanks all vanish before stems are compared.
    static const QRegularExpression noise(QStringLiteral("[\\s\\x{3000}()（）_.,;:!?。，、；：！？“”\"']"));
    stem.remove(number);
    stem.remove(noise);
    return stem;
}

// An answer blank is full-width brackets holding only blanks or ideographic blanks, ASCII brackets
// with at least one space inside, or four or more underscores; an ASCII "()" with nothing inside
// does not count.
const QRegularExpression kBlank(QStringLiteral("（[ \\x{3000}]*）|\\( +\\)|_{4,}"));

} // namespace

// set runs once per row of set_data; repeats likewise runs once per row of repeats_data.
class ExamChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void set_data();
    void set();
    void samples();
    void repeats_data();
    void repeats();
    void noQuestionTwice();
    void parsedLikeTheFile();
};

void ExamChoiceTest::set_data() {
    QTest::addColumn<int>("number");
    for (const SetRule& r : kRules)
        QTest::newRow(qPrintable(QStringLiteral("第%1套").arg(r.set))) << r.set;
}

void ExamChoiceTest::set() {
    QFETCH(int, number);
    // Rows of kRules are listed in set order 1 to 20, so the set number minus one picks its rule;
    // reordering or dropping a row breaks this lookup.
    const SetRule& rule = kRules[number - 1];
    const QJsonDocument doc = document(fileOf(number));
    QVERIFY2(doc.isObject(), "the set's file is missing or not JSON");
    const QJsonObject root = doc.object();
    QCOMPARE(root.value(QStringLiteral("set")).toString(), QStringLiteral("第%1套").arg(number));
    const QJsonArray items = root.value(QStringLiteral("items")).toArray();
    // The loop below reads items 1 to 20 by position, so the count must be exactly 20 first.
    QCOMPARE(items.size(), 20);

    QMap<QString, int> labels, topics1, topics2, keys;
    for (int n = 1; n <= 20; ++n) {
        const QJsonObject item = items.at(n - 1).toObject();
        const QString where = QStringLiteral("item %1: ").arg(n);
        const QJsonArray stem = item.value(QStringLiteral("stem")).toArray();
        // A stem is stored as an array of lines; its length must equal stemLines, which is 4 only
        // for set 4 item 3.
        QVERIFY2(stem.size() == stemLines(number, n), qPrintable(where + QStringLiteral("stem lines")));
        const QString first = stem.at(0).toString();
        const QString joined = content::joinLines(stem);
        QVERIFY2(!joined.startsWith(QLatin1Char(' ')) && !joined.endsWith(QLatin1Char(' ')),
                 qPrintable(where + QStringLiteral("stem begins or ends with a blank")));
        // Items 1-10 carry no number; 11-20 begin with their own ("18" alone in set 7).
        if (n <= 10) {
            QVERIFY2(!first.at(0).isDigit(), qPrintable(where + first));
        } else if (number == 7 && n == 18) {
            // This item begins with "18" followed by neither a digit nor a period, e.g. "18下列…"
            // passes while "18.下列…" fails.
            QVERIFY2(first.startsWith(QStringLiteral("18")) && !first.at(2).isDigit() &&
                         first.at(2) != QLatin1Char('.'),
                     qPrintable(where + first));
        } else {
            // For item 15 the prefix is "15." and the character after it must not be a blank, so
            // "15.计算机…" passes and "15. 计算机…" fails.
            const QString prefix = QStringLiteral("%1.").arg(n);
            QVERIFY2(first.startsWith(prefix) && first.at(prefix.size()) != QLatin1Char(' '),
                     qPrintable(where + first));
        }
        // The blank is searched in the joined stem, so it may sit on any line of a stem of several
        // lines.
        QVERIFY2(kBlank.match(joined).hasMatch(), qPrintable(where + QStringLiteral("no answer blank: ") + joined));

        const QJsonArray options = item.value(QStringLiteral("options")).toArray();
        QCOMPARE(options.size(), 4);
        QString form;
        // The form of option A sets the item's form; B to D must use the same one, with letters in
        // order A, B, C, D.
        for (int i = 0; i < 4; ++i) {
            const QChar letter = QChar(u'A' + i);
            const QString f = labelForm(options.at(i).toString(), letter);
            QVERIFY2(f != QLatin1String("?"), qPrintable(where + options.at(i).toString()));
            if (i == 0)
                form = f;
            QVERIFY2(f == form, qPrintable(where + QStringLiteral("options mix label forms")));
            // The S label "(A) " is 4 characters and N and F labels are 3, so each option needs
            // text after its label: "(A)数据传送" has size 7, which is more than 3.
            QVERIFY2(options.at(i).toString().size() > (f == QLatin1String("S") ? 4 : 3),
                     qPrintable(where + QStringLiteral("empty option")));
        }
        // One tally per item, so the label counts of a set add up to 20.
        ++labels[form];

        const QString key = item.value(QStringLiteral("key")).toString();
        QVERIFY2(key == QLatin1String("A") || key == QLatin1String("B") || key == QLatin1String("C") ||
                     key == QLatin1String("D"),
                 qPrintable(where + key));
        ++keys[key];

        const QJsonArray analysis = item.value(QStringLiteral("analysis")).toArray();
        QVERIFY2(analysis.size() == analysisLines(number, n), qPrintable(where + QStringLiteral("explanation lines")));
        QVERIFY2(!content::joinLines(analysis).trimmed().isEmpty(),
                 qPrintable(where + QStringLiteral("no explanation")));

        const QString topic = item.value(QStringLiteral("topic")).toString();
        // Items 1 to 10 are tallied into topics1 and 11 to 20 into topics2; a missing topic
        // tallies as an empty string, which no rule lists.
        ++(n <= 10 ? topics1 : topics2)[topic];
    }
    // QMap equality needs the same keys with the same counts, so any extra or missing label form
    // or topic fails the set.
    QCOMPARE(labels, counts(QString::fromLatin1(rule.labels)));
    QCOMPARE(topics1, counts(QString::fromLatin1(rule.topics1)));
    QCOMPARE(topics2, counts(QString::fromLatin1(rule.topics2)));
    // Keys are spread over the four letters.
    QVERIFY2(keys.size() >= 3, "keys are not spread over the options");
    // Together with the check above: at least three different letters are used, and no letter is
    // the key of more than 10 of the 20 items.
    for (int c : keys)
        QVERIFY(c <= 10);
}

// Spot checks through the library's parsed sets rather than the raw JSON: item 1 of set 1 has no
// number and S labels, while item 15 keeps "15." and uses N labels.
void ExamChoiceTest::samples() {
    const content::ChoiceSet* set = content::examChoiceSet(1);
    QVERIFY(set);
    const content::ChoiceItem& a = set->items.at(0);
    QCOMPARE(a.stem, QStringLiteral("数据库管理系统支持的数据模型有（）。"));
    QCOMPARE(a.options[0], QStringLiteral("(A) 层次模型、网状模型、关系模型"));
    QCOMPARE(a.options[1], QStringLiteral("(B) 网状模型、关系模型"));
    QCOMPARE(a.options[2], QStringLiteral("(C) 层次模型、网状模型"));
    QCOMPARE(a.options[3], QStringLiteral("(D) 层次模型、关系模型"));
    QCOMPARE(a.key, QStringLiteral("A"));
    QCOMPARE(a.analysis, QStringLiteral("数据库管理系统支持的数据模型有层次模型、网状模型、关系模型三种类型。"));
    const content::ChoiceItem& b = set->items.at(14);
    QCOMPARE(b.stem, QStringLiteral("15.计算机网络的最基本功能是（）"));
    QCOMPARE(b.options[0], QStringLiteral("(A)数据传送"));
    QCOMPARE(b.options[1], QStringLiteral("(B)信息流通"));
    QCOMPARE(b.options[2], QStringLiteral("(C)数据共享"));
    QCOMPARE(b.options[3], QStringLiteral("(D)降低费用"));
    QCOMPARE(b.key, QStringLiteral("A"));
    QCOMPARE(b.analysis, QStringLiteral("计算机网络的最基本功能是数据传送。"));
}

void ExamChoiceTest::repeats_data() {
    QTest::addColumn<int>("later");
    QTest::addColumn<int>("earlier");
    QTest::newRow("第18套 repeats 第11套") << 18 << 11;
    QTest::newRow("第19套 repeats 第13套") << 19 << 13;
    QTest::newRow("第20套 repeats 第12套") << 20 << 12;
}

void ExamChoiceTest::repeats() {
    // Items 1 to 10 repeat, almost all, the earlier set's items: the stem
    // unchanged or changed only in blanks and punctuation; each keeps options,
    // a key and an explanation of its own.
    QFETCH(int, later);
    QFETCH(int, earlier);
    const content::ChoiceSet* a = content::examChoiceSet(later);
    const content::ChoiceSet* b = content::examChoiceSet(earlier);
    QVERIFY(a && b);
    int same = 0;
    for (int n = 0; n < 10; ++n) {
        // Items are paired by position, so a repeated item must stay at the same index in the
        // later set.
        if (essence(a->items.at(std::size_t(n)).stem) == essence(b->items.at(std::size_t(n)).stem)) {
            ++same;
            // An item whose stem repeats must keep the earlier item's topic.
            QCOMPARE(a->items.at(std::size_t(n)).topic, b->items.at(std::size_t(n)).topic);
        }
    }
    // Up to two of the ten may differ, e.g. 8 matching stems pass and 7 fail.
    QVERIFY2(same >= 8, qPrintable(QStringLiteral("only %1 of 10 repeated").arg(same)));
}

void ExamChoiceTest::noQuestionTwice() {
    QHash<QString, QString> seen;
    const QSet<QPair<int, int>> repeats = {{18, 11}, {19, 13}, {20, 12}};
    for (int s = 1; s <= 20; ++s) {
        const content::ChoiceSet* set = content::examChoiceSet(s);
        QVERIFY(set);
        for (std::size_t n = 0; n < set->items.size(); ++n) {
            // A question is its stem with its options ("下列叙述中正确的是" says little).
            QStringList options;
            for (const QString& o : set->items[n].options)
                options << essence(o.mid(o.indexOf(QRegularExpression(QStringLiteral("[)）]"))) + 1));
            // Sorting makes the key independent of option order, so the same options under other
            // letters still count as the same question.
            options.sort();
            const QString e = essence(set->items[n].stem) + QLatin1Char('|') + options.join(QLatin1Char('|'));
            const QString where = QStringLiteral("第%1套 item %2").arg(s).arg(n + 1);
            if (seen.contains(e)) {
                const QString other = seen.value(e);
                // The stored place looks like "第11套 item 3"; the text between the first character
                // and "套" gives the set number 11.
                const int otherSet = other.mid(1, other.indexOf(QStringLiteral("套")) - 1).toInt();
                // Sets are scanned in ascending order, so the stored place is always the earlier
                // set; a duplicate passes only in items 1 to 10, at the same item number, and for
                // a later/earlier pair listed in repeats.
                QVERIFY2(n < 10 && repeats.contains({s, otherSet}) &&
                             other.endsWith(QStringLiteral(" item %1").arg(n + 1)),
                         qPrintable(where + QStringLiteral(" repeats ") + other));
            } else {
                // Only the first place a question appears is kept, so each later duplicate is
                // compared against that first set.
                seen.insert(e, where);
            }
        }
    }
}

void ExamChoiceTest::parsedLikeTheFile() {
    // Lines of a text of several lines are joined with CR LF and keep their blanks.
    const content::ChoiceSet* set = content::examChoiceSet(4);
    QVERIFY(set);
    // Set 4 item 3 has four stem lines, so the joined stem holds three CR LF separators and none
    // after the last line.
    QCOMPARE(set->items.at(2).stem.count(QStringLiteral("\r\n")), 3);
    QVERIFY(!set->items.at(2).stem.endsWith(QLatin1String("\r\n")));
    const content::ChoiceSet* ten = content::examChoiceSet(10);
    QVERIFY(ten);
    QCOMPARE(ten->items.at(4).analysis.split(QStringLiteral("\r\n")).size(), 8);
    // Set numbers outside 1 to 20 must yield a null pointer rather than a set.
    QVERIFY(content::examChoiceSet(21) == nullptr);
    QVERIFY(content::examChoiceSet(0) == nullptr);
}

// Creates the application object and runs the private slots in their declared order.
QTEST_MAIN(ExamChoiceTest)
#include "tst_examchoice.moc"
