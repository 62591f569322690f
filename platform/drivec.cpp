#include "platform/drivec.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString driveCRoot() {
    const QByteArray env = qgetenv("LUMBRA_DRIVE_C");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/lumbra/drive_c");
}

namespace {

bool validComponent(const QString& c) {
    if (c.isEmpty() || c == QLatin1String(".") || c == QLatin1String(".."))
        return false;
    for (QChar ch : c) {
        if (ch.unicode() < 0x20)
            return false;
        switch (ch.unicode()) {
        case '<': case '>': case ':': case '"': case '|': case '?': case '*':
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
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}

} // namespace

QString mapDriveCPath(const QString& root, const QString& windowsPath) {
    if (root.isEmpty() || windowsPath.size() < 2)
        return {};
    if (windowsPath.at(0).toLower() != QLatin1Char('c') || windowsPath.at(1) != QLatin1Char(':'))
        return {};
    QString rest = windowsPath.mid(2);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!rest.isEmpty() && !rest.startsWith(QLatin1Char('\\')))
        return {}; // "c:folder" is relative to the drive's current folder
    const QStringList parts = rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path = QDir::cleanPath(root);
    for (const QString& raw : parts) {
        // Windows ignores trailing blanks and dots of a name.
        QString part = raw;
        while (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.')))
            part.chop(1);
        if (!validComponent(part))
            return {};
        path += QLatin1Char('/') + existingSpelling(path, part);
    }
    return path;
}

} // namespace platform
