#include "qt/zoom_fit.h"

#include <cmath>

#include "qt/zoom.h"

namespace delovar::qt {

// Everything inside the frame scales with the zoom; a pixel more for the
// rounding of each control's place.
bool zoomFits(double step, const WindowExtent& window, QSize available) {
    const double scale = step / window.atZoom;
    const int width = static_cast<int>(std::ceil(window.content.width() * scale)) + 1 + window.frame.width();
    const int height = static_cast<int>(std::ceil(window.content.height() * scale)) + 1 + window.frame.height();
    return width <= available.width() && height <= available.height();
}

double largestFittingZoom(const WindowExtent& window, QSize available) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (zoomFits(*step, window, available)) return *step;
    return kZoomSteps.front();
}

}  // namespace delovar::qt
