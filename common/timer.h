// A window's timer. Its handler runs on every tick of the clock, or when a
// test fires it. A tick that comes while the handler is still running (a
// modal box inside it, say) is dropped: the handler never re-enters itself.
#pragma once

#include <QObject>

#include <functional>

class QTimer;

class Timer : public QObject {
    Q_OBJECT
public:
    // A timer enabled in the window's design starts counting when the window
    // loads, that is when the window builds it.
    Timer(QObject* owner, int intervalMs, bool enabled, std::function<void()> handler);

    bool Enabled() const { return m_enabled; }
    // True arms the timer (counting starts afresh), false stops it.
    void setEnabled(bool on);
    int Interval() const { return m_interval; }
    void setInterval(int ms);

    // Runs one tick now, as the clock would; a disabled timer does not tick.
    void fire();

    // With manual clocks no timer counts by itself; ticks come from fire().
    static void setManualClock(bool manual);

private:
    void rearm();

    QTimer* m_clock = nullptr;
    std::function<void()> m_handler;
    int m_interval;
    bool m_enabled = false;
    bool m_inHandler = false;
};
