#pragma once
// Lines that run at the same value are drawn side by side there, so that
// none hides another: a stake of 0% held in five companies shows five lines.

#include <vector>

#include "qt/charts/chart_data.h"

namespace delovar::qt {

// For each series and each of the first `points` points: how far its line
// moves off the value, in line widths. The lines meeting at a value share
// the room around it evenly, in the series' order, the first on top; a line
// alone stays on its value. Series not shown take no room.
std::vector<std::vector<double>> sideBySide(const ChartData& data, const std::vector<bool>& shown, int points);

}  // namespace delovar::qt
