#include "support/activewindows.h"

#include "support/bykeys.h"

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace {

QString xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The class of each window of the program as it came on screen, kept after
// the window is gone (a box is destroyed as it closes, before the window
// manager's word on it is read).
class ActiveWindows::Names final : public QObject {
public:
    Names() { QCoreApplication::instance()->installEventFilter(this); }
    QString of(quint32 window) const { return m_names.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowHandle())
                m_names.insert(quint32(w->windowHandle()->winId()), QString::fromLatin1(w->metaObject()->className()));
        }
        return false;
    }

private:
    QHash<quint32, QString> m_names;
};

ActiveWindows::ActiveWindows() : m_names(new Names) {
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        m_skip = QStringLiteral("xprop is not installed (scripts/setup.sh installs x11-utils)");
        return;
    }
    m_clock.start();
    QObject::connect(&m_spy, &QProcess::readyReadStandardOutput, &m_spy, [this] { read(); });
    m_spy.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    if (!m_spy.waitForStarted(10000))
        m_skip = QStringLiteral("xprop did not start");
    else if (!bykeys::until([this] { return !m_changes.isEmpty(); }, 10000))
        m_skip = QStringLiteral("xprop says nothing of the active window");
}

ActiveWindows::~ActiveWindows() {
    m_spy.kill();
    m_spy.waitForFinished(5000);
    delete m_names;
}

void ActiveWindows::read() {
    m_pending += m_spy.readAllStandardOutput();
    static const QRegularExpression id(QStringLiteral("# (0x[0-9a-fA-F]+)"));
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromLocal8Bit(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (!line.startsWith(QLatin1String("_NET_ACTIVE_WINDOW")))
            continue;
        // "not found": no window manager has named one yet.
        const QRegularExpressionMatch m = id.match(line);
        const auto window = m.hasMatch() ? quint32(m.captured(1).toUInt(nullptr, 16)) : 0u;
        m_changes.append({m_clock.elapsed(), window, nameOf(window)});
    }
}

QString ActiveWindows::nameOf(quint32 window) const {
    if (window == 0)
        return QStringLiteral("none");
    if (window == m_other)
        return QStringLiteral("other");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QWindow* handle = w->windowHandle();
        if (handle && handle->handle() && quint32(handle->winId()) == window)
            return QString::fromLatin1(w->metaObject()->className());
    }
    const QString known = m_names->of(window);
    return known.isEmpty() ? QStringLiteral("?") : known;
}

QStringList ActiveWindows::held(int briefMs) const {
    QStringList out;
    for (int i = 0; i < m_changes.size(); ++i) {
        const Change& c = m_changes.at(i);
        const bool brief = i + 1 < m_changes.size() && m_changes.at(i + 1).at - c.at < briefMs;
        if (c.window == 0 && brief)
            continue;
        if (out.isEmpty() || out.last() != c.name)
            out.append(c.name);
    }
    return out;
}

OtherProgram::OtherProgram() {
    for (const char* tool : {"xmessage", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_skip = QStringLiteral("%1 is not installed (scripts/setup.sh installs x11-utils and xdotool)")
                         .arg(QString::fromLatin1(tool));
            return;
        }
    }
    // Its title tells it from the program's windows: xmessage names no
    // process id on its window.
    const QString title = QStringLiteral("another program %1").arg(QCoreApplication::applicationPid());
    m_process.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-title"), title, QStringLiteral("-geometry"), QStringLiteral("320x120+640+600"),
                     QStringLiteral("-buttons"), QString(), QStringLiteral("another program")});
    if (!m_process.waitForStarted(10000)) {
        m_skip = QStringLiteral("xmessage did not start");
        return;
    }
    bykeys::until(
        [&] {
            m_window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                QStringLiteral("^%1$").arg(title)})
                           .section(QLatin1Char('\n'), 0, 0)
                           .toUInt();
            return m_window != 0;
        },
        10000);
    if (m_window == 0)
        m_skip = QStringLiteral("xmessage's window did not come up");
}

OtherProgram::~OtherProgram() {
    m_process.kill();
    m_process.waitForFinished(5000);
}

void OtherProgram::activate() const { xdotool({QStringLiteral("windowactivate"), QString::number(m_window)}); }

void OtherProgram::pointAt() const {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(m_window), QStringLiteral("40"),
             QStringLiteral("40")});
}
