#pragma once
// What screen readers learn of the game's windows: every control's name (its
// caption; for a text box the label beside it, or its hint) and its value,
// through Qt's accessibility interfaces. The game's own widgets bring
// interfaces of their own, which read the names from the forms when a screen
// reader asks, so that naming costs the game's start nothing.

namespace delovar::qt {

// Makes the game's own widgets known to Qt's accessibility; once is enough.
void installAccessibility();

}  // namespace delovar::qt
