/*
 * Builds the unit review window and keeps its question numbers coloured by status. Each
 * ReviewNumber is tied to the answer and key cells under it, so its status and accessible
 * description come from their captions. The quiz window fills the answer row and the colours as
 * the learner answers. This window's load marks number 1 current, fills the key row from the
 * store's answers and shows question 1. After that, a number click or a move puts the chosen
 * question in the pane through the store's CurrentChoice, and tellReview announces its stem,
 * answers and status.
 */
#include "quizzes/form3.h"

#include "common/accessibility.h"
#include "common/itemstore.h"
#include "common/notice.h"
#include "common/vb.h"
#include "platform/platform.h"
#include "quizzes/form4.h"
#include "quizzes/unitbank.h"
#include "quizzes/unitquiz.h"

namespace {

constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kCellBack = 0x00C0E0FF;

// A one-pixel sunken panel frame marks the boxed cells, the score and the headings.
void setBorder(QLabel* l) {
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setLineWidth(1);
}

// Vertical centring is always added to the given horizontal alignment.
Label* label(QWidget* parent, const QString& caption, const QRect& r, Qt::Alignment align, quint32 back) {
    auto* l = new Label(parent, caption);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setBackColor(back);
    l->setGeometry(r);
    return l;
}

Frame* frame(QWidget* parent, const QRect& r) {
    auto* f = new Frame(parent);
    vb::setBackColor(f, kWhite);
    f->setGeometry(r);
    return f;
}

} // namespace

ReviewCell::ReviewCell(QWidget* parent, const QString& name) : Label(parent) { setTopic(name); }

// This calls ReviewNumber's own setBackColor before any cells are linked, so the starting
// description is the name of the unanswered colour.
ReviewNumber::ReviewNumber(QWidget* parent, int n) : Label(parent, QString::number(n)) {
    setAccessibleName(QStringLiteral("第%1题").arg(n));
    setBackColor(quizzes::kUnanswered);
}

void ReviewNumber::setCells(const Label* answer, const Label* key) {
    m_answer = answer;
    m_key = key;
}

QString ReviewNumber::status() const {
    // Without both cells the number counts as unanswered; otherwise the status comes from
    // comparing the answer caption with the key caption.
    return m_answer && m_key ? quizzes::reviewStatusName(quizzes::reviewStatus(m_answer->Caption(), m_key->Caption()))
                             : quizzes::reviewStatusName(quizzes::kUnanswered);
}

void ReviewNumber::setBackColor(quint32 bgr) {
    Label::setBackColor(bgr);
    // The current colour hides the number's status, so the description then gives both, the status
    // followed by the current name; any other colour is described by its own legend name.
    setAccessibleDescription(bgr == quizzes::kCurrent
                                 ? status() + QStringLiteral("，") + quizzes::reviewStatusName(quizzes::kCurrent)
                                 : quizzes::reviewStatusName(bgr));
}

