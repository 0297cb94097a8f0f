/*
 * Draws the tree by recursive branching and the skull from fixed shapes, both on the caller's
 * painter. The tree takes its kinks, forks and lengths from the caller's generator, so its shape
 * depends on the draws made before it, while the skull uses no random values.
 */
#include "LandscapeProps.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "Rng.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
const QColor Bark(44, 32, 30);

void branch(QPainter& p, QPointF from, double angle, double length, double width, int depth, Rng& rng)
{
    // A slight kink halfway makes the wood look grown rather than drawn.
    const double bend = rng.range(-0.18, 0.18);
    // Angles run anticlockwise with up as positive, so the sine is negated for an image whose y
    // grows downwards.
    const QPointF mid = from + QPointF(std::cos(angle + bend), -std::sin(angle + bend)) * (length * 0.5);
    const QPointF to = mid + QPointF(std::cos(angle - bend), -std::sin(angle - bend)) * (length * 0.5);
    p.setPen(QPen(Bark, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath limb(from);
    limb.quadTo(mid, to);
    p.drawPath(limb);
    // Depth drops by one at each fork and ends the recursion: from 6, the trunk is followed by six
    // levels of limbs.
    if (depth == 0)
        return;
    const int forks = rng.uniform() < 0.3 ? 3 : 2;
    for (int i = 0; i < forks; ++i) {
        // The factors are -0.5 and 0.5 for two forks, and -1, 0 and 1 for three, so the limbs fan
        // out to both sides of the parent's direction.
        const double spread = (i - (forks - 1) * 0.5) * rng.range(0.45, 0.75);
        branch(p, to, angle + spread + rng.range(-0.12, 0.12), length * rng.range(0.62, 0.78),
               std::max(1.0, width * 0.64), depth - 1, rng);
    }
}
} // namespace

void LandscapeProps::tree(QPainter& p, QPointF base, Rng& rng)
{
    p.setBrush(Qt::NoBrush);
    for (double root : {Pi + 0.22, -0.12, -0.5})
        branch(p, base + QPointF(0, 2), root, 16, 4, 0, rng);
    branch(p, base + QPointF(0, 4), Pi / 2 + 0.06, 58, 10, 6, rng);
}

void LandscapeProps::skull(QPainter& p, QPointF c)
{
    p.save();
    p.translate(c);
    p.rotate(-10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 10, 90));
    p.drawEllipse(QPointF(4, 22), 34, 7);

    QPainterPath bone;
    bone.addEllipse(QPointF(0, -8), 27, 21);
    bone.addRoundedRect(QRectF(-17, 0, 34, 21), 7, 7);
    // With the winding rule the overlap of the two shapes counts as filled; simplified then merges
    // them, so the pen draws no seam inside the bone.
    bone.setFillRule(Qt::WindingFill);
    bone = bone.simplified();
    QLinearGradient g(-20, -28, 20, 22);
    g.setColorAt(0, QColor(244, 236, 212));
    g.setColorAt(1, QColor(160, 146, 116));
    p.setPen(QPen(QColor(70, 56, 40), 1.4));
    p.setBrush(g);
    p.drawPath(bone);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 26, 22));
    p.drawEllipse(QPointF(-10, -2), 7.5, 6.5);
    p.drawEllipse(QPointF(10, -2), 7.5, 6.5);
    QPainterPath nose(QPointF(0, 5));
    nose.lineTo(-3.5, 11);
    nose.lineTo(3.5, 11);
    nose.closeSubpath();
    p.drawPath(nose);

    p.setPen(QPen(QColor(70, 56, 40), 1.0));
    p.drawLine(QPointF(-13, 15), QPointF(13, 15));
    for (int x = -10; x <= 10; x += 4)
        p.drawLine(QPointF(x, 13), QPointF(x, 20));
    // An old crack across the crown.
    QPainterPath crack(QPointF(-4, -28));
    crack.lineTo(-1, -21);
    crack.lineTo(-5, -16);
    crack.lineTo(-2, -11);
    p.setBrush(Qt::NoBrush);
    p.drawPath(crack);
    p.restore();
}
