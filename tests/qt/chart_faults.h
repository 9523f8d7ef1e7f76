/*
 * Checks a computed chart layout against its data and returns a text naming the first fault it
 * finds, or an empty string when there is none. layoutFault runs its checks in a fixed order: the
 * labels first, then the message for an empty chart, mark strokes, legend entries, the plot's
 * size, value ticks, zero, points, series values and finally year ticks. isShown decides which
 * series take part in the value checks.
 */
#pragma once
// What can be wrong with a chart's layout: a text clipped or over another,
// a point or value off the plot, axes out of order. Empty when nothing is.

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/charts/chart_layout.h"
#include "qt/charts/chart_scale.h"

namespace delovar::qt::testing {

// A series past the end of the vector counts as shown, so an empty vector shows every series.
inline bool isShown(const std::vector<bool>& shown, std::size_t series) {
    return series >= shown.size() || shown[series];
}

// The first thing wrong with a layout, or an empty text.
inline QString layoutFault(const ChartData& data, const std::vector<bool>& shown, const ChartLayout& layout) {
    // The labels are taken once into a local vector, so the address test below compares against
    // the same storage.
    const std::vector<ChartLabel> labels = layout.labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ChartLabel& label = labels[i];
        if (label.text.isEmpty()) return "an empty label";
        if (!layout.bounds.contains(label.rect)) return "clipped: " + label.text;
        // Only later labels are compared, so each pair is checked once.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (label.rect.intersects(labels[j].rect)) return label.text + " overlaps " + labels[j].text;
        // Only the last label, and only when the layout has a message, may sit inside the plot.
        const bool isMessage = layout.message && &label == &labels.back();
        if (!isMessage && layout.plot.intersects(label.rect)) return "in the plot: " + label.text;
    }
    // An empty chart passes if it has a message and fails without one; none of the later checks
    // run for it.
    if (layout.pointCount == 0) return layout.message ? QString() : "no message for an empty chart";

    for (const MarkPlace& mark : layout.marks) {
        if (!mark.label) continue;
        // The stroke is a strip one pixel wide, centred on the mark's x, running from the bottom
        // of its label to the top of the plot.
        const QRectF stroke(mark.x - 0.5, mark.label->rect.bottom(), 1, layout.plot.top() - mark.label->rect.bottom());
        for (const ChartLabel& label : labels)
            if (label.rect != mark.label->rect && label.rect.intersects(stroke))
                return "the stroke of " + mark.label->text + " crosses " + label.text;
    }
    for (std::size_t i = 0; i < layout.legend.size(); ++i)
        for (std::size_t j = i + 1; j < layout.legend.size(); ++j)
            if (layout.legend[i].area.intersects(layout.legend[j].area)) return "legend entries overlap";

    if (layout.plot.width() < 50 || layout.plot.height() < 50) return "a plot too small";
    if (layout.valueTicks.size() < 2) return "fewer than two value ticks";
    // Ticks must rise strictly in value and move strictly up the screen, so y shrinks as the value
    // grows.
    for (std::size_t i = 1; i < layout.valueTicks.size(); ++i)
        if (layout.valueTicks[i].value <= layout.valueTicks[i - 1].value ||
            !(layout.valueTicks[i].y < layout.valueTicks[i - 1].y))
            return "value ticks out of order";
    if (data.includeZero && (layout.scale.low > 0 || layout.scale.high < 0)) return "zero is off the scale";
    for (int point = 0; point < layout.pointCount; ++point) {
        const double x = layout.xOf(point);
        if (!std::isfinite(x) || x < layout.plot.left() || x > layout.plot.right()) return "a point off the plot";
    }
    for (std::size_t s = 0; s < data.series.size(); ++s) {
        if (!isShown(shown, s)) continue;
        for (const std::int64_t value : data.series[s].values) {
            // A margin of 1e-6 pixel lets values that land exactly on the plot's edges pass
            // despite floating-point rounding.
            const double y = layout.yOf(static_cast<double>(value));
            if (!std::isfinite(y) || y < layout.plot.top() - 1e-6 || y > layout.plot.bottom() + 1e-6)
                return "a value off the plot: " + QString::number(value);
            // Values beyond kScaleValueLimit in either direction are exempt from the scale check.
            const bool onScale = value > kScaleValueLimit || value < -kScaleValueLimit ||
                                 (layout.scale.low <= value && value <= layout.scale.high);
            if (!onScale) return "a value off the scale: " + QString::number(value);
        }
    }
    // Year ticks must increase strictly in both year and x.
    for (std::size_t i = 1; i < layout.yearTicks.size(); ++i)
        if (layout.yearTicks[i].year <= layout.yearTicks[i - 1].year ||
            layout.yearTicks[i].x <= layout.yearTicks[i - 1].x)
            return "year ticks out of order";
    // At least one year tick must carry a label.
    if (std::none_of(layout.yearTicks.begin(), layout.yearTicks.end(), [](const YearTick& t) { return t.label; }))
        return "no year labelled";
    return {};
}

}  // namespace delovar::qt::testing
