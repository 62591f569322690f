/*
 * Pure rules of a mock-exam run, with no window involved: set folders by name, the bounded random
 * draw, the admission check and its box texts, the time bar's minute and second steps, and which
 * windows each ending unloads, read from the run-window table.
 */
#include "exam/mockexam.h"

#include "exam/runwindows.h"

#include <cmath>

namespace mockexam {

QString materialFolder(const QString& name) {
    // A zero index means the name is not a material set, so no path is built.
    if (setIndex(name, kMaterialSets) == 0)
        return {};
    return QStringLiteral("C:\\vaRI Zazodo\\素材\\模拟考试\\") + name;
}

QString answerFolder(const QString& name) {
    if (setIndex(name, kAnswerSets) == 0)
        return {};
    return QStringLiteral("C:\\vaRI Zazodo\\答案\\模拟考试\\") + name;
}

int drawSet(double r, int count) {
    if (count < 1)
        return 0;
    if (!(r >= 0.0)) // also NaN
        r = 0.0;
    // With 40 sets, r 0.999 gives floor(39.96)+1 = 40, and r 1.0 gives 41, which is cut back to
    // 40; a negative or NaN r gives set 1.
    const int n = int(std::floor(r * count)) + 1;
    return n > count ? count : n;
}

Admission checkAdmission(const QString& typed) {
    // The exact number is tested first, so only a text that differs from it and is empty counts as
    // Empty.
    if (typed == kAdmissionNo)
        return Admission::Accepted;
    if (typed.isEmpty())
        return Admission::Empty;
    return Admission::Unknown;
}

QString admissionConfirmation() {
    return QStringLiteral("您输入的准考证号是：") + kAdmissionNo + QLatin1Char('\n') + QStringLiteral("您的姓名是：") +
           kExamineeName + QLatin1Char('\n') + QStringLiteral("您的身份证号是：") + kExamineeId + QLatin1Char('\n') +
           QStringLiteral("请问是否正确？");
}

QString admissionEmpty() { return QStringLiteral("准考证号不能为空，请重新登录！"); }

QString admissionUnknown(const QString& typed) {
    return QStringLiteral("准考证号：") + typed + QStringLiteral("不存在，退出登录系统吗？");
}

MinuteEvent minuteEvent(int minutes) {
    // Only exact matches count: counts 3, 2 and 1 give None.
    if (minutes == kAlarmMinutes)
        return MinuteEvent::Alarm;
    if (minutes == 0)
        return MinuteEvent::TimeUp;
    return MinuteEvent::None;
}

int nextSecond(int seconds) {
    // From 60 or 0 the next value is 59; from 1 it is 0, which the next tick wraps.
    if (seconds == 0)
        seconds = 60;
    return seconds - 1;
}

std::vector<RunWindow> runWindows() {
    std::vector<RunWindow> out;
    for (const runwindows::Row& r : runwindows::table()) {
        if (r.run)
            out.push_back(*r.run);
    }
    return out;
}

std::vector<RunWindow> teardownList(End end) {
    std::vector<RunWindow> out;
    for (RunWindow w : runWindows()) {
        if (end != End::NewRun && w == RunWindow::TaskAnalysis)
            continue; // a reference text; the next run closes it
        if (end == End::Submission && w == RunWindow::ResultSheet)
            continue; // shown next
        if (end == End::ResultSheetExit && w == RunWindow::ResultSheet)
            continue; // already gone
        out.push_back(w);
    }
    return out;
}

} // namespace mockexam
