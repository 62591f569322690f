// The exam main window: the choice page and the three task pages (字处理,
// 电子表格, 演示文稿) of the paperless exam system, stacked in one place.
// Loading it makes the examinee folder, enters it and puts the three task
// statements on their pages.
#pragma once

#include "common/controls.h"
#include "common/form.h"
#include "common/picture.h"

class QFrame;

class Form16 : public Form {
    Q_OBJECT
public:
    Form16();

    ControlArray<QFrame> Frame; // Frame1..Frame4: choice, 字处理, 电子表格, 演示文稿
    Picture* Image1;            // the page pictures of Frame1..Frame4
    Picture* Image2;
    Picture* Image7;
    Picture* Image8;
    ControlArray<PictureButton> Image16; // tab: choice page, one per page (0..3)
    ControlArray<PictureButton> Image13; // tab: 字处理
    ControlArray<PictureButton> Image14; // tab: 电子表格
    ControlArray<PictureButton> Image15; // tab: 演示文稿
    ControlArray<CheckBox> Check1; // keep-on-top box of each page: (0) choice, (2) Word, (1) Excel, (3) PowerPoint
    PictureButton* Image3;         // start answering
    ControlArray<PictureButton> Image10;  // start Word: (2) Word page, (1) Excel page, (0) PowerPoint page
    ControlArray<PictureButton> Image11;  // start Excel
    ControlArray<PictureButton> Image12;  // start PowerPoint
    ControlArray<PictureButton> Image5;   // material folder: (0) 字处理, (1) 电子表格, (2) 演示文稿
    ControlArray<CommandButton> Command4; // 试题分析: (1) 字处理, (2) 电子表格, (3) 演示文稿
    ProtectedTextBox* Text1;              // the Word task
    ProtectedTextBox* Text2;              // the Excel task
    ProtectedTextBox* Text3;              // the PowerPoint task

    void Check1_Click();
    void Command4_Click(int index);
    void Image10_Click();
    void Image11_Click();
    void Image12_Click();
    void Image13_Click();
    void Image14_Click();
    void Image15_Click();
    void Image16_Click();
    void Image3_Click();
    void Image5_Click(int index);

    // The page on screen: 1 choice, 2 字处理, 3 电子表格, 4 演示文稿.
    int page() const;

protected:
    void Form_Load() override;
    // Closing the window hides it as the time bar's "隐藏试题" does; the time
    // bar's "显示试题" brings it back as it was.
    void closeBox() override;
    // The pages follow the window's size; their controls keep their places.
    void resizeEvent(QResizeEvent* e) override;
    // Coming up, the window tells what its page says.
    void showEvent(QShowEvent* e) override;

private:
    void showPage(int page);
    // The tab hot spot on page `onPage` that turns to page `forPage`.
    PictureButton* tab(int onPage, int forPage) const;
    void tellPage();
    QList<QWidget*> m_words[4]; // the words each page's picture draws
    void startOffice(int app);
    bool makeExamineeFolder();
};
