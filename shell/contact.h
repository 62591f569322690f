// The maker's contact addresses, shown and opened by every window that
// carries the contact links. Placeholders under a reserved example domain.
#pragma once

#include <QString>

class Label;
class QWidget;

namespace contact {

inline const QString kWebAddress = QStringLiteral("https://www.example.com/lumbra/");
inline const QString kMailAddress = QStringLiteral("support@example.com");

// Show commands the links pass with their targets.
inline constexpr int kShowMaximized = 3;
inline constexpr int kShowHide = 0;

// A contact link label: `caption` in 宋体 9 underlined, `fore` on the link
// back colour &H0080C0FF&, at (left, top) twips; the hand cursor comes with
// its Click handler.
Label* linkLabel(QWidget* parent, const QString& caption, quint32 fore, int leftTwips, int topTwips);

// Opens the web address in the browser (no owner window, maximised).
void openWeb();
// Opens a new mail to the address, with `owner` as the owner window.
void openMail(QWidget* owner);

} // namespace contact
