/*
 * Paints a chart from a ChartPaintState whose layout was worked out beforehand, so nothing here
 * measures text; only the side-by-side offsets are computed at paint time. paintChart fills the
 * bounds, then, when there are points, draws layer over layer: negative tint and grid, axis
 * labels, marks, series lines, the hovered point, and the legend. Each later layer covers the
 * earlier ones, so lines lie over the grid and hover dots over the lines. The message, when the
 * layout has one, is drawn last. Visibility is always read through isShown, which counts any
 * series beyond the shown vector as shown.
 */
#include "qt/charts/chart_painter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "qt/charts/side_by_side.h"

namespace delovar::qt {
namespace {

// Colours of the chart's parts; kNegativeTint carries a fourth, alpha argument, so the area below
// zero is washed over the background rather than covering it.
const QColor kGrid(0xe6, 0xe7, 0xeb);
const QColor kAxis(0xa4, 0xa7, 0xb0);
const QColor kZero(0x4a, 0x4c, 0x55);
const QColor kNegativeTint(0xd0, 0x30, 0x30, 0x10);
const QColor kAxisText(0x50, 0x52, 0x5a);
const QColor kMark(0x8a, 0x5c, 0xb0);
const QColor kHidden(0xb4, 0xb6, 0xbc);
const QColor kHoverLine(0, 0, 0, 0x50);

// Sizes in pixels; kLineWidth is also the unit of the side-by-side offsets, so one offset step
// moves a line by exactly its own width.
constexpr double kLineWidth = 2;
constexpr double kDotRadius = 2.5;
constexpr double kHoverDotRadius = 4;
constexpr double kDottedStep = 16;  // points this far apart get a dot each
constexpr double kTickLength = 4;

// A one-pixel line along a pixel's middle: sharp at 1× and at 2×.
double crisp(double position) { return std::floor(position) + 0.5; }

// A series index past the end of shown counts as shown, so a shorter or empty vector shows
// everything instead of reading out of range.
bool isShown(const ChartPaintState& chart, std::size_t series) {
    return series >= chart.shown.size() || chart.shown[series];
}

// Flat caps stop a one-pixel line at its end points instead of half a pixel beyond, so grid and
// tick lines end exactly at the plot's edges.
void hairline(QPainter& painter, const QColor& colour, QPointF from, QPointF to, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, 1, style);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

// The brush is reset afterwards so that no later shape drawn with this painter is filled with the
// dot's colour.
void dot(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& ring) {
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// Drawn back to front: the tint first so grid lines lie over it, then the grid, then the axes, and
// the zero line last so no grid line covers it.
void paintGrid(QPainter& painter, const ChartLayout& layout) {
    const QRectF& plot = layout.plot;
    const std::int64_t low = layout.scale.low;
    const std::int64_t high = layout.scale.high;
    if (low < 0) {
        // The tint runs from zero down to the plot's bottom; when the whole scale is at or below
        // zero (high <= 0), zero lies at or above the plot, so the tint starts at its top and
        // fills it all.
        const double zero = high > 0 ? layout.yOf(0) : plot.top();
        painter.fillRect(QRectF(QPointF(plot.left(), zero), plot.bottomRight()), kNegativeTint);
    }
    // Each grid line goes through crisp so it lies on one pixel row or column instead of blurring
    // over two.
    for (const ValueTick& tick : layout.valueTicks)
        hairline(painter, kGrid, {plot.left(), crisp(tick.y)}, {plot.right(), crisp(tick.y)});
    for (const YearTick& tick : layout.yearTicks)
        hairline(painter, kGrid, {crisp(tick.x), plot.top()}, {crisp(tick.x), plot.bottom()});

    const double bottom = crisp(plot.bottom());
    hairline(painter, kAxis, {crisp(plot.left()), plot.top()}, {crisp(plot.left()), bottom});
    // With low at 0 the bottom edge is itself the zero line, so it takes the zero colour instead
    // of the axis colour.
    hairline(painter, low == 0 ? kZero : kAxis, {plot.left(), bottom}, {plot.right(), bottom});
    // A separate zero line only when the scale spans both signs: with low at 0 the bottom edge
    // already is it, and with high at or below 0 it lies at or above the top.
    if (low < 0 && high > 0) {
        const double zero = crisp(layout.yOf(0));
        hairline(painter, kZero, {plot.left(), zero}, {plot.right(), zero});
    }
}

// Value labels are right-aligned so their ends line up against the axis; a year tick the layout
// left without a label gets neither a tick mark nor text here, only its grid line from paintGrid.
void paintAxisLabels(QPainter& painter, const ChartLayout& layout) {
    painter.setPen(kAxisText);
    for (const ValueTick& tick : layout.valueTicks)
        painter.drawText(tick.label.rect, Qt::AlignRight | Qt::AlignVCenter, tick.label.text);
    const double bottom = crisp(layout.plot.bottom());
    for (const YearTick& tick : layout.yearTicks) {
        if (!tick.label) continue;
        hairline(painter, kAxis, {crisp(tick.x), bottom}, {crisp(tick.x), bottom + kTickLength});
        // The pen is set again for each label because hairline left it at the axis colour.
        painter.setPen(kAxisText);
        painter.drawText(tick.label->rect, Qt::AlignCenter, tick.label->text);
    }
}

void paintMarks(QPainter& painter, const ChartLayout& layout) {
    // Mark lines use the mark colour made partly transparent; the label text below uses it opaque.
    QColor line = kMark;
    line.setAlpha(0xa0);
    for (const MarkPlace& mark : layout.marks) {
        const double x = crisp(mark.x);
        hairline(painter, line, {x, layout.plot.top()}, {x, layout.plot.bottom()}, Qt::DashLine);
        if (!mark.label) continue;
        // A labelled mark also gets a solid line from the bottom of its label, in the rows above
        // the plot, down to the plot's top, joining the label to its dashed line.
        hairline(painter, line, {x, mark.label->rect.bottom()}, {x, layout.plot.top()});
        painter.setPen(kMark);
        painter.drawText(mark.label->rect, Qt::AlignCenter, mark.label->text);
    }
}

// Where a bundle of lines drawn side by side at `value` is centred at a
// point: on the value, or moved inwards just enough that its outer lines
// and their dots stay inside the plot (at 0 the value lies on the plot's bottom edge).
double bundleBase(const ChartPaintState& chart, const std::vector<std::vector<double>>& offsets, std::size_t point,
                  std::int64_t value, double y) {
    // extent is the largest offset, in line widths, among shown series with exactly this value at
    // the point; three lines together have offsets −1, 0 and 1, so extent is 1.
    double extent = 0;
    for (std::size_t t = 0; t < chart.data.series.size(); ++t) {
        const auto& values = chart.data.series[t].values;
        if (isShown(chart, t) && point < offsets[t].size() && values[point] == value)
            extent = std::max(extent, std::abs(offsets[t][point]));
    }
    // Only a line alone at its value has extent 0, and it stays where yOf put it.
    if (extent == 0) return y;
    // room is how far the middle of the bundle must stay from an edge: the outer line's offset in
    // pixels plus half a line or a dot's radius, whichever is more. With extent 1: 1 × 2 + max(1,
    // 2.5) = 4.5 pixels.
    const double room = extent * kLineWidth + std::max(kLineWidth / 2, kDotRadius);
    const QRectF& plot = chart.layout.plot;
    // The inner max keeps the upper bound from falling below the lower when the plot is shorter
    // than twice room, so std::clamp always gets a valid range and the bundle sits just under the
    // top.
    return std::clamp(y, plot.top() + room, std::max(plot.top() + room, plot.bottom() - room));
}

void paintSeries(QPainter& painter, const ChartPaintState& chart) {
    const ChartLayout& layout = chart.layout;
    // Dots only when points are at least kDottedStep pixels apart, or when there is a single
    // point, so a lone value still shows.
    const bool dotted = layout.pointCount == 1 || layout.pointStep >= kDottedStep;
    // Offsets are worked out once per paint for every series and point; without sideBySide the
    // vector stays empty and no line moves.
    const auto offsets = chart.data.sideBySide ? sideBySide(chart.data, chart.shown, layout.pointCount)
                                               : std::vector<std::vector<double>>();
    for (std::size_t s = 0; s < chart.data.series.size(); ++s) {
        if (!isShown(chart, s)) continue;
        const ChartSeries& series = chart.data.series[s];
        // A series shorter than pointCount stops early; a longer one is cut at pointCount.
        const std::size_t count = std::min(series.values.size(), static_cast<std::size_t>(layout.pointCount));
        QPolygonF line;
        for (std::size_t i = 0; i < count; ++i) {
            double y = layout.yOf(static_cast<double>(series.values[i]));
            // The bundle's base keeps the group inside the plot; the series' own offset is in line
            // widths, and kLineWidth turns it into pixels.
            if (!offsets.empty()) y = bundleBase(chart, offsets, i, series.values[i], y) + offsets[s][i] * kLineWidth;
            line << QPointF(layout.xOf(static_cast<int>(i)), y);
        }
        QPen pen(series.colour, kLineWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPolyline(line);
        if (dotted)
            for (const QPointF& point : line) dot(painter, point, kDotRadius, series.colour, series.colour);
    }
}

// Any index outside the points, -1 included, draws nothing. The hover dots are ringed in the
// background colour passed as base so they stand out on a line of their own colour.
void paintHovered(QPainter& painter, const ChartPaintState& chart, const QColor& base) {
    const ChartLayout& layout = chart.layout;
    if (chart.hoveredPoint < 0 || chart.hoveredPoint >= layout.pointCount) return;
    const double x = layout.xOf(chart.hoveredPoint);
    hairline(painter, kHoverLine, {crisp(x), layout.plot.top()}, {crisp(x), layout.plot.bottom()});
    const auto at = static_cast<std::size_t>(chart.hoveredPoint);
    for (std::size_t s = 0; s < chart.data.series.size(); ++s) {
        const ChartSeries& series = chart.data.series[s];
        if (!isShown(chart, s) || at >= series.values.size()) continue;
        dot(painter, {x, layout.yOf(static_cast<double>(series.values[at]))}, kHoverDotRadius, series.colour, base);
    }
}

// A hidden series keeps its entry, drawn in kHidden with a hollow dot filled with the background
// colour, so it can still be clicked back on.
void paintLegend(QPainter& painter, const ChartPaintState& chart, const QPalette& palette) {
    for (const LegendEntry& entry : chart.layout.legend) {
        const auto s = static_cast<std::size_t>(entry.series);
        const bool shown = isShown(chart, s);
        const QColor colour = shown ? chart.data.series[s].colour : kHidden;
        const QRectF& swatch = entry.swatch;
        const double y = swatch.center().y();
        QPen pen(colour, kLineWidth);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(swatch.left() + 1, y), QPointF(swatch.right() - 1, y));
        dot(painter, {swatch.center().x(), y}, 3, shown ? colour : palette.color(QPalette::Base), colour);
        painter.setPen(shown ? palette.color(QPalette::Text) : kHidden);
        painter.drawText(entry.label.rect, Qt::AlignLeft | Qt::AlignVCenter, entry.label.text);
    }
}

}  // namespace

// save and restore leave the caller's painter as it was. Without points nothing but the background
// and the message is drawn, legend included.
void paintChart(QPainter& painter, const ChartPaintState& chart, const QPalette& palette, const QFont& font) {
    const ChartLayout& layout = chart.layout;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.fillRect(layout.bounds, palette.color(QPalette::Base));
    if (layout.pointCount > 0) {
        paintGrid(painter, layout);
        paintAxisLabels(painter, layout);
        paintMarks(painter, layout);
        paintSeries(painter, chart);
        paintHovered(painter, chart, palette.color(QPalette::Base));
        paintLegend(painter, chart, palette);
    }
    // The message is drawn with or without points, wrapped within its rect.
    if (layout.message) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(layout.message->rect, Qt::AlignCenter | Qt::TextWordWrap, layout.message->text);
    }
    painter.restore();
}

}  // namespace delovar::qt
