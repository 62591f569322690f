// The windows of a mock-exam run, in one table: which window each is, its
// place in F6's round, and how a run's end unloads it. The run's own windows
// (mockexam::RunWindow) stand in the order a run's end unloads them; the
// round also passes through windows that a run uses but does not own (the
// analysis window, and the set and mode choosers, where a run ends). A
// window added to a run is a row here; mockexam::runWindows(), the ends'
// unloading (exam/examrun.h) and F6 (exam/windowcycle.h) follow from it.
#pragma once

#include "exam/mockexam.h"

#include <optional>
#include <vector>

class QWidget;

namespace runwindows {

struct Row {
    // The run's own window, which its ends unload; none for a window that
    // F6 reaches but the run does not own.
    std::optional<mockexam::RunWindow> run;
    // Its place in F6's round; -1 for a window never on screen (a holder).
    int f6;
    // The loaded window, or null (loads nothing).
    QWidget* (*loaded)();
    // Unloads it, as a run's end does.
    void (*unload)();
};

const std::vector<Row>& table();

// The run's window `w` if loaded, else null.
QWidget* loaded(mockexam::RunWindow w);
// Unloads the run's window `w`.
void unload(mockexam::RunWindow w);
// The loaded windows of F6's round in its order; a window not loaded is null.
std::vector<QWidget*> f6Round();

} // namespace runwindows
