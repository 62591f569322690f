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
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ItemStore;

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

// Records why an embedded file could not be read and says so on standard
// error; the program goes on without the file.
void reportLoadError(const QString& relativePath, const QString& why);

// The parsed content of an embedded file, parsed the first time it is asked
// for and kept: null when the file is not embedded or does not parse (the
// reason then goes to reportLoadError()). `parse` is
// std::optional<T>(const QByteArray&, QString* error).
template <class T, class Parse> const T* cachedFile(const QString& relativePath, Parse parse) {
    static std::map<QString, std::unique_ptr<T>> cache;
    auto it = cache.find(relativePath);
    if (it == cache.end()) {
        std::unique_ptr<T> value;
        const QByteArray bytes = embedded(relativePath);
        if (!bytes.isEmpty()) {
            QString why;
            if (auto parsed = parse(bytes, &why))
                value = std::make_unique<T>(std::move(*parsed));
            else
                reportLoadError(relativePath, why);
        }
        it = cache.emplace(relativePath, std::move(value)).first;
    }
    return it->second.get();
}

// Writes a choice question into index n of the seven arrays that hold it
// (stem, options A to D, key, explanation).
void storeChoiceItem(ItemStore& s, int n, const ChoiceItem& item);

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
