#include "common/fontcheck.h"

#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

namespace fontcheck {

QList<Family> installed() {
    QList<Family> out;
    for (const QString& name : QFontDatabase::families())
        out.append({name, QFontDatabase::writingSystems(name)});
    return out;
}

QString missingChineseNotice(const QList<Family>& fonts) {
    const bool covered = std::any_of(fonts.begin(), fonts.end(), [](const Family& f) {
        return f.writingSystems.contains(QFontDatabase::SimplifiedChinese);
    });
    if (covered)
        return {};
    return QStringLiteral("No installed font covers Chinese, so the texts of Lumbra show as empty boxes.\n"
                          "\n"
                          "Install a Chinese font, for example with\n"
                          "    sudo apt install fonts-noto-cjk\n"
                          "and start Lumbra again.");
}

bool tellWhenChineseMissing(const QList<Family>& fonts) {
    const QString notice = missingChineseNotice(fonts);
    if (notice.isEmpty())
        return false;
    std::fprintf(stderr, "lumbra: %s\n", qPrintable(notice));
    platform::messages().show(nullptr, notice, platform::MbOk | platform::MbIconWarning | platform::MbLatinButtons,
                              QString());
    return true;
}

} // namespace fontcheck
