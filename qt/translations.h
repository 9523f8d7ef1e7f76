#pragma once
// Qt's own dialogs and menus (the file dialog, a text's menu of "Копировать"
// and "Вставить", a scroll bar's menu) speak Russian, as the game does: Qt's
// translations, which Debian's package qt6-translations-l10n puts where Qt
// looks for them. Nothing the game shows as it starts needs them (Qt's "OK"
// reads the same in Russian, and the game names its other buttons itself),
// so they are read only when first needed: when a file dialog is about to
// open, a context menu is asked for, or a screen reader starts listening.

class QCoreApplication;

namespace delovar::qt {

// Makes Qt's Russian translations come when first needed; once is enough.
void installQtTranslationsOnDemand(QCoreApplication& app);
// Reads them now, if they were not read yet. False when they are not
// installed (Qt then speaks English) or were never asked for on demand.
bool needQtTranslations();
// Whether they have been read.
bool qtTranslationsRead();

}  // namespace delovar::qt
