/*
 * Works out, for each series and point, how many line widths its line moves off its value so that
 * equal values draw as parallel lines; the painter multiplies the result by its line width. Only
 * series shown at a point with a value there take part.
 */
#include "qt/charts/side_by_side.h"

#include <algorithm>
#include <cstddef>

namespace delovar::qt {

std::vector<std::vector<double>> sideBySide(const ChartData& data, const std::vector<bool>& shown, int points) {
    const std::size_t count = data.series.size();
    std::vector<std::vector<double>> offsets(count);
    const auto takesPart = [&](std::size_t s, std::size_t at) {
        return (s >= shown.size() || shown[s]) && at < data.series[s].values.size();
    };
    for (std::size_t s = 0; s < count; ++s) {
        const auto& values = data.series[s].values;
        // Each row is as long as the series' values or the point count, whichever is less; a
        // negative count gives empty rows.
        offsets[s].assign(std::min(values.size(), static_cast<std::size_t>(std::max(points, 0))), 0.0);
        for (std::size_t at = 0; at < offsets[s].size(); ++at) {
            // Points where the series does not take part keep offset 0.
            if (!takesPart(s, at)) continue;
            int before = 0, together = 0;
            for (std::size_t other = 0; other < count; ++other) {
                if (!takesPart(other, at) || data.series[other].values[at] != values[at]) continue;
                ++together;
                if (other < s) ++before;
            }
            // Offsets centre on zero: among together lines, the one with before earlier ones sits
            // at before − (together − 1) / 2. Three equal lines get −1, 0 and 1; two get −0.5 and
            // 0.5; a line alone gets 0.
            offsets[s][at] = before - (together - 1) / 2.0;
        }
    }
    return offsets;
}

}  // namespace delovar::qt
