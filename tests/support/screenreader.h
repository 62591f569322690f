// A stand-in for a screen reader on the desktop: it switches the program's
// accessibility on, as the desktop's bridge does when a screen reader runs,
// hears every event the program sends, and finds and works the program's
// objects through their accessible interfaces alone.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

namespace screenreader {

struct Event {
    QAccessible::Event type;
    QAccessible::Role role; // of the object the event is about, when it came
    QString name;           // of that object, when it came
    QString description;    // of that object, when it came
    const QObject* object;  // the widget (for an item, its list)
    int child;              // the item's row, or -1
    bool topLevel;          // the widget is a window
    bool windowShown;       // the widget's window was on screen
    bool keyboardFocus;     // the widget had the keyboard focus
};

// Hears what the program lets out to the desktop's bridge (what passes its
// accessibility gate), from its construction to its end.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    QList<Event> events;
    // What was announced, in order: the names of the notifications shown.
    QStringList announcements() const;
    // Descriptions of the events that a screen reader should never hear:
    // events from a window that was not on screen (but its own hiding), a
    // name or description told again unchanged, focus told for an object
    // without the keyboard focus.
    QStringList noise() const;
};

// The window on screen named `name`, or null.
QAccessibleInterface* window(const QString& name);
// The first object under `root` (root excluded) that is not invisible and is
// named `name`, of role `role` unless that is NoRole; or null.
QAccessibleInterface* find(QAccessibleInterface* root, const QString& name,
                           QAccessible::Role role = QAccessible::NoRole);
// Runs the object's press action, then lets deferred work run.
void press(QAccessibleInterface* object);
// The objects under `root` (root included) that claim the keyboard focus.
QList<QAccessibleInterface*> focused(QAccessibleInterface* root);

} // namespace screenreader
