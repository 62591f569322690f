// A minimal Qt window program: one window, painted once, then it ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class Window : public QWidget {
public:
    // The clock was started in main before QApplication was built, so the elapsed time covers
    // startup through the first paint.
    explicit Window(QElapsedTimer clock) : m_clock(clock) { resize(640, 440); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(22, 92, 170));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("全国计算机等级考试"));
        // Only the first paint schedules the report; m_done keeps later repaints to drawing only.
        if (!m_done) {
            m_done = true;
            // A zero-delay timer runs after this handler returns to the event loop, so the first
            // paint has completed.
            QTimer::singleShot(0, [this] {
                std::printf("first-paint-ms %lld\n", static_cast<long long>(m_clock.elapsed()));
                std::fflush(stdout);
                // exit(0) ends the event loop, so exec in main returns 0.
                QCoreApplication::exit(0);
            });
        }
    }

private:
    QElapsedTimer m_clock;
    bool m_done = false;
};

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    Window w(clock);
    w.show();
    return QApplication::exec();
}
