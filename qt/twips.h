#pragma once
// Form places are in twips: 15 twips make one pixel at 96 dpi, at the
// game's zoom. Qt's own high-DPI scaling takes device-independent pixels
// from there.

#include <QLine>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "play/play.h"
#include "qt/zoom.h"

namespace delovar::qt {

inline int twipsToPixels(int twips) { return qRound(twips * zoom() / 15.0); }

// Edges are converted, not sizes, so that controls which meet in twips meet on screen.
inline QRect toPixels(const Rect& r) {
    const int left = twipsToPixels(r.left);
    const int top = twipsToPixels(r.top);
    return {left, top, twipsToPixels(r.left + r.width) - left, twipsToPixels(r.top + r.height) - top};
}

// A line keeps X1 Y1 X2 Y2 in its place.
inline QLine lineToPixels(const Rect& r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

inline QSize toPixels(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

}  // namespace delovar::qt
