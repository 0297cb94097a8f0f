#pragma once
#include <QPainter>
#include <QPointF>

class Rng;

// The landmarks of the scene: the bare tree and the skull.
class LandscapeProps {
public:
    static void tree(QPainter& painter, QPointF base, Rng& rng);
    static void skull(QPainter& painter, QPointF centre);
};
