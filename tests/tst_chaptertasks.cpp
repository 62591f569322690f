// The content validator for the 18 chapter task banks: a row per task with
// its statement and solution lines, the text rules of every line, the layout
// of each subject and row (a solution follows the items of its statement in
// the same order), the two samples at their places, and no bank for
// "公式编辑器" and "幻灯片的放映和输出". Faults written into a copy of a bank
// show that the layouts are checked.
#include "support/contentcheck.h"

#include "content/library.h"
#include "study/studysubjects.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <utility>
#include <vector>

using namespace contentcheck;

namespace {

// One row per task of a bank: subject and position pick the bank file, task picks the entry in its
// "tasks" array, and the two counts are the exact line totals that task() compares. The row with
// task 1 also stands for the whole bank in bank_data() and filesAndTotals().
struct TaskRule {
    int subject;
    int position;
    int task; // 1-based within the bank
    int statementLines;
    int solutionLines;
};

// A bank's rows must number its tasks 1 to n without gaps, because tasksOf() counts rows while
// taskOf() indexes by task number. Bank 2-2, for example, has tasks 1 to 4, so tasksOf(2, 2) gives
// 4. The 27 rows form 18 banks.
const TaskRule kRules[] = {
    {2, 0, 1, 3, 3},   {2, 1, 1, 14, 54}, {2, 2, 1, 13, 45}, {2, 2, 2, 5, 19},  {2, 2, 3, 5, 27},  {2, 2, 4, 2, 16},
    {2, 4, 1, 14, 57}, {2, 5, 1, 23, 78}, {2, 5, 2, 9, 22},  {2, 6, 1, 2, 21},  {3, 0, 1, 40, 55}, {3, 1, 1, 19, 61},
    {3, 1, 2, 12, 17}, {3, 2, 1, 7, 45},  {3, 3, 1, 7, 21},  {3, 3, 2, 12, 48}, {3, 4, 1, 10, 69}, {3, 4, 2, 7, 19},
    {3, 4, 3, 10, 40}, {3, 5, 1, 7, 52},  {4, 0, 1, 4, 7},   {4, 1, 1, 4, 6},   {4, 2, 1, 5, 8},   {4, 3, 1, 3, 5},
    {4, 4, 1, 6, 11},  {4, 5, 1, 5, 7},   {4, 5, 2, 7, 11},
};

// For example, subject 3 and position 0 give "chapters/tasks/3-0.json", the one Excel bank that
// begins with a table.
QString fileOf(int subject, int position) {
    return QStringLiteral("chapters/tasks/%1-%2.json").arg(subject).arg(position);
}

// Each matching row adds the bool as 0 or 1, so the result is the bank's row count.
int tasksOf(int subject, int position) {
    int n = 0;
    for (const TaskRule& r : kRules)
        n += r.subject == subject && r.position == position;
    return n;
}

// With UseUnicodePropertiesOption, \d, \s and \S follow Unicode character classes instead of ASCII
// only, so an ideographic space also counts as whitespace in every pattern built here.
QRegularExpression re(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// The index of a character plus one gives its number: "③" sits at index 2 and stands for step 3,
// and "三" in kSections likewise stands for section 3.
const QString kCircled = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩");
const QString kSections = QStringLiteral("一二三四五六七八九十");

// The layout of one task: statement and solution as lines; the problems found.
class Layout {
public:
    // Each check method only appends to problems and never stops at the first fault. checkLayout()
    // builds one Layout per task and calls exactly one check on it; an empty problems list
    // afterwards means the task keeps its layout.
    Layout(QStringList statement, QStringList solution) : st(std::move(statement)), sol(std::move(solution)) {}
    QStringList problems;

    // Word, rows 2, 3, 4 and 6: items "1." after an optional opening line;
    // a header "第n题操作步骤：" per item with sub-steps "  （k）" afresh.
    void wordHeaders() {
        // n is the number of statement items. steps is -1 until the first header, so a sub-step
        // before any header falls through to the "neither" report. It is 0 right after a header
        // and counts that header's sub-steps after that.
        const int n = dotItems(true);
        QList<int> heads;
        int steps = -1;
        for (const QString& s : sol) {
            if (const auto m = kWordHead.match(s); m.hasMatch()) {
                // A header that arrives while the previous header still has 0 sub-steps means the
                // previous one stood empty.
                if (steps == 0)
                    bad(QStringLiteral("a header without sub-steps before: ") + s);
                heads << m.captured(1).toInt();
                steps = 0;
            } else if (const auto m = kSub2.match(s); m.hasMatch() && steps >= 0) {
                // steps is incremented before the comparison, so the first "  （1）" after a header
                // raises 0 to 1 and matches. A "（3）" right after "（1）" would be compared with 2
                // and reported.
                if (m.captured(1).toInt() != ++steps)
                    bad(QStringLiteral("sub-step out of order: ") + s);
            } else {
                bad(QStringLiteral("neither header nor sub-step: ") + s);
            }
        }
        if (steps == 0)
            bad(QStringLiteral("the last header has no sub-steps"));
        // The headers must match both the count and the order of the items. Three items with
        // headers 1 and 3 give [1, 3] against [1, 2, 3], which is reported.
        if (heads != range(n))
            bad(QStringLiteral("the headers do not follow the statement's items"));
    }

    // Word row 1: items "1." without an opening line; one solution line per item, "n、".
    void wordOneLinePerItem() {
        // false means any line before the first "n." item is reported as an opening line.
        const int n = dotItems(false);
        QList<int> nums;
        for (const QString& s : sol) {
            if (const auto m = kItemComma.match(s); m.hasMatch())
                nums << m.captured(1).toInt();
            else
                bad(QStringLiteral("solution line is not \"n、\": ") + s);
        }
        // Solution numbers must run 1 to n in step with the statement. Two items answered by lines
        // "1、" and "1、" give [1, 1] against [1, 2].
        if (nums != range(n))
            bad(QStringLiteral("the solution is not one line per item"));
    }

    // Word row 5, first task: sections "一、" with items "1、" and indented
    // sub-items "（1）"; the solution the same labels, every line indented by
    // three blanks, each innermost label followed by "●" paragraphs.
    void wordSections() {
        // In the statement, sub-items are found only when indented by three or four blanks. The
        // numbering tree is checked on the statement alone; the solution is held to it through the
        // comparison below.
        const QList<Label> labels = sectionLabels(st, false);
        labelTree(labels);
        if (labels.isEmpty() || labels.first().kind != u'S')
            bad(QStringLiteral("the statement does not begin with a section"));
        // Solution lines are stripped of their three blanks before their labels are read. The "●"
        // paragraphs are then dropped, so that only the section, item and sub-item sequence is
        // compared with the statement.
        const QList<Label> all = sectionLabels(sol, true);
        QList<Label> only;
        for (const Label& l : all) {
            if (l.kind != u'P')
                only << l;
        }
        // Label's defaulted operator== compares kind and number pairwise, so a missing, extra or
        // renumbered label anywhere is reported.
        if (only != labels)
            bad(QStringLiteral("the solution's labels do not follow the statement"));
        for (int i = 0; i < all.size(); ++i) {
            const Label& l = all.at(i);
            // next is a null QChar after the last label, so a final item or sub-item without a
            // following "●" is reported.
            const QChar next = i + 1 < all.size() ? all.at(i + 1).kind : QChar();
            if (l.kind == u'P') {
                // Walks back past the preceding "●" paragraphs to the label they belong to. That
                // label must be an item without sub-items, or a sub-item. A paragraph directly
                // under a section, or after an item when a sub-item follows the paragraph, is
                // reported.
                int j = i - 1;
                while (j >= 0 && all.at(j).kind == u'P')
                    --j;
                if (j < 0 || all.at(j).kind == u'S' || (all.at(j).kind == u'I' && next == u'U'))
                    bad(QStringLiteral("a ● paragraph outside an item's steps"));
            } else if (l.kind != u'S' && !(l.kind == u'I' && next == u'U') && next != u'P') {
                bad(QStringLiteral("label %1%2 has no ● paragraph").arg(l.kind).arg(l.number));
            }
        }
    }

    // Word row 5, second task: items "1、" with indented sub-items; the
    // solution's headings and sub-items follow them, with steps "①".
    void wordCircled() {
        // false, false: no opening line and no table. Every statement line must be an item "n、" or
        // an indented sub-item.
        const auto items = commaItems(false, false);
        bool anySub = false;
        for (const auto& [n, subs] : items)
            anySub = anySub || !subs.isEmpty();
        if (!anySub)
            bad(QStringLiteral("the statement has no indented sub-items"));
        // true makes circledSolution() refuse plain lines and require at least one step under
        // every sub-item.
        circledSolution(items, true);
    }

    // Excel: items "1、" with sub-items indented by three or four blanks after an
    // optional opening line (row 7: the table first); headings per item with
    // circled steps afresh, sub-items, or plain paragraphs.
    void excel(bool table) { circledSolution(commaItems(true, table), false); }

    // PowerPoint: items "1、"; solution items "1." with sub-steps "  （k）",
    // the first one allowed on the item's line.
    void powerPoint() {
        // No opening line is allowed here: every statement line must be "n、". nums keeps the
        // statement's order for the final comparison with the solution's items.
        QList<int> nums, heads;
        for (const QString& s : st) {
            if (const auto m = kItemComma.match(s); m.hasMatch())
                nums << m.captured(1).toInt();
            else
                bad(QStringLiteral("statement line is not \"n、\": ") + s);
        }
        if (nums != range(int(nums.size())))
            bad(QStringLiteral("statement items are not numbered 1 to n"));
        // steps is -1 until the first item line, so a sub-step before any item is reported as
        // neither.
        int steps = -1;
        for (const QString& s : sol) {
            if (const auto m = kPptItem.match(s); m.hasMatch()) {
                heads << m.captured(1).toInt();
                const QString rest = s.mid(m.capturedEnd());
                // When the rest of the item line begins with "（digits）", that counts as the item's
                // first sub-step, so steps starts at 1 and the next indented line must be "（2）".
                // Otherwise steps starts at 0. An item line needs no sub-steps at all.
                steps = rest.startsWith(QStringLiteral("（")) && kSubOnLine.match(rest).hasMatch() ? 1 : 0;
                if (steps == 1 && !rest.startsWith(QStringLiteral("（1）")))
                    bad(QStringLiteral("the first sub-step on an item's line is not （1）: ") + s);
            } else if (const auto m = kSub2.match(s); m.hasMatch() && steps >= 0) {
                if (m.captured(1).toInt() != ++steps)
                    bad(QStringLiteral("sub-step out of order: ") + s);
            } else {
                bad(QStringLiteral("neither item \"n.\" nor sub-step: ") + s);
            }
        }
        // The solution's item numbers must equal the statement's numbers in the same order, so one
        // item too many on either side is reported.
        if (heads != nums)
            bad(QStringLiteral("the solution's items do not follow the statement"));
    }

private:
    // The defaulted comparison lets whole label lists be compared in wordSections(). Paragraphs
    // carry number 0.
    struct Label {
        QChar kind; // S section, I item, U sub-item, P "●" paragraph
        int number;
        bool operator==(const Label&) const = default;
    };

    QStringList st, sol;

    // The lookahead requires a character after "." that is neither a digit nor whitespace, so
    // "1.5" and "1. text" are not items.
    inline static const QRegularExpression kWordItem = re(QStringLiteral("^(\\d+)\\.(?=[^\\d\\s])"));
    inline static const QRegularExpression kWordHead = re(QStringLiteral("^第(\\d+)题操作步骤：$"));
    // Exactly two ASCII blanks come before the full-width parenthesis, and a non-blank follows it.
    // With one blank or three blanks the line does not match.
    inline static const QRegularExpression kSub2 = re(QStringLiteral("^  （(\\d+)）\\S"));
    inline static const QRegularExpression kItemComma = re(QStringLiteral("^(\\d+)、\\S"));
    inline static const QRegularExpression kSection = re(QStringLiteral("^([一二三四五六七八九十])、\\S"));
    // Group 1 holds the indent of three or four blanks and group 2 the number, so callers read
    // captured(2).
    inline static const QRegularExpression kSubIndented = re(QStringLiteral("^( {3,4})（(\\d+)）\\S"));
    // This pattern carries no indent: it is applied to text that is already stripped or trimmed,
    // and the number is in group 1.
    inline static const QRegularExpression kSubAny = re(QStringLiteral("^（(\\d+)）\\S"));
    inline static const QRegularExpression kSubOnLine = re(QStringLiteral("^（\\d+）"));
    inline static const QRegularExpression kHyphens = re(QStringLiteral("^-{20,}$"));
    // Unlike kWordItem, any non-blank may follow the ".", including a digit or "（".
    inline static const QRegularExpression kPptItem = re(QStringLiteral("^(\\d+)\\.(?=\\S)"));
    // In circledSolution() these labels are reported when they stand, after trimming, under a
    // heading: an indented "n、" or "n.", a section or a "●". A leading "（n）" is caught earlier as
    // a sub-item.
    inline static const QRegularExpression kOtherLabel =
        re(QStringLiteral("^(\\d+[、.]|（\\d+）|[一二三四五六七八九十]、|●)"));

    void bad(const QString& what) { problems << what; }

    // range(0) is empty, so an empty number list still equals range of its own size.
    static QList<int> range(int n) {
        QList<int> out;
        for (int i = 1; i <= n; ++i)
            out << i;
        return out;
    }

    // Items "n." (Word); returns their number.
    int dotItems(bool openingAllowed) {
        // A first line that is not an item counts as the opening line and is removed before the
        // items are read.
        QStringList lines = st;
        if (!lines.isEmpty() && !kWordItem.match(lines.first()).hasMatch()) {
            const QString opening = lines.takeFirst();
            // Even where an opening is allowed, a line that begins with a blank or a digit is
            // reported, so a malformed item such as "1 text" is not taken as an opening.
            if (!openingAllowed || opening.startsWith(QLatin1Char(' ')) || opening.at(0).isDigit())
                bad(QStringLiteral("an opening line where none may stand: ") + opening);
        }
        QList<int> nums;
        for (const QString& s : lines) {
            if (const auto m = kWordItem.match(s); m.hasMatch())
                nums << m.captured(1).toInt();
            else
                bad(QStringLiteral("statement line is not an item \"n.\": ") + s);
        }
        // The numbers must be exactly 1, 2, …, n in order. For example, 1, 2, 2 is compared with
        // 1, 2, 3 and reported.
        if (nums != range(int(nums.size())))
            bad(QStringLiteral("statement items are not numbered 1 to n"));
        // The count is returned even when the numbering is wrong. The caller then compares the
        // solution against this count.
        return int(nums.size());
    }

    QList<Label> sectionLabels(const QStringList& lines, bool solution) {
        QList<Label> out;
        for (const QString& s : lines) {
            QString t = s;
            if (solution) {
                // The line needs exactly three blanks: the fourth character must exist and not be
                // a blank. A failing line yields no label, so it usually also upsets the label
                // comparison.
                if (!s.startsWith(QLatin1String("   ")) || s.size() < 4 || s.at(3) == QLatin1Char(' ')) {
                    bad(QStringLiteral("solution line not indented by three blanks: ") + s);
                    continue;
                }
                t = s.mid(3);
            }
            // The section number is the index of its numeral in kSections plus one.
            if (const auto m = kSection.match(t); m.hasMatch())
                out << Label{u'S', int(kSections.indexOf(m.captured(1))) + 1};
            else if (const auto m = kItemComma.match(t); m.hasMatch())
                out << Label{u'I', m.captured(1).toInt()};
            else if (const auto m = (solution ? kSubAny : kSubIndented).match(t); m.hasMatch())
                out << Label{u'U', m.captured(solution ? 1 : 2).toInt()};
            else if (solution && t.startsWith(QStringLiteral("●")) && t.size() > 1 && !t.at(1).isSpace())
                out << Label{u'P', 0};
            else
                bad(QStringLiteral("no section, item, sub-item or ● paragraph: ") + s);
        }
        return out;
    }

    // Sections from 1; items afresh in each section; sub-items afresh in each item.
    void labelTree(const QList<Label>& labels) {
        // Sections count from 1. A section resets items and sub-items, and an item resets
        // sub-items. For example, S1 I1 U1 U2 I2 S2 I1 passes, while an item before any section or
        // a sub-item before any item is reported.
        int section = 0, item = 0, sub = 0;
        for (const Label& l : labels) {
            if (l.kind == u'S') {
                item = sub = 0;
                if (l.number != ++section)
                    bad(QStringLiteral("section %1 where %2 belongs").arg(l.number).arg(section));
            } else if (l.kind == u'I') {
                sub = 0;
                if (section == 0 || l.number != ++item)
                    bad(QStringLiteral("item %1 out of place").arg(l.number));
            } else if (l.kind == u'U') {
                if (item == 0 || l.number != ++sub)
                    bad(QStringLiteral("sub-item %1 out of place").arg(l.number));
            }
        }
    }

    using Items = QList<QPair<int, QList<int>>>; // item number, its sub-item numbers

    Items commaItems(bool openingAllowed, bool table) {
        QStringList lines = st;
        // Only a first line that is not an item "n、" can be an opening.
        if (openingAllowed && !lines.isEmpty() && !kItemComma.match(lines.first()).hasMatch()) {
            const QString opening = lines.takeFirst();
            // An opening that begins with a blank, a digit, "（" or "-" is reported, so a sub-item,
            // a misformed item or a table rule cannot pass as one.
            if (opening.startsWith(QLatin1Char(' ')) || opening.at(0).isDigit() ||
                opening.startsWith(QStringLiteral("（")) || opening.startsWith(QLatin1Char('-')))
                bad(QStringLiteral("the opening line is numbered: ") + opening);
        }
        if (table) {
            // A title, a header row and ten data rows, each two separated by hyphens.
            const QStringList rows = lines.mid(0, 23);
            lines = lines.mid(23);
            QList<int> fields;
            for (int i = 0; i < rows.size(); ++i) {
                const bool hyphens = kHyphens.match(rows.at(i)).hasMatch();
                // A text row that reads as an item "n、" is also out of place, since the items may
                // begin only after the table.
                if (hyphens != (i % 2 == 1) || (i % 2 == 0 && kItemComma.match(rows.at(i)).hasMatch()))
                    bad(QStringLiteral("table line %1 out of place: ").arg(i + 1) + rows.at(i));
                if (i % 2 == 0)
                    fields << int(rows.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
            }
            // The title must be a single field, and too few table lines leave fewer than 12 text
            // rows.
            if (fields.size() != 12 || fields.first() != 1)
                bad(QStringLiteral("the table is not a title, a header row and ten data rows"));
            // Every data row, from index 2 on, must have as many fields as the header row at index
            // 1.
            for (int i = 2; i < fields.size(); ++i) {
                if (fields.at(i) != fields.at(1))
                    bad(QStringLiteral("table row %1 has %2 fields, the header %3")
                            .arg(i + 1)
                            .arg(fields.at(i))
                            .arg(fields.at(1)));
            }
        }
        Items items;
        for (const QString& s : lines) {
            if (const auto m = kItemComma.match(s); m.hasMatch())
                items.append(qMakePair(m.captured(1).toInt(), QList<int>()));
            else if (const auto m = kSubIndented.match(s); m.hasMatch() && !items.isEmpty())
                items.last().second << m.captured(2).toInt();
            else
                bad(QStringLiteral("neither item \"n、\" nor indented sub-item: ") + s);
        }
        QList<int> nums;
        for (const auto& [n, subs] : items) {
            nums << n;
            // An item may have no sub-items. When it has some, they must run 1 to k.
            if (!subs.isEmpty() && subs != range(int(subs.size())))
                bad(QStringLiteral("sub-items of item %1 not numbered 1 to k").arg(n));
        }
        if (nums != range(int(nums.size())))
            bad(QStringLiteral("statement items are not numbered 1 to n"));
        return items;
    }

    void circledSolution(const Items& items, bool stepsRequired) {
        // got rebuilds the statement's item and sub-item structure from the solution's headings
        // and sub-items. It is compared with items at the end, so the solution must also match
        // which items have sub-items.
        Items got;
        // circled counts the circled steps since the last heading or sub-item. under counts the
        // lines under the current heading. subSteps is -1 outside a sub-item; otherwise it counts
        // the lines under the current sub-item.
        int circled = 0, under = 0, subSteps = -1;
        // This check runs whenever a sub-item may be closing: before a new sub-item, before a new
        // heading, and at the end.
        const auto subWithoutSteps = [&] {
            if (stepsRequired && subSteps == 0)
                bad(QStringLiteral("a sub-item without steps"));
        };
        for (const QString& s : sol) {
            // Headings are matched on the untrimmed line, so only an unindented "n、" starts a new
            // heading.
            if (const auto m = kItemComma.match(s); m.hasMatch()) {
                if (!got.isEmpty() && under == 0)
                    bad(QStringLiteral("heading %1 has nothing under it").arg(got.last().first));
                subWithoutSteps();
                got.append(qMakePair(m.captured(1).toInt(), QList<int>()));
                circled = under = 0;
                subSteps = -1;
                continue;
            }
            // Lines before the first heading are reported and skipped; they count toward nothing.
            if (got.isEmpty()) {
                bad(QStringLiteral("the solution does not begin with a heading"));
                continue;
            }
            if (!s.startsWith(QLatin1Char(' ')))
                bad(QStringLiteral("a line under a heading is not indented: ") + s);
            const QString t = s.trimmed();
            ++under;
            if (const auto m = kSubAny.match(t); m.hasMatch()) {
                subWithoutSteps();
                got.last().second << m.captured(1).toInt();
                circled = 0;
                subSteps = 0;
            } else if (!t.isEmpty() && kCircled.contains(t.at(0))) {
                // Each circled step must be one more than the last since its heading or sub-item.
                // After "①", a "③" is compared with 2 and reported.
                if (kCircled.indexOf(t.at(0)) + 1 != ++circled)
                    bad(QStringLiteral("circled step out of order: ") + s);
                if (subSteps >= 0)
                    ++subSteps;
            } else if (kOtherLabel.match(t).hasMatch()) {
                bad(QStringLiteral("an unexpected label: ") + s);
            } else {
                if (stepsRequired)
                    bad(QStringLiteral("a plain line where steps ① belong: ") + s);
                if (subSteps >= 0)
                    ++subSteps;
            }
        }
        // The final heading and the final sub-item are closed here, since no following line closes
        // them.
        if (!got.isEmpty() && under == 0)
            bad(QStringLiteral("the last heading has nothing under it"));
        subWithoutSteps();
        if (got != items)
            bad(QStringLiteral("the solution's headings and sub-items do not follow the statement"));
    }
};

// Every line: not empty, no tab or line break, at most 535 characters, GBK,
// no blank at the end, the curly quotes in pairs.
QStringList checkLines(const QStringList& lines) {
    // All problems of all lines are collected. A line can add several, such as "   ", which is
    // both empty and ends in a blank.
    QStringList problems;
    for (const QString& s : lines) {
        if (s.trimmed().isEmpty())
            problems << QStringLiteral("an empty line");
        if (s.contains(QLatin1Char('\t')) || s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')))
            problems << QStringLiteral("a tab or line break in: ") + s;
        // size() counts UTF-16 units, and each Chinese character here is one unit, so "1、" plus
        // 534 characters makes 536 and is reported.
        if (s.size() > 535)
            problems << QStringLiteral("a line of %1 characters").arg(s.size());
        if (!gbkEncodable(s))
            problems << QStringLiteral("not GBK: ") + s;
        // isSpace() also catches non-ASCII blanks at the end, such as an ideographic space.
        if (!s.isEmpty() && s.back().isSpace())
            problems << QStringLiteral("a blank at the end of: ") + s;
        // Each opening quote adds one and each closing quote subtracts one. The loop stops as soon
        // as the depth drops below zero, so "”a“" stays at -1 and is reported even though it has
        // one of each.
        int depth = 0;
        for (QChar c : s) {
            depth += c == u'“' ? 1 : c == u'”' ? -1 : 0;
            if (depth < 0)
                break;
        }
        if (depth != 0)
            problems << QStringLiteral("curly quotes not in pairs: ") + s;
    }
    return problems;
}

QStringList linesOf(const QJsonValue& v) {
    // A value that is not an array gives no lines. An element that is not a string becomes an
    // empty string, which checkLines() then reports.
    QStringList out;
    for (const QJsonValue& l : v.toArray())
        out << l.toString();
    return out;
}

// The layout rules of task `task` of a bank.
QStringList checkLayout(int subject, int position, int task, const QStringList& statement,
                        const QStringList& solution) {
    Layout layout(statement, solution);
    // Subject 2 is Word: position 0 has one line per item, position 5 uses a layout that depends
    // on the task, and the other positions use headers. Subject 3 is Excel, and any other subject
    // gets the PowerPoint layout.
    if (subject == 2 && position == 0)
        layout.wordOneLinePerItem();
    else if (subject == 2 && position == 5)
        task == 1 ? layout.wordSections() : layout.wordCircled();
    else if (subject == 2)
        layout.wordHeaders();
    else if (subject == 3)
        layout.excel(position == 0);
    else
        layout.powerPoint();
    return layout.problems;
}

QJsonObject bankFile(int subject, int position) { return document(fileOf(subject, position)).object(); }

QJsonObject taskOf(int subject, int position, int task) {
    // A task number past the array's end reads an undefined value, which gives an empty object and
    // therefore empty line lists.
    return bankFile(subject, position).value(QStringLiteral("tasks")).toArray().at(task - 1).toObject();
}

} // namespace

class ChapterTasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bank_data();
    void bank();
    void task_data();
    void task();
    void filesAndTotals();
    void samples();
    void faultsAreFound_data();
    void faultsAreFound();
};

// One row per bank, taken from each bank's task-1 row. The row name includes the chapter title
// only as a label; bank() compares the title itself.
void ChapterTasksTest::bank_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    for (const TaskRule& r : kRules) {
        if (r.task == 1)
            QTest::addRow("%d-%d %s", r.subject, r.position,
                          qPrintable(study::subject(r.subject)->chapters.value(r.position)))
                << r.subject << r.position;
    }
}

void ChapterTasksTest::bank() {
    QFETCH(int, subject);
    QFETCH(int, position);
    const QJsonDocument doc = document(fileOf(subject, position));
    QVERIFY2(doc.isObject(), "the bank's file is missing or not JSON");
    const QJsonObject root = doc.object();
    // JSON numbers are doubles in QJsonValue, so this confirms that both fields are numbers before
    // toInt() is compared.
    QVERIFY(root.value(QStringLiteral("subject")).isDouble() && root.value(QStringLiteral("position")).isDouble());
    QCOMPARE(root.value(QStringLiteral("subject")).toInt(), subject);
    QCOMPARE(root.value(QStringLiteral("position")).toInt(), position);
    QCOMPARE(root.value(QStringLiteral("chapter")).toString(), study::subject(subject)->chapters.at(position));
    const QJsonArray tasks = root.value(QStringLiteral("tasks")).toArray();
    // The file must hold exactly as many tasks as kRules lists for the bank, not just at least as
    // many.
    QCOMPARE(tasks.size(), tasksOf(subject, position));
    for (const QJsonValue& t : tasks) {
        QVERIFY(content::isLines(t.toObject().value(QStringLiteral("statement"))));
        QVERIFY(content::isLines(t.toObject().value(QStringLiteral("solution"))));
    }
}

void ChapterTasksTest::task_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("statementLines");
    QTest::addColumn<int>("solutionLines");
    for (const TaskRule& r : kRules)
        QTest::addRow("%d-%d task %d", r.subject, r.position, r.task)
            << r.subject << r.position << r.task << r.statementLines << r.solutionLines;
}

