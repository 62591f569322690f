// Whether an installed font covers Chinese. Without one every Chinese text
// shows as boxes, the message boxes' buttons included, so the learner is told
// in Latin letters which package to install.
#pragma once

#include <QFontDatabase>
#include <QList>
#include <QString>

namespace fontcheck {

// An installed font family and the writing systems it covers.
struct Family {
    QString name;
    QList<QFontDatabase::WritingSystem> writingSystems;
};

// The installed families. Asking scans every installed font, which takes a
// while the first time: never on the way to the first paint.
QList<Family> installed();

// The text telling the learner that none of `fonts` covers Simplified
// Chinese and what to install, in Latin letters only; empty when one does.
QString missingChineseNotice(const QList<Family>& fonts);

// Shows that text in a message box with Latin buttons, owned by no window,
// and on standard error, when none of `fonts` covers Simplified Chinese;
// returns whether it did.
bool tellWhenChineseMissing(const QList<Family>& fonts);

} // namespace fontcheck
