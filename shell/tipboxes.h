// The tip and alarm boxes: small fixed windows that each show one message
// and one button that closes them. Only the alarm box Form17 is opened by the
// program itself (the time bar, four minutes before the end).
#pragma once

#include "common/controls.h"
#include "common/form.h"

struct TipDesign {
    QString caption;
    QString message;
    QFont labelFont;
    quint32 labelFore = 0; // 0 with useFore false: normal text colour
    bool useFore = false;
    quint32 labelBack = 0;
    bool useBack = false;
    QString buttonCaption;
    QFont buttonFont;
    bool useButtonFont = false;
    quint32 windowBack = 0;
    bool useWindowBack = false;
    int widthTwips = 5400;
    int heightTwips = 2400;
};

class TipBox : public Form {
    Q_OBJECT
public:
    explicit TipBox(const TipDesign& d);

    Label* Label1;
    CommandButton* Command1;

    // Hide the box, then unload it: a later opening starts from the
    // initial texts.
    void Command1_Click();
};

class Form17 : public TipBox {
    Q_OBJECT
public:
    Form17();
};
class Form18 : public TipBox {
    Q_OBJECT
public:
    Form18();
};
class Form19 : public TipBox {
    Q_OBJECT
public:
    Form19();
};
class Form29 : public TipBox {
    Q_OBJECT
public:
    Form29();
};
class Form58 : public TipBox {
    Q_OBJECT
public:
    Form58();
};
class Form38 : public TipBox {
    Q_OBJECT
public:
    Form38();
};
class Form25 : public TipBox {
    Q_OBJECT
public:
    Form25();
};

// "分析": a text box and no button; the close box closes it.
class Form30 : public Form {
    Q_OBJECT
public:
    Form30();
    TextBox* Text1;

protected:
    void resizeEvent(QResizeEvent* e) override;
};
