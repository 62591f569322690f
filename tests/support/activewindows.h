// What a learner sees of the keyboard on a real X server: which window has
// it, as the window manager says it (the root window's _NET_ACTIVE_WINDOW),
// heard change by change from a process of its own while the test runs; and
// another program's window beside the program's, where the learner may go.
// For the tests that run on Xvfb with a window manager (xsession.h).
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

class ActiveWindows {
public:
    ActiveWindows();
    ~ActiveWindows();
    ActiveWindows(const ActiveWindows&) = delete;
    ActiveWindows& operator=(const ActiveWindows&) = delete;

    // Why nothing can be heard; empty when listening.
    QString skipReason() const { return m_skip; }

    struct Change {
        qint64 at;      // ms since listening began
        quint32 window; // 0: none
        QString name;   // "none", "other", the class of the program's window ("QMessageBox" for a box), or "?"
    };
    // Forgets what was heard so far.
    void clear() { m_changes.clear(); }
    // What was heard, once the event loop has run.
    const QList<Change>& changes() const { return m_changes; }
    // The windows that had the keyboard, in order, a window that had it
    // twice in a row once, and a "none" that lasted less than `briefMs`
    // before a window had it left out: window managers take the keyboard to
    // no window for a moment as they pass it on.
    QStringList held(int briefMs = 50) const;
    // The window that the X server's keyboard belongs to now (after the
    // event loop has run): the name of the last change heard.
    QString now() const { return m_changes.isEmpty() ? QString() : m_changes.last().name; }

    // The name used for another program's window.
    void nameOther(quint32 window) { m_other = window; }

private:
    class Names;
    void read();
    QString nameOf(quint32 window) const;

    QProcess m_spy;
    QElapsedTimer m_clock;
    QList<Change> m_changes;
    QByteArray m_pending;
    quint32 m_other = 0;
    QString m_skip;
    Names* m_names = nullptr;
};

// Another program with a window (xmessage), beside the program on the
// test's X server, where the learner goes as by the desktop's task bar.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    QString skipReason() const { return m_skip; }
    quint32 window() const { return m_window; }
    // The learner goes there, as a task bar's button does (xdotool
    // windowactivate: the window manager's own activation).
    void activate() const;
    // The pointer put on its window, where a window manager that gives the
    // keyboard to the window under the pointer finds it.
    void pointAt() const;

private:
    QProcess m_process;
    quint32 m_window = 0;
    QString m_skip;
};
