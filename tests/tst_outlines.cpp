// The content validator, outlines: the exam-point outline of every chapter
// of the study subjects (study/outlines.json) against the chapter table
// below, and the accessor that the study-subject window reads.
#include "support/contentcheck.h"

#include "study/outlines.h"
#include "study/studysubjects.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace contentcheck;

namespace {

// One row per chapter. The number of ";"-separated titles must equal examPoints, and lines counts
// every outline line, both exam-point headers and numbered items. For example, {11, 6, ...} has 2
// exam points and no items, so lines is also 2.
struct ChapterRow {
    int subject;
    int position;
    const char* chapter;
    int examPoints;
    int lines;
    const char* titles; // exam-point titles in order, separated by ";"
};

// The 47 chapters in the order the window tests them.
const ChapterRow kChapters[] = {
    {11, 0, "算法", 2, 7, "算法的基本概念;算法复杂度"},
    {11, 1, "数据结构的基本概念", 3, 5, "数据结构的定义;数据结构的图形表示;线性结构与非线性结构"},
    {11, 2, "线性表及其顺序存储结构", 4, 4, "线性表的基本概念;线性表的顺序存储结构;线性表的插入运算;线性表的删除运算"},
    {11, 3, "栈和队列", 2, 7, "栈及其基本运算;队列及其基本运算"},
    {11, 4, "线性链表", 3, 5, "线性链表的基本概念;线性链表的基本运算;循环链表及其基本运算"},
    {11, 5, "树与二叉树", 4, 10, "树的基本概念;二叉树及其基本性质;二叉树的存储结构;二叉树的遍历"},
    {11, 6, "查找技术", 2, 2, "顺序查找;二分查找"},
    {11, 7, "排序技术", 3, 9, "交换类排序法;插入类排序法;选择类排序法"},
    {12, 0, "程序设计方法与风格", 2, 2, "程序设计方法;程序设计风格"},
    {12, 1, "结构化程序设计", 3, 3, "结构化程序设计的原则;结构化程序设计的基本结构;结构化程序设计的原则和方法的应用"},
    {12, 2, "面向对象的程序设计", 3, 9, "面向对象方法的本质;面向对象方法的优点;面向对象方法的基本概念"},
    {13, 0, "软件工程基本概念", 5, 15,
     "软件定义与软件特点;软件危机与软件工程;软件工程过程与软件生命周期;软件工程的目标与原则;"
     "软件开发工具与软件开发环境"},
    {13, 1, "结构化分析方法", 3, 7, "需求分析和需求分析方法;结构化分析方法;软件需求规格说明书"},
    {13, 2, "结构化设计方法", 3, 11, "软件设计的基本概念及方法;概要设计;详细设计"},
    {13, 3, "软件测试", 3, 12, "软件测试的目的及准则;软件测试技术和方法综述;软件测试的实施"},
    {13, 4, "程序调试", 2, 2, "程序调试的基本概念;程序调试方法"},
    {14, 0, "数据库系统的基本概念", 4, 11,
     "数据库系统相关概念;数据库系统的发展;数据库系统的基本特点;数据库系统的内部机构体系"},
    {14, 1, "数据模型", 5, 8, "数据模型的基本概念;E-R模型;层次模型;网状模型;关系模型"},
    {14, 2, "关系代数", 2, 9, "传统的集合运算;专门的关系运算"},
    {14, 3, "数据库设计与管理", 6, 13,
     "数据库设计概述;数据库设计的需求分析;数据库的概念设计;数据库的逻辑设计;数据库的物理设计;数据库管理"},
    {1, 0, "概述", 7, 18,
     "计算机的发展;计算机的特点;计算机的用途;计算机的分类;未来计算机的发展趋势;电子商务;信息技术的发展"},
    {1, 1, "信息的表示与存储", 4, 11, "数据与信息;计算机中的数据;计算机中数据的单位;字符的编码"},
    {1, 2, "计算机硬件系统", 5, 16, "运算器;控制器;存储器;输入/输出设备;计算机的结构"},
    {1, 3, "计算机软件系统", 2, 7, "软件的概念;软件系统及其组成"},
    {1, 4, "多媒体技术简介", 4, 11, "多媒体的概念;多媒体的特征;多媒体数字化;多媒体数据压缩"},
    {1, 5, "计算机病毒及其防治", 2, 7, "计算机病毒的特征和分类;计算机病毒的防治与清除"},
    {1, 6, "Internet基础及应用", 4, 27, "计算机网络的概念、组成及分类;Internet的基础;Internet的应用;电子邮件"},
    {2, 0, "以任务为导向的应用界面", 6, 6,
     "功能区与选项卡;上下文选项卡;实时预览;快速访问工具栏;后台视图;自定义Office功能区"},
    {2, 1, "创建并编辑文档", 8, 24,
     "输入文本;选择并编辑文本;复制与粘贴文本;删除与移动文本;检查文档中文字的拼写与语法;查找、替换及保存文本;"
     "文档的打印设置;使用模板快速创建文档"},
    {2, 2, "美化文档外观", 13, 63,
     "设置文本格式;设置段落格式;设置边框和底纹;调整页面设置;在文档中使用文本框;在文档中使用表格;美化表格;"
     "表格的计算与排序;图片处理技术;创建SmartArt图形;使用主题调整文档外观;插入文档封面;设置艺术字"},
    {2, 3, "公式编辑器", 3, 7, "进入公式编辑环境;输入公式;将公式添加到常用公式库中或将其删除。"},
    {2, 4, "长文档的编辑与管理", 9, 21,
     "定义并使用样式;文档分栏;插入分栏符;文档分页及分节;设置文档页眉及页脚;使用编号列表;使用项目符号;创建文档目录;"
     "在文档中添加引用内容"},
    {2, 5, "修订及共享文档", 6, 12,
     "修订及共享文档;快速比较文档;删除文档中的个人信息;标记文档状态;使用文档部件;共享文档"},
    {2, 6, "使用邮件合并技术批量处理文档", 3, 6, "邮件合并的概念;使用合并技术制作信封;使用合并技术制作邀请函"},
    {3, 0, "Excel制表基础", 5, 32,
     "在表格中输入编辑数据;整理与修饰表格;格式化工作表高级技巧;工作表的打印输出;在相邻的单元格中填充相同的数据"},
    {3, 1, "工作簿与多工作表的基本操作", 8, 39,
     "工作簿的基本操作;工作簿的编辑;工作簿模板的使用与创建;工作簿的隐藏与保护;工作表的基本操作;保护和撤销保护工作表;"
     "对多张工作表同时进行操作;工作窗口的视图控制"},
    {3, 2, "Excel公式和函数", 5, 42,
     "使用公式的基本方法;名称的定义及引用;使用函数的基本方法;Excel中常用函数的应用;公式与函数的常见问题"},
    {3, 3, "在Excel中创建图表", 4, 24, "创建及编辑迷你图;创建图表;编辑图表;打印图表"},
    {3, 4, "Excel数据分析及处理", 7, 24,
     "合并计算;数据排序;数据筛选;分级显示及分类汇总;数据透视表;数据透视图;模拟分析及运算"},
    {3, 5, "Excel与其他程序的协同及共享", 3, 11, "共享、修订、批注工作簿;与其他应用程序共享数据;宏的简单应用"},
    {4, 0, "PowerPoint的基础知识", 1, 4, "演示文稿的基本概念"},
    {4, 1, "演示文稿的基本操作", 6, 24,
     "新建演示文稿;插入和删除幻灯片;编辑幻灯片的信息;编辑文本;复制和移动幻灯片;放映幻灯片"},
    {4, 2, "演示文稿的视图模式", 4, 4, "普通视图;幻灯片浏览视图;备注页视图;阅读视图"},
    {4, 3, "演示文稿的外观设计", 3, 23, "主题的设置;背景的设置;幻灯片母版制作"},
    {4, 4, "编辑幻灯片中的对象", 7, 24,
     "形状的使用;图片的使用;图表的使用;表格的使用;SmartArt图形的使用;音频及视频的使用;创建艺术字"},
    {4, 5, "幻灯片交互效果设置", 3, 18, "对象动画设置;幻灯片切换效果;幻灯片链接操作"},
    {4, 6, "幻灯片的放映和输出", 3, 11, "幻灯片放映设置;演示文稿的打包和输出;演示文稿的打印"},
};

// Per subject: chapters, exam points, lines.
const struct {
    // Per-subject sums of kChapters. For subject 12, the exam points are 2+3+3 = 8 and the lines
    // are 2+3+9 = 14, which matches {12, 3, 8, 14}.
    int subject, chapters, examPoints, lines;
} kSubjectTotals[] = {
    {11, 8, 23, 49}, {12, 3, 8, 14},  {13, 5, 16, 47}, {14, 4, 17, 41},
    {1, 7, 28, 97},  {2, 7, 48, 139}, {3, 6, 32, 172}, {4, 7, 27, 108},
};

// The nth exam-point header in a chapter must use the nth entry here. The 13 entries cover the
// largest chapter, 美化文档外观, which has 13 exam points.
const QStringList kNumerals{
    QStringLiteral("一"),   QStringLiteral("二"),   QStringLiteral("三"),   QStringLiteral("四"), QStringLiteral("五"),
    QStringLiteral("六"),   QStringLiteral("七"),   QStringLiteral("八"),   QStringLiteral("九"), QStringLiteral("十"),
    QStringLiteral("十一"), QStringLiteral("十二"), QStringLiteral("十三"),
};

// Outline chapters come from the file in stored order. If the "chapters" key is missing, toArray()
// yields an empty array, so size checks fail instead of indexing into nothing.
QJsonArray fileChapters() {
    return document(QStringLiteral("study/outlines.json")).object().value(QStringLiteral("chapters")).toArray();
}

// toString() turns any non-string element into an empty string, so callers that care about element
// types must check isString() separately, as chapter() does.
QStringList outlineLines(const QJsonObject& chapter) {
    QStringList out;
    for (const QJsonValue& v : chapter.value(QStringLiteral("outline")).toArray())
        out << v.toString();
    return out;
}

// Counts both the ASCII space and the ideographic space U+3000 as blank, for the leading and
// trailing whitespace checks.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

} // namespace

