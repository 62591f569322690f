#include "study/outlines.h"

#include "content/library.h"

#include <QJsonArray>
#include <QJsonObject>

namespace study {

std::optional<std::vector<ChapterOutline>> parseOutlines(const QByteArray& json, QString* error) {
    const auto fail = [error](const QString& what) {
        if (error)
            *error = what;
        return std::nullopt;
    };
    QString why;
    const auto root = content::parseObject(json, &why);
    if (!root)
        return fail(why);
    const QJsonValue chapters = root->value(QStringLiteral("chapters"));
    if (!chapters.isArray())
        return fail(QStringLiteral("no chapters"));
    std::vector<ChapterOutline> out;
    int n = 0;
    for (const QJsonValue& v : chapters.toArray()) {
        ++n;
        const QJsonObject o = v.toObject();
        const QJsonValue subject = o.value(QStringLiteral("subject"));
        const QJsonValue position = o.value(QStringLiteral("position"));
        const QJsonValue lines = o.value(QStringLiteral("outline"));
        if (!subject.isDouble() || !position.isDouble() || !content::isLines(lines) || lines.toArray().isEmpty())
            return fail(QStringLiteral("chapter %1 is malformed").arg(n));
        out.push_back({subject.toInt(), position.toInt(), o.value(QStringLiteral("chapter")).toString(),
                       content::joinLines(lines.toArray())});
    }
    return out;
}

const std::vector<ChapterOutline>& outlines() {
    static const std::vector<ChapterOutline> all =
        parseOutlines(content::embedded(QStringLiteral("study/outlines.json"))).value_or(std::vector<ChapterOutline>{});
    return all;
}

} // namespace study
