// The invigilator lock screen: fills the screen after a submission until the
// invigilator enters the end password. No window of the program's own
// navigation opens it.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"
#include "common/timer.h"

class Form46 : public Form {
    Q_OBJECT
public:
    Form46();

    Picture* Image1;
    Label* Label1;           // the status line
    LineBox* Text1;          // the password
    CommandButton* Command1; // 结束
    Label* Label4;           // the hint
    Timer* Timer2;           // shows the password controls after 5 s

    void Command1_Click();
    void Timer2_Timer();

    // The end password: $LUMBRA_LOCK_PASSWORD, by default "70583".
    static QString endPassword();

protected:
    void Form_Load() override;
    // The lock screen stays until the password is entered.
    void closeBox() override {}
    void resizeEvent(QResizeEvent* e) override;
};
