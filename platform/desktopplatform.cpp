// The desktop implementation of the platform services.
#include "platform/boxtext.h"
#include "platform/drivec.h"
#include "platform/platform.h"
#include "platform/x11.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

// Where the program installed no host of its boxes: a box holds no window,
// has the screen's available area and stays where Qt puts it.
class NoBoxHost final : public BoxHost {
public:
    std::unique_ptr<Hold> hold(QWidget*) override { return std::make_unique<NoHold>(); }
    void setBoxOwner(QWidget*, QWidget*) override {}
    QSize boxRoom(const QScreen* screen) override { return screen->availableGeometry().size(); }
    void centreOn(QWidget*, const QWidget*) override {}
    void closing(QWidget*, QWidget*) override {}

private:
    class NoHold final : public Hold {
    public:
        bool loaded() const override { return true; }
    };
};

BoxHost* g_boxHost = nullptr;

BoxHost& boxHost() {
    static NoBoxHost none;
    return g_boxHost ? *g_boxHost : none;
}

// A message box that comes up centred on the window it was opened for, above
// every window of the program (the always-on-top ones included), wide
// enough for its whole title, and on the screen: a text too big for the
// screen is shown by its start and end. Its text is a BoxText in the place of
// Qt's label, which keeps the same text for Qt's copy of the box (Ctrl+C).
class ProgramMessageBox final : public QMessageBox {
public:
    explicit ProgramMessageBox(QWidget* ownerWindow) : m_owner(ownerWindow) {}

    void setWholeText(const QString& text) {
        m_whole = text;
        setText(text);
    }

    void reserveTitleWidth() {
        // Window managers draw titles in a larger face than the text and put
        // buttons and an icon beside them.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        const int width = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 160;
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                          grid->columnCount());
    }

    // However it closes (a button, Escape, the window manager's close, its
    // window unloaded), the window it was opened for has the keyboard back
    // before the box goes.
    void setVisible(bool visible) override {
        if (!visible && isVisible())
            boxHost().closing(this, m_owner);
        QMessageBox::setVisible(visible);
    }

protected:
    void showEvent(QShowEvent* e) override {
        takeTextsPlace();
        // The box is visible by now, so each text it is given is laid out at
        // once in its own font, at the width the box allows itself.
        const QScreen* screen = m_owner && m_owner->isVisible() ? m_owner->screen() : QGuiApplication::primaryScreen();
        if (screen && !m_whole.isEmpty()) {
            const QSize room = boxHost().boxRoom(screen);
            showText(boxtext::shortenedToFit(m_whole, [&](const QString& candidate) {
                showText(candidate);
                const QSize size = minimumSize(); // the box fixes its size to its text
                return size.width() <= room.width() && size.height() <= room.height();
            }));
        }
        QMessageBox::showEvent(e);
        boxHost().centreOn(this, m_owner);
    }

private:
    // Puts a BoxText where Qt's label is, once the box is laid out for good.
    void takeTextsPlace() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int index = grid && label ? grid->indexOf(label) : -1;
        if (m_text || index < 0)
            return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        m_text = new boxtext::BoxText(label);
        grid->addWidget(m_text, row, column, rows, columns);
        m_text->show();
        label->hide();
    }

    void showText(const QString& text) {
        if (m_text)
            m_text->setText(text);
        setText(text); // the box takes its size anew
    }

    QPointer<QWidget> m_owner;
    QString m_whole;
    boxtext::BoxText* m_text = nullptr;
};

class DesktopMessageBoxes final : public MessageBoxes {
public:
    Button show(QWidget* owner, const QString& text, int flags, const QString& title) override {
        QWidget* ownerWindow = owner ? owner->window() : nullptr;
        // The owner's handler waits here; the owner is not deleted meanwhile,
        // even when it is unloaded (the box then closes).
        BoxHost& host = boxHost();
        const std::unique_ptr<BoxHost::Hold> hold = host.hold(ownerWindow);
        // Not a child of its window: the box never dies with it.
        ProgramMessageBox box(ownerWindow);
        box.setWindowModality(Qt::ApplicationModal);
        host.setBoxOwner(&box, ownerWindow);
        box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title);
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        box.setTextFormat(Qt::PlainText);
        box.setWholeText(shown);
        const int icon = flags & 0x70;
        if (icon == MbIconQuestion)
            box.setIcon(QMessageBox::Question);
        else if (icon == MbIconWarning)
            box.setIcon(QMessageBox::Warning);
        else
            box.setIcon(QMessageBox::NoIcon);

