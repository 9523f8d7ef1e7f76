#pragma once
// Qt's own dialogs and buttons (the file dialog, "Cancel", "Save") speak
// Russian, as the game does: Qt's translations, which Debian's package
// qt6-translations-l10n puts where Qt looks for them.

class QCoreApplication;

namespace delovar::qt {

// False when Qt's Russian translations are not installed; Qt then speaks English.
bool installQtTranslations(QCoreApplication& app);

}  // namespace delovar::qt
