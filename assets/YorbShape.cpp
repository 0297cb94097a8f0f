/*
 * Builds the outlines of a yorb from a pose, in frame pixels with y growing downward and the head
 * to the left. Body, head, beak, crest and tail are fixed; the pose changes just the legs and the
 * two wings. make turns the wing lift into an angle and a length that it limits to the frame, then
 * wing grows both wings from that. The parts stay separate for colour painting, and outline merges
 * them into one figure.
 */
#include "YorbShape.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

QPointF along(QPointF from, QPointF dir, double t) { return from + dir * t; }

// A leaf-shaped feather from its root to its tip.
QPainterPath feather(QPointF root, QPointF tip, double width)
{
    const QPointF d = tip - root;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    // n is as long as d, so dividing by len makes side exactly width long. Root and tip must
    // differ. A quadratic curve reaches half way to its control point, so the leaf is about width
    // across in total.
    const QPointF side = n * (width / len);
    const QPointF mid = root + d * 0.45;
    QPainterPath p(root);
    p.quadTo(mid + side, tip);
    p.quadTo(mid - side, root);
    return p;
}

// A feathered wing from the shoulder; the angle is above the backward horizontal.
QPainterPath wing(QPointF shoulder, double angleDeg, double length, QPainterPath* feathers)
{
    const double a = angleDeg * Pi / 180.0;
    // The minus lifts the wing for positive angles, because y grows downward: 0 points straight
    // back and 90 straight up. n is perpendicular to d and points down when the wing is level.
    const QPointF d(std::cos(a), -std::sin(a));
    const QPointF n(std::sin(a), std::cos(a));
    const QPointF tip = along(shoulder, d, length);
    QPainterPath p(shoulder - n * 7.0);
    p.cubicTo(along(shoulder, d, length * 0.35) - n * 12.0, along(shoulder, d, length * 0.8) - n * 8.0, tip);
    // The trailing edge: a row of rounded flight feathers back to the body.
    constexpr int count = 5;
    QPointF last = tip;
    for (int i = 1; i <= count; ++i) {
        // Feathers run from the tip inwards: t goes from 0.844 to 0.22 of the length while w
        // deepens from about 12 to 26, so the wing is broadest near the body.
        const double t = 1.0 - 0.78 * i / count;
        const double w = 6.0 + 20.0 * std::sin(Pi * 0.5 * i / count);
        const QPointF edge = along(shoulder, d, length * t) + n * w;
        const QPointF bulge = (last + edge) * 0.5 + n * 7.0 + d * 2.0;
        p.quadTo(bulge, edge);
        // The last edge lies at the body and gets no line, which leaves four. The far wing passes
        // null and gets none.
        if (feathers && i < count) {
            feathers->moveTo(edge);
            feathers->lineTo(along(shoulder, d, length * (t - 0.05)) + n * (w * 0.35));
        }
        last = edge;
    }
    p.quadTo(shoulder + n * 18.0, shoulder + n * 10.0);
    p.closeSubpath();
    return p;
}

// A thin leg from hip to foot, with three forward toes and one back.
void leg(QPointF hip, QPointF knee, QPointF foot, QPainterPath& legs, QPainterPath& claws)
{
    QPainterPathStroker stroker;
    stroker.setWidth(5.0);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath bone(hip);
    bone.lineTo(knee);
    bone.lineTo(foot);
    // Merging into the caller's path lets both legs gather in one outline, with no inner lines
    // where they overlap.
    legs = legs.united(stroker.createStroke(bone));
    QPainterPath thigh;
    thigh.addEllipse(hip, 6.5, 6.5);
    legs = legs.united(thigh);
    // Negative x is forward, since the yorb faces left; the last toe is the one that points back.
    const std::array<QPointF, 4> toes{QPointF(-11, 5), QPointF(-9, 9), QPointF(-4, 11), QPointF(7, 5)};
    stroker.setWidth(3.2);
    for (const QPointF& toe : toes) {
        QPainterPath t(foot);
        t.lineTo(foot + toe);
        legs = legs.united(stroker.createStroke(t));
        // A hooked talon at the end of each toe.
        const QPointF end = foot + toe;
        const QPointF dir = toe / std::hypot(toe.x(), toe.y());
        // The talon starts one pixel inside the toe so that no gap shows, and the extra 2.5
        // downward bends its tip into a hook.
        claws = claws.united(feather(end - dir, end + dir * 4.0 + QPointF(0, 2.5), 1.6));
    }
}
} // namespace

