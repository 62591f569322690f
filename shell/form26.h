// The syllabus viewer: the exam syllabus as one read-only text.
#pragma once

#include "common/controls.h"
#include "common/form.h"

class Form26 : public Form {
    Q_OBJECT
public:
    Form26();

    TextBox* Text1;

protected:
    void Form_Load() override;
};
