// The doctor beside the health report, and the report window's icon.

#include <QLinearGradient>
#include <QPainterPath>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

// Two bars cross at c: each reaches arm from the centre and is width thick. The red brush and the
// absent pen stay set for the caller.
void redCross(QPainter& p, QPointF c, qreal arm, qreal width) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 25, 35));
    p.drawRect(QRectF(c.x() - width / 2, c.y() - arm, width, 2 * arm));
    p.drawRect(QRectF(c.x() - arm, c.y() - width / 2, 2 * arm, width));
}

}  // namespace

void doctor(QPainter& p, const QRectF& area) {
    // A square picture in the middle of its area.
    const qreal side = qMin(area.width(), area.height());
    // The square is centred both ways. For an area of 100 by 60, side is 60 and the square starts
    // at the centre minus 30 and at the area's top.
    design::fit(p, QRectF(area.center().x() - side / 2, area.top() + (area.height() - side) / 2, side, side), 37, 37);

    // White coat with a stethoscope.
    QPainterPath coat;
    coat.moveTo(3, 37);
    coat.cubicTo(4, 27, 10, 25, 18.5, 25);
    coat.cubicTo(27, 25, 33, 27, 34, 37);
    coat.closeSubpath();
    p.setPen(QPen(QColor(150, 160, 170), 0.8));
    p.setBrush(QColor(248, 250, 252));
    p.drawPath(coat);
    p.setPen(QPen(QColor(60, 70, 80), 1.2));
    // With no brush, the open tube path is only stroked. A fill would close it across its ends.
    p.setBrush(Qt::NoBrush);
    QPainterPath tube;
    tube.moveTo(13, 26);
    tube.cubicTo(12, 33, 25, 33, 24, 26);
    p.drawPath(tube);
    p.setBrush(QColor(170, 180, 190));
    p.drawEllipse(QPointF(18.5, 32), 1.8, 1.8);

    // Face.
    design::litEllipse(p, QPointF(18.5, 16), 9, 10, QPointF(16, 14), 12,
                       {{0, QColor(255, 224, 196)}, {1, QColor(236, 188, 150)}}, QPen(QColor(170, 120, 90), 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 35));
    // The eyes sit 3.2 either side of x 18.5, the design's middle.
    p.drawEllipse(QPointF(15.3, 17), 1.1, 1.3);
    p.drawEllipse(QPointF(21.7, 17), 1.1, 1.3);
    p.setPen(QPen(QColor(150, 60, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(15.5, 21);
    smile.quadTo(18.5, 23.5, 21.5, 21);
    p.drawPath(smile);

    // Cap with the red cross, and the head mirror.
    QPainterPath cap;
    // The cap spans 9.3 to 27.7, symmetric about 18.5. It is drawn after the face, whose top is at
    // y 6, so the cap covers the head's top.
    cap.moveTo(9.3, 12);
    cap.cubicTo(9, 2, 28, 2, 27.7, 12);
    cap.closeSubpath();
    p.setPen(QPen(QColor(150, 160, 170), 0.8));
    p.setBrush(Qt::white);
    p.drawPath(cap);
    // The cross goes on after the cap so it lies over it. The mirror comes last and sets its own
    // pen.
    redCross(p, QPointF(18.5, 7.8), 2.6, 1.5);
    design::litEllipse(p, QPointF(25.5, 11), 2.8, 2.8, QPointF(24, 9.5), 3.5,
                       {{0, Qt::white}, {1, QColor(150, 160, 175)}}, QPen(QColor(90, 95, 105), 0.7));
}

void doctorIcon(QPainter& p, const QRectF& area) {
    design::fit(p, area, 32, 32);
    QLinearGradient white(QPointF(0, 2), QPointF(0, 30));
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(215, 222, 230));
    p.setPen(QPen(QColor(140, 150, 160), 1));
    p.setBrush(white);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    // The cross spans 5.5 to 26.5 each way, inside the tile's 2 to 30.
    redCross(p, QPointF(16, 16), 10.5, 7);
}

}  // namespace delovar::qt::drawings
