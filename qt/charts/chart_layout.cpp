#include "qt/charts/chart_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/charts/chart_text.h"

namespace delovar::qt {
namespace {

constexpr double kPad = 8;                // round the whole chart
constexpr double kSwatchWidth = 18;       // a legend entry's line sample
constexpr double kSwatchGap = 5;          // from the sample to the name
constexpr double kLegendGap = 16;         // between legend entries
constexpr double kSectionGap = 6;         // under the legend
constexpr double kAxisLabelGap = 6;       // from a value label to the plot
constexpr double kInnerPad = 8;           // from the plot's sides to the first and last points
constexpr double kLabelGap = 10;          // the least room between two year labels
constexpr double kMarkLabelGap = 8;       // between two mark labels in a row
constexpr double kTickSpacing = 2.2;      // value ticks at least this many lines apart
constexpr double kFewestYearPixels = 16;  // closer years get a grid line only where labelled
constexpr int kMarkRows = 2;

bool isShown(const std::vector<bool>& shown, std::size_t series) { return series >= shown.size() || shown[series]; }

struct ValueRange {
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    bool empty() const { return low > high; }
};

// The values of the given series at the chart's points.
ValueRange valueRange(const ChartData& data, const std::vector<bool>& shown, bool onlyShown) {
    ValueRange range;
    for (std::size_t s = 0; s < data.series.size(); ++s) {
        if (onlyShown && !isShown(shown, s)) continue;
        const std::vector<std::int64_t>& values = data.series[s].values;
        const std::size_t count = std::min(values.size(), data.points.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t value = std::clamp(values[i], -kScaleValueLimit, kScaleValueLimit);
            range.low = std::min(range.low, value);
            range.high = std::max(range.high, value);
        }
    }
    return range;
}

ChartLabel centredText(const QString& text, const QRectF& area, const QFontMetricsF& metrics) {
    return {text, metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text)};
}

// Entries flow left to right and wrap; returns the bottom of the last row.
double layoutLegend(ChartLayout& layout, const ChartData& data, const QFontMetricsF& metrics, const QRectF& area) {
    const double rowHeight = metrics.height() + 4;
    const double nameRoom = std::max(0.0, area.width() - kSwatchWidth - kSwatchGap);
    double x = area.left();
    double y = area.top();
    for (std::size_t s = 0; s < data.series.size(); ++s) {
        const QString name = metrics.elidedText(data.series[s].name, Qt::ElideRight, nameRoom);
        const double nameWidth = metrics.horizontalAdvance(name);
        const double width = kSwatchWidth + kSwatchGap + nameWidth;
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += rowHeight;
        }
        LegendEntry entry;
        entry.series = static_cast<int>(s);
        entry.area = QRectF(x, y, width, rowHeight);
        entry.swatch = QRectF(x, y, kSwatchWidth, rowHeight);
        entry.label = {name, QRectF(x + kSwatchWidth + kSwatchGap, y + 2, nameWidth, metrics.height())};
        layout.legend.push_back(entry);
        x += width + kLegendGap;
    }
    return layout.legend.empty() ? area.top() : y + rowHeight;
}

