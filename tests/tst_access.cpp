// The Access task window, its notice and its reference-answer window: the
// joins over a fixture bank, and the windows over the program's sets.
#include "support/contentcheck.h"
#include "support/fakeplatform.h"

#include "access/accesstasks.h"
#include "access/form27.h"
#include "access/form36.h"
#include "access/form51.h"
#include "common/form.h"
#include "content/library.h"
#include "exam/examrun.h"
#include "exam/form10.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <map>

using accesstasks::Section;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString breaks(int n) { return kCrLf.repeated(n); }

// Trailing CR LF pairs of a text.
int trailingBreaks(const QString& text) {
    int n = 0;
    for (qsizetype end = text.size(); end >= 2 && text.mid(end - 2, 2) == kCrLf; end -= 2)
        ++n;
    return n;
}

// A small bank: set 1 with a multi-line entry and answers of three, two and
// one part; set 3 with more entries and parts than the window has slots; no
// set 2 (a set whose file has not landed).
const QByteArray kSet1 = R"json({"set": "操作题（第1套）",
  "basic": {"entries": [["（1）建立表"], ["（2）输入记录："], ["------------------", "编号  名称", "------------------"]],
            "answer": [["（1）步骤一"], ["（2）步骤二"], ["（3）步骤三"]]},
  "simple": {"entries": [["考生文件夹下存在一个数据库文件"], ["（1）查询"]],
             "answer": [["（1）甲", "  续行"], ["（2）乙"]]},
  "comprehensive": {"entries": [["引导"], ["只有一题"]],
                    "answer": [["过程：", "Sub A()", "End Sub"]]}})json";

QByteArray bigSet() {
    QJsonArray entries, parts;
    for (int i = 1; i <= 27; ++i)
        entries.append(QJsonArray{QStringLiteral("e%1").arg(i)});
    for (int i = 1; i <= 8; ++i)
        parts.append(QJsonArray{QStringLiteral("p%1").arg(i)});
    const QJsonObject section{{QStringLiteral("entries"), entries}, {QStringLiteral("answer"), parts}};
    return QJsonDocument(QJsonObject{{QStringLiteral("set"), QStringLiteral("操作题（第3套）")},
                                     {QStringLiteral("basic"), section},
                                     {QStringLiteral("simple"), section},
                                     {QStringLiteral("comprehensive"), section}})
        .toJson();
}

const accesstasks::SetContent* fixtureSet(int n) {
    static const std::map<int, accesstasks::SetContent> bank = [] {
        std::map<int, accesstasks::SetContent> b;
        b.emplace(1, *accesstasks::parseSet(kSet1));
        b.emplace(3, *accesstasks::parseSet(bigSet()));
        return b;
    }();
    const auto it = bank.find(n);
    return it == bank.end() ? nullptr : &it->second;
}

// A section's text and answer as the files hold them, joined as the window
// joins them: lines of an entry or part with CR LF, then the slots.
QJsonObject fileSection(int n, const char* key) {
    return contentcheck::document(QStringLiteral("access/set%1.json").arg(n, 2, 10, QLatin1Char('0')))
        .object()
        .value(QLatin1String(key))
        .toObject();
}

QString fileJoin(const QJsonArray& blocks, int slots) {
    QStringList items;
    for (const QJsonValue& b : blocks)
        items << content::lines(b.toArray()).join(kCrLf);
    return items.join(kCrLf) + breaks(slots - int(items.size()));
}

Form36* openTaskWindow(const QString& set) {
    examrun::setCurrentSet(set);
    Form36* w = form<Form36>();
    w->Show();
    return w;
}

QList<bool> marks(Form36* w) { return {w->Command1->isChecked(), w->Command2->isChecked(), w->Command3->isChecked()}; }

QList<bool> markOf(Section s) { return {s == Section::Basic, s == Section::Simple, s == Section::Comprehensive}; }

