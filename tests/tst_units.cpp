// The content validator for the eight units of the unit quiz, and the unit
// load LoadUnit against the files and the key strings.
#include "support/contentcheck.h"
#include "support/fakeplatform.h"

#include "common/itemstore.h"
#include "content/library.h"
#include "quizzes/unitbank.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

using namespace contentcheck;

namespace {

// Blank markers: E "（）", W "（　　）", A3 "（   ）", A1 "（ ）", H "( )", U a run of
// 5 to 14 underscores.
struct UnitRule {
    // Position counted from 1; rule() reads kUnits[position - 1], so each entry's position must
    // equal its place in the array.
    int position;
    const char* name;
    // keyString() strips the blanks, so the eight groups give 40 letters, and question n's key
    // must be letter n. For example, unit 1's sixth letter, "D", is question 6's key.
    const char* keys;     // questions 1 to 40, in groups of five
    // Form:count pairs, compared through counts() with the tally unit() collects. Each question
    // has exactly one marker, so the counts add up to 40 (unit 1: 16+8+8+7+1).
    const char* markers;  // stems by blank marker
    // Counted over all 160 options of the unit. For example, 136 leaves 24 options labelled "(A)"
    // with the text at once. Unit 1's -1 skips the count, since its labels follow unit1Form().
    int optionsWithBlank; // options labelled "(A) " rather than "(A)"; -1: labels by question (unit 1)
    // Only these stems may have several lines, and each one listed must. unit() checks the rule
    // both ways, and drawing_data() has a row for each of these numbers.
    QList<int> stems;     // stems of several lines
    QList<int> analyses;  // explanations of several lines
    // Blank-separated topic names. Every item's topic must be one of them, and every name must be
    // used by some item.
    const char* tags;
};

// Units in position order, 1 to 8, because rule() indexes the array by position.
const UnitRule kUnits[] = {
    {1,
     "数据结构与算法",
     "BDAAC DCDBD BBCAC DADAC DABCD BBCCB BCBBB DBCCD",
     "W:16 E:8 A3:8 A1:7 H:1",
     -1,
     {20, 29},
     {},
     "stacks-queues lists binary-trees sorting algorithms"},
    {2,
     "程序设计基础",
     "AAADB ACABA ACADD BAACB DDCAA BBDCB AAABC CDBAB",
     "E:20 A3:11 W:5 A1:2 U:2",
     136,
     {},
     {27, 28, 39, 40},
     "structured-programming programming-style object-oriented"},
    {3,
     "软件工程基础",
     "CBBBA BCAAD ADBCA ADCCB CABAC DDDCA DAABA CCBAC",
     "W:15 A3:12 E:11 A1:2",
     136,
     {},
     {40},
     "life-cycle requirements design testing debugging maintenance"},
    {4,
     "数据库设计基础",
     "CCBCD ABCBC DCCDB ACDBC ACDAB CBACA AAAAD CDCAC",
     "W:20 E:10 A3:6 A1:4",
     128,
     {5, 7, 21, 27, 34},
     {},
     "data-management database-systems data-models e-r-diagrams relational-operations design-phases"},
    {5,
     "计算机基础知识",
     "ACCCB DADCB AABAB ABCBC DCDCC ABCAB BCDBD CCBDA",
     "E:40",
     136,
     {},
     {},
     "basics numbers-codes hardware-storage software-languages networks-internet viruses"},
    {6,
     "Word文字处理",
     "DCDCA ADBCC CBACA CAACD CBCDC CBCDC BADAC BCCDD",
     "E:37 U:3",
     136,
     {},
     {},
     "documents-windows views editing find-replace formatting columns headers-footers tables drawing"},
    {7,
     "Excel报表软件",
     "CDDBC ACAAB CCCCB ABCDC CCCCD CABCB CBDAB BCCBB",
     "E:39 U:1",
     72,
     {},
     {},
     "workbooks-worksheets data-entry references formulas-functions error-values charts sort-filter"},
    {8,
     "PowerPoint演示文稿",
     "CDACC DCAAC BBDBB BBCAA CADDB BBAAC ADCAC DDACC",
     "E:38 U:2",
     44,
     {},
     {},
     "files-formats start-quit views slide-operations backgrounds-templates hidden-slides slide-shows "
     "hyperlinks-media masters transitions-animations"},
};

// Precondition: position is 1 to 8; no other value is checked.
const UnitRule& rule(int position) { return kUnits[position - 1]; }

// "BDAAC DCDBD ..." becomes "BDAACDCDBD...", one letter per question.
QString keyString(int position) { return QString::fromUtf8(rule(position).keys).remove(QLatin1Char(' ')); }

QString fileOf(int position) { return QStringLiteral("quizzes/unit%1.json").arg(position); }

// If the document is not an object, or has no "items" array, the result is empty, and item lookups
// then give empty objects.
QJsonArray itemsOf(int position) {
    return document(fileOf(position)).object().value(QStringLiteral("items")).toArray();
}

// A missing field gives an empty list. Non-string entries become empty strings, which unit() then
// rejects as empty lines.
QStringList linesOf(const QJsonObject& item, const char* field) {
    QStringList out;
    for (const QJsonValue& v : item.value(QLatin1String(field)).toArray())
        out << v.toString();
    return out;
}

// Only the ASCII space and the ideographic space U+3000 count as blanks; tabs and breaks are
// rejected separately.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

// Printable ASCII, 0x20 to 0x7E. A tab or any full-width character makes a drawing line fail.
bool isAscii(const QString& s) {
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Width in full-width characters: a half-width (ASCII) character counts half.
double fullWidths(const QString& s) {
    double w = 0;
    for (QChar c : s)
        w += c.unicode() < 0x80 ? 0.5 : 1.0;
    return w;
}

// The blank markers of a text, by form; "?" for an empty or blank-only pair
// of brackets or a run of underscores that is no marker.
QStringList markers(const QString& text) {
    // Matches any pair of brackets, full- or half-width and even mixed, that holds only blanks, as
    // well as any run of underscores. Anything the table below lacks becomes "?".
    static const QRegularExpression pair(QStringLiteral("[（(][ \\x{3000}]*[）)]|_+"));
    static const QHash<QString, QString> forms = {
        {QStringLiteral("（）"), QStringLiteral("E")},     {QStringLiteral("（\u3000\u3000）"), QStringLiteral("W")},
        {QStringLiteral("（   ）"), QStringLiteral("A3")}, {QStringLiteral("（ ）"), QStringLiteral("A1")},
        {QStringLiteral("( )"), QStringLiteral("H")},
    };
    QStringList out;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QString m = it.next().captured();
        // Runs of 4 or 15 underscores come out as "?", so unit() rejects them.
        if (m.startsWith(QLatin1Char('_')))
            out << (m.size() >= 5 && m.size() <= 14 ? QStringLiteral("U") : QStringLiteral("?"));
        else
            out << forms.value(m, QStringLiteral("?"));
    }
    return out;
}

// Label forms of "数据结构与算法": F "（A）", A "A）", N "(A)" (a blank after
// it or not), B "A）" after one or two blanks, M question 17's mix.
char unit1Form(int n) {
    // Unit 1 question numbers whose option labels differ from the full-width default F.
    switch (n) {
    case 1:
    case 2:
        return 'N';
    case 13:
        return 'B';
    case 17:
        return 'M';
    case 26:
    case 28:
    case 29:
    case 33:
        return 'A';
    default:
        return 'F';
    }
}

// The text after the label of option i (0 to 3) of unit 1's question n, or
// nothing when the option does not begin with its label.
std::optional<QString> unit1Text(int n, int i, const QString& option) {
    // i = 2 gives 'C'; both label spellings are built for that letter.
    const QChar letter(u'A' + i);
    const QString full = QStringLiteral("（%1）").arg(letter), half = QStringLiteral("%1）").arg(letter);
    const auto after = [&](const QString& label) -> std::optional<QString> {
        if (!option.startsWith(label))
            return std::nullopt;
        return option.mid(label.size());
    };
    switch (unit1Form(n)) {
    case 'F':
        return after(full);
    case 'A':
        return after(half);
    case 'N': {
        auto rest = after(QStringLiteral("(%1)").arg(letter));
        // Form N drops one optional blank after "(A)". A second blank stays, and unit() then
        // rejects the text for starting with a blank.
        if (rest && rest->startsWith(QLatin1Char(' ')))
            rest = rest->mid(1);
        return rest;
    }
    case 'B':
        // Form B tries one leading blank first, then two.
        if (auto rest = after(QStringLiteral(" ") + half))
            return rest;
        return after(QStringLiteral("  ") + half);
    case 'M':
        // Question 17 mixes forms: options A and B take full-width labels, C and D a blank and the
        // half-width label.
        return i < 2 ? after(full) : after(QStringLiteral(" ") + half);
    }
    // Reached only for a form letter the switch lacks; unit1Form() returns none such.
    return std::nullopt;
}

// "所以选择B。", "故选B。", "答案为B。": the letter an explanation ends by naming.
QString namedLetter(const QString& analysis) {
    // Anchored at the end, allowing one closing full stop or exclamation mark. "所以选择B。" gives "B".
    // An explanation that names no letter gives an empty string, which unit() accepts.
    static const QRegularExpression named(QStringLiteral("(?:选择|选|答案为|答案是)([A-D])[。.！!]?$"));
    const auto m = named.match(analysis);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A stem reduced to its words: number, markers, blanks and punctuation gone.
QString essence(QString stem) {
    // Only a leading "digits." is removed. Then every blank, bracket, underscore and listed
    // punctuation mark goes, so stems that differ only in numbering or marker form compare equal.
    static const QRegularExpression number(QStringLiteral("^\\d+\\."));
    static const QRegularExpression noise(QStringLiteral("[\\s\\x{3000}()（）_.,;:!?。，、；：！？“”\"']"));
    stem.remove(number);
    stem.remove(noise);
    return stem;
}

// The layout drawing() expects the non-question lines of a multi-line stem to follow.
enum class Drawing { Tree, Relations, Schemas };

} // namespace

// Needed so Drawing can be a QTest data column in drawing_data().
Q_DECLARE_METATYPE(Drawing)

class UnitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unit_data();
    void unit();
    void drawing_data();
    void drawing();
    void questionLineOfTheTrees();
    void fixedTexts();
    void noStemTwice();

