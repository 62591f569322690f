/*
 * Turns the settings into the folder that stands for drive C, maps Windows paths on drive C to
 * host paths under that folder, and checks that the existing part of a host path does not leave
 * the folder through symbolic links. driveCRoot caches what resolveDriveCRoot gives for the
 * environment. mapDriveCPath first runs mapDriveCPathUnchecked, which checks each component and
 * takes an existing entry's spelling, then staysInside. staysInside walks the existing prefix of
 * the path, comparing canonical paths, and uses danglesInside to follow dangling links a bounded
 * number of times. walkFolders and notAFolder serve callers that make the folders along a path and
 * must describe what stands in the way.
 */
#include "platform/drivec.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString resolveDriveCRoot(const QString& setting, const QString& xdgDataHome, const QString& home,
                          const QString& workingFolder) {
    // A non-empty setting is final even when it cannot be used: a relative setting with no
    // absolute working folder gives an empty root and does not fall back to XDG_DATA_HOME or HOME.
    if (!setting.isEmpty()) {
        if (QDir::isAbsolutePath(setting))
            return QDir::cleanPath(setting);
        if (workingFolder.isEmpty() || !QDir::isAbsolutePath(workingFolder))
            return {};
        // For example, "data/c" in "/home/me/work" gives "/home/me/work/data/c"; cleanPath also
        // folds "..", so "../c" gives "/home/me/c".
        return QDir::cleanPath(workingFolder + QLatin1Char('/') + setting);
    }
    if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome + QStringLiteral("/lumbra/drive_c"));
    // A HOME such as "/" or "//" cleans to "/" and is refused.
    if (!home.isEmpty() && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QLatin1String("/"))
        return QDir::cleanPath(home + QStringLiteral("/.local/share/lumbra/drive_c"));
    return {};
}

QString driveCRoot() {
    // A function-local static, so the environment and the working folder are read at the first
    // call only, and later changes to them do not move the root.
    static const QString root =
        resolveDriveCRoot(qEnvironmentVariable("LUMBRA_DRIVE_C"), qEnvironmentVariable("XDG_DATA_HOME"),
                          qEnvironmentVariable("HOME"), QDir::currentPath());
    return root;
}

QString noDriveCRootReason() {
    return QStringLiteral("没有可用的数据文件夹来存放C盘的文件夹（环境变量HOME和XDG_DATA_HOME都没有设置为"
                          "绝对路径）。请设置HOME，或用LUMBRA_DRIVE_C指定一个文件夹。");
}

namespace {

// Rejects empty names, "." and "..", control characters below 0x20 and the listed punctuation;
// slashes and backslashes never reach here because the caller splits on them.
bool validComponent(const QString& c) {
    if (c.isEmpty() || c == QLatin1String(".") || c == QLatin1String(".."))
        return false;
    for (QChar ch : c) {
        if (ch.unicode() < 0x20)
            return false;
        switch (ch.unicode()) {
        case '<':
        case '>':
        case ':':
        case '"':
        case '|':
        case '?':
        case '*':
            return false;
        default:
            break;
        }
    }
    return true;
}

// The spelling under `dir` of an entry named `name` without regard to case;
// `name` itself when there is none.
QString existingSpelling(const QString& dir, const QString& name) {
    // The exact spelling is tried first, so the folder is listed only on a miss; where several
    // entries differ only in case, the listing's order decides which one is taken.
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    // QDir::System lists links whose target is gone as well.
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}

} // namespace

QString mapDriveCPath(const QString& root, const QString& windowsPath) {
    const QString path = mapDriveCPathUnchecked(root, windowsPath);
    // An empty result from the unchecked mapping means the Windows path itself was refused;
    // otherwise staysInside decides by following links.
    if (path.isEmpty() || !staysInside(root, path))
        return {};
    return path;
}

QString mapDriveCPathUnchecked(const QString& root, const QString& windowsPath) {
    // Fewer than two characters cannot hold "c:".
    if (root.isEmpty() || windowsPath.size() < 2)
        return {};
    // The drive letter is compared lower-cased, so "C:" and "c:" both pass.
    if (windowsPath.at(0).toLower() != QLatin1Char('c') || windowsPath.at(1) != QLatin1Char(':'))
        return {};
    QString rest = windowsPath.mid(2);
    // Forward slashes count as backslashes, so "c:/a/b" maps like "c:\a\b".
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('\\')))
        return {}; // "c:folder" is relative to the drive's current folder
    // Empty parts are skipped, so doubled separators are folded, and "c:" or "c:\" alone maps to
    // the root itself.
    const QStringList parts = rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path = QDir::cleanPath(root);
    for (const QString& raw : parts) {
        // Windows ignores trailing blanks and dots of a name.
        QString part = raw;
        // For example, "name. " becomes "name"; a part made only of dots or blanks, such as "..",
        // becomes empty and is refused below.
        while (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')))
            part.chop(1);
        if (!validComponent(part))
            return {};
        // The path grows one component at a time, so each lookup lists the folder already spelled
        // as on disk; once a component does not exist, the later ones keep their given spelling,
        // because listing a missing folder finds no entries.
        path += QLatin1Char('/') + existingSpelling(path, part);
    }
    return path;
}