void ChapterTasksTest::task() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(int, task);
    QFETCH(int, statementLines);
    QFETCH(int, solutionLines);
    // Line counts are compared first. All line and layout problems are then joined into one
    // failure message, so a single run shows every fault of the task.
    const QJsonObject t = taskOf(subject, position, task);
    const QStringList statement = linesOf(t.value(QStringLiteral("statement")));
    const QStringList solution = linesOf(t.value(QStringLiteral("solution")));
    QCOMPARE(statement.size(), statementLines);
    QCOMPARE(solution.size(), solutionLines);
    const QStringList problems =
        checkLines(statement + solution) + checkLayout(subject, position, task, statement, solution);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void ChapterTasksTest::filesAndTotals() {
    // A file for every bank and for nothing else: none for "公式编辑器" and
    // "幻灯片的放映和输出".
    QStringList files;
    // Only files under the task prefix are kept, in the order that content::embeddedFiles() gives.
    // The comparison with the sorted list below therefore needs that order to be sorted as well.
    for (const QString& f : content::embeddedFiles()) {
        if (f.startsWith(QLatin1String("chapters/tasks/")))
            files << f;
    }
    QStringList expected;
    for (const TaskRule& r : kRules) {
        if (r.task == 1)
            expected << fileOf(r.subject, r.position);
    }
    expected.sort();
    QCOMPARE(expected.size(), 18);
    QCOMPARE(files, expected);
    // Both of these paths are absent from kRules, so the comparison above already excludes them;
    // these checks name them directly.
    QVERIFY(!files.contains(QStringLiteral("chapters/tasks/2-3.json")));
    QVERIFY(!files.contains(QStringLiteral("chapters/tasks/4-6.json")));

    // Tasks, statement lines and solution lines per subject.
    QMap<int, std::array<int, 3>> totals;
    for (const TaskRule& r : kRules) {
        std::array<int, 3>& t = totals[r.subject];
        t[0] += 1;
        t[1] += r.statementLines;
        t[2] += r.solutionLines;
    }
    // Subject 2 has 10 rows. Its statement lines sum as 3+14+13+5+5+2+14+23+9+2 = 90, and its
    // solution lines as 3+54+45+19+27+16+57+78+22+21 = 342.
    QCOMPARE(totals.value(2), (std::array<int, 3>{10, 90, 342}));
    QCOMPARE(totals.value(3), (std::array<int, 3>{10, 131, 427}));
    QCOMPARE(totals.value(4), (std::array<int, 3>{7, 34, 55}));
}

