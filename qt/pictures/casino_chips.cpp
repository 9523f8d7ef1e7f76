// The chips of the casino's chip table, each bearing its package size, with
// a stack beside it that grows with the package.

#include <QLinearGradient>
#include <array>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

struct ChipLook {
    int size;
    QColor colour;
    int stack;  // chips in the stack beside it
};

const std::array<ChipLook, 6>& looks() {
    static const std::array<ChipLook, 6> table = {{
        {5, QColor(200, 30, 35), 1},
        {10, QColor(30, 80, 190), 2},
        {30, QColor(20, 140, 70), 3},
        {50, QColor(235, 120, 20), 4},
        {60, QColor(120, 40, 160), 4},
        {100, QColor(35, 35, 40), 5},
    }};
    return table;
}

// A stack of chips seen from the side, bottom centre at `base`.
void stack(QPainter& p, QPointF base, int chips, const QColor& colour) {
    const qreal w = 17, thick = 3.6, rim = 2.6;
    for (int i = 0; i < chips; ++i) {
        const qreal y = base.y() - thick * (i + 1);
        const QRectF side(base.x() - w / 2, y, w, thick);
        QLinearGradient g(side.topLeft(), side.topRight());
        g.setColorAt(0, colour.darker(140));
        g.setColorAt(0.4, colour.lighter(120));
        g.setColorAt(1, colour.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(side.adjusted(0, rim / 2, 0, 0));
        p.drawEllipse(QRectF(side.left(), side.bottom() - rim / 2, w, rim));
        // White stripes on the edge.
        p.setBrush(QColor(250, 250, 245));
        for (qreal x : {-5.5, 0.0, 5.5}) p.drawRect(QRectF(base.x() + x - 1, y + rim / 2, 2, thick - rim / 2));
        p.setPen(QPen(colour.darker(170), 0.5));
        p.setBrush(colour.lighter(110));
        p.drawEllipse(QRectF(side.left(), y, w, rim));
    }
}

}  // namespace

void chip(QPainter& p, const QRectF& area, int size) {
    design::fit(p, area, 49, 27);
    for (const ChipLook& look : looks()) {
        if (look.size != size) continue;
        stack(p, QPointF(37.5, 25.5), look.stack, look.colour);
        design::chipFace(p, QPointF(14, 13.5), 12.8, look.colour, QString::number(size));
    }
}

}  // namespace delovar::qt::drawings