YorbShape YorbShape::make(const YorbPose& pose)
{
    YorbShape s;
    // Standing replaces the given lift, which folds the wings to about 11 degrees below level.
    const double lift = pose.standing ? -0.35 : pose.wingLift;

    s.body.addEllipse(QPointF(74, 76), 30, 24);
    s.belly.addEllipse(QPointF(68, 84), 19, 13);
    s.head.addEllipse(QPointF(44, 57), 16, 15);
    QPainterPath neck(QPointF(40, 68));
    neck.quadTo(QPointF(50, 80), QPointF(62, 92));
    neck.lineTo(QPointF(70, 56));
    neck.quadTo(QPointF(56, 46), QPointF(46, 43));
    neck.closeSubpath();
    // The neck becomes part of the head and reaches into the body, so a later union of the two has
    // no gap.
    s.head = s.head.united(neck);

    // A long, slightly hooked beak in two mandibles.
    QPainterPath upper(QPointF(33, 52));
    upper.cubicTo(QPointF(20, 55), QPointF(8, 63), QPointF(0, 75));
    upper.cubicTo(QPointF(10, 67), QPointF(22, 63), QPointF(31, 62));
    upper.closeSubpath();
    QPainterPath lower(QPointF(31, 62));
    lower.cubicTo(QPointF(22, 65), QPointF(12, 70), QPointF(5, 76));
    lower.cubicTo(QPointF(15, 73), QPointF(26, 70), QPointF(35, 67));
    lower.closeSubpath();
    s.beak = upper.united(lower);

    s.crest = s.crest.united(feather(QPointF(44, 45), QPointF(60, 14), 5.5));
    s.crest = s.crest.united(feather(QPointF(48, 46), QPointF(74, 22), 5.0));
    s.crest = s.crest.united(feather(QPointF(52, 48), QPointF(82, 36), 4.5));
    s.crest = s.crest.united(feather(QPointF(40, 46), QPointF(46, 18), 4.0));

    s.tail = s.tail.united(feather(QPointF(98, 78), QPointF(136, 66), 6.0));
    s.tail = s.tail.united(feather(QPointF(99, 82), QPointF(138, 82), 6.0));
    s.tail = s.tail.united(feather(QPointF(97, 86), QPointF(131, 98), 5.5));

    if (pose.standing) {
        leg(QPointF(66, 96), QPointF(70, 116), QPointF(64, 134), s.legs, s.claws);
        leg(QPointF(82, 96), QPointF(86, 116), QPointF(82, 134), s.legs, s.claws);
    } else {
        // In flight the legs trail a little behind.
        leg(QPointF(66, 96), QPointF(72, 112), QPointF(80, 127), s.legs, s.claws);
        leg(QPointF(82, 95), QPointF(90, 110), QPointF(98, 124), s.legs, s.claws);
    }

    // Lift 1 gives 86 degrees and -1 gives -58. Lift must stay in that range: past 90 degrees the
    // cosine below turns negative and so would the length.
    const double angle = 14.0 + 72.0 * lift;
    double length = pose.standing ? 44.0 : (76.0 - 6.0 * std::abs(lift)) * pose.wingSpread;
    // The wing tip must stay inside the frame.
    const double rise = std::sin(angle * Pi / 180.0);
    // The shoulder is at y 66, so a rise of at most 60 keeps the tip at y 6 or lower in the frame.
    // A lowered wing needs no such limit.
    if (rise > 0)
        length = std::min(length, 60.0 / rise);
    // The shoulder is at x 80, so the tip stops at x 134 of 140. A level stroke at lift 0 is cut
    // from 76 to about 55.7, and there a spread of 0.9 changes nothing.
    length = std::min(length, 54.0 / std::cos(angle * Pi / 180.0));
    // The far wing is raised 12 degrees more and is shorter, so it shows behind the near one.
    s.farWing = wing(QPointF(88, 62), angle + 12.0, length * 0.85, nullptr);
    s.nearWing = wing(QPointF(80, 66), angle, length, &s.wingFeathers);

    s.eye = QPointF(41, 54);
    return s;
}

QPainterPath YorbShape::outline() const
{
    QPainterPath all = body.united(head);
    // The belly lies within the body and wingFeathers are mere lines on the wing, so neither would
    // add to the figure.
    for (const QPainterPath* part : {&farWing, &tail, &crest, &beak, &legs, &claws, &nearWing})
        all = all.united(*part);
    return all.simplified();
}
