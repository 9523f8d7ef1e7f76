/*
 * Keeps a window's position on one of the given screen areas. screenOf picks the area nearest to
 * the window's centre by squared distance, which is zero inside an area; the first area wins a
 * tie. onScreen then clamps the wanted top-left corner into that area.
 */
#include "qt/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace delovar::qt {
namespace {

// How far a point lies outside a rectangle (0 inside), in squared pixels.
long long distanceSquared(QPoint point, const QRect& area) {
    const long long dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
    const long long dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QRect screenOf(const QRect& window, const QList<QRect>& screens) {
    const QRect* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& area : screens) {
        const long long d = distanceSquared(window.center(), area);
        if (d < best) {
            best = d;
            nearest = &area;
        }
    }
    return nearest ? *nearest : QRect();
}

QPoint onScreen(QPoint wanted, QSize size, const QList<QRect>& screens) {
    if (screens.isEmpty()) return wanted;
    const QRect area = screenOf(QRect(wanted, size), screens);
    // min comes before max, so the left edge wins. In an area from 0 to 1919, a window 800 wide
    // asking for x 1500 gets 1120. A window 2000 wide gets min -80, then 0.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

QList<QRect> availableScreens() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

}  // namespace delovar::qt