void click(Form36* w, Section s) {
    CommandButton* b = s == Section::Basic ? w->Command1 : s == Section::Simple ? w->Command2 : w->Command3;
    b->click();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionText_data();
    void sectionText();
    void answerText_data();
    void answerText();
    void parseRejectsMalformedSets_data();
    void parseRejectsMalformedSets();

    void loadShowsTheBasicSection();
    void namesThatMatchNothing_data();
    void namesThatMatchNothing();
    void windowAgainstTheFiles_data();
    void windowAgainstTheFiles();
    void oneAnswerWindow();
    void answerBelongsToTheTasksOnScreen();
    void examineeFolder_data();
    void examineeFolder();
    void practiceNotice();
    void exitLeavesNoticeAndAnswerOpen();
    void closeBoxLeavesAsExit();
    void setChooserNotLoaded();
    void textBoxesAreProtected();
    void sectionButtonsThroughAssistiveTechnology();
};

// ---- The joins, on the fixture bank --------------------------------------------

void AccessTest::sectionText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("text");
    const QString set1 = QStringLiteral("操作题（第1套）");
    QTest::newRow("basic, a block of three lines")
        << set1 << int(Section::Basic)
        << QStringLiteral("（1）建立表\r\n（2）输入记录：\r\n------------------\r\n编号  名称\r\n------------------") +
               breaks(22);
    QTest::newRow("simple") << set1 << int(Section::Simple)
                            << QStringLiteral("考生文件夹下存在一个数据库文件\r\n（1）查询") + breaks(23);
    QTest::newRow("comprehensive") << set1 << int(Section::Comprehensive)
                                   << QStringLiteral("引导\r\n只有一题") + breaks(23);
    QStringList first25;
    for (int i = 1; i <= 25; ++i)
        first25 << QStringLiteral("e%1").arg(i);
    QTest::newRow("27 entries: 25 slots")
        << QStringLiteral("操作题（第3套）") << int(Section::Simple) << first25.join(kCrLf);
    QTest::newRow("set without content") << QStringLiteral("操作题（第2套）") << int(Section::Basic) << breaks(24);
    const QStringList none = {QStringLiteral("操作题(第1套)"),
                              QStringLiteral("操作题（第01套）"),
                              QStringLiteral("操作题（第27套）"),
                              QStringLiteral("操作题（第１套）"),
                              QStringLiteral("第1套"),
                              QStringLiteral("操作题（第1套） "),
                              QStringLiteral(" 操作题（第1套）"),
                              QString()};
    for (const QString& name : none)
        QTest::newRow(qPrintable(QStringLiteral("no set: \"%1\"").arg(name)))
            << name << int(Section::Basic) << breaks(24);
}

void AccessTest::sectionText() {
    QFETCH(QString, name);
    QFETCH(int, section);
    QFETCH(QString, text);
    QCOMPARE(accesstasks::sectionText(name, Section(section), fixtureSet), text);
}

void AccessTest::answerText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("text");
    const QString set1 = QStringLiteral("操作题（第1套）");
    QTest::newRow("three parts") << set1 << int(Section::Basic)
                                 << QStringLiteral("（1）步骤一\r\n（2）步骤二\r\n（3）步骤三") + breaks(3);
    QTest::newRow("two parts, one of two lines")
        << set1 << int(Section::Simple) << QStringLiteral("（1）甲\r\n  续行\r\n（2）乙") + breaks(4);
    QTest::newRow("one part of three lines")
        << set1 << int(Section::Comprehensive) << QStringLiteral("过程：\r\nSub A()\r\nEnd Sub") + breaks(5);
    QTest::newRow("eight parts: six slots") << QStringLiteral("操作题（第3套）") << int(Section::Basic)
                                            << QStringLiteral("p1\r\np2\r\np3\r\np4\r\np5\r\np6");
    QTest::newRow("set without content") << QStringLiteral("操作题（第2套）") << int(Section::Simple) << breaks(5);
    QTest::newRow("mock-exam set") << QStringLiteral("第7套") << int(Section::Basic) << breaks(5);
    QTest::newRow("ASCII brackets") << QStringLiteral("操作题(第1套)") << int(Section::Basic) << breaks(5);
    QTest::newRow("leading zero") << QStringLiteral("操作题（第01套）") << int(Section::Basic) << breaks(5);
}

void AccessTest::answerText() {
    QFETCH(QString, name);
    QFETCH(int, section);
    QFETCH(QString, text);
    QCOMPARE(accesstasks::answerText(name, Section(section), fixtureSet), text);
}

