#include "common/folders.h"

#include "common/notice.h"
#include "platform/platform.h"

#include <QDir>

namespace folders {

std::vector<FolderStep> folderSteps(const QString& folder, const QString& parent, bool folderExists, bool parentExists,
                                    bool driveExists) {
    using S = FolderStep;
    if (folderExists)
        return {{S::Enter, folder}};
    if (parentExists)
        return {{S::Enter, parent}, {S::Create, folder}, {S::Enter, folder}};
    std::vector<FolderStep> steps;
    // Drive C always exists on Windows; here the folder that stands for it is
    // made on first use.
    if (!driveExists)
        steps.push_back({S::Create, kDriveRoot});
    steps.insert(
        steps.end(),
        {{S::Enter, kDriveRoot}, {S::Create, parent}, {S::Enter, parent}, {S::Create, folder}, {S::Enter, folder}});
    return steps;
}

QString folderNotice(const QString& what, const QString& windowsFolder, MadeByProgram madeByProgram) {
    platform::FileSystem& fs = platform::files();
    QString cause = fs.lastError();
    // A folder of the program's own that is missing could not be made.
    if (cause.isEmpty() && madeByProgram(windowsFolder) && !fs.folderExists(windowsFolder))
        cause = fs.whyNotMade(windowsFolder);
    QString text = what + windowsFolder;
    const QString host = fs.hostPath(windowsFolder);
    if (!host.isEmpty())
        text += QStringLiteral("\r\n本机位置：") + QDir::toNativeSeparators(host);
    if (!cause.isEmpty())
        text += QStringLiteral("\r\n原因：") + cause;
    return text;
}

bool openFolder(QWidget* owner, const QString& windowsFolder, MadeByProgram madeByProgram) {
    platform::FileSystem& fs = platform::files();
    if (!fs.folderExists(windowsFolder)) {
        runtime::notice(owner, folderNotice(QStringLiteral("文件夹不存在："), windowsFolder, madeByProgram));
        return false;
    }
    const QString host = fs.hostPath(windowsFolder);
    if (!platform::shell().openFolder(host)) {
        runtime::notice(owner, QStringLiteral("无法在文件管理器中打开文件夹：") + windowsFolder +
                                   QStringLiteral("\r\n本机位置：") + QDir::toNativeSeparators(host));
        return false;
    }
    return true;
}

bool makeAndEnterFolder(QWidget* owner, const QString& folder, const QString& parent, MadeByProgram madeByProgram) {
    platform::FileSystem& fs = platform::files();
    const auto steps =
        folderSteps(folder, parent, fs.folderExists(folder), fs.folderExists(parent), fs.folderExists(kDriveRoot));
    for (const FolderStep& step : steps) {
        if (step.kind == FolderStep::Create && !fs.createFolder(step.folder)) {
            runtime::notice(owner, folderNotice(QStringLiteral("无法创建文件夹："), step.folder, madeByProgram));
            return false;
        }
        if (step.kind == FolderStep::Enter && !fs.setCurrentFolder(step.folder)) {
            runtime::notice(owner, folderNotice(QStringLiteral("无法进入文件夹："), step.folder, madeByProgram));
            return false;
        }
    }
    return true;
}

} // namespace folders
