// The exercise-type list "习题类型" of the practice pages: what the opener of
// a page writes into it, and the switch between a chapter's choice page
// Form40 and its task page Form7 that a pick in it makes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Form40;
class Form7;
class Label;
class ListBox;
class QRect;
class QWidget;

namespace practice {

// The heading "习题类型" at `heading` and the list of exercise types
// below it, named by the heading, as every practice page has them: the list
// runs `click` when an item is picked. Returns the list; the heading goes to
// `*headingLabel`.
ListBox* addTypeList(QWidget* page, const QRect& heading, Label** headingLabel, std::function<void()> click);

// What the opener of a practice page writes once the page is on screen: the
// subject and the chapter into the page's title, the exercise types after
// what its list holds, then the pick of item `picked`, which runs the list's
// Click.
void writeTitleAndTypes(Label* subject, Label* chapter, ListBox* types, const QString& subjectName,
                        const QString& chapterName, const QStringList& typeNames, int picked);

// The exercise-type switch, the Click of a page's list. The page's own type
// keeps the page on screen and closes the other page. The other page's type
// opens the other page for the same chapter at its first item, with the
// title copied and both types in its list, and closes this one.
void typePicked(Form40* page);
void typePicked(Form7* page);

} // namespace practice