void AccessTest::parseRejectsMalformedSets_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"set\": ");
    QTest::newRow("no set name") << QByteArray(R"({"basic": {}, "simple": {}, "comprehensive": {}})");
    QTest::newRow("a section missing") << QByteArray(
        R"({"set": "操作题（第1套）", "basic": {"entries": [], "answer": []}, "simple": {"entries": [], "answer": []}})");
    QTest::newRow("an entry not lines") << QByteArray(
        R"({"set": "操作题（第1套）", "basic": {"entries": ["（1）x"], "answer": []},
            "simple": {"entries": [], "answer": []}, "comprehensive": {"entries": [], "answer": []}})");
    QTest::newRow("a part not lines") << QByteArray(
        R"({"set": "操作题（第1套）", "basic": {"entries": [], "answer": [[1]]},
            "simple": {"entries": [], "answer": []}, "comprehensive": {"entries": [], "answer": []}})");
}

void AccessTest::parseRejectsMalformedSets() {
    QFETCH(QByteArray, json);
    QString error;
    QVERIFY(!accesstasks::parseSet(json, &error));
    QVERIFY(!error.isEmpty());
}

// ---- The task window -------------------------------------------------------------

void AccessTest::loadShowsTheBasicSection() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第1套）"));
    QCOMPARE(w->currentSection(), Section::Basic);
    QCOMPARE(marks(w), markOf(Section::Basic));
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第1套）"), Section::Basic));
    QCOMPARE(trailingBreaks(w->Text1->Text()), 22);
    QCOMPARE(w->Label1->text(), QStringLiteral("C:\\VERID\\29010001"));
    // The load leaves the other windows alone; the set chooser stays hidden.
    QVERIFY(!isLoaded<Form51>() && !isLoaded<Form27>());
    QVERIFY(!form<Form10>()->Visible());
    QCOMPARE(examrun::currentSet(), QStringLiteral("操作题（第1套）"));

    w->Command2_Click();
    QCOMPARE(marks(w), markOf(Section::Simple));
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第1套）"), Section::Simple));

    // Loaded again after "退出": the basic section, whatever was on screen.
    w->Command5_Click();
    fake::Environment::settle();
    w = openTaskWindow(QStringLiteral("操作题（第1套）"));
    QCOMPARE(w->currentSection(), Section::Basic);
    QCOMPARE(marks(w), markOf(Section::Basic));
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第1套）"), Section::Basic));
    // "启动Access2003" starts no program.
    w->DZYJ->trigger();
    QVERIFY(env.office.started.isEmpty());
    QVERIFY(env.shell.opened.isEmpty() && env.shell.folders.isEmpty());
}

void AccessTest::namesThatMatchNothing_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name :
         {QStringLiteral("操作题(第1套)"), QStringLiteral("操作题（第01套）"), QStringLiteral("操作题（第27套）"),
          QStringLiteral("第1套"), QStringLiteral("操作题（第1套） "), QString()})
        QTest::newRow(qPrintable(QStringLiteral("\"%1\"").arg(name))) << name;
}

// Every button still moves the mark and closes the answer window.
void AccessTest::namesThatMatchNothing() {
    QFETCH(QString, name);
    fake::Environment env;
    Form36* w = openTaskWindow(name);
    QCOMPARE(w->Text1->Text(), breaks(24));
    w->Command4_Click();
    QCOMPARE(form<Form51>()->Text1->Text(), breaks(5));
    for (Section s : {Section::Comprehensive, Section::Simple, Section::Simple, Section::Basic}) {
        click(w, s);
        QCOMPARE(marks(w), markOf(s));
        QCOMPARE(w->Text1->Text(), breaks(24));
        QVERIFY(!isLoaded<Form51>());
    }
    QVERIFY(env.messages.shown.isEmpty());
}

void AccessTest::windowAgainstTheFiles_data() {
    QTest::addColumn<int>("set");
    for (int n : {1, 13, 14, 26})
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(n))) << n;
}

