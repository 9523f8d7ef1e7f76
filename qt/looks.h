#pragma once
// The game's look, the same on every desktop and offscreen: Qt's Fusion
// style with its light palette, DejaVu Sans (it has Cyrillic everywhere the
// game runs) and the game's icon on every window.

#include <QFont>
#include <QIcon>
#include <string_view>

#include "qt/pictures/picture.h"

class QApplication;

namespace delovar::qt {

inline constexpr double kWindowFontPoints = 8.0;

void applyLooks(QApplication& app);

// The windows' font at `points` (the window font by default), at the zoom.
QFont windowFont(double points = kWindowFontPoints);
// The application's font follows a new zoom: the boxes, menus and tooltips
// made from now on, and those shown now, take it.
void applyZoomToFont();

// An icon drawing with the usual sizes (iconImage draws one size); a null
// icon for a drawing the game does not have.
QIcon drawnIcon(std::string_view drawing);

// The game's own icon, every window's unless it has one of its own.
inline QIcon gameIcon() { return drawnIcon("icon"); }

}  // namespace delovar::qt
