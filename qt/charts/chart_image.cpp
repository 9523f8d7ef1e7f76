/*
 * Renders a widget, or a freshly built LineChart, off screen into an image scaled by a device
 * pixel ratio.
 */
#include "qt/charts/chart_image.h"

#include "qt/charts/line_chart.h"

namespace delovar::qt {

QImage renderedImage(QWidget& widget, qreal devicePixelRatio) {
    widget.ensurePolished();
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // The image is filled with the window colour first, so areas the widget leaves unpainted are
    // not transparent.
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image);
    return image;
}

QImage chartImage(const ChartData& data, QSize size, qreal devicePixelRatio) {
    LineChart chart;
    chart.setData(data);
    chart.resize(size);
    return renderedImage(chart, devicePixelRatio);
}

}  // namespace delovar::qt
