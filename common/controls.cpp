#include "common/controls.h"

#include "common/accessibility.h"
#include "common/form.h"
#include "common/vb.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

// ---- Label ------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setAccessibleName(caption);
    setWordWrap(true);
}

void Label::setCaption(const QString& c) {
    const QString before = accessibleName();
    setText(c);
    updateName();
    if (m_announced && !c.trimmed().isEmpty())
        accessibility::announce(this, accessibleName());
    else if (m_click && hasFocus() && accessibleName() != before)
        // A button whose words change under the focus ("隐藏试题" turning
        // into "显示试题"): Qt's bridge tells a new name in a form that
        // screen readers do not speak.
        accessibility::announce(this, accessibleName());
}

void Label::setTopic(const QString& topic) {
    m_topic = topic;
    updateName();
}

void Label::updateName() {
    const QString c = text();
    setAccessibleName(m_topic.isEmpty()       ? c
                      : c.trimmed().isEmpty() ? m_topic
                                              : m_topic + QStringLiteral("：") + c.trimmed());
}

void showFocus(QStyleOption* option, const QWidget* control) {
    if (control->hasFocus())
        option->state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
}

void drawFocusFrame(QPainter& p, const QRect& r, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QRect outer = r.adjusted(0, 0, -1, -1);
    p.setPen(QPen(color.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black), 1));
    p.drawRect(outer.adjusted(1, 1, -1, -1));
    p.setPen(QPen(color, 1));
    p.drawRect(outer);
    p.restore();
}

void Label::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (m_click && hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, rect(), palette().color(foregroundRole()));
    }
}

quint32 Label::BackColor() const { return vb::backColor(this); }

void Label::setBackColor(quint32 bgr) { vb::setBackColor(this, bgr); }

void Label::setForeColor(quint32 bgr) { vb::setForeColor(this, bgr); }

void Label::onClick(Handler h) {
    m_click = std::move(h);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Label::click() { runtime::dispatch(this, m_click); }

void Label::mousePressEvent(QMouseEvent* e) {
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool was = m_pressed;
    m_pressed = false;
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        click();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void Label::keyPressEvent(QKeyEvent* e) {
    if (m_click && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        click();
        return;
    }
    QLabel::keyPressEvent(e);
}

// ---- CommandButton ------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAccessibleName(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { runtime::dispatchInput(this, m_click); });
}

void CommandButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    showFocus(option, this);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // As in the old toolkit, Enter presses the push button that has the focus.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::setCaption(const QString& c) {
    setText(c);
    setAccessibleName(c);
}

void CommandButton::setBackColor(quint32 bgr) {
    const QColor c = vb::color(bgr);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; border-radius: 3px;"
                                 " padding: 2px 6px; }"
                                 "QPushButton:hover { background-color: %3; }"
                                 "QPushButton:pressed { background-color: %2; }"
                                 "QPushButton:focus { border: 2px solid #1f4e9c; }")
                      .arg(c.name(), c.darker(160).name(), c.lighter(108).name()));
    vb::keepWindowColours(this);
    setProperty("vbBackColor", QVariant::fromValue(bgr));
}

// ---- PictureButton ------------------------------------------------------------

PictureButton::PictureButton(QWidget* parent, const QString& words, Painter painter)
    : QWidget(parent), m_painter(std::move(painter)) {
    setAccessibleName(words);
    setToolTip(words);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::click() { runtime::dispatch(this, m_click); }

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_painter)
        m_painter(p, rect(), m_hover);
    if (hasFocus())
        drawFocusFrame(p, rect(), QColor(31, 78, 156));
}

void PictureButton::mousePressEvent(QMouseEvent* e) { m_pressed = e->button() == Qt::LeftButton; }

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    const bool was = m_pressed;
    m_pressed = false;
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        click();
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureButton::enterEvent(QEnterEvent*) {
    m_hover = true;
    update();
}

void PictureButton::leaveEvent(QEvent*) {
    m_hover = false;
    update();
}

// ---- OptionButton ------------------------------------------------------------

namespace {
// Qt reads "&" in a button's text as a shortcut mark; "&&" shows one "&".
QString shownCaption(const QString& c) {
    QString t = c;
    t.replace(QLatin1Char('&'), QLatin1String("&&"));
    return t;
}
} // namespace

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : QRadioButton(shownCaption(caption), parent), m_caption(caption) {
    setAccessibleName(caption);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        settleTabStop();
        if (on && !m_silent)
            runtime::dispatchInput(this, m_click);
    });
}

void OptionButton::focusOutEvent(QFocusEvent* e) {
    QRadioButton::focusOutEvent(e);
    settleTabStop();
}

