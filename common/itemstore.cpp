/*
 * Clears ranges of the shared item store, resets it whole, and holds its single instance.
 */
#include "common/itemstore.h"

void ItemStore::clearForTaskBank() {
    for (int i = 1; i <= 70; ++i) {
        QuestionText.set(i, QStringLiteral(""));
        Answer.set(i, QStringLiteral(""));
        OptionA.set(i, QStringLiteral(""));
        OptionB.set(i, QStringLiteral(""));
    }
}

void ItemStore::clearUnitAnswers() {
    for (int i = 1; i <= 40; ++i)
        UserAnswer.set(i, QStringLiteral(""));
}

// Assigning a fresh store empties every text and zeroes every number.
void ItemStore::reset() { *this = ItemStore{}; }

ItemStore& store() {
    static ItemStore s;
    return s;
}
