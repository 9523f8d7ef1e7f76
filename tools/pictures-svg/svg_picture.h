#pragma once
// A drawing of the game written as SVG by the same code that paints it in
// the windows.

#include <QByteArray>
#include <QSize>
#include <optional>
#include <string_view>

namespace delovar::pictures_svg {

// The drawing `name` filling a canvas of `size` px, whose viewBox it is;
// nullopt for a name with no drawing.
std::optional<QByteArray> svgPicture(std::string_view name, QSize size);

}  // namespace delovar::pictures_svg
