// The analysis window "习题评析": an always-on-top, read-only text window.
// Callers write Text1 (the key and explanation of a question, or the
// solution of a task) and show it.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form9 : public Form {
    Q_OBJECT
public:
    Form9();

    ProtectedTextBox* Text1;

protected:
    void Form_Load() override;
    // The close box only hides the window, so that the text written when a
    // question was put on screen is still there for the next "试题评析".
    void closeBox() override { Hide(); }
    void resizeEvent(QResizeEvent* e) override;
};
