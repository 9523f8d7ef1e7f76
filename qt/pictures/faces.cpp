// The three faces of the slot machine's reels and its pay table, and a reel's strip of them.

#include <QPainterPath>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

enum class Mouth { Smile, Straight, Frown };

// Maps a 32 by 32 design onto the area without saving the painter, so callers that draw more after
// it must save and restore.
void face(QPainter& p, const QRectF& area, Mouth mouth) {
    design::fit(p, area, 32, 32);
    const QColor ink(70, 45, 10);

    design::litEllipse(p, QPointF(16, 16), 14.6, 14.6, QPointF(12, 11), 20,
                       {{0, QColor(255, 246, 140)}, {0.7, QColor(255, 214, 30)}, {1, QColor(236, 170, 0)}},
                       QPen(QColor(150, 95, 0), 1.2));

    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(11.2, 12), 1.9, 2.7);
    p.drawEllipse(QPointF(20.8, 12), 1.9, 2.7);

    QPen pen(ink, 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The smile's control points lie below its ends, so the curve sags downward. The frown's lie
    // above its ends, so it bows upward.
    switch (mouth) {
        case Mouth::Smile:
            path.moveTo(9, 18.5);
            path.cubicTo(11.5, 25, 20.5, 25, 23, 18.5);
            break;
        case Mouth::Straight:
            path.moveTo(10.5, 21.5);
            path.lineTo(21.5, 21.5);
            break;
        case Mouth::Frown:
            path.moveTo(9.5, 24.5);
            path.cubicTo(12, 18.5, 20, 18.5, 22.5, 24.5);
            break;
    }
    p.drawPath(path);
}

}  // namespace

void faceSmile(QPainter& p, const QRectF& area) { face(p, area, Mouth::Smile); }
void faceStraight(QPainter& p, const QRectF& area) { face(p, area, Mouth::Straight); }
void faceFrown(QPainter& p, const QRectF& area) { face(p, area, Mouth::Frown); }

void reelStrip(QPainter& p, const QRectF& area) {
    p.fillRect(area, kReelBackground);
    // Each row is a square as wide as the area. The strip fills the area exactly when the area is
    // four widths tall.
    const QSizeF size(area.width(), area.width());
    int row = 0;
    // The last row repeats the first, so the bottom square shows the same face as the top.
    for (Mouth mouth : {Mouth::Smile, Mouth::Frown, Mouth::Straight, Mouth::Smile}) {
        // Restoring the painter undoes face's translate and scale. Without it, each row would be
        // placed inside the previous face's scaled frame.
        p.save();
        face(p, QRectF(area.topLeft() + QPointF(0, size.height() * row++), size), mouth);
        p.restore();
    }
}

}  // namespace delovar::qt::drawings
