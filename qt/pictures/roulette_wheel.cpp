// The roulette wheel: a wooden rim with the ball's track, thirteen pockets
// (the green 0, then 1 to 12 in red and black; 0 and 12 half as wide, as
// they come half as often) and a brass cone whose hub holds the spin button.

#include <QConicalGradient>
#include <QPainterPath>
#include <array>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

const QPointF kHub = kWheelHub;
constexpr qreal kOuter = 63, kPockets = 54, kCone = 34;
constexpr qreal kRestingBall = 40;  // where the ball lies on the track at rest, degrees

void design(QPainter& p, const QRectF& area) { design::fit(p, area, kWheelDesign.width(), kWheelDesign.height()); }

// The width of a number's pocket, in degrees.
qreal pocketWidth(int number) { return number == 0 || number == 12 ? 15 : 30; }

// The grain runs round the wheel, anticlockwise from `kGrainStart` degrees.
constexpr qreal kGrainStart = 45;
const QGradientStops kGrain = {{0, QColor(120, 62, 25)},
                               {0.25, QColor(170, 98, 45)},
                               {0.5, QColor(110, 55, 20)},
                               {0.75, QColor(165, 92, 40)},
                               {1, QColor(120, 62, 25)}};

QColor grainAt(qreal at) {
    for (qsizetype i = 1; i < kGrain.size(); ++i) {
        const auto& [to, last] = kGrain[i];
        const auto& [from, first] = kGrain[i - 1];
        if (at > to) continue;
        const qreal share = (at - from) / (to - from);
        const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
        return QColor(mix(first.red(), last.red()), mix(first.green(), last.green()), mix(first.blue(), last.blue()));
    }
    return kGrain.back().second;
}

// SVG has no conical gradient: there the grain is thin wedges of its colours,
// each reaching a little under the next so that no seam shows.
void grainInWedges(QPainter& p) {
    constexpr int kWedges = 72;
    constexpr qreal kWedge = 360.0 / kWedges;
    const QRectF disc(kHub.x() - kOuter, kHub.y() - kOuter, 2 * kOuter, 2 * kOuter);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kWedges; ++i) {
        QPainterPath wedge;
        wedge.moveTo(kHub);
        wedge.arcTo(disc, kGrainStart + i * kWedge, kWedge * 1.5);
        wedge.closeSubpath();
        p.setBrush(grainAt((i + 0.5) / kWedges));
        p.drawPath(wedge);
    }
}

void rim(QPainter& p) {
    const QPen edge(QColor(60, 30, 10), 1.2);
    if (design::drawsToSvg(p)) {
        grainInWedges(p);
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
    } else {
        QConicalGradient wood(kHub, kGrainStart);
        wood.setStops(kGrain);
        p.setPen(edge);
        p.setBrush(wood);
    }
    p.drawEllipse(kHub, kOuter, kOuter);
    p.setPen(QPen(QColor(215, 175, 80), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kHub, kPockets + 2, kPockets + 2);
}

// The pockets, split by brass frets, with their numbers; turned clockwise by `turn` degrees.
void pockets(QPainter& p, qreal turn) {
    const QRectF ring(kHub.x() - kPockets, kHub.y() - kPockets, 2 * kPockets, 2 * kPockets);
    for (int number = 0; number < kWheelNumbers; ++number) {
        const QColor colour = number == 0 ? QColor(0, 135, 65) : number % 2 ? QColor(196, 22, 28) : QColor(28, 28, 32);
        const qreal from = wheelPocketAngle(number) - pocketWidth(number) / 2 + turn;
        QPainterPath segment;
        segment.moveTo(kHub);
        segment.arcTo(ring, 90 - from, -pocketWidth(number));  // Qt's angles run anticlockwise from 3 o'clock
        segment.closeSubpath();
        p.setPen(QPen(QColor(225, 190, 95), 1.1));
        p.setBrush(colour);
        p.drawPath(segment);
    }
    for (int number = 0; number < kWheelNumbers; ++number) {
        p.save();
        p.translate(kHub);
        p.rotate(wheelPocketAngle(number) + turn);
        const qreal room = pocketWidth(number) == 30 ? 11 : 7;
        design::centredText(p, QPointF(0, -(kPockets - 8)), 8.5, room, QString::number(number), QColor(250, 245, 230));
        p.restore();
    }
}

void ball(QPainter& p, qreal angle, qreal radius) {
    p.save();
    p.translate(kHub);
    p.rotate(angle);
    design::litEllipse(p, QPointF(0, -radius), 3.6, 3.6, QPointF(-1, -radius - 1), 4,
                       {{0, Qt::white}, {1, QColor(190, 190, 195)}}, QPen(QColor(90, 90, 95), 0.6));
    p.restore();
}

// A soft shadow under the wheel, and its rim.
void base(QPainter& p) {
    design::litEllipse(p, kHub + QPointF(2, 4), kOuter + 6, kOuter + 6, kHub + QPointF(2, 4), kOuter + 6,
                       {{0.85, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}}, Qt::NoPen);
    rim(p);
}

// The brass cone and its turret.
void cone(QPainter& p) {
    design::litEllipse(p, kHub, kCone, kCone, kHub - QPointF(10, 10), kCone * 1.6,
                       {{0, QColor(255, 238, 170)}, {0.5, QColor(215, 165, 60)}, {1, QColor(140, 95, 25)}},
                       QPen(QColor(110, 70, 15), 1.0));
    p.setPen(QPen(QColor(235, 205, 120), 3.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(kHub);
        p.rotate(45 + 90 * i);
        p.drawLine(QPointF(0, -11), QPointF(0, -kCone + 5));
        p.restore();
    }
    p.setPen(QPen(QColor(110, 70, 15), 1.0));
    p.setBrush(QColor(200, 150, 55));
    p.drawEllipse(kHub, 12.5, 12.5);
}

}  // namespace

qreal wheelPocketAngle(int number) {
    if (number == 0) return 0;
    if (number == 12) return 345;
    return 30.0 * number - 7.5;
}

void wheel(QPainter& p, const QRectF& area) {
    design(p, area);
    base(p);
    pockets(p, 0);
    cone(p);
    ball(p, kRestingBall, kWheelTrack);
}

void wheelBase(QPainter& p, const QRectF& area) {
    design(p, area);
    base(p);
}

void wheelPockets(QPainter& p, const QRectF& area) {
    design(p, area);
    pockets(p, 0);
}

void wheelCone(QPainter& p, const QRectF& area) {
    design(p, area);
    cone(p);
}

void wheelBall(QPainter& p, const QRectF& area) {
    design(p, area);
    ball(p, 0, kWheelTrack);
}

void wheelInMotion(QPainter& p, const QRectF& area, const WheelPose& pose) {
    design(p, area);
    // Only the ring between the cone and the rim's edge moves.
    QPainterPath moving;
    moving.addEllipse(kHub, kOuter + 1, kOuter + 1);
    moving.addEllipse(kHub, kCone, kCone);
    p.setClipPath(moving);
    rim(p);
    pockets(p, pose.turn);
    ball(p, pose.ballAngle, pose.ballRadius);
}

}  // namespace delovar::qt::drawings
