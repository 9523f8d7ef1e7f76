#pragma once
// The game's look, the same on every desktop and offscreen: Qt's Fusion
// style with its light palette, DejaVu Sans (it has Cyrillic everywhere the
// game runs) and the game's icon on every window.

#include <QIcon>
#include <QImage>

class QApplication;

namespace delovar::qt {

inline constexpr double kWindowFontPoints = 8.0;

void applyLooks(QApplication& app);

// The icon drawing at one size, and as an icon with the usual sizes.
QImage iconImage(int size);
QIcon gameIcon();

}  // namespace delovar::qt