void AccessTest::windowAgainstTheFiles() {
    QFETCH(int, set);
    fake::Environment env;
    Form36* w = openTaskWindow(accesstasks::setName(set));
    const char* keys[] = {"basic", "simple", "comprehensive"};
    QCOMPARE(w->Text1->Text(), fileJoin(fileSection(set, "basic").value(QStringLiteral("entries")).toArray(), 25));
    for (Section s : {Section::Simple, Section::Comprehensive, Section::Basic}) {
        const QJsonObject section = fileSection(set, keys[int(s)]);
        click(w, s);
        QCOMPARE(w->Text1->Text(), fileJoin(section.value(QStringLiteral("entries")).toArray(), 25));
        w->Command4_Click();
        QCOMPARE(form<Form51>()->Text1->Text(), fileJoin(section.value(QStringLiteral("answer")).toArray(), 6));
    }
    // Basic set 26 states the third task that its third step answers.
    if (set == 26) {
        QCOMPARE(trailingBreaks(w->Text1->Text()), 21);
        QVERIFY(w->Text1->Text().contains(QStringLiteral("\r\n（3）")));
    }
}

// Two presses: one window, still where the learner put it, showing the new
// text from its first line. A section click, the one on screen included,
// closes it; the next press opens it at its design place.
void AccessTest::oneAnswerWindow() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第7套）"));
    w->Command3_Click();
    w->Command4_Click();
    Form51* answer = form<Form51>();
    QVERIFY(answer->Visible());
    QVERIFY(!answer->parentWidget());
    const QPoint design = answer->pos();
    answer->move(design + QPoint(40, 30));
    answer->Text1->verticalScrollBar()->setValue(answer->Text1->verticalScrollBar()->maximum());
    w->Command4_Click();
    QCOMPARE(form<Form51>(), answer);
    QCOMPARE(answer->pos(), design + QPoint(40, 30));
    QCOMPARE(answer->Text1->verticalScrollBar()->value(), 0);
    QCOMPARE(answer->Text1->Text(), accesstasks::answerText(QStringLiteral("操作题（第7套）"), Section::Comprehensive));
    QCOMPARE(w->currentSection(), Section::Comprehensive); // the answer leaves the mark

    w->Command3_Click();
    QVERIFY(!isLoaded<Form51>());
    QCOMPARE(marks(w), markOf(Section::Comprehensive));
    w->Command1_Click();
    w->Command4_Click();
    QCOMPARE(form<Form51>()->pos(), design);
    QCOMPARE(form<Form51>()->Text1->Text(), accesstasks::answerText(QStringLiteral("操作题（第7套）"), Section::Basic));
    QCOMPARE(trailingBreaks(form<Form51>()->Text1->Text()), 3);
    // Its close box unloads it.
    form<Form51>()->close();
    QVERIFY(!isLoaded<Form51>());
}

// The box's text changing while the window is open shows at the next section
// click; until then "试题分析" answers the tasks on screen.
void AccessTest::answerBelongsToTheTasksOnScreen() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第1套）"));
    examrun::setCurrentSet(QStringLiteral("操作题（第2套）"));
    w->Command4_Click();
    QCOMPARE(form<Form51>()->Text1->Text(), accesstasks::answerText(QStringLiteral("操作题（第1套）"), Section::Basic));
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第1套）"), Section::Basic));
    w->Command2_Click();
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第2套）"), Section::Simple));
    w->Command4_Click();
    QCOMPARE(form<Form51>()->Text1->Text(),
             accesstasks::answerText(QStringLiteral("操作题（第2套）"), Section::Simple));
    QVERIFY(accesstasks::answerText(QStringLiteral("操作题（第2套）"), Section::Simple) !=
            accesstasks::answerText(QStringLiteral("操作题（第1套）"), Section::Simple));
    // A name that chooses nothing: the answer has no parts either.
    examrun::setCurrentSet(QStringLiteral("第3套"));
    w->Command1_Click();
    w->Command4_Click();
    QCOMPARE(form<Form51>()->Text1->Text(), breaks(5));
}

void AccessTest::examineeFolder_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("parent");
    QTest::addColumn<bool>("failCreate");
    QTest::addColumn<bool>("failChange");
    QTest::addColumn<QStringList>("current"); // folders entered, in order, under drive C
    QTest::addColumn<QString>("notice");      // the notice's first line
    // Present: nothing is made (a creation would fail), the folder is entered.
    QTest::newRow("present") << true << true << true << false << QStringList{QStringLiteral("verid/29010001")}
                             << QString();
    QTest::newRow("parent only") << false << true << false << false
                                 << QStringList{QStringLiteral("verid"), QStringLiteral("verid/29010001")} << QString();
    QTest::newRow("neither") << false << false << false << false
                             << QStringList{QString(), QStringLiteral("verid"), QStringLiteral("verid/29010001")}
                             << QString();
    QTest::newRow("creation failing") << false << false << true << false << QStringList{QString()}
                                      << QStringLiteral("无法创建文件夹：c:\\verid");
    QTest::newRow("entry failing") << true << true << false << true << QStringList()
                                   << QStringLiteral("无法进入文件夹：c:\\verid\\29010001");
}

