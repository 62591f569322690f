// The unit bank of the unit quiz: eight units of forty choice questions, in
// the order of the quiz window's unit list, and the one operation that puts a
// unit into the item store.
#pragma once

#include <QString>

#include <array>

struct ItemStore;

namespace quizzes {

inline constexpr int kUnits = 8;
inline constexpr int kUnitQuestions = 40;

// The unit names, position 1 (the list's first entry) first.
const std::array<QString, kUnits>& unitNames();
// The unit the quiz window opens on.
QString firstUnit();

// The position (1 to 8) of the unit whose name equals `name` exactly (same
// characters, case counting, nothing trimmed or folded), the four Office
// units compared first; 0 when no name is equal.
int chooseUnit(const QString& name);

// Writes unit `position`'s forty questions into slots 1 to 40 of QuestionText,
// OptionA to OptionD, Answer and Analysis, question by question in that
// order, then sets QuestionCount to 40. A unit the program does not carry
// writes the empty text into those slots, so that nothing of another feature
// shows under its name. Nothing else of the store changes.
void writeUnit(ItemStore& store, int position);

// LoadUnit: the unit named `name` into the shared store; any other text
// writes nothing. Shows nothing and raises nothing.
void LoadUnit(const QString& name);

} // namespace quizzes
