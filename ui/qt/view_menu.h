#pragma once
// The items of the "Вид" menu are the windows' own matters: the zoom and
// the casino's animations. The game takes no notice of them.

#include <string_view>

namespace delovar::qt {

enum class ViewCommand { None, ZoomIn, ZoomOut, ZoomNormal, Animation };

inline constexpr std::string_view kAnimationItem = "mnuanimation";

inline ViewCommand viewCommand(std::string_view item) {
    if (item == "mnuzoomin") return ViewCommand::ZoomIn;
    if (item == "mnuzoomout") return ViewCommand::ZoomOut;
    if (item == "mnuzoomnormal") return ViewCommand::ZoomNormal;
    if (item == kAnimationItem) return ViewCommand::Animation;
    return ViewCommand::None;
}

}  // namespace delovar::qt