void AccessTest::examineeFolder() {
    QFETCH(bool, folder);
    QFETCH(bool, parent);
    QFETCH(bool, failCreate);
    QFETCH(bool, failChange);
    QFETCH(QStringList, current);
    QFETCH(QString, notice);
    fake::Environment env;
    const QString root = env.files->root();
    QDir(root).removeRecursively();
    QVERIFY(QDir().mkpath(root));
    if (parent)
        QVERIFY(QDir(root).mkdir(QStringLiteral("verid")));
    if (folder)
        QVERIFY(QDir(root).mkpath(QStringLiteral("verid/29010001")));
    env.files->failCreate = failCreate;
    env.files->failChange = failChange;

    Form36* w = openTaskWindow(QStringLiteral("操作题（第3套）"));
    QStringList entered;
    for (const QString& host : env.files->currentFolders) {
        const QString relative = QDir(root).relativeFilePath(host);
        entered << (relative == QStringLiteral(".") ? QString() : relative);
    }
    QCOMPARE(entered, current);
    QCOMPARE(QFileInfo(root + QStringLiteral("/verid/29010001")).isDir(), folder || !failCreate);
    if (notice.isEmpty()) {
        QVERIFY(env.messages.shown.isEmpty());
    } else {
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].text.section(kCrLf, 0, 0), notice);
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("提示"));
    }
    // The window opens with its tasks all the same.
    QVERIFY(w->Visible());
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第3套）"), Section::Basic));
}

// Both menu items: the three lines joined with LF alone, in one window.
void AccessTest::practiceNotice() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第5套）"));
    w->Command2_Click();
    QCOMPARE(w->KSXM->title(), QStringLiteral("答题(&T)"));
    QCOMPARE(w->DZYJ->text(), QStringLiteral("启动Access2003"));
    QCOMPARE(w->HELP->title(), QStringLiteral("帮助（&H)"));
    QCOMPARE(w->KSGY->text(), QStringLiteral("上机练习说明"));
    w->DZYJ->trigger();
    Form27* notice = form<Form27>();
    QVERIFY(notice->Visible());
    const QString text = notice->Label1->text();
    QVERIFY(!text.contains(QLatin1Char('\r')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0],
             QStringLiteral("（1）上机练习要求电脑上必须安装Access2003数据库软件，如果你的电脑上没有安装此软件，"
                            "请先安装此软件或安装Office2003完整企业版！"));
    QCOMPARE(lines[1], QStringLiteral("（2）上机题所用到的“源文件”在下载的软件安装解压包中，先将其拷贝到考生文件夹下，"
                                      "做题时找到相应套数中的源文件双击打开即可。"));
    // The whole text shows, above the button.
    QVERIFY(notice->Label1->height() >= notice->Label1->heightForWidth(notice->Label1->width()));
    QVERIFY(notice->Command1->y() >= notice->Label1->geometry().bottom());
    QCOMPARE(lines[2], QStringLiteral("（3）真正考试时，是随机抽取一套题，而且试题用到的源文件会自动放到考生文件夹下，"
                                      "考生只需在考生文件夹下找到对应的源文件双击打开即可。"));
    // Again, from the other item: the same window gets the text again.
    notice->Label1->setCaption(QStringLiteral("x"));
    w->KSGY->trigger();
    QCOMPARE(form<Form27>(), notice);
    QCOMPARE(notice->Label1->text(), text);
    QCOMPARE(w->currentSection(), Section::Simple); // the notice leaves the mark
    QVERIFY(env.office.started.isEmpty());
    // "关闭" unloads it; so does its close box.
    notice->Command1->click();
    QVERIFY(!isLoaded<Form27>());
    w->KSGY->trigger();
    QVERIFY(form<Form27>()->Visible());
    form<Form27>()->close();
    QVERIFY(!isLoaded<Form27>());
}

