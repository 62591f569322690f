// Windows paths on drive C map into the folder that stands for it.
#include "platform/drivec.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class DriveCTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapping_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("relative"); // "" = refused
        QTest::newRow("examinee folder") << QStringLiteral("c:\\verid\\32569226") << QStringLiteral("verid/32569226");
        QTest::newRow("capital drive") << QStringLiteral("C:\\vaRI Zazodo\\素材\\模拟考试\\第3套")
                                       << QStringLiteral("vaRI Zazodo/素材/模拟考试/第3套");
        QTest::newRow("root") << QStringLiteral("c:\\") << QString();
        QTest::newRow("slashes") << QStringLiteral("c:/verid/x") << QStringLiteral("verid/x");
        QTest::newRow("other drive") << QStringLiteral("d:\\verid") << QStringLiteral("!");
        QTest::newRow("relative") << QStringLiteral("verid\\x") << QStringLiteral("!");
        QTest::newRow("drive-relative") << QStringLiteral("c:verid") << QStringLiteral("!");
        QTest::newRow("parent") << QStringLiteral("c:\\verid\\..\\..\\etc") << QStringLiteral("!");
        QTest::newRow("dots") << QStringLiteral("c:\\verid\\...") << QStringLiteral("!");
        QTest::newRow("wildcard") << QStringLiteral("c:\\verid\\*") << QStringLiteral("!");
        QTest::newRow("colon") << QStringLiteral("c:\\a:b") << QStringLiteral("!");
        QTest::newRow("empty") << QString() << QStringLiteral("!");
    }
    void mapping() {
        QFETCH(QString, windows);
        QFETCH(QString, relative);
        const QString root = QStringLiteral("/tmp/lumbra-no-such-root");
        const QString got = platform::mapDriveCPath(root, windows);
        if (relative == QLatin1String("!"))
            QCOMPARE(got, QString());
        else if (relative.isEmpty())
            QCOMPARE(got, root);
        else
            QCOMPARE(got, root + QLatin1Char('/') + relative);
    }

    void namesIgnoreCase() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("verid/32569226")));
        const QString a = platform::mapDriveCPath(dir.path(), QStringLiteral("c:\\Verid\\32569226"));
        const QString b = platform::mapDriveCPath(dir.path(), QStringLiteral("c:\\verid\\32569226"));
        QCOMPARE(a, b);
        QCOMPARE(a, dir.path() + QStringLiteral("/verid/32569226"));
        QCOMPARE(platform::mapDriveCPath(dir.path(), QStringLiteral("C:\\VERID\\NEW")),
                 dir.path() + QStringLiteral("/verid/NEW"));
    }

    void rootFromEnvironment() {
        qputenv("LUMBRA_DRIVE_C", "/tmp/somewhere");
        QCOMPARE(platform::driveCRoot(), QStringLiteral("/tmp/somewhere"));
        qunsetenv("LUMBRA_DRIVE_C");
        QVERIFY(platform::driveCRoot().endsWith(QLatin1String("/lumbra/drive_c")));
    }
};

QTEST_APPLESS_MAIN(DriveCTest)
#include "tst_drivec.moc"