        struct Choice {
            QPushButton* button;
            Button result;
        };
        std::vector<Choice> choices;
        const bool latin = flags & MbLatinButtons;
        const auto add = [&](const char* chinese, const char* english, QMessageBox::ButtonRole role, Button result) {
            const QString caption = latin ? QString::fromLatin1(english) : QString::fromUtf8(chinese);
            QPushButton* b = box.addButton(caption, role);
            b->setAccessibleName(caption);
            choices.push_back({b, result});
        };
        const int kind = flags & 0x0F;
        if (kind == MbYesNo) {
            add("是", "Yes", QMessageBox::YesRole, Button::Yes);
            add("否", "No", QMessageBox::NoRole, Button::No);
        } else if (kind == MbOkCancel) {
            add("确定", "OK", QMessageBox::AcceptRole, Button::Ok);
            add("取消", "Cancel", QMessageBox::RejectRole, Button::Cancel);
        } else {
            add("确定", "OK", QMessageBox::AcceptRole, Button::Ok);
        }
        const std::size_t def = (flags & MbDefButton2) && choices.size() > 1 ? 1 : 0;
        box.setDefaultButton(choices[def].button);
        box.setEscapeButton(choices.back().button);
        if (hold->loaded()) {
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            // The box belongs to its window for the window system (X11's
            // WM_TRANSIENT_FOR), whose window manager then gives that window
            // the keyboard when the box goes.
            if (ownerWindow && ownerWindow->isVisible() && ownerWindow->windowHandle()) {
                box.winId();
                box.windowHandle()->setTransientParent(ownerWindow->windowHandle());
            }
            box.reserveTitleWidth();
            box.exec();
        }
        for (const Choice& c : choices) {
            if (box.clickedButton() == c.button)
                return c.result;
        }
        return choices.back().result;
    }
};

bool startDetached(const QString& program, const QStringList& args, const QString& folder = {}) {
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    return p.startDetached();
}

class DesktopShell final : public Shell {
public:
    bool open(const QString& target, QWidget*, int) override {
        return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
    }
    bool openFolder(const QString& hostFolder) override {
        if (!QFileInfo(hostFolder).isDir())
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(hostFolder));
    }
};

