#pragma once
// The drawings themselves, one function each, painting into the given area.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace delovar::qt::drawings {

// The slot machine's faces, for the reels and the pay table.
void faceSmile(QPainter& p, const QRectF& area);
void faceStraight(QPainter& p, const QRectF& area);
void faceFrown(QPainter& p, const QRectF& area);
// What shows round a face in a reel's window.
inline const QColor kReelBackground(250, 250, 245);
// A reel's faces in a column, each as wide as high, as they roll down past
// the window: a smile, a frown, a straight mouth and the smile again.
void reelStrip(QPainter& p, const QRectF& area);

// A casino chip bearing its package size (5, 10, 30, 50, 60 or 100).
void chip(QPainter& p, const QRectF& area, int size);
template <int Size>
void chipOf(QPainter& p, const QRectF& area) {
    chip(p, area, Size);
}

void wheel(QPainter& p, const QRectF& area);  // the roulette wheel, at rest

// The wheel in parts, for a front end that turns them itself, each drawn on
// the whole wheel's area: below, its shadow and rim; then its pockets, which
// turn about the hub; the brass cone over them; and the ball, on its track
// straight above the hub.
void wheelBase(QPainter& p, const QRectF& area);
void wheelPockets(QPainter& p, const QRectF& area);
void wheelCone(QPainter& p, const QRectF& area);
void wheelBall(QPainter& p, const QRectF& area);
// The wheel's design size and its hub there (where the spin button lies in the window).
inline constexpr QSizeF kWheelDesign(160, 137);
inline constexpr QPointF kWheelHub(81.8, 64.5);

// The wheel turning: its pockets turned `turn` degrees clockwise, and the
// ball `ballAngle` degrees clockwise from the top, `ballRadius` design units
// from the hub (kWheelTrack on its track, kWheelPocket in a pocket). Drawn
// over the wheel at rest, it paints only the ring that moves.
struct WheelPose {
    qreal turn = 0;
    qreal ballAngle = 0;
    qreal ballRadius = 0;
};
inline constexpr qreal kWheelTrack = 59.5;
inline constexpr qreal kWheelPocket = 40;
inline constexpr int kWheelNumbers = 13;  // 0 to 12
void wheelInMotion(QPainter& p, const QRectF& area, const WheelPose& pose);
// The middle of a number's pocket, in degrees clockwise from the top, unturned.
qreal wheelPocketAngle(int number);
void slotMachine(QPainter& p, const QRectF& area);  // the slot machine's front
void entrance(QPainter& p, const QRectF& area);     // the casino at night
void entranceIcon(QPainter& p, const QRectF& area);
void cards(QPainter& p, const QRectF& area);  // a fan of aces
void dice(QPainter& p, const QRectF& area);
void doctor(QPainter& p, const QRectF& area);
void doctorIcon(QPainter& p, const QRectF& area);

// Two chevrons: the menu bar's button for menus that do not fit.
void moreMenus(QPainter& p, const QRectF& area);

// The game's own icon, every window's unless it has one of its own.
void gameIcon(QPainter& painter, const QRectF& area);  // "icon"
// The same on a green that fills the area to its corners, the emblem within
// the middle circle that a launcher's mask of any shape leaves.
void gameIconFullBleed(QPainter& painter, const QRectF& area);

}  // namespace delovar::qt::drawings