// Each private slot is one test. A *_data slot supplies the rows for the slot of the same name.
class OutlinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chapter_data();
    void chapter();
    void totals();
    void sampleOutlines();
    void accessorJoinsTheFile();
    void parser_data();
    void parser();
};

// Only the table index is passed as data. The row name, for example "11-0 算法", labels failures,
// and chapter() looks the row up again by index.
void OutlinesTest::chapter_data() {
    QTest::addColumn<int>("index");
    int i = 0;
    for (const ChapterRow& r : kChapters) {
        QTest::addRow("%d-%d %s", r.subject, r.position, r.chapter) << i;
        ++i;
    }
}

// Checks one file chapter against the table row at the same index. The file must list chapters in
// exactly the table's order.
void OutlinesTest::chapter() {
    QFETCH(int, index);
    const ChapterRow& row = kChapters[index];
    const QJsonArray chapters = fileChapters();
    // Checked before at(index), so a short file fails this check instead of reading past the
    // array.
    QVERIFY(index < chapters.size());
    const QJsonObject c = chapters.at(index).toObject();

    // In table order, and the window's chapter list agrees.
    QCOMPARE(c.value(QStringLiteral("subject")).toInt(-1), row.subject);
    // toInt(-1) makes a missing or non-numeric field fail the comparison, even for position 0.
    QCOMPARE(c.value(QStringLiteral("position")).toInt(-1), row.position);
    const QString name = QString::fromUtf8(row.chapter);
    QCOMPARE(c.value(QStringLiteral("chapter")).toString(), name);
    // The window's chapter list must name the same chapter at this position. The null and range
    // checks come before at() is called.
    const study::Subject* s = study::subject(row.subject);
    QVERIFY(s && row.position < s->chapters.size());
    QCOMPARE(s->chapters.at(row.position), name);

    // Checked first because outlineLines() would silently turn a number into an empty string.
    for (const QJsonValue& v : c.value(QStringLiteral("outline")).toArray())
        QVERIFY2(v.isString(), "every line is a string");
    const QStringList lines = outlineLines(c);
    QCOMPARE(lines.size(), row.lines);

    const QStringList titles = QString::fromUtf8(row.titles).split(QLatin1Char(';'));
    QCOMPARE(titles.size(), row.examPoints);
    // An exam-point header has two leading spaces, 考点, Chinese numerals, a colon and the title. An
    // item has three spaces, full-width parentheses around ASCII digits, and then text.
    static const QRegularExpression examPoint(QStringLiteral("^  考点([一二三四五六七八九十]+):(.*)$"));
    static const QRegularExpression item(QStringLiteral("^   （([0-9]+)）(.*)$"));
    int points = 0;
    int items = 0;
    // A header resets the item counter, so numbering restarts at 1 under each exam point. For 11-1
    // the lines are 考点一, (1), (2), 考点二, 考点三: points ends at 3 and items restarts from 0 after each
    // header.
    for (const QString& line : lines) {
        QVERIFY2(!line.isEmpty(), "no empty lines");
        // The empty-line check comes first, so back() always has a character to read.
        QVERIFY2(!isBlank(line.back()), qPrintable(line));
        QVERIFY2(gbkEncodable(line), qPrintable(line));
        if (const auto m = examPoint.match(line); m.hasMatch()) {
            // Keeps points below titles.size(), which is at most 13, so both at() lookups stay in
            // range.
            QVERIFY2(points < titles.size(), qPrintable(line));
            QCOMPARE(m.captured(1), kNumerals.at(points));
            QCOMPARE(m.captured(2), titles.at(points));
            ++points;
            items = 0;
        } else if (const auto m = item.match(line); m.hasMatch()) {
            // An item line cannot come before the first exam-point header.
            QVERIFY2(points > 0, "the first line is an exam point");
            ++items;
            QCOMPARE(m.captured(1), QString::number(items));
            // The item text after the closing parenthesis must be non-empty and must not start
            // with a space or an ideographic space.
            QVERIFY2(!m.captured(2).isEmpty() && !isBlank(m.captured(2).front()), qPrintable(line));
        } else {
            QFAIL(qPrintable(QStringLiteral("neither an exam point nor an item: \"%1\"").arg(line)));
        }
    }
    QCOMPARE(points, row.examPoints);
}

