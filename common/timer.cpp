#include "common/timer.h"

#include "common/form.h"

#include <QTimer>

namespace {
bool g_manual = false;
}

Timer::Timer(QObject* owner, int intervalMs, bool enabled, std::function<void()> handler)
    : QObject(owner), m_handler(std::move(handler)), m_interval(intervalMs) {
    m_clock = new QTimer(this);
    m_clock->setTimerType(Qt::PreciseTimer);
    connect(m_clock, &QTimer::timeout, this, &Timer::fire);
    setEnabled(enabled);
}

void Timer::setManualClock(bool manual) { g_manual = manual; }

void Timer::setEnabled(bool on) {
    m_enabled = on;
    rearm();
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    rearm();
}

void Timer::rearm() {
    m_clock->stop();
    if (m_enabled && m_interval > 0 && !g_manual)
        m_clock->start(m_interval);
}

void Timer::fire() {
    if (!m_enabled || m_inHandler || !m_handler)
        return;
    m_inHandler = true;
    runtime::dispatch(qobject_cast<QWidget*>(parent()), m_handler);
    m_inHandler = false;
}
