#include "content/library.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>

namespace content {

namespace {

const QString kRoot = QStringLiteral(":/content/");

void fail(QString* error, const QString& what) {
    if (error)
        *error = what;
}

} // namespace

std::optional<QJsonObject> parseObject(const QByteArray& json, QString* error) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("JSON error at %1: %2").arg(pe.offset).arg(pe.errorString()));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        fail(error, QStringLiteral("top level is not an object"));
        return std::nullopt;
    }
    return doc.object();
}

bool isLines(const QJsonValue& v) {
    if (!v.isArray())
        return false;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            return false;
    }
    return true;
}

QString joinLines(const QJsonArray& arr) { return lines(arr).join(kLineBreak); }

QStringList lines(const QJsonArray& arr) {
    QStringList out;
    out.reserve(arr.size());
    for (const QJsonValue& v : arr)
        out.append(v.toString());
    return out;
}

QByteArray embedded(const QString& relativePath) {
    QFile f(kRoot + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList embeddedFiles() {
    QStringList out;
    QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next().mid(kRoot.size()));
    out.sort();
    return out;
}

std::optional<ChoiceSet> parseChoiceSet(const QByteArray& json, QString* error) {
    const auto obj = parseObject(json, error);
    if (!obj)
        return std::nullopt;
    ChoiceSet set;
    set.name = obj->value(QStringLiteral("set")).toString();
    const QJsonValue items = obj->value(QStringLiteral("items"));
    if (!items.isArray()) {
        fail(error, QStringLiteral("no items"));
        return std::nullopt;
    }
    int n = 0;
    for (const QJsonValue& v : items.toArray()) {
        ++n;
        const QJsonObject o = v.toObject();
        const QJsonValue options = o.value(QStringLiteral("options"));
        if (!isLines(o.value(QStringLiteral("stem"))) || !isLines(options) || options.toArray().size() != 4 ||
            !o.value(QStringLiteral("key")).isString() || !isLines(o.value(QStringLiteral("analysis")))) {
            fail(error, QStringLiteral("item %1 is malformed").arg(n));
            return std::nullopt;
        }
        ChoiceItem item;
        item.topic = o.value(QStringLiteral("topic")).toString();
        item.stem = joinLines(o.value(QStringLiteral("stem")).toArray());
        const QJsonArray opts = options.toArray();
        for (int i = 0; i < 4; ++i)
            item.options[std::size_t(i)] = opts.at(i).toString();
        item.key = o.value(QStringLiteral("key")).toString();
        item.analysis = joinLines(o.value(QStringLiteral("analysis")).toArray());
        set.items.push_back(std::move(item));
    }
    return set;
}

std::optional<ExamTaskSet> parseExamTaskSet(const QByteArray& json, QString* error) {
    const auto obj = parseObject(json, error);
    if (!obj)
        return std::nullopt;
    const QJsonObject word = obj->value(QStringLiteral("word")).toObject();
    const QJsonObject excel = obj->value(QStringLiteral("excel")).toObject();
    const QJsonObject ppt = obj->value(QStringLiteral("powerpoint")).toObject();
    const QJsonArray parts = ppt.value(QStringLiteral("parts")).toArray();
    if (!isLines(word.value(QStringLiteral("statement"))) || !isLines(word.value(QStringLiteral("solution"))) ||
        !isLines(excel.value(QStringLiteral("statement"))) || !isLines(excel.value(QStringLiteral("solution"))) ||
        !isLines(ppt.value(QStringLiteral("statement"))) || parts.size() != 8) {
        fail(error, QStringLiteral("task set is malformed"));
        return std::nullopt;
    }
    ExamTaskSet set;
    set.name = obj->value(QStringLiteral("set")).toString();
    set.wordStatement = joinLines(word.value(QStringLiteral("statement")).toArray());
    set.wordSolution = joinLines(word.value(QStringLiteral("solution")).toArray());
    set.excelStatement = joinLines(excel.value(QStringLiteral("statement")).toArray());
    set.excelSolution = joinLines(excel.value(QStringLiteral("solution")).toArray());
    set.powerPointStatement = joinLines(ppt.value(QStringLiteral("statement")).toArray());
    for (int k = 0; k < 8; ++k) {
        if (!isLines(parts.at(k))) {
            fail(error, QStringLiteral("part %1 is malformed").arg(k + 1));
            return std::nullopt;
        }
        set.powerPointParts[std::size_t(k)] = joinLines(parts.at(k).toArray());
    }
    return set;
}

std::optional<QString> parseLinesText(const QByteArray& json, QString* error) {
    const auto obj = parseObject(json, error);
    if (!obj)
        return std::nullopt;
    const QJsonValue v = obj->value(QStringLiteral("lines"));
    if (!isLines(v)) {
        fail(error, QStringLiteral("no lines"));
        return std::nullopt;
    }
    return joinLines(v.toArray());
}

namespace {

QString setFile(const char* folder, int n) {
    return QStringLiteral("exam/%1/set%2.json").arg(QLatin1String(folder)).arg(n, 2, 10, QLatin1Char('0'));
}

template <class T, class Parse>
const T* cached(std::map<int, std::unique_ptr<T>>& cache, int n, const QString& file, Parse parse) {
    auto it = cache.find(n);
    if (it == cache.end()) {
        std::unique_ptr<T> value;
        const QByteArray bytes = embedded(file);
        if (!bytes.isEmpty()) {
            if (auto parsed = parse(bytes, nullptr))
                value = std::make_unique<T>(std::move(*parsed));
        }
        it = cache.emplace(n, std::move(value)).first;
    }
    return it->second.get();
}

QString linesFile(const QString& file) {
    const QByteArray bytes = embedded(file);
    return bytes.isEmpty() ? QString() : parseLinesText(bytes).value_or(QString());
}

} // namespace

const ChoiceSet* examChoiceSet(int n) {
    static std::map<int, std::unique_ptr<ChoiceSet>> cache;
    if (n < 1 || n > 20)
        return nullptr;
    return cached<ChoiceSet>(cache, n, setFile("choice", n), parseChoiceSet);
}

const ExamTaskSet* examTaskSet(int n) {
    static std::map<int, std::unique_ptr<ExamTaskSet>> cache;
    if (n < 1 || n > 3)
        return nullptr;
    return cached<ExamTaskSet>(cache, n, setFile("tasks", n), parseExamTaskSet);
}

QString syllabusText() {
    static const QString text = linesFile(QStringLiteral("shell/syllabus.json"));
    return text;
}

QString examInfoText() {
    static const QString text = linesFile(QStringLiteral("exam/examinfo.json"));
    return text;
}

} // namespace content