// Cross-checks the totals three ways: the table against fixed numbers, the file against the table
// per subject, and the window's chapter counts against the per-subject table.
void OutlinesTest::totals() {
    const QJsonArray chapters = fileChapters();
    // The file must have exactly as many chapters as the table, and the table must have 47.
    QCOMPARE(chapters.size(), int(std::size(kChapters)));
    QCOMPARE(chapters.size(), 47);
    int points = 0;
    int lines = 0;
    for (const ChapterRow& r : kChapters) {
        points += r.examPoints;
        lines += r.lines;
    }
    // The sums of all table rows must be 199 exam points and 667 lines.
    QCOMPARE(points, 199);
    QCOMPARE(lines, 667);

    QMap<int, int> chaptersOf, pointsOf, linesOf;
    int fileLines = 0;
    for (const QJsonValue& v : chapters) {
        const QJsonObject c = v.toObject();
        const int k = c.value(QStringLiteral("subject")).toInt();
        const QStringList l = outlineLines(c);
        ++chaptersOf[k];
        // Counts exam points only by the "  考点" prefix, independent of the regular expressions in
        // chapter(), so the per-subject sums catch a mismatch either way.
        pointsOf[k] += int(
            std::count_if(l.begin(), l.end(), [](const QString& s) { return s.startsWith(QStringLiteral("  考点")); }));
        linesOf[k] += int(l.size());
        fileLines += int(l.size());
    }
    QCOMPARE(fileLines, 667);
    for (const auto& t : kSubjectTotals) {
        QCOMPARE(chaptersOf.value(t.subject), t.chapters);
        QCOMPARE(pointsOf.value(t.subject), t.examPoints);
        QCOMPARE(linesOf.value(t.subject), t.lines);
        // The window's chapter count per subject must also equal the table's count.
        QCOMPARE(int(study::subject(t.subject)->chapters.size()), t.chapters);
    }
}

