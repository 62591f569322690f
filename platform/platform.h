// Platform services that the windows use: message boxes, the shell, the file
// system on "drive C", the office programs, window placement, random numbers,
// pop-up menus and the end of the program.
//
// Every service is a small interface. The desktop implementation lives in
// desktopplatform.cpp; tests install fakes, so no test ever blocks on a modal
// box, starts a process or waits for the clock.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QScreen;
class QWidget;

namespace platform {

// ---- Message boxes -------------------------------------------------------

// The message-box flags the windows pass, as the old toolkit wrote them.
enum MessageFlags : int {
    MbOk = 0x00,
    MbOkCancel = 0x01,
    MbYesNo = 0x04,
    MbIconQuestion = 0x20,
    MbIconWarning = 0x30,
    MbDefButton2 = 0x100,
    // The program's own: buttons captioned in Latin letters ("OK"), for a box
    // that must read without a Chinese font.
    MbLatinButtons = 0x10000,
};

enum class Button { Ok, Cancel, Yes, No };

// Title shown on a box that has no title of its own.
inline constexpr const char* kProgramTitle = "Lumbra";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns the button pressed. `title` empty means
    // the box has no title of its own and shows the program title.
    virtual Button show(QWidget* owner, const QString& text, int flags, const QString& title) = 0;
};

// The desktop's message boxes: real modal boxes, each with its own event
// loop, above every window of the program and centred on their owner.
std::unique_ptr<MessageBoxes> desktopMessageBoxes();

// What the desktop's message boxes need of the program's windows, which live
// above the platform: the window runtime installs its own as its first window
// is made (common/boxhost.h). Until then a box holds no window, has the
// screen's available area and comes up where Qt puts it.
class BoxHost {
public:
    virtual ~BoxHost() = default;

    // Held while a box is open for a window: the window's handler waits for
    // the box, and the window is not deleted meanwhile, even when it is
    // unloaded (the box then closes).
    class Hold {
    public:
        virtual ~Hold() = default;
        // Whether the window is still loaded (true for no window).
        virtual bool loaded() const = 0;
    };
    // Holds `window` (may be null) until the hold is destroyed.
    virtual std::unique_ptr<Hold> hold(QWidget* window) = 0;
    // Tags `box` with the window it was opened for (may be null), so that
    // it closes when that window is unloaded.
    virtual void setBoxOwner(QWidget* box, QWidget* window) = 0;
    // The largest client area a box may have on `screen`: the area where
    // the program places its windows, less the box's frame.
    virtual QSize boxRoom(const QScreen* screen) = 0;
    // Moves the shown box to the middle of `window` (the screen when there is
    // none), kept on the screen with its frame.
    virtual void centreOn(QWidget* box, const QWidget* window) = 0;
    // The shown box is about to close: the keyboard goes back to `window`
    // (may be null) before the box leaves the screen.
    virtual void closing(QWidget* box, QWidget* window) = 0;
};

// The host of the desktop's boxes from now on; null for none.
void installBoxHost(BoxHost* host);

// ---- Shell --------------------------------------------------------------

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address or a "mailto:" address with the desktop's handler.
    // `owner` and `showCommand` are recorded for the caller's sake; the
    // desktop decides how the browser or mail client comes up.
    virtual bool open(const QString& target, QWidget* owner, int showCommand) = 0;
    // Opens a host folder in the desktop's file manager (a new window).
    virtual bool openFolder(const QString& hostFolder) = 0;
};

// ---- File system: drive C -------------------------------------------------

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Host path for a Windows path on drive C ("c:\verid\32569226"), or an
    // empty text when the path is not one the program may touch (see
    // drivec.h: links that lead out of drive C included).
    virtual QString hostPath(const QString& windowsPath) const = 0;
    virtual bool folderExists(const QString& windowsPath) const = 0;
    virtual bool createFolder(const QString& windowsPath) = 0;
    virtual bool setCurrentFolder(const QString& windowsPath) = 0;
    // Why the last call above failed or found no folder, in words for the
    // learner ("已有同名的文件", "没有权限", …); empty after a success.
    virtual QString lastError() const = 0;
    // Why the folder could not be made as things stand ("文件系统是只读的。",
    // "没有权限。", …), found without making anything; empty when nothing is
    // seen in its way.
    virtual QString whyNotMade(const QString& windowsPath) const = 0;
};

// ---- Office programs ------------------------------------------------------

enum class OfficeApp { Writer, Calc, Impress };

enum class StartResult { Started, NotInstalled, Failed };

class Office {
public:
    virtual ~Office() = default;
    // Starts the program detached, in `hostWorkingFolder`, with a new document.
    virtual StartResult start(OfficeApp app, const QString& hostWorkingFolder) = 0;
};

// ---- Window placement -------------------------------------------------------