    void loadUnit_data();
    void loadUnit();
    void unitWithoutFileWritesEmptyTexts();
};

// One data row per kUnits entry, named by the unit.
void UnitsTest::unit_data() {
    QTest::addColumn<int>("position");
    for (const UnitRule& r : kUnits)
        QTest::newRow(r.name) << r.position;
}

// Checks one unit's file item by item against its UnitRule, then compares the whole-unit tallies
// with the rule.
void UnitsTest::unit() {
    QFETCH(int, position);
    const UnitRule& r = rule(position);
    const QJsonDocument doc = document(fileOf(position));
    QVERIFY2(doc.isObject(), "the unit's file is missing or not JSON");
    QCOMPARE(doc.object().value(QStringLiteral("unit")).toString(), QString::fromUtf8(r.name));
    const QJsonArray items = itemsOf(position);
    // Exactly 40 items; the loop below reads items 1 to 40 by index.
    QCOMPARE(items.size(), 40);
    const QString keys = keyString(position);
    QCOMPARE(keys.size(), 40);
    const QStringList tagList = QString::fromUtf8(r.tags).split(QLatin1Char(' '));
    const QSet<QString> tags(tagList.begin(), tagList.end());

    QMap<QString, int> markerCount;
    QSet<QString> tagsUsed;
    int withBlank = 0;
    for (int n = 1; n <= 40; ++n) {
        const QJsonObject item = items.at(n - 1).toObject();
        const QString where = QStringLiteral("%1 question %2: ").arg(QString::fromUtf8(r.name)).arg(n);
        const auto fail = [&](const QString& what) { return qPrintable(where + what); };
        const QJsonValue stemValue = item.value(QStringLiteral("stem"));
        const QJsonValue optionsValue = item.value(QStringLiteral("options"));
        const QJsonValue analysisValue = item.value(QStringLiteral("analysis"));
        // Shape is checked before any text is read. The topic is not checked here; a missing topic
        // reads as empty and fails the empty-line check.
        QVERIFY2(content::isLines(stemValue) && content::isLines(optionsValue) && content::isLines(analysisValue) &&
                     item.value(QStringLiteral("key")).isString(),
                 fail(QStringLiteral("malformed item")));
        const QStringList stem = linesOf(item, "stem");
        const QStringList options = linesOf(item, "options");
        const QStringList analysis = linesOf(item, "analysis");
        const QString key = item.value(QStringLiteral("key")).toString();
        const QString topic = item.value(QStringLiteral("topic")).toString();

        // Texts: none empty, no empty line, no tab or break, GBK.
        QCOMPARE(options.size(), 4);
        QVERIFY2(!stem.isEmpty() && !analysis.isEmpty(), fail(QStringLiteral("empty text")));
        // The key and topic are included, so an empty key or topic fails here as an empty line.
        for (const QString& line : stem + options + analysis + QStringList{key, topic}) {
            QVERIFY2(!line.isEmpty(), fail(QStringLiteral("empty line")));
            QVERIFY2(!line.contains(QLatin1Char('\t')) && !line.contains(QLatin1Char('\r')) &&
                         !line.contains(QLatin1Char('\n')),
                     fail(QStringLiteral("tab or break in: ") + line));
            // Every line must be representable in GBK, as judged by the contentcheck helper.
            QVERIFY2(gbkEncodable(line), fail(QStringLiteral("not GBK: ") + line));
        }

        // Key and topic.
        QVERIFY2(key == keys.mid(n - 1, 1), fail(QStringLiteral("key ") + key));
        QVERIFY2(tags.contains(topic), fail(QStringLiteral("topic ") + topic));
        tagsUsed.insert(topic);

        // Texts of several lines exactly where listed.
        QVERIFY2((stem.size() > 1) == r.stems.contains(n), fail(QStringLiteral("stem lines")));
        QVERIFY2((analysis.size() > 1) == r.analyses.contains(n), fail(QStringLiteral("explanation lines")));

        // The stem begins with its number and a full stop, the text at once.
        const QString number = QStringLiteral("%1.").arg(n);
        // "7.下列" passes. "7. 下列" fails on the blank, and "7." alone fails on length.
        QVERIFY2(stem.first().startsWith(number) && stem.first().size() > number.size() &&
                     !isBlank(stem.first().at(number.size())),
                 fail(stem.first()));

        // Exactly one blank marker, of a form the unit counts.
        QStringList found;
        for (const QString& line : stem)
            found << markers(line);
        // The marker may sit on any line, but the whole stem holds exactly one, and of a known
        // form.
        QVERIFY2(found.size() == 1 && found.first() != QLatin1String("?"),
                 fail(QStringLiteral("blank markers: ") + found.join(QLatin1Char(' '))));
        ++markerCount[found.first()];

        // Blanks at the ends: none, but for the lines of a drawing, which may
        // begin with blanks (the other checks of drawings are drawing()).
        for (int k = 0; k < stem.size(); ++k) {
            const QString& line = stem.at(k);
            // A line counts as drawn when it is not the first line of a multi-line stem, unless it
            // is the last line and holds a marker, that is, the question. Only drawn lines may
            // start with blanks; no line may end with one.
            const bool drawn = stem.size() > 1 && k > 0 && !(k == stem.size() - 1 && !markers(line).isEmpty());
            QVERIFY2((drawn || !isBlank(line.front())) && !isBlank(line.back()),
                     fail(QStringLiteral("blank at an end: ") + line));
        }
        for (const QString& line : analysis)
            QVERIFY2(!isBlank(line.front()) && !isBlank(line.back()), fail(QStringLiteral("blank at an end: ") + line));

        // Labels: each option begins with the label of its own letter, the
        // text right after it; it shows in full on its button.
        for (int i = 0; i < 4; ++i) {
            const QString& o = options.at(i);
            const QChar letter(u'A' + i);
            std::optional<QString> text;
            // The form with a blank is tried first, so "(A) x" counts toward withBlank and loses
            // four characters, while "(A)x" loses three. Any other start leaves text empty and
            // fails.
            if (r.optionsWithBlank < 0) {
                text = unit1Text(n, i, o);
            } else if (o.startsWith(QStringLiteral("(%1) ").arg(letter))) {
                ++withBlank;
                text = o.mid(4);
            } else if (o.startsWith(QStringLiteral("(%1)").arg(letter))) {
                text = o.mid(3);
            }
            // Also catches an option labelled with another letter, as well as text that is empty
            // or starts with a second blank.
            QVERIFY2(text && !text->isEmpty() && !isBlank(text->front()), fail(QStringLiteral("label: ") + o));
            // Exactly the unit 1 labels of forms B and M, which begin with blanks.
            const bool leadingBlankAllowed = position == 1 && (n == 13 || (n == 17 && i >= 2));
            QVERIFY2(leadingBlankAllowed || !isBlank(o.front()), fail(QStringLiteral("blank at the start: ") + o));
            QVERIFY2(!isBlank(o.back()), fail(QStringLiteral("blank at the end: ") + o));
            // 56 full widths, for example 112 ASCII characters or 56 Chinese ones.
            QVERIFY2(fullWidths(o) <= 56, fail(QStringLiteral("too wide for its button: ") + o));
        }

        // Explanations.
        if (analysis.size() > 1) {
            bool numbered = true;
            for (int k = 0; k < analysis.size(); ++k)
                numbered = numbered && analysis.at(k).startsWith(QStringLiteral("（%1）").arg(k + 1));
            QVERIFY2(numbered || analysis.size() == 4,
                     fail(QStringLiteral("neither numbered points nor a paragraph for each option")));
        }
        // Only the last line is checked. A named letter must be the key; naming none is allowed.
        const QString named = namedLetter(analysis.last());
        QVERIFY2(named.isEmpty() || named == key, fail(QStringLiteral("the explanation names ") + named));
        // Unit 1 prefix rules. Question 19 uses "解析: " with a half-width colon and one blank, so
        // index 4 is the first character after it. Questions 1 to 32 use the full-width colon, and
        // 33 to 40 carry no prefix.
        if (position == 1) {
            const QString first = analysis.first();
            if (n == 19)
                QVERIFY2(first.startsWith(QStringLiteral("解析: ")) && !isBlank(first.at(4)), fail(first));
            else if (n <= 32)
                QVERIFY2(first.startsWith(QStringLiteral("解析：")), fail(first));
            else
                QVERIFY2(!first.startsWith(QStringLiteral("解析")), fail(first));
        }
    }

    // The tallies over all 40 items must match the rule exactly, and every listed topic must be
    // used.
    QCOMPARE(markerCount, counts(QString::fromUtf8(r.markers)));
    QCOMPARE(tagsUsed, tags);
    if (r.optionsWithBlank >= 0)
        QCOMPARE(withBlank, r.optionsWithBlank);
}

