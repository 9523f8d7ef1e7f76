// The game's icon: a gold coin and a rising bar chart on a banker's green.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

const QColor kGoldLight(0xff, 0xe0, 0x7a);
const QColor kGold(0xe0, 0xa8, 0x20);
const QColor kGoldDark(0x8a, 0x5a, 0x08);

QLinearGradient goldAcross(double left, double right) {
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0, kGold);
    gold.setColorAt(0.35, kGoldLight);
    gold.setColorAt(1, kGoldDark);
    return gold;
}

QLinearGradient bankersGreen() {
    QLinearGradient green(0, 0, 0, 1);
    green.setColorAt(0, QColor(0x2e, 0x8b, 0x57));
    green.setColorAt(1, QColor(0x0b, 0x3d, 0x22));
    return green;
}

// Drawing on a unit square, centred in the area.
void onUnitSquare(QPainter& painter, const QRectF& area) {
    const double side = std::min(area.width(), area.height());
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side, side);
}

// A coin and the rising bars, on the unit square.
void emblem(QPainter& painter) {
    // Three bars, each taller than the last.
    const std::array<QRectF, 3> bars = {QRectF(0.44, 0.62, 0.13, 0.24), QRectF(0.61, 0.47, 0.13, 0.39),
                                        QRectF(0.78, 0.30, 0.13, 0.56)};
    painter.setPen(QPen(kGoldDark, 0.015));
    for (const QRectF& bar : bars) {
        painter.setBrush(goldAcross(bar.left(), bar.right()));
        painter.drawRect(bar);
    }

    // The line of growth, with its arrowhead.
    QPainterPath rise;
    rise.moveTo(0.12, 0.80);
    rise.lineTo(0.36, 0.60);
    rise.lineTo(0.50, 0.66);
    rise.lineTo(0.80, 0.20);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(rise);
    QPainterPath head;
    head.moveTo(0.88, 0.08);
    head.lineTo(0.87, 0.30);
    head.lineTo(0.70, 0.18);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(head);

    // A coin, rim and face.
    const QPointF centre(0.28, 0.30);
    QRadialGradient coin(centre - QPointF(0.05, 0.05), 0.22);
    coin.setColorAt(0, kGoldLight);
    coin.setColorAt(0.7, kGold);
    coin.setColorAt(1, kGoldDark);
    painter.setPen(QPen(kGoldDark, 0.02));
    painter.setBrush(coin);
    painter.drawEllipse(centre, 0.17, 0.17);
    painter.setPen(QPen(kGoldDark, 0.015));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 0.12, 0.12);
    // The rouble sign on its face.
    QPainterPath rouble;
    rouble.moveTo(0.26, 0.39);
    rouble.lineTo(0.26, 0.21);
    rouble.lineTo(0.29, 0.21);
    rouble.cubicTo(0.345, 0.21, 0.345, 0.30, 0.29, 0.30);
    rouble.lineTo(0.22, 0.30);
    rouble.moveTo(0.22, 0.345);
    rouble.lineTo(0.31, 0.345);
    painter.setPen(QPen(kGoldDark, 0.03, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(rouble);
}

}  // namespace

void gameIcon(QPainter& painter, const QRectF& area) {
    onUnitSquare(painter, area);
    painter.setPen(QPen(QColor(0x06, 0x26, 0x14), 0.02));
    painter.setBrush(bankersGreen());
    painter.drawRoundedRect(QRectF(0.03, 0.03, 0.94, 0.94), 0.18, 0.18);
    emblem(painter);
}

void gameIconFullBleed(QPainter& painter, const QRectF& area) {
    onUnitSquare(painter, area);
    painter.fillRect(QRectF(0, 0, 1, 1), bankersGreen());
    // The mask keeps at least the circle of 0.4 round the middle; the
    // emblem's corners reach 0.57 from it.
    constexpr double kShrink = 0.68;
    painter.translate(0.5, 0.5);
    painter.scale(kShrink, kShrink);
    painter.translate(-0.5, -0.5);
    emblem(painter);
}

}  // namespace delovar::qt::drawings
