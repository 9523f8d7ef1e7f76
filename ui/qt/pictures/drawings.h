#pragma once
// The drawings themselves, one function each, painting into the given area.

#include <QPainter>
#include <QRectF>

namespace delovar::qt::drawings {

}  // namespace delovar::qt::drawings
