#include "shell/form26.h"

#include "common/vb.h"
#include "content/library.h"

Form26::Form26() {
    setCaption(QStringLiteral("viZE Zezuvazave考试大纲（2013年版）"));
    resize(vb::twips(10200), vb::twips(7800));
    placeByWindowSystem();

    // Not guarded: the learner may select and copy the syllabus. The box
    // keeps its design size when the window is resized.
    Text1 = new TextBox(this);
    Text1->setLocked(true);
    Text1->setGeometry(vb::twipsRect(0, 0, 10200, 7800));
    Text1->setAccessibleName(QStringLiteral("考试大纲"));
}

void Form26::Form_Load() { Text1->setText(content::syllabusText()); }
