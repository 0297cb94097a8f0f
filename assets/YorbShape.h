#pragma once
#include <QPainterPath>
#include <QPointF>

// How a yorb holds itself: its wings' beat and whether it stands.
struct YorbPose {
    double wingLift = 0.0;   // 1 fully raised, -1 fully lowered
    double wingSpread = 1.0; // below 1 while the wing is drawn in on the upstroke
    bool standing = false;
};

// The parts of a yorb facing left, in the 140 by 148 pixels of one sprite frame.
struct YorbShape {
    QPainterPath farWing, tail, body, belly, head, crest, beak, legs, claws, nearWing, wingFeathers;
    QPointF eye;
    double eyeRadius = 5.0;

    static YorbShape make(const YorbPose& pose);
    QPainterPath outline() const;
};
