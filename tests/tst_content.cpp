// The content validator, part one: rules every content file keeps, and the
// syllabus.
#include "support/contentcheck.h"

#include "content/library.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace contentcheck;

class ContentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFile_data();
    void everyFile();
    void joinLines();
    void parseErrorsNameItemAndField_data();
    void parseErrorsNameItemAndField();
    void syllabusLayout();
};

// One row per embedded file. The syllabus must be among them before any rows are added.
void ContentTest::everyFile_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = content::embeddedFiles();
    QVERIFY(files.contains(QStringLiteral("shell/syllabus.json")));
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void ContentTest::everyFile() {
    QFETCH(QString, file);
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(content::embedded(file), &err);
    // A parse failure reports Qt's error string, and the root must be an object.
    QVERIFY2(err.error == QJsonParseError::NoError, qPrintable(err.errorString()));
    QVERIFY(doc.isObject());
    for (const QString& s : allStrings(doc.object())) {
        // Line breaks come only from joining lines; no tabs anywhere.
        QVERIFY2(!s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\t')),
                 qPrintable(s));
        // Every string must be encodable in GBK as well.
        QVERIFY2(gbkEncodable(s), qPrintable(s));
    }
}

// A file that does not parse says where: the item and the field.
void ContentTest::parseErrorsNameItemAndField_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("tasks");
    QTest::addColumn<QString>("error");
    // Each failing row is built from this valid item by replacing one part on a copy, so exactly
    // one field is wrong.
    const QByteArray good =
        R"({"stem":["1.题"],"options":["(A) a","(B) b","(C) c","(D) d"],"key":"A","analysis":["因"]})";
    QTest::newRow("not JSON") << QByteArray("{") << false << QStringLiteral("JSON error at");
    QTest::newRow("no items") << QByteArray(R"({"set":"第1套"})") << false
                              << QStringLiteral("\"items\" is not an array");
    QTest::newRow("item 2 key") << QByteArray(R"({"items":[)" + good + "," +
                                              QByteArray(good).replace(R"("key":"A")", R"("key":1)") + "]}")
                                << false << QStringLiteral("item 2: \"key\" is not a text");
    QTest::newRow("item 1 three options")
        << QByteArray(R"({"items":[)" + QByteArray(good).replace(R"(,"(D) d")", "") + "]}") << false
        << QStringLiteral("item 1: \"options\" has 3 options, not 4");
    QTest::newRow("item 1 stem") << QByteArray(R"({"items":[)" + QByteArray(good).replace(R"(["1.题"])", R"("1.题")") +
                                               "]}")
                                 << false << QStringLiteral("item 1: \"stem\" is not an array of lines");
    // The word task has a statement but no solution. The reported field path joins the task name
    // and the field name.
    QTest::newRow("task solution") << QByteArray(R"({"word":{"statement":[]},"excel":{},"powerpoint":{}})") << true
                                   << QStringLiteral("\"word\".\"solution\" is not an array of lines");
}

void ContentTest::parseErrorsNameItemAndField() {
    QFETCH(QByteArray, json);
    QFETCH(bool, tasks);
    QFETCH(QString, error);
    QString why;
    // The flag picks the parser. A parser returns an empty optional on failure and leaves its
    // reason in why.
    const bool parsed =
        tasks ? content::parseExamTaskSet(json, &why).has_value() : content::parseChoiceSet(json, &why).has_value();
    QVERIFY(!parsed);
    // The reason only needs to begin with the expected text, so a parser may add detail after it.
    QVERIFY2(why.startsWith(error), qPrintable(why));
}

void ContentTest::joinLines() {
    // Lines are joined with "\r\n" between them, with blanks inside them kept. A trailing empty
    // line therefore leaves the text ending in "\r\n", one line has no break at all, and an empty
    // array gives an empty string.
    QCOMPARE(content::joinLines(QJsonArray{QStringLiteral("一 "), QStringLiteral(" 二"), QString()}),
             QStringLiteral("一 \r\n 二\r\n"));
    QCOMPARE(content::joinLines(QJsonArray{QStringLiteral("单行")}), QStringLiteral("单行"));
    QCOMPARE(content::joinLines(QJsonArray{}), QString());
    QVERIFY(!gbkEncodable(QStringLiteral("•")));
    QVERIFY(gbkEncodable(QStringLiteral("（）【】“”")));
}

void ContentTest::syllabusLayout() {
    const QString text = content::syllabusText();
    // Without a final break, the split yields exactly the 63 lines. The size check counts each
    // "\r\n" as two characters.
    QVERIFY(!text.endsWith(QLatin1String("\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 63);
    QCOMPARE(text.size(), 1786); // line breaks included
    QCOMPARE(lines.at(9), QString());
    QCOMPARE(lines.at(52), QString());
    const QString heading = QString(28, QLatin1Char(' '));
    QCOMPARE(lines.at(0), heading + QStringLiteral("基本要求"));
    QCOMPARE(lines.at(10), heading + QStringLiteral("考试内容"));
    QCOMPARE(lines.at(53), heading + QStringLiteral("考试方式"));
    QCOMPARE(lines.at(11), QStringLiteral("一、计算机基础知识"));
    QCOMPARE(lines.at(19), QStringLiteral("二、Word的功能和使用"));
    QCOMPARE(lines.at(31), QStringLiteral("三、Excel的功能和使用"));
    QCOMPARE(lines.at(45), QStringLiteral("四、PowerPoint的功能和使用"));
    QCOMPARE(lines.at(1), QStringLiteral("    1.掌握计算机基础知识及计算机系统组成。"));
    QCOMPARE(lines.at(55), QStringLiteral("    考试时间：120分钟"));
    QCOMPARE(lines.at(56), QStringLiteral("    软件环境：操作系统 Windows 7"));
    QCOMPARE(lines.at(57), QStringLiteral("         办公软件 Microsoft Office 2010"));
    QCOMPARE(lines.at(59), QStringLiteral("    1.选择题（计算机基础知识）（20分）"));
    QCOMPARE(lines.at(60), QStringLiteral("    2.Word 操作（30分）"));
    QCOMPARE(lines.at(61), QStringLiteral("    3.Excel 操作（30分）"));
    QCOMPARE(lines.at(62), QStringLiteral("    4.PowerPoint 操作（20分）"));
    QCOMPARE(lines.at(28), QStringLiteral("    9.多窗口和多文档的编辑，文档视图的使用。"));
    QCOMPARE(lines.at(29), QStringLiteral("    10.多窗口和多文档的编辑，文档视图的使用。"));

    // Numbered items: four blanks, the number counted from 1 under each
    // heading, an ASCII full stop, the text ending in "。".
    const struct { int first, last; } runs[] = {{2, 9}, {13, 19}, {21, 31}, {33, 45}, {47, 52}};
    for (const auto& run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            const QString prefix = QStringLiteral("    %1.").arg(n - run.first + 1);
            const QString& line = lines.at(n - 1);
            QVERIFY2(line.startsWith(prefix) && line.endsWith(QStringLiteral("。")) &&
                         line.at(prefix.size()) != QLatin1Char(' '),
                     qPrintable(line));
        }
    }
    // These 1-based lines must begin with exactly four blanks before their text.
    for (int n : {55, 56, 57, 59})
        QVERIFY(lines.at(n - 1).startsWith(QLatin1String("    ")) && lines.at(n - 1).at(4) != QLatin1Char(' '));
    for (const QString& line : lines)
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
}

QTEST_MAIN(ContentTest)
#include "tst_content.moc"
