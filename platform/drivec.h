// Drive C of the old system, kept as a folder of the learner's own.
//
// Windows paths such as "c:\verid\32569226" map to <root>/verid/32569226.
// Names compare without regard to case, as on Windows: "c:\Verid" and
// "c:\verid" are one folder. Texts shown to the learner keep the Windows form.
// Nothing the program creates, enters or opens lies outside the root: a path
// whose existing part leads out of it through a symbolic link is refused.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFileInfo;

namespace platform {

class FileSystem;

// The file system service on the drive C rooted at `root` (the desktop's runs
// on driveCRoot()); an empty root is a machine with no usable data folder.
std::unique_ptr<FileSystem> driveCFileSystem(const QString& root);

// The folder that stands for drive C, from the settings: `setting`
// ($LUMBRA_DRIVE_C) made absolute against `workingFolder` when it is
// relative; otherwise "lumbra/drive_c" under `xdgDataHome` ($XDG_DATA_HOME)
// when that is absolute, or under `home`/.local/share when $HOME is an
// absolute folder other than "/". Empty when none of them is usable.
QString resolveDriveCRoot(const QString& setting, const QString& xdgDataHome, const QString& home,
                          const QString& workingFolder);
// The root of this run, resolved from the environment at the first call
// (main makes that call at start, before any folder is entered).
QString driveCRoot();
// Why driveCRoot() is empty, in words for the learner.
QString noDriveCRootReason();

// Maps a Windows path on drive C to a host path under `root`. Each component
// takes the spelling of an existing entry that equals it without regard to
// case. Returns an empty text for anything that is not a plain path on drive
// C (another drive, a relative path, "." or ".." components, characters that
// Windows does not allow in names) and for a path whose existing part leads
// outside `root` (links followed).
QString mapDriveCPath(const QString& root, const QString& windowsPath);
// The same mapping without the check of links (to name a refused path).
QString mapDriveCPathUnchecked(const QString& root, const QString& windowsPath);
// Whether the existing part of `hostPath`, links followed, lies inside `root`.
// A link whose target does not exist counts as leading out: nothing is made
// through it. On false, `escape` (when given) is told the first entry that
// leads out (the root itself when it is such a link), and `dangling` whether
// that entry is a link to a place inside `root` that does not exist (rather
// than a link to somewhere outside).
bool staysInside(const QString& root, const QString& hostPath, QString* escape = nullptr, bool* dangling = nullptr);

// Walks the folders on the way to the absolute host path `hostPath`, from
// the top down ("/home", "/home/me", …, `hostPath`): past each that is a
// folder (a link to a folder counts as one), and past each that is not for
// as long as `notFolder`, told what stands there, returns true (having made
// the folder, say). Returns the last path walked past ("/" before any).
QString walkFolders(const QString& hostPath, const std::function<bool(const QFileInfo&)>& notFolder);
// What stands at `info` in the way of a folder, in words: a link whose target
// does not exist, or a file (one "of the same name" below `root`, where the
// program's own folders belong).
QString notAFolder(const QFileInfo& info, const QString& root);

} // namespace platform
