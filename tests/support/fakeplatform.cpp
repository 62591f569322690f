#include "support/fakeplatform.h"

#include "common/form.h"
#include "common/itemstore.h"
#include "common/timer.h"
#include "common/translations.h"
#include "common/vb.h"
#include "platform/drivec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace fake {

platform::Button MessageBoxes::show(QWidget* owner, const QString& text, int flags, const QString& title) {
    const Box box{owner, text, flags, title};
    shown.append(box);
    // As the desktop's box: the owner lives while its box is open, and a box
    // whose owner is unloaded meanwhile closes with its escape button.
    HandlerScope scope(owner ? owner->window() : nullptr);
    if (whileOpen)
        whileOpen(box);
    const int kind = flags & 0x0F;
    if (owner && !scope.loaded()) {
        if (!answers.empty())
            answers.pop_front();
        return kind == platform::MbYesNo      ? platform::Button::No
               : kind == platform::MbOkCancel ? platform::Button::Cancel
                                              : platform::Button::Ok;
    }
    if (!answers.empty()) {
        const platform::Button b = answers.front();
        answers.pop_front();
        return b;
    }
    if (kind == platform::MbYesNo)
        return (flags & platform::MbDefButton2) ? platform::Button::No : platform::Button::Yes;
    return platform::Button::Ok;
}

bool Shell::open(const QString& target, QWidget* owner, int showCommand) {
    opened.append({target, owner, showCommand});
    return true;
}

bool Shell::openFolder(const QString& hostFolder) {
    folders.append(hostFolder);
    return folderResult;
}

QString FileSystem::hostPath(const QString& windowsPath) const { return platform::mapDriveCPath(m_root, windowsPath); }

bool FileSystem::folderExists(const QString& windowsPath) const {
    const QString p = hostPath(windowsPath);
    const bool exists = !p.isEmpty() && QFileInfo(p).isDir();
    m_error.clear();
    return exists;
}

bool FileSystem::createFolder(const QString& windowsPath) {
    const QString p = hostPath(windowsPath);
    if (failCreate || p.isEmpty() || !(QDir().mkdir(p) || QFileInfo(p).isDir())) {
        m_error = QStringLiteral("没有权限。");
        return false;
    }
    m_error.clear();
    return true;
}

QString FileSystem::whyNotMade(const QString& windowsPath) const {
    return failCreate && !folderExists(windowsPath) ? QStringLiteral("没有权限。") : QString();
}

bool FileSystem::setCurrentFolder(const QString& windowsPath) {
    const QString p = hostPath(windowsPath);
    if (failChange || p.isEmpty() || !QFileInfo(p).isDir()) {
        m_error = QStringLiteral("没有权限。");
        return false;
    }
    m_error.clear();
    currentFolders.append(p);
    return true;
}

platform::StartResult Office::start(platform::OfficeApp app, const QString& folder) {
    started.append({app, folder});
    return result;
}

void WindowPlacement::keepOnTop(QWidget* w) {
    onTop.append(w);
    m_desktop->keepOnTop(w);
}

void WindowPlacement::leaveTop(QWidget* w) {
    left.append(w);
    m_desktop->leaveTop(w);
}

void WindowPlacement::reserveTop(QWidget* w, const QRect& s) {
    reserving.removeAll(w);
    if (!s.isEmpty()) {
        reserving.append(w);
        strip = s;
    }
    m_desktop->reserveTop(w, s);
}

void WindowPlacement::keepOutOfTaskbar(QWidget* w) {
    outOfTaskbar.append(w);
    m_desktop->keepOutOfTaskbar(w);
}

void WindowPlacement::stackAbove(QWidget* w, QWidget* below) {
    stacked.append(qMakePair(w, below));
    m_desktop->stackAbove(w, below);
}

void WindowPlacement::startMove(QWidget* w) {
    moves.append(w);
    m_desktop->startMove(w);
}

double Random::next() {
    if (values.empty())
        return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
}

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so at every show.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

Environment::Environment() {
    static const bool quiet = [] {
        g_previousHandler = qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(quiet);
    m_files = std::make_unique<FileSystem>(m_driveC.path());
    files = m_files.get();
    platform::Services s;
    s.messages = &messages;
    s.shell = &shell;
    s.files = files;
    s.office = &office;
    s.placement = &placement;
    s.random = &random;
    s.menus = &menus;
    s.application = &application;
    platform::install(s);
    Timer::setManualClock(true);
    vb::installFontSubstitutions();
    translations::installQtChinese();
    store().reset();
}

Environment::~Environment() {
    Forms::unloadAll();
    settle();
    store().reset();
    platform::install(platform::Services{});
}

void Environment::useFileSystem(platform::FileSystem* fs) {
    platform::Services s = platform::services();
    s.files = fs;
    platform::install(s);
}

void Environment::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace fake
