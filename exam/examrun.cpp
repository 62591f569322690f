#include "exam/examrun.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "common/itemstore.h"
#include "content/exam/form21.h"
#include "content/exam/form24.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "platform/platform.h"

#include <QDir>

namespace examrun {

using namespace mockexam;

bool isTraining() { return form<Form43>()->Option1(0)->Value(); }

QString currentSet() { return form<Form10>()->Combo1->Text(); }

void setCurrentSet(const QString& name) { form<Form10>()->Combo1->setText(name); }

// A holder is never seen: touching it loads it (its bank runs) and it stays
// hidden. A loaded holder leaves the item store as it is.
void loadTaskBank() {
    if (taskRowAccepts(currentSet()))
        form<Form24>()->Hide();
}

void loadChoiceBank() {
    if (choiceRowAccepts(currentSet()))
        form<Form21>()->Hide();
}

void loadRunContent(bool withChoices) {
    loadTaskBank();
    const QString set = currentSet();
    ItemStore& s = store();
    if (!taskRowAccepts(set)) {
        for (int n = 21; n <= 23; ++n) {
            s.QuestionText.set(n, QString());
            s.Answer.set(n, QString());
        }
    }
    if (withChoices)
        loadChoiceBank();
    if (!choiceRowAccepts(set)) {
        for (int q = 1; q <= kChoiceItems; ++q) {
            for (ItemArray* a :
                 {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.Answer, &s.Analysis})
                a->set(q, QString());
        }
    }
}

void beginRun() {
    unload<Form15>();
    unload<Form1>();
    if (isLoaded<Form20>()) {
        form<Form20>()->Hide();
        unload<Form20>();
    }
}

void showAnswered(Label* number, Shape* circle) {
    number->setForeColor(kAnsweredFore);
    number->setBackColor(kAnsweredBack);
    circle->setFillStyle(Shape::Solid);
    circle->setFillColor(kAnsweredBack);
}

void markAnswered(int n) {
    Form15* v = form<Form15>();
    if (v->Label3.has(n) && v->Shape2.has(n))
        showAnswered(v->Label3(n), v->Shape2(n));
}

bool isAnswered(int n) {
    Form15* v = form<Form15>();
    return v->Label3.has(n) && v->Label3(n)->BackColor() == kAnsweredBack;
}

void countAnswered() {
    ItemStore& s = store();
    int answered = 0;
    for (int i = 1; i <= kItems; ++i) {
        if (isAnswered(i))
            ++answered;
    }
    s.AnsweredCount = qint16(answered);
    s.UnansweredCount = kItems - answered;
    Form15* v = form<Form15>();
    v->Label21->setCaption(countCaption(s.AnsweredCount));
    v->Label24->setCaption(countCaption(s.UnansweredCount));
    v->Label5->setCaption(countCaption(s.UnansweredCount));
}

void teardown(End end) {
    for (RunWindow w : teardownList(end)) {
        switch (w) {
        case RunWindow::ProgressView:
            unload<Form15>();
            break;
        case RunWindow::ExamWindow:
            unload<Form16>();
            break;
        case RunWindow::ChoiceHolder:
            unload<Form21>();
            break;
        case RunWindow::TimeBar:
            unload<Form42>();
            break;
        case RunWindow::TaskHolder:
            unload<Form24>();
            break;
        }
    }
}

void notice(QWidget* owner, const QString& text) {
    platform::messages().show(owner, text, platform::MbOk, QStringLiteral("提示"));
}

QString folderNotice(const QString& what, const QString& windowsFolder) {
    platform::FileSystem& fs = platform::files();
    const QString cause = fs.lastError();
    QString text = what + windowsFolder;
    const QString host = fs.hostPath(windowsFolder);
    if (!host.isEmpty())
        text += QStringLiteral("\r\n本机位置：") + QDir::toNativeSeparators(host);
    if (!cause.isEmpty())
        text += QStringLiteral("\r\n原因：") + cause;
    return text;
}

bool openFolder(QWidget* owner, const QString& windowsFolder) {
    platform::FileSystem& fs = platform::files();
    if (!fs.folderExists(windowsFolder)) {
        notice(owner, folderNotice(QStringLiteral("文件夹不存在："), windowsFolder));
        return false;
    }
    const QString host = fs.hostPath(windowsFolder);
    if (!platform::shell().openFolder(host)) {
        notice(owner, QStringLiteral("无法在文件管理器中打开文件夹：") + windowsFolder +
                          QStringLiteral("\r\n本机位置：") + QDir::toNativeSeparators(host));
        return false;
    }
    return true;
}

bool makeAndEnterFolder(QWidget* owner, const QString& folder, const QString& parent) {
    platform::FileSystem& fs = platform::files();
    const auto steps =
        folderSteps(folder, parent, fs.folderExists(folder), fs.folderExists(parent), fs.folderExists(kDriveRoot));
    for (const FolderStep& step : steps) {
        if (step.kind == FolderStep::Create && !fs.createFolder(step.folder)) {
            notice(owner, folderNotice(QStringLiteral("无法创建文件夹："), step.folder));
            return false;
        }
        if (step.kind == FolderStep::Enter && !fs.setCurrentFolder(step.folder)) {
            notice(owner, folderNotice(QStringLiteral("无法进入文件夹："), step.folder));
            return false;
        }
    }
    return true;
}

} // namespace examrun
