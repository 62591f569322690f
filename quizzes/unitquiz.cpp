#include "quizzes/unitquiz.h"

#include "common/itemstore.h"

namespace quizzes {

QString letter(int option) { return QString(QChar(u'A' + option)); }

double unitScore(const ItemStore& s) {
    int right = 0;
    for (int q = 1; q <= s.QuestionCount; ++q) {
        const QString answer = s.UserAnswer(q);
        if (!answer.isEmpty() && answer == s.Answer(q))
            ++right;
    }
    return 2.5 * right;
}

QString scoreText(double score) { return QLatin1Char(' ') + QString::number(score, 'g', 6); }

QString unitVerdict(double score) {
    if (score < 60)
        return QStringLiteral("   你本单元测验成绩不理想，应该加强本单元学习和练习！");
    if (score < 80)
        return QStringLiteral("   你本单元测验过关！");
    if (score < 90)
        return QStringLiteral("   你本单元测验达到良好水平！");
    if (score < 100)
        return QStringLiteral("   你本单元测验已达到优秀水平，值得庆贺！");
    return QStringLiteral("   你本单元测验满分，太棒了！");
}

quint32 reviewStatus(const QString& answer, const QString& key) {
    if (answer == key)
        return kRight;
    return answer.isEmpty() ? kUnanswered : kWrong;
}

QString reviewStatusName(quint32 colour) {
    switch (colour) {
    case kCurrent:
        return QStringLiteral("当前试题");
    case kRight:
        return QStringLiteral("做对试题");
    case kWrong:
        return QStringLiteral("做错试题");
    case kUnanswered:
    case kLegendUnanswered:
        return QStringLiteral("未做试题");
    default:
        return {};
    }
}

QString unitReviewText(const ItemStore& s, int n) {
    const QString crlf = QStringLiteral("\r\n");
    return s.QuestionText(n) + crlf + s.OptionA(n) + crlf + s.OptionB(n) + crlf + s.OptionC(n) + crlf + s.OptionD(n) +
           crlf + QStringLiteral("正确答案：") + s.Answer(n) + crlf + QStringLiteral("试题分析：") + s.Analysis(n);
}

const StepNotices& quizNotices() {
    static const StepNotices n{QStringLiteral("如果想重做试题，请单击“下一题”按钮。"),
                               QStringLiteral("本单元测验完毕！")};
    return n;
}

const StepNotices& reviewNotices() {
    static const StepNotices n{QStringLiteral("请单击“下一题”按钮。"), QStringLiteral("本单元测验试题完毕！")};
    return n;
}

Step step(int current, bool forward, int count, const StepNotices& notices) {
    const int next = forward ? current + 1 : current - 1;
    if (!forward && next < 1)
        return {1, notices.first};
    if (forward && next > count)
        return {count, notices.last};
    return {next, {}};
}

} // namespace quizzes
