#pragma once
// Paints a line chart where its layout says: grid, axes, zero line, marks,
// lines, legend, and the point under the mouse.

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <vector>

#include "qt/charts/chart_data.h"
#include "qt/charts/chart_layout.h"

namespace delovar::qt {

struct ChartPaintState {
    const ChartData& data;
    const std::vector<bool>& shown;
    const ChartLayout& layout;
    int hoveredPoint = -1;  // -1: none
};

void paintChart(QPainter& painter, const ChartPaintState& chart, const QPalette& palette, const QFont& font);

}  // namespace delovar::qt
