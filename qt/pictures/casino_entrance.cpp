// The casino's front at night, over the entrance window, and the entrance
// window's icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {

void entrance(QPainter& p, const QRectF& area) {
    // Every coordinate below is in a 223 by 87 design that fit maps onto the area; fit changes the
    // painter's transform and this function never restores it.
    design::fit(p, area, 223, 87);

    QLinearGradient sky(QPointF(0, 0), QPointF(0, 87));
    sky.setColorAt(0, QColor(10, 12, 45));
    sky.setColorAt(1, QColor(60, 35, 95));
    p.fillRect(QRectF(0, 0, 223, 87), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 220));
    const std::array<QPointF, 12> stars = {{{16, 8},
                                            {30, 22},
                                            {46, 6},
                                            {20, 40},
                                            {60, 14},
                                            {165, 9},
                                            {182, 25},
                                            {200, 7},
                                            {212, 30},
                                            {190, 44},
                                            {152, 4},
                                            {12, 58}}};
    for (const QPointF& s : stars) p.drawEllipse(s, 0.8, 0.8);

    // The building: pediment, facade, columns.
    QPainterPath roof;
    // The apex sits at x 111.5, half of 223, the axis that the door, the sign and the carpet all
    // share.
    roof.moveTo(50, 24);
    roof.lineTo(111.5, 6);
    roof.lineTo(173, 24);
    roof.closeSubpath();
    p.setPen(QPen(QColor(120, 90, 40), 0.8));
    p.setBrush(QColor(235, 215, 170));
    p.drawPath(roof);
    p.drawRect(QRectF(48, 24, 127, 4));
    QLinearGradient stone(QPointF(0, 28), QPointF(0, 76));
    stone.setColorAt(0, QColor(225, 205, 160));
    stone.setColorAt(1, QColor(170, 145, 100));
    p.setBrush(stone);
    p.drawRect(QRectF(52, 28, 119, 48));
    for (qreal x : {58.0, 74.0, 143.0, 159.0}) {
        // Each column's gradient spans only its own 7 units, so the highlight at the 0.5 stop
        // lands mid-column, at x + 3.5.
        QLinearGradient column(QPointF(x, 0), QPointF(x + 7, 0));
        column.setColorAt(0, QColor(200, 185, 150));
        column.setColorAt(0.5, QColor(255, 250, 235));
        column.setColorAt(1, QColor(185, 165, 125));
        p.setBrush(column);
        p.drawRect(QRectF(x, 30, 7, 46));
    }

    // The lit doorway and the carpet.
    QRadialGradient light(QPointF(111.5, 66), 22);
    light.setColorAt(0, QColor(255, 240, 170));
    light.setColorAt(1, QColor(230, 150, 40));
    p.setBrush(light);
    QPainterPath door;
    door.moveTo(97, 76);
    door.lineTo(97, 56);
    // The arc's box is the door's width (97 to 126) and y 49 to 63. It starts on the left at y 56
    // and sweeps 180 degrees clockwise over the top to (126, 56), giving a head 7 units tall.
    door.arcTo(QRectF(97, 49, 29, 14), 180, -180);
    door.lineTo(126, 76);
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(QPen(QColor(120, 70, 20), 0.8));
    p.drawLine(QPointF(111.5, 51), QPointF(111.5, 76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 20, 35));
    QPainterPath carpet;
    // The carpet widens from the door's 100 to 123 at the ground line to 88 to 135 at the bottom
    // edge.
    carpet.moveTo(100, 76);
    carpet.lineTo(123, 76);
    carpet.lineTo(135, 87);
    carpet.lineTo(88, 87);
    carpet.closeSubpath();
    p.drawPath(carpet);
    p.setBrush(QColor(140, 125, 100));
    p.drawRect(QRectF(44, 76, 135, 3));

    // The sign with its lamps, over the door.
    const QRectF sign(84, 32, 55, 15);
    p.setPen(QPen(QColor(250, 200, 60), 1));
    p.setBrush(QColor(120, 10, 30));
    p.drawRoundedRect(sign, 3, 3);
    design::centredText(p, sign.center(), 9.5, 46, QStringLiteral("КАЗИНО"), QColor(255, 225, 90));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        p.setBrush(i % 2 ? QColor(255, 250, 190) : QColor(255, 190, 60));
        // Lamps start 3 units in from the sign's left side and are 5.44 apart, so the tenth sits
        // at about 135.96, 3 in from the right. The rows run 2 above and 2 below the sign, and odd
        // lamps take the paler colour.
        p.drawEllipse(QPointF(sign.left() + 3 + i * 5.44, sign.top() - 2), 1.1, 1.1);
        p.drawEllipse(QPointF(sign.left() + 3 + i * 5.44, sign.bottom() + 2), 1.1, 1.1);
    }

    // Palms on both sides.
    for (qreal x : {27.0, 196.0}) {
        p.setPen(QPen(QColor(90, 60, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 80), QPointF(x + 2, 45));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 60));
        for (int i = 0; i < 6; ++i) {
            // The frame is moved to the crown and turned -150 + 60i degrees, from -150 to 150 in
            // steps of 60. Saving and restoring stops one frond's turn from adding to the next.
            p.save();
            p.translate(x + 2, 45);
            p.rotate(-150 + 60 * i);
            p.drawEllipse(QRectF(0, -2.2, 15, 4.4));
            p.restore();
        }
    }
}

void entranceIcon(QPainter& p, const QRectF& area) {
    design::fit(p, area, 32, 32);
    // The chip has radius 15 and is centred in the 32 by 32 design, leaving a 1-unit margin.
    design::chipFace(p, QPointF(16, 16), 15, QColor(200, 30, 35), QStringLiteral("$"));
}

}  // namespace delovar::qt::drawings