class WindowPlacement {
public:
    virtual ~WindowPlacement() = default;
    // Puts the window into the always-on-top band, or takes it out of it;
    // either keeps its place, its size and whether it is shown.
    virtual void keepOnTop(QWidget* window) = 0;
    virtual void leaveTop(QWidget* window) = 0;
    // From now on task bars and pagers leave the window out whenever it is
    // shown; how it takes the focus and the keyboard, and whether it is in
    // the on-top band, stay as they are.
    virtual void keepOutOfTaskbar(QWidget* window) = 0;
    // Where the window system keeps no window above the others (Wayland),
    // puts the shown `window` above the shown `below` as far as a program
    // can: shows it anew as a window that belongs to `below`, which the
    // window system stacks above `below`, also whenever the learner brings
    // `below` forward. It belongs to `below` only for its stacking: it stays
    // shown when `below` hides, and when the window system's window of
    // `below` is destroyed (unloaded, or made anew) it belongs to no window
    // until it is stacked again. Where windows stay on top (X11) the on-top
    // band keeps it above, and this does nothing.
    virtual void stackAbove(QWidget* window, QWidget* below) = 0;
    // Where the window system places the windows itself and the program
    // cannot move them (Wayland), lets the learner move the window by the
    // pointer whose button was just pressed in it, as by a title bar (the
    // window system's own move, which ends when the button is released).
    // Nothing elsewhere, where the program places the window.
    virtual void startMove(QWidget* window) = 0;
    // While `strip` is not empty, that strip along the top of the screen
    // (in the program's pixels; runtime::keepTopStrip gives it) is the
    // shown window's as a desktop panel's is: maximised windows of other
    // programs and the windows the window manager places keep out of it. An
    // empty strip gives it back. The window's own place, size and on-top
    // state do not change.
    virtual void reserveTop(QWidget* window, const QRect& strip) = 0;

    // Which window has the keyboard as the window system says it (on X11 the
    // root window's _NET_ACTIVE_WINDOW, which the window manager alone
    // writes): none, one of the program's, another program's; Unknown where
    // the window system does not say (Wayland, a window manager without the
    // property).
    enum class Active { Unknown, None, Ours, Other };
    virtual Active activeWindow() = 0;
    // For a window the program has just shown and asked to activate: Qt asks
    // the window system only once it hears that the window is on screen,
    // which may be after the program has hidden the window the learner
    // worked in, and the window manager chooses another window meanwhile.
    // This waits a short while (at most `ms`) until the window system shows
    // the window and asks at once, ahead of whatever the program does next;
    // false where it cannot (not X11, or the window manager is late).
    virtual bool activateOnceShown(QWidget* window, int ms) = 0;
};

// The desktop's: the window's stay-on-top flag, changed on the window system's
// window in place (a shown window stays up and is not created anew); the
// strip reserved on X11 with the window's struts (_NET_WM_STRUT_PARTIAL and
// _NET_WM_STRUT), and nowhere else. Out of the taskbar on X11 with the
// window's _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER, set
// before every map and asked for again once mapped; Wayland has no such
// hint. Stacked above another window on Wayland as its child (xdg-shell's
// parent), shown anew; moved by the pointer on Wayland with the
// compositor's interactive move.
std::unique_ptr<WindowPlacement> desktopPlacement();

// ---- Windows lost from outside --------------------------------------------

// From now on calls `lost`, after the event that told it, with each
// top-level window of the program whose window the window system lost
// without the program's doing: on X11 one that another program destroyed
// (XDestroyWindow, as `xdotool windowclose` does), which Qt takes for
// merely not exposed. Qt goes on as if the window were there; `lost`
// decides what becomes of it. Nothing is watched elsewhere. A later call
// replaces `lost`.
void watchWindowsLost(std::function<void(QWidget*)> lost);

// ---- Random numbers -------------------------------------------------------

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// ---- Pop-up menus ---------------------------------------------------------

class Menus {
public:
    virtual ~Menus() = default;
    // Pops the menu up at a global position and returns when it closes.
    virtual void popup(QMenu* menu, const QPoint& globalPos) = 0;
};

// The desktop's: the menu's own event loop until it closes.
std::unique_ptr<Menus> desktopMenus();

// ---- The program itself -----------------------------------------------------

class Application {
public:
    virtual ~Application() = default;
    // Ends the program at once; no handler of any window runs.
    virtual void quit() = 0;
};

struct Services {
    MessageBoxes* messages = nullptr;
    Shell* shell = nullptr;
    FileSystem* files = nullptr;
    Office* office = nullptr;
    WindowPlacement* placement = nullptr;
    Random* random = nullptr;
    Menus* menus = nullptr;
    Application* application = nullptr;
};

// The services in use. The desktop ones are installed on first use unless a
// test has installed its own.
Services& services();
void install(const Services& s);

inline MessageBoxes& messages() { return *services().messages; }
inline Shell& shell() { return *services().shell; }
inline FileSystem& files() { return *services().files; }
inline Office& office() { return *services().office; }
inline WindowPlacement& placement() { return *services().placement; }
inline Random& random() { return *services().random; }
inline Menus& menus() { return *services().menus; }
inline Application& application() { return *services().application; }

} // namespace platform
