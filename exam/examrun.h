// A mock-exam run: the state the windows of a run share (the mode, the set),
// the loading of a set's content through the two holder windows, the answered
// marks and their count, and the teardown of each end.
//
// A run has no object of its own: the mode lives in the mode chooser Form43,
// the set in the set chooser Form10, the marks in the progress view Form15.
// Reading any of them loads its window when it is not loaded.
#pragma once

#include "exam/mockexam.h"

#include <QString>

class Label;
class QWidget;
class Shape;

namespace examrun {

// ExamMode: training while the mode chooser's "训练模式" is selected.
bool isTraining();
// CurrentSet: the text of the set chooser's box, unchanged.
QString currentSet();
void setCurrentSet(const QString& name);

// The task row of the content loading: for "第1套" to "第4套" the task
// bank's holder loads, which runs the bank only when it was not loaded.
void loadTaskBank();
// The choice row: for "第1套" to "第20套" the choice bank's holder loads.
void loadChoiceBank();
// The content of a run at its start: the task row, then (exam start) the
// choice row. A set without task content shows blank task slots 21 to 23, a
// set without choice content blank choice slots 1 to 20, never the texts
// that another feature or an earlier run left there.
void loadRunContent(bool withChoices);

// A new run starts clean: the progress view, the result sheet and the answer
// pane of an earlier run are dropped, so their marks and rows do not carry.
void beginRun();

// The four settings that mark a number answered: red on green, the circle
// solid green. The progress view's AnsweredMarker and the answer pane's card
// use the same.
void showAnswered(Label* number, Shape* circle);
// AnsweredMarker n (1 to 23) on the progress view.
void markAnswered(int n);
bool isAnswered(int n);
// The count of "交卷": AnsweredCount and UnansweredCount, written into the
// progress view's three counts.
void countAnswered();

// Unloads the windows of the end's list, in order.
void teardown(mockexam::End end);

// A notice box: OK only, titled "提示".
void notice(QWidget* owner, const QString& text);
// Opens a folder of drive C (Windows form) in the file manager. A folder that
// is missing, or a file manager that does not start, gets a notice box.
bool openFolder(QWidget* owner, const QString& windowsFolder);
// The text of a notice about a folder: what failed with the folder's drive-C
// name ("无法创建文件夹：c:\verid"), then where that folder is on this machine
// and the cause the file system found.
QString folderNotice(const QString& what, const QString& windowsFolder);
// Makes `folder` (and `parent` under the drive's root) where missing and makes
// it the current folder. A step that fails gets a notice box naming the folder
// and the cause; the remaining steps are skipped. The exam window does this
// for its examinee folder, the Access task window for its own.
bool makeAndEnterFolder(QWidget* owner, const QString& folder, const QString& parent);

} // namespace examrun
