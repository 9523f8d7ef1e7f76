#pragma once
// What a line chart shows, as plain values: whoever fills them needs no
// widget. Points are consecutive seasons; each series has one value per
// point (a shorter series simply ends early).

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace delovar::qt {

// A season of the game: the x axis counts seasons and is labelled in years.
struct ChartPoint {
    int year = 0;
    int season = 1;  // 1 "Весна" .. 4 "Зима"
};

struct ChartSeries {
    QString name;
    QColor colour;
    std::vector<std::int64_t> values;  // whole numbers; the game's reach ±2^31
};

// A vertical line at a point with a short label, e.g. a new rank.
struct ChartMark {
    int point = 0;
    QString label;
};

struct ChartData {
    std::vector<ChartPoint> points;
    std::vector<ChartSeries> series;
    std::vector<ChartMark> marks;
    // Money is read against zero; prices read better on their own range.
    bool includeZero = true;
    // Lines at the same value drawn side by side rather than one over another.
    bool sideBySide = false;
    // Shown when there is no point to draw.
    QString emptyText = QStringLiteral("Нет данных для графика");
};

}  // namespace delovar::qt
