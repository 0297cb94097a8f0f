#pragma once
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// Bold display lettering as outlines, so that it can be filled, stroked and fitted.
class Lettering {
public:
    // Makes the bold face known; the outlines then come out the same on every build.
    static void loadFace();
    static QFont face(double pixelSize, bool condensed = false);
    // The text's outline scaled to fill the box, keeping at most the given stretch.
    static QPainterPath fitted(const QString& text, const QFont& font, const QRectF& box, double maxStretch = 1.25);
};
