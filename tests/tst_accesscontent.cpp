// The content validator for the Access task sets "操作题（第1套）" to
// "操作题（第26套）": per set and section the entries, tasks and lead line, the
// lead-line forms, the files named, the table blocks, and the parts and lines
// of the reference answer with their step numbers; for every line the blanks,
// the characters and the widths.
#include "support/contentcheck.h"

#include "access/accesstasks.h"
#include "content/library.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

using namespace contentcheck;

namespace {

const char* const kSectionKeys[] = {"basic", "simple", "comprehensive"};

// One row per set and section. `pattern` gives the kind of every entry of a
// section with table blocks: L lead, T task, R rule line, H header row, D data
// row, C title line; an entry of several lines is written in brackets. A
// section without a pattern is its lead line (if any) and its tasks.
struct SectionRule {
    int set;
    int section; // 0 basic, 1 simple, 2 comprehensive
    int entries;
    int tasks;
    bool lead;
    const char* partLines; // lines of each answer part
    const char* files;     // files the text names in curly quotes
    const char* pattern = nullptr;
};

// Comprehensive sections of one task state it without a number.
const QSet<QPair<int, int>> kUnnumberedTask = {{13, 2}, {15, 2}, {16, 2}};
// Comprehensive sections whose answers carry code to type.
const QSet<int> kCodeSets = {5, 6, 7, 9, 12, 13, 15, 16};

// clang-format off
const SectionRule kRules[] = {
    {1, 0, 3, 3, false, "1 1 1", "worker.xls 项目.xls 职工.mdb"},
    {1, 1, 3, 2, true, "1 1", "samp2_1.mdb"},
    {1, 2, 3, 2, true, "1 1", "samp3_1.mdb"},
    {2, 0, 18, 3, true, "1 1 1", "商品.mdb", "LTRHRDDRTRHRDDDDRT"},
    {2, 1, 3, 2, true, "1 1", "samp2_2.mdb"},
    {2, 2, 3, 2, true, "1 1", "samp3_2.mdb"},
    {3, 0, 16, 3, false, "1 1 1", "配件信息.txt 配件信息.mdb", "TTRHRDDRTRHDDDDR"},
    {3, 1, 3, 2, true, "1 1", "samp2_3.mdb"},
    {3, 2, 3, 2, true, "1 3", "samp3_3.mdb"},
    {4, 0, 4, 3, true, "1 1 1", "samp1_4.mdb 学生.txt"},
    {4, 1, 3, 2, true, "1 1", "samp2_4.mdb"},
    {4, 2, 4, 3, true, "1 1 1", "samp3_4.mdb"},
    {5, 0, 4, 3, true, "1 1 1", "samp1_5.mdb 学员.xls"},
    {5, 1, 3, 2, true, "1 1", "samp2_5.mdb"},
    {5, 2, 3, 2, true, "7 3", "samp3_5.mdb"},
    {6, 0, 8, 3, false, "1 1 1", "", "TTTRHRD[RHRDR]"},
    {6, 1, 3, 2, true, "1 1", "samp2_6.mdb"},
    {6, 2, 3, 2, true, "1 10", "samp3_6.mdb"},
    {7, 0, 3, 3, false, "1 1 1", "订单.xls 雇员.xls 订单.mdb"},
    {7, 1, 3, 2, true, "1 1", "samp2_7.mdb"},
    {7, 2, 3, 2, true, "11 14", "samp3_7.mdb"},
    {8, 0, 4, 3, true, "1 1 1", "samp1_8.mdb"},
    {8, 1, 3, 2, true, "1 1", "samp2_8.mdb"},
    {8, 2, 3, 2, true, "1 1", "samp3_8.mdb"},
    {9, 0, 4, 3, true, "1 1 1", "samp1_9.mdb"},
    {9, 1, 3, 2, true, "1 1", "samp2_9.mdb"},
    {9, 2, 3, 2, true, "4 2", "samp3_9.mdb"},
    {10, 0, 4, 3, true, "1 1 1", "samp1_10.mdb 员工.xls"},
    {10, 1, 3, 2, true, "1 1", "samp2_10.mdb"},
    {10, 2, 3, 2, true, "1 7", "samp3_10.mdb"},
    {11, 0, 10, 3, false, "1 1 1", "饮料.xls 类别.xls samp1_11.mdb", "TTRHDDDDDT"},
    {11, 1, 3, 2, true, "1 1", "samp2_11.mdb"},
    {11, 2, 3, 2, true, "1 1", "samp3_11.mdb"},
    {12, 0, 4, 3, true, "1 1 1", "samp1_12.mdb"},
    {12, 1, 3, 2, true, "1 1", "samp2_12.mdb"},
    {12, 2, 3, 2, true, "12 3", "samp3_12.mdb"},
    {13, 0, 18, 3, true, "1 1 1", "samp1_13.mdb", "LTRHDDDD[DR]TTRHRDDDR"},
    {13, 1, 3, 2, true, "1 1", "samp2_13.mdb"},
    {13, 2, 2, 1, true, "14", "samp3_13.mdb"},
    {14, 0, 4, 3, true, "1 1 1", "samp1_14.mdb"},
    {14, 1, 3, 2, true, "1 1", "samp2_14.mdb"},
    {14, 2, 3, 2, true, "1 1", "samp3_14.mdb"},
    {15, 0, 4, 3, true, "1 1 1", "samp1_15.mdb"},
    {15, 1, 3, 2, true, "2 1", "samp2_15.mdb"},
    {15, 2, 2, 1, true, "2", "samp3_15.mdb"},
    {16, 0, 18, 3, true, "1 1 1", "samp1_16.mdb", "LTRHRDDDDDRTRHRDRT"},
    {16, 1, 18, 2, false, "2 2", "列车时刻.mdb", "TCRHDDDDRCRHDDDDRT"},
    {16, 2, 2, 1, true, "14", "samp3_16.mdb"},
    {17, 0, 4, 3, true, "1 1 1", "samp1_17.mdb"},
    {17, 1, 3, 2, true, "1 1", "samp2_17.mdb"},
    {17, 2, 4, 3, true, "1 1 1", "samp3_17.mdb"},
    {18, 0, 4, 3, true, "1 1 1", "samp1_18.mdb"},
    {18, 1, 3, 2, true, "1 1", "samp2_18.mdb"},
    {18, 2, 3, 2, true, "1 1", "samp3_18.mdb"},
    {19, 0, 4, 3, true, "1 1 1", "samp1_19.mdb"},
    {19, 1, 3, 2, true, "1 1", "samp2_19.mdb"},
    {19, 2, 4, 3, true, "1 1 1", "samp3_19.mdb"},
    {20, 0, 3, 3, false, "1 1 1", "学生.xls 学生.mdb"},
    {20, 1, 3, 2, true, "1 1", "samp2_20.mdb"},
    {20, 2, 4, 3, true, "1 1 1", "samp3_20.mdb"},
    {21, 0, 4, 3, true, "1 1 1", "samp1_21.mdb"},
    {21, 1, 3, 2, true, "1 1", "samp2_21.mdb"},
    {21, 2, 4, 3, true, "1 1 1", "samp3_21.mdb"},
    {22, 0, 13, 3, true, "1 1 1", "samp1_22.mdb", "LTTTRHRDDDDDR"},
    {22, 1, 3, 2, true, "1 1", "samp2_22.mdb"},
    {22, 2, 3, 2, true, "1 1", "samp3_22.mdb"},
    {23, 0, 4, 3, true, "1 1 1", "samp1_23.mdb"},
    {23, 1, 4, 3, true, "1 1 1", "samp2_23.mdb"},
    {23, 2, 3, 2, true, "1 1", "samp3_23.mdb"},
    {24, 0, 3, 3, false, "1 1 1", "成绩.xls 功课.xls 学生.xls 学生.mdb"},
    {24, 1, 3, 2, true, "1 1", "samp2_24.mdb"},
    {24, 2, 3, 2, true, "1 1", "samp3_24.mdb 业务员业绩统计.html"},
    {25, 0, 4, 3, true, "1 1 1", "samp1_25.mdb"},
    {25, 1, 3, 2, true, "1 1", "samp2_25.mdb"},
    {25, 2, 4, 3, true, "1 1 1", "samp3_25.mdb"},
    // Basic set 26 gets the third task that its third step answers.
    {26, 0, 4, 3, true, "1 1 1", "samp1_26.mdb"},
    {26, 1, 3, 2, true, "1 1", "samp2_26.mdb"},
    {26, 2, 3, 2, true, "1 1", "samp3_26.mdb"},
};
// clang-format on

const QString kLeadStart = QStringLiteral("考生文件夹下存在一个数据库文件");
const QString kLeadEnd = QStringLiteral("试按以下要求完成设计：");
const QString kListed = QStringLiteral("里面已经设计好");
const QRegularExpression kTask(QStringLiteral("^（(\\d)）(.)"));
// Any step-number-like opening: a digit in brackets of either width.
const QRegularExpression kNumberLike(QStringLiteral("^[（(]\\d+[）)]"));
const QRegularExpression kQuoted(QStringLiteral("“[^“”]+”"));

QList<int> numbers(const char* list) {
    QList<int> out;
    for (const QString& s : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << s.toInt();
    return out;
}

// Columns in 宋体: a character that takes two bytes in GBK is full width.
int columns(const QString& line) {
    QStringEncoder enc("GBK");
    return int(QByteArray(enc.encode(line)).size());
}

// Where each cell of a table row begins, in columns; "|" is a cell of its own.
QList<int> cellStarts(const QString& line) {
    QList<int> out;
    int col = 0;
    bool afterBlank = true;
    for (const QChar ch : line) {
        if (ch == QLatin1Char('|')) {
            out << col;
            afterBlank = true;
        } else if (ch == QLatin1Char(' ')) {
            afterBlank = true;
        } else {
            if (afterBlank)
                out << col;
            afterBlank = false;
        }
        col += columns(QString(ch));
    }
    return out;
}

bool isRule(const QString& line, bool withBar) {
    QString body = line;
    if (withBar) {
        if (body.count(QLatin1Char('|')) != 1)
            return false;
        body.remove(QLatin1Char('|'));
    }
    static const QRegularExpression rule(QStringLiteral("^-{18,52}$"));
    return rule.match(body).hasMatch();
}

// The kinds of a pattern: one string per entry ("R", or "RHRDR" for an entry
// of several lines).
QStringList kindsOf(const char* pattern) {
    QStringList out;
    const QString p = QString::fromLatin1(pattern);
    for (int i = 0; i < p.size(); ++i) {
        if (p.at(i) == QLatin1Char('[')) {
            const int close = p.indexOf(QLatin1Char(']'), i);
            out << p.mid(i + 1, close - i - 1);
            i = close;
        } else {
            out << QString(p.at(i));
        }
    }
    return out;
}

QList<QStringList> blocksOf(const QJsonValue& v) {
    QList<QStringList> out;
    for (const QJsonValue& b : v.toArray())
        out << content::lines(b.toArray());
    return out;
}

QString answerOf(const QJsonObject& section) {
    QStringList parts;
    for (const QJsonValue& p : section.value(QStringLiteral("answer")).toArray())
        parts << content::joinLines(p.toArray());
    return parts.join(content::kLineBreak);
}

// Every line: no blank at its end, no tab or line break inside, GBK, balanced
// curly quotes, menu paths with "->" between quoted names.
void checkLine(const QString& where, const QString& line) {
    QVERIFY2(!line.isEmpty(), qPrintable(where + QStringLiteral(": empty line")));
    QVERIFY2(!line.endsWith(QLatin1Char(' ')) && !line.endsWith(QChar(0x3000)),
             qPrintable(where + QStringLiteral(": ends with a blank")));
    QVERIFY2(!line.contains(QLatin1Char('\t')), qPrintable(where + QStringLiteral(": tab")));
    QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
             qPrintable(where + QStringLiteral(": line break inside a line")));
    QVERIFY2(gbkEncodable(line), qPrintable(where + QStringLiteral(": not GBK: ") + line));
    QVERIFY2(line.count(QChar(0x201C)) == line.count(QChar(0x201D)),
             qPrintable(where + QStringLiteral(": unbalanced curly quotes")));
    QVERIFY2(!line.contains(QChar(0x2192)), qPrintable(where + QStringLiteral(": menu path with an arrow sign")));
    for (qsizetype at = line.indexOf(QLatin1String("->")); at >= 0; at = line.indexOf(QLatin1String("->"), at + 2)) {
        QVERIFY2(at > 0 && line.at(at - 1) == QChar(0x201D) && at + 2 < line.size() && line.at(at + 2) == QChar(0x201C),
                 qPrintable(where + QStringLiteral(": menu path not between quoted names")));
    }
}

// The table lines of a section with a pattern, in entry order.
void checkTables(const QString& where, const SectionRule& rule, const QList<QStringList>& entries) {
    const QStringList kinds = kindsOf(rule.pattern);
    QCOMPARE(kinds.size(), entries.size());
    // The field table of basic set 13 has a row-heading column closed by "|".
    const bool barTable = rule.set == 13 && rule.section == 0;
    int block = 0;
    bool withBar = false;
    QList<int> header;
    bool inBlock = false;
    int barColumn = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const QString at = where + QStringLiteral(" entry %1").arg(i + 1);
        QCOMPARE(entries[i].size(), kinds[i].size());
        for (int j = 0; j < kinds[i].size(); ++j) {
            const QChar kind = kinds[i].at(j);
            const QString& line = entries[i][j];
            if (kind == QLatin1Char('L') || kind == QLatin1Char('T')) {
                QVERIFY2(entries[i].size() == 1, qPrintable(at + QStringLiteral(": a task or lead of several lines")));
                QCOMPARE(kTask.match(line).hasMatch(), kind == QLatin1Char('T'));
                inBlock = false;
                continue;
            }
            // A table block stands right after the task that needs its data.
            if (!inBlock) {
                ++block;
                withBar = barTable && block == 1;
            }
            if (!inBlock)
                QVERIFY2(i > 0 && kinds[i - 1] == QStringLiteral("T"),
                         qPrintable(at + QStringLiteral(": a table not right after its task")));
            inBlock = true;
            QVERIFY2(columns(line) <= 52, qPrintable(at + QStringLiteral(": table line wider than 52 columns")));
            QVERIFY2(!kTask.match(line).hasMatch(), qPrintable(at + QStringLiteral(": a task inside a table")));
            if (withBar) {
                const int bar = line.indexOf(QLatin1Char('|'));
                QVERIFY2(bar >= 0, qPrintable(at + QStringLiteral(": no \"|\" after the row heading")));
                const int col = columns(line.left(bar));
                if (barColumn < 0)
                    barColumn = col;
                QVERIFY2(col == barColumn, qPrintable(at + QStringLiteral(": \"|\" out of its column")));
            }
            if (kind == QLatin1Char('R')) {
                QVERIFY2(isRule(line, withBar), qPrintable(at + QStringLiteral(": not a rule of 18 to 52 hyphens")));
                continue;
            }
            QVERIFY2(!isRule(line, withBar), qPrintable(at + QStringLiteral(": a rule where a row belongs")));
            if (kind == QLatin1Char('C')) {
                QVERIFY2(line.startsWith(QLatin1Char(' ')), qPrintable(at + QStringLiteral(": title not indented")));
            } else if (kind == QLatin1Char('H')) {
                header = cellStarts(line);
                QVERIFY2(!header.isEmpty() && header.first() == 0,
                         qPrintable(at + QStringLiteral(": a header row not starting at the first column")));
            } else {
                const QList<int> cells = cellStarts(line);
                QVERIFY2(!header.isEmpty(), qPrintable(at + QStringLiteral(": a row without a header")));
                QVERIFY2(!cells.isEmpty() && cells.first() == 0,
                         qPrintable(at + QStringLiteral(": a row not starting at the first column")));
                for (int c : cells)
                    QVERIFY2(header.contains(c),
                             qPrintable(at + QStringLiteral(": a cell out of its column: ") + line));
            }
        }
    }
}

} // namespace

class AccessContentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void files();
    void section_data();
    void section();
    void answersDiffer();
    void wholeBank();
};

void AccessContentTest::files() {
    for (int n = 1; n <= accesstasks::kSets; ++n) {
        const QString file = QStringLiteral("access/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
        const QJsonDocument doc = document(file);
        QVERIFY2(doc.isObject(), qPrintable(file));
        QStringList keys = doc.object().keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{QStringLiteral("basic"), QStringLiteral("comprehensive"), QStringLiteral("set"),
                                    QStringLiteral("simple")}));
        QCOMPARE(doc.object().value(QStringLiteral("set")).toString(), accesstasks::setName(n));
        for (const char* key : kSectionKeys) {
            QStringList sectionKeys = doc.object().value(QLatin1String(key)).toObject().keys();
            sectionKeys.sort();
            QCOMPARE(sectionKeys, (QStringList{QStringLiteral("answer"), QStringLiteral("entries")}));
        }
        // The program reads every set.
        const accesstasks::SetContent* set = accesstasks::embeddedSet(n);
        QVERIFY2(set, qPrintable(file));
        QCOMPARE(set->name, accesstasks::setName(n));
    }
}

void AccessContentTest::section_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kRules)); ++i)
        QTest::newRow(qPrintable(QStringLiteral("set%1-%2")
                                     .arg(kRules[i].set, 2, 10, QLatin1Char('0'))
                                     .arg(QLatin1String(kSectionKeys[kRules[i].section]))))
            << i;
}

