#pragma once
// Every caption must be readable whole: a caption takes the window's font
// when it fits its box, wraps onto more lines when the box is tall enough,
// and only then steps down in size.

#include <QFont>
#include <QRectF>
#include <QString>

#include "qt/zoom.h"

namespace delovar::qt {

// The smallest a caption is set, at a zoom of 100%.
inline constexpr double kSmallestPoints = 6.0;
inline double smallestPoints() { return zoomed(kSmallestPoints); }

// How a caption is laid out in its box: Qt::TextWordWrap or not, plus alignment.
struct CaptionLayout {
    QFont font;
    int flags = 0;
};

// True when `text` drawn with `font` and `flags` stays inside `box`.
bool captionFits(const QFont& font, const QString& text, const QRectF& box, int flags);

// The largest font, from `base` down to smallestPoints(), that shows `text`
// whole in `box`: on one line if it can, otherwise, when `mayWrap`, wrapped
// at word breaks.
CaptionLayout fitCaption(const QFont& base, const QString& text, const QRectF& box, int alignment, bool mayWrap);

// The largest font, from `base` down, whose line fits `height` pixels.
QFont fitLineHeight(const QFont& base, double height);

}  // namespace delovar::qt
