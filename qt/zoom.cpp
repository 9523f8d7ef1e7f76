/*
 * Holds the zoom for the whole process in one variable, snapped to a step of kZoomSteps on each
 * set, and moves it one step up or down through that table.
 */
#include "qt/zoom.h"

#include <algorithm>
#include <cmath>

namespace delovar::qt {
namespace {

double current = 1.0;

std::size_t stepIndex() {
    // An exact match holds because current is only ever a value taken from kZoomSteps.
    return static_cast<std::size_t>(std::find(kZoomSteps.begin(), kZoomSteps.end(), current) - kZoomSteps.begin());
}

}  // namespace

double zoom() { return current; }

double nearestZoomStep(double factor) {
    // On a tie the earlier, smaller step wins, since min_element keeps the first of equal
    // distances: 0.95 gives 0.9.
    return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(),
                             [factor](double a, double b) { return std::abs(a - factor) < std::abs(b - factor); });
}

void setZoom(double factor) { current = nearestZoomStep(factor); }

double zoomStepIn() { return kZoomSteps[std::min(stepIndex() + 1, kZoomSteps.size() - 1)]; }

double zoomStepOut() { return kZoomSteps[stepIndex() == 0 ? 0 : stepIndex() - 1]; }

}  // namespace delovar::qt
