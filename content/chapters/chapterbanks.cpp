#include "content/chapters/chapterbanks.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <utility>

namespace chapters {

namespace {

// Word position 3 "公式编辑器" has no bank of either kind; PowerPoint position
// 6 "幻灯片的放映和输出" has no task bank; subject 1 has no task banks.
constexpr BankRow kChoiceRows[] = {
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, //
    {2, 0}, {2, 1}, {2, 2}, {2, 4}, {2, 5}, {2, 6},         //
    {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5},         //
    {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6},
};

constexpr BankRow kTaskRows[] = {
    {2, 0}, {2, 1}, {2, 2}, {2, 4}, {2, 5}, {2, 6}, //
    {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, //
    {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5},
};

void fail(QString* error, const QString& what) {
    if (error)
        *error = what;
}

template <class Bank> bool readHeader(const QJsonObject& obj, Bank& bank, QString* error) {
    const QJsonValue subject = obj.value(QStringLiteral("subject"));
    const QJsonValue position = obj.value(QStringLiteral("position"));
    const QJsonValue chapter = obj.value(QStringLiteral("chapter"));
    if (!subject.isDouble() || !position.isDouble() || !chapter.isString()) {
        fail(error, QStringLiteral("subject, position or chapter missing"));
        return false;
    }
    bank.subject = subject.toInt();
    bank.position = position.toInt();
    bank.chapter = chapter.toString();
    return true;
}

QString bankFile(const char* kind, const BankRow& row) {
    return QStringLiteral("chapters/%1/%2-%3.json").arg(QLatin1String(kind)).arg(row.subject).arg(row.position);
}

// Indexes 1 to 70 are there to write; a bank never needs more.
int storedCount(std::size_t n) { return int(std::min<std::size_t>(n, ItemArray::kSize - 1)); }

} // namespace

std::span<const BankRow> choiceBankTable() { return kChoiceRows; }
std::span<const BankRow> taskBankTable() { return kTaskRows; }

const BankRow* chooseRow(std::span<const BankRow> table, const ChapterKey& key) {
    for (const BankRow& row : table) {
        if (row.subject == key.subject && row.position == key.position)
            return &row;
    }
    return nullptr;
}

std::optional<ChoiceBank> parseChoiceBank(const QByteArray& json, QString* error) {
    const auto obj = content::parseObject(json, error);
    if (!obj)
        return std::nullopt;
    ChoiceBank bank;
    if (!readHeader(*obj, bank, error))
        return std::nullopt;
    // The items have the layout of the mock exam's choice sets.
    auto set = content::parseChoiceSet(json, error);
    if (!set)
        return std::nullopt;
    bank.items = std::move(set->items);
    return bank;
}

std::optional<TaskBank> parseTaskBank(const QByteArray& json, QString* error) {
    const auto obj = content::parseObject(json, error);
    if (!obj)
        return std::nullopt;
    TaskBank bank;
    if (!readHeader(*obj, bank, error))
        return std::nullopt;
    const QJsonValue tasks = obj->value(QStringLiteral("tasks"));
    if (!tasks.isArray()) {
        fail(error, QStringLiteral("no tasks"));
        return std::nullopt;
    }
    int n = 0;
    for (const QJsonValue& v : tasks.toArray()) {
        ++n;
        const QJsonValue statement = v.toObject().value(QStringLiteral("statement"));
        const QJsonValue solution = v.toObject().value(QStringLiteral("solution"));
        if (!content::isLines(statement) || !content::isLines(solution)) {
            fail(error, QStringLiteral("task %1 is malformed").arg(n));
            return std::nullopt;
        }
        bank.tasks.push_back({content::joinLines(statement.toArray()), content::joinLines(solution.toArray())});
    }
    return bank;
}

QString choiceBankFile(const BankRow& row) { return bankFile("choice", row); }
QString taskBankFile(const BankRow& row) { return bankFile("tasks", row); }

const ChoiceBank* choiceBank(const BankRow& row) {
    return content::cachedFile<ChoiceBank>(choiceBankFile(row),
                                           [](const QByteArray& b, QString* e) { return parseChoiceBank(b, e); });
}

const TaskBank* taskBank(const BankRow& row) {
    return content::cachedFile<TaskBank>(taskBankFile(row),
                                         [](const QByteArray& b, QString* e) { return parseTaskBank(b, e); });
}

void writeChoiceBank(const ChoiceBank& bank, ItemStore& s) {
    const int n = storedCount(bank.items.size());
    for (int i = 1; i <= n; ++i) {
        content::storeChoiceItem(s, i, bank.items[std::size_t(i - 1)]);
    }
    s.QuestionCount = qint16(n);
}

void writeTaskBank(const TaskBank& bank, ItemStore& s) {
    const int n = storedCount(bank.tasks.size());
    for (int j = 1; j <= n; ++j) {
        s.TaskText.set(j, bank.tasks[std::size_t(j - 1)].statement);
        s.TaskSolution.set(j, bank.tasks[std::size_t(j - 1)].solution);
    }
    s.TaskCount = qint16(n);
}

bool loadChoiceBank(const ChapterKey& key, ItemStore& s) {
    const BankRow* row = chooseRow(choiceBankTable(), key);
    const ChoiceBank* bank = row ? choiceBank(*row) : nullptr;
    if (!bank || bank->items.empty())
        return false;
    writeChoiceBank(*bank, s);
    return true;
}

bool loadTaskBank(const ChapterKey& key, ItemStore& s) {
    const BankRow* row = chooseRow(taskBankTable(), key);
    const TaskBank* bank = row ? taskBank(*row) : nullptr;
    if (!bank || bank->tasks.empty())
        return false;
    writeTaskBank(*bank, s);
    return true;
}

} // namespace chapters
