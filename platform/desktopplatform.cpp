// The desktop implementation of the platform services.
#include "platform/drivec.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <random>

namespace platform {
namespace {

class DesktopMessageBoxes final : public MessageBoxes {
public:
    Button show(QWidget* owner, const QString& text, int flags, const QString& title) override {
        QMessageBox box(owner ? owner->window() : nullptr);
        box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title);
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        box.setText(shown);
        box.setTextFormat(Qt::PlainText);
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
        const auto add = [&](const char* caption, QMessageBox::ButtonRole role, Button result) {
            QPushButton* b = box.addButton(QString::fromUtf8(caption), role);
            b->setAccessibleName(QString::fromUtf8(caption));
            choices.push_back({b, result});
        };
        const int kind = flags & 0x0F;
        if (kind == MbYesNo) {
            add("是", QMessageBox::YesRole, Button::Yes);
            add("否", QMessageBox::NoRole, Button::No);
        } else if (kind == MbOkCancel) {
            add("确定", QMessageBox::AcceptRole, Button::Ok);
            add("取消", QMessageBox::RejectRole, Button::Cancel);
        } else {
            add("确定", QMessageBox::AcceptRole, Button::Ok);
        }
        const std::size_t def = (flags & MbDefButton2) && choices.size() > 1 ? 1 : 0;
        box.setDefaultButton(choices[def].button);
        box.setEscapeButton(choices.back().button);
        box.exec();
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
    QString hostPath(const QString& windowsPath) const override {
        return mapDriveCPath(driveCRoot(), windowsPath);
    }
    bool folderExists(const QString& windowsPath) const override {
        const QString p = hostPath(windowsPath);
        return !p.isEmpty() && QFileInfo(p).isDir();
    }
    bool createFolder(const QString& windowsPath) override {
        const QString p = hostPath(windowsPath);
        if (p.isEmpty())
            return false;
        // The root that stands for drive C is made on first use.
        QDir().mkpath(driveCRoot());
        return QDir().mkdir(p) || QFileInfo(p).isDir();
    }
    bool setCurrentFolder(const QString& windowsPath) override {
        const QString p = hostPath(windowsPath);
        return !p.isEmpty() && QDir::setCurrent(p);
    }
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
        case OfficeApp::Writer: kind = QStringLiteral("--writer"); break;
        case OfficeApp::Calc: kind = QStringLiteral("--calc"); break;
        case OfficeApp::Impress: kind = QStringLiteral("--impress"); break;
        }
        return startDetached(program, {kind}, folder) ? StartResult::Started : StartResult::Failed;
    }
};

class DesktopPlacement final : public WindowPlacement {
public:
    void keepOnTop(QWidget* w) override {
        if (!w || (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return;
        const bool wasVisible = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (wasVisible)
            w->show(); // changing the flags hides a visible window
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
    DesktopFileSystem files;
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
    if (!s.messages) s.messages = &desktop->messages;
    if (!s.shell) s.shell = &desktop->shell;
    if (!s.files) s.files = &desktop->files;
    if (!s.office) s.office = &desktop->office;
    if (!s.placement) s.placement = &desktop->placement;
    if (!s.random) s.random = &desktop->random;
    if (!s.menus) s.menus = &desktop->menus;
    if (!s.application) s.application = &desktop->application;
}

} // namespace

Services& services() {
    Services& s = current();
    fillMissing(s);
    return s;
}

void install(const Services& s) {
    current() = s;
}

} // namespace platform
