// The item store: the one set of question items that every window shares.
//
// Ten parallel arrays of 71 texts (index 0 to 70; item n at index n, index 0
// left empty) and six scalars. An element nobody wrote reads as the empty
// text; an unset scalar reads 0. An index outside 0 to 70 reads the empty text
// and a write to it is refused (set() returns false); nothing crashes.
//
// Only two operations clear ranges: the mock exam's task bank
// (clearForTaskBank) and the unit quiz (clearUnitAnswers).
#pragma once

#include <QString>

#include <array>

class ItemArray {
public:
    static constexpr int kSize = 71;

    QString operator()(int i) const { return get(i); }
    QString get(int i) const { return inRange(i) ? m_items[std::size_t(i)] : QString(); }
    bool set(int i, const QString& text) {
        if (!inRange(i))
            return false;
        m_items[std::size_t(i)] = text;
        return true;
    }
    void reset() { m_items.fill(QString()); }
    static bool inRange(int i) { return i >= 0 && i < kSize; }

private:
    std::array<QString, kSize> m_items{};
};

struct ItemStore {
    ItemArray QuestionText; // stem; 21..23 the mock exam's task statements
    ItemArray OptionA;
    ItemArray OptionB; // also work space of the mock exam's task bank
    ItemArray OptionC;
    ItemArray OptionD;
    ItemArray UserAnswer; // the unit quiz's answers
    ItemArray Answer;     // key; 21..23 the mock exam's task solutions
    ItemArray Analysis;
    ItemArray TaskText; // chapter tasks 1..4
    ItemArray TaskSolution;

    QString ChosenLetter;       // letter clicked last in the answer pane
    qint16 CurrentChoice = 0;   // item on screen; 0 = none
    qint16 QuestionCount = 0;   // size of the chapter bank or unit loaded last
    qint16 AnsweredCount = 0;   // the mock exam's submission count
    qint16 UnansweredCount = 0; // 23 - AnsweredCount; always a number
    qint16 TaskCount = 0;       // tasks of the chapter task bank loaded last; written by that load only

    // For i = 1..70 in ascending order: QuestionText, Answer, OptionA and
    // OptionB each receive the empty text. Nothing else is touched.
    void clearForTaskBank();
    // UserAnswer(1..40) receive the empty text.
    void clearUnitAnswers();
    // Back to the state at program start (tests).
    void reset();
};

// The one store of the program.
ItemStore& store();