double widestValueLabel(const ValueScale& scale, const QFontMetricsF& metrics) {
    double widest = 0;
    for (int i = 0; i <= scale.intervals(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(groupedNumber(scale.tick(i))));
    return widest;
}

// Value labels stand right-aligned to the left of the plot.
void layoutValueTicks(ChartLayout& layout, const QFontMetricsF& metrics) {
    for (int i = 0; i <= layout.scale.intervals(); ++i) {
        ValueTick tick;
        tick.value = layout.scale.tick(i);
        tick.y = layout.yOf(static_cast<double>(tick.value));
        tick.label.text = groupedNumber(tick.value);
        const double width = metrics.horizontalAdvance(tick.label.text);
        tick.label.rect =
            QRectF(layout.plot.left() - kAxisLabelGap - width, tick.y - metrics.height() / 2, width, metrics.height());
        layout.valueTicks.push_back(tick);
    }
}

// A label centred on x, kept inside the chart.
QRectF centredOn(double x, double top, double width, double height, const QRectF& bounds) {
    const double left =
        std::clamp(x - width / 2, bounds.left() + kPad, std::max(bounds.left() + kPad, bounds.right() - kPad - width));
    return QRectF(left, top, width, height);
}

// A tick at each year's first point (and at the first point); labels on the
// years that are multiples of a round step wide enough for them.
void layoutYears(ChartLayout& layout, const ChartData& data, const QFontMetricsF& metrics) {
    const double labelTop = layout.plot.bottom() + metrics.height() / 2 + 3;
    const auto labelAt = [&](int point, int year) {
        const QString text = QString::number(year);
        const double width = metrics.horizontalAdvance(text);
        return ChartLabel{text, centredOn(layout.xOf(point), labelTop, width, metrics.height(), layout.bounds)};
    };
    std::vector<YearTick> ticks;
    double widest = 0;
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        const int year = data.points[i].year;
        if (i > 0 && year == data.points[i - 1].year) continue;
        const int point = static_cast<int>(i);
        ticks.push_back({point, year, layout.xOf(point), std::nullopt});
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(year)));
    }
    const double pixelsPerYear = layout.pointCount > 1 ? layout.pointStep * 4 : std::numeric_limits<double>::max();
    const int step = niceYearStep(pixelsPerYear, widest + kLabelGap);

    double lastRight = -std::numeric_limits<double>::max();
    for (YearTick& tick : ticks) {
        if ((tick.year % step + step) % step != 0) continue;
        ChartLabel label = labelAt(tick.point, tick.year);
        if (label.rect.left() < lastRight + kLabelGap) continue;
        lastRight = label.rect.right();
        tick.label = label;
    }
    // The first point's year, when it is not a round one, if it leaves room.
    YearTick& first = ticks.front();
    if (!first.label) {
        ChartLabel label = labelAt(first.point, first.year);
        const auto next = std::find_if(ticks.begin(), ticks.end(), [](const YearTick& t) { return t.label; });
        if (next == ticks.end() || label.rect.right() + kLabelGap <= next->label->rect.left()) first.label = label;
    }
    const bool everyYear = pixelsPerYear >= kFewestYearPixels;
    for (YearTick& tick : ticks)
        if (everyYear || tick.label) layout.yearTicks.push_back(tick);
}

// Mark labels sit in rows above the plot, the nearest row first, each joined
// to its line by a stroke down to the plot: a label may neither overlap
// another nor cover a stroke from a row above. Returns the rows taken.
int layoutMarks(ChartLayout& layout, const ChartData& data, const QFontMetricsF& metrics, double bandTop, int rows) {
    std::vector<int> order;
    for (std::size_t m = 0; m < data.marks.size(); ++m)
        if (data.marks[m].point >= 0 && data.marks[m].point < layout.pointCount) order.push_back(static_cast<int>(m));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return data.marks[static_cast<std::size_t>(a)].point < data.marks[static_cast<std::size_t>(b)].point;
    });

    struct Placed {
        QRectF rect;
        double x;
        int row;
    };
    std::vector<Placed> placed;
    int rowsTaken = 0;
    const double rowHeight = metrics.height() + 2;
    const double widest = std::max(layout.plot.width() / 3, 60.0);
    for (const int m : order) {
        const ChartMark& mark = data.marks[static_cast<std::size_t>(m)];
        MarkPlace place{m, layout.xOf(mark.point), std::nullopt};
        const QString text = metrics.elidedText(mark.label, Qt::ElideRight, widest);
        const double width = metrics.horizontalAdvance(text);
        for (int row = 0; row < rows && !text.isEmpty(); ++row) {
            const double top = bandTop + (rows - 1 - row) * rowHeight;
            const QRectF rect = centredOn(place.x, top, width, metrics.height(), layout.bounds);
            const auto spans = [](const QRectF& r, double x) { return x >= r.left() - 2 && x <= r.right() + 2; };
            const bool free = std::none_of(placed.begin(), placed.end(), [&](const Placed& other) {
                if (other.row == row)
                    return rect.adjusted(-kMarkLabelGap / 2, 0, kMarkLabelGap / 2, 0).intersects(other.rect);
                return other.row > row ? spans(rect, other.x) : spans(other.rect, place.x);
            });
            if (!free) continue;
            place.label = ChartLabel{text, rect};
            placed.push_back({rect, place.x, row});
            rowsTaken = std::max(rowsTaken, row + 1);
            break;
        }
        layout.marks.push_back(place);
    }
    return rowsTaken;
}

}  // namespace

double ChartLayout::yOf(double value) const {
    // Only a value beyond kScaleValueLimit lies outside the scale; it stays at its edge.
    const double low = static_cast<double>(scale.low);
    const double high = static_cast<double>(scale.high);
    return plot.bottom() - (std::clamp(value, low, high) - low) / (high - low) * plot.height();
}