namespace {

bool staysInsideFollowing(const QString& root, const QString& hostPath, QString* escape, bool* dangling, int depth);

// Whether the missing target of the dangling link `link` would lie inside
// `root`, following at most a few links on the way there.
bool danglesInside(const QString& root, const QString& link, int depth) {
    // The cap ends cycles of links: after 8 hops the target counts as not inside, and the caller
    // then reports the link as leading outside.
    if (depth > 8)
        return false;
    // Qt gives the link's target as an absolute path, so it can be checked like any host path.
    const QString target = QDir::cleanPath(QFileInfo(link).symLinkTarget());
    // The target goes through the same walk, so a chain of links is followed; escape and dangling
    // are not reported for these inner steps.
    return !target.isEmpty() && staysInsideFollowing(root, target, nullptr, nullptr, depth + 1);
}

} // namespace

bool staysInside(const QString& root, const QString& hostPath, QString* escape, bool* dangling) {
    return staysInsideFollowing(root, hostPath, escape, dangling, 0);
}

namespace {

bool staysInsideFollowing(const QString& root, const QString& hostPath, QString* escape, bool* dangling, int depth) {
    // Both paths are cleaned so that "root/" and "root/./a" compare as text.
    const QString base = QDir::cleanPath(root);
    const QString path = QDir::cleanPath(hostPath);
    // The separator is part of the prefix, so root "/d/c" does not take "/d/cc".
    if (path != base && !path.startsWith(base + QLatin1Char('/')))
        return false;
    const QFileInfo rootInfo(base);
    if (!rootInfo.exists()) {
        if (!rootInfo.isSymLink())
            return true; // nothing below a missing root exists
        // The root itself is a link whose target is gone: nothing is made there.
        if (escape)
            *escape = base;
        if (dangling)
            *dangling = false;
        return false;
    }
    const QString canonicalRoot = rootInfo.canonicalFilePath();
    // The part below the root is walked from the top down, so the first entry that leads out is
    // the one reported.
    const QStringList parts = path.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = base;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QFileInfo info(current);
        // A dangling link does not exist but is a link, so it is still checked here; only a truly
        // missing entry ends the walk.
        if (!info.exists() && !info.isSymLink())
            return true;                               // the rest does not exist yet
        const QString real = info.canonicalFilePath(); // empty for a dangling link
        // Canonical paths are compared with the canonical root, so a root that is itself reached
        // through links still matches: with /d/c linked to /mnt/c, the entry /d/c/a resolves to
        // /mnt/c/a and passes.
        if (real.isEmpty() || (real != canonicalRoot && !real.startsWith(canonicalRoot + QLatin1Char('/')))) {
            if (escape)
                *escape = current;
            if (dangling)
                *dangling = real.isEmpty() && danglesInside(root, current, depth);
            return false;
        }
    }
    return true;
}

} // namespace

QString walkFolders(const QString& hostPath, const std::function<bool(const QFileInfo&)>& notFolder) {
    // Starts at "/" so that a path whose first component already stops the walk returns "/".
    QString walked = QStringLiteral("/");
    QString path;
    for (const QString& part : hostPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        // isDir follows links, so a link to a folder counts as a folder. notFolder is asked only
        // about what is not a folder, and its false ends the walk: for "/home/me/x", where x is a
        // file it does not replace, the result is "/home/me".
        if (!info.isDir() && !notFolder(info))
            break;
        walked = path;
    }
    return walked;
}

QString notAFolder(const QFileInfo& info, const QString& root) {
    const QString where = QDir::toNativeSeparators(info.filePath());
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("“%1”是一个链接，链接的目标不存在。").arg(where);
    // Compares text lengths: an entry longer than the root lies below it and is named a file "of
    // the same name"; the root itself, or anything above it, is called a plain file.
    return (info.filePath().size() > root.size() ? QStringLiteral("“%1”是一个同名的文件，不是文件夹。")
                                                 : QStringLiteral("“%1”是一个文件，不是文件夹。"))
        .arg(where);
}

} // namespace platform