void AccessContentTest::section() {
    QFETCH(int, index);
    const SectionRule& rule = kRules[index];
    const int n = rule.set;
    const QString file = QStringLiteral("access/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
    const QJsonObject section = document(file).object().value(QLatin1String(kSectionKeys[rule.section])).toObject();
    const QString where = QString::fromLatin1(QTest::currentDataTag());
    const QList<QStringList> entries = blocksOf(section.value(QStringLiteral("entries")));
    const QList<QStringList> parts = blocksOf(section.value(QStringLiteral("answer")));
    for (const QString& s : allStrings(section))
        checkLine(where, s);

    // Entries, lead line, tasks.
    QCOMPARE(entries.size(), rule.entries);
    for (const QStringList& e : entries)
        QVERIFY(!e.isEmpty());
    const bool unnumbered = kUnnumberedTask.contains({n, rule.section});
    const QString first = entries.first().first();
    QCOMPARE(!kTask.match(first).hasMatch(), rule.lead);
    int tasks = 0;
    for (int i = 0; i < entries.size(); ++i) {
        for (int j = 0; j < entries[i].size(); ++j) {
            const QString& line = entries[i][j];
            const auto m = kTask.match(line);
            if (!m.hasMatch()) {
                // A number in other brackets is a task numbered wrongly.
                QVERIFY2(!kNumberLike.match(line).hasMatch(), qPrintable(where + QStringLiteral(": ") + line));
                continue;
            }
            QVERIFY2(j == 0 && entries[i].size() == 1, qPrintable(where + QStringLiteral(": a task of several lines")));
            ++tasks;
            QCOMPARE(m.captured(1).toInt(), tasks);
            QVERIFY2(m.captured(2) != QStringLiteral(" ") && m.captured(2) != QString(QChar(0x3000)),
                     qPrintable(where + QStringLiteral(": a blank after the task number")));
        }
    }
    if (unnumbered) {
        QCOMPARE(tasks, 0);
        QCOMPARE(entries.size(), 2);
        QVERIFY(!entries[1].first().startsWith(QChar(0xFF08)));
        tasks = 1;
    }
    QCOMPARE(tasks, rule.tasks);
    if (rule.pattern) {
        checkTables(where, rule, entries);
        if (QTest::currentTestFailed())
            return;
    } else {
        // Only the lead line and the tasks, one line each.
        QCOMPARE(entries.size(), rule.tasks + (rule.lead ? 1 : 0));
        for (const QStringList& e : entries)
            QCOMPARE(e.size(), 1);
    }

    // The lead line's form.
    if (rule.lead) {
        QCOMPARE(entries.first().size(), 1);
        if (rule.section == 0) {
            const QString db = n == 2 ? QStringLiteral("商品.mdb") : QStringLiteral("samp1_%1.mdb").arg(n);
            QVERIFY2(first.contains(QChar(0x201C) + db + QChar(0x201D)),
                     qPrintable(where + QStringLiteral(": ") + first));
        } else {
            const QString db = QStringLiteral("“samp%1_%2.mdb”").arg(rule.section + 1).arg(n);
            if (rule.section == 2 && n >= 5) {
                QCOMPARE(first, kLeadStart + db + QStringLiteral("，") + kLeadEnd);
            } else {
                QVERIFY2(first.startsWith(kLeadStart + db) && first.endsWith(kLeadEnd),
                         qPrintable(where + QStringLiteral(": ") + first));
                // The tables already designed are listed between the two.
                const QString middle = first.mid(kLeadStart.size() + db.size());
                const qsizetype listed = middle.indexOf(kListed);
                QVERIFY2(listed >= 0 && kQuoted.match(middle.mid(listed)).hasMatch(),
                         qPrintable(where + QStringLiteral(": no tables listed: ") + first));
            }
        }
    }

    // The files the section works on or makes, in curly quotes.
    QStringList lines;
    for (const QStringList& e : entries)
        lines << e;
    const QString text = lines.join(content::kLineBreak);
    for (const QString& f : QString::fromUtf8(rule.files).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(text.contains(QChar(0x201C) + f + QChar(0x201D)),
                 qPrintable(where + QStringLiteral(": names no “") + f + QStringLiteral("”")));

    // The answer: parts and lines, step numbers, code widths, quoted names.
    QList<int> got;
    for (const QStringList& p : parts)
        got << int(p.size());
    QCOMPARE(got, numbers(rule.partLines));
    if (!unnumbered)
        QCOMPARE(int(parts.size()), rule.tasks); // a step for each task
    for (int k = 1; k <= parts.size(); ++k) {
        const QStringList& part = parts[k - 1];
        const QString at = where + QStringLiteral(" part %1").arg(k);
        const QString head = part.first();
        if (n == 20 && rule.section == 2 && k == 2) {
            QCOMPARE(part, QStringList{QStringLiteral("（2）参考(1)")}); // back to step 1
            continue;
        }
        // Comprehensive sets 15 and 16 answer their one task without a step
        // number; set 13 numbers it all the same.
        if (unnumbered && n != 13) {
            QVERIFY2(!kNumberLike.match(head).hasMatch() && !head.startsWith(QChar(0xFF08)),
                     qPrintable(at + QStringLiteral(": a step number in a one-part answer")));
        } else {
            const QString step =
                n == 11 && rule.section == 2 && k == 1 ? QStringLiteral("（1)") : QStringLiteral("（%1）").arg(k);
            QVERIFY2(head.startsWith(step), qPrintable(at + QStringLiteral(": does not begin ") + step));
            const QChar after = step.size() < head.size() ? head.at(step.size()) : QChar();
            QVERIFY2(!after.isNull() && after != QLatin1Char(' ') && after != QChar(0x3000),
                     qPrintable(at + QStringLiteral(": nothing right after the step number")));
        }
        QVERIFY2(kQuoted.match(part.join(QString())).hasMatch(), qPrintable(at + QStringLiteral(": names nothing")));
        for (int j = 1; j < part.size(); ++j) {
            const QString& line = part[j];
            if (n == 10 && rule.section == 2 && k == 2) {
                // Sub-steps (1) to (6) of step 2.
                QVERIFY2(line.startsWith(QStringLiteral("（%1）").arg(j)),
                         qPrintable(at + QStringLiteral(": ") + line));
                continue;
            }
            QVERIFY2(!kNumberLike.match(line).hasMatch(),
                     qPrintable(at + QStringLiteral(": a numbered continuation line: ") + line));
            if (rule.section == 2 && kCodeSets.contains(n))
                QVERIFY2(columns(line) <= 70, qPrintable(at + QStringLiteral(": code wider than 70 columns: ") + line));
        }
    }
}

void AccessContentTest::answersDiffer() {
    QHash<QString, QString> seen;
    for (int n = 1; n <= accesstasks::kSets; ++n) {
        const QJsonObject set = document(QStringLiteral("access/set%1.json").arg(n, 2, 10, QLatin1Char('0'))).object();
        for (const char* key : kSectionKeys) {
            const QString text = answerOf(set.value(QLatin1String(key)).toObject());
            const QString where = QStringLiteral("%1 %2").arg(n).arg(QLatin1String(key));
            QVERIFY2(!seen.contains(text), qPrintable(where + QStringLiteral(" = ") + seen.value(text)));
            seen.insert(text, where);
        }
    }
}

// The totals of the rule table agree with the bank's: entries and tasks of
// the sections, parts (two without a step number) and lines of the answers.
void AccessContentTest::wholeBank() {
    int entries[3] = {}, tasks[3] = {}, parts[3] = {}, lines = 0;
    for (const SectionRule& r : kRules) {
        entries[r.section] += r.entries;
        tasks[r.section] += r.tasks;
        const QList<int> p = numbers(r.partLines);
        parts[r.section] += int(p.size());
        for (int l : p)
            lines += l;
    }
    // Basic set 26 has one entry and one task more than its first count.
    QCOMPARE(entries[0], 172 + 1);
    QCOMPARE(entries[1], 94);
    QCOMPARE(entries[2], 81);
    QCOMPARE(tasks[0], 77 + 1);
    QCOMPARE(tasks[1], 53);
    QCOMPARE(tasks[2], 55);
    QCOMPARE(parts[0], 78);
    QCOMPARE(parts[1], 53);
    QCOMPARE(parts[2], 55);
    QCOMPARE(lines, 281);
}

QTEST_MAIN(AccessContentTest)
#include "tst_accesscontent.moc"