class DesktopFileSystem final : public FileSystem {
public:
    explicit DesktopFileSystem(QString root) : m_root(std::move(root)) {}
    QString hostPath(const QString& windowsPath) const override { return mapDriveCPath(m_root, windowsPath); }
    bool folderExists(const QString& windowsPath) const override {
        const QString p = checkedPath(windowsPath);
        if (p.isEmpty())
            return false;
        const QFileInfo info(p);
        if (info.isDir())
            return succeed();
        // A plain missing folder needs no cause beyond the notice itself.
        m_error = info.exists() ? QStringLiteral("那里是一个同名的文件，不是文件夹。") : QString();
        return false;
    }
    bool createFolder(const QString& windowsPath) override {
        const QString p = checkedPath(windowsPath);
        if (p.isEmpty())
            return false;
        // The folder that stands for drive C is made on first use.
        if (!makeRoot())
            return false;
        if (QFileInfo(p).isDir())
            return succeed();
        const QByteArray native = QFile::encodeName(p);
        if (::mkdir(native.constData(), 0777) == 0)
            return succeed();
        m_error = cause(errno);
        return false;
    }
    bool setCurrentFolder(const QString& windowsPath) override {
        const QString p = checkedPath(windowsPath);
        if (p.isEmpty())
            return false;
        const QByteArray native = QFile::encodeName(p);
        if (::chdir(native.constData()) == 0)
            return succeed();
        m_error = cause(errno);
        return false;
    }
    QString lastError() const override { return m_error; }
    QString whyNotMade(const QString& windowsPath) const override {
        const QString p = checkedPath(windowsPath);
        if (p.isEmpty())
            return m_error;
        // The deepest folder that exists on the way, and what stands where
        // the next one should be made.
        QString inTheWay;
        const QString deepest = walkFolders(p, [this, &inTheWay](const QFileInfo& info) {
            if (info.exists() || info.isSymLink())
                inTheWay = notAFolder(info, m_root);
            return false;
        });
        if (!inTheWay.isEmpty())
            return inTheWay;
        if (deepest == p)
            return {};
        const QByteArray native = QFile::encodeName(deepest);
        struct statvfs fs {};
        if (::statvfs(native.constData(), &fs) == 0) {
            if (fs.f_flag & ST_RDONLY)
                return cause(EROFS);
            if (fs.f_bavail == 0 || (fs.f_files > 0 && fs.f_favail == 0))
                return cause(ENOSPC);
        }
        if (::access(native.constData(), W_OK | X_OK) != 0)
            return cause(errno);
        return {};
    }

private:
    // The host path, or empty with the reason in m_error.
    QString checkedPath(const QString& windowsPath) const {
        const QString& root = m_root;
        if (root.isEmpty()) {
            m_error = noDriveCRootReason();
            return {};
        }
        const QFileInfo rootInfo(root);
        if (rootInfo.isSymLink() && !rootInfo.exists()) {
            m_error = QStringLiteral("C盘文件夹（%1）是一个链接，链接的目标（%2）不存在，程序不使用它。")
                          .arg(QDir::toNativeSeparators(root), QDir::toNativeSeparators(rootInfo.symLinkTarget()));
            return {};
        }
        const QString p = hostPath(windowsPath);
        if (!p.isEmpty())
            return p;
        QString escape;
        bool dangling = false;
        const QString plain = mapDriveCPathUnchecked(root, windowsPath);
        if (!plain.isEmpty() && !staysInside(root, plain, &escape, &dangling)) {
            const QFileInfo link(escape);
            if (dangling)
                m_error = QStringLiteral("“%1”是一个链接，链接的目标不存在，程序不使用它。")
                              .arg(QDir::toNativeSeparators(escape));
            else if (link.isSymLink() && !link.exists())
                m_error = QStringLiteral("“%1”是一个指向C盘文件夹（%2）之外的链接，链接的目标（%3）也不存在，"
                                         "程序不使用它。")
                              .arg(QDir::toNativeSeparators(escape), QDir::toNativeSeparators(root),
                                   QDir::toNativeSeparators(link.symLinkTarget()));
            else
                m_error = QStringLiteral("“%1”是一个指向C盘文件夹（%2）之外的链接，程序不使用它。")
                              .arg(QDir::toNativeSeparators(escape), QDir::toNativeSeparators(root));
        } else
            m_error = QStringLiteral("这不是C盘上可以使用的文件夹名。");
        return {};
    }
    // Makes the folder that stands for drive C and the missing folders above
    // it, one by one so that a failure names its folder and its cause; makes
    // nothing through a link whose target does not exist.
    bool makeRoot() const {
        bool made = true;
        walkFolders(m_root, [this, &made](const QFileInfo& info) {
            const QByteArray native = QFile::encodeName(info.filePath());
            if (::mkdir(native.constData(), 0777) == 0)
                return true;
            const int error = errno;
            const QString why =
                error == EEXIST
                    ? notAFolder(info, m_root)
                    : QStringLiteral("无法建立“%1”：").arg(QDir::toNativeSeparators(info.filePath())) + cause(error);
            m_error = QStringLiteral("无法建立C盘文件夹（%1）。").arg(QDir::toNativeSeparators(m_root)) + why;
            made = false;
            return false;
        });
        return made;
    }
    bool succeed() const {
        m_error.clear();
        return true;
    }
    static QString cause(int error) {
        switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("没有权限。");
        case EEXIST:
            return QStringLiteral("那里已有一个同名的文件。");
        case ENOTDIR:
            return QStringLiteral("路径中有一个同名的文件，不是文件夹。");
        case ENOENT:
            return QStringLiteral("上一级文件夹不存在。");
        case ENOSPC:
            return QStringLiteral("磁盘空间不足。");
        case EROFS:
            return QStringLiteral("文件系统是只读的。");
        case ELOOP:
            return QStringLiteral("路径中的链接太多。");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
        }
    }
    QString m_root;
    mutable QString m_error;
};