void ChapterTasksTest::samples() {
    // Line 4 of the statement of task 1 of "幻灯片交互效果设置".
    QCOMPARE(linesOf(taskOf(4, 5, 1).value(QStringLiteral("statement"))).value(3),
             QStringLiteral("4、按先主标题后副标题的顺序播放动画。"));

    // "创建并编辑文档": the second step of the item that sets the interval of
    // automatic saving, after a first step that opens the "文件" tab.
    const QJsonObject t = taskOf(2, 1, 1);
    const QStringList statement = linesOf(t.value(QStringLiteral("statement")));
    const QStringList solution = linesOf(t.value(QStringLiteral("solution")));
    const QString sample = QStringLiteral("  （2）单击执行“选项”命令。");
    // The sample must appear exactly once, so the index found below is unambiguous.
    QCOMPARE(solution.count(sample), 1);
    const int at = int(solution.indexOf(sample));
    QVERIFY(solution.at(at - 1).startsWith(QStringLiteral("  （1）")));
    QVERIFY(solution.at(at - 1).contains(QStringLiteral("“文件”选项卡")));
    // The header comes two lines above the sample, since the sample is the second sub-step.
    const QString header = solution.at(at - 2);
    static const QRegularExpression headerNumber(QStringLiteral("^第(\\d+)题操作步骤：$"));
    const auto m = headerNumber.match(header);
    QVERIFY2(m.hasMatch(), qPrintable(header));
    const QString prefix = m.captured(1) + QLatin1Char('.');
    // The "." is escaped so that it matches only a full stop. Exactly one statement line may begin
    // with the header's number, for example "3.".
    const QStringList item = statement.filter(re(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    QCOMPARE(item.size(), 1);
    // The literals are UTF-8 bytes, which fromUtf8 turns into the text that is searched.
    for (const char* word : {"自动", "保存", "间隔"})
        QVERIFY2(item.first().contains(QString::fromUtf8(word)), qPrintable(item.first()));
}

// Faults written into a copy of a task: the layout check names each one.
void ChapterTasksTest::faultsAreFound_data() {
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("inSolution");
    QTest::addColumn<int>("line"); // 0-based; -1 appends
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("Word: a header skipped")
        << 2 << 4 << 1 << true << 0 << QStringLiteral("第2题操作步骤：") << QStringLiteral("headers do not follow");
    QTest::newRow("Word: a sub-step with one blank")
        << 2 << 4 << 1 << true << 1 << QStringLiteral(" （1）打开文档。") << QStringLiteral("neither header");
    QTest::newRow("Word: an item numbered twice")
        << 2 << 2 << 2 << false << 2 << QStringLiteral("2.再做一次。") << QStringLiteral("not numbered 1 to n");
    QTest::newRow("Word row 1: an opening line")
        << 2 << 0 << 1 << false << 0 << QStringLiteral("打开文档。") << QStringLiteral("opening line");
    QTest::newRow("Word row 5: a section without ●")
        << 2 << 5 << 1 << true << -1 << QStringLiteral("   三、检查") << QStringLiteral("labels do not follow");
    QTest::newRow("Word row 5: a line indented by two")
        << 2 << 5 << 1 << true << 2 << QStringLiteral("  ●启动Word 2010。") << QStringLiteral("three blanks");
    QTest::newRow("Word row 5: a plain step")
        << 2 << 5 << 2 << true << 2 << QStringLiteral("      单击“确定”按钮。") << QStringLiteral("steps ① belong");
    QTest::newRow("Excel: circled steps out of order")
        << 3 << 4 << 2 << true << 2 << QStringLiteral("   ③单击“确定”按钮。") << QStringLiteral("out of order");
    QTest::newRow("Excel: a heading missing")
        << 3 << 2 << 1 << true << 0 << QStringLiteral("   一、准备") << QStringLiteral("begin with a heading");
    QTest::newRow("Excel: a table row short")
        << 3 << 0 << 1 << false << 5 << QStringLiteral("1           刘建国") << QStringLiteral("table row");
    QTest::newRow("Excel: a sub-item indented by two")
        << 3 << 4 << 1 << false << 2 << QStringLiteral("  （1）准备数据。") << QStringLiteral("indented sub-item");
    QTest::newRow("PowerPoint: \"1、\" in a solution")
        << 4 << 5 << 2 << true << 0 << QStringLiteral("1、新建演示文稿。") << QStringLiteral("neither item");
    // Bank 4-0 task 1 has 4 statement lines. Appending "5、关闭。" gives items 1 to 5 against a
    // solution with 4 items.
    QTest::newRow("PowerPoint: an item too many")
        << 4 << 0 << 1 << false << -1 << QStringLiteral("5、关闭。") << QStringLiteral("do not follow");
    QTest::newRow("a line of 536") << 4 << 1 << 1 << false << 0 << QStringLiteral("1、") + QString(534, QChar(u'长'))
                                   << QStringLiteral("536 characters");
    QTest::newRow("an empty line") << 4 << 1 << 1 << true << -1 << QStringLiteral("   ")
                                   << QStringLiteral("empty line");
    QTest::newRow("•") << 4 << 1 << 1 << false << 0 << QStringLiteral("1、• 新建") << QStringLiteral("not GBK");
    QTest::newRow("a tab") << 3 << 5 << 1 << true << 1 << QStringLiteral("\t①导入") << QStringLiteral("a tab");
    QTest::newRow("a lone quote") << 2 << 6 << 1 << false << 0 << QStringLiteral("1.单击“邮件”选项卡“开始邮件合并")
                                  << QStringLiteral("curly quotes");
}

void ChapterTasksTest::faultsAreFound() {
    QFETCH(int, subject);
    QFETCH(int, position);
    QFETCH(int, task);
    QFETCH(bool, inSolution);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, found);
    const QJsonObject t = taskOf(subject, position, task);
    QStringList statement = linesOf(t.value(QStringLiteral("statement")));
    QStringList solution = linesOf(t.value(QStringLiteral("solution")));
    const auto problemsOf = [&] {
        return checkLines(statement + solution) + checkLayout(subject, position, task, statement, solution);
    };
    // The untouched task must pass first, so any problem found afterwards comes from the written
    // fault.
    QVERIFY(problemsOf().isEmpty());
    // The reference alters the chosen list itself, and the lambda captures both lists by
    // reference, so the second call sees the change.
    QStringList& lines = inSolution ? solution : statement;
    if (line < 0)
        lines.append(text);
    else
        lines[line] = text;
    const QStringList problems = problemsOf();
    // filter() keeps the messages that contain found as a case-sensitive substring, so a row names
    // only a distinctive part of the message.
    QVERIFY2(!problems.filter(found).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ChapterTasksTest)
#include "tst_chaptertasks.moc"
