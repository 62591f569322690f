/*
 * Builds one static table of a run's windows, each row holding its F6 place and two function
 * pointers, a loaded-check and an unloader, made by per-form templates; every lookup and F6's
 * round walk this table.
 */
#include "exam/runwindows.h"

#include "answering/form1.h"
#include "answering/form20.h"
#include "answering/form31.h"
#include "common/itemstore.h"
#include "content/exam/form21.h"
#include "content/exam/form24.h"
#include "exam/form10.h"
#include "exam/form15.h"
#include "exam/form16.h"
#include "exam/form42.h"
#include "exam/form43.h"
#include "shell/form9.h"
#include "shell/tipboxes.h"

#include <algorithm>

namespace runwindows {

namespace {

// isLoaded is checked first, so asking about a window loads nothing.
template <class T> QWidget* loadedWindow() { return isLoaded<T>() ? form<T>() : nullptr; }

template <class T> void unloadWindow() { ::unload<T>(); }

// Closed as its end hot spot closes it, without going back anywhere.
void unloadAnswerPane() {
    if (!isLoaded<Form20>())
        return;
    // The current choice is reset before hiding and unloading, as the pane's own end hot spot
    // does.
    store().CurrentChoice = 0;
    form<Form20>()->Hide();
    ::unload<Form20>();
}

template <class T> Row own(mockexam::RunWindow w, int f6) { return {w, f6, &loadedWindow<T>, &unloadWindow<T>}; }

// These rows have no run value and no unloader, so loaded() and unload() never match them and
// runWindows() skips them.
template <class T> Row used(int f6) { return {std::nullopt, f6, &loadedWindow<T>, nullptr}; }

} // namespace

const std::vector<Row>& table() {
    using W = mockexam::RunWindow;
    static const std::vector<Row> rows{
        own<Form15>(W::ProgressView, 5),
        own<Form16>(W::ExamWindow, 0),
        own<Form21>(W::ChoiceHolder, -1),
        own<Form42>(W::TimeBar, 1),
        own<Form24>(W::TaskHolder, -1),
        {W::AnswerPane, 2, &loadedWindow<Form20>, &unloadAnswerPane},
        own<Form1>(W::ResultSheet, 7),
        own<Form31>(W::TaskAnalysis, 4),
        own<Form17>(W::Alarm, 6),
        used<Form9>(3),
        used<Form10>(8),
        used<Form43>(9),
    };
    return rows;
}

QWidget* loaded(mockexam::RunWindow w) {
    for (const Row& r : table()) {
        if (r.run == w)
            return r.loaded();
    }
    return nullptr;
}

void unload(mockexam::RunWindow w) {
    for (const Row& r : table()) {
        if (r.run == w && r.unload)
            r.unload();
    }
}

std::vector<QWidget*> f6Round() {
    std::vector<const Row*> round;
    for (const Row& r : table()) {
        if (r.f6 >= 0)
            round.push_back(&r);
    }
    // Holders (-1) are dropped. The places 0 to 9 are distinct, so the round is fixed: exam
    // window, time bar, answer pane, Form9, Form31, progress view, alarm, Form1, Form10, Form43.
    std::sort(round.begin(), round.end(), [](const Row* a, const Row* b) { return a->f6 < b->f6; });
    std::vector<QWidget*> out;
    for (const Row* r : round)
        out.push_back(r->loaded());
    return out;
}

} // namespace runwindows