int ChartLayout::nearestPoint(double x) const {
    if (pointCount == 0) return -1;
    if (pointStep <= 0) return 0;
    const double index = std::round((x - firstX) / pointStep);
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(pointCount - 1)));
}

int ChartLayout::legendSeriesAt(QPointF position) const {
    for (const LegendEntry& entry : legend)
        if (entry.area.contains(position)) return entry.series;
    return -1;
}

std::vector<ChartLabel> ChartLayout::labels() const {
    std::vector<ChartLabel> all;
    for (const LegendEntry& entry : legend) all.push_back(entry.label);
    for (const ValueTick& tick : valueTicks) all.push_back(tick.label);
    for (const YearTick& tick : yearTicks)
        if (tick.label) all.push_back(*tick.label);
    for (const MarkPlace& mark : marks)
        if (mark.label) all.push_back(*mark.label);
    if (message) all.push_back(*message);
    return all;
}

namespace {

int markCount(const ChartData& data) {
    return static_cast<int>(std::count_if(data.marks.begin(), data.marks.end(), [&](const ChartMark& mark) {
        return mark.point >= 0 && mark.point < static_cast<int>(data.points.size());
    }));
}

ChartLayout layoutWithMarkRows(const ChartData& data, const std::vector<bool>& shown, QSizeF size, const QFont& font,
                               int markRows) {
    ChartLayout layout;
    layout.bounds = QRectF(QPointF(0, 0), size);
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    const QRectF inner = layout.bounds.adjusted(kPad, kPad, -kPad, -kPad);
    if (data.points.empty() || data.series.empty()) {
        layout.message = centredText(data.emptyText, inner, metrics);
        return layout;
    }
    layout.pointCount = static_cast<int>(data.points.size());

    // Top down: the legend, the mark labels' rows, half a line for the top
    // value label, the plot; at the bottom, the year labels.
    const double bandTop = layoutLegend(layout, data, metrics, inner) + kSectionGap;
    const double plotTop = bandTop + markRows * (lineHeight + 2) + lineHeight / 2 + 2;
    const double plotBottom = std::max(plotTop + 1, inner.bottom() - lineHeight - (lineHeight / 2 + 3));

    // Hidden series leave the scale; with all of them hidden the axes stay.
    ValueRange range = valueRange(data, shown, true);
    if (range.empty()) range = valueRange(data, shown, false);
    if (range.empty()) range = {0, 0};
    if (data.includeZero) {
        range.low = std::min<std::int64_t>(range.low, 0);
        range.high = std::max<std::int64_t>(range.high, 0);
    }
    const int maxIntervals = static_cast<int>((plotBottom - plotTop) / (lineHeight * kTickSpacing));
    layout.scale = niceValueScale(range.low, range.high, maxIntervals);

    // The value labels' width sets the plot's left side; half a year label
    // may stand out on the right.
    const double yearHalf = metrics.horizontalAdvance(QString::number(data.points.back().year)) / 2;
    const double plotLeft = inner.left() + widestValueLabel(layout.scale, metrics) + kAxisLabelGap;
    const double plotRight = std::max(plotLeft + 1, inner.right() - std::max(0.0, yearHalf - kInnerPad));
    layout.plot = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));
    layoutValueTicks(layout, metrics);

    if (layout.pointCount == 1) {
        layout.firstX = layout.plot.center().x();
    } else {
        layout.firstX = plotLeft + kInnerPad;
        layout.pointStep = std::max(0.0, layout.plot.width() - 2 * kInnerPad) / (layout.pointCount - 1);
    }
    layoutYears(layout, data, metrics);
    layout.markRows = layoutMarks(layout, data, metrics, bandTop, markRows);

    bool anyShown = false;
    for (std::size_t s = 0; s < data.series.size(); ++s) anyShown = anyShown || isShown(shown, s);
    if (!anyShown)
        layout.message = centredText(QStringLiteral("Все линии скрыты: щёлкните по названию, чтобы показать линию"),
                                     layout.plot.adjusted(kPad, kPad, -kPad, -kPad), metrics);
    return layout;
}

}  // namespace

ChartLayout layoutChart(const ChartData& data, const std::vector<bool>& shown, QSizeF size, const QFont& font) {
    const int rows = std::min(kMarkRows, markCount(data));
    ChartLayout layout = layoutWithMarkRows(data, shown, size, font, rows);
    // Rows the labels left empty go to the plot.
    if (layout.markRows < rows) layout = layoutWithMarkRows(data, shown, size, font, layout.markRows);
    return layout;
}

}  // namespace delovar::qt