// Qt makes the option that takes the focus its group's one stop for Tab,
// and keeps it there when the focus leaves it, when the program sets
// another option or clears them all: Tab would enter the group on an option
// that is not the chosen one.
void OptionButton::settleTabStop() {
    QWidget* container = parentWidget();
    if (!container || !autoExclusive())
        return;
    QList<QRadioButton*> group;
    QRadioButton* stop = nullptr;
    for (QObject* c : container->children()) {
        auto* b = qobject_cast<QRadioButton*>(c);
        if (!b || !b->autoExclusive())
            continue;
        group << b;
        if (b->isChecked())
            stop = b;
    }
    // None chosen: the first the focus chain reaches.
    for (QWidget* w = window()->nextInFocusChain(); !stop && w != window(); w = w->nextInFocusChain()) {
        if (auto* b = qobject_cast<QRadioButton*>(w); b && group.contains(b))
            stop = b;
    }
    for (QRadioButton* b : group)
        b->setFocusPolicy(
            Qt::FocusPolicy(b == stop ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus));
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    QWidget* container = parentWidget();
    if (!arrow || !container || !autoExclusive() || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    // Qt moves only to an option that lies in the arrow's direction, so
    // that Up and Down do nothing in a row of options.
    QList<QRadioButton*> group;
    for (QObject* c : container->children()) {
        auto* b = qobject_cast<QRadioButton*>(c);
        if (b && b->autoExclusive() && b->isVisibleTo(container) && (b->isEnabled() || b == this))
            group << b;
    }
    // Row by row from the top, left to right within a row.
    std::stable_sort(group.begin(), group.end(), [](const QRadioButton* a, const QRadioButton* b) {
        const QPoint pa = a->geometry().center(), pb = b->geometry().center();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const bool back = k == Qt::Key_Up || k == Qt::Key_Left;
    const qsizetype at = group.indexOf(this) + (back ? -1 : 1);
    if (at < 0 || at >= group.size()) {
        e->ignore();
        return;
    }
    QRadioButton* next = group.at(at);
    // As Qt does: the next option is set only while this one is.
    if (isChecked())
        next->click();
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void OptionButton::initStyleOption(QStyleOptionButton* option) const {
    QRadioButton::initStyleOption(option);
    showFocus(option, this);
}

void OptionButton::setCaption(const QString& c) {
    m_caption = c;
    setText(shownCaption(c));
    setAccessibleName(c);
}

void OptionButton::setValue(bool on) {
    if (on == isChecked())
        return;
    m_silent = true;
    if (on) {
        setChecked(true);
    } else {
        // An exclusive option cannot be cleared while exclusive.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        settleTabStop();
    }
    m_silent = false;
    if (on)
        runtime::dispatch(this, m_click);
}

// ---- CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
    setAccessibleName(caption);
    connect(this, &QCheckBox::clicked, this, [this] { runtime::dispatchInput(this, m_click); });
}

void CheckBox::initStyleOption(QStyleOptionButton* option) const {
    QCheckBox::initStyleOption(option);
    showFocus(option, this);
}

void CheckBox::paintEvent(QPaintEvent* e) {
    QCheckBox::paintEvent(e);
    // The style's focus outline is faint: a frame round the whole box.
    if (hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, rect(), palette().color(foregroundRole()));
    }
}

// ---- TextBox ---------------------------------------------------------------------

TextBox::TextBox(QWidget* parent, const QString& text) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setText(text);
}

QString TextBox::Text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString& t) {
    QString shown = t;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    verticalScrollBar()->setValue(0);
}

namespace {
bool carriesText(const QMimeData* source) {
    // Qt's text control reads the data's first format without asking whether
    // there is one; data without formats never reaches it.
    return source && !source->formats().isEmpty() && source->hasText();
}
} // namespace

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && carriesText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !carriesText(source))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void TextBox::paintEvent(QPaintEvent* e) {
    QPlainTextEdit::paintEvent(e);
    if (hasFocus()) {
        QPainter p(viewport());
        drawFocusFrame(p, viewport()->rect(), palette().color(QPalette::Highlight));
    }
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    viewport()->update();
}

void TextBox::setLocked(bool on) {
    setReadOnly(on);
    // A locked box shows no blinking caret; the learner still selects,
    // copies and scrolls.
    setCursorWidth(on ? 0 : 1);
    // A locked box still lets the learner select and copy.
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction);
}

ProtectedTextBox::ProtectedTextBox(QWidget* parent, const QString& text) : TextBox(parent, text) {
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ProtectedTextBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::RightButton) {
        TextBox::mousePressEvent(e);
        return;
    }
    setEnabled(false);
    setEnabled(true);
    popUpWindowMenu(e->globalPosition().toPoint());
}

void ProtectedTextBox::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
        (e->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        e->accept();
        // Opened by keys, the menu starts on its first item, which a screen
        // reader then reads.
        if (auto* owner = qobject_cast<Form*>(window()); owner && owner->popmenu) {
            QMenu* menu = owner->popmenu;
            QTimer::singleShot(0, menu, [menu] {
                if (menu->isVisible() && !menu->activeAction() && !menu->actions().isEmpty())
                    menu->setActiveAction(menu->actions().first());
            });
        }
        popUpWindowMenu(viewport()->mapToGlobal(cursorRect().bottomLeft()));
        return;
    }
    TextBox::keyPressEvent(e);
}

