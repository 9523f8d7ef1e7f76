#pragma once
// The drawings themselves, one function each, painting into the given area.

#include <QPainter>
#include <QRectF>

namespace delovar::qt::drawings {

// The slot machine's faces, for the reels and the pay table.
void faceSmile(QPainter& p, const QRectF& area);
void faceStraight(QPainter& p, const QRectF& area);
void faceFrown(QPainter& p, const QRectF& area);

// A casino chip bearing its package size (5, 10, 30, 50, 60 or 100).
void chip(QPainter& p, const QRectF& area, int size);
template <int Size>
void chipOf(QPainter& p, const QRectF& area) {
    chip(p, area, Size);
}

void wheel(QPainter& p, const QRectF& area);        // the roulette wheel
void slotMachine(QPainter& p, const QRectF& area);  // the slot machine's front
void entrance(QPainter& p, const QRectF& area);     // the casino at night
void entranceIcon(QPainter& p, const QRectF& area);
void cards(QPainter& p, const QRectF& area);  // a fan of aces
void dice(QPainter& p, const QRectF& area);
void doctor(QPainter& p, const QRectF& area);
void doctorIcon(QPainter& p, const QRectF& area);

// The game's own icon, every window's unless it has one of its own.
void gameIcon(QPainter& painter, const QRectF& area);  // "icon"

}  // namespace delovar::qt::drawings