// One row for each multi-line stem listed in kUnits: unit 1's trees and unit 4's relations and
// schemas.
void UnitsTest::drawing_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("question");
    QTest::addColumn<Drawing>("kind");
    QTest::newRow("数据结构与算法 20") << 1 << 20 << Drawing::Tree;
    QTest::newRow("数据结构与算法 29") << 1 << 29 << Drawing::Tree;
    QTest::newRow("数据库设计基础 5") << 4 << 5 << Drawing::Relations;
    QTest::newRow("数据库设计基础 7") << 4 << 7 << Drawing::Relations;
    QTest::newRow("数据库设计基础 21") << 4 << 21 << Drawing::Relations;
    QTest::newRow("数据库设计基础 27") << 4 << 27 << Drawing::Relations;
    QTest::newRow("数据库设计基础 34") << 4 << 34 << Drawing::Schemas;
}

void UnitsTest::drawing() {
    QFETCH(int, position);
    QFETCH(int, question);
    QFETCH(Drawing, kind);
    const QStringList stem = linesOf(itemsOf(position).at(question - 1).toObject(), "stem");
    // At least the question line plus the lines of the drawing. When the question stands last, 3
    // lines leave one drawing line between the first line and the question.
    QVERIFY(stem.size() >= 3);
    // The question with its blank stands on the first line or the last; the
    // drawing is every other line.
    const bool questionFirst = !markers(stem.first()).isEmpty();
    // Exactly one of the first and last lines carries a marker.
    QVERIFY(questionFirst != !markers(stem.last()).isEmpty());
    if (kind != Drawing::Tree)
        QVERIFY2(!questionFirst, "the question of a relations stem stands on its last line");
    if (!questionFirst) // a short lead-in, or the drawing's first line
        QVERIFY2(fullWidths(stem.first()) * 2 <= 60, qPrintable(stem.first()));
    // With the question first, the drawing is all the lines after it. Otherwise the first line
    // (width-checked above) and the last line, the question, are left out.
    const QStringList drawing = questionFirst ? stem.mid(1) : stem.mid(1, stem.size() - 2);
    for (const QString& line : drawing) {
        QVERIFY2(isAscii(line), qPrintable(QStringLiteral("not ASCII: ") + line));
        QVERIFY2(line.size() <= 60, qPrintable(QStringLiteral("wider than 60 columns: ") + line));
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(QStringLiteral("blank at the end: ") + line));
    }

    // A tree row holds only capitals, blanks and both slashes.
    static const QRegularExpression treeRow(QStringLiteral("^[ A-Z/\\\\]+$"));
    static const QRegularExpression name(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
    static const QRegularExpression rule(QStringLiteral("^-+$"));
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z]+\\([A-Za-z#]+(, [A-Za-z#]+)*\\)$"));
    switch (kind) {
    case Drawing::Tree: {
        bool left = false, right = false;
        for (const QString& line : drawing) {
            QVERIFY2(treeRow.match(line).hasMatch(), qPrintable(line));
            left = left || line.contains(QLatin1Char('/'));
            right = right || line.contains(QLatin1Char('\\'));
        }
        QVERIFY2(left && right, "a tree draws both kinds of branch");
        // The root row has one non-blank character and no left branch.
        QVERIFY(!drawing.first().contains(QLatin1Char('/')) && drawing.first().trimmed().size() == 1); // the root
        break;
    }
    case Drawing::Relations: {
        // For each relation: its name, then rule lines alternating with value
        // lines (the attribute names first), a rule line last.
        int relations = 0;
        // Each relation is consumed as a name, a rule line, then pairs of a value line and a rule
        // line. For example, "R", "---", "A B", "---", "1 2", "---" gives values = 2.
        for (int i = 0; i < drawing.size();) {
            QVERIFY2(name.match(drawing.at(i)).hasMatch(),
                     qPrintable(QStringLiteral("a relation's name: ") + drawing.at(i)));
            ++i;
            int values = 0;
            QVERIFY2(i < drawing.size() && rule.match(drawing.at(i)).hasMatch(), "a rule line under the name");
            ++i;
            // The pairs stop at a rule or a name-like line, or when no rule follows. A value line
            // that matches the name pattern is taken as the next relation's name.
            while (i + 1 < drawing.size() && !rule.match(drawing.at(i)).hasMatch() &&
                   !name.match(drawing.at(i)).hasMatch() && rule.match(drawing.at(i + 1)).hasMatch()) {
                ++values;
                i += 2;
            }
            // The row of attribute names plus at least one row of data.
            QVERIFY2(values >= 2, "attribute names and at least one row of values");
            ++relations;
        }
        QVERIFY(relations >= 2);
        break;
    }
    case Drawing::Schemas:
        // Exactly three schema lines, each a name and its attributes, such as "S(S#, Sn)".
        QCOMPARE(drawing.size(), 3);
        for (const QString& line : drawing)
            QVERIFY2(schema.match(line).hasMatch(), qPrintable(line));
        break;
    }
}

// drawing() allows either place for a tree's question; this pins one of each across questions 20
// and 29.
void UnitsTest::questionLineOfTheTrees() {
    // One tree stem asks its question on its first line, the other on its last.
    int first = 0;
    for (int n : {20, 29})
        first += markers(linesOf(itemsOf(1).at(n - 1).toObject(), "stem").first()).isEmpty() ? 0 : 1;
    QCOMPARE(first, 1);
}

// Pins the exact stored texts and keys of chosen items. It compares whole line lists, so a change
// in lines or labels fails too.
void UnitsTest::fixedTexts() {
    const auto item = [](int position, int n) { return itemsOf(position).at(n - 1).toObject(); };
    const auto check = [&](int position, int n, const QStringList& stem, const QStringList& options, const char* key,
                           const QStringList& analysis) {
        const QJsonObject it = item(position, n);
        QCOMPARE(linesOf(it, "stem"), stem);
        QCOMPARE(linesOf(it, "options"), options);
        QCOMPARE(it.value(QStringLiteral("key")).toString(), QString::fromLatin1(key));
        QCOMPARE(linesOf(it, "analysis"), analysis);
    };
    check(1, 7, {QStringLiteral("7.下列数据结构中，属于非线性结构的是（\u3000\u3000）。")},
          {QStringLiteral("（A）循环队列"), QStringLiteral("（B）带链队列"), QStringLiteral("（C）二叉树"),
           QStringLiteral("（D）带链栈")},
          "C", {QStringLiteral("解析：树是简单的非线性结构，所以二叉树作为树的一种也是一种非线性结构。")});
    // A unit 5 item, with "(A) " labels and a "（）" marker.
    check(
        5, 9, {QStringLiteral("9.4B的字长是（）。")},
        {QStringLiteral("(A) 8位"), QStringLiteral("(B) 16位"), QStringLiteral("(C) 32位"), QStringLiteral("(D) 64位")},
        "C", {QStringLiteral("一个字节（B）是8位二进制数，所以4B的长度是32位。")});
    check(
        8, 19, {QStringLiteral("19.如果要终止幻灯片的放映，可直接按（）键。")},
        {QStringLiteral("(A)Esc"), QStringLiteral("(B)End"), QStringLiteral("(C)Ctrl + C"), QStringLiteral("(D)Home")},
        "A", {QStringLiteral("如果要终止幻灯片的放映，可直接按Esc键。")});

    // "数据结构与算法" 10: which statement about algorithms is right.
    const QJsonObject ten = item(1, 10);
    // Joined so the checks hold whether the stem has one line or several.
    const QString tenStem = linesOf(ten, "stem").join(QString());
    QVERIFY(tenStem.startsWith(QStringLiteral("10.")) && tenStem.contains(QStringLiteral("算法")) &&
            tenStem.contains(QStringLiteral("正确")) && tenStem.endsWith(QStringLiteral("（\u3000\u3000）。")));
    QCOMPARE(ten.value(QStringLiteral("key")).toString(), QStringLiteral("D"));
    QVERIFY(linesOf(ten, "analysis").join(QString()).contains(QStringLiteral("算法")));
    int aboutAlgorithms = 0;
    for (const QString& o : linesOf(ten, "options"))
        aboutAlgorithms += o.contains(QStringLiteral("算法")) ? 1 : 0;
    QCOMPARE(aboutAlgorithms, 4);

    // "软件工程基础" 40: statements on what software engineering is about.
    const QJsonObject forty = item(3, 40);
    QCOMPARE(linesOf(forty, "stem"), QStringList{QStringLiteral("40.下面描述中，正确的是（）。")});
    QCOMPARE(forty.value(QStringLiteral("key")).toString(), QStringLiteral("C"));
    for (const QString& o : linesOf(forty, "options"))
        QVERIFY2(o.contains(QStringLiteral("软件工程")), qPrintable(o));
    QVERIFY(linesOf(forty, "analysis").size() >= 2);

    // "Excel报表软件" 33: the key joins two cells with "&", stored as it is.
    const QJsonObject excel = item(7, 33);
    QCOMPARE(excel.value(QStringLiteral("key")).toString(), QStringLiteral("D"));
    static const QRegularExpression join(QStringLiteral("^\\(D\\) ?=\\$?[A-Z]{1,3}\\$?\\d+&\\$?[A-Z]{1,3}\\$?\\d+$"));
    QVERIFY2(join.match(linesOf(excel, "options").at(3)).hasMatch(), qPrintable(linesOf(excel, "options").at(3)));
}

// Compares every stem of all eight units by essence(), so stems that differ only in number, marker
// or punctuation count as the same.
void UnitsTest::noStemTwice() {
    // A stem that says too little to tell two questions apart is rewritten.
    QHash<QString, QString> seen;
    for (const UnitRule& r : kUnits) {
        const QJsonArray items = itemsOf(r.position);
        for (int n = 1; n <= items.size(); ++n) {
            const QString e = essence(linesOf(items.at(n - 1).toObject(), "stem").join(QString()));
            const QString where = QStringLiteral("%1 question %2").arg(QString::fromUtf8(r.name)).arg(n);
            QVERIFY2(!seen.contains(e), qPrintable(where + QStringLiteral(" asks as ") + seen.value(e)));
            seen.insert(e, where);
        }
    }
    // 8 units × 40 distinct stems; this also fails if any unit has other than 40 items.
    QCOMPARE(seen.size(), 320);
}

// ---- LoadUnit ---------------------------------------------------------------------

namespace {

// Every array of the store. Index a in this list is the array number marker() uses.
QList<ItemArray ItemStore::*> allArrays() {
    return {&ItemStore::QuestionText, &ItemStore::OptionA,     &ItemStore::OptionB, &ItemStore::OptionC,
            &ItemStore::OptionD,      &ItemStore::UserAnswer,  &ItemStore::Answer,  &ItemStore::Analysis,
            &ItemStore::TaskText,     &ItemStore::TaskSolution};
}

// The arrays a unit loads into, in the order of the fields list in loadUnit().
const QList<ItemArray ItemStore::*> kUnitArrays = {&ItemStore::QuestionText, &ItemStore::OptionA, &ItemStore::OptionB,
                                                   &ItemStore::OptionC,      &ItemStore::OptionD, &ItemStore::Answer,
                                                   &ItemStore::Analysis};

// For example, marker(0, 41) is "m0-41", naming the array and the slot.
QString marker(int array, int i) { return QStringLiteral("m%1-%2").arg(array).arg(i); }

// Every slot of every array holds a marker text, every counter a value.
void fillWithMarkers(ItemStore& s) {
    const auto arrays = allArrays();
    for (int a = 0; a < arrays.size(); ++a) {
        for (int i = 0; i < ItemArray::kSize; ++i)
            (s.*arrays[a]).set(i, marker(a, i));
    }
    s.ChosenLetter = QStringLiteral("B");
    s.CurrentChoice = 7;
    s.QuestionCount = 63;
    s.AnsweredCount = 5;
    s.UnansweredCount = 18;
}

} // namespace

// Position 0 rows are names that must load nothing; near-misses of a real name show that matching
// is exact.
void UnitsTest::loadUnit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position"); // 0: no unit
    for (const UnitRule& r : kUnits)
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << r.position;
    QTest::newRow("lower case") << QStringLiteral("word文字处理") << 0;
    QTest::newRow("trailing blank") << QStringLiteral("Word文字处理 ") << 0;
    QTest::newRow("full-width letters") << QStringLiteral("Ｗｏｒｄ文字处理") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("a set's name") << QStringLiteral("第1套") << 0;
}

