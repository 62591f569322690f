// The two holder windows that load a set of the mock exam into the item
// store: Form21 (choice questions, slots 1 to 20) and Form24 (tasks, slots 21
// to 23 after blanking 1 to 70), checked against the content files.
#include "support/contentcheck.h"
#include "support/fakeplatform.h"

#include "common/itemstore.h"
#include "content/exam/form21.h"
#include "content/exam/form24.h"
#include "content/library.h"
#include "exam/form10.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Fills every slot of the seven choice arrays with a marker text.
void fillStore(const QString& marker) {
    // Writes marker plus index, e.g. "旧21", into slots 0 to 70 of all seven arrays, so a test can
    // tell which slots a holder wrote and which it left alone.
    ItemStore& s = store();
    for (int i = 0; i <= 70; ++i) {
        for (ItemArray* a : {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.Answer, &s.Analysis})
            a->set(i, marker + QString::number(i));
    }
}

// Loads the holder T for `set` (touch and hide, as the exam windows do).
template <class T> void load(const QString& set) {
    // The set name has to be in Form10's Combo1 before T loads; choiceHolderRunsOncePerLoad shows
    // that a holder which is already loaded ignores a new name.
    form<Form10>()->Combo1->setText(set);
    form<T>()->Hide();
}

} // namespace

class HoldersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sets 1, 10, 11 and 20 cover both ends of the range and the step from one digit to two.
    void choiceSetLandsInSlots1To20_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("第1套") << 1;
        QTest::newRow("第10套") << 10;
        QTest::newRow("第11套") << 11;
        QTest::newRow("第20套") << 20;
    }
    void choiceSetLandsInSlots1To20() {
        QFETCH(int, number);
        fake::Environment env;
        fillStore(QStringLiteral("旧"));
        load<Form21>(QStringLiteral("第%1套").arg(number));
        // The file name pads the set number to two digits, e.g. set 1 reads
        // "exam/choice/set01.json".
        const QJsonArray items =
            contentcheck::document(QStringLiteral("exam/choice/set%1.json").arg(number, 2, 10, QLatin1Char('0')))
                .object()
                .value(QStringLiteral("items"))
                .toArray();
        QCOMPARE(items.size(), 20);
        const ItemStore& s = store();
        for (int q = 1; q <= 20; ++q) {
            const QJsonObject item = items.at(q - 1).toObject();
            const QJsonArray options = item.value(QStringLiteral("options")).toArray();
            // Stem and analysis are JSON line arrays, so the store must hold them joined by
            // content::joinLines; options and key are single strings.
            QCOMPARE(s.QuestionText(q), content::joinLines(item.value(QStringLiteral("stem")).toArray()));
            QCOMPARE(s.OptionA(q), options.at(0).toString());
            QCOMPARE(s.OptionB(q), options.at(1).toString());
            QCOMPARE(s.OptionC(q), options.at(2).toString());
            QCOMPARE(s.OptionD(q), options.at(3).toString());
            QCOMPARE(s.Answer(q), item.value(QStringLiteral("key")).toString());
            QCOMPARE(s.Analysis(q), content::joinLines(item.value(QStringLiteral("analysis")).toArray()));
        }
        // Index 0 and slots 21 to 70 keep what they held.
        for (int i : {0, 21, 23, 70}) {
            QCOMPARE(s.QuestionText(i), QStringLiteral("旧%1").arg(i));
            QCOMPARE(s.Analysis(i), QStringLiteral("旧%1").arg(i));
        }
    }

    // Out-of-range numbers, full-width digits, a leading zero, blanks or an empty name are not
    // taken as a set.
    void namesThatOnlyLookLikeASetWriteNothing_data() {
        QTest::addColumn<QString>("set");
        QTest::newRow("第21套") << QStringLiteral("第21套");
        QTest::newRow("第40套") << QStringLiteral("第40套");
        QTest::newRow("full-width digit") << QStringLiteral("第１套");
        QTest::newRow("leading zero") << QStringLiteral("第01套");
        QTest::newRow("trailing blank") << QStringLiteral("第1套 ");
        QTest::newRow("leading blank") << QStringLiteral(" 第1套");
        QTest::newRow("empty") << QString();
    }
    void namesThatOnlyLookLikeASetWriteNothing() {
        QFETCH(QString, set);
        fake::Environment env;
        fillStore(QStringLiteral("旧"));
        load<Form21>(set);
        // The holder still loads for such a name; it only writes nothing, so all 71 question texts
        // keep their markers.
        QVERIFY(isLoaded<Form21>());
        for (int i = 0; i <= 70; ++i)
            QCOMPARE(store().QuestionText(i), QStringLiteral("旧%1").arg(i));
    }

    void choiceHolderRunsOncePerLoad() {
        fake::Environment env;
        load<Form21>(QStringLiteral("第2套"));
        const QString second = store().QuestionText(1);
        // Showing the loaded holder again with another set changes nothing.
        load<Form21>(QStringLiteral("第3套"));
        QCOMPARE(store().QuestionText(1), second);
        // After an unload the next load writes the new set over all 140 texts.
        unload<Form21>();
        load<Form21>(QStringLiteral("第3套"));
        QCOMPARE(store().QuestionText(1), content::examChoiceSet(3)->items.at(0).stem);
        QCOMPARE(store().Analysis(20), content::examChoiceSet(3)->items.at(19).analysis);
    }

    void choiceHolderLoadsTheSetChooserWhenNeeded() {
        fake::Environment env;
        QVERIFY(!isLoaded<Form10>());
        // Touching Form21 alone loads Form10 hidden, with "第1套" as its default, and fills the
        // store from set 1.
        form<Form21>();
        QVERIFY(isLoaded<Form10>());
        QVERIFY(!form<Form10>()->Visible());
        QCOMPARE(form<Form10>()->Combo1->Text(), QStringLiteral("第1套"));
        QCOMPARE(store().QuestionText(1), QStringLiteral("数据库管理系统支持的数据模型有（）。"));
    }

    void taskSetsLandInSlots21To23_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("powerPointLines");
        // The same PowerPoint line totals that tst_examtasks checks for each set.
        QTest::newRow("第1套") << 1 << 224;
        QTest::newRow("第2套") << 2 << 203;
        QTest::newRow("第3套") << 3 << 167;
    }
    void taskSetsLandInSlots21To23() {
        QFETCH(int, number);
        QFETCH(int, powerPointLines);
        fake::Environment env;
        fillStore(QStringLiteral("旧"));
        load<Form24>(QStringLiteral("第%1套").arg(number));
        const ItemStore& s = store();
        const content::ExamTaskSet* set = content::examTaskSet(number);
        QVERIFY(set);
        QCOMPARE(s.QuestionText(21), set->wordStatement);
        QCOMPARE(s.Answer(21), set->wordSolution);
        QCOMPARE(s.QuestionText(22), set->excelStatement);
        QCOMPARE(s.Answer(22), set->excelSolution);
        QCOMPARE(s.QuestionText(23), set->powerPointStatement);
        // OptionB(1..8) hold the eight PowerPoint parts, and Answer(23) is exactly those parts
        // joined by CRLF.
        QStringList parts;
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(s.OptionB(k), set->powerPointParts[std::size_t(k - 1)]);
            QVERIFY(s.OptionB(k).startsWith(QStringLiteral("（%1）").arg(k)));
            parts << s.OptionB(k);
        }
        QCOMPARE(s.Answer(23), parts.join(QStringLiteral("\r\n")));
        QCOMPARE(s.Answer(23).split(QStringLiteral("\r\n")).size(), powerPointLines);
        QVERIFY(s.QuestionText(21).startsWith(QStringLiteral("    在考生文件夹下打开文档Word.docx")));
        // Everything else of the four blanked arrays is empty; the others keep their texts.
        for (int i = 1; i <= 70; ++i) {
            if (i < 21 || i > 23) {
                QVERIFY(s.QuestionText(i).isEmpty());
                QVERIFY(s.Answer(i).isEmpty());
            }
            QVERIFY(s.OptionA(i).isEmpty());
            if (i > 8)
                QVERIFY(s.OptionB(i).isEmpty());
            QCOMPARE(s.OptionC(i), QStringLiteral("旧%1").arg(i));
            QCOMPARE(s.Analysis(i), QStringLiteral("旧%1").arg(i));
        }
        QCOMPARE(s.QuestionText(0), QStringLiteral("旧0"));
        // The choice bank then overwrites OptionB(1..8); Answer(23) stays.
        const QString joined = s.Answer(23);
        // A later choice load writes OptionB(1..8) with option B of items 1 to 8, but slot 23 is
        // outside 1 to 20, so Answer(23) survives.
        load<Form21>(QStringLiteral("第%1套").arg(number));
        QCOMPARE(store().Answer(23), joined);
        QCOMPARE(store().OptionB(1), content::examChoiceSet(number)->items.at(0).options[1]);
    }

    // Sets 4 and 5 have no tasks, and a malformed name matches none, yet the task holder still
    // blanks its four arrays.
    void taskHolderForASetWithoutTasksOnlyBlanks_data() {
        QTest::addColumn<QString>("set");
        QTest::newRow("第4套") << QStringLiteral("第4套");
        QTest::newRow("第5套") << QStringLiteral("第5套");
        QTest::newRow("trailing blank") << QStringLiteral("第1套 ");
        QTest::newRow("empty") << QString();
    }
    void taskHolderForASetWithoutTasksOnlyBlanks() {
        QFETCH(QString, set);
        fake::Environment env;
        fillStore(QStringLiteral("旧"));
        load<Form24>(set);
        for (int i = 1; i <= 70; ++i) {
            QVERIFY(store().QuestionText(i).isEmpty() && store().Answer(i).isEmpty() && store().OptionA(i).isEmpty() &&
                    store().OptionB(i).isEmpty());
            // OptionD is not one of the blanked arrays, so it keeps the markers.
            QCOMPARE(store().OptionD(i), QStringLiteral("旧%1").arg(i));
        }
    }

    // Like the choice holder, the task holder reads the set name only when it loads, so "第2套"
    // takes effect only after the unload.
    void taskHolderRunsOncePerLoad() {
        fake::Environment env;
        load<Form24>(QStringLiteral("第1套"));
        const QString word = store().QuestionText(21);
        load<Form24>(QStringLiteral("第2套"));
        QCOMPARE(store().QuestionText(21), word);
        unload<Form24>();
        load<Form24>(QStringLiteral("第2套"));
        QCOMPARE(store().QuestionText(21), content::examTaskSet(2)->wordStatement);
    }

    void holderDesigns() {
        fake::Environment env;
        QCOMPARE(form<Form21>()->Caption(),
                 QStringLiteral("NCRE无纸化_viZE Zezuvazave_考试系统_[选择题]姓名：模拟1，准考证号：428736254718"));
        QCOMPARE(form<Form21>()->neirong->text(), QStringLiteral("内容不可改动"));
        QCOMPARE(form<Form24>()->Caption(),
                 QStringLiteral("NCRE无纸化_viZE Zezuvazave_考试系统_姓名：模拟1，准考证号：428736254718"));
        // Reading captions and labels loads both holders, yet neither becomes visible.
        QVERIFY(!form<Form21>()->Visible() && !form<Form24>()->Visible());
    }
};

QTEST_MAIN(HoldersTest)
#include "tst_holders.moc"
