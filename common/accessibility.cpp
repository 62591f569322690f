#include "common/accessibility.h"

#include "common/controls.h"
#include "common/form.h"
#include "platform/accessibilitybridge.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include <optional>
#include <utility>

namespace accessibility {

QString closeAction() { return QStringLiteral("关闭"); }

namespace {

// The object that carries a window's announcements: it takes no room, no
// input and no focus.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        window->installEventFilter(this);
    }

    // Right after the event that raised it, so that a screen reader has
    // presented the focus that the same event moved (an arrow key sets an
    // option and moves to it) and does not talk over it; in a window coming
    // up, or one that lost the activation meanwhile, once it is active and
    // has reported its focus. What `source` has to say and has not said yet
    // gives way to its newer words.
    void announce(const QWidget* source, const QString& text) {
        m_waiting.removeIf([source](const Waiting& w) { return w.source == source; });
        m_waiting.append({source, text});
        if (window()->isActiveWindow())
            presentSoon();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window() && e->type() == QEvent::WindowActivate && !m_waiting.isEmpty())
            presentSoon(); // after the activation has moved the focus into the window
        else if (watched == window() && e->type() == QEvent::Hide) {
            // Shown again with its window, the announcer would say its
            // last words once more.
            m_waiting.clear();
            hide();
        }
        return false;
    }

private:
    void presentSoon() {
        if (m_queued)
            return;
        m_queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_queued = false;
                if (!window()->isVisible() || !window()->isActiveWindow())
                    return;
                for (const Waiting& w : std::exchange(m_waiting, {}))
                    present(w.text);
            },
            Qt::QueuedConnection);
    }

    // Shown anew with the text as its name: screen readers present a
    // notification as it appears, also when the same text comes twice.
    void present(const QString& text) {
        hide();
        setAccessibleName(text);
        show();
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    struct Waiting {
        const QWidget* source; // only compared
        QString text;
    };
    QList<Waiting> m_waiting;
    bool m_queued = false;
};

// Words that a picture draws: text to assistive technology, nothing on
// screen.
class PaintedWords final : public QWidget {
    Q_OBJECT
public:
    PaintedWords(QWidget* parent, const QRect& where, const QString& words) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(where);
        setAccessibleName(words);
    }
};

// ---- Lists and combo boxes ----------------------------------------------------

// The combo box whose drop-down list `view` is, or null.
ComboBox* comboOf(const QAbstractItemView* view) {
    const QObject* container = view ? view->parent() : nullptr;
    return container ? qobject_cast<ComboBox*>(container->parent()) : nullptr;
}

int itemCount(const QAbstractItemView* view) {
    return view && view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
}

// The row the list or box has chosen: the list's current item, the box's item.
int chosenRow(const QAbstractItemView* view) {
    if (auto* list = qobject_cast<const ListBox*>(view))
        return list->currentRow();
    if (ComboBox* box = comboOf(view))
        return box->currentIndex();
    return -1;
}

// Picks item `row` of a list or box as a click on the item does, right
// after the current event. Returns whether the pick is under way.
bool pickRow(QAbstractItemView* view, int row) {
    if (row < 0 || row >= itemCount(view))
        return false;
    if (auto* list = qobject_cast<ListBox*>(view))
        return pressLater(list, [list, row] { list->pick(row); });
    if (ComboBox* box = comboOf(view))
        return pressLater(box, [box, row] { box->pick(row); });
    return false;
}

// One item of a list or of a combo box's list.
class Item final : public QAccessibleInterface,
                   public QAccessibleActionInterface,
                   public QAccessibleTableCellInterface {
public:
    Item(QAbstractItemView* view, int row) : m_view(view), m_row(row) {}

    bool isValid() const override { return m_view && m_row < itemCount(m_view); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_row == chosenRow(m_view);
        // Only a list that has the keyboard focus gives it to its item: a
        // hidden window's list claims nothing.
        s.focused = m_view->hasFocus() && m_view->currentIndex().row() == m_row;
        s.disabled = !m_view->isEnabled();
        s.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(m_view->visualRect(index()));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // Pressing an item, or toggling it, picks it.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && (name == pressAction() || name == toggleAction()))
            pickRow(m_view, m_row);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return m_view->model()->index(m_row, 0, m_view->rootIndex()); }
    QPointer<QAbstractItemView> m_view;
    int m_row;
};

