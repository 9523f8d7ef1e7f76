#pragma once
// The texts a chart shows: numbers grouped by thousands as Russian print
// sets them, and a point's summary for its tooltip.

#include <QString>
#include <cstdint>
#include <vector>

#include "qt/charts/chart_data.h"

namespace delovar::qt {

// "10 000 000", "−5 000": groups of three digits parted by a narrow no-break
// space (U+202F), negatives with a true minus sign (U+2212).
QString groupedNumber(std::int64_t value);

// "Весна 1999"; only the year for a season outside 1..4.
QString pointTitle(const ChartPoint& point);

// What the tooltip says at a point: its season and year, each shown
// series' value, and the labels of the marks there; empty for a point the
// chart does not have.
QString pointSummary(const ChartData& data, const std::vector<bool>& shown, int point);

}  // namespace delovar::qt
