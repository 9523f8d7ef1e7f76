/*
 * A widget that keeps the chart's data, which series are shown and the current point, and hands
 * them with a lazily built layout to paintChart. The layout is cached in layout_ and built again
 * on the first chartLayout() call after relayout() or a resize clears it, which is why every
 * handler that needs positions goes through chartLayout(). Mouse moves and arrow keys set the
 * current point and show pointText as its tooltip; a left click on a legend entry toggles its
 * series and emits seriesShownChanged.
 */
#include "qt/charts/line_chart.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QtMath>
#include <algorithm>

#include "qt/charts/chart_painter.h"
#include "qt/charts/chart_text.h"

namespace delovar::qt {
namespace {

// kMinimumWidth is also the width at which minimumSizeHint lays out the legend.
constexpr int kMinimumWidth = 360;
constexpr int kMinimumPlotHeight = 120;
constexpr int kHoverReach = 6;  // pixels beside the plot that still pick its edge point

}  // namespace

// Mouse tracking delivers moves with no button held, so hovering shows values; strong focus lets
// the arrow keys pick points; the opaque-paint attribute fits because paintChart fills the whole
// bounds first.
LineChart::LineChart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Hidden series are remembered by name before the data is replaced, then matched against the new
// names; a series with a name not seen before starts shown.
void LineChart::setData(ChartData data) {
    QSet<QString> hidden;
    for (std::size_t s = 0; s < data_.series.size(); ++s)
        if (!shown_[s]) hidden.insert(data_.series[s].name);
    data_ = std::move(data);
    shown_.assign(data_.series.size(), true);
    for (std::size_t s = 0; s < data_.series.size(); ++s) shown_[s] = !hidden.contains(data_.series[s].name);
    // The current point is cleared because its index may not exist in the new data.
    currentPoint_ = -1;
    relayout();
    // updateGeometry because minimumSizeHint depends on the legend, which depends on the series.
    updateGeometry();
}

bool LineChart::isSeriesShown(int series) const {
    return series >= 0 && series < static_cast<int>(shown_.size()) && shown_[static_cast<std::size_t>(series)];
}

void LineChart::setSeriesShown(int series, bool shown) {
    // Out-of-range indices and calls that change nothing return early, so the signal fires only on
    // a real change.
    if (series < 0 || series >= static_cast<int>(shown_.size()) || isSeriesShown(series) == shown) return;
    shown_[static_cast<std::size_t>(series)] = shown;
    relayout();
    // The accessible description lists the shown series' values, so it is refreshed when one
    // appears or disappears.
    if (currentPoint_ >= 0) setAccessibleDescription(pointText(currentPoint_));
    emit seriesShownChanged(series, shown);
}

const ChartLayout& LineChart::chartLayout() const {
    // layout_ is mutable so this const getter can build and cache it; it stays until relayout or
    // resizeEvent clears it.
    if (!layout_) layout_ = layoutChart(data_, shown_, size(), font());
    return *layout_;
}

QString LineChart::pointText(int point) const { return pointSummary(data_, shown_, point); }

QSize LineChart::minimumSizeHint() const {
    // The legend wraps more at the least width; the plot keeps its height.
    constexpr int kTall = 2000;
    // Laid out at the least width and a very tall height; kTall minus the plot's height is taken
    // as the room the rest needs. If the plot comes out 1800 high, the rest takes 200 and the
    // hint's height is 200 + 120.
    const ChartLayout layout = layoutChart(data_, shown_, QSizeF(kMinimumWidth, kTall), font());
    if (layout.pointCount == 0) return {kMinimumWidth, kMinimumPlotHeight};
    return {kMinimumWidth, qCeil(kTall - layout.plot.height()) + kMinimumPlotHeight};
}

// At least 640 × 360, or more when the minimum needs it.
QSize LineChart::sizeHint() const { return minimumSizeHint().expandedTo({640, 360}); }

void LineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, {data_, shown_, chartLayout(), currentPoint_}, palette(), font());
}

void LineChart::resizeEvent(QResizeEvent* event) {
    // Only drops the cache; the paint that follows a resize builds the layout at the new size.
    layout_.reset();
    QWidget::resizeEvent(event);
}

void LineChart::changeEvent(QEvent* event) {
    // A new font changes the size of every text, so the layout and the size hints are both redone.
    if (event->type() == QEvent::FontChange) {
        relayout();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void LineChart::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    const ChartLayout& layout = chartLayout();
    // The legend is checked first; over an entry the current point is cleared and the tooltip
    // gives the series' whole name.
    const int series = layout.legendSeriesAt(position);
    if (series >= 0) {
        setCursor(Qt::PointingHandCursor);
        setCurrentPoint(-1);
        // An elided name shows whole in the tooltip.
        QToolTip::showText(event->globalPosition().toPoint(), data_.series[static_cast<std::size_t>(series)].name,
                           this);
        return;
    }
    unsetCursor();
    // The pointer counts as over the plot only below the legend's last entry and no further than
    // kHoverReach beyond the plot's sides.
    const bool overPlot = layout.pointCount > 0 && position.y() > layout.legend.back().area.bottom() &&
                          position.x() >= layout.plot.left() - kHoverReach &&
                          position.x() <= layout.plot.right() + kHoverReach;
    if (!overPlot) {
        setCurrentPoint(-1);
        QToolTip::hideText();
        return;
    }
    setCurrentPoint(layout.nearestPoint(position.x()));
    QToolTip::showText(event->globalPosition().toPoint(), pointText(currentPoint_), this);
}

void LineChart::mousePressEvent(QMouseEvent* event) {
    const int series = chartLayout().legendSeriesAt(event->position());
    // Other buttons, and clicks outside the legend, go on to QWidget.
    if (event->button() != Qt::LeftButton || series < 0) return QWidget::mousePressEvent(event);
    setSeriesShown(series, !isSeriesShown(series));
}

void LineChart::leaveEvent(QEvent* event) {
    setCurrentPoint(-1);
    QWidget::leaveEvent(event);
}

// With no current point, Left starts at the last point and Right at the first; otherwise they step
// by one and stop at the ends. Home and End jump to the ends. Other keys go to QWidget; with no
// points (last is -1) the handled keys do nothing.
void LineChart::keyPressEvent(QKeyEvent* event) {
    const ChartLayout& layout = chartLayout();
    const int last = layout.pointCount - 1;
    int point = currentPoint_;
    switch (event->key()) {
        case Qt::Key_Left:
            point = point < 0 ? last : std::max(0, point - 1);
            break;
        case Qt::Key_Right:
            point = point < 0 ? 0 : std::min(last, point + 1);
            break;
        case Qt::Key_Home:
            point = 0;
            break;
        case Qt::Key_End:
            point = last;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    if (last < 0) return;
    setCurrentPoint(point);
    // With no mouse position to use, the tooltip goes at the point's x and the plot's vertical
    // middle.
    const QPoint at(qRound(layout.xOf(point)), qRound(layout.plot.center().y()));
    QToolTip::showText(mapToGlobal(at), pointText(point), this);
}

void LineChart::relayout() {
    // Clears the cache and schedules a paint, which builds the layout again.
    layout_.reset();
    update();
}

void LineChart::setCurrentPoint(int point) {
    // Mouse moves that stay nearest one point repeat the same index, and those calls do no work.
    if (point == currentPoint_) return;
    currentPoint_ = point;
    setAccessibleDescription(pointText(point));
    update();
}

}  // namespace delovar::qt
