/*
 * Names the quiz units and writes a chosen unit's questions into the item store. A name maps to
 * its 1-based position, or to 0 when unknown, and LoadUnit writes only for a known name.
 */
#include "quizzes/unitbank.h"

#include "common/itemstore.h"
#include "content/library.h"

namespace quizzes {

const std::array<QString, kUnits>& unitNames() {
    static const std::array<QString, kUnits> names = {
        QStringLiteral("数据结构与算法"), QStringLiteral("程序设计基础"),       QStringLiteral("软件工程基础"),
        QStringLiteral("数据库设计基础"), QStringLiteral("计算机基础知识"),     QStringLiteral("Word文字处理"),
        QStringLiteral("Excel报表软件"),  QStringLiteral("PowerPoint演示文稿"),
    };
    return names;
}

QString firstUnit() { return unitNames()[4]; }

int chooseUnit(const QString& name) {
    // The Office units first, then the public basics.
    for (int position : {5, 6, 7, 8, 1, 2, 3, 4}) {
        if (name == unitNames()[std::size_t(position - 1)])
            return position;
    }
    return 0;
}

void writeUnit(ItemStore& s, int position) {
    const content::ChoiceSet* unit = content::unitSet(position);
    for (int i = 1; i <= kUnitQuestions; ++i) {
        // Every slot up to kUnitQuestions is written, the ones the unit lacks with an empty item,
        // and QuestionCount is set to the full count regardless.
        const bool has = unit && std::size_t(i) <= unit->items.size();
        content::storeChoiceItem(s, i, has ? unit->items[std::size_t(i - 1)] : content::ChoiceItem{});
    }
    s.QuestionCount = kUnitQuestions;
}

void LoadUnit(const QString& name) {
    if (const int position = chooseUnit(name))
        writeUnit(store(), position);
}

} // namespace quizzes
