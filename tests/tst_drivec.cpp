// Windows paths on drive C map into the folder that stands for it.
#include "support/examflow.h"
#include "support/fakeplatform.h"

#include "common/form.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "platform/drivec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// A file system mounted for one test row, unmounted with it.
class Mount {
public:
    // The mount is released when a test row ends, including a row left early by a failed check or
    // a skip.
    ~Mount() {
        // m_at is set only by a successful tmpfs call, so nothing is unmounted unless this object
        // mounted it.
        if (m_at.isEmpty())
            return;
        // A run enters drive C; a row that failed left the program there.
        if (QDir::currentPath().startsWith(m_at))
            QDir::setCurrent(QStringLiteral("/"));
        // A working folder inside the mount point keeps it busy, which is why the folder is left
        // first. The result of umount is not checked.
        QProcess::execute(QStringLiteral("umount"), {m_at});
    }
    // Why it could not be mounted; empty once mounted.
    QString tmpfs(const QString& at, const char* options) {
        // mount is run as a child process. When it is not allowed to run, the row is skipped with
        // the reason this returns.
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QString::fromLatin1(options), QStringLiteral("tmpfs"), at});
        // The mount counts as failed if mount runs longer than 10 s, crashes or exits non-zero.
        // The reason is mount's own error output.
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("no file system can be mounted here: ") +
                   QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        m_at = at;
        return {};
    }

private:
    // Holds the mount point, or stays empty while nothing is mounted.
    QString m_at;
};

class DriveCTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapping_data() {
        QTest::addColumn<QString>("windows");
        // "!" marks a path that is refused and must give an empty string. An empty value expects
        // the root itself.
        QTest::addColumn<QString>("relative"); // "" = refused
        // Both backslashes and slashes separate folders, and the drive letter may be either case.
        // Names keep their own case and may hold blanks or Chinese.
        QTest::newRow("examinee folder") << QStringLiteral("c:\\verid\\32569226") << QStringLiteral("verid/32569226");
        QTest::newRow("capital drive") << QStringLiteral("C:\\vaRI Zazodo\\素材\\模拟考试\\第3套")
                                       << QStringLiteral("vaRI Zazodo/素材/模拟考试/第3套");
        QTest::newRow("root") << QStringLiteral("c:\\") << QString();
        QTest::newRow("slashes") << QStringLiteral("c:/verid/x") << QStringLiteral("verid/x");
        QTest::newRow("other drive") << QStringLiteral("d:\\verid") << QStringLiteral("!");
        QTest::newRow("relative") << QStringLiteral("verid\\x") << QStringLiteral("!");
        // "c:verid" has no separator after the drive, so it is drive-relative and refused, like
        // any path not starting at the root of c.
        QTest::newRow("drive-relative") << QStringLiteral("c:verid") << QStringLiteral("!");
        // Parent steps, names made only of dots, wildcards and a second colon are all refused
        // rather than cleaned up.
        QTest::newRow("parent") << QStringLiteral("c:\\verid\\..\\..\\etc") << QStringLiteral("!");
        QTest::newRow("dots") << QStringLiteral("c:\\verid\\...") << QStringLiteral("!");
        QTest::newRow("wildcard") << QStringLiteral("c:\\verid\\*") << QStringLiteral("!");
        QTest::newRow("colon") << QStringLiteral("c:\\a:b") << QStringLiteral("!");
        QTest::newRow("empty") << QString() << QStringLiteral("!");
    }
    void mapping() {
        QFETCH(QString, windows);
        QFETCH(QString, relative);
        // The root does not exist, so these rows expect the mapping to work from the text alone.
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
        // An existing folder is found whatever the case of the typed name: "Verid" resolves to the
        // folder "verid" made above.
        const QString a = platform::mapDriveCPath(dir.path(), QStringLiteral("c:\\Verid\\32569226"));
        const QString b = platform::mapDriveCPath(dir.path(), QStringLiteral("c:\\verid\\32569226"));
        QCOMPARE(a, b);
        QCOMPARE(a, dir.path() + QStringLiteral("/verid/32569226"));
        // Only parts that exist take their case from the disk. "VERID\\NEW" gives "verid/NEW",
        // because NEW does not exist and keeps the case it was typed in.
        QCOMPARE(platform::mapDriveCPath(dir.path(), QStringLiteral("C:\\VERID\\NEW")),
                 dir.path() + QStringLiteral("/verid/NEW"));
    }

    void rootFromSettings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("root"); // "" = no usable folder
        const QString cwd = QStringLiteral("/srv/start");
        // An absolute setting wins over the data-home and home values.
        QTest::newRow("absolute setting") << QStringLiteral("/tmp/somewhere") << QString() << QStringLiteral("/home/x")
                                          << QStringLiteral("/tmp/somewhere");
        // A relative setting is made absolute once, against the folder the
        // program was started in, never against a folder it entered later.
        QTest::newRow("relative setting") << QStringLiteral("reldrive") << QString() << QStringLiteral("/home/x")
                                          << cwd + QStringLiteral("/reldrive");
        // An absolute data home gets lumbra/drive_c appended.
        QTest::newRow("data home") << QString() << QStringLiteral("/data") << QStringLiteral("/home/x")
                                   << QStringLiteral("/data/lumbra/drive_c");
        // A relative data home is ignored, so the home fallback applies: home plus
        // .local/share/lumbra/drive_c.
        QTest::newRow("relative data home") << QString() << QStringLiteral("data") << QStringLiteral("/home/x")
                                            << QStringLiteral("/home/x/.local/share/lumbra/drive_c");
        QTest::newRow("home") << QString() << QString() << QStringLiteral("/home/x")
                              << QStringLiteral("/home/x/.local/share/lumbra/drive_c");
        // With no home, a home of "/" or a relative home there is no usable folder, and an empty
        // root comes back.
        QTest::newRow("no home") << QString() << QString() << QString() << QString();
        QTest::newRow("home is the root") << QString() << QString() << QStringLiteral("/") << QString();
        QTest::newRow("relative home") << QString() << QString() << QStringLiteral("x") << QString();
    }
    void rootFromSettings() {
        QFETCH(QString, setting);
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, root);
        // "/srv/start" is the start folder that the relative-setting row expects, giving
        // /srv/start/reldrive.
        QCOMPARE(platform::resolveDriveCRoot(setting, xdg, home, QStringLiteral("/srv/start")), root);
    }

    // What the exam window and its folder buttons do on drive C in states a
    // learner's machine can be in, with the desktop's file system.
    void folderStates_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("notice");    // first line of the one notice, "" = none
        QTest::addColumn<QString>("cause");     // part of its cause line
        QTest::addColumn<bool>("examineeMade"); // the examinee folder exists inside drive C afterwards
        QTest::newRow("fresh") << QStringLiteral("fresh") << QString() << QString() << true;
        QTest::newRow("no data folder") << QStringLiteral("no root") << QStringLiteral("无法创建文件夹：c:\\")
                                        << QStringLiteral("HOME") << false;
        QTest::newRow("verid links out") << QStringLiteral("verid link") << QStringLiteral("无法创建文件夹：c:\\verid")
                                         << QStringLiteral("链接") << false;
        QTest::newRow("verid dangles out")
            << QStringLiteral("verid dangling out") << QStringLiteral("无法创建文件夹：c:\\verid")
            << QStringLiteral("之外的链接，链接的目标（") << false;
        QTest::newRow("VERID dangles out")
            << QStringLiteral("VERID dangling out") << QStringLiteral("无法创建文件夹：c:\\verid")
            << QStringLiteral("之外的链接，链接的目标（") << false;
        QTest::newRow("verid dangles inside")
            << QStringLiteral("verid dangling inside") << QStringLiteral("无法创建文件夹：c:\\verid")
            << QStringLiteral("链接的目标不存在") << false;
        QTest::newRow("file named verid") << QStringLiteral("verid file") << QStringLiteral("无法创建文件夹：c:\\verid")
                                          << QStringLiteral("同名的文件") << false;
        // Drive C itself, or the data folder above it, in a state where it
        // cannot be made: the notice names the real cause, nothing is made.
        QTest::newRow("drive C dangles") << QStringLiteral("root dangling") << QStringLiteral("无法创建文件夹：c:\\")
                                         << QStringLiteral("是一个链接，链接的目标（") << false;
        QTest::newRow("data folder dangles")
            << QStringLiteral("data dangling") << QStringLiteral("无法创建文件夹：c:\\")
            << QStringLiteral("data”是一个链接，链接的目标不存在") << false;
        QTest::newRow("data folder is a file") << QStringLiteral("data file") << QStringLiteral("无法创建文件夹：c:\\")
                                               << QStringLiteral("data”是一个文件，不是文件夹") << false;
        QTest::newRow("data folder links to a file")
            << QStringLiteral("data file link") << QStringLiteral("无法创建文件夹：c:\\")
            << QStringLiteral("data”是一个文件，不是文件夹") << false;
        QTest::newRow("data folder not writable")
            << QStringLiteral("data read-only") << QStringLiteral("无法创建文件夹：c:\\")
            << QStringLiteral("data/lumbra”：没有权限") << false;
        // Drive C on a file system that takes nothing more.
        QTest::newRow("drive C read-only")
            << QStringLiteral("mount read-only") << QStringLiteral("无法创建文件夹：c:\\verid")
            << QStringLiteral("文件系统是只读的") << false;
        QTest::newRow("drive C full") << QStringLiteral("mount full") << QStringLiteral("无法创建文件夹：c:\\verid")
                                      << QStringLiteral("磁盘空间不足") << false;
        QTest::newRow("material folder links out")
            << QStringLiteral("material link") << QStringLiteral("文件夹不存在：C:\\vaRI Zazodo\\素材\\模拟考试\\第1套")
            << QStringLiteral("链接") << true;
    }
    void folderStates() {
        QFETCH(QString, state);
        QFETCH(QString, notice);
        QFETCH(QString, cause);
        QFETCH(bool, examineeMade);
        QTemporaryDir base;
        // In the "data " states drive C lies two levels below the data folder, at
        // data/lumbra/drive_c. Nothing there is made in advance, so the program has to make it
        // through the broken data folder.
        const bool underData = state.startsWith(QLatin1String("data "));
        const QString data = base.path() + QStringLiteral("/data");
        const QString root =
            underData ? data + QStringLiteral("/lumbra/drive_c") : base.path() + QStringLiteral("/drive_c");
        const QString outside = base.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        // Drive C is made in advance only in the states where the drive itself is not what is
        // broken.
        if (state != QLatin1String("no root") && state != QLatin1String("root dangling") && !underData)
            QVERIFY(QDir().mkpath(root));
        // Drive C becomes a link to a target that does not exist.
        if (state == QLatin1String("root dangling"))
            QVERIFY(QFile::link(outside + QStringLiteral("/gone"), root));
        if (state == QLatin1String("data dangling"))
            QVERIFY(QFile::link(outside + QStringLiteral("/gone"), data));
        if (state == QLatin1String("data file")) {
            QFile f(data);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (state == QLatin1String("data file link")) {
            QFile f(base.path() + QStringLiteral("/a file"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(f.fileName(), data));
        }
        if (state == QLatin1String("data read-only")) {
            // Permissions do not stop the superuser, so this row could not show the refusal there.
            if (::geteuid() == 0)
                QSKIP("the superuser writes into any folder");
            QVERIFY(QDir().mkpath(data));
            // With the owner's write bit gone, lumbra cannot be made inside data, which yields the
            // 没有权限 cause.
            QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
        }
        // A file system of its own on drive C: read-only, or with no room for
        // one more folder (a single file takes its last inode).
        Mount mount;
        if (state.startsWith(QLatin1String("mount "))) {
            const bool readOnly = state == QLatin1String("mount read-only");
            const QString why = mount.tmpfs(root, readOnly ? "ro,size=64k" : "size=64k,nr_inodes=2");
            // Mounting usually needs privileges; without them the row is skipped with mount's own
            // message instead of failing.
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            if (!readOnly) {
                QFile f(root + QStringLiteral("/full"));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        // The verid link states put a link where the examinee folder's parent belongs. The link
        // goes outside drive C, to a missing target outside, or to a missing target inside.
        if (state == QLatin1String("verid link"))
            QVERIFY(QFile::link(outside, root + QStringLiteral("/verid")));
        if (state == QLatin1String("verid dangling out"))
            QVERIFY(QFile::link(outside + QStringLiteral("/gone"), root + QStringLiteral("/verid")));
        // Only the upper-case name exists here. The notice still names c:\\verid, so the link is
        // found by a lookup that ignores case.
        if (state == QLatin1String("VERID dangling out"))
            QVERIFY(QFile::link(outside + QStringLiteral("/gone"), root + QStringLiteral("/VERID")));
        if (state == QLatin1String("verid dangling inside"))
            QVERIFY(QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/verid")));
        if (state == QLatin1String("verid file")) {
            QFile f(root + QStringLiteral("/verid"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (state == QLatin1String("material link")) {
            // The examinee folder can still be made in this state; only the material folder of set
            // 1 is a link out of drive C.
            QVERIFY(QDir().mkpath(root + QStringLiteral("/vaRI Zazodo/素材/模拟考试")));
            QVERIFY(QFile::link(outside, root + QStringLiteral("/vaRI Zazodo/素材/模拟考试/第1套")));
        }
        // A run that makes the examinee folder also enters it (checked below), so the start folder
        // is saved and restored after the row.
        const QString startFolder = QDir::currentPath();
        {
            fake::Environment env;
            // The "no root" state gives the file system an empty root, as resolveDriveCRoot
            // returns when no folder is usable.
            const auto files = platform::driveCFileSystem(state == QLatin1String("no root") ? QString() : root);
            env.useFileSystem(files.get());
            examflow::startTraining(QStringLiteral("第1套"));
            Form16* exam = form<Form16>();
            QVERIFY(exam->Visible());
            if (state == QLatin1String("material link"))
                exam->Image5_Click(0);
            exam->Image10_Click(); // Word starts in the examinee folder or not at all
            form<Form42>()->Label1_Click();
            // The list of notices is copied before any more notices can be raised, so the checks
            // below see only what the steps above showed.
            const QList<fake::Box> boxes = env.messages.shown;
            if (notice.isEmpty()) {
                QCOMPARE(boxes.size(), 0);
            } else {
                QVERIFY(!boxes.isEmpty());
                // Each notice's text is split at CRLF, and only the first line of the first notice
                // is compared; the cause is looked for anywhere in every notice.
                QCOMPARE(boxes.first().text.section(QStringLiteral("\r\n"), 0, 0), notice);
                // The run's start, 启动Word and the time bar's 考生文件夹: every
                // notice about a folder that could not be made says why.
                if (!examineeMade)
                    QCOMPARE(boxes.size(), 3);
                // Every notice must carry the 原因： line and this row's cause fragment.
                for (const fake::Box& box : boxes) {
                    const QString& text = box.text;
                    QVERIFY2(text.contains(QStringLiteral("原因：")) && text.contains(cause), qPrintable(text));
                    QVERIFY2(!text.contains(QStringLiteral("“”")), qPrintable(text)); // every name given
                }
            }
            // Nothing of the program lies outside drive C, nor is opened there,
            // nor made through a link.
            QVERIFY(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
            // The missing link targets inside drive C must stay missing, so nothing was made
            // through a dangling link.
            QVERIFY(!QFileInfo::exists(root + QStringLiteral("/gone")));
            // Each folder opened in the desktop shell must lie strictly below drive C, never at
            // the root itself or beside it.
            for (const QString& opened : env.shell.folders)
                QVERIFY2(opened.startsWith(root + QLatin1Char('/')), qPrintable(opened));
            const QString examinee = root + QStringLiteral("/verid/32569226");
            // An examinee folder reached through a verid link does not count as made.
            QCOMPARE(QFileInfo(examinee).isDir() && !QFileInfo(root + QStringLiteral("/verid")).isSymLink(),
                     examineeMade);
            if (examineeMade) {
                // The working folder is compared in its canonical form, because the temporary
                // folder's path may itself go through links.
                QCOMPARE(QDir::currentPath(), QFileInfo(examinee).canonicalFilePath());
                QCOMPARE(env.office.started.size(), 1);
                // The second member of the start record is the folder Word was started in, and it
                // must be the examinee folder as given, not a resolved path.
                QCOMPARE(env.office.started.first().second, examinee);
            } else {
                QVERIFY(env.office.started.isEmpty());
                // When the examinee folder is not made, the program must not have entered the
                // outside folder through a link.
                QVERIFY(!QDir::currentPath().startsWith(outside));
            }
            // In these states drive C is neither found nor made, so it must still not exist after
            // the run.
            if (state == QLatin1String("no root") || underData)
                QVERIFY(!QFileInfo::exists(root));
            // The forms are unloaded while the environment still exists, before it is destroyed at
            // the end of the block.
            Forms::unloadAll();
        }
        // The folder is restored after the environment is gone and before the Mount destructor
        // runs, so later rows start where the run started.
        QDir::setCurrent(startFolder);
    }
};

// QTEST_MAIN creates the application object that the forms and windows of folderStates need.
QTEST_MAIN(DriveCTest)
#include "tst_drivec.moc"
