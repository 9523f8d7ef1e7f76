// The casino window's decorations: a fan of four aces and a pair of dice.

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <vector>

#include "qt/pictures/design.h"
#include "qt/pictures/drawings.h"

namespace delovar::qt::drawings {
namespace {

enum class Suit { Spades, Hearts, Clubs, Diamonds };

// A suit sign of height about 2 × `r`, centred on `c`.
QPainterPath suitPath(Suit suit, QPointF c, qreal r) {
    // The paths take r as half the sign's height: for example, the heart runs from its point at y
    // + r to its notch at y - 0.5 r.
    QPainterPath path;
    const qreal x = c.x(), y = c.y();
    switch (suit) {
        case Suit::Hearts:
            path.moveTo(x, y + r);
            path.cubicTo(x - 1.6 * r, y - 0.1 * r, x - 0.9 * r, y - 1.3 * r, x, y - 0.5 * r);
            path.cubicTo(x + 0.9 * r, y - 1.3 * r, x + 1.6 * r, y - 0.1 * r, x, y + r);
            break;
        case Suit::Diamonds:
            path.moveTo(x, y - r);
            path.lineTo(x + 0.75 * r, y);
            path.lineTo(x, y + r);
            path.lineTo(x - 0.75 * r, y);
            path.closeSubpath();
            break;
        case Suit::Spades:
            path.moveTo(x, y - r);
            path.cubicTo(x + 1.6 * r, y + 0.1 * r, x + 0.8 * r, y + 1.0 * r, x, y + 0.35 * r);
            path.cubicTo(x - 0.8 * r, y + 1.0 * r, x - 1.6 * r, y + 0.1 * r, x, y - r);
            // The spade's stem is a second subpath that starts inside the body.
            path.moveTo(x, y + 0.2 * r);
            path.lineTo(x + 0.35 * r, y + r);
            path.lineTo(x - 0.35 * r, y + r);
            path.closeSubpath();
            break;
        case Suit::Clubs:
            path.addEllipse(QPointF(x, y - 0.45 * r), 0.45 * r, 0.45 * r);
            path.addEllipse(QPointF(x - 0.5 * r, y + 0.2 * r), 0.45 * r, 0.45 * r);
            path.addEllipse(QPointF(x + 0.5 * r, y + 0.2 * r), 0.45 * r, 0.45 * r);
            path.moveTo(x, y);
            path.lineTo(x + 0.3 * r, y + r);
            path.lineTo(x - 0.3 * r, y + r);
            path.closeSubpath();
            break;
    }
    // With winding fill, overlapping subpaths such as the club's three circles and stem fill as
    // one shape. The default odd-even rule would leave holes where they overlap.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ace(QPainter& p, Suit suit) {
    // The card lies wholly above the origin (y from -86 to -4), so turning about the origin in
    // cards fans it from a point below its bottom edge.
    const QRectF card(-28, -86, 56, 82);
    p.setPen(QPen(QColor(110, 110, 120), 0.8));
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(card, 4, 4);
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const QColor ink = red ? QColor(200, 20, 30) : QColor(20, 20, 25);
    design::centredText(p, QPointF(card.left() + 7.5, card.top() + 10), 11, 10, QStringLiteral("A"), ink);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(suitPath(suit, QPointF(card.left() + 7.5, card.top() + 21), 3.8));
    // The large centre sign, about 26 high with r = 13.
    p.drawPath(suitPath(suit, card.center(), 13));
}

// Where the pips of a face showing n lie, on the unit square.
std::vector<QPointF> pipsOf(int n) {
    const qreal lo = 0.26, mid = 0.5, hi = 0.74;
    switch (n) {
        case 1:
            return {{mid, mid}};
        case 2:
            return {{lo, lo}, {hi, hi}};
        case 3:
            return {{lo, lo}, {mid, mid}, {hi, hi}};
        case 4:
            return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
        case 5:
            return {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
        // Six and any other count, such as 0 or 7, draw six pips.
        default:
            return {{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}};
    }
}

// A die as a cube seen from above one corner, `top` its top corner; each
// visible face is the unit square mapped onto it, pips and all.
void die(QPainter& p, QPointF top, qreal edge, qreal turn, const std::array<int, 3>& shown) {
    p.save();
    p.translate(top);
    p.rotate(turn);
    // a and b run down-right and down-left at 30 degrees (0.87 and 0.5 are about its cosine and
    // sine); d runs straight down.
    const QPointF a(edge * 0.87, edge * 0.5), b(-edge * 0.87, edge * 0.5), d(0, edge);
    struct Face {
        QPointF origin, u, v;
        QColor colour;
    };
    // Each face maps the unit square from origin along u and v. The top runs from the corner along
    // a and b, the left from b along a and d, and the right from a + b along -b and d.
    const std::array<Face, 3> faces = {{
        {QPointF(0, 0), a, b, QColor(252, 250, 245)},  // top
        {b, a, d, QColor(226, 222, 214)},              // left
        {a + b, -b, d, QColor(196, 192, 184)},         // right
    }};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Face& f = faces[i];
        // This maps (x, y) to origin + x·u + y·v. On the top face, the centre pip (0.5, 0.5) lands
        // at (0, 0.5 · edge).
        const QTransform onFace(f.u.x(), f.u.y(), f.v.x(), f.v.y(), f.origin.x(), f.origin.y());
        p.setPen(QPen(QColor(120, 115, 105), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(f.colour);
        p.drawPolygon(onFace.map(QPolygonF(QRectF(0, 0, 1, 1))));
        // The dots get no outline; the border pen is set again for each face.
        p.setPen(Qt::NoPen);
        // A face showing one has a single larger red pip; the other faces have smaller dark ones.
        p.setBrush(shown[i] == 1 ? QColor(200, 20, 30) : QColor(25, 25, 30));
        const qreal pip = shown[i] == 1 ? 0.13 : 0.085;
        for (const QPointF& at : pipsOf(shown[i])) {
            QPainterPath dot;
            dot.addEllipse(at, pip, pip);
            p.drawPath(onFace.map(dot));
        }
    }
    p.restore();
}

}  // namespace

void cards(QPainter& p, const QRectF& area) {
    design::fit(p, area, 161, 145);
    const std::array<Suit, 4> suits = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    for (std::size_t i = 0; i < suits.size(); ++i) {
        p.save();
        p.translate(80, 130);
        // For i from 0 to 3 the angles are -36, -12, 12 and 36 degrees, all about the point (80,
        // 130).
        p.rotate(-36 + 24 * static_cast<qreal>(i));
        ace(p, suits[i]);
        p.restore();
    }
}

void dice(QPainter& p, const QRectF& area) {
    design::fit(p, area, 121, 157);
    // Each array lists the top, left and right faces, in that order.
    die(p, QPointF(46, 12), 38, -10, {5, 3, 1});
    die(p, QPointF(80, 70), 35, 12, {6, 2, 4});
}

}  // namespace delovar::qt::drawings