class DesktopOffice final : public Office {
public:
    StartResult start(OfficeApp app, const QString& folder) override {
        QString program = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (program.isEmpty())
            return StartResult::NotInstalled;
        QString kind;
        switch (app) {
        case OfficeApp::Writer:
            kind = QStringLiteral("--writer");
            break;
        case OfficeApp::Calc:
            kind = QStringLiteral("--calc");
            break;
        case OfficeApp::Impress:
            kind = QStringLiteral("--impress");
            break;
        }
        return startDetached(program, {kind}, folder) ? StartResult::Started : StartResult::Failed;
    }
};

// Keeps a window out of task bars and pagers on X11 with the states
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER. The window
// manager reads a window's states when it takes the window on, and drops
// them when the window is hidden, so they go into the window's
// _NET_WM_STATE before every map; and since Qt makes a new X window when a
// window whose on-top hint changed is shown again, they are asked for once
// more from the window manager once the window is mapped.
class TaskbarSkipper final : public QObject {
public:
    explicit TaskbarSkipper(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        if (window->isVisible())
            askWindowManager();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The show event comes before Qt maps the window.
        if (watched == m_window && e->type() == QEvent::Show) {
            setBeforeMap();
            QMetaObject::invokeMethod(this, &TaskbarSkipper::askWindowManager, Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_window_t xWindow() const {
        const QWindow* handle = m_window->windowHandle();
        return handle && handle->handle() ? xcb_window_t(handle->winId()) : xcb_window_t(0);
    }

    // Adds the states to the unmapped window's _NET_WM_STATE, keeping those
    // that are there (Qt adds its own to them when it maps the window).
    void setBeforeMap() {
        xcb_connection_t* c = x11::connection();
        const xcb_window_t window = xWindow();
        if (!c || !window)
            return;
        const xcb_atom_t state = x11::atom(c, "_NET_WM_STATE");
        const xcb_atom_t skip[2] = {x11::atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                    x11::atom(c, "_NET_WM_STATE_SKIP_PAGER")};
        if (!state || !skip[0] || !skip[1])
            return;
        std::vector<xcb_atom_t> atoms;
        const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
            if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
                const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
            }
            std::free(reply);
        }
        for (const xcb_atom_t a : skip) {
            if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
                atoms.push_back(a);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                            atoms.data());
        xcb_flush(c);
    }

    // Asks the window manager to add the states to the shown window
    // (_NET_WM_STATE_ADD, from a normal application).
    void askWindowManager() {
        xcb_connection_t* c = x11::connection();
        const xcb_window_t window = xWindow();
        if (!c || !window || !m_window->isVisible())
            return;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = x11::atom(c, "_NET_WM_STATE");
        event.data.data32[0] = 1;
        event.data.data32[1] = x11::atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
        event.data.data32[2] = x11::atom(c, "_NET_WM_STATE_SKIP_PAGER");
        event.data.data32[3] = 1;
        const xcb_window_t root = x11::root(c);
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c);
    }

    QWidget* m_window;
};

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The link of a window stacked above another on Wayland to the window it
// belongs to (its transient parent, xdg-shell's parent), kept for the
// stacking alone. Qt's Wayland plugin closes every window that belongs to a
// window whose surface it destroys (a window unloaded, or made anew), as if
// the learner had closed it: the link is cut just before, and the window
// stays as it is.
class StackingLink final : public QObject {
public:
    // The link of `window`, made on first use; it lives as long as the window.
    static StackingLink* of(QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* link = dynamic_cast<StackingLink*>(child))
                return link;
        }
        return new StackingLink(window);
    }

    // Shows the shown window anew as one that belongs to `below`, which the
    // compositor maps on top and keeps above it (a program cannot restack
    // its windows on Wayland, and a window's parent is told when the window
    // is mapped).
    void showAbove(QWindow* below) {
        watch(below);
        m_window->hide();
        if (QWindow* handle = m_window->windowHandle())
            handle->setTransientParent(below);
        m_window->show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_below && e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            QWindow* handle = m_window->windowHandle();
            if (handle && handle->transientParent() == m_below)
                handle->setTransientParent(nullptr);
            watch(nullptr);
        }
        return false;
    }

