// The Access task sets: 26 sets of three sections, each with its task
// entries and its reference answer (content/access/set01.json to set26.json).
//
// The task window joins a section's entries over 25 slots and an answer's
// parts over six, with CR LF between each two slots, so that a short text ends
// in empty lines. A set is chosen by its exact name, "操作题（第3套）".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace accesstasks {

enum class Section { Basic, Simple, Comprehensive };

inline constexpr int kSets = 26;
inline constexpr int kEntrySlots = 25;
inline constexpr int kPartSlots = 6;

// AccessExamineeFolder and its parent on drive C; the task window names the
// folder in capitals.
inline const QString kExamineeFolder = QStringLiteral("c:\\verid\\29010001");
inline const QString kExamineeParent = QStringLiteral("c:\\verid");
inline const QString kExamineeFolderShown = QStringLiteral("C:\\VERID\\29010001");

struct SectionContent {
    QStringList entries; // each entry's lines joined with CR LF
    QStringList parts;   // each answer part's lines joined with CR LF
};

struct SetContent {
    QString name;
    std::array<SectionContent, 3> sections;
    const SectionContent& section(Section s) const { return sections[std::size_t(s)]; }
};

// {"set": name, "basic"|"simple"|"comprehensive": {"entries": [[lines]],
// "answer": [[lines]]}}.
std::optional<SetContent> parseSet(const QByteArray& json, QString* error = nullptr);

// "操作题（第n套）" for n = 1 to 26.
QString setName(int n);
// The set a name chooses: 1 to 26 for the exact names, 0 for any other text.
int setNumber(const QString& name);

// The sets the window reads, by number; null for a set it has no content of.
using Bank = std::function<const SetContent*(int n)>;
// The program's sets, each parsed when first needed; null when its file is
// missing, malformed or names another set.
const SetContent* embeddedSet(int n);

// Items 1 to `slots` joined with CR LF, the missing ones empty: always
// slots - 1 joins. Items past `slots` are left out.
QString joinSlots(const QStringList& items, int slots);

// The text of a section of the set that `name` chooses, over 25 entry slots;
// 24 CR LF pairs when the name chooses no set.
QString sectionText(const QString& name, Section s, const Bank& bank = embeddedSet);
// The reference answer of that section, over six part slots; five CR LF pairs
// when the name chooses no set.
QString answerText(const QString& name, Section s, const Bank& bank = embeddedSet);

// The practice notice: three numbered lines joined with LF alone.
QString practiceNotice();

} // namespace accesstasks
