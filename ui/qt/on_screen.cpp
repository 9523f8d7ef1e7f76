/*
 * Keeps a window on a screen. It picks the available screen area nearest to the window's centre,
 * then clamps the wanted top-left corner so the window fits inside that area.
 */
#include "ui/qt/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace delovar::qt {
namespace {

// How far a point lies outside a rectangle (0 inside), in squared pixels.
long long distanceSquared(QPoint point, const QRect& area) {
    // QRect::right() is left()+width()-1, so a point on the last column counts as inside. For
    // example, with left 0, right 1919 and x 2000, dx is 81.
    const long long dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const long long dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QPoint onScreen(QPoint wanted, QSize size, const QList<QRect>& screens) {
    // With no screens there is nothing to clamp to, so the wanted place is returned unchanged.
    if (screens.isEmpty()) return wanted;
    const QPoint centre = wanted + QPoint(size.width() / 2, size.height() / 2);
    const QRect* nearest = &screens.front();
    // Only a strictly smaller distance replaces the choice, so on a tie the earlier screen in the
    // list wins.
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& area : screens) {
        const long long d = distanceSquared(centre, area);
        if (d < best) {
            best = d;
            nearest = &area;
        }
    }
    // right()+1 is the exclusive edge: a 300-wide window on 0..1919 gets x at most 1620. A window
    // wider than the screen gets the screen's left edge, because the outer max wins.
    const int x = std::max(nearest->left(), std::min(wanted.x(), nearest->right() + 1 - size.width()));
    const int y = std::max(nearest->top(), std::min(wanted.y(), nearest->bottom() + 1 - size.height()));
    return {x, y};
}

QList<QRect> availableScreens() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

}  // namespace delovar::qt
