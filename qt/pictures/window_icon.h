#pragma once
// The game's icon at the sizes a title bar and a task bar show, drawn once
// when the game is built (delovar-window-icon-pixels writes them): every
// window hands the window system its icon as it opens, and drawing it there
// brought the painter's curves, gradients and the maths library into memory
// before the first window showed.

#include <array>
#include <cstdint>

namespace delovar::qt {

// The sides, in pixels, the window system is told the icon has.
inline constexpr std::array<int, 5> kWindowIconSides = {16, 24, 32, 48, 64};

// The icon drawn `side` pixels square, row by row as a QImage of
// Format_ARGB32_Premultiplied holds it; nullptr for a side not among
// kWindowIconSides.
const std::uint32_t* windowIconPixels(int side);

}  // namespace delovar::qt
