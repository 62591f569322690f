// The chapter exercise banks of the four Office-part study subjects and the
// loads that write a chapter's bank into the item store.
//
// One JSON file per bank: content/chapters/choice/<subject>-<position>.json
// and content/chapters/tasks/<subject>-<position>.json, each naming its
// subject, position and chapter. A choice bank holds "items" in the layout of
// the mock exam's choice files; a task bank holds "tasks", each a "statement"
// and a "solution" as arrays of lines. A bank is parsed when first needed.
//
// Two row tables say which chapters have a bank. A load takes the chapter key
// of the study-subject window, read in the load's own order of subjects, takes
// the first row with the same subject and position, and writes that row's
// bank at indexes 1 to N, then its count. It clears nothing and writes nothing
// at all when no row matches or the row's file is not embedded (or holds no
// item).
#pragma once

#include "common/itemstore.h"
#include "content/chapters/chapterkey.h"
#include "content/library.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace chapters {

struct BankRow {
    int subject;  // option index of the study subject, 1 to 4
    int position; // 0-based position of the chapter in the subject's list
};

// The 26 rows of the choice banks and the 18 rows of the task banks, in
// subject and position order.
std::span<const BankRow> choiceBankTable();
std::span<const BankRow> taskBankTable();

// The first row of `table` whose subject and position are those of `key`,
// or null.
const BankRow* chooseRow(std::span<const BankRow> table, const ChapterKey& key);

struct ChoiceBank {
    int subject = 0;
    int position = -1;
    QString chapter;
    std::vector<content::ChoiceItem> items;
};

struct TaskItem {
    QString statement; // lines joined with CR LF
    QString solution;
};

struct TaskBank {
    int subject = 0;
    int position = -1;
    QString chapter;
    std::vector<TaskItem> tasks;
};

std::optional<ChoiceBank> parseChoiceBank(const QByteArray& json, QString* error = nullptr);
std::optional<TaskBank> parseTaskBank(const QByteArray& json, QString* error = nullptr);

// "chapters/choice/2-4.json", "chapters/tasks/2-4.json": the row's file,
// relative to content/.
QString choiceBankFile(const BankRow& row);
QString taskBankFile(const BankRow& row);

// The row's bank; null when its file is not embedded or does not parse.
const ChoiceBank* choiceBank(const BankRow& row);
const TaskBank* taskBank(const BankRow& row);

// For i = 1 to N: QuestionText, OptionA to OptionD, Answer and Analysis of
// item i, in this order; then QuestionCount := N. Nothing else is written.
void writeChoiceBank(const ChoiceBank& bank, ItemStore& s);
// For j = 1 to N: TaskText, then TaskSolution of task j; then TaskCount := N.
void writeTaskBank(const TaskBank& bank, ItemStore& s);

// The subject options each load looks at, in table order: the order in which
// the chapter key is read for it (study::readChapterKey).
inline constexpr std::array<int, 4> kChoiceSubjects{1, 2, 3, 4};
inline constexpr std::array<int, 3> kTaskSubjects{2, 3, 4};

// The loads of the chapter choice page and the chapter task page: the bank of
// the chapter `key` (the one the study-subject window holds), written into
// the store. Whether a bank was written.
bool loadChoiceBank(const ChapterKey& key, ItemStore& s);
bool loadTaskBank(const ChapterKey& key, ItemStore& s);

} // namespace chapters
