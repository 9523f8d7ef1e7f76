// The roulette wheel: a wooden rim, twelve coloured pockets and a brass
// cone whose hub holds the spin button.

#include <QConicalGradient>
#include <QPainterPath>
#include <array>

#include "ui/qt/pictures/design.h"
#include "ui/qt/pictures/drawings.h"

namespace delovar::qt::drawings {

void wheel(QPainter& p, const QRectF& area) {
    design::fit(p, area, 160, 137);
    // The hub sits where the spin button lies in the window.
    const QPointF c(81.8, 64.5);
    const qreal outer = 63, pockets = 54, cone = 34;

    // A soft shadow under the wheel.
    design::litEllipse(p, c + QPointF(2, 4), outer + 6, outer + 6, c + QPointF(2, 4), outer + 6,
                       {{0.85, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}}, Qt::NoPen);

    QConicalGradient wood(c, 45);
    wood.setColorAt(0, QColor(120, 62, 25));
    wood.setColorAt(0.25, QColor(170, 98, 45));
    wood.setColorAt(0.5, QColor(110, 55, 20));
    wood.setColorAt(0.75, QColor(165, 92, 40));
    wood.setColorAt(1, QColor(120, 62, 25));
    p.setPen(QPen(QColor(60, 30, 10), 1.2));
    p.setBrush(wood);
    p.drawEllipse(c, outer, outer);
    p.setPen(QPen(QColor(215, 175, 80), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, pockets + 2, pockets + 2);

    // Twelve pockets, red and black with one green, split by brass frets.
    const std::array<QColor, 3> colours = {QColor(196, 22, 28), QColor(28, 28, 32), QColor(0, 135, 65)};
    for (int i = 0; i < 12; ++i) {
        const QColor& colour = i == 0 ? colours[2] : colours[static_cast<std::size_t>(i % 2)];
        QPainterPath segment;
        segment.moveTo(c);
        segment.arcTo(QRectF(c.x() - pockets, c.y() - pockets, 2 * pockets, 2 * pockets), 90 - 30.0 * i, -30);
        segment.closeSubpath();
        p.setPen(QPen(QColor(225, 190, 95), 1.1));
        p.setBrush(colour);
        p.drawPath(segment);
    }
    // Numbers round the pockets.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(15 + 30.0 * i);
        design::centredText(p, QPointF(0, -(pockets - 8)), 8.5, 11, QString::number(i == 0 ? 0 : i),
                            QColor(250, 245, 230));
        p.restore();
    }

    // The brass cone and its turret.
    design::litEllipse(p, c, cone, cone, c - QPointF(10, 10), cone * 1.6,
                       {{0, QColor(255, 238, 170)}, {0.5, QColor(215, 165, 60)}, {1, QColor(140, 95, 25)}},
                       QPen(QColor(110, 70, 15), 1.0));
    p.setPen(QPen(QColor(235, 205, 120), 3.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * i);
        p.drawLine(QPointF(0, -11), QPointF(0, -cone + 5));
        p.restore();
    }
    p.setPen(QPen(QColor(110, 70, 15), 1.0));
    p.setBrush(QColor(200, 150, 55));
    p.drawEllipse(c, 12.5, 12.5);

    // The ball, resting in a pocket.
    design::litEllipse(p, c + QPointF(32, -38.5), 3.6, 3.6, c + QPointF(31, -39), 4,
                       {{0, Qt::white}, {1, QColor(190, 190, 195)}}, QPen(QColor(90, 90, 95), 0.6));
}

}  // namespace delovar::qt::drawings