void ProtectedTextBox::popUpWindowMenu(const QPoint& globalPos) {
    auto* owner = qobject_cast<Form*>(window());
    HandlerScope scope(owner);
    if (owner && owner->popmenu && scope.loaded())
        platform::menus().popup(owner->popmenu, globalPos);
}

// ---- LineBox ---------------------------------------------------------------------

LineBox::LineBox(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

// ---- ListBox ---------------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

// Every move of the current item comes here: a click on an item, the arrow
// keys, setListIndex, a pick by assistive technology. The selection follows
// it, and a move that is not the program's own (setListIndex, filling) is
// the learner's pick: Click.
void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QListView's own version reports every move as focus, also while the
    // list does not have the focus: the list tells its choice itself.
    QAbstractItemView::currentChanged(current, previous);
    if (!current.isValid()) {
        // No item chosen (the list emptied, or set to none): none to tell about.
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    accessibility::reportChoice(this, previous.row(), current.row());
    if (!m_silent)
        runtime::dispatchInput(this, m_click);
}

// The selection is the current item's alone: a click beside the items, a
// Ctrl+click or Space on the selected one leave it as it is.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex&, const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // QListView's own version reports a selection event of its own; the
    // list's choice is reported with the move of its current item.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListBox::initViewItemOption(QStyleOptionViewItem* option) const {
    QListWidget::initViewItemOption(option);
    // The current item's focus frame shows whenever the list has the focus.
    if (hasFocus())
        option->state |= QStyle::State_KeyboardFocusChange;
}

void ListBox::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    // A frame inside the edge: the list has the focus.
    if (hasFocus()) {
        QPainter p(viewport());
        drawFocusFrame(p, viewport()->rect(), palette().color(QPalette::Text));
    }
}

void ListBox::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    viewport()->update();
}

void ListBox::pick(int row) {
    if (row < 0 || row >= count() || !isEnabled() || !isVisible() || runtime::blockedByModal(this))
        return;
    // As a click on the item: it becomes the current one (Click runs when it
    // was not), and the list has the focus.
    const QPointer<ListBox> self(this);
    setCurrentRow(row);
    if (self && isVisible())
        setFocus(Qt::MouseFocusReason);
}

void ListBox::AddItem(const QString& item) {
    m_silent = true;
    addItem(item);
    m_silent = false;
}

void ListBox::Clear() {
    m_silent = true;
    clear();
    m_silent = false;
}

void ListBox::setListIndex(int i) {
    if (i < -1 || i >= count())
        return;
    m_silent = true;
    setCurrentRow(i);
    m_silent = false;
    if (i >= 0)
        runtime::dispatch(this, m_click);
}

QString ListBox::Text() const {
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

QString ListBox::List(int i) const {
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

// ---- ComboBox --------------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typed text is never completed into an item.
    setCompleter(nullptr);
    // Qt takes Enter in the text field, and leaving it, as a pick when the
    // text names an item: that is typing, not a pick.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // What is left of Qt's picks are the learner's: an item taken from the
    // list, a step with the arrow keys on the closed box.
    connect(this, &QComboBox::activated, this, [this](int) { picked(); });
}

// A pick leaves the box with the focus, whichever way it came. Its text
// field's new text is the pick a screen reader reads: nothing in the field
// is selected, so that the replaced text does not count as deleted by the
// learner and the new one as selected.
void ComboBox::picked() {
    setFocus(Qt::OtherFocusReason);
    runtime::dispatchInput(this, m_click);
}

// Entering the box by Tab leaves its text unselected, as after a pick.
void ComboBox::focusInEvent(QFocusEvent* e) {
    const bool byKey = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                       e->reason() == Qt::ShortcutFocusReason;
    QFocusEvent entered(e->type(), byKey ? Qt::OtherFocusReason : e->reason());
    QComboBox::focusInEvent(&entered);
}

void ComboBox::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    showFocus(option, this);
}

// A wheel turn over the closed box picks nothing: only a deliberate pick
// from the list changes the item.
void ComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

void ComboBox::setText(const QString& t) {
    // The list opens on the item the text names, and the arrow keys step
    // on from there.
    const int row = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row != currentIndex())
        setCurrentIndex(row);
    setEditText(t);
}

void ComboBox::pick(int row) {
    if (row < 0 || row >= count() || !isEnabled() || !isVisible() || runtime::blockedByModal(this))
        return;
    // As a click on the item in the list: the list closes, the item becomes
    // the box's, and Click runs.
    if (view()->isVisible())
        hidePopup();
    setCurrentIndex(row);
    picked();
}
