#pragma once
#include <QImage>
#include <QPainter>

#include "YorbShape.h"

// Paints a yorb, in colour for the game or as a black figure for the windows.
class YorbArt {
public:
    // One 140 by 148 frame facing left on a transparent ground.
    static QImage frame(const YorbPose& pose);
    static void paintColour(QPainter& painter, const YorbShape& shape);
    static void paintSilhouette(QPainter& painter, const YorbShape& shape, bool whiteEye);
};