private:
    explicit StackingLink(QWidget* window) : QObject(window), m_window(window) {}

    void watch(QWindow* below) {
        if (m_below)
            m_below->removeEventFilter(this);
        m_below = below;
        if (below)
            below->installEventFilter(this);
    }

    QWidget* m_window;
    QPointer<QWindow> m_below;
};

class DesktopPlacement final : public WindowPlacement {
public:
    void keepOnTop(QWidget* w) override { setOnTop(w, true); }
    void leaveTop(QWidget* w) override { setOnTop(w, false); }

    void keepOutOfTaskbar(QWidget* w) override {
        static constexpr const char* kOut = "lumbraOutOfTaskbar";
        if (!w || w->property(kOut).toBool())
            return;
        w->setProperty(kOut, true);
        new TaskbarSkipper(w);
    }

    void stackAbove(QWidget* w, QWidget* below) override {
        if (!onWayland())
            return;
        if (!w || !below || w == below || !w->isVisible() || !below->isVisible() || !w->windowHandle() ||
            !below->window()->windowHandle())
            return;
        StackingLink::of(w)->showAbove(below->window()->windowHandle());
    }

    void startMove(QWidget* w) override {
        if (!onWayland() || !w || !w->isVisible())
            return;
        if (QWindow* handle = w->window()->windowHandle())
            handle->startSystemMove();
    }

    void reserveTop(QWidget* w, const QRect& strip) override {
        xcb_connection_t* c = x11::connection();
        if (!c || !w || !w->windowHandle())
            return;
        const auto window = xcb_window_t(w->winId());
        const xcb_atom_t partial = x11::atom(c, "_NET_WM_STRUT_PARTIAL");
        const xcb_atom_t strut = x11::atom(c, "_NET_WM_STRUT");
        if (!partial || !strut)
            return;
        if (strip.isEmpty()) {
            xcb_delete_property(c, window, partial);
            xcb_delete_property(c, window, strut);
            xcb_flush(c);
            return;
        }
        // In the X server's pixels, from the top of the root window: Qt's
        // scale factor multiplies the program's.
        const qreal ratio = w->windowHandle()->devicePixelRatio();
        const auto scaled = [ratio](int v) { return quint32(std::lround(v * ratio)); };
        const quint32 bottom = scaled(strip.bottom() + 1);
        // left, right, top, bottom; then the start and end of each: the
        // left's and right's in y, the top's and bottom's in x.
        const quint32 partialValues[12] = {
            0, 0, bottom, 0, 0, 0, 0, 0, scaled(strip.left()), scaled(strip.right() + 1) - 1, 0, 0};
        const quint32 strutValues[4] = {0, 0, bottom, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, partial, XCB_ATOM_CARDINAL, 32, 12, partialValues);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, strut, XCB_ATOM_CARDINAL, 32, 4, strutValues);
        xcb_flush(c);
    }

    Active activeWindow() override {
        xcb_connection_t* c = x11::connection();
        const xcb_atom_t active = c ? x11::atom(c, "_NET_ACTIVE_WINDOW") : xcb_atom_t(XCB_ATOM_NONE);
        if (active == XCB_ATOM_NONE)
            return Active::Unknown;
        const xcb_window_t root = x11::root(c);
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, active, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool told = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4;
        const xcb_window_t window = told ? *static_cast<const xcb_window_t*>(xcb_get_property_value(reply)) : 0;
        std::free(reply);
        if (!told)
            return Active::Unknown;
        if (window == XCB_WINDOW_NONE)
            return Active::None;
        for (const QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->handle() && xcb_window_t(w->winId()) == window)
                return Active::Ours;
        }
        // A window gone (destroyed, the window manager not told yet) has
        // the keyboard of no program.
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
        const bool exists = attributes != nullptr;
        std::free(attributes);
        std::free(error);
        return exists ? Active::Other : Active::None;
    }

    bool activateOnceShown(QWidget* w, int ms) override {
        xcb_connection_t* c = x11::connection();
        QWindow* handle = w ? w->windowHandle() : nullptr;
        const xcb_atom_t active = c && handle ? x11::atom(c, "_NET_ACTIVE_WINDOW") : xcb_atom_t(XCB_ATOM_NONE);
        if (active == XCB_ATOM_NONE)
            return false;
        const auto window = xcb_window_t(handle->winId());
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            xcb_generic_error_t* error = nullptr;
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
            const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
            if (error) {
                std::free(error);
                return false;
            }
            if (viewable)
                break;
            if (waited.elapsed() >= ms)
                return false;
            QThread::msleep(2);
        }
        // As Qt asks: from an application, at the time of the X event last
        // handled (the learner's key or click), from the window that has the
        // keyboard now.
        QScreen* screen = handle->screen();
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        const auto time = native && screen
                              ? quint32(reinterpret_cast<quintptr>(native->nativeResourceForScreen("apptime", screen)))
                              : quint32(XCB_CURRENT_TIME);
        const QWindow* focus = QGuiApplication::focusWindow();
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = active;
        event.data.data32[0] = 1;
        event.data.data32[1] = time;
        event.data.data32[2] = focus && focus->handle() ? xcb_window_t(focus->winId()) : XCB_WINDOW_NONE;
        const xcb_window_t root = x11::root(c);
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c);
        return true;
    }

