// Where windows stand and which of them stay on top: the program's windows at
// their first places over the screen sizes learners have, with and without a
// frame and the time bar; windows lifted above a topmost window leave the
// on-top band when their reason ends; the platform chosen on a Wayland
// session.
#include "support/examflow.h"
#include "support/fakeplatform.h"
#include "support/practiceflow.h"

#include "access/form27.h"
#include "access/form36.h"
#include "access/form51.h"
#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/form.h"
#include "common/placement.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "exam/form44.h"
#include "exam/login.h"
#include "platform/session.h"
#include "practice/form40.h"
#include "practice/form6.h"
#include "practice/form7.h"
#include "quizzes/form3.h"
#include "quizzes/form4.h"
#include "shell/form59.h"
#include "shell/form60.h"
#include "shell/form8.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"
#include "study/form2.h"

#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <functional>

using Opener = std::function<Form*()>;
Q_DECLARE_METATYPE(Opener)

namespace {

template <class T> Opener opener() {
    return [] { return static_cast<Form*>(form<T>()); };
}

struct Screen {
    const char* name;
    QRect whole;
    QRect area; // without the desktop's panels
};

const Screen kScreens[] = {
    {"1024x768", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
    {"1024x768 with a top panel", {0, 0, 1024, 768}, {0, 28, 1024, 740}},
    {"1280x1024", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
    {"1600x1200", {0, 0, 1600, 1200}, {0, 0, 1600, 1200}},
    {"1024x600", {0, 0, 1024, 600}, {0, 0, 1024, 600}},
    {"1093x614 (1366x768 at 125 %)", {0, 0, 1093, 614}, {0, 0, 1093, 614}},
    {"819x614 (1024x768 at 125 %)", {0, 0, 819, 614}, {0, 0, 819, 614}},
    // 682.67 pixels across, of which 682 lie wholly on the screen.
    {"682x512 (1024x768 at 150 %)", {0, 0, 683, 512}, {0, 0, 682, 512}},
    {"1280x720", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
    {"1280x720 right of a 1024x768", {1024, 0, 1280, 720}, {1024, 0, 1280, 720}},
};

struct FrameKind {
    const char* name;
    QMargins margins;
};

const FrameKind kFrames[] = {
    {"openbox", {1, 20, 1, 1}},
    {"thick", {5, 37, 5, 5}},
    {"estimate", placement::estimatedFrame()},
};

bool frameless(const QWidget* w) { return w->windowFlags() & Qt::FramelessWindowHint; }

QString where(const Screen& s, const FrameKind& f, bool bar) {
    return QStringLiteral("%1, %2 frame%3").arg(s.name, f.name, bar ? QStringLiteral(", time bar up") : QString());
}

// Whether the window system's window and the widget both carry the on-top hint.
bool onTop(const QWidget* w) {
    const bool widget = w->windowFlags() & Qt::WindowStaysOnTopHint;
    const bool native = w->windowHandle() && (w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    if (w->windowHandle() && widget != native)
        qWarning() << w << "widget and window disagree on the on-top hint";
    return widget && (!w->windowHandle() || native);
}

// A plain window that stands where a test puts it.
class ProbeA : public Form {
public:
    ProbeA() {
        setFixedSingle();
        placeByWindowSystem();
    }
};
class ProbeB : public ProbeA {};

// Moves a shown window so that its frame's centre lies at `centre`.
void centreFrameAt(QWidget* w, QPoint centre) {
    QRect f = runtime::frameRect(w);
    f.moveCenter(centre);
    w->move(f.topLeft());
}

// Where a window's design puts it: nowhere (the middle of the screen), its
// client area's top left corner or its frame's, in twips from the top left
// corner of the work area that the desktop's panels leave.
struct DesignPlace {
    enum Kind { None, Client, Frame } kind = None;
    QPoint twips;
};

// Fifteen twips to a pixel at 96 dots per inch.
QPoint pixels(QPoint twips) { return QPoint(twips.x() / 15, twips.y() / 15); }

// A frame that fits the area moved onto it the least: along each axis on its
// own, to the nearer edge.
QRect movedOnto(QRect frame, const QRect& area) {
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    return frame;
}

// Whether the frame lies in the middle of the area, to the odd pixel.
bool inMiddle(const QRect& frame, const QRect& area) {
    const int leftGap = frame.left() - area.left(), rightGap = area.right() - frame.right();
    const int topGap = frame.top() - area.top(), bottomGap = area.bottom() - frame.bottom();
    return std::abs(leftGap - rightGap) <= 1 && std::abs(topGap - bottomGap) <= 1;
}

} // namespace

Q_DECLARE_METATYPE(DesignPlace)

class PlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qRegisterMetaType<Opener>(); }

    // ---- First places ----------------------------------------------------------

    // Every window the program places itself, on every screen, with every
    // frame: the frame on the screen where it fits, else its title bar and
    // left end; the design place, measured from the corner of the work area
    // that the panels leave, kept wherever it lies on that area, else the
    // frame moved the least onto it; a window without one in the middle of
    // the screen; the time bar left uncovered where there is room. The
    // design places are the designs' numbers in twips.
    void firstPlaces_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<DesignPlace>("design");
        const DesignPlace centred{DesignPlace::None, {}};
        const auto client = [](int left, int top) { return DesignPlace{DesignPlace::Client, {left, top}}; };
        QTest::newRow("Form8 start screen") << opener<Form8>() << centred;
        QTest::newRow("Form60 main menu") << opener<Form60>() << centred;
        QTest::newRow("Form59") << opener<Form59>() << centred;
        QTest::newRow("Form17 alarm") << opener<Form17>() << centred;
        QTest::newRow("Form18 tip") << opener<Form18>() << centred;
        QTest::newRow("Form2 study window") << opener<Form2>() << client(1545, 1335);
        // The older choice page stands where the choice page does.
        QTest::newRow("Form6 basics page") << opener<Form6>() << client(1560, 1350);
        QTest::newRow("Form40 choice page") << opener<Form40>() << client(1560, 1350);
        QTest::newRow("Form7 task page") << opener<Form7>() << client(2055, 2340);
        QTest::newRow("Form4 unit quiz") << opener<Form4>() << client(2040, 1335);
        QTest::newRow("Form3 unit review") << opener<Form3>() << client(1050, 825);
        QTest::newRow("Form36 Access tasks") << opener<Form36>() << client(2055, 2625);
        QTest::newRow("Form27 Access notice") << opener<Form27>() << client(2565, 3345);
        QTest::newRow("Form51 Access answer") << opener<Form51>() << client(2550, 2325);
        QTest::newRow("Form43 mode chooser") << opener<Form43>() << centred;
        QTest::newRow("Form10 set chooser") << opener<Form10>() << centred;
        QTest::newRow("Form12 login page") << opener<Form12>() << client(195, 1005);
        QTest::newRow("Form14 rules page") << opener<Form14>() << client(195, 1005);
        // The exam window's frame just below the time bar (at the top of the
        // work area, 630 twips high) with a gap of 60 twips, in line with the
        // bar's left end.
        QTest::newRow("Form16 exam window") << opener<Form16>() << DesignPlace{DesignPlace::Frame, {600, 630 + 60}};
        QTest::newRow("Form15 progress view") << opener<Form15>() << centred;
        QTest::newRow("Form20 answer pane") << opener<Form20>() << centred;
        QTest::newRow("Form1 result sheet") << opener<Form1>() << centred;
        QTest::newRow("Form31 task analysis") << opener<Form31>() << centred;
        QTest::newRow("Form44 set drawer") << opener<Form44>() << centred;
        QTest::newRow("Form9 analysis window, alone") << opener<Form9>() << centred;
    }
    void firstPlaces() {
        QFETCH(Opener, open);
        QFETCH(DesignPlace, design);
        fake::Environment env;
        Form* w = open();
        for (const Screen& s : kScreens) {
            // The time bar's own place on this screen: at the top edge of the
            // work area, 600 twips from its left edge, where that lies on it.
            Form42* timeBar = form<Form42>();
            const placement::Fit barFit = timeBar->fit({s.whole, s.area}, {});
            const QRect bar(barFit.at, barFit.client);
            QVERIFY(s.area.contains(bar));
            const QRect barByDesign(s.area.topLeft() + pixels({600, 0}), timeBar->size());
            if (s.area.contains(barByDesign))
                QCOMPARE(bar, barByDesign);
            for (const FrameKind& f : kFrames) {
                const QMargins m = frameless(w) ? QMargins() : f.margins;
                const QPoint designAt = s.area.topLeft() + pixels(design.twips);
                for (bool barUp : {false, true}) {
                    const QList<QRect> avoid = barUp ? QList<QRect>{bar} : QList<QRect>{};
                    const QString at = where(s, f, barUp);
                    // The client area as shown on this screen (cut to the
                    // room there is, where the window is taller), and its
                    // frame at the design place, from the work area's top
                    // left corner.
                    const placement::Fit fit = w->fit({s.whole, s.area, avoid}, m);
                    const QSize shown = fit.client;
                    const QRect designFrame = design.kind == DesignPlace::Frame
                                                  ? QRect(designAt, shown.grownBy(m))
                                                  : QRect(designAt, shown).marginsAdded(m);
                    const QRect frame = QRect(fit.at, shown).marginsAdded(m);
                    const QRect title(frame.topLeft(), QSize(qMin(frame.width(), s.area.width()), qMax(m.top(), 1)));
                    const bool fits = frame.width() <= s.area.width() && frame.height() <= s.area.height();
                    // 1280x720 has room for every window whole.
                    if (s.area.size() == QSize(1280, 720) && m.top() <= 20)
                        QVERIFY2(fits, qPrintable(at));
                    if (fits)
                        QVERIFY2(s.area.contains(frame), qPrintable(at));
                    else
                        QVERIFY2(s.area.contains(title), qPrintable(at));
                    // A window keeps clear of the time bar before it keeps
                    // its design place.
                    const bool keepsDesignPlace =
                        s.area.contains(designFrame) && !(barUp && designFrame.intersects(bar));
                    if (design.kind != DesignPlace::None && keepsDesignPlace) {
                        QVERIFY2(frame == designFrame, qPrintable(at + QStringLiteral(": ") + QDebug::toString(frame)));
                        continue;
                    }
                    if (fits && !barUp && design.kind == DesignPlace::None)
                        QVERIFY2(inMiddle(frame, s.area),
                                 qPrintable(at + QStringLiteral(": ") + QDebug::toString(frame)));
                    else if (fits && !barUp)
                        QVERIFY2(frame == movedOnto(designFrame, s.area),
                                 qPrintable(at + QStringLiteral(": ") + QDebug::toString(frame)));
                    // Moved or centred: clear of the time bar where there is
                    // room below it; taller than the screen, its title bar.
                    const int roomBelowBar = s.area.bottom() - bar.bottom();
                    if (barUp && frame.height() <= roomBelowBar)
                        QVERIFY2(!frame.intersects(bar), qPrintable(at));
                    else if (barUp && !fits && m.top() <= roomBelowBar)
                        QVERIFY2(!title.intersects(bar), qPrintable(at));
                }
            }
        }
    }

    // The short screens learners have: what must stay reachable, and what
    // must keep fitting.
    void shortScreens() {
        fake::Environment env;
        const QMargins openbox(1, 20, 1, 1);
        const QRect short600(0, 0, 1024, 600);
        const QRect screen720(0, 0, 1280, 720);

        // The unit review at 1024x600: moved up onto the screen, "返回" too.
        Form3* review = form<Form3>();
        const QPoint at = review->fit({short600, short600}, openbox).at;
        QVERIFY(short600.contains(QRect(at, review->size()).marginsAdded(openbox)));
        QVERIFY(short600.contains(QRect(at + review->Command5->pos(), review->Command5->size())));

        // The answer pane, taller than 1024x600 below the time bar (42
        // pixels): cut to the room below the bar, where its frame lies whole.
        Form42* timeBar = form<Form42>();
        const QRect bar(timeBar->fit({short600, short600}, {}).at, timeBar->size());
        Form20* pane = form<Form20>();
        const placement::Fit paneFit = pane->fit({short600, short600, {bar}}, openbox);
        const QSize shown = paneFit.client;
        QCOMPARE(shown.height(), 600 - 42 - 21);
        QVERIFY(shown.width() > pane->width()); // room for the scroll bar
        const QRect paneFrame = QRect(paneFit.at, shown).marginsAdded(openbox);
        QCOMPARE(paneFrame.top(), bar.bottom() + 1);
        QVERIFY(short600.contains(paneFrame));

        // A window that fits the screen but not the room below the time bar
        // is cut to that room while the bar is up, and whole without it.
        ProbeA probe;
        probe.setFixedSize(400, 560); // 581 pixels with the frame: 600 - 42 = 558 below the bar
        QCOMPARE(probe.fit({short600, short600}, openbox).client, QSize(400, 560));
        const placement::Fit cut = probe.fit({short600, short600, {bar}}, openbox);
        QCOMPARE(cut.client.height(), 600 - 42 - 21);
        const QRect probeFrame = QRect(cut.at, cut.client).marginsAdded(openbox);
        QVERIFY(short600.contains(probeFrame) && !probeFrame.intersects(bar));

        // At 1280x720 every window of a run fits below the time bar, so it
        // is covered by none.
        const QRect bar720(timeBar->fit({screen720, screen720}, {}).at, timeBar->size());
        const QList<Form*> run{form<Form16>(), form<Form20>(), form<Form15>(), form<Form1>()};
        for (Form* w : run) {
            const placement::Fit fit = w->fit({screen720, screen720, {bar720}}, openbox);
            QCOMPARE(fit.client, w->size());
            const QRect frame = QRect(fit.at, w->size()).marginsAdded(openbox);
            QVERIFY2(screen720.contains(frame), qPrintable(w->metaObject()->className()));
            QVERIFY2(!frame.intersects(bar720), qPrintable(w->metaObject()->className()));
        }
    }

    // A window at a design place that the time bar covers, where the bar
    // really lies (lower than the design has it, below a panel; or over the
    // design place itself): moved the least, clear of the bar, its frame on
    // the area; a design place clear of the bar is kept.
    void designPlaceClearOfTheTimeBar_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("frameIsDesigned"); // the design place is the frame's, else the client area's
        QTest::addColumn<QPoint>("design");
        QTest::addColumn<QPoint>("expected"); // the frame's top left corner
        const QRect screen(0, 0, 1024, 768);
        const QRect bar(40, 0, 901, 42);
        const QSize exam(920, 620);
        QTest::newRow("exam window below the bar: kept")
            << screen << bar << exam << true << QPoint(40, 46) << QPoint(40, 46);
        QTest::newRow("exam window, the bar lower: just below it")
            << QRect(0, 30, 1024, 738) << bar.translated(0, 30) << exam << true << QPoint(40, 46) << QPoint(40, 72);
        QTest::newRow("client place under the bar: just below it")
            << screen << bar << QSize(760, 557) << false << QPoint(70, 55) << QPoint(69, 42);
        QTest::newRow("under the bar's right end: to its right, the shorter way")
            << screen << bar << QSize(60, 80) << true << QPoint(930, 0) << QPoint(941, 0);
    }
    void designPlaceClearOfTheTimeBar() {
        QFETCH(QRect, area);
        QFETCH(QRect, bar);
        QFETCH(QSize, client);
        QFETCH(bool, frameIsDesigned);
        QFETCH(QPoint, design);
        QFETCH(QPoint, expected);
        const placement::Window w{client, QMargins(1, 20, 1, 1)};
        const QPoint at = frameIsDesigned ? placement::atFramePlace(w, design, area, {bar})
                                          : placement::atDesignPlace(w, design, area, {bar});
        QCOMPARE(w.frameAt(at).topLeft(), expected);
    }

