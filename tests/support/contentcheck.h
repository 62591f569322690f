// Helpers of the content validator tests.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace contentcheck {

// The parsed embedded file, or a null document.
QJsonDocument document(const QString& relativePath);
// Whether every character of the text is encodable in GBK.
bool gbkEncodable(const QString& text);
// Every string anywhere in the JSON value, in document order.
QStringList allStrings(const QJsonValue& v);
// "name:3 other:2" -> counts by name.
QMap<QString, int> counts(const QString& list);
// Leading blanks of a line.
int indent(const QString& line);

} // namespace contentcheck
