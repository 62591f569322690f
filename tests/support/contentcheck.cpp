#include "support/contentcheck.h"

#include "content/library.h"

#include <QJsonArray>
#include <QMap>
#include <QStringDecoder>
#include <QStringEncoder>

namespace contentcheck {

QJsonDocument document(const QString& relativePath) { return QJsonDocument::fromJson(content::embedded(relativePath)); }

bool gbkEncodable(const QString& text) {
    // A round trip, so that a character the converter only approximates
    // (a fallback mapping) counts as not encodable.
    QStringEncoder enc("GBK");
    QStringDecoder dec("GBK");
    if (!enc.isValid() || !dec.isValid())
        return false;
    const QByteArray bytes = enc.encode(text);
    if (enc.hasError())
        return false;
    const QString back = dec.decode(bytes);
    return !dec.hasError() && back == text;
}

QStringList allStrings(const QJsonValue& v) {
    QStringList out;
    if (v.isString()) {
        out << v.toString();
    } else if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            out << allStrings(e);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out << allStrings(it.value());
    }
    return out;
}

QMap<QString, int> counts(const QString& list) {
    QMap<QString, int> out;
    for (const QString& part : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int colon = part.lastIndexOf(QLatin1Char(':'));
        out[part.left(colon)] += part.mid(colon + 1).toInt();
    }
    return out;
}

int indent(const QString& line) {
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

} // namespace contentcheck