void AccessTest::exitLeavesNoticeAndAnswerOpen() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第9套）"));
    w->Command4_Click();
    w->DZYJ->trigger();
    w->Command5->click();
    fake::Environment::settle();
    QVERIFY(!isLoaded<Form36>());
    QVERIFY(form<Form51>()->Visible() && form<Form27>()->Visible());
    QVERIFY(form<Form10>()->Visible());
    QCOMPARE(examrun::currentSet(), QStringLiteral("操作题（第9套）"));

    // Something unloaded the set chooser meanwhile: the exit loads it afresh.
    w = openTaskWindow(QStringLiteral("操作题（第9套）"));
    form<Form10>()->Hide();
    unload<Form10>();
    w->Command5_Click();
    QVERIFY(form<Form10>()->Visible());
    QCOMPARE(examrun::currentSet(), QStringLiteral("第1套"));
}

void AccessTest::closeBoxLeavesAsExit() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第4套）"));
    w->close();
    fake::Environment::settle();
    QVERIFY(!isLoaded<Form36>());
    QVERIFY(form<Form10>()->Visible());
    QCOMPARE(env.application.quits, 0);
}

// The set chooser not loaded: reading its box loads it hidden with "第1套",
// which chooses no set; "退出" then shows it.
void AccessTest::setChooserNotLoaded() {
    fake::Environment env;
    QVERIFY(!isLoaded<Form10>());
    Form36* w = form<Form36>();
    w->Show();
    QVERIFY(isLoaded<Form10>() && !form<Form10>()->Visible());
    QCOMPARE(form<Form10>()->Combo1->Text(), QStringLiteral("第1套"));
    QCOMPARE(w->Text1->Text(), breaks(24));
    w->Command5_Click();
    QVERIFY(form<Form10>()->Visible());
    QCOMPARE(form<Form10>()->Combo1->Text(), QStringLiteral("第1套"));
}

// A right press pops up the window's one-item menu, whose item does nothing;
// the keyboard edits nothing.
void AccessTest::textBoxesAreProtected() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第2套）"));
    w->Command4_Click();
    Form51* answer = form<Form51>();
    const QString task = w->Text1->Text();
    const QString solution = answer->Text1->Text();
    struct Box {
        Form* window;
        TextBox* text;
        QString item;
    };
    for (const Box& b : {Box{w, w->Text1, QStringLiteral("内容不可改动")},
                         Box{answer, answer->Text1, QStringLiteral("内容不可更改")}}) {
        env.menus.popped.clear();
        QTest::mousePress(b.text->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(env.menus.popped.size(), 1);
        QCOMPARE(env.menus.popped[0].first, b.window->popmenu);
        QCOMPARE(b.window->popmenu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(b.window->popmenu->actions().size(), 1);
        QCOMPARE(b.window->neirong->text(), b.item);
        b.window->neirong->trigger();
        QVERIFY(b.text->isEnabled());
        b.text->setFocus();
        QTest::keyClicks(b.text, QStringLiteral("abc"));
        QTest::keyClick(b.text, Qt::Key_Delete);
        QTest::keyClick(b.text, Qt::Key_Backspace);
        QTest::keyClick(b.text, Qt::Key_Return);
        QTest::keyClick(b.text, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(w->Text1->Text(), task);
    QCOMPARE(answer->Text1->Text(), solution);
    QVERIFY(isLoaded<Form51>() && isLoaded<Form36>());
}

void AccessTest::sectionButtonsThroughAssistiveTechnology() {
    fake::Environment env;
    Form36* w = openTaskWindow(QStringLiteral("操作题（第11套）"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w->Command3);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::PushButton);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("综合应用题"));
    QVERIFY(!button->state().checked);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fake::Environment::settle();
    QCOMPARE(w->currentSection(), Section::Comprehensive);
    QVERIFY(button->state().checked);
    QCOMPARE(w->Text1->Text(), accesstasks::sectionText(QStringLiteral("操作题（第11套）"), Section::Comprehensive));
    // A press on the section on screen keeps it marked.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fake::Environment::settle();
    QCOMPARE(marks(w), markOf(Section::Comprehensive));
}

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
