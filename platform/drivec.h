// Drive C of the old system, kept as a folder of the learner's own.
//
// Windows paths such as "c:\verid\32569226" map to <root>/verid/32569226.
// Names compare without regard to case, as on Windows: "c:\Verid" and
// "c:\verid" are one folder. Texts shown to the learner keep the Windows form.
#pragma once

#include <QString>

namespace platform {

// The folder that stands for drive C: $LUMBRA_DRIVE_C when set, otherwise
// "drive_c" under the user's data folder (~/.local/share/lumbra/drive_c).
QString driveCRoot();

// Maps a Windows path on drive C to a host path under `root`. Each component
// takes the spelling of an existing entry that equals it without regard to
// case. Returns an empty text for anything that is not a plain path on drive
// C: another drive, a relative path, "." or ".." components, or characters
// that Windows does not allow in names.
QString mapDriveCPath(const QString& root, const QString& windowsPath);

} // namespace platform