// Pins the exact text of a few chapters as the accessor returns it.
void OutlinesTest::sampleOutlines() {
    // A linear search by subject and position. If no outline matches, it returns a null QString,
    // which then fails the comparisons below.
    const auto text = [](int subject, int position) {
        for (const study::ChapterOutline& o : study::outlines()) {
            if (o.subject == subject && o.position == position)
                return o.text;
        }
        return QString();
    };
    // Lines are joined with CRLF and the last line has no terminator.
    QCOMPARE(text(11, 1), QStringLiteral("  考点一:数据结构的定义\r\n"
                                         "   （1）数据的逻辑结构\r\n"
                                         "   （2）数据的存储结构\r\n"
                                         "  考点二:数据结构的图形表示\r\n"
                                         "  考点三:线性结构与非线性结构"));
    QCOMPARE(text(11, 6), QStringLiteral("  考点一:顺序查找\r\n  考点二:二分查找"));
    QVERIFY(text(1, 0).startsWith(QStringLiteral("  考点一:计算机的发展\r\n")));
}

// The accessor must hold one entry per file chapter in the same order, with the outline lines
// joined by "\r\n".
void OutlinesTest::accessorJoinsTheFile() {
    const QJsonArray chapters = fileChapters();
    const std::vector<study::ChapterOutline>& all = study::outlines();
    QCOMPARE(all.size(), std::size_t(chapters.size()));
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const QJsonObject c = chapters.at(i).toObject();
        const study::ChapterOutline& o = all[std::size_t(i)];
        QCOMPARE(o.subject, c.value(QStringLiteral("subject")).toInt());
        QCOMPARE(o.position, c.value(QStringLiteral("position")).toInt());
        QCOMPARE(o.text, outlineLines(c).join(QStringLiteral("\r\n")));
        QVERIFY(!o.text.endsWith(QLatin1Char('\n')));
    }
}

