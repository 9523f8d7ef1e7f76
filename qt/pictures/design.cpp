/*
 * Shared painting helpers. drawsToSvg tells the two text paths apart. centredText lays text out at
 * a fixed large size, then scales and centres it, filling outlines when the output is SVG.
 * litEllipse fills an ellipse with a radial gradient from a light point and leaves that pen and
 * brush on the painter. chipFace builds a chip from litEllipse, rim inserts, a dashed ring and
 * centredText, and restores the painter afterwards.
 */
#include "qt/pictures/design.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace delovar::qt::design {

// A painter with no paint engine counts as not SVG.
bool drawsToSvg(const QPainter& p) { return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG; }

void centredText(QPainter& p, QPointF centre, qreal pixelSize, qreal maxWidth, const QString& text,
                 const QColor& colour, bool bold) {
    // Fonts are laid out at a large size and scaled down, so the text keeps
    // its proportions at every scale of the picture.
    constexpr qreal kLayoutSize = 100;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(kLayoutSize));
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.tightBoundingRect(text);
    qreal scale = pixelSize / kLayoutSize;
    // Example: pixelSize 9.5 gives scale 0.095. If the text is 600 wide at size 100, 57 exceeds a
    // maxWidth of 46, so the scale drops to 46/600, about 0.077.
    if (box.width() * scale > maxWidth) scale = maxWidth / box.width();
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    // Both drawText and addText take the baseline start as the origin. Subtracting the tight box's
    // centre puts the visible ink, not the baseline, on the centre point.
    const QPointF origin(-box.center().x(), -box.center().y());
    if (drawsToSvg(p)) {
        // As outlines, so that the picture looks the same without the font.
        QPainterPath outlines;
        outlines.addText(origin, font, text);
        p.fillPath(outlines, colour);
    } else {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(origin, text);
    }
    p.restore();
}

void litEllipse(QPainter& p, QPointF centre, qreal rx, qreal ry, QPointF light, qreal reach,
                const QGradientStops& stops, const QPen& outline) {
    QRadialGradient gradient(light, reach);
    gradient.setStops(stops);
    p.setPen(outline);
    p.setBrush(gradient);
    // The pen and the gradient brush stay set after return.
    p.drawEllipse(centre, rx, ry);
}

void chipFace(QPainter& p, QPointF centre, qreal radius, const QColor& colour, const QString& label) {
    p.save();
    // The light sits 0.35 radius up and left of the centre, and the gradient reaches 1.4 radius.
    // For radius 15 that is (10.75, 10.75) from the centre's corner, reaching 21.
    litEllipse(p, centre, radius, radius, centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4,
               {{0, colour.lighter(135)}, {1, colour.darker(115)}}, QPen(colour.darker(170), radius * 0.06));

    // The white inserts round the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(centre);
        // The inserts sit at 30, 90, ..., 330 degrees. Each spans y -0.97r to -0.71r in the turned
        // frame, just inside the rim.
        p.rotate(30 + 60 * i);
        p.drawRoundedRect(QRectF(-radius * 0.16, -radius * 0.97, radius * 0.32, radius * 0.26), radius * 0.04,
                          radius * 0.04);
        p.restore();
    }
    // Inner ring and field for the figure.
    p.setBrush(colour.lighter(115));
    p.setPen(QPen(QColor(250, 250, 245), radius * 0.07, Qt::DashLine));
    p.drawEllipse(centre, radius * 0.66, radius * 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 240));
    // This field covers the ring's fill inside 0.55r, leaving a band in the lighter colour between
    // 0.55r and 0.66r.
    p.drawEllipse(centre, radius * 0.55, radius * 0.55);
    // For radius 15, the label is size 9.3 and at most 13.8 wide, inside the field's 16.5
    // diameter.
    centredText(p, centre, radius * 0.62, radius * 0.92, label, colour.darker(140));
    p.restore();
}

}  // namespace delovar::qt::design
