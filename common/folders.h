// Folders of drive C that a window makes and enters, or opens in the file
// manager: the steps for what exists now, and a notice box for each failure
// that names the folder, where it is on this machine and the cause. The mock
// exam's windows use them for their examinee, material and answer folders,
// the Access task window for its own examinee folder.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace folders {

// The root of drive C.
inline const QString kDriveRoot = QStringLiteral("c:\\");

// The steps that make a folder and enter it, for what exists now.
struct FolderStep {
    enum Kind { Create, Enter } kind;
    QString folder;
    bool operator==(const FolderStep&) const = default;
};
// The steps for `folder` under `parent` (a folder of the drive's root).
std::vector<FolderStep> folderSteps(const QString& folder, const QString& parent, bool folderExists, bool parentExists,
                                    bool driveExists = true);

// Whether the program makes a folder: a notice that such a folder is missing
// says why it could not be made.
using MadeByProgram = bool (*)(const QString& windowsFolder);

// The text of a notice about a folder: what failed with the folder's drive-C
// name ("无法创建文件夹：c:\verid"), then where that folder is on this machine
// and the cause the file system found (for a missing folder that the program
// makes, why it could not be made).
QString folderNotice(const QString& what, const QString& windowsFolder, MadeByProgram madeByProgram);
// Opens a folder of drive C (Windows form) in the file manager. A folder that
// is missing, or a file manager that does not start, gets a notice box.
bool openFolder(QWidget* owner, const QString& windowsFolder, MadeByProgram madeByProgram);
// Makes `folder` (and `parent` under the drive's root) where missing and makes
// it the current folder. A step that fails gets a notice box naming the folder
// and the cause; the remaining steps are skipped.
bool makeAndEnterFolder(QWidget* owner, const QString& folder, const QString& parent, MadeByProgram madeByProgram);

} // namespace folders
