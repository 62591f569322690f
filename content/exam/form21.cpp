#include "content/exam/form21.h"

#include "common/itemstore.h"
#include "common/vb.h"
#include "content/exam/examsets.h"
#include "content/library.h"

Form21::Form21() {
    // The same caption and frame as the choice answer pane's.
    setCaption(mockexam::examCaption(true));
    setFixedSingle();
    vb::setBackColor(this, 0x00FFFFFF);
    moveTwips(540, 825);
    setClientSizeTwips(6255, 2775);
    createPopMenu(QStringLiteral("内容不可改动"));
}

void Form21::Form_Load() {
    const int n = mockexam::choiceBankSet(mockexam::readCurrentSet());
    if (n == 0)
        return;
    const content::ChoiceSet* set = content::examChoiceSet(n);
    ItemStore& s = store();
    for (int q = 1; q <= mockexam::kChoiceItems; ++q) {
        // A question the program does not carry leaves its slot blank, never
        // holding the text of another feature.
        const bool has = set && std::size_t(q) <= set->items.size();
        content::storeChoiceItem(s, q, has ? set->items[std::size_t(q - 1)] : content::ChoiceItem{});
    }
}
