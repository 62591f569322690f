#include "study/chapterkey.h"

#include "study/form2.h"

namespace study {

chapters::ChapterKey readChapterKey(std::span<const int> order) {
    Form2* f = form<Form2>();
    return {f->setSubject(order), f->List1->ListIndex()};
}

} // namespace study
