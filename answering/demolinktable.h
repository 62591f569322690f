// The demonstration pages of the mock exam's operation tasks: for each set
// from "第1套" to "第39套" and each of its three tasks, an ordered list of web
// pages. The table is content data (content/exam/demolinks.json); "第19套"
// uses the lists of "第18套".
#pragma once

#include <QString>

namespace demolinks {

enum class Task { Word = 21, Excel = 22, PowerPoint = 23 };

// The k-th page (from 1) of the list of `currentSet` and `task`, or an empty
// text when the set has no entry (set names compare exactly) or k lies
// outside the list.
QString link(const QString& currentSet, Task task, int k);

// The number of pages of a list; 0 when the set has no entry.
int count(const QString& currentSet, Task task);

} // namespace demolinks