// Each row feeds parser(). A null text column means parseOutlines must refuse the input.
void OutlinesTest::parser_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text"); // the one outline's text, or null when refused
    // The trailing space in "甲 " survives into the text, so the parser keeps lines verbatim and
    // only joins them.
    QTest::newRow("well formed")
        << QByteArray(
               R"({"chapters":[{"subject":12,"position":2,"chapter":"乙","outline":["  考点一:甲 ","   （1）丙"]}]})")
        << QStringLiteral("  考点一:甲 \r\n   （1）丙");
    QTest::newRow("not JSON") << QByteArray("{\"chapters\": [") << QString();
    QTest::newRow("no chapters") << QByteArray("{\"outlines\": []}") << QString();
    // A chapter with no outline, an empty outline, a non-string line or a string subject must each
    // be refused, not skipped.
    QTest::newRow("no outline") << QByteArray(R"({"chapters":[{"subject":1,"position":0}]})") << QString();
    QTest::newRow("empty outline") << QByteArray(R"({"chapters":[{"subject":1,"position":0,"outline":[]}]})")
                                   << QString();
    QTest::newRow("line not text") << QByteArray(
                                          R"({"chapters":[{"subject":1,"position":0,"outline":["  考点一:甲",2]}]})")
                                   << QString();
    QTest::newRow("subject not a number")
        << QByteArray(R"({"chapters":[{"subject":"1","position":0,"outline":["  考点一:甲"]}]})") << QString();
}

// On refusal the parser must return an empty result and set a non-empty error. On success it must
// return exactly one outline with subject 12 and position 2.
void OutlinesTest::parser() {
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    QString error;
    const auto parsed = study::parseOutlines(json, &error);
    if (text.isNull()) {
        QVERIFY(!parsed);
        QVERIFY(!error.isEmpty());
    } else {
        QVERIFY2(parsed && parsed->size() == 1, qPrintable(error));
        QCOMPARE(parsed->front().subject, 12);
        QCOMPARE(parsed->front().position, 2);
        QCOMPARE(parsed->front().text, text);
    }
}

// Q_OBJECT in a .cpp file needs the moc output included at the end. QTEST_MAIN runs every private
// slot as a test.
QTEST_MAIN(OutlinesTest)
#include "tst_outlines.moc"
