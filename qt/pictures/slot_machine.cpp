// The slot machine's front: a dark cabinet with a lit sign, three round reel
// windows (the reels' face pictures lie on them) and a handle at its right.

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {

void slotMachine(QPainter& p, const QRectF& area) {
    // The picture runs past the window's right edge; all that matters lies
    // left of x 250, where the window ends.
    design::fit(p, area, 281, 125);
    const QColor chrome(205, 210, 220);

    // Cabinet.
    const QRectF body(4, 4, 222, 116);
    QLinearGradient paint(body.topLeft(), body.bottomLeft());
    paint.setColorAt(0, QColor(120, 18, 30));
    paint.setColorAt(0.5, QColor(70, 8, 18));
    paint.setColorAt(1, QColor(40, 4, 10));
    p.setPen(QPen(QColor(25, 0, 5), 1.2));
    p.setBrush(paint);
    p.drawRoundedRect(body, 10, 10);
    p.setPen(QPen(chrome, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(3, 3, -3, -3), 8, 8);

    // The sign with its lamps.
    const QRectF sign(20, 10, 190, 26);
    QLinearGradient gold(sign.topLeft(), sign.bottomLeft());
    gold.setColorAt(0, QColor(50, 20, 70));
    gold.setColorAt(1, QColor(20, 5, 35));
    p.setPen(QPen(QColor(230, 185, 60), 1.4));
    p.setBrush(gold);
    p.drawRoundedRect(sign, 5, 5);
    design::centredText(p, sign.center(), 15, 150, QStringLiteral("7 7 7"), QColor(255, 215, 60));
    for (int i = 0; i < 16; ++i) {
        const qreal x = sign.left() + 6 + i * (sign.width() - 12) / 15;
        for (qreal y : {sign.top() + 3.5, sign.bottom() - 3.5}) {
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(255, 240, 150) : QColor(255, 170, 40));
            p.drawEllipse(QPointF(x, y), 1.5, 1.5);
        }
    }

    // Reel windows, under the reels' pictures.
    const std::array<QPointF, 3> reels = {QPointF(48, 64), QPointF(112, 64), QPointF(184, 64)};
    for (const QPointF& r : reels) {
        const QPen edge(QColor(40, 40, 45), 0.8);
        design::litEllipse(p, r, 22, 22, r - QPointF(5, 5), 26, {{0, Qt::white}, {1, QColor(120, 125, 135)}}, edge);
        design::litEllipse(p, r, 18.5, 18.5, r, 19, {{0, QColor(255, 255, 250)}, {1, QColor(205, 205, 195)}}, edge);
    }

    // Coin tray.
    const QRectF tray(60, 94, 110, 17);
    QLinearGradient metal(tray.topLeft(), tray.bottomLeft());
    metal.setColorAt(0, QColor(60, 60, 65));
    metal.setColorAt(1, chrome);
    p.setPen(QPen(QColor(30, 30, 35), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(tray, 4, 4);
    p.setBrush(QColor(20, 20, 25));
    p.drawRoundedRect(QRectF(75, 97, 80, 5), 2, 2);

    // The handle: a hub on the cabinet's side, a chrome lever, a red knob.
    QLinearGradient rod(QPointF(238, 0), QPointF(244, 0));
    rod.setColorAt(0, QColor(120, 125, 135));
    rod.setColorAt(0.5, Qt::white);
    rod.setColorAt(1, QColor(110, 115, 125));
    p.setPen(QPen(QColor(70, 70, 80), 0.6));
    p.setBrush(rod);
    p.drawRoundedRect(QRectF(238.2, 16, 5.6, 62), 2.5, 2.5);
    QLinearGradient hub(QPointF(0, 66), QPointF(0, 86));
    hub.setColorAt(0, Qt::white);
    hub.setColorAt(1, QColor(100, 105, 115));
    p.setBrush(hub);
    p.drawRoundedRect(QRectF(224, 68, 22, 16), 5, 5);
    design::litEllipse(p, QPointF(241, 11), 8, 8, QPointF(239, 9), 9,
                       {{0, QColor(255, 140, 140)}, {0.6, QColor(215, 20, 30)}, {1, QColor(120, 0, 10)}},
                       QPen(QColor(90, 0, 5), 0.8));
}

}  // namespace delovar::qt::drawings
