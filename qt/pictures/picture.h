#pragma once
// The game's pictures, drawn in code. A picture control names its drawing in
// its form (FormControl::picture); the windows paint it through here.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <string_view>

namespace delovar::qt {

// Paints the named drawing to fill `area`. False for a name with no drawing.
bool paintPicture(QPainter& painter, std::string_view name, const QRectF& area);
// Whether the game has a drawing of this name.
bool hasPicture(std::string_view name);
// The named drawing on a transparent square of `size` pixels, as an icon
// shows it; a null image for a name with no drawing.
QImage iconImage(int size, std::string_view drawing = "icon");

}  // namespace delovar::qt