private:
    static void setOnTop(QWidget* w, bool on) {
        if (!w || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
            return;
        // QWidget::setWindowFlags would destroy and hide the window; the
        // window system's window takes the hint as it is.
        const Qt::WindowFlags flags = w->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
        w->overrideWindowFlags(flags);
        if (QWindow* handle = w->windowHandle())
            handle->setFlags(flags);
    }
};

class ClockRandom final : public Random {
public:
    ClockRandom() : m_engine(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000)) {}
    double next() override { return static_cast<double>(m_engine()) / 4294967296.0; }

private:
    std::mt19937 m_engine;
};

class DesktopMenus final : public Menus {
public:
    void popup(QMenu* menu, const QPoint& globalPos) override {
        if (menu)
            menu->exec(globalPos);
    }
};

class DesktopApplication final : public Application {
public:
    void quit() override { QCoreApplication::exit(0); }
};

struct Desktop {
    DesktopMessageBoxes messages;
    DesktopShell shell;
    DesktopFileSystem files{driveCRoot()};
    DesktopOffice office;
    DesktopPlacement placement;
    ClockRandom random;
    DesktopMenus menus;
    DesktopApplication application;
};

Services& current() {
    static Services s;
    return s;
}

void fillMissing(Services& s) {
    static std::unique_ptr<Desktop> desktop;
    if (s.messages && s.shell && s.files && s.office && s.placement && s.random && s.menus && s.application)
        return;
    if (!desktop)
        desktop = std::make_unique<Desktop>();
    if (!s.messages)
        s.messages = &desktop->messages;
    if (!s.shell)
        s.shell = &desktop->shell;
    if (!s.files)
        s.files = &desktop->files;
    if (!s.office)
        s.office = &desktop->office;
    if (!s.placement)
        s.placement = &desktop->placement;
    if (!s.random)
        s.random = &desktop->random;
    if (!s.menus)
        s.menus = &desktop->menus;
    if (!s.application)
        s.application = &desktop->application;
}

} // namespace

std::unique_ptr<FileSystem> driveCFileSystem(const QString& root) { return std::make_unique<DesktopFileSystem>(root); }

std::unique_ptr<MessageBoxes> desktopMessageBoxes() { return std::make_unique<DesktopMessageBoxes>(); }

void installBoxHost(BoxHost* host) { g_boxHost = host; }

std::unique_ptr<WindowPlacement> desktopPlacement() { return std::make_unique<DesktopPlacement>(); }

std::unique_ptr<Menus> desktopMenus() { return std::make_unique<DesktopMenus>(); }

Services& services() {
    Services& s = current();
    fillMissing(s);
    return s;
}

void install(const Services& s) { current() = s; }

} // namespace platform
