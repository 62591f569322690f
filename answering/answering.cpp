/*
 * Turns the choice-question run's state into texts and into the next step. It gives option
 * letters, "1"/"0" score flags, the analysis and review texts, and each result row and the score
 * line of the result sheet. sheetPoints and sheetType describe items 1 to 23 for both the rows and
 * the painted table. move decides which question a previous or next press leads to, and which
 * notice, if any, is shown instead.
 */
#include "answering/answering.h"

namespace answering {

namespace {

// A choice question's verdict on the result sheet, in the unit review's words.
const QString kRightVerdict = QStringLiteral("做对试题");
const QString kWrongVerdict = QStringLiteral("做错试题");
const QString kNoAnswerVerdict = QStringLiteral("未做试题");

} // namespace

QString letter(int option) {
    // Anything outside 0 to 3 gives an empty string, read elsewhere as no answer.
    if (option < 0 || option > 3)
        return {};
    return QString(QChar(u'A' + option));
}

QString scoreFlag(const QString& chosen, const QString& key) {
    return chosen == key ? QStringLiteral("1") : QStringLiteral("0");
}

QString analysisText(const QString& key, const QString& analysis) {
    return QStringLiteral("答案：") + key + QStringLiteral("\r\n分析：") + analysis;
}

QString reviewQuestion(const QString& stem, const QString& a, const QString& b, const QString& c, const QString& d) {
    const QString br = QStringLiteral("\r\n");
    return stem + br + a + br + b + br + c + br + d;
}

QString cardCounter(int n) { return QString::number(n) + QStringLiteral("/20"); }

int sheetPoints(int n) {
    if (n >= 1 && n <= kQuestions)
        return 1;
    // Items 21 and 22 are worth 30 and item 23 is worth 20. With 20 one-point choice items the
    // total is 100.
    return n == 21 || n == 22 ? 30 : n == 23 ? 20 : 0;
}

QString sheetType(int n) {
    if (n >= 1 && n <= kQuestions)
        return QStringLiteral("选择题");
    static const QString tasks[3] = {QStringLiteral("字处理"), QStringLiteral("电子表格"), QStringLiteral("演示文稿")};
    return n >= 21 && n <= 23 ? tasks[n - 21] : QString();
}

// Example: n 3, letter "B", key "C", mark "0" gives "第3题，选择题，1分。你选择的答案：B，本题正确答案：C。做错试题".
QString sheetRow(int n, const QString& letter, const QString& key, const QString& mark) {
    QString row = QStringLiteral("第%1题，%2，%3分").arg(n).arg(sheetType(n)).arg(sheetPoints(n));
    QStringList cells;
    if (!letter.trimmed().isEmpty())
        cells << QStringLiteral("你选择的答案：") + letter.trimmed();
    if (!key.trimmed().isEmpty())
        cells << QStringLiteral("本题正确答案：") + key.trimmed();
    if (!cells.isEmpty())
        row += QStringLiteral("。") + cells.join(QStringLiteral("，"));
    const QString m = mark.trimmed();
    QString verdict;
    // A mark other than "1" or "0" is printed as a score. An empty mark on a choice item with no
    // letter counts as not done. An empty mark on a task item gives no verdict.
    if (m == QLatin1String("1"))
        verdict = kRightVerdict;
    else if (m == QLatin1String("0"))
        verdict = kWrongVerdict;
    else if (!m.isEmpty())
        verdict = QStringLiteral("考生得分：") + m;
    else if (n <= kQuestions && letter.trimmed().isEmpty())
        verdict = kNoAnswerVerdict;
    if (!verdict.isEmpty())
        row += QStringLiteral("。") + verdict;
    return row;
}

QString sheetScore(const QStringList& marks) {
    int right = 0, wrong = 0;
    // Only the first kQuestions marks count. Any other mark, blank included, counts as not done.
    for (const QString& m : marks.mid(0, kQuestions)) {
        right += m.trimmed() == QLatin1String("1");
        wrong += m.trimmed() == QLatin1String("0");
    }
    const int none = kQuestions - right - wrong;
    // %1 appears twice, so the right count is both the score and the number right. Example with 20
    // questions: 15 right and 3 wrong gives "选择题得分：15分，做对试题15题，做错试题3题，未做试题2题".
    return QStringLiteral("考生答题情况，满分100分。选择题得分：%1分，%2%1题，%3%4题，%5%6题")
        .arg(QString::number(right), kRightVerdict, kWrongVerdict, QString::number(wrong), kNoAnswerVerdict,
             QString::number(none));
}

Move move(int current, bool forward, bool analysisShown) {
    Move m;
    m.choice = current;
    // Example: back from 1 keeps 1, sets kUseNext, and still sets show, because 1 is in range.
    if (!forward) {
        if (current <= 1)
            m.notice = kUseNext;
        else
            m.choice = current - 1;
    } else {
        m.choice = current + 1;
    }
    if (m.choice >= 1 && m.choice <= kQuestions) {
        m.show = true;
    } else if (m.choice > kQuestions) {
        // Example: next from 20 gives 21, which is past the end. The choice is clamped back to 20
        // with show left false, and the notice depends on whether the analysis is open.
        m.notice = analysisShown ? kUsePrevious : kAllDone;
        m.choice = kQuestions;
    }
    // Below 1 (a pane left open after the number was reset): nothing more.
    return m;
}

} // namespace answering