// A list box, or the drop-down list of a combo box: a list of items of
// which one is chosen, that is also a table of one column, so that
// selecting a row picks its item.
class ItemList final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ItemList(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ItemList() override {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }

    QAccessibleInterface* parent() const override {
        if (ComboBox* box = comboOf(view()))
            return QAccessible::queryAccessibleInterface(box);
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return itemCount(view()); }
    QAccessibleInterface* child(int row) const override {
        if (row < 0 || row >= itemCount(view()))
            return nullptr;
        if (const auto it = m_items.constFind(row); it != m_items.constEnd())
            return QAccessible::accessibleInterface(it.value());
        auto* item = new Item(view(), row);
        m_items.insert(row, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == c)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex i = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return i.isValid() ? child(i.row()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const int row = chosenRow(view());
            return row >= 0 ? view()->model()->index(row, 0, view()->rootIndex()).data().toString() : QString();
        }
        if (t == QAccessible::Name) {
            if (ComboBox* box = comboOf(view()))
                return box->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return column == 0 ? child(row) : nullptr; }
    int selectedCellCount() const override { return chosenRow(view()) >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* c = child(chosenRow(view()));
        return c ? QList<QAccessibleInterface*>{c} : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return itemCount(view()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int row = chosenRow(view());
        return row >= 0 ? QList<int>{row} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == chosenRow(view()); }
    // Selecting a row picks its item (right after the call, as a click on
    // it would); the choice cannot be taken away.
    bool selectRow(int row) override { return pickRow(view(), row); }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {
        // Items stand for rows; rows that are gone take their items along.
        const int rows = itemCount(view());
        for (auto it = m_items.begin(); it != m_items.end();) {
            if (it.key() >= rows) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_items.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    mutable QHash<int, QAccessible::Id> m_items;
};

// A combo box: named by its label, its item as its value, its list and its
// text field as children; its press opens the list.
class Choice final : public QAccessibleWidget {
public:
    explicit Choice(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    ComboBox* box() const { return static_cast<ComboBox*>(widget()); }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int i) const override {
        if (i == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (i == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c)
            return -1;
        if (c->object() == box()->view())
            return 0;
        if (box()->lineEdit() && c->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        ComboBox* b = box();
        pressLater(b, [b] { b->showPopup(); });
    }
};

// A one-line text field (an entry field, or a combo box's text field). Its
// text is one run of attributes from its first character to its last: a
// screen reader builds a line from the runs, and Qt's own interface gives
// runs of no length, which lose the line's last character.
class TextField final : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit TextField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!field()->isReadOnly())
            field()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !field()->isReadOnly();
        s.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        // A combo box's field takes the typing while its box has the focus.
        s.focused = field()->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text as the field shows it (a password field's masked).
    QString shown() const {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override {
        // Measured from the caret, which Qt places with the field's scrolling.
        const QString t = shown();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm(field()->font());
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x =
            caret.x() + fm.horizontalAdvance(t.left(offset)) - fm.horizontalAdvance(t.left(field()->cursorPosition()));
        const QRect r(x, caret.y(), fm.horizontalAdvance(t.mid(offset, 1)), caret.height());
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // One run over the whole text; the field has no formats of its own.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field()->isReadOnly())
            return;
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Qt makes every control in a titled group box labelled by the group's
// title, besides the group being its container: a screen reader says the
// title before the control at every move of the focus within the group
// ("学习模式" before each arrow move between the modes), and a group box
// inside a titled one takes the outer title as its own. The title is told
// once, as the container's name, when the focus enters the group.
Relations withoutGroupTitle(const QWidget* w, Relations relations) {
    const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
    if (!group)
        return relations;
    relations.removeIf(
        [group](const auto& r) { return r.second == QAccessible::Label && r.first && r.first->object() == group; });
    return relations;
}

// A group box: a panel named by its title. One without a title names
// nothing: a screen reader passes it by.
class Group final : public QAccessibleWidget {
public:
    explicit Group(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
    Relations relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        return withoutGroupTitle(widget(), QAccessibleWidget::relations(match));
    }
};

// A control that takes a Click: a push button, radio button, check box or
// link, pressed through its own click so that every rule of the runtime holds.
class Clickable final : public QAccessibleWidget {
public:
    Clickable(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // A label's role follows what it does now: a hot spot or link once it
    // has a Click handler, plain text before.
    QAccessible::Role role() const override {
        if (auto* l = qobject_cast<Label*>(widget()))
            return !l->clickable() ? QAccessible::StaticText
                   : l->isLink()   ? QAccessible::Link
                                   : QAccessible::PushButton;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty()) {
                if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                    name = b->text();
                else if (auto* l = qobject_cast<QLabel*>(widget()))
                    name = l->text();
            }
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        return withoutGroupTitle(widget(), QAccessibleWidget::relations(match));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* b = qobject_cast<QAbstractButton*>(widget())) {
            s.checkable = b->isCheckable();
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override {
        if (role() == QAccessible::StaticText)
            return QAccessibleWidget::actionNames();
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton)
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if ((name != pressAction() && name != toggleAction()) || role() == QAccessible::StaticText) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QWidget* w = widget();
        pressLater(w, [w] {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->click();
            else if (auto* p = qobject_cast<PictureButton*>(w))
                p->click();
            else if (auto* l = qobject_cast<Label*>(w))
                l->click();
        });
    }
};

// A window of the program, named by its caption, with the action of its
// title bar's close box.
class Window final : public QAccessibleWidget {
public:
    explicit Window(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? widget()->windowTitle() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{closeAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name != closeAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QWidget* w = widget();
        pressLater(w, [w] { w->close(); }); // the close box: the window decides what it means
    }
};

// Qt asks the factories for each class of an object in turn, from the
// object's own class up, until one answers; Qt's own factory answers for
// Qt's classes, after this one. The program's controls are chosen by type, so
// that a control derived from one is one too. A frame only where Qt asks for
// QFrame itself: Qt's labels, text boxes and lists are frames that Qt's
// factory answers for by their own classes.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<PictureButton*>(w) || qobject_cast<CommandButton*>(w))
        return new Clickable(w, QAccessible::PushButton);
    if (qobject_cast<OptionButton*>(w))
        return new Clickable(w, QAccessible::RadioButton);
    if (qobject_cast<CheckBox*>(w))
        return new Clickable(w, QAccessible::CheckBox);
    if (qobject_cast<Label*>(w))
        return new Clickable(w, QAccessible::StaticText); // its role follows its handler
    if (qobject_cast<Form*>(w))
        return new Window(w);
    if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->isCheckable())
        return new Group(group);
    // A frame that holds controls is a pane. Qt gives it the role that the
    // desktop's bridge calls a frame, which screen readers take for a
    // window: flat review would read no further than the frame that holds
    // the focus.
    if (className == QLatin1StringView(QFrame::staticMetaObject.className()))
        return new QAccessibleWidget(w, QAccessible::Pane);
    if (auto* box = qobject_cast<ComboBox*>(w))
        return new Choice(box);
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return new TextField(field);
    if (auto* list = qobject_cast<ListBox*>(w))
        return new ItemList(list);
    if (auto* view = qobject_cast<QListView*>(w); view && comboOf(view))
        return new ItemList(view);
    if (qobject_cast<Announcer*>(w))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (qobject_cast<PaintedWords*>(w))
        return new QAccessibleWidget(w, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void announce(QWidget* source, const QString& text) {
    QWidget* window = source ? source->window() : nullptr;
    if (!window || !window->isVisible() || text.trimmed().isEmpty())
        return;
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    // One line: a notification's name.
    announcer->announce(source, text.simplified());
}

QWidget* paintedWords(QWidget* parent, const QRect& where, const QString& words) {
    return new PaintedWords(parent, where, words);
}

void reportChoice(QAbstractItemView* list, int previous, int current) {
    if (!QAccessible::isActive())
        return;
    const int rows = itemCount(list);
    for (int row : {previous, current}) {
        if (row < 0 || row >= rows)
            continue;
        // Qt's bridge reads the item's selected state anew.
        QAccessibleEvent selection(list, QAccessible::Selection);
        selection.setChild(row);
        QAccessible::updateAccessibility(&selection);
    }
    if (current >= 0 && current < rows && list->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }
}

namespace {

// Whether a click on `control` would reach it now.
bool takesPress(const QWidget* control) {
    return control->isEnabled() && control->isVisible() && !runtime::blockedByModal(control);
}

} // namespace

bool pressLater(QWidget* control, std::function<void()> work) {
    if (!control || !takesPress(control))
        return false;
    // Queued on the control: a control deleted meanwhile takes its press along.
    QMetaObject::invokeMethod(
        control,
        [control, work = std::move(work)] {
            if (takesPress(control))
                work();
        },
        Qt::QueuedConnection);
    return true;
}

// ---- The event gate -------------------------------------------------------------

namespace {

// Every event the program raises comes here (Qt's update handler) and goes
// on from here, or nowhere: to a handler installed before the gate, or to
// the desktop's bridge. An event the gate raises itself, or one raised
// while an event goes on, comes here like any other.
class Gate {
public:
    // Never destroyed: objects may go after the program's statics.
    static Gate& instance() {
        static Gate* const gate = new Gate;
        return *gate;
    }

    static void handle(QAccessibleEvent* e) { instance().pass(e); }

    void setNext(QAccessible::UpdateHandler next) { m_next = next; }

    // Records `text` as what `source` announced; whether it differs from
    // what the source announced last.
    bool announcesSomethingNew(const QObject* source, const QString& text) {
        std::optional<QString>& told = toldOf(source).announced;
        if (told == text)
            return false;
        told = text;
        return true;
    }

private:
    // What was told of an object last: its name and description, and what
    // it announced through announceChange().
    struct Told {
        std::optional<QString> name, description, announced;
    };

    void pass(QAccessibleEvent* e) {
        if (!m_next && !QAccessible::isActive())
            return; // nobody listens
        auto* w = qobject_cast<QWidget*>(e->object());
        if (!w) {
            deliver(e);
            return;
        }
        const bool naming =
            e->child() < 0 && (e->type() == QAccessible::NameChanged || e->type() == QAccessible::DescriptionChanged);
        // A window that is not on screen raises nothing; its own hiding is
        // news. A reader reads its names anew once it is shown.
        const bool windowHides = e->type() == QAccessible::ObjectHide && w->isWindow();
        if (!w->window()->isVisible() && !windowHides) {
            if (naming)
                forget(w, e->type());
            return;
        }
        // A name or description is news only when it differs from the last
        // one told (Qt tells every set, also of the same words, and a
        // button's or label's new text also when its name is set apart).
        if (naming && !tellsSomethingNew(w, e))
            return;
        if (e->type() == QAccessible::Focus) {
            if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                // Only the list with the keyboard focus reports focus (Qt's
                // list view reports every move of its current item).
                if (!view->hasFocus())
                    return;
                // A list that takes the focus gives it to its chosen item.
                auto* list = qobject_cast<ListBox*>(view);
                if (list && e->child() < 0 && list->currentRow() >= 0) {
                    QAccessibleEvent item(list, QAccessible::Focus);
                    item.setChild(list->currentRow());
                    pass(&item);
                    return;
                }
            }
        }
        deliver(e);
    }

    // Records the name or description that the event tells; whether it
    // differs from the one told last.
    bool tellsSomethingNew(QObject* o, QAccessibleEvent* e) {
        QAccessibleInterface* a = e->accessibleInterface();
        const bool name = e->type() == QAccessible::NameChanged;
        const QString now = a ? a->text(name ? QAccessible::Name : QAccessible::Description) : QString();
        Told& t = toldOf(o);
        std::optional<QString>& told = name ? t.name : t.description;
        if (told == now)
            return false;
        told = now;
        return true;
    }

    // What was told of `o`, kept until `o` is destroyed.
    Told& toldOf(const QObject* o) {
        auto it = m_told.find(o);
        if (it == m_told.end()) {
            it = m_told.insert(o, {});
            QObject::connect(o, &QObject::destroyed, [this, o] { m_told.remove(o); });
        }
        return *it;
    }

    void forget(QObject* o, QAccessible::Event type) {
        const auto it = m_told.find(o);
        if (it == m_told.end())
            return;
        (type == QAccessible::NameChanged ? it->name : it->description).reset();
    }

    void deliver(QAccessibleEvent* e) {
        if (m_next) {
            m_next(e);
            return;
        }
        platform::toAccessibilityBridge(e);
    }

    QAccessible::UpdateHandler m_next = nullptr;
    QHash<const QObject*, Told> m_told;
};

} // namespace

void announceChange(QWidget* source, const QString& text) {
    // A text not told (its window is off screen) is not kept as told either.
    const QWidget* window = source ? source->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    if (Gate::instance().announcesSomethingNew(source, text))
        announce(source, text);
}

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Gate::handle);
    if (before != Gate::handle)
        Gate::instance().setNext(before);
}

} // namespace accessibility

#include "accessibility.moc"
