#pragma once
// Where everything of a line chart goes at a given size: the legend, the
// plot, the ticks with their labels and the marks. A pure function of the
// data, the shown series, the size and the font, so that tests can check the
// places without painting.

#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "qt/charts/chart_data.h"
#include "qt/charts/chart_scale.h"

namespace delovar::qt {

struct ChartLabel {
    QString text;
    QRectF rect;
};

// A horizontal grid line with its value on the left.
struct ValueTick {
    std::int64_t value = 0;
    double y = 0;
    ChartLabel label;
};

// A year's first point: a vertical grid line, labelled when there is room.
struct YearTick {
    int point = 0;
    int year = 0;
    double x = 0;
    std::optional<ChartLabel> label;
};

// A mark's line; its label, elided or left out when marks crowd together
// (the tooltip at the point still tells it).
struct MarkPlace {
    int mark = 0;  // index into ChartData::marks
    double x = 0;
    std::optional<ChartLabel> label;
};

// A series' entry in the legend; a click anywhere in `area` shows or hides
// the series.
struct LegendEntry {
    int series = 0;
    QRectF area;
    QRectF swatch;
    ChartLabel label;  // the name, elided when it is too long
};

struct ChartLayout {
    QRectF bounds;
    std::vector<LegendEntry> legend;
    QRectF plot;  // the lines' area, with the axes at its left and bottom
    ValueScale scale;
    std::vector<ValueTick> valueTicks;
    std::vector<YearTick> yearTicks;
    std::vector<MarkPlace> marks;
    int markRows = 0;  // rows of mark labels above the plot
    // Why nothing is drawn: no point or series, or every series hidden.
    std::optional<ChartLabel> message;

    int pointCount = 0;
    double firstX = 0;     // the first point's x
    double pointStep = 0;  // pixels from one season to the next

    double xOf(int point) const { return firstX + pointStep * point; }
    double yOf(double value) const;  // kept within the plot
    // The point nearest to x; -1 without points.
    int nearestPoint(double x) const;
    // The series whose legend entry holds `position`; -1 outside the legend.
    int legendSeriesAt(QPointF position) const;
    // Every text the chart draws, to check that none overlaps another.
    std::vector<ChartLabel> labels() const;
};

ChartLayout layoutChart(const ChartData& data, const std::vector<bool>& shown, QSizeF size, const QFont& font);

}  // namespace delovar::qt