// Fills the store with markers, loads the unit by name, then checks each slot and counter against
// the unit's file or its marker.
void UnitsTest::loadUnit() {
    QFETCH(QString, name);
    QFETCH(int, position);
    fake::Environment env;
    ItemStore& s = store();
    fillWithMarkers(s);
    quizzes::LoadUnit(name);

    const auto arrays = allArrays();
    const QJsonArray items = position ? itemsOf(position) : QJsonArray();
    for (int a = 0; a < arrays.size(); ++a) {
        // -1 for an array the unit must not touch, otherwise that array's index into fields.
        const int unitField = kUnitArrays.indexOf(arrays[a]);
        for (int i = 0; i < ItemArray::kSize; ++i) {
            QString want = marker(a, i);
            // Only slots 1 to 40 of the unit's arrays change, slot i taking item i. Slot 0 and
            // slots above 40 keep their markers, and multi-line texts are expected joined with
            // "\r\n".
            if (position && unitField >= 0 && i >= 1 && i <= 40) {
                const QJsonObject item = items.at(i - 1).toObject();
                const QStringList options = linesOf(item, "options");
                const QString fields[] = {linesOf(item, "stem").join(QStringLiteral("\r\n")),
                                          options.at(0),
                                          options.at(1),
                                          options.at(2),
                                          options.at(3),
                                          item.value(QStringLiteral("key")).toString(),
                                          linesOf(item, "analysis").join(QStringLiteral("\r\n"))};
                want = fields[unitField];
            }
            QVERIFY2((s.*arrays[a])(i) == want, qPrintable(QStringLiteral("array %1 slot %2").arg(a).arg(i)));
        }
    }
    if (position) {
        // Checks the keys against kUnits directly as well, not only against the file.
        const QString keys = keyString(position);
        for (int i = 1; i <= 40; ++i)
            QCOMPARE(s.Answer(i), keys.mid(i - 1, 1));
    }
    // A loaded unit sets QuestionCount to 40, and a failed name leaves 63; the other counters keep
    // their marker values either way.
    QCOMPARE(s.QuestionCount, qint16(position ? 40 : 63));
    QCOMPARE(s.CurrentChoice, qint16(7));
    QCOMPARE(s.ChosenLetter, QStringLiteral("B"));
    QCOMPARE(s.AnsweredCount, qint16(5));
    QCOMPARE(s.UnansweredCount, qint16(18));
}

void UnitsTest::unitWithoutFileWritesEmptyTexts() {
    // A unit whose file the program does not carry shows nothing of another
    // feature under its name.
    fake::Environment env;
    ItemStore& s = store();
    fillWithMarkers(s);
    // Position 9 has no kUnits entry, and no file is read for it.
    quizzes::writeUnit(s, 9);
    for (int i = 1; i <= 40; ++i) {
        for (auto array : kUnitArrays)
            QVERIFY((s.*array)(i).isEmpty());
    }
    // Slot 41 keeps its marker, yet QuestionCount is still set to 40.
    QCOMPARE(s.QuestionText(41), marker(0, 41));
    QCOMPARE(s.QuestionCount, qint16(40));
}

QTEST_MAIN(UnitsTest)
#include "tst_units.moc"
