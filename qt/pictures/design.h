#pragma once
// Helpers the drawings share: each drawing is made in its own design units
// (pixels at 1×), mapped onto whatever area its picture occupies.

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace delovar::qt::design {

// Whether the painter writes SVG, which has no conical gradient and whose
// viewers may lack the game's font: there the drawings take other means.
bool drawsToSvg(const QPainter& p);

// Maps a design of the given size onto `area`.
inline void fit(QPainter& p, const QRectF& area, qreal width, qreal height) {
    p.translate(area.topLeft());
    p.scale(area.width() / width, area.height() / height);
}

// A casino chip seen from above: coloured disc, six white inserts round the
// rim, an inner ring and `label` in the middle.
void chipFace(QPainter& p, QPointF centre, qreal radius, const QColor& colour, const QString& label);

// An ellipse lit from `light`: a radial gradient of `reach` through `stops`,
// drawn with `outline`.
void litEllipse(QPainter& p, QPointF centre, qreal rx, qreal ry, QPointF light, qreal reach,
                const QGradientStops& stops, const QPen& outline);

// Text centred on a point, at a pixel size in design units, shrunk to fit `maxWidth`.
void centredText(QPainter& p, QPointF centre, qreal pixelSize, qreal maxWidth, const QString& text,
                 const QColor& colour, bool bold = true);

}  // namespace delovar::qt::design
