// The controls of the window designs, with the old toolkit's rules:
// - Label, PictureButton and CommandButton call their Click handler on a
//   click by the learner.
// - OptionButton: setValue(true) on an option that is not set sets it, clears
//   the others of its container and runs its Click before returning; a click
//   by the learner that sets it runs Click too. Click means "becomes set".
//   setValue(false) clears it and raises nothing. Tab enters the options of
//   a container on the one that is set, or on the first while none is; all
//   four arrow keys move between them, whether they stand in a row or a
//   column.
// - ListBox: setListIndex(i) selects position i and runs Click before it
//   returns; a selection by the learner runs Click. Filling or clearing the
//   list raises nothing. The selected item is always the current one: a
//   click beside the items or a Ctrl+click on the selected one keeps it.
//   A list that has the focus shows it with a frame.
// - ComboBox: an editable text with a drop-down list; picking from the list
//   (or stepping through it with the arrow keys on the closed box) runs
//   Click. The wheel over the closed box does nothing. Typing, Enter in the
//   text field, leaving it and setText() raise nothing, also when the typed
//   text equals an item; setText() makes the item it names the current one.
//   Neither entering the box nor a pick selects the text in its field.
// - A pick through assistive technology (pick()) is a pick by the learner:
//   as a click on the item it gives the list or box the focus and runs
//   Click, and does nothing while the control's window is hidden or blocked
//   by a modal box.
// Every clickable control carries an accessible name: its caption, or the
// words its picture shows. Every control that takes the focus shows it.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <functional>
#include <map>

class Form;

using Handler = std::function<void()>;

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    // A hot spot with the keyboard focus tells its new caption to assistive
    // technology.
    void setCaption(const QString& c);
    // What the caption is ("本单元测验得分"): assistive technology then reads
    // "topic：caption", or the topic alone while the caption is empty.
    void setTopic(const QString& topic);
    // A line that answers the learner (a verdict, a score): each caption
    // that is not empty is announced to assistive technology as it appears.
    void setAnnounced(bool on) { m_announced = on; }
    quint32 BackColor() const;
    void setBackColor(quint32 bgr);
    void setForeColor(quint32 bgr);
    // Makes the label a hot spot (a push button to assistive technology):
    // hand cursor and a Click handler.
    void onClick(Handler h);
    void click();
    bool clickable() const { return bool(m_click); }
    // A label that opens a web or mail address is a link.
    void setLink(bool on) { m_link = on; }
    bool isLink() const { return m_link; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void updateName();
    Handler m_click;
    QString m_topic;
    bool m_pressed = false;
    bool m_link = false;
    bool m_announced = false;
};

// The style option of a control with the focus: marked so that the style
// draws its focus frame, whether the focus came by keyboard, by mouse or
// with the window (styles draw it after a Tab key only).
void showFocus(QStyleOption* option, const QWidget* control);

// Draws the focus frame of a control that paints itself: a line inside
// `r` in `color` (the control's text colour, which its background is made to
// carry) over a line in the opposite shade, so that it shows on any picture.
void drawFocusFrame(QPainter& p, const QRect& r, const QColor& color);

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    // Graphical style with a back colour of its own.
    void setBackColor(quint32 bgr);
    void onClick(Handler h) { m_click = std::move(h); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Handler m_click;
};

// A picture used as a button. The picture is painted by a function, so the
// artwork is the program's own; `words` are what the picture shows.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&, bool hover)>;
    PictureButton(QWidget* parent, const QString& words, Painter painter);
    void onClick(Handler h) { m_click = std::move(h); }
    void click();
    QString words() const { return accessibleName(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Painter m_painter;
    Handler m_click;
    bool m_pressed = false;
    bool m_hover = false;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    // The caption exactly as stored: an "&" shows as itself, never as a
    // shortcut mark.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    void onClick(Handler h) { m_click = std::move(h); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void focusOutEvent(QFocusEvent* e) override;
    // Every arrow key moves within the group, in the order the options
    // stand on screen: Up and Left to the one before, Down and Right to the
    // one after (setting it while the group has a chosen option).
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Tab enters the option group on its chosen option, or on its first
    // while none is chosen.
    void settleTabStop();
    Handler m_click;
    QString m_caption;
    bool m_silent = false;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& caption = {});
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    // Click: the learner ticks or unticks the box.
    void onClick(Handler h) { m_click = std::move(h); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    Handler m_click;
};

// A multi-line text box with a vertical scroll bar. Text() and setText() speak
// CR LF, as the content does.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = QStringLiteral("Text1"));
    QString Text() const;
    void setText(const QString& t);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on);

protected:
    // Pasted or dropped data is taken only when it carries text and the box
    // takes typing: an empty clipboard, data without any format (what an X
    // clipboard whose owner is gone hands out) or a picture alone insert
    // nothing, and a locked box never changes.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // A frame inside the edge shows the focus (a locked box has no caret).
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A text box whose right-button press switches the box off and on again, so
// that its own edit menu does not open, and pops up its window's one-item
// menu instead. A left press works as usual. The keyboard's menu key (or
// Shift+F10) pops up the same menu at the caret, and the box keeps the
// focus.
class ProtectedTextBox : public TextBox {
    Q_OBJECT
public:
    explicit ProtectedTextBox(QWidget* parent, const QString& text = QStringLiteral("Text1"));

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void popUpWindowMenu(const QPoint& globalPos);
};

// A one-line entry field.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    explicit LineBox(QWidget* parent, const QString& text = {});
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    // The selected item's text, or "" when nothing is selected.
    QString Text() const;
    QString List(int i) const;
    void onClick(Handler h) { m_click = std::move(h); }
    // Item `row` picked by the learner through assistive technology.
    void pick(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    // A frame inside the edge shows the focus.
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Handler m_click;
    bool m_silent = false; // the program moves the current item: no Click
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    void AddItem(const QString& item) { addItem(item); }
    QString Text() const { return currentText(); }
    void setText(const QString& t);
    void onClick(Handler h) { m_click = std::move(h); }
    // Item `row` picked from the list by the learner through assistive
    // technology: it becomes the box's item and Click runs.
    void pick(int row);

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void picked();
    Handler m_click;
};

// Indexed controls ("Label3(1..23)"); indexes need not start at 0 or be dense.
template <class T> class ControlArray {
public:
    void add(int index, T* control) { m_items[index] = control; }
    T* operator()(int index) const {
        auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second;
    }
    bool has(int index) const { return m_items.count(index) != 0; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }

private:
    std::map<int, T*> m_items;
};
