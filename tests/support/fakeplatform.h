// Test doubles of the platform services, and the environment every window
// test runs in: fakes installed, clocks manual, a temporary drive C, and all
// windows and the item store discarded afterwards.
#pragma once

#include "platform/platform.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

class QMenu;
class QWidget;

namespace fake {

struct Box {
    QWidget* owner;
    QString text;
    int flags;
    QString title; // as passed; empty = the program title
};

class MessageBoxes : public platform::MessageBoxes {
public:
    platform::Button show(QWidget* owner, const QString& text, int flags, const QString& title) override;
    // Answers for the next boxes, in order; a box with no scripted answer is
    // answered with its default button.
    std::deque<platform::Button> answers;
    // Runs while a box is "open" (to test what happens meanwhile).
    std::function<void(const Box&)> whileOpen;
    QList<Box> shown;
};

struct Opened {
    QString target;
    QWidget* owner;
    int showCommand;
};

class Shell : public platform::Shell {
public:
    bool open(const QString& target, QWidget* owner, int showCommand) override;
    bool openFolder(const QString& hostFolder) override;
    QList<Opened> opened;
    QStringList folders;
    bool folderResult = true;
};

class FileSystem : public platform::FileSystem {
public:
    explicit FileSystem(QString root) : m_root(std::move(root)) {}
    QString hostPath(const QString& windowsPath) const override;
    bool folderExists(const QString& windowsPath) const override;
    bool createFolder(const QString& windowsPath) override;
    bool setCurrentFolder(const QString& windowsPath) override;
    QString lastError() const override { return m_error; }
    QString whyNotMade(const QString& windowsPath) const override;
    QString root() const { return m_root; }
    bool failCreate = false;
    bool failChange = false;
    QStringList currentFolders; // every folder made current, in order

private:
    QString m_root;
    mutable QString m_error;
};

class Office : public platform::Office {
public:
    platform::StartResult start(platform::OfficeApp app, const QString& folder) override;
    QList<QPair<platform::OfficeApp, QString>> started;
    platform::StartResult result = platform::StartResult::Started;
};

class WindowPlacement : public platform::WindowPlacement {
public:
    // Record the window and change its flag, or its strip, through the
    // desktop's placement.
    void keepOnTop(QWidget* w) override;
    void leaveTop(QWidget* w) override;
    void reserveTop(QWidget* w, const QRect& strip) override;
    // Record the window and keep it out of the taskbar, stack it or start
    // its move, through the desktop's placement (which stacks and moves only
    // on Wayland).
    void keepOutOfTaskbar(QWidget* w) override;
    void stackAbove(QWidget* w, QWidget* below) override;
    void startMove(QWidget* w) override;
    // The window system's word, through the desktop's placement.
    Active activeWindow() override { return m_desktop->activeWindow(); }
    bool activateOnceShown(QWidget* w, int ms) override { return m_desktop->activateOnceShown(w, ms); }
    QList<QWidget*> onTop;                    // every window put on top, in order
    QList<QWidget*> left;                     // every window taken out of the band, in order
    QList<QWidget*> reserving;                // the windows that reserve a strip now
    QRect strip;                              // the strip last reserved
    QList<QWidget*> outOfTaskbar;             // every window kept out of the taskbar
    QList<QPair<QWidget*, QWidget*>> stacked; // every window stacked, and above which, in order
    QList<QWidget*> moves;                    // every window whose move was started, in order

private:
    std::unique_ptr<platform::WindowPlacement> m_desktop = platform::desktopPlacement();
};

class Random : public platform::Random {
public:
    double next() override;
    std::deque<double> values; // empty: 0.0
};

class Menus : public platform::Menus {
public:
    void popup(QMenu* menu, const QPoint& pos) override { popped.append({menu, pos}); }
    QList<QPair<QMenu*, QPoint>> popped;
};

class Application : public platform::Application {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

// Installs the fakes for the lifetime of the object.
class Environment {
public:
    Environment();
    ~Environment();

    MessageBoxes messages;
    Shell shell;
    FileSystem* files = nullptr;
    Office office;
    WindowPlacement placement;
    Random random;
    Menus menus;
    Application application;

    // Uses another file system service (the desktop's, say) from now on.
    void useFileSystem(platform::FileSystem* fs);

    // Runs pending deferred work (deleteLater, the idle check).
    static void settle();

private:
    QTemporaryDir m_driveC;
    std::unique_ptr<FileSystem> m_files;
};

} // namespace fake
