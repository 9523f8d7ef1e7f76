/*
 * Shrinks a font in half-point steps from its base size until a caption fits its box, trying one
 * line before wrapping where wrapping is allowed. A separate search fits a single line's pixel
 * height. Both stop at smallestPoints() and return that size even when nothing fitted.
 */
#include "qt/caption_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace delovar::qt {
namespace {

constexpr double kStep = 0.5;  // points

QFont withPoints(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

}  // namespace

bool captionFits(const QFont& font, const QString& text, const QRectF& box, int flags) {
    const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
    // Measured in fractions of a pixel: a hair over is rounding, not clipping.
    constexpr double kSlack = 0.5;
    return needed.width() <= box.width() + kSlack && needed.height() <= box.height() + kSlack;
}

CaptionLayout fitCaption(const QFont& base, const QString& text, const QRectF& box, int alignment, bool mayWrap) {
    const int oneLine = alignment | Qt::TextSingleLine;
    const int wrapped = alignment | Qt::TextWordWrap;
    // With a 9 pt base this tries 9, 8.5, 8 and so on down to the floor. At each size the one-line
    // form comes first, so a caption wraps only when one line overflows at that size.
    for (double points = base.pointSizeF(); points >= smallestPoints(); points -= kStep) {
        const QFont font = withPoints(base, points);
        if (captionFits(font, text, box, oneLine)) return {font, oneLine};
        if (mayWrap && captionFits(font, text, box, wrapped)) return {font, wrapped};
    }
    // Nothing fitted, so the floor size is returned anyway, wrapped if allowed.
    return {withPoints(base, smallestPoints()), mayWrap ? wrapped : oneLine};
}

QFont fitLineHeight(const QFont& base, double height) {
    for (double points = base.pointSizeF(); points > smallestPoints(); points -= kStep) {
        const QFont font = withPoints(base, points);
        if (QFontMetrics(font).height() <= height) return font;  // whole pixels, as a line edit lays it out
    }
    return withPoints(base, smallestPoints());
}

}  // namespace delovar::qt
