// Two chevrons pointing right: the menu bar's button for the menus that do not fit.

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {

void moreMenus(QPainter& p, const QRectF& area) {
    design::fit(p, area, 16, 16);
    p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal x : {4.0, 9.0}) p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
}

}  // namespace delovar::qt::drawings
