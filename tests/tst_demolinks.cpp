// The table of demonstration pages.
#include "answering/demolinktable.h"

#include <QSet>
#include <QTest>
#include <QUrl>

using demolinks::Task;

// Each test runs only against the demolinks lookup functions, passing a set name and a Task and
// reading back a count or a link.
class DemoLinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a set name and the page counts expected for its three tasks. Rows 18 and 19
    // both expect 10, 7 and 9, which is the 26 pages counted again in wholeTable.
    void listLengths_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("excel");
        QTest::addColumn<int>("powerpoint");
        QTest::newRow("1") << "第1套" << 10 << 7 << 8;
        QTest::newRow("10") << "第10套" << 2 << 8 << 8;
        QTest::newRow("18") << "第18套" << 10 << 7 << 9;
        QTest::newRow("19") << "第19套" << 10 << 7 << 9;
        QTest::newRow("28") << "第28套" << 12 << 8 << 6;
        QTest::newRow("29") << "第29套" << 4 << 3 << 4;
        QTest::newRow("39") << "第39套" << 9 << 9 << 6;
        // The sets run from 第1套 to 第39套, so a set beyond them has no pages.
        QTest::newRow("40 has none") << "第40套" << 0 << 0 << 0;
        // The name is matched exactly, not normalised: a leading zero, a trailing blank or a
        // full-width digit each give zero pages.
        QTest::newRow("leading zero") << "第01套" << 0 << 0 << 0;
        QTest::newRow("trailing blank") << "第1套 " << 0 << 0 << 0;
        QTest::newRow("full-width digit") << "第１套" << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
    }
    void listLengths() {
        QFETCH(QString, set);
        QFETCH(int, word);
        QFETCH(int, excel);
        QFETCH(int, powerpoint);
        QCOMPARE(demolinks::count(set, Task::Word), word);
        QCOMPARE(demolinks::count(set, Task::Excel), excel);
        QCOMPARE(demolinks::count(set, Task::PowerPoint), powerpoint);
        // A page index counts from 1 up to count, so both 0 and count + 1 must give an empty link.
        // With a zero count, index 1 is already out of range.
        QVERIFY(demolinks::link(set, Task::Word, word + 1).isEmpty());
        QVERIFY(demolinks::link(set, Task::Word, 0).isEmpty());
    }

    void wholeTable() {
        // 828 entries, 802 distinct: set 19 repeats set 18's 26 pages.
        int entries = 0;
        int perTask[3] = {0, 0, 0};
        QSet<QString> distinct;
        // The set names are built the same way the rows spell them, as 第N套 for N from 1 to 39.
        for (int s = 1; s <= 39; ++s) {
            const QString set = QStringLiteral("第%1套").arg(s);
            for (int t = 0; t < 3; ++t) {
                // The loop relies on the Task values used by the table being 21, 22 and 23 in a
                // row. perTask is indexed in that order.
                const Task task = Task(21 + t);
                const int n = demolinks::count(set, task);
                // Row 10's 2 Word pages and row 28's 12 Word pages are the bounds every set and
                // task must keep.
                QVERIFY(n >= 2 && n <= 12);
                perTask[t] += n;
                for (int k = 1; k <= n; ++k) {
                    const QString l = demolinks::link(set, task, k);
                    // StrictMode makes a link with a malformed part invalid, so the check below
                    // fails on it rather than on a repaired URL.
                    const QUrl url(l, QUrl::StrictMode);
                    QVERIFY(url.isValid());
                    QCOMPARE(url.scheme(), QStringLiteral("https"));
                    QVERIFY(url.host().endsWith(QLatin1String("example.com")));
                    ++entries;
                    distinct.insert(l);
                }
            }
        }
        // The three totals add up as 288 + 276 + 264 = 828. Take away set 19's 26 repeats (10 + 7
        // + 9) and 802 distinct links remain.
        QCOMPARE(entries, 828);
        QCOMPARE(perTask[0], 288);
        QCOMPARE(perTask[1], 276);
        QCOMPARE(perTask[2], 264);
        QCOMPARE(distinct.size(), 802);
        // Both sets have 9 PowerPoint pages, so index 9 is the last one in each.
        QCOMPARE(demolinks::link(QStringLiteral("第19套"), Task::PowerPoint, 9),
                 demolinks::link(QStringLiteral("第18套"), Task::PowerPoint, 9));
        // The same index in two tasks of one set must not give the same link.
        QVERIFY(demolinks::link(QStringLiteral("第1套"), Task::Word, 1) !=
                demolinks::link(QStringLiteral("第1套"), Task::Excel, 1));
    }
};

// No application object is made, since the table needs none.
QTEST_APPLESS_MAIN(DemoLinksTest)
#include "tst_demolinks.moc"