    // The time bar where the screen is narrower than its design place and
    // width (at the top of the work area, 600 twips from its left edge, 13515
    // by 630 twips): it gives up its left margin first; narrower than the bar, it shows its design
    // in a scroll area as wide as the area, taller by the scroll bar, with
    // room across for its clock and every button.
    void timeBarOnNarrowScreens_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected"); // a height of 0: the design's and a scroll bar
        const QRect design(40, 0, 901, 42);
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << design;
        QTest::newRow("1024x768, a panel along the left")
            << QRect(0, 0, 1024, 768) << QRect(64, 0, 960, 768) << QRect(104, 0, 901, 42);
        QTest::newRow("921 across") << QRect(0, 0, 921, 600) << QRect(0, 0, 921, 600) << QRect(20, 0, 901, 42);
        QTest::newRow("901 across") << QRect(0, 0, 901, 600) << QRect(0, 0, 901, 600) << QRect(0, 0, 901, 42);
        QTest::newRow("819x614 (1024x768 at 125 %)")
            << QRect(0, 0, 819, 614) << QRect(0, 0, 819, 614) << QRect(0, 0, 819, 0);
        QTest::newRow("682x512 (1024x768 at 150 %)")
            << QRect(0, 0, 683, 512) << QRect(0, 0, 682, 512) << QRect(0, 0, 682, 0);
        QTest::newRow("800x600 right of a 1024x768")
            << QRect(1024, 0, 800, 600) << QRect(1024, 0, 800, 600) << QRect(1024, 0, 800, 0);
    }
    void timeBarOnNarrowScreens() {
        QFETCH(QRect, screen);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        fake::Environment env;
        Form42* bar = form<Form42>();
        if (expected.height() == 0)
            expected.setHeight(42 + bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
        const placement::Fit fit = bar->fit({screen, area}, {});
        QCOMPARE(QRect(fit.at, fit.client), expected);
        const QRect clockAndButtons = bar->Label5->geometry().united(bar->Label8->geometry());
        QVERIFY(clockAndButtons.width() <= fit.client.width());
    }

    // The time bar run on the test's screen (800 pixels across: narrower
    // than the bar): its strip follows its real height, every label and
    // button shows whole on the screen, the exam window and the answer pane
    // stay clear of it, and the training exit, clicked, ends the run and
    // frees the strip.
    void timeBarOnTheTestScreen() {
        fake::Environment env;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.width() < 600 / 15 + 13515 / 15, "the fixture: a screen narrower than the bar");
        examflow::startTraining(QStringLiteral("第1套"));
        Form42* bar = form<Form42>();
        QVERIFY(bar->Visible());
        QCOMPARE(bar->geometry().topLeft(), screen.topLeft());
        QCOMPARE(bar->width(), screen.width());
        QVERIFY(bar->height() > 42);
        QCOMPARE(env.placement.reserving, QList<QWidget*>{bar});
        QCOMPARE(env.placement.strip, bar->geometry());
        for (Label* l :
             {bar->Label5, bar->Label4, bar->Label3, bar->Label1, bar->Label2, bar->Label6, bar->Label7, bar->Label8}) {
            QVERIFY2(l->visibleRegion() == QRegion(l->rect()), qPrintable(l->Caption()));
            QVERIFY(screen.contains(QRect(l->mapToGlobal(QPoint()), l->size())));
        }
        Form16* exam = form<Form16>();
        QVERIFY(exam->Visible());
        QVERIFY(!runtime::frameRect(exam).intersects(bar->geometry()));
        exam->Image3_Click(); // the answer pane
        QVERIFY(form<Form20>()->Visible());
        QVERIFY(!runtime::frameRect(form<Form20>()).intersects(bar->geometry()));
        QTest::mouseClick(bar->Label8, Qt::LeftButton, {}, bar->Label8->rect().center()); // "退出"
        QVERIFY(!isLoaded<Form42>());
        QVERIFY(env.placement.reserving.isEmpty());
    }

    // The area whose windows lie on the screen once Qt's scale factor has
    // rounded their places and sizes to the screen's pixels.
    void inDevicePixels_data() {
        QTest::addColumn<QRect>("device");  // the area in the screen's own pixels
        QTest::addColumn<QPoint>("origin"); // the screen's top left corner
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << QPoint() << 1.0 << QRect(0, 0, 1024, 600);
        QTest::newRow("1024x768 at 150 %") << QRect(0, 0, 1024, 768) << QPoint() << 1.5 << QRect(0, 0, 682, 512);
        QTest::newRow("1024x768 at 125 %") << QRect(0, 0, 1024, 768) << QPoint() << 1.25 << QRect(0, 0, 819, 614);
        QTest::newRow("1366x768 at 125 %") << QRect(0, 0, 1366, 768) << QPoint() << 1.25 << QRect(0, 0, 1093, 614);
        QTest::newRow("1024x768 at 150 %, a top panel of 28 pixels")
            << QRect(0, 28, 1024, 740) << QPoint() << 1.5 << QRect(0, 19, 682, 493);
        QTest::newRow("1024x768 at 150 %, right of another screen")
            << QRect(1024, 0, 1024, 768) << QPoint(1024, 0) << 1.5 << QRect(1024, 0, 682, 512);
    }
    void inDevicePixels() {
        QFETCH(QRect, device);
        QFETCH(QPoint, origin);
        QFETCH(qreal, ratio);
        QFETCH(QRect, expected);
        // The area as Qt gives it: each place and size divided, rounded.
        const QPoint at =
            origin + QPoint(qRound((device.left() - origin.x()) / ratio), qRound((device.top() - origin.y()) / ratio));
        const QRect area(at, QSize(qRound(device.width() / ratio), qRound(device.height() / ratio)));
        QCOMPARE(placement::inDevicePixels(area, device, origin, ratio), expected);
    }

    // The analysis window takes the path every window takes: beside the
    // window that shows it, and cut to fit where the screen is too small.
    void analysisWindowFits() {
        fake::Environment env;
        Form9* analysis = form<Form9>();
        const QMargins openbox(1, 20, 1, 1);
        const QRect opener(20, 20, 300, 200);
        const QRect wide(0, 0, 1024, 768);
        const placement::Fit beside = analysis->fit({wide, wide, {}, opener, {opener}}, openbox);
        QCOMPARE(beside.client, analysis->designSize());
        const QRect frame = QRect(beside.at, beside.client).marginsAdded(openbox);
        QVERIFY(wide.contains(frame) && !frame.intersects(opener));
        const QRect tiny(0, 0, 400, 300);
        const placement::Fit cut = analysis->fit({tiny, tiny, {}, opener, {opener}}, openbox);
        QVERIFY(cut.client.width() < analysis->designSize().width());
        QVERIFY(tiny.contains(QRect(cut.at, cut.client).marginsAdded(openbox)));
    }

    // Beside a window with the frame counted: never off the screen, never
    // over the time bar where there is room, the frame's top in line with
    // the other window's.
    void besideWithFrames_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("other");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QList<QRect>>("avoid");
        const QMargins openbox(1, 20, 1, 1);
        // The practice pages' frames at their design places under openbox.
        const QRect choicePage(103, 70, 675, 444);
        const QRect taskPage(136, 136, 678, 461);
        const QRect bar(40, 0, 901, 42);
        const QRect pane(51, 43, 922, 641);
        for (const Screen& s : kScreens) {
            const QByteArray n(s.name);
            QTest::newRow(n + ": choice page") << s.area << choicePage << openbox << QList<QRect>{};
            QTest::newRow(n + ": task page") << s.area << taskPage << openbox << QList<QRect>{};
            QTest::newRow(n + ": task page, thick frame")
                << s.area << taskPage << QMargins(5, 37, 5, 5) << QList<QRect>{};
            QTest::newRow(n + ": answer pane under the time bar") << s.area << pane << openbox << QList<QRect>{bar};
        }
    }
    void besideWithFrames() {
        QFETCH(QRect, area);
        QFETCH(QRect, other);
        QFETCH(QMargins, margins);
        QFETCH(QList<QRect>, avoid);
        const placement::Window w{QSize(480, 360), margins};
        const QRect frame = w.frameAt(placement::beside(w, other, {other}, area, avoid));
        QVERIFY(area.contains(frame));
        for (const QRect& a : avoid) {
            if (area.bottom() - a.bottom() >= frame.height())
                QVERIFY(!frame.intersects(a));
        }
        if (frame.left() == other.right() + 9 || frame.right() == other.left() - 9)
            QCOMPARE(frame.top(), qBound(area.top(), other.top(), area.bottom() + 1 - frame.height()));
    }

    // ---- The on-top band -----------------------------------------------------------

    // A window lifted above a topmost window leaves the band as soon as that
    // window is gone from over it, whichever way, and whenever it hides.
    void liftEndsWithItsReason_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("topmost");
        QTest::addColumn<QString>("way");
        const QList<QPair<const char*, Opener>> windows{
            {"choice page", opener<Form40>()},   {"task page", opener<Form7>()},      {"basics page", opener<Form6>()},
            {"study window", opener<Form2>()},   {"unit quiz", opener<Form4>()},      {"unit review", opener<Form3>()},
            {"progress view", opener<Form15>()}, {"task analysis", opener<Form31>()}, {"answer pane", opener<Form20>()},
        };
        for (const auto& [name, open] : windows) {
            for (const char* topmost : {"analysis window", "exam window ticked"}) {
                for (const char* way :
                     {"close box", "hidden", "unloaded", "moved off", "minimised", "lifted one hides"})
                    QTest::addRow("%s / %s / %s", name, topmost, way)
                        << open << QString::fromLatin1(topmost) << QString::fromLatin1(way);
            }
        }
    }
    void liftEndsWithItsReason() {
        QFETCH(Opener, open);
        QFETCH(QString, topmost);
        QFETCH(QString, way);
        fake::Environment env;
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        Form* top = nullptr;
        if (topmost == QLatin1String("analysis window")) {
            top = form<Form9>();
        } else {
            Form16* exam = form<Form16>();
            exam->Check1(0)->click(); // "窗口总在最前"
            top = exam;
        }
        top->Show();
        centreFrameAt(top, centre);
        QVERIFY(onTop(top));

        Form* w = open();
        QVERIFY(w != top);
        w->Show();
        QVERIFY2(runtime::frameRect(w).intersects(runtime::frameRect(top)), "the fixture: it comes up under it");
        QVERIFY(onTop(w)); // lifted, not hidden behind it

        bool topStays = true; // still loaded, and on top by design
        if (way == QLatin1String("close box")) {
            top->close();
            topStays = isLoaded<Form9>() && top == form<Form9>();
        } else if (way == QLatin1String("hidden")) {
            top->Hide();
        } else if (way == QLatin1String("unloaded")) {
            top->Unload();
            topStays = false;
        } else if (way == QLatin1String("moved off")) {
            top->move(runtime::frameRect(w).bottomRight() + QPoint(50, 50));
        } else if (way == QLatin1String("minimised")) {
            top->showMinimized();
        } else {
            w->Hide();
            QVERIFY(!onTop(w));
            w->Show(); // where the topmost window still lies: lifted again
            QVERIFY(onTop(w));
            top->Hide();
        }
        QVERIFY(!onTop(w));
        if (topStays)
            QVERIFY(onTop(top));
        // It comes back up where the topmost window no longer is: not lifted.
        if (w->Visible()) {
            w->Hide();
            w->Show();
            QVERIFY(!onTop(w));
        }
    }

    // Only a window that stays on top by design and lifts the windows below
    // it lifts a window: a lifted window lifts nothing, and neither does the
    // time bar, which stays above the windows that come up under it.
    void liftsComeFromTopmostWindowsOnly() {
        fake::Environment env;
        Form9* analysis = form<Form9>();
        analysis->Show();
        analysis->move(0, 0);
        ProbeA* lifted = form<ProbeA>();
        lifted->setFixedSize(300, 200);
        lifted->move(runtime::frameRect(analysis).bottomRight() - QPoint(100, 100));
        lifted->Show();
        QVERIFY(onTop(lifted));
        ProbeB* other = form<ProbeB>();
        other->setFixedSize(100, 80);
        other->move(runtime::frameRect(lifted).bottomRight() - QPoint(50, 40));
        QVERIFY(!runtime::frameRect(other).intersects(runtime::frameRect(analysis)));
        other->Show();
        QVERIFY(!onTop(other)); // over the lifted window only

        analysis->Hide();
        other->Hide();
        lifted->Hide();
        Form42* timeBar = form<Form42>();
        timeBar->Show();
        QVERIFY(onTop(timeBar));
        other->move(timeBar->geometry().topLeft());
        other->Show();
        QVERIFY(runtime::frameRect(other).intersects(runtime::frameRect(timeBar)));
        QVERIFY(!onTop(other));
    }

    // The practice as a learner goes through it with the analysis window up:
    // after every step only windows under the analysis window are lifted, and
    // once it is closed nothing of the program is on top.
    void practiceWithTheAnalysisWindow() {
        fake::Environment env;
        const auto checkBand = [](const char* step) {
            Form9* analysis = isLoaded<Form9>() ? form<Form9>() : nullptr;
            const bool analysisUp = analysis && analysis->Visible();
            for (Form* f : Forms::loaded()) {
                if (f == analysis || !onTop(f))
                    continue;
                QVERIFY2(f->Visible() && analysisUp && runtime::frameRect(f).intersects(runtime::frameRect(analysis)),
                         qPrintable(QStringLiteral("%1: %2 on top").arg(step, f->metaObject()->className())));
            }
        };
        Form2* study = practiceflow::studyWindowAt(3, 4);
        Form40* choices = practiceflow::openChoicePage(study);
        Form9* analysis = practiceflow::choiceAnalysis(choices);
        QVERIFY(analysis->Visible() && onTop(analysis));
        checkBand("analysis of a choice");
        // Under the analysis window wherever they come up.
        analysis->move(runtime::frameRect(choices).center() - QPoint(100, 100));
        Form7* tasks = practiceflow::switchToTasks(choices);
        QVERIFY(tasks->Visible());
        checkBand("the task page");
        practiceflow::taskAnalysis(tasks);
        checkBand("analysis of a task");
        tasks->Command8_Click(); // "返回"
        QVERIFY(study->Visible());
        checkBand("back to the study window");
        choices = practiceflow::openChoicePage(study);
        checkBand("the choice page again");
        practiceflow::switchToTasks(choices);
        checkBand("the task page again");
        QVERIFY2(std::any_of(env.placement.onTop.begin(), env.placement.onTop.end(),
                             [&](QWidget* w) { return w != analysis; }),
                 "the fixture: some window came up under the analysis window");

        analysis->close();
        for (Form* f : Forms::loaded()) {
            if (f != analysis)
                QVERIFY2(!onTop(f), f->metaObject()->className());
        }
    }

    // ---- The session -------------------------------------------------------------

    void startPlatforms_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("platforms");
        QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
        QTest::newRow("Wayland with Xwayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland told by its display only")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without an X server")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << QByteArray("wayland");
        QTest::newRow("the learner's own choice")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << QByteArray();
        QTest::newRow("an empty choice is none")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "QT_QPA_PLATFORM="} << QByteArray("xcb;wayland");
        QTest::newRow("no session type, no Wayland") << QStringList{"DISPLAY=:0"} << QByteArray();
    }
    void startPlatforms() {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, platforms);
        QProcessEnvironment env;
        for (const QString& e : environment)
            env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        QCOMPARE(platform::startPlatforms(env), platforms);
        const QString notice = platform::startNotice(platforms, QStringLiteral("xcb"));
        QCOMPARE(notice.isEmpty(), platforms.isEmpty());
        if (!platforms.isEmpty()) {
            QVERIFY(notice.contains(QLatin1String("X11")));
            QVERIFY(platform::startNotice(platforms, QStringLiteral("wayland")).contains(QLatin1String("wayland")));
        }
    }
};

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
