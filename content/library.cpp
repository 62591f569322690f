#include "content/library.h"

#include "common/itemstore.h"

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

namespace {

std::optional<ChoiceSet> parseChoices(const QByteArray& json, const QString& nameKey, QString* error) {
    const auto obj = parseObject(json, error);
    if (!obj)
        return std::nullopt;
    ChoiceSet set;
    set.name = obj->value(nameKey).toString();
    const QJsonValue items = obj->value(QStringLiteral("items"));
    if (!items.isArray()) {
        fail(error, QStringLiteral("\"items\" is not an array"));
        return std::nullopt;
    }
    int n = 0;
    for (const QJsonValue& v : items.toArray()) {
        ++n;
        const QJsonObject o = v.toObject();
        const auto bad = [&](const QString& field, const QString& why) {
            fail(error, QStringLiteral("item %1: \"%2\" %3").arg(n).arg(field, why));
            return std::nullopt;
        };
        if (!v.isObject())
            return bad(QStringLiteral("item"), QStringLiteral("is not an object"));
        for (const char* field : {"stem", "analysis", "options"}) {
            if (!isLines(o.value(QLatin1String(field))))
                return bad(QLatin1String(field), QStringLiteral("is not an array of lines"));
        }
        const QJsonArray opts = o.value(QStringLiteral("options")).toArray();
        if (opts.size() != 4)
            return bad(QStringLiteral("options"), QStringLiteral("has %1 options, not 4").arg(opts.size()));
        if (!o.value(QStringLiteral("key")).isString())
            return bad(QStringLiteral("key"), QStringLiteral("is not a text"));
        ChoiceItem item;
        item.topic = o.value(QStringLiteral("topic")).toString();
        item.stem = joinLines(o.value(QStringLiteral("stem")).toArray());
        for (int i = 0; i < 4; ++i)
            item.options[std::size_t(i)] = opts.at(i).toString();
        item.key = o.value(QStringLiteral("key")).toString();
        item.analysis = joinLines(o.value(QStringLiteral("analysis")).toArray());
        set.items.push_back(std::move(item));
    }
    return set;
}

} // namespace

std::optional<ChoiceSet> parseChoiceSet(const QByteArray& json, QString* error) {
    return parseChoices(json, QStringLiteral("set"), error);
}

std::optional<ChoiceSet> parseUnit(const QByteArray& json, QString* error) {
    return parseChoices(json, QStringLiteral("unit"), error);
}

std::optional<ExamTaskSet> parseExamTaskSet(const QByteArray& json, QString* error) {
    const auto obj = parseObject(json, error);
    if (!obj)
        return std::nullopt;
    ExamTaskSet set;
    set.name = obj->value(QStringLiteral("set")).toString();
    // The lines of `part`.`field`, or a reason in `error`.
    const auto text = [&](const char* part, const char* field, QString* out) {
        const QJsonValue v = obj->value(QLatin1String(part)).toObject().value(QLatin1String(field));
        if (!isLines(v)) {
            fail(error, QStringLiteral("\"%1\".\"%2\" is not an array of lines")
                            .arg(QLatin1String(part), QLatin1String(field)));
            return false;
        }
        *out = joinLines(v.toArray());
        return true;
    };
    if (!text("word", "statement", &set.wordStatement) || !text("word", "solution", &set.wordSolution) ||
        !text("excel", "statement", &set.excelStatement) || !text("excel", "solution", &set.excelSolution) ||
        !text("powerpoint", "statement", &set.powerPointStatement))
        return std::nullopt;
    const QJsonArray parts =
        obj->value(QStringLiteral("powerpoint")).toObject().value(QStringLiteral("parts")).toArray();
    if (parts.size() != 8) {
        fail(error, QStringLiteral("\"powerpoint\".\"parts\" has %1 parts, not 8").arg(parts.size()));
        return std::nullopt;
    }
    for (int k = 0; k < 8; ++k) {
        if (!isLines(parts.at(k))) {
            fail(error, QStringLiteral("\"powerpoint\" part %1 is not an array of lines").arg(k + 1));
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

std::map<QString, QString>& loadErrors() {
    static std::map<QString, QString> errors;
    return errors;
}

QString linesFile(const QString& file) {
    const QByteArray bytes = embedded(file);
    if (bytes.isEmpty())
        return {};
    QString why;
    const auto text = parseLinesText(bytes, &why);
    if (!text)
        reportLoadError(file, why);
    return text.value_or(QString());
}

} // namespace

// A file that does not parse is reported once, with the reason, and the
// program goes on without it (blank slots, never another feature's texts).
void reportLoadError(const QString& relativePath, const QString& why) {
    loadErrors()[relativePath] = why;
    qWarning("content: %s: %s", qPrintable(relativePath), qPrintable(why));
}

QString loadError(const QString& relativePath) {
    const auto it = loadErrors().find(relativePath);
    return it == loadErrors().end() ? QString() : it->second;
}

void storeChoiceItem(ItemStore& s, int n, const ChoiceItem& item) {
    s.QuestionText.set(n, item.stem);
    s.OptionA.set(n, item.options[0]);
    s.OptionB.set(n, item.options[1]);
    s.OptionC.set(n, item.options[2]);
    s.OptionD.set(n, item.options[3]);
    s.Answer.set(n, item.key);
    s.Analysis.set(n, item.analysis);
}

const ChoiceSet* examChoiceSet(int n) {
    if (n < 1 || n > 20)
        return nullptr;
    return cachedFile<ChoiceSet>(setFile("choice", n),
                                 [](const QByteArray& b, QString* e) { return parseChoiceSet(b, e); });
}

const ExamTaskSet* examTaskSet(int n) {
    if (n < 1 || n > 3)
        return nullptr;
    return cachedFile<ExamTaskSet>(setFile("tasks", n),
                                   [](const QByteArray& b, QString* e) { return parseExamTaskSet(b, e); });
}

const ChoiceSet* unitSet(int n) {
    if (n < 1 || n > 8)
        return nullptr;
    return cachedFile<ChoiceSet>(QStringLiteral("quizzes/unit%1.json").arg(n),
                                 [](const QByteArray& b, QString* e) { return parseUnit(b, e); });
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
