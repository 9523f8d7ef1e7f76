#pragma once
// A window opens where the player left it, but never off screen: on a
// smaller screen, or with a screen gone, it comes back onto one.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace delovar::qt {

// Where a window of `size` stands when it asks for `wanted`: wholly on the
// free area of the screen nearest to it. A window larger than that area
// keeps its top left corner, and with it its title bar, on the screen.
QPoint onScreen(QPoint wanted, QSize size, const QList<QRect>& screens);

// The free area of the screen a window at `window` stands on: the one its
// centre lies on, or nearest to; an empty rectangle when there is no screen.
QRect screenOf(const QRect& window, const QList<QRect>& screens);

// The free areas of the screens there are now (without panels and docks).
QList<QRect> availableScreens();

}  // namespace delovar::qt
