#pragma once
// A line chart of a few series over the seasons of a game: axes in years and
// round values, a zero line, marks, a legend whose entries show or hide
// their series, and the exact values in a tooltip under the mouse (or at
// the point chosen with the arrow keys).

#include <QWidget>
#include <optional>
#include <vector>

#include "qt/charts/chart_data.h"
#include "qt/charts/chart_layout.h"

namespace delovar::qt {

class LineChart : public QWidget {
    Q_OBJECT

public:
    explicit LineChart(QWidget* parent = nullptr);

    // New figures; a series hidden before stays hidden if its name returns.
    void setData(ChartData data);
    const ChartData& data() const { return data_; }

    bool isSeriesShown(int series) const;
    void setSeriesShown(int series, bool shown);

    // The places at the widget's present size.
    const ChartLayout& chartLayout() const;
    // What the tooltip says at a point (empty for none).
    QString pointText(int point) const;
    // The point under the mouse or chosen with the keys; -1 for none.
    int currentPoint() const { return currentPoint_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void seriesShownChanged(int series, bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void setCurrentPoint(int point);

    ChartData data_;
    std::vector<bool> shown_;
    int currentPoint_ = -1;
    mutable std::optional<ChartLayout> layout_;
};

}  // namespace delovar::qt
