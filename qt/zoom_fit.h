#pragma once
// Which zoom steps a window can take on its screen: no window is ever
// larger than the free area of the screen it stands on.

#include <QSize>

namespace delovar::qt {

// A window's size as the zoom draws it and the desktop's frame around it,
// which does not zoom.
struct WindowExtent {
    QSize content;  // at `atZoom`
    double atZoom = 1.0;
    QSize frame;  // the frame's borders and title bar, width and height together
};

// Whether the window, drawn at `step`, lies wholly within `available`.
bool zoomFits(double step, const WindowExtent& window, QSize available);
// The largest step at which it does; the smallest step when none does.
double largestFittingZoom(const WindowExtent& window, QSize available);

}  // namespace delovar::qt
