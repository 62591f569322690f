// The content pipeline: the fixed texts of the program (syllabus, outlines,
// question banks, tasks) are JSON files under content/, embedded into the
// binary at build time. A text of several lines is a JSON array of lines;
// joinLines() joins them with CR LF, none before the first or after the last.
//
// Files are parsed when first needed and kept; nothing is parsed at start.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace content {

inline const QString kLineBreak = QStringLiteral("\r\n");

QString joinLines(const QJsonArray& lines);
// The top-level object of a content file, or nothing (with a reason).
std::optional<QJsonObject> parseObject(const QByteArray& json, QString* error = nullptr);
// Whether a value is an array of lines (strings).
bool isLines(const QJsonValue& v);
QStringList lines(const QJsonArray& lines);

// Raw bytes of an embedded content file ("exam/choice/set01.json"), or an
// empty array when there is none.
QByteArray embedded(const QString& relativePath);
// Every embedded content file, relative to content/.
QStringList embeddedFiles();

struct ChoiceItem {
    QString topic;
    QString stem;
    std::array<QString, 4> options; // labels included
    QString key;                    // "A" to "D"
    QString analysis;
};

struct ChoiceSet {
    QString name;
    std::vector<ChoiceItem> items;
};

std::optional<ChoiceSet> parseChoiceSet(const QByteArray& json, QString* error = nullptr);
// A unit of the unit quiz: the choice layout, named by "unit".
std::optional<ChoiceSet> parseUnit(const QByteArray& json, QString* error = nullptr);

struct ExamTaskSet {
    QString name;
    QString wordStatement, wordSolution;
    QString excelStatement, excelSolution;
    QString powerPointStatement;
    std::array<QString, 8> powerPointParts;
};

std::optional<ExamTaskSet> parseExamTaskSet(const QByteArray& json, QString* error = nullptr);

// A file of plain lines: {"lines": [...]}.
std::optional<QString> parseLinesText(const QByteArray& json, QString* error = nullptr);

// Why an embedded file could not be read ("item 5: \"key\" is not a text"),
// or an empty text when it was read or has not been asked for.
QString loadError(const QString& relativePath);

// The mock exam's choice set n (1 to 20) and task set n (1 to 3); null when
// the program carries no such set or its file does not parse (loadError()).
const ChoiceSet* examChoiceSet(int n);
const ExamTaskSet* examTaskSet(int n);
// The unit at position n (1 to 8) of the unit quiz's list; null when the
// program carries no such unit.
const ChoiceSet* unitSet(int n);

// The exam syllabus (63 lines) and the set chooser's exam information text.
QString syllabusText();
QString examInfoText();

} // namespace content
