// The content validator for the 26 chapter choice banks: a row per bank with
// its counts, the layout of every item, the format counts over all banks
// (blank markers, blanks per stem, explanations of several lines), the sample
// of "信息的表示与存储", no bank for "公式编辑器" and no question asked twice.
// Faults written into a copy of a bank show that each rule is checked.
#include "support/contentcheck.h"

#include "content/library.h"
#include "study/studysubjects.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>

using namespace contentcheck;

namespace {

struct BankRule {
    int subject;
    int position;
    int items;
    std::array<int, 4> keys; // items with the key A, B, C, D
};

const BankRule kRules[] = {
    {1, 0, 24, {9, 6, 6, 3}}, {1, 1, 55, {15, 15, 11, 14}}, {1, 2, 44, {12, 9, 11, 12}},  {1, 3, 26, {9, 7, 7, 3}},
    {1, 4, 8, {4, 0, 0, 4}},  {1, 5, 12, {0, 7, 2, 3}},     {1, 6, 63, {14, 17, 20, 12}}, {2, 0, 4, {0, 2, 1, 1}},
    {2, 1, 11, {1, 4, 3, 3}}, {2, 2, 6, {2, 0, 3, 1}},      {2, 4, 8, {0, 0, 2, 6}},      {2, 5, 2, {0, 1, 0, 1}},
    {2, 6, 2, {0, 0, 0, 2}},  {3, 0, 17, {5, 4, 6, 2}},     {3, 1, 9, {4, 4, 0, 1}},      {3, 2, 20, {7, 7, 6, 0}},
    {3, 3, 9, {2, 0, 7, 0}},  {3, 4, 9, {4, 2, 1, 2}},      {3, 5, 5, {0, 1, 1, 3}},      {4, 0, 4, {1, 0, 1, 2}},
    {4, 1, 7, {1, 0, 2, 4}},  {4, 2, 5, {1, 2, 1, 1}},      {4, 3, 2, {1, 1, 0, 0}},      {4, 4, 6, {2, 1, 0, 3}},
    {4, 5, 4, {3, 0, 0, 1}},  {4, 6, 3, {0, 2, 0, 1}},
};

const BankRule* ruleOf(int subject, int position) {
    for (const BankRule& r : kRules) {
        if (r.subject == subject && r.position == position)
            return &r;
    }
    return nullptr;
}

QString fileOf(int subject, int position) {
    return QStringLiteral("chapters/choice/%1-%2.json").arg(subject).arg(position);
}

// A pair of brackets, full-width or ASCII, holding nothing but blanks.
const QRegularExpression kBlank(QStringLiteral("[（(][ \\x{3000}]*[）)]"));

// The answer blanks a bank may use: "（）" in every bank; the forms with blanks
// inside and the ASCII forms in "计算机基础知识" only, "(   )" in
// "Internet基础及应用" only.
QStringList allowedBlanks(int subject, int position) {
    QStringList forms{QStringLiteral("（）")};
    if (subject == 1)
        forms << QStringLiteral("（  ）") << QStringLiteral("(  )") << QStringLiteral("（ ）");
    if (subject == 1 && position == 6)
        forms << QStringLiteral("(   )");
    return forms;
}

// The blank forms by short name: E "（）", B2 "（  ）", P3 "(   )", P2 "(  )",
// B1 "（ ）".
QString formName(const QString& blank) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("（）"), QStringLiteral("E")},   {QStringLiteral("（  ）"), QStringLiteral("B2")},
        {QStringLiteral("(   )"), QStringLiteral("P3")}, {QStringLiteral("(  )"), QStringLiteral("P2")},
        {QStringLiteral("（ ）"), QStringLiteral("B1")},
    };
    return names.value(blank, QStringLiteral("?"));
}

// The leading blanks a later line of an explanation may keep.
const QList<int> kIndents{0, 1, 3, 4};

