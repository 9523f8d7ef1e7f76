#pragma once
// The items of the "Вид" menu are the windows' own matters: the zoom and
// the casino's animations. The game takes no notice of them.

#include <string_view>

namespace delovar::qt {

enum class ViewCommand { None, ZoomIn, ZoomOut, ZoomNormal, Animation };

inline constexpr std::string_view kZoomInItem = "mnuzoomin";
inline constexpr std::string_view kZoomOutItem = "mnuzoomout";
inline constexpr std::string_view kZoomNormalItem = "mnuzoomnormal";
inline constexpr std::string_view kAnimationItem = "mnuanimation";

inline ViewCommand viewCommand(std::string_view item) {
    if (item == kZoomInItem) return ViewCommand::ZoomIn;
    if (item == kZoomOutItem) return ViewCommand::ZoomOut;
    if (item == kZoomNormalItem) return ViewCommand::ZoomNormal;
    if (item == kAnimationItem) return ViewCommand::Animation;
    return ViewCommand::None;
}

}  // namespace delovar::qt
