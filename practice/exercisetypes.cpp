/*
 * Builds the exercise-type list that the practice pages share and switches between the choice page
 * Form40 and the task page Form7 when a type is picked. Parts gives each page its list index and
 * title labels, so one template, switchFrom, serves both directions: it reads the pick from the
 * page's List1, then either keeps that page or opens the other, fills it through
 * writeTitleAndTypes and unloads the first.
 */
#include "practice/exercisetypes.h"

#include "common/controls.h"
#include "common/form.h"
#include "common/itemstore.h"
#include "common/vb.h"
#include "practice/form40.h"
#include "practice/form7.h"
#include "study/studysubjects.h"

namespace practice {

ListBox* addTypeList(QWidget* page, const QRect& heading, Label** headingLabel, std::function<void()> click) {
    const QString name = QStringLiteral("习题类型");
    auto* label = new Label(page, name);
    label->setFont(vb::font(QStringLiteral("宋体"), 12, true));
    label->setWordWrap(false);
    label->setGeometry(heading);
    *headingLabel = label;
    auto* list = new ListBox(page);
    list->setGeometry(vb::twipsRect(8760, 480, 1215, 960));
    list->setAccessibleName(name);
    list->onClick(std::move(click));
    return list;
}

void writeTitleAndTypes(Label* subject, Label* chapter, ListBox* types, const QString& subjectName,
                        const QString& chapterName, const QStringList& typeNames, int picked) {
    subject->setCaption(subjectName);
    chapter->setCaption(chapterName);
    for (const QString& type : typeNames)
        types->AddItem(type);
    // Setting the index runs the list's Click; on the other page that enters typePicked with its
    // own type, which shows it and closes the page it came from.
    types->setListIndex(picked);
}

namespace {

// Where the two pages keep their type and their title: the choice page's
// subject stands on the left, the task page's on the right.
template <class Page> struct Parts;
template <> struct Parts<Form40> {
    static constexpr int kType = 0; // "选择题"
    static Label* subject(Form40* p) { return p->Label3; }
    static Label* chapter(Form40* p) { return p->Label4; }
};
template <> struct Parts<Form7> {
    static constexpr int kType = 1; // "操作题"
    static Label* subject(Form7* p) { return p->Label4; }
    static Label* chapter(Form7* p) { return p->Label5; }
};

template <class Page> void closeIfOpen() {
    // The check keeps a page that is not open from being loaded only to be unloaded again.
    if (isLoaded<Page>()) {
        form<Page>()->Hide();
        unload<Page>();
    }
}

template <class Page, class Other> void switchFrom(Page* page) {
    const int picked = page->List1->ListIndex();
    if (picked == Parts<Page>::kType) { // the page already shown
        page->Show();
        closeIfOpen<Other>();
    } else if (picked == Parts<Other>::kType) {
        // The other page is to start at its first item, so the shared position is set before it is
        // shown.
        store().CurrentChoice = 1;
        Other* other = form<Other>();
        other->Show();
        // Cleared first because writeTitleAndTypes appends after whatever the list already holds.
        other->List1->Clear();
        // The other page's list Click closes this page; nothing here touches
        // it again.
        writeTitleAndTypes(Parts<Other>::subject(other), Parts<Other>::chapter(other), other->List1,
                           Parts<Page>::subject(page)->Caption(), Parts<Page>::chapter(page)->Caption(),
                           study::exerciseTypeNames(), Parts<Other>::kType);
        // By now the other page's Click has usually unloaded this page, so isLoaded is false and
        // this does nothing.
        closeIfOpen<Page>();
    }
}

} // namespace

void typePicked(Form40* page) { switchFrom<Form40, Form7>(page); }

void typePicked(Form7* page) { switchFrom<Form7, Form40>(page); }

} // namespace practice
