// The content validator for the set chooser's exam information text: 257
// lines, the lead paragraph, thirteen headings at their lines, six tables
// framed by rule lines, and the telling lines.
#include "support/contentcheck.h"

#include "content/library.h"

#include <QRegularExpression>
#include <QTest>

using namespace contentcheck;

class ExamInfoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout();
    void headings_data();
    void headings();
};

namespace {
QStringList infoLines() { return content::examInfoText().split(QStringLiteral("\r\n")); }

bool isHeading(const QString& line) {
    static const QRegularExpression re(QStringLiteral("^    [一二三四五六七八九十]+、"));
    return re.match(line).hasMatch();
}
} // namespace

void ExamInfoTest::layout() {
    const QString text = content::examInfoText();
    QVERIFY(!text.endsWith(QLatin1String("\r\n")));
    QVERIFY(gbkEncodable(text));
    const QStringList lines = infoLines();
    QCOMPARE(lines.size(), 257);

    // The lead paragraph: one line of 123 characters, indented four blanks.
    QCOMPARE(lines.at(0).size(), 123);
    QVERIFY(lines.at(0).startsWith(
        QStringLiteral("    全国计算机等级考试（National Computer Rank Examination，简称NCRE）是")));

    // The last lines of sections 6 and 10 are empty, and no other line is.
    QStringList empty;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            empty << QString::number(i + 1);
    }
    QCOMPARE(empty, (QStringList{QStringLiteral("168"), QStringLiteral("235")}));

    // Body lines: indented 0 to 8 blanks; 70 lines end in blanks; 31 rule
    // lines of 43 to 98 dashes frame the tables.
    int blankEnds = 0, rules = 0, headings = 0;
    for (const QString& line : lines) {
        if (line.endsWith(QLatin1Char(' ')))
            ++blankEnds;
        if (isHeading(line)) {
            ++headings;
            continue;
        }
        if (line == lines.at(0) || line.isEmpty())
            continue;
        QVERIFY2(indent(line) <= 8, qPrintable(line));
        const QString body = line.trimmed();
        if (!body.isEmpty() && body.count(QLatin1Char('-')) == body.size()) {
            ++rules;
            QVERIFY2(body.size() >= 43 && body.size() <= 98, qPrintable(line));
            QVERIFY2(indent(line) == 0 || indent(line) == 2, qPrintable(line));
        }
    }
    QCOMPARE(headings, 13);
    QCOMPARE(rules, 31);
    QCOMPARE(blankEnds, 70);

    // The telling lines.
    QVERIFY(lines.contains(QStringLiteral("  级别          科目名称             科目代码  考试时间   考试方式 ")));
    QVERIFY(lines.contains(
        QStringLiteral("  MS office高级应用：1.选择题20分 2.字处理题（Word）30分 3.电子表格题（Excel）30分 "
                       "4.演示文稿题（Power point）20分")));
    QCOMPARE(lines.at(241), QStringLiteral("   新科目、新教材的宣传资料，将在NCRE网站公布。"));
    QCOMPARE(lines.last(),
             QStringLiteral("   证书上印有持有人身份证号码及照片，可供用人部门录用和考核工作人员时参考。"));

    // Section 13: five questions, the first and the last as given.
    const QStringList qa = lines.mid(243);
    QCOMPARE(qa.size(), 14);
    QVERIFY(qa.contains(QStringLiteral("1、什么是全国计算机等级考试？")));
    QVERIFY(qa.contains(QStringLiteral("   5 、如何计算成绩？是否有合格证书？")));
}

void ExamInfoTest::headings_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("bodyLines");
    const struct {
        int line;
        const char* heading;
        int body;
    } rows[] = {
        {2, "    一、考试介绍", 3},
        {6, "    二、等级设置 ", 90},
        {97, "    三、考试科目", 29},
        {127, "    四、考试教材", 28},
        {156, "    五、考试时间", 4},
        {161, "    六、考试报名", 7},
        {169, "    七、成绩证书", 34},
        {204, "    八、证书说明", 9},
        {214, "    九、课程衔接", 6},
        {221, "    十、考试方案", 14},
        {236, "    十一、考试平台编辑上机考试硬件要求", 3},
        {240, "    十二、其他问题", 2},
        {243, "    十三、考试问答", 14},
    };
    for (const auto& r : rows)
        QTest::newRow(r.heading) << r.line << QString::fromUtf8(r.heading) << r.body;
}

void ExamInfoTest::headings() {
    QFETCH(int, line);
    QFETCH(QString, heading);
    QFETCH(int, bodyLines);
    const QStringList lines = infoLines();
    QCOMPARE(lines.at(line - 1), heading);
    // The body runs up to the next heading or the end of the text.
    int next = line;
    while (next < lines.size() && !isHeading(lines.at(next)))
        ++next;
    QCOMPARE(next - line, bodyLines);
}

QTEST_GUILESS_MAIN(ExamInfoTest)
#include "tst_examinfo.moc"
