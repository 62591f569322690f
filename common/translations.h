// Qt's own texts (the edit menus of text boxes, the buttons of its dialogs)
// in Chinese, as the rest of the program.
#pragma once

namespace translations {

// Loads Qt's Chinese catalogue into the application once; false when the
// catalogue is not installed (the Debian package qt6-translations-l10n).
bool installQtChinese();

} // namespace translations
