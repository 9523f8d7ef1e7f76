#pragma once
// A chart drawn into an image as it shows on screen, at a device pixel ratio:
// for screenshots and for tests, with no window shown.

#include <QImage>
#include <QSize>
#include <QWidget>

#include "qt/charts/chart_data.h"

namespace delovar::qt {

// The widget at its present size; the image is size × ratio pixels.
QImage renderedImage(QWidget& widget, qreal devicePixelRatio);

// A fresh chart of `data` at `size` (in device-independent pixels).
QImage chartImage(const ChartData& data, QSize size, qreal devicePixelRatio);

}  // namespace delovar::qt
