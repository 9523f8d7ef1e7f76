#pragma once
// The zoom of every window of the game, 75% to 300% in steps. Places in
// twips, fonts and the style's own sizes are drawn at it (nothing is a
// scaled bitmap); Qt's own high-DPI scaling comes on top.

#include <array>

namespace delovar::qt {

inline constexpr std::array<double, 10> kZoomSteps = {0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

double zoom();
// Takes the step nearest to `factor`.
void setZoom(double factor);
double nearestZoomStep(double factor);
// The next step up or down from the present one; the same at either end.
double zoomStepIn();
double zoomStepOut();

// A size in points, or in pixels of the style, as the zoom draws it.
inline double zoomed(double size) { return size * zoom(); }

}  // namespace delovar::qt
