// The item store: unset reads, out-of-range indexes, the two clearings.
#include "common/itemstore.h"

#include <QTest>

#include <type_traits>

// Tests for the shared item store: what its per-index text arrays and 16-bit counters read before
// anything is written, which indexes `set` accepts, and which arrays and index ranges each of the
// two clearing calls empties.
class ItemStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test function gets the single shared store back in its reset state, so texts written by
    // one test, such as the Analysis text in oneSharedInstance, cannot show up in the next.
    void init() { store().reset(); }

    void unsetReadsEmptyAndZero() {
        ItemStore& s = store();
        // Indexes 0 to 70 are the valid range, and after reset every array reads empty at each of
        // them.
        for (int i = 0; i <= 70; ++i) {
            QVERIFY(s.QuestionText(i).isEmpty() && s.OptionA(i).isEmpty() && s.TaskSolution(i).isEmpty());
        }
        QCOMPARE(s.CurrentChoice, qint16(0));
        QCOMPARE(s.QuestionCount, qint16(0));
        QCOMPARE(s.AnsweredCount, qint16(0));
        QCOMPARE(s.UnansweredCount, qint16(0));
        QCOMPARE(s.TaskCount, qint16(0));
        QVERIFY(s.ChosenLetter.isEmpty());
        // These asserts fix the counters' type at compile time, so a wider or unsigned type would
        // stop the build rather than pass the value checks above.
        static_assert(std::is_same_v<decltype(s.CurrentChoice), qint16>);
        static_assert(std::is_same_v<decltype(s.QuestionCount), qint16>);
        static_assert(std::is_same_v<decltype(s.AnsweredCount), qint16>);
        static_assert(std::is_same_v<decltype(s.UnansweredCount), qint16>);
        static_assert(std::is_same_v<decltype(s.TaskCount), qint16>);
    }

    void outOfRangeIndexes_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("71") << 71;
        QTest::newRow("large") << 100000;
    }
    void outOfRangeIndexes() {
        QFETCH(int, index);
        ItemStore& s = store();
        // An out-of-range `set` returns false and stores nothing, and a read at that index gives
        // an empty string.
        QVERIFY(!s.Answer.set(index, QStringLiteral("A")));
        QVERIFY(s.Answer(index).isEmpty());
        // Index 70 is accepted, so the upper bound is inclusive; index 0 below shows the lower
        // bound is inclusive too.
        QVERIFY(s.Answer.set(70, QStringLiteral("D")));
        QCOMPARE(s.Answer(70), QStringLiteral("D"));
        QVERIFY(s.Answer.set(0, QStringLiteral("x")));
    }

    void taskBankClearingLeavesTheOtherArrays() {
        ItemStore& s = store();
        for (int i = 0; i <= 70; ++i) {
            const QString t = QString::number(i);
            for (ItemArray* a : {&s.QuestionText, &s.OptionA, &s.OptionB, &s.OptionC, &s.OptionD, &s.UserAnswer,
                                 &s.Answer, &s.Analysis, &s.TaskText, &s.TaskSolution})
                a->set(i, t);
        }
        // clearForTaskBank empties QuestionText, Answer, OptionA and OptionB at indexes 1 to 70
        // only; the other six arrays keep their numbers.
        s.clearForTaskBank();
        for (int i = 1; i <= 70; ++i) {
            QVERIFY(s.QuestionText(i).isEmpty() && s.Answer(i).isEmpty() && s.OptionA(i).isEmpty() &&
                    s.OptionB(i).isEmpty());
            const QString t = QString::number(i);
            QCOMPARE(s.OptionC(i), t);
            QCOMPARE(s.OptionD(i), t);
            QCOMPARE(s.Analysis(i), t);
            QCOMPARE(s.UserAnswer(i), t);
            QCOMPARE(s.TaskText(i), t);
            QCOMPARE(s.TaskSolution(i), t);
        }
        QCOMPARE(s.QuestionText(0), QStringLiteral("0")); // index 0 is not touched
        QCOMPARE(s.OptionB(0), QStringLiteral("0"));
    }

    void unitAnswersClearing() {
        ItemStore& s = store();
        for (int i = 0; i <= 41; ++i)
            s.UserAnswer.set(i, QStringLiteral("B"));
        // clearUnitAnswers empties UserAnswer at 1 to 40 only; the checks at 0 and 41 show it
        // touches nothing outside that range.
        s.clearUnitAnswers();
        QCOMPARE(s.UserAnswer(0), QStringLiteral("B"));
        for (int i = 1; i <= 40; ++i)
            QVERIFY(s.UserAnswer(i).isEmpty());
        QCOMPARE(s.UserAnswer(41), QStringLiteral("B"));
    }

    void oneSharedInstance() {
        store().Analysis.set(5, QStringLiteral("解析"));
        // store() hands back the same object on every call, which is why init must reset it
        // between tests.
        QCOMPARE(&store(), &store());
        QCOMPARE(store().Analysis(5), QStringLiteral("解析"));
    }
};

QTEST_APPLESS_MAIN(ItemStoreTest)
#include "tst_itemstore.moc"