// Where the second column of a table row begins, in half widths (a
// character beyond ASCII counts two), or -1 for a line that is no table row.
// A row holds, after its leading blanks, a cell, two or more blanks and the
// next cell.
int secondColumn(const QString& line) {
    static const QRegularExpression row(QStringLiteral("^ *\\S+ {2,}(\\S)"));
    const auto m = row.match(line);
    if (!m.hasMatch())
        return -1;
    int width = 0;
    for (QChar c : line.left(m.capturedStart(1)))
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

// Counts over the items, by group: "marker" (stems by blank form),
// "blanks" (stems by number of blanks), "no blank" (stems without one: a
// question or a formula), "explanation" (one line or several lines),
// "table" (explanations holding a table) and "indent" (later lines of
// explanations by leading blanks).
using Tally = QMap<QString, QMap<QString, int>>;

bool isSingleLine(const QString& s) {
    return !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\t'));
}

// Every rule of a bank; the problems found, in words. The bank's format
// counts are added to the tally.
QStringList checkBank(const QJsonObject& root, const BankRule& rule, Tally* tally = nullptr) {
    Tally own;
    Tally& count = tally ? *tally : own;
    QStringList problems;
    const auto bad = [&](const QString& where, const QString& what) {
        problems << where + QStringLiteral(": ") + what;
    };

    const QJsonValue subject = root.value(QStringLiteral("subject"));
    const QJsonValue position = root.value(QStringLiteral("position"));
    if (!subject.isDouble() || subject.toInt() != rule.subject || !position.isDouble() ||
        position.toInt() != rule.position)
        bad(QStringLiteral("bank"), QStringLiteral("subject or position"));
    if (root.value(QStringLiteral("chapter")).toString() != study::subject(rule.subject)->chapters.value(rule.position))
        bad(QStringLiteral("bank"), QStringLiteral("chapter name"));
    for (const QString& s : allStrings(root)) {
        if (!isSingleLine(s))
            bad(QStringLiteral("bank"), QStringLiteral("line break or tab in: ") + s);
        if (!gbkEncodable(s))
            bad(QStringLiteral("bank"), QStringLiteral("not GBK: ") + s);
    }

    const QJsonArray items = root.value(QStringLiteral("items")).toArray();
    if (items.size() != rule.items)
        bad(QStringLiteral("bank"), QStringLiteral("%1 items, not %2").arg(items.size()).arg(rule.items));
    const QStringList blanks = allowedBlanks(rule.subject, rule.position);
    std::array<int, 4> keys{};
    for (int n = 1; n <= items.size(); ++n) {
        const QJsonObject item = items.at(n - 1).toObject();
        const QString where = QStringLiteral("item %1").arg(n);

        // Stem: one line, "n." and the question at once.
        const QJsonArray stemLines = item.value(QStringLiteral("stem")).toArray();
        const QString stem = stemLines.at(0).toString();
        if (stemLines.size() != 1 || !content::isLines(item.value(QStringLiteral("stem"))))
            bad(where, QStringLiteral("stem is not one line"));
        const QString number = QStringLiteral("%1.").arg(n);
        if (!stem.startsWith(number) || stem.size() == number.size() || stem.at(number.size()).isSpace() ||
            stem.at(number.size()).isDigit())
            bad(where, QStringLiteral("stem is not numbered ") + number);
        if (stem.size() < 10 || stem.size() > 87)
            bad(where, QStringLiteral("stem of %1 characters").arg(stem.size()));
        QSet<QString> forms;
        int blankCount = 0;
        for (auto it = kBlank.globalMatch(stem); it.hasNext(); ++blankCount)
            forms.insert(it.next().captured());
        ++count[QStringLiteral("blanks")][QString::number(blankCount)];
        if (forms.size() == 1)
            ++count[QStringLiteral("marker")][formName(*forms.begin())];
        for (const QString& f : forms) {
            if (!blanks.contains(f))
                bad(where, QStringLiteral("blank \"%1\" not allowed in this bank").arg(f));
        }
        if (forms.size() > 1)
            bad(where, QStringLiteral("blanks of several forms"));
        // Without a blank: a direct question, or a stem ending in the formula it asks about.
        static const QRegularExpression endsInFormula(QStringLiteral("=[^\\s（）。，、？]+$"));
        if (forms.isEmpty()) {
            if (stem.endsWith(QStringLiteral("？")))
                ++count[QStringLiteral("no blank")][QStringLiteral("question")];
            else if (endsInFormula.match(stem).hasMatch())
                ++count[QStringLiteral("no blank")][QStringLiteral("formula")];
            else
                bad(where, QStringLiteral("no blank, no question, no formula at the end"));
        }

        // Options: four, labelled in order, text after the label.
        const QJsonArray options = item.value(QStringLiteral("options")).toArray();
        if (options.size() != 4 || !content::isLines(item.value(QStringLiteral("options"))))
            bad(where, QStringLiteral("not four options"));
        QSet<QString> texts;
        for (int i = 0; i < options.size() && i < 4; ++i) {
            const QString o = options.at(i).toString();
            const QString label = QStringLiteral("(%1) ").arg(QChar(u'A' + i));
            if (!o.startsWith(label) || o.size() == label.size() || o.at(label.size()).isSpace())
                bad(where, QStringLiteral("option label: ") + o);
            if (o.size() < 5 || o.size() > 69)
                bad(where, QStringLiteral("option of %1 characters").arg(o.size()));
            texts.insert(o.mid(label.size()));
        }
        if (texts.size() != 4)
            bad(where, QStringLiteral("two options alike"));

        const QString key = item.value(QStringLiteral("key")).toString();
        const int k = QStringLiteral("ABCD").indexOf(key);
        if (key.size() != 1 || k < 0)
            bad(where, QStringLiteral("key \"%1\"").arg(key));
        else
            ++keys[std::size_t(k)];

        // Explanation: 1 to 8 lines, none empty; the first line starts at
        // once, a later one after none, one, three or four ASCII blanks. The
        // columns of a table line up.
        const QJsonValue analysisValue = item.value(QStringLiteral("analysis"));
        const QJsonArray analysis = analysisValue.toArray();
        if (!content::isLines(analysisValue) || analysis.isEmpty() || analysis.size() > 8)
            bad(where, QStringLiteral("explanation of %1 lines").arg(analysis.size()));
        ++count[QStringLiteral("explanation")]
               [analysis.size() > 1 ? QStringLiteral("several-lines") : QStringLiteral("one-line")];
        QSet<int> columns;
        for (int l = 0; l < analysis.size(); ++l) {
            const QString line = analysis.at(l).toString();
            const int blanksBefore = indent(line);
            if (line.trimmed().isEmpty())
                bad(where, QStringLiteral("empty explanation line"));
            else if (line.at(blanksBefore).isSpace())
                bad(where, QStringLiteral("explanation indented by other blanks"));
            if (l > 0)
                ++count[QStringLiteral("indent")][QString::number(blanksBefore)];
            if ((l == 0 && blanksBefore > 0) || (l > 0 && !kIndents.contains(blanksBefore)))
                bad(where, QStringLiteral("explanation line %1 indented by %2").arg(l + 1).arg(blanksBefore));
            if (const int column = secondColumn(line); column >= 0)
                columns.insert(column);
        }
        if (!columns.isEmpty())
            ++count[QStringLiteral("table")][QStringLiteral("table")];
        if (columns.size() > 1)
            bad(where, QStringLiteral("table columns not aligned"));
        const int length = int(content::joinLines(analysis).size());
        if (length < 12 || length > 357)
            bad(where, QStringLiteral("explanation of %1 characters").arg(length));
    }
    if (keys != rule.keys)
        bad(QStringLiteral("bank"),
            QStringLiteral("keys %1/%2/%3/%4").arg(keys[0]).arg(keys[1]).arg(keys[2]).arg(keys[3]));
    return problems;
}

// The format counts over all banks. A group marked "which" gives the names
// that occur, in any number.
struct FormatRule {
    const char* group;
    const char* counts;
    bool which;
};

const FormatRule kFormat[] = {
    {"marker", "E:317 B2:36 P3:6 P2:3 B1:1", false},
    {"blanks", "0:2 1:358 2:3 3:1 4:1", false},
    {"no blank", "question:1 formula:1", false},
    {"explanation", "one-line:358 several-lines:7", false},
    {"table", "table:1", false},
    {"indent", "0 1 3 4", true},
};

QString spelled(const QMap<QString, int>& counts) {
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << it.key() + QLatin1Char(':') + QString::number(it.value());
    return parts.join(QLatin1Char(' '));
}

// The problems of a group's counts against its rule.
QString checkGroup(const FormatRule& rule, const QMap<QString, int>& found) {
    const QString group = QString::fromUtf8(rule.group);
    if (rule.which) {
        QStringList expected = QString::fromUtf8(rule.counts).split(QLatin1Char(' '));
        expected.sort();
        return found.keys() == expected ? QString()
                                        : group + QStringLiteral(": ") + found.keys().join(QLatin1Char(' ')) +
                                              QStringLiteral(", not ") + expected.join(QLatin1Char(' '));
    }
    const QMap<QString, int> expected = counts(QString::fromUtf8(rule.counts));
    return found == expected
               ? QString()
               : group + QStringLiteral(": ") + spelled(found) + QStringLiteral(", not ") + spelled(expected);
}

QStringList checkFormat(const Tally& total) {
    QStringList problems;
    for (const FormatRule& r : kFormat) {
        if (const QString p = checkGroup(r, total.value(QString::fromUtf8(r.group))); !p.isEmpty())
            problems << p;
    }
    return problems;
}

// What a question asks: its stem without number, blanks and punctuation.
QString essence(QString stem) {
    static const QRegularExpression number(QStringLiteral("^\\d+\\."));
    static const QRegularExpression noise(QStringLiteral("[\\s\\x{3000}()（）.,;:!?。，、；：！？“”\"']"));
    stem.remove(number);
    stem.remove(noise);
    return stem;
}

QJsonObject bankFile(int subject, int position) { return document(fileOf(subject, position)).object(); }

// The format counts of all banks; a bank given stands in for its file.
Tally tallyOf(const BankRule* replaced = nullptr, const QJsonObject& bank = {}) {
    Tally total;
    for (const BankRule& r : kRules)
        checkBank(&r == replaced ? bank : bankFile(r.subject, r.position), r, &total);
    return total;
}

} // namespace

class ChapterChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bank_data();
    void bank();
    void formatCounts_data();
    void formatCounts();
    void filesAndTotals();
    void sample();
    void noQuestionTwice();
    void faultsAreFound_data();
    void faultsAreFound();
};

void ChapterChoiceTest::bank_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    for (const BankRule& r : kRules)
        QTest::addRow("%d-%d %s", r.subject, r.position,
                      qPrintable(study::subject(r.subject)->chapters.value(r.position)))
            << r.subject << r.position;
}

void ChapterChoiceTest::bank() {
    QFETCH(int, subject);
    QFETCH(int, position);
    const QJsonDocument doc = document(fileOf(subject, position));
    QVERIFY2(doc.isObject(), "the bank's file is missing or not JSON");
    const QStringList problems = checkBank(doc.object(), *ruleOf(subject, position));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void ChapterChoiceTest::formatCounts_data() {
    QTest::addColumn<int>("rule");
    for (int i = 0; i < int(std::size(kFormat)); ++i)
        QTest::newRow(kFormat[i].group) << i;
}

void ChapterChoiceTest::formatCounts() {
    QFETCH(int, rule);
    static const Tally total = tallyOf();
    const FormatRule& r = kFormat[rule];
    const QString problem = checkGroup(r, total.value(QString::fromUtf8(r.group)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ChapterChoiceTest::filesAndTotals() {
    // A file for every row and for nothing else: none for "公式编辑器".
    QStringList files;
    for (const QString& f : content::embeddedFiles()) {
        if (f.startsWith(QLatin1String("chapters/choice/")))
            files << f;
    }
    QStringList expected;
    for (const BankRule& r : kRules)
        expected << fileOf(r.subject, r.position);
    expected.sort();
    QCOMPARE(files, expected);
    QVERIFY(!files.contains(QStringLiteral("chapters/choice/2-3.json")));
    QCOMPARE(study::subject(2)->chapters.at(3), QStringLiteral("公式编辑器"));

    // The totals per subject and over all banks.
    std::array<int, 5> items{};
    std::array<int, 4> keys{};
    for (const BankRule& r : kRules) {
        items[std::size_t(r.subject)] += r.items;
        for (std::size_t k = 0; k < 4; ++k)
            keys[k] += r.keys[k];
        QCOMPARE(r.keys[0] + r.keys[1] + r.keys[2] + r.keys[3], r.items);
    }
    QCOMPARE(items, (std::array<int, 5>{0, 232, 33, 69, 31}));
    QCOMPARE(keys, (std::array<int, 4>{97, 92, 91, 85}));
}

void ChapterChoiceTest::sample() {
    // Item 3 of "信息的表示与存储".
    const QJsonObject item = bankFile(1, 1).value(QStringLiteral("items")).toArray().at(2).toObject();
    QCOMPARE(item.value(QStringLiteral("stem")).toArray(),
             QJsonArray{QStringLiteral("3.在计算机内部，程序和数据采用（）代码表示。")});
    QCOMPARE(item.value(QStringLiteral("options")).toArray().at(1).toString(), QStringLiteral("(B) 二进制"));
    QCOMPARE(item.value(QStringLiteral("key")).toString(), QStringLiteral("B"));
}

void ChapterChoiceTest::noQuestionTwice() {
    QHash<QString, QString> seen;
    for (const BankRule& r : kRules) {
        const QJsonArray items = bankFile(r.subject, r.position).value(QStringLiteral("items")).toArray();
        for (int n = 1; n <= items.size(); ++n) {
            const QString stem = items.at(n - 1).toObject().value(QStringLiteral("stem")).toArray().at(0).toString();
            const QString where = QStringLiteral("%1-%2 item %3").arg(r.subject).arg(r.position).arg(n);
            const QString e = essence(stem);
            QVERIFY2(!seen.contains(e), qPrintable(where + QStringLiteral(" asks as ") + seen.value(e)));
            seen.insert(e, where);
        }
    }
}

// Faults written into a copy of a bank: the validator names each one.
enum Fault {
    MissingItem,
    KeyMoved,
    NumberGap,
    NumberWithBlank,
    StemTooLong,
    WordBlankWithBlanks,
    InternetBlankElsewhere,
    MixedBlanks,
    NoBlankNoQuestion,
    LabelWithoutBlank,
    LabelOfAnotherLetter,
    OptionTooLong,
    ThreeOptions,
    LowerCaseKey,
    NineLines,
    EmptyLine,
    FirstLineIndented,
    FiveBlanks,
    TwoBlanks,
    TableNotAligned,
    ShortExplanation,
    NotGbk,
    LineBreakInStem,
    WrongChapter,
    BlankFormCounts,
    SecondBlank,
    ThirdStemWithoutBlank,
    EighthOfSeveralLines,
    NoLineAfterThreeBlanks,
    SecondTable,
};

void ChapterChoiceTest::faultsAreFound_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("found");
    QTest::newRow("an item missing") << int(MissingItem) << 2 << 1 << QStringLiteral("10 items, not 11");
    QTest::newRow("a key moved") << int(KeyMoved) << 3 << 2 << QStringLiteral("keys");
    QTest::newRow("a gap in the numbers") << int(NumberGap) << 1 << 0 << QStringLiteral("not numbered 3.");
    QTest::newRow("a blank after the number") << int(NumberWithBlank) << 1 << 0 << QStringLiteral("not numbered 1.");
    QTest::newRow("a stem of 88") << int(StemTooLong) << 4 << 0 << QStringLiteral("stem of 88");
    QTest::newRow("（  ） in a Word bank") << int(WordBlankWithBlanks) << 2 << 1 << QStringLiteral("blank \"（  ）\"");
    QTest::newRow("(   ) outside Internet")
        << int(InternetBlankElsewhere) << 1 << 2 << QStringLiteral("blank \"(   )\"");
    QTest::newRow("two blank forms") << int(MixedBlanks) << 1 << 6 << QStringLiteral("several forms");
    QTest::newRow("no blank") << int(NoBlankNoQuestion) << 3 << 0 << QStringLiteral("no blank");
    QTest::newRow("(A) without its blank") << int(LabelWithoutBlank) << 1 << 3 << QStringLiteral("option label");
    QTest::newRow("(C) in place of (B)") << int(LabelOfAnotherLetter) << 1 << 3 << QStringLiteral("option label");
    QTest::newRow("an option of 70") << int(OptionTooLong) << 2 << 2 << QStringLiteral("option of 70");
    QTest::newRow("three options") << int(ThreeOptions) << 2 << 2 << QStringLiteral("not four options");
    QTest::newRow("key \"b\"") << int(LowerCaseKey) << 4 << 6 << QStringLiteral("key \"b\"");
    QTest::newRow("nine lines") << int(NineLines) << 1 << 1 << QStringLiteral("explanation of 9 lines");
    QTest::newRow("an empty line") << int(EmptyLine) << 1 << 1 << QStringLiteral("empty explanation line");
    QTest::newRow("first line indented") << int(FirstLineIndented) << 1 << 1 << QStringLiteral("line 1 indented");
    QTest::newRow("five blanks") << int(FiveBlanks) << 1 << 1 << QStringLiteral("indented by 5");
    QTest::newRow("two blanks") << int(TwoBlanks) << 1 << 1 << QStringLiteral("indented by 2");
    QTest::newRow("a table cell out of line")
        << int(TableNotAligned) << 1 << 0 << QStringLiteral("table columns not aligned");
    QTest::newRow("explanation of 11") << int(ShortExplanation) << 4 << 3 << QStringLiteral("of 11 characters");
    QTest::newRow("•") << int(NotGbk) << 3 << 5 << QStringLiteral("not GBK");
    QTest::newRow("a line break in a stem") << int(LineBreakInStem) << 3 << 5 << QStringLiteral("line break");
    QTest::newRow("another chapter's name") << int(WrongChapter) << 4 << 4 << QStringLiteral("chapter name");
    QTest::newRow("（） turned into （  ）") << int(BlankFormCounts) << 1 << 0 << QStringLiteral("marker: ");
    QTest::newRow("a second blank") << int(SecondBlank) << 2 << 1 << QStringLiteral("blanks: ");
    QTest::newRow("a third stem without a blank")
        << int(ThirdStemWithoutBlank) << 4 << 2 << QStringLiteral("no blank: ");
    QTest::newRow("an eighth explanation of several lines")
        << int(EighthOfSeveralLines) << 2 << 5 << QStringLiteral("explanation: ");
    QTest::newRow("no line after three blanks") << int(NoLineAfterThreeBlanks) << 1 << 4 << QStringLiteral("indent: ");
    QTest::newRow("a second table") << int(SecondTable) << 1 << 6 << QStringLiteral("table: ");
}

void ChapterChoiceTest::faultsAreFound() {
    QFETCH(int, fault);
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(QString, found);
    QJsonObject root = bankFile(subject, position);
    QJsonArray items = root.value(QStringLiteral("items")).toArray();
    QVERIFY(checkBank(root, *ruleOf(subject, position)).isEmpty());

    // Another item, edited line by line.
    const auto editAnalysis = [&](int n, const auto& edit) {
        QJsonObject other = items.at(n - 1).toObject();
        QJsonArray lines = other.value(QStringLiteral("analysis")).toArray();
        edit(lines);
        other[QStringLiteral("analysis")] = lines;
        items[n - 1] = other;
    };

    // Item 1 (index 0), edited field by field.
    QJsonObject item = items.at(0).toObject();
    QJsonArray stem = item.value(QStringLiteral("stem")).toArray();
    QJsonArray options = item.value(QStringLiteral("options")).toArray();
    QJsonArray analysis = item.value(QStringLiteral("analysis")).toArray();
    QString first = stem.at(0).toString();
    switch (Fault(fault)) {
    case MissingItem:
        items.removeLast();
        break;
    case KeyMoved:
        item[QStringLiteral("key")] = item.value(QStringLiteral("key")).toString() == QLatin1String("D")
                                          ? QStringLiteral("A")
                                          : QStringLiteral("D");
        break;
    case NumberGap: {
        QJsonObject third = items.at(2).toObject();
        third[QStringLiteral("stem")] = QJsonArray{
            third.value(QStringLiteral("stem")).toArray().at(0).toString().replace(0, 2, QStringLiteral("4."))};
        items[2] = third;
        break;
    }
    case NumberWithBlank:
        first.insert(2, QLatin1Char(' '));
        break;
    case StemTooLong:
        first.insert(2, QString(88 - first.size(), QChar(u'题')));
        break;
    case WordBlankWithBlanks:
        first.replace(QStringLiteral("（）"), QStringLiteral("（  ）"));
        break;
    case InternetBlankElsewhere:
        first.replace(kBlank, QStringLiteral("(   )"));
        break;
    case MixedBlanks:
        first.append(QStringLiteral("(  )"));
        break;
    case NoBlankNoQuestion:
        first.replace(kBlank, QStringLiteral("什么"));
        break;
    case LabelWithoutBlank:
        options[0] = options.at(0).toString().remove(3, 1);
        break;
    case LabelOfAnotherLetter:
        options[1] = options.at(1).toString().replace(1, 1, QStringLiteral("C"));
        break;
    case OptionTooLong:
        options[3] = QStringLiteral("(D) ") + QString(66, QChar(u'长'));
        break;
    case ThreeOptions:
        options.removeLast();
        break;
    case LowerCaseKey:
        item[QStringLiteral("key")] = item.value(QStringLiteral("key")).toString().toLower();
        break;
    case NineLines:
        while (analysis.size() < 9)
            analysis.append(QStringLiteral("    又一行说明"));
        break;
    case EmptyLine:
        analysis.append(QString());
        break;
    case FirstLineIndented:
        analysis[0] = QStringLiteral(" ") + analysis.at(0).toString();
        break;
    case FiveBlanks:
        analysis.append(QStringLiteral("     （1）一点"));
        break;
    case TwoBlanks:
        analysis.append(QStringLiteral("  （1）一点"));
        break;
    case TableNotAligned: // "    第二代  晶体管" in item 4
        editAnalysis(4, [](QJsonArray& lines) { lines[2] = lines.at(2).toString().insert(7, QLatin1Char(' ')); });
        break;
    case ShortExplanation:
        analysis = QJsonArray{QStringLiteral("只有十一个字的一句说明")};
        break;
    case NotGbk:
        analysis.append(QStringLiteral("• 要点"));
        break;
    case LineBreakInStem:
        first.append(QStringLiteral("\r\n"));
        break;
    case WrongChapter:
        root[QStringLiteral("chapter")] = study::subject(subject)->chapters.at(position - 1);
        break;
    case BlankFormCounts:
        first.replace(QStringLiteral("（）"), QStringLiteral("（  ）"));
        break;
    case SecondBlank:
        first.replace(QStringLiteral("（）"), QStringLiteral("（）或（）"));
        break;
    case ThirdStemWithoutBlank:
        first.replace(kBlank, QStringLiteral("哪一种")).replace(QStringLiteral("。"), QStringLiteral("？"));
        break;
    case EighthOfSeveralLines:
        analysis.append(QStringLiteral("另起一行的说明。"));
        break;
    case NoLineAfterThreeBlanks: // the bullets of item 3
        editAnalysis(3, [](QJsonArray& lines) {
            for (int l = 0; l < lines.size(); ++l)
                lines[l] = lines.at(l).toString().trimmed();
        });
        break;
    case SecondTable:
        analysis.append(QStringLiteral("    A类  1～126"));
        analysis.append(QStringLiteral("    B类  128～191"));
        break;
    }
    stem[0] = first;
    item[QStringLiteral("stem")] = stem;
    item[QStringLiteral("options")] = options;
    item[QStringLiteral("analysis")] = analysis;
    if (fault != MissingItem)
        items[0] = item;
    root[QStringLiteral("items")] = items;

    QStringList problems = checkBank(root, *ruleOf(subject, position));
    problems << checkFormat(tallyOf(ruleOf(subject, position), root));
    QVERIFY2(!problems.filter(found).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ChapterChoiceTest)
#include "tst_chapterchoice.moc"
