// Pasting and dropping into every kind of box the windows use, whatever the
// clipboard holds: nothing crashes, text arrives only where the box takes
// typing, and a locked box never changes.
#include "support/fakeplatform.h"

#include "common/controls.h"
#include "common/form.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

enum class Kind { Text, Protected, ProtectedLocked, Line, Combo };
enum class Clip { Empty, Text, NoFormats, ImageOnly };
enum class Way { CtrlV, ShiftInsert, ContextMenu, MiddleButton, Drop };

const QString kPasted = QStringLiteral("粘贴的字");
const QString kStart = QStringLiteral("原有内容");

class Boxes : public Form {
    Q_OBJECT
public:
    explicit Boxes(Kind kind) {
        createPopMenu(QStringLiteral("内容不可更改"));
        setFixedSize(400, 300);
        switch (kind) {
        case Kind::Text:
            box = new TextBox(this, kStart);
            break;
        case Kind::Protected:
        case Kind::ProtectedLocked: {
            auto* p = new ProtectedTextBox(this, kStart);
            p->setLocked(kind == Kind::ProtectedLocked);
            box = p;
            break;
        }
        case Kind::Line:
            box = new LineBox(this, kStart);
            break;
        case Kind::Combo: {
            auto* c = new ComboBox(this);
            c->AddItem(QStringLiteral("第1套"));
            c->setText(kStart);
            box = c;
            break;
        }
        }
        box->setGeometry(10, 10, 300, 200);
    }
    QWidget* box = nullptr;

    QString text() const {
        if (auto* t = qobject_cast<TextBox*>(box))
            return t->Text();
        if (auto* l = qobject_cast<LineBox*>(box))
            return l->Text();
        return static_cast<ComboBox*>(box)->Text();
    }
    // The widget that takes keys, mouse and drops.
    QWidget* input() const {
        if (auto* t = qobject_cast<TextBox*>(box))
            return t->viewport();
        if (auto* c = qobject_cast<ComboBox*>(box))
            return c->lineEdit();
        return box;
    }
};

QMimeData* dataFor(Clip clip) {
    auto* data = new QMimeData;
    switch (clip) {
    case Clip::Text:
        data->setText(kPasted);
        break;
    case Clip::ImageOnly: {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        break;
    }
    case Clip::Empty:
    case Clip::NoFormats:
        break;
    }
    return data;
}

void fillClipboard(Clip clip) {
    QClipboard* board = QApplication::clipboard();
    if (clip == Clip::Empty) {
        board->clear();
        if (board->supportsSelection())
            board->clear(QClipboard::Selection);
        return;
    }
    board->setMimeData(dataFor(clip));
    if (board->supportsSelection())
        board->setMimeData(dataFor(clip), QClipboard::Selection);
}

// The standard edit menu's paste item, as the learner would choose it.
void pasteThroughMenu(Boxes& w) {
    if (w.box->contextMenuPolicy() == Qt::PreventContextMenu) {
        // This box has no edit menu: a right press pops up the window's own.
        QTest::mouseClick(w.input(), Qt::RightButton);
        return;
    }
    std::unique_ptr<QMenu> menu;
    if (auto* t = qobject_cast<TextBox*>(w.box))
        menu.reset(t->createStandardContextMenu());
    else if (auto* l = qobject_cast<QLineEdit*>(w.input()))
        menu.reset(l->createStandardContextMenu());
    QVERIFY(menu);
    // The text box names its items; the line box's paste item shows Ctrl+V.
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (!paste && a->text().endsWith(QLatin1Char('\t') + keys))
            paste = a;
    }
    QVERIFY(paste);
    if (paste->isEnabled())
        paste->trigger();
}

void drop(Boxes& w, Clip clip) {
    std::unique_ptr<QMimeData> data(dataFor(clip));
    QWidget* target = w.input();
    const QPointF at = QPointF(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

} // namespace

class PasteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pasteAnyWay_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("clip");
        QTest::addColumn<int>("way");
        const std::pair<Kind, const char*> kinds[] = {{Kind::Text, "text box"},
                                                      {Kind::Protected, "protected box"},
                                                      {Kind::ProtectedLocked, "locked protected box"},
                                                      {Kind::Line, "line box"},
                                                      {Kind::Combo, "combo box"}};
        const std::pair<Clip, const char*> clips[] = {{Clip::Empty, "empty clipboard"},
                                                      {Clip::Text, "text"},
                                                      {Clip::NoFormats, "data without formats"},
                                                      {Clip::ImageOnly, "image only"}};
        const std::pair<Way, const char*> ways[] = {{Way::CtrlV, "Ctrl+V"},
                                                    {Way::ShiftInsert, "Shift+Insert"},
                                                    {Way::ContextMenu, "context menu"},
                                                    {Way::MiddleButton, "middle button"},
                                                    {Way::Drop, "drop"}};
        for (const auto& [kind, kindName] : kinds)
            for (const auto& [clip, clipName] : clips)
                for (const auto& [way, wayName] : ways)
                    QTest::addRow("%s, %s, %s", kindName, clipName, wayName) << int(kind) << int(clip) << int(way);
    }

    void pasteAnyWay() {
        QFETCH(int, kind);
        QFETCH(int, clip);
        QFETCH(int, way);
        fake::Environment env;
        const Kind k = Kind(kind);
        const Clip c = Clip(clip);
        const Way how = Way(way);
        Boxes w(k);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.box->setFocus();
        fillClipboard(c);
        const bool selection = QApplication::clipboard()->supportsSelection();

        switch (how) {
        case Way::CtrlV:
            QTest::keyClick(w.input(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            QTest::keyClick(w.input(), Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::ContextMenu:
            pasteThroughMenu(w);
            break;
        case Way::MiddleButton:
            QTest::mouseClick(w.input(), Qt::MiddleButton, {}, w.input()->rect().center());
            break;
        case Way::Drop:
            drop(w, c);
            break;
        }
        QApplication::processEvents();

        const bool takesTyping = k != Kind::ProtectedLocked;
        const bool reaches = (how != Way::MiddleButton || selection) &&
                             (how != Way::ContextMenu || w.box->contextMenuPolicy() != Qt::PreventContextMenu);
        const QString now = w.text();
        if (takesTyping && c == Clip::Text && reaches)
            QVERIFY2(now.contains(kPasted), qPrintable(now));
        else
            QCOMPARE(now, kStart);
        // A paste opens no box; only a right press on a protected box pops
        // up the window's own menu.
        QVERIFY(env.messages.shown.isEmpty());
        const bool rightPress = how == Way::ContextMenu && w.box->contextMenuPolicy() == Qt::PreventContextMenu;
        QCOMPARE(env.menus.popped.size(), rightPress ? 1 : 0);
    }
};

QTEST_MAIN(PasteTest)
#include "tst_paste.moc"
