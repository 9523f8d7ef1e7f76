#pragma once
// The drawings themselves, one function each, painting into the given area.

#include <QPainter>
#include <QRectF>

namespace delovar::qt::drawings {

void gameIcon(QPainter& painter, const QRectF& area);  // "icon"

}  // namespace delovar::qt::drawings