Form3::Form3() {
    setCaption(QStringLiteral(" 评析"));
    setFixedSingle();
    setFont(vb::font(QStringLiteral("宋体"), 9));
    vb::setBackColor(this, kWhite);
    setClientSizeTwips(11445, 8355);
    moveTwips(1050, 825);
    createPopMenu(QStringLiteral("禁止右键"));
    const QFont heading = vb::font(QStringLiteral("宋体"), 14.25);

    Frame1 = frame(this, vb::twipsRect(120, 0, 11175, 735));
    Label1 = label(Frame1, QStringLiteral("测验单元："), vb::twipsRect(2880, 240, 1455, 375), Qt::AlignRight, kWhite);
    Label1->setFont(heading);
    Label1->setForeColor(vb::kWindowText);
    Label2 = label(Frame1, QString(), vb::twipsRect(4320, 240, 3855, 375), Qt::AlignLeft, kWhite);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));
    Label2->setWordWrap(false);
    setBorder(Label2);
    Label2->setAccessibleName(QStringLiteral("测验单元"));

    Frame3 = frame(this, vb::twipsRect(120, 720, 11175, 4215));
    Label8 = label(Frame3, QStringLiteral("题号"), vb::twipsRect(240, 360, 1095, 255), Qt::AlignRight, kWhite);
    Label10 = label(Frame3, QStringLiteral("你选择的答案"), vb::twipsRect(240, 600, 1095, 255), Qt::AlignRight, kWhite);
    Label104 =
        label(Frame3, QStringLiteral("本题正确答案"), vb::twipsRect(240, 840, 1095, 255), Qt::AlignRight, kWhite);
    for (int n = 1; n <= quizzes::kUnitQuestions; ++n) {
        // Example: number 1 sits at 1440 twips and number 40 at 1440 + 240 × 39 = 10800. Each cell
        // is 255 wide, so neighbours overlap by 15 twips and share a border line.
        const int left = 1440 + 240 * (n - 1);
        const QString question = QStringLiteral("第%1题").arg(n);
        auto* number = new ReviewNumber(Frame3, n);
        number->setAlignment(Qt::AlignCenter);
        number->setGeometry(vb::twipsRect(left, 360, 255, 255));
        number->setWordWrap(false);
        number->onClick([this, n] { Label3_Click(n); });
        Label3.add(n, number);
        // The lambda captures left and question by reference and is called at once for each row,
        // so both cells of a column get the same left edge and question name.
        const auto cell = [&](int top, const QString& row) {
            auto* c = new ReviewCell(Frame3, question + row);
            c->setAlignment(Qt::AlignCenter);
            c->setWordWrap(false);
            c->setBackColor(kCellBack);
            setBorder(c);
            c->setGeometry(vb::twipsRect(left, top, 255, 255));
            return c;
        };
        Label4.add(n, cell(600, QStringLiteral("你选择的答案")));
        Label6.add(n, cell(840, QStringLiteral("本题正确答案")));
        // The cells are linked only after both exist; from then on the number's status reads their
        // captions.
        number->setCells(Label4(n), Label6(n));
    }

    // The legend: fixed captions and swatches; clicks on it do nothing. A
    // swatch is named by what its colour means.
    const auto legend = [this](int left, quint32 colour, Label** captionLabel, Label** swatch) {
        const QString caption = quizzes::reviewStatusName(colour) + QStringLiteral("：");
        *captionLabel = label(Frame3, caption, vb::twipsRect(left, 1200, 975, 255), Qt::AlignLeft, kWhite);
        (*captionLabel)->setWordWrap(false);
        *swatch = label(Frame3, QString(), vb::twipsRect(left + 960, 1200, 375, 255), Qt::AlignCenter, colour);
        setBorder(*swatch);
        (*swatch)->setAccessibleName(quizzes::reviewStatusName(colour));
    };
    // Each legend group steps 1560 twips: a caption 975 wide, with its swatch 960 to the right.
    legend(1440, quizzes::kCurrent, &Label13, &Label59);
    legend(3000, quizzes::kLegendUnanswered, &Label11, &Label63);
    legend(4560, quizzes::kRight, &Label7, &Label65);
    legend(6120, quizzes::kWrong, &Label5, &Label67);

    const QColor green = vb::color(0x0000FF00);
    Line1 = new Line(Frame3, green, vb::twips(120), vb::twips(1560), vb::twips(11040), vb::twips(1560));
    Line2 = new Line(Frame3, green, vb::twips(120), vb::twips(3000), vb::twips(11040), vb::twips(3000));

    Label150 = label(Frame3, QStringLiteral("测验结果"), vb::twipsRect(480, 2040, 855, 735), Qt::AlignCenter, kWhite);
    Label150->setFont(heading);
    setBorder(Label150);
    Label153 = label(Frame3, QStringLiteral("本单元测验得分："), vb::twipsRect(2040, 2160, 1935, 255), Qt::AlignCenter,
                     vb::kWindowBackground);
    Label153->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Label153->setWordWrap(false);
    Label157 = label(Frame3, QString(), vb::twipsRect(3840, 2040, 1095, 495), Qt::AlignCenter, vb::kWindowBackground);
    Label157->setForeColor(0x000000FF);
    Label157->setFont(vb::font(QStringLiteral("宋体"), 21.75, true));
    Label157->setWordWrap(false);
    setBorder(Label157);
    Label157->setTopic(QStringLiteral("本单元测验得分"));
    Label157->setAnnounced(true);
    Label139 = label(Frame3, QStringLiteral("结论"), vb::twipsRect(480, 3480, 855, 375), Qt::AlignCenter, kWhite);
    Label139->setFont(heading);
    setBorder(Label139);
    Text1 = new TextBox(Frame3, QString());
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));
    Text1->setGeometry(vb::twipsRect(2040, 3240, 8055, 855));
    Text1->setAccessibleName(QStringLiteral("结论"));

    Frame2 = frame(this, vb::twipsRect(120, 5040, 11175, 2775));
    Label106 = label(Frame2, QStringLiteral("说明：单击上面的题号标签可在下面迅速看到该题的内容和分析："),
                     vb::twipsRect(2040, 120, 5175, 255), Qt::AlignLeft, 0x00FFFF80);
    Label106->setForeColor(0x00000080);
    Label106->setWordWrap(false);
    Label140 = label(Frame2, QStringLiteral("试题分析"), vb::twipsRect(600, 840, 735, 735), Qt::AlignLeft, kWhite);
    Label140->setFont(heading);
    setBorder(Label140);
    Text2 = new ProtectedTextBox(Frame2, QString());
    Text2->setGeometry(vb::twipsRect(2040, 480, 8055, 1455));
    Text2->setAccessibleName(QStringLiteral("试题分析"));
    Frame4 = frame(Frame2, vb::twipsRect(4800, 1920, 2175, 735));
    Frame4->lower(); // under the pane's bottom edge, which it touches
    for (int i = 0; i < 2; ++i) {
        auto* b = new CommandButton(Frame4, i == 0 ? QStringLiteral("上一题") : QStringLiteral("下一题"));
        b->setGeometry(vb::twipsRect(120 + 1080 * i, 240, 855, 375));
        b->onClick([this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    Command5 = new CommandButton(this, QStringLiteral("返回"));
    Command5->setBackColor(0x000080FF);
    Command5->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Command5->setGeometry(vb::twipsRect(10680, 7920, 615, 375));
    Command5->onClick([this] { Command5_Click(); });
}

// The store's CurrentChoice is the pane's cursor, set back to 1 together with the highlight. The
// answer row is left as the quiz window wrote it.
void Form3::Form_Load() {
    ItemStore& s = store();
    s.CurrentChoice = 1;
    Label3(1)->setBackColor(quizzes::kCurrent);
    showReview(1);
    // The key row comes from the store's Answer slots, so it follows the unit that was in the
    // store when the window loaded.
    for (int n = 1; n <= quizzes::kUnitQuestions; ++n)
        Label6(n)->setCaption(s.Answer(n));
}

void Form3::showReview(int n) { Text2->setText(quizzes::unitReviewText(store(), n)); }

void Form3::Label3_Click(int index) {
    // Every number is first repainted with its status colour, which clears the earlier current
    // mark, and only then is the picked one marked current.
    for (int i = 1; i <= quizzes::kUnitQuestions; ++i)
        Label3(i)->setBackColor(quizzes::reviewStatus(Label4(i)->Caption(), Label6(i)->Caption()));
    store().CurrentChoice = qint16(index);
    Label3(index)->setBackColor(quizzes::kCurrent);
    showReview(index);
    tellReview(index);
}

void Form3::tellReview(int n) {
    // A number outside the array announces nothing.
    if (!Label3.has(n))
        return;
    const QString answer = Label4(n)->Caption();
    QString told = store().QuestionText(n) + QLatin1Char(' ');
    // An unanswered question skips the learner's-answer part, so the announcement goes straight
    // from the stem to the key.
    if (!answer.isEmpty())
        told += Label10->Caption() + QStringLiteral("：") + answer + QStringLiteral("，");
    told +=
        Label104->Caption() + QStringLiteral("：") + Label6(n)->Caption() + QStringLiteral("。") + Label3(n)->status();
    accessibility::announce(this, told);
}

void Form3::cmd_Click(int index) {
    ItemStore& s = store();
    // step takes the cursor, the direction (index 1 means 下一题), the QuestionCount bound and the
    // review's notice texts, and returns the new question with any notice to show.
    const quizzes::Step next = quizzes::step(s.CurrentChoice, index == 1, s.QuestionCount, quizzes::reviewNotices());
    s.CurrentChoice = qint16(next.question);
    if (!next.notice.isEmpty()) {
        runtime::notice(this, next.notice);
        // If the window was unloaded while the notice was up, nothing more is done on it.
        if (!Loaded())
            return;
    }
    showReview(s.CurrentChoice);
    tellReview(s.CurrentChoice);
}

void Form3::Command5_Click() {
    // The review window is only hidden, not unloaded, so it keeps its state for the next 评析本单元.
    form<Form4>()->Show();
    Hide();
}
